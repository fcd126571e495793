// SPDX-License-Identifier: MIT
// The lunar-day explorer: one lunar day with every value of its chain, and
// single keys that step by day, month and year or copy a display into
// report.dat.
#include "app/explorer.h"

#include <array>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>

#include "app/console.h"
#include "app/dialogue.h"
#include "app/list_display.h"
#include "engine/month.h"
#include "output/planet_lines.h"
#include "output/run_files.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace tsurphu::app {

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

void compute_moon(const RunState& s) {
    const int32_t r4 = epoch_nyi_frac;
    clear_gen(moon_end);
    moon_end[1] = 54;  // the moon gains 0;54 on the sun in each lunar day
    mul_gen(moon_end, moon_end, s.tib_day, 27, r4);
    add_gen(moon_end, s.lunar.nyi_dag, moon_end, 27, r4);
    // The part of the civil day from daybreak to the end of the lunar day,
    // read as the moon's motion at one mansion a day (all six places of
    // gza_dag are copied, so nothing needs clearing first).
    moon_daybreak = s.lunar.gza_dag;
    moon_daybreak[0] = 0;
    moon_daybreak[4] =
        moon_daybreak[4] * epoch_nyi_frac / epoch_gza_frac;  // 44ths to 38ths, truncated
    sub_gen(moon_daybreak, moon_end, moon_daybreak, 27, r4);
}

// Julian date of the moment w (places 1..4: the part of the civil day,
// place 4 in gza_frac-ths) on civil day `day`, whose start lies
// 91/360 + 7/24 of a day before the Julian day number; sums in this order.
double julian_moment(JulianDay day, const List5& w) {
    const double base = (static_cast<double>(day) - 91.0 / 360.0) - 7.0 / 24.0;
    return base + w[1] / 60.0 + w[2] / 3600.0 + w[3] / 21600.0 + w[4] / (21600.0 * epoch_gza_frac);
}

// Steps 14 and 15: the Julian dates of the mean and the true end of the
// lunar day.  The mean end lies on the same civil day as the true end or
// on a neighbour; any other difference is reported, and the mean is then
// dated on the true end's civil day.
void show_julian_dates(const RunState& s) {
    const JulianDay jd = s.julian_day;
    const double true_end = julian_moment(jd, s.lunar.gza_dag);
    const int32_t b = s.lunar.gza_bar[0];  // weekday of the mean end, 0..6
    const int32_t t = s.lunar.gza_dag[0];  // weekday of the true end, 0..6
    JulianDay mean_day = jd;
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
    const double mean_end = julian_moment(mean_day, s.lunar.gza_bar);
    con_printf("Julian tithi time, mean: %f, true: %f\n", mean_end, true_end);
    report("Julian tithi time, mean: %f, true: %f\n", mean_end, true_end);
}

// One display of the lunar day tib_day of the month already set up.
void show_lunar_day(RunState& s) {
    const char* heading = epoch_heading(s);
    new_screen();
    con_printf("%s\n", heading);
    report("\n%s\n", heading);

    con_printf("\nThe ZLA-DAG is: %d;%d, ", s.zla_dag[0], s.zla_dag[1]);
    con_printf("Month = %d, ", s.tib_month);
    con_printf("Year = %d\n", s.tib_year);
    report("The ZLA-DAG is: %d;%d, Month = %d, Year = %d", s.zla_dag[0], s.zla_dag[1], s.tib_month,
           s.tib_year);

    const char* name = month_name(s.cor_month);
    con_printf("DATE is: %d / %d / %d,  ", s.tib_day, s.tib_month, s.tib_year);
    con_printf("Corrected Month = %d, %s\n", s.cor_month, name);
    report("DATE is: %d / %d / %d - Corrected Month = %d, %s\n", s.tib_day, s.tib_month, s.tib_year,
           s.cor_month, name);

    calc_true_day(s);
    calc_rahu(s);
    if (reporting) report_rahu(s.epoch, s.lunation, s.rahu);
    calc_spyi_zhag(s);

    con_printf("ril cha = %d;%d\n", s.ril_cha[0], s.ril_cha[1]);
    report("ril cha = %d;%d", s.ril_cha[0], s.ril_cha[1]);

    show_position("The gza-bar is: ", s.lunar.gza_bar, Shown::places);
    show_position("The nyi-bar is: ", s.lunar.nyi_bar, Shown::with_degrees);
    show_position("The gza-dag is: ", s.lunar.gza_dag, Shown::places);
    show_position("The nyi-dag is: ", s.lunar.nyi_dag, Shown::with_degrees);

    compute_moon(s);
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

    calc_planets(s);
    if (reporting) report_planets(s.planets);

    const char* weekday = weekday_name(s.weekday_index);
    con_printf("SPYI ZHAG = %d. ", s.spyi_zhag);
    con_printf("Julian day = %" PRId64 ". ", s.julian_day);
    con_printf("Western date = %s, %d/%d/%d\n", weekday, s.west_day, s.west_month, s.west_year);
    report("SPYI ZHAG = %d. Julian day = %" PRId64 ". Western date = %s, %d/%d/%d", s.spyi_zhag,
           s.julian_day, weekday, s.west_day, s.west_month, s.west_year);

    show_julian_dates(s);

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
bool enter_date(RunState& s) {
    new_screen();
    con_printf("%s\n", epoch_heading(s));
    con_write("Enter the starting date, month and year: ");
    if (!read_three_numbers(s.tib_day, s.tib_month, s.tib_year)) return false;
    con_write("\n");
    if (!date_in_range(current_date(s))) {
        con_write(date_range_message);
        return false;
    }
    s.leap_pending = 0;  // the typed month is always computed afresh
    prepare_month(s);
    return true;
}

// The steps.  A step whose date would leave the supported range changes
// nothing, so the same lunar day is shown again.

void step_day_forward(RunState& s) {
    TibDate d = current_date(s);
    ++d.day;
    const bool new_month = d.day == 31;  // only day 31 wraps: a typed day above 30 counts on
    if (new_month) {
        d = next_month(s, d);
        d.day = 1;
    }
    if (!date_in_range(d)) return;
    set_current_date(s, d);
    if (new_month) prepare_month(s);
}

// Backwards through the months, the mirror of the forward walk: from the
// delayed half of a doubled month into its intercalary half (same month
// number), and from an intercalary half or an ordinary month into the month
// number before, which, if it is doubled, is entered at its delayed half.
void step_day_back(RunState& s) {
    TibDate d = current_date(s);
    --d.day;
    if (d.day >= 0) {
        set_current_date(s, d);
        return;
    }
    d.day = 29;
    // A month set up with intercalation index 0 or 1 and no half pending is
    // the delayed half of a doubled month.
    const bool delayed_half = s.leap_pending == 0 && doubles_month(s.zla_dag[1]);
    if (!delayed_half) {
        --d.month;
        if (d.month < 1) {  // month 1 (or a typed 0) steps back into the year before
            d.month += 12;
            --d.year;
        }
    }
    if (!date_in_range(d)) return;
    set_current_date(s, d);
    s.leap_pending = 0;
    prepare_month(s);  // the lunation afresh; a doubled month gives its intercalary half
    if (!delayed_half && s.leap_pending == 1) prepare_month(s);  // ... then its delayed half
}

void step_month(RunState& s) {
    const TibDate d = next_month(s, current_date(s));
    if (!date_in_range(d)) return;
    set_current_date(s, d);
    prepare_month(s);
}

void step_year(RunState& s) {
    TibDate d = current_date(s);
    ++d.year;
    if (!date_in_range(d)) return;
    set_current_date(s, d);
    s.leap_pending = 0;
    prepare_month(s);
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

void calendar_cycle(RunState& s) {
    if (!enter_date(s)) return;
    for (;;) {
        show_lunar_day(s);
        con_write(
            "\nNew date, Tshespa/lunar day, Month, Year, Report, Previous lunar day, Exit\n\n");
        const int key = read_key();
        con_write("\n");
        switch (key) {
            case 'N':
            case 'n':
                if (!enter_date(s)) return;
                break;
            case 'T':
            case 't':
                step_day_forward(s);
                break;
            case 'P':
            case 'p':
                step_day_back(s);
                break;
            case 'M':
            case 'm':
                step_month(s);
                break;
            case 'Y':
            case 'y':
                step_year(s);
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

}  // namespace tsurphu::app
