// SPDX-License-Identifier: MIT
// The PDF of a request, written whole to its output: the days from the
// library, the fonts from fontconfig, the pages from pdf_pages.h.
#pragma once

#include "print/pdf_request.h"

namespace print {

// Throws query::failure when no font covers Tibetan (the message names the
// Debian package), as cli::Output does when the file cannot be written.
void write_pdf(const PdfRequest& request);

}  // namespace print
