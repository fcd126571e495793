// SPDX-License-Identifier: MIT
// The HTML cells' fitting (print/cell_fit.h): the reckoned widths against
// the fonts themselves, set by pango (HarfBuzz, as the browsers shape
// them), and the rule's order: wrap, then smaller to the floor, then cut,
// never taller than the room.
#include "print/cell_fit.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "print/pdf_fonts.h"

namespace {

using print::CellFit;
using print::CellText;
using print::fit_cell;

// The width of `text` in ems of `family`, as pango sets it.
double set_width(PangoFontMap* map, const char* family, const std::string& text,
                 bool bold = false) {
    PangoContext* context = pango_font_map_create_context(map);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, 100 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    return logical.width / static_cast<double>(PANGO_SCALE) / 100;
}

TEST(CellFit, ReckonedWidthsAreNoNarrowerThanTheFonts) {
    const print::PdfFonts fonts("", false);
    struct Case {
        std::string text;
        bool tibetan, bold;
    };
    // Labels the pages carry, in both scripts.
    const std::vector<Case> cases = {
        {"Medicine Buddha and Tara", false, false},
        {"Great day of the Demonstration of Miracles, cho 'phrul dus chen.", false, false},
        {"New Year \u00b7 Losar", false, true},
        {"Intercalary month 9 begins Iron-male-Dog", false, true},
        {"15 omitted", false, false},
        {"WQMW mmmm", false, true},
        {"ཆོ་འཕྲུལ་དུས་ཆེན", true, false},
        {"སྨན་བླ་དང་སྒྲོལ་མ", true, false},
        {"ཟླ་བ་བཅུ་གཉིས་པ། ཆུ་མོ་ལུག་ལོ ༢༠༢༧", true, false},
        {"ཚེས་ལྷག་སྔ་མ", true, false},
        {"ལྷུམས་སུ་ཞུགས་པའི་དུས་ཆེན", true, false},
    };
    for (const Case& c : cases) {
        const double set = set_width(fonts.map(), c.tibetan ? "Tibetan Machine Uni" : "DejaVu Sans",
                                     c.text, c.bold);
        const double reckoned = print::text_width(c.text, c.tibetan, c.bold);
        EXPECT_GE(reckoned, set) << c.text;
        EXPECT_LE(reckoned, set * 1.3) << c.text;  // not so generous as to waste the cell
    }
}

TEST(CellFit, WrapsBetweenWordsAndWithinAWordWiderThanTheLine) {
    struct Case {
        std::string text;
        bool tibetan;
        double width;
        int lines;
    };
    const std::vector<Case> cases = {
        {"", false, 10, 0},
        {"aaaa", false, 10, 1},
        {"aaaa aaaa", false, 3, 2},                      // each word 2.48 ems
        {"aaaaaaaaaaaaaaaa", false, 2.5, 4},             // 9.92 ems in lines of 2.5
        {"\u0f40\u0f0b\u0f40\u0f0b\u0f40", true, 1, 3},  // after each tsheg
    };
    for (const Case& c : cases)
        EXPECT_EQ(print::wrapped_lines(c.text, c.tibetan, c.width), c.lines) << c.text;
}

// The height of the labels as fitted, in points.
double height(const CellFit& fit, double gap) {
    const double size = print::label_sizes[fit.step];
    double h = 0;
    int shown = 0;
    for (const print::TextFit& t : fit.texts) {
        if (!t.shown) continue;
        h += t.one_line
                 ? size * (t.bo_lines ? print::tibetan_line : print::latin_line)
                 : size * (t.en_lines * print::latin_line + t.bo_lines * print::tibetan_line);
        ++shown;
    }
    return h + gap * (shown > 1 ? shown - 1 : 0);
}

TEST(CellFit, SmallerBeforeShorterAndNeverTallerThanTheRoom) {
    const std::vector<CellText> texts = {
        {"New Year \u00b7 Losar", "ལོ་གསར", true, 1},
        {"From 1st to 15th, Demonstration of Miracles.", "ཆོ་འཕྲུལ་དུས་ཆེན", false, 0},
        {"\u2022\u00a0Full moon (omitted 15th)", "ཉ (ཚེས་༡༥ ཚེས་ཆད)", false, 0},
    };
    const double width = 100, gap = 1;
    int last_step = 0;
    bool cut = false;
    // From a room that holds all at full size down to one that holds none.
    for (double room = 120; room >= 0; room -= 2) {
        const CellFit fit = fit_cell(texts, width, room, gap);
        SCOPED_TRACE(room);
        EXPECT_LE(height(fit, gap), room + 1e-9);
        EXPECT_GE(fit.step, last_step);  // never larger in a smaller room
        last_step = fit.step;
        bool shortened = false;
        for (const print::TextFit& t : fit.texts)
            shortened |= !t.shown || (!t.one_line && t.bo_lines == 0);
        const CellFit roomy = fit_cell(texts, width, 1000, gap);
        for (size_t i = 0; i < texts.size(); ++i)
            shortened |= fit.texts[i].en_lines < roomy.texts[i].en_lines;
        // Cut only at the floor size.
        if (shortened) {
            EXPECT_EQ(fit.step, print::label_steps - 1);
        }
        cut |= shortened;
    }
    EXPECT_TRUE(cut);
    // Left out from the last: the New Year stays while anything stays.
    const CellFit tight = fit_cell(texts, width, 20, gap);
    EXPECT_TRUE(tight.texts[0].shown);
    EXPECT_FALSE(tight.texts[2].shown);
}

}  // namespace
