# SPDX-License-Identifier: MIT
"""Every Tibetan name of the program against the EWTS reading of its Wylie,
the Wylie against the reference table of names (tests/fixtures/
tibetan-names.md), and every syllable against hunspell's Tibetan dictionary.

The names come from names_dump ($TSURPHU_NAMES_DUMP), one per line:
TABLE, the name as the tables write it, its Wylie, its Tibetan.
"""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ewts_reader import SHAD, TSHEG, tibetan  # noqa: E402

DUMP = os.environ.get("TSURPHU_NAMES_DUMP", "build/release/tests/names/names_dump")
FIXTURES = os.environ.get("TSURPHU_FIXTURES", "tests/fixtures")


def dump():
    out = subprocess.run([DUMP], check=True, stdout=subprocess.PIPE).stdout.decode("utf-8")
    rows = [line.split("\t") for line in out.splitlines()]
    for r in rows:
        if len(r) != 4:
            raise ValueError(f"a line of the dump with {len(r)} fields: {r}")
    return rows


def reference():
    """{English as the reference writes it: Wylie} from its tables."""
    pairs = {}
    with open(os.path.join(FIXTURES, "tibetan-names.md"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^\| (.+?) \| (.+?) \|$", line.rstrip("\n"))
            if m and m.group(2) not in ("Wylie", "---"):
                pairs[m.group(1)] = m.group(2)
    return pairs


ROWS = dump()


class EveryFormIsTheReadingOfItsWylie(unittest.TestCase):
    def test_all_pairs(self):
        wrong = []
        for table, shown, wylie, bo in ROWS:
            want = (SHAD + " ").join(tibetan(w) for w in wylie.split(", "))
            if bo != want:
                wrong.append(f"{table} {shown!r}: {wylie!r} is {want}, the program has {bo}")
        self.assertEqual(wrong, [])
        self.assertGreater(len(ROWS), 400)

    def test_no_name_is_empty_or_outside_the_block(self):
        for table, shown, _, bo in ROWS:
            self.assertTrue(bo, (table, shown))
            self.assertTrue(all(0x0F00 <= ord(c) <= 0x0FFF or c == " " for c in bo), (table, bo))


class TheWylieIsTheReference(unittest.TestCase):
    """The Wylie the tables hold, against the reference's tables."""

    ref = reference()

    def lookup(self, english):
        for k, v in self.ref.items():
            if k == english or k.startswith(english + " ("):
                return v
        self.fail(f"{english!r} is not in the reference")

    def test_elements_genders_animals_weekdays(self):
        for table, shown, wylie, _ in ROWS:
            if table in ("five_elements", "four_elements", "genders", "animals", "weekdays"):
                self.assertEqual(wylie, self.lookup(shown), (table, shown))

    def test_composed_names(self):
        parts = {r[1]: r[2] for r in ROWS if r[0] in ("five_elements", "genders", "animals")}
        for table, shown, wylie, _ in ROWS:
            if table in ("year_names", "month_names"):
                want = " ".join(parts[p] for p in shown.split("-"))
                self.assertEqual(wylie, want + (" lo" if table == "year_names" else ""))

    def test_months(self):
        ordinals = re.search(r"the ordinal: (.*) \|", open(
            os.path.join(FIXTURES, "tibetan-names.md"), encoding="utf-8").read()).group(1)
        ordinals = ordinals.split(", ")
        months = [r for r in ROWS if r[0] == "months"]
        self.assertEqual([r[2] for r in months], ["zla ba " + o for o in ordinals])

    def test_words_and_observances(self):
        words = {r[1]: r[2] for r in ROWS if r[0] == "words"}
        self.assertEqual(words["New Year"], self.ref["New Year"])
        self.assertEqual(words["intercalary month"], self.lookup("intercalary month"))
        self.assertEqual(words["doubled lunar day"], self.ref["a doubled lunar day"])
        self.assertEqual(words["omitted lunar day"], self.ref["an omitted lunar day"])
        self.assertEqual(words["year"], self.lookup("year"))
        self.assertEqual(words["royal year"], self.lookup("the royal year count"))
        self.assertTrue(self.lookup("the sixty-year cycle").startswith(words["rab byung"] + ";"))
        # Festivals by their month/day in the reference, practice days by their day.
        dated = {}
        for english, wylie in self.ref.items():
            m = re.search(r"\((\d+)/(\d+)\)$", english)
            if m:
                dated[f"{m.group(1)}/{m.group(2)}"] = wylie
            m = re.search(r"\((\d+)th\)$", english)
            if m:
                dated[m.group(1)] = wylie
        dated["1/1"] = self.lookup("Demonstration of Miracles")
        for table, shown, wylie, _ in ROWS:
            if table in ("festivals", "practice_days"):
                self.assertEqual(wylie, dated[shown], shown)

    def test_table_names_as_they_stand_but_two(self):
        respelled = {(r[1], r[2]) for r in ROWS if r[0] in ("mansions", "yogas", "karanas",
                                                           "trigrams") and r[1] != r[2]}
        self.assertEqual(respelled, {("vishti", "biSh+Ti"), ("gro zhin", "gro bzhin")})


class EverySyllableIsInTheDictionary(unittest.TestCase):
    def test_hunspell(self):
        loans = {tibetan("biSh+Ti"), tibetan("kwong")}
        syllables = set()
        for _, _, _, bo in ROWS:
            for s in re.split(f"[{TSHEG}{SHAD} ]+", bo):
                if s and not all(0x0F20 <= ord(c) <= 0x0F29 for c in s):
                    syllables.add(s)
        self.assertTrue(loans <= syllables)
        words = sorted(syllables - loans)
        p = subprocess.run(["hunspell", "-d", "bo", "-l"], input="\n".join(words) + "\n",
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True,
                           encoding="utf-8")
        self.assertEqual(p.stdout.split(), [])
        # The dictionary does reject what is not Tibetan spelling.
        p = subprocess.run(["hunspell", "-d", "bo", "-l"], input="\n".join(sorted(loans)) + "\n",
                           stdout=subprocess.PIPE, check=True, encoding="utf-8")
        self.assertEqual(sorted(p.stdout.split()), sorted(loans))


if __name__ == "__main__":
    unittest.main()
