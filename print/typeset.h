// SPDX-License-Identifier: MIT
// Text set into boxes on a cairo surface, with pango (which shapes the
// Tibetan stacks through HarfBuzz).
//
// Every text is measured before it is drawn, and a box's texts fit it by
// one rule, in this order:
//   1. each text wraps at the box's width (between words, and for a word
//      wider than the box between its letters);
//   2. when the stack is still taller than the box, all its texts are set
//      smaller together, in steps of 4%, down to the floor size of their
//      script (6 pt for the Latin letters, 7.5 pt for Tibetan): large
//      enough to read at arm's length;
//   3. at the floor, the text of most lines loses its last line, which ends
//      in an ellipsis ("…"), and again, down to one line each; a text that
//      still finds no room is left out, and the one before it ends in
//      "…".
// So nothing is drawn outside its box and no two texts overlap.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace print {

enum class Face { sans, serif, tibetan };

// The Tibetan script is set larger than the Latin beside it, for the same
// weight on the page: its letters fill less of the em (those of Tibetan
// Machine Uni half of it, from a quarter to three quarters of an em above
// the baseline).  Beside Latin letters it is lowered so that its head line
// meets their capitals' height.
inline constexpr double tibetan_scale = 1.25;
inline constexpr double tibetan_head = 0.74, latin_capital = 0.73;
inline constexpr double latin_floor = 6.0;
inline constexpr double tibetan_floor = latin_floor * tibetan_scale;

struct Rgb {
    double r = 0.106, g = 0.106, b = 0.106;
};
inline constexpr Rgb ink{}, red{0.478, 0.110, 0.110}, grey{0.55, 0.55, 0.55},
    soft{0.27, 0.27, 0.27}, white{1, 1, 1};

enum class Align { left, centre, right };

// How a text's own box is drawn: a plain text, framed by a line, by a
// dashed line, on a pale gold ground, white on black.
enum class Frame { none, line, dashed, gold, inverse };

struct Piece {
    std::string text;
    // Tibetan after the text in the same paragraph, set in the Tibetan
    // font at tibetan_scale times the size, upright, lowered to the Latin
    // capitals' height; it wraps as the text does.
    std::string bo;
    Face face = Face::sans;
    double size = 9;  // points, at the box's full size
    bool bold = false, italic = false;
    Rgb colour = ink;
    Align align = Align::left;
    Frame frame = Frame::none;
    double space_before = 0;  // points, at full size
};

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// Where the pieces of a stack went: each drawn piece's box, in order.
struct Placed {
    std::vector<Box> boxes;
    double height = 0;   // the stack's height
    double scale = 1;    // the sizes' factor used
    bool shortened = false;
};

enum class VAlign { top, bottom, middle };

class Typesetter {
  public:
    // Text drawn on `cr` in the fonts of `fonts`; `tibetan_family` is the
    // family of the Tibetan text.
    Typesetter(cairo_t* cr, PangoFontMap* fonts, std::string tibetan_family);
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    // Fits `pieces` stacked in `box` by the rule above and draws them.
    Placed stack(const std::vector<Piece>& pieces, Box box, VAlign v = VAlign::top);
    // The same without drawing: where they would go.
    Placed measure(const std::vector<Piece>& pieces, Box box, VAlign v = VAlign::top);

    // One line centred in `box` (by its logical height, which is what a
    // reader of the file takes for its box), set smaller until it fits.
    void centred(const Piece& p, Box box);

    cairo_t* cr() const { return cr_; }

  private:
    Placed fit(const std::vector<Piece>& pieces, Box box, VAlign v, bool draw);
    // A layout of `p` at `size`, wrapped at `width`, cut to `max_lines`
    // lines (0: all) with an ellipsis.
    PangoLayout* layout(const Piece& p, double size, double width, int max_lines);

    cairo_t* cr_;
    PangoContext* context_;
    PangoLayout* layout_;
    std::string tibetan_family_;
};

// Draws the frame of a piece around `b`.
void draw_frame(cairo_t* cr, Frame f, Box b);

}  // namespace print
