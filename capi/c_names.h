// SPDX-License-Identifier: MIT
// The library's names as NUL-terminated texts that live as long as the
// process, for the C interface: each distinct name is copied once.
#pragma once

#include <string_view>

namespace tsurphu::capi {

// `name` with a NUL after it, at an address that never changes; the same
// address for the same view.  Thread-safe.
const char* c_name(std::string_view name);

}  // namespace tsurphu::capi
