// Rahu's head (gdong), moving backwards through the 27 mansions in a
// cycle of 230 months.
#include "planets/rahu.h"

#include <array>
#include <cstring>
#include <string_view>

#include "arith/lists.h"
#include "arith/units.h"
#include "engine/state.h"
#include "output/file_line.h"
#include "output/position_text.h"
#include "planets/noted_widths.h"
#include "planets/planet_tables.h"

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
// difference not reduced (a whole circle gives 27;0,0,0,0).
void set_head(List5& head, int32_t count) {
    const uint64_t arc = motion_units * static_cast<uint32_t>(count) % circle_units;
    units::to_list(head, circle_units - arc, rahu_frac);
}

// A line kept with its terminator, as LineBuilder leaves it in a buffer of
// N bytes.
template <size_t N>
struct KeptLine {
    char bytes[N]{};
    size_t size = 0;

    template <class Build>
    void make(Build&& build) {
        LineBuilder line(bytes);
        build(line);
        size = line.view().size();
    }
    std::string_view view() const { return {bytes, size}; }
    // Leaves buf (of at least N bytes) as LineBuilder(buf) would have.
    void copy_to(char* buf) const { std::memcpy(buf, bytes, size + 1); }
};

// Everything calc_rahu gives for one place of the month in the cycle: the
// heads and the texts depend on nothing else, so each is made on its first
// use and kept.
struct RahuMonth {
    bool made = false;
    List5 head_15{}, head_30{};
    KeptLine<32> gdong_15, gdong_30;  // "Rahu, gdong: w;a,b,c,d", at most 26 bytes
    KeptLine<text_line_size> report;
};
constinit thread_local std::array<RahuMonth, rahu_cycle> rahu_months;

const RahuMonth& rahu_month_of(int32_t rahu_month) {
    RahuMonth& m = rahu_months[static_cast<size_t>(rahu_month)];
    if (!m.made) {
        set_head(m.head_15, days_per_month * rahu_month + 15);
        set_head(m.head_30, days_per_month * rahu_month + days_per_month);
        m.gdong_15.make([&](LineBuilder& l) { put_position(l.text("Rahu, gdong: "), m.head_15); });
        m.gdong_30.make([&](LineBuilder& l) { put_position(l.text("Rahu, gdong: "), m.head_30); });
        m.report.make([&](LineBuilder& l) {
            l.text("Rahu month: ").num(rahu_month).text(", gdong, 15th: ");
            put_position(l, m.head_15);
            put_position(l.text(" - 30th: "), m.head_30);
        });
        m.made = true;
    }
    return m;
}

void copy_head(List5& dest, const List5& head) {
    for (size_t k = 0; k < 5; ++k) dest[k] = head[k];
}

}  // namespace

// Reads month (any int), day and rahu_epoch.  The month's place in the cycle
// is the non-negative residue of month + rahu_epoch (summed in 64 bits), so
// it lies in 0..229 and the day counts in 15..6900 for every input.
void calc_rahu(int32_t month, int32_t day) {
    const int32_t rahu_month = residue(int64_t{month} + cs.rahu_epoch, rahu_cycle);  // [0, 229]
    if (could_note(rahu_widest)) {
        note_arc_widths(days_per_month * rahu_month + 15);
        note_arc_widths(days_per_month * rahu_month + days_per_month);
    }
    const RahuMonth& m = rahu_month_of(rahu_month);
    copy_head(cs.rahu_gdong_15, m.head_15);
    copy_head(cs.rahu_gdong_30, m.head_30);

    if (day == 15 || day == 30) {
        const KeptLine<32>& line = day == 15 ? m.gdong_15 : m.gdong_30;
        line.copy_to(cs.out_line);
        if (cs.printing_calendar) {
            file_line([&](LineBuilder& l) { l.text(line.view()); });
            file_line([](LineBuilder&) {});
        }
    }

    m.report.copy_to(cs.report_line);
    if (cs.reporting) write_report_line(cs.report_line);
}
