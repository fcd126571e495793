// The library's view of one lunar month in either tradition: which month
// a lunation is, where each of its lunar days ends, and the civil days it
// names.  Internal to the library.
#pragma once

#include <tsurphu/calendar.h>

#include <array>
#include <cstdint>
#include <vector>

#include "output/day_entries.h"

namespace tsurphu::detail {

// A month of the calendar: its Tibetan year and number, its kind, and its
// lunation (the month count of the Tsurphu engine, the Phugpa lunation).
struct MonthRef {
    int32_t year = 0;
    int32_t month = 0;
    MonthKind kind = MonthKind::normal;
    int64_t lunation = 0;
};

inline constexpr int64_t no_day = INT64_MIN;

// Everything of one month that its civil days are made from.
struct MonthPlan {
    MonthRef ref;
    // [0]: the civil day (Julian day number) on which the lunar day before
    // day 1 ends; [1..30]: those of lunar days 1..30.
    std::array<int64_t, 31> ends{};
    // The civil day on which lunar day 1 of the next month ends (left
    // unknown, no_day, by a plan made for a civil day other than the last).
    int64_t next_day_1 = no_day;
    MonthRef next;
    // Tsurphu: the entries as the calendar file writes them.
    std::array<EntryValues, 31> entries{};
    bool has_entries = false;
};

// The month of lunation n; the lunation of a month.
MonthRef month_of_lunation(Tradition t, int64_t n);
// The months of Tibetan year y in calendar order.
std::vector<MonthRef> year_months(Tradition t, int32_t y);
// Civil day on which lunar day 30 of lunation n ends.
int64_t day_30_end(Tradition t, int64_t n);

MonthPlan plan_month(Tradition t, int64_t n);

// The New Year day of the year whose first month has the given plan.
int64_t losar_jd(Tradition t, const MonthPlan& first_month);

// The plan of the month that names civil day jd: the one whose lunar days'
// civil days run from the end of the lunar day before its day 1, exclusive,
// to the end of its day 30.  `through` is the last civil day the caller
// reads of it: the next month is looked at only when that reaches the
// month's last civil day.
MonthPlan plan_month_of_jd(Tradition t, int64_t jd, int64_t through);

// Appends the civil days month `plan` names, in order; only those from
// Julian day `from` to `to`.
void append_days(Tradition t, const MonthPlan& plan, std::vector<Day>& out,
                 int64_t from = INT64_MIN, int64_t to = INT64_MAX);

// The supported range as Julian day numbers, and as lunations.
struct Range {
    int64_t first_jd, last_jd;
    int64_t first_lunation, last_lunation;
};
const Range& range(Tradition t);

// Sets up the calling thread's calculation context for a library call and
// puts back what it held when the call ends; routes the engine's messages
// to options.on_message meanwhile.
class CallContext {
  public:
    explicit CallContext(const Options& options);
    ~CallContext();
    CallContext(const CallContext&) = delete;
    CallContext& operator=(const CallContext&) = delete;

  private:
    struct Saved;
    Saved* saved_;
};

}  // namespace tsurphu::detail
