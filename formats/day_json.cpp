// SPDX-License-Identifier: MIT
#include "formats/day_json.h"

#include "formats/day_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace formats {

namespace {

constexpr std::array<std::string_view, 7> weekday_full = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> weekday_short = {"Sun", "Mon", "Tue", "Wed",
                                                           "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> month_short = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 12> month_full = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// A text the tradition gives, or null where it gives none.
nlohmann::ordered_json text_or_null(std::string_view text) {
    if (text.empty()) return nullptr;
    return std::string(text);
}

}  // namespace

nlohmann::ordered_json tibetan_json(const tsurphu::Day& day) {
    const tsurphu::Names n = tsurphu::names(day, tsurphu::Script::tibetan);
    nlohmann::ordered_json j;
    j["year_name"] = std::string(n.year_name);
    j["month_name"] = std::string(n.month_name);
    j["weekday"] = std::string(n.weekday);
    j["lunar_day"] = std::string(n.lunar_day);
    j["mansion"] = text_or_null(n.mansion);
    j["yoga"] = text_or_null(n.yoga);
    j["karana"] = text_or_null(n.karana);
    j["element_pair"] = text_or_null(n.element_pair);
    j["day_animal"] = std::string(n.day_animal);
    j["trigram"] = std::string(n.trigram);
    j["solar_element"] = std::string(n.solar_element);
    j["solar_animal"] = std::string(n.solar_animal);
    j["festival"] = text_or_null(n.festival);
    auto notes = nlohmann::ordered_json::array();
    for (std::string_view note : tsurphu::note_list(day, tsurphu::Script::tibetan))
        notes.push_back(std::string(note));
    j["notes"] = std::move(notes);
    j["headline"] = tibetan_script_headline(day);
    return j;
}

std::string_view weekday_name(std::chrono::weekday w) {
    return weekday_full[w.c_encoding() % 7];
}

std::string_view weekday_abbrev(std::chrono::weekday w) {
    return weekday_short[w.c_encoding() % 7];
}

std::string_view month_abbrev(std::chrono::month m) {
    const unsigned i = static_cast<unsigned>(m);
    return i >= 1 && i <= 12 ? month_short[i - 1] : std::string_view("???");
}

std::string_view month_name(std::chrono::month m) {
    const unsigned i = static_cast<unsigned>(m);
    return i >= 1 && i <= 12 ? month_full[i - 1] : std::string_view("???");
}

char* iso_date_to(char* out, std::chrono::year_month_day date) {
    // The year in at least four characters, as printf's "%04d".
    int year = static_cast<int>(date.year());
    auto width = 4;
    if (year < 0) {
        *out++ = '-';
        year = -year;
        --width;
    }
    char digits[8];
    char* end = std::to_chars(digits, digits + sizeof digits, year).ptr;
    for (auto n = end - digits; n < width; ++n) *out++ = '0';
    out = std::copy(digits, end, out);
    const auto two = [&](unsigned v) {
        *out++ = '-';
        *out++ = static_cast<char>('0' + v / 10 % 10);
        *out++ = static_cast<char>('0' + v % 10);
    };
    two(static_cast<unsigned>(date.month()));
    two(static_cast<unsigned>(date.day()));
    return out;
}

std::string iso_date(std::chrono::year_month_day date) {
    char buf[iso_date_room];
    return std::string(buf, iso_date_to(buf, date));
}

nlohmann::ordered_json day_json(const tsurphu::Day& day) {
    nlohmann::ordered_json j;
    j["western"] = iso_date(day.western);
    j["weekday"] = std::string(weekday_name(day.weekday));
    j["julian_day"] = day.julian_day;
    j["tibetan_year"] = day.tibetan_year;
    j["year_name"] = std::string(day.year_name);
    j["rabjung"] = day.rabjung;
    j["rabjung_year"] = day.rabjung_year;
    j["month"] = day.month;
    j["month_kind"] = std::string(tsurphu::name(day.month_kind));
    j["lunar_day"] = day.lunar_day;
    j["day_kind"] = std::string(tsurphu::name(day.day_kind));
    j["omitted"] = day.omitted;
    j["mansion"] = text_or_null(day.mansion);
    j["yoga"] = text_or_null(day.yoga);
    j["karana"] = text_or_null(day.karana);
    j["festival"] = text_or_null(day.festival);
    auto notes = nlohmann::ordered_json::array();
    for (std::string_view n : tsurphu::note_list(day)) notes.push_back(std::string(n));
    j["notes"] = std::move(notes);
    j["losar"] = day.losar;
    j["month_name"] = std::string(day.month_name);
    j["element_pair"] = text_or_null(day.element_pair);
    j["day_animal"] = std::string(day.day_animal);
    j["trigram"] = std::string(day.trigram);
    j["nine_number"] = day.nine_number;
    j["solar_element"] = std::string(day.solar_element);
    j["solar_animal"] = std::string(day.solar_animal);
    j["chinese_mansion"] = std::string(day.chinese_mansion);
    j["tradition"] = std::string(tsurphu::name(day.tradition));
    j["royal_year"] = tsurphu::royal_year(day.tibetan_year);
    j["bo"] = tibetan_json(day);
    return j;
}

}  // namespace formats
