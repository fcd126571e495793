// SPDX-License-Identifier: MIT
// The program's own words in the script of the text around them: labels,
// titles, legends and verdicts (names/labels.h holds both scripts' words).
#pragma once

#include <tsurphu/calendar.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "names/labels.h"

namespace formats {

using tsurphu::core::names::Label;

// The word in `script`: "mansion" or རྒྱུ་སྐར.
std::string_view label(Label l, tsurphu::Script script);

// A label that heads a text: "mansion:" or རྒྱུ་སྐར། (the shad, not a colon).
std::string heading(Label l, tsurphu::Script script);

// What ends a clause in `script`: "" in English (whose sentences carry
// their own stop), the shad in Tibetan.
std::string_view clause_end(tsurphu::Script script);

// What follows a heading: ":" in English, the shad in Tibetan.
std::string_view colon(tsurphu::Script script);
// What separates the clauses of a line: ", " in English, the shad and a
// space in Tibetan.
std::string_view separator(tsurphu::Script script);

// How far ahead a day is: "today", "tomorrow", "in 35 days"; ཞག་༣༥་རྗེས.
std::string days_away(int64_t n, tsurphu::Script script);

// The place of Tibetan year `year` in the rab byung cycles and its royal
// year: "year 40 of rab byung 17, royal year 2153"; in Tibetan the cycle
// and the year of it, the shad, the royal year: རབ་བྱུང་༡༧ རབ་བྱུང་གི་ལོ་༤༠། བོད་རྒྱལ་ལོ་༢༡༥༣.
std::string cycle_text(int32_t year, tsurphu::Script script);

}  // namespace formats
