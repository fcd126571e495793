// SPDX-License-Identifier: MIT
// The library's exceptions, thrown from lib/errors.cpp alone.  Internal to
// the library.
//
// libtsurphu exports the exceptions' destructors with their type
// information and virtual tables (docs/abi.md).  The destructors are
// implicit, so inline, and every file of the library is compiled with
// inline functions hidden; a copy of them is made wherever an exception is
// constructed.  errors.cpp alone constructs them, and is compiled with
// inline functions at default visibility, so that the only copy is the
// exported one.
#pragma once

#include <string>

namespace tsurphu::detail {

// Throws range_error / date_error with `what` as its message.
[[noreturn]] void throw_range_error(const std::string& what);
[[noreturn]] void throw_date_error(const std::string& what);

}  // namespace tsurphu::detail
