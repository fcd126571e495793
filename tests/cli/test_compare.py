# SPDX-License-Identifier: MIT
"""tsurphu date --compare: a civil day in both traditions, and where they
name it differently."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from cli_support import CommandTest  # noqa: E402


class Compare(CommandTest):
    def compare(self, date):
        return json.loads(self.run_ok(["date", date, "--compare", "--json"]).out)

    def test_days_the_traditions_name_alike_and_otherwise(self):
        # (date, same?, Tsurphu's (year, month, lunar day), Phugpa's): the New
        # Years of 2014 and 2022 fell a month apart, those of 2013 and 2026
        # on the same day.
        cases = [
            ("2014-01-31", False, (2014, 1, 1), (2013, 12, 1)),
            ("2014-03-02", False, (2014, 2, 1), (2014, 1, 1)),
            ("2022-03-03", False, (2022, 2, 1), (2022, 1, 1)),
            ("2013-02-11", True, (2013, 1, 1), (2013, 1, 1)),
            ("2026-02-18", True, (2026, 1, 1), (2026, 1, 1)),
        ]
        for date, same, t, p in cases:
            with self.subTest(date=date):
                c = self.compare(date)
                self.assertEqual(c["western"], date)
                self.assertEqual(c["same"], same)
                for key, want in (("tsurphu", t), ("phugpa", p)):
                    d = c[key]
                    self.assertEqual(d["tradition"], key)
                    self.assertEqual((d["tibetan_year"], d["month"], d["lunar_day"]), want)
                    # Each side is the tradition's own answer.
                    alone = json.loads(self.run_ok(["date", date, "--json", "--tradition", key]).out)
                    self.assertEqual(d, alone)

    def test_text_says_whether_they_agree(self):
        lines = self.run_ok(["date", "2014-01-31", "--compare"]).out.splitlines()
        self.assertEqual(lines[0], "Fri 31 Jan 2014")
        self.assertTrue(lines[1].startswith("  tsurphu: Wood-male-Horse year 2014, month 1, lunar day 1"))
        self.assertTrue(lines[2].startswith("  phugpa:  Water-female-Snake year 2013, month 12"))
        self.assertEqual(lines[3], "  The two traditions name this day differently.")
        same = self.run_ok(["date", "2026-02-18", "--compare"]).out.splitlines()
        self.assertEqual(same[3], "  The two traditions name this day alike.")

    def test_month_grid_marks_and_lists_the_days_named_otherwise(self):
        out = self.run_ok(["month", "2014-02", "--compare"]).out
        grid, _, rest = out.partition("\n\n")
        marked = set()
        for line in grid.splitlines()[2:]:
            for cell in [line[i:i + 10] for i in range(0, len(line), 10)]:
                if "~" in cell:
                    marked.add(int(cell.split()[0]))
        listed = {}
        for line in rest.splitlines():
            if "  phugpa: " in line:
                day, _, text = line.partition("  phugpa: ")
                listed[int(day.split()[0])] = text
        self.assertTrue(marked)
        self.assertEqual(marked, set(listed))
        for day in range(1, 29):
            date = f"2014-02-{day:02d}"
            c = self.compare(date)
            self.assertEqual(day in marked, not c["same"], date)
        # Without --compare the grid has no such mark.
        self.assertNotIn("~", self.run_ok(["month", "2014-02"]).out)


if __name__ == "__main__":
    unittest.main()
