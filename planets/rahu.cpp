// Rahu's head (gdong), moving backwards through the 27 mansions in a
// cycle of 230 months.
#include "planets/rahu.h"

#include "arith/lists.h"
#include "engine/state.h"
#include "output/file_line.h"
#include "output/position_text.h"
#include "planets/noted_widths.h"
#include "planets/planet_tables.h"
#include "planets/position_units.h"

namespace {

constexpr int32_t rahu_frac = 23;                    // radix of the last place
constexpr int32_t rahu_cycle = 230;                  // months per circle
constexpr int32_t days_per_month = 30;               // lunar days
constexpr List5 rahu_motion = {0, 0, 14, 0, 12, 0};  // per lunar day

// One circle in the smallest unit (1/23 of a sixth of a second sixtieth).
constexpr uint64_t circle_units = uint64_t{mansions} * sixths_per_mansion * rahu_frac;
constexpr auto motion_units = static_cast<uint64_t>(units_of(rahu_motion, rahu_frac));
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
// difference not reduced (a whole circle gives 27;0,0,0,0).
void head_after(List5& head, int32_t count, bool note) {
    if (note) note_arc_widths(count);
    const uint64_t arc = motion_units * static_cast<uint32_t>(count) % circle_units;
    set_places(head, circle_units - arc, rahu_frac);
}

}  // namespace

// Reads month (any int), day and rahu_epoch.  The month's place in the cycle
// is the non-negative residue of month + rahu_epoch (summed in 64 bits), so
// it lies in 0..229 and the day counts in 15..6900 for every input.
void calc_rahu(int32_t month, int32_t day) {
    const int32_t rahu_month = residue(int64_t{month} + cs.rahu_epoch, rahu_cycle);  // [0, 229]
    const bool note = could_note(rahu_widest);
    head_after(cs.rahu_gdong_15, days_per_month * rahu_month + 15, note);
    head_after(cs.rahu_gdong_30, days_per_month * rahu_month + days_per_month, note);

    if (day == 15 || day == 30) {
        const List5& g = day == 15 ? cs.rahu_gdong_15 : cs.rahu_gdong_30;
        LineBuilder line(cs.out_line);
        put_position(line.text("Rahu, gdong: "), g);
        if (cs.printing_calendar) {
            file_line([&](LineBuilder& l) { l.text(line.view()); });
            file_line([](LineBuilder&) {});
        }
    }

    const List5& a = cs.rahu_gdong_15;
    const List5& b = cs.rahu_gdong_30;
    LineBuilder line(cs.report_line);
    line.text("Rahu month: ").num(rahu_month).text(", gdong, 15th: ");
    put_position(line, a);
    put_position(line.text(" - 30th: "), b);
    if (cs.reporting) write_report_line(cs.report_line);
}
