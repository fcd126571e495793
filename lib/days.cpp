// SPDX-License-Identifier: MIT
// The civil days one month names, with every name the calendar gives them.
#include <array>
#include <string_view>

#include "arith/residue.h"
#include "lib/months.h"
#include "lib/terminated.h"
#include "names/day_notes.h"
#include "names/entry_texts.h"
#include "names/festivals.h"
#include "names/name_tables.h"
#include "names/sexagenary.h"
#include "names/text.h"

using namespace tsurphu::core;

namespace tsurphu::detail {

namespace {

using namespace std::chrono;

// Every text a Day holds is followed by a NUL (calendar.h).
static_assert(terminated_texts(names::sexagenary_en) &&
              terminated_texts(entry_texts::element_pair_names));
static_assert(terminated_texts(mansion_names) && terminated_texts(yoga_names) &&
              terminated_texts(karana_names) && terminated_texts(animal_names) &&
              terminated_texts(trigram_names) && terminated_texts(five_elements) &&
              terminated_texts(chinese_mansions));

std::string_view sexagenary(int32_t e, int32_t g, int32_t a) {
    return names::sexagenary_en[names::sexagenary_index(e, g, a)].view();
}

// The parts of a day that depend on its month only: every day of the
// month starts as a copy of this one.
Day month_day(const TraditionCalendar& c, const MonthRef& ref) {
    Day day;
    day.tradition = c.tradition;
    day.tibetan_year = ref.year;
    const int32_t e = year_element(ref.year), g = year_gender(ref.year);
    day.year_name = tsurphu::year_name(ref.year);
    const RabjungPlace cycle = rabjung_of(ref.year);
    day.rabjung = cycle.cycle;
    day.rabjung_year = cycle.year;
    day.month = ref.month;
    day.month_kind = ref.kind;
    day.month_name = sexagenary(month_element(ref.month, e, g), month_gender(ref.month),
                                month_animal(ref.month));
    return day;
}

// The parts of a day that depend on its month and lunar day.
void name_lunar_day(Day& day, const TraditionCalendar& c, const MonthRef& ref, int32_t d) {
    day.lunar_day = d;
    const int32_t b = lunar_day_count(ref.month, d);
    day.day_animal = animal_names[static_cast<size_t>(day_animal(b))];
    day.trigram = trigram_names[static_cast<size_t>(day_trigram(b))];
    day.nine_number = day_nine_number(b);
    if (ref.kind != MonthKind::delayed) day.festival = festival_text(ref.month, d);
    if (c.day_notes) day.notes = day_note_text(ref.month, d);
}

// The parts of a day that depend on the civil day.
void name_civil_day(Day& day, JulianDay jd) {
    const sys_days s = day_of_jd(jd);
    day.western = year_month_day{s};
    day.weekday = weekday{s};
    day.julian_day = static_cast<int32_t>(jd);
    const auto j = static_cast<int32_t>(jd);
    day.solar_element = five_elements[static_cast<size_t>(civil_element(j))];
    day.solar_animal = animal_names[static_cast<size_t>(civil_animal(j))];
    day.chinese_mansion = chinese_mansions[static_cast<size_t>(civil_chinese_mansion(j))];
}

// The mansion, yoga and karana of a Tsurphu day, from its entry.
void name_entry_day(Day& day, const EntryDay& e) {
    const auto m = static_cast<size_t>(e.mansion);
    day.mansion = mansion_names[m];
    day.yoga = yoga_names[static_cast<size_t>(e.yoga)];
    day.karana = karana_names[static_cast<size_t>(e.karana)];
    day.element_pair =
        entry_texts::element_pair_names[weekday_elements[static_cast<size_t>(e.weekday_index)]]
                                       [mansion_elements[m]]
                                           .view();
}

// Marks `day` an observed New Year or not.  A New Year named by a day of
// the first month begins that day's year; one named by the last day of
// the year before (Tsurphu, lunar day 1 omitted) begins the next.
void set_losar(Day& day, bool losar) {
    day.losar = losar;
    day.losar_year = !losar ? 0 : day.month == 1 ? day.tibetan_year : day.tibetan_year + 1;
}

}  // namespace

void append_days(const TraditionCalendar& c, const MonthPlan& plan, std::vector<Day>& out,
                 JulianDay from, JulianDay to) {
    const size_t start = out.size();
    const JulianDay losar = is_first_month(plan.ref) ? c.observed_new_year_of_plan(plan) : 0;
    const Day first = month_day(c, plan.ref);
    for (int32_t d = 1; d <= 30; ++d) {
        const auto i = static_cast<size_t>(d);
        const int64_t step = plan.ends[i] - plan.ends[i - 1];
        if (step == 0) {
            // Omitted: it falls within the civil day named last; day 1 within
            // the last day of the month before, which names it itself.
            if (out.size() > start && out.back().julian_day == plan.ends[i])
                out.back().omitted.push_back(d);
            continue;
        }
        for (int64_t k = step == 2 ? 1 : 0; k >= 0; --k) {
            if (plan.ends[i] - k < from || plan.ends[i] - k > to) continue;
            Day& day = out.emplace_back(first);
            name_lunar_day(day, c, plan.ref, d);
            name_civil_day(day, plan.ends[i] - k);
            if (step == 2) day.day_kind = k == 1 ? DayKind::first : DayKind::second;
            if (c.entries)
                name_entry_day(day, k == 1 ? plan.entries[i].first : plan.entries[i].own);
            set_losar(day, day.julian_day == losar);
        }
    }
    // Lunar day 1 of the next month omitted: it falls within this month's
    // last civil day, which is then the observed New Year where the
    // tradition keeps it (Tsurphu).
    if (plan.next_day_1 == plan.ends[30] && out.size() > start &&
        out.back().julian_day == plan.ends[30]) {
        out.back().omitted.push_back(1);
        if (is_first_month(plan.next) && c.observed_new_year_after(plan) == plan.ends[30])
            set_losar(out.back(), true);
    }
}

Day day_of_plan(const TraditionCalendar& c, const DayPlan& plan, JulianDay jd) {
    Day day = month_day(c, plan.ref);
    name_lunar_day(day, c, plan.ref, plan.lunar_day);
    name_civil_day(day, jd);
    const bool doubled = plan.end - plan.before == 2;
    const bool first_of_two = doubled && jd == plan.end - 1;
    if (doubled) day.day_kind = first_of_two ? DayKind::first : DayKind::second;
    if (c.entries) name_entry_day(day, first_of_two ? plan.entry.first : plan.entry.own);
    set_losar(day, c.is_observed_new_year(plan, jd));
    if (jd == plan.end) {
        for (int32_t i = 0; i < plan.omitted_count; ++i)
            day.omitted.push_back(plan.omitted[static_cast<size_t>(i)]);
        if (plan.next_day_1) day.omitted.push_back(1);
    }
    return day;
}

}  // namespace tsurphu::detail

namespace tsurphu {

std::string_view year_name(int32_t year) noexcept {
    // The name repeats every 60 years: named as the year of the same place
    // in the cycle among the years the naming rules read directly.
    const int32_t same = 1800 + residue(int64_t{year}, 60);
    return detail::sexagenary(year_element(same), year_gender(same), year_animal(same));
}

}  // namespace tsurphu
