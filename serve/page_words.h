// SPDX-License-Identifier: MIT
// The pages' own words, in English and in Tibetan script: the navigation,
// the month and year jump, the feed's box.  A page in both scripts shows
// both, English first.  The Tibetan is the program's labels
// (names/labels.h) where the pages say what a label says, and otherwise
// made from its Wylie when compiled, as the labels are.
#pragma once

#include <string_view>

#include "names/ewts.h"
#include "names/labels.h"

namespace serve {

struct Word {
    std::string_view en, bo;
};

namespace words {

namespace made {

namespace names = tsurphu::core::names;
using Tibetan = names::Text<96>;

constexpr std::string_view label(names::Label l) {
    return names::labels_bo[static_cast<size_t>(l)].view();
}

// `before`, the Tibetan of `wylie`, then `after`.
constexpr Tibetan tibetan(std::string_view before, std::string_view wylie, std::string_view after = {}) {
    Tibetan t;
    t.append(before);
    t.append(names::ewts::tibetan<96>(wylie).view());
    t.append(after);
    return t;
}

inline constexpr Tibetan previous_month = tibetan("\u2190 ", "zla ba");
inline constexpr Tibetan next_month = tibetan("", "zla ba", " \u2192");
inline constexpr Tibetan previous_year = tibetan("\u2190 ", "lo");
inline constexpr Tibetan next_year = tibetan("", "lo", " \u2192");
inline constexpr Tibetan previous_day = tibetan("\u2190 ", "kha sang");
inline constexpr Tibetan next_day = tibetan("", "sang nyin", " \u2192");
inline constexpr Tibetan name = tibetan("", "ming");

// The feed's kinds, each ended by a shad: after the nga of bzang, a tsheg
// stands before it.
inline constexpr Tibetan feed = [] {
    Tibetan t;
    t.append(label(names::Label::new_year));
    t.append(names::shad);
    t.append(' ');
    t.append(label(names::Label::festival));
    t.append(names::shad);
    t.append(' ');
    t.append(label(names::Label::practice_day));
    t.append(names::tsheg);
    t.append(names::shad);
    return t;
}();

}  // namespace made

using made::label;
using tsurphu::core::names::Label;

inline constexpr Word calendar{"Calendar", label(Label::tibetan_calendar)};
inline constexpr Word today{"Today", label(Label::today)};
inline constexpr Word month{"Month", label(Label::month)};
inline constexpr Word year{"Year", label(Label::year)};
inline constexpr Word previous_month{"Previous month", made::previous_month.view()};
inline constexpr Word next_month{"Next month", made::next_month.view()};
inline constexpr Word previous_year{"Previous year", made::previous_year.view()};
inline constexpr Word next_year{"Next year", made::next_year.view()};
inline constexpr Word previous_day{"Previous day", made::previous_day.view()};
inline constexpr Word next_day{"Next day", made::next_day.view()};
inline constexpr Word the_year{"The year, printable", label(Label::year)};
inline constexpr Word the_month{"The month", label(Label::month)};
inline constexpr Word tsurphu{"Tsurphu", label(Label::tsurphu)};
inline constexpr Word phugpa{"Phugpa", label(Label::phugpa)};
inline constexpr Word show{"Show", "\u2192"};
inline constexpr Word feed{"Subscribe to the New Year, festivals and practice days:", made::feed.view()};
inline constexpr Word new_year{"New Year", label(Label::new_year)};
inline constexpr Word festivals{"Festivals", label(Label::festival)};
inline constexpr Word practice_days{"Practice days", label(Label::practice_day)};
inline constexpr Word names_in{"Names in", made::name.view()};
inline constexpr Word make_links{"Make the links", "\u2192"};
inline constexpr Word in_app{"in a calendar app", ""};
inline constexpr Word as_file{"as an iCalendar file", ""};
inline constexpr Word or_{"or", ""};

}  // namespace words

}  // namespace serve
