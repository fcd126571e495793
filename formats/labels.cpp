// SPDX-License-Identifier: MIT
#include "formats/labels.h"

namespace formats {

namespace names = tsurphu::core::names;

std::string_view label(Label l, tsurphu::Script script) {
    // The label's value is the index into both tables, so each must list its words in the order of
    // the enumerators.
    const auto i = static_cast<size_t>(l);
    return script == tsurphu::Script::latin ? names::label_texts[i].english
                                            : names::labels_bo[i].view();
}

std::string heading(Label l, tsurphu::Script script) {
    std::string s(label(l, script));
    s += colon(script);
    return s;
}

// Shares the shad with clause_end in Tibetan; the two differ only in English, where a clause end
// is empty.
std::string_view colon(tsurphu::Script script) {
    return script == tsurphu::Script::latin ? std::string_view(":") : names::shad;
}

std::string_view separator(tsurphu::Script script) {
    return script == tsurphu::Script::latin ? std::string_view(", ") : "\u0F0D ";
}

std::string_view clause_end(tsurphu::Script script) {
    return script == tsurphu::Script::latin ? std::string_view() : names::shad;
}

// Today and tomorrow have words of their own; other values are written as a count between two
// labels.
std::string days_away(int64_t n, tsurphu::Script script) {
    if (n == 0) return std::string(label(Label::today, script));
    if (n == 1) return std::string(label(Label::tomorrow, script));
    // The count between its words: a tsheg joins them in Tibetan.
    const std::string_view join = script == tsurphu::Script::latin ? "" : names::tsheg;
    // For 35 the English is "in 35 days": the join is empty there, so the spaces belong to the
    // label texts. In Tibetan the tsheg stands on both sides of the digits.
    return std::string(label(Label::days_ahead, script)) + std::string(join) +
           tsurphu::digits(n, script) + std::string(join) +
           std::string(label(Label::days_ahead_end, script));
}

std::string cycle_text(int32_t year, tsurphu::Script script) {
    // The place gives both the cycle and the year within it: 2026 is year 40 of cycle 17. English
    // names the year first, Tibetan the cycle first.
    const tsurphu::RabjungPlace place = tsurphu::rabjung_of(year);
    const std::string cycle = tsurphu::digits(place.cycle, script);
    const std::string of_cycle = tsurphu::digits(place.year, script);
    const std::string royal = tsurphu::digits(tsurphu::royal_year(year), script);
    if (script == tsurphu::Script::latin)
        return "year " + of_cycle + " of rab byung " + cycle + ", royal year " + royal;
    // A std::string, because `+` does not join a string with a string_view.
    const std::string tsheg(names::tsheg);
    return std::string(label(Label::cycle, script)) + tsheg + cycle + " " +
           std::string(label(Label::cycle_year, script)) + tsheg + of_cycle +
           std::string(names::shad) + " " + std::string(label(Label::royal_year, script)) +
           tsheg + royal;
}

}  // namespace formats
