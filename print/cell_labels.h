// SPDX-License-Identifier: MIT
// The labels of a cell of the HTML pages (a day of a month page, a lunar
// day of a Tibetan year's page), written as a list fitted to the room the
// cell gives them (print/cell_fit.h).
#pragma once

#include <tsurphu/calendar.h>

#include <string>
#include <string_view>
#include <vector>

#include "print/cell_fit.h"

namespace print {

// A label: its classes, its English as HTML (and as text, to reckon its
// width), its Tibetan.
struct CellLabel {
    std::string css, en_html;
    CellText text;
};

// Adds a label of English `en` and Tibetan `bo` in the scripts asked for;
// `bold` and `extra` as CellText has them.
void add_label(std::vector<CellLabel>& labels, std::string css, std::string_view en,
               std::string_view bo, bool latin, bool tibetan, bool bold = false, double extra = 0);

// Adds the almanac lines of `day` (almanac_lines), a label each.
void add_almanac(std::vector<CellLabel>& labels, const tsurphu::Day& day, bool latin, bool tibetan);

// The labels as <ul class="labels">, fitted to `width` by `height` points
// (each on one line, or an English block and a Tibetan block, each clamped
// to its lines); as they come when `width` is 0.  Nothing for no labels.
void append_labels(std::string& out, const std::vector<CellLabel>& labels, double width,
                   double height);

}  // namespace print
