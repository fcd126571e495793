// SPDX-License-Identifier: MIT
// The English names of the western calendar's weekdays and months, as the
// calendar files and the front ends write them.  Read-only, indexed from 0.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tsurphu::core {

// By weekday_index, 0 = Saturday.
inline constexpr std::array<const char*, 7> weekday_names = {"Sat", "Sun", "Mon", "Tue",
                                                             "Wed", "Thu", "Fri"};
inline constexpr std::array<std::string_view, 7> weekday_full_names = {
    "Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

// The weekday_index of a weekday counted from 0 = Sunday (as
// std::chrono::weekday::c_encoding counts, 0..6).
constexpr size_t weekday_index_from_sunday(unsigned sunday_first) {
    return (sunday_first + 1) % 7;
}

// The western months, 0 = January.
inline constexpr std::array<std::string_view, 12> western_months = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline constexpr std::array<std::string_view, 12> western_month_names = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace tsurphu::core
