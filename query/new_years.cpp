// SPDX-License-Identifier: MIT
// The answers of `losar`: the observed New Year of each Tibetan year asked.
#include <string>

#include "formats/day_json.h"
#include "query/answers.h"
#include "query/dates.h"
#include "query/errors.h"
#include "query/next_new_year.h"
#include "query/royal_year.h"

namespace query {

// Answers for a span of Tibetan years with the New Year day of each. losar_years settles the span
// from the typed texts, and losar_json walks it, computing each year with new_year_of and writing
// it with new_year_json. A comparison takes two results computed beforehand, one for each
// tradition.
NewYear new_year_of(int32_t y, const tsurphu::Options& o) {
    return {y, tsurphu::year_name(y), tsurphu::new_year(y, o)};
}

nlohmann::ordered_json new_year_json(const NewYear& n) {
    nlohmann::ordered_json j;
    j["year"] = n.year;
    j["year_name"] = std::string(n.year_name);
    j["day"] = formats::day_json(n.day);
    return j;
}

// The year and its name come from `t`, so both arguments must be for the same Tibetan year. "same"
// compares civil dates only.
nlohmann::ordered_json compare_json(const NewYear& t, const NewYear& p) {
    nlohmann::ordered_json j;
    j["year"] = t.year;
    j["year_name"] = std::string(t.year_name);
    j["same"] = t.day.western == p.day.western;
    j["tsurphu"] = formats::day_json(t.day);
    j["phugpa"] = formats::day_json(p.day);
    return j;
}

YearSpan losar_years(std::optional<std::string_view> from_text,
                     std::optional<std::string_view> to_text, const tsurphu::Options& o,
                     bool royal) {
    // The default is already a Tibetan year, so `royal` matters only for typed years.
    const int32_t from = from_text ? parse_year_count(*from_text, royal)
                                   : next_new_year(std::chrono::sys_days{today()}, o);
    // Without a last year the span is the single year `from`. With `royal`, a typed 2153 is 2026
    // from here on, in the check and in the message.
    const int32_t to = to_text ? parse_year_count(*to_text, royal) : from;
    if (to < from)
        throw usage_error("the last year " + std::to_string(to) + " comes before the first, " +
                          std::to_string(from));
    return {from, to};
}

nlohmann::ordered_json losar_json(YearSpan years, const tsurphu::Options& o) {
    auto list = nlohmann::ordered_json::array();
    // Both ends are included: 2026 to 2028 gives three objects.
    for (int32_t y = years.from; y <= years.to; ++y) list.push_back(new_year_json(new_year_of(y, o)));
    return list;
}

}  // namespace query
