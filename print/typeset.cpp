// SPDX-License-Identifier: MIT
#include "print/typeset.h"

#include <algorithm>

namespace print {

namespace {

// The space between a framed text and its frame, in points.
constexpr double frame_x = 1.4, frame_y = 0.7;

bool framed(const Piece& p) { return p.frame != Frame::none; }

// A piece asked for below its script's floor keeps its own size as its floor, so this never
// enlarges a text: Latin at 9 pt stops at 6, Latin at 5 pt stays at 5.
double floor_size(const Piece& p) {
    const double f = p.face == Face::tibetan ? tibetan_floor : latin_floor;
    return std::min(p.size, f);
}

// Pieces reach their floors at different scales: at 0.6 a 12 pt Latin text is set at 7.2 pt, while
// a 9 pt one, which would come to 5.4, stays at 6.
double size_at(const Piece& p, double scale) { return std::max(p.size * scale, floor_size(p)); }

}  // namespace

// The context and the layout are owned here and released in the destructor; cr is only borrowed
// and must outlive the object.
Typesetter::Typesetter(cairo_t* cr, PangoFontMap* fonts, std::string tibetan_family)
    : cr_(cr), tibetan_family_(std::move(tibetan_family)) {
    context_ = pango_font_map_create_context(fonts);
    pango_cairo_update_context(cr_, context_);
    // Metrics as the font gives them, not rounded to a screen's pixels: the
    // page is measured in points.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, fo);
    cairo_font_options_destroy(fo);
    pango_context_set_round_glyph_positions(context_, FALSE);
    layout_ = pango_layout_new(context_);
}

Typesetter::~Typesetter() {
    g_object_unref(layout_);
    g_object_unref(context_);
}

// Sets up the one shared layout_ and returns it, so the result holds only until the next call and
// the caller must not release it. Each setting is made anew, whatever the piece before left
// behind.
PangoLayout* Typesetter::layout(const Piece& p, double size, double width, int max_lines) {
    PangoFontDescription* fd = pango_font_description_new();
    // The static variant keeps the pointer without copying the name; the literals and
    // tibetan_family_ both outlive fd.
    pango_font_description_set_family_static(
        fd, p.face == Face::tibetan ? tibetan_family_.c_str()
            : p.face == Face::serif ? "DejaVu Serif"
                                    : "DejaVu Sans");
    pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
    pango_font_description_set_weight(fd, p.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(fd, p.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, fd);
    pango_font_description_free(fd);
    if (p.bo.empty()) {
        pango_layout_set_text(layout_, p.text.data(), static_cast<int>(p.text.size()));
        // Clears the attributes of an earlier piece with Tibetan in it, which would otherwise
        // apply to this text.
        pango_layout_set_attributes(layout_, nullptr);
    } else {
        std::string text = p.text.empty() ? p.bo : p.text + " " + p.bo;
        pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
        // Attribute ranges count bytes, not letters: with a text of 5 bytes and a bo of 9 the
        // joined text has 15, and the attributes cover 6 to 15.
        const auto start = static_cast<guint>(text.size() - p.bo.size());
        PangoAttrList* attrs = pango_attr_list_new();
        // The rise comes out negative and lowers the Tibetan: (0.73 - 0.74 * 1.25) * size is
        // -0.195 * size, so beside 10 pt Latin it is 12.5 pt large and sits 1.95 pt lower. Style
        // and weight are reset because the piece itself may be italic or bold.
        for (PangoAttribute* a :
             {pango_attr_family_new(tibetan_family_.c_str()),
              pango_attr_size_new_absolute(static_cast<int>(size * tibetan_scale * PANGO_SCALE)),
              pango_attr_style_new(PANGO_STYLE_NORMAL), pango_attr_weight_new(PANGO_WEIGHT_NORMAL),
              pango_attr_rise_new(static_cast<int>(
                  (latin_capital - tibetan_head * tibetan_scale) * size * PANGO_SCALE))}) {
            a->start_index = start;
            a->end_index = static_cast<guint>(text.size());
            pango_attr_list_insert(attrs, a);
        }
        pango_layout_set_attributes(layout_, attrs);
        pango_attr_list_unref(attrs);
    }
    pango_layout_set_width(layout_, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout_, p.align == Align::centre  ? PANGO_ALIGN_CENTER
                                        : p.align == Align::right ? PANGO_ALIGN_RIGHT
                                                                  : PANGO_ALIGN_LEFT);
    pango_layout_set_ellipsize(layout_, max_lines > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    // Pango reads a negative height as a number of lines and a positive one as a distance.
    pango_layout_set_height(layout_, max_lines > 0 ? -max_lines : -1);
    return layout_;
}

// Unlike fit, this knows no floor size: it shrinks by 4% a turn until the line fits both ways, and
// gives up once the size is under 1 pt, so that the loop ends for a box too small for any text.
void Typesetter::centred(const Piece& p, Box box) {
    double size = p.size;
    PangoRectangle ink, logical;
    for (;;) {
        PangoLayout* l = layout(p, size, box.w, 0);
        // Undoes the wrapping set by layout(), so that the natural width of the line is what gets
        // compared with the box.
        pango_layout_set_width(l, -1);
        pango_layout_get_extents(l, &ink, &logical);
        if ((logical.width <= box.w * PANGO_SCALE && logical.height <= box.h * PANGO_SCALE) ||
            size < 1)
            break;
        size *= 0.96;
    }
    const auto pt = [](int units) { return units / double(PANGO_SCALE); };
    // The letters' ink in the middle, the logical box kept within `box`.
    double y = box.y + box.h / 2 - pt(ink.y) - pt(ink.height) / 2;
    y = std::clamp(y, box.y - pt(logical.y), box.y + box.h - pt(logical.y) - pt(logical.height));
    cairo_set_source_rgb(cr_, p.colour.r, p.colour.g, p.colour.b);
    cairo_move_to(cr_, box.x + (box.w - pt(logical.width)) / 2 - pt(logical.x), y);
    pango_cairo_show_layout(cr_, layout_);
}

Placed Typesetter::measure(const std::vector<Piece>& pieces, Box box, VAlign v) {
    return fit(pieces, box, v, false);
}

Placed Typesetter::stack(const std::vector<Piece>& pieces, Box box, VAlign v) {
    return fit(pieces, box, v, true);
}

// Serves both stack and measure, so a measured place is the one a drawn stack gets. The boxes
// returned are those of the pieces kept, and may be fewer than the pieces given.
Placed Typesetter::fit(const std::vector<Piece>& pieces, Box box, VAlign v, bool draw) {
    const size_t n = pieces.size();
    std::vector<double> heights(n);
    std::vector<int> lines(n, 0);  // 0: not cut
    const auto width_of = [&](const Piece& p) {
        // At least 1 pt, since pango takes a negative width to mean no wrapping.
        return std::max(1.0, box.w - (framed(p) ? 2 * frame_x : 0));
    };
    const auto height_of = [&](size_t i, double scale) {
        const Piece& p = pieces[i];
        PangoLayout* l = layout(p, size_at(p, scale), width_of(p), lines[i]);
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        // A full measurement stores its line count negated, to tell it from a limit. Once the
        // scale is settled the signs are turned, and later calls take the value as the number of
        // lines allowed.
        if (lines[i] == 0) lines[i] = -pango_layout_get_line_count(l);
        return logical.height / double(PANGO_SCALE) + (framed(p) ? 2 * frame_y : 0);
    };
    const auto total = [&](size_t count, double scale) {
        double t = 0;
        for (size_t i = 0; i < count; ++i) t += heights[i] + (i > 0 ? pieces[i].space_before * scale : 0);
        return t;
    };

    // 1 and 2: wrapped, then smaller.
    double scale = 1;
    size_t count = n;
    for (;;) {
        for (size_t i = 0; i < n; ++i) {
            lines[i] = 0;
            heights[i] = height_of(i, scale);
        }
        if (total(n, scale) <= box.h) break;
        bool above_floor = false;
        // Goes on while at least one piece is above its floor; the tolerance keeps rounding errors
        // from counting. A lone 9 pt Latin text reaches 6 pt at the tenth step.
        for (const Piece& p : pieces) above_floor |= size_at(p, scale) > floor_size(p) + 1e-9;
        if (!above_floor) break;
        scale *= 0.96;
    }
    for (int& l : lines) l = -l;  // the line counts, as measured
    // 3: at the floor, lines cut from the longest text, then texts left out.
    bool shortened = false;
    std::vector<Piece> cut(pieces);
    while (count > 0 && total(count, scale) > box.h) {
        // The value count stands for "no text has a line to spare". Ties go to the earlier text:
        // line counts 3, 2, 1 become 2, 2, 1, then 1, 2, 1, then 1, 1, 1, and only then are texts
        // dropped from the end.
        size_t longest = count;
        for (size_t i = 0; i < count; ++i)
            if (lines[i] > 1 && (longest == count || lines[i] > lines[longest])) longest = i;
        shortened = true;
        if (longest < count) {
            --lines[longest];
            heights[longest] = height_of(longest, scale);
            continue;
        }
        --count;
        if (count > 0) {
            cut[count - 1].text += " \u2026";
            lines[count - 1] = 1;
            const Piece keep = pieces[count - 1];
            // measured with its ellipsis
            heights[count - 1] = [&] {
                PangoLayout* l = layout(cut[count - 1], size_at(keep, scale), width_of(keep), 1);
                PangoRectangle logical;
                pango_layout_get_extents(l, nullptr, &logical);
                return logical.height / double(PANGO_SCALE) + (framed(keep) ? 2 * frame_y : 0);
            }();
        }
    }

    Placed placed;
    placed.scale = scale;
    placed.shortened = shortened;
    placed.height = total(count, scale);
    double y = box.y;
    if (v == VAlign::bottom) y = box.y + box.h - placed.height;
    if (v == VAlign::middle) y = box.y + (box.h - placed.height) / 2;
    for (size_t i = 0; i < count; ++i) {
        const Piece& p = cut[i];
        if (i > 0) y += p.space_before * scale;
        // Laid out again, because layout_ holds whichever piece was measured last.
        PangoLayout* l = layout(p, size_at(p, scale), width_of(p), lines[i]);
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        const double lx = logical.x / double(PANGO_SCALE), lw = logical.width / double(PANGO_SCALE);
        const double lh = logical.height / double(PANGO_SCALE);
        const double inset_x = framed(p) ? frame_x : 0, inset_y = framed(p) ? frame_y : 0;
        // logical.x is the shift pango gives centred or right-aligned lines, so the box hugs the
        // text. The text is still drawn from box.x, as the layout adds that shift itself.
        const Box b{box.x + lx, y, lw + 2 * inset_x, lh + 2 * inset_y};
        if (draw) {
            draw_frame(cr_, p.frame, b);
            cairo_set_source_rgb(cr_, p.colour.r, p.colour.g, p.colour.b);
            if (p.frame == Frame::inverse) cairo_set_source_rgb(cr_, 1, 1, 1);
            cairo_move_to(cr_, box.x + inset_x, y + inset_y);
            pango_cairo_show_layout(cr_, l);
        }
        placed.boxes.push_back(b);
        y += heights[i];
    }
    return placed;
}

void draw_frame(cairo_t* cr, Frame f, Box b) {
    if (f == Frame::none) return;
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    if (f == Frame::gold || f == Frame::inverse) {
        if (f == Frame::gold)
            cairo_set_source_rgb(cr, 0.953, 0.890, 0.702);
        else
            cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
        cairo_fill_preserve(cr);
    }
    if (f == Frame::gold) cairo_set_source_rgb(cr, red.r, red.g, red.b);
    if (f != Frame::inverse) {
        cairo_set_line_width(cr, f == Frame::gold ? 0.9 : 0.8);
        if (f == Frame::dashed) {
            const double dash[] = {2.0, 1.4};
            cairo_set_dash(cr, dash, 2, 0);
        } else if (f == Frame::line) {
            cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
        }
        // The line inside the box, so that nothing is drawn beyond it.
        cairo_new_path(cr);
        // The inset is half the widest line, 0.9 for gold, whose outer edge thus falls on the
        // box's own.
        cairo_rectangle(cr, b.x + 0.45, b.y + 0.45, b.w - 0.9, b.h - 0.9);
        cairo_stroke(cr);
    }
    // cairo_restore does not bring back the path, and an inverse frame still has its rectangle
    // here, which would join the caller's next path.
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace print
