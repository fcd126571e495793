// SPDX-License-Identifier: MIT
#include "cli/pdf_writer.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "cli/command.h"
#include "cli/output.h"
#include "print/pdf_fonts.h"
#include "print/pdf_pages.h"
#include "print/tibetan_year_pages.h"

namespace print {

void write_pdf(const PdfRequest& request) {
    PdfOptions pdf;
    pdf.almanac = request.almanac;
    // An unset or empty variable leaves pdf.created at its default.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch)
        pdf.created = query::epoch_seconds(epoch, 0);
    // Optional, so that the fonts can be built inside the try block and still be used after it.
    std::optional<PdfFonts> fonts;
    try {
        fonts.emplace(request.font_file, request.pages.tibetan);
    } catch (const no_tibetan_font& e) {
        throw query::failure(e.what());
    }
    const tsurphu::Options& calendar = request.calendar;
    std::string bytes;
    if (request.tibetan_year) {
        const DaySpan span = tibetan_days_shown(request.year, calendar);
        bytes = tibetan_year_pdf(request.year, tsurphu::days_between(span.from, span.to, calendar),
                                 request.pages, pdf, *fonts);
    } else {
        // The weeks that fill out the first and last pages can reach past the calendar's own
        // range, so the span is cut to it before the days are asked for.
        const DaySpan span = days_shown(request.year);
        const std::vector<tsurphu::Day> days =
            tsurphu::days_between(std::max(span.from, tsurphu::first_day(calendar.tradition)),
                                  std::min(span.to, tsurphu::last_day(calendar.tradition)), calendar);
        bytes = calendar_pdf(request.year, days, request.pages, pdf, *fonts);
    }
    // Opened only once the PDF is complete in memory: a failure in the fonts or the layout creates
    // no temporary file and leaves standard output empty.
    cli::Output out(request.output_path);
    out << bytes;
    out.commit();
}

}  // namespace print
