// Rahu's head at the 15th and 30th lunar day of a month.
#pragma once

#include <cstdint>

// Sets rahu_gdong_15 and rahu_gdong_30 for month count `month`; on day 15
// or 30 writes the Rahu line to out_file while printing_calendar is set;
// on every call writes the report line while reporting is set.
void calc_rahu(int32_t month, int32_t day);
