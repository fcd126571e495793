// SPDX-License-Identifier: MIT
#include "output/worker_count.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tsurphu::output {

namespace {

// The processors in the affinity mask of this process (0 if unknown).
int affinity_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 0;
    return CPU_COUNT(&set);
}

// The first line of a small file that begins with `prefix`, without its
// line end ("" if none).
std::string line_of(const std::string& path, const char* prefix = "") {
    std::string line;
    if (FILE* f = std::fopen(path.c_str(), "re")) {
        char buf[4096];
        while (std::fgets(buf, sizeof buf, f) != nullptr) {
            if (std::strncmp(buf, prefix, std::strlen(prefix)) == 0) {
                line = buf;
                break;
            }
        }
        std::fclose(f);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// The tightest cpu.max quota of this process's cgroup v2 group and the
// groups above it, in processors (0: none).
int cgroup_processors() {
    // "/proc/self/cgroup" holds "0::/PATH" for the cgroup v2 hierarchy.
    const std::string self = line_of("/proc/self/cgroup", "0::/");
    if (self.empty()) return 0;
    std::string group = self.substr(3);
    int tightest = 0;
    for (;;) {
        const std::string dir = "/sys/fs/cgroup" + (group == "/" ? std::string() : group);
        const int n = quota_processors(line_of(dir + "/cpu.max").c_str());
        if (n > 0 && (tightest == 0 || n < tightest)) tightest = n;
        if (group == "/" || group.empty()) break;
        const size_t slash = group.rfind('/');
        group = slash == 0 ? "/" : group.substr(0, slash);
    }
    return tightest;
}

// A whole number 1..999 from the environment's text (0 if it is not one).
int jobs_from(const char* text) {
    if (text == nullptr) return 0;
    const char* const end = text + std::strlen(text);
    int n = 0;
    const auto [stop, ec] = std::from_chars(text, end, n);
    if (ec != std::errc() || stop != end || n < 1) return 0;
    return n;
}

}  // namespace

int quota_processors(const char* cpu_max) {
    // "QUOTA PERIOD" in microseconds, or "max PERIOD".
    const char* const end = cpu_max + std::strlen(cpu_max);
    long long quota = 0, period = 0;
    const auto q = std::from_chars(cpu_max, end, quota);
    if (q.ec != std::errc() || q.ptr == end || *q.ptr != ' ') return 0;
    const auto p = std::from_chars(q.ptr + 1, end, period);
    if (p.ec != std::errc() || p.ptr != end || quota <= 0 || period <= 0) return 0;
    // Rounded up (1.5 processors are 2), without the sum that would
    // overflow for a quota near the top of its type.
    const long long n = quota / period + (quota % period != 0 ? 1 : 0);
    return static_cast<int>(std::min<long long>(n, 1 << 20));
}

int worker_count(int most) {
    most = std::max(most, 1);
    if (const int asked = jobs_from(std::getenv("TSURPHU_JOBS")); asked > 0)
        return std::min(asked, most);
    int n = affinity_processors();
    if (const int quota = cgroup_processors(); quota > 0 && (n == 0 || quota < n)) n = quota;
    return std::clamp(n, 1, most);
}

}  // namespace tsurphu::output
