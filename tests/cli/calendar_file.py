# SPDX-License-Identifier: MIT
"""An independent reader of the menu's calendar files (ts_NNNN.txt): every
civil day with the names the file gives it, for checking the commands'
day objects against the menu's own output."""

import re

WEEKDAYS = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]

HEADING = re.compile(r"^Tibetan Lunar Month: (\d+)( \(Intercalary\)| \(Delayed\))? - (\S+)$")
ENTRY = re.compile(r"^(\d+): (\w{3})\. (.+)\. (\S+); (\d+) (\w{3}) (\d+)$")
NAMES = re.compile(r"^  (.+), (.+), (\w+), (\w+) (\d)$")
SOLAR = re.compile(r"^  Solar: (\w+)-(\w+)\. (\w+)$")
POSITIONS = re.compile(r"^  [\d;, ]+$")


def read_days(path):
    """The file's days in order, as dicts keyed like the day object."""
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8").split("\r\n")
    year = int(re.match(r"^New Year: (\d+), ", lines[0]).group(1))
    days, month, kind, month_name, day = [], None, None, None, None
    for line in lines[1:]:
        m = HEADING.match(line)
        if m:
            month, month_name = int(m.group(1)), m.group(3)
            kind = {None: "normal", " (Intercalary)": "intercalary",
                    " (Delayed)": "delayed"}[m.group(2)]
            day = None
            continue
        m = ENTRY.match(line)
        if m:
            day = {
                "western": "%04d-%02d-%02d" % (int(m.group(7)), MONTHS.index(m.group(6)) + 1,
                                               int(m.group(5))),
                "tibetan_year": year, "month": month, "month_kind": kind,
                "month_name": month_name, "lunar_day": int(m.group(1)),
                "mansion": m.group(3), "element_pair": m.group(4),
                "notes": [], "festival": None,
            }
            days.append(day)
            continue
        if day is None:
            continue
        m = NAMES.match(line)
        if m and "yoga" not in day:
            day.update(yoga=m.group(1), karana=m.group(2), day_animal=m.group(3),
                       trigram=m.group(4), nine_number=int(m.group(5)))
            continue
        m = SOLAR.match(line)
        if m:
            day.update(solar_element=m.group(1), solar_animal=m.group(2),
                       chinese_mansion=m.group(3))
            continue
        if POSITIONS.match(line):
            continue
        if line.startswith("    "):
            day["notes"] = line.strip().split(", ")
        elif line.startswith("  "):
            day["festival"] = line.strip()
        else:
            day = None  # a blank line, Rahu's or the planets' lines end the entry
    # Doubled lunar days stand twice, omitted ones not at all: an omitted
    # lunar day falls within the day before the gap, in the month before
    # for lunar day 1.  The file's last day has no day after it to tell:
    # its "omitted" is None.
    for i, d in enumerate(days):
        before = days[i - 1] if i > 0 else None
        after = days[i + 1] if i + 1 < len(days) else None
        same = lambda o: o is not None and (o["month"], o["month_kind"]) == (d["month"], d["month_kind"])
        d["day_kind"] = ("second" if same(before) and before["lunar_day"] == d["lunar_day"] else
                         "first" if same(after) and after["lunar_day"] == d["lunar_day"] else
                         "normal")
        if after is None:
            d["omitted"] = None
        elif same(after):
            d["omitted"] = list(range(d["lunar_day"] + 1, after["lunar_day"]))
        else:
            d["omitted"] = list(range(d["lunar_day"] + 1, 31)) + list(range(1, after["lunar_day"]))
    return days


def assert_same_day(test, got, expected):
    """The day object `got` says what the file says of the day.  The file
    writes the notes and festival of a doubled lunar day under its second
    day only; the library gives them to both (a known difference, see
    test_month.py), so they are not compared on the first."""
    for key, value in expected.items():
        if key in ("notes", "festival") and expected["day_kind"] == "first":
            continue
        if value is not None or key == "festival":
            test.assertEqual(got[key], value, key)
