// SPDX-License-Identifier: MIT
#include "export/events.h"

#include <algorithm>
#include <charconv>

#include "formats/day_json.h"
#include "formats/day_text.h"
#include "formats/labels.h"

namespace exports {

using formats::Observance;
using formats::ObservanceKind;
using formats::observances_on;
using formats::ordinal;
using formats::Label;
using formats::summary;

namespace {

using tsurphu::DayKind;
using tsurphu::MonthKind;

// The month after that of `day` as far as one day tells it: the delayed
// half after an intercalary month, else the next number.  Whether that
// month is doubled only a day of it can tell.
tsurphu::LunarDate month_after(const tsurphu::Day& day, int32_t lunar_day) {
    // Tested before the month number, so an intercalary month 12 is followed by the delayed month
    // 12 of the same year and not by month 1 of the next.
    if (day.month_kind == MonthKind::intercalary)
        return {day.tibetan_year, day.month, lunar_day, MonthKind::delayed};
    if (day.month == 12) return {day.tibetan_year + 1, 1, lunar_day, MonthKind::normal};
    return {day.tibetan_year, day.month + 1, lunar_day, MonthKind::normal};
}

// Pads to two digits: 3 gives 03 and 12 stays 12. A negative number is written without padding.
void append_padded(std::string& s, int32_t v) {
    if (v >= 0 && v < 10) s += '0';
    s += std::to_string(v);
}

}  // namespace

namespace {

// Appends the label that heads a line of the description: "Mansion: " or
// རྒྱུ་སྐར། .
void append_field(std::string& s, Label l, tsurphu::Script script) {
    // The label's first byte, raised to a capital below; s may already hold other text.
    const size_t at = s.size();
    s += formats::label(l, script);
    s += formats::colon(script);
    if (script == tsurphu::Script::latin && s.size() > at && s[at] >= 'a' && s[at] <= 'z')
        s[at] = static_cast<char>(s[at] - 'a' + 'A');
    s += ' ';
}

// Writes the name of a festival or anniversary, then a sentence if the lunar day is omitted, then
// a block for each civil day. Each part ends in a line feed, and the last one is taken off at the
// end.
void append_description(std::string& s, const Event& e, tsurphu::Script script) {
    const size_t start = s.size();
    const bool english = script == tsurphu::Script::latin;
    if (e.observance.kind == ObservanceKind::festival ||
        e.observance.kind == ObservanceKind::anniversary) {
        s += english ? e.observance.label : e.observance.label_bo;
        s += '\n';
    }
    if (e.observance.omitted) {
        if (english) {
            s += "The ";
            s += ordinal(e.observance.lunar_day);
            s += " lunar day is omitted: it begins and ends within this civil day.";
        } else {
            s += tsurphu::lunar_day_name(e.observance.lunar_day, script);
            s += ' ';
            s += formats::label(Label::omitted, script);
            s += formats::clause_end(script);
        }
        s += '\n';
    }
    for (size_t i = 0; i < e.days.size(); ++i) {
        const tsurphu::Day& d = e.days[i];
        const tsurphu::Names n = tsurphu::names(d, script);
        // The block before has ended its own line, so this leaves an empty line between two civil
        // days.
        if (i > 0) s += '\n';
        formats::append_headline(s, d, n, script);
        // The Tibetan headline names the weekday itself.
        if (english) {
            s += "\nWeekday: ";
            s += n.weekday;
        }
        // An empty text adds no line, so no label stands without a value.
        const auto line = [&](Label l, std::string_view text) {
            if (text.empty()) return;
            s += '\n';
            append_field(s, l, script);
            s += text;
        };
        line(Label::mansion, n.mansion);
        line(Label::notes, n.notes);
        s += '\n';
    }
    // The test against start protects the caller's text: if nothing was appended, a line feed
    // already at its end stays.
    if (s.size() > start && s.back() == '\n') s.pop_back();
}

}  // namespace

std::string summary(const Event& e) {
    std::string s;
    append_summary(s, e);
    return s;
}

// With both scripts the Latin summary comes first and e.script is not used.
void append_summary(std::string& s, const Event& e) {
    if (!e.both_scripts) return formats::append_summary(s, e.observance, e.script);
    formats::append_summary(s, e.observance, tsurphu::Script::latin);
    s += " \u00B7 ";
    formats::append_summary(s, e.observance, tsurphu::Script::tibetan);
}

std::string description(const Event& e) {
    std::string s;
    append_description(s, e);
    return s;
}

// Chooses the script or scripts and leaves the writing to the overload with a script, once for
// each.
void append_description(std::string& s, const Event& e) {
    if (!e.both_scripts) return append_description(s, e, e.script);
    append_description(s, e, tsurphu::Script::latin);
    s += "\n\n";
    append_description(s, e, tsurphu::Script::tibetan);
}

std::string category(const Event& e, tsurphu::Script script) {
    return std::string(category_name(e, script));
}

// Latin script takes the observance's own category. Otherwise the kind picks the label, and a
// monthly observance leaves the switch for the practice day label.
std::string_view category_name(const Event& e, tsurphu::Script script) {
    if (script == tsurphu::Script::latin) return e.observance.category;
    switch (e.observance.kind) {
        case ObservanceKind::new_year: return formats::label(Label::new_year, script);
        case ObservanceKind::festival: return formats::label(Label::festival, script);
        case ObservanceKind::anniversary: return formats::label(Label::anniversary, script);
        case ObservanceKind::monthly: break;
    }
    return formats::label(Label::practice_day, script);
}

std::string uid(const Event& e) {
    std::string s;
    append_uid(s, e);
    return s;
}

// Made from the Tibetan date and not from the civil days or the script, so an event keeps its uid
// when either changes. Year 2150, intercalary month 5, day 10 gives the tradition's name, then
// -2150-05i-10- and the observance's id. The event must have at least one day, as the tradition is
// read from the first.
void append_uid(std::string& s, const Event& e) {
    s += tsurphu::name(e.days.front().tradition);
    s += '-';
    s += std::to_string(e.date.year);
    s += '-';
    append_padded(s, e.date.month);
    if (e.date.kind == MonthKind::intercalary) s += 'i';
    if (e.date.kind == MonthKind::delayed) s += 'd';
    s += '-';
    append_padded(s, e.date.day);
    s += '-';
    s += e.observance.id;
    s += "@tibetan-calendar";
}

bool EventKinds::keeps(const Event& e) const {
    switch (e.observance.kind) {
        case ObservanceKind::new_year:
            return losar;
        case ObservanceKind::festival:
            return festivals;
        case ObservanceKind::anniversary:
            return anniversaries;
        case ObservanceKind::monthly:
            break;
    }
    const int32_t d = e.observance.lunar_day;
    // The range is tested before the array is indexed; a lunar day outside 1 to 30 is not kept.
    return d >= 1 && d <= 30 && practice[static_cast<size_t>(d)];
}

EventBuilder::EventBuilder(std::chrono::sys_days from, std::chrono::sys_days to, EventSink sink,
                           tsurphu::Script script)
    : from_(from), to_(to), sink_(std::move(sink)), script_(script) {}

namespace {

// Whether `day` is one of the days of the festival `e` kept through a
// later lunar day of its month.
bool goes_on(const Event& e, const tsurphu::Day& day) {
    // The kind of month is compared as well as its number, so a festival in an intercalary month
    // does not run on into the delayed month of the same number.
    return day.tibetan_year == e.date.year && day.month == e.date.month &&
           day.month_kind == e.date.kind && day.lunar_day <= e.observance.through;
}

// The same observance of the same lunar day, as a later civil day names it.
bool same(const Observance& a, const Observance& b) {
    // An omitted observance in b is left to become an event of its own.
    return !b.omitted && a.id == b.id && a.lunar_day == b.lunar_day;
}

// Orders events that begin on the same civil day. Anniversaries come last, which agrees with the
// merge of extra events in for_each_event.
int rank(ObservanceKind kind) {
    switch (kind) {
        case ObservanceKind::new_year:
            return 0;
        case ObservanceKind::festival:
            return 1;
        case ObservanceKind::monthly:
            return 2;
        case ObservanceKind::anniversary:
            return 3;
    }
    return 2;
}

}  // namespace

// Days must come in calendar order. An open event waits in held_ for one more day, in case its
// lunar day is doubled, or in long_ until its last lunar day has passed. The new day first extends
// or closes these, then opens events for the observances none of them has taken, and hand_on
// passes on what is complete and can no longer be preceded.
void EventBuilder::add(const tsurphu::Day& day) {
    std::vector<Observance>& today = today_;
    observances_on(day, today);
    std::vector<bool>& joined = joined_;
    // Marks the observances of this day that an open event already covers, so that the last loop
    // does not open a second event for them.
    joined.assign(today.size(), false);
    const auto join = [&](const Event& e) {
        for (size_t j = 0; j < today.size(); ++j)
            if (same(e.observance, today[j])) joined[j] = true;
    };
    for (Open& o : held_) {
        Event& e = o.event;
        // The event came from an omitted lunar day of the following month, whose date was
        // provisional. This day belongs to that month and gives its true year, number and kind.
        if (o.month_from_next) {
            e.date.year = day.tibetan_year;
            e.date.month = day.month;
            e.date.kind = day.month_kind;
            continue;
        }
        // The second civil day of a doubled lunar day: the same event goes
        // on, whether or not the day names the observance again.  The New
        // Year is one civil day, the library's New Year day.
        if (e.observance.kind == ObservanceKind::new_year || e.observance.omitted ||
            e.days.back().day_kind != DayKind::first || day.day_kind != DayKind::second ||
            day.lunar_day != e.observance.lunar_day)
            continue;
        e.days.push_back(day);
        join(e);
    }
    // Extended or not, a held event closes here, so it covers two civil days at most.
    for (Open& o : held_) ready_.push_back(std::move(o.event));
    held_.clear();
    for (auto it = long_.begin(); it != long_.end();) {
        Event& e = it->event;
        // Must come before goes_on, which compares these fields. Unlike the loop above there is no
        // continue, as this day can belong to the festival: with lunar day 1 omitted, the next
        // civil day is already lunar day 2.
        if (it->month_from_next) {
            e.date.year = day.tibetan_year;
            e.date.month = day.month;
            e.date.kind = day.month_kind;
            it->month_from_next = false;
        }
        if (goes_on(e, day)) {
            e.days.push_back(day);
            join(e);
            ++it;
        } else {
            // The event is moved out before erase ends the life of the element e refers to.
            ready_.push_back(std::move(e));
            it = long_.erase(it);
        }
    }
    for (size_t j = 0; j < today.size(); ++j) {
        if (joined[j]) continue;
        const Observance& o = today[j];
        // An omitted lunar day numbered below the day's own begins the
        // next month.
        const bool next_month = o.omitted && o.lunar_day < day.lunar_day;
        // An omitted 1 within day 30 gives 1 < 30 and so the next month; an omitted 16 within day
        // 15 stays in this one.
        const tsurphu::LunarDate date =
            next_month
                ? month_after(day, o.lunar_day)
                : tsurphu::LunarDate{day.tibetan_year, day.month, o.lunar_day, day.month_kind};
        (o.through != 0 ? long_ : held_).push_back({Event{o, date, {day}, script_}, next_month});
    }
    hand_on(false);
}

// Call after the last day, or the events still open would not reach the sink. One still waiting
// for its month keeps the date month_after gave it.
void EventBuilder::finish() {
    for (Open& o : held_) ready_.push_back(std::move(o.event));
    for (Open& o : long_) ready_.push_back(std::move(o.event));
    held_.clear();
    long_.clear();
    hand_on(true);
}

void EventBuilder::hand_on(bool all) {
    // An open event begins no later than the days added last, and may come
    // before a complete one of its first day.
    std::chrono::sys_days horizon = std::chrono::sys_days::max();
    // With nothing open, or at the end, the horizon stays at its maximum and all that is ready
    // goes out.
    if (!all)
        for (const std::vector<Open>* open : {&held_, &long_})
            for (const Open& o : *open) horizon = std::min(horizon, o.event.first());
    // The sort is stable, so events equal in both day and rank keep the order in which they were
    // completed.
    const auto before = [](const Event& a, const Event& b) {
        if (a.first() != b.first()) return a.first() < b.first();
        return rank(a.observance.kind) < rank(b.observance.kind);
    };
    // Mostly in order already: sorted (which takes a buffer) only when not.
    if (!std::is_sorted(ready_.begin(), ready_.end(), before))
        std::stable_sort(ready_.begin(), ready_.end(), before);
    // An event that begins on the horizon itself waits, since the open event of that day may rank
    // before it.
    size_t n = 0;
    while (n < ready_.size() && ready_[n].first() < horizon) ++n;
    // Days around the span are added too, so this drops the events wholly outside it. One that
    // overlaps it is passed on whole, even when it begins before from_.
    for (size_t i = 0; i < n; ++i)
        if (ready_[i].last() >= from_ && ready_[i].first() <= to_) sink_(ready_[i]);
    ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace exports
