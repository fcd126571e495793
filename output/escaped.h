// SPDX-License-Identifier: MIT
// Text from outside (what a user typed, a request line, an environment
// variable) made safe to show: no byte of it can move a terminal's cursor,
// start an escape sequence or forge a log line.
#pragma once

#include <string>
#include <string_view>

namespace tsurphu::output {

enum class Escape {
    // A message for a terminal: line breaks become spaces; C0 controls,
    // DEL, the C1 controls U+0080..U+009F and any byte that is not part of
    // a well-formed UTF-8 sequence are written \xHH; other text, Tibetan
    // included, stays as it is.
    message,
    // A log field: only printable ASCII stays; every other byte, and the
    // quote and backslash, are written \xHH.
    log,
};

std::string escaped(std::string_view text, Escape how);

}  // namespace tsurphu::output
