// SPDX-License-Identifier: MIT
// Position lists as the explorer and the search test show them.
#pragma once

#include "arith/lists.h"

namespace tsurphu::app {

// "%ld; %ld, %ld, %ld, %ld\n" on the console
void print_gen(const core::List5& list);
// "%ld; %ld, %ld, %ld, %ld, %ld - %f\n", the position in degrees
void print_list_deg(const core::List6& list, int32_t r4, int32_t r5);

}  // namespace tsurphu::app
