# SPDX-License-Identifier: MIT
"""What a day is kept for: `date` (text, --json's observances, --short),
`western` and `month`, read against the day objects themselves."""

import datetime
import json
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from cli_support import CommandTest  # noqa: E402

PRACTICE = {8: "Medicine Buddha and Tara", 10: "Guru Rinpoche", 15: "Full moon", 25: "Dakini",
            29: "Protector", 30: "New moon"}


def practice_days(day):
    """The monthly practice days a day object says it keeps: its own lunar
    day's, then those of the lunar days omitted within it."""
    kept = []
    for n, omitted in [(day["lunar_day"], False)] + [(n, True) for n in day["omitted"]]:
        if n in PRACTICE:
            kept.append({"kind": "practice_day", "name": PRACTICE[n], "lunar_day": n,
                         "omitted": omitted})
    return kept


class DateObservances(CommandTest):
    def day(self, date, *args):
        return json.loads(self.run_ok(["date", date, "--json", *args]).out)

    def observances(self, date):
        return [{k: v for k, v in o.items() if k != "bo"} for o in self.day(date)["observances"]]

    def test_the_days_of_each_kind(self):
        # The dates the calendar is known by: Guru Rinpoche day, Medicine
        # Buddha and Tara day, the full moon omitted within 20 Feb 2027 in
        # the Demonstration of Miracles, New Year 2026, a plain day.
        guru = {"kind": "practice_day", "name": "Guru Rinpoche", "lunar_day": 10, "omitted": False}
        self.assertEqual(self.observances("2027-02-16"), [guru])
        self.assertEqual(self.observances("2027-02-14"),
                         [{"kind": "practice_day", "name": "Medicine Buddha and Tara",
                           "lunar_day": 8, "omitted": False}])
        omitted = self.day("2027-02-20")
        self.assertEqual(omitted["omitted"], [15])
        self.assertIsNone(omitted["festival"])  # the day's own festival: none
        self.assertEqual(self.observances("2027-02-20"), [
            {"kind": "festival", "name": "Great day of the Demonstration of Miracles",
             "lunar_day": 15, "omitted": True},
            {"kind": "practice_day", "name": "Full moon", "lunar_day": 15, "omitted": True}])
        self.assertEqual(omitted["observances"][0]["bo"], "ཆོ་འཕྲུལ་དུས་ཆེན")
        new_year = self.day("2026-02-18")
        self.assertEqual(new_year["festival"], "From 1st to 15th, Demonstration of Miracles.")
        self.assertEqual([(o["kind"], o["name"], o["bo"]) for o in new_year["observances"]],
                         [("new_year", "Losar", "ལོ་གསར"),
                          ("festival", "Demonstration of Miracles", "ཆོ་འཕྲུལ་དུས་ཆེན")])
        self.assertEqual(self.observances("2027-02-17"), [])  # lunar day 11

    @unittest.skipUnless("export" in os.environ.get("TSURPHU_FRONT_ENDS", "export").split(","),
                         "the exports are not built")
    def test_a_doubled_tenth_is_kept_on_both_its_days(self):
        # Found in the days themselves: a lunar day 10 on two civil days.
        days = [json.loads(line) for line in self.run_ok(
            ["export", "days", "--format", "jsonl", "--from", "2020-01-01", "--to",
             "2040-12-31"]).out.splitlines()]
        firsts = [i for i, d in enumerate(days) if d["lunar_day"] == 10 and d["day_kind"] == "first"]
        self.assertTrue(firsts)
        for i in firsts[:2]:
            for d in days[i:i + 2]:
                with self.subTest(day=d["western"]):
                    self.assertEqual(self.observances(d["western"])[-1]["name"], "Guru Rinpoche")

    def test_the_practice_days_of_a_year_follow_the_lunar_days(self):
        # Every day of 2027: its practice days are those its lunar day and
        # the lunar days omitted within it name; New Years and festivals
        # where the day object says so.
        for month in range(1, 13):
            for d in json.loads(self.run_ok(["month", f"2027-{month:02}", "--json"]).out):
                with self.subTest(day=d["western"]):
                    got = [{k: v for k, v in o.items() if k != "bo"} for o in d["observances"]]
                    self.assertEqual([o for o in got if o["kind"] == "practice_day"],
                                     practice_days(d))
                    self.assertEqual(any(o["kind"] == "new_year" for o in got), d["losar"])
                    if d["festival"] and d["month_kind"] != "delayed":
                        self.assertTrue(any(o["kind"] == "festival" and not o["omitted"]
                                            for o in got))

    def test_text_and_short_line(self):
        lines = self.run_ok(["date", "2027-02-20"]).out.splitlines()
        self.assertEqual(lines[-2:], [
            "  observes: Great day of the Demonstration of Miracles, cho 'phrul dus chen "
            "(15th lunar day, omitted)",
            "  observes: Full moon (15th lunar day, omitted)"])
        for date, line in [
                ("2026-02-18", "Wed 18 Feb 2026 · 1/1 · Losar, Demonstration of Miracles"),
                ("2027-02-16", "Tue 16 Feb 2027 · 1/10 · Guru Rinpoche"),
                ("2027-02-17", "Wed 17 Feb 2027 · 1/11")]:
            self.assertEqual(self.run_ok(["date", date, "--short"]).out, line + "\n")
        self.assertEqual(self.run_ok(["date", "2027-02-16", "--short", "--lang", "bo"]).out,
                         "Tue 16 Feb 2027 · ༡/༡༠ · གུ་རུ་ཚེས་བཅུ\n")

    def test_western_gives_the_same_list(self):
        both = json.loads(self.run_ok(["western", "2027", "1", "15", "--json"]).out)
        self.assertEqual([d["western"] for d in both], ["2027-02-20"])
        self.assertEqual(both[0]["observances"], self.day("2027-02-20")["observances"])


@unittest.skipUnless("export" in os.environ.get("TSURPHU_FRONT_ENDS", "export").split(","),
                     "the exports are not built")
class ObservancesCommand(CommandTest):
    LINE = re.compile(r"^(\w{3}) +(\d+) (\w{3}) (\d{4})  (.*?)(?:, until \w{3} \d+ \w{3})?"
                      r"(?:  \((today|tomorrow|in (\d+) days)\))?$")

    def events(self, *args):
        return json.loads(self.run_ok(["export", "events", "--format", "json", *args]).out)

    def lines(self, args, today):
        out = self.run_ok(["observances", *args], env={"TSURPHU_TEST_TODAY": today}).out
        parsed = []
        for line in out.splitlines():
            m = self.LINE.match(line)
            self.assertIsNotNone(m, line)
            day = datetime.datetime.strptime(" ".join(m.group(2, 3, 4)), "%d %b %Y").date()
            self.assertEqual(m.group(1), day.strftime("%a"))
            togo = {None: None, "today": 0, "tomorrow": 1}.get(m.group(6), m.group(7))
            parsed.append((day.isoformat(), m.group(5), None if togo is None else int(togo)))
        return parsed

    def test_the_year_is_the_events_of_the_export_with_the_days_to_go(self):
        today = datetime.date(2027, 6, 1)
        got = self.lines(["2027"], today.isoformat())
        events = self.events("--year", "2027")
        self.assertEqual([(d, s) for d, s, _ in got], [(e["first_day"], e["summary"]) for e in events])
        for day, _, togo in got:
            ahead = (datetime.date.fromisoformat(day) - today).days
            self.assertEqual(togo, ahead if ahead >= 0 else None, day)
        self.assertEqual(self.lines(["--year", "2027"], "2027-06-01"), got)
        js = json.loads(self.run_ok(["observances", "2027", "--json"],
                                    env={"TSURPHU_TEST_TODAY": "2027-06-01"}).out)
        self.assertEqual([{k: v for k, v in e.items() if k != "days_to_go"} for e in js], events)
        self.assertEqual([e["days_to_go"] for e in js], [t for _, _, t in got])

    def test_spans_kinds_and_the_next_twelve_months(self):
        got = self.lines(["--tibetan-year", "2027", "--only", "festivals,losar"], "2000-01-01")
        want = self.events("--tibetan-year", "2027", "--only", "festivals,losar")
        self.assertEqual([(d, s) for d, s, _ in got], [(e["first_day"], e["summary"]) for e in want])
        self.assertEqual(want[0]["category"], "New Year")
        # Without a span: from today (29 Feb) to the day before the same date a year on.
        ahead = self.lines([], "2028-02-29")
        self.assertEqual([(d, s) for d, s, _ in ahead if d >= "2028-02-29"],
                         [(e["first_day"], e["summary"]) for e in self.events(
                             "--from", "2028-02-29", "--to", "2029-02-27")
                          if e["first_day"] >= "2028-02-29"])
        self.assertEqual(self.run_ok(["observances", "--from", "2027-02-16", "--to", "2027-02-16",
                                      "--lang", "bo", "--only", "10"],
                                     env={"TSURPHU_TEST_TODAY": "2027-02-15"}).out,
                         "Tue 16 Feb 2027  གུ་རུ་ཚེས་བཅུ (ཚེས་༡༠)  (tomorrow)\n")


if __name__ == "__main__":
    unittest.main()
