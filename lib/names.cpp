// SPDX-License-Identifier: MIT
// Every name of a day in either script: indices into the name tables, the
// English and Wylie of names/name_tables.h and their Tibetan forms in
// names/tibetan.h.
#include <tsurphu/calendar.h>

#include <array>
#include <string>

#include "names/name_tables.h"
#include "names/entry_texts.h"
#include "names/sexagenary.h"
#include "names/stored.h"
#include "names/tibetan.h"

using namespace tsurphu::core;

namespace tsurphu {

namespace {

using names::Text;

// "month 1".."month 12" at 1..12, "lunar day 1".."lunar day 30" at 1..30.
template <size_t K>
constexpr std::array<Text<16>, K + 1> numbered(std::string_view word) {
    // One slot more than K, so that a number is its own index; slot 0 stays empty.
    std::array<Text<16>, K + 1> t{};
    for (size_t n = 1; n <= K; ++n) {
        t[n].append(word);
        // No leading zero: 7 gives "month 7", 12 gives '1' and then '2'. Two digits are the most
        // this writes, so K must stay below 100.
        if (n >= 10) t[n].append(static_cast<char>('0' + n / 10));
        t[n].append(static_cast<char>('0' + n % 10));
    }
    return t;
}
constexpr auto months_en = numbered<12>("month ");
constexpr auto lunar_days_en = numbered<30>("lunar day ");

// Days not set here keep an empty view, which practice_day returns as it is.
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

// The Tibetan entry at index i of a table, "" for -1.
template <size_t K, size_t N>
std::string_view at(const std::array<Text<N>, K>& table, int i) {
    return i < 0 ? std::string_view() : table[static_cast<size_t>(i)].view();
}
template <size_t K>
std::string_view at(const std::array<std::string_view, K>& table, int i) {
    return i < 0 ? std::string_view() : table[static_cast<size_t>(i)];
}

// The table lookups below don't check their index, so a month or lunar day taken from a caller's
// struct or argument passes through these two tests first.
bool in_month(int32_t m) {
    return m >= 1 && m <= 12;
}
bool in_lunar_month(int32_t d) {
    return d >= 1 && d <= 30;
}

// One function for each kind of name, given its index and the script: the
// English or Wylie of names/name_tables.h, or its Tibetan form.

std::string_view sexagenary_name(int32_t e, int32_t g, int32_t a, bool year, Script script) {
    const size_t i = names::sexagenary_index(e, g, a);
    if (script == Script::latin) return names::sexagenary_en[i].view();
    return (year ? names::year_names_bo : names::month_names_bo)[i].view();
}

std::string_view month_name(int32_t year, int32_t month, Script script) {
    if (!in_month(month)) return {};
    return sexagenary_name(month_element(month, year_element(year), year_gender(year)),
                           month_gender(month), month_animal(month), false, script);
}

// A kind of name: its English or Wylie table and its Tibetan one, both
// indexed alike; the entry at index i in `script` ("" for -1).
template <size_t K, size_t N>
struct NameKind {
    const std::array<std::string_view, K>& latin;
    const std::array<Text<N>, K>& tibetan;

    std::string_view operator()(int i, Script script) const {
        return script == Script::latin ? at(latin, i) : at(tibetan, i);
    }
};
template <size_t K, size_t N>
NameKind(const std::array<std::string_view, K>&, const std::array<Text<N>, K>&) -> NameKind<K, N>;

const NameKind mansion_name{mansion_names, names::mansions_bo};
const NameKind yoga_name{yoga_names, names::yogas_bo};
const NameKind karana_name{karana_names, names::karanas_bo};
const NameKind animal_name{animal_names, names::animals_bo};
const NameKind trigram_name{trigram_names, names::trigrams_bo};
const NameKind element_name{five_elements, names::five_elements_bo};

// The element pair of weekday and mansion, index a * 4 + b of elements a, b.
std::string_view element_pair_name(int i, Script script) {
    if (i < 0) return {};
    const auto a = static_cast<size_t>(i / 4), b = static_cast<size_t>(i % 4);
    if (script == Script::tibetan) return names::element_pairs_bo[a][b].view();
    const std::string_view pair = entry_texts::element_pair[a][b].view();
    return pair.substr(0, pair.size() - 2);  // less "; "
}

std::string_view day_kind_name(DayKind kind, Script script) {
    if (kind == DayKind::normal) return {};
    if (script == Script::tibetan) return names::doubled_day_bo.view();
    return kind == DayKind::first ? "first of two days" : "second of two days";
}

// The indices of the names a day carries as views into the tables: by
// their address (names::index_by_address), never by their text.
int mansion_index(const Day& day) {
    return names::index_by_address(names::mansion_store, day.mansion);
}
int yoga_index(const Day& day) {
    return names::index_by_address(names::yoga_store, day.yoga);
}
int karana_index(const Day& day) {
    return names::index_by_address(names::karana_store, day.karana);
}
int element_pair_index(const Day& day) {
    return names::index_by_address(entry_texts::element_pair[0].data(), 16, day.element_pair);
}

}  // namespace

std::string_view name(Script s) noexcept {
    return s == Script::tibetan ? "bo" : "en";
}

// The inverse of name(Script). The match is exact, so "EN" or an empty text gives no script.
std::optional<Script> parse_script(std::string_view text) noexcept {
    if (text == "en") return Script::latin;
    if (text == "bo") return Script::tibetan;
    return std::nullopt;
}

std::string_view year_name(int32_t year, Script script) noexcept {
    if (script == Script::latin) return year_name(year);
    return sexagenary_name(year_element(year), year_gender(year), year_animal(year), true, script);
}

Names names(const Day& day, Script script) noexcept {
    Names n;
    const bool month_ok = in_month(day.month), day_ok = in_lunar_month(day.lunar_day);
    // The names the day carries are its English and Wylie: in Latin script
    // they are given as they are (a day a caller made keeps its own), in
    // Tibetan the entry of the same index.
    const bool latin = script == Script::latin;
    const auto carried = [latin](std::string_view own, std::string_view tibetan) {
        return latin ? own : tibetan;
    };
    const auto b = lunar_day_count(day.month, day.lunar_day);
    n.year_name = carried(day.year_name, year_name(day.tibetan_year, script));
    n.month_name = carried(day.month_name, month_name(day.tibetan_year, day.month, script));
    const MonthNames m =
        names(Month{day.tibetan_year, day.month, day.month_kind, {}, {}, {}}, script);
    n.month = m.month;
    n.month_kind = m.kind;
    n.weekday = weekday_name(day.weekday, script);
    n.lunar_day = lunar_day_name(day.lunar_day, script);
    n.day_kind = day_kind_name(day.day_kind, script);
    if (day.losar) n.new_year = latin ? "New Year" : names::new_year_bo.view();
    n.mansion = carried(day.mansion, mansion_name(mansion_index(day), script));
    n.yoga = carried(day.yoga, yoga_name(yoga_index(day), script));
    n.karana = carried(day.karana, karana_name(karana_index(day), script));
    n.element_pair = carried(day.element_pair, element_pair_name(element_pair_index(day), script));
    n.day_animal = carried(day.day_animal,
                           month_ok && day_ok ? animal_name(day_animal(b), script) : "");
    n.trigram = carried(day.trigram, month_ok && day_ok ? trigram_name(day_trigram(b), script) : "");
    n.solar_element = carried(day.solar_element, element_name(civil_element(day.julian_day), script));
    n.solar_animal = carried(day.solar_animal, animal_name(civil_animal(day.julian_day), script));
    n.chinese_mansion = day.chinese_mansion;
    // The festival and the notes stand where the day carries them (a day
    // of the delayed half of a doubled month, or of Phugpa, has none).
    if (!day.festival.empty())
        n.festival = carried(day.festival, festival(day.month, day.lunar_day, script));
    if (!day.notes.empty())
        n.notes = carried(day.notes, month_ok && day_ok
                                         ? names::notes_bo[static_cast<size_t>(day.month - 1)]
                                                          [static_cast<size_t>(day.lunar_day)]
                                                              .view()
                                         : "");
    return n;
}

std::vector<std::string_view> note_list(const Day& day, Script script) {
    if (script == Script::latin) return note_list(day);
    std::vector<std::string_view> notes;
    // The Names object is a temporary, but the view it held points into the static note table and
    // outlives it.
    std::string_view rest = names(day, script).notes;
    const std::string_view sep = names::note_separator_bo;
    while (!rest.empty()) {
        const size_t at = rest.find(sep);
        notes.push_back(rest.substr(0, at));
        // The last note has no separator after it. Without this break, npos + sep.size() would
        // wrap round to a small number and the loop would go on with a tail of the note already
        // taken.
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + sep.size());
    }
    return notes;
}

MonthNames names(const Month& month, Script script) noexcept {
    MonthNames n;
    n.name = month_name(month.year, month.month, script);
    if (in_month(month.month)) {
        const auto i = static_cast<size_t>(month.month);
        n.month = script == Script::latin ? months_en[i].view() : names::months_bo[i - 1].view();
    }
    // Tibetan names the first half of a doubled month only (ཟླ་ལྷག).
    if (month.kind == MonthKind::intercalary || (script == Script::latin && month.kind != MonthKind::normal))
        n.kind = script == Script::latin ? name(month.kind) : names::intercalary_bo.view();
    return n;
}

std::string_view festival(int32_t month, int32_t lunar_day, Script script) noexcept {
    if (script == Script::latin) return festival(month, lunar_day);
    // The Latin lookup decides whether the day has a festival at all. No month kind is known here,
    // so a delayed month can't be told from the other of its pair, as names(day) can.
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
    // Numbers such as 0 and 31 give an empty name, not an error.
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
    // Negative numbers keep Western digits in both scripts, so append_digits is handed only zero
    // or more.
    if (script == Script::latin || n < 0) return std::to_string(n);
    // The largest int64_t has 19 digits; at three UTF-8 bytes for a Tibetan digit that makes 57,
    // within the 64.
    Text<64> t;
    names::ewts::append_digits(t, n);
    // Copied into a string because the buffer ends with this call.
    return std::string(t.view());
}

}  // namespace tsurphu
