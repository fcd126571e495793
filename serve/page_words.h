// SPDX-License-Identifier: MIT
// The pages' own words, in English and in Tibetan script: the navigation,
// the month and year jump, the feed's box.  A page in both scripts shows
// both, English first.  (The Tibetan, from its Wylie in the comment.)
#pragma once

#include <string_view>

namespace serve {

struct Word {
    std::string_view en, bo;
};

namespace words {
inline constexpr Word calendar{"Calendar", "\u0f56\u0f7c\u0f51\u0f0b\u0f40\u0fb1\u0f72\u0f0b\u0f63\u0f7c\u0f0b\u0f50\u0f7c"};  // bod kyi lo tho
inline constexpr Word today{"Today", "\u0f51\u0f7a\u0f0b\u0f62\u0f72\u0f44"};  // de ring
inline constexpr Word month{"Month", "\u0f5f\u0fb3\u0f0b\u0f56"};  // zla ba
inline constexpr Word year{"Year", "\u0f63\u0f7c"};  // lo
inline constexpr Word previous_month{"Previous month", "\u2190 \u0f5f\u0fb3\u0f0b\u0f56"};  // zla ba
inline constexpr Word next_month{"Next month", "\u0f5f\u0fb3\u0f0b\u0f56 \u2192"};
inline constexpr Word previous_year{"Previous year", "\u2190 \u0f63\u0f7c"};  // lo
inline constexpr Word next_year{"Next year", "\u0f63\u0f7c \u2192"};
inline constexpr Word previous_day{"Previous day", "\u2190 \u0f41\u0f0b\u0f66\u0f44"};  // kha sang
inline constexpr Word next_day{"Next day", "\u0f66\u0f44\u0f0b\u0f49\u0f72\u0f53 \u2192"};  // sang nyin
inline constexpr Word the_year{"The year, printable", "\u0f63\u0f7c"};  // lo
inline constexpr Word the_month{"The month", "\u0f5f\u0fb3\u0f0b\u0f56"};  // zla ba
inline constexpr Word tsurphu{"Tsurphu", "\u0f58\u0f5a\u0f74\u0f62\u0f0b\u0f63\u0f74\u0f42\u0f66"};  // mtshur lugs
inline constexpr Word phugpa{"Phugpa", "\u0f55\u0f74\u0f42\u0f0b\u0f63\u0f74\u0f42\u0f66"};  // phug lugs
inline constexpr Word show{"Show", "\u2192"};
// lo gsar / dus chen / dus bzang, each ended by a shad
inline constexpr Word feed{"Subscribe to the New Year, festivals and practice days:",
                           "\u0f63\u0f7c\u0f0b\u0f42\u0f66\u0f62\u0f0d \u0f51\u0f74\u0f66\u0f0b\u0f46\u0f7a\u0f53\u0f0d "
                           "\u0f51\u0f74\u0f66\u0f0b\u0f56\u0f5f\u0f44\u0f0b\u0f0d"};
inline constexpr Word new_year{"New Year", "\u0f63\u0f7c\u0f0b\u0f42\u0f66\u0f62"};  // lo gsar
inline constexpr Word festivals{"Festivals", "\u0f51\u0f74\u0f66\u0f0b\u0f46\u0f7a\u0f53"};  // dus chen
inline constexpr Word practice_days{"Practice days", "\u0f51\u0f74\u0f66\u0f0b\u0f56\u0f5f\u0f44"};  // dus bzang
inline constexpr Word names_in{"Names in", "\u0f58\u0f72\u0f44"};  // ming
inline constexpr Word make_links{"Make the links", "\u2192"};
inline constexpr Word in_app{"in a calendar app", ""};
inline constexpr Word as_file{"as an iCalendar file", ""};
inline constexpr Word or_{"or", ""};
}  // namespace words

}  // namespace serve
