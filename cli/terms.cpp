// SPDX-License-Identifier: MIT
#include "cli/terms.h"

#include <string>

namespace cli {

// Builds the glossary by greedy word wrap: each text is split at its spaces, and words join an
// indented line until the next one would pass the width.
std::string terms_text() {
    constexpr size_t width = 79;
    constexpr std::string_view indent = "    ";
    std::string s = "The words of the calendar (tsurphu help terms):\n";
    for (const Term& t : terms) {
        s += "\n";
        s += t.name;
        s += "\n";
        std::string line(indent);
        std::string_view rest = t.text;
        while (!rest.empty()) {
            const size_t space = rest.find(' ');
            const std::string_view word = rest.substr(0, space);
            // The first test lets a word too long for the width stand on a line of its own, with
            // no blank line before it.
            if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
                s += line + "\n";
                line = indent;
            }
            if (line.size() > indent.size()) line += ' ';
            line += word;
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        }
        s += line + "\n";
    }
    return s;
}

}  // namespace cli
