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

// A key of the day object, checked and written out when the program is
// compiled: `text` holds it as a writer puts it after the field before,
// the comma, the quoted name and the colon (,"western":), so writing a key
// is one copy; `name` is the bare name. Keys are lower-case letters and
// underscores, so nothing in them needs escaping.
class Key {
  public:
    template <size_t N>
    consteval Key(const char (&name)[N]) : size_(N - 1 + 4) {  // NOLINT: made from literals
        static_assert(N - 1 + 4 <= room, "a key longer than Key's room");
        if (N < 2) throw "an empty key";
        text_[0] = ',';
        text_[1] = '"';
        for (size_t i = 0; i + 1 < N; ++i) {
            const char c = name[i];
            if (!((c >= 'a' && c <= 'z') || c == '_')) throw "a key of letters and underscores";
            text_[2 + i] = c;
            name_[i] = c;
        }
        text_[N + 1] = '"';
        text_[N + 2] = ':';
    }
    // ,"name":
    constexpr std::string_view text() const { return {text_, size_}; }
    // The name, ended by a zero byte.
    constexpr const char* name() const { return name_; }

  private:
    static constexpr size_t room = 24;
    char text_[room] = {};
    char name_[room] = {};
    size_t size_;
};

// The fields of tibetan_json in order, handed to `out` as day_fields does.
template <class Out>
void tibetan_fields(const tsurphu::Day& day, Out& out) {
    const tsurphu::Names n = tsurphu::names(day, tsurphu::Script::tibetan);
    out.text("year_name", n.year_name);
    out.text("month_name", n.month_name);
    out.text("weekday", n.weekday);
    out.text("lunar_day", n.lunar_day);
    out.text_or_null("mansion", n.mansion);
    out.text_or_null("yoga", n.yoga);
    out.text_or_null("karana", n.karana);
    out.text_or_null("element_pair", n.element_pair);
    out.text("day_animal", n.day_animal);
    out.text("trigram", n.trigram);
    out.text("solar_element", n.solar_element);
    out.text("solar_animal", n.solar_animal);
    out.text_or_null("festival", n.festival);
    out.texts("notes", n.notes, note_separator(tsurphu::Script::tibetan));
    out.text("headline", tibetan_headline_view(day, n));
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
// The keys are Keys, made from the literals below when compiled.
template <class Out>
void day_fields(const tsurphu::Day& day, Out& out) {
    char western[iso_date_room];
    out.text("western", std::string_view(western, iso_date_to(western, day.western)));
    out.text("weekday", weekday_name(day.weekday));
    out.number("julian_day", day.julian_day);
    out.number("tibetan_year", day.tibetan_year);
    out.text("year_name", day.year_name);
    out.number("rabjung", day.rabjung);
    out.number("rabjung_year", day.rabjung_year);
    out.number("month", day.month);
    out.text("month_kind", tsurphu::name(day.month_kind));
    out.number("lunar_day", day.lunar_day);
    out.text("day_kind", tsurphu::name(day.day_kind));
    out.numbers("omitted", day.omitted);
    out.text_or_null("mansion", day.mansion);
    out.text_or_null("yoga", day.yoga);
    out.text_or_null("karana", day.karana);
    out.text_or_null("festival", day.festival);
    out.texts("notes", day.notes, note_separator(tsurphu::Script::latin));
    out.flag("losar", day.losar);
    out.text("month_name", day.month_name);
    out.text_or_null("element_pair", day.element_pair);
    out.text("day_animal", day.day_animal);
    out.text("trigram", day.trigram);
    out.number("nine_number", day.nine_number);
    out.text("solar_element", day.solar_element);
    out.text("solar_animal", day.solar_animal);
    out.text("chinese_mansion", day.chinese_mansion);
    out.text("tradition", tsurphu::name(day.tradition));
    out.number_or_null("losar_year", day.losar_year);
    out.number("royal_year", tsurphu::royal_year(day.tibetan_year));
    out.object("bo", [&day](Out& bo) { tibetan_fields(day, bo); });
}

}  // namespace formats
