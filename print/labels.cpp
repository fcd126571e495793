// SPDX-License-Identifier: MIT
#include "print/labels.h"

#include <array>
#include <initializer_list>

#include "formats/day_json.h"
#include "print/calendar_pages.h"

namespace print {

namespace {

// In the order of std::chrono::weekday's C encoding, Sunday first.
constexpr std::array<std::string_view, 7> tibetan_weekday_names = {
    "Nyima", "Dawa", "Mingmar", "Lhakpa", "Phurbu", "Pasang", "Penpa"};

}  // namespace

std::string_view tibetan_weekday_name(std::chrono::weekday w) {
    // A weekday object can hold a value above 6; the remainder keeps the index inside the table
    // even then.
    return tibetan_weekday_names[w.c_encoding() % 7];
}

// The year has to match as well, since the month numbers come round again each year.
bool same_tibetan_month(const tsurphu::Day& a, const tsurphu::Day& b) {
    return a.tibetan_year == b.tibetan_year && a.month == b.month && a.month_kind == b.month_kind;
}

std::string tibetan_month(int32_t month, tsurphu::MonthKind kind) {
    std::string s;
    if (kind != tsurphu::MonthKind::normal) {
        s += tsurphu::name(kind);
        s += ' ';
    }
    s += "month ";
    s += std::to_string(month);
    return s;
}

// Makes one pass that adds text only where the month changes. This relies on the days being in
// order: a month met again after another would be listed twice. No days give an empty list.
std::vector<std::string> tibetan_span(const std::vector<const tsurphu::Day*>& days,
                                      tsurphu::Script script) {
    const bool bo = script == tsurphu::Script::tibetan;
    std::vector<std::string> years;
    const tsurphu::Day* last = nullptr;
    for (const tsurphu::Day* d : days) {
        if (last && same_tibetan_month(*last, *d)) continue;
        const tsurphu::Names n = tsurphu::names(*d, script);
        // The first day always takes this branch, as `last` is still null, so years.back() below
        // has an element to work on. Days of months 11 and 12 of 2025 and then month 1 of 2026
        // give two texts, the first with both of its months.
        if (!last || last->tibetan_year != d->tibetan_year) {
            years.emplace_back(n.year_name);
            years.back() += bo ? " " : " year ";
            years.back() += tsurphu::digits(d->tibetan_year, script);
            years.back() += ": ";
        } else {
            years.back() += bo ? "\u0F0D " : ", ";  // the shad in Tibetan
        }
        if (bo) {
            years.back() += n.month;
            if (!n.month_kind.empty()) {
                years.back() += ' ';
                years.back() += n.month_kind;
            }
        } else {
            years.back() += tibetan_month(d->month, d->month_kind);
        }
        // Holds the day that opened the current month, not the day just before. The days skipped
        // above share its month, so comparing with it is enough.
        last = d;
    }
    return years;
}

std::string month_start_label(const tsurphu::Day& day, tsurphu::Script script, bool with_name) {
    if (script == tsurphu::Script::latin) {
        std::string s = tibetan_month(day.month, day.month_kind) + " begins";
        // ASCII arithmetic, which needs a lower-case letter in front: 'm' is 109 - 97 + 65 = 77,
        // 'M'. The text starts with "month" or with the name of the month's kind.
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
        return s;
    }
    const tsurphu::Names n = tsurphu::names(day, script);
    std::string s(n.month);
    // An empty part is passed over together with its space, so a missing kind or name leaves no
    // double blank.
    for (const std::string_view part : {n.month_kind, with_name ? n.month_name : ""}) {
        if (part.empty()) continue;
        s += ' ';
        s += part;
    }
    return s;
}

// The Tibetan form puts the year's name before the label of month_start_label, with the month's
// name asked for. The Latin form builds on tibetan_month and takes the names from the day itself.
std::string month_row_name(const tsurphu::Day& a, tsurphu::Script script) {
    if (script == tsurphu::Script::tibetan)
        return std::string(tsurphu::names(a, script).year_name) + " " +
               month_start_label(a, script, true);
    std::string name = tibetan_month(a.month, a.month_kind);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    name += " of " + std::string(a.year_name) + " year " + std::to_string(a.tibetan_year);
    if (!a.month_name.empty()) name += " (" + std::string(a.month_name) + ")";
    // Any kind but the normal one counts as doubled, so both halves of such a month carry the
    // suffix after their own kind.
    if (a.month_kind != tsurphu::MonthKind::normal) name += ", doubled";
    return name;
}

// The year's name and number come from `year`, not from the day's own tibetan_year; `d` gives the
// weekday and the date, and in Tibetan script the New Year words.
std::string new_year_line(const tsurphu::Day& d, int32_t year, tsurphu::Script script) {
    if (script == tsurphu::Script::latin)
        return "New Year (Losar) of " + std::string(tsurphu::year_name(year)) + " year " +
               std::to_string(year) + ": " + std::string(formats::weekday_abbrev(d.weekday)) +
               " " + std::to_string(static_cast<unsigned>(d.western.day())) + " " +
               std::string(formats::month_abbrev(d.western.month()));
    // (`d` is a New Year day: its names carry ལོ་གསར.)
    return std::string(tsurphu::names(d, script).new_year) + " " +
           std::string(tsurphu::year_name(year, script)) + " " + tsurphu::digits(year, script) +
           std::string(bo::shad) + " " + formats::iso_date(d.western) + " " +
           std::string(tsurphu::weekday_name(d.weekday, script));
}

std::vector<std::string> almanac_lines(const tsurphu::Day& day, tsurphu::Script script) {
    // Either name is enough to go on; only a day with neither has no lines.
    if (day.mansion.empty() && day.day_animal.empty()) return {};
    const bool bo = script == tsurphu::Script::tibetan;
    const tsurphu::Names n = tsurphu::names(day, script);
    // The separator is added only once `r` holds something, so a line never begins with one, and
    // an empty part leaves no pair of separators.
    const auto joined = [bo](std::initializer_list<std::string_view> parts) {
        std::string r;
        for (const std::string_view x : parts) {
            if (x.empty()) continue;
            if (!r.empty()) r += bo ? "\u0F0D " : " \u00b7 ";
            r += x;
        }
        return r;
    };
    // A nine_number of 0 means there is none: it becomes an empty text, which `joined` drops, and
    // no digit 0 is shown. `joined` copies what it views, so the lines do not depend on `nine`
    // afterwards.
    const std::string nine = day.nine_number ? tsurphu::digits(day.nine_number, script) : "";
    std::vector<std::string> lines{joined({n.mansion, n.element_pair}),
                                   joined({n.day_animal, n.trigram, nine})};
    if (!n.notes.empty()) lines.emplace_back(n.notes);
    return lines;
}

std::string tradition_line(tsurphu::Tradition t, tsurphu::Script script) {
    // Used by the Tibetan form alone, where whatever is not Phugpa gets the Tsurphu words; the
    // Latin form asks tradition_title.
    const bool phugpa = t == tsurphu::Tradition::phugpa;
    if (script == tsurphu::Script::latin)
        return "Tibetan calendar, " + std::string(tradition_title(t));
    return std::string(bo::calendar) + std::string(bo::shad) + " " +
           std::string(phugpa ? bo::phugpa_tradition : bo::tsurphu_tradition);
}

}  // namespace print
