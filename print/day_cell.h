// SPDX-License-Identifier: MIT
// One cell of a month's grid of weeks.
//
// A civil day of the month shows its western day number, large, and the
// lunar day it carries in a ring; a doubled lunar day adds "1st" or "2nd"
// (ཚེས་ལྷག་སྔ་མ, ཚེས་ལྷག་ཕྱི་མ in Tibetan script) and a double ring, and the
// moon's phase is a glyph on new moon, full moon and the quarters.  Below
// them, short labels: "Today", a lunar day omitted within the day in a
// dashed box "N omitted" (ཚེས་N ཚེས་ཆད), the New Year, the beginning of a
// Tibetan month with its name, the festival, the monthly observances, and
// with the almanac the day's almanac lines.  None of the marks relies on
// colour alone.  The labels are fitted to the cell's box when it has one
// (print/cell_fit.h).
//
// The cell carries the data a script reads back: data-date, data-lunar-day,
// and data-month-kind, data-day-kind and data-omitted where they apply.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <tsurphu/calendar.h>

#include "query/anniversaries.h"

namespace print {

struct CellContext {
    // The civil day before, when known: it tells where a Tibetan month
    // begins.
    const tsurphu::Day* previous = nullptr;
    bool today = false;
    // The scripts of the names (PageOptions): with Tibetan script the lunar
    // day is in Tibetan digits and each label has its Tibetan form (lang="bo"),
    // after the English one when both are wanted.
    bool latin = true;
    bool tibetan = true;
    // The anniversaries kept on the pages' days: those of this day are
    // listed after its other observances.
    const std::vector<query::Kept>* kept = nullptr;
    // The day's almanac lines after its labels.
    bool almanac = false;
    // The room for the labels below the figures, in points, where the cell
    // has a box (print/cell_fit.h fits them to it); none when the width is 0.
    double label_width = 0, label_height = 0;
};

// Whether `day` is the first civil day of its Tibetan month.  Without the
// day before, only a lunar day 1 of its own counts.
bool begins_month(const tsurphu::Day& day, const tsurphu::Day* previous);

void append_day_cell(std::string& out, const tsurphu::Day& day, const CellContext& context);

// A day of the neighbouring month that fills the first or last week: its
// western day number and, when `day` is known, its lunar day, in grey;
// none of the data of the month's own days.  The lunar day in Tibetan
// digits when `tibetan`.
void append_filler_cell(std::string& out, std::chrono::year_month_day date,
                        const tsurphu::Day* day = nullptr, bool tibetan = false);

// The phase of the moon that lunar day `lunar_day` ends with, as a text
// glyph and its name: the new moon (30), the first quarter (8), the full
// moon (15) and the last quarter (23); {"", ""} for the other days.
struct MoonPhase {
    std::string_view glyph, name;
};
MoonPhase moon_phase(int32_t lunar_day);

}  // namespace print
