// SPDX-License-Identifier: MIT
#include "formats/observances.h"

#include <algorithm>
#include <array>

namespace formats {

namespace {

constexpr std::string_view new_year_category = "New Year";
constexpr std::string_view festival_category = "Festival";
constexpr std::string_view monthly_category = "Monthly practice day";

// The name a summary gives a festival of several lunar days, by its first
// and last (tsurphu::Observance::through).
struct LongFestivalName {
    // Both ends must match for the name to be used, so a festival starting on the same day with
    // another last day needs its own entry.
    int32_t first, through;
    std::string_view name;
};
constexpr std::array<LongFestivalName, 1> long_festival_names = {{
    {1, 15, "Demonstration of Miracles"},
}};

// "Birth of the Buddha." as a summary: without the full stop.
std::string_view without_full_stop(std::string_view text) {
    // The empty test comes first, as back() on an empty view is undefined. One stop is removed at
    // most.
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    return text;
}

// Turns the library's observance into this program's. A kind that is neither New Year nor festival
// becomes monthly, and an anniversary is never produced.
Observance observance(const tsurphu::Observance& o) {
    using K = tsurphu::ObservanceKind;
    const ObservanceKind kind = o.kind == K::new_year   ? ObservanceKind::new_year
                                : o.kind == K::festival ? ObservanceKind::festival
                                                        : ObservanceKind::monthly;
    const std::string_view category = kind == ObservanceKind::new_year   ? new_year_category
                                      : kind == ObservanceKind::festival ? festival_category
                                                                         : monthly_category;
    // Filled by position: the order must stay that of Observance's members in the header.
    return {kind,        o.id,      o.label,    o.label_bo, category,
            o.lunar_day, o.omitted, o.new_year, o.through};
}

}  // namespace

std::string ordinal(int32_t n) {
    std::string s = std::to_string(n);
    // The tens digit is tested first because 11, 12 and 13 take "th" despite their units: 12 has
    // tens 1 and gives "12th", while 22 has tens 2, units 2 and gives "22nd". n is expected not to
    // be negative.
    const int32_t tens = n % 100 / 10, units = n % 10;
    if (tens == 1 || units == 0 || units > 3) return s + "th";
    return s + (units == 1 ? "st" : units == 2 ? "nd" : "rd");
}

std::vector<Observance> observances_on(const tsurphu::Day& day) {
    std::vector<Observance> list;
    observances_on(day, list);
    return list;
}

void observances_on(const tsurphu::Day& day, std::vector<Observance>& list) {
    // The library's observances of the day into a buffer of the thread's,
    // reused from call to call: after the first days neither list
    // allocates.
    thread_local std::vector<tsurphu::Observance> library;
    tsurphu::observances(day, library);
    list.clear();
    // Copied one for one, so the order of the list is the order the library gives.
    for (const tsurphu::Observance& o : library) list.push_back(observance(o));
}

std::string summary(const Observance& o, tsurphu::Script script) {
    std::string s;
    append_summary(s, o, script);
    return s;
}

// Writes the name by kind, then the lunar day in parentheses; the text already in `s` is kept.
void append_summary(std::string& s, const Observance& o, tsurphu::Script script) {
    using tsurphu::Script;
    const bool english = script == Script::latin;
    // The observance's name.
    switch (o.kind) {
        case ObservanceKind::new_year:
            if (english) {
                s += "Losar, New Year of Tibetan year ";
                s += std::to_string(o.new_year);
            } else {
                s += o.label_bo;
                s += ' ';
                s += tsurphu::year_name(o.new_year, script);
                s += ' ';
                s += tsurphu::digits(o.new_year, script);
            }
            break;
        case ObservanceKind::festival:
            if (!english) {
                // The Tibetan name serves a festival of one day or several; only English needs the
                // table of long names.
                s += o.label_bo;
            } else if (o.through != 0) {
                // A festival of several days needs an entry in the table, as nothing is written
                // for a span it does not hold. For 1 to 15 the name is "Demonstration of
                // Miracles".
                for (const LongFestivalName& f : long_festival_names)
                    if (f.first == o.lunar_day && f.through == o.through) s += f.name;
            } else {
                s += without_full_stop(o.label);
            }
            break;
        case ObservanceKind::monthly:
            // English asks the library for the practice day's full name, "Guru Rinpoche day", not
            // the shorter label made for a day cell.
            s += english ? tsurphu::practice_day(o.lunar_day, script) : o.label_bo;
            break;
        case ObservanceKind::anniversary:
            // The label is written as given in both scripts; label_bo is not read for an
            // anniversary.
            s += o.label;
            break;
    }
    // Its lunar day (or days), in parentheses.
    if (english) {
        s += " (";
        s += ordinal(o.lunar_day);
        if (o.through != 0) {
            s += " to ";
            s += ordinal(o.through);
            s += " lunar day";
            // With a span, a bare "omitted" would not tell which day is meant, so the first is
            // named: "(1st to 15th lunar day, the 1st omitted)".
            if (o.omitted) {
                s += ", the ";
                s += ordinal(o.lunar_day);
                s += " omitted";
            }
            s += ')';
            return;
        }
        s += " lunar day";
        // Only the New Year names its month, which is month 1 by definition, here and in the
        // Tibetan text below.
        if (o.kind == ObservanceKind::new_year) s += " of month 1";
        if (o.omitted) s += ", omitted";
        s += ')';
        return;
    }
    s += " (";
    if (o.kind == ObservanceKind::new_year) {
        s += tsurphu::names(tsurphu::Month{o.new_year, 1, tsurphu::MonthKind::normal, {}, {}, {}},
                            script)
                 .month;
        s += ' ';
    }
    s += tsurphu::lunar_day_name(o.lunar_day, script);
    // Written before the end of the span, so that the word stands beside the first day, the one it
    // describes.
    if (o.omitted) {
        s += ' ';
        s += tsurphu::omitted_day_word(script);
    }
    // A festival of several lunar days: "ཚེས་༡ ནས་ཚེས་༡༥" (from the 1st to the 15th).
    if (o.through != 0) {
        // The space stands before the joining word only; its closing tsheg ties it to the last
        // day.
        s += " \u0F53\u0F66\u0F0B";
        s += tsurphu::lunar_day_name(o.through, script);
    }
    s += ')';
}

}  // namespace formats
