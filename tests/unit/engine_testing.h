// Shared by the engine tests: list display, console capture and a fixture
// that starts every test from a fresh state with the epoch loaded.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "arith/lists.h"
#include "engine/state.h"

namespace engine_testing {

inline constexpr int32_t sentinel = -999999;

inline List filled() {
    return {sentinel, sentinel, sentinel, sentinel, sentinel, sentinel};
}

// The first `places` places as "a;b,c,d,e".
inline std::string show(const List& l, int places = 5) {
    std::string s = std::to_string(l[0]);
    s += ';';
    for (int k = 1; k < places; ++k) {
        if (k > 1) s += ',';
        s += std::to_string(l[k]);
    }
    return s;
}

// What the console receives while `fn` runs.
template <class F>
std::string console_of(F fn) {
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    fn();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// True when places 1..4 lie within 60, 60, 6, r4 and place 0 within m.
inline bool within_radices(const List& l, int32_t m, int32_t r4) {
    const int32_t radix[5] = {m, 60, 60, 6, r4};
    for (int k = 0; k < 5; ++k)
        if (l[k] < 0 || l[k] >= radix[k]) return false;
    return true;
}

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_state();
        set_epoch();
    }
};

}  // namespace engine_testing
