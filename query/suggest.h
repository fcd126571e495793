// SPDX-License-Identifier: MIT
// The nearest of a few known words, for the "did you mean" of a word
// misspelt: a command, a date word, a month, an option's value.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace query {

// The edit distance of two short words (insertions, deletions and
// substitutions of one byte each).
size_t edit_distance(std::string_view a, std::string_view b);

// The choice nearest to `word`, letters compared in any case: the one it
// begins (three letters at least), else the closest within a third of the
// word's letters in edits (one at least, two at most), the first of those
// as close; empty when none is.
std::string_view nearest(std::string_view word, const std::vector<std::string_view>& choices);

// " (did you mean 'CHOICE'?)" for the nearest choice, or "".
std::string did_you_mean(std::string_view word, const std::vector<std::string_view>& choices);

// `text` when it is one of `values`; else a usage_error "OPTION: unknown
// WHAT 'TEXT' (use A, B or C)" with the nearest value ("did you mean").
std::string_view choice(std::string_view option, std::string_view what, std::string_view text,
                        const std::vector<std::string_view>& values);

// As choice, the letters of `text` compared in any case ("A4", "Letter"):
// the value of `values` it names.
std::string_view choice_any_case(std::string_view option, std::string_view what,
                                 std::string_view text, const std::vector<std::string_view>& values);

// "a, b or c".
std::string one_of(const std::vector<std::string_view>& values);

// `text` with the letters A to Z made small.
std::string lower(std::string_view text);

}  // namespace query
