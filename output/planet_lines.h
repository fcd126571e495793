// SPDX-License-Identifier: MIT
// The lines of the planets and of Rahu's head, in a calendar file after
// the 15th and the 30th and in report.dat, from the positions calc_planets
// and calc_rahu leave in the state.
#pragma once

#include <cstdint>

// Calendar file (out_file): an empty line, then "Mars, dal: w;a,b,c,d -
// myur: w;a,b,c,d" and the same for Jupiter, Saturn, Mercury and Venus.
void write_planet_lines();
// Calendar file: "Rahu, gdong: w;a,b,c,d" of lunar day 15 or 30 (day),
// then an empty line.
void write_rahu_line(int32_t day);

// report.dat: each planet's particular day count and "dal" position, each
// one's final position, and the line of a factor the epoch never sets.
void report_planets();
// report.dat: the place of month count `month` in Rahu's cycle and the
// head at its 15th and 30th.
void report_rahu(int32_t month);
