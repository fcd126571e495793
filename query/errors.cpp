// SPDX-License-Identifier: MIT
#include "query/errors.h"

#include <cerrno>
#include <cstring>

namespace query {

// Returns the failure without throwing it; a zero err is reported as EIO.
failure system_failure(const std::string& what, int err) {
    return failure(what + ": " + std::strerror(err != 0 ? err : EIO));
}

}  // namespace query
