// SPDX-License-Identifier: MIT
// The Tsurphu calendar behind the library's calendar interface: the months
// of tsurphu_months.cpp, and the Tsurphu New Year.
#include "lib/months.h"
#include "lib/tsurphu_months.h"

using tsurphu::core::JulianDay;

namespace tsurphu::detail {

namespace {

struct Tsurphu {
    static constexpr Tradition tradition = Tradition::tsurphu;
    static constexpr auto month_of_lunation = tsurphu_month_of_lunation;
    static constexpr auto year_months = tsurphu_year_months;
    static constexpr auto months_named = tsurphu_months_named;
    static constexpr auto plan_month_alone = tsurphu_plan_month_alone;
    static constexpr auto plan_next = tsurphu_plan_next;
    static constexpr auto plan_month_of_jd = tsurphu_plan_month_of_jd;
    static constexpr auto plan_day = tsurphu_plan_day;
    static constexpr auto plan_lunar_day = tsurphu_plan_lunar_day;

    // The observed New Year is the civil day of lunar day 1 of the first
    // month (the second of a doubled one), or, when that lunar day is
    // omitted, the civil day within which it falls: the last civil day of
    // the old year's last month.  (years.dat's New Year is the day after
    // it then.)
    static JulianDay observed_new_year_jd(int64_t first_lunation) {
        return tsurphu_day_1_end(first_lunation);
    }
    static JulianDay observed_new_year_of_plan(const MonthPlan& first) { return first.ends[1]; }
    static JulianDay observed_new_year_after(const MonthPlan& last) { return last.next_day_1; }
    static bool is_observed_new_year(const DayPlan& plan, JulianDay jd) {
        if (jd != plan.end) return false;
        return (is_first_month(plan.ref) && plan.lunar_day == 1) ||
               (plan.next_day_1 && is_first_month(plan.next));
    }

    static const Range& range() {
        // Made once (thread-safe initialisation), in the calling thread's
        // context.
        static const Range r = range_of(tsurphu_year_months, tsurphu_day_30_end);
        return r;
    }
    static constexpr int64_t first_day = -42694;  // 9 Feb 1853
    static constexpr int64_t last_day = 2933162;  // 22 Sep 10000

    static constexpr bool day_notes = true;
    static constexpr bool entries = true;
};

}  // namespace

constinit const TraditionCalendar tsurphu_calendar = calendar_from<Tsurphu>();

}  // namespace tsurphu::detail
