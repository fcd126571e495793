# SPDX-License-Identifier: MIT
"""The feed is the export: for a span, /feeds/observances.ics gives the
bytes of `export events` for it (the same time stamps), and
python3-icalendar reads the same events, UIDs and days from both; without a
span it rolls from 1 January of last year to 31 December five years ahead.
"""

import datetime
import unittest

import icalendar

from serve_support import Server, error_of, run


def end_of(e):
    """DTEND, or for an event that ends with iCalendar's last day, DTSTART
    and DURATION (the day after it has no date)."""
    if "DTEND" in e:
        return e.decoded("DTEND")
    return e.decoded("DTSTART") + e.decoded("DURATION")


def events(ics_bytes):
    cal = icalendar.Calendar.from_ical(ics_bytes)
    return {str(e["UID"]): (e.decoded("DTSTART"), end_of(e), str(e["SUMMARY"]))
            for e in cal.walk("VEVENT")}


class FeedTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server("--quiet")

    @classmethod
    def tearDownClass(cls):
        assert cls.server.stop() == 0

    def test_tibetan_feed_is_the_tibetan_export(self):
        span = ["--from", "2026-01-01", "--to", "2026-12-31"]
        status, _, body = self.server.get(
            "/feeds/observances.ics?from=2026-01-01&to=2026-12-31&lang=bo")
        code, out, err = run(["export", "events", *span, "--lang", "bo"])
        self.assertEqual((status, code), (200, 0), err)
        self.assertEqual(body, out)
        tibetan, english = events(body), events(run(["export", "events", *span])[1])
        self.assertEqual(list(tibetan), list(english))  # the same events, the same UIDs
        self.assertTrue(all(any("\u0f00" <= ch <= "\u0fff" for ch in summary)
                            for _, _, summary in tibetan.values()))

    def test_feed_in_both_scripts_is_the_export(self):
        span = ["--from", "2026-01-01", "--to", "2026-03-31"]
        status, _, body = self.server.get(
            "/feeds/observances.ics?from=2026-01-01&to=2026-03-31&lang=en%2Bbo")
        code, out, err = run(["export", "events", *span, "--lang", "en+bo"])
        self.assertEqual((status, code), (200, 0), err)
        self.assertEqual(body, out)
        self.assertEqual(list(events(body)), list(events(run(["export", "events", *span])[1])))

    def test_span_is_the_export(self):
        for tradition, start, end in [("tsurphu", "2026-01-01", "2026-12-31"),
                                      ("phugpa", "2024-02-01", "2025-03-31"),
                                      ("tsurphu", "1853-02-09", "1853-12-31"),
                                      ("tsurphu", "9999-01-01", "9999-12-31")]:
            with self.subTest(tradition=tradition, start=start):
                status, headers, body = self.server.get(
                    f"/feeds/observances.ics?from={start}&to={end}&tradition={tradition}&lang=en")
                code, out, err = run(["export", "events", "--from", start, "--to", end,
                                      "--tradition", tradition])
                self.assertEqual((status, code), (200, 0), (body[:200], err))
                self.assertEqual(headers["content-type"], "text/calendar; charset=utf-8")
                self.assertEqual(body, out)
                read = events(body)
                self.assertEqual(read, events(out))
                self.assertGreater(len(read), 12 * 6)  # the monthly days alone
                first = datetime.date.fromisoformat(start)
                last = datetime.date.fromisoformat(end)
                for uid, (dtstart, dtend, _) in read.items():
                    self.assertTrue(uid.startswith(tradition + "-"), uid)
                    self.assertLess(dtstart, dtend)
                    self.assertTrue(dtstart <= last and dtend > first, (uid, dtstart))

    def test_rolling_default(self):
        status, headers, body = self.server.get("/feeds/observances.ics")
        self.assertEqual(status, 200)
        # The time stamps are today's: five minutes in a cache.
        self.assertEqual(headers["cache-control"], "public, max-age=300")
        today = datetime.date.today()
        start, end = f"{today.year - 1}-01-01", f"{today.year + 5}-12-31"
        code, out, err = run(["export", "events", "--from", start, "--to", end])
        self.assertEqual(code, 0, err)
        self.assertEqual(events(body), events(out))
        days = [d for v in events(body).values() for d in v[:1]]
        self.assertEqual(min(days).year, today.year - 1)
        self.assertEqual(max(days).year, today.year + 5)

    def test_refused_spans(self):
        for query in ["from=2020-01-01&to=2031-01-01",       # over ten years
                      "from=1853-02-09&to=9999-12-30",       # the whole range
                      "from=2026-01-01",                     # one end
                      "from=2026-02-01&to=2026-01-01",       # backwards
                      "from=2026-02-30&to=2026-03-01",       # no such day
                      "from=1800-01-01&to=1800-12-31",       # outside the range
                      "from=9999-12-01&to=10000-01-01",     # past iCalendar's dates
                      "only=losar"]:                         # not an option of the export yet
            with self.subTest(query=query):
                status, _, body = self.server.get("/feeds/observances.ics?" + query)
                self.assertEqual(status, 400, body[:200])
                self.assertTrue(error_of(body))


if __name__ == "__main__":
    unittest.main()
