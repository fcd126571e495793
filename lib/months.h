// SPDX-License-Identifier: MIT
// The library's view of one lunar month in either tradition: which month
// a lunation is, where each of its lunar days ends, and the civil days it
// names.  Internal to the library.
#pragma once

#include <tsurphu/calendar.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "arith/context.h"
#include "arith/diagnostics.h"
#include "arith/julian_day.h"
#include "engine/day_positions.h"

namespace tsurphu::detail {

// A month of the calendar: its Tibetan year and number, its kind, and its
// lunation, the months counted from the tradition's own epoch (zla_dag[0]
// of the Tsurphu engine, the lunation number of engine/phugpa.h).
struct MonthRef {
    int32_t year = 0;
    int32_t month = 0;
    MonthKind kind = MonthKind::normal;
    int64_t lunation = 0;
};

// The months one month number of a year names: one, or the two halves of
// a doubled month, intercalary first.
struct NamedMonths {
    std::array<MonthRef, 2> month;
    int32_t count;
};

// The first month of a year: month 1, or the first (intercalary) of two.
inline bool is_first_month(const MonthRef& ref) {
    return ref.month == 1 && ref.kind != MonthKind::delayed;
}

inline constexpr core::JulianDay no_day = INT64_MIN;

// Julian day numbers and the days of <chrono>: JD 2440588 is 1 Jan 1970.
inline constexpr core::JulianDay unix_epoch_jd = 2440588;
inline core::JulianDay jd_of(std::chrono::sys_days d) {
    return core::JulianDay{d.time_since_epoch().count()} + unix_epoch_jd;
}
inline std::chrono::sys_days day_of_jd(core::JulianDay jd) {
    return std::chrono::sys_days{std::chrono::days{jd - unix_epoch_jd}};
}

// Everything of one month that its civil days are made from.
struct MonthPlan {
    MonthRef ref;
    // [0]: the civil day (Julian day number) on which the lunar day before
    // day 1 ends; [1..30]: those of lunar days 1..30.
    std::array<core::JulianDay, 31> ends{};
    // The civil day on which lunar day 1 of the next month ends (left
    // unknown, no_day, by a plan made for a civil day other than the last).
    core::JulianDay next_day_1 = no_day;
    MonthRef next;
    // Tsurphu: the entries as the calendar file writes them.
    std::array<core::EntryValues, 31> entries{};
};

// What names one civil day, found by computing only the lunar days around
// it: the month, the lunar day that names the day, where that lunar day
// and the one before end, and the lunar days omitted within the day.
struct DayPlan {
    MonthRef ref;
    int32_t lunar_day = 0;       // 1..30
    core::JulianDay end = 0;     // the civil day on which lunar_day ends
    core::JulianDay before = 0;  // ... and the lunar day before it (day 30 of the month before)
    // Phugpa: where day 30 of the month before ends (the New Year is the
    // civil day after it).
    core::JulianDay month_before = no_day;
    // Lunar days of ref omitted within the civil day (when it is `end`).
    std::array<int32_t, 2> omitted{};
    int32_t omitted_count = 0;
    // Lunar day 1 of the next month, `next`, is omitted within the day too.
    bool next_day_1 = false;
    MonthRef next;
    // Tsurphu: the entry of lunar_day, as the calendar file writes it.
    core::EntryValues entry;
};

// The supported range as Julian day numbers, and as lunations.
struct Range {
    core::JulianDay first_jd, last_jd;
    int64_t first_lunation, last_lunation;
};

// One tradition's calendar: the operations the library asks of it, each
// tradition's months and lunar days behind them (tsurphu_calendar.cpp,
// phugpa_calendar.cpp).  A library call picks one by its Tradition with
// calendar_of and hands it on.
struct TraditionCalendar {
    Tradition tradition;
    // The month of lunation n.
    MonthRef (*month_of_lunation)(int64_t n);
    // The months of Tibetan year y in calendar order.
    std::vector<MonthRef> (*year_months)(int32_t y);
    // Month m (1..12) of Tibetan year y, from the intercalation rule alone.
    NamedMonths (*months_named)(int32_t y, int32_t m);
    // The plan of lunation n without the next month (next_day_1 left
    // no_day); plan_next adds it.
    MonthPlan (*plan_month_alone)(int64_t n);
    void (*plan_next)(MonthPlan& plan);
    // The plan of the month that names civil day jd: the one whose lunar
    // days' civil days run from the end of the lunar day before its day 1,
    // exclusive, to the end of its day 30.  `through` is the last civil day
    // the caller reads of it: the next month is looked at only when that
    // reaches the month's last civil day.
    MonthPlan (*plan_month_of_jd)(core::JulianDay jd, core::JulianDay through);
    // The plan of civil day jd (in the range): what plan_month_of_jd(jd, jd)
    // and append_days give for that day, from a few lunar days.
    DayPlan (*plan_day)(core::JulianDay jd);
    // The plan of lunar day d (1..30) of month `ref`, from where it and the
    // lunar day before end and the lunar days after it that end on the same
    // civil day: what plan_day gives for each civil day the lunar day names
    // (for an omitted one, end == before, only end, ref and lunar_day).
    DayPlan (*plan_lunar_day)(const MonthRef& ref, int32_t d);

    // The observed New Year: the civil day the library names the New Year
    // of the year whose first month is lunation first_lunation (Tsurphu:
    // the civil day within which lunar day 1 ends, even when it is omitted;
    // Phugpa: the day after the old year's last lunar day ends).  It is
    // not always the New Year of years.dat (new_year_of_years_dat,
    // engine/civil_day.h).
    core::JulianDay (*observed_new_year_jd)(int64_t first_lunation);
    // The same read from the first month's plan.
    core::JulianDay (*observed_new_year_of_plan)(const MonthPlan& first_month);
    // The observed New Year of the year after the one whose last month is
    // `last_month`, where that plan shows it (plan_next made), else no_day.
    core::JulianDay (*observed_new_year_after)(const MonthPlan& last_month);
    // Whether civil day jd, named by `plan`, is an observed New Year.
    bool (*is_observed_new_year)(const DayPlan& plan, core::JulianDay jd);

    // The range, made once in the calling thread's context, and its first
    // and last civil days as constants (days since 1970; a test holds them
    // to the range).
    const Range& (*range)();
    int64_t first_day, last_day;

    // Its days carry the calendar file's day notes, and the mansion, yoga
    // and karana of the entries of its plans.
    bool day_notes;
    bool entries;
};

// The calendar of a type that has the operations and values of a
// TraditionCalendar as static members of the same names.
template <class T>
constexpr TraditionCalendar calendar_from() {
    return {T::tradition,
            T::month_of_lunation,
            T::year_months,
            T::months_named,
            T::plan_month_alone,
            T::plan_next,
            T::plan_month_of_jd,
            T::plan_day,
            T::plan_lunar_day,
            T::observed_new_year_jd,
            T::observed_new_year_of_plan,
            T::observed_new_year_after,
            T::is_observed_new_year,
            T::range,
            T::first_day,
            T::last_day,
            T::day_notes,
            T::entries};
}

extern const TraditionCalendar tsurphu_calendar;
extern const TraditionCalendar phugpa_calendar;

// The calendar of tradition t; std::invalid_argument for a value that is
// no tradition.
const TraditionCalendar& calendar_of(Tradition t);

// The range of a tradition whose months of a year are year_months(y) and
// whose lunar day 30 of lunation n ends on civil day day_30_end(n): from
// the day after the year before first_year ends to the end of last_year.
Range range_of(std::vector<MonthRef> (*year_months)(int32_t),
               core::JulianDay (*day_30_end)(int64_t));

// The plan of lunation n, the next month's lunar day 1 included.
MonthPlan plan_month(const TraditionCalendar& c, int64_t n);
// Completes `plan` with what the next month's own plan tells of it.
void take_next(MonthPlan& plan, const MonthPlan& next);

// The civil day jd that `plan` names, as append_days names it.
Day day_of_plan(const TraditionCalendar& c, const DayPlan& plan, core::JulianDay jd);

// Appends the civil days month `plan` names, in order; only those from
// Julian day `from` to `to`.
void append_days(const TraditionCalendar& c, const MonthPlan& plan, std::vector<Day>& out,
                 core::JulianDay from = INT64_MIN, core::JulianDay to = INT64_MAX);

// Sets up the calling thread's calculation context for a library call and
// puts back what it held when the call ends; routes the engine's messages
// to options.on_message meanwhile.  A call within a call (an option's
// callback asking the library) keeps the context of the call around it.
// An options.tradition that is no tradition is std::invalid_argument,
// before anything of the thread's context changes.
class CallContext {
  public:
    explicit CallContext(const Options& options);
    ~CallContext();
    CallContext(const CallContext&) = delete;
    CallContext& operator=(const CallContext&) = delete;

    // The calendar of options.tradition.
    const TraditionCalendar& calendar() const { return calendar_; }

  private:
    // Hands the engine's messages to the caller's receiver.
    class ForwardingSink final : public core::DiagnosticSink {
      public:
        explicit ForwardingSink(const std::function<void(std::string_view)>& to) : to_(to) {}
        void message(std::string_view text) override {
            if (to_) to_(text);
        }
        void wait_key() override {}

      private:
        const std::function<void(std::string_view)>& to_;
    };

    const TraditionCalendar& calendar_;  // first: chosen before anything changes
    bool outermost_;
    ForwardingSink sink_;
    core::CalcContext caller_;  // what the outermost call replaced
};

}  // namespace tsurphu::detail
