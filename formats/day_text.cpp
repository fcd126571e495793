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

std::string tibetan_text(const tsurphu::Day& day) {
    std::string s(day.year_name);
    s += " year ";
    s += std::to_string(day.tibetan_year);
    s += ", ";
    if (day.month_kind != tsurphu::MonthKind::normal) {
        s += tsurphu::name(day.month_kind);
        s += ' ';
    }
    s += "month ";
    s += std::to_string(day.month);
    s += ", lunar day ";
    s += std::to_string(day.lunar_day);
    if (day.day_kind == tsurphu::DayKind::first) s += " (first of two days)";
    if (day.day_kind == tsurphu::DayKind::second) s += " (second of two days)";
    return s;
}

std::string headline(const tsurphu::Day& day) {
    std::string s = western_text(day) + ": " + tibetan_text(day);
    if (day.losar) s += " (New Year)";
    return s;
}

}  // namespace formats
