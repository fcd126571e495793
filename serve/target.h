// SPDX-License-Identifier: MIT
// The request target ("/api/v1/day/2026-02-18?tradition=phugpa") read
// strictly: the path's segments and the query's parameters, each
// percent-decoded.  A target that is not exactly well formed is refused
// with the reason, before any route sees it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace serve {

// A target the server will not read; what() is the reason for the client.
class bad_request : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Target {
    // The segments after each '/': "/" gives one empty segment, "/a/" gives
    // "a" and "".
    std::vector<std::string> segments;
    // name=value pairs in order ("name" alone has an empty value; '+' is a
    // space).
    std::vector<std::pair<std::string, std::string>> query;

    // The value of parameter `name`, if given.
    std::optional<std::string_view> param(std::string_view name) const;
};

// Throws bad_request for: a target that does not begin with '/'; a '%' not
// followed by two hexadecimal digits; a decoded byte that is a control
// character, or text that is not UTF-8; a "." or ".." segment; a parameter
// given twice.
Target parse_target(std::string_view target);

}  // namespace serve
