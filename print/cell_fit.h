// SPDX-License-Identifier: MIT
// The labels of an HTML day cell fitted to the cell before the browser
// sets them, by the PDF's rule (print/typeset.h) in the terms CSS has.
//
// The browser measures nothing back to the program, so the program
// reckons each text's width from its letters (the advances of the fonts
// the pages name, a little generously) and wraps it at the cell's width.
// Each text is a block of lines of one height: a Latin line 1.3 times the
// Latin size, a line in Tibetan 2.2 times the Tibetan size (the Tibetan fonts'
// boxes are two ems tall; the rest leaves room for the browser rounding
// lines to its pixels), a label that fits one line in both scripts one
// line of the Tibetan height.  Then:
//   1. the labels wrap at the cell's width;
//   2. when their lines are taller than the room below the figures, all
//      are set smaller together, in steps of 0.5 pt, down to the floor
//      (6 pt Latin, 7.5 pt Tibetan);
//   3. at the floor, the block of most lines loses its last line, again
//      and again, down to a line each; a text that still finds no room is
//      left out, the last first (a label's Tibetan before its English).
// The CSS clamps each block to its lines (-webkit-line-clamp), which ends
// a cut text in "…" and holds a text the reckoning found shorter than it
// is within them, so no line leaves the cell whatever the fonts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace print {

// The Latin sizes of the labels, in points, from the full size to the
// floor; the Tibetan beside them is tibetan_ratio times as large.
inline constexpr double label_sizes[] = {7.0, 6.5, 6.0};
inline constexpr int label_steps = sizeof label_sizes / sizeof label_sizes[0];
inline constexpr double tibetan_ratio = 1.25;
// Line heights, in ems of the Latin size.
inline constexpr double latin_line = 1.3, tibetan_line = 2.2 * tibetan_ratio;
// The most lines a block is given (the classes k1 to k8 of the style).
inline constexpr int most_lines = 8;

// The width of `text` in ems of its font: Latin letters in the sans
// face (`bold` 15% wider), Tibetan in the Tibetan font's ems.
double text_width(std::string_view text, bool tibetan, bool bold = false);

// The lines `text` takes wrapped at `width` ems, between words (and, in
// Tibetan, after a tsheg); a word wider than a line takes what it needs.
int wrapped_lines(std::string_view text, bool tibetan, double width, bool bold = false);

// A label of a cell: its English and its Tibetan (either may be empty),
// `extra` ems of the Latin size taken by a bullet or a frame.
struct CellText {
    std::string en, bo;
    bool bold = false;
    double extra = 0;  // ems of the Latin size
};

// How each label is set: on one line, or as an English block of
// `en_lines` and a Tibetan block of `bo_lines` (0: none, or left out);
// `shown` false for a label left out.
struct TextFit {
    bool shown = true;
    bool one_line = false;
    int en_lines = 0, bo_lines = 0;
};
struct CellFit {
    int step = 0;  // into label_sizes
    std::vector<TextFit> texts;
};

// The labels fitted to a box of `width` by `height` points, `gap` points
// between two labels.
CellFit fit_cell(const std::vector<CellText>& texts, double width, double height, double gap);

}  // namespace print
