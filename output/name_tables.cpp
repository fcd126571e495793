/*
 * Points the three working tables at their name arrays; until setup_name_tables runs they are
 * null.
 */
#include "output/name_tables.h"

NameTable mansion_table = nullptr;
NameTable yoga_table = nullptr;
NameTable karana_table = nullptr;

void setup_name_tables() {
    mansion_table = mansion_names.data();
    yoga_table = yoga_names.data();
    karana_table = karana_names.data();
}
