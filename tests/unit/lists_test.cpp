// SPDX-License-Identifier: MIT
// Position lists: the worked values of every operation, aliasing, the
// ADD_GEN message, and that products move highest_figure exactly as the
// big-number sequence does.
#include "arith/lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/list_display.h"
#include "arith/bcd.h"
#include "arith/context.h"
#include "arith/figures.h"
#include "test_support.h"

using namespace tsurphu::core;
using namespace tsurphu::app;

namespace {

using test_support::console_of;
using test_support::filled;
using test_support::sentinel;
using test_support::show;

List L(std::initializer_list<int32_t> v) {
    List l{};
    int k = 0;
    for (int32_t x : v) l[k++] = x;
    return l;
}

class Lists : public ::testing::Test {
  protected:
    void SetUp() override { exchange_context({20, diagnostic_sink()}); }
};

TEST_F(Lists, AddAndSubtract) {
    struct Case {
        List a, b;
        int32_t m, r4;
        const char* sum;
        const char* diff;
    };
    const std::vector<Case> cases = {
        {L({6, 59, 59, 5, 43}), L({0, 0, 0, 0, 1}), 7, 44, "0;0,0,0,0", "6;59,59,5,42"},
        {L({0, 0, 0, 0, 0}), L({0, 0, 0, 0, 1}), 7, 44, "0;0,0,0,1", "6;59,59,5,43"},
        {L({27, 0, 0, 0, 0}), L({0, 0, 0, 0, 0}), 27, 23, "0;0,0,0,0", "27;0,0,0,0"},
        {L({27, 0, 0, 0, 0}), L({0, 0, 0, 0, 1}), 27, 23, "0;0,0,0,1", "26;59,59,5,22"},
        {L({22, 3, 31, 0, 12}), L({0, 4, 21, 5, 26}), 27, 38, "22;7,53,0,0", "21;59,9,0,24"},
    };
    for (const auto& c : cases) {
        List r = filled();
        add_gen(r, c.a, c.b, c.m, c.r4);
        EXPECT_EQ(show(r), c.sum);
        EXPECT_EQ(r[5], sentinel) << "five-place operations leave place 5 alone";
        r = filled();
        sub_gen(r, c.a, c.b, c.m, c.r4);
        EXPECT_EQ(show(r), c.diff);
        EXPECT_EQ(r[5], sentinel);
    }
    // A difference of more than one radix below zero stays negative.
    List r;
    sub_gen(r, L({0, 0, 0, 0, 0}), L({0, 0, 0, 0, 100}), 7, 44);
    EXPECT_EQ(show(r), "6;59,59,5,-56");
}

TEST_F(Lists, SixPlaceAddAndSubtract) {
    List r;
    add_g6(r, L({26, 59, 59, 5, 228, 12}), L({0, 0, 0, 0, 0, 1}), 27, 229, 13);
    EXPECT_EQ(show(r, 6), "0;0,0,0,0,0");
    sub_g6(r, L({0, 0, 0, 0, 0, 0}), L({0, 0, 0, 0, 0, 1}), 27, 229, 13);
    EXPECT_EQ(show(r, 6), "26;59,59,5,228,12");
    sub_g6(r, L({0, 39, 0, 0, 0, 0}), L({2, 42, 45, 0, 0, 0}), 27, 229, 13);
    EXPECT_EQ(show(r, 6), "24;56,15,0,0,0");
}

TEST_F(Lists, NegativeLastPlaceSumIsReported) {
    List r;
    const std::string out = console_of([&] {
        add_gen(r, L({0, 0, 0, 0, -5}), L({0, 0, 0, 0, 2}), 7, 44);
    });
    EXPECT_EQ(out, "\n\nERROR IN ADD_GEN:\nA2[4] = -5\nA3[4] = 2\n\n");
    EXPECT_EQ(show(r), "0;0,0,0,-3");

    const std::string out6 = console_of([&] {
        add_g6(r, L({1, 2, 3, 4, 5, -6}), L({0, 0, 0, 0, 0, 1}), 27, 229, 13);
    });
    EXPECT_EQ(out6,
              "\n\nERROR IN ADD_G6:\nList A2: 1;2,3,4,5,-6\nList A3: 0;0,0,0,0,1\n"
              "A2[5] = -6\nA3[5] = 1\n\n");
    EXPECT_EQ(r[5], -5);
}

TEST_F(Lists, Multiply) {
    struct Case {
        List src;
        int32_t factor, m, r4;
        const char* want;
    };
    const std::vector<Case> cases = {
        {L({0, 0, 0, 0, 1}), -1, 7, 44, "6;59,59,5,43"},
        {L({1, 2, 3, 4, 5}), 30, 7, 44, "3;1,50,3,18"},
        {L({6, 59, 59, 5, 43}), 2, 7, 44, "6;59,59,5,42"},
        {L({0, 0, 0, 0, 0}), -5, 7, 44, "0;0,0,0,0"},  // zero stays zero
        {L({1, 31, 50, 0, 30}), 1989, 7, 44, "6;20,16,0,6"},
        {L({0, 59, 3, 0, 30}), 30, 7, 44, "1;31,33,2,20"},
        {L({0, 4, 21, 5, 26}), 30, 27, 38, "2;10,58,2,20"},
        {L({0, 0, 14, 0, 12}), 6900, 27, 23, "0;0,0,0,0"},
    };
    for (const auto& c : cases) {
        List r = filled();
        mul_gen(r, c.src, c.factor, c.m, c.r4);
        EXPECT_EQ(show(r), c.want) << show(c.src) << " x " << c.factor;
        EXPECT_EQ(r[5], sentinel);
    }
    // The result may be the source.
    List s = L({1, 2, 3, 4, 5});
    mul_gen(s, s, 30, 7, 44);
    EXPECT_EQ(show(s), "3;1,50,3,18");
}

TEST_F(Lists, SixPlaceMultiplyAndDivide) {
    List a = L({20, 0, 0, 0, 0, 0});
    mul_g6(a, 3, 38, 1);
    EXPECT_EQ(show(a, 6), "60;0,0,0,0,0");  // place 0 not reduced
    a = L({0, 0, 0, 0, 228, 12});
    mul_g6(a, 2, 229, 13);
    EXPECT_EQ(show(a, 6), "0;0,0,1,228,11");

    a = L({1, 0, 0, 0, 0, 0});
    div_g6(a, 2, 38, 1);
    EXPECT_EQ(show(a, 6), "0;30,0,0,0,0");
    a = L({0, 0, 0, 0, 1, 0});
    div_g6(a, 2, 38, 13);
    EXPECT_EQ(show(a, 6), "0;0,0,0,0,6");  // the remainder 1 of place 5 dropped
    a = L({0, 0, 40638, 0, 0, 0});
    div_g6(a, 135, 38, 1);
    EXPECT_EQ(show(a, 6), "0;0,301,0,5,0");
}

TEST_F(Lists, ProductsMoveHighestFigureAsTheBigNumbersDo) {
    // mul_gen of 1;31,50,0,30 by 1989: the widest value is 50 x 1989 = 99450
    // (five figures); the divisors 44, 6, 60, 60 and the modulus 7 are narrower.
    List r;
    mul_gen(r, L({1, 31, 50, 0, 30}), 1989, 7, 44);
    EXPECT_EQ(20 - highest_figure, 5);

    // The same sequence on the big numbers themselves, step by step, gives
    // the same figure for a wider product.
    exchange_context({20, diagnostic_sink()});
    mul_gen(r, L({3, 59, 59, 5, 37}), 123456, 27, 38);
    const int via_lists = highest_figure;
    exchange_context({20, diagnostic_sink()});
    BcdNumber p[5], carry, t;
    const int32_t src[5] = {3, 59, 59, 5, 37};
    const int32_t radix[5] = {0, 60, 60, 6, 38};
    for (int k = 0; k < 5; ++k) l2bcd(p[k], src[k]);
    for (int k = 0; k < 5; ++k) bcd_mul(p[k], p[k], 123456);
    for (int k = 4; k >= 1; --k) {
        bcd_div(carry, p[k], radix[k]);
        bcd_mod(t, p[k], radix[k]);
        p[k] = t;
        bcd_add(p[k - 1], p[k - 1], carry);
    }
    bcd_mod(t, p[0], 27);
    EXPECT_EQ(highest_figure, via_lists);
    EXPECT_EQ(bcd2l(t), r[0]);

    // Zero places are not converted and divisions of zero convert nothing.
    exchange_context({20, diagnostic_sink()});
    mul_gen(r, L({0, 0, 0, 0, 0}), 5, 7, 44);
    EXPECT_EQ(highest_figure, 20);
}

// The carry sequences written out on the big numbers, step by step.
void reference_mul_gen(List5& result, const List5& src, int32_t factor, int32_t m, int32_t r4) {
    BcdNumber p[5], carry, t;
    const int32_t radix[5] = {0, 60, 60, 6, r4};
    for (int k = 0; k < 5; ++k) l2bcd(p[k], src[k]);
    for (int k = 0; k < 5; ++k) bcd_mul(p[k], p[k], factor);
    for (int k = 4; k >= 1; --k) {
        bcd_div(carry, p[k], radix[k]);
        bcd_mod(t, p[k], radix[k]);
        p[k] = t;
        bcd_add(p[k - 1], p[k - 1], carry);
    }
    bcd_mod(t, p[0], m);
    p[0] = t;
    for (int k = 0; k < 5; ++k) result[k] = bcd2l(p[k]);
}

void reference_div_g6(List6& list, int32_t divisor, int32_t r4, int32_t r5) {
    BcdNumber p[6], carry, t;
    const int32_t next_radix[5] = {60, 60, 6, r4, r5};
    for (int k = 0; k < 6; ++k) l2bcd(p[k], list[k]);
    for (int k = 0; k < 5; ++k) {
        bcd_mod(carry, p[k], divisor);
        bcd_div(t, p[k], divisor);
        p[k] = t;
        bcd_mul(carry, carry, next_radix[k]);
        bcd_add(p[k + 1], p[k + 1], carry);
    }
    bcd_div(t, p[5], divisor);
    p[5] = t;
    for (int k = 0; k < 6; ++k) list[k] = bcd2l(p[k]);
}

void reference_mul_g6(List6& list, int32_t factor, int32_t r4, int32_t r5) {
    BcdNumber p[6], carry, t;
    const int32_t radix[6] = {0, 60, 60, 6, r4, r5};
    for (int k = 0; k < 6; ++k) l2bcd(p[k], list[k]);
    for (int k = 0; k < 6; ++k) bcd_mul(p[k], p[k], factor);
    for (int k = 5; k >= 1; --k) {
        bcd_div(carry, p[k], radix[k]);
        bcd_mod(t, p[k], radix[k]);
        p[k] = t;
        bcd_add(p[k - 1], p[k - 1], carry);
    }
    for (int k = 0; k < 6; ++k) list[k] = bcd2l(p[k]);
}

TEST_F(Lists, ProductsAndQuotientsMatchTheBigNumberSequences) {
    // Random operands of every size and sign, the calendar's radices among
    // others: values and highest_figure must agree with the sequences.
    std::mt19937 rng(1852);
    const int32_t radices[] = {1, 6, 13, 23, 38, 44, 60, 229, 361, 749, 5383, 8797};
    const int32_t moduli[] = {7, 27, 1, 12};
    auto any_int = [&](int bits) {
        const int64_t span = int64_t{1} << bits;
        return static_cast<int32_t>(
            std::uniform_int_distribution<int64_t>(-span + 1, span - 1)(rng));
    };
    for (int i = 0; i < 20000; ++i) {
        const int bits = 1 + i % 31;
        const bool plain = i % 3 != 0;  // mostly non-negative, as the calendar's lists are
        List src{};
        for (int k = 0; k < 6; ++k) {
            src[k] = any_int(bits);
            if (plain && src[k] < 0) src[k] = -src[k];
        }
        int32_t factor = any_int(1 + (i / 7) % 31);
        if (plain && factor < 0) factor = -factor;
        const int32_t r4 = radices[i % std::size(radices)];
        const int32_t r5 = radices[(i / 12) % std::size(radices)];
        const int32_t m = moduli[i % std::size(moduli)];
        // Runs start from every width already seen, so that a value that
        // cannot widen highest_figure is covered as well as one that does.
        const int first_figure = 20 - i % 20;
        auto start = [&] {
            exchange_context({20, diagnostic_sink()});
            highest_figure = first_figure;
        };

        if (factor >= 0) {
            start();
            List want = filled();
            reference_mul_gen(want, src, factor, m, r4);
            const int want_figure = highest_figure;
            start();
            List got = filled();
            mul_gen(got, src, factor, m, r4);
            ASSERT_EQ(show(got), show(want))
                << show(src) << " x " << factor << " m " << m << " r4 " << r4;
            ASSERT_EQ(highest_figure, want_figure) << show(src) << " x " << factor;
        }

        start();
        List want6 = src;
        reference_mul_g6(want6, factor, r4, r5);
        const int want6_figure = highest_figure;
        start();
        List got6 = src;
        mul_g6(got6, factor, r4, r5);
        ASSERT_EQ(show(got6, 6), show(want6, 6)) << show(src, 6) << " x " << factor;
        ASSERT_EQ(highest_figure, want6_figure);

        const int32_t divisor = factor == 0 ? 135 : (factor % 214748364);
        start();
        List wantd = src;
        reference_div_g6(wantd, divisor, r4, r5);
        const int wantd_figure = highest_figure;
        start();
        List gotd = src;
        div_g6(gotd, divisor, r4, r5);
        ASSERT_EQ(show(gotd, 6), show(wantd, 6))
            << show(src, 6) << " / " << divisor << " r4 " << r4 << " r5 " << r5;
        ASSERT_EQ(highest_figure, wantd_figure) << show(src, 6) << " / " << divisor;
    }
}

TEST_F(Lists, ValuesAtTheEdgeOfTheFastRangeMatchTheBigNumberSequences) {
    // The carry sequences run on 64-bit numbers while every value stays
    // below 10^18 and on the big numbers beyond.  Each case puts a product,
    // a carried sum or a carried remainder just below or just above 10^18,
    // with either sign; values, messages and highest_figure must be those
    // of the sequences written out on the big numbers.
    struct Case {
        List src;
        int32_t operand;  // factor of mul_gen and mul_g6, divisor of div_g6
        int32_t r4, r5;
    };
    constexpr int32_t e9 = 1'000'000'000;
    const std::vector<Case> cases = {
        // 999999999 x 1000000001 = 10^18 - 1: the widest product of 18 figures.
        {L({0, 0, 0, 0, 999'999'999, 999'999'999}), e9 + 1, 13, 1},
        {L({0, 0, 0, 0, -999'999'999, 999'999'999}), e9 + 1, 44, 13},
        {L({0, 0, 0, 0, 999'999'999, 999'999'999}), -(e9 + 1), 38, 1},
        // 1000000000 x 1000000001 = 10^18 + 10^9: a product of 19 figures.
        {L({0, 0, 0, 0, e9, e9}), e9 + 1, 13, 7},
        {L({0, 0, 0, 0, -e9, -e9}), e9 + 1, 44, 13},
        // Two products of 10^18 - 1 summed by a carry with radix 1: a sum
        // of 19 figures from two values of 18.
        {L({0, 0, 0, 999'999'999, 999'999'999, 999'999'999}), e9 + 1, 1, 1},
        // Quotients: the remainder 10^9 of place 3 carried into place 4 with
        // the radix 999999999 gives 999999999 x 10^9; place 4 brings the sum
        // to 10^18 - 1, or to 10^18 + 10^9 with 2 x 10^9 (through the big
        // numbers), and a negative place keeps it below.
        {L({0, 0, 0, e9, 999'999'999, 0}), e9 + 1, 999'999'999, 60},
        {L({0, 0, 0, e9, 2 * e9, 0}), e9 + 1, 999'999'999, 60},
        {L({0, 0, 0, -e9, -2 * e9, 0}), e9 + 1, 999'999'999, 60},
        {L({0, 0, 0, e9, 2 * e9, 0}), -(e9 + 1), 999'999'999, 60},
        // The remainder of place 4 carried with a radix of 10^9 + 1.
        {L({0, 0, 0, 0, e9, 5}), e9 + 1, 60, e9 + 1},
    };
    for (const auto& c : cases) {
        for (const int first_figure : {20, 3, 2, 1}) {
            auto start = [&] {
                exchange_context({20, diagnostic_sink()});
                highest_figure = first_figure;
            };
            const std::string what = show(c.src, 6) + " by " + std::to_string(c.operand) +
                                     " from " + std::to_string(first_figure);
            if (c.operand >= 0) {
                List want = filled(), got = filled();
                start();
                const std::string want_out =
                    console_of([&] { reference_mul_gen(want, c.src, c.operand, 27, c.r4); });
                const int want_figure = highest_figure;
                start();
                const std::string got_out =
                    console_of([&] { mul_gen(got, c.src, c.operand, 27, c.r4); });
                EXPECT_EQ(show(got), show(want)) << "mul_gen " << what;
                EXPECT_EQ(got_out, want_out) << "mul_gen " << what;
                EXPECT_EQ(highest_figure, want_figure) << "mul_gen " << what;
            }

            List want6 = c.src, got6 = c.src;
            start();
            const std::string want6_out =
                console_of([&] { reference_mul_g6(want6, c.operand, c.r4, c.r5); });
            const int want6_figure = highest_figure;
            start();
            const std::string got6_out = console_of([&] { mul_g6(got6, c.operand, c.r4, c.r5); });
            EXPECT_EQ(show(got6, 6), show(want6, 6)) << "mul_g6 " << what;
            EXPECT_EQ(got6_out, want6_out) << "mul_g6 " << what;
            EXPECT_EQ(highest_figure, want6_figure) << "mul_g6 " << what;

            List wantd = c.src, gotd = c.src;
            start();
            const std::string wantd_out =
                console_of([&] { reference_div_g6(wantd, c.operand, c.r4, c.r5); });
            const int wantd_figure = highest_figure;
            start();
            const std::string gotd_out = console_of([&] { div_g6(gotd, c.operand, c.r4, c.r5); });
            EXPECT_EQ(show(gotd, 6), show(wantd, 6)) << "div_g6 " << what;
            EXPECT_EQ(gotd_out, wantd_out) << "div_g6 " << what;
            EXPECT_EQ(highest_figure, wantd_figure) << "div_g6 " << what;
        }
    }
    // The edge itself: 10^18 - 1 has 18 figures, 10^18 + 10^9 has 19.
    exchange_context({20, diagnostic_sink()});
    List a = L({0, 0, 0, 0, 0, 999'999'999});
    mul_g6(a, e9 + 1, 60, 1);
    EXPECT_EQ(20 - highest_figure, 18);
    a = L({0, 0, 0, 0, 0, e9});
    mul_g6(a, e9 + 1, 60, 1);
    EXPECT_EQ(20 - highest_figure, 19);
}

TEST_F(Lists, WideValuesFallBackToTheBigNumbers) {
    // 2147483647 x 2147483647 leaves the fast range; the big numbers give
    // the product's 19 figures and the exact carried result.
    List a = L({0, 0, 0, 0, 0, 2147483647});
    mul_g6(a, 2147483647, 38, 1);
    EXPECT_EQ(highest_figure, 1);
    EXPECT_EQ(a[5], 0);
    List r;
    mul_gen(r, L({0, 0, 0, 0, 2147483647}), 2147483647, 7, 44);
    EXPECT_EQ(r[4], static_cast<int32_t>(4611686014132420609ULL % 44));
}

TEST_F(Lists, ClearAndPrint) {
    List a = L({1, 2, 3, 4, 5, 6});
    clear_gen(a);
    EXPECT_EQ(show(a, 6), "0;0,0,0,0,6") << "a five-place clear leaves place 5";

    EXPECT_EQ(console_of([] { print_gen(L({2, 29, 5, 2, 2, 9})); }), "2; 29, 5, 2, 2\n");
    EXPECT_EQ(console_of([] {
                  print_list_deg(L({13, 30, 0, 0, 0, 0}), 38, 1);
              }),
              "13; 30, 0, 0, 0, 0 - 180.000000\n");
    EXPECT_EQ(console_of([] {
                  print_list_deg(L({22, 7, 53, 0, 0, 0}), 38, 1);
              }),
              "22; 7, 53, 0, 0, 0 - 295.085185\n");
}

}  // namespace
