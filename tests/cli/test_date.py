# SPDX-License-Identifier: MIT
"""tsurphu date: the Tibetan date of a civil day, in text and as JSON."""

import datetime
import json
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from calendar_file import assert_same_day, read_days  # noqa: E402
from cli_support import FIXTURES, CommandTest, run  # noqa: E402

KEYS = ["western", "weekday", "julian_day", "tibetan_year", "year_name", "rabjung",
        "rabjung_year", "month", "month_kind", "lunar_day", "day_kind", "omitted", "mansion",
        "yoga", "karana", "festival", "notes", "losar"]


def julian_day(iso):
    # The Julian day number of noon of the date: 1 Jan of year 1 is 1721426.
    return datetime.date.fromisoformat(iso).toordinal() + 1721425


class DateCommand(CommandTest):
    def date_json(self, *args):
        return json.loads(self.run_ok(["date", *args, "--json"]).out)

    def test_new_year_2026(self):
        r = self.run_ok(["date", "2026-02-18"])
        lines = r.out.splitlines()
        self.assertEqual(lines[0], "Wed 18 Feb 2026: Fire-male-Horse year 2026, month 1, "
                                   "lunar day 1 (New Year)")
        self.assertIn("  festival: From 1st to 15th, Demonstration of Miracles.", lines)
        d = self.date_json("2026-02-18")
        self.assertEqual(list(d)[:len(KEYS)], KEYS)
        self.assertEqual(
            {k: d[k] for k in KEYS if k not in ("mansion", "yoga", "karana", "festival", "notes")},
            {"western": "2026-02-18", "weekday": "Wednesday", "julian_day": julian_day("2026-02-18"),
             "tibetan_year": 2026, "year_name": "Fire-male-Horse", "rabjung": 17,
             "rabjung_year": 40, "month": 1, "month_kind": "normal", "lunar_day": 1,
             "day_kind": "normal", "omitted": [], "losar": True})

    def test_the_days_of_the_menus_calendar_files(self):
        # Every tenth day of 1873 (a doubled month 4) and 2013 as the menu
        # wrote them, against the day objects.
        for year in ("1873", "2013"):
            days = read_days(os.path.join(FIXTURES, f"calendar-{year}", f"ts_{year}.txt"))
            for expected in days[::10]:
                with self.subTest(day=expected["western"]):
                    d = self.date_json(expected["western"])
                    assert_same_day(self, d, expected)
                    self.assertEqual(d["julian_day"], julian_day(expected["western"]))
                    self.assertEqual(d["weekday"], datetime.date.fromisoformat(
                        expected["western"]).strftime("%A"))

    def test_omitted_and_doubled_days_are_told(self):
        # 24 Feb 2026 holds the omitted lunar day 8; lunar day 24 of month
        # 12 of 2025 spans 10 and 11 Feb 2026 (the menu's ts_2025/ts_2026).
        lines = self.run_ok(["date", "2026-02-24"]).out.splitlines()
        self.assertEqual(lines[0], "Tue 24 Feb 2026: Fire-male-Horse year 2026, month 1, lunar day 7")
        self.assertIn("  omitted:  lunar day 8 begins and ends within this day: it has no day "
                      "of its own", lines)
        self.assertEqual(self.date_json("2026-02-24")["omitted"], [8])
        first, second = self.date_json("2026-02-10"), self.date_json("2026-02-11")
        self.assertEqual((first["lunar_day"], first["day_kind"]), (24, "first"))
        self.assertEqual((second["lunar_day"], second["day_kind"]), (24, "second"))
        self.assertIn("  doubled:  lunar day 24 spans two days; this is the second",
                      self.run_ok(["date", "2026-02-11"]).out.splitlines())
        self.assertTrue(self.run_ok(["date", "2026-02-10"]).out.startswith(
            "Tue 10 Feb 2026: Wood-female-Snake year 2025, month 12, lunar day 24 "
            "(first of two days)\n"))

    def test_the_ends_of_the_range(self):
        first = self.date_json("1853-02-09")
        self.assertEqual((first["tibetan_year"], first["month"], first["losar"]), (1853, 1, True))
        last = self.date_json("10000-09-22")
        self.assertEqual((last["western"], last["tibetan_year"], last["month"]),
                         ("10000-09-22", 9999, 12))
        reason = ("is outside the calendar's range, Tibetan years 1853 to 9999 "
                  "(9 Feb 1853 to 22 Sep 10000)")
        self.assert_usage_error(["date", "1853-02-08"], "8 Feb 1853 " + reason, "date")
        self.assert_usage_error(["date", "10000-09-23"], "23 Sep 10000 " + reason, "date")

    def test_phugpa(self):
        d = self.date_json("2026-02-18", "--tradition", "phugpa")
        self.assertEqual(d["tradition"], "phugpa")
        self.assertIsNone(d["mansion"])
        self.assertEqual(self.date_json("2026-02-18")["tradition"], "tsurphu")

    def test_today_is_the_local_date(self):
        # Fourteen hours east and twelve west of Greenwich are always on
        # different dates.
        for tz, hours in (("XXX-14", 14), ("YYY+12", -12)):
            for _ in range(3):
                utc = datetime.datetime.now(datetime.timezone.utc)
                expected = (utc + datetime.timedelta(hours=hours)).date().isoformat()
                d = json.loads(run(["date", "--json"], env={"TZ": tz}).out)
                if (datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=hours)
                        ).date().isoformat() == expected:
                    break  # no midnight in between
                time.sleep(1)
            self.assertEqual(d["western"], expected, tz)

    def test_the_cycle_and_the_royal_year(self):
        for date in ("2026-02-18", "2026-02-17", "1853-02-09", "9999-06-01"):
            d = self.date_json(date)
            self.assertIn(f"\n  cycle:    year {d['rabjung_year']} of rab byung {d['rabjung']}, "
                          f"royal year {d['tibetan_year'] + 127}\n",
                          self.run_ok(["date", date]).out, date)

    def test_days_named_from_today(self):
        # In a time zone fourteen hours east, every word counts from the
        # local date, as the date without argument gives it.
        env = {"TZ": "XXX-14"}
        for _ in range(3):
            local = datetime.date.fromisoformat(json.loads(run(["date", "--json"], env=env).out)
                                                ["western"])
            got = {w: json.loads(run(["date", w, "--json"], env=env).out)["western"]
                   for w in ("today", "tomorrow", "yesterday", "+40", "-40")}
            again = json.loads(run(["date", "--json"], env=env).out)["western"]
            if again == local.isoformat():
                break  # no midnight in between
        for word, n in (("today", 0), ("tomorrow", 1), ("yesterday", -1), ("+40", 40),
                        ("-40", -40)):
            self.assertEqual(got[word], (local + datetime.timedelta(days=n)).isoformat(), word)

    def test_output_file(self):
        self.run_ok(["date", "2026-02-18", "--json", "--output", "day.json"])
        with open(os.path.join(self.dir, "day.json")) as f:
            self.assertEqual(json.load(f)["western"], "2026-02-18")
        r = run(["date", "2026-02-18", "--output", "gone/day.txt"], cwd=self.dir)
        self.assertEqual((r.status, r.out), (1, ""))
        self.assertEqual(r.err, "tsurphu: gone/day.txt: No such file or directory\n")

    def test_bad_dates(self):
        self.assert_usage_error(["date", "2026-02-30"],
                                "'2026-02-30' is not a date: February 2026 has 28 days", "date")
        self.assert_usage_error(["date", "18.2.2026"],
                                "'18.2.2026' is not a date of the form YYYY-MM-DD: did you mean "
                                "2026-02-18 (day/month/year)?", "date")
        self.assert_usage_error(["date", "18.2.26"],
                                "'18.2.26' is not a date of the form YYYY-MM-DD", "date")
        self.assert_usage_error(["date", "2026-02-18", "2026-02-19"],
                                "The following argument was not expected: 2026-02-19", "date")

    def test_dates_as_people_type_them(self):
        # The words of a date as separate arguments, the month by a prefix.
        for args in (["feb", "7", "2027"], ["7", "Feb", "2027"], ["febr", "7,", "2027"],
                     ["2027-2-7"], ["20270207"], ["2027/02/07"]):
            with self.subTest(args=args):
                self.assertEqual(json.loads(self.run_ok(["date", *args, "--json"]).out)["western"],
                                 "2027-02-07")
        self.assert_usage_error(["date", "tommorow"],
                                "'tommorow' is not a date (did you mean 'tomorrow'?)", "date")
        self.assert_usage_error(["month", "2027"],
                                "'2027' is not a month (for the year, use 'tsurphu year 2027')",
                                "month")
        self.assertIn("September 2027", self.run_ok(["month", "sept", "2027"]).out.splitlines()[0])
        self.assert_usage_error(["date", "--tradition", "Phugpa"],
                                "--tradition: unknown tradition 'Phugpa' (use tsurphu or phugpa) "
                                "(did you mean 'phugpa'?)", "date")
        if "export" in os.environ.get("TSURPHU_FRONT_ENDS", "export").split(","):
            self.assert_usage_error(
                ["export", "events", "--year", "2027", "--only", "losar,festival"],
                "--only: unknown kind 'festival' (use losar, festivals, practice, anniversaries, "
                "or the practice days 8, 10, 15, 25, 29, 30, separated by commas) (did you mean "
                "'festivals'?)", "export events")
            self.assert_usage_error(
                ["export", "days", "--year", "2027", "--format", "CSV"],
                "--format: unknown format 'CSV' (use csv or jsonl) (did you mean 'csv'?)",
                "export days")


if __name__ == "__main__":
    unittest.main()
