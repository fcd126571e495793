// SPDX-License-Identifier: MIT
#include "query/anniversaries.h"

#include <algorithm>
#include <cstdio>

namespace query {

namespace {

// The result is a view into the caller's text and copies nothing, so it lasts only as long as that
// text. A carriage return is dropped at the end alone, which lets lines ended by CR LF read the
// same as those ended by LF.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A number of one or two digits, min..max; -1 otherwise.
int32_t small_number(std::string_view s, int32_t min, int32_t max) {
    // The limit of two characters comes before the sum, so v cannot overflow. "07" passes as 7,
    // while "007" is refused for its length.
    if (s.empty() || s.size() > 2) return -1;
    int32_t v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v >= min && v <= max ? v : -1;
}

// What is wrong with a text as UTF-8 without control characters (C0, DEL
// and C1); empty when nothing is.  Overlong forms, surrogates and code
// points past U+10FFFF are not UTF-8: the JSON and PDF writers refuse them.
std::string_view text_fault(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The first byte gives the length n of the sequence. A continuation byte, or one from 0xf8
        // up, gives 0. Testing i + n against the size here keeps the reads of s[i + k] below
        // within the text.
        const size_t n = b < 0x80 ? 1 : (b & 0xe0) == 0xc0 ? 2 : (b & 0xf0) == 0xe0 ? 3
                                   : (b & 0xf8) == 0xf0 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return "the text is not UTF-8";
        // The shift leaves just the payload bits of the lead byte: for n = 3, 0x7f >> 3 is 0x0f,
        // the low four bits.
        char32_t c = n == 1 ? b : b & (0x7f >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xc0) != 0x80) return "the text is not UTF-8";
            c = (c << 6) | (t & 0x3f);
        }
        // Indexed by n, the smallest code point that needs n bytes; a smaller one is an overlong
        // form. The bytes C0 AF decode to 0x2f, below least[2] = 0x80, and are refused.
        constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[n] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
            return "the text is not UTF-8";
        // Tested on the decoded code point, because a C1 control is two bytes in UTF-8 and its
        // second byte also occurs within ordinary letters.
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return "the text holds a control character";
        // The embeddings, overrides and isolates, which can show a line in
        // an order other than its own (the marks U+200E and U+200F pass).
        if ((c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069))
            return "the text holds a control of the writing direction";
        i += n;
    }
    return {};
}

// FNV-1a, 32 bits: a short id that does not change between versions.
std::string id_of(int32_t month, int32_t day, std::string_view text) {
    uint32_t h = 2166136261u;
    // The parameter is an unsigned char so that bytes above 0x7f hash alike whether or not plain
    // char is signed. The product wraps modulo 2^32, as the hash needs.
    const auto add = [&h](unsigned char c) {
        h ^= c;
        h *= 16777619u;
    };
    // The numbers are hashed as values, not as typed, so "01/05" and "1/5" with the same text get
    // the same id. Changing this prefix would change every id.
    for (const char c : std::to_string(month) + "/" + std::to_string(day) + " ") add(static_cast<unsigned char>(c));
    for (const char c : text) add(static_cast<unsigned char>(c));
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", h);
    return "anniversary-" + std::string(hex);
}

}  // namespace

std::vector<Anniversary> read_anniversaries(std::string_view text, std::string_view file) {
    std::vector<Anniversary> list;
    size_t line_number = 0;
    while (!text.empty()) {
        // Counted before blank lines and '#' lines are skipped, so that the number in an error is
        // the line's place in the file.
        ++line_number;
        const size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The line is taken off before anything can skip it, so the loop always ends. A last line
        // without a newline takes the whole remainder.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const auto fail = [&](std::string_view what) {
            throw anniversary_error(std::string(file) + ":" + std::to_string(line_number) + ": " +
                                    std::string(what));
        };
        const size_t slash = line.find('/');
        // A space before the first slash means that the line does not begin with MONTH/DAY, as in
        // "Founding 10/25", and that the slash belongs to the text.
        const size_t space = line.find_first_of(" \t");
        if (slash == std::string_view::npos || (space != std::string_view::npos && space < slash))
            fail("not MONTH/DAY text (for example: 10/25 Parinirvana of our teacher)");
        const int32_t month = small_number(line.substr(0, slash), 1, 12);
        if (month < 0) fail("the month '" + std::string(line.substr(0, slash)) + "' is not 1 to 12");
        const std::string_view rest = line.substr(slash + 1);
        const size_t gap = rest.find_first_of(" \t");
        const std::string_view day_text = rest.substr(0, gap);
        const int32_t day = small_number(day_text, 1, 30);
        if (day < 0) fail("the lunar day '" + std::string(day_text) + "' is not 1 to 30");
        // substr would throw std::out_of_range for npos, so "10/25" alone is given an empty text
        // here and refused just below with its own reason.
        const std::string_view what =
            gap == std::string_view::npos ? std::string_view() : trimmed(rest.substr(gap));
        if (what.empty()) fail("no text after " + std::to_string(month) + "/" + std::to_string(day));
        if (what.size() > longest_anniversary)
            fail("the text is longer than " + std::to_string(longest_anniversary) + " bytes");
        if (const std::string_view fault = text_fault(what); !fault.empty()) fail(fault);
        Anniversary a{month, day, std::string(what), id_of(month, day, what)};
        // Lines are compared by id, so "1/5 X" after "01/05 X" adds nothing and the first keeps
        // its place.
        if (std::none_of(list.begin(), list.end(), [&](const Anniversary& b) { return b.id == a.id; }))
            list.push_back(std::move(a));
    }
    return list;
}

Kept kept_in(const Anniversary& a, int32_t year, const tsurphu::Options& options) {
    const std::vector<tsurphu::LunarDay> found =
        tsurphu::civil_days_of({year, a.month, a.day, tsurphu::MonthKind::normal}, options);
    // Two for a doubled month: intercalary, then delayed.
    const tsurphu::LunarDay& l = found.back();
    // The result points to `a`, so the list that holds it must neither be destroyed nor grow while
    // the result is in use. The front of l.days is the first civil day of a doubled lunar day.
    return {&a, l.date, l.omitted, l.days.front()};
}

std::vector<Kept> kept_between(const std::vector<Anniversary>& list, std::chrono::sys_days from,
                               std::chrono::sys_days to, const tsurphu::Options& options) {
    std::vector<Kept> kept;
    if (list.empty() || from > to) return kept;
    // An anniversary of one Tibetan year is kept within it, or on the last
    // day of the year before (a 1/1 omitted).
    const int32_t first = tsurphu::day_of(from, options).tibetan_year;
    // The extra year finds a 1/1 that falls on the last day of the year before; the cap keeps
    // kept_in from being asked for a year past the calendar's last.
    const int32_t last = std::min(tsurphu::day_of(to, options).tibetan_year + 1,
                                  tsurphu::last_year);
    for (int32_t y = first; y <= last; ++y)
        for (const Anniversary& a : list) {
            Kept k = kept_in(a, y, options);
            const std::chrono::sys_days d{k.day.western};
            // The years tried reach beyond the span at both ends, so each day is tested here; from
            // and to both belong to the span.
            if (d >= from && d <= to) kept.push_back(std::move(k));
        }
    // The list is in file order, not date order, so even one year's days need sorting. Stability
    // keeps anniversaries of one day and one Tibetan year in the order of the list.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& x, const Kept& y) {
        return std::chrono::sys_days{x.day.western} < std::chrono::sys_days{y.day.western};
    });
    return kept;
}

formats::Observance observance(const Kept& k) {
    formats::Observance o;
    o.kind = formats::ObservanceKind::anniversary;
    o.id = k.anniversary->id;
    o.label = k.anniversary->text;
    o.label_bo = k.anniversary->text;
    o.category = "Anniversary";
    o.lunar_day = k.date.day;
    o.omitted = k.omitted;
    return o;
}

}  // namespace query
