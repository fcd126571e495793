// SPDX-License-Identifier: MIT
// Festival notes: the seven festival days and their neighbours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "names/festivals.h"

namespace {

// Sweeps all 360 month and day pairs, so a text on a wrong day fails just as a missing one does.
TEST(OutputFestivals, EveryFestival) {
    struct Case {
        int32_t m, d;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1, 1, "From 1st to 15th, Demonstration of Miracles."},
        {3, 15, "Revelation of the Kalacakra Tantra."},
        {4, 8, "Birth of the Buddha."},
        {4, 15, "Enlightenment and Parinirvana of the Buddha."},
        {6, 4, "Turning of the Wheel of the Dharma."},
        {6, 15, "The Buddha's entry into the womb of his mother."},
        {9, 22, "Descent of the Buddha from the realm of the gods."},
    };
    int found = 0;
    for (int32_t m = 1; m <= 12; ++m) {
        for (int32_t d = 1; d <= 30; ++d) {
            // Stays null when no row has this date, and the empty string is then expected.
            const Case* want = nullptr;
            for (const Case& c : cases)
                if (c.m == m && c.d == d) want = &c;
            // Month 1 days 2..15, month 4 day 7 and every other day: none.
            EXPECT_EQ(festival_text(m, d), want ? want->text : "") << m << "/" << d;
            found += want != nullptr;
        }
    }
    // Guards the table itself: a row dated outside the sweep, or two rows sharing a date, would
    // leave the count below 7.
    EXPECT_EQ(found, 7);
}

TEST(OutputFestivals, NoneOutsideTheCalendar) {
    // Day 1 matters for month 13: wrapped round to month 1 it would find the text of 1/1.
    for (int32_t m : {0, 13, -1})
        for (int32_t d : {0, 1, 8, 15, 31}) EXPECT_EQ(festival_text(m, d), "") << m << "/" << d;
}

}  // namespace
