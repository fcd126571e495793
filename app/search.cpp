// SPDX-License-Identifier: MIT
// The search test: month after month from a typed date, the chain of values
// of one lunar day, pausing where the true weekday, the true sun and Rahu
// meet one configuration.
#include "app/search.h"

#include "app/console.h"
#include "app/dialogue.h"
#include "app/list_display.h"
#include "app/run_limits.h"
#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/state.h"
#include "engine/true_day.h"
#include "planets/planets.h"
#include "planets/rahu.h"

namespace {

constexpr int32_t stop_west_year = 1000;  // a pass dated in this western year ends the run
constexpr int32_t last_year = 9999;       // the run ends once its month step passes this year

bool ends_run(int key) {
    return key == 'E' || key == 'e' || key == key_end;
}

// Steps 1 to 13 of a pass: the month of tib_year / tib_month and the
// lunar day tib_day, computed and printed.
void search_pass_lines() {
    prepare_month();
    con_printf("\nThe ZLA-DAG is: %d;%d, ", cs.zla_dag[0], cs.zla_dag[1]);
    con_printf("Month = %d, ", cs.tib_month);
    con_printf("Year = %d\n", cs.tib_year);
    con_printf("DATE is: %d / %d / %d,  ", cs.tib_day, cs.tib_month, cs.tib_year);
    con_printf("Corrected Month = %d\n", cs.cor_month);

    calc_tshes_gza(cs.tib_day);
    calc_tshes_nyi(cs.tib_day);
    con_write("The gza-dru is: ");
    print_gen(cs.gza_dru);
    con_write("The nyi-dru is: ");
    print_gen(cs.nyi_dru);
    add_gen(cs.gza_bar, cs.gza_dru, cs.tshes_gza, 7, epoch_gza_frac);
    add_gen(cs.nyi_bar, cs.nyi_dru, cs.tshes_nyi, 27, epoch_nyi_frac);
    con_printf("ril cha = %d, %d\n", cs.ril_cha[0], cs.ril_cha[1]);
    con_write("The gza-bar is: ");
    print_gen(cs.gza_bar);
    con_write("The nyi-bar is: ");
    print_gen(cs.nyi_bar);

    calc_gza_dag(cs.gza_bar, calc_nyi_dag(cs.nyi_bar));
    calc_rahu(cs.month_count);
    con_write("The gza-dag is: ");
    print_gen(cs.gza_dag);
    con_write("The nyi-dag is: ");
    print_list_deg(cs.nyi_dag, epoch_nyi_frac, 1);

    calc_spyi_zhag();
    calc_planets(cs.spyi_zhag);
    con_printf("SPYI ZHAG = %d. ", cs.spyi_zhag);
    con_printf("Julian day = %d. ", cs.julian_day);
    con_printf("Western date = %s, %d/%d/%d\n", weekday_name(cs.weekday_index), cs.west_day,
               cs.west_month, cs.west_year);
}

}  // namespace

bool search_pass_end() {
    int key = key_none;
    if (search_configuration_met()) key = read_key();  // the pause
    if (key == key_none) key = poll_key();  // E pressed on the terminal while the run goes on
    const bool ends = ends_run(key) || cs.west_year == stop_west_year;
    set_current_date(next_month(current_date()));
    return ends || cs.tib_year > last_year;
}

bool search_configuration_met() {
    return cs.gza_dag[0] == 1 && cs.gza_dag[1] == 38 &&  // true weekday 1;38
           cs.nyi_dag[0] == 2 && cs.nyi_dag[1] == 30 &&  // true sun 2;30
           cs.rahu_gdong_15[0] == 16;                    // Rahu's head at the 15th in mansion 16
}

void run_search_test() {
    new_screen();
    con_printf("%s\n", epoch_heading());
    con_write("Enter the starting lunar date, month and year: ");
    if (!read_three_numbers(cs.tib_day, cs.tib_month, cs.tib_year)) return;
    con_write("\n");
    if (!date_in_range(current_date())) {
        con_write(date_range_message);
        return;
    }
    cs.leap_pending = 0;
    int32_t passes = 0;
    do {
        search_pass_lines();
    } while (!search_pass_end() && ++passes < max_months_per_run);
}
