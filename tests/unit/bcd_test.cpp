// SPDX-License-Identifier: MIT
// Decimal big numbers: layout, each operation's worked values, and the
// moves of highest_figure.
#include "arith/bcd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "arith/context.h"
#include "arith/figures.h"

using namespace tsurphu::core;

namespace {

// Going through l2bcd means each call may also lower highest_figure: a value of n figures brings
// it down to 20 - n, so tests that check that mark must count these conversions.
BcdNumber num(int32_t v) {
    BcdNumber r;
    l2bcd(r, v);
    return r;
}

// A BcdNumber built from a decimal text ("-123", up to 19 digits) without
// going through l2bcd, so values wider than an int can be tested.
BcdNumber from_text(const std::string& t) {
    BcdNumber r;
    bool neg = t[0] == '-';
    std::string digits = neg ? t.substr(1) : t;
    // Digits are right-aligned with the units at position 19, so "-123" puts 1, 2, 3 at positions
    // 17 to 19. Position 0 is the sign byte, which is why the text may have no more than 19
    // digits.
    int pos = 19;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) r.b[pos--] = *it - '0';
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    // Zero gets sign byte 0 even when the text has a minus, matching the canonical zero the tests
    // expect.
    r.b[0] = zero ? 0 : (neg ? 0xFF : 1);
    return r;
}

// Reads the digits directly instead of through bcd2l, which would wrap values beyond 32 bits. A
// zero with a negative sign byte comes out as "-0", so a comparison with "0" catches it.
std::string to_text(const BcdNumber& a) {
    std::string d;
    for (int k = 1; k <= 19; ++k) d += char('0' + a.b[k]);
    auto first = d.find_first_not_of('0');
    d = first == std::string::npos ? "0" : d.substr(first);
    if (static_cast<int8_t>(a.b[0]) < 0) d.insert(d.begin(), '-');
    return d;
}

class Bcd : public ::testing::Test {
  protected:
    // Each test starts with highest_figure at 20, the value that stands for no figures yet, and
    // keeps the diagnostic sink already installed.
    void SetUp() override { exchange_context({20, diagnostic_sink()}); }
};

TEST_F(Bcd, ConversionLayout) {
    BcdNumber z;
    // Filled with junk first, so the check fails if the conversion leaves any byte unwritten.
    z.b.fill(0x55);
    l2bcd(z, 0);
    for (auto byte : z.b) EXPECT_EQ(byte, 0);
    EXPECT_EQ(highest_figure, 20);

    BcdNumber n = num(-120);
    EXPECT_EQ(n.b[0], 0xFF);
    EXPECT_EQ(n.b[17], 1);
    EXPECT_EQ(n.b[18], 2);
    EXPECT_EQ(n.b[19], 0);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(n.b[k], 0) << k;
    // Three figures put the leading digit at position 20 - 3 = 17.
    EXPECT_LE(highest_figure, 17);

    for (int32_t v : {1, -1, 7, 2147483647, -2147483647, 1000000000, 305419896})
        EXPECT_EQ(bcd2l(num(v)), v) << v;
}

TEST_F(Bcd, Bcd2lWrapsModulo32Bits) {
    // 4611686014132420609 mod 2^32 = 1
    EXPECT_EQ(bcd2l(from_text("4611686014132420609")), 1);
    EXPECT_EQ(bcd2l(from_text("4294967296")), 0);
    // 2^31 is one past the largest int and wraps to the smallest.
    EXPECT_EQ(bcd2l(from_text("2147483648")), INT32_MIN);
    EXPECT_EQ(bcd2l(from_text("-4294967297")), -1);
}

TEST_F(Bcd, AddWithEitherSign) {
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
    };
    const std::vector<Case> cases = {
        {"5", "-7", "-2"},
        {"0", "123", "123"},
        {"123", "0", "123"},
        {"1000", "-1", "999"},  // the borrow runs through two zero digits
        {"-1000", "-1", "-1001"},
        {"42", "-42", "0"},
        {"-42", "-42", "-84"},
        {"-5", "7", "2"},
        {"100000000000000000", "900000000000000000", "1000000000000000000"},
        {"100000000000000000", "-900000000000000000", "-800000000000000000"},
        {"9999999999999999999", "1", "0"},  // carry out of position 1 lost
        {"9999999999999999999", "-1", "9999999999999999998"}};
    // The operands come from from_text, so this table does no conversions and leaves
    // highest_figure for the check at the end of the test.
    for (const auto& c : cases) {
        BcdNumber r;
        bcd_add(r, from_text(c.a), from_text(c.b));
        EXPECT_EQ(to_text(r), c.sum) << c.a << " + " << c.b;
    }
    // Opposite numbers give the canonical zero, sign byte 0.
    BcdNumber r;
    r.b.fill(7);
    bcd_add(r, num(31), num(-31));
    for (auto byte : r.b) EXPECT_EQ(byte, 0);
    EXPECT_EQ(highest_figure, 18);  // only the two conversions moved it
}

TEST_F(Bcd, MultiplyValuesAndFigures) {
    BcdNumber r;
    bcd_mul(r, num(4000), 36525);
    EXPECT_EQ(to_text(r), "146100000");
    EXPECT_LE(highest_figure, 11);
    // The product has nine figures, so its leading digit stands at position 20 - 9 = 11, lower
    // than either factor reaches.
    EXPECT_EQ(highest_figure, 11);

    bcd_mul(r, num(-123), -45);
    EXPECT_EQ(to_text(r), "5535");
    bcd_mul(r, num(123), -45);
    EXPECT_EQ(to_text(r), "-5535");
    bcd_mul(r, num(-123), 45);
    EXPECT_EQ(to_text(r), "-5535");

    const int before = highest_figure;
    bcd_mul(r, num(0), 99);
    for (auto byte : r.b) EXPECT_EQ(byte, 0);
    bcd_mul(r, num(99), 0);
    for (auto byte : r.b) EXPECT_EQ(byte, 0);
    EXPECT_EQ(highest_figure, before);

    // The widest product of two ints has 19 figures and fills positions 1 to 19.
    bcd_mul(r, num(2147483647), 2147483647);
    EXPECT_EQ(to_text(r), "4611686014132420609");
    EXPECT_EQ(highest_figure, 1);
    EXPECT_EQ(20 - highest_figure, 19);

    // Products keep 19 digits.
    bcd_mul(r, from_text("1000000000000000001"), 30);
    // The full product, 30000000000000000030, has 20 digits; the leading 3 has no position and is
    // dropped.
    EXPECT_EQ(to_text(r), "30");
}

TEST_F(Bcd, DivideAndRemainder) {
    struct Case {
        int32_t a, n, quotient, remainder;
    };
    // Quotients are cut toward zero and the remainder takes the dividend's sign: -7 / 2 gives -3
    // and -1, 7 / -2 gives -3 and 1.
    const std::vector<Case> cases = {
        {7, 9, 0, 7},          {-7, 2, -3, -1},    {7, -2, -3, 1},
        {-7, -2, 3, -1},       {1234, 99, 12, 46}, {1234, 12, 102, 10},
        {1000, 1000, 1, 0},    {0, 5, 0, 0},       {2147483647, 10, 214748364, 7},
        {45000, 135, 333, 45},
    };
    for (const auto& c : cases) {
        BcdNumber r;
        bcd_div(r, num(c.a), c.n);
        EXPECT_EQ(bcd2l(r), c.quotient) << c.a << " / " << c.n;
        // A quotient of zero, as in 7 / 9, must be all zero bytes, sign included; bcd2l alone
        // would not show that.
        if (c.quotient == 0) {
            for (auto byte : r.b) EXPECT_EQ(byte, 0);
        }
        bcd_mod(r, num(c.a), c.n);
        EXPECT_EQ(bcd2l(r), c.remainder) << c.a << " mod " << c.n;
    }
    // An 18-digit dividend, the widest the division takes.
    BcdNumber r;
    bcd_div(r, from_text("999999999999999999"), 214748364);
    EXPECT_EQ(to_text(r), "4656612890");
}

TEST_F(Bcd, DivisionMovesFiguresThroughItsConversions) {
    // bcd_div converts its divisor; a zero dividend stops before that.
    BcdNumber r;
    bcd_div(r, BcdNumber{}, 1461001);
    EXPECT_EQ(highest_figure, 20);
    BcdNumber big = from_text("5844004000");  // not converted by l2bcd
    bcd_div(r, big, 1461001);
    EXPECT_EQ(bcd2l(r), 4000);
    EXPECT_EQ(highest_figure, 13);  // seven figures of the divisor

    // bcd_mod multiplies the quotient back: 10 figures here.
    exchange_context({20, diagnostic_sink()});
    // 1461001 x 4000 = 5844004000 has ten figures, hence position 10.
    bcd_mod(r, big, 1461001);
    EXPECT_EQ(bcd2l(r), 0);
    EXPECT_EQ(highest_figure, 10);
}

// Each step feeds the next, so an operation that overwrote its result before it had finished
// reading the operands would spoil the chain. The last addition has the same object as both
// operands and result.
TEST_F(Bcd, ResultMayBeAnOperand) {
    BcdNumber a = num(1234);
    bcd_add(a, a, num(66));
    EXPECT_EQ(bcd2l(a), 1300);
    bcd_add(a, a, num(-1));
    EXPECT_EQ(bcd2l(a), 1299);
    bcd_mul(a, a, 3);
    EXPECT_EQ(bcd2l(a), 3897);
    bcd_div(a, a, 4);
    EXPECT_EQ(bcd2l(a), 974);
    bcd_mod(a, a, 100);
    EXPECT_EQ(bcd2l(a), 74);
    bcd_add(a, a, a);
    EXPECT_EQ(bcd2l(a), 148);
}

}  // namespace
