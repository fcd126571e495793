// Cost of Rahu and the planets (ns per call): the calendar writer calls
// both on lunar days 15 and 30 of every month.
#include <benchmark/benchmark.h>

#include "arith/bcd.h"
#include "engine/state.h"
#include "output/planet_lines.h"
#include "output/run_files.h"
#include "planets/corrections.h"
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

// The parts of one planet: mean position, slow and fast correction.
void BM_calc_mean_list(benchmark::State& st) {
    start();
    int32_t count = 0;
    for (auto _ : st) {
        calc_mean_list(cs.saturn_mean, count, Planet::saturn);
        benchmark::DoNotOptimize(cs.saturn_mean);
        count = count == 10765 ? 0 : count + 1;
    }
}
BENCHMARK(BM_calc_mean_list);

void BM_calc_dal_dag(benchmark::State& st) {
    start();
    cs.saturn_mean = {14, 1, 23, 3, 1317, 0};
    for (auto _ : st) {
        calc_dal_dag(cs.saturn_dal, cs.saturn_mean, Planet::saturn);
        benchmark::DoNotOptimize(cs.saturn_dal);
    }
}
BENCHMARK(BM_calc_dal_dag);

void BM_calc_myur_dag(benchmark::State& st) {
    start();
    cs.mercury_sun_dal = {22, 27, 10, 3, 5, 0};
    cs.mercury_mean = {0, 56, 32, 0, 5856, 0};
    for (auto _ : st) {
        calc_myur_dag(Planet::mercury, cs.mercury_sun_dal, cs.mercury_mean, cs.mercury_myur);
        benchmark::DoNotOptimize(cs.mercury_myur);
    }
}
BENCHMARK(BM_calc_myur_dag);

}  // namespace
