// SPDX-License-Identifier: MIT
#include "query/day_words.h"

#include <tsurphu/calendar.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "formats/day_json.h"
#include "query/dates.h"
#include "query/errors.h"
#include "query/suggest.h"

namespace query {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> month_names = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

// The farthest a day can be counted from today: more than the calendar's
// whole range, far less than a day count can hold.
constexpr int32_t most_days = 9999999;

// Up to two digits.
std::optional<unsigned> small_number(std::string_view s) {
    if (s.empty() || s.size() > 2) return std::nullopt;
    unsigned v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    return v;
}

constexpr std::array<std::string_view, 3> day_words = {"today", "tomorrow", "yesterday"};

// A month by its English name, its first three letters or more of it
// ("feb", "febr", "sept"); nullopt for any other word.
std::optional<unsigned> month_named(std::string_view word) {
    const std::string w = lower(word);
    if (w.size() < 3) return std::nullopt;
    for (size_t i = 0; i < month_names.size(); ++i)
        if (month_names[i].starts_with(w)) return static_cast<unsigned>(i + 1);
    return std::nullopt;
}

bool digits_only(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The ISO form of a date written year first with a month and day of one
// or two digits, between '-' or '/' ("2027-2-7", "2027/02/07"), or as
// eight digits ("20270207"); nullopt for any other text.  The ISO text is
// then read as such, which says what is wrong with a day that does not
// exist.
// "Y-MM-DD" of a year's digits (four or five) and a month and day 0..99.
std::string iso_text(std::string_view year_digits, unsigned m, unsigned d) {
    char md[8];
    std::snprintf(md, sizeof md, "-%02u-%02u", m % 100, d % 100);
    std::string s(year_digits);
    s.append(md);
    return s;
}

std::optional<std::string> year_first_iso(std::string_view text) {
    if (text.size() == 8 && digits_only(text))
        return iso_text(text.substr(0, 4), *small_number(text.substr(4, 2)),
                        *small_number(text.substr(6, 2)));
    const size_t first = text.find_first_of("-/");
    if (first == std::string_view::npos) return std::nullopt;
    const char sep = text[first];
    const size_t second = text.find(sep, first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view y = text.substr(0, first);
    const std::string_view m = text.substr(first + 1, second - first - 1);
    const std::string_view d = text.substr(second + 1);
    if (y.size() < 4 || y.size() > 5 || !digits_only(y) || !small_number(m) || !small_number(d))
        return std::nullopt;
    return iso_text(y, *small_number(m), *small_number(d));
}

// "feb 7", "7 feb", "feb 7 2027", "7 February 2027", "Feb 7, 2027": the
// ISO form, this year's when no year is given; nullopt for other text.
std::optional<std::string> month_name_iso(std::string_view text, year_month_day today) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : std::string(text) + " ") {
        if (c == ' ' || c == ',') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (words.size() < 2 || words.size() > 3) return std::nullopt;
    std::optional<unsigned> month = month_named(words[0]);
    std::optional<unsigned> day = small_number(words[1]);
    if (!month) {
        month = month_named(words[1]);
        day = small_number(words[0]);
    }
    if (!month || !day) return std::nullopt;
    std::string y = std::to_string(static_cast<int>(today.year()));
    if (words.size() == 3) {
        if (!digits_only(words[2]) || words[2].size() < 4) return std::nullopt;
        y = words[2];
    }
    return iso_text(y, *month, *day);
}

std::string iso(year_month_day d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf;
}

// For A/B/YYYY (or with '.' or '-' between): the ISO dates it may mean,
// as a hint; nullopt when the text is not of that shape.
std::optional<std::string> other_order_hint(std::string_view text) {
    size_t first = text.find_first_of("/.-");
    if (first == std::string_view::npos) return std::nullopt;
    const char sep = text[first];
    const size_t second = text.find(sep, first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::optional<unsigned> a = small_number(text.substr(0, first));
    const std::optional<unsigned> b = small_number(text.substr(first + 1, second - first - 1));
    const std::string_view y = text.substr(second + 1);
    if (!a || !b || y.size() != 4 || y.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const year yr{std::stoi(std::string(y))};
    std::string hint;
    const year_month_day dmy = yr / month{*b} / day{*a}, mdy = yr / month{*a} / day{*b};
    if (dmy.ok()) hint = iso(dmy) + " (day/month/year)";
    if (mdy.ok() && mdy != dmy)
        hint += (hint.empty() ? "" : " or ") + iso(mdy) + " (month/day/year)";
    if (hint.empty()) return std::nullopt;
    return "did you mean " + hint + "?";
}

// "9 Feb 1853".
std::string day_text(sys_days d) {
    const year_month_day ymd{d};
    return std::to_string(static_cast<unsigned>(ymd.day())) + " " +
           std::string(formats::month_abbrev(ymd.month())) + " " +
           std::to_string(static_cast<int>(ymd.year()));
}

}  // namespace

year_month_day parse_day(std::string_view text, year_month_day today) {
    const std::string word = lower(text);
    const sys_days now{today};
    if (word == "today") return today;
    if (word == "tomorrow") return year_month_day{now + days{1}};
    if (word == "yesterday") return year_month_day{now - days{1}};
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        const int32_t n = parse_number(text.substr(1), "days from today", 0, most_days);
        const sys_days when = now + days{text[0] == '+' ? n : -n};
        // Named by what was typed: the day it gives may have no year a
        // date can be written with.
        if (when < tsurphu::first_day() || when > tsurphu::last_day())
            throw usage_error(
                std::string(text) + " days from today is outside the calendar's range, " +
                day_text(tsurphu::first_day()) + " to " + day_text(tsurphu::last_day()));
        return year_month_day{when};
    }
    if (const std::optional<std::string> hint = other_order_hint(text))
        throw usage_error("'" + std::string(text) +
                          "' is not a date of the form YYYY-MM-DD: " + *hint);
    if (const std::optional<std::string> iso = year_first_iso(text)) return parse_date(*iso);
    if (const std::optional<std::string> iso = month_name_iso(text, today)) return parse_date(*iso);
    // A word misspelt: the nearest of the day words, or a month name.
    if (!text.empty() && text.find_first_of("0123456789-+/. ") == std::string_view::npos) {
        std::vector<std::string_view> known(day_words.begin(), day_words.end());
        known.insert(known.end(), month_names.begin(), month_names.end());
        const std::string_view n = nearest(text, known);
        if (!n.empty())
            throw usage_error("'" + std::string(text) + "' is not a date (did you mean '" +
                              std::string(n) + "'" +
                              (month_named(n) ? " and a day, as '" + std::string(n) + " 7'" : "") +
                              "?)");
    }
    return parse_date(text);
}

year_month parse_month(std::string_view text, std::optional<std::string_view> year_text,
                       year_month_day today) {
    const std::string word = lower(text);
    std::optional<unsigned> number = month_named(word);
    if (!number && !word.empty() && word.find_first_not_of("0123456789") == std::string::npos &&
        word.size() <= 2)
        number = static_cast<unsigned>(parse_number(text, "month", 1, 12));
    if (!number) {
        const std::string mean =
            did_you_mean(text, std::vector<std::string_view>(month_names.begin(), month_names.end()));
        if (year_text)
            throw usage_error("'" + std::string(text) +
                              "' is not a month: give a month number 1 to 12 or an English "
                              "month name before the year" + mean);
        // A year alone: its months are the year's grid.
        if (!year_text && (word.size() == 4 || word.size() == 5) && digits_only(word))
            throw usage_error("'" + std::string(text) + "' is not a month (for the year, use 'tsurphu year " +
                              std::string(text) + "')");
        if (!mean.empty()) throw usage_error("'" + std::string(text) + "' is not a month" + mean);
        return parse_year_month(text);
    }
    const auto western_year = [](sys_days d) { return static_cast<int>(year_month_day{d}.year()); };
    const year y =
        year_text
            ? year{parse_number(*year_text, "western year", western_year(tsurphu::first_day()),
                                western_year(tsurphu::last_day()))}
            : today.year();
    return y / month{*number};
}

}  // namespace query
