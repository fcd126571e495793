// SPDX-License-Identifier: MIT
// Rahu's head at the 15th and 30th lunar day of a month.
#pragma once

#include <cstdint>

#include "arith/lists.h"
#include "engine/epoch.h"

namespace tsurphu::core {

// The place of lunation `month` in Rahu's cycle of 230 months, 0..229.
int32_t rahu_cycle_month(const Epoch& epoch, int32_t month);

// Rahu's head (gdong) at the end of the 15th and of the 30th lunar day of a
// month, five places, the last in 23rds.
struct RahuHeads {
    List5 day_15{};
    List5 day_30{};

    friend bool operator==(const RahuHeads&, const RahuHeads&) = default;
};
// Given a lunation (any int), returns Rahu's heads of that month.
RahuHeads rahu_heads(const Epoch& epoch, int32_t month);

}  // namespace tsurphu::core
