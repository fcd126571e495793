// SPDX-License-Identifier: MIT
// The run of plain text found eight bytes at a time is the one found byte
// by byte: for each byte the writers stop at, at every place around the
// eight-byte steps, in ASCII and Tibetan text, and for texts that hold
// none.
#include "formats/plain_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The stops of the iCalendar text value and of the CSV field.
size_t ics_run(std::string_view t) {
    return formats::plain_run<'\\', ';', ',', '\n', '\r'>(t);
}
size_t ics_run_bytewise(std::string_view t) {
    return formats::plain_run_bytewise<'\\', ';', ',', '\n', '\r'>(t);
}
size_t csv_run(std::string_view t) {
    return formats::plain_run<',', '"', '\r', '\n'>(t);
}
size_t csv_run_bytewise(std::string_view t) {
    return formats::plain_run_bytewise<',', '"', '\r', '\n'>(t);
}

TEST(PlainRun, EightBytesAtATimeIsByteByByte) {
    // Texts around the stops: bytes just above and below them, high bytes
    // of UTF-8 (which borrow in the eight-byte test), and none at all.
    const std::string fills[] = {
        "abcdefghijklmnopqrstuvwxyz0123",
        "\u0F58\u0F7A\u0F0B\u0F55\u0F7C\u0F0B\u0F62\u0F9F\u0F0B\u0F63\u0F7C",
        std::string(24, '\x01'), std::string(24, '\xff'), "+-./:<=>[]{}|~!#$%&'()*",
    };
    const char stops[] = {'\\', ';', ',', '\n', '\r', '"', '\0', '\t', 'a'};
    for (const std::string& fill : fills) {
        for (size_t length = 0; length <= fill.size(); ++length) {
            const std::string plain = fill.substr(0, length);
            EXPECT_EQ(ics_run(plain), ics_run_bytewise(plain)) << plain;
            EXPECT_EQ(csv_run(plain), csv_run_bytewise(plain)) << plain;
            for (size_t at = 0; at <= length; ++at)
                for (const char stop : stops) {
                    std::string t = plain;
                    t.insert(at, 1, stop);
                    t += ",\\";  // a stop after the first, for both
                    EXPECT_EQ(ics_run(t), ics_run_bytewise(t)) << at << " " << int(stop);
                    EXPECT_EQ(csv_run(t), csv_run_bytewise(t)) << at << " " << int(stop);
                }
        }
    }
    // The answers themselves, for a few texts.
    EXPECT_EQ(ics_run("Fire-male-Horse year 2026, month 1"), 25u);
    EXPECT_EQ(csv_run("Birth of the Buddha."), 20u);
    EXPECT_EQ(csv_run("a \"b\""), 2u);
    EXPECT_EQ(ics_run(""), 0u);
}

}  // namespace
