// SPDX-License-Identifier: MIT
// Cost of naming a civil day in the Phugpa calendar: its lunation, then
// where that month's lunar days end (ns per civil day).  The days are drawn
// at random from the New Year of 1853 to the end of 9999, so that neither
// the caches nor the branch predictor see a run of neighbouring days.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/phugpa.h"

using namespace tsurphu::core;

namespace {

std::vector<int64_t> random_days() {
    std::mt19937 rng(1852);
    std::uniform_int_distribution<int64_t> pick(phugpa::new_year_jd(1853),
                                                phugpa::new_year_jd(10000) - 1);
    std::vector<int64_t> days(4096);
    for (auto& jd : days) jd = pick(rng);
    return days;
}

void BM_phugpa_lunation_of_jd(benchmark::State& st) {
    const std::vector<int64_t> days = random_days();
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(phugpa::lunation_of_jd(days[i]));
        i = (i + 1) % days.size();
    }
}
BENCHMARK(BM_phugpa_lunation_of_jd);

void BM_phugpa_civil_day(benchmark::State& st) {
    const std::vector<int64_t> days = random_days();
    std::size_t i = 0;
    for (auto _ : st) {
        const auto ends = phugpa::month_ends(phugpa::lunation_of_jd(days[i]));
        benchmark::DoNotOptimize(ends);
        i = (i + 1) % days.size();
    }
}
BENCHMARK(BM_phugpa_civil_day);

}  // namespace
