// Menu item 5: years.dat, the New Year list.
#pragma once

void calc_new_years();
