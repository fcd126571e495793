#include "app/explorer.h"

// Not built yet.
void calendar_cycle() {}
void open_report() {}
