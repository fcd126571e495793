// SPDX-License-Identifier: MIT
// The lines of the planets and of Rahu's head, in a calendar file after
// the 15th and the 30th and in report.dat.
#pragma once

#include <cstdint>

#include "engine/epoch.h"
#include "planets/planets.h"
#include "planets/rahu.h"

namespace tsurphu::output {

// Calendar file (out_file): an empty line, then "Mars, dal: w;a,b,c,d -
// myur: w;a,b,c,d" and the same for Jupiter, Saturn, Mercury and Venus.
void write_planet_lines(const core::Planets& planets);
// Calendar file: "Rahu, gdong: w;a,b,c,d" of lunar day 15 or 30 (day),
// then an empty line.
void write_rahu_line(const core::RahuHeads& rahu, int32_t day);

// report.dat: each planet's particular day count and "dal" position, each
// one's final position, and the line of a factor the epoch never sets.
void report_planets(const core::Planets& planets);
// report.dat: the place of lunation `month` in Rahu's cycle and the
// head at its 15th and 30th.
void report_rahu(const core::Epoch& epoch, int32_t month, const core::RahuHeads& rahu);

}  // namespace tsurphu::output
