// SPDX-License-Identifier: MIT
// The calendar of a tradition, and what is made of any tradition's months
// alike.
#include "lib/months.h"

#include <stdexcept>
#include <string>

namespace tsurphu::detail {

const TraditionCalendar& calendar_of(Tradition t) {
    switch (t) {
        case Tradition::tsurphu:
            return tsurphu_calendar;
        case Tradition::phugpa:
            return phugpa_calendar;
    }
    // Reached only by a value cast to Tradition from outside its enumerators.
    throw std::invalid_argument("tsurphu: not a tradition (Tradition " +
                                std::to_string(static_cast<int>(t)) + ")");
}

Range range_of(std::vector<MonthRef> (*year_months)(int32_t),
               core::JulianDay (*day_30_end)(int64_t)) {
    Range r{};
    r.first_lunation = year_months(first_year).front().lunation;
    r.last_lunation = year_months(last_year).back().lunation;
    // The range opens the day after lunar day 30 of the preceding month ends: if that is day 1000,
    // first_jd is 1001.
    r.first_jd = day_30_end(r.first_lunation - 1) + 1;
    r.last_jd = day_30_end(r.last_lunation);
    return r;
}

void take_next(MonthPlan& plan, const MonthPlan& next) {
    plan.next = next.ref;
    // When this equals plan.ends[30], the next month's day 1 is omitted and append_days lists it
    // on this month's last civil day.
    plan.next_day_1 = next.ends[1];
}

MonthPlan plan_month(const TraditionCalendar& c, int64_t n) {
    MonthPlan plan = c.plan_month_alone(n);
    // append_days reads next and next_day_1, so they must be filled before the plan is used;
    // for_each_day mostly gets them through take_next instead.
    c.plan_next(plan);
    return plan;
}

}  // namespace tsurphu::detail
