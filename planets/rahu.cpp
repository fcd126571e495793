// Rahu's head (gdong), moving backwards through the 27 mansions in a
// cycle of 230 months.
#include "planets/rahu.h"

#include "arith/lists.h"
#include "engine/state.h"
#include "output/position_text.h"
#include "planets/planet_tables.h"

namespace {

constexpr int32_t rahu_frac = 23;                    // radix of the last place
constexpr int32_t rahu_cycle = 230;                  // months per circle
constexpr int32_t days_per_month = 30;               // lunar days
constexpr List5 rahu_motion = {0, 0, 14, 0, 12, 0};  // per lunar day

// One circle in the smallest unit (1/23 of a sixth of a second sixtieth).
constexpr int64_t circle_units = int64_t{mansions} * sixths_per_mansion * rahu_frac;
constexpr int64_t motion_units =
    ((int64_t{rahu_motion[0]} * 60 + rahu_motion[1]) * 60 + rahu_motion[2]) * 6 * rahu_frac +
    int64_t{rahu_motion[3]} * rahu_frac + rahu_motion[4];
static_assert(motion_units * rahu_cycle * days_per_month == circle_units,
              "230 months of motion make exactly one circle");

// Head at the end of lunar day `count` of the cycle: 27;0,0,0,0 minus the
// arc travelled, not reduced (a whole circle gives 27;0,0,0,0).
void head_after(List5& head, int32_t count) {
    List5& arc = cs.tmp_a;
    List5& circle = cs.tmp_b;
    mul_gen(arc, rahu_motion, count, mansions, rahu_frac);
    clear_gen(circle);
    circle[0] = mansions;
    sub_gen(head, circle, arc, mansions, rahu_frac);
}

}  // namespace

// Reads month (any int), day and rahu_epoch.  The month's place in the cycle
// is the non-negative residue of month + rahu_epoch (summed in 64 bits), so
// it lies in 0..229 and the day counts in 15..6900 for every input.
void calc_rahu(int32_t month, int32_t day) {
    const int32_t rahu_month = residue(int64_t{month} + cs.rahu_epoch, rahu_cycle);  // [0, 229]
    head_after(cs.rahu_gdong_15, days_per_month * rahu_month + 15);
    head_after(cs.rahu_gdong_30, days_per_month * rahu_month + days_per_month);

    if (day == 15 || day == 30) {
        const List5& g = day == 15 ? cs.rahu_gdong_15 : cs.rahu_gdong_30;
        LineBuilder line(cs.out_line);
        put_position(line.text("Rahu, gdong: "), g);
        if (cs.printing_calendar) {
            out_file.write(line.view());
            out_file.write("\n\n");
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
