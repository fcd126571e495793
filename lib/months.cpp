// SPDX-License-Identifier: MIT
// The months of both traditions behind one set of functions, and the
// civil days a month names.
#include "lib/months.h"

#include <algorithm>
#include <stdexcept>

#include "engine/phugpa.h"

namespace tsurphu::detail {

// The Tsurphu months (tsurphu_months.cpp).
MonthRef tsurphu_month_of_lunation(int64_t n);
std::vector<MonthRef> tsurphu_year_months(int32_t y);
int64_t tsurphu_day_30_end(int64_t n);
int64_t tsurphu_day_1_end(int64_t n);
MonthPlan tsurphu_plan_month_alone(int64_t n);
void tsurphu_plan_next(MonthPlan& plan);
MonthPlan tsurphu_plan_month_of_jd(int64_t jd, int64_t through);
DayPlan tsurphu_plan_day(int64_t jd);

namespace {

MonthRef phugpa_ref(const phugpa::Month& m) {
    MonthRef r;
    r.year = m.year;
    r.month = m.month;
    r.kind = !m.doubled                            ? MonthKind::normal
             : m.half == phugpa::Half::intercalary ? MonthKind::intercalary
                                                   : MonthKind::delayed;
    r.lunation = m.lunation;
    return r;
}

// Phugpa's plan of civil day jd: its month is known at once, its lunar
// day from the mean lunar day (30 to a mean month of 29.530589 days).
DayPlan phugpa_plan_day(int64_t jd) {
    const int64_t n = phugpa::lunation_of_jd(jd);
    const auto end_of = [n](int32_t d) {
        return d == 0 ? phugpa::day_end_jd(n - 1, 30) : phugpa::day_end_jd(n, d);
    };
    // end_of(0) < jd <= end_of(30): the search stays within the month.
    const int64_t start = end_of(0);
    auto d = static_cast<int32_t>(std::clamp<int64_t>((jd - start) * 30000000 / 29530589, 1, 30));
    int64_t end = end_of(d);
    while (end < jd) end = end_of(++d);
    int64_t before = end_of(d - 1);
    while (before >= jd) {
        --d;
        end = before;
        before = end_of(d - 1);
    }
    DayPlan plan;
    plan.ref = phugpa_ref(phugpa::month_of_lunation(n));
    plan.lunar_day = d;
    plan.end = end;
    plan.before = before;
    plan.month_before = start;
    if (end == jd) {
        int32_t j = d + 1;
        for (; j <= 30 && end_of(j) == jd; ++j) {
            if (plan.omitted_count == static_cast<int32_t>(plan.omitted.size()))
                throw std::logic_error("phugpa: too many lunar days omitted within a day");
            plan.omitted[static_cast<size_t>(plan.omitted_count++)] = j;
        }
        if (j > 30 && phugpa::day_end_jd(n + 1, 1) == jd) {
            plan.next_day_1 = true;
            plan.next = phugpa_ref(phugpa::month_of_lunation(n + 1));
        }
    }
    return plan;
}

}  // namespace

DayPlan plan_day(Tradition t, int64_t jd) {
    return t == Tradition::tsurphu ? tsurphu_plan_day(jd) : phugpa_plan_day(jd);
}

MonthRef month_of_lunation(Tradition t, int64_t n) {
    if (t == Tradition::phugpa) return phugpa_ref(phugpa::month_of_lunation(n));
    return tsurphu_month_of_lunation(n);
}

std::vector<MonthRef> year_months(Tradition t, int32_t y) {
    if (t == Tradition::tsurphu) return tsurphu_year_months(y);
    std::vector<MonthRef> months;
    for (const phugpa::Month& m : phugpa::months_of_year(y)) months.push_back(phugpa_ref(m));
    return months;
}

MonthPlan plan_month_alone(Tradition t, int64_t n) {
    if (t == Tradition::tsurphu) return tsurphu_plan_month_alone(n);
    MonthPlan plan;
    plan.ref = month_of_lunation(t, n);
    plan.ends = phugpa::month_ends(n);
    return plan;
}

void plan_next(Tradition t, MonthPlan& plan) {
    if (t == Tradition::tsurphu) return tsurphu_plan_next(plan);
    plan.next = month_of_lunation(t, plan.ref.lunation + 1);
    plan.next_day_1 = phugpa::day_end_jd(plan.ref.lunation + 1, 1);
}

void take_next(MonthPlan& plan, const MonthPlan& next) {
    plan.next = next.ref;
    plan.next_day_1 = next.ends[1];
}

MonthPlan plan_month(Tradition t, int64_t n) {
    MonthPlan plan = plan_month_alone(t, n);
    plan_next(t, plan);
    return plan;
}

MonthPlan plan_month_of_jd(Tradition t, int64_t jd, int64_t through) {
    if (t == Tradition::tsurphu) return tsurphu_plan_month_of_jd(jd, through);
    return plan_month(t, phugpa::lunation_of_jd(jd));
}

int64_t losar_jd(Tradition t, const MonthPlan& first) {
    // Phugpa: the day after the one on which the old year's last lunar day
    // ends.  Tsurphu: the civil day of lunar day 1 (the second of a doubled
    // one), or, when it is omitted, the civil day within which it falls.
    if (t == Tradition::phugpa) return first.ends[0] + 1;
    return first.ends[1];
}

int64_t new_year_jd(Tradition t, int64_t first_lunation) {
    // As losar_jd reads them from the plan: ends[0] + 1, or ends[1].
    if (t == Tradition::phugpa) return phugpa::day_end_jd(first_lunation - 1, 30) + 1;
    return tsurphu_day_1_end(first_lunation);
}

const Range& range(Tradition t) {
    // Made once per tradition (thread-safe initialisation), in the calling
    // thread's context.
    static const Range tsurphu_range = [] {
        Range r{};
        r.first_lunation = tsurphu_year_months(first_year).front().lunation;
        r.last_lunation = tsurphu_year_months(last_year).back().lunation;
        r.first_jd = tsurphu_day_30_end(r.first_lunation - 1) + 1;
        r.last_jd = tsurphu_day_30_end(r.last_lunation);
        return r;
    }();
    static const Range phugpa_range = [] {
        Range r{};
        r.first_lunation = phugpa::months_of_year(first_year).front().lunation;
        r.last_lunation = phugpa::months_of_year(last_year).back().lunation;
        r.first_jd = phugpa::day_end_jd(r.first_lunation - 1, 30) + 1;
        r.last_jd = phugpa::day_end_jd(r.last_lunation, 30);
        return r;
    }();
    return t == Tradition::phugpa ? phugpa_range : tsurphu_range;
}

}  // namespace tsurphu::detail
