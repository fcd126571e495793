// tsurphu: the Tibetan calendar calculator.  Command-line arguments are
// ignored; nothing is configured.
#include "app/menu.h"

int main() {
    return run_menu();
}
