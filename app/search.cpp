// SPDX-License-Identifier: MIT
// The search test: month after month from a typed date, the chain of values
// of one lunar day, pausing where the true weekday, the true sun and Rahu
// meet one configuration.
#include "app/search.h"

#include <cinttypes>

#include "app/console.h"
#include "app/dialogue.h"
#include "app/list_display.h"
#include "app/run_limits.h"
#include "engine/mean.h"
#include "engine/true_day.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace tsurphu::app {

namespace {

constexpr int32_t stop_west_year = 1000;  // a pass dated in this western year ends the run
constexpr int32_t last_year = 9999;       // the run ends once its month step passes this year

bool ends_run(int key) {
    return key == 'E' || key == 'e' || key == key_end;
}

// Steps 1 to 13 of a pass: the month of tib_year / tib_month and the
// lunar day tib_day, computed and printed.
void search_pass_lines(RunState& s) {
    prepare_month(s);
    con_printf("\nThe ZLA-DAG is: %d;%d, ", s.zla_dag[0], s.zla_dag[1]);
    con_printf("Month = %d, ", s.tib_month);
    con_printf("Year = %d\n", s.tib_year);
    con_printf("DATE is: %d / %d / %d,  ", s.tib_day, s.tib_month, s.tib_year);
    con_printf("Corrected Month = %d\n", s.cor_month);

    s.lunar.tshes_gza = weekday_gain(s.epoch, s.tib_day);
    s.lunar.tshes_nyi = sun_gain(s.epoch, s.tib_day);
    con_write("The gza-dru is: ");
    print_gen(s.gza_dru);
    con_write("The nyi-dru is: ");
    print_gen(s.nyi_dru);
    add_gen(s.lunar.gza_bar, s.gza_dru, s.lunar.tshes_gza, 7, epoch_gza_frac);
    add_gen(s.lunar.nyi_bar, s.nyi_dru, s.lunar.tshes_nyi, 27, epoch_nyi_frac);
    con_printf("ril cha = %d, %d\n", s.ril_cha[0], s.ril_cha[1]);
    con_write("The gza-bar is: ");
    print_gen(s.lunar.gza_bar);
    con_write("The nyi-bar is: ");
    print_gen(s.lunar.nyi_bar);

    const TrueSun sun = true_sun_of(s.lunar.nyi_bar);
    s.lunar.nyi_dag = sun.nyi_dag;
    s.lunar.gza_dag = true_weekday_of(s.lunar.gza_bar, s.ril_cha, s.tib_day, sun.correction);
    calc_rahu(s);
    con_write("The gza-dag is: ");
    print_gen(s.lunar.gza_dag);
    con_write("The nyi-dag is: ");
    print_list_deg(s.lunar.nyi_dag, epoch_nyi_frac, 1);

    calc_spyi_zhag(s);
    calc_planets(s);
    con_printf("SPYI ZHAG = %d. ", s.spyi_zhag);
    con_printf("Julian day = %" PRId64 ". ", s.julian_day);
    con_printf("Western date = %s, %d/%d/%d\n", weekday_name(s.weekday_index), s.west_day,
               s.west_month, s.west_year);
}

}  // namespace

bool search_pass_end(RunState& s) {
    int key = key_none;
    if (search_configuration_met(s)) key = read_key();  // the pause
    if (key == key_none) key = poll_key();  // E pressed on the terminal while the run goes on
    const bool ends = ends_run(key) || s.west_year == stop_west_year;
    set_current_date(s, next_month(s, current_date(s)));
    return ends || s.tib_year > last_year;
}

bool search_configuration_met(const RunState& s) {
    return s.lunar.gza_dag[0] == 1 && s.lunar.gza_dag[1] == 38 &&  // true weekday 1;38
           s.lunar.nyi_dag[0] == 2 && s.lunar.nyi_dag[1] == 30 &&  // true sun 2;30
           s.rahu.day_15[0] == 16;  // Rahu's head at the 15th in mansion 16
}

void run_search_test(RunState& s) {
    new_screen();
    con_printf("%s\n", epoch_heading(s));
    con_write("Enter the starting lunar date, month and year: ");
    if (!read_three_numbers(s.tib_day, s.tib_month, s.tib_year)) return;
    con_write("\n");
    if (!date_in_range(current_date(s))) {
        con_write(date_range_message);
        return;
    }
    s.leap_pending = 0;
    int32_t passes = 0;
    do {
        search_pass_lines(s);
    } while (!search_pass_end(s) && ++passes < max_months_per_run);
}

}  // namespace tsurphu::app
