// SPDX-License-Identifier: MIT
// Rahu's head (gdong), moving backwards through the 27 mansions in a
// cycle of 230 months.
#include "planets/rahu.h"

#include "arith/lists.h"
#include "arith/units.h"
#include "planets/noted_widths.h"
#include "planets/planet_tables.h"

namespace tsurphu::core {

namespace {

constexpr int32_t rahu_frac = 23;                    // radix of the last place
constexpr int32_t rahu_cycle = 230;                  // months per circle
constexpr int32_t days_per_month = 30;               // lunar days
constexpr List5 rahu_motion = {0, 0, 14, 0, 12, 0};  // per lunar day

// One circle in the smallest unit (1/23 of a sixth of a second sixtieth).
constexpr uint64_t circle_units = uint64_t{mansions} * sixths_per_mansion * rahu_frac;
constexpr auto motion_units = static_cast<uint64_t>(units::of(rahu_motion, rahu_frac));
static_assert(motion_units * rahu_cycle * days_per_month == circle_units,
              "230 months of motion make exactly one circle");

// The widest value mul_gen notes for a count up to the circle's 6900 lunar
// days: its products 12 x count and 14 x count, carried down, are widest
// in the second sixtieths' place, at count x motion / (6 x 23) at most
// (the arc counted in that place's units); the carries above it and the
// reduction modulo 27 stay below.
constexpr uint64_t rahu_widest = motion_units * rahu_cycle * days_per_month / (6 * rahu_frac);
static_assert(rahu_widest == 97200 && rahu_widest < magnitude::pow10[5]);

// mul_gen of the motion by count (modulus 27, radix 23), for its widths.
[[gnu::cold]] void note_arc_widths(int32_t count) {
    List5 arc{};
    mul_gen(arc, rahu_motion, count, mansions, rahu_frac);
}

// Head at the end of lunar day `count` (1..6900) of the cycle: 27;0,0,0,0
// minus the arc travelled, the arc reduced modulo the circle first and the
// difference not reduced (a whole circle gives 27;0,0,0,0); place 5 is
// left alone.
void set_head(List5& head, int32_t count) {
    const uint64_t arc = motion_units * static_cast<uint32_t>(count) % circle_units;
    units::to_list(head, circle_units - arc, rahu_frac);
}

}  // namespace

int32_t rahu_cycle_month(const Epoch& epoch, int32_t month) {
    return residue(int64_t{month} + epoch.rahu_epoch, rahu_cycle);
}

// The month's place in the cycle is the non-negative residue of month +
// rahu_epoch (summed in 64 bits), so it lies in 0..229 and the day counts
// in 15..6900 for every input.
RahuHeads rahu_heads(const Epoch& epoch, int32_t month) {
    const int32_t rahu_month = rahu_cycle_month(epoch, month);
    const int32_t day_15 = days_per_month * rahu_month + 15;
    const int32_t day_30 = days_per_month * rahu_month + days_per_month;
    if (could_note(rahu_widest)) {
        note_arc_widths(day_15);
        note_arc_widths(day_30);
    }
    RahuHeads heads{};
    set_head(heads.day_15, day_15);
    set_head(heads.day_30, day_30);
    return heads;
}

}  // namespace tsurphu::core
