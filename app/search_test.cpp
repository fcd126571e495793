#include "app/search_test.h"

// Not built yet.
void run_search_test() {}
