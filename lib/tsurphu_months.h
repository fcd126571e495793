// SPDX-License-Identifier: MIT
// The Tsurphu months as the engine computes them (tsurphu_months.cpp): the
// functions behind the Tsurphu calendar of the library
// (tsurphu_calendar.cpp).  Each reads and writes the calling thread's
// calculation context, set up by a CallContext.  Internal to the library.
#pragma once

#include <cstdint>
#include <vector>

#include "lib/months.h"

namespace tsurphu::detail {

// The month of lunation n.
MonthRef tsurphu_month_of_lunation(int64_t n);
// The months of Tibetan year y in calendar order.
std::vector<MonthRef> tsurphu_year_months(int32_t y);
// Month m of year y: one month, or a doubled month's two halves.
NamedMonths tsurphu_months_named(int32_t y, int32_t m);
// The civil days on which lunar days 30 and 1 of lunation n end.
core::JulianDay tsurphu_day_30_end(int64_t n);
core::JulianDay tsurphu_day_1_end(int64_t n);
// The plan of lunation n without the next month, and the next month's
// lunar day 1 added to it.
MonthPlan tsurphu_plan_month_alone(int64_t n);
void tsurphu_plan_next(MonthPlan& plan);
// As TraditionCalendar::plan_month_of_jd and plan_day (lib/months.h).
MonthPlan tsurphu_plan_month_of_jd(core::JulianDay jd, core::JulianDay through);
DayPlan tsurphu_plan_day(core::JulianDay jd);
DayPlan tsurphu_plan_lunar_day(const MonthRef& ref, int32_t d);

}  // namespace tsurphu::detail
