#include "output/new_years.h"

// Not built yet.
void calc_new_years() {}
