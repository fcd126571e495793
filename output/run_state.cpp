// SPDX-License-Identifier: MIT
#include "output/run_state.h"

#include "engine/month.h"

using namespace tsurphu::core;

namespace tsurphu::output {

// Fills a RunState step by step, each step reading fields that earlier ones stored. The epoch
// comes first, then prepare_month for the lunation and its starting values, then calc_lunar_day
// for one day. calc_planets builds on that day, while calc_rahu needs just the epoch and the
// lunation.
void load_epoch(RunState& s) {
    s.epoch = epoch_1852;
}

void prepare_month(RunState& s) {
    // While leap_pending is nonzero, zla_dag keeps the lunation the previous call wrote back, and
    // adjust_month starts from it; recomputing here would lose that.
    if (s.leap_pending == 0) s.zla_dag = lunation_of(s.epoch, s.tib_year, s.tib_month);
    const MonthTurn turn = adjust_month(s.zla_dag[0], s.zla_dag[1], s.leap_pending, s.tib_month);
    s.zla_dag[0] = turn.lunation;
    s.leap_pending = turn.leap_pending;
    s.cor_month = turn.cor_month;
    s.lunation = s.zla_dag[0];
    const MonthStart start = month_start(s.epoch, s.lunation);
    s.gza_dru = start.gza_dru;
    s.nyi_dru = start.nyi_dru;
    s.ril_cha = start.ril_cha;
}

MonthStart month_start_of(const RunState& s) {
    return {s.lunation, s.gza_dru, s.nyi_dru, s.ril_cha};
}

void calc_true_day(RunState& s) {
    s.lunar = true_day(s.epoch, month_start_of(s), s.tib_day);
}

void set_western(RunState& s, JulianDay jd) {
    const WesternDate w = western_date(jd);
    s.weekday_index = w.weekday_index;
    s.west_day = w.day;
    s.west_month = w.month;
    s.west_year = w.year;
}

// Needs s.lunar of the current tib_day, since gza_dag[0] enters the day number.
void calc_spyi_zhag(RunState& s) {
    const DayNumber n = day_number(s.epoch, s.lunation, s.tib_day, s.lunar.gza_dag[0]);
    s.spyi_zhag = n.spyi_zhag;
    s.julian_day = n.julian_day;
    set_western(s, s.julian_day);
}

void calc_lunar_day(RunState& s, int32_t d) {
    s.tib_day = d;
    calc_true_day(s);
    calc_spyi_zhag(s);
}

void calc_rahu(RunState& s) {
    s.rahu = rahu_heads(s.epoch, s.lunation);
}

void calc_planets(RunState& s) {
    s.planets = planets_on(s.epoch, s.spyi_zhag, s.lunar.nyi_bar);
}

// Sets the day's fields without calc_lunar_day; planets and rahu keep their earlier values.
void calc_new_year_day(RunState& s) {
    const NewYearDay day = new_year_of_years_dat(s.epoch, month_start_of(s));
    s.tib_day = 1;
    s.lunar = day.day_1;
    s.spyi_zhag = day.spyi_zhag;
    s.julian_day = day.julian_day;
    set_western(s, s.julian_day);
}

}  // namespace tsurphu::output
