// SPDX-License-Identifier: MIT
#include "output/run_files.h"

#include "names/festivals.h"
#include "testing/hooks.h"

using namespace tsurphu::core;

namespace tsurphu::output {

// The calendar file writes a festival in a line of its own.
static_assert(festival_room < text_line_size);

TextFile report_file;
TextFile out_file;
constinit thread_local TextFile* calendar_out_file = nullptr;

void write_report_line(std::string_view text) {
    if (!report_file.is_open()) return;
    report_file.write(text);
    report_file.write("\n");
}

}  // namespace tsurphu::output

void tsurphu::test_hooks::discard_run_files() {
    output::report_file.discard();
    output::out_file.discard();
}
