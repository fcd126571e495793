// SPDX-License-Identifier: MIT
// The Phugpa calendar behind the library's calendar interface: the months
// and lunar days of engine/phugpa, and the Phugpa New Year.
#include <algorithm>
#include <stdexcept>

#include "engine/phugpa.h"
#include "lib/months.h"

using namespace tsurphu::core;

namespace tsurphu::detail {

namespace {

MonthRef phugpa_ref(const phugpa::Month& m) {
    MonthRef r;
    r.year = m.year;
    r.month = m.month;
    r.kind = m.kind == phugpa::MonthKind::intercalary ? MonthKind::intercalary
             : m.kind == phugpa::MonthKind::delayed   ? MonthKind::delayed
                                                      : MonthKind::normal;
    r.lunation = m.lunation;
    return r;
}

struct Phugpa {
    static constexpr Tradition tradition = Tradition::phugpa;

    static MonthRef month_of_lunation(int64_t n) {
        return phugpa_ref(phugpa::month_of_lunation(n));
    }

    static std::vector<MonthRef> year_months(int32_t y) {
        std::vector<MonthRef> months;
        for (const phugpa::Month& m : phugpa::months_of_year(y)) months.push_back(phugpa_ref(m));
        return months;
    }

    static NamedMonths months_named(int32_t y, int32_t m) {
        NamedMonths named{};
        for (const phugpa::Month& month : phugpa::months_of_year(y))
            if (month.month == m)
                named.month[static_cast<size_t>(named.count++)] = phugpa_ref(month);
        return named;
    }

    static MonthPlan plan_month_alone(int64_t n) {
        MonthPlan plan;
        plan.ref = month_of_lunation(n);
        plan.ends = phugpa::month_ends(n);
        return plan;
    }

    static void plan_next(MonthPlan& plan) {
        plan.next = month_of_lunation(plan.ref.lunation + 1);
        plan.next_day_1 = phugpa::day_end_jd(plan.ref.lunation + 1, 1);
    }

    static MonthPlan plan_month_of_jd(JulianDay jd, JulianDay /*through*/) {
        MonthPlan plan = plan_month_alone(phugpa::lunation_of_jd(jd));
        plan_next(plan);
        return plan;
    }

    // Civil day jd's month is known at once, its lunar day from the mean
    // lunar day (30 to a mean month of 29.530589 days).
    static DayPlan plan_day(JulianDay jd) {
        const int64_t n = phugpa::lunation_of_jd(jd);
        const auto end_of = [n](int32_t d) {
            return d == 0 ? phugpa::day_end_jd(n - 1, 30) : phugpa::day_end_jd(n, d);
        };
        // end_of(0) < jd <= end_of(30): the search stays within the month.
        const JulianDay start = end_of(0);
        auto d =
            static_cast<int32_t>(std::clamp<int64_t>((jd - start) * 30000000 / 29530589, 1, 30));
        JulianDay end = end_of(d);
        while (end < jd) end = end_of(++d);
        JulianDay before = end_of(d - 1);
        while (before >= jd) {
            --d;
            end = before;
            before = end_of(d - 1);
        }
        DayPlan plan;
        plan.ref = month_of_lunation(n);
        plan.lunar_day = d;
        plan.end = end;
        plan.before = before;
        plan.month_before = start;
        if (end == jd) add_omitted_after(plan, end_of);
        return plan;
    }

    // Lunar days d and d - 1 of the month (for d = 1, day 30 of the month
    // before), and those after d that end on the same civil day.
    static DayPlan plan_lunar_day(const MonthRef& ref, int32_t d) {
        const int64_t n = ref.lunation;
        const auto end_of = [n](int32_t k) {
            return k == 0 ? phugpa::day_end_jd(n - 1, 30) : phugpa::day_end_jd(n, k);
        };
        DayPlan plan;
        plan.ref = ref;
        plan.lunar_day = d;
        plan.end = end_of(d);
        plan.before = end_of(d - 1);
        // Only a first month's days need it: their New Year is the civil
        // day after it.
        if (is_first_month(ref)) plan.month_before = d == 1 ? plan.before : end_of(0);
        add_omitted_after(plan, end_of);
        return plan;
    }

    // Adds to `plan` the lunar days after its own that end on the same
    // civil day, plan.end, through day 1 of the next month; end_of(j) is
    // where lunar day j of the month ends.
    template <class EndOf>
    static void add_omitted_after(DayPlan& plan, const EndOf& end_of) {
        const int64_t n = plan.ref.lunation;
        int32_t j = plan.lunar_day + 1;
        for (; j <= 30 && end_of(j) == plan.end; ++j) {
            if (plan.omitted_count == static_cast<int32_t>(plan.omitted.size()))
                throw std::logic_error("phugpa: too many lunar days omitted within a day");
            plan.omitted[static_cast<size_t>(plan.omitted_count++)] = j;
        }
        if (j > 30 && phugpa::day_end_jd(n + 1, 1) == plan.end) {
            plan.next_day_1 = true;
            plan.next = month_of_lunation(n + 1);
        }
    }

    // The observed New Year is the day after the one on which the old
    // year's last lunar day ends: the first civil day of the first month,
    // whichever lunar day names it.
    static JulianDay observed_new_year_jd(int64_t first_lunation) {
        return phugpa::day_end_jd(first_lunation - 1, 30) + 1;
    }
    static JulianDay observed_new_year_of_plan(const MonthPlan& first) { return first.ends[0] + 1; }
    static JulianDay observed_new_year_after(const MonthPlan& last) { return last.ends[30] + 1; }
    static bool is_observed_new_year(const DayPlan& plan, JulianDay jd) {
        return is_first_month(plan.ref) && jd == plan.month_before + 1;
    }

    static int64_t day_30_end(int64_t n) { return phugpa::day_end_jd(n, 30); }
    static const Range& range() {
        // Made once (thread-safe initialisation).
        static const Range r = range_of(year_months, day_30_end);
        return r;
    }
    static constexpr int64_t first_day = -42694;  // 9 Feb 1853
    static constexpr int64_t last_day = 2933162;  // 22 Sep 10000

    // The published reckoning gives no day notes and no true moon for the
    // mansion, yoga and karana.
    static constexpr bool day_notes = false;
    static constexpr bool entries = false;
};

}  // namespace

constinit const TraditionCalendar phugpa_calendar = calendar_from<Phugpa>();

}  // namespace tsurphu::detail
