// SPDX-License-Identifier: MIT
// The lunar-day explorer: one lunar day with every value of its chain, and
// single keys that step by day, month and year or copy a display into
// report.dat.
#include "app/explorer.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "app/console.h"
#include "app/dialogue.h"
#include "app/list_display.h"
#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/state.h"
#include "engine/true_day.h"
#include "output/planet_lines.h"
#include "output/run_files.h"
#include "planets/planets.h"
#include "planets/rahu.h"

namespace {

// Month names by corrected month c: entry |c| - 2, plus 12 when that is
// negative, so month 1 is "mchu", month 2 "dbo" and month 12 "rgyal".
constexpr std::array<const char*, 12> month_names = {
    "dbo",    "nag pa",   "sa ga",     "snron", "chu stod", "gro bzhin",
    "khrums", "tha skar", "smin drug", "mgo",   "rgyal",    "mchu",
};
static_assert(month_names.size() == 12);

const char* month_name(int32_t c) {
    if (c < -13 || c > 13) return "";  // no entry; the supported range never gets here
    int32_t i = (c < 0 ? -c : c) - 2;  // [-2, 11]
    if (i < 0) i += 12;                // [0, 11]
    return month_names[i];
}

// The moon, mansions modulo 27 with last radix nyi_frac; place 5 stays 0.
List6 moon_end{};       // at the end of the lunar day
List6 moon_daybreak{};  // at daybreak of the civil day on which it ends

// True while the display being shown is copied to report.dat (from R to
// the end of that display).
bool reporting = false;

// One report text, formatted and copied to report.dat while this display
// is being reported.
__attribute__((format(printf, 1, 2))) void report(const char* fmt, ...) {
    if (!reporting) return;
    char text[text_line_size];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    write_report_line(text);
}

// A weekday list is shown by its places, a sun list also in degrees.
enum class Shown { places, with_degrees };

// One position line of the display: the label and the list on the console,
// "label%ld;%ld,%ld,%ld,%ld" in the report.
void show_position(const char* label, const List5& l, Shown shown) {
    con_write(label);
    if (shown == Shown::with_degrees)
        print_list_deg(l, epoch_nyi_frac, 1);
    else
        print_gen(l);
    report("%s%d;%d,%d,%d,%d", label, l[0], l[1], l[2], l[3], l[4]);
}

void compute_moon() {
    const int32_t r4 = epoch_nyi_frac;
    clear_gen(moon_end);
    moon_end[1] = 54;  // the moon gains 0;54 on the sun in each lunar day
    mul_gen(moon_end, moon_end, cs.tib_day, 27, r4);
    add_gen(moon_end, cs.nyi_dag, moon_end, 27, r4);
    // The part of the civil day from daybreak to the end of the lunar day,
    // read as the moon's motion at one mansion a day (all six places of
    // gza_dag are copied, so nothing needs clearing first).
    moon_daybreak = cs.gza_dag;
    moon_daybreak[0] = 0;
    moon_daybreak[4] =
        moon_daybreak[4] * epoch_nyi_frac / epoch_gza_frac;  // 44ths to 38ths, truncated
    sub_gen(moon_daybreak, moon_end, moon_daybreak, 27, r4);
}

// Julian date of the moment w (places 1..4: the part of the civil day,
// place 4 in gza_frac-ths) on civil day `day`, whose start lies
// 91/360 + 7/24 of a day before the Julian day number; sums in this order.
double julian_moment(int32_t day, const List5& w) {
    const double base = (static_cast<double>(day) - 91.0 / 360.0) - 7.0 / 24.0;
    return base + w[1] / 60.0 + w[2] / 3600.0 + w[3] / 21600.0 + w[4] / (21600.0 * epoch_gza_frac);
}

// Steps 14 and 15: the Julian dates of the mean and the true end of the
// lunar day.  The mean end lies on the same civil day as the true end or
// on a neighbour; any other difference is reported, and the mean is then
// dated on the true end's civil day.
void show_julian_dates() {
    const int32_t jd = cs.julian_day;
    const double true_end = julian_moment(jd, cs.gza_dag);
    const int32_t b = cs.gza_bar[0];  // weekday of the mean end, 0..6
    const int32_t t = cs.gza_dag[0];  // weekday of the true end, 0..6
    int32_t mean_day = jd;
    if (t == b) {
        mean_day = jd;
    } else if (t == b + 1 || b == t + 6) {
        mean_day = jd - 1;
    } else if (t == b - 1 || b == t - 6) {
        mean_day = jd + 1;
    } else {
        con_printf("Serious problem with GZA! - bar: %d, dag: %d\n", b, t);
        read_key();
        read_key();
    }
    const double mean_end = julian_moment(mean_day, cs.gza_bar);
    con_printf("Julian tithi time, mean: %f, true: %f\n", mean_end, true_end);
    report("Julian tithi time, mean: %f, true: %f\n", mean_end, true_end);
}

// One display of the lunar day tib_day of the month already set up.
void show_lunar_day() {
    const char* heading = epoch_heading();
    new_screen();
    con_printf("%s\n", heading);
    report("\n%s\n", heading);

    con_printf("\nThe ZLA-DAG is: %d;%d, ", cs.zla_dag[0], cs.zla_dag[1]);
    con_printf("Month = %d, ", cs.tib_month);
    con_printf("Year = %d\n", cs.tib_year);
    report("The ZLA-DAG is: %d;%d, Month = %d, Year = %d", cs.zla_dag[0], cs.zla_dag[1],
           cs.tib_month, cs.tib_year);

    const char* name = month_name(cs.cor_month);
    con_printf("DATE is: %d / %d / %d,  ", cs.tib_day, cs.tib_month, cs.tib_year);
    con_printf("Corrected Month = %d, %s\n", cs.cor_month, name);
    report("DATE is: %d / %d / %d - Corrected Month = %d, %s\n", cs.tib_day, cs.tib_month,
           cs.tib_year, cs.cor_month, name);

    calc_true_day(cs.tib_day);
    calc_rahu(cs.month_count);
    if (reporting) report_rahu(cs.month_count);
    calc_spyi_zhag();

    con_printf("ril cha = %d;%d\n", cs.ril_cha[0], cs.ril_cha[1]);
    report("ril cha = %d;%d", cs.ril_cha[0], cs.ril_cha[1]);

    show_position("The gza-bar is: ", cs.gza_bar, Shown::places);
    show_position("The nyi-bar is: ", cs.nyi_bar, Shown::with_degrees);
    show_position("The gza-dag is: ", cs.gza_dag, Shown::places);
    show_position("The nyi-dag is: ", cs.nyi_dag, Shown::with_degrees);

    compute_moon();
    const auto& me = moon_end;
    const auto& md = moon_daybreak;
    char moon_line[text_line_size];
    std::snprintf(moon_line, sizeof moon_line,
                  "Moon, Lunar day: %d;%d,%d,%d,%d,%d - Daybreak: %d;%d,%d,%d,%d,%d.", me[0], me[1],
                  me[2], me[3], me[4], me[5], md[0], md[1], md[2], md[3], md[4], md[5]);
    con_printf("%s\n", moon_line);
    if (reporting) write_report_line(moon_line);

    // The display keeps a line for factors that this epoch never sets.
    con_write("General day factors: 0, 0\n");
    report("General day factors: 0, 0");

    calc_planets(cs.spyi_zhag);
    if (reporting) report_planets();

    const char* weekday = weekday_name(cs.weekday_index);
    con_printf("SPYI ZHAG = %d. ", cs.spyi_zhag);
    con_printf("Julian day = %d. ", cs.julian_day);
    con_printf("Western date = %s, %d/%d/%d\n", weekday, cs.west_day, cs.west_month, cs.west_year);
    report("SPYI ZHAG = %d. Julian day = %d. Western date = %s, %d/%d/%d", cs.spyi_zhag,
           cs.julian_day, weekday, cs.west_day, cs.west_month, cs.west_year);

    show_julian_dates();

    // Each display reaches the disk whole, whatever happens to the run; a
    // report that could not be written (a full disk) is said so each time.
    if (reporting && !report_file.flush()) {
        con_write("Error writing target file!\n");
        read_key();
    }
    reporting = false;
}

// The date dialogue; false when the dialogue goes back to the menu (end of
// input, or a date outside the supported range).
bool enter_date() {
    new_screen();
    con_printf("%s\n", epoch_heading());
    con_write("Enter the starting date, month and year: ");
    if (!read_three_numbers(cs.tib_day, cs.tib_month, cs.tib_year)) return false;
    con_write("\n");
    if (!date_in_range(current_date())) {
        con_write(date_range_message);
        return false;
    }
    cs.leap_pending = 0;  // the typed month is always computed afresh
    prepare_month();
    return true;
}

// The steps.  A step whose date would leave the supported range changes
// nothing, so the same lunar day is shown again.

void step_day_forward() {
    TibDate d = current_date();
    ++d.day;
    const bool new_month = d.day == 31;  // only day 31 wraps: a typed day above 30 counts on
    if (new_month) {
        d = next_month(d);
        d.day = 1;
    }
    if (!date_in_range(d)) return;
    set_current_date(d);
    if (new_month) prepare_month();
}

// Backwards through the months, the mirror of the forward walk: from the
// regular half of a doubled month into its intercalary half (same month
// number), and from an intercalary half or an ordinary month into the month
// number before, which, if it is doubled, is entered at its regular half.
void step_day_back() {
    TibDate d = current_date();
    --d.day;
    if (d.day >= 0) {
        set_current_date(d);
        return;
    }
    d.day = 29;
    // A month set up with intercalation index 0 or 1 and no half pending is
    // the regular half of a doubled month.
    const bool regular_half = cs.leap_pending == 0 && cs.zla_dag[1] <= 1;
    if (!regular_half) {
        --d.month;
        if (d.month < 1) {  // month 1 (or a typed 0) steps back into the year before
            d.month += 12;
            --d.year;
        }
    }
    if (!date_in_range(d)) return;
    set_current_date(d);
    cs.leap_pending = 0;
    prepare_month();  // calc_zla_dag afresh; a doubled month gives its intercalary half
    if (!regular_half && cs.leap_pending == 1) prepare_month();  // ... then its regular half
}

void step_month() {
    const TibDate d = next_month(current_date());
    if (!date_in_range(d)) return;
    set_current_date(d);
    prepare_month();
}

void step_year() {
    TibDate d = current_date();
    ++d.year;
    if (!date_in_range(d)) return;
    set_current_date(d);
    cs.leap_pending = 0;
    prepare_month();
}

// report.dat is created at the first R of the run and stays open to its
// end.
void start_report() {
    if (!report_file.is_open()) {
        open_report();
        if (!report_file.is_open()) return;  // reporting stays off
    }
    reporting = true;
}

}  // namespace

void open_report() {
    if (report_file.create_direct("report.dat")) return;
    con_write("Error opening target file!\n");
    read_key();
}

void calendar_cycle() {
    if (!enter_date()) return;
    for (;;) {
        show_lunar_day();
        con_write(
            "\nNew date, Tshespa/lunar day, Month, Year, Report, Previous lunar day, Exit\n\n");
        const int key = read_key();
        con_write("\n");
        switch (key) {
            case 'N':
            case 'n':
                if (!enter_date()) return;
                break;
            case 'T':
            case 't':
                step_day_forward();
                break;
            case 'P':
            case 'p':
                step_day_back();
                break;
            case 'M':
            case 'm':
                step_month();
                break;
            case 'Y':
            case 'y':
                step_year();
                break;
            case 'R':
            case 'r':
                start_report();
                break;
            case 'E':
            case 'e':
            case key_end:  // no further key: leave as with E
                return;
            default:  // no command: the same lunar day again
                break;
        }
    }
}
