"""Tibetan script in the commands: the "bo" object of every day object, and
--lang bo.  The expected Tibetan is built from the English and Wylie the
program writes beside it, through the reference table of names
(tests/fixtures/tibetan-names.md) and the tests' own EWTS reader
(tests/names/ewts_reader.py), never copied from the program's output."""

import json
import os
import re
import sys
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


if __name__ == "__main__":
    unittest.main()
