// SPDX-License-Identifier: MIT
// The printable year as PDF, drawn with cairo and set with pango: the same
// pages as the HTML document (an opening page, then a page per western
// month; or a page per Tibetan month), every font embedded, every text
// measured into its box (print/typeset.h).
//
// The month page's measures are print/page_geometry.h's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsurphu/calendar.h>

#include "print/calendar_pages.h"
#include "print/page_geometry.h"
#include "print/pdf_fonts.h"

namespace print {

struct PdfOptions {
    // Each day's almanac lines: mansion, element pair, the lunar day's
    // animal, trigram and nine-number, and the day notes.
    bool almanac = false;
    // The file's creation date (seconds since 1970, UTC); none written
    // when empty, so that the bytes depend on the arguments only.
    std::optional<int64_t> created;
};


// The PDF of western year `year` from `days` as calendar_pages takes them.
std::string calendar_pdf(int32_t year, const std::vector<tsurphu::Day>& days,
                         const PageOptions& options, const PdfOptions& pdf, const PdfFonts& fonts);

// The PDF of Tibetan year `year` from `days` as tibetan_year_pages takes
// them: a page per Tibetan month, its lunar days in six columns.
std::string tibetan_year_pdf(int32_t year, const std::vector<tsurphu::Day>& days,
                             const PageOptions& options, const PdfOptions& pdf,
                             const PdfFonts& fonts);

}  // namespace print
