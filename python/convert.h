// SPDX-License-Identifier: MIT
// What the module's classes and functions share: a tradition from its
// name, western dates both ways as datetime.date, Julian days and the
// library's civil days.
#pragma once

#include <pybind11/pybind11.h>

#include <chrono>
#include <cstdint>
#include <string>

#include <tsurphu/calendar.h>

namespace tsurphu_python {

namespace py = pybind11;

// Options for the tradition named "tsurphu" or "phugpa"; ValueError for any
// other name.
tsurphu::Options options_of(const std::string& tradition);

// The western date of a datetime.date (or datetime.datetime).  TypeError
// for anything else; ValueError for a missing date (pandas' NaT, which
// passes for a datetime).
std::chrono::year_month_day date_in(const py::handle& d);

// A datetime.date; tsurphu.RangeError past 9999-12-31, the last date
// Python's dates hold (the range goes on to 22 Sep 10000).
py::object date_out(std::chrono::year_month_day w);
inline constexpr std::chrono::sys_days python_last =
    std::chrono::sys_days{std::chrono::year{9999} / std::chrono::December / 31};

// Julian day numbers (noon to noon) and civil days.
inline constexpr int32_t julian_day_1970 = 2440588;
inline std::chrono::sys_days day_of_julian(int32_t jd) {
    return std::chrono::sys_days{std::chrono::days{jd - julian_day_1970}};
}

// The name of a kind back to the kind: "normal", "intercalary", "delayed";
// "normal", "first", "second".  ValueError for any other name.
tsurphu::MonthKind month_kind_of(const std::string& name);
tsurphu::DayKind day_kind_of(const std::string& name);

// Python's str of a name; None for "" where `none_if_empty`.
inline py::object name_str(std::string_view name, bool none_if_empty = false) {
    if (name.empty() && none_if_empty) return py::none();
    return py::str(name.data(), name.size());
}

}  // namespace tsurphu_python
