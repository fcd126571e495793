// SPDX-License-Identifier: MIT
// A yardstick beside the library's lookups: ICU's Hebrew calendar, another
// lunisolar calendar with leap months, asked the same way over the same
// random western days as library_bench.cpp asks the library: the date of a
// day (setTime, then the fields), and the reverse, the day of a date (the
// fields set, then getTime).  Built only where ICU's headers are installed.
#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/ucal.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using namespace std::chrono;

constexpr double ms_per_day = 86400000.0;

// The same 4096 days as library_bench.cpp's, as ICU's milliseconds since
// 1970 (noon, clear of any zone's offset); the range's ends as constants:
// 9 Feb 1853 and 22 Sep 10000.
std::vector<double> random_days() {
    std::mt19937 rng(1852);
    std::uniform_int_distribution<int64_t> pick(-42694, 2933162);
    std::vector<double> out(4096);
    for (double& d : out) d = (static_cast<double>(pick(rng)) + 0.5) * ms_per_day;
    return out;
}

std::unique_ptr<icu::Calendar> hebrew() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> c(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("en_US@calendar=hebrew"), status));
    if (U_FAILURE(status)) throw std::runtime_error("no Hebrew calendar");
    return c;
}

void BM_icu_hebrew_date_of(benchmark::State& st) {
    const std::vector<double> ms = random_days();
    const std::unique_ptr<icu::Calendar> c = hebrew();
    UErrorCode status = U_ZERO_ERROR;
    std::size_t i = 0;
    for (auto _ : st) {
        c->setTime(ms[i], status);
        benchmark::DoNotOptimize(c->get(UCAL_EXTENDED_YEAR, status));
        benchmark::DoNotOptimize(c->get(UCAL_MONTH, status));
        benchmark::DoNotOptimize(c->get(UCAL_DATE, status));
        i = (i + 1) % ms.size();
    }
    if (U_FAILURE(status)) st.SkipWithError("ICU failed");
}
BENCHMARK(BM_icu_hebrew_date_of);

void BM_icu_hebrew_day_of_date(benchmark::State& st) {
    struct Fields {
        int32_t year, month, day;
    };
    const std::unique_ptr<icu::Calendar> c = hebrew();
    UErrorCode status = U_ZERO_ERROR;
    std::vector<Fields> dates;
    for (double m : random_days()) {
        c->setTime(m, status);
        dates.push_back({c->get(UCAL_EXTENDED_YEAR, status), c->get(UCAL_MONTH, status),
                         c->get(UCAL_DATE, status)});
    }
    std::size_t i = 0;
    for (auto _ : st) {
        c->clear();
        c->set(UCAL_EXTENDED_YEAR, dates[i].year);
        c->set(UCAL_MONTH, dates[i].month);
        c->set(UCAL_DATE, dates[i].day);
        benchmark::DoNotOptimize(c->getTime(status));
        i = (i + 1) % dates.size();
    }
    if (U_FAILURE(status)) st.SkipWithError("ICU failed");
}
BENCHMARK(BM_icu_hebrew_day_of_date);

}  // namespace
