// SPDX-License-Identifier: MIT
// The public lookups: each sets up the calling thread's context, finds the
// months it needs and makes their civil days.
#include <tsurphu/calendar.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "lib/errors.h"
#include "lib/months.h"
#include "names/festivals.h"
#include "names/name_tables.h"
#include "testing/hooks.h"

using namespace tsurphu::core;

namespace tsurphu {

namespace {

using namespace std::chrono;
using detail::CallContext;
using detail::day_of_jd;
using detail::DayPlan;
using detail::jd_of;
using detail::MonthPlan;
using detail::throw_date_error;
using detail::throw_range_error;
using detail::TraditionCalendar;

// "8 Mar 10000", for any day however far from the range: the civil date
// is worked out in 64 bits (days since 1970 to year, month and day, of the
// proleptic Gregorian calendar), where <chrono>'s years end at 32767.
std::string date_text(sys_days d) {
    const int64_t n = d.time_since_epoch().count();
    // Days since 1 Mar of the year 0 are n + 719468, split into 400-year
    // eras of 146097 days without forming that sum, which may not fit.
    constexpr int64_t era_days = 146097;
    const int64_t rest = n % era_days < 0 ? n % era_days + era_days : n % era_days;
    const int64_t eras = n / era_days - (n % era_days < 0 ? 1 : 0);
    const int64_t shifted = rest + 719468 % era_days;
    const int64_t era = eras + 719468 / era_days + shifted / era_days;
    const int64_t doe = shifted % era_days;  // day of the era
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return std::to_string(day) + " " + std::string(western_months[(month + 11) % 12]) + " " +
           std::to_string(year);
}

std::string range_text(Tradition t) {
    return "Tibetan years " + std::to_string(first_year) + " to " + std::to_string(last_year) +
           " (" + date_text(first_day(t)) + " to " + date_text(last_day(t)) + ")";
}

[[noreturn]] void out_of_range(const std::string& what, Tradition t) {
    throw_range_error(what + " is outside the calendar's range, " + range_text(t));
}

void check_year(int32_t year, Tradition t) {
    if (year < first_year || year > last_year) out_of_range("year " + std::to_string(year), t);
}

// The Julian day of a civil day of the range; range_error for any other,
// before any arithmetic that could overflow.
JulianDay checked_jd(sys_days d, Tradition t) {
    if (d < first_day(t) || d > last_day(t)) out_of_range(date_text(d), t);
    return jd_of(d);
}

// The civil days month n names.
std::vector<Day> month_days(const TraditionCalendar& c, int64_t n) {
    std::vector<Day> days;
    days.reserve(32);
    detail::append_days(c, detail::plan_month(c, n), days);
    return days;
}

}  // namespace

std::string_view name(Tradition t) noexcept {
    return t == Tradition::phugpa ? "phugpa" : "tsurphu";
}
std::string_view name(MonthKind k) noexcept {
    switch (k) {
        case MonthKind::intercalary:
            return "intercalary";
        case MonthKind::delayed:
            return "delayed";
        default:
            return "normal";
    }
}
std::string_view name(DayKind k) noexcept {
    switch (k) {
        case DayKind::first:
            return "first";
        case DayKind::second:
            return "second";
        default:
            return "normal";
    }
}
std::optional<Tradition> parse_tradition(std::string_view text) noexcept {
    if (text == "tsurphu") return Tradition::tsurphu;
    if (text == "phugpa") return Tradition::phugpa;
    return std::nullopt;
}
std::string_view festival(int32_t month, int32_t lunar_day) noexcept {
    return festival_text(month, lunar_day);
}

std::vector<std::string_view> note_list(const Day& day) {
    std::vector<std::string_view> notes;
    std::string_view rest = day.notes;
    while (!rest.empty()) {
        const size_t comma = rest.find(", ");
        notes.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 2);
    }
    return notes;
}
sys_days first_day(Tradition t) {
    return sys_days{days{detail::calendar_of(t).first_day}};
}

sys_days last_day(Tradition t) {
    return sys_days{days{detail::calendar_of(t).last_day}};
}

Day day_of(sys_days date, const Options& options) {
    const CallContext context(options);
    const TraditionCalendar& c = context.calendar();
    const JulianDay jd = checked_jd(date, c.tradition);
    return detail::day_of_plan(c, c.plan_day(jd), jd);
}

Day day_of(year_month_day date, const Options& options) {
    if (!date.ok()) throw_date_error("not a date of the western calendar");
    return day_of(sys_days{date}, options);
}

std::vector<LunarDay> civil_days_of(const LunarDate& date, const Options& options) {
    const CallContext context(options);
    const TraditionCalendar& c = context.calendar();
    const Tradition t = c.tradition;
    if (date.month < 1 || date.month > 12)
        throw_date_error("month " + std::to_string(date.month) + " is not a month 1 to 12");
    if (date.day < 1 || date.day > 30)
        throw_date_error("lunar day " + std::to_string(date.day) + " is not a lunar day 1 to 30");
    check_year(date.year, t);
    const detail::NamedMonths named = c.months_named(date.year, date.month);
    std::vector<LunarDay> result;
    result.reserve(2);
    for (int32_t h = 0; h < named.count; ++h) {
        const detail::MonthRef& m = named.month[static_cast<size_t>(h)];
        if (date.kind != MonthKind::normal && m.kind != date.kind) continue;
        LunarDay& l = result.emplace_back();
        l.date = {m.year, m.month, date.day, m.kind};
        const DayPlan plan = c.plan_lunar_day(m, date.day);
        if (plan.end > plan.before) {
            // Its civil days: from the day after the lunar day before ends
            // to the day on which it ends.
            l.days.reserve(static_cast<size_t>(plan.end - plan.before));
            for (JulianDay jd = plan.before + 1; jd <= plan.end; ++jd)
                l.days.push_back(detail::day_of_plan(c, plan, jd));
        } else {
            // Omitted: it falls within the civil day on which it ends, named
            // by a lunar day before it (for day 1, of the month before).
            l.omitted = true;
            l.days.push_back(detail::day_of_plan(c, c.plan_day(plan.end), plan.end));
            const std::vector<int32_t>& within = l.days[0].omitted;
            if (std::find(within.begin(), within.end(), date.day) == within.end())
                throw std::logic_error("tsurphu: an omitted day not found");
        }
    }
    if (result.empty())
        throw_date_error("month " + std::to_string(date.month) + " of " +
                         std::to_string(date.year) + " is not doubled: it has no " +
                         std::string(name(date.kind)) + " half");
    return result;
}

std::vector<Month> months_of(int32_t year, const Options& options) {
    const CallContext context(options);
    const TraditionCalendar& c = context.calendar();
    check_year(year, c.tradition);
    std::vector<Month> months;
    for (const detail::MonthRef& m : c.year_months(year)) {
        const std::vector<Day> days = month_days(c, m.lunation);
        Month month;
        month.year = m.year;
        month.month = m.month;
        month.kind = m.kind;
        month.name = days.front().month_name;
        month.first = day_of_jd(days.front().julian_day);
        month.last = day_of_jd(days.back().julian_day);
        months.push_back(month);
    }
    return months;
}

Day new_year(int32_t year, const Options& options) {
    const CallContext context(options);
    const TraditionCalendar& c = context.calendar();
    check_year(year, c.tradition);
    const detail::MonthRef first = c.year_months(year).front();
    // When Tsurphu's lunar day 1 is omitted, the observed New Year is the
    // last civil day of the month before: the day's own plan finds it there.
    const JulianDay jd = c.observed_new_year_jd(first.lunation);
    return detail::day_of_plan(c, c.plan_day(jd), jd);
}

void for_each_day(sys_days from, sys_days to, const std::function<void(const Day&)>& visit,
                  const Options& options) {
    const CallContext context(options);
    const TraditionCalendar& c = context.calendar();
    if (from > to) return;
    const JulianDay first = checked_jd(from, c.tradition), last = checked_jd(to, c.tradition);
    std::vector<Day> days;
    days.reserve(32);
    const auto visit_month = [&](const MonthPlan& plan) {
        days.clear();
        detail::append_days(c, plan, days, first, last);
        for (const Day& d : days) visit(d);
    };
    // Each month takes what it needs of the next one from that month's own
    // plan, made before the month's days are visited.
    MonthPlan plan = c.plan_month_of_jd(first, first);
    while (plan.ends[30] < last) {
        MonthPlan next = c.plan_month_alone(plan.ref.lunation + 1);
        detail::take_next(plan, next);
        visit_month(plan);
        plan = std::move(next);
    }
    if (last == plan.ends[30] && plan.next_day_1 == detail::no_day) c.plan_next(plan);
    visit_month(plan);
}

std::vector<Day> days_between(sys_days from, sys_days to, const Options& options) {
    std::vector<Day> days;
    for_each_day(
        from, to, [&](const Day& d) { days.push_back(d); }, options);
    return days;
}

std::string_view version() noexcept {
    return TSURPHU_VERSION;
}

}  // namespace tsurphu

std::chrono::sys_days tsurphu::test_hooks::computed_first_day(tsurphu::Tradition t) {
    const tsurphu::detail::CallContext context{tsurphu::Options{}};
    return tsurphu::detail::day_of_jd(tsurphu::detail::calendar_of(t).range().first_jd);
}

std::chrono::sys_days tsurphu::test_hooks::computed_last_day(tsurphu::Tradition t) {
    const tsurphu::detail::CallContext context{tsurphu::Options{}};
    return tsurphu::detail::day_of_jd(tsurphu::detail::calendar_of(t).range().last_jd);
}
