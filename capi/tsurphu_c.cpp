// SPDX-License-Identifier: MIT
// The C interface (include/tsurphu/tsurphu.h) over the C++ library: each
// function converts its arguments, calls the C++ function inside one guard
// that turns every exception into a code and the calling thread's last
// error, and copies the result into the caller's struct, as many bytes as
// the caller's `size` has room for.  Exports the tsurphu_ functions only.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "tsurphu/calendar.h"
#include "tsurphu/tsurphu.h"

// The walk's callback asked to stop: leaves the C++ walk as an exception.
// Not in the unnamed namespace: GCC gives the type information of such a
// type, thrown and caught in position-independent code, default
// visibility, and the library would export it; this one is hidden.
namespace tsurphu::detail {
// Carries no data: the type alone is the signal. It is thrown and caught inside
// tsurphu_for_each_day; if it got as far as guarded(), it would come out as an internal error.
struct Stop {};
}  // namespace tsurphu::detail

namespace {

using namespace std::chrono;

// --- the last error ------------------------------------------------------------

// Room for the longest message the library raises (about 110 bytes).
constexpr size_t message_room = 256;
// One buffer per thread, so a failure on one thread never overwrites the text another is reading.
// Only failures write it: a call that succeeds leaves the old text, which therefore has meaning
// only after a call that returned an error.
constinit thread_local char last_message[message_room] = "";

// Cuts the text to 255 bytes and ends it with a NUL, so a message of 300 bytes keeps its first
// 255. It allocates nothing and so also works when memory has run out.
void set_error(const char* text) {
    const size_t n = std::min(std::strlen(text), message_room - 1);
    std::memcpy(last_message, text, n);
    last_message[n] = '\0';
}

// Gives the code back so that a caller can record the message and leave in one return statement.
int fail(int code, const char* text) {
    set_error(text);
    return code;
}

// Runs `body` (which returns a code), turning what it throws into a code.
template <class Body>
int guarded(Body&& body) noexcept {
    // The handlers are tried from top to bottom, so the particular ones must stay above
    // std::exception: std::bad_alloc derives from it and would otherwise be reported as an
    // internal error. The last handler takes whatever is left, because this function is noexcept
    // and an exception leaving it would end the process.
    try {
        return body();
    } catch (const tsurphu::range_error& e) {
        // The text of what() belongs to the exception and ends with it; fail() copies it into the
        // thread's buffer before the handler is left.
        return fail(TSURPHU_ERROR_RANGE, e.what());
    } catch (const tsurphu::date_error& e) {
        return fail(TSURPHU_ERROR_DATE, e.what());
    } catch (const std::bad_alloc&) {
        return fail(TSURPHU_ERROR_MEMORY, "out of memory");
    } catch (const std::exception& e) {
        return fail(TSURPHU_ERROR_INTERNAL, e.what());
    } catch (...) {
        return fail(TSURPHU_ERROR_INTERNAL, "unknown error");
    }
}

// --- names ---------------------------------------------------------------------

// The library's texts are views of static tables, each followed by a NUL
// (calendar.h): handed out as they are, with no copy and no lock.
const char* c_text(std::string_view name) noexcept {
    // An empty view may have a null data pointer, so C callers get "" and never null from here.
    // The view's length is dropped: a view that ends before its text's NUL would be read on past
    // its end.
    return name.empty() ? "" : name.data();
}

// --- arguments -------------------------------------------------------------------

// The first versions of the structs end with these fields: a caller's size
// must reach them.
constexpr size_t day_size_min = offsetof(tsurphu_day, festival) + sizeof(const char*);
// Measured up to the end of a named field and not with sizeof, so fields appended after it do not
// raise the minimum and callers built with the shorter struct are still accepted.
constexpr size_t month_size_min = offsetof(tsurphu_month, last_day) + sizeof(int32_t);
constexpr size_t range_size_min = offsetof(tsurphu_range, last_day) + sizeof(int32_t);
// These two take the whole struct, so unlike the minimums above they grow with any field that is
// added.
constexpr size_t names_size_min = sizeof(tsurphu_names);
constexpr size_t observance_size_min = sizeof(tsurphu_observance);

// An unknown code gives nullopt rather than a default tradition; each caller turns that into
// bad_tradition() before it calls the library.
std::optional<tsurphu::Options> options_of(int32_t tradition) {
    tsurphu::Options o;
    switch (tradition) {
        case TSURPHU_TRADITION_TSURPHU:
            o.tradition = tsurphu::Tradition::tsurphu;
            return o;
        case TSURPHU_TRADITION_PHUGPA:
            o.tradition = tsurphu::Tradition::phugpa;
            return o;
        default:
            return std::nullopt;
    }
}

int bad_tradition() {
    return fail(TSURPHU_ERROR_ARGUMENT, "unknown tradition code");
}
// Also used for null pointers: both cases give the argument code, and `what` tells the caller
// which function refused.
int too_small(const char* what) {
    return fail(TSURPHU_ERROR_ARGUMENT, what);
}

year_month_day western(int32_t y, int32_t m, int32_t d) {
    // A year std::chrono cannot hold is refused with the library's message
    // for that year; other parts out of range make an invalid date, which
    // the library refuses.
    if (y < static_cast<int32_t>(year::min()) || y > static_cast<int32_t>(year::max()))
        (void)tsurphu::new_year(y);
    // std::chrono keeps a month or day in a single byte, where 257 could turn into a valid 1.
    // Clamped, 257 becomes 255 and -3 becomes 0, neither of which is a valid month or day, so a
    // wrong argument stays wrong until the date is checked.
    const auto part = [](int32_t v) { return static_cast<unsigned>(std::clamp(v, 0, 255)); };
    return year_month_day{year{y}, month{part(m)}, day{part(d)}};
}

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later; until it gets a case, such a kind comes out as normal.
int32_t code_of(tsurphu::MonthKind k) {
    switch (k) {
        case tsurphu::MonthKind::intercalary:
            return TSURPHU_MONTH_INTERCALARY;
        case tsurphu::MonthKind::delayed:
            return TSURPHU_MONTH_DELAYED;
        case tsurphu::MonthKind::normal:
            break;
    }
    return TSURPHU_MONTH_NORMAL;
}

// Chosen over the month version by the type of its argument, and built the same way: what has no
// code of its own is reported as normal.
int32_t code_of(tsurphu::DayKind k) {
    switch (k) {
        case tsurphu::DayKind::first:
            return TSURPHU_DAY_FIRST;
        case tsurphu::DayKind::second:
            return TSURPHU_DAY_SECOND;
        case tsurphu::DayKind::normal:
            break;
    }
    return TSURPHU_DAY_NORMAL;
}

// --- results ---------------------------------------------------------------------

tsurphu_day c_day(const tsurphu::Day& d) {
    // Starts zeroed, so a field not set below reaches the caller as 0 or null and not as stray
    // bytes.
    tsurphu_day c{};
    // The size of the library's own struct. deliver() does not copy this field, but the visit
    // callback gets this struct itself and can read from it how many bytes are there.
    c.size = sizeof c;
    c.tradition = d.tradition == tsurphu::Tradition::phugpa ? TSURPHU_TRADITION_PHUGPA
                                                            : TSURPHU_TRADITION_TSURPHU;
    c.western_year = static_cast<int32_t>(d.western.year());
    c.western_month = static_cast<int32_t>(static_cast<unsigned>(d.western.month()));
    c.western_day = static_cast<int32_t>(static_cast<unsigned>(d.western.day()));
    // c_encoding counts from Sunday = 0 to Saturday = 6.
    c.weekday = static_cast<int32_t>(d.weekday.c_encoding());
    c.julian_day = d.julian_day;
    c.tibetan_year = d.tibetan_year;
    // Only the pointer is stored. The texts are static, so it stays good after the C++ day is gone
    // and in any copy the caller makes of the struct.
    c.year_name = c_text(d.year_name);
    c.rabjung = d.rabjung;
    c.rabjung_year = d.rabjung_year;
    c.month = d.month;
    c.month_kind = code_of(d.month_kind);
    c.month_name = c_text(d.month_name);
    c.lunar_day = d.lunar_day;
    c.day_kind = code_of(d.day_kind);
    // The C struct has a fixed array: entries beyond TSURPHU_OMITTED_MAX are dropped, and
    // omitted_count gives the number copied, not the number found.
    const size_t n = std::min(d.omitted.size(), size_t{TSURPHU_OMITTED_MAX});
    c.omitted_count = static_cast<int32_t>(n);
    std::copy_n(d.omitted.begin(), n, c.omitted);
    c.losar = d.losar ? 1 : 0;
    c.mansion = c_text(d.mansion);
    c.yoga = c_text(d.yoga);
    c.karana = c_text(d.karana);
    c.element_pair = c_text(d.element_pair);
    c.day_animal = c_text(d.day_animal);
    c.trigram = c_text(d.trigram);
    c.nine_number = d.nine_number;
    c.solar_element = c_text(d.solar_element);
    c.solar_animal = c_text(d.solar_animal);
    c.chinese_mansion = c_text(d.chinese_mansion);
    c.notes = c_text(d.notes);
    c.festival = c_text(d.festival);
    c.losar_year = d.losar_year;
    return c;
}

// The C++ day of a C day, as far as names() and observances() read it.
tsurphu::Day cxx_day(const tsurphu_day& c) {
    // A string_view must not be built from a null pointer, so null, as in a zeroed struct, is read
    // as an empty name.
    const auto view = [](const char* s) { return s == nullptr ? std::string_view() : std::string_view(s); };
    // rabjung, rabjung_year, nine_number and losar_year are not carried over and keep their
    // defaults. The caller's struct may end right after festival, so reading a field that lies
    // beyond it would first need a check of c.size.
    tsurphu::Day d;
    d.tradition = c.tradition == TSURPHU_TRADITION_PHUGPA ? tsurphu::Tradition::phugpa
                                                          : tsurphu::Tradition::tsurphu;
    d.western = std::chrono::year{c.western_year} / static_cast<int>(c.western_month) /
                static_cast<int>(c.western_day);
    d.julian_day = c.julian_day;
    // The struct comes from the caller and may hold any number; the clamp keeps the weekday in
    // 0..6, so 9 is read as 6 and -1 as 0.
    d.weekday = weekday{static_cast<unsigned>(std::clamp(c.weekday, 0, 6))};
    d.tibetan_year = c.tibetan_year;
    d.year_name = view(c.year_name);
    d.month = c.month;
    // An unknown kind code is read as normal here, whereas tsurphu_civil_days_of refuses one.
    d.month_kind = c.month_kind == TSURPHU_MONTH_INTERCALARY ? tsurphu::MonthKind::intercalary
                   : c.month_kind == TSURPHU_MONTH_DELAYED   ? tsurphu::MonthKind::delayed
                                                             : tsurphu::MonthKind::normal;
    d.month_name = view(c.month_name);
    d.lunar_day = c.lunar_day;
    d.day_kind = c.day_kind == TSURPHU_DAY_FIRST    ? tsurphu::DayKind::first
                 : c.day_kind == TSURPHU_DAY_SECOND ? tsurphu::DayKind::second
                                                    : tsurphu::DayKind::normal;
    // Without the clamp, a count larger than the array would make assign() read past its end, and
    // a negative one would give it a reversed range.
    const int32_t omitted = std::clamp(c.omitted_count, 0, int32_t{TSURPHU_OMITTED_MAX});
    d.omitted.assign(c.omitted, c.omitted + omitted);
    d.losar = c.losar != 0;
    d.mansion = view(c.mansion);
    d.yoga = view(c.yoga);
    d.karana = view(c.karana);
    d.element_pair = view(c.element_pair);
    d.day_animal = view(c.day_animal);
    d.trigram = view(c.trigram);
    d.solar_element = view(c.solar_element);
    d.solar_animal = view(c.solar_animal);
    d.chinese_mansion = view(c.chinese_mansion);
    d.notes = view(c.notes);
    d.festival = view(c.festival);
    return d;
}

// Copies `value` into the caller's struct at `out`, whose size field says
// how much room it has; the size field stays the caller's.
template <class T>
void deliver(const T& value, void* out, size_t room) {
    // The smaller of the two sizes decides. A caller with a shorter struct gets the leading
    // fields; one with a longer struct keeps its extra bytes untouched. The room must be at least
    // sizeof(size_t), or the subtraction below wraps to a huge length; the callers compare it with
    // their minimum first.
    const size_t n = std::min(room, sizeof(T));
    // Both sides skip the first sizeof(size_t) bytes, which relies on `size` being the first field
    // of each struct. With an 8-byte size_t, a 200-byte struct and room for 160, bytes 8..159 are
    // copied.
    std::memcpy(static_cast<char*>(out) + sizeof(size_t),
                reinterpret_cast<const char*>(&value) + sizeof(size_t), n - sizeof(size_t));
}

// Copies `values` into the caller's array: element size from its first
// element.
template <class T>
int deliver_all(const std::vector<T>& values, T* out, size_t capacity, size_t* count,
                size_t size_min) {
    *count = values.size();
    // The count is already set at this point, so a caller can pass capacity 0 with a null array,
    // read the number needed, allocate and call again. Nothing is written into a short array, not
    // even the results that would fit.
    if (values.size() > capacity)
        return fail(TSURPHU_ERROR_SPACE, "the array is too small for the results");
    // Must come before the read of out->size: with capacity 0 the array may be null.
    if (values.empty()) return TSURPHU_OK;
    // Only the first element's size is read, and it holds for the whole array, so the caller must
    // set it before the call. Elements are placed by this stride and not by sizeof(T), because the
    // caller's struct may have another length: with a stride of 160, the third one starts at byte
    // 320.
    const size_t stride = out->size;
    if (stride < size_min) return too_small("the array's element size is too small");
    for (size_t i = 0; i < values.size(); ++i)
        deliver(values[i], reinterpret_cast<char*>(out) + i * stride, stride);
    // The size fields of the elements have not been written; they still hold what the caller put
    // there.
    return TSURPHU_OK;
}

// Splits a day count into the separate integers that the month and range structs use for their
// first and last days.
void western_parts(sys_days s, int32_t& y, int32_t& m, int32_t& d) {
    const year_month_day w{s};
    y = static_cast<int32_t>(w.year());
    m = static_cast<int32_t>(static_cast<unsigned>(w.month()));
    d = static_cast<int32_t>(static_cast<unsigned>(w.day()));
}

}  // namespace

extern "C" {

// `out` serves both ways: its size field is read as input, the rest is filled in.
int tsurphu_day_of(int32_t year, int32_t month, int32_t day, int32_t tradition, tsurphu_day* out) {
    return guarded([&] {
        // Null is tested first, since the second test already reads through the pointer.
        if (out == nullptr || out->size < day_size_min)
            return too_small("tsurphu_day: null or size too small");
        const auto options = options_of(tradition);
        if (!options) return bad_tradition();
        // The lookup and the conversion finish before anything is copied, so a call that fails
        // leaves the caller's struct as it was.
        deliver(c_day(tsurphu::day_of(western(year, month, day), *options)), out, out->size);
        return TSURPHU_OK;
    });
}

int tsurphu_civil_days_of(int32_t year, int32_t month, int32_t lunar_day, int32_t kind,
                          int32_t tradition, tsurphu_day* days, size_t capacity, size_t* count) {
    return guarded([&] {
        // A null array is accepted when capacity is 0, which is how a caller asks for the number
        // of results only.
        if (count == nullptr || (capacity > 0 && days == nullptr))
            return too_small("tsurphu_civil_days_of: null array or count");
        const auto options = options_of(tradition);
        if (!options) return bad_tradition();
        tsurphu::MonthKind k = tsurphu::MonthKind::normal;
        switch (kind) {
            case TSURPHU_MONTH_NORMAL:
                break;
            case TSURPHU_MONTH_INTERCALARY:
                k = tsurphu::MonthKind::intercalary;
                break;
            case TSURPHU_MONTH_DELAYED:
                k = tsurphu::MonthKind::delayed;
                break;
            default:
                return fail(TSURPHU_ERROR_ARGUMENT, "unknown month kind code");
        }
        // Gathered in full first, because deliver_all must know the number before it writes.
        std::vector<tsurphu_day> out;
        // The result has two levels, lunar days and the civil days of each. They are flattened in
        // order into one array, so the caller sees only civil days, each with its own lunar_day
        // and day_kind.
        for (const tsurphu::LunarDay& l :
             tsurphu::civil_days_of({year, month, lunar_day, k}, *options))
            for (const tsurphu::Day& d : l.days) out.push_back(c_day(d));
        return deliver_all(out, days, capacity, count, day_size_min);
    });
}

int tsurphu_months_of(int32_t year, int32_t tradition, tsurphu_month* months, size_t capacity,
                      size_t* count) {
    return guarded([&] {
        if (count == nullptr || (capacity > 0 && months == nullptr))
            return too_small("tsurphu_months_of: null array or count");
        const auto options = options_of(tradition);
        if (!options) return bad_tradition();
        std::vector<tsurphu_month> out;
        for (const tsurphu::Month& m : tsurphu::months_of(year, *options)) {
            tsurphu_month c{};
            c.size = sizeof c;
            c.year = m.year;
            c.month = m.month;
            c.kind = code_of(m.kind);
            c.name = c_text(m.name);
            // first and last are day counts in the C++ month; the C struct has them as western
            // year, month and day.
            western_parts(m.first, c.first_year, c.first_month, c.first_day);
            western_parts(m.last, c.last_year, c.last_month, c.last_day);
            out.push_back(c);
        }
        return deliver_all(out, months, capacity, count, month_size_min);
    });
}

int tsurphu_new_year(int32_t year, int32_t tradition, tsurphu_day* out) {
    return guarded([&] {
        if (out == nullptr || out->size < day_size_min)
            return too_small("tsurphu_day: null or size too small");
        const auto options = options_of(tradition);
        if (!options) return bad_tradition();
        // The result is a full day, delivered under the same size rules as that of tsurphu_day_of.
        deliver(c_day(tsurphu::new_year(year, *options)), out, out->size);
        return TSURPHU_OK;
    });
}

int tsurphu_for_each_day(int32_t from_year, int32_t from_month, int32_t from_day, int32_t to_year,
                         int32_t to_month, int32_t to_day, int32_t tradition, tsurphu_visit visit,
                         void* user) {
    return guarded([&] {
        if (visit == nullptr)
            return fail(TSURPHU_ERROR_ARGUMENT, "tsurphu_for_each_day: null visit");
        const auto options = options_of(tradition);
        if (!options) return bad_tradition();
        // western() calls into the library for a year out of range and may throw, so it has to run
        // inside guarded().
        const year_month_day from = western(from_year, from_month, from_day);
        const year_month_day to = western(to_year, to_month, to_day);
        // Must precede the conversion to sys_days below, which does not refuse a date such as 30
        // February: in a common year it would silently become 2 March.
        for (const year_month_day& w : {from, to})
            if (!w.ok()) {
                // The library's own message for an invalid date.
                (void)tsurphu::day_of(w, *options);
            }
        // This inner try handles the stop signal alone; any other exception passes through it to
        // guarded(), which gives it its code.
        try {
            tsurphu::for_each_day(
                sys_days{from}, sys_days{to},
                [&](const tsurphu::Day& d) {
                    // Lives only for this one visit: a callback that wants to keep the day must
                    // copy the struct. The name pointers in the copy remain good.
                    const tsurphu_day c = c_day(d);
                    // Any non-zero answer ends the walk at once, and the days after this one are
                    // not visited.
                    if (visit(&c, user) != 0) throw tsurphu::detail::Stop{};
                },
                *options);
        } catch (const tsurphu::detail::Stop&) {
            // Stopping has a code of its own, so a caller can tell a walk it ended itself from one
            // that reached the last day. It also replaces the thread's last error.
            return fail(TSURPHU_ERROR_STOPPED, "the walk was stopped by its callback");
        }
        return TSURPHU_OK;
    });
}

int tsurphu_range_of(int32_t tradition, tsurphu_range* out) {
    return guarded([&] {
        if (out == nullptr || out->size < range_size_min)
            return too_small("tsurphu_range: null or size too small");
        const auto options = options_of(tradition);
        if (!options) return bad_tradition();
        tsurphu_range r{};
        r.size = sizeof r;
        // The ends depend on the tradition, so a range fetched for one must not be used for the
        // other.
        western_parts(tsurphu::first_day(options->tradition), r.first_year, r.first_month,
                      r.first_day);
        western_parts(tsurphu::last_day(options->tradition), r.last_year, r.last_month, r.last_day);
        deliver(r, out, out->size);
        return TSURPHU_OK;
    });
}

int tsurphu_day_names(const tsurphu_day* day, int32_t script, tsurphu_names* out) {
    return guarded([&] {
        // The day is input here, yet its size is checked too, because cxx_day reads its fields up
        // to festival.
        if (day == nullptr || day->size < day_size_min || out == nullptr ||
            out->size < names_size_min)
            return too_small("tsurphu_day_names: null or size too small");
        // Checked before the call, since the choice below would take every code but the Tibetan
        // one for Latin.
        if (script != TSURPHU_SCRIPT_LATIN && script != TSURPHU_SCRIPT_TIBETAN)
            return fail(TSURPHU_ERROR_ARGUMENT, "unknown script code");
        const tsurphu::Names n = tsurphu::names(
            cxx_day(*day), script == TSURPHU_SCRIPT_TIBETAN ? tsurphu::Script::tibetan
                                                            : tsurphu::Script::latin);
        tsurphu_names c{};
        c.size = sizeof c;
        // From here on a name that is absent comes out as "" and not as null, so a caller can
        // print each field without a test.
        c.year_name = c_text(n.year_name);
        c.month_name = c_text(n.month_name);
        c.month = c_text(n.month);
        c.month_kind = c_text(n.month_kind);
        c.weekday = c_text(n.weekday);
        c.lunar_day = c_text(n.lunar_day);
        c.day_kind = c_text(n.day_kind);
        c.new_year = c_text(n.new_year);
        c.mansion = c_text(n.mansion);
        c.yoga = c_text(n.yoga);
        c.karana = c_text(n.karana);
        c.element_pair = c_text(n.element_pair);
        c.day_animal = c_text(n.day_animal);
        c.trigram = c_text(n.trigram);
        c.solar_element = c_text(n.solar_element);
        c.solar_animal = c_text(n.solar_animal);
        c.chinese_mansion = c_text(n.chinese_mansion);
        c.festival = c_text(n.festival);
        c.notes = c_text(n.notes);
        deliver(c, out, out->size);
        return TSURPHU_OK;
    });
}

int tsurphu_day_observances(const tsurphu_day* day, int32_t script, tsurphu_observance* out,
                            size_t capacity, size_t* count) {
    return guarded([&] {
        // As for the other arrays, `out` may be null when capacity is 0, but `count` is required.
        if (day == nullptr || day->size < day_size_min || count == nullptr ||
            (capacity > 0 && out == nullptr))
            return too_small("tsurphu_day_observances: null or size too small");
        if (script != TSURPHU_SCRIPT_LATIN && script != TSURPHU_SCRIPT_TIBETAN)
            return fail(TSURPHU_ERROR_ARGUMENT, "unknown script code");
        const bool tibetan = script == TSURPHU_SCRIPT_TIBETAN;
        std::vector<tsurphu_observance> list;
        for (const tsurphu::Observance& o : tsurphu::observances(cxx_day(*day))) {
            tsurphu_observance c{};
            c.size = sizeof c;
            // Every kind other than new_year and festival is reported as a practice day, so a kind
            // added to the library would need its own branch here.
            c.kind = o.kind == tsurphu::ObservanceKind::new_year   ? TSURPHU_OBSERVANCE_NEW_YEAR
                     : o.kind == tsurphu::ObservanceKind::festival ? TSURPHU_OBSERVANCE_FESTIVAL
                                                                   : TSURPHU_OBSERVANCE_PRACTICE_DAY;
            c.id = c_text(o.id);
            // The script decides the label only; the id is the same in both and suits comparisons
            // in code.
            c.name = c_text(tibetan ? o.label_bo : o.label);
            c.lunar_day = o.lunar_day;
            c.omitted = o.omitted ? 1 : 0;
            c.new_year = o.new_year;
            c.through = o.through;
            list.push_back(c);
        }
        return deliver_all(list, out, capacity, count, observance_size_min);
    });
}

// The text is the library's own and must not be freed.
const char* tsurphu_year_name(int32_t year) {
    return c_text(tsurphu::year_name(year));
}

const char* tsurphu_version(void) {
    return c_text(tsurphu::version());
}

// Points at the calling thread's buffer itself: the next failure on that thread overwrites it and
// the end of the thread releases it, so a text to be kept must be copied.
const char* tsurphu_last_error(void) {
    return last_message;
}

// A fixed text for each code, whatever the call was; the details of a particular failure are in
// tsurphu_last_error().
const char* tsurphu_strerror(int code) {
    switch (code) {
        case TSURPHU_OK:
            return "no error";
        case TSURPHU_ERROR_RANGE:
            return "the date or year is outside the calendar's range";
        case TSURPHU_ERROR_DATE:
            return "the date does not exist";
        case TSURPHU_ERROR_ARGUMENT:
            return "an argument is invalid";
        case TSURPHU_ERROR_SPACE:
            return "the array is too small for the results";
        case TSURPHU_ERROR_MEMORY:
            return "out of memory";
        case TSURPHU_ERROR_STOPPED:
            return "the walk was stopped by its callback";
        case TSURPHU_ERROR_INTERNAL:
            return "internal error";
        // Codes not listed get a text as well, so the result is never null.
        default:
            return "unknown error code";
    }
}

}  // extern "C"
