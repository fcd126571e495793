// SPDX-License-Identifier: MIT
// A library call whose allocation fails throws std::bad_alloc and leaves
// nothing behind: every later call on the thread answers as before.  Each
// allocation of a call is made to fail in turn, the first to the last.
#include <tsurphu/calendar.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

// The replacement operator new takes its memory from malloc, and operator
// delete gives it back with free: inlined, g++ 12 takes that pair for a
// mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Allocations left before the one that fails; negative: none fails.
thread_local long allocations_before_failure = -1;
}  // namespace

void* operator new(std::size_t size) {
    if (allocations_before_failure == 0) {
        allocations_before_failure = -1;
        throw std::bad_alloc();
    }
    if (allocations_before_failure > 0) --allocations_before_failure;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace std::chrono;

// What a few calls answer, as numbers that show a wrong epoch or context.
std::vector<int64_t> answers() {
    std::vector<int64_t> a;
    for (const tsurphu::Month& m : tsurphu::months_of(2026))
        a.push_back(m.first.time_since_epoch().count());
    for (const tsurphu::LunarDay& l : tsurphu::civil_days_of({2026, 5, 10}))
        for (const tsurphu::Day& d : l.days) a.push_back(d.julian_day);
    a.push_back(tsurphu::day_of(2026y / February / 18d).tibetan_year);
    tsurphu::Options phugpa;
    phugpa.tradition = tsurphu::Tradition::phugpa;
    a.push_back(tsurphu::new_year(2030, phugpa).julian_day);
    return a;
}

TEST(LibraryAllocation, AFailedAllocationLeavesLaterCallsSound) {
    const std::vector<int64_t> expected = answers();
    ASSERT_GE(expected.size(), 15u);
    int failures = 0;
    for (long n = 0;; ++n) {
        allocations_before_failure = n;
        bool failed = false;
        try {
            answers();
        } catch (const std::bad_alloc&) {
            failed = true;
            ++failures;
        }
        allocations_before_failure = -1;
        ASSERT_EQ(answers(), expected) << "after allocation " << n << " failed";
        if (!failed) break;
    }
    EXPECT_GT(failures, 10);
}

}  // namespace
