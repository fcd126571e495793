# SPDX-License-Identifier: MIT
"""Every API route gives exactly what its command gives with --json.

The days are picked by what the commands say of them (a New Year whose
lunar day 1 is omitted, a doubled lunar day, an intercalary month, the ends
of the range), then each is asked of the server and of the command, and
the bytes must be the same; a bad request gives 400 and the command's
reason.
"""

import json
import re
import unittest

from serve_support import Server, error_of, run


def command_json(args):
    status, out, err = run(args)
    assert status == 0, (args, err)
    return json.loads(out)


def range_ends(tradition):
    """The first and last civil days, as the library's range error names them."""
    status, _, err = run(["date", "1000-01-01", "--tradition", tradition])
    assert status == 2, err
    m = re.search(r"\((\d+) (\w+) (\d+) to (\d+) (\w+) (\d+)\)", err)
    months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    iso = lambda d, mon, y: f"{int(y):04d}-{months.index(mon) + 1:02d}-{int(d):02d}"
    return iso(*m.group(1, 2, 3)), iso(*m.group(4, 5, 6))


def shift(iso, days):
    import datetime
    y, m, d = map(int, iso.split("-"))
    if y > 9999:  # Python's dates end with 9999: the range's last days are in 10000
        base = datetime.date(9999, m, d) + datetime.timedelta(days=days)
        return f"{base.year + 1:05d}-{base.month:02d}-{base.day:02d}"
    t = datetime.date(y, m, d) + datetime.timedelta(days=days)
    return f"{t.year:04d}-{t.month:02d}-{t.day:02d}"


class ApiTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server("--quiet")
        # The cases, found in what the commands say.
        cls.cases = {}
        # A New Year whose lunar day 1 is omitted (the Tsurphu reckoning has
        # such years; the same days are asked of Phugpa too).
        losars = command_json(["losar", "1853", "9999", "--json"])
        omitted_new_year = next(n for n in losars if n["day"]["tibetan_year"] != n["year"])
        for tradition in ("tsurphu", "phugpa"):
            code, out, err = run(["export", "days", "--from", "2023-01-01", "--to", "2027-12-31",
                                  "--format", "jsonl", "--tradition", tradition])
            assert code == 0, err
            days = [json.loads(line) for line in out.splitlines()]
            pick = lambda test: next(d for d in days if test(d))
            first, last = range_ends(tradition)
            cls.cases[tradition] = {
                "new year": pick(lambda d: d["losar"])["western"],
                "omitted 1/1": omitted_new_year["day"]["western"],
                "omitted year": omitted_new_year["year"],
                "doubled first": pick(lambda d: d["day_kind"] == "first")["western"],
                "doubled second": pick(lambda d: d["day_kind"] == "second")["western"],
                "omitted": pick(lambda d: d["omitted"]),
                "intercalary": pick(lambda d: d["month_kind"] == "intercalary"),
                "first": first,
                "last": last,
            }

    @classmethod
    def tearDownClass(cls):
        assert cls.server.stop() == 0

    def same(self, path, args):
        status, headers, body = self.server.get(path)
        code, out, err = run(args)
        self.assertEqual(code, 0, (args, err))
        self.assertEqual(status, 200, (path, body[:300]))
        self.assertEqual(headers["content-type"], "application/json")
        self.assertEqual(body, out, path)

    def refused(self, path, args):
        status, _, body = self.server.get(path)
        code, out, err = run(args)
        self.assertEqual(code, 2, (args, out))
        self.assertEqual(status, 400, (path, body))
        self.assertEqual(error_of(body), err.splitlines()[0].removeprefix("tsurphu: "), path)

    def test_day(self):
        for tradition, c in self.cases.items():
            q = "" if tradition == "tsurphu" else "?tradition=phugpa"
            for name in ("new year", "omitted 1/1", "doubled first", "doubled second", "first", "last"):
                with self.subTest(tradition=tradition, case=name):
                    self.same(f"/api/v1/day/{c[name]}{q}",
                              ["date", c[name], "--json", "--tradition", tradition])
            for when in (shift(c["first"], -1), shift(c["last"], 1), "2025-02-29", "2025-02-01x"):
                with self.subTest(tradition=tradition, refused=when):
                    self.refused(f"/api/v1/day/{when}{q}", ["date", when, "--tradition", tradition])
            # A path takes the ISO form alone (the command line takes 2025-2-1 too).
            self.assertEqual(self.server.get(f"/api/v1/day/2025-2-01{q}")[0], 400)
        self.same("/api/v1/day/today?lang=en", ["date", "--json"])

    def test_western(self):
        for tradition, c in self.cases.items():
            i, o = c["intercalary"], c["omitted"]
            for path, args in [
                (f"{i['tibetan_year']}/{i['month']}/{i['lunar_day']}", []),
                (f"{i['tibetan_year']}/{i['month']}/{i['lunar_day']}?kind=intercalary", ["--intercalary"]),
                (f"{i['tibetan_year']}/{i['month']}/{i['lunar_day']}?kind=delayed", ["--delayed"]),
                (f"{o['tibetan_year']}/{o['month']}/{o['omitted'][0]}", []),
                (f"{c['omitted year']}/1/1", []),
                ("1853/1/1", []),
                ("9999/12/30", []),
            ]:
                path = f"/api/v1/western/{path}"
                path += ("&" if "?" in path else "?") + f"tradition={tradition}"
                y, m, d = path.split("?")[0].split("/")[-3:]
                with self.subTest(path=path):
                    self.same(path, ["western", y, m, d, "--json", "--tradition", tradition] + args)
        for y, m, d in [("2025", "13", "1"), ("2025", "1", "31"), ("1852", "1", "1"), ("2025", "x", "1")]:
            with self.subTest(refused=(y, m, d)):
                self.refused(f"/api/v1/western/{y}/{m}/{d}", ["western", y, m, d])
        # A half of a month that is not doubled.
        self.refused("/api/v1/western/2025/1/1?kind=intercalary", ["western", "2025", "1", "1", "--intercalary"])

    def test_month(self):
        for tradition, c in self.cases.items():
            for month in (c["first"][:-3], c["last"][:-3], c["intercalary"]["western"][:-3], "2026-02"):
                with self.subTest(tradition=tradition, month=month):
                    self.same(f"/api/v1/month/{month}?tradition={tradition}",
                              ["month", month, "--json", "--tradition", tradition])
        for month in ("1853-01", "2026-13", "2026-2"):
            with self.subTest(refused=month):
                self.refused(f"/api/v1/month/{month}", ["month", month])

    def test_losar(self):
        for tradition, c in self.cases.items():
            y = str(c["omitted year"])
            for query, args in [(f"from={y}", [y]), (f"from={y}&to={int(y) + 3}", [y, str(int(y) + 3)]),
                                ("", []), ("from=1853&to=1862", ["1853", "1862"])]:
                with self.subTest(tradition=tradition, query=query):
                    self.same(f"/api/v1/losar?{query}&tradition={tradition}",
                              ["losar", *args, "--json", "--tradition", tradition])
        for query, args in [("from=2026&to=2025", ["2026", "2025"]), ("from=1852", ["1852"]),
                            ("from=10000", ["10000"]), ("from=", [""]), ("from=2026&to=", ["2026", ""])]:
            with self.subTest(refused=query):
                self.refused(f"/api/v1/losar?{query}", ["losar", *args])
        # One reply gives ten New Years at most, as the feed spans ten years.
        status, _, body = self.server.get("/api/v1/losar?from=1853&to=1863")
        self.assertEqual(status, 400)
        self.assertEqual(error_of(body), "a losar reply gives at most 10 New Years; ask for several")

    def test_parameters(self):
        for path in ["/api/v1/day/2026-02-18?tradition=karma", "/api/v1/day/2026-02-18?lang=xx",
                     "/api/v1/day/2026-02-18?colour=red", "/api/v1/month/2026-02?kind=delayed",
                     "/api/v1/western/2026/1/1?kind=leap", "/api/v1/day/2026-02-18?tradition=a&tradition=b"]:
            with self.subTest(path=path):
                status, headers, body = self.server.get(path)
                self.assertEqual(status, 400, body)
                self.assertIn("error", json.loads(body))
                self.assertEqual(headers["cache-control"], "no-cache")


if __name__ == "__main__":
    unittest.main()
