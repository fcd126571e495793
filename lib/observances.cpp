// SPDX-License-Identifier: MIT
// Which observances a civil day carries (calendar.h): the one home of the
// rule, which the front ends' formatters and the C interface read.
#include <algorithm>
#include <array>

#include "lib/terminated.h"
#include "tsurphu/calendar.h"

namespace tsurphu {

namespace {

// The practice days of every lunar month.
struct MonthlyDay {
    int32_t lunar_day;
    std::string_view id;
    std::string_view label;
};

constexpr std::array<MonthlyDay, 6> monthly_days = {{
    {8, "medicine-buddha-tara", "Medicine Buddha and Tara"},
    {10, "guru-rinpoche", "Guru Rinpoche"},
    {15, "full-moon", "Full moon"},
    {25, "dakini", "Dakini"},
    {29, "protector", "Protector"},
    {30, "new-moon", "New moon"},
}};

const MonthlyDay* monthly_day(int32_t lunar_day) {
    for (const MonthlyDay& m : monthly_days)
        if (m.lunar_day == lunar_day) return &m;
    return nullptr;
}

Observance monthly(const MonthlyDay& m, bool omitted) {
    return {ObservanceKind::practice_day, m.id, m.label,
            practice_day(m.lunar_day, Script::tibetan), m.lunar_day, omitted, 0, 0};
}

// The festivals kept over several lunar days, and the days the calendar
// files leave unnamed within them.
struct LongFestival {
    int32_t month, first, through;  // month 1..12, its lunar days first..through
    int32_t great_day;              // a lunar day of its own within them
    std::string_view great_day_text, great_day_bo;
};

constexpr std::array<LongFestival, 1> long_festivals = {{
    {1, 1, 15, 15, "Great day of the Demonstration of Miracles, cho 'phrul dus chen.",
     "\u0F46\u0F7C\u0F0B\u0F60\u0F55\u0FB2\u0F74\u0F63\u0F0B\u0F51\u0F74\u0F66\u0F0B"
     "\u0F46\u0F7A\u0F53"},
}};

// The C interface hands these texts out as they are: each must end in a NUL.
constexpr bool tables_terminated() {
    for (const MonthlyDay& m : monthly_days)
        if (!detail::terminated_texts(std::array{m.id, m.label})) return false;
    for (const LongFestival& f : long_festivals)
        if (!detail::terminated_texts(std::array{f.great_day_text, f.great_day_bo})) return false;
    return true;
}
static_assert(tables_terminated());

// The festival of month `month`, lunar day `lunar_day`, in a month that
// carries festivals: the calendar files' text (`text`, `text_bo`), else a
// great day within a long festival; an empty label when there is none.
Observance festival_of(int32_t month, int32_t lunar_day, std::string_view text,
                       std::string_view text_bo, bool omitted) {
    if (text.empty())
        for (const LongFestival& f : long_festivals)
            if (f.month == month && f.great_day == lunar_day) {
                text = f.great_day_text;
                text_bo = f.great_day_bo;
            }
    if (text.empty()) return {};
    int32_t through = 0;
    for (const LongFestival& f : long_festivals)
        if (f.month == month && f.first == lunar_day) through = f.through;
    return {ObservanceKind::festival, "festival", text, text_bo, lunar_day, omitted, 0, through};
}

// The month of the festival of lunar day `o`, omitted within `day`, whose
// text is the one the calendar files give that month and lunar day, where
// they carry festivals (not in the delayed half of a doubled month); 0
// when the month carries none.  A lunar day numbered below the day's own
// begins the month after, which is the delayed half when the day's month
// is intercalary.
int32_t omitted_festival_month(const Day& day, int32_t o) {
    if (o > day.lunar_day) return day.month_kind == MonthKind::delayed ? 0 : day.month;
    if (day.month_kind == MonthKind::intercalary) return 0;
    return day.month % 12 + 1;
}

}  // namespace

std::vector<Observance> observances(const Day& day) {
    std::vector<Observance> list;
    observances(day, list);
    return list;
}

void observances(const Day& day, std::vector<Observance>& list) {
    list.clear();
    if (day.losar) {
        // A New Year day in the last month of a year begins the next one:
        // Tsurphu keeps the New Year on the day within which an omitted
        // first lunar day falls.
        const bool omitted =
            std::find(day.omitted.begin(), day.omitted.end(), 1) != day.omitted.end();
        list.push_back({ObservanceKind::new_year, "losar", "Losar",
                        names(day, Script::tibetan).new_year, 1, omitted,
                        day.month == 1 ? day.tibetan_year : day.tibetan_year + 1, 0});
    }
    // The delayed half of a doubled month carries no festival.
    if (day.month_kind != MonthKind::delayed) {
        // The Tibetan text read straight from its table by month and lunar
        // day: the day's other names are not needed here.
        const Observance f = festival_of(
            day.month, day.lunar_day, day.festival,
            day.festival.empty() ? std::string_view{}
                                 : festival(day.month, day.lunar_day, Script::tibetan),
            false);
        if (!f.label.empty()) list.push_back(f);
    }
    for (const int32_t o : day.omitted) {
        const int32_t month = omitted_festival_month(day, o);
        if (month == 0) continue;
        const Observance f = festival_of(month, o, festival(month, o),
                                         festival(month, o, Script::tibetan), true);
        if (!f.label.empty()) list.push_back(f);
    }
    if (const MonthlyDay* m = monthly_day(day.lunar_day)) list.push_back(monthly(*m, false));
    for (const int32_t o : day.omitted)
        if (const MonthlyDay* m = monthly_day(o)) list.push_back(monthly(*m, true));
}

}  // namespace tsurphu
