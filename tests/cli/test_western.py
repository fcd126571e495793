# SPDX-License-Identifier: MIT
"""tsurphu western: the civil days of a Tibetan lunar day."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from calendar_file import read_days  # noqa: E402
from cli_support import FIXTURES, CommandTest  # noqa: E402


class WesternCommand(CommandTest):
    def western_json(self, *args):
        return json.loads(self.run_ok(["western", *args, "--json"]).out)

    def test_new_year(self):
        self.assertEqual(self.run_ok(["western", "2026", "1", "1"]).out,
                         "Fire-male-Horse year 2026, month 1, lunar day 1: Wed 18 Feb 2026 "
                         "(New Year)\n"
                         "  observes: Losar, New Year of Tibetan year 2026 (1st lunar day of month 1)\n"
                         "  observes: Demonstration of Miracles (1st to 15th lunar day)\n")

    def test_every_lunar_day_of_1873_as_the_menu_wrote_it(self):
        # 1873 has a doubled month 4 and omitted and doubled lunar days.
        days = read_days(os.path.join(FIXTURES, "calendar-1873", "ts_1873.txt"))
        wanted = {}  # (month, kind, lunar day) -> civil days carrying it
        within = {}  # (month, kind, omitted lunar day) -> the day it falls within
        for d in days:
            key = (d["month"], d["month_kind"])
            wanted.setdefault(key + (d["lunar_day"],), []).append(d["western"])
            for n in d["omitted"] or []:
                if n > d["lunar_day"]:  # not lunar day 1 of the month after
                    within[key + (n,)] = d["western"]
        flags = {"normal": [], "intercalary": ["--intercalary"], "delayed": ["--delayed"]}
        for (month, kind, n), dates in sorted(wanted.items()) + sorted(
                (k, None) for k in within):
            with self.subTest(month=month, kind=kind, day=n):
                got = self.western_json("1873", str(month), str(n), *flags[kind])
                self.assertEqual({g["month_kind"] for g in got}, {kind})
                if dates is not None:
                    self.assertEqual([g["western"] for g in got], dates)
                    self.assertEqual([g["lunar_day"] for g in got], [n] * len(dates))
                    self.assertEqual([g["day_kind"] for g in got],
                                     ["normal"] if len(dates) == 1 else ["first", "second"])
                else:
                    self.assertEqual([g["western"] for g in got], [within[(month, kind, n)]])
                    self.assertIn(n, got[0]["omitted"])

    def test_a_doubled_month_without_a_flag_gives_both_halves(self):
        both = self.western_json("1873", "4", "10")
        self.assertEqual([(d["western"], d["month_kind"]) for d in both],
                         [("1873-05-07", "intercalary"), ("1873-06-05", "delayed")])
        self.assertEqual(self.run_ok(["western", "1873", "4", "10"]).out,
                         "Water-female-Bird year 1873, intercalary month 4, lunar day 10: "
                         "Wed 7 May 1873\n"
                         "  observes: Guru Rinpoche day (10th lunar day)\n"
                         "Water-female-Bird year 1873, delayed month 4, lunar day 10: "
                         "Thu 5 Jun 1873\n"
                         "  observes: Guru Rinpoche day (10th lunar day)\n")

    def test_an_omitted_and_a_doubled_lunar_day(self):
        self.assertEqual(self.run_ok(["western", "2026", "1", "8"]).out,
                         "Fire-male-Horse year 2026, month 1, lunar day 8: omitted; it falls "
                         "within Tue 24 Feb 2026, which carries lunar day 7\n"
                         "  observes: Medicine Buddha and Tara day (8th lunar day, omitted)\n")
        self.assertEqual(self.run_ok(["western", "2025", "12", "24"]).out,
                         "Wood-female-Snake year 2025, month 12, lunar day 24 (first of two days): "
                         "Tue 10 Feb 2026\n"
                         "Wood-female-Snake year 2025, month 12, lunar day 24 (second of two days): "
                         "Wed 11 Feb 2026\n")

    def test_a_royal_year(self):
        self.assertEqual(self.run_ok(["western", "2153", "1", "1", "--royal", "--json"]).out,
                         self.run_ok(["western", "2026", "1", "1", "--json"]).out)
        # A year of the royal count's years, typed without --royal, that
        # names no lunar day: the reason says which count it may mean.
        self.assert_usage_error(["western", "2153", "1", "1", "--intercalary"],
                                "month 1 of 2153 is not doubled: it has no intercalary half "
                                "(read as a Tibetan year; as a royal year 2153 is Tibetan year "
                                "2026: add --royal)", "western")
        self.assert_usage_error(["western", "10127", "1", "1", "--royal"],
                                "royal year 10127 is outside 1980 to 10126", "western")

    def test_errors(self):
        cases = [
            (["1873", "4", "10", "--intercalary", "--delayed"],
             "--intercalary excludes --delayed"),
            (["2026", "1", "1", "--delayed"], "month 1 of 2026 is not doubled: it has no delayed half"),
            (["2026", "13", "1"], "month 13 is outside 1 to 12"),
            (["2026", "1", "31"], "lunar day 31 is outside 1 to 30"),
            (["2026", "x", "1"], "month 'x' is not a number"),
            (["1852", "12", "1"],
             "year 1852 is outside the calendar's range, Tibetan years 1853 to 9999"),
            (["2026", "1"], "DAY is required"),
        ]
        for args, reason in cases:
            with self.subTest(args=args):
                self.assert_usage_error(["western", *args], reason, "western")


if __name__ == "__main__":
    unittest.main()
