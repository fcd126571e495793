// SPDX-License-Identifier: MIT
// Months of the Tsurphu calendar, computed by the engine exactly as the
// calendar writer computes them.
//
// The lunation n of a month follows from b, the months since month 3
// of the epoch year, by the intercalation rule (engine/month.h): a doubled
// month's intercalary half has count n - 1, its delayed half n.
// Counts are consecutive, so every count is exactly one month, and a
// month's start follows from its count alone.
#include "lib/tsurphu_months.h"

#include <stdexcept>

#include "arith/residue.h"
#include "engine/civil_day.h"
#include "engine/day_positions.h"
#include "engine/epoch.h"
#include "engine/mean.h"
#include "engine/month.h"
#include "engine/true_day.h"
#include "lib/months.h"

using namespace tsurphu::core;

namespace tsurphu::detail {

namespace {

constexpr const Epoch& epoch = epoch_1852;

MonthRef ref_of(int64_t b, MonthKind kind, int64_t n) {
    MonthRef r;
    r.year = static_cast<int32_t>(epoch.year + floor_div(b + 2, 12));
    r.month = static_cast<int32_t>(residue(b + 2, 12) + 1);
    r.kind = kind;
    r.lunation = n;
    return r;
}

// The start of month `ref`, from its lunation.
MonthStart start_of(const MonthRef& ref) {
    return month_start(epoch, static_cast<int32_t>(ref.lunation));
}

}  // namespace

MonthRef tsurphu_month_of_lunation(int64_t n) {
    // b x 67 / 65 grows by about 1.03 a month: the estimate is within one.
    const int64_t estimate = floor_div(65 * n - epoch.zla_dag_add, 67);
    for (int64_t b = estimate - 2; b <= estimate + 2; ++b) {
        const Intercalation i = intercalation(epoch, b);
        const int64_t c = i.lunation;
        const bool doubled = doubles_month(i.index);
        if (c == n) return ref_of(b, doubled ? MonthKind::delayed : MonthKind::normal, n);
        if (doubled && c - 1 == n) return ref_of(b, MonthKind::intercalary, n);
    }
    throw std::logic_error("tsurphu: no month for a month count");
}

NamedMonths tsurphu_months_named(int32_t y, int32_t m) {
    const int64_t b = (int64_t{y} - epoch.year) * 12 + m - 3;  // month m of year y
    const Intercalation i = intercalation(epoch, b);
    if (!doubles_month(i.index)) return {{ref_of(b, MonthKind::normal, i.lunation)}, 1};
    return {{ref_of(b, MonthKind::intercalary, i.lunation - 1),
             ref_of(b, MonthKind::delayed, i.lunation)},
            2};
}

std::vector<MonthRef> tsurphu_year_months(int32_t y) {
    std::vector<MonthRef> months;
    for (int32_t m = 1; m <= 12; ++m) {
        const NamedMonths named = tsurphu_months_named(y, m);
        months.insert(months.end(), named.month.begin(), named.month.begin() + named.count);
    }
    return months;
}

namespace {

LunarDayEnd end_in(const MonthRef& ref, int32_t d) {
    const MonthStart start = start_of(ref);
    return lunar_day_end(epoch, start, month_means(epoch, start), d);
}

}  // namespace

JulianDay tsurphu_day_1_end(int64_t n) {
    return end_in(tsurphu_month_of_lunation(n), 1).julian_day;
}

JulianDay tsurphu_day_30_end(int64_t n) {
    return end_in(tsurphu_month_of_lunation(n), 30).julian_day;
}

namespace {

// The lunation whose month names civil day jd, give or take one: lunar
// day k (30 to a month) ends near general day k x 2806587 / 2851200, and
// general day 0 is Julian day jd_offset.
int64_t estimated_lunation(JulianDay jd) {
    return floor_div(floor_div((jd - epoch.jd_offset) * 2851200, 2806587), 30);
}

}  // namespace

MonthPlan tsurphu_plan_month_alone(int64_t n) {
    MonthPlan plan;
    plan.ref = tsurphu_month_of_lunation(n);
    plan.entries = month_entry_values(epoch, start_of(plan.ref));
    for (size_t d = 0; d <= 30; ++d) plan.ends[d] = plan.entries[d].own.julian_day;
    return plan;
}

void tsurphu_plan_next(MonthPlan& plan) {
    plan.next = tsurphu_month_of_lunation(plan.ref.lunation + 1);
    plan.next_day_1 = end_in(plan.next, 1).julian_day;
}

namespace {

// Where lunar days end, by their count since the epoch month's start,
// k = 30 n + d (lunation n, lunar day d 1..30); each month is prepared
// when a day of it is first asked for.
class LunarDays {
  public:
    LunarDays() = default;
    // Month `ref` prepared already.
    explicit LunarDays(const MonthRef& ref)
        : prepared_(true), ref_(ref), start_(start_of(ref)), means_(month_means(epoch, start_)) {}

    LunarDayEnd end(int64_t k) {
        const int64_t n = floor_div(k - 1, 30);
        if (n != ref_.lunation || !prepared_) {
            ref_ = tsurphu_month_of_lunation(n);
            start_ = start_of(ref_);
            means_ = month_means(epoch, start_);
            prepared_ = true;
        }
        return lunar_day_end(epoch, start_, means_, static_cast<int32_t>(k - 30 * n));
    }
    // The month of the lunar day asked for last, and its start.
    const MonthRef& month() const { return ref_; }
    const MonthStart& start() const { return start_; }

  private:
    bool prepared_ = false;
    MonthRef ref_;
    MonthStart start_{};
    MonthMeans means_{};
};

// Adds to `plan` the lunar days after lunar day k (its own, k = 30 n + d)
// that end on the same civil day, plan.end, through day 1 of the next
// month.
void add_omitted_after(DayPlan& plan, int64_t k, LunarDays& days) {
    const int64_t n = plan.ref.lunation;
    for (int64_t j = k + 1;; ++j) {
        if (days.end(j).julian_day != plan.end) break;
        if (floor_div(j - 1, 30) != n) {
            plan.next_day_1 = true;
            plan.next = days.month();
            break;
        }
        if (plan.omitted_count == static_cast<int32_t>(plan.omitted.size()))
            throw std::logic_error("tsurphu: too many lunar days omitted within a day");
        plan.omitted[static_cast<size_t>(plan.omitted_count++)] = static_cast<int32_t>(j - 30 * n);
    }
}

}  // namespace

DayPlan tsurphu_plan_day(JulianDay jd) {
    // The lunar day k that names jd: the day before it ends before jd, k
    // itself on jd or after.  The estimate, from the mean lunar day taken
    // half a lunar day early, is k itself for some 62% of days and the day
    // before k for 36% (then the end found first is the one before);
    // 2% are the day after k.
    LunarDays days;
    int64_t k = floor_div((jd - epoch.jd_offset) * 2851200 - 2806587 / 2, 2806587) + 1;
    LunarDayEnd end = days.end(k);
    LunarDayEnd before;
    bool have_before = false;
    while (end.julian_day < jd) {
        before = end;
        have_before = true;
        end = days.end(++k);
    }
    if (!have_before) before = days.end(k - 1);
    while (before.julian_day >= jd) {
        --k;
        end = before;
        before = days.end(k - 1);
    }
    const int64_t n = floor_div(k - 1, 30);
    DayPlan plan;
    plan.ref = days.month().lunation == n ? days.month() : tsurphu_month_of_lunation(n);
    plan.lunar_day = static_cast<int32_t>(k - 30 * n);
    plan.end = end.julian_day;
    plan.before = before.julian_day;
    plan.entry = entry_values(plan.lunar_day, end, before);
    if (end.julian_day == jd) add_omitted_after(plan, k, days);
    return plan;
}

DayPlan tsurphu_plan_lunar_day(const MonthRef& ref, int32_t d) {
    // Lunar days d and d - 1 of the month, or for d = 1 day 30 of the month
    // before as that month computes it, and those after d that end on the
    // same civil day.
    LunarDays days(ref);
    const int64_t k = 30 * ref.lunation + d;
    const LunarDayEnd end = days.end(k);
    const LunarDayEnd before = d == 1 ? day_before_month(epoch, days.start()) : days.end(k - 1);
    DayPlan plan;
    plan.ref = ref;
    plan.lunar_day = d;
    plan.end = end.julian_day;
    plan.before = before.julian_day;
    plan.entry = entry_values(d, end, before);
    add_omitted_after(plan, k, days);
    return plan;
}

MonthPlan tsurphu_plan_month_of_jd(JulianDay jd, JulianDay through) {
    // The month's plan holds where the month before ends (ends[0]) and where
    // it ends itself (ends[30]): the estimate's plan tells which way to go.
    // The next month matters only to the month's last civil day.
    int64_t n = estimated_lunation(jd);
    for (;;) {
        MonthPlan plan = tsurphu_plan_month_alone(n);
        if (jd > plan.ends[30]) {
            ++n;
        } else if (jd <= plan.ends[0]) {
            --n;
        } else {
            if (through >= plan.ends[30]) tsurphu_plan_next(plan);
            return plan;
        }
    }
}

}  // namespace tsurphu::detail
