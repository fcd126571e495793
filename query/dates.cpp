// SPDX-License-Identifier: MIT
#include "query/dates.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string>

#include <tsurphu/calendar.h>

#include "formats/day_json.h"
#include "query/errors.h"

namespace query {

namespace {

using namespace std::chrono;

// The western years in which the calendar's range begins and ends.
int western_year_of(sys_days d) { return static_cast<int>(year_month_day{d}.year()); }

bool all_digits(std::string_view s) {
    // Without this an empty text would pass the loop and be read as 0.
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits known to be few enough for an int.
int to_int(std::string_view digits) {
    // Nothing here guards against overflow: callers pass at most nine digits, and 999999999 fits a
    // 32-bit int.
    int v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    return v;
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The year of a date's text, up to its first '-': four digits, or five
// without a leading 0.  -1 when it is neither.
int year_part(std::string_view text, size_t& dash) {
    // `dash` is set even when the result is -1, and may then be npos, so callers test the year
    // before they use it.
    dash = text.find('-');
    if (dash == std::string_view::npos) return -1;
    const std::string_view y = text.substr(0, dash);
    if (!all_digits(y) || y.size() < 4 || y.size() > 5 || (y.size() == 5 && y[0] == '0')) return -1;
    // A year past the calendar's last is refused here, as typed: beyond
    // 32767 it would not fit the calendar types and name another year.
    const int value = to_int(y);
    // Only the upper end is tested; a year before the calendar's first passes, to be refused by
    // the library.
    const int last = western_year_of(tsurphu::last_day());
    if (value > last)
        throw usage_error("year " + std::string(y) + " of " + quoted(text) +
                          " is outside the calendar's range, western years " +
                          std::to_string(western_year_of(tsurphu::first_day())) + " to " +
                          std::to_string(last));
    return value;
}

// Two digits exactly, or -1.
int two_digits(std::string_view s) {
    return s.size() == 2 && all_digits(s) ? to_int(s) : -1;
}

// Expects m from two_digits with -1 already ruled out, so what it refuses is 0 or 13 to 99.
void check_month(std::string_view text, int m) {
    if (m < 1 || m > 12)
        throw usage_error(quoted(text) + " is not a date: there is no month " + std::to_string(m));
}

}  // namespace

year_month_day parse_date(std::string_view text) {
    const auto bad_form = [&] {
        return usage_error(quoted(text) + " is not a date of the form YYYY-MM-DD");
    };
    size_t dash = 0;
    const int y = year_part(text, dash);
    // The order matters: a bad year may leave dash at npos, and the size must be known before
    // text[dash + 3] is read. For "2024-05-01" dash is 4, the size 10 and the second '-' at 7.
    if (y < 0 || text.size() != dash + 6 || text[dash + 3] != '-') throw bad_form();
    const int m = two_digits(text.substr(dash + 1, 2));
    const int d = two_digits(text.substr(dash + 4, 2));
    if (m < 0 || d < 0) throw bad_form();
    check_month(text, m);
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    // Year and month are known to be good, so what fails here is the day: 0, or one past the
    // month's end. For 2023-02-29 the reason gives 28 days.
    if (!date.ok()) {
        const unsigned last = static_cast<unsigned>(
            year_month_day_last{year{y}, month_day_last{month{static_cast<unsigned>(m)}}}.day());
        throw usage_error(quoted(text) + " is not a date: " +
                          std::string(formats::month_name(date.month())) + " " +
                          std::to_string(y) + " has " + std::to_string(last) + " days");
    }
    return date;
}

year_month parse_year_month(std::string_view text) {
    size_t dash = 0;
    const int y = year_part(text, dash);
    // With a good year, dash lies inside the text and substr cannot throw. The whole remainder
    // must be two digits, so "2024-05-01" leaves "05-01" and is refused.
    const int m = y < 0 ? -1 : two_digits(text.substr(dash + 1));
    if (m < 0) throw usage_error(quoted(text) + " is not a month of the form YYYY-MM");
    check_month(text, m);
    return year{y} / month{static_cast<unsigned>(m)};
}

int32_t parse_number(std::string_view text, std::string_view what, int32_t min, int32_t max) {
    if (!all_digits(text)) throw usage_error(std::string(what) + " " + quoted(text) + " is not a number");
    // Past nine digits the value is out of any range asked for.
    const bool in_range = text.size() <= 9 && to_int(text) >= min && to_int(text) <= max;
    if (!in_range)
        throw usage_error(std::string(what) + " " + std::string(text) + " is outside " +
                          std::to_string(min) + " to " + std::to_string(max));
    return to_int(text);
}

int32_t parse_tibetan_year(std::string_view text) {
    if (!all_digits(text)) throw usage_error("year " + quoted(text) + " is not a number");
    // As in parse_number, the length test guards to_int; the limits are the library's own, so the
    // range named in the reason follows them.
    const bool in_range = text.size() <= 9 && to_int(text) >= tsurphu::first_year &&
                          to_int(text) <= tsurphu::last_year;
    if (!in_range)
        throw usage_error("year " + std::string(text) +
                          " is outside the calendar's range, Tibetan years " +
                          std::to_string(tsurphu::first_year) + " to " +
                          std::to_string(tsurphu::last_year));
    return to_int(text);
}

int64_t epoch_seconds(const char* value, int64_t now) {
    // `now` is returned as given, without the range test below.
    if (value == nullptr || *value == '\0') return now;
    constexpr int64_t last = 253402300799;  // 9999-12-31 23:59:59 UTC
    const std::string_view text(value);
    int64_t seconds = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars takes a minus sign but no plus sign or leading space. "-5" is therefore read and
    // refused as negative, "12x" because reading stops before the end, and a number too large for
    // int64_t through ec.
    if (ec != std::errc() || end != text.data() + text.size() || seconds < 0 || seconds > last)
        throw usage_error("SOURCE_DATE_EPOCH must be a whole number of seconds since "
                          "1970-01-01 00:00:00 UTC, from 0 to " +
                          std::to_string(last) + ", not " + quoted(text));
    return seconds;
}

int64_t source_date_epoch() {
    const int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    return epoch_seconds(std::getenv("SOURCE_DATE_EPOCH"), now);
}

year_month_day today() {
    // The fixed date passes through parse_date, and its error is thrown again with the variable's
    // name in front, so that the reason does not seem to be about an argument of the command.
    if (const char* fixed = std::getenv("TSURPHU_TEST_TODAY"); fixed != nullptr && *fixed != '\0') {
        try {
            return parse_date(fixed);
        } catch (const usage_error& e) {
            throw usage_error(std::string("TSURPHU_TEST_TODAY: ") + e.what());
        }
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // When the local time cannot be had, the date is that of UTC.
    if (localtime_r(&now, &local) == nullptr) return year_month_day{floor<days>(system_clock::now())};
    // tm_year counts from 1900 and tm_mon from 0, while tm_mday counts from 1: 124, 0 and 31 give
    // 2024-01-31.
    return year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
           day{static_cast<unsigned>(local.tm_mday)};
}

}  // namespace query
