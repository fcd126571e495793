// SPDX-License-Identifier: MIT
// The C interface beside the C++ library it calls: tsurphu_day_of against
// tsurphu::day_of on the same random dates of the range, on 1, 2, 4 and 8
// threads at once (items_per_second: calls per second of all threads
// together), and tsurphu_day_names in Tibetan.  The C calls hand out the
// library's static names, so they should cost what the C++ call costs and
// scale as it does.
#include <benchmark/benchmark.h>
#include <tsurphu/calendar.h>
#include <tsurphu/tsurphu.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace std::chrono;

const std::vector<year_month_day>& dates() {
    static const std::vector<year_month_day> d = [] {
        std::mt19937 rng(1852);
        std::uniform_int_distribution<int64_t> pick(
            tsurphu::first_day().time_since_epoch().count(),
            tsurphu::last_day().time_since_epoch().count());
        std::vector<year_month_day> v(4096);
        for (auto& x : v) x = year_month_day{sys_days{days{pick(rng)}}};
        return v;
    }();
    return d;
}

void BM_cxx_day_of(benchmark::State& st) {
    const auto& d = dates();
    std::size_t i = static_cast<std::size_t>(st.thread_index()) * 512;
    for (auto _ : st) {
        benchmark::DoNotOptimize(tsurphu::day_of(d[i % d.size()]));
        ++i;
    }
    st.SetItemsProcessed(st.iterations());
}

void BM_c_day_of(benchmark::State& st) {
    const auto& d = dates();
    std::size_t i = static_cast<std::size_t>(st.thread_index()) * 512;
    tsurphu_day out{};
    out.size = sizeof out;
    for (auto _ : st) {
        const year_month_day w = d[i % d.size()];
        benchmark::DoNotOptimize(tsurphu_day_of(static_cast<int32_t>(w.year()),
                                                static_cast<int32_t>(unsigned(w.month())),
                                                static_cast<int32_t>(unsigned(w.day())),
                                                TSURPHU_TRADITION_TSURPHU, &out));
        benchmark::DoNotOptimize(out.year_name);
        ++i;
    }
    st.SetItemsProcessed(st.iterations());
}

void BM_c_day_names_bo(benchmark::State& st) {
    tsurphu_day day{};
    day.size = sizeof day;
    tsurphu_day_of(2027, 2, 20, TSURPHU_TRADITION_TSURPHU, &day);
    tsurphu_names n{};
    n.size = sizeof n;
    for (auto _ : st) {
        benchmark::DoNotOptimize(tsurphu_day_names(&day, TSURPHU_SCRIPT_TIBETAN, &n));
        benchmark::DoNotOptimize(n.year_name);
    }
    st.SetItemsProcessed(st.iterations());
}

BENCHMARK(BM_cxx_day_of)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_c_day_of)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_c_day_names_bo);

}  // namespace
