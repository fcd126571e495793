// SPDX-License-Identifier: MIT
// A PDF of the printable year asked for by `tsurphu print`, its options
// checked.  The program `tsurphu` does not link cairo and pango (it starts
// without loading them for every other command): it hands the command line
// to the program tsurphu-print, which does, and whose own writer of the
// request (cli/pdf_writer.cpp) is set before it runs the same command.
#pragma once

#include <cstdint>
#include <string>

#include <tsurphu/calendar.h>

#include "print/calendar_pages.h"

namespace print {

struct PdfRequest {
    int32_t year = 0;
    bool tibetan_year = false;  // `year` is a Tibetan year
    tsurphu::Options calendar;
    PageOptions pages;
    std::string font_file;  // --font, checked by check_font_file
    bool almanac = false;
    std::string output_path;  // as cli::Output takes it
};

using PdfWriter = void (*)(const PdfRequest&);

// The writer of this program; none in `tsurphu`, which then becomes
// tsurphu-print with its own arguments.
void set_pdf_writer(PdfWriter writer);
PdfWriter pdf_writer();

}  // namespace print
