// SPDX-License-Identifier: MIT
// Text placed into the pages: every piece of it passes through here, so
// no name from the tables can break the markup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace print {

// Appends `text` with the five characters that HTML gives a meaning
// escaped (& < > " '), safe inside element content and quoted attributes.
void append_escaped(std::string& out, std::string_view text);

// Appends `text` in Tibetan script, escaped, in a span marked as such for
// the fonts and for readers: <span lang="bo" class="bo css_class">.
void append_tibetan(std::string& out, std::string_view text, std::string_view css_class = {});

// Appends the English `en` and the Tibetan `bo` of a text in the scripts
// asked for: the Tibetan after the English, a space between (none when
// `bo` is empty), each escaped, the Tibetan in its own span (append_tibetan).
void append_both(std::string& out, std::string_view en, std::string_view bo, bool latin,
                 bool tibetan);

// Appends ` name="value"`, the value escaped.
void append_attribute(std::string& out, std::string_view name, std::string_view value);

// The same, as a value.
std::string escaped(std::string_view text);

// Appends `bytes` in base64 (RFC 4648, with padding), for data: URLs.
void append_base64(std::string& out, std::string_view bytes);

// Appends a decimal integer, independent of the locale.
void append_number(std::string& out, int64_t value);

}  // namespace print
