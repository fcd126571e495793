// SPDX-License-Identifier: MIT
#include "names/day_notes.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "names/wylie.h"

namespace {

using names::marking_count;
using names::marking_name;
using names::marked;

// Markings join in ascending k, so their index order is the order in the text; a day with none
// gives an empty note.
constexpr NoteText note_of(int month, int day) {
    NoteText t;
    for (int k = 0; k < marking_count; ++k) {
        if (!marked(month, day, k)) continue;
        if (t.size > 0) t.append(", ");
        t.append(marking_name(month, k));
    }
    return t;
}
}  // namespace

constexpr std::array<std::array<NoteText, 31>, 12> day_note_table = [] {
    // Months shift to rows 0..11 but days keep their number: month 12, day 30 lands in t[11][30].
    // Column 0 stays empty.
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
// A change to the names or markings that moves the maximum from 36 stops the build, even while it
// still fits note_room.
static_assert(longest_note() == 36);
static_assert(longest_note() <= note_room);

}  // namespace
