// SPDX-License-Identifier: MIT
// Scaled products agree with the big-number sequence they stand for, in
// value and in highest_figure, over a spread of operands.
#include "arith/scaled.h"

#include <gtest/gtest.h>

#include <vector>

#include "arith/bcd.h"
#include "arith/context.h"
#include "arith/figures.h"

using namespace tsurphu::core;

namespace {

// All 864 combinations run, with zero and negative operands and products of up to 19 figures.
// Where a quotient is too large for an int32_t, the scaled form must still return what bcd2l makes
// of it.
TEST(Scaled, MatchesTheBigNumberSequence) {
    const std::vector<int32_t> values = {0,    1,          -1,          2702,      -2702, 11322,
                                         9999, 2147483647, -2147483647, 123456789, 38,    44};
    const std::vector<int32_t> factors = {0, 1, -1, 13, 15840, 38, 44, 8797, 2147483647};
    const std::vector<int32_t> divisors = {1, -1, 13, 44, 38, 3780, 1461001, 214748364};
    for (int32_t v : values)
        for (int32_t f : factors)
            for (int32_t d : divisors) {
                // The context is renewed before each of the four computations. Otherwise a wide
                // value from an earlier one would already stand in highest_figure and hide a width
                // that the next fails to note.
                exchange_context({20, diagnostic_sink()});
                BcdNumber a, r;
                l2bcd(a, v);
                bcd_mul(a, a, f);
                bcd_div(a, a, d);
                const int32_t want = bcd2l(a);
                // The width is read after the conversion back, so that it covers the whole
                // sequence, and before the next exchange resets it.
                const int want_figure = highest_figure;
                exchange_context({20, diagnostic_sink()});
                EXPECT_EQ(bcd_scale(v, f, d), want) << v << " " << f << " " << d;
                EXPECT_EQ(highest_figure, want_figure) << v << " " << f << " " << d;

                exchange_context({20, diagnostic_sink()});
                l2bcd(a, v);
                bcd_mul(a, a, f);
                // The remainder has to be taken first, because the division then overwrites the
                // product in a.
                bcd_mod(r, a, d);
                bcd_div(a, a, d);
                const ScaledDivMod want_dm{bcd2l(a), bcd2l(r)};
                const int want_dm_figure = highest_figure;
                exchange_context({20, diagnostic_sink()});
                const ScaledDivMod got = bcd_scale_divmod(v, f, d);
                EXPECT_EQ(got.quotient, want_dm.quotient) << v << " " << f << " " << d;
                EXPECT_EQ(got.remainder, want_dm.remainder) << v << " " << f << " " << d;
                EXPECT_EQ(highest_figure, want_dm_figure) << v << " " << f << " " << d;
            }
}

}  // namespace
