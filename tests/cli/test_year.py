# SPDX-License-Identifier: MIT
"""tsurphu year, month -3 and --monday: the grids read back cell by cell
and checked against Python's calendar module and the day objects."""

import calendar
import datetime
import json
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from cli_support import CommandTest, run_on_pty  # noqa: E402


def days_of(test, year):
    out = test.run_ok(["export", "days", "--from", f"{year - 1}-12-31", "--to", f"{year}-12-31",
                       "--format", "jsonl"]).out
    days = [json.loads(l) for l in out.splitlines()]
    marks = {}
    for before, d in zip(days, days[1:]):
        starts = (before["tibetan_year"], before["month"], before["month_kind"]) != \
            (d["tibetan_year"], d["month"], d["month_kind"])
        marks[datetime.date.fromisoformat(d["western"])] = \
            "*" if d["losar"] else "^" if starts else " "
    return marks


class YearGrid(CommandTest):
    def grid_cells(self, text, year, first_weekday):
        """{date: mark} read from the grids, each cell at the column its
        weekday has in a week that begins on first_weekday."""
        lines = text.splitlines()
        self.assertEqual(lines[0].strip(), str(year))
        cells = {}
        rows = [i for i, l in enumerate(lines) if l.strip().startswith(("January", "April",
                                                                        "July", "October"))]
        self.assertEqual(len(rows), 4)
        names = [calendar.day_abbr[(first_weekday + i) % 7][:2] for i in range(7)]
        for r, at in enumerate(rows):
            self.assertEqual(lines[at + 1], "   ".join([" ".join(names)] * 3))
            for k in range(3):
                m = r * 3 + k + 1
                self.assertEqual(lines[at][k * 23:k * 23 + 21].strip(), calendar.month_name[m])
                weeks = calendar.Calendar(first_weekday).monthdayscalendar(year, m)
                for w, week in enumerate(weeks):
                    line = lines[at + 2 + w].ljust(70)
                    for col, day in enumerate(week):
                        cell = line[k * 23 + col * 3:k * 23 + col * 3 + 3]
                        if day == 0:
                            self.assertEqual(cell.strip(), "", (m, w, col))
                        else:
                            self.assertEqual(cell[:2], f"{day:2}", (m, w, col))
                            cells[datetime.date(year, m, day)] = cell[2]
        return cells

    def test_the_year_three_across(self):
        for year, args, first in ((2026, [], calendar.SUNDAY), (2025, ["--monday"],
                                                                   calendar.MONDAY)):
            with self.subTest(year=year):
                text = self.run_ok(["year", str(year), *args]).out
                cells = self.grid_cells(text, year, first)
                self.assertEqual(cells, days_of(self, year))
                self.assertIn("* New Year  ^ a Tibetan month begins", text)

    def test_this_year_by_default(self):
        year = datetime.datetime.now(datetime.timezone.utc).year
        self.assertEqual(self.run_ok(["year"], env={"TZ": "UTC0"}).out.splitlines()[0].strip(),
                         str(year))

    def test_month_from_monday(self):
        text = self.run_ok(["month", "2026-02", "--monday"]).out.splitlines()
        self.assertEqual(text[1].split(), ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"])
        # 1 Feb 2026 is a Sunday: the last column of the first week.
        self.assertEqual(text[2].split(), ["1", "15"])
        self.assertEqual(len(text[2]), 6 * 9 + 6)
        self.assertEqual(text[3].split()[:2], ["2", "16"])

    def test_three_months(self):
        text = self.run_ok(["month", "-3", "2027-01"]).out
        titles = [l.strip() for l in text.splitlines() if " · " in l]
        self.assertEqual(titles, ["December 2026 · month 10 – month 11 of 2026",
                                  "January 2027 · month 11 – month 12 of 2026",
                                  "February 2027 · month 12 of 2026 – month 1 of 2027"])
        # One legend and one list of the days of note, after the grids:
        # the three months' notes in order.
        grids, legend, notes = text.split("\n\n* New Year")[0], text.count("* New Year  ^"), \
            text.split("= a lunar day doubled\n\n")[1]
        self.assertEqual(legend, 1)
        alone = [self.run_ok(["month", m]).out for m in ("2026-12", "2027-01", "2027-02")]
        self.assertEqual(notes, "".join(a.split("= a lunar day doubled\n\n")[1] for a in alone))
        stacked = [a.split("\n\n* New Year")[0] for a in alone]
        self.assertEqual(grids, "\n\n".join(stacked))
        # Side by side on a wide terminal: each slot of 63 columns and a gap
        # is the month's grid.
        wide = self.run_ok(["month", "-3", "2027-01"], env={"COLUMNS": "191"}).out
        self.assertEqual(wide.split("\n\n* New Year")[1], text.split("\n\n* New Year")[1])
        rows = wide.split("\n\n* New Year")[0].split("\n")
        for k, grid in enumerate(stacked):
            slot = [r[64 * k:64 * k + 63].rstrip() for r in rows]
            self.assertEqual("\n".join(slot).rstrip("\n"), grid)
        self.assertEqual(self.run_ok(["month", "-3", "2027-01"], env={"COLUMNS": "190"}).out, text)
        both = json.loads(self.run_ok(["month", "-3", "2027-01", "--json"]).out)
        alone = sum((json.loads(self.run_ok(["month", m, "--json"]).out)
                     for m in ("2026-12", "2027-01", "2027-02")), [])
        self.assertEqual(both, alone)
        # At the edge of the range the month before is left out.
        edge = json.loads(self.run_ok(["month", "-3", "1853-02", "--json"]).out)
        self.assertEqual({d["western"][:7] for d in edge}, {"1853-02", "1853-03"})

    def test_json_and_lunar_days(self):
        for tradition in ("tsurphu", "phugpa"):
            with self.subTest(tradition=tradition):
                days = json.loads(self.run_ok(["year", "2027", "--json", "--tradition",
                                               tradition]).out)
                months = sum((json.loads(self.run_ok(["month", f"2027-{m:02}", "--json",
                                                      "--tradition", tradition]).out)
                              for m in range(1, 13)), [])
                self.assertEqual(days, months)
                self.check_lunar_grid(days, tradition)

    def check_lunar_grid(self, days, tradition):
        """Every western day of `year 2027 --lunar` has its lunar day under
        it, marked * on the New Year, ^ where a Tibetan month begins and !
        on a festival (an omitted lunar day's too)."""
        lines = self.run_ok(["year", "2027", "--lunar", "--tradition", tradition]).out.split("\n")
        by_date = {d["western"]: d for d in days}
        before = json.loads(self.run_ok(["date", "2026-12-31", "--json", "--tradition",
                                         tradition]).out)
        seen, prev = 0, before
        starts = set()
        for d in days:
            if (d["tibetan_year"], d["month"], d["month_kind"]) != \
                    (prev["tibetan_year"], prev["month"], prev["month_kind"]):
                starts.add(d["western"])
            prev = d
        for row in range(4):
            top = [i for i, l in enumerate(lines) if l.strip().startswith("Su Mo")][row]
            for k in range(3):
                month = row * 3 + k + 1
                for i in range(top + 1, top + 13, 2):
                    west, lunar = lines[i][23 * k:23 * k + 21], lines[i + 1][23 * k:23 * k + 21]
                    for c in range(7):
                        w = west[3 * c:3 * c + 2].strip()
                        if not w:
                            continue
                        d = by_date["2027-%02d-%02d" % (month, int(w))]
                        cell = lunar[3 * c:3 * c + 3]
                        self.assertEqual(int(cell[:2]), d["lunar_day"], d["western"])
                        festival = any(o["kind"] == "festival" for o in d["observances"])
                        want = "*" if d["losar"] else "^" if d["western"] in starts \
                            else "!" if festival else " "
                        self.assertEqual(cell[2:].ljust(1), want, d["western"])
                        seen += 1
        self.assertEqual(seen, 365)

    def test_errors(self):
        self.assert_usage_error(["year", "1852"], "western year 1852 is outside 1853 to 10000",
                                "year")
        self.assert_usage_error(["year", "x"], "western year 'x' is not a number", "year")


class YearOnATerminal(unittest.TestCase):
    def test_today_is_highlighted_only_in_colour(self):
        today = datetime.datetime.now(datetime.timezone.utc).date()
        status, out, err = run_on_pty(["year"], env={"TZ": "UTC0"})
        self.assertEqual((status, err), (0, ""))
        if datetime.datetime.now(datetime.timezone.utc).date() != today:
            self.skipTest("midnight passed during the run")
        self.assertEqual(re.findall(r"\x1b\[7m *(\d+)\x1b\[0m", out), [str(today.day)])
        status, plain, err = run_on_pty(["year"], env={"TZ": "UTC0", "NO_COLOR": "1"})
        self.assertNotIn("\x1b", plain)
        self.assertEqual(re.sub(r"\x1b\[[07]m", "", out), plain)


if __name__ == "__main__":
    unittest.main()
