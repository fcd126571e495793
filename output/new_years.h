// Menu item 5: years.dat, the New Year list.
#pragma once

#include <cstdint>

#include "output/year_range.h"

void calc_new_years();

// The New Year list at `path` ("years.dat" in the menu), replacing an
// earlier file only once complete: the lines of Tibetan years from ..
// finish - 1, or of `from` alone when finish <= from (1853 <= from <= 9999,
// finish <= 10000).  The progress lines go to the console.  The epoch must
// be set.
WriteOutcome write_new_years(int32_t from, int32_t finish, const char* path);
