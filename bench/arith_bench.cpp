// SPDX-License-Identifier: MIT
// Cost of the list operations and the big numbers (ns per call).
#include <benchmark/benchmark.h>

#include "arith/bcd.h"
#include "arith/context.h"
#include "arith/lists.h"

using namespace tsurphu::core;

namespace {

void BM_mul_gen(benchmark::State& st) {
    exchange_context({20, diagnostic_sink()});
    const List5 add = {1, 31, 50, 0, 30, 0};
    List5 r{};
    int32_t n = 1989;
    for (auto _ : st) {
        mul_gen(r, add, n, 7, 44);
        benchmark::DoNotOptimize(r);
        // The mask wraps the factor from 16383 back to 0, so it changes every pass yet never goes
        // negative and reaches mul_gen's complement branch.
        n = (n + 1) & 0x3fff;
    }
}
BENCHMARK(BM_mul_gen);

void BM_div_g6(benchmark::State& st) {
    exchange_context({20, diagnostic_sink()});
    for (auto _ : st) {
        // Rebuilt each pass because div_g6 overwrites its operand; 40638 / 135 leaves 301 in place
        // 2, and the remainder 3 carries down as 18, then 684, giving 5 in place 4.
        List6 a = {0, 0, 40638, 0, 0, 0};
        benchmark::DoNotOptimize(a);
        div_g6(a, 135, 38, 1);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_div_g6);

void BM_bcd_mul(benchmark::State& st) {
    exchange_context({20, diagnostic_sink()});
    BcdNumber a, r;
    l2bcd(a, 2702);
    for (auto _ : st) {
        // Writing to r keeps the operand at 2702 for every pass.
        bcd_mul(r, a, 15840);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_bcd_mul);

void BM_bcd_div(benchmark::State& st) {
    exchange_context({20, diagnostic_sink()});
    BcdNumber a, r;
    l2bcd(a, 2702);
    // Formed once, outside the timing: 42799680, whose truncated quotient by 3780 is 11322.
    bcd_mul(a, a, 15840);
    for (auto _ : st) {
        bcd_div(r, a, 3780);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_bcd_div);

}  // namespace
