#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The C interface's days (capi-days, built against the installed header)
against the C++ library's, as `tsurphu date|western|losar --json` gives them,
read with the json module.  Usage: capi_check.py CAPI_DAYS TSURPHU"""
import json
import subprocess
import sys

capi, program = sys.argv[1:3]

WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
MONTH_KINDS = ["normal", "intercalary", "delayed"]
DAY_KINDS = ["normal", "first", "second"]
TRADITIONS = ["tsurphu", "phugpa"]

# Civil days: both ends of the range, New Years, a doubled month (2027's
# 9th), omitted and doubled lunar days, leap days, the last day of 9999.
DAYS = ["1853-02-09", "1853-03-10", "1864-05-06", "1910-02-10", "2000-02-29", "2004-12-12",
        "2026-02-18", "2026-06-15", "2026-07-24", "2027-02-07", "9999-12-31", "10000-09-22"]
LUNAR = [(2027, 9, 10, 0), (2027, 9, 10, 1), (2027, 9, 10, 2), (2026, 5, 10, 0), (2026, 1, 1, 0), (1864, 4, 1, 0),
         (2004, 10, 30, 0), (9999, 12, 30, 0)]
LOSAR = [1853, 1910, 2026, 9999]
# Observances: New Years (Tsurphu's of 1910 named 30 of the year before),
# Guru Rinpoche's 10th, the 8th, the 15th of month 1 omitted, a festival
# day, both days of a doubled lunar day, an omitted 30th, an ordinary day.
OBSERVANCE_DAYS = ["2026-02-18", "1910-02-10", "2027-02-16", "2027-02-14", "2027-02-20",
                   "2026-06-15", "2026-07-24", "2004-12-12", "2027-02-07", "2026-03-03", "2026-03-04"]
OBSERVANCE_KINDS = ["new_year", "festival", "practice_day"]

failures = []


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def c_days(*args):
    out = run(capi, *args)
    return [line.split("\t")[1:] for line in out.splitlines() if line.startswith("day\t")]


def expect(what, got, want):
    if got != want:
        failures.append(f"{what}: C gives {got!r}, the library {want!r}")


def compare(what, c, j):
    """One day line of capi-days against one day object of the JSON."""
    (tradition, western, weekday, julian_day, tibetan_year, year_name, rabjung, rabjung_year,
     month, month_kind, month_name, lunar_day, day_kind, omitted, losar, mansion, yoga, karana,
     element_pair, day_animal, trigram, nine_number, solar_element, solar_animal,
     chinese_mansion, notes, festival) = c
    what = f"{what} {j['western']}"
    pairs = {
        "tradition": (TRADITIONS[int(tradition)], j["tradition"]),
        "western": (western, j["western"]),
        "weekday": (WEEKDAYS[int(weekday)], j["weekday"]),
        "julian_day": (int(julian_day), j["julian_day"]),
        "tibetan_year": (int(tibetan_year), j["tibetan_year"]),
        "year_name": (year_name, j["year_name"]),
        "rabjung": (int(rabjung), j["rabjung"]),
        "rabjung_year": (int(rabjung_year), j["rabjung_year"]),
        "month": (int(month), j["month"]),
        "month_kind": (MONTH_KINDS[int(month_kind)], j["month_kind"]),
        "month_name": (month_name, j["month_name"]),
        "lunar_day": (int(lunar_day), j["lunar_day"]),
        "day_kind": (DAY_KINDS[int(day_kind)], j["day_kind"]),
        "omitted": ([int(x) for x in omitted.split(",") if x], j["omitted"]),
        "losar": (losar == "1", j["losar"]),
        "mansion": (mansion, j["mansion"] or ""),
        "yoga": (yoga, j["yoga"] or ""),
        "karana": (karana, j["karana"] or ""),
        "element_pair": (element_pair, j["element_pair"] or ""),
        "day_animal": (day_animal, j["day_animal"]),
        "trigram": (trigram, j["trigram"]),
        "nine_number": (int(nine_number), j["nine_number"]),
        "solar_element": (solar_element, j["solar_element"]),
        "solar_animal": (solar_animal, j["solar_animal"]),
        "chinese_mansion": (chinese_mansion, j["chinese_mansion"]),
        "notes": ([n for n in notes.split(", ") if n], j["notes"]),
        "festival": (festival, j["festival"] or ""),
    }
    for key, (got, want) in pairs.items():
        expect(f"{what} {key}", got, want)


for tradition in TRADITIONS:
    days = DAYS
    c = c_days("day", tradition, *days)
    expect(f"{tradition}: number of days", len(c), len(days))
    for line, date in zip(c, days):
        j = json.loads(run(program, "date", date, "--json", "--tradition", tradition))
        compare(f"{tradition} day", line, j)
    for year, month, day, kind in LUNAR:
        if kind and tradition == "phugpa":
            continue  # 2027's 9th month is doubled in Tsurphu only
        flag = ["", "--intercalary", "--delayed"][kind]
        args = [program, "western", str(year), str(month), str(day), "--json", "--tradition", tradition]
        js = json.loads(run(*(args + [flag] if flag else args)))
        js = js if isinstance(js, list) else [js]
        c = c_days("western", tradition, str(year), str(month), str(day), str(kind))
        expect(f"{tradition} western {year}/{month}/{day}/{kind}: number of days", len(c), len(js))
        for line, j in zip(c, js):
            compare(f"{tradition} western {year}/{month}/{day}", line, j)
    for year in LOSAR:
        j = json.loads(run(program, "losar", str(year), "--json", "--tradition", tradition))
        j = j[0] if isinstance(j, list) else j
        compare(f"{tradition} losar {year}", c_days("losar", tradition, str(year))[0], j["day"])
    lines = [line.split("\t")[1:] for line in run(capi, "observances", tradition, *OBSERVANCE_DAYS).splitlines()]
    for date in OBSERVANCE_DAYS:
        c = [line[1:] for line in lines if line[0] == date]
        js = json.loads(run(program, "date", date, "--json", "--tradition", tradition))["observances"]
        what = f"{tradition} observances {date}"
        expect(f"{what}: number", len(c), len(js))
        for (kind, _id, name, bo, lunar_day, omitted, _new_year, _through), j in zip(c, js):
            expect(f"{what} kind", OBSERVANCE_KINDS[int(kind)], j["kind"])
            # The C name of a festival is the calendar files' text; the JSON
            # gives the part that names it, without the Wylie or full stop.
            if j["kind"] == "festival":
                expect(f"{what} name", j["name"] in name, True)
            else:
                expect(f"{what} name", name, j["name"])
            expect(f"{what} bo", bo, j["bo"])
            expect(f"{what} lunar_day", int(lunar_day), j["lunar_day"])
            expect(f"{what} omitted", omitted == "1", j["omitted"])

if failures:
    print("\n".join(failures[:40]), file=sys.stderr)
    sys.exit(1)
print("capi: the C interface gives the library's days")
