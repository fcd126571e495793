// SPDX-License-Identifier: MIT
#include "formats/day_text.h"

#include <array>

#include "formats/day_json.h"
#include "formats/labels.h"

namespace formats {

namespace {

using tsurphu::Script;

// The words of a Tibetan date, each "" where it has none.
struct DateWords {
    // All but the year are views, so a DateWords must not outlive the texts they point into. It is
    // filled by position in day_words and lunar_date_text; as neighbouring members share a type,
    // reordering them would swap words without a compile error.
    std::string_view year_name;
    std::string year;
    std::string_view month_kind, month, lunar_day, day_kind, weekday, new_year;
};

// One enumerator for each member of DateWords: a new one needs a case in word() and a piece in
// each script's table that is to show it.
enum class Part : uint8_t { year_name, year, month_kind, month, lunar_day, day_kind, weekday, new_year };

// A word of the date with what stands before and after it; a piece whose
// word is "" is left out whole.
struct Piece {
    Part part;
    std::string_view before, after;
};

// "Fire-male-Horse year 2026, intercalary month 6, lunar day 1 (first of
// two days) (New Year)": the weekday is in the western date before it.
constexpr std::array<Piece, 7> english_pieces = {{
    {Part::year_name, "", ""},
    {Part::year, " year ", ","},
    {Part::month_kind, " ", ""},
    {Part::month, " ", ""},
    {Part::lunar_day, ", ", ""},
    {Part::day_kind, " (", ")"},
    {Part::new_year, " (", ")"},
}};
// "མེ་ཕོ་རྟ་ལོ ༢༠༢༦ ཟླ་བ་དྲུག་པ ཟླ་ལྷག ཚེས་༡ ཚེས་ལྷག གཟའ་ལྷག་པ ལོ་གསར".
constexpr std::array<Piece, 8> tibetan_pieces = {{
    {Part::year_name, "", ""},
    {Part::year, " ", ""},
    {Part::month, " ", ""},
    {Part::month_kind, " ", ""},
    {Part::lunar_day, " ", ""},
    {Part::day_kind, " ", ""},
    {Part::weekday, " ", ""},
    {Part::new_year, " ", ""},
}};

// The year's view points into w itself, so w has to live as long as the result is used.
std::string_view word(const DateWords& w, Part p) {
    switch (p) {
        case Part::year_name: return w.year_name;
        case Part::year: return w.year;
        case Part::month_kind: return w.month_kind;
        case Part::month: return w.month;
        case Part::lunar_day: return w.lunar_day;
        case Part::day_kind: return w.day_kind;
        case Part::weekday: return w.weekday;
        case Part::new_year: return w.new_year;
    }
    // Reached only by a value outside the enumerators; the "" makes append_date_text skip the
    // piece.
    return {};
}

// Walks the script's table and writes the words in its order, so the order and punctuation of a
// date are changed in the tables, not here.
void append_date_text(std::string& s, const DateWords& w, Script script) {
    // A generic lambda, as the two tables differ in length and so in type.
    const auto write = [&](const auto& pieces) {
        for (const Piece& p : pieces) {
            const std::string_view text = word(w, p.part);
            // Skipping the whole piece keeps stray spaces and empty parentheses out: without a
            // month kind, "year 2026," is followed directly by " month 1", and without a day kind
            // no " ()" appears.
            if (text.empty()) continue;
            s += p.before;
            s += text;
            s += p.after;
        }
    };
    // Any script but latin takes the Tibetan order, in which the month's kind follows the month.
    if (script == Script::latin)
        write(english_pieces);
    else
        write(tibetan_pieces);
}

std::string date_text(const DateWords& w, Script script) {
    std::string s;
    append_date_text(s, w, script);
    return s;
}

// `n` must hold the names in the same `script`: the script chooses the digits and whether the
// weekday is set, while the other words come from n as they are.
DateWords day_words(const tsurphu::Day& day, const tsurphu::Names& n, Script script,
                    bool with_new_year) {
    // The weekday and New Year start empty, and an empty word leaves its piece out; the two
    // conditions below decide whether they are filled.
    DateWords w{n.year_name, tsurphu::digits(day.tibetan_year, script), n.month_kind, n.month,
                n.lunar_day, n.day_kind, {}, {}};
    // English names the weekday in the western date.
    if (script == Script::tibetan) w.weekday = n.weekday;
    // An empty n.new_year adds nothing even when the flag is set.
    if (with_new_year) w.new_year = n.new_year;
    return w;
}

DateWords day_words(const tsurphu::Day& day, Script script, bool with_new_year) {
    return day_words(day, tsurphu::names(day, script), script, with_new_year);
}

}  // namespace

std::string western_text(const tsurphu::Day& day) {
    std::string s;
    append_western_text(s, day);
    return s;
}

void append_western_text(std::string& s, const tsurphu::Day& day) {
    s += weekday_abbrev(day.weekday);
    s += ' ';
    // The casts take plain numbers out of the date's own day and year types, which std::to_string
    // does not accept. The day is not padded: the 5th reads "5", not "05".
    s += std::to_string(static_cast<unsigned>(day.western.day()));
    s += ' ';
    s += month_abbrev(day.western.month());
    s += ' ';
    s += std::to_string(static_cast<int>(day.western.year()));
}

std::string lunar_date_text(const tsurphu::LunarDate& date, Script script) {
    // The month's names come from a Month with only year, number and kind set; the kind and month
    // words are all that is read from the result.
    const tsurphu::MonthNames m =
        tsurphu::names(tsurphu::Month{date.year, date.month, date.kind, {}, {}, {}}, script);
    // The three empty words at the end are the day's kind, the weekday and the New Year, so their
    // pieces drop out: month 5, day 10 of 2026 ends at "lunar day 10".
    return date_text({tsurphu::year_name(date.year, script), tsurphu::digits(date.year, script),
                      m.kind, m.month, tsurphu::lunar_day_name(date.day, script), {}, {}, {}},
                     script);
}

// With the flag false, a New Year day reads like any other date; tibetan_headline differs only in
// passing true.
std::string tibetan_text(const tsurphu::Day& day, Script script) {
    return date_text(day_words(day, script, false), script);
}

std::string tibetan_headline(const tsurphu::Day& day, Script script) {
    return date_text(day_words(day, script, true), script);
}

std::string headline(const tsurphu::Day& day, Script script) {
    std::string s;
    append_headline(s, day, script);
    return s;
}

void append_tibetan_headline(std::string& s, const tsurphu::Day& day,
                             const tsurphu::Names& names, Script script) {
    append_date_text(s, day_words(day, names, script, true), script);
}

void append_headline(std::string& s, const tsurphu::Day& day, Script script) {
    append_headline(s, day, tsurphu::names(day, script), script);
}

// The western date takes no script, so it and the ": " are the same before a Tibetan headline as
// before an English one.
void append_headline(std::string& s, const tsurphu::Day& day, const tsurphu::Names& names,
                     Script script) {
    append_western_text(s, day);
    s += ": ";
    append_tibetan_headline(s, day, names, script);
}

std::vector<Detail> details(const tsurphu::Day& day, Script script) {
    const tsurphu::Names n = tsurphu::names(day, script);
    const bool english = script == Script::latin;
    std::vector<Detail> lines;
    // Leaves out a line without text, and copies the text so that the Detail does not depend on
    // `n`, which ends with this call.
    const auto add = [&](Label l, std::string_view text) {
        if (!text.empty()) lines.push_back({l, std::string(text)});
    };
    // One line for each omitted lunar day, so the label can occur more than once; an empty list
    // gives none.
    for (const int32_t o : day.omitted) {
        const std::string lunar(tsurphu::lunar_day_name(o, script));
        add(Label::omitted,
            english ? lunar + " begins and ends within this day: it has no day of its own"
                    : lunar + " " + std::string(label(Label::omitted, script)));
    }
    // Past this test, a kind other than `first` counts as the second day.
    if (day.day_kind != tsurphu::DayKind::normal) {
        const Label which =
            day.day_kind == tsurphu::DayKind::first ? Label::first_of_two : Label::second_of_two;
        // `which` is used in the Tibetan text only; English spells the day's kind through
        // tsurphu::name.
        add(Label::doubled, english ? std::string(n.lunar_day) + " spans two days; this is the " +
                                          std::string(tsurphu::name(day.day_kind))
                                    : std::string(n.lunar_day) + " " +
                                          std::string(label(which, script)));
    }
    add(Label::mansion, n.mansion);
    add(Label::yoga, n.yoga);
    add(Label::karana, n.karana);
    add(Label::notes, n.notes);
    add(Label::festival, n.festival);
    return lines;
}

// The western date, weekday and particulars such as the mansion are not compared, so days with
// different civil dates can be equal here.
bool same_tibetan_date(const tsurphu::Day& a, const tsurphu::Day& b) {
    return a.tibetan_year == b.tibetan_year && a.month == b.month && a.month_kind == b.month_kind &&
           a.lunar_day == b.lunar_day && a.day_kind == b.day_kind && a.omitted == b.omitted &&
           a.losar == b.losar;
}

}  // namespace formats
