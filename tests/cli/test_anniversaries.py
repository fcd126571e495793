# SPDX-License-Identifier: MIT
"""Anniversaries kept by Tibetan date: the file, where each is kept, and
the commands that show them (date, month, observances, export events)."""

import datetime
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from cli_support import CommandTest, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
FILE = os.path.join(HERE, "fixtures", "anniversaries")
BAD = os.path.join(HERE, "fixtures", "anniversaries-bad")
EXPORTS = "export" in os.environ.get("TSURPHU_FRONT_ENDS", "export").split(",")


def fixture_lines():
    out = []
    with open(FILE, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                date, text = line.split(None, 1)
                month, day = map(int, date.split("/"))
                out.append((month, day, text))
    return out


class Anniversaries(CommandTest):
    def kept_by_western(self, year, month, day):
        """The civil day of an anniversary in a Tibetan year, by the rule
        applied to what `western` answers: of a doubled month the delayed
        half, of a doubled lunar day its first day, of an omitted one the
        day within which it falls (the one western gives)."""
        asked = ["western", str(year), str(month), str(day), "--json"]
        delayed = run(asked + ["--delayed"], cwd=self.dir)
        days = json.loads(delayed.out if delayed.status == 0 else self.run_ok(asked).out)
        return days[0], days[0]["lunar_day"] != day

    def expected(self):
        """Every keeping of the fixture's anniversaries 2020-2040:
        {(text, western date): omitted}, and which cases were seen."""
        kept, seen = {}, set()
        for year in range(2019, 2042):
            for month, day, text in fixture_lines():
                d, omitted = self.kept_by_western(year, month, day)
                if "2020-01-01" <= d["western"] <= "2040-12-31":
                    kept[(text, d["western"])] = omitted
                    seen.add(("omitted", text) if omitted else ("kept", text))
                    if d["day_kind"] == "first":
                        seen.add(("doubled", text))
                    if d["month_kind"] == "delayed":
                        seen.add(("delayed", text))
        return kept, seen

    @unittest.skipUnless(EXPORTS, "the exports are not built")
    def test_kept_as_western_places_them_2020_to_2040(self):
        kept, seen = self.expected()
        # The fixture holds each case at least once.
        for case in [("omitted", "Founding of the centre"), ("doubled", "Doubled in some years"),
                     ("delayed", "In the doubled month of 2027"),
                     ("omitted", "Month 10's 30th, omitted in 2028 and 2038"),
                     ("omitted", "Omitted in the years whose New Year keeps an omitted 1st")]:
            self.assertIn(case, seen)
        events = json.loads(self.run_ok(
            ["export", "events", "--from", "2020-01-01", "--to", "2040-12-31", "--format", "json",
             "--only", "anniversaries", "--anniversaries", FILE]).out)
        got = {}
        for e in events:
            self.assertEqual(e["category"], "Anniversary")
            self.assertEqual(e["first_day"], e["last_day"])
            text = e["description"].splitlines()[0]
            got[(text, e["first_day"])] = e["omitted"]
        self.assertEqual(got, kept)
        self.assertEqual([e["first_day"] for e in events], sorted(e["first_day"] for e in events))
        # One uid each, and the same for a keeping whatever span asked for it.
        uids = [e["uid"] for e in events]
        self.assertEqual(len(set(uids)), len(uids))
        year = json.loads(self.run_ok(
            ["export", "events", "--year", "2027", "--format", "json", "--only", "anniversaries",
             "--anniversaries", FILE]).out)
        self.assertTrue(year)
        self.assertTrue({e["uid"] for e in year} <= set(uids))
        self.assertIn("tsurphu-2027-09d-10-anniversary-", " ".join(e["uid"] for e in year))
        # The same events in iCalendar, read back by the icalendar package.
        import icalendar
        ics = run(["export", "events", "--year", "2027", "--only", "anniversaries",
                   "--anniversaries", FILE], cwd=self.dir)
        events = icalendar.Calendar.from_ical(ics.out.encode("utf-8")).walk("VEVENT")
        self.assertEqual([(str(e["UID"]), e["DTSTART"].dt.isoformat(), str(e["SUMMARY"]))
                          for e in events],
                         [(e["uid"], e["first_day"], e["summary"]) for e in year])

    def test_date_and_month_show_them(self):
        kept, _ = self.expected()
        (text, day), omitted = next((k, v) for k, v in sorted(kept.items()) if v)
        d = json.loads(self.run_ok(["date", day, "--json", "--anniversaries", FILE]).out)
        lunar_day = next(n for _, n, t in fixture_lines() if t == text)
        self.assertIn(lunar_day, d["omitted"])
        self.assertEqual(d["observances"][-1], {"kind": "anniversary", "name": text, "bo": text,
                                                "lunar_day": lunar_day, "omitted": True})
        # From the usual place, $XDG_CONFIG_HOME/tsurphu/anniversaries.
        config = os.path.join(self.dir, "config")
        os.makedirs(os.path.join(config, "tsurphu"))
        with open(FILE, "rb") as src, open(os.path.join(config, "tsurphu", "anniversaries"),
                                           "wb") as dst:
            dst.write(src.read())
        line = self.run_ok(["date", day, "--short"], env={"XDG_CONFIG_HOME": config}).out
        self.assertTrue(line.rstrip("\n").endswith(text), line)
        self.assertNotIn(text, self.run_ok(["date", day, "--short"]).out)
        notes = self.run_ok(["month", day[:7], "--anniversaries", FILE]).out
        self.assertIn(f"{int(day[8:]):2} ", notes)
        self.assertIn(text + " (", notes)

    def test_a_bad_line_is_named_and_nothing_written(self):
        cases = [(BAD, f"{BAD}:3: the month '13' is not 1 to 12")]
        for body, reason in [("10-25 x\n", "not MONTH/DAY text"), ("1/31 x\n", "the lunar day '31' is not 1 to 30"),
                             ("1/5\n", "no text after 1/5"), ("1/5 a\x01b\n", "the text holds a control character"),
                             ("1/5 \xff\n", "the text is not UTF-8"),
                             # A surrogate, overlong forms, past U+10FFFF, cut short.
                             ("1/5 a\xed\xa0\x80\n", "the text is not UTF-8"),
                             ("1/5 \xe0\x80\xaf\n", "the text is not UTF-8"),
                             ("1/5 \xc1\xbf\n", "the text is not UTF-8"),
                             ("1/5 \xf0\x8f\xbf\xbf\n", "the text is not UTF-8"),
                             ("1/5 \xf4\x90\x80\x80\n", "the text is not UTF-8"),
                             ("1/5 a\xe0\xbd\n", "the text is not UTF-8"),
                             # C1 controls, as UTF-8: NEL and the one-byte CSI.
                             ("1/5 a\xc2\x85b\n", "the text holds a control character"),
                             ("1/5 \xc2\x9b31m\n", "the text holds a control character"),
                             # The writing direction's overrides and isolates (U+202E, U+2066),
                             # which reorder a line in a terminal.
                             ("1/5 a\xe2\x80\xaeb\n", "the text holds a control of the writing direction"),
                             ("1/5 a\xe2\x81\xa6b\n", "the text holds a control of the writing direction"),
                             # A name, not a book: the PDF's cells set it in time.
                             ("1/5 " + "\xe0\xbd\x80" * 342 + "\n", "the text is longer than 1024 bytes")]:
            path = os.path.join(self.dir, "a" + str(len(cases)))
            with open(path, "wb") as f:
                f.write(b"# comment\n" + body.encode("latin-1"))
            cases.append((path, f"{path}:2: " + reason))
        for path, reason in cases:
            for args in (["date", "2027-02-20"], ["month", "2027-02"], ["observances", "2027"],
                         ["export", "events", "--year", "2027"]):
                if args[0] in ("observances", "export") and not EXPORTS:
                    continue
                with self.subTest(file=path, command=args[0]):
                    out = os.path.join(self.dir, "out")
                    r = run(args + ["--anniversaries", path, "-o", out], cwd=self.dir)
                    self.assertEqual(r.status, 2, r)
                    self.assertIn(reason, r.err)
                    self.assertFalse(os.path.exists(out))
        r = run(["date", "--anniversaries", os.path.join(self.dir, "none")], cwd=self.dir)
        self.assertEqual(r.status, 2, r)
        self.assertIn("none: No such file or directory", r.err)


if __name__ == "__main__":
    unittest.main()
