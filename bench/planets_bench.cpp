// SPDX-License-Identifier: MIT
// Cost of Rahu and the planets (ns per call): the calendar writer calls
// both on lunar days 15 and 30 of every month.
#include <benchmark/benchmark.h>

#include "arith/figures.h"
#include "engine/state.h"
#include "output/planet_lines.h"
#include "output/run_files.h"
#include "planets/planets.h"
#include "planets/rahu.h"

namespace {

// A calendar run's state: by its first planets the engine's products have
// made highest_figure nine figures wide, so the planets' own widths (eight
// figures at most) no longer need tracing.
void start() {
    reset_state();
    set_epoch();
    cs.nyi_bar = {22, 7, 53, 0, 0, 0};
    highest_figure = 11;
}

void BM_calc_planets(benchmark::State& st) {
    start();
    int32_t day = 58737;
    for (auto _ : st) {
        calc_planets(day);
        benchmark::DoNotOptimize(cs.venus_myur);
        day = 58737 + ((day + 15) & 0x3ffff);
    }
}
BENCHMARK(BM_calc_planets);

// With the five calendar lines formatted and written (to /dev/null).
void BM_calc_planets_printing(benchmark::State& st) {
    start();
    if (!out_file.create_direct("/dev/null")) st.SkipWithError("cannot open /dev/null");
    int32_t day = 58737;
    for (auto _ : st) {
        calc_planets(day);
        write_planet_lines();
        day = 58737 + ((day + 15) & 0x3ffff);
    }
    out_file.discard();
}
BENCHMARK(BM_calc_planets_printing);

void BM_calc_rahu(benchmark::State& st) {
    start();
    int32_t month = 1989;
    for (auto _ : st) {
        calc_rahu(month);
        benchmark::DoNotOptimize(cs.rahu_gdong_30);
        month = (month + 1) & 0x3ffff;
    }
}
BENCHMARK(BM_calc_rahu);

}  // namespace
