// SPDX-License-Identifier: MIT
// The calculation state: one instance per thread, `cs`, that every step
// reads its inputs from and leaves its results in (part of the thread's
// calculation context, engine/context.h).  At start every value is zero;
// `set_epoch` then loads the epoch constants.  Integers are signed 32-bit;
// lists have six places (a List5 leaves place 5 at 0).
#pragma once

#include <array>
#include <cstdint>

#include "arith/figures.h"
#include "arith/lists.h"

// The radices of the last places, the same for every epoch: 44ths in the
// weekday lists, 38ths in the sun and mansion lists.
inline constexpr int32_t epoch_gza_frac = 44;
inline constexpr int32_t epoch_nyi_frac = 38;

struct CalcState {
    // --- epoch constants (written only by set_epoch / set_epoch_common) ---
    int32_t epoch_index = 0;       // which epoch is loaded; 1 = Tsurphu 1852
    int32_t epoch_year = 0;        // year whose third month has month count 0
    int32_t zla_dag_add = 0;       // intercalation index of month count 0
    int32_t ril_cha_add = 0;       // whole-step offset of the moon's anomaly
    int32_t ril_cha_frac_add = 0;  // anomaly offset in 126ths of a step
    List5 gza_dru_add{};           // mean weekday gained in one lunar month
    List5 gza_dru_epoch{};         // mean weekday at the start of month count 0
    List5 nyi_dru_add{};           // mean sun gained in one lunar month
    List5 nyi_dru_epoch{};         // mean sun at the start of month count 0
    List5 tshes_gza_add{};         // mean weekday gained in one lunar day
    List5 tshes_nyi_add{};         // mean sun gained in one lunar day
    int32_t jd_offset = 0;         // Julian day number of general day 0
    int32_t gza_offset = 0;        // weekday of general day 0 (0 = Saturday)
    int32_t rahu_epoch = 0;        // months added before Rahu's cycle is taken
    int32_t mercury_epoch = 0;     // the planets' day offsets
    int32_t venus_epoch = 0;
    int32_t mars_epoch = 0;
    int32_t jupiter_epoch = 0;
    int32_t saturn_epoch = 0;

    // --- date and month ---
    int32_t tib_year = 0;              // Tibetan year, western numbering
    int32_t tib_month = 0;             // month number, 1..12
    int32_t tib_day = 0;               // lunar day, 1..30 (0 when the explorer steps back)
    int32_t leap_pending = 0;          // 1 while the intercalary half of a doubled month is current
    std::array<int32_t, 2> zla_dag{};  // [0] month count, [1] intercalation index 0..64
    int32_t cor_month = 0;             // month number, negative for an intercalary month
    int32_t month_count = 0;           // zla_dag[0] taken right after adjust_month

    // --- month values ---
    List5 gza_dru{};                   // mean weekday at the start of the month
    List5 nyi_dru{};                   // mean sun at the start of the month
    std::array<int32_t, 2> ril_cha{};  // anomaly: [0] steps 0..27, [1] 126ths 0..125

    // --- lunar-day values ---
    List5 tshes_gza{};  // mean weekday gained by the end of the lunar day
    List5 tshes_nyi{};  // mean sun gained by the end of the lunar day
    List5 gza_bar{};    // mean weekday at the end of the lunar day
    List5 nyi_bar{};    // mean sun at the end of the lunar day
    List5 nyi_dag{};    // true sun at the end of the lunar day
    List5 gza_dag{};    // true weekday: [0] weekday it ends on, [1..4] time of day

    // --- civil day ---
    int32_t spyi_zhag = 0;   // general day count of the civil day
    int32_t julian_day = 0;  // its Julian day number
    int32_t west_day = 0;    // its western date
    int32_t west_month = 0;  // 1..12
    int32_t west_year = 0;
    int32_t weekday_index = 0;  // 0..6, 0 = Saturday

    // --- Rahu and the planets ---
    List5 rahu_gdong_15{};       // Rahu's head at the end of the 15th (last radix 23)
    List5 rahu_gdong_30{};       // ... and of the 30th
    int32_t mars_sgos_zhag = 0;  // particular day counts, 0..period-1
    int32_t jupiter_sgos_zhag = 0;
    int32_t saturn_sgos_zhag = 0;
    int32_t mercury_sgos_zhag = 0;  // in hundredths of a day
    int32_t venus_sgos_zhag = 0;    // in tenths of a day
    List6 mars_mean{}, jupiter_mean{}, saturn_mean{}, mercury_mean{}, venus_mean{};
    List6 mars_dal{}, jupiter_dal{}, saturn_dal{};  // outer planets after the slow correction
    List6 nyi_bar13{};                              // nyi_bar with place 4 in 13ths
    List6 mercury_sun_dal{}, venus_sun_dal{};       // nyi_bar13 after the slow correction
    List6 mars_myur{}, jupiter_myur{}, saturn_myur{}, mercury_myur{}, venus_myur{};

    friend bool operator==(const CalcState&, const CalcState&) = default;
};

// The calling thread's instance.
extern constinit thread_local CalcState cs;

// Loads the Tsurphu 1852 epoch; touches nothing but the epoch constants.
void set_epoch();
// The constants every epoch shares: the monthly and daily gains.
void set_epoch_common();
// Puts the calling thread's context back to its start-up form (the state
// all zero, highest_figure 20), keeping its message receiver; for tests
// and for the fuzz driver.
void reset_state();
