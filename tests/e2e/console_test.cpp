// SPDX-License-Identifier: MIT
// The console with scripted input: answer lines of the number prompts,
// keys and prompts sharing one stream, end of input in every dialogue, and
// output that cannot be delivered.
#include <string>

#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

using screens::displays;
using screens::line_of;

std::string date_line(const char* dmy, const char* rest) {
    return std::string("DATE is: ") + dmy + ",  Corrected Month = " + rest;
}

// The explorer starts on 1/1/2013; N then asks again and the answer line
// decides the next display (or a rejection, which ends the explorer).
TEST(Console, AnswerLines) {
    const std::string long_gap(251, ' ');
    const struct {
        std::string line;
        std::string shown;  // DATE line of the display after N; "" for a rejection
    } cases[] = {
        {"  \t\n\n 5\t 3  2014 \n", date_line("5 / 3 / 2014", "3, nag pa")},  // blank lines skipped
        {"\r\n5 3 2014\r\n", date_line("5 / 3 / 2014", "3, nag pa")},         // CR LF line ends
        {"5 3 2014 junk 77\n", date_line("5 / 3 / 2014", "3, nag pa")},  // the rest is discarded
        {"+5 -0 2013\n", date_line("5 / 0 / 2013", "12, rgyal")},
        {"5\n", date_line("5 / 1 / 2013", "1, mchu")},              // the others keep their values
        {"5 x 2014\n", date_line("5 / 1 / 2013", "1, mchu")},       // reading stops at x
        {"5x 2 2014\n", date_line("1 / 1 / 2013", "1, mchu")},      // "5x" is no number
        {"5\r2 2014\n", date_line("1 / 1 / 2013", "1, mchu")},      // a CR inside is no gap
        {"5 2 2147483648\n", date_line("5 / 2 / 2013", "2, dbo")},  // does not fit 32 bits
        {"5 2 99999999999999999999\n", date_line("5 / 2 / 2013", "2, dbo")},
        {"5 2 2147483647\n", ""},  // fits, but lies outside the range
        // A long line is read through, not kept: its tokens count wherever they stand.
        // (month 2 of 2014 has intercalation index (2 x 1943 + 14) mod 65 = 0: doubled)
        {"5 2" + long_gap + "2014\n", date_line("5 / 2 / 2014", "-2, dbo")},
        {long_gap + "  5 3 2014\n", date_line("5 / 3 / 2014", "3, nag pa")},
        {"5 3 " + std::string(300, '0') + "2014\n", date_line("5 / 3 / 2014", "3, nag pa")},
        {"5 3 " + long_gap + long_gap + "20x4\n", date_line("5 / 3 / 2013", "3, nag pa")},
        {"5 3" + long_gap + "2014\r\n", date_line("5 / 3 / 2014", "3, nag pa")},
        {"5 3 2014" + std::string(5000, ' ') + "9\n", date_line("5 / 3 / 2014", "3, nag pa")},
        {std::string(100000, '7') + " 2 2014\n", date_line("1 / 1 / 2013", "1, mchu")},
    };
    for (const auto& c : cases) {
        const auto r = e2e::run("3\n1 1 2013\nn\n" + c.line + "e\n9\n");
        const auto d = displays(r.out);
        EXPECT_EQ(r.status, 0);
        if (c.shown.empty()) {
            EXPECT_EQ(d.size(), 1u) << c.line;
            EXPECT_NE(r.out.find(screens::explorer_prompt + "\n" + screens::range_message),
                      std::string::npos);
            continue;
        }
        ASSERT_EQ(d.size(), 2u) << c.line.substr(0, 40);
        EXPECT_EQ(line_of(d[1], "DATE is: "), c.shown) << c.line.substr(0, 40);
    }
}

TEST(Console, KeysAndPromptsShareOneStream) {
    const auto ref = displays(e2e::fixture("explorer-2013.out"));
    // The prompt starts right after the key: the rest of the key's line is
    // the answer.
    auto r = e2e::run("31 1 2013\ne9");
    EXPECT_EQ(r.out, screens::menu + screens::explorer_session({ref[0]}) + screens::menu +
                         r.out.substr(r.out.rfind("Highest")));
    // The rest of an answer line is not read as keys.
    r = e2e::run("3\n1 1 2013\tt\nt\ne\n9\n");
    const auto d = displays(r.out);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1], ref[2]);  // 2/1/2013
    // A script with CR LF line ends runs as with LF.
    std::string crlf;
    for (const char c : e2e::fixture("explorer-2013.in"))
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    r = e2e::run(crlf);
    EXPECT_EQ(r.out, e2e::fixture("explorer-2013.out"));
    EXPECT_EQ(r.files["report.dat"], e2e::fixture("explorer-2013/report.dat"));
}

TEST(Console, EndOfInputInADialogueGoesBackToTheMenuAndEnds) {
    using namespace screens;
    const struct {
        const char* input;
        std::string out;
    } cases[] = {
        {"3", menu + explorer_prompt + menu + finish_0},
        {"3\n\n \t\n", menu + explorer_prompt + menu + finish_0},
        {"4", menu + search_prompt + menu + finish_0},
        {"4\n\n", menu + search_prompt + menu + finish_0},
        // The year cannot be read and keeps its start-up 0.
        {"3\n1 1", menu + explorer_prompt + "\n" + range_message + menu + finish_0},
    };
    for (const auto& c : cases) {
        const auto r = run_limited(c.input);
        EXPECT_EQ(r.out, c.out) << c.input;
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Console, NoKeySequenceWaitsAtEndOfInput) {
    for (const char* input :
         {"3\n1 1 2013", "3\n1 1 2013\n", "3\n1 1 2013\nr", "3\n1 1 2013\nn", "3\n1 1 2013\nn\n5",
          "3\n1 1 2013\np\np", "3\n1 1 2013\nt\nm\ny\nx", "3\n1 1 2013\ne", "3\n1 1 2013\ne\n3",
          "4\n1 12 9999", "4\n1 12 9999\n4", "1\n3\n1 1 2013\n\n\n"}) {
        const auto r = screens::run_limited(input);
        EXPECT_EQ(r.status, 0) << input;
        EXPECT_TRUE(screens::ends_with_finish(r.out)) << input;
    }
}

// Runs `shell` (with BIN standing for the program) in a fresh folder.
struct ShellRun {
    std::string out;
    std::string status;
    e2e::fs::path dir;
};
ShellRun run_shell(const std::string& input, const std::string& shell) {
    ShellRun s;
    s.dir = e2e::fresh_dir();
    e2e::write_file(s.dir / ".stdin", input);
    std::string cmd = shell;
    cmd.replace(cmd.find("BIN"), 3, "timeout -s KILL 120 '" TSURPHU_BIN "'");
    std::system(("cd '" + s.dir.string() + "' && " + cmd).c_str());
    s.out = e2e::read_file(s.dir / ".stdout");
    s.status = e2e::read_file(s.dir / ".status");
    return s;
}

TEST(Console, BrokenPipeEndsTheProgramQuietly) {
    // Endless T keys: only the reader that goes away can end this run.
    const auto s = run_shell("3\n1 1 2013\n",
                             "( (cat .stdin; yes t) | BIN 2> .stderr; echo $? > .status ) | "
                             "head -c 1000 > .stdout");
    EXPECT_EQ(s.status, "0\n");
    EXPECT_EQ(s.out.size(), 1000u);
    EXPECT_EQ(e2e::read_file(s.dir / ".stderr"), "");
}

TEST(Console, OutputThatCannotBeWrittenEndsTheProgram) {
    for (const char* redirect : {">&-", "> /dev/full"}) {
        const auto s =
            run_shell(e2e::fixture("explorer-2013.in"),
                      std::string("BIN < .stdin ") + redirect + " 2> .stderr; echo $? > .status");
        EXPECT_EQ(s.status, "1\n") << redirect;
        EXPECT_EQ(e2e::read_file(s.dir / ".stderr"), "") << redirect;
        EXPECT_FALSE(e2e::fs::exists(s.dir / "report.dat")) << redirect;
    }
}

}  // namespace
