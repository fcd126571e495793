# SPDX-License-Identifier: MIT
"""The module's values as Python values: attributes that read what to_dict()
and the program's JSON say, equality, hashing and ordering, pickling and
copying (also across processes), Tibetan dates and their civil days, and the
year a New Year begins.

Environment as for test_module.py."""
import copy
import datetime
import json
import multiprocessing
import os
import pickle
import random
import subprocess

import pytest

import tsurphu

PROGRAM = os.environ["TSURPHU_PROGRAM"]
D = datetime.date


def command(*args):
    return json.loads(subprocess.run([PROGRAM, *args], check=True, capture_output=True,
                                     text=True).stdout)


def one_of_each_kind(year, tradition):
    """Days of a year that cover every kind: omitted, doubled first and
    second, intercalary and delayed months, New Year, festival, notes."""
    days = list(tsurphu.days_between(D(year, 1, 1), D(year, 12, 31), tradition))
    wanted = {
        "omitted": lambda d: d.omitted, "first": lambda d: d.day_kind == "first",
        "second": lambda d: d.day_kind == "second", "losar": lambda d: d.losar,
        "intercalary": lambda d: d.month_kind == "intercalary",
        "delayed": lambda d: d.month_kind == "delayed", "festival": lambda d: d.festival,
        "normal": lambda d: d.day_kind == "normal" and not d.omitted,
    }
    found = {k: next((d for d in days if has(d)), None) for k, has in wanted.items()}
    return found


def test_attributes_are_the_dict_for_days_of_every_kind():
    for year, tradition in [(2027, "tsurphu"), (2027, "phugpa"), (2025, "tsurphu")]:
        found = one_of_each_kind(year, tradition)
        missing = [k for k, d in found.items() if d is None]
        if year == 2027:
            assert not missing, missing  # 2027 has a doubled month in both traditions
        for kind, day in found.items():
            if day is None:
                continue
            want = command("date", day.western.isoformat(), "--json", "--tradition", tradition)
            want.pop("observances")  # the command's, not the library's day object
            assert day.to_dict() == want
            for key, value in want.items():
                got = getattr(day, key)
                assert (got.isoformat() if key == "western" else got) == value, (kind, key)
            with pytest.raises(AttributeError):
                day.lunar_day = 3


def test_a_new_year_names_the_year_it_begins():
    # 2025's New Year (Tsurphu) is named 30 of the last month of 2024.
    day = tsurphu.new_year(2025)
    assert (day.tibetan_year, day.lunar_day, day.losar_year) == (2024, 30, 2025)
    for tradition in ("tsurphu", "phugpa"):
        years = [tsurphu.new_year(y, tradition) for y in range(1990, 2060)]
        assert [d.losar_year for d in years] == list(range(1990, 2060))
        want = command("losar", "1990", "2059", "--json", "--tradition", tradition)
        assert [d.to_dict() for d in years] == [w["day"] for w in want]
        # Walking the days, each year's New Year is found once, by its year.
        walked = [d for d in tsurphu.days_between(D(2000, 1, 1), D(2030, 12, 31), tradition) if d.losar]
        assert [d.losar_year for d in walked] == list(range(2000, 2031))
    assert tsurphu.day_of(D(2026, 2, 19)).losar_year is None


def test_order_equality_and_hash():
    days = list(tsurphu.days_between(D(2027, 1, 1), D(2027, 12, 31)))
    shuffled = days[:]
    random.Random(7).shuffle(shuffled)
    assert sorted(shuffled) == days
    assert tsurphu.day_of(D(2027, 3, 1)) == days[59] and len(set(days + shuffled)) == 365
    phugpa = tsurphu.day_of(D(2027, 3, 1), "phugpa")
    assert phugpa != days[59] and days[59] < phugpa < days[60]  # by Julian day, then tradition
    assert tsurphu.months_of(2027)[0] == tsurphu.months_of(2027)[0]
    months = tsurphu.months_of(2027) + tsurphu.months_of(2026)
    assert sorted(months) == tsurphu.months_of(2026) + tsurphu.months_of(2027)
    # Tibetan dates order by their place in the calendar: as their civil days.
    dates = [d.tibetan_date() for d in days]
    shuffled = dates[:]
    random.Random(8).shuffle(shuffled)
    assert sorted(shuffled) == dates and len(set(dates)) == 365
    assert days[0] != dates[0] and (days[0] == 1) is False
    with pytest.raises(TypeError):
        days[0] < dates[0]


@pytest.mark.parametrize("make", [
    lambda: tsurphu.day_of(D(2027, 2, 20)),
    lambda: tsurphu.day_of(D(2027, 2, 20), "phugpa"),
    lambda: tsurphu.civil_days_of(9999, 12, 30)[0].days[0],  # past datetime.date
    lambda: tsurphu.civil_days_of(2027, 1, 15)[0],
    lambda: tsurphu.civil_days_of(2027, 9, 10)[1],
    lambda: tsurphu.months_of(2027)[9],
    lambda: tsurphu.TibetanDate(2027, 2, 10, "intercalary", tradition="phugpa"),
    lambda: tsurphu.TibetanDate(2026, 12, 5, day_kind="second"),
])
def test_values_pickle_and_copy(make):
    value = make()
    for other in (pickle.loads(pickle.dumps(value)), copy.copy(value), copy.deepcopy(value)):
        assert other == value and hash(other) == hash(value) and repr(other) == repr(value)
        if isinstance(value, tsurphu.Day):
            assert other.to_dict() == value.to_dict()


def test_functions_go_to_worker_processes():
    dates = [D(2027, 1, 1) + datetime.timedelta(days=k) for k in range(0, 365, 5)]
    with multiprocessing.get_context("spawn").Pool(2) as pool:
        got = pool.map(tsurphu.day_of, dates)
        years = pool.map(tsurphu.new_year, [2025, 2026])
    assert got == [tsurphu.day_of(d) for d in dates]
    assert [d.losar_year for d in years] == [2025, 2026]


def western(*args):
    want = command("western", *map(str, args), "--json")
    return [D.fromisoformat(d["western"]) for d in (want if isinstance(want, list) else [want])]


def test_tibetan_dates_and_their_civil_days():
    cases = [  # (TibetanDate arguments, the command's arguments, the days of western())
        ((2027, 1, 15), (2027, 1, 15), "omitted"),           # falls within 20 Feb 2027
        ((2026, 12, 5), (2026, 12, 5), "both"),              # doubled: 12 and 13 Jan 2027
        ((2026, 12, 5, "normal", "second"), (2026, 12, 5), "second"),
        ((2027, 9, 10, "intercalary"), (2027, 9, 10, "--intercalary"), "one"),
        ((2027, 9, 10, "delayed"), (2027, 9, 10, "--delayed"), "one"),
        ((2026, 1, 1), (2026, 1, 1), "one"),
    ]
    for args, query, kind in cases:
        t = tsurphu.TibetanDate(*args)
        days = western(*query)
        assert t.omitted == (kind == "omitted")
        want = days[1:] if kind == "second" else days
        assert t.western_days() == want and t.western() == want[0], args
        assert [d.western for d in t.days()] == want
        assert eval(repr(t), {"tsurphu": tsurphu}) == t
        for d in t.days():
            assert (d.tibetan_year, d.month, d.month_kind) == (t.year, t.month, t.month_kind)
    assert tsurphu.day_of(D(2027, 1, 13)).tibetan_date() == tsurphu.TibetanDate(2026, 12, 5, day_kind="second")


@pytest.mark.parametrize("args,says", [
    ((2027, 13, 1), "month 13"),
    ((2027, 1, 31), "lunar day 31"),
    ((2027, 9, 10), "is doubled"),
    ((2026, 5, 1, "delayed"), "not doubled"),
    ((2027, 1, 15, "normal", "first"), "omitted"),
    ((2027, 1, 14, "normal", "second"), "not doubled"),
])
def test_a_tibetan_date_that_does_not_exist(args, says):
    with pytest.raises(tsurphu.DateError, match=says) as raised:
        tsurphu.TibetanDate(*args)
    assert str(raised.value).startswith(f"TibetanDate({args[0]}, {args[1]}, {args[2]}, ")
    with pytest.raises(tsurphu.RangeError):
        tsurphu.TibetanDate(1852, 1, 1)


def test_a_months_days():
    for m in tsurphu.months_of(2027, "phugpa") + tsurphu.months_of(2027):
        days = m.days()
        assert len(m) == len(days) and (days[0].western, days[-1].western) == (m.first, m.last)
        assert {(d.tibetan_year, d.month, d.month_kind, d.tradition) for d in days} == \
            {(m.year, m.month, m.kind, m.tradition)}
        assert days == list(tsurphu.days_between(m.first, m.last, m.tradition))


def test_a_missing_date_is_not_a_day():
    pandas = pytest.importorskip("pandas")
    with pytest.raises(ValueError, match="NaT"):
        tsurphu.day_of(pandas.NaT)
    assert tsurphu.day_of(pandas.Timestamp(2027, 2, 20)) == tsurphu.day_of(D(2027, 2, 20))
