// Fuzz target: the whole program.  Each input is the scripted standard
// input of one run of the menu loop, in a fresh working folder, from the
// start-up state; console output goes to /dev/null.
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
#include "engine/state.h"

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
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd < 0 || ::dup2(null_fd, 1) < 0) std::abort();
    ::close(null_fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    set_up_once();
    static unsigned long run = 0;
    const fs::path dir = base_dir / std::to_string(run++);
    fs::create_directories(dir);  // the base folder too, should a cleaner have removed it
    if (::chdir(dir.c_str()) != 0) std::abort();

    // The input as standard input, read from a file.
    {
        const fs::path input = base_dir / "input";
        const int fd = ::open(input.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) std::abort();
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd, data + done, size - done);
            if (n <= 0) std::abort();
            done += static_cast<size_t>(n);
        }
        ::close(fd);
        const int in = ::open(input.c_str(), O_RDONLY);
        if (in < 0 || ::dup2(in, 0) < 0) std::abort();
        ::close(in);
    }

    reset_state();
    con_reopen_input();
    run_menu();
    con_flush();
    reset_state();

    if (::chdir(start_dir.c_str()) != 0) std::abort();
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
