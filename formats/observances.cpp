// SPDX-License-Identifier: MIT
#include "formats/observances.h"

#include <algorithm>
#include <array>

namespace formats {

namespace {

constexpr std::string_view new_year_category = "New Year";
constexpr std::string_view festival_category = "Festival";
constexpr std::string_view monthly_category = "Monthly practice day";

// The practice days of every lunar month.
struct MonthlyDay {
    int32_t lunar_day;
    std::string_view id;
    std::string_view label;
    std::string_view summary;  // before the day number
};

constexpr std::array<MonthlyDay, 6> monthly_days = {{
    {8, "medicine-buddha-tara", "Medicine Buddha and Tara", "Medicine Buddha and Tara day"},
    {10, "guru-rinpoche", "Guru Rinpoche", "Guru Rinpoche day"},
    {15, "full-moon", "Full moon", "Full moon"},
    {25, "dakini", "Dakini", "Dakini day"},
    {29, "protector", "Protector", "Dharma Protector day"},
    {30, "new-moon", "New moon", "New moon"},
}};

const MonthlyDay* monthly_day(int32_t lunar_day) {
    for (const MonthlyDay& m : monthly_days)
        if (m.lunar_day == lunar_day) return &m;
    return nullptr;
}

Observance monthly(const MonthlyDay& m, bool omitted) {
    return {ObservanceKind::monthly, m.id, m.label,
            tsurphu::practice_day(m.lunar_day, tsurphu::Script::tibetan), monthly_category,
            m.lunar_day, omitted, 0, 0};
}

// The festivals kept over several lunar days, and the days the calendar
// files leave unnamed within them.
struct LongFestival {
    int32_t month, first, through;  // month 1..12, its lunar days first..through
    std::string_view name;          // for the summary
    int32_t great_day;              // a lunar day of its own within them
    std::string_view great_day_text, great_day_bo;
};

constexpr std::array<LongFestival, 1> long_festivals = {{
    {1, 1, 15, "Demonstration of Miracles", 15,
     "Great day of the Demonstration of Miracles, cho 'phrul dus chen.",
     "\u0F46\u0F7C\u0F0B\u0F60\u0F55\u0FB2\u0F74\u0F63\u0F0B\u0F51\u0F74\u0F66\u0F0B"
     "\u0F46\u0F7A\u0F53"},
}};

const LongFestival* long_festival_from(int32_t month, int32_t lunar_day) {
    for (const LongFestival& f : long_festivals)
        if (f.month == month && f.first == lunar_day) return &f;
    return nullptr;
}

// The festival of month `month`, lunar day `lunar_day`, in a month that
// carries festivals: the calendar files' text (`text`, `text_bo`, as the
// day or tsurphu::festival gives them), else a great day within a long
// festival; an empty label when there is none.
Observance festival_of(int32_t month, int32_t lunar_day, std::string_view text,
                       std::string_view text_bo, bool omitted) {
    if (text.empty())
        for (const LongFestival& f : long_festivals)
            if (f.month == month && f.great_day == lunar_day) {
                text = f.great_day_text;
                text_bo = f.great_day_bo;
            }
    if (text.empty()) return {};
    const LongFestival* f = long_festival_from(month, lunar_day);
    return {ObservanceKind::festival, "festival", text, text_bo, festival_category, lunar_day,
            omitted, 0, f != nullptr ? f->through : 0};
}

// "Birth of the Buddha." as a summary: without the full stop.
std::string_view without_full_stop(std::string_view text) {
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    return text;
}

// The month of the festival of lunar day `o`, omitted within `day`, whose
// text is the one the calendar files give that month and lunar day, where
// they carry festivals (not in the delayed half of a doubled month); 0
// when the month carries none.  A lunar day numbered below the day's own
// begins the month after, which is the delayed half when the day's month
// is intercalary.
int32_t omitted_festival_month(const tsurphu::Day& day, int32_t o) {
    using tsurphu::MonthKind;
    if (o > day.lunar_day) return day.month_kind == MonthKind::delayed ? 0 : day.month;
    if (day.month_kind == MonthKind::intercalary) return 0;
    return day.month % 12 + 1;
}

}  // namespace

std::string ordinal(int32_t n) {
    std::string s = std::to_string(n);
    const int32_t tens = n % 100 / 10, units = n % 10;
    if (tens == 1 || units == 0 || units > 3) return s + "th";
    return s + (units == 1 ? "st" : units == 2 ? "nd" : "rd");
}

std::vector<Observance> observances_on(const tsurphu::Day& day) {
    std::vector<Observance> list;
    observances_on(day, list);
    return list;
}

void observances_on(const tsurphu::Day& day, std::vector<Observance>& list) {
    list.clear();
    if (day.losar) {
        // A New Year day in the last month of a year begins the next one:
        // Tsurphu keeps the New Year on the day within which an omitted
        // first lunar day falls.
        const bool omitted =
            std::find(day.omitted.begin(), day.omitted.end(), 1) != day.omitted.end();
        list.push_back({ObservanceKind::new_year, "losar", "Losar",
                        tsurphu::names(day, tsurphu::Script::tibetan).new_year, new_year_category,
                        1, omitted, day.month == 1 ? day.tibetan_year : day.tibetan_year + 1, 0});
    }
    // The delayed half of a doubled month carries no festival.
    if (day.month_kind != tsurphu::MonthKind::delayed) {
        // The Tibetan text read straight from its table by month and lunar
        // day: the day's other names are not needed here.
        const Observance f =
            festival_of(day.month, day.lunar_day, day.festival,
                        day.festival.empty()
                            ? std::string_view{}
                            : tsurphu::festival(day.month, day.lunar_day, tsurphu::Script::tibetan),
                        false);
        if (!f.label.empty()) list.push_back(f);
    }
    for (const int32_t o : day.omitted) {
        const int32_t month = omitted_festival_month(day, o);
        if (month == 0) continue;
        const Observance f = festival_of(month, o, tsurphu::festival(month, o),
                                         tsurphu::festival(month, o, tsurphu::Script::tibetan), true);
        if (!f.label.empty()) list.push_back(f);
    }
    if (const MonthlyDay* m = monthly_day(day.lunar_day)) list.push_back(monthly(*m, false));
    for (const int32_t o : day.omitted)
        if (const MonthlyDay* m = monthly_day(o)) list.push_back(monthly(*m, true));
}

std::string summary(const Observance& o, tsurphu::Script script) {
    using tsurphu::Script;
    const bool english = script == Script::latin;
    // The observance's name.
    std::string s;
    switch (o.kind) {
        case ObservanceKind::new_year:
            s = english ? "Losar, New Year of Tibetan year " + std::to_string(o.new_year)
                        : std::string(o.label_bo) + " " +
                              std::string(tsurphu::year_name(o.new_year, script)) + " " +
                              tsurphu::digits(o.new_year, script);
            break;
        case ObservanceKind::festival:
            if (!english) {
                s = o.label_bo;
            } else if (o.through != 0) {
                for (const LongFestival& f : long_festivals)
                    if (f.first == o.lunar_day && f.through == o.through) s = f.name;
            } else {
                s = without_full_stop(o.label);
            }
            break;
        case ObservanceKind::monthly:
            if (!english)
                s = o.label_bo;
            else if (const MonthlyDay* m = monthly_day(o.lunar_day))
                s = m->summary;
            break;
        case ObservanceKind::anniversary:
            s = o.label;
            break;
    }
    // Its lunar day (or days), in parentheses.
    if (english) {
        if (o.through != 0)
            return s + " (" + ordinal(o.lunar_day) + " to " + ordinal(o.through) + " lunar day" +
                   (o.omitted ? ", the " + ordinal(o.lunar_day) + " omitted)" : ")");
        s += " (" + ordinal(o.lunar_day) + " lunar day";
        if (o.kind == ObservanceKind::new_year) s += " of month 1";
        if (o.omitted) s += ", omitted";
        return s + ")";
    }
    s += " (";
    if (o.kind == ObservanceKind::new_year) {
        s += tsurphu::names(tsurphu::Month{o.new_year, 1, tsurphu::MonthKind::normal, {}, {}, {}},
                            script)
                 .month;
        s += ' ';
    }
    s += tsurphu::lunar_day_name(o.lunar_day, script);
    if (o.omitted) {
        s += ' ';
        s += tsurphu::omitted_day_word(script);
    }
    // A festival of several lunar days: "ཚེས་༡ ནས་ཚེས་༡༥" (from the 1st to the 15th).
    if (o.through != 0) {
        s += " \u0F53\u0F66\u0F0B";
        s += tsurphu::lunar_day_name(o.through, script);
    }
    return s + ")";
}

}  // namespace formats
