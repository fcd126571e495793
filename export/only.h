// SPDX-License-Identifier: MIT
// The observances `export events --only` and the server's feed (`only=`)
// keep, read from one text: a comma list of losar, festivals, practice and
// the lunar days of practice days (8, 10, 15, 25, 29, 30).
#pragma once

#include <string_view>

#include "export/events.h"

namespace exports {

// Throws cli::usage_error naming the kind it does not know ("--only: ...").
EventKinds parse_only(std::string_view text);

}  // namespace exports
