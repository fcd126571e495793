// SPDX-License-Identifier: MIT
// tsurphu-print: the program `tsurphu print` becomes for a PDF, with the
// same command line; it runs that command with a PDF writer of its own.
#include "cli/command.h"
#include "cli/pdf_writer.h"

int main(int argc, char** argv) {
    print::set_pdf_writer(print::write_pdf);
    return cli::run_commands(argc, argv);
}
