// SPDX-License-Identifier: MIT
// The commands' JSON text: two-space indents, one value per run, a final
// line end.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace query {

inline std::string json_text(const nlohmann::ordered_json& value) {
    return value.dump(2) + "\n";
}

}  // namespace query
