// Menu item 2: one calendar file ts_NNNN.txt per Tibetan year.
#pragma once

void print_calendar();
