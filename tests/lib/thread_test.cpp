// SPDX-License-Identifier: MIT
// Eight threads asking the library at once, each answer checked against
// the answer one thread gave to the same question before: every lookup,
// both traditions, errors included.  Built as its own program so that it
// can run under ThreadSanitizer (preset `thread`).
#include <gtest/gtest.h>
#include <tsurphu/calendar.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <latch>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono;
using tsurphu::Day;
using tsurphu::Options;
using tsurphu::Tradition;

// The bar ends each field, so neighbouring values can't run together: 1 then 23 gives "1|23|", 12
// then 3 gives "12|3|".
void put(std::string& out, std::string_view s) {
    out.append(s);
    out += '|';
}
void put(std::string& out, int64_t v) {
    put(out, std::to_string(v));
}

// Every field of a day, as text.
void put(std::string& out, const Day& d) {
    put(out, tsurphu::name(d.tradition));
    // The civil date goes in as its count of days from 1970-01-01, negative before it.
    put(out, sys_days{d.western}.time_since_epoch().count());
    put(out, d.weekday.c_encoding());
    put(out, d.julian_day);
    put(out, d.tibetan_year);
    put(out, d.year_name);
    put(out, d.rabjung);
    put(out, d.rabjung_year);
    put(out, d.month);
    put(out, tsurphu::name(d.month_kind));
    put(out, d.month_name);
    put(out, d.lunar_day);
    put(out, tsurphu::name(d.day_kind));
    // One field for each omitted lunar day and none for an empty list. The losar field that
    // follows is never a number, so it shows where the list ends.
    for (int32_t o : d.omitted) put(out, o);
    put(out, d.losar ? "losar" : "-");
    for (std::string_view s :
         {d.mansion, d.yoga, d.karana, d.element_pair, d.day_animal, d.trigram, d.solar_element,
          d.solar_animal, d.chinese_mansion, d.notes, d.festival})
        put(out, s);
    put(out, d.nine_number);
    out += '\n';
}

// One question to the library; its answer as text (an error's what() too).
using Question = std::function<std::string()>;

// A question that throws partway loses the text it had built: its answer is the prefix and message
// alone. An exception of another type passes through, and on one of the pool's threads that would
// end the program.
std::string answer(const Question& q) {
    try {
        return q();
    } catch (const tsurphu::range_error& e) {
        return std::string("range_error: ") + e.what();
    } catch (const tsurphu::date_error& e) {
        return std::string("date_error: ") + e.what();
    }
}

std::vector<Question> questions() {
    // The fixed seed gives the same questions on every run with the same standard library. Each
    // pick advances the one generator, so adding, dropping or reordering a pick changes the
    // questions after it.
    std::mt19937 rng(2026);
    const auto pick = [&rng](int64_t lo, int64_t hi) {
        return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
    };
    const int64_t first = tsurphu::first_day().time_since_epoch().count();
    const int64_t last = tsurphu::last_day().time_since_epoch().count();
    std::vector<Question> qs;
    // The remainders of i share out the cases: i % 5 gives each of the five lookups 192 of the 960
    // questions. Since 5 and 12 have no common factor, the 80 questions beyond the range fall
    // evenly too, 16 to each lookup.
    for (int i = 0; i < 960; ++i) {
        Options o;
        o.tradition = pick(0, 1) == 0 ? Tradition::tsurphu : Tradition::phugpa;
        // One in twelve beyond either end of the range, for the errors.
        const bool outside = i % 12 == 11;
        const bool below = pick(0, 1) == 0;
        // Beyond the range a day lies 1 to 20 days out, a year exactly one out.
        const sys_days day{days{!outside ? pick(first, last)
                                : below  ? first - pick(1, 20)
                                         : last + pick(1, 20)}};
        const auto year =
            static_cast<int32_t>(!outside ? pick(tsurphu::first_year, tsurphu::last_year)
                                 : below  ? tsurphu::first_year - 1
                                          : tsurphu::last_year + 1);
        const auto month = static_cast<int32_t>(pick(1, 12));
        const auto lunar_day = static_cast<int32_t>(pick(1, 30));
        // Mostly a date error: the intercalary half of a month not doubled.
        const auto kind = i % 7 == 1 ? tsurphu::MonthKind::intercalary : tsurphu::MonthKind::normal;
        // Both ends of the walk count, so a span of 0 asks for one day and 40 for 41.
        const auto span = static_cast<int>(pick(0, 40));
        switch (i % 5) {
            case 0:
                // Captured by value, since the question outlives this turn of the loop. The text
                // is local to the call, so several threads can run the same question at once
                // without sharing a buffer.
                qs.push_back([=] {
                    std::string out;
                    put(out, tsurphu::day_of(day, o));
                    return out;
                });
                break;
            case 1:
                qs.push_back([=] {
                    std::string out;
                    for (const tsurphu::LunarDay& l :
                         tsurphu::civil_days_of({year, month, lunar_day, kind}, o)) {
                        put(out, tsurphu::name(l.date.kind));
                        put(out, l.omitted ? "omitted" : "-");
                        for (const Day& d : l.days) put(out, d);
                    }
                    return out;
                });
                break;
            case 2:
                qs.push_back([=] {
                    std::string out;
                    put(out, tsurphu::new_year(year, o));
                    return out;
                });
                break;
            case 3:
                qs.push_back([=] {
                    std::string out;
                    for (const tsurphu::Month& m : tsurphu::months_of(year, o)) {
                        put(out, m.year);
                        put(out, m.month);
                        put(out, tsurphu::name(m.kind));
                        put(out, m.name);
                        put(out, m.first.time_since_epoch().count());
                        put(out, m.last.time_since_epoch().count());
                    }
                    return out;
                });
                break;
            default:
                qs.push_back([=] {
                    std::string out;
                    tsurphu::for_each_day(
                        day, day + days{span}, [&out](const Day& d) { put(out, d); }, o);
                    return out;
                });
                break;
        }
    }
    return qs;
}

TEST(Threads, EightThreadsOfLookupsGiveTheAnswersOfOne) {
    const std::vector<Question> qs = questions();
    // Filled before any thread starts and only read afterwards, so the threads need no lock for
    // it; expected[i] belongs to qs[i].
    std::vector<std::string> expected;
    for (const Question& q : qs) expected.push_back(answer(q));

    constexpr int threads = 8;
    std::atomic<int> wrong{0};
    // Starts one past the last index, so the first mismatch found is always lower.
    std::atomic<size_t> first_wrong{qs.size()};
    std::latch go(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        // t is copied because the loop goes on changing it; the rest is shared by reference and
        // must outlive the joins below.
        pool.emplace_back([&, t] {
            // Each thread in its own order, so that different lookups overlap.
            std::mt19937 rng(static_cast<unsigned>(t));
            std::vector<size_t> order(qs.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::shuffle(order.begin(), order.end(), rng);
            // Holds each thread until all eight have shuffled, or the early ones could be done
            // before the last begins.
            go.arrive_and_wait();
            for (size_t i : order) {
                if (answer(qs[i]) != expected[i]) {
                    ++wrong;
                    size_t seen = first_wrong.load();
                    // Keeps the lowest index. A failed exchange reloads seen, and the test runs
                    // again: with i = 40 and seen = 960, if another thread stores 12 first, seen
                    // becomes 12 and the loop ends, leaving 12.
                    while (i < seen && !first_wrong.compare_exchange_weak(seen, i)) {
                    }
                }
            }
        });
    }
    for (std::thread& t : pool) t.join();
    EXPECT_EQ(wrong.load(), 0) << "first at question " << first_wrong.load();

    // Most questions are answered, some refused.
    int ranges = 0, dates = 0;
    for (const std::string& e : expected) {
        ranges += e.starts_with("range_error: ");
        dates += e.starts_with("date_error: ");
    }
    EXPECT_GT(ranges, 0);
    EXPECT_GT(dates, 0);
    // For 960 questions the limit is 240, well above the 80 asked beyond the range, which leaves
    // room for the date errors.
    EXPECT_LT(ranges + dates, static_cast<int>(expected.size()) / 4);
}

}  // namespace
