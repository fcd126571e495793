// SPDX-License-Identifier: MIT
// The pieces the PDF pages are made of (pdf_pages.cpp, pdf_tibetan_year.cpp):
// the document being written, its texts in one script or both, the rings
// of the lunar days, the heading of a page and a day's almanac lines.
#pragma once

#include <cairo-pdf.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <tsurphu/calendar.h>

#include "print/calendar_pages.h"
#include "print/labels.h"
#include "print/pdf_fonts.h"
#include "print/pdf_pages.h"
#include "print/typeset.h"

namespace print::pdf {

// The scripts of a page.
struct Scripts {
    bool latin, tibetan;
    bool both() const { return latin && tibetan; }
};


// "2027-02-07", a western date in a page without English; a span of them.
std::string iso(std::chrono::sys_days d);
std::string span_iso(std::chrono::sys_days from, std::chrono::sys_days to);
// "Tibetan calendar 2027, Tsurphu tradition", the file's title.
std::string title_of(std::string_view what, int32_t year, tsurphu::Tradition t);

// A Latin text, and a Tibetan one sized beside a Latin text of `latin_size`.
Piece en(std::string text, double size, bool bold = false, bool italic = false, Rgb colour = ink);
Piece tib(std::string text, double latin_size, Rgb colour = ink);
Piece with(Piece p, Align a, Frame f = Frame::none, double space = 0);

// A text in the page's scripts: the English, then the Tibetan on a line of
// its own, or one of them.
void add_lines(std::vector<Piece>& out, const Scripts& s, Piece latin, Piece tibetan,
               double space = 0);
// The same, the Tibetan after the English in one paragraph.
void add(std::vector<Piece>& out, const Scripts& s, Piece latin, Piece tibetan, double space = 0);

void fill(cairo_t* cr, Box b, Rgb c);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c);
// The ring of a lunar day (double for a doubled one, dashed for an
// omitted one) with its number in it.
void ring(Typesetter& t, double cx, double cy, double d, const std::string& number, bool tibetan,
          bool doubled, bool dashed, Rgb colour);

// The pages being written: a PDF surface into a string.
class Document {
  public:
    Document(const PageOptions& options, const PdfOptions& pdf, const PdfFonts& fonts,
             const std::string& title, const std::string& subject)
        : geometry_(page_geometry(options.paper)), scripts_{options.latin || !options.tibetan, options.tibetan} {
        surface_ = cairo_pdf_surface_create_for_stream(write, &bytes_, geometry_.width,
                                                       geometry_.height);
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_SUBJECT, subject.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "tsurphu");
        // cairo dates the file now unless told a date: that of the options,
        // or the first second of 1970 when there is none, for the same
        // bytes at every run.
        const std::string date = iso_time(pdf.created.value_or(0));
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
        cr_ = cairo_create(surface_);
        setter_ = std::make_unique<Typesetter>(cr_, fonts.map(), fonts.tibetan_family());
    }
    ~Document() {
        setter_.reset();
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    void end_page() { cairo_show_page(cr_); }

    std::string finish() {
        setter_.reset();
        cairo_destroy(cr_);
        cr_ = nullptr;
        cairo_surface_finish(surface_);
        const cairo_status_t status = cairo_surface_status(surface_);
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        if (status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(std::string("PDF: ") + cairo_status_to_string(status));
        return std::move(bytes_);
    }

    Typesetter& t() { return *setter_; }
    cairo_t* cr() { return cr_; }
    const PageGeometry& g() const { return geometry_; }
    const Scripts& scripts() const { return scripts_; }

    // The area within the margins.
    Box inner() const {
        return {geometry_.margin_x, geometry_.margin_y, geometry_.width - 2 * geometry_.margin_x,
                geometry_.height - 2 * geometry_.margin_y};
    }

  private:
    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    }
    static std::string iso_time(int64_t seconds) {
        using namespace std::chrono;
        const sys_seconds t{std::chrono::seconds(seconds)};
        const sys_days d = floor<days>(t);
        const hh_mm_ss<std::chrono::seconds> time{t - d};
        char buf[16];
        std::snprintf(buf, sizeof buf, "T%02d:%02d:%02dZ", static_cast<int>(time.hours().count()),
                      static_cast<int>(time.minutes().count()),
                      static_cast<int>(time.seconds().count()));
        return iso(d) + buf;
    }

    PageGeometry geometry_;
    Scripts scripts_;
    std::string bytes_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::unique_ptr<Typesetter> setter_;
};

// The heading of a page: a title at the left, lines at the right, a red
// rule below.
void heading(Document& doc, const std::vector<Piece>& title, const std::vector<Piece>& right);

// The almanac lines of a day, in the page's scripts.
void almanac(std::vector<Piece>& out, const tsurphu::Day& day, const Scripts& s);

}  // namespace print::pdf
