// SPDX-License-Identifier: MIT
// Readers for the lines of calendar files and years.dat, shared by the
// calendar and New Year tests: CR LF splitting, a small scanner, and civil
// dates as std::chrono days.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

namespace chr = std::chrono;

inline const std::vector<std::string> month_abbrevs = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline const std::vector<std::string> weekdays_c = {"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};  // 0 = Sunday
inline const std::vector<std::string> five_element_names = {"Fire", "Earth", "Iron", "Water",
                                                            "Wood"};
inline const std::vector<std::string> four_element_names = {"Earth", "Water", "Fire", "Wind"};

// Splits at CR LF; a CR or LF anywhere else, or a last line without its
// line end, is a failure.
inline std::vector<std::string> crlf_lines(const std::string& text, const std::string& what) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << what << ": last line has no CR LF";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos)
            << what << ": stray CR or LF in \"" << lines.back() << "\"";
        start = end + 2;
    }
    return lines;
}

// Reads a line piece by piece; any mismatch makes ok() false for good.
class Scan {
  public:
    explicit Scan(std::string_view line) : s_(line) {}
    bool ok() const { return ok_; }
    bool done() const { return ok_ && s_.empty(); }
    // What is left to read.
    std::string_view rest() const { return s_; }

    Scan& lit(std::string_view t) {
        if (ok_ && s_.substr(0, t.size()) == t)
            s_.remove_prefix(t.size());
        else
            ok_ = false;
        return *this;
    }
    // An optional literal: true (and taken) if the line goes on with it.
    bool opt(std::string_view t) {
        if (!ok_ || s_.substr(0, t.size()) != t) return false;
        s_.remove_prefix(t.size());
        return true;
    }
    Scan& num(int& v) {
        size_t n = s_.substr(0, 1) == "-" ? 1 : 0;
        const size_t digits = n;
        while (n < s_.size() && s_[n] >= '0' && s_[n] <= '9') ++n;
        if (!ok_ || n == digits || n - digits > 9) {
            ok_ = false;
            return *this;
        }
        v = std::stoi(std::string(s_.substr(0, n)));
        s_.remove_prefix(n);
        return *this;
    }
    Scan& num() {
        int ignored;
        return num(ignored);
    }
    // One of the given words, stored in `out`.
    Scan& one_of(const std::vector<std::string>& words, std::string& out) {
        for (const std::string& w : words) {
            if (ok_ && s_.substr(0, w.size()) == w) {
                out = w;
                s_.remove_prefix(w.size());
                return *this;
            }
        }
        ok_ = false;
        return *this;
    }
    Scan& one_of(const std::vector<std::string>& words) {
        std::string ignored;
        return one_of(words, ignored);
    }
    // A capitalised name (an animal or a Chinese mansion).
    Scan& name(std::string& out) {
        size_t n = 0;
        if (ok_ && !s_.empty() && s_[0] >= 'A' && s_[0] <= 'Z') n = 1;
        while (n > 0 && n < s_.size() && s_[n] >= 'a' && s_[n] <= 'z') ++n;
        if (n < 2) {
            ok_ = false;
            return *this;
        }
        out = std::string(s_.substr(0, n));
        s_.remove_prefix(n);
        return *this;
    }
    Scan& name() {
        std::string ignored;
        return name(ignored);
    }
    // Lower-case words with spaces and apostrophes, up to `stop`.
    Scan& words_until(std::string_view stop) {
        const size_t n = s_.find(stop);
        if (!ok_ || n == 0 || n == std::string_view::npos) {
            ok_ = false;
            return *this;
        }
        for (char c : s_.substr(0, n))
            if (!((c >= 'a' && c <= 'z') || c == ' ' || c == '\'')) ok_ = false;
        s_.remove_prefix(n);
        return *this;
    }

  private:
    std::string_view s_;
    bool ok_ = true;
};

// A western date as a civil day; nullopt when it is no date.
inline std::optional<chr::sys_days> civil_day(int day, const std::string& month, int year) {
    const auto mon = std::find(month_abbrevs.begin(), month_abbrevs.end(), month);
    if (mon == month_abbrevs.end() || day < 1) return std::nullopt;
    const chr::year_month_day ymd{
        chr::year{year}, chr::month{static_cast<unsigned>(mon - month_abbrevs.begin() + 1)},
        chr::day{static_cast<unsigned>(day)}};
    if (!ymd.ok()) return std::nullopt;
    return chr::sys_days{ymd};
}

// The weekday abbreviation a civil day must show.
inline const std::string& weekday_of(chr::sys_days day) {
    return weekdays_c[chr::weekday{day}.c_encoding()];
}

// The main line of a day entry: "d: Www. mansion. Elem-Elem; D Mon Y".
struct MainLine {
    int lunar_day = 0;
    std::string weekday;
    chr::sys_days date{};
};
inline std::optional<MainLine> read_main_line(const std::string& line) {
    MainLine m;
    int day = 0, year = 0;
    std::string month;
    Scan s(line);
    s.num(m.lunar_day).lit(": ").one_of(weekdays_c, m.weekday).lit(". ").words_until(". ");
    s.lit(". ").one_of(four_element_names).lit("-").one_of(four_element_names).lit("; ");
    s.num(day).lit(" ").one_of(month_abbrevs, month).lit(" ").num(year);
    if (!s.done()) return std::nullopt;
    const auto date = civil_day(day, month, year);
    if (!date) return std::nullopt;
    m.date = *date;
    return m;
}

}  // namespace e2e
