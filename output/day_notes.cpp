// SPDX-License-Identifier: MIT
#include "output/day_notes.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace {

// The lunar days of a month on which one marking falls, as bits 1..30.
constexpr uint32_t days(std::initializer_list<int> list) {
    uint32_t bits = 0;
    for (int d : list) bits |= uint32_t{1} << d;
    return bits;
}

constexpr int marking_count = 5;

// Marking names in the order they are written; month 1 writes the last one
// in its long form.
constexpr std::array<const char*, marking_count> marking_names = {
    "yan kwong", "klu bzlog", "klu thebs", "zin phung", "nyi nag"};
constexpr const char* nyi_nag_month_1 = "nyi nag ngan pa dgu 'dzom";

constexpr const char* marking_name(int month, int k) {
    return (k == 4 && month == 1) ? nyi_nag_month_1 : marking_names[k];
}

// Days of each marking, by month 1..12.
//   yan kwong      klu bzlog               klu thebs               zin phung                nyi nag
constexpr std::array<std::array<uint32_t, marking_count>, 12> marking_days = {{
    {days({13}), days({5, 10, 15}), days({14}), days({1, 7, 13, 19, 25}), days({7})},
    {days({11}), days({8, 18, 20, 22, 28}), days({10}), days({1, 7, 13, 19, 25}), days({14})},
    {days({9}), days({}), days({25}), days({1, 7, 13, 19, 25}), days({21})},
    {days({7}), days({20, 25}), days({8, 15}), days({6, 12, 18, 24, 30}), days({8})},
    {days({5}), days({8, 15}), days({20, 22}), days({6, 12, 18, 24, 30}), days({16})},
    {days({3}), days({11, 13, 15, 23}), days({5, 20, 25}), days({6, 12, 18, 24, 30}), days({24})},
    {days({1, 29}), days({5, 6}), days({9, 19}), days({3, 9, 15, 21, 27}), days({9})},
    {days({27}), days({3, 6, 9, 13, 16}), days({5, 15}), days({3, 9, 15, 21, 27}), days({18})},
    {days({25}), days({9, 10, 19}), days({1, 11, 21, 22, 23}), days({3, 9, 15, 21, 27}),
     days({27})},
    {days({23}), days({9, 10, 19, 26}), days({8, 15, 18}), days({4, 10, 16, 22, 28}), days({10})},
    {days({21}), days({2, 6, 16, 20, 26}), days({7, 15, 21}), days({4, 10, 16, 22, 28}),
     days({20})},
    {days({19}), days({}), days({}), days({4, 10, 16, 22, 28}), days({30})},
}};

constexpr NoteText note_of(int month, int day) {
    NoteText t;
    for (int k = 0; k < marking_count; ++k) {
        if (!(marking_days[month - 1][k] >> day & 1)) continue;
        if (t.size > 0) t.append(", ");
        t.append(marking_name(month, k));
    }
    return t;
}
}  // namespace

constexpr std::array<std::array<NoteText, 31>, 12> day_note_table = [] {
    std::array<std::array<NoteText, 31>, 12> t{};
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 30; ++d)
            t[static_cast<size_t>(m - 1)][static_cast<size_t>(d)] = note_of(m, d);
    return t;
}();

namespace {
// The longest note any day can have.
constexpr size_t longest_note() {
    size_t longest = 0;
    for (const auto& month : day_note_table)
        for (const NoteText& note : month)
            if (note.size > longest) longest = note.size;
    return longest;
}
static_assert(longest_note() == 36);
static_assert(longest_note() <= note_room);

}  // namespace
