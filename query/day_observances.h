// SPDX-License-Identifier: MIT
// What a civil day is kept for, as `date`, `western` and `month` answer
// it: the calendar's observances of the day (formats::observances_on),
// then the anniversaries kept on it.
#pragma once

#include <tsurphu/calendar.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/observances.h"
#include "query/anniversaries.h"

namespace query {

// observances_on(day), then those of `kept` that fall on the day.
std::vector<formats::Observance> observances_of(const tsurphu::Day& day,
                                                const std::vector<Kept>& kept = {});

// The list as JSON, one object per observance:
//   {"kind": "new_year" | "festival" | "practice_day" | "anniversary",
//    "name": its label in English, "bo": in Tibetan script,
//    "lunar_day": the lunar day kept, "omitted": whether it is omitted}.
nlohmann::ordered_json observances_json(const std::vector<formats::Observance>& list);

// "new_year", "festival", "practice_day" or "anniversary".
std::string_view kind_name(formats::ObservanceKind kind);

// The short label of an observance, in `script`: "Losar", "Guru
// Rinpoche", a festival's name ("Birth of the Buddha", "Demonstration of
// Miracles"), an anniversary's text.
std::string label(const formats::Observance& o, tsurphu::Script script);

// One line for a prompt or a status bar: the western date, the month and
// lunar day, and the labels of the day's observances:
// "Wed 18 Feb 2026 · 1/1 · Losar, Demonstration of Miracles".
std::string short_line(const tsurphu::Day& day, const std::vector<formats::Observance>& list,
                       tsurphu::Script script);

}  // namespace query
