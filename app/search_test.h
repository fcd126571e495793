// Menu item 4: the month-by-month search for one configuration.
#pragma once

void run_search_test();
