# SPDX-License-Identifier: MIT
"""The Python module against the library's other faces, read with Python's
own json and csv: `tsurphu date|western|losar --json`, `export days`, the C
interface's messages through ctypes; its errors, its threads and its stub.

Environment: TSURPHU_PROGRAM (the built program), TSURPHU_LIBRARY (the
built libtsurphu.so), PYTHONPATH with the built module."""
import ast
import csv
import ctypes
import datetime
import io
import json
import os
import pathlib
import subprocess
import threading

import pytest

import tsurphu

PROGRAM = os.environ["TSURPHU_PROGRAM"]
LIBRARY = os.environ["TSURPHU_LIBRARY"]
D = datetime.date

# Both ends of the range, New Years, omitted and doubled lunar days, the
# doubled 9th month of 2027 (Tsurphu), leap days.
DAYS = [D(1853, 2, 9), D(1864, 5, 6), D(1910, 2, 10), D(2000, 2, 29), D(2004, 12, 12),
        D(2026, 2, 18), D(2026, 7, 24), D(2027, 10, 10), D(2027, 11, 5), D(9999, 12, 31)]


def command(*args):
    return subprocess.run([PROGRAM, *args], check=True, capture_output=True, text=True).stdout


@pytest.mark.parametrize("tradition", ["tsurphu", "phugpa"])
def test_days_are_the_commands_json(tradition):
    for date in DAYS:
        want = json.loads(command("date", date.isoformat(), "--json", "--tradition", tradition))
        del want["observances"]  # the command's answer adds what the day is kept for
        day = tsurphu.day_of(date, tradition=tradition)
        assert day.to_dict() == want
        assert list(day.to_dict()) == list(want)  # the keys in the JSON's order
        for key, value in want.items():
            assert getattr(day, key) == (date if key == "western" else value), key
    assert tsurphu.day_of(DAYS[0]) == tsurphu.day_of(DAYS[0])


def test_lunar_dates_and_new_years_are_the_commands():
    for year, month, day, kind in [(2027, 9, 10, None), (2027, 9, 10, "delayed"), (2026, 1, 1, None),
                                   (1864, 4, 1, None), (2004, 10, 30, None)]:
        args = ["western", str(year), str(month), str(day), "--json"] + ([f"--{kind}"] if kind else [])
        want = json.loads(command(*args))
        want = want if isinstance(want, list) else [want]
        for w in want:
            del w["observances"]
        got = [d.to_dict() for l in tsurphu.civil_days_of(year, month, day, kind) for d in l.days]
        assert got == want
    halves = tsurphu.civil_days_of(2027, 9, 10)
    assert [h.kind for h in halves] == ["intercalary", "delayed"]
    for year in (1853, 2026, 9999):
        want = json.loads(command("losar", str(year), "--json"))[0]
        assert tsurphu.new_year(year).to_dict() == want["day"]
        assert tsurphu.year_name(year) == want["year_name"]


def test_a_years_walk_is_export_days():
    rows = list(csv.DictReader(io.StringIO(command("export", "days", "--year", "2027"))))
    days = list(tsurphu.days_between(D(2027, 1, 1), D(2027, 12, 31)))
    assert len(days) == len(rows) == 365
    for day, row in zip(days, rows):
        assert day.western.isoformat() == row["western"]
        for key in ("weekday", "year_name", "month_kind", "day_kind"):
            assert getattr(day, key) == row[key], key
        for key in ("julian_day", "tibetan_year", "month", "lunar_day"):
            assert getattr(day, key) == int(row[key]), key
        for key in ("mansion", "yoga", "karana", "festival"):
            assert (getattr(day, key) or "") == row[key], key
        assert ", ".join(day.notes) == row["notes"]
        assert day.omitted == [int(x) for x in row["omitted"].split()]
    # The months cover the walk's days, each month from its first to its last.
    months = tsurphu.months_of(2027)
    assert len(months) == 13 and [m.kind for m in months if m.month == 9] == ["intercalary", "delayed"]
    for m in (m for m in months if m.last <= D(2027, 12, 31)):
        inside = [d for d in days if (d.tibetan_year, d.month, d.month_kind) == (m.year, m.month, m.kind)]
        assert (inside[0].western, inside[-1].western) == (m.first, m.last)


def c_message(call):
    """The C interface's message for a failing call, through ctypes."""
    lib = ctypes.CDLL(LIBRARY)
    lib.tsurphu_last_error.restype = ctypes.c_char_p
    buf = ctypes.create_string_buffer(1024)
    ctypes.c_size_t.from_buffer(buf).value = len(buf)
    code = call(lib, buf)
    assert code != 0
    return code, lib.tsurphu_last_error().decode()


ERRORS = [  # (Python call, C call, class, C code)
    (lambda: tsurphu.day_of(D(1853, 2, 8)), lambda l, b: l.tsurphu_day_of(1853, 2, 8, 0, b),
     tsurphu.RangeError, 1),
    (lambda: tsurphu.day_of(D(1853, 2, 8), "phugpa"), lambda l, b: l.tsurphu_day_of(1853, 2, 8, 1, b),
     tsurphu.RangeError, 1),
    (lambda: tsurphu.new_year(10000), lambda l, b: l.tsurphu_new_year(10000, 0, b), tsurphu.RangeError, 1),
    (lambda: tsurphu.months_of(1852), lambda l, b: l.tsurphu_months_of(1852, 0, b, 0, ctypes.byref(ctypes.c_size_t())),
     tsurphu.RangeError, 1),
    (lambda: tsurphu.civil_days_of(2026, 13, 1), lambda l, b: l.tsurphu_civil_days_of(2026, 13, 1, 0, 0, b, 0, ctypes.byref(ctypes.c_size_t())),
     tsurphu.DateError, 2),
    (lambda: tsurphu.civil_days_of(2026, 5, 31), lambda l, b: l.tsurphu_civil_days_of(2026, 5, 31, 0, 0, b, 0, ctypes.byref(ctypes.c_size_t())),
     tsurphu.DateError, 2),
    (lambda: tsurphu.civil_days_of(2026, 5, 1, "delayed"), lambda l, b: l.tsurphu_civil_days_of(2026, 5, 1, 2, 0, b, 0, ctypes.byref(ctypes.c_size_t())),
     tsurphu.DateError, 2),
    (lambda: tsurphu.days_between(D(2026, 1, 1), D(9999, 12, 31), "phugpa") and
     tsurphu.days_between(D(1853, 1, 1), D(1853, 12, 31)),
     lambda l, b: l.tsurphu_for_each_day(1853, 1, 1, 1853, 12, 31, 0, ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, u: 0), None),
     tsurphu.RangeError, 1),
]


@pytest.mark.parametrize("python_call,c_call,error,code", ERRORS)
def test_errors_carry_the_librarys_messages(python_call, c_call, error, code):
    assert issubclass(error, ValueError)
    with pytest.raises(error) as raised:
        python_call()
    assert c_message(c_call) == (code, str(raised.value))


def test_arguments_python_refuses():
    with pytest.raises(ValueError, match="unknown tradition"):
        tsurphu.day_of(D(2026, 1, 1), tradition="karma")
    with pytest.raises(ValueError, match="unknown month kind"):
        tsurphu.civil_days_of(2026, 1, 1, "leap")
    with pytest.raises(TypeError):
        tsurphu.day_of("2026-01-01")
    with pytest.raises(AttributeError):
        tsurphu.day_of(D(2026, 1, 1)).no_such_key
    # Python's dates end with 9999: the last days of the range have none.
    last = tsurphu.civil_days_of(9999, 12, 30)[0].days[0]
    assert last.to_dict()["western"] == "10000-09-22"
    with pytest.raises(tsurphu.RangeError, match="9999-12-31"):
        last.western
    assert tsurphu.first_day() == D(1853, 2, 9) and tsurphu.last_day() == D(9999, 12, 31)
    assert list(tsurphu.days_between(D(2026, 1, 2), D(2026, 1, 1))) == []


def test_threads_get_the_same_days():
    start, end = D(1990, 1, 1), D(1999, 12, 31)
    want = [d.to_dict() for d in tsurphu.days_between(start, end)]
    results = [None] * 8

    def work(i):
        tradition = "tsurphu" if i % 2 == 0 else "phugpa"
        walked = [d.to_dict() for d in tsurphu.days_between(start, end, tradition)]
        if tradition == "tsurphu":
            assert walked == want
        single = [tsurphu.day_of(start + datetime.timedelta(days=k), tradition).to_dict()
                  for k in range(0, len(walked), 37)]
        results[i] = single == walked[::37]

    threads = [threading.Thread(target=work, args=(i,)) for i in range(8)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert results == [True] * 8


def test_beside_the_shared_library():
    """The module (with its own copy of the library) in a process that has
    loaded libtsurphu.so too: both answer."""
    lib = ctypes.CDLL(LIBRARY)
    buf = ctypes.create_string_buffer(1024)
    ctypes.c_size_t.from_buffer(buf).value = len(buf)
    assert lib.tsurphu_new_year(2026, 0, buf) == 0
    julian_day = ctypes.c_int32.from_buffer(buf, 8 + 4 * 5).value  # size, tradition, y, m, d, weekday
    assert julian_day == tsurphu.new_year(2026).julian_day


def test_stub_and_docstrings():
    stub = ast.parse((pathlib.Path(tsurphu.__file__).parent / "__init__.pyi").read_text())
    names = {n.name for n in stub.body if isinstance(n, (ast.FunctionDef, ast.ClassDef))
             and not n.name.startswith("_")}  # _Value is the stub's own
    assert names <= set(dir(tsurphu)), names - set(dir(tsurphu))
    day_keys = next(n for n in stub.body if isinstance(n, ast.ClassDef) and n.name == "Day")
    stub_keys = {a.name for a in day_keys.body if isinstance(a, ast.FunctionDef)
                 and any(getattr(x, "id", "") == "property" for x in a.decorator_list)}
    assert stub_keys == set(tsurphu.day_of(D(2026, 1, 1)).to_dict())
    for name in names:
        assert getattr(tsurphu, name).__doc__, name
    assert tsurphu.__doc__ and tsurphu.Day.to_dict.__doc__
