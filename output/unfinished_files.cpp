// SPDX-License-Identifier: MIT
#include "output/unfinished_files.h"

#include <limits.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace tsurphu::output {

namespace unfinished_files {
namespace {

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the slots' states");

enum : int { free_slot = 0, being_written = 1, noted = 2 };

// A handful of files written at once is the most any caller makes.
constexpr int slot_count = 16;

struct Slot {
    std::atomic<int> state{free_slot};
    char path[PATH_MAX];
};
Slot slots[slot_count];

std::atomic<int> making{0};                 // Making guards held, in all threads
std::atomic<bool> ending{false};            // remove_all has begun
constinit thread_local int own_making = 0;  // ... held by this thread
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets `ending`");

// Fills slot s (held as being_written) with path and publishes it.
int fill(int s, const char* path) {
    const size_t len = std::strlen(path);
    if (len >= sizeof slots[s].path) {  // too long for any system call, too
        slots[s].state.store(free_slot);
        return -1;
    }
    std::memcpy(slots[s].path, path, len + 1);
    slots[s].state.store(noted);
    return s;
}

}  // namespace

int note(const char* path) {
    for (int s = 0; s < slot_count; ++s) {
        int expected = free_slot;
        if (slots[s].state.compare_exchange_strong(expected, being_written)) return fill(s, path);
    }
    return -1;
}

int renote(int slot, const char* path) {
    if (slot < 0) return note(path);
    slots[slot].state.store(being_written);
    return fill(slot, path);
}

void forget(int slot) {
    if (slot >= 0) slots[slot].state.store(free_slot);
}

Making::Making() {
    making.fetch_add(1);
    ++own_making;
    refused_ = ending.load();
}

Making::~Making() {
    --own_making;
    making.fetch_sub(1);
}

void remove_all() {
    ending.store(true);
    // A guard taken before `ending` was set is waited for; one taken after
    // sees it and makes nothing.  The handler's own thread may hold one
    // (it was interrupted in it): that file is not made until it returns.
    constexpr int waits = 1000;
    const timespec step = {0, 100'000};  // 0.1 ms
    for (int i = 0; i < waits && making.load() > own_making; ++i) ::nanosleep(&step, nullptr);
    for (Slot& s : slots)
        if (s.state.load() == noted) ::unlink(s.path);
}

}  // namespace unfinished_files

}  // namespace tsurphu::output
