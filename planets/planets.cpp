// Mars, Jupiter, Saturn, Mercury and Venus for one general day count.
//
// Every planet runs through the same steps, driven by its PlanetTable and
// by the state values it owns (PlanetSlots): particular day count, mean
// position, slow correction, fast correction.  The outer planets correct
// their own mean position slowly and take the mean sun as the fast
// anomaly's source; Mercury and Venus correct the mean sun slowly with
// their own tables and take their mean position as the source.
#include "planets/planets.h"

#include <array>

#include "engine/state.h"
#include "output/position_text.h"
#include "planets/corrections.h"
#include "planets/planet_tables.h"

namespace {

// The state values of one planet, and its names in the output lines.
struct PlanetSlots {
    const char* file_lead;  // text before the calendar line ("\n" opens the block)
    const char* name;       // in the calendar and "myur dag" lines
    const char* name_caps;  // in the "sgos zhag" report lines
    int32_t CalcState::*epoch;
    int32_t CalcState::*sgos_zhag;
    List6 CalcState::*mean;
    List6 CalcState::*dal;  // outer planets: mean after the slow correction;
                            // Mercury, Venus: mean sun after it (the fast base)
    List6 CalcState::*myur;
};

// Indexed by Planet, like planet_tables.
constexpr std::array<PlanetSlots, 5> planet_slots = {{
    {"\n", "Mars", "MARS", &CalcState::mars_epoch, &CalcState::mars_sgos_zhag,
     &CalcState::mars_mean, &CalcState::mars_dal, &CalcState::mars_myur},
    {"", "Jupiter", "JUPITER", &CalcState::jupiter_epoch, &CalcState::jupiter_sgos_zhag,
     &CalcState::jupiter_mean, &CalcState::jupiter_dal, &CalcState::jupiter_myur},
    {"", "Saturn", "SATURN", &CalcState::saturn_epoch, &CalcState::saturn_sgos_zhag,
     &CalcState::saturn_mean, &CalcState::saturn_dal, &CalcState::saturn_myur},
    {"", "Mercury", "MERCURY", &CalcState::mercury_epoch, &CalcState::mercury_sgos_zhag,
     &CalcState::mercury_mean, &CalcState::mercury_sun_dal, &CalcState::mercury_myur},
    {"", "Venus", "VENUS", &CalcState::venus_epoch, &CalcState::venus_sgos_zhag,
     &CalcState::venus_mean, &CalcState::venus_sun_dal, &CalcState::venus_myur},
}};
static_assert(planet_slots.size() == planet_tables.size());

// The list shown after "dal:" and in the "sgos zhag" line: the outer
// planets' slowly corrected position, the inner planets' mean position.
const List6& shown_dal(const PlanetTable& t, const PlanetSlots& s) {
    return t.base_in_13ths ? cs.*s.mean : cs.*s.dal;
}

void write_calendar_lines() {
    for (size_t i = 0; i < planet_slots.size(); ++i) {
        const PlanetSlots& s = planet_slots[i];
        const List6& d = shown_dal(planet_tables[i], s);
        const List6& m = cs.*s.myur;
        LineBuilder line(cs.out_line);
        line.text(s.file_lead).text(s.name).text(", dal: ");
        put_position(line, d);
        line.text(" - myur: ");
        put_position(line, m);
        line.text("\n");
        out_file.write(line.view());
    }
}

void write_report_lines() {
    for (size_t i = 0; i < planet_slots.size(); ++i) {
        const PlanetSlots& s = planet_slots[i];
        const List6& d = shown_dal(planet_tables[i], s);
        LineBuilder line(cs.report_line);
        line.text(s.name_caps).text(" sgos zhag = ").num(cs.*s.sgos_zhag).text(" - ");
        put_position(line, d);
        write_report_line(cs.report_line);
    }
    for (const PlanetSlots& s : planet_slots) {
        const List6& m = cs.*s.myur;
        LineBuilder line(cs.report_line);
        line.text(s.name).text(" myur dag = ");
        put_position(line, m);
        write_report_line(cs.report_line);
    }
    LineBuilder(cs.report_line).text("drag rkang factor: ").num(cs.drag_rkang_factor);
    write_report_line(cs.report_line);
}

}  // namespace

// 27 x count;0,0,0,0,0 / period with div_g6 (fifth radix r, sixth radix 1):
// count x 27 / period mansions, place 0 not reduced.  period and r must be
// positive.  A count whose 27-fold leaves the int range is first taken
// modulo the period, which changes the result by whole circles only.
void calc_mean_list(List6& dest, int32_t count, int32_t period, int32_t r) {
    constexpr int32_t max_count = INT32_MAX / mansions;
    if (count < 0 || count > max_count) count = residue(count, period);
    dest = {mansions * count, 0, 0, 0, 0, 0};
    div_g6(dest, period, r, 1);
}

// Reads day (any int), nyi_bar, nyi_frac and the five epoch offsets;
// writes the whole planet state.  Each particular day count is
// (factor x day + offset) taken in 64 bits, as a non-negative residue of
// the period, so it lies in 0..period-1 for every day an int can hold.
void calc_planets(int32_t day) {
    // The mean sun with its last place in 13ths: p x 13 div nyi_frac, the
    // remainder dropped (nyi_frac is the epoch's 38).
    const List5& sun = cs.nyi_bar;
    cs.nyi_bar13 = {sun[0],
                    sun[1],
                    sun[2],
                    sun[3],
                    static_cast<int32_t>(int64_t{sun[4]} * nyi13_frac / cs.nyi_frac),
                    0};

    for (size_t i = 0; i < planet_tables.size(); ++i) {
        const auto planet = static_cast<Planet>(i);
        const PlanetTable& t = planet_tables[i];
        const PlanetSlots& s = planet_slots[i];

        const int32_t count = residue(int64_t{t.day_factor} * day + cs.*s.epoch, t.period);
        cs.*s.sgos_zhag = count;
        List6& mean = cs.*s.mean;
        calc_mean_list(mean, count, t.period, t.radix);

        // The slow correction works on the fast base; the other list is the
        // fast anomaly's source.
        const List6& slow_input = t.base_in_13ths ? cs.nyi_bar13 : mean;
        const List6& fast_source = t.base_in_13ths ? mean : cs.nyi_bar13;
        const int32_t slow_radix = t.base_in_13ths ? nyi13_frac : t.radix;
        List6& fast_base = cs.*s.dal;
        calc_dal_dag(fast_base, slow_input, planet, slow_radix);
        calc_myur_dag(planet, fast_base, fast_source, cs.*s.myur);
    }

    if (cs.printing_calendar) write_calendar_lines();
    if (cs.reporting) write_report_lines();
}
