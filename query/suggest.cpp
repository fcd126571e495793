// SPDX-License-Identifier: MIT
#include "query/suggest.h"

#include <algorithm>

#include "query/errors.h"

namespace query {

// Finds the word a misspelt one was probably meant to be, and builds the error text for options
// with a fixed set of values. nearest does the guessing, with edit_distance on lower-case copies;
// did_you_mean wraps its result for a message. choice accepts exact matches and otherwise throws,
// while choice_any_case ignores case first and leaves the error to choice.
size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // One row is enough: before each pass row[j] is the distance from the first i - 1 letters
        // of a to the first j of b. `diagonal` saves the old value to the left, which the pass has
        // already overwritten.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

std::string lower(std::string_view text) {
    std::string s(text);
    // Only ASCII letters change; the bytes of other UTF-8 characters pass through as they are.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string_view nearest(std::string_view word, const std::vector<std::string_view>& choices) {
    const std::string w = lower(word);
    // A word of two letters two edits away from another is no misspelling
    // of it: a third of the word's letters, one at least, two at most.
    const size_t most = std::clamp<size_t>(w.size() / 3, 1, 2);
    std::string_view best;
    // Starting one above the limit means a choice farther off than `most` is not taken, and `best`
    // stays empty if none is near enough.
    size_t best_distance = most + 1;
    for (const std::string_view c : choices) {
        const std::string lc = lower(c);
        // A beginning of three letters or more counts as a full match: "feb" is five edits from
        // "february" but scores 0.
        const size_t d = w.size() >= 3 && lc.starts_with(w) ? 0 : edit_distance(w, lc);
        // The strict comparison keeps the earlier choice on a tie, so the order of `choices`
        // matters.
        if (d < best_distance) best = c, best_distance = d;
    }
    return best;
}

std::string one_of(const std::vector<std::string_view>& values) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        // Three values read "a, b or c"; a single one stands alone.
        if (i > 0) s += i + 1 == values.size() ? " or " : ", ";
        s += values[i];
    }
    return s;
}

// The view returned is the entry of `values`, not `text`, so it lives as long as the characters
// behind that entry.
std::string_view choice(std::string_view option, std::string_view what, std::string_view text,
                        const std::vector<std::string_view>& values) {
    for (const std::string_view v : values)
        if (v == text) return v;
    throw usage_error(std::string(option) + ": unknown " + std::string(what) + " '" +
                      std::string(text) + "' (use " + one_of(values) + ")" +
                      did_you_mean(text, values));
}

std::string_view choice_any_case(std::string_view option, std::string_view what,
                                 std::string_view text, const std::vector<std::string_view>& values) {
    const std::string small = lower(text);
    for (const std::string_view v : values)
        if (lower(v) == small) return v;
    // No value matched even without regard to case, so choice cannot match either and this call
    // throws.
    return choice(option, what, text, values);
}

std::string did_you_mean(std::string_view word, const std::vector<std::string_view>& choices) {
    const std::string_view n = nearest(word, choices);
    // An empty string when nothing is near lets callers append the result without a test.
    return n.empty() ? std::string() : " (did you mean '" + std::string(n) + "'?)";
}

}  // namespace query
