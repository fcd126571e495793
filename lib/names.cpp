// SPDX-License-Identifier: MIT
// Every name of a day in either script: indices into the name tables, the
// English and Wylie of names/name_tables.h and their Tibetan forms in
// names/tibetan.h.
#include <tsurphu/calendar.h>

#include <array>
#include <string>

#include "lib/terminated.h"
#include "names/name_tables.h"
#include "names/tibetan.h"

using namespace tsurphu::core;

namespace tsurphu {

namespace {

using names::Text;

// "month 1".."month 12" at 1..12, "lunar day 1".."lunar day 30" at 1..30.
template <size_t K>
constexpr std::array<Text<16>, K + 1> numbered(std::string_view word) {
    std::array<Text<16>, K + 1> t{};
    for (size_t n = 1; n <= K; ++n) {
        t[n].append(word);
        if (n >= 10) t[n].append(static_cast<char>('0' + n / 10));
        t[n].append(static_cast<char>('0' + n % 10));
    }
    return t;
}
constexpr auto months_en = numbered<12>("month ");
constexpr auto lunar_days_en = numbered<30>("lunar day ");

constexpr std::array<std::string_view, 31> practice_days_en = [] {
    std::array<std::string_view, 31> t{};
    t[8] = "Medicine Buddha and Tara day";
    t[10] = "Guru Rinpoche day";
    t[15] = "Full moon";
    t[25] = "Dakini day";
    t[29] = "Dharma Protector day";
    t[30] = "New moon";
    return t;
}();

// Every name here is followed by a NUL (calendar.h).
template <class... Tables>
constexpr bool all_terminated(const Tables&... tables) {
    return (detail::terminated_texts(tables) && ...);
}
static_assert(all_terminated(months_en, lunar_days_en, practice_days_en, weekday_full_names));
static_assert(all_terminated(names::year_names_bo, names::month_names_bo, names::months_bo,
                             names::weekdays_bo, names::lunar_days_bo, names::mansions_bo,
                             names::yogas_bo, names::karanas_bo, names::element_pairs_bo,
                             names::animals_bo, names::trigrams_bo, names::five_elements_bo,
                             names::festivals_bo, names::notes_bo, names::monthly_days_bo));
static_assert(all_terminated(std::array{names::intercalary_bo, names::doubled_day_bo,
                                        names::new_year_bo, names::omitted_day_bo,
                                        names::royal_year_bo, names::rabjung_bo}));

// The index of `text` in `table`, or -1 ("" and texts of no table).
template <size_t K>
int index_of(const std::array<std::string_view, K>& table, std::string_view text) {
    if (text.empty()) return -1;
    for (size_t i = 0; i < K; ++i)
        if (table[i] == text) return static_cast<int>(i);
    return -1;
}

// The Tibetan entry at index i of a table, "" for -1.
template <size_t K, size_t N>
std::string_view at(const std::array<Text<N>, K>& table, int i) {
    return i < 0 ? std::string_view() : table[static_cast<size_t>(i)].view();
}

std::string_view sexagenary_bo(const std::array<names::TibetanName, 120>& table, int32_t e,
                               int32_t g, int32_t a) {
    return table[static_cast<size_t>((residue(e, 5) * 2 + residue(g, 2)) * 12 + residue(a, 12))]
        .view();
}

std::string_view month_name_bo(int32_t year, int32_t month) {
    if (month < 1 || month > 12) return {};
    return sexagenary_bo(names::month_names_bo,
                         month_element(month, year_element(year), year_gender(year)),
                         month_gender(month), month_animal(month));
}

bool in_month(int32_t m) {
    return m >= 1 && m <= 12;
}
bool in_lunar_month(int32_t d) {
    return d >= 1 && d <= 30;
}

// "Fire-Earth" as indices into four_elements; "" and other texts give nothing.
std::string_view element_pair_bo(std::string_view pair) {
    const size_t dash = pair.find('-');
    if (dash == std::string_view::npos) return {};
    const int a = index_of(four_elements, pair.substr(0, dash));
    const int b = index_of(four_elements, pair.substr(dash + 1));
    if (a < 0 || b < 0) return {};
    return names::element_pairs_bo[static_cast<size_t>(a)][static_cast<size_t>(b)].view();
}

}  // namespace

std::string_view name(Script s) noexcept {
    return s == Script::tibetan ? "bo" : "en";
}

std::optional<Script> parse_script(std::string_view text) noexcept {
    if (text == "en") return Script::latin;
    if (text == "bo") return Script::tibetan;
    return std::nullopt;
}

std::string_view year_name(int32_t year, Script script) noexcept {
    if (script == Script::latin) return year_name(year);
    return sexagenary_bo(names::year_names_bo, year_element(year), year_gender(year),
                         year_animal(year));
}

Names names(const Day& day, Script script) noexcept {
    Names n;
    const bool month_ok = in_month(day.month), day_ok = in_lunar_month(day.lunar_day);
    const auto weekday = day.weekday.c_encoding() % 7;
    if (script == Script::latin) {
        n.year_name = day.year_name;
        n.month_name = day.month_name;
        if (month_ok) n.month = months_en[static_cast<size_t>(day.month)].view();
        if (day.month_kind != MonthKind::normal) n.month_kind = name(day.month_kind);
        n.weekday = weekday_full_names[weekday_index_from_sunday(weekday)];
        if (day_ok) n.lunar_day = lunar_days_en[static_cast<size_t>(day.lunar_day)].view();
        if (day.day_kind == DayKind::first) n.day_kind = "first of two days";
        if (day.day_kind == DayKind::second) n.day_kind = "second of two days";
        if (day.losar) n.new_year = "New Year";
        n.mansion = day.mansion;
        n.yoga = day.yoga;
        n.karana = day.karana;
        n.element_pair = day.element_pair;
        n.day_animal = day.day_animal;
        n.trigram = day.trigram;
        n.solar_element = day.solar_element;
        n.solar_animal = day.solar_animal;
        n.chinese_mansion = day.chinese_mansion;
        n.festival = day.festival;
        n.notes = day.notes;
        return n;
    }
    n.year_name = year_name(day.tibetan_year, Script::tibetan);
    n.month_name = month_name_bo(day.tibetan_year, day.month);
    if (month_ok) n.month = names::months_bo[static_cast<size_t>(day.month - 1)].view();
    if (day.month_kind == MonthKind::intercalary) n.month_kind = names::intercalary_bo.view();
    n.weekday = names::weekdays_bo[weekday].view();
    if (day_ok) n.lunar_day = names::lunar_days_bo[static_cast<size_t>(day.lunar_day)].view();
    if (day.day_kind != DayKind::normal) n.day_kind = names::doubled_day_bo.view();
    if (day.losar) n.new_year = names::new_year_bo.view();
    n.mansion = at(names::mansions_bo, index_of(mansion_names, day.mansion));
    n.yoga = at(names::yogas_bo, index_of(yoga_names, day.yoga));
    n.karana = at(names::karanas_bo, index_of(karana_names, day.karana));
    n.element_pair = element_pair_bo(day.element_pair);
    n.day_animal = at(names::animals_bo, index_of(animal_names, day.day_animal));
    n.trigram = at(names::trigrams_bo, index_of(trigram_names, day.trigram));
    n.solar_element = at(names::five_elements_bo, index_of(five_elements, day.solar_element));
    n.solar_animal = at(names::animals_bo, index_of(animal_names, day.solar_animal));
    n.chinese_mansion = day.chinese_mansion;
    if (!day.festival.empty() && month_ok && day_ok)
        n.festival =
            names::festivals_bo[static_cast<size_t>(day.month)][static_cast<size_t>(day.lunar_day)]
                .view();
    if (!day.notes.empty() && month_ok && day_ok)
        n.notes =
            names::notes_bo[static_cast<size_t>(day.month - 1)][static_cast<size_t>(day.lunar_day)]
                .view();
    return n;
}

std::vector<std::string_view> note_list(const Day& day, Script script) {
    if (script == Script::latin) return note_list(day);
    std::vector<std::string_view> notes;
    std::string_view rest = names(day, script).notes;
    const std::string_view sep = names::note_separator_bo;
    while (!rest.empty()) {
        const size_t at = rest.find(sep);
        notes.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + sep.size());
    }
    return notes;
}

MonthNames names(const Month& month, Script script) noexcept {
    MonthNames n;
    const bool ok = in_month(month.month);
    if (script == Script::latin) {
        n.name = month.name;
        if (ok) n.month = months_en[static_cast<size_t>(month.month)].view();
        if (month.kind != MonthKind::normal) n.kind = name(month.kind);
        return n;
    }
    n.name = month_name_bo(month.year, month.month);
    if (ok) n.month = names::months_bo[static_cast<size_t>(month.month - 1)].view();
    if (month.kind == MonthKind::intercalary) n.kind = names::intercalary_bo.view();
    return n;
}

std::string_view festival(int32_t month, int32_t lunar_day, Script script) noexcept {
    if (script == Script::latin) return festival(month, lunar_day);
    if (!in_month(month) || !in_lunar_month(lunar_day) || festival(month, lunar_day).empty())
        return {};
    return names::festivals_bo[static_cast<size_t>(month)][static_cast<size_t>(lunar_day)].view();
}

std::string_view weekday_name(std::chrono::weekday w, Script script) noexcept {
    const auto i = w.c_encoding() % 7;
    return script == Script::latin ? weekday_full_names[weekday_index_from_sunday(i)]
                                   : names::weekdays_bo[i].view();
}

std::string_view lunar_day_name(int32_t day, Script script) noexcept {
    if (!in_lunar_month(day)) return {};
    const auto d = static_cast<size_t>(day);
    return script == Script::latin ? lunar_days_en[d].view() : names::lunar_days_bo[d].view();
}

std::string_view practice_day(int32_t lunar_day, Script script) noexcept {
    if (!in_lunar_month(lunar_day)) return {};
    const auto d = static_cast<size_t>(lunar_day);
    return script == Script::latin ? practice_days_en[d] : names::monthly_days_bo[d].view();
}

std::string_view omitted_day_word(Script script) noexcept {
    return script == Script::latin ? std::string_view("omitted") : names::omitted_day_bo.view();
}
std::string_view royal_year_word(Script script) noexcept {
    return script == Script::latin ? std::string_view("royal year") : names::royal_year_bo.view();
}
std::string_view rabjung_word(Script script) noexcept {
    return script == Script::latin ? std::string_view("rab byung") : names::rabjung_bo.view();
}

std::string digits(int64_t n, Script script) {
    if (script == Script::latin || n < 0) return std::to_string(n);
    Text<64> t;
    names::ewts::append_digits(t, n);
    return std::string(t.view());
}

}  // namespace tsurphu
