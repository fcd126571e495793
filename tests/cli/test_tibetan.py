# SPDX-License-Identifier: MIT
"""Tibetan script in the commands: the "bo" object of every day object, and
--lang bo.  The expected Tibetan is built from the English and Wylie the
program writes beside it, through the reference table of names
(tests/fixtures/tibetan-names.md) and the tests' own EWTS reader
(tests/names/ewts_reader.py), never copied from the program's output."""

import json
import os
import re
import sys
import unicodedata
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "names"))
from cli_support import FIXTURES, CommandTest, run  # noqa: E402
from ewts_reader import SHAD, number, tibetan  # noqa: E402


def reference():
    pairs, text = {}, open(os.path.join(FIXTURES, "tibetan-names.md"), encoding="utf-8").read()
    for m in re.finditer(r"^\| (.+?) \| (.+?) \|$", text, re.M):
        if m.group(2) not in ("Wylie", "---"):
            pairs[re.sub(r" \(.*\)$", "", m.group(1))] = m.group(2)
    ordinals = re.search(r"the ordinal: (.*) \|", text).group(1).split(", ")
    return pairs, ordinals


REF, ORDINALS = reference()


def label_wylie(english):
    """The Wylie of a label of "Labels and short words": a row may give
    several, "Tsurphu tradition / Phugpa tradition" and "mtshur lugs / phug
    lugs"."""
    for key, wylie in REF.items():
        keys, words = key.split(" / "), wylie.split(" / ")
        if english in keys and len(keys) == len(words):
            return words[keys.index(english)]
    raise KeyError(english)


# The English label of each line of `date` and its row in the reference.
DATE_LABELS = {"cycle": "the sixty-year cycle; year N of the cycle", "omitted": None,
               "doubled": None, "mansion": "mansion", "yoga": "yoga", "karana": "karana",
               "notes": "notes", "festival": "festival"}


def date_label_bo(english):
    if english == "omitted":
        return tibetan(REF["an omitted lunar day"])
    if english == "doubled":
        return tibetan(REF["a doubled lunar day"])
    if english == "cycle":
        return tibetan(REF[DATE_LABELS["cycle"]].split(";")[0])
    return tibetan(label_wylie(english))
# The reference's two names of the tables spelled otherwise than written.
SPELLED = {"vishti": "biSh+Ti", "gro zhin": "gro bzhin"}


def bo(wylie):
    return tibetan(SPELLED.get(wylie, wylie))


def sexagenary(name):
    return " ".join(REF[part] for part in name.split("-"))


def festival_wylie(text):
    for english, wylie in REF.items():
        if english in text:
            return wylie
    raise KeyError(text)


def expected_bo(d):
    """The bo object of day object d, from its English and Wylie."""
    def or_null(v):
        return None if v is None else bo(v)
    month = "zla ba " + ORDINALS[d["month"] - 1]
    head = [tibetan(sexagenary(d["year_name"]) + " lo"), number(d["tibetan_year"]), tibetan(month)]
    if d["month_kind"] == "intercalary":
        head.append(tibetan(REF["intercalary month"]))
    head.append(tibetan(f"tshes {d['lunar_day']}"))
    if d["day_kind"] != "normal":
        head.append(tibetan(REF["a doubled lunar day"]))
    head.append(tibetan(REF[d["weekday"]]))
    if d["losar"]:
        head.append(tibetan(REF["New Year"]))
    pair = d["element_pair"]
    return {
        "year_name": tibetan(sexagenary(d["year_name"]) + " lo"),
        "month_name": tibetan(sexagenary(d["month_name"])),
        "weekday": tibetan(REF[d["weekday"]]),
        "lunar_day": tibetan(f"tshes {d['lunar_day']}"),
        "mansion": or_null(d["mansion"]),
        "yoga": or_null(d["yoga"]),
        "karana": or_null(d["karana"]),
        "element_pair": None if pair is None else tibetan(sexagenary(pair)),
        "day_animal": tibetan(REF[d["day_animal"]]),
        "trigram": bo(d["trigram"]),
        "solar_element": tibetan(REF[d["solar_element"]]),
        "solar_animal": tibetan(REF[d["solar_animal"]]),
        "festival": None if d["festival"] is None else tibetan(festival_wylie(d["festival"])),
        "notes": [bo(n) for n in d["notes"]],
        "headline": " ".join(head),
    }


# A day of each kind: (date, tradition, what makes it that kind).
DAYS = [
    ("2026-02-18", "tsurphu", lambda d: d["losar"] and d["festival"]),
    ("2026-03-19", "tsurphu", lambda d: 1 in d["omitted"] and not d["losar"]),
    ("2025-02-28", "tsurphu", lambda d: 1 in d["omitted"] and d["losar"]),
    ("2021-10-28", "tsurphu", lambda d: d["day_kind"] == "second" and d["festival"]),
    ("2022-05-09", "tsurphu", lambda d: d["month_kind"] == "intercalary" and d["festival"]),
    ("2026-02-24", "tsurphu", lambda d: len(d["notes"]) == 2 and d["omitted"]),
    ("2020-01-16", "tsurphu", lambda d: "yan kwong" in d["notes"]),
    ("2026-07-18", "tsurphu", lambda d: d["karana"] == "vishti"),
    ("2026-02-18", "phugpa", lambda d: d["mansion"] is None and d["losar"]),
    ("2022-05-09", "phugpa", lambda d: d["element_pair"] is None),
]


class TibetanInTheDayObject(CommandTest):
    def day(self, date, tradition):
        return json.loads(self.run_ok(["date", date, "--json", "--tradition", tradition]).out)

    def test_bo_object_whole_for_a_day_of_each_kind(self):
        for date, tradition, kind in DAYS:
            with self.subTest(date=date, tradition=tradition):
                d = self.day(date, tradition)
                self.assertTrue(kind(d), d)
                self.assertEqual(d["bo"], expected_bo(d))
                self.assertEqual(list(d["bo"]), list(expected_bo(d)))
                self.assertEqual(d["royal_year"], d["tibetan_year"] + 127)

    def test_mansion_spelled_as_the_reference_has_it(self):
        # gro zhin is spelled གྲོ་བཞིན: find a day with that mansion.
        days = json.loads(self.run_ok(["month", "2026-03", "--json"]).out)
        found = [d for d in days if d["mansion"] == "gro zhin"]
        self.assertTrue(found)
        self.assertEqual(found[0]["bo"]["mansion"], tibetan("gro bzhin"))

    def test_the_english_keys_keep_their_values_whatever_the_lang(self):
        en = self.day("2026-02-18", "tsurphu")
        r = self.run_ok(["date", "2026-02-18", "--json", "--lang", "bo"])
        self.assertEqual(json.loads(r.out), en)
        self.assertEqual(en["year_name"], "Fire-male-Horse")
        self.assertEqual(en["royal_year"], 2153)
        keys = list(en)
        self.assertEqual(keys[-2:], ["royal_year", "bo"])

    def test_every_front_end_that_writes_day_objects_carries_bo(self):
        for args in (["western", "2026", "1", "1", "--json"], ["losar", "2026", "--json"],
                     ["export", "days", "--from", "2026-02-18", "--to", "2026-02-19",
                      "--format", "jsonl"]):
            with self.subTest(args=args):
                out = self.run_ok(args).out
                objs = [json.loads(line) for line in out.splitlines()] if "jsonl" in args \
                    else json.loads(out)
                objs = objs if isinstance(objs, list) else [objs]
                days = [o.get("day", o) for o in objs]
                for d in days:
                    self.assertEqual(d["bo"], expected_bo(d))


def columns(text):
    """Terminal columns of text: none for non-spacing marks (Unicode's own
    categories, apart from the program's width table)."""
    return sum(0 if unicodedata.category(c) == "Mn" else 1 for c in text)


class LangOption(CommandTest):
    def day(self, date, *args):
        return json.loads(self.run_ok(["date", date, "--json", *args]).out)

    def test_date_in_tibetan_script(self):
        for date in ("2026-02-18", "2026-02-24", "2021-10-28", "2022-05-09", "2027-01-12",
                     "2027-01-13"):
            with self.subTest(date=date):
                d = self.day(date)
                lines = self.run_ok(["date", date, "--lang", "bo"]).out.splitlines()
                en = self.run_ok(["date", date]).out.splitlines()
                western = en[0].split(": ")[0]
                self.assertEqual(lines[0], western + ": " + expected_bo(d)["headline"])
                # Line for line the English labels, in Tibetan, each closed
                # by the shad, the texts in the column after them.
                self.assertEqual(len(lines), len(en))
                for line, line_en in zip(lines[1:], en[1:]):
                    label_en = line_en.split(":")[0].strip()
                    label, text = line.strip().split(SHAD, 1)
                    self.assertEqual(label, date_label_bo(label_en), line)
                    # The texts start in the English text's column.
                    start = len(line) - len(text.lstrip())
                    self.assertEqual(columns(line[:start]), 12, line)
                    self.assertNotEqual(line_en[12], " ", line_en)
                    text = text.strip()
                    if label_en in expected_bo(d) and label_en != "notes":
                        self.assertEqual(text, expected_bo(d)[label_en], line)
                    if label_en == "notes":
                        self.assertEqual(text, (SHAD + " ").join(expected_bo(d)["notes"]))
                    if label_en == "omitted":
                        self.assertEqual(text, tibetan(f"tshes {d['omitted'][0]}") + " " +
                                         tibetan(REF["an omitted lunar day"]))
                    if label_en == "doubled":
                        first, second = REF["the first / the second of a doubled lunar day"] \
                            .split(" / ")
                        self.assertEqual(text, tibetan(f"tshes {d['lunar_day']}") + " " + tibetan(
                            first if d["day_kind"] == "first" else second))
                    if label_en == "cycle":
                        self.assertEqual(text, tibetan("rab byung") + "\u0f0b" +
                                         number(d["rabjung"]) + " " +
                                         tibetan("rab byung gi lo") + "\u0f0b" +
                                         number(d["rabjung_year"]) + SHAD + " " +
                                         tibetan(REF["royal year"]) + "\u0f0b" +
                                         number(d["royal_year"]))

    def test_the_environment_chooses_the_default(self):
        en = self.run_ok(["date", "2026-02-18"]).out
        bo = self.run_ok(["date", "2026-02-18", "--lang", "bo"]).out
        self.assertNotEqual(en, bo)
        cases = [
            ({"TSURPHU_LANG": "bo"}, bo),
            ({"TSURPHU_LANG": "en", "LANG": "bo_CN.UTF-8"}, en),
            ({"LANG": "bo_CN.UTF-8"}, bo),
            ({"LANG": "bo"}, bo),
            ({"LC_MESSAGES": "bo_IN.UTF-8", "LANG": "en_US.UTF-8"}, bo),
            ({"LC_ALL": "C", "LC_MESSAGES": "bo_IN.UTF-8"}, en),
            ({"LC_ALL": "bo_IN@x", "LANG": "en_US.UTF-8"}, bo),
            ({"LANG": "bod_XX"}, en),
            ({"LC_ALL": "", "LANG": "bo_CN"}, bo),
        ]
        for env, want in cases:
            with self.subTest(env=env):
                e = {"TSURPHU_LANG": "", "LC_MESSAGES": ""}
                e.update(env)
                self.assertEqual(self.run_ok(["date", "2026-02-18"], env=e).out, want)
        # --lang wins over the environment.
        self.assertEqual(self.run_ok(["date", "2026-02-18", "--lang", "en"],
                                     env={"TSURPHU_LANG": "bo"}).out, en)

    def test_a_bad_language_is_a_usage_error(self):
        self.assert_usage_error(["date", "2026-02-18", "--lang", "fr"],
                                "--lang: unknown language 'fr' (use en or bo)", "date")
        self.assert_usage_error(["month", "2026-02"], "TSURPHU_LANG is 'tib': use en or bo",
                                "month", env={"TSURPHU_LANG": "tib"})

    def test_month_grid_aligned_with_tibetan_digits(self):
        for month in ("2026-02", "2022-05", "2021-10"):
            with self.subTest(month=month):
                days = json.loads(self.run_ok(["month", month, "--json"]).out)
                en = self.run_ok(["month", month]).out.split("\n\n")[0].splitlines()
                bo = self.run_ok(["month", month, "--lang", "bo"]).out.split("\n\n")[0]
                bo = bo.splitlines()
                self.assertEqual(len(en), len(bo))
                # The western month's title after the calendar's name, both
                # centred over the grid.
                title = tibetan(REF["Tibetan calendar"]) + SHAD + " " + en[0].strip()
                self.assertEqual(bo[0].strip(), title)
                width = 2 * (len(en[0]) - len(en[0].lstrip())) + len(en[0].strip())
                self.assertLessEqual(abs(2 * (len(bo[0]) - len(bo[0].lstrip())) + columns(title)
                                         - width), 1)
                names = bo[1].split()
                self.assertEqual(names, [tibetan(REF[w].split(" ", 1)[1]) for w in (
                    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                    "Saturday")])
                # Each name ends where the English one does.
                for w_en, w_bo in zip(re.finditer(r"\S+", en[1]), re.finditer(r"\S+", bo[1])):
                    self.assertEqual(columns(bo[1][:w_bo.end()]), w_en.end())
                lunar = []
                for line_en, line_bo in zip(en[2:], bo[2:]):
                    self.assertEqual(columns(line_bo), len(line_en), (line_en, line_bo))
                    # The western days stand in the same columns.
                    for m in re.finditer(r"(\d+) +(\S+)", line_bo):
                        start = columns(line_bo[:m.start()])
                        self.assertEqual(line_en[start:start + len(m.group(1))], m.group(1))
                        lunar.append(m.group(2).rstrip("*^-=~"))
                self.assertEqual(lunar, [number(d["lunar_day"]) for d in days])

    def test_month_notes_in_tibetan(self):
        out = self.run_ok(["month", "2026-02", "--lang", "bo"]).out
        self.assertIn("18 Feb  * " + tibetan("lo gsar") + " " + tibetan("me pho rta lo") + " " +
                      number(2026) +
                      " (" + tibetan("zla ba dang po") + " " + tibetan("tshes 1") + ")\n", out)
        self.assertIn("26 Feb  " + tibetan("gu ru tshes bcu") + " (" + tibetan("tshes 10") + ")\n",
                      out)
        self.assertIn("24 Feb  - " + tibetan("tshes 8") + " " + tibetan("tshes chad") + "\n", out)
        self.assertFalse(re.search("[A-Za-z]{3,}", "".join(
            line[8:] for line in out.split("\n\n")[2].splitlines())))

    def test_western_and_losar(self):
        d = json.loads(self.run_ok(["western", "2022", "4", "9", "--json"]).out)
        out = self.run_ok(["western", "2022", "4", "9", "--lang", "bo"]).out.splitlines()
        self.assertEqual(len(out), 2)
        for line, day in zip(out, d):
            self.assertTrue(line.startswith(expected_bo(day)["headline"] + SHAD + " "), line)
        # --royal: the royal year the reader gave stands on the line.
        out = self.run_ok(["western", "2154", "1", "1", "--royal", "--lang", "bo"]).out
        self.assertTrue(out.endswith("(" + tibetan(REF["royal year"]) + " " + number(2154) +
                                     ")\n"), out)
        out = self.run_ok(["losar", "2025", "2026", "--lang", "bo"]).out.splitlines()
        cycle = (tibetan("rab byung") + "\u0f0b" + number(17) + " " + tibetan("rab byung gi lo") +
                 "\u0f0b" + number(40) + SHAD + " " + tibetan(REF["royal year"]) + "\u0f0b" +
                 number(2153))
        self.assertEqual(out[1], tibetan("me pho rta lo") + " " + number(2026) + " (" + cycle +
                         ")" + SHAD + " Wed 18 Feb 2026")
        self.assertTrue(out[0].startswith(tibetan("shing mo sbrul lo") + " " + number(2025) +
                                          " ("), out[0])
        self.assertIn(SHAD + " Fri 28 Feb 2025 (" + tibetan("tshes 1") + " " +
                      tibetan(REF["an omitted lunar day"]) + SHAD + " ", out[0])

    def test_losar_compare_in_tibetan(self):
        out = self.run_ok(["losar", "2030", "2031", "--compare", "--lang", "bo"]).out
        lines = out.splitlines()
        tsurphu, phugpa = (tibetan(w) for w in
                           REF["Tsurphu tradition / Phugpa tradition"].split(" / "))
        alike = tibetan(REF["the two traditions name this day alike / otherwise"].split(" / ")[0])
        self.assertEqual(lines[0], tibetan("lcags pho khyi lo") + " " + number(2030) + SHAD + " " +
                         tsurphu + " Sun 3 Feb 2030" + SHAD + " " + phugpa + " Tue 5 Mar 2030 (" +
                         tibetan("zhag") + "\u0f0b" + number(30) + "\u0f0b" + tibetan("rjes") + ")")
        self.assertEqual(lines[1], tibetan("lcags mo phag lo") + " " + number(2031) + SHAD + " " +
                         alike + SHAD + " Sat 22 Feb 2031")


def practice_wylie(lunar_day):
    by_day = {8: "Medicine Buddha and Tara day", 10: "Guru Rinpoche day", 15: "Full moon",
              25: "Dakini day", 29: "Dharma Protector day", 30: "New moon"}
    return REF[by_day[lunar_day]]


class ExportsInTibetan(CommandTest):
    SPAN = ["--from", "2026-01-25", "--to", "2026-03-25"]

    def test_days_name_columns(self):
        import csv
        import io
        en = list(csv.DictReader(io.StringIO(self.run_ok(["export", "days", *self.SPAN]).out)))
        bo = list(csv.DictReader(io.StringIO(
            self.run_ok(["export", "days", *self.SPAN, "--lang", "bo"]).out)))
        days = [json.loads(line) for line in self.run_ok(
            ["export", "days", *self.SPAN, "--format", "jsonl"]).out.splitlines()]
        self.assertEqual(len(en), len(bo))
        self.assertEqual(len(en), len(days))
        names = ("weekday", "year_name", "mansion", "yoga", "karana", "festival", "notes")
        for row_en, row_bo, d in zip(en, bo, days):
            self.assertEqual(list(row_en), list(row_bo))
            want = expected_bo(d)
            for k in row_en:
                if k not in names:
                    self.assertEqual(row_bo[k], row_en[k], k)
                elif k == "notes":
                    self.assertEqual(row_bo[k], (SHAD + " ").join(want["notes"]))
                else:
                    self.assertEqual(row_bo[k], want[k] or "", (k, d["western"]))

    def test_events_in_tibetan_with_the_same_uids(self):
        import icalendar
        env = {"SOURCE_DATE_EPOCH": "0"}
        days = {d["western"]: d for d in (json.loads(line) for line in self.run_ok(
            ["export", "days", *self.SPAN, "--format", "jsonl"]).out.splitlines())}
        cals = {lang: icalendar.Calendar.from_ical(self.run_ok(
            ["export", "events", *self.SPAN, "--lang", lang], env=env).out)
            for lang in ("en", "bo")}
        events = {lang: list(c.walk("VEVENT")) for lang, c in cals.items()}
        self.assertEqual([str(e["UID"]) for e in events["en"]],
                         [str(e["UID"]) for e in events["bo"]])
        self.assertGreater(len(events["bo"]), 10)
        seen = set()
        for e in events["bo"]:
            uid, summary = str(e["UID"]), str(e["SUMMARY"])
            first = e["DTSTART"].dt.isoformat()
            d = days[first]
            kind = uid.split("-", 4)[4].split("@")[0]
            lunar = int(uid.split("-")[3])
            tail = tibetan(f"tshes {lunar}")
            if lunar != d["lunar_day"] and kind != "losar":
                tail += " " + tibetan(REF["an omitted lunar day"])
            if kind == "losar":
                year = d["tibetan_year"] + (0 if d["month"] == 1 else 1)
                want = (tibetan("lo gsar") + " " + expected_bo(
                    dict(d, year_name=next(x["year_name"] for x in days.values()
                                           if x["tibetan_year"] == year)))["year_name"] + " " +
                    number(year) + " (" + tibetan("zla ba dang po") + " " + tibetan("tshes 1") +
                    ")")
            elif kind == "festival":
                summary_en = str(events["en"][events["bo"].index(e)]["SUMMARY"])
                want = tibetan(festival_wylie(summary_en))
                # A festival of several lunar days: from (nas) the first to the last.
                through = re.search(r"to (\d+)\w\w lunar day", summary_en)
                if through:
                    tail += " " + tibetan("nas") + "\u0f0b" + tibetan(f"tshes {through.group(1)}")
                want += " (" + tail + ")"
            else:
                want = tibetan(practice_wylie(lunar)) + " (" + tail + ")"
            self.assertEqual(summary, want, uid)
            # The description: the Tibetan date of each civil day, its
            # labels Tibetan and closed by the shad.
            description = str(e["DESCRIPTION"])
            self.assertIn(expected_bo(d)["headline"], description)
            if d["mansion"]:
                self.assertIn("\n" + tibetan(REF["mansion"]) + SHAD + " " + bo(d["mansion"]),
                              description)
            self.assertFalse(re.search(r"[A-Za-z]{3,}", re.sub(
                r"\b(Mon|Tue|Wed|Thu|Fri|Sat|Sun) \d+ [A-Z][a-z]{2} \d{4}", "", description)),
                description)
            self.assertEqual(e["CATEGORIES"].cats, [tibetan(REF[{
                "losar": "New Year", "festival": "festival"}.get(kind, "practice day")])])
            self.assertFalse(re.search(r"[A-Za-z]{3,}", summary), summary)
            seen.add(kind)
        self.assertEqual(seen, {"losar", "festival", "medicine-buddha-tara", "guru-rinpoche",
                                "full-moon", "dakini", "protector", "new-moon"})
        tsurphu = tibetan(REF["Tsurphu tradition / Phugpa tradition"].split(" / ")[0])
        self.assertEqual(str(cals["bo"]["X-WR-CALNAME"]),
                         tibetan(REF["Tibetan calendar"]) + " (" + tsurphu + ")")

    def test_events_in_both_scripts_with_the_same_uids(self):
        import icalendar
        env = {"SOURCE_DATE_EPOCH": "0"}
        cals = {lang: icalendar.Calendar.from_ical(self.run_ok(
            ["export", "events", *self.SPAN, "--lang", lang], env=env).out)
            for lang in ("en", "bo", "en+bo")}
        events = {lang: list(c.walk("VEVENT")) for lang, c in cals.items()}
        self.assertEqual([str(e["UID"]) for e in events["en+bo"]],
                         [str(e["UID"]) for e in events["en"]])
        for en, bo, both in zip(events["en"], events["bo"], events["en+bo"]):
            self.assertEqual(str(both["SUMMARY"]), str(en["SUMMARY"]) + " \u00b7 " +
                             str(bo["SUMMARY"]))
            self.assertEqual(str(both["DESCRIPTION"]), str(en["DESCRIPTION"]) + "\n\n" +
                             str(bo["DESCRIPTION"]))
            self.assertEqual(both["CATEGORIES"].cats, en["CATEGORIES"].cats +
                             bo["CATEGORIES"].cats)
        self.assertEqual(str(cals["en+bo"]["X-WR-CALNAME"]), str(cals["en"]["X-WR-CALNAME"]) +
                         " \u00b7 " + str(cals["bo"]["X-WR-CALNAME"]))
        self.assert_usage_error(["export", "events", *self.SPAN, "--lang", "bo+en"],
                                "--lang: unknown language 'bo+en' (use en, bo or en+bo)",
                                "export events")


if __name__ == "__main__":
    unittest.main()
