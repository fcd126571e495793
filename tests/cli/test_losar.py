# SPDX-License-Identifier: MIT
"""tsurphu losar: the New Year days of a range of Tibetan years."""

import datetime
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from cli_support import CommandTest, read_bytes, run  # noqa: E402

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def list_date(line):
    # "Iron-Horse Year: Mon, 26 Feb 1990." -> (element-animal, date)
    name, rest = line.split(" Year: ")
    day, month, year = rest.rstrip(".").split(", ")[1].split()
    return name, datetime.date(int(year), MONTHS.index(month) + 1, int(day))


class LosarCommand(CommandTest):
    def test_the_whole_range_against_the_menus_new_year_list(self):
        # The New Year of years.dat is the civil day after lunar day 30 when
        # lunar day 1 is omitted; the observed New Year stays on the day
        # named 30 then.  In every other year the two are one day.
        self.run_ok(["new-years", "1853", "9999"])
        lines = read_bytes(os.path.join(self.dir, "years.dat")).decode().split("\r\n")[:-1]
        got = json.loads(self.run_ok(["losar", "1853", "9999", "--json"]).out)
        self.assertEqual([g["year"] for g in got], list(range(1853, 10000)))
        kept_on_30 = 0
        for g, line in zip(got, lines):
            with self.subTest(year=g["year"]):
                name, listed = list_date(line)
                element, _, animal = g["year_name"].split("-")
                self.assertEqual(f"{element}-{animal}", name)
                d = g["day"]
                self.assertTrue(d["losar"])
                western = datetime.date.fromisoformat(d["western"])
                if d["tibetan_year"] == g["year"]:
                    self.assertEqual((d["month"], d["lunar_day"], western), (1, 1, listed))
                else:
                    kept_on_30 += 1
                    self.assertEqual((d["tibetan_year"], d["month"], d["lunar_day"]),
                                     (g["year"] - 1, 12, 30))
                    self.assertEqual(d["omitted"], [1])
                    self.assertEqual(western + datetime.timedelta(days=1), listed)
        self.assertGreater(kept_on_30, 0)
        # The help states how many years the two New Years differ in, and
        # over how many years.
        counted = f"{kept_on_30:,} of the {len(got):,} years"
        self.assertIn(counted, " ".join(self.run_ok(["help", "terms"]).out.split()))
        self.assertIn(counted, " ".join(self.run_ok(["losar", "--help"]).out.split()))
        page = os.path.join(os.path.dirname(__file__), "..", "..", "man", "tsurphu.1")
        self.assertIn(counted, read_bytes(page).decode())

    def test_text(self):
        self.assertEqual(self.run_ok(["losar", "1861", "1862"]).out,
                         "Iron-female-Bird year 1861 (year 55 of rab byung 14, royal year 1988): "
                         "Sun 10 Feb 1861\n"
                         "Water-male-Dog year 1862 (year 56 of rab byung 14, royal year 1989): "
                         "Thu 30 Jan 1862 (lunar day 1 omitted; kept on "
                         "Iron-female-Bird year 1861, month 12, lunar day 30)\n")

    def test_the_cycle_and_the_royal_year(self):
        # The cycle as the day objects count it, the royal year 127 on; the
        # royal count taken with --royal.
        lines = self.run_ok(["losar", "1990", "2040"]).out.splitlines()
        got = json.loads(self.run_ok(["losar", "1990", "2040", "--json"]).out)
        for line, g in zip(lines, got):
            d = g["day"]
            if d["tibetan_year"] == g["year"]:
                self.assertIn(f"(year {d['rabjung_year']} of rab byung {d['rabjung']}, "
                              f"royal year {g['year'] + 127}):", line)
        self.assertEqual(len(lines), 51)
        self.assertEqual(self.run_ok(["losar", "2153", "2160", "--royal", "--json"]).out,
                         self.run_ok(["losar", "2026", "2033", "--json"]).out)
        self.assert_usage_error(["losar", "1979", "--royal"],
                                "royal year 1979 is outside 1980 to 10126", "losar")

    def test_the_next_new_year_by_default(self):
        # The first New Year on or after today, and how far away it is.
        today = datetime.datetime.now(datetime.timezone.utc).date()
        got = json.loads(self.run_ok(["losar", "--json"], env={"TZ": "UTC0"}).out)
        self.assertEqual(len(got), 1)
        year, day = got[0]["year"], datetime.date.fromisoformat(got[0]["day"]["western"])
        before = json.loads(self.run_ok(["losar", str(year - 1), "--json"]).out)[0]
        self.assertLess(datetime.date.fromisoformat(before["day"]["western"]), today)
        self.assertLessEqual(today, day)
        away = (day - today).days
        text = self.run_ok(["losar"], env={"TZ": "UTC0"}).out
        self.assertEqual(text, self.run_ok(["losar", str(year)]).out.rstrip("\n") + ", " +
                         {0: "today", 1: "tomorrow"}.get(away, f"in {away} days") + "\n")

    def test_compare(self):
        # 2030: the traditions a month apart (Sun 3 Feb and Tue 5 Mar).
        self.assertEqual(self.run_ok(["losar", "2030", "--compare"]).out,
                         "Iron-male-Dog year 2030: tsurphu Sun 3 Feb 2030, phugpa Tue 5 Mar 2030 "
                         "(30 days later)\n")
        got = json.loads(self.run_ok(["losar", "2026", "2031", "--compare", "--json",
                                      "--tradition", "phugpa"]).out)
        self.assertEqual([g["year"] for g in got], list(range(2026, 2032)))
        for tradition in ("tsurphu", "phugpa"):
            alone = json.loads(self.run_ok(["losar", "2026", "2031", "--json",
                                            "--tradition", tradition]).out)
            self.assertEqual([g[tradition] for g in got], [a["day"] for a in alone])
        self.assertEqual([g["year"] for g in got if not g["same"]], [2030])
        for g in got:
            self.assertEqual(g["same"], g["tsurphu"]["western"] == g["phugpa"]["western"])

    def test_errors(self):
        self.assert_usage_error(["losar", "2000", "1990"],
                                "the last year 1990 comes before the first, 2000", "losar")
        self.assert_usage_error(["losar", "10000"], "year 10000 is outside the calendar's range, "
                                "Tibetan years 1853 to 9999", "losar")
        self.assert_usage_error(["losar", "x"], "year 'x' is not a number", "losar")

    def test_a_royal_year_typed_as_a_year_is_noted(self):
        # Answered as asked, with a note where the year read as royal
        # (the year + 127) is within 60 years of this one.
        cases = [
            ("2027-06-01", ["losar", "2154"], "2154 is also the royal year of 2027"),
            ("2027-06-01", ["western", "2154", "1", "1"], "2154 is also the royal year of 2027"),
            ("2027-06-01", ["losar", "2214"], "2214 is also the royal year of 2087"),
            ("2027-06-01", ["losar", "2215"], None),  # 2088: 61 years on
            ("2027-06-01", ["losar", "2094"], "2094 is also the royal year of 1967"),
            ("2027-06-01", ["losar", "2093"], None),  # 1966: 61 years before
            ("2027-06-01", ["losar", "2154", "2155"], None),  # a range
            ("2027-06-01", ["losar", "2154", "--royal"], None),
            ("2027-06-01", ["western", "2154", "1", "1", "--royal"], None),
            ("2100-06-01", ["losar", "2154"], None),  # 2027 is 73 years before 2100
        ]
        for today, args, note in cases:
            with self.subTest(today=today, args=args):
                r = run(args, cwd=self.dir, env={"TSURPHU_TEST_TODAY": today})
                self.assertEqual(r.status, 0, r)
                alone = run(args, cwd=self.dir, env={"TSURPHU_TEST_TODAY": "5000-01-01"})
                self.assertEqual(r.out, alone.out)  # the answer is the same
                self.assertEqual(r.err, f"tsurphu: note: {note} (use --royal)\n" if note else "")


if __name__ == "__main__":
    unittest.main()
