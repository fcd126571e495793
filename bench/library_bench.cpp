// SPDX-License-Identifier: MIT
// Cost of the library's lookups, in both traditions: the Tibetan date of a
// western date drawn at random from the whole range (so that no run of
// neighbouring days is seen), the civil days of the lunar dates of those
// days, and a walk over a year of civil days, reported per day.
#include <benchmark/benchmark.h>
#include <tsurphu/calendar.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace std::chrono;

tsurphu::Options options_of(tsurphu::Tradition t) {
    tsurphu::Options o;
    o.tradition = t;
    return o;
}

std::vector<year_month_day> random_dates(tsurphu::Tradition t) {
    std::mt19937 rng(1852);
    std::uniform_int_distribution<int64_t> pick(tsurphu::first_day(t).time_since_epoch().count(),
                                                tsurphu::last_day(t).time_since_epoch().count());
    std::vector<year_month_day> dates(4096);
    for (auto& d : dates) d = year_month_day{sys_days{days{pick(rng)}}};
    return dates;
}

void BM_library_day_of(benchmark::State& st, tsurphu::Tradition t) {
    const tsurphu::Options o = options_of(t);
    const std::vector<year_month_day> dates = random_dates(o.tradition);
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(tsurphu::day_of(dates[i], o));
        i = (i + 1) % dates.size();
    }
}
BENCHMARK_CAPTURE(BM_library_day_of, tsurphu, tsurphu::Tradition::tsurphu);
BENCHMARK_CAPTURE(BM_library_day_of, phugpa, tsurphu::Tradition::phugpa);

// The reverse: the civil days of the lunar dates of the same random days.
void BM_library_civil_days_of(benchmark::State& st, tsurphu::Tradition t) {
    const tsurphu::Options o = options_of(t);
    std::vector<tsurphu::LunarDate> dates;
    for (const year_month_day& w : random_dates(o.tradition)) {
        const tsurphu::Day d = tsurphu::day_of(w, o);
        dates.push_back({d.tibetan_year, d.month, d.lunar_day, d.month_kind});
    }
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(tsurphu::civil_days_of(dates[i], o));
        i = (i + 1) % dates.size();
    }
}
BENCHMARK_CAPTURE(BM_library_civil_days_of, tsurphu, tsurphu::Tradition::tsurphu);
BENCHMARK_CAPTURE(BM_library_civil_days_of, phugpa, tsurphu::Tradition::phugpa);

// for_each_day over the western year 2026; per_day is the time per civil
// day.
void BM_library_for_each_day(benchmark::State& st, tsurphu::Tradition t) {
    const tsurphu::Options o = options_of(t);
    const sys_days from{2026y / January / 1d}, to{2026y / December / 31d};
    int64_t days_walked = 0;
    for (auto _ : st) {
        tsurphu::for_each_day(
            from, to, [](const tsurphu::Day& d) { benchmark::DoNotOptimize(d.lunar_day); }, o);
        days_walked += (to - from).count() + 1;
    }
    st.counters["per_day"] =
        benchmark::Counter(static_cast<double>(days_walked),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_library_for_each_day, tsurphu, tsurphu::Tradition::tsurphu)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_library_for_each_day, phugpa, tsurphu::Tradition::phugpa)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
