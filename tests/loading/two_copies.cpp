// SPDX-License-Identifier: MIT
// two-copies LIBRARY COPY1 COPY2: opens two copies of the shared library
// under different paths in one process (RTLD_LOCAL, so that each keeps its
// own names and its own per-thread calculation context) and asks each the
// same days on two threads.  Exits 0 when both copies load and agree with
// each other, 1 with a message otherwise.
//
// A library whose per-thread state needs the initial-exec TLS model fails
// the second dlopen ("cannot allocate memory in static TLS block") once the
// loader's spare static TLS is spent.
#include <dlfcn.h>

#include <tsurphu/calendar.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using DayOf = tsurphu::Day (*)(std::chrono::year_month_day, const tsurphu::Options&);

// tsurphu::day_of(std::chrono::year_month_day, const tsurphu::Options&).
constexpr const char* day_of_name =
    "_ZN7tsurphu6day_ofENSt6chrono14year_month_dayERKNS_7OptionsE";

DayOf open_copy(const char* path) {
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "two-copies: dlopen %s: %s\n", path, dlerror());
        return nullptr;
    }
    void* symbol = dlsym(handle, day_of_name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "two-copies: dlsym in %s: %s\n", path, dlerror());
        return nullptr;
    }
    return reinterpret_cast<DayOf>(symbol);
}

// The Tibetan dates of a run of days, one line each.
std::string dates(DayOf day_of, int first_year) {
    using namespace std::chrono;
    std::string out;
    const sys_days from{year{first_year} / 1 / 1};
    for (sys_days d = from; d < from + days{400}; d += days{7}) {
        const tsurphu::Day t = day_of(year_month_day{d}, tsurphu::Options{});
        out += std::to_string(t.tibetan_year) + "/" + std::to_string(t.month) + "/" +
               std::to_string(t.lunar_day) + " " + std::string(t.year_name) + "\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: two-copies COPY1 COPY2\n");
        return 2;
    }
    const DayOf first = open_copy(argv[1]);
    const DayOf second = open_copy(argv[2]);
    if (first == nullptr || second == nullptr) return 1;
    if (reinterpret_cast<void*>(first) == reinterpret_cast<void*>(second)) {
        std::fprintf(stderr, "two-copies: both paths gave one copy of the library\n");
        return 1;
    }
    // Each copy on the main thread and on a thread of its own, at once.
    std::string a, b, c, d;
    std::thread t1([&] { a = dates(first, 1990); });
    std::thread t2([&] { b = dates(second, 1990); });
    c = dates(first, 2026);
    d = dates(second, 2026);
    t1.join();
    t2.join();
    if (a != b || c != d || a.empty() || a == c) {
        std::fprintf(stderr, "two-copies: the copies disagree\n");
        return 1;
    }
    std::fputs(a.c_str(), stdout);
    return 0;
}
