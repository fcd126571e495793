// SPDX-License-Identifier: MIT
// The measures of a printed month page, one home for the PDF and the HTML.
//
// In points (1/72 in), on A4 landscape (841.9 x 595.3) or US Letter
// landscape (792 x 612): margins of 9 mm above and below and 10 mm at the
// sides; within them from the top, the heading (18 mm), a gap of 1.5 mm,
// the weekday names (8.5 mm), the weeks in equal rows and seven equal
// columns, a gap of 1.5 mm, and the legend (9 mm).
#pragma once

#include "print/calendar_pages.h"

namespace print {

inline constexpr double mm = 72.0 / 25.4;

struct PageGeometry {
    double width, height;
    double margin_x, margin_y;
    double heading, gap, weekdays, legend;

    // The box of a day's cell, of a month of `weeks` rows.
    constexpr double cell_width() const { return (width - 2 * margin_x) / 7; }
    constexpr double cell_height(int weeks) const {
        return (height - 2 * margin_y - heading - weekdays - legend - 2 * gap) / weeks;
    }
};

constexpr PageGeometry page_geometry(Paper paper) {
    return {paper == Paper::letter ? 792 : 297 * mm,
            paper == Paper::letter ? 612 : 210 * mm,
            10 * mm,
            9 * mm,
            18 * mm,
            1.5 * mm,
            8.5 * mm,
            9 * mm};
}

}  // namespace print
