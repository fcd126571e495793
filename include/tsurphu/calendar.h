// SPDX-License-Identifier: MIT
// The Tibetan calendar as values: the Tibetan date of any civil day, and the
// civil days of any Tibetan date, in the Tsurphu tradition (epoch 1852) and
// in the Phugpa tradition.
//
//     #include <tsurphu/calendar.h>
//     using namespace std::chrono;
//
//     const tsurphu::Day d = tsurphu::day_of(2026y / February / 18d);
//     // d.tibetan_year == 2026, d.year_name == "Fire-male-Horse",
//     // d.month == 1, d.lunar_day == 1, d.losar == true
//     const tsurphu::Names bo = tsurphu::names(d, tsurphu::Script::tibetan);
//     // bo.year_name == "མེ་ཕོ་རྟ་ལོ", bo.lunar_day == "ཚེས་༡", bo.new_year == "ལོ་གསར";
//     // tsurphu::royal_year(d.tibetan_year) == 2153
//
//     for (const tsurphu::LunarDay& l : tsurphu::civil_days_of({2026, 5, 10}))
//         for (const tsurphu::Day& c : l.days) ...;  // the civil day(s) of 10/5
//
//     tsurphu::for_each_day(sys_days{2027y / 1 / 1}, sys_days{2027y / 12 / 31},
//                           [](const tsurphu::Day& c) { ... });
//
// A Tibetan year is numbered by the western year in which it begins (2026
// is the year that begins in February 2026).  Its months are numbered 1 to
// 12; a doubled month appears twice, its intercalary month first, then the
// delayed (regular) one.  A lunar day is omitted when it begins and ends
// within one civil day; then no civil day carries its number, and the civil
// day within which it falls lists it in `Day::omitted`.  A lunar day is
// doubled when it spans two civil days; both carry its number, the first
// with DayKind::first, the second with DayKind::second.
//
// Range: from the first civil day of Tibetan year 1853 to the last civil day
// of Tibetan year 9999 (which falls in the western year 10000).  Anything
// outside raises tsurphu::range_error; an impossible Tibetan date (month 13,
// lunar day 31, a half of a month that is not doubled) raises
// tsurphu::date_error.  Nothing here has undefined behaviour for any input.
//
// Every function is safe to call from several threads at once: each thread
// computes in a calculation context of its own.  No function writes to
// standard output or reads standard input.  Text fields are views of static
// tables: they stay valid for the whole life of the program, and each is
// followed by a NUL byte, so that a non-empty one's data() is a C string
// (an empty one may have no data at all).
#pragma once

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
#error "<tsurphu/calendar.h> needs C++20 or later (-std=c++20); from C or an older C++, use the C interface <tsurphu/tsurphu.h>"
#else  // the header, from here to its end: nothing else is read under an older standard

#include <chrono>
#include <compare>
#include <iterator>
#include <ranges>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <tsurphu/export.h>

namespace tsurphu {

// --- kinds -------------------------------------------------------------------

enum class Tradition { tsurphu, phugpa };
enum class MonthKind { normal, intercalary, delayed };
enum class DayKind { normal, first, second };

// The names scripts use: "tsurphu" / "phugpa"; "normal" / "intercalary" /
// "delayed"; "normal" / "first" / "second".
TSURPHU_API std::string_view name(Tradition t) noexcept;
TSURPHU_API std::string_view name(MonthKind k) noexcept;
TSURPHU_API std::string_view name(DayKind k) noexcept;
// The tradition of a name as above; nullopt for any other text.
TSURPHU_API std::optional<Tradition> parse_tradition(std::string_view text) noexcept;

// --- errors ------------------------------------------------------------------

// A civil day or Tibetan year outside the supported range.  what() names the
// range, for example "2 Feb 1853 is outside the calendar's range, Tibetan
// years 1853 to 9999 (9 Feb 1853 to 22 Sep 10000)".
class TSURPHU_API range_error : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// A Tibetan date that does not exist: a month outside 1..12, a lunar day
// outside 1..30, or an intercalary or delayed half asked of a month that is
// not doubled.  what() says which.
class TSURPHU_API date_error : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// --- options -----------------------------------------------------------------

struct Options {
    Tradition tradition = Tradition::tsurphu;
    // Receives the consistency messages the calculation raises, if any (none
    // arises within the supported range).  Without a receiver they are
    // dropped.  Called on the calling thread, during the call.
    std::function<void(std::string_view)> on_message{};
};

// --- the civil day -------------------------------------------------------------

// One civil day and everything the calendar names it by.
struct Day {
    Tradition tradition = Tradition::tsurphu;

    // The western date (Gregorian from 15 Oct 1582 on) and its weekday.
    std::chrono::year_month_day western{};
    std::chrono::weekday weekday{};
    int32_t julian_day = 0;  // Julian day number, noon to noon

    // The Tibetan year: its number (the western year in which it begins),
    // its element-gender-animal name ("Fire-male-Horse"), and its place in
    // the sixty-year rab byung cycles, the first of which began in 1027
    // (2026 is year 40 of the 17th cycle).
    int32_t tibetan_year = 0;
    std::string_view year_name;
    int32_t rabjung = 0;       // 1..
    int32_t rabjung_year = 0;  // 1..60

    // The Tibetan month: its number 1..12, its kind, and its name as the
    // month headings of the calendar files give it ("Iron-male-Tiger").
    int32_t month = 0;
    MonthKind month_kind = MonthKind::normal;
    std::string_view month_name;

    // The lunar day that this civil day carries, 1..30, and whether it is
    // the first or second civil day of a doubled lunar day.
    int32_t lunar_day = 0;
    DayKind day_kind = DayKind::normal;
    // Lunar days that begin and end within this civil day (at most one in
    // practice, in increasing order): they have no civil day of their own.
    std::vector<int32_t> omitted;
    // This civil day is an observed New Year.  Tsurphu: that of lunar day 1
    // of the first month of tibetan_year, or, when that lunar day is
    // omitted, the civil day within which it falls, which is named 30 of
    // the last month of the year before (then the New Year is that of
    // tibetan_year + 1, and years.dat lists the civil day after it).
    // Phugpa: the first civil day of the first month.
    bool losar = false;
    // On an observed New Year, the Tibetan year it begins: tibetan_year, or
    // tibetan_year + 1 for the Tsurphu New Year named 30 of the last month
    // of the year before.  0 on every other day.  (It fills room the
    // layout already had after `losar`: the size of Day and the place of
    // every other field are those of 1.1.)
    int32_t losar_year = 0;

    // As the calendar files write them (Tsurphu only; empty for Phugpa,
    // whose published reckoning gives no true moon for them): the lunar
    // mansion, yoga and karana of the day, and the element pair of weekday
    // and mansion ("Fire-Earth").
    std::string_view mansion, yoga, karana, element_pair;
    // The lunar day's animal, trigram and nine-number (1..9).
    std::string_view day_animal, trigram;
    int32_t nine_number = 0;
    // The civil day's element, animal and Chinese mansion.
    std::string_view solar_element, solar_animal, chinese_mansion;
    // The astrological note line exactly as the calendar file writes it for
    // this day's lunar day ("" when none; always "" for Phugpa), and the
    // festival text ("" when none).  Both civil days of a doubled lunar day
    // carry them (the file writes them once, after both days' blocks).  The
    // festivals of a doubled month stand in its intercalary month.
    std::string_view notes;
    std::string_view festival;

    // Days are equal and ordered by their Julian day, then their tradition
    // (Tsurphu first): the library's days of one tradition in calendar
    // order.  The other fields follow from those two for every Day the
    // library gives; they take no part in the comparison.
    friend constexpr bool operator==(const Day& a, const Day& b) noexcept {
        return a.julian_day == b.julian_day && a.tradition == b.tradition;
    }
    friend constexpr std::strong_ordering operator<=>(const Day& a, const Day& b) noexcept {
        if (const auto c = a.julian_day <=> b.julian_day; c != 0) return c;
        return a.tradition <=> b.tradition;
    }
};

// The festival the calendar files give lunar day `lunar_day` (1..30) of
// month `month` (1..12): its text, or "" when there is none (and for any
// other numbers).  Both traditions keep the same festivals, in the
// intercalary month of a doubled month.
TSURPHU_API std::string_view festival(int32_t month, int32_t lunar_day) noexcept;

// The name of Tibetan year `year`, "Element-gender-animal" (2026:
// "Fire-male-Horse"), the same in both traditions; Day::year_name of every
// civil day the year names.  For any year.
TSURPHU_API std::string_view year_name(int32_t year) noexcept;

// The note line split at ", " (empty for no notes).
TSURPHU_API std::vector<std::string_view> note_list(const Day& day);

// --- lookups -------------------------------------------------------------------

// The first and last civil days of the supported range, Tibetan years 1853
// to 9999, in tradition t.  Constants: nothing is computed or allocated.
// Like every function that takes a tradition, they throw
// std::invalid_argument for a Tradition value that names none.
TSURPHU_API std::chrono::sys_days first_day(Tradition t = Tradition::tsurphu);
TSURPHU_API std::chrono::sys_days last_day(Tradition t = Tradition::tsurphu);
inline constexpr int32_t first_year = 1853;
inline constexpr int32_t last_year = 9999;

// The civil day of a western date.  Throws range_error outside
// first_day()..last_day(); an invalid date (30 Feb) is a date_error.
TSURPHU_API Day day_of(std::chrono::year_month_day date, const Options& options = {});
TSURPHU_API Day day_of(std::chrono::sys_days date, const Options& options = {});
// The same for the other forms of a date: the last day of a month
// (2026y / February / last) and a local date (the days of a time zone's
// calendar, such as std::chrono::floor<days>(zoned_time.get_local_time())).
inline Day day_of(std::chrono::year_month_day_last date, const Options& options = {}) {
    return day_of(std::chrono::sys_days{date}, options);
}
inline Day day_of(std::chrono::local_days date, const Options& options = {}) {
    return day_of(std::chrono::sys_days{date.time_since_epoch()}, options);
}

// A Tibetan lunar day.  `kind` chooses the half of a doubled month:
// intercalary or delayed; normal for a month that is not doubled, and for a
// doubled month asks for both halves.
struct LunarDate {
    int32_t year = 0;
    int32_t month = 0;  // 1..12
    int32_t day = 0;    // 1..30
    MonthKind kind = MonthKind::normal;

    // The fields are in range: year first_year..last_year, month 1..12, day
    // 1..30, kind one of the three.  Whether the month is doubled, and so
    // has the half `kind` asks, civil_days_of() says (date_error).
    constexpr bool ok() const noexcept;

    // Equal when every field is; ordered by the place in the calendar:
    // year, month, the intercalary half before the other (normal, then
    // delayed: the two never share a month), day.
    friend constexpr bool operator==(const LunarDate&, const LunarDate&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const LunarDate& a,
                                                      const LunarDate& b) noexcept {
        if (const auto c = a.year <=> b.year; c != 0) return c;
        if (const auto c = a.month <=> b.month; c != 0) return c;
        if (const auto c = rank(a.kind) <=> rank(b.kind); c != 0) return c;
        return a.day <=> b.day;
    }

  private:
    static constexpr int rank(MonthKind k) noexcept {
        return k == MonthKind::intercalary ? 0 : k == MonthKind::normal ? 1 : 2;
    }
};

constexpr bool LunarDate::ok() const noexcept {
    return year >= first_year && year <= last_year && month >= 1 && month <= 12 && day >= 1 &&
           day <= 30 &&
           (kind == MonthKind::normal || kind == MonthKind::intercalary ||
            kind == MonthKind::delayed);
}

// The civil days of one lunar day.
struct LunarDay {
    LunarDate date;  // with the month's own kind
    // Omitted: the lunar day has no civil day of its own; `days` holds the
    // one civil day within which it falls.
    bool omitted = false;
    // One civil day; two (first, second) for a doubled lunar day; for an
    // omitted one, the civil day within which it falls.
    std::vector<Day> days;
};

// The civil days of lunar date `date`: one LunarDay, or two (intercalary,
// then delayed) for a doubled month asked with MonthKind::normal.  Throws
// date_error for a date that does not exist, range_error for a year outside
// first_year..last_year.
TSURPHU_API std::vector<LunarDay> civil_days_of(const LunarDate& date,
                                              const Options& options = {});

// One month of a Tibetan year.
struct Month {
    int32_t year = 0;
    int32_t month = 0;  // 1..12
    MonthKind kind = MonthKind::normal;
    std::string_view name;      // "Iron-male-Tiger"
    std::chrono::sys_days first;  // first civil day named by one of its lunar days
    std::chrono::sys_days last;   // last civil day named by one of its lunar days

    // Equal when year, month, kind and days are (the name follows from
    // them); ordered by the first civil day (months of one tradition in
    // calendar order), then year, month, kind and last day.
    friend constexpr bool operator==(const Month& a, const Month& b) noexcept {
        return a.year == b.year && a.month == b.month && a.kind == b.kind && a.first == b.first &&
               a.last == b.last;
    }
    friend constexpr std::strong_ordering operator<=>(const Month& a, const Month& b) noexcept {
        if (const auto c = a.first <=> b.first; c != 0) return c;
        if (const auto c = LunarDate{a.year, a.month, 1, a.kind} <=> LunarDate{b.year, b.month, 1, b.kind};
            c != 0)
            return c;
        return a.last <=> b.last;
    }
};

// The months of Tibetan year `year` in calendar order (12, or 13 when one
// is doubled).  Throws range_error outside first_year..last_year.
TSURPHU_API std::vector<Month> months_of(int32_t year, const Options& options = {});

// The observed New Year of Tibetan year `year` (see Day::losar).  Throws
// range_error outside first_year..last_year.
TSURPHU_API Day new_year(int32_t year, const Options& options = {});

// Every civil day from `from` to `to` inclusive, in order, computed month
// by month.  Calls `visit` once per day; nothing is called when from > to.
// Throws range_error (before any call) when the span leaves
// first_day()..last_day().  An exception thrown by `visit` ends the walk
// and propagates.
TSURPHU_API void for_each_day(std::chrono::sys_days from, std::chrono::sys_days to,
                              const std::function<void(const Day&)>& visit,
                              const Options& options = {});

// The same days as a vector, for short spans.
TSURPHU_API std::vector<Day> days_between(std::chrono::sys_days from, std::chrono::sys_days to,
                                          const Options& options = {});

// --- the same lookups by tradition ---------------------------------------------

// Each lookup with Options{.tradition = t}.
inline Options options_for(Tradition t) {
    return Options{.tradition = t};
}
inline Day day_of(std::chrono::year_month_day date, Tradition t) {
    return day_of(date, options_for(t));
}
inline Day day_of(std::chrono::sys_days date, Tradition t) {
    return day_of(date, options_for(t));
}
inline Day day_of(std::chrono::year_month_day_last date, Tradition t) {
    return day_of(date, options_for(t));
}
inline Day day_of(std::chrono::local_days date, Tradition t) {
    return day_of(date, options_for(t));
}
inline std::vector<LunarDay> civil_days_of(const LunarDate& date, Tradition t) {
    return civil_days_of(date, options_for(t));
}
inline std::vector<Month> months_of(int32_t year, Tradition t) {
    return months_of(year, options_for(t));
}
inline Day new_year(int32_t year, Tradition t) {
    return new_year(year, options_for(t));
}
inline std::vector<Day> days_between(std::chrono::sys_days from, std::chrono::sys_days to,
                                     Tradition t) {
    return days_between(from, to, options_for(t));
}

// --- a range of days ---------------------------------------------------------------

// The civil days from `first` to `last` inclusive as a range (named so,
// not `days`, which would hide std::chrono::days wherever both namespaces
// are used), computed a
// month's worth at a time as it is walked (nothing when first > last):
//
//     for (const tsurphu::Day& d : tsurphu::day_range(sys_days{2027y / 1 / 1}, sys_days{2027y / 12 / 31}))
//         ...;
//     auto full_moons = tsurphu::day_range(from, to)
//                     | std::views::filter([](const tsurphu::Day& d) { return d.lunar_day == 15; });
//
// An input range (one pass; its iterators read the range, which must
// outlive them), a std::ranges::view.  Throws range_error when made, as
// for_each_day does, when the span leaves first_day()..last_day().
class DayRange : public std::ranges::view_interface<DayRange> {
  public:
    class iterator {
      public:
        using value_type = Day;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        const Day& operator*() const { return range_->chunk_[at_]; }
        const Day* operator->() const { return &range_->chunk_[at_]; }
        iterator& operator++() {
            if (++at_ == range_->chunk_.size()) {
                range_->fill();
                at_ = 0;
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& i, std::default_sentinel_t) { return i.done(); }

      private:
        friend class DayRange;
        explicit iterator(DayRange* r) : range_(r) {}
        bool done() const { return range_ == nullptr || range_->chunk_.empty(); }
        DayRange* range_ = nullptr;
        size_t at_ = 0;
    };

    DayRange() = default;
    DayRange(std::chrono::sys_days first, std::chrono::sys_days last, Options options = {})
        : next_(first), last_(last), options_(std::move(options)) {
        if (first > last) return;
        if (first < first_day(options_.tradition) || last > last_day(options_.tradition))
            for_each_day(first, last, [](const Day&) {}, options_);  // throws range_error
    }

    // Begins the walk (once: the range is an input range).
    iterator begin() {
        if (!started_) {
            started_ = true;
            fill();
        }
        return iterator(this);
    }
    std::default_sentinel_t end() const noexcept { return {}; }

  private:
    void fill() {
        chunk_.clear();
        if (next_ > last_) return;
        const std::chrono::sys_days to =
            last_ - next_ < std::chrono::days{31} ? last_ : next_ + std::chrono::days{31};
        chunk_ = days_between(next_, to, options_);
        next_ = to + std::chrono::days{1};
    }

    std::chrono::sys_days next_{}, last_{};
    Options options_;
    std::vector<Day> chunk_;
    bool started_ = false;
};

inline DayRange day_range(std::chrono::sys_days first, std::chrono::sys_days last,
                          const Options& options = {}) {
    return DayRange(first, last, options);
}
inline DayRange day_range(std::chrono::sys_days first, std::chrono::sys_days last, Tradition t) {
    return DayRange(first, last, options_for(t));
}

// --- names in either script ------------------------------------------------------

// The scripts names are given in: latin, the English glosses and Wylie
// transliteration the Day's own fields hold ("Fire-male-Horse", "dbang
// po"); tibetan, Tibetan script (U+0F00..U+0FFF, UTF-8), each name the
// Extended Wylie reading of its Wylie with its syllables joined by the
// tsheg, numbers in Tibetan digits ("མེ་ཕོ་རྟ་ལོ", "དབང་པོ", "ཚེས་༡༨").
// name(): "en" / "bo"; parse_script() takes those, nullopt for any other.
enum class Script { latin, tibetan };
TSURPHU_API std::string_view name(Script s) noexcept;
TSURPHU_API std::optional<Script> parse_script(std::string_view text) noexcept;

// Every name of a day in one script, as views of static tables (valid for
// the whole life of the program).  A name is "" exactly where the Day's own
// field is "" (the mansion, yoga, karana and element pair of Phugpa, a day
// without festival or notes).
//
//     const tsurphu::Names n = tsurphu::names(day, tsurphu::Script::tibetan);
//     // for 18 Feb 2026: n.year_name == "མེ་ཕོ་རྟ་ལོ", n.month == "ཟླ་བ་དང་པོ",
//     // n.lunar_day == "ཚེས་༡", n.weekday == "གཟའ་ལྷག་པ", n.new_year == "ལོ་གསར"
struct Names {
    std::string_view year_name;   // "Fire-male-Horse" / "མེ་ཕོ་རྟ་ལོ" (the Tibetan with ལོ, year)
    std::string_view month_name;  // Day::month_name: "Iron-male-Tiger" / "ལྕགས་ཕོ་སྟག"
    std::string_view month;       // "month 1" / "ཟླ་བ་དང་པོ"
    std::string_view month_kind;  // "" / "intercalary" / "delayed"; Tibetan: "ཟླ་ལྷག" for intercalary only
    std::string_view weekday;     // "Wednesday" / "གཟའ་ལྷག་པ"
    std::string_view lunar_day;   // "lunar day 18" / "ཚེས་༡༨"
    std::string_view day_kind;    // "" for a day that is not doubled; "first of two days",
                                  // "second of two days" / "ཚེས་ལྷག" for either
    std::string_view new_year;    // "" unless Day::losar: "New Year" / "ལོ་གསར"
    std::string_view mansion, yoga, karana, element_pair;
    std::string_view day_animal, trigram;
    std::string_view solar_element, solar_animal;
    std::string_view chinese_mansion;  // the Day's own in both scripts (it has no Tibetan form)
    std::string_view festival;  // "Birth of the Buddha." / "སྐུ་བལྟམས་པའི་དུས་ཆེན"
    std::string_view notes;     // joined by ", " / by "། " (shad and space)
};
TSURPHU_API Names names(const Day& day, Script script) noexcept;

// note_list(day) in `script`: the notes one by one (empty for no notes).
TSURPHU_API std::vector<std::string_view> note_list(const Day& day, Script script);

// year_name(year) in `script`: "Fire-male-Horse" / "མེ་ཕོ་རྟ་ལོ".
TSURPHU_API std::string_view year_name(int32_t year, Script script) noexcept;

// The names of a month: its element-gender-animal name, its number in
// words, its kind (as in Names).
struct MonthNames {
    std::string_view name, month, kind;
};
TSURPHU_API MonthNames names(const Month& month, Script script) noexcept;

// The festival of festival(month, lunar_day) in `script` ("" where that is
// ""): "Birth of the Buddha." / "སྐུ་བལྟམས་པའི་དུས་ཆེན".
TSURPHU_API std::string_view festival(int32_t month, int32_t lunar_day, Script script) noexcept;
// The name of weekday w: "Wednesday" / "གཟའ་ལྷག་པ".
TSURPHU_API std::string_view weekday_name(std::chrono::weekday w, Script script) noexcept;
// Lunar day `day` (1..30; "" for any other): "lunar day 18" / "ཚེས་༡༨".
TSURPHU_API std::string_view lunar_day_name(int32_t day, Script script) noexcept;
// The monthly practice day kept on lunar day `lunar_day` (8, 10, 15, 25,
// 29, 30; "" for any other): "Guru Rinpoche day" / "གུ་རུ་ཚེས་བཅུ".
TSURPHU_API std::string_view practice_day(int32_t lunar_day, Script script) noexcept;
// Words of a date: an omitted lunar day, the royal year count, the
// sixty-year cycle.
TSURPHU_API std::string_view omitted_day_word(Script script) noexcept;  // "omitted" / "ཚེས་ཆད"
TSURPHU_API std::string_view royal_year_word(Script script) noexcept;   // "royal year" / "བོད་རྒྱལ་ལོ"
TSURPHU_API std::string_view rabjung_word(Script script) noexcept;      // "rab byung" / "རབ་བྱུང"

// The number n >= 0 in the digits of `script`: "2153" / "༢༡༥༣".
TSURPHU_API std::string digits(int64_t n, Script script);

// The royal year count (bod rgyal lo) of Tibetan year `year`: year +
// royal_year_offset (2026 is 2153).
inline constexpr int32_t royal_year_offset = 127;
constexpr int32_t royal_year(int32_t year) noexcept {
    return year + royal_year_offset;
}

// The place of Tibetan year `year` in the sixty-year rab byung cycles, the
// first of which began in 1027: cycle 17, year 40 of it, for 2026.  For
// any year (one before 1027 is in cycle 0 or below, its year still
// 1..60).  Day::rabjung and Day::rabjung_year of every day of the year.
struct RabjungPlace {
    int32_t cycle;  // 1.. from 1027
    int32_t year;   // 1..60
};
constexpr RabjungPlace rabjung_of(int32_t year) noexcept {
    const int64_t since = int64_t{year} - 1027;
    const int64_t cycles = (since >= 0 ? since : since - 59) / 60;  // rounded down
    return {static_cast<int32_t>(cycles + 1), static_cast<int32_t>(since - cycles * 60 + 1)};
}

// --- observances -----------------------------------------------------------------

// The days practitioners keep on a civil day: the New Year, the festivals
// of the calendar files, and the monthly practice days (lunar days 8, 10,
// 15, 25, 29, 30).  The New Year falls on the day Day::losar marks; any
// other on the civil day that carries its lunar day (both civil days of a
// doubled lunar day), and for an omitted lunar day on the civil day within
// which it falls (whose `omitted` lists it).  The delayed half of a doubled
// month carries no festival.  Beside the festivals of the files this gives
// the great day of the Demonstration of Miracles, the 15th of month 1,
// which the files leave to the text of the 1st.
enum class ObservanceKind { new_year, festival, practice_day };

struct Observance {
    ObservanceKind kind = ObservanceKind::practice_day;
    // A fixed name, never reworded: "losar", "festival",
    // "medicine-buddha-tara", "guru-rinpoche", "full-moon", "dakini",
    // "protector", "new-moon".
    std::string_view id;
    // A short label ("Losar", "Guru Rinpoche", "Full moon"; a festival's
    // text as the calendar files write it) and the name in Tibetan script
    // ("ལོ་གསར", "གུ་རུ་ཚེས་བཅུ", the festival's name).  Views of static
    // texts, each followed by a NUL.
    std::string_view label, label_bo;
    // The lunar day observed, 1..30 (1 for the New Year), and whether it is
    // omitted (then the civil day carries another lunar day).
    int32_t lunar_day = 0;
    bool omitted = false;
    // The New Year: the Tibetan year it begins (0 for the others).
    int32_t new_year = 0;
    // A festival kept over several lunar days of its month: the last of
    // them (the Demonstration of Miracles, 1st to 15th of month 1: 15); 0
    // for one of a single lunar day.
    int32_t through = 0;
};

// The observances of `day` into `list` (emptied first, for reuse from day
// to day), in this order: the New Year, the festivals, the monthly practice
// days; within each kind that of the day's own lunar day before those of
// the lunar days omitted within it.
TSURPHU_API void observances(const Day& day, std::vector<Observance>& list);
TSURPHU_API std::vector<Observance> observances(const Day& day);

// The library's version, "MAJOR.MINOR.PATCH".
TSURPHU_API std::string_view version() noexcept;

}  // namespace tsurphu

#endif  // C++20
