// SPDX-License-Identifier: MIT
#include "output/unfinished_files.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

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

void remove_all() {
    for (Slot& s : slots)
        if (s.state.load() == noted) ::unlink(s.path);
}

}  // namespace unfinished_files
