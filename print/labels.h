// The words on the pages: names of the western months and weekdays, the
// Tibetan months a page spans, and the labels of a day cell.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <tsurphu/calendar.h>

namespace print {

// "January".
std::string_view month_name(std::chrono::month m);
// "Sunday" and the Tibetan name of the weekday, "Nyima"; the week of the
// pages begins on Sunday, the day of the sun.
std::string_view weekday_name(std::chrono::weekday w);
std::string_view tibetan_weekday_name(std::chrono::weekday w);

// "month 1", "intercalary month 6", "delayed month 6".
std::string tibetan_month(int32_t month, tsurphu::MonthKind kind);

// The Tibetan years and months the civil days `days` (in order) belong to,
// year by year: "Wood-female-Snake year 2025: month 11, month 12 ·
// Fire-male-Horse year 2026: month 1".
std::string tibetan_span(const std::vector<const tsurphu::Day*>& days);

// The first civil day of a Tibetan month: "Month 1 begins",
// "Intercalary month 6 begins".
std::string month_start_label(const tsurphu::Day& day);

}  // namespace print
