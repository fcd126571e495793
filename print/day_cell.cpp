// SPDX-License-Identifier: MIT
#include "print/day_cell.h"

#include "formats/observances.h"
#include "formats/day_json.h"
#include "print/html_text.h"
#include "print/labels.h"
#include "query/day_observances.h"

namespace print {

namespace {

// A label with its English text, its Tibetan, or both (English first).
void append_label(std::string& out, std::string_view css_class, std::string_view en,
                  std::string_view bo, const CellContext& context) {
    out += "<li class=\"";
    out += css_class;
    out += "\">";
    const bool both = context.latin && context.tibetan && !bo.empty();
    if (context.latin) {
        if (both) out += "<span>";
        append_escaped(out, en);
        if (both) out += "</span> ";
    }
    if (context.tibetan && !bo.empty()) append_tibetan(out, bo);
    out += "</li>";
}

std::string omitted_text(const std::vector<int32_t>& omitted) {
    std::string s;
    for (const int32_t n : omitted) {
        if (!s.empty()) s += ' ';
        s += std::to_string(n);
    }
    return s;
}

}  // namespace

MoonPhase moon_phase(int32_t lunar_day) {
    switch (lunar_day) {
        case 8: return {"\u25d0", "First quarter"};
        case 15: return {"\u25cb", "Full moon"};
        case 23: return {"\u25d1", "Last quarter"};
        case 30: return {"\u25cf", "New moon"};
        default: return {"", ""};
    }
}

bool begins_month(const tsurphu::Day& day, const tsurphu::Day* previous) {
    if (!previous) return day.lunar_day == 1 && day.day_kind != tsurphu::DayKind::second;
    return !same_tibetan_month(*previous, day);
}

namespace {

// The cell's element and the data a script reads back.
void append_cell_start(std::string& out, const tsurphu::Day& day, bool month_start,
                       const CellContext& context) {
    out += "<div class=\"cell day";
    if (month_start) out += " month-start";
    if (day.losar) out += " losar";
    if (context.today) out += " today";
    out += '"';
    append_attribute(out, "data-date", formats::iso_date(day.western));
    append_attribute(out, "data-lunar-day", std::to_string(day.lunar_day));
    if (day.month_kind != tsurphu::MonthKind::normal)
        append_attribute(out, "data-month-kind", tsurphu::name(day.month_kind));
    if (day.day_kind != tsurphu::DayKind::normal)
        append_attribute(out, "data-day-kind", tsurphu::name(day.day_kind));
    if (!day.omitted.empty()) append_attribute(out, "data-omitted", omitted_text(day.omitted));
    out += '>';
}

// The moon's phases the cell shows: once, at the first civil day of a
// doubled lunar day; that of a lunar day omitted within the day after it.
void append_phases(std::string& out, const tsurphu::Day& day) {
    std::vector<int32_t> phases;
    if (day.day_kind != tsurphu::DayKind::second) phases.push_back(day.lunar_day);
    phases.insert(phases.end(), day.omitted.begin(), day.omitted.end());
    for (const int32_t n : phases) {
        const MoonPhase phase = moon_phase(n);
        if (phase.glyph.empty()) continue;
        out += "<span class=\"phase\" title=\"";
        out += phase.name;
        out += "\">";
        out += phase.glyph;
        out += "</span>";
    }
}

// The figures: the western day, the lunar day with its marks.
void append_figures(std::string& out, const tsurphu::Day& day, const CellContext& context) {
    out += "<p class=\"figures\"><span class=\"civil\">";
    append_number(out, static_cast<unsigned>(day.western.day()));
    out += "</span><span class=\"moon\">";
    if (day.day_kind != tsurphu::DayKind::normal) {
        const bool first = day.day_kind == tsurphu::DayKind::first;
        out += "<span class=\"twice\">";
        append_both(out, first ? "1st" : "2nd", first ? bo::first_of_two : bo::second_of_two,
                    context.latin, context.tibetan);
        out += "</span>";
    }
    append_phases(out, day);
    out += "<span class=\"lunar";
    if (day.day_kind != tsurphu::DayKind::normal) out += " doubled";
    if (context.tibetan) {
        out += " bo\" lang=\"bo\">";
        out += tsurphu::digits(day.lunar_day, tsurphu::Script::tibetan);
    } else {
        out += "\">";
        append_number(out, day.lunar_day);
    }
    out += "</span></span></p>";
}

// The lunar days omitted within the day, in a dashed box.
void append_omitted(std::string& out, const tsurphu::Day& day, const CellContext& context) {
    if (day.omitted.empty()) return;
    out += "<p class=\"within\">";
    if (context.latin) {
        out += "<span class=\"omitted\">";
        append_escaped(out, omitted_text(day.omitted));
        out += " omitted</span>";
    }
    if (context.tibetan)
        for (const int32_t n : day.omitted)
            append_tibetan(out,
                           std::string(tsurphu::lunar_day_name(n, tsurphu::Script::tibetan)) + " " +
                               std::string(tsurphu::omitted_day_word(tsurphu::Script::tibetan)),
                           "omitted");
    out += "</p>";
}

// The label of the first day of a Tibetan month, with its name.
void append_month_label(std::string& labels, const tsurphu::Day& day, const CellContext& context) {
    labels += "<li class=\"begins\">";
    if (context.latin) {
        append_escaped(labels, month_start_label(day, tsurphu::Script::latin));
        if (!day.month_name.empty()) {
            labels += " <span class=\"month-name\">";
            append_escaped(labels, day.month_name);
            labels += "</span>";
        }
    }
    if (context.tibetan) {
        // Beside the English the month's name is there once already.
        if (context.latin) labels += ' ';
        append_tibetan(labels, month_start_label(day, tsurphu::Script::tibetan, !context.latin));
    }
    labels += "</li>";
}

// The label of an observance other than the New Year.
void append_observance_label(std::string& labels, const formats::Observance& o,
                             const CellContext& context) {
    std::string text(o.label);
    if (o.omitted) text += " (omitted " + formats::ordinal(o.lunar_day) + ")";
    std::string bo(o.label_bo);
    if (o.omitted)
        bo += " (" + std::string(tsurphu::lunar_day_name(o.lunar_day, tsurphu::Script::tibetan)) +
              " " + std::string(tsurphu::omitted_day_word(tsurphu::Script::tibetan)) + ")";
    // An anniversary's text is as its file writes it: shown once.
    const bool anniversary = o.kind == formats::ObservanceKind::anniversary;
    if (anniversary && context.latin) bo.clear();
    append_label(labels, o.kind == formats::ObservanceKind::festival ? "festival"
                         : anniversary                               ? "observance anniversary"
                                                                     : "observance",
                 text, bo, context);
}

// The labels, the most important first: the New Year, the month's
// beginning, the other observances.
void append_labels(std::string& out, const tsurphu::Day& day, bool month_start,
                   const CellContext& context) {
    std::string labels;
    const std::vector<formats::Observance> observances =
        context.kept ? query::observances_of(day, *context.kept) : formats::observances_on(day);
    for (const formats::Observance& o : observances)
        if (o.kind == formats::ObservanceKind::new_year)
            append_label(labels, "new-year", "New Year \u00b7 " + std::string(o.label), o.label_bo,
                         context);
    if (month_start) append_month_label(labels, day, context);
    for (const formats::Observance& o : observances)
        if (o.kind != formats::ObservanceKind::new_year) append_observance_label(labels, o, context);
    if (labels.empty()) return;
    out += "<ul class=\"labels\">";
    out += labels;
    out += "</ul>";
}

}  // namespace

void append_day_cell(std::string& out, const tsurphu::Day& day, const CellContext& context) {
    const bool month_start = begins_month(day, context.previous);
    append_cell_start(out, day, month_start, context);
    append_figures(out, day, context);
    append_omitted(out, day, context);
    append_labels(out, day, month_start, context);
    if (context.today) {
        out += "<p class=\"today-tag\">";
        append_both(out, "Today", bo::today, context.latin, context.tibetan);
        out += "</p>";
    }
    out += "</div>";
}

void append_filler_cell(std::string& out, std::chrono::year_month_day date,
                        const tsurphu::Day* day, bool tibetan) {
    out += "<div class=\"cell filler\"><p class=\"figures\"><span class=\"civil\">";
    append_number(out, static_cast<unsigned>(date.day()));
    out += "</span>";
    if (day != nullptr) {
        if (tibetan) {
            out += "<span class=\"moon\"><span class=\"lunar bo\" lang=\"bo\">";
            out += tsurphu::digits(day->lunar_day, tsurphu::Script::tibetan);
        } else {
            out += "<span class=\"moon\"><span class=\"lunar\">";
            append_number(out, day->lunar_day);
        }
        out += "</span></span>";
    }
    out += "</p></div>";
}

}  // namespace print
