// SPDX-License-Identifier: MIT
// The day object as JSON, the one form every command and export writes.
//
// Keys, in this order: western, weekday, julian_day, tibetan_year,
// year_name, rabjung, rabjung_year, month, month_kind, lunar_day, day_kind,
// omitted, mansion, yoga, karana, festival, notes, losar; then the further
// names of the day: month_name, element_pair, day_animal, trigram,
// nine_number, solar_element, solar_animal, chinese_mansion, tradition.
// Names a tradition does not give (the mansion, yoga, karana and element
// pair of Phugpa) are null; so is a missing festival.  Then royal_year, the
// royal year count (tibetan_year + 127), and bo, tibetan_json: whatever
// script a command writes in, every day object carries both.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include <tsurphu/calendar.h>

namespace formats {

nlohmann::ordered_json day_json(const tsurphu::Day& day);

// The names of the day in Tibetan script (tsurphu::names), keys in this
// order: year_name, month_name, weekday, lunar_day, mansion, yoga, karana,
// element_pair, day_animal, trigram, solar_element, solar_animal,
// festival, notes (an array) and headline (tibetan_script_headline).  Null
// and empty exactly where the day object's own names are.
nlohmann::ordered_json tibetan_json(const tsurphu::Day& day);

// "YYYY-MM-DD", with a five-digit year where the range reaches it.
std::string iso_date(std::chrono::year_month_day date);
// The same written at `out`, which has room for iso_date_room bytes; gives
// the end of what it wrote.  For writers of many dates.
inline constexpr size_t iso_date_room = 17;
char* iso_date_to(char* out, std::chrono::year_month_day date);

// "Wednesday".
std::string_view weekday_name(std::chrono::weekday w);
// "Wed".
std::string_view weekday_abbrev(std::chrono::weekday w);
// "Feb".
std::string_view month_abbrev(std::chrono::month m);
// "February".
std::string_view month_name(std::chrono::month m);

}  // namespace formats
