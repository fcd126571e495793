// SPDX-License-Identifier: MIT
// The program's own short words in both scripts: the labels, titles,
// legends and verdicts of the commands' text, each with its English as the
// program writes it and its Wylie, whose Tibetan form is built at compile
// time like the names' (names/tibetan.h).  Indexed by Label.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "names/ewts.h"
#include "names/text.h"

namespace tsurphu::core::names {

enum class Label : size_t {
    mansion,
    yoga,
    karana,
    notes,
    festival,
    omitted,
    doubled,
    cycle,
    royal_year,
    tsurphu,
    phugpa,
    same,
    different,
    today,
    tomorrow,
    days_ahead,  // "in N days": the words before and after N are days_ahead and days_ahead_end
    days_ahead_end,
    days_before_end,  // "N days earlier": after N, as days_ahead_end is in "in N days"
    first_of_two,
    second_of_two,
    new_year,
    tibetan_calendar,
    practice_day,
    year,
    month,
    lunar_day,
    weekday,
    cycle_year,  // "year N of the cycle": before N
    observes,    // what a day is kept for
    anniversary,
    count
};

struct LabelText {
    std::string_view english, wylie;
};

inline constexpr std::array<LabelText, static_cast<size_t>(Label::count)> label_texts = {{
    {"mansion", "rgyu skar"},
    {"yoga", "sbyor ba"},
    {"karana", "byed pa"},
    {"notes", "mchan"},
    {"festival", "dus chen"},
    {"omitted", "tshes chad"},
    {"doubled", "tshes lhag"},
    {"cycle", "rab byung"},
    {"royal year", "bod rgyal lo"},
    {"tsurphu", "mtshur lugs"},
    {"phugpa", "phug lugs"},
    {"The two traditions name this day alike.", "lugs gnyis mthun"},
    {"The two traditions name this day differently.", "lugs gnyis mi mthun"},
    {"today", "de ring"},
    {"tomorrow", "sang nyin"},
    {"in ", "zhag"},
    {" days", "rjes"},
    {" days earlier", "sngon"},
    {"first of two days", "tshes lhag snga ma"},
    {"second of two days", "tshes lhag phyi ma"},
    {"New Year", "lo gsar"},
    {"Tibetan calendar", "bod kyi lo tho"},
    {"practice day", "dus bzang"},
    {"year", "lo"},
    {"month", "zla ba"},
    {"lunar day", "tshes"},
    {"weekday", "gza'"},
    {"year ", "rab byung gi lo"},
    {"observes", "dus bzang"},
    {"anniversary", "dus dran"},
}};

// Bytes of the longest label in Tibetan script (three per letter).
inline constexpr size_t label_room = 112;
using TibetanLabel = Text<label_room>;

inline constexpr auto labels_bo = [] {
    std::array<TibetanLabel, label_texts.size()> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = ewts::tibetan<label_room>(label_texts[i].wylie);
    return t;
}();

// The shad that ends a Tibetan text standing alone, where English has a
// colon or a full stop.
inline constexpr std::string_view shad = "\u0F0D";
// The markings of a day joined as the calendar files join them, with the
// shad and a space for the comma.
inline constexpr std::string_view note_separator_bo = "\u0F0D ";  // "། "
inline constexpr std::string_view tsheg = "\u0F0B";

}  // namespace tsurphu::core::names
