// SPDX-License-Identifier: MIT
// The Tsurphu calendar behind the library's calendar interface: the months
// of tsurphu_months.cpp, and the Tsurphu New Year.
#include "lib/months.h"
#include "lib/tsurphu_months.h"

namespace tsurphu::detail {

namespace {

bool is_first_month(const MonthRef& ref) {
    return ref.month == 1 && ref.kind != MonthKind::delayed;
}

// The observed New Year is the civil day of lunar day 1 of the first month
// (the second of a doubled one), or, when that lunar day is omitted, the
// civil day within which it falls: the last civil day of the old year's
// last month.  (years.dat's New Year is the day after it then.)
int64_t observed_new_year_jd(int64_t first_lunation) {
    return tsurphu_day_1_end(first_lunation);
}

int64_t observed_new_year_of_plan(const MonthPlan& first) {
    return first.ends[1];
}

int64_t observed_new_year_after(const MonthPlan& last) {
    return last.next_day_1;
}

bool is_observed_new_year(const DayPlan& plan, int64_t jd) {
    if (jd != plan.end) return false;
    return (is_first_month(plan.ref) && plan.lunar_day == 1) ||
           (plan.next_day_1 && is_first_month(plan.next));
}

const Range& range() {
    // Made once (thread-safe initialisation), in the calling thread's context.
    static const Range r = [] {
        Range r{};
        r.first_lunation = tsurphu_year_months(first_year).front().lunation;
        r.last_lunation = tsurphu_year_months(last_year).back().lunation;
        r.first_jd = tsurphu_day_30_end(r.first_lunation - 1) + 1;
        r.last_jd = tsurphu_day_30_end(r.last_lunation);
        return r;
    }();
    return r;
}

}  // namespace

constinit const TraditionCalendar tsurphu_calendar = {
    .tradition = Tradition::tsurphu,
    .month_of_lunation = tsurphu_month_of_lunation,
    .year_months = tsurphu_year_months,
    .plan_month_alone = tsurphu_plan_month_alone,
    .plan_next = tsurphu_plan_next,
    .plan_month_of_jd = tsurphu_plan_month_of_jd,
    .plan_day = tsurphu_plan_day,
    .observed_new_year_jd = observed_new_year_jd,
    .observed_new_year_of_plan = observed_new_year_of_plan,
    .observed_new_year_after = observed_new_year_after,
    .is_observed_new_year = is_observed_new_year,
    .range = range,
    .first_day = -42694,
    .last_day = 2933162,
    .day_notes = true,
    .entries = true,
};

}  // namespace tsurphu::detail
