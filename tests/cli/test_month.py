# SPDX-License-Identifier: MIT
"""tsurphu month: the grid of a western month, its JSON, and the
highlight of today on a terminal."""

import datetime
import json
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from calendar_file import assert_same_day, read_days  # noqa: E402
from cli_support import FIXTURES, CommandTest, run_on_pty  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CELL = re.compile(r"(\d+) +(\d+)([*^=-]*)")


def grid_cells(text):
    """(western day, lunar day, marks) of every cell of the grid, in order,
    each checked to stand in its weekday's column."""
    lines = text.split("\n")
    header = lines[1]
    columns = [header.index(name) + 3 for name in
               ("Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat")]  # the end of "dd ll"
    cells = []
    for line in lines[2:]:
        if not line:
            break
        for m in CELL.finditer(line):
            col = m.start(3)  # just after the lunar day
            cells.append((int(m.group(1)), int(m.group(2)), m.group(3), columns.index(col)))
    return cells


def month_start_days(days):
    starts, before = set(), None
    for d in days:
        key = (d["tibetan_year"], d["month"], d["month_kind"])
        if key != before:
            starts.add(d["western"])
        before = key
    return starts


class MonthGrid(CommandTest):
    def month_json(self, ym):
        return json.loads(self.run_ok(["month", ym, "--json"]).out)

    def test_a_month_with_an_omitted_and_a_doubled_day_and_a_new_year(self):
        # February 2026, checked by hand against the menu's ts_2025.txt and
        # ts_2026.txt: lunar day 24 on 10 and 11 Feb, New Year on 18 Feb,
        # lunar day 8 omitted within 24 Feb.
        with open(os.path.join(HERE, "fixtures", "month-2026-02.txt")) as f:
            self.assertEqual(self.run_ok(["month", "2026-02"]).out, f.read())

    def test_the_grid_shows_the_days_of_the_json(self):
        # 1873-05: both halves of the doubled month 4; 1853-02 and 10000-09
        # are covered only in part.
        for ym in ("2026-02", "1873-05", "1853-02", "10000-09", "2025-03"):
            with self.subTest(month=ym):
                days = self.month_json(ym)
                # The last day of the month before tells whether the first
                # day begins a Tibetan month; 1853-02 begins the range.
                y, m = int(ym[:-3]), int(ym[-2:])
                prev = "%04d-%02d" % ((y, m - 1) if m > 1 else (y - 1, 12))
                prior = [] if ym == "1853-02" else self.month_json(prev)[-1:]
                starts = month_start_days(prior + days) - {p["western"] for p in prior}
                cells = grid_cells(self.run_ok(["month", ym]).out)
                self.assertEqual(len(cells), len(days))
                for (wd, ld, marks, col), d in zip(cells, days):
                    self.assertEqual(wd, int(d["western"][-2:]))
                    self.assertEqual(ld, d["lunar_day"])
                    self.assertEqual(col, ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
                                           "Friday", "Saturday"].index(d["weekday"]))
                    self.assertEqual("*" in marks, d["losar"], d["western"])
                    self.assertEqual("-" in marks, bool(d["omitted"]), d["western"])
                    self.assertEqual("=" in marks, d["day_kind"] != "normal", d["western"])
                    if not d["losar"]:
                        self.assertEqual("^" in marks, d["western"] in starts, d["western"])

    def test_the_days_of_note_under_the_grid(self):
        out = self.run_ok(["month", "2026-02"]).out
        notes = out.split("= a lunar day doubled\n\n")[1].splitlines()
        for line in ("10 Feb  lunar day 24 doubled: this day and the next",
                     "18 Feb  New Year of Tibetan year 2026",
                     "18 Feb  month 1 of Fire-male-Horse year 2026 begins (Iron-male-Tiger)",
                     "18 Feb  Demonstration of Miracles (1st to 15th lunar day)",
                     "24 Feb  lunar day 8 omitted: it falls within this day",
                     "24 Feb  Medicine Buddha and Tara day (8th lunar day, omitted)",
                     "26 Feb  Guru Rinpoche day (10th lunar day)"):
            self.assertIn(line, notes)
        # Every festival, monthly practice day and note of the month's days,
        # in order of the days.
        listed = [l[8:] for l in notes]
        practice = {8: "Medicine Buddha and Tara day", 10: "Guru Rinpoche day", 15: "Full moon",
                    25: "Dakini day", 29: "Dharma Protector day", 30: "New moon"}
        for d in self.month_json("2026-02"):
            if d["festival"]:
                # The festival of the 1st to the 15th is named for what it is.
                name = d["festival"].rstrip(".").removeprefix("From 1st to 15th, ")
                self.assertTrue(any(l.startswith(name) for l in listed), d)
            if d["notes"]:
                self.assertIn(", ".join(d["notes"]), listed)
            for n in [d["lunar_day"]] + d["omitted"]:
                if n in practice:
                    self.assertTrue(any(l.startswith(practice[n]) for l in listed), d)
        dates = [int(l[:2]) for l in notes]
        self.assertEqual(dates, sorted(dates))

    def test_the_json_is_the_menus_days(self):
        # Every civil day of the menu's calendar files of 1873 and 2013,
        # read through the month command's JSON.
        for year in ("1873", "2013"):
            expected = read_days(os.path.join(FIXTURES, f"calendar-{year}", f"ts_{year}.txt"))
            months = sorted({d["western"][:7] for d in expected})
            got = {d["western"]: d for ym in months for d in self.month_json(ym)}
            for e in expected:
                with self.subTest(day=e["western"]):
                    assert_same_day(self, got[e["western"]], e)

    def test_a_doubled_days_notes_stand_on_both_its_days(self):
        # The calendar files write the notes and festival of a lunar day once,
        # after the blocks of both civil days it spans; each of the two days
        # carries that lunar day, and with it its notes and festival.  25 and
        # 26 Nov 2013 carry lunar day 23 of month 10 ("yan kwong"); 4 and 5
        # May 1873 lunar day 8 of the intercalary month 4 (Birth of the Buddha).
        nov = {d["western"]: d for d in self.month_json("2013-11")}
        may = {d["western"]: d for d in self.month_json("1873-05")}
        self.assertEqual((nov["2013-11-25"]["day_kind"], nov["2013-11-26"]["day_kind"]),
                         ("first", "second"))
        self.assertEqual((nov["2013-11-25"]["notes"], nov["2013-11-26"]["notes"],
                          may["1873-05-04"]["festival"], may["1873-05-05"]["festival"]),
                         (["yan kwong"], ["yan kwong"], "Birth of the Buddha.",
                          "Birth of the Buddha."))

    def test_errors(self):
        self.assert_usage_error(["month", "2026-13"],
                                "'2026-13' is not a date: there is no month 13", "month")
        self.assert_usage_error(["month", "2026-2"],
                                "'2026-2' is not a month of the form YYYY-MM", "month")
        reason = ("is outside the calendar's range, Tibetan years 1853 to 9999 "
                  "(9 Feb 1853 to 22 Sep 10000)")
        self.assert_usage_error(["month", "1853-01"], "1 Jan 1853 " + reason, "month")
        self.assert_usage_error(["month", "10000-10"], "1 Oct 10000 " + reason, "month")


class MonthOnATerminal(unittest.TestCase):
    def run_on_pty(self, env):
        status, out, err = run_on_pty(["month"], env=env)
        self.assertEqual((status, err), (0, ""))
        return out

    def test_today_is_highlighted_only_in_colour(self):
        today = datetime.datetime.now(datetime.timezone.utc).date()
        out = self.run_on_pty({"TZ": "UTC0"})
        if datetime.datetime.now(datetime.timezone.utc).date() != today:
            self.skipTest("midnight passed during the run")
        lit = re.findall(r"\x1b\[7m *(\d+) +\d+\x1b\[0m", out)
        self.assertEqual(lit, [str(today.day)])
        plain = self.run_on_pty({"TZ": "UTC0", "NO_COLOR": "1"})
        self.assertNotIn("\x1b", plain)
        self.assertEqual(re.sub(r"\x1b\[[07]m", "", out), plain)
        # A terminal that shows no escape sequences gets none.
        for term in ("dumb", "", None):
            with self.subTest(TERM=term):
                self.assertEqual(self.run_on_pty({"TZ": "UTC0", "TERM": term}), plain)


if __name__ == "__main__":
    unittest.main()
