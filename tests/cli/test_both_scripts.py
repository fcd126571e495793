# SPDX-License-Identifier: MIT
"""Every command's text in both scripts: with --lang bo each English line
has its Tibetan line (none dropped, none added), no Latin letter stands on a
Tibetan screen outside its western dates, and every Tibetan syllable the
program writes over a year of days is one hunspell's Tibetan dictionary
knows (but the two loans of the name tables)."""

import calendar
import datetime
import os
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "names"))
from cli_support import CommandTest  # noqa: E402
from ewts_reader import SHAD, TSHEG, tibetan  # noqa: E402

# Days of each kind: a New Year with a festival, lunar day 1 omitted, a
# New Year kept on the day lunar day 1 falls within, both days of a doubled
# lunar day, an intercalary month, two notes and an omitted day.
DAYS = ["2026-02-18", "2026-03-19", "2025-02-28", "2027-01-12", "2027-01-13", "2022-05-09",
        "2026-02-24", "2021-10-28"]

# One run of each command and each of its options that changes the text.
COMMANDS = [["date", d] for d in DAYS] + [["date", d, "--compare"] for d in DAYS[:4]] + [
    ["date", "2026-02-18", "--tradition", "phugpa"],
    ["western", "2026", "1", "1"], ["western", "2022", "4", "9"],
    ["western", "2026", "1", "8"], ["western", "2153", "1", "1", "--royal"],
    ["western", "2022", "4", "9", "--intercalary"],
    ["month", "2026-02"], ["month", "2027-01", "--compare"], ["month", "2022-05", "-3"],
    ["month", "2026-02", "--tradition", "phugpa", "--monday"],
    ["year", "2026"], ["year", "2022", "--monday"],
    ["losar", "2024", "2027"], ["losar", "2028", "2031", "--compare"],
    ["losar", "2153", "--royal"], ["losar"],
]

MONTHS = "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec"
# The western dates a Tibetan screen keeps: "Wed 18 Feb 2026", "18 Feb",
# "February 2026", and the year's month names over its grids.
WESTERN = re.compile(
    rf"\b(Mon|Tue|Wed|Thu|Fri|Sat|Sun) \d{{1,2}} ({MONTHS}) \d{{4}}\b"
    rf"|\b\d{{1,2}} ({MONTHS})\b"
    rf"|\b({'|'.join(calendar.month_name[1:])})\b")


def syllables(text):
    """The Tibetan syllables of text: the runs of the Tibetan block between
    tshegs, shads, spaces and digits."""
    found = set()
    for run in re.findall("[\u0f00-\u0fff]+", text):
        for s in re.split(f"[{TSHEG}{SHAD}\u0f20-\u0f29]+", run):
            if s:
                found.add(s)
    return found


class BothScripts(CommandTest):
    def texts(self, args):
        return (self.run_ok([*args, "--lang", "en"]).out,
                self.run_ok([*args, "--lang", "bo"]).out)

    def test_each_english_line_has_its_tibetan_line(self):
        for args in COMMANDS:
            with self.subTest(args=args):
                en, bo = (t.split("\n") for t in self.texts(args))
                self.assertEqual(len(en), len(bo), "\n".join(bo))
                # The same blank lines between the same parts, and the same
                # western days at the start of the listed days.
                for line_en, line_bo in zip(en, bo):
                    self.assertEqual(line_en == "", line_bo == "", (line_en, line_bo))
                    day = re.match(rf"^ ?\d{{1,2}} ({MONTHS})  ", line_en)
                    if day:
                        self.assertTrue(line_bo.startswith(day.group(0)), (line_en, line_bo))
                    self.assertEqual(line_en.startswith("  "), line_bo.startswith("  "),
                                     (line_en, line_bo))

    def test_no_latin_letter_outside_western_dates(self):
        for args in COMMANDS:
            with self.subTest(args=args):
                bo = self.texts(args)[1]
                self.assertFalse(re.search("[A-Za-z]", WESTERN.sub("", bo)), bo)
                self.assertNotRegex(bo, "[\u0f00-\u0fff]:")  # no colon after Tibetan

    def test_every_syllable_of_a_year_in_the_dictionary(self):
        words = set()
        for args in COMMANDS:
            words |= syllables(self.texts(args)[1])
        day = datetime.date(2026, 1, 1)
        while day.year == 2026:
            words |= syllables(self.run_ok(["date", day.isoformat(), "--lang", "bo"]).out)
            if day.day == 1:
                words |= syllables(self.run_ok(["month", day.isoformat()[:7], "--lang", "bo",
                                                "--compare"]).out)
            day += datetime.timedelta(days=1)
        words |= syllables(self.run_ok(["export", "events", "--year", "2026", "--lang", "bo"],
                                       env={"SOURCE_DATE_EPOCH": "0"}).out)
        loans = {tibetan("biSh+Ti"), tibetan("kwong")}
        self.assertGreater(len(words), 150)
        p = subprocess.run(["hunspell", "-d", "bo", "-l"], input="\n".join(sorted(words - loans)),
                           stdout=subprocess.PIPE, check=True, encoding="utf-8")
        self.assertEqual(p.stdout.split(), [])

    def test_year_takes_lang_and_the_environment(self):
        en, bo = self.texts(["year", "2026"])
        self.assertIn("\n* " + tibetan("lo gsar") + "  ^ " + tibetan("zla ba") + "\n", bo)
        self.assertIn("18 Feb  ^ " + tibetan("zla ba dang po"), bo)
        self.assertEqual(self.run_ok(["year", "2026"], env={"TSURPHU_LANG": "bo"}).out, bo)
        self.assertEqual(self.run_ok(["year", "2026"], env={"TSURPHU_LANG": "", "LC_ALL": "",
                                                            "LANG": "bo_CN.UTF-8"}).out, bo)
        self.assertEqual(self.run_ok(["year", "2026"], env={"TSURPHU_LANG": ""}).out, en)


if __name__ == "__main__":
    unittest.main()
