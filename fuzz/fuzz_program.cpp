// SPDX-License-Identifier: MIT
// Fuzz target: the whole program.  Each input is the scripted standard
// input of one run of the menu loop, in a fresh working folder, from the
// start-up state.  It runs twice: with the calendar writer computing each
// lunar day once, and along the literal d, d - 1, d sequence; the console
// output and every file written must be the same, byte for byte.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/console.h"
#include "app/menu.h"
#include "arith/context.h"
#include "output/day_entries.h"
#include "output/run_files.h"
#include "testing/hooks.h"

using namespace tsurphu::core;
using namespace tsurphu::app;
using namespace tsurphu::output;

namespace {

namespace fs = std::filesystem;

fs::path base_dir;   // holds one working folder per input
fs::path start_dir;  // libFuzzer opens corpus files relative to it

void set_up_once() {
    static bool done = false;
    if (done) return;
    done = true;
    start_dir = fs::current_path();
    char tmpl[] = "/tmp/tsurphu-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl)) std::abort();
    base_dir = tmpl;
}

// Standard input from `input`, standard output into `output`.
void redirect(const fs::path& input, const fs::path& output) {
    const int in = ::open(input.c_str(), O_RDONLY);
    if (in < 0 || ::dup2(in, 0) < 0) std::abort();
    ::close(in);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || ::dup2(out, 1) < 0) std::abort();
    ::close(out);
}

std::string contents(const fs::path& p) {
    std::string s;
    if (FILE* f = std::fopen(p.c_str(), "rb")) {
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

// One run of the menu in `dir`, the calendar writer on the route chosen.
void run_in(const fs::path& dir, const fs::path& input, bool reuse) {
    fs::create_directories(dir);
    if (::chdir(dir.c_str()) != 0) std::abort();
    redirect(input, base_dir / (reuse ? "console-reuse" : "console-literal"));
    exchange_context({20, diagnostic_sink()});
    tsurphu::test_hooks::discard_run_files();
    tsurphu::test_hooks::set_day_reuse(reuse);
    con_reopen_input();
    run_menu();
    con_flush();
    exchange_context({20, diagnostic_sink()});
    tsurphu::test_hooks::discard_run_files();
    tsurphu::test_hooks::set_day_reuse(true);
}

// Both runs wrote the same console output and the same files.
void check_same(const fs::path& a, const fs::path& b) {
    if (contents(base_dir / "console-reuse") != contents(base_dir / "console-literal"))
        std::abort();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(a, ec))
        if (contents(e.path()) != contents(b / e.path().filename())) std::abort();
    for (const auto& e : fs::directory_iterator(b, ec))
        if (!fs::exists(a / e.path().filename())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    set_up_once();
    static unsigned long run = 0;
    const fs::path dir = base_dir / std::to_string(run++);
    fs::create_directories(dir);  // the base folder too, should a cleaner have removed it

    // The input as standard input, read from a file.
    const fs::path input = base_dir / "input";
    {
        const int fd = ::open(input.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) std::abort();
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd, data + done, size - done);
            if (n <= 0) std::abort();
            done += static_cast<size_t>(n);
        }
        ::close(fd);
    }

    run_in(dir / "reuse", input, true);
    run_in(dir / "literal", input, false);
    check_same(dir / "reuse", dir / "literal");

    if (::chdir(start_dir.c_str()) != 0) std::abort();
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
