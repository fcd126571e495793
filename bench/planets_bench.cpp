// SPDX-License-Identifier: MIT
// Cost of Rahu and the planets (ns per call): the calendar writer calls
// both on lunar days 15 and 30 of every month.
#include <benchmark/benchmark.h>

#include "arith/context.h"
#include "arith/figures.h"
#include "engine/epoch.h"
#include "output/planet_lines.h"
#include "output/run_files.h"
#include "planets/planets.h"
#include "planets/rahu.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace {

// Held constant, so that only the day changes from one call to the next.
constexpr List5 sun = {22, 7, 53, 0, 0, 0};

void start() {
    exchange_context({11, diagnostic_sink()});
}

void BM_planets_on(benchmark::State& st) {
    start();
    int32_t day = 58737;
    for (auto _ : st) {
        benchmark::DoNotOptimize(planets_on(epoch_1852, day, sun));
        // The mask limits the added part to 0..262143, so the day stays within 58737..320880
        // however many iterations are run.
        day = 58737 + ((day + 15) & 0x3ffff);
    }
}
BENCHMARK(BM_planets_on);

void BM_planets_on_printing(benchmark::State& st) {
    start();
    // Writing to the null device leaves the cost of making the lines without that of a disk. If it
    // cannot be opened, the timed loop runs no iterations.
    if (!out_file.create_direct("/dev/null")) st.SkipWithError("cannot open /dev/null");
    int32_t day = 58737;
    for (auto _ : st) {
        write_planet_lines(planets_on(epoch_1852, day, sun));
        day = 58737 + ((day + 15) & 0x3ffff);
    }
    out_file.discard();
}
BENCHMARK(BM_planets_on_printing);

void BM_rahu_heads(benchmark::State& st) {
    start();
    int32_t month = 1989;
    for (auto _ : st) {
        benchmark::DoNotOptimize(rahu_heads(epoch_1852, month));
        // The mask wraps the month to 0 after 262143, which bounds the argument on long runs.
        month = (month + 1) & 0x3ffff;
    }
}
BENCHMARK(BM_rahu_heads);

}  // namespace
