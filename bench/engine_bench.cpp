// SPDX-License-Identifier: MIT
// Cost of the calendar engine: the set-up of one month and one lunar day
// (true weekday and sun, then the civil day), as the calendar writer runs
// them (ns per call).
#include <benchmark/benchmark.h>

#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/state.h"
#include "engine/true_day.h"

namespace {

// The month step of the dialogues.
void next_month() {
    if (cs.leap_pending == 0) ++cs.tib_month;
    if (cs.tib_month > 12) {
        cs.tib_month = 1;
        cs.tib_year = cs.tib_year >= 9999 ? 1853 : cs.tib_year + 1;
    }
}

void start_2013() {
    reset_state();
    set_epoch();
    cs.tib_year = 2013;
    cs.tib_month = 1;
    prepare_month();
}

void BM_prepare_month(benchmark::State& st) {
    start_2013();
    for (auto _ : st) {
        next_month();
        prepare_month();
        benchmark::DoNotOptimize(cs.ril_cha);
    }
}
BENCHMARK(BM_prepare_month);

// calc_true_day + calc_spyi_zhag for lunar days 1..30 in turn.
void BM_lunar_day(benchmark::State& st) {
    start_2013();
    int32_t d = 0;
    for (auto _ : st) {
        d = d == 30 ? 1 : d + 1;
        cs.tib_day = d;
        calc_true_day(d);
        calc_spyi_zhag();
        benchmark::DoNotOptimize(cs.west_day);
    }
}
BENCHMARK(BM_lunar_day);

// A whole month with every lunar day's whole state: set-up and 30 days.
void BM_month_of_days(benchmark::State& st) {
    start_2013();
    for (auto _ : st) {
        next_month();
        prepare_month();
        for (int32_t d = 1; d <= 30; ++d) {
            cs.tib_day = d;
            calc_true_day(d);
            calc_spyi_zhag();
        }
        benchmark::DoNotOptimize(cs.west_day);
    }
}
BENCHMARK(BM_month_of_days);

// A month as the calendar writer computes it: set-up, the whole of days 15
// and 30, and only where the other days end.
void BM_month_of_day_ends(benchmark::State& st) {
    start_2013();
    for (auto _ : st) {
        next_month();
        prepare_month();
        const MonthMeans month = month_means();
        for (int32_t d = 0; d <= 30; ++d) {
            if (d == 15 || d == 30)
                calc_lunar_day(d);
            else
                calc_lunar_day_end(month, d);
        }
        benchmark::DoNotOptimize(cs.west_day);
    }
}
BENCHMARK(BM_month_of_day_ends);

// The parts of a lunar day.
void BM_true_day(benchmark::State& st) {
    start_2013();
    int32_t d = 0;
    for (auto _ : st) {
        d = d == 30 ? 1 : d + 1;
        cs.tib_day = d;
        calc_true_day(d);
        benchmark::DoNotOptimize(cs.gza_dag);
    }
}
BENCHMARK(BM_true_day);

void BM_spyi_zhag(benchmark::State& st) {
    start_2013();
    cs.tib_day = 1;
    calc_true_day(1);
    for (auto _ : st) {
        calc_spyi_zhag();
        benchmark::DoNotOptimize(cs.west_day);
    }
}
BENCHMARK(BM_spyi_zhag);

void BM_jd_to_western(benchmark::State& st) {
    start_2013();
    int32_t jd = 2456335;
    for (auto _ : st) {
        jd_to_western(jd);
        benchmark::DoNotOptimize(cs.west_day);
        jd = jd >= 2460000 ? 2456335 : jd + 1;
    }
}
BENCHMARK(BM_jd_to_western);

}  // namespace
