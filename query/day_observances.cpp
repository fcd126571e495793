// SPDX-License-Identifier: MIT
#include "query/day_observances.h"

#include <algorithm>

#include "formats/day_text.h"

namespace query {

// Gathers what a day is kept for into one list, then renders that list either as JSON or as a
// single line of text. Both renderers take their words from label, so a change there shows in
// both.
std::vector<formats::Observance> observances_of(const tsurphu::Day& day,
                                                const std::vector<Kept>& kept) {
    std::vector<formats::Observance> list = formats::observances_on(day);
    // `kept` may cover more days than this one; the western date alone decides what belongs here,
    // and the calendar's own observances stay in front.
    for (const Kept& k : kept)
        if (k.day.western == day.western) list.push_back(observance(k));
    return list;
}

std::string_view kind_name(formats::ObservanceKind kind) {
    switch (kind) {
        case formats::ObservanceKind::new_year:
            return "new_year";
        case formats::ObservanceKind::festival:
            return "festival";
        case formats::ObservanceKind::monthly:
            return "practice_day";
        case formats::ObservanceKind::anniversary:
            return "anniversary";
    }
    // Reached only by a value outside the four enumerators. As the switch has no default case, a
    // compiler can warn when a new kind is left out.
    return "practice_day";
}

std::string label(const formats::Observance& o, tsurphu::Script script) {
    // Tibetan script takes label_bo for every kind; only a festival in Latin script goes on to the
    // summary.
    if (script == tsurphu::Script::tibetan || o.kind != formats::ObservanceKind::festival)
        return std::string(script == tsurphu::Script::tibetan ? o.label_bo : o.label);
    // A festival by the name its summary gives, without the lunar days in
    // brackets or the Wylie after a comma: "Demonstration of Miracles".
    std::string s = formats::summary(o);
    // A search that finds nothing gives npos, the largest size_t, so when one mark is missing min
    // takes the position of the other. With both present the earlier one cuts: "Name, Wylie
    // (days)" becomes "Name".
    s.resize(std::min(s.rfind(" ("), s.find(", ")));
    return s;
}

nlohmann::ordered_json observances_json(const std::vector<formats::Observance>& list) {
    auto a = nlohmann::ordered_json::array();
    for (const formats::Observance& o : list) {
        nlohmann::ordered_json j;
        j["kind"] = kind_name(o.kind);
        j["name"] = label(o, tsurphu::Script::latin);
        j["bo"] = label(o, tsurphu::Script::tibetan);
        j["lunar_day"] = o.lunar_day;
        j["omitted"] = o.omitted;
        a.push_back(std::move(j));
    }
    return a;
}

std::string short_line(const tsurphu::Day& day, const std::vector<formats::Observance>& list,
                       tsurphu::Script script) {
    constexpr std::string_view dot = " \u00b7 ";
    std::string s = formats::western_text(day);
    s += dot;
    s += tsurphu::digits(day.month, script);
    // Day 5 of an intercalary third month reads "3i/5", which keeps it apart from "3/5" of the
    // regular month.
    if (day.month_kind == tsurphu::MonthKind::intercalary) s += 'i';
    s += '/';
    s += tsurphu::digits(day.lunar_day, script);
    for (size_t i = 0; i < list.size(); ++i) {
        // The dot sets the first label off from the date and commas part the rest, so with an
        // empty list the line ends at the lunar day.
        s += i == 0 ? dot : std::string_view(", ");
        s += label(list[i], script);
    }
    return s;
}

}  // namespace query
