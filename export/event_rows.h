// SPDX-License-Identifier: MIT
// Events as CSV rows and as JSON objects, for calendar makers who take the
// observances into their own tools.
//
// Columns and keys, in this order: uid, first_day and last_day (the civil
// days the event covers, both included, "YYYY-MM-DD"), summary, category,
// observance (the observance's id: "losar", "festival", "full-moon", ...),
// tibetan_year, month, month_kind and lunar_day (the Tibetan date
// observed), omitted (true when that lunar day is omitted), tradition and
// description.  The JSON object adds `days`, the day objects of the civil
// days (formats/day_json.h).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "export/events.h"

namespace exports {

inline constexpr std::string_view event_csv_header =
    "uid,first_day,last_day,summary,category,observance,tibetan_year,month,month_kind,"
    "lunar_day,omitted,tradition,description\r\n";

// The row of `e` with its CR LF.
std::string event_csv_row(const Event& e);

nlohmann::ordered_json event_json(const Event& e);

}  // namespace exports
