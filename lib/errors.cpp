// SPDX-License-Identifier: MIT
#include "lib/errors.h"

#include <tsurphu/calendar.h>

namespace tsurphu::detail {

// Unqualified, range_error is the library's own type here, not the standard one of that name.
void throw_range_error(const std::string& what) {
    throw range_error(what);
}

void throw_date_error(const std::string& what) {
    throw date_error(what);
}

}  // namespace tsurphu::detail
