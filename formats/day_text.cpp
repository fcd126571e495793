// SPDX-License-Identifier: MIT
#include "formats/day_text.h"

#include "formats/day_json.h"

namespace formats {

std::string western_text(const tsurphu::Day& day) {
    // The weekday and month abbreviations come from the tables behind day_json.h, so the text does
    // not depend on the locale.
    std::string s(weekday_abbrev(day.weekday));
    s += ' ';
    // Converting to an unsigned gives the day without padding: the 8th reads "8", not "08".
    s += std::to_string(static_cast<unsigned>(day.western.day()));
    s += ' ';
    s += month_abbrev(day.western.month());
    s += ' ';
    s += std::to_string(static_cast<int>(day.western.year()));
    return s;
}

std::string lunar_date_text(const tsurphu::LunarDate& date, std::string_view year_name) {
    std::string s(year_name);
    s += " year ";
    s += std::to_string(date.year);
    s += ", ";
    // A normal month gets no word of its own; for the other kinds the name goes before "month", as
    // in "delayed month 6".
    if (date.kind != tsurphu::MonthKind::normal) {
        s += tsurphu::name(date.kind);
        s += ' ';
    }
    s += "month ";
    s += std::to_string(date.month);
    s += ", lunar day ";
    s += std::to_string(date.day);
    return s;
}

std::string lunar_date_text(const tsurphu::LunarDate& date, tsurphu::Script script) {
    using tsurphu::Script;
    // The second argument is a string_view here, so this picks the overload above and does not
    // call itself again.
    if (script == Script::latin) return lunar_date_text(date, tsurphu::year_name(date.year));
    // The Month serves only to look up names: year, number and kind are filled in, its own name
    // and civil days stay empty.
    const tsurphu::MonthNames m =
        tsurphu::names(tsurphu::Month{date.year, date.month, date.kind, {}, {}, {}}, script);
    std::string s(tsurphu::year_name(date.year, script));
    s += ' ';
    s += tsurphu::digits(date.year, script);
    s += ' ';
    s += m.month;
    // The kind is empty for a delayed month too in Tibetan script, so that half reads like a month
    // that is not doubled.
    if (!m.kind.empty()) {
        s += ' ';
        s += m.kind;
    }
    s += ' ';
    s += tsurphu::lunar_day_name(date.day, script);
    return s;
}

std::string tibetan_text(const tsurphu::Day& day) {
    // The braces fill LunarDate by position: year, month, day, then kind. Month and day are both
    // int32_t, so swapping them would still compile.
    std::string s = lunar_date_text({day.tibetan_year, day.month, day.lunar_day, day.month_kind},
                                    day.year_name);
    if (day.day_kind == tsurphu::DayKind::first) s += " (first of two days)";
    if (day.day_kind == tsurphu::DayKind::second) s += " (second of two days)";
    return s;
}

std::string tibetan_headline(const tsurphu::Day& day) {
    std::string s = tibetan_text(day);
    // The date before this suffix can be lunar day 30 of the old year's last month, when Tsurphu's
    // first lunar day is omitted and falls within this civil day.
    if (day.losar) s += " (New Year)";
    return s;
}

std::string headline(const tsurphu::Day& day) {
    return western_text(day) + ": " + tibetan_headline(day);
}

std::string tibetan_script_headline(const tsurphu::Day& day) {
    using tsurphu::Script;
    const tsurphu::Names n = tsurphu::names(day, Script::tibetan);
    std::string s(n.year_name);
    // Puts the space before each part and skips empty ones, so a day with no month kind, day kind
    // or New Year leaves no double spaces.
    const auto add = [&s](std::string_view part) {
        if (part.empty()) return;
        s += ' ';
        s += part;
    };
    add(tsurphu::digits(day.tibetan_year, Script::tibetan));
    add(n.month);
    add(n.month_kind);
    add(n.lunar_day);
    add(n.day_kind);
    add(n.weekday);
    add(n.new_year);
    return s;
}

std::string tibetan_headline(const tsurphu::Day& day, tsurphu::Script script) {
    // Any value other than tibetan falls back to the Latin form.
    return script == tsurphu::Script::tibetan ? tibetan_script_headline(day) : tibetan_headline(day);
}

std::string headline(const tsurphu::Day& day, tsurphu::Script script) {
    return western_text(day) + ": " + tibetan_headline(day, script);
}

std::vector<Detail> details(const tsurphu::Day& day, tsurphu::Script script) {
    using tsurphu::Script;
    if (script == Script::latin) return details(day);
    const tsurphu::Names n = tsurphu::names(day, Script::tibetan);
    std::vector<Detail> lines;
    for (const int32_t o : day.omitted)
        lines.push_back({"omitted", std::string(tsurphu::lunar_day_name(o, script)) + " " +
                                      std::string(tsurphu::omitted_day_word(script))});
    // Both halves of a doubled day get the same word here, so unlike the Latin line this one does
    // not tell the first from the second.
    if (!n.day_kind.empty())
        lines.push_back({"doubled", std::string(n.lunar_day) + " " + std::string(n.day_kind)});
    // Detail keeps the label as a view but copies the text, so labels must outlive the list;
    // string literals do.
    const auto add = [&](std::string_view label, std::string_view text) {
        if (!text.empty()) lines.push_back({label, std::string(text)});
    };
    add("mansion", n.mansion);
    add("yoga", n.yoga);
    add("karana", n.karana);
    add("notes", n.notes);
    add("festival", n.festival);
    return lines;
}

std::vector<Detail> details(const tsurphu::Day& day) {
    std::vector<Detail> lines;
    // With 16 in `omitted`, the line begins "lunar day 16 begins and ends within this day".
    for (const int32_t n : day.omitted)
        lines.push_back(
            {"omitted", "lunar day " + std::to_string(n) +
                            " begins and ends within this day: it has no day of its own"});
    // For the second civil day of lunar day 10 this gives "lunar day 10 spans two days; this is
    // the second".
    if (day.day_kind != tsurphu::DayKind::normal)
        lines.push_back({"doubled", "lunar day " + std::to_string(day.lunar_day) +
                                        " spans two days; this is the " +
                                        std::string(tsurphu::name(day.day_kind))});
    const auto add = [&](std::string_view label, std::string_view text) {
        if (!text.empty()) lines.push_back({label, std::string(text)});
    };
    add("mansion", day.mansion);
    add("yoga", day.yoga);
    add("karana", day.karana);
    add("notes", day.notes);
    add("festival", day.festival);
    return lines;
}

bool same_tibetan_date(const tsurphu::Day& a, const tsurphu::Day& b) {
    // The western date, tradition and year name are not compared; the name follows from
    // tibetan_year in both traditions. The omitted lists must match in content and order.
    return a.tibetan_year == b.tibetan_year && a.month == b.month && a.month_kind == b.month_kind &&
           a.lunar_day == b.lunar_day && a.day_kind == b.day_kind && a.omitted == b.omitted &&
           a.losar == b.losar;
}

}  // namespace formats
