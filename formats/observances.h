// SPDX-License-Identifier: MIT
// The days practitioners keep: the New Year, the festivals the calendar
// files carry, and the monthly practice days of the lunar month.
//
// Everything here is a pure function of one civil day (tsurphu::Day), so a
// printed page can label its day cells with it as well as the event exports
// build their events from it.
//
// Which civil day an observance falls on: the New Year on the library's
// New Year day (Day::losar); any other on the civil day that carries its
// lunar day, both civil days of a doubled lunar day (observances_on gives
// it for each, and the event exports join the two into one event), and
// for an omitted lunar day the civil day within which it falls (the day
// whose `omitted` lists it).
#pragma once

#include <tsurphu/calendar.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// An anniversary is one a person keeps by Tibetan date (query/anniversaries.h);
// observances_on gives none.
enum class ObservanceKind { new_year, festival, monthly, anniversary };

struct Observance {
    ObservanceKind kind = ObservanceKind::monthly;
    // A fixed name of the observance, part of event identifiers, never
    // reworded: "losar", "festival", "medicine-buddha-tara", "guru-rinpoche",
    // "full-moon", "dakini", "protector", "new-moon".
    std::string_view id;
    // A short label for a day cell: "Losar", "Guru Rinpoche", "Full moon";
    // for a festival, its text as the calendar files write it.
    std::string_view label;
    // The label in Tibetan script: ལོ་གསར, the festival's name, the practice
    // day's name (tsurphu::names, tsurphu::practice_day).
    std::string_view label_bo;
    // "New Year", "Festival" or "Monthly practice day".
    std::string_view category;
    // The lunar day observed, 1..30 (1 for the New Year), and whether it is
    // omitted (then it falls within the civil day, which carries another
    // lunar day).
    int32_t lunar_day = 0;
    bool omitted = false;
    // The New Year: the Tibetan year that begins (0 for the others).
    int32_t new_year = 0;
    // A festival kept over several lunar days of its month: the last of
    // them (the Demonstration of Miracles, 1st to 15th of month 1: 15);
    // 0 for an observance of one lunar day.
    int32_t through = 0;
};

// The observances of one civil day (tsurphu::observances, with the
// category each belongs to), in this order: the New Year, the
// festivals, then the monthly practice days; within each kind that of the
// lunar day the civil day carries before those of the lunar days omitted
// within it.  Beside the festivals of the calendar files (tsurphu::festival)
// it gives the great day of the Demonstration of Miracles, the 15th of
// month 1 (cho 'phrul dus chen), which the files leave to the text of the
// 1st.
std::vector<Observance> observances_on(const tsurphu::Day& day);
// The same into `list`, emptied first, which a caller reuses from day to
// day.
void observances_on(const tsurphu::Day& day, std::vector<Observance>& list);

// The summary a practitioner reads in a calendar: "Guru Rinpoche day (10th
// lunar day)", "Full moon (15th lunar day, omitted)", "Losar, New Year of
// Tibetan year 2026 (1st lunar day of month 1)", "Birth of the Buddha (8th
// lunar day)", "Demonstration of Miracles (1st to 15th lunar day)"; in
// Tibetan script "གུ་རུ་ཚེས་བཅུ (ཚེས་༡༠)", "ཉ (ཚེས་༡༥ ཚེས་ཆད)", "ལོ་གསར མེ་ཕོ་རྟ་ལོ ༢༠༢༦
// (ཟླ་བ་དང་པོ ཚེས་༡)", "ཆོ་འཕྲུལ་དུས་ཆེན (ཚེས་༡ ནས་ཚེས་༡༥)".
std::string summary(const Observance& o, tsurphu::Script script = tsurphu::Script::latin);
// The same appended to `out`, which a caller reuses from event to event.
void append_summary(std::string& out, const Observance& o,
                    tsurphu::Script script = tsurphu::Script::latin);

// "1st", "2nd", "3rd", "4th", ..., "21st", "22nd", ..., "30th".
std::string ordinal(int32_t n);

}  // namespace formats
