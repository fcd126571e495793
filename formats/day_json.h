// SPDX-License-Identifier: MIT
// The day object as JSON, the one form every command and export writes.
//
// Keys, in this order: western, weekday, julian_day, tibetan_year,
// year_name, rabjung, rabjung_year, month, month_kind, lunar_day, day_kind,
// omitted, mansion, yoga, karana, festival, notes, losar; then the further
// names of the day: month_name, element_pair, day_animal, trigram,
// nine_number, solar_element, solar_animal, chinese_mansion, tradition,
// losar_year (on an observed New Year the Tibetan year it begins, which is
// tibetan_year + 1 when the day is 30 of the year before; null on every
// other day).  Names a tradition does not give (the mansion, yoga, karana
// and element pair of Phugpa) are null; so is a missing festival.  Then royal_year, the
// royal year count (tibetan_year + 127), and bo, tibetan_json: whatever
// script a command writes in, every day object carries both.
//
// The keys and their values are listed once, in day_fields (and
// tibetan_fields for bo); day_json builds the object from that list, and
// day_json_line writes the same object straight as the bytes of its compact
// dump (for the JSON lines of the day export, where building millions of
// objects would cost most of the run).  A key added to the lists is in
// both.
#pragma once

#include <tsurphu/calendar.h>

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "formats/day_text.h"

namespace formats {

nlohmann::ordered_json day_json(const tsurphu::Day& day);

// day_json(day).dump() and a line feed, appended to `out`.
void day_json_line(const tsurphu::Day& day, std::string& out);

// The names of the day in Tibetan script (tsurphu::names), keys in this
// order: year_name, month_name, weekday, lunar_day, mansion, yoga, karana,
// element_pair, day_animal, trigram, solar_element, solar_animal,
// festival, notes (an array) and headline (tibetan_headline in Tibetan script).  Null
// and empty exactly where the day object's own names are.
nlohmann::ordered_json tibetan_json(const tsurphu::Day& day);

// "YYYY-MM-DD", with a five-digit year where the range reaches it.
std::string iso_date(std::chrono::year_month_day date);
// The same written at `out`, which has room for iso_date_room bytes; gives
// the end of what it wrote.  For writers of many dates.
inline constexpr size_t iso_date_room = 17;
char* iso_date_to(char* out, std::chrono::year_month_day date);

// "Wednesday".
std::string_view weekday_name(std::chrono::weekday w);
// "Wed".
std::string_view weekday_abbrev(std::chrono::weekday w);
// "Feb".
std::string_view month_abbrev(std::chrono::month m);
// "February".
std::string_view month_name(std::chrono::month m);

// What joins a day's notes in `script` (tsurphu::Names::notes): ", " or
// the shad and a space.
std::string_view note_separator(tsurphu::Script script);

// tibetan_headline(day, Script::tibetan) of the day whose Tibetan names are
// `n`, as a view of a buffer of the thread's, valid until the next call on
// the thread: the JSON lines of the day export make it without a string
// of its own for each day.
std::string_view tibetan_headline_view(const tsurphu::Day& day, const tsurphu::Names& n);

// A key of the day object, written out when the program is compiled:
// "western"_key is the text a writer puts after the field before it, the
// comma, the quoted name and the colon (,"western":), in storage of its
// own, so that writing a key is one copy of a size known in advance.  Keys
// are lower-case letters and underscores (a key of anything else does not
// compile), so nothing in them needs escaping.
class Key {
  public:
    constexpr Key(const char* text, size_t size) : text_(text), size_(size) {}
    // ,"name":
    constexpr std::string_view text() const { return {text_, size_}; }
    // name
    constexpr std::string_view name() const { return {text_ + 2, size_ - 4}; }

  private:
    const char* text_;
    size_t size_;
};

namespace key_text {

// A string literal as a template argument.
template <size_t N>
struct Literal {
    char bytes[N] = {};
    consteval Literal(const char (&s)[N]) {  // NOLINT: made from literals
        for (size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
};

template <Literal name>
inline constexpr auto of = [] {
    constexpr size_t n = sizeof name.bytes - 1;
    std::array<char, n + 4> t{};
    if (n == 0) throw "an empty key";
    t[0] = ',';
    t[1] = '"';
    for (size_t i = 0; i < n; ++i) {
        const char c = name.bytes[i];
        if (!((c >= 'a' && c <= 'z') || c == '_')) throw "a key of letters and underscores";
        t[2 + i] = c;
    }
    t[n + 2] = '"';
    t[n + 3] = ':';
    return t;
}();

}  // namespace key_text

template <key_text::Literal name>
consteval Key operator""_key() {
    return Key(key_text::of<name>.data(), key_text::of<name>.size());
}

// The fields of tibetan_json in order, handed to `out` as day_fields does.
template <class Out>
void tibetan_fields(const tsurphu::Day& day, Out& out) {
    const tsurphu::Names n = tsurphu::names(day, tsurphu::Script::tibetan);
    out.text("year_name"_key, n.year_name);
    out.text("month_name"_key, n.month_name);
    out.text("weekday"_key, n.weekday);
    out.text("lunar_day"_key, n.lunar_day);
    out.text_or_null("mansion"_key, n.mansion);
    out.text_or_null("yoga"_key, n.yoga);
    out.text_or_null("karana"_key, n.karana);
    out.text_or_null("element_pair"_key, n.element_pair);
    out.text("day_animal"_key, n.day_animal);
    out.text("trigram"_key, n.trigram);
    out.text("solar_element"_key, n.solar_element);
    out.text("solar_animal"_key, n.solar_animal);
    out.text_or_null("festival"_key, n.festival);
    out.texts("notes"_key, n.notes, note_separator(tsurphu::Script::tibetan));
    out.text("headline"_key, tibetan_headline_view(day, n));
}

// The fields of the day object in order, handed to `out`, which takes
//   text(key, string_view)          a string
//   text_or_null(key, string_view)  a string, or null when empty
//   number(key, int32_t), flag(key, bool)
//   number_or_null(key, int32_t)    a number, or null when 0
//   numbers(key, const std::vector<int32_t>&)  an array of numbers
//   texts(key, joined, separator)   an array of the texts `joined` holds
//                                   between `separator`s ([] for "")
//   object(key, fill)               an object whose fields fill(Out&) gives
// The keys are Keys ("western"_key), made when compiled.
template <class Out>
void day_fields(const tsurphu::Day& day, Out& out) {
    char western[iso_date_room];
    out.text("western"_key, std::string_view(western, iso_date_to(western, day.western)));
    out.text("weekday"_key, weekday_name(day.weekday));
    out.number("julian_day"_key, day.julian_day);
    out.number("tibetan_year"_key, day.tibetan_year);
    out.text("year_name"_key, day.year_name);
    out.number("rabjung"_key, day.rabjung);
    out.number("rabjung_year"_key, day.rabjung_year);
    out.number("month"_key, day.month);
    out.text("month_kind"_key, tsurphu::name(day.month_kind));
    out.number("lunar_day"_key, day.lunar_day);
    out.text("day_kind"_key, tsurphu::name(day.day_kind));
    out.numbers("omitted"_key, day.omitted);
    out.text_or_null("mansion"_key, day.mansion);
    out.text_or_null("yoga"_key, day.yoga);
    out.text_or_null("karana"_key, day.karana);
    out.text_or_null("festival"_key, day.festival);
    out.texts("notes"_key, day.notes, note_separator(tsurphu::Script::latin));
    out.flag("losar"_key, day.losar);
    out.text("month_name"_key, day.month_name);
    out.text_or_null("element_pair"_key, day.element_pair);
    out.text("day_animal"_key, day.day_animal);
    out.text("trigram"_key, day.trigram);
    out.number("nine_number"_key, day.nine_number);
    out.text("solar_element"_key, day.solar_element);
    out.text("solar_animal"_key, day.solar_animal);
    out.text("chinese_mansion"_key, day.chinese_mansion);
    out.text("tradition"_key, tsurphu::name(day.tradition));
    out.number_or_null("losar_year"_key, day.losar_year);
    out.number("royal_year"_key, tsurphu::royal_year(day.tibetan_year));
    out.object("bo"_key, [&day](Out& bo) { tibetan_fields(day, bo); });
}

}  // namespace formats
