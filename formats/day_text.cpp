// SPDX-License-Identifier: MIT
#include "formats/day_text.h"

#include "formats/day_json.h"

namespace formats {

std::string western_text(const tsurphu::Day& day) {
    std::string s(weekday_abbrev(day.weekday));
    s += ' ';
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

std::string tibetan_text(const tsurphu::Day& day) {
    std::string s = lunar_date_text({day.tibetan_year, day.month, day.lunar_day, day.month_kind},
                                    day.year_name);
    if (day.day_kind == tsurphu::DayKind::first) s += " (first of two days)";
    if (day.day_kind == tsurphu::DayKind::second) s += " (second of two days)";
    return s;
}

std::string tibetan_headline(const tsurphu::Day& day) {
    std::string s = tibetan_text(day);
    if (day.losar) s += " (New Year)";
    return s;
}

std::string headline(const tsurphu::Day& day) {
    return western_text(day) + ": " + tibetan_headline(day);
}

std::vector<Detail> details(const tsurphu::Day& day) {
    std::vector<Detail> lines;
    for (const int32_t n : day.omitted)
        lines.push_back(
            {"omitted", "lunar day " + std::to_string(n) +
                            " begins and ends within this day: it has no day of its own"});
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
    return a.tibetan_year == b.tibetan_year && a.month == b.month && a.month_kind == b.month_kind &&
           a.lunar_day == b.lunar_day && a.day_kind == b.day_kind && a.omitted == b.omitted &&
           a.losar == b.losar;
}

}  // namespace formats
