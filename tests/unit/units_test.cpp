// Counts of the last place: a normalised list and its count stand for each
// other, and sums and differences of counts give exactly the lists of
// add_gen and sub_gen, for radices known at compile time and at run time.
#include "arith/units.h"

#include <gtest/gtest.h>

#include <random>

#include "arith/lists.h"
#include "test_support.h"

namespace {

using test_support::filled;
using test_support::sentinel;
using test_support::show;

class Units : public ::testing::Test {
  protected:
    std::mt19937 rng{1852};

    // A list with every place inside its radix, place 0 below m.
    List normalised(int32_t m, int32_t r4) {
        const int32_t radix[5] = {m, 60, 60, 6, r4};
        List l{};
        for (int k = 0; k < 5; ++k)
            l[k] = std::uniform_int_distribution<int32_t>(0, radix[k] - 1)(rng);
        return l;
    }

    template <class R>
    void check_sums(int32_t m, R r4) {
        const auto r = static_cast<int32_t>(r4.value());
        const int64_t cycle = m * units::per_whole(r4);
        for (int i = 0; i < 4000; ++i) {
            const List a = normalised(m, r);
            const List b = normalised(m, r);
            const int64_t ua = units::of(a, r4);
            const int64_t ub = units::of(b, r4);
            ASSERT_GE(ua, 0);
            ASSERT_LT(ua, cycle);

            List back = filled();
            units::to_list(back, ua, r4);
            ASSERT_EQ(show(back), show(a));
            ASSERT_EQ(back[5], sentinel) << "place 5 is left alone";

            List want{};
            List got{};
            add_gen(want, a, b, m, r);
            units::to_list(got, units::wrap(ua + ub, cycle), r4);
            ASSERT_EQ(show(got), show(want)) << show(a) << " + " << show(b);
            sub_gen(want, a, b, m, r);
            units::to_list(got, units::wrap(ua - ub, cycle), r4);
            ASSERT_EQ(show(got), show(want)) << show(a) << " - " << show(b);
        }
    }
};

TEST_F(Units, SumsAndDifferencesAreThoseOfTheLists) {
    check_sums(7, units::Radix<44>{});
    check_sums(27, units::Radix<38>{});
    check_sums(27, units::AnyRadix{38});
    check_sums(7, units::AnyRadix{707});
    check_sums(12, units::AnyRadix{1});
}

TEST_F(Units, ResiduesAndWideCounts) {
    constexpr int64_t cycle = 7 * 21600 * 44;
    EXPECT_EQ(units::within(-1, cycle), cycle - 1);
    EXPECT_EQ(units::within(3 * cycle + 5, cycle), 5);
    EXPECT_EQ(units::within(-3 * cycle, cycle), 0);
    EXPECT_EQ(units::wrap(cycle, cycle), 0);
    EXPECT_EQ(units::wrap(-cycle, cycle), 0);

    // A count beyond 32 bits still gives its places (place 0 not reduced).
    List l{};
    const int64_t wide = int64_t{1} << 40;
    units::to_list(l, wide, units::AnyRadix{38});
    EXPECT_EQ(units::of(l, units::AnyRadix{38}), wide);
    EXPECT_EQ(l[0], wide / (21600 * 38));

    // A radix that is not positive counts as 1, so nothing divides by 0.
    const units::AnyRadix none{0};
    EXPECT_EQ(none.value(), 1);
    units::to_list(l, 21601, none);
    EXPECT_EQ(show(l), "1;0,0,1,0");  // a last place of radix 1 is always 0
}

}  // namespace
