// SPDX-License-Identifier: MIT
// The fitting rule of print/typeset.h on real fonts (fontconfig's DejaVu
// and Tibetan Machine Uni, which scripts/setup installs): wrap first, then
// smaller down to the floor, only then cut with an ellipsis; nothing ever
// placed outside its box or over another text.
#include <gtest/gtest.h>

#include <cairo-pdf.h>

#include "print/pdf_fonts.h"
#include "print/typeset.h"

namespace {

using print::Box;
using print::Piece;
using print::Placed;

class Fit : public ::testing::Test {
  protected:
    void SetUp() override {
        surface_ = cairo_pdf_surface_create_for_stream(
            [](void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; },
            nullptr, 600, 600);
        cr_ = cairo_create(surface_);
        fonts_ = std::make_unique<print::PdfFonts>("", false);
        setter_ = std::make_unique<print::Typesetter>(cr_, fonts_->map(), "Tibetan Machine Uni");
    }
    void TearDown() override {
        setter_.reset();
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }

    // The pieces placed in `box`, each checked to lie within it and below
    // the one before.
    Placed place(const std::vector<Piece>& pieces, Box box) {
        const Placed p = setter_->measure(pieces, box);
        double bottom = box.y;
        for (const Box& b : p.boxes) {
            EXPECT_GE(b.x, box.x - 1e-6);
            EXPECT_LE(b.x + b.w, box.x + box.w + 1e-6);
            EXPECT_GE(b.y, bottom - 1e-6);
            bottom = b.y + b.h;
        }
        EXPECT_LE(bottom, box.y + box.h + 1e-6);
        return p;
    }

    static Piece text(std::string t, double size = 9) {
        Piece p;
        p.text = std::move(t);
        p.size = size;
        return p;
    }

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::unique_ptr<print::PdfFonts> fonts_;
    std::unique_ptr<print::Typesetter> setter_;
};

const std::string sentence = "Great day of the Demonstration of Miracles, cho 'phrul dus chen";

TEST_F(Fit, WhatFitsKeepsItsSize) {
    const Placed p = place({text("Full moon")}, {10, 10, 200, 40});
    EXPECT_EQ(p.scale, 1);
    EXPECT_FALSE(p.shortened);
    ASSERT_EQ(p.boxes.size(), 1u);
}

TEST_F(Fit, WrapsBeforeItShrinks) {
    // Four lines of 9 pt at full size fit 60 pt of height.
    const Placed p = place({text(sentence)}, {0, 0, 100, 60});
    EXPECT_EQ(p.scale, 1);
    EXPECT_FALSE(p.shortened);
    EXPECT_GT(p.boxes[0].h, 2 * 9);
}

TEST_F(Fit, ShrinksToTheFloorBeforeItCuts) {
    const Placed smaller = place({text(sentence), text("Full moon")}, {0, 0, 100, 36});
    EXPECT_LT(smaller.scale, 1);
    EXPECT_GE(9 * smaller.scale, print::latin_floor * 0.96);
    EXPECT_FALSE(smaller.shortened);
    EXPECT_EQ(smaller.boxes.size(), 2u);
    // Where even the floor does not fit, the longest text loses lines
    // first: the second text is still there.
    const Placed cut = place({text(sentence), text("Full moon")}, {0, 0, 100, 16});
    EXPECT_TRUE(cut.shortened);
    EXPECT_EQ(cut.boxes.size(), 2u);
    // And with no room for both, the last is left out.
    const Placed one = place({text(sentence), text("Full moon")}, {0, 0, 100, 8});
    EXPECT_TRUE(one.shortened);
    EXPECT_EQ(one.boxes.size(), 1u);
}

TEST_F(Fit, TibetanBesideTheLatinWrapsWithIt) {
    Piece p = text("Guru Rinpoche day");
    p.bo = "གུ་རུ་ཚེས་བཅུ";
    const Placed wide = place({p}, {0, 0, 300, 60});
    const Placed narrow = place({p}, {0, 0, 70, 60});
    EXPECT_GT(narrow.boxes[0].h, wide.boxes[0].h);
    EXPECT_FALSE(narrow.shortened);
}

}  // namespace
