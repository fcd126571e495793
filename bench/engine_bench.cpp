// SPDX-License-Identifier: MIT
// Cost of the calendar engine: the set-up of one month and one lunar day
// (true weekday and sun, then the civil day), as the calendar writer runs
// them (ns per call).
#include <benchmark/benchmark.h>

#include "arith/context.h"
#include "engine/civil_day.h"
#include "engine/epoch.h"
#include "engine/mean.h"
#include "engine/month.h"
#include "engine/true_day.h"

using namespace tsurphu::core;

namespace {

constexpr const Epoch& epoch = epoch_1852;

// The month walk, one lunation at a time from 2013's first month.
struct Walk {
    // next() steps before it computes, so the first month handed out is 1990. After 98000 the
    // count goes back to 1, which keeps a run of any length within 1..98000.
    int32_t count = 1989;
    MonthStart next() {
        count = count >= 98000 ? 1 : count + 1;
        return month_start(epoch, count);
    }
};

// Called before the first engine call of each benchmark and outside its timed loop, so the set-up
// does not enter the result.
void start() {
    exchange_context({20, diagnostic_sink()});
}

void BM_month_start(benchmark::State& st) {
    start();
    Walk walk;
    for (auto _ : st) benchmark::DoNotOptimize(walk.next());
}
BENCHMARK(BM_month_start);

void BM_lunar_day(benchmark::State& st) {
    start();
    const MonthStart month = month_start(epoch, 1989);
    int32_t d = 0;
    for (auto _ : st) {
        // d starts at 0, so the first pass measures day 1; after day 30 it returns to 1 and stays
        // within 1..30.
        d = d == 30 ? 1 : d + 1;
        const TrueDay day = true_day(epoch, month, d);
        // The steps are chained: place 0 of the true day's gza_dag goes into day_number, and the
        // Julian day found there into western_date.
        benchmark::DoNotOptimize(
            western_date(day_number(epoch, month.lunation, d, day.gza_dag[0]).julian_day));
    }
}
BENCHMARK(BM_lunar_day);

// One iteration is a month set-up and its 30 lunar days, so the time reported is per month, not
// per day.
void BM_month_of_days(benchmark::State& st) {
    start();
    Walk walk;
    for (auto _ : st) {
        const MonthStart month = walk.next();
        for (int32_t d = 1; d <= 30; ++d) {
            const TrueDay day = true_day(epoch, month, d);
            benchmark::DoNotOptimize(
                western_date(day_number(epoch, month.lunation, d, day.gza_dag[0]).julian_day));
        }
    }
}
BENCHMARK(BM_month_of_days);

void BM_month_of_day_ends(benchmark::State& st) {
    start();
    Walk walk;
    for (auto _ : st) {
        const MonthStart month = walk.next();
        // Worked out once per month and handed to all 30 calls of lunar_day_end.
        const MonthMeans means = month_means(epoch, month);
        benchmark::DoNotOptimize(day_before_month(epoch, month));
        for (int32_t d = 1; d <= 30; ++d)
            benchmark::DoNotOptimize(lunar_day_end(epoch, month, means, d));
    }
}
BENCHMARK(BM_month_of_day_ends);

void BM_true_day(benchmark::State& st) {
    start();
    // Set up outside the loop, so that true_day alone is timed.
    const MonthStart month = month_start(epoch, 1989);
    int32_t d = 0;
    for (auto _ : st) {
        d = d == 30 ? 1 : d + 1;
        benchmark::DoNotOptimize(true_day(epoch, month, d));
    }
}
BENCHMARK(BM_true_day);

void BM_day_number(benchmark::State& st) {
    start();
    const TrueDay day = true_day(epoch, month_start(epoch, 1989), 1);
    for (auto _ : st) benchmark::DoNotOptimize(day_number(epoch, 1989, 1, day.gza_dag[0]));
}
BENCHMARK(BM_day_number);

void BM_western_date(benchmark::State& st) {
    start();
    // The loop runs through 2456335..2460000, 3666 consecutive days, and starts again.
    int32_t jd = 2456335;
    for (auto _ : st) {
        benchmark::DoNotOptimize(western_date(jd));
        jd = jd >= 2460000 ? 2456335 : jd + 1;
    }
}
BENCHMARK(BM_western_date);

}  // namespace
