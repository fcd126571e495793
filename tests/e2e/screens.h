// SPDX-License-Identifier: MIT
// The console texts of the menu, the explorer and the search test, and
// helpers that cut a transcript into its explorer displays and search
// passes.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace screens {

inline const std::string menu =
    "\n\n\n  KORVALD\n\nPELMARIND\n\n      Version 1.00\n\n"
    "Use numeric keys to select from the following:\n\n"
    "   1. Set epoch.\n   2. Print calendar.\n   3. Calendar cycle.\n"
    "   4. Run search test.\n   5. Calculate New Years.\n   9. Finish.\n";
inline const std::string heading = "2. Tsurphu, byed grub, 1852.\n";
inline const std::string explorer_prompt =
    "\n\n\n" + heading + "Enter the starting date, month and year: ";
inline const std::string search_prompt =
    "\n\n\n" + heading + "Enter the starting lunar date, month and year: ";
inline const std::string keys_line =
    "\nNew date, Tshespa/lunar day, Month, Year, Report, Previous lunar day, Exit\n\n";
inline const std::string range_message =
    "Dates must lie between month 3 of 1852 and the year 9999, with months 0 to 13 and lunar "
    "days 0 to 99.\n";
inline const std::string finish_0 = "Highest figures used: 0\n";

// The month names by month number 1..12 (index 0 unused).
inline const char* const month_name[13] = {
    "",          "mchu",   "dbo",      "nag pa",    "sa ga", "snron", "chu stod",
    "gro bzhin", "khrums", "tha skar", "smin drug", "mgo",   "rgyal",
};

// Month count and intercalation index of a year and month number, worked
// from the epoch constants (month 3 of 1852 is month count 0 with index 14;
// the index grows by 2 modulo 65 and a carry past 64 adds a month).
struct Zla {
    int count;
    int index;
};
inline Zla zla(int year, int month) {
    const int b = (year - 1852) * 12 + month - 3;
    const int c = 2 * b + 14;
    return {b + c / 65, c % 65};
}

// The explorer displays of a transcript: each from its heading to the end
// of its "Julian tithi time" line.
inline std::vector<std::string> displays(const std::string& out) {
    std::vector<std::string> d;
    const std::string start = heading + "\nThe ZLA-DAG is: ";
    const std::string last = "Julian tithi time, ";
    for (size_t p = out.find(start); p != std::string::npos; p = out.find(start, p + 1)) {
        const size_t q = out.find(last, p);
        if (q == std::string::npos) break;
        d.push_back(out.substr(p, out.find('\n', q) + 1 - p));
    }
    return d;
}

// The line of a display or pass that starts with `prefix`, without its "\n".
inline std::string line_of(const std::string& block, const std::string& prefix) {
    const size_t p = block.find("\n" + prefix);
    if (p == std::string::npos) return "(no line " + prefix + ")";
    const size_t e = block.find('\n', p + 1);
    return block.substr(p + 1, e - p - 1);
}

// The transcript of one explorer run: the displays in order, each followed
// by the keys line and the "\n" written after the key.
inline std::string explorer_session(const std::vector<std::string>& shown) {
    std::string s = explorer_prompt + "\n";
    for (const auto& d : shown) s += "\n\n\n" + d + keys_line + "\n";
    return s;
}

// Like e2e::run, but the program is stopped after two minutes, so a hang
// fails the test instead of stopping the suite.
inline e2e::Run run_limited(const std::string& input) {
    e2e::Run r;
    r.dir = e2e::fresh_dir();
    e2e::write_file(r.dir / ".stdin", input);
    const std::string cmd = "cd '" + r.dir.string() +
                            "' && timeout -s KILL 120 '" TSURPHU_BIN
                            "' < .stdin > .stdout 2> .stderr";
    const int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = e2e::read_file(r.dir / ".stdout");
    return r;
}

// The finish line with any figure.
inline bool ends_with_finish(const std::string& out) {
    const std::string f = "Highest figures used: ";
    const size_t p = out.rfind(f);
    if (p == std::string::npos || out.back() != '\n') return false;
    const std::string n = out.substr(p + f.size(), out.size() - 1 - p - f.size());
    return !n.empty() && n.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace screens
