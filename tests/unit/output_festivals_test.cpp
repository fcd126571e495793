// Festival notes: the seven festival days and their neighbours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/state.h"
#include "output/festivals.h"

namespace {

// Planted in cs.out_line before the calls. No festival text equals it, so finding it intact
// afterwards shows that nothing was written.
constexpr const char* sentinel = "sentinel line";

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
            // Set afresh for each day, since a match overwrites the line: the text from 1/1 would
            // otherwise still stand at 1/2 and fail the comparison there.
            std::strcpy(cs.out_line, sentinel);
            const Case* want = nullptr;
            for (const Case& c : cases)
                if (c.m == m && c.d == d) want = &c;
            if (want) {
                EXPECT_EQ(festival_note(m, d), 1) << m << "/" << d;
                EXPECT_STREQ(cs.out_line, want->text);
                ++found;
            } else {
                // Month 1 days 2..15, month 4 day 7 and every other day: none,
                // and out_line keeps what it held.
                EXPECT_EQ(festival_note(m, d), 0) << m << "/" << d;
                EXPECT_STREQ(cs.out_line, sentinel);
            }
        }
    }
    // Catches a table entry the loops never reach, say one with month 13, which would otherwise go
    // untested unnoticed.
    EXPECT_EQ(found, 7);
}

TEST(OutputFestivals, NoneOutsideTheCalendar) {
    std::strcpy(cs.out_line, sentinel);
    // Days 1, 8 and 15 carry festivals in some real months, so here only the month can rule them
    // out. One sentinel serves all 15 calls, as a write by any of them would still show at the
    // end.
    for (int32_t m : {0, 13, -1})
        for (int32_t d : {0, 1, 8, 15, 31}) EXPECT_EQ(festival_note(m, d), 0);
    EXPECT_STREQ(cs.out_line, sentinel);
}

// The text given for a day is the one festival_note puts in out_line.
TEST(OutputFestivals, TextsAsInTheOutputLine) {
    // Both loops run one step past the calendar at each end, so a return of 0 must pair with an
    // empty text there too.
    for (int32_t m = 0; m <= 13; ++m) {
        for (int32_t d = 0; d <= 31; ++d) {
            std::strcpy(cs.out_line, sentinel);
            const int noted = festival_note(m, d);
            EXPECT_EQ(festival_text(m, d), noted ? std::string(cs.out_line) : std::string())
                << m << "/" << d;
        }
    }
}

}  // namespace
