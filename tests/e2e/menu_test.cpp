// SPDX-License-Identifier: MIT
// The main menu: banner and menu, silent unknown keys, redraw after key 1,
// the finish line, and end of input.
#include "e2e/harness.h"

namespace {

const std::string menu =
    "\n\n\n  KORVALD\n\nPELMARIND\n\n      Version 1.00\n\n"
    "Use numeric keys to select from the following:\n\n"
    "   1. Set epoch.\n   2. Print calendar.\n   3. Calendar cycle.\n"
    "   4. Run search test.\n   5. Calculate New Years.\n   9. Finish.\n";

TEST(Menu, ReferenceTranscript) {
    const auto r = e2e::run(e2e::fixture("menu.in"));
    EXPECT_EQ(r.out, e2e::fixture("menu.out"));
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.files.empty());
}

TEST(Menu, UnknownKeysAreSilentAndKeyOneRedraws) {
    // 0, 6, 7, 8, letters, punctuation and an escape byte select nothing.
    const auto r = e2e::run(
        "0678aZ \x1b"
        "1\n1\n9\n");
    EXPECT_EQ(r.out, menu + menu + menu + "Highest figures used: 0\n");
    EXPECT_EQ(r.status, 0);
}

TEST(Menu, EndOfInputFinishesAsKeyNine) {
    for (const std::string input : {"", "x", "1", "\n\n"}) {
        const auto r = e2e::run(input);
        const std::string menus = input == "1" ? menu + menu : menu;
        EXPECT_EQ(r.out, menus + "Highest figures used: 0\n") << input;
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Menu, KeysAfterNineAreNotRead) {
    const auto r = e2e::run("9\n1\n");
    EXPECT_EQ(r.out, menu + "Highest figures used: 0\n");
}

}  // namespace
