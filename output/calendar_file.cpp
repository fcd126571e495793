#include "output/calendar_file.h"

// Not built yet.
void print_calendar() {}
