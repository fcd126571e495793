// SPDX-License-Identifier: MIT
#include "app/list_display.h"

#include "app/console.h"

using namespace tsurphu::core;

namespace tsurphu::app {

void print_gen(const List5& list) {
    con_printf("%d; %d, %d, %d, %d\n", list[0], list[1], list[2], list[3], list[4]);
}

// The six places are printed unchanged; r4 and r5 serve only list_degrees, which supplies the
// figure after the dash.
void print_list_deg(const List6& list, int32_t r4, int32_t r5) {
    con_printf("%d; %d, %d, %d, %d, %d - %f\n", list[0], list[1], list[2], list[3], list[4],
               list[5], list_degrees(list, r4, r5));
}

}  // namespace tsurphu::app
