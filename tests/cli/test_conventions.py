# SPDX-License-Identifier: MIT
"""What every command shares: help, version, usage errors, failed writes,
a reader that goes away."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from cli_support import BIN, CommandTest, run  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
# The commands of the front ends the build made (TSURPHU_FRONT_ENDS, from
# its options TSURPHU_EXPORTS, TSURPHU_PRINT, TSURPHU_SERVE), with the
# commands under each that take --tradition (the server takes the
# tradition of each request, as ?tradition=).
FRONT_ENDS = {"export": ["export days", "export events"], "print": ["print"], "serve": []}
BUILT = os.environ.get("TSURPHU_FRONT_ENDS", "export,print,serve").split(",")
FRONT_ENDS = {c: under for c, under in FRONT_ENDS.items() if c in BUILT}
COMMANDS = ["date", "western", "month", "year", "losar", "calendar", "new-years", "help"] + list(
    FRONT_ENDS)
# The list of observances comes with the exports, whose events it lists.
if "export" in BUILT:
    COMMANDS.append("observances")


def project_version():
    top = os.path.join(ROOT, "CMakeLists.txt")
    with open(top) as f:
        return re.search(r"project\(tsurphu VERSION (\S+)", f.read()).group(1)


class HelpAndVersion(CommandTest):
    def test_version_is_the_projects(self):
        r = self.run_ok(["--version"])
        self.assertEqual(r.out, f"tsurphu {project_version()}\n")

    def test_program_help_lists_every_command(self):
        for args in (["--help"], ["-h"], ["help"]):
            r = self.run_ok(args)
            self.assertIn("Usage: tsurphu", r.out)
            listed = re.findall(r"^  (\S+) ", r.out.split("Subcommands:")[1], re.M)
            self.assertEqual(sorted(listed), sorted(COMMANDS), args)

    def test_each_command_has_help_both_ways(self):
        for cmd in COMMANDS:
            direct = self.run_ok([cmd, "--help"]).out
            self.assertIn(f"Usage: tsurphu {cmd}", direct)
            self.assertIn("--help", direct)
            self.assertEqual(self.run_ok(["help", cmd]).out, direct, cmd)

    def test_help_of_an_unknown_command(self):
        self.assert_usage_error(["help", "nosuch"], "help: no command 'nosuch'")

    def test_the_tradition_is_offered_where_it_is_taken(self):
        # The calendar files are Tsurphu only: calendar and new-years do not
        # offer --tradition (and take only "tsurphu", as they used to).
        for cmd in COMMANDS:
            for leaf in FRONT_ENDS.get(cmd, [cmd]) if cmd != "help" else []:
                offered = "--tradition" in self.run_ok([*leaf.split(), "--help"]).out
                self.assertEqual(offered, leaf not in ("calendar", "new-years"), leaf)


class DefaultTradition(CommandTest):
    """TSURPHU_TRADITION sets the default; --tradition goes before it; the
    calendar files stay Tsurphu."""

    def test_environment(self):
        phugpa = {"TSURPHU_TRADITION": "phugpa"}
        for args in (["losar", "2030", "--json"], ["date", "2030-02-03", "--json"],
                     ["export", "events", "--year", "2030", "--format", "json"]):
            with self.subTest(args=args):
                self.assertEqual(self.run_ok(args, env=phugpa).out,
                                 self.run_ok([*args, "--tradition", "phugpa"]).out)
                self.assertEqual(
                    self.run_ok([*args, "--tradition", "tsurphu"], env=phugpa).out,
                    self.run_ok(args, env={"TSURPHU_TRADITION": ""}).out)
        self.assertIn("Tue 5 Mar 2030", self.run_ok(["losar", "2030"], env=phugpa).out)
        self.run_ok(["new-years", "2030"], env=phugpa)
        self.run_ok(["calendar", "2030"], env=phugpa)
        self.assertIn("ts_2030.txt", self.files())
        with open(os.path.join(self.dir, "years.dat"), "rb") as f:
            self.assertIn(b"Sun, 3 Feb 2030", f.read())  # the Tsurphu New Year
        self.assert_usage_error(["losar", "2030"],
                                "TSURPHU_TRADITION: unknown tradition 'Phugpa' (use tsurphu or "
                                "phugpa)", env={"TSURPHU_TRADITION": "Phugpa"})


class UsageErrors(CommandTest):
    """Status 2, a one-line reason and the hint, nothing on standard output,
    no file touched."""

    def test_table(self):
        cases = [
            (["bogus"], "unknown command 'bogus'", None),
            (["dat", "2026-02-18"], "unknown command 'dat' (did you mean 'date'?)", None),
            (["lossar"], "unknown command 'lossar' (did you mean 'losar'?)", None),
            (["export", "event"],
             "unknown command 'export event' (did you mean 'export events'?)", "export"),
            (["export", "zzz"], "unknown command 'export zzz'", "export"),
            (["--bogus"], "unknown option '--bogus'", None),
            (["calendar"], "FROM is required", "calendar"),
            (["calendar", "2013", "--bogus"],
             "The following argument was not expected: --bogus", "calendar"),
            (["calendar", "2013", "2014", "2015"],
             "The following argument was not expected: 2015", "calendar"),
            (["calendar", "1852"],
             "year 1852 is outside the calendar's range, Tibetan years 1853 to 9999", "calendar"),
            (["new-years", "1990", "10000"],
             "year 10000 is outside the calendar's range, Tibetan years 1853 to 9999",
             "new-years"),
            (["new-years", "2000", "1990"], "the last year 1990 comes before the first, 2000",
             "new-years"),
            (["calendar", "20x3"], "year '20x3' is not a number", "calendar"),
            # An argument given empty ("$DATE" of an unset variable) is not
            # its absence: never today's answer in its place.
            (["date", ""], "'' is not a date of the form YYYY-MM-DD", "date"),
            (["month", ""], "'' is not a month of the form YYYY-MM", "month"),
            (["losar", ""], "year '' is not a number", "losar"),
            (["losar", "2026", ""], "year '' is not a number", "losar"),
            (["calendar", "2013", ""], "year '' is not a number", "calendar"),
            (["new-years", "2013", ""], "year '' is not a number", "new-years"),
            (["calendar", "2013", "--dir", "nowhere"],
             "--dir nowhere: No such file or directory", "calendar"),
            (["calendar", "2013", "--tradition", "phugpa"],
             "the calendar files are written in the Tsurphu tradition only", "calendar"),
            (["date", "--tradition", "other"],
             "--tradition: unknown tradition 'other' (use tsurphu or phugpa)", "date"),
        ]
        for args, reason, command in cases:
            with self.subTest(args=args):
                self.assert_usage_error(args, reason, command)
                self.assertEqual(self.files(), [])

    def test_empty_values_are_refused(self):
        # A path, an address or a number left empty is refused, never taken
        # for standard output, the working folder or a default.
        cases = [
            (["date", "2026-02-18", "-o", ""], "--output", "date"),
            (["losar", "2026", "--output", ""], "--output", "losar"),
            (["calendar", "2013", "--dir", ""], "--dir", "calendar"),
            (["new-years", "2013", "--dir", ""], "--dir", "new-years"),
            (["export", "days", "--year", ""], "--year", "export days"),
            (["export", "days", "--year", "2026", "--output", ""], "--output", "export days"),
            (["export", "events", "--year", "2026", "--only", ""], "--only", "export events"),
            (["print", "2026", "--embed-font", ""], "--embed-font", "print"),
            (["serve", "--listen", ""], "--listen", "serve"),
            (["serve", "--threads", ""], "--threads", "serve"),
        ]
        for args, option, command in cases:
            if args[0] in ("export", "print", "serve") and args[0] not in FRONT_ENDS:
                continue
            with self.subTest(args=args):
                self.assert_usage_error(args, f"{option}: an empty value is not allowed", command)
                self.assertEqual(self.files(), [])

    def test_control_characters_are_quoted_in_messages(self):
        # An argument repeated in a message cannot move the cursor, clear
        # the screen or set the title of the user's terminal.
        cases = [
            (["date", "\x1b[2J2026-01-01"],
             "'\\x1b[2J2026-01-01' is not a date of the form YYYY-MM-DD", "date"),
            (["bogus\x07"], "unknown command 'bogus\\x07'", None),
            (["month", "2026-\x7f1"], "'2026-\\x7f1' is not a month of the form YYYY-MM", "month"),
            # The C1 controls (CSI, OSC, ST) are controls too, whether as
            # characters or as stray bytes; Tibetan text stays as it is.
            (["date", "\u009b2J\u009d0;x\u009c"],
             "'\\xc2\\x9b2J\\xc2\\x9d0;x\\xc2\\x9c' is not a date of the form YYYY-MM-DD", "date"),
            (["date", "\udc9b2J\u0f40"],
             "'\\x9b2J\u0f40' is not a date of the form YYYY-MM-DD", "date"),
        ]
        for args, reason, command in cases:
            with self.subTest(args=args):
                self.assert_usage_error(args, reason, command)

    def test_a_dir_that_is_a_file(self):
        open(os.path.join(self.dir, "plain"), "w").close()
        self.assert_usage_error(["new-years", "2000", "--dir", "plain"],
                                "--dir plain: not a folder", "new-years")


class StandardOutput(CommandTest):
    def test_a_failing_standard_output_is_status_1(self):
        with open("/dev/full", "w") as full:
            p = subprocess.run([BIN, "--version"], stdout=full, stderr=subprocess.PIPE)
        self.assertEqual(p.returncode, 1)
        self.assertEqual(p.stderr, b"tsurphu: standard output: No space left on device\n")

    def test_a_closed_standard_output_is_status_1(self):
        p = subprocess.run([BIN, "--version"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           preexec_fn=lambda: os.close(1))
        self.assertEqual(p.returncode, 1)
        self.assertEqual(p.stderr, b"tsurphu: standard output: Bad file descriptor\n")

    def test_a_reader_that_went_away_ends_the_program_quietly(self):
        r, w = os.pipe()
        os.close(r)  # the reader is gone before the first byte
        p = subprocess.run([BIN, "--help"], stdout=w, stderr=subprocess.PIPE)
        os.close(w)
        self.assertEqual(p.returncode, 0)
        self.assertEqual(p.stderr, b"")

    def test_a_closed_standard_error_is_not_taken_by_a_file(self):
        # With fd 2 closed, the calendar file must not be opened as fd 2 and
        # receive the messages.
        p = subprocess.run([BIN, "calendar", "2013", "--dir", self.dir],
                           stdout=subprocess.PIPE, preexec_fn=lambda: os.close(2))
        self.assertEqual(p.returncode, 0)
        with open(os.path.join(self.dir, "ts_2013.txt"), "rb") as f:
            self.assertTrue(f.read().startswith(b"New Year: 2013"))


if __name__ == "__main__":
    unittest.main()
