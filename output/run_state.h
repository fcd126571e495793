// SPDX-License-Identifier: MIT
// The state of a run of the menu program: the date it stands on, the month
// prepared and the values of the lunar day computed last, as the calendar
// files, the New Year list, the explorer and the search step through them.
//
// The menu program owns one; each worker of the calendar writer owns its
// own.  It is passed to whatever reads or steps it, and the engine never
// sees it: each step below hands the engine the values it reads and keeps
// the values it returns.  A fresh state is all zero, the epoch unloaded.
#pragma once

#include <array>
#include <cstdint>

#include "arith/julian_day.h"
#include "arith/lists.h"
#include "engine/civil_day.h"
#include "engine/epoch.h"
#include "engine/mean.h"
#include "engine/true_day.h"
#include "planets/planets.h"
#include "planets/rahu.h"

namespace tsurphu::output {

struct RunState {
    core::Epoch epoch{};  // epoch_1852 once loaded

    // --- date and month ---
    int32_t tib_year = 0;              // Tibetan year, western numbering
    int32_t tib_month = 0;             // month number, 1..12
    int32_t tib_day = 0;               // lunar day, 1..30 (0 when the explorer steps back)
    int32_t leap_pending = 0;          // 1 while the intercalary half of a doubled month is current
    std::array<int32_t, 2> zla_dag{};  // [0] lunation, [1] intercalation index 0..64
    int32_t cor_month = 0;             // month number, negative for an intercalary month
    int32_t lunation = 0;              // zla_dag[0] taken right after the doubled-month rule

    // --- month values ---
    core::List5 gza_dru{};             // mean weekday at the start of the month
    core::List5 nyi_dru{};             // mean sun at the start of the month
    std::array<int32_t, 2> ril_cha{};  // anomaly: [0] steps 0..27, [1] 126ths 0..125

    // --- the lunar day's values ---
    core::TrueDay lunar{};

    // --- civil day ---
    int32_t spyi_zhag = 0;           // general day count of the civil day
    core::JulianDay julian_day = 0;  // its Julian day number
    int32_t west_day = 0;            // its western date
    int32_t west_month = 0;          // 1..12
    int32_t west_year = 0;
    int32_t weekday_index = 0;  // 0..6, 0 = Saturday

    // --- Rahu and the planets ---
    core::RahuHeads rahu{};
    core::Planets planets{};

    friend bool operator==(const RunState&, const RunState&) = default;
};

// Loads the Tsurphu epoch of 1852.
void load_epoch(RunState& s);

// The month of tib_year / tib_month (and leap_pending): its lunation
// and index afresh unless the delayed half of a doubled month is pending,
// the doubled-month rule, lunation = zla_dag[0], then the month's start.
void prepare_month(RunState& s);
// The prepared month's start, as the engine takes it.
core::MonthStart month_start_of(const RunState& s);

// The lunar day tib_day of the prepared month: its true values.
void calc_true_day(RunState& s);
// The civil day of the lunar day computed: spyi_zhag, julian_day, then
// the western date.
void calc_spyi_zhag(RunState& s);
// The western date and weekday of Julian day jd.
void set_western(RunState& s, core::JulianDay jd);
// Lunar day d as a whole: tib_day = d, calc_true_day, calc_spyi_zhag.
void calc_lunar_day(RunState& s, int32_t d);
// Rahu's heads of the prepared month.
void calc_rahu(RunState& s);
// The planets of the civil day computed (spyi_zhag, nyi_bar).
void calc_planets(RunState& s);
// The New Year of years.dat for the year whose first month is prepared;
// leaves lunar day 1 with that civil day.
void calc_new_year_day(RunState& s);

}  // namespace tsurphu::output
