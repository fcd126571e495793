// SPDX-License-Identifier: MIT
// Bounds on how much one dialogue may compute.  Users get the whole
// supported range; the fuzz build (TSURPHU_FUZZING) caps each run so that
// every input finishes quickly, without changing what the program does for
// the inputs it still runs in full.
#pragma once

#include <cstdint>

namespace tsurphu::app {

#ifdef TSURPHU_FUZZING
inline constexpr int32_t max_years_per_run = 2;    // calendar files, New Year list
inline constexpr int32_t max_months_per_run = 30;  // search test passes
#else
inline constexpr int32_t max_years_per_run = INT32_MAX;
inline constexpr int32_t max_months_per_run = INT32_MAX;
#endif

}  // namespace tsurphu::app
