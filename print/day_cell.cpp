// SPDX-License-Identifier: MIT
#include "print/day_cell.h"

#include "formats/day_json.h"
#include "formats/observances.h"
#include "print/cell_labels.h"
#include "print/html_text.h"
#include "print/labels.h"
#include "print/page_style.h"
#include "query/day_observances.h"

namespace print {

namespace {

// The numbers parted by single spaces, so {8, 9} gives "8 9". Both the data-omitted attribute and
// the visible English text use this form, and a change of separator shows in both.
std::string omitted_text(const std::vector<int32_t>& omitted) {
    std::string s;
    for (const int32_t n : omitted) {
        if (!s.empty()) s += ' ';
        s += std::to_string(n);
    }
    return s;
}

}  // namespace

// The views point at string literals, so a caller may keep them for as long as it likes. An empty
// glyph is the sign for "no phase here" that append_day_cell tests.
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
    // The second half of a doubled lunar day 1 does not count: the civil day before it has already
    // begun the month.
    if (!previous) return day.lunar_day == 1 && day.day_kind != tsurphu::DayKind::second;
    // Comparing the months, not looking for lunar day 1, also finds a month whose first civil day
    // carries another number, as when day 1 is omitted and the month opens on day 2.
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

// The lunar days omitted within the day, in dashed boxes.
void add_omitted(std::vector<CellLabel>& labels, const tsurphu::Day& day,
                 const CellContext& context) {
    if (day.omitted.empty()) return;
    std::string bo;
    for (const int32_t n : day.omitted) {
        if (!bo.empty()) bo += ' ';
        bo += std::string(tsurphu::lunar_day_name(n, tsurphu::Script::tibetan)) + " " +
              std::string(tsurphu::omitted_day_word(tsurphu::Script::tibetan));
    }
    add_label(labels, "within", omitted_text(day.omitted) + " omitted", bo, context.latin,
              context.tibetan, false, 1);
    CellLabel& l = labels.back();
    if (context.latin) {
        std::string html = "<span class=\"omitted\">";
        html += l.en_html;
        html += "</span>";
        l.en_html = std::move(html);
    }
}

// The label of the first day of a Tibetan month, with its name (once,
// beside the English).
void add_month_label(std::vector<CellLabel>& labels, const tsurphu::Day& day,
                     const CellContext& context) {
    add_label(labels, "begins", month_start_label(day, tsurphu::Script::latin),
              month_start_label(day, tsurphu::Script::tibetan, !context.latin), context.latin,
              context.tibetan, true);
    if (context.latin && !day.month_name.empty()) {
        CellLabel& l = labels.back();
        l.en_html += " <span class=\"month-name\">";
        append_escaped(l.en_html, day.month_name);
        l.en_html += "</span>";
        l.text.en += ' ';
        l.text.en += day.month_name;
    }
}

// The label of an observance other than the New Year.
void add_observance(std::vector<CellLabel>& labels, const formats::Observance& o,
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
    const bool festival = o.kind == formats::ObservanceKind::festival;
    // An observance other than a festival after a bullet.
    const std::string bullet = festival ? "" : "\u2022\u00a0";
    add_label(labels,
              festival      ? "festival"
              : anniversary ? "observance anniversary"
                            : "observance",
              bullet + text, context.latin ? bo : bullet + bo, context.latin, context.tibetan);
}

// The labels, the most important first: today, the omitted lunar days,
// the New Year, the month's beginning, the other observances (the
// monthly practice days, which the phase's glyph marks too on the full
// and the new moon, after the rest), and the almanac lines.
std::vector<CellLabel> day_labels(const tsurphu::Day& day, bool month_start,
                                  const CellContext& context) {
    std::vector<CellLabel> labels;
    if (context.today)
        add_label(labels, "today", "Today", bo::today, context.latin, context.tibetan, true, 1);
    add_omitted(labels, day, context);
    const std::vector<formats::Observance> observances =
        context.kept ? query::observances_of(day, *context.kept) : formats::observances_on(day);
    for (const formats::Observance& o : observances)
        if (o.kind == formats::ObservanceKind::new_year)
            add_label(labels, "new-year", "New Year \u00b7 " + std::string(o.label), o.label_bo,
                      context.latin, context.tibetan, true, 1);
    // The New Year day that begins month 1 says so already (its bar marks
    // the month's first day).
    if (month_start && !(day.losar && day.month == 1)) add_month_label(labels, day, context);
    // Then the anniversaries of the user's own file, the festivals, and the
    // monthly practice days.
    using formats::ObservanceKind;
    for (const ObservanceKind kind : {ObservanceKind::anniversary, ObservanceKind::festival})
        for (const formats::Observance& o : observances)
            if (o.kind == kind) add_observance(labels, o, context);
    for (const formats::Observance& o : observances)
        if (o.kind != ObservanceKind::new_year && o.kind != ObservanceKind::festival &&
            o.kind != ObservanceKind::anniversary)
            add_observance(labels, o, context);
    if (context.almanac) add_almanac(labels, day, context.latin, context.tibetan);
    return labels;
}

// The labels, fitted to the room the cell gives them.
void append_day_labels(std::string& out, const tsurphu::Day& day, bool month_start,
                       const CellContext& context) {
    append_labels(out, day_labels(day, month_start, context), context.label_width,
                  context.label_height);
}

}  // namespace

void append_day_cell(std::string& out, const tsurphu::Day& day, const CellContext& context) {
    const bool month_start = begins_month(day, context.previous);
    append_cell_start(out, day, month_start, context);
    append_figures(out, day, context);
    append_day_labels(out, day, month_start, context);
    out += "</div>";
}

void append_filler_cell(std::string& out, std::chrono::year_month_day date, const tsurphu::Day* day,
                        bool tibetan) {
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
