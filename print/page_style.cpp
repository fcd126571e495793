// SPDX-License-Identifier: MIT
#include "print/page_style.h"

#include <cstdio>

namespace print {

std::string millimetres(double points) {
    char buf[32];
    // Dividing by `mm`, the points in a millimetre, turns points back: the 792 points of Letter
    // give "279.400mm".
    std::snprintf(buf, sizeof buf, "%.3fmm", points / mm);
    return buf;
}

// The measures come from page_geometry and the constants that label_room also subtracts, so the
// drawn cell and the room its labels are fitted to agree. Change both together.
std::string paper_style(Paper paper) {
    const PageGeometry g = page_geometry(paper);
    const std::string width = millimetres(g.width), height = millimetres(g.height);
    const std::string margins = millimetres(g.margin_y) + " " + millimetres(g.margin_x);
    std::string css = "@page { size: " + std::string(paper == Paper::letter ? "letter" : "A4") +
                      " landscape; margin: 0; }\n";
    css += "section.month, section.opening { width: " + width + "; height: " + height +
           "; padding: " + margins + "; }\n";
    css += "header { height: " + millimetres(g.heading) + "; }\n";
    css += ".weeks { margin-top: " + millimetres(g.gap) + "; }\n";
    // A month covers four to six weeks. The first grid row holds the weekday names; minmax(0, 1fr)
    // keeps the week rows equal even when a cell's content is tall.
    for (int weeks = 4; weeks <= 6; ++weeks)
        css += ".weeks.w" + std::to_string(weeks) +
               " { grid-template-rows: " + millimetres(g.weekdays) + " repeat(" +
               std::to_string(weeks) + ", minmax(0, 1fr)); }\n";
    css += "footer.legend { height: " + millimetres(g.legend) +
           "; margin-top: " + millimetres(g.gap) + "; }\n";
    css += ".cell { padding: " + millimetres(cell_pad_y) + " " + millimetres(cell_pad_x) + "; }\n";
    css += ".cell.month-start { padding-left: " + millimetres(month_start_pad) + "; }\n";
    css += ".figures { height: " + millimetres(figures_height) + "; }\n";
    css += "ul.labels { margin: " + millimetres(labels_gap) + " 0 0; }\n";
    // The first label still has no margin: page_style's li:first-child rule is more specific and
    // wins over this later one.
    css += "ul.labels li { margin-top: " + millimetres(label_gap) + "; }\n";
    return css;
}

LabelRoom label_room(Paper paper, int weeks, bool month_start) {
    const PageGeometry g = page_geometry(paper);
    // The cell's border (0.3 mm at the right and below) is within its box.
    const double border = 0.3 * mm;
    // On A4 with five weeks a cell is 39.57 by 30.7 mm, which leaves 36.07 by 19 mm; the month's
    // bar narrows that to 34.67 mm.
    return {g.cell_width() - border - cell_pad_x - (month_start ? month_start_pad : cell_pad_x),
            g.cell_height(weeks) - border - 2 * cell_pad_y - figures_height - labels_gap};
}

}  // namespace print
