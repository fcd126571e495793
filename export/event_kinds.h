// SPDX-License-Identifier: MIT
// The kinds of observances a list of events keeps, as --only and the
// server's `only` parameter name them.
#pragma once

#include <string_view>

#include "export/events.h"

namespace exports {

// --only KINDS: a comma list of losar, festivals, practice, anniversaries
// and the lunar days of practice days.  A usage_error for any other item.
EventKinds kinds_of(std::string_view text);

}  // namespace exports
