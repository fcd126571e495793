# SPDX-License-Identifier: MIT
"""tsurphu.frame() against `tsurphu export days` read by the csv module,
column by column; arrays of dates with NaT; the columns it may give.

Environment as for test_module.py."""
import csv
import datetime
import io
import os
import subprocess
import threading

import numpy
import pytest

import tsurphu

PROGRAM = os.environ["TSURPHU_PROGRAM"]
D = datetime.date


def export_days(*args):
    out = subprocess.run([PROGRAM, "export", "days", *args], check=True, capture_output=True,
                         text=True).stdout
    return list(csv.DictReader(io.StringIO(out)))


def as_text(column, values):
    """A frame column as the CSV writes it."""
    if column == "western":
        return [str(v) for v in values]
    if column == "month_kind":
        return [tsurphu.MONTH_KINDS[v] for v in values]
    if column == "day_kind":
        return [tsurphu.DAY_KINDS[v] for v in values]
    if column == "omitted":
        return [" ".join(map(str, v)) for v in values]
    if values.dtype == object:
        return ["" if v is None else v for v in values]
    return [str(int(v)) for v in values]


@pytest.mark.parametrize("tradition", ["tsurphu", "phugpa"])
def test_the_frame_is_export_days(tradition):
    rows = export_days("--from", "1900-01-01", "--to", "2100-12-31", "--tradition", tradition)
    frame = tsurphu.frame(D(1900, 1, 1), D(2100, 12, 31), tradition=tradition)
    assert list(frame) == list(rows[0])  # the same columns, in the same order
    assert frame["western"].dtype == numpy.dtype("datetime64[D]")
    assert frame["julian_day"].dtype.kind == "i" and frame["month_kind"].dtype == numpy.int8
    for column, values in frame.items():
        assert len(values) == len(rows) == 73414
        assert as_text(column, values) == [r[column] for r in rows], column


def test_an_array_of_dates_with_missing_ones():
    dates = numpy.array(["2027-02-20", "NaT", "2026-02-18", "2025-02-28T13:45"],
                        dtype="datetime64[m]")
    columns = ["western", "lunar_day", "omitted", "losar", "losar_year", "festival", "month_kind"]
    frame = tsurphu.frame(dates, columns=columns)
    assert list(frame) == columns
    assert numpy.isnat(frame["western"][1]) and not numpy.isnat(frame["western"][0])
    assert [str(d) for d in frame["western"][[0, 2, 3]]] == ["2027-02-20", "2026-02-18", "2025-02-28"]
    for i in (0, 2, 3):
        day = tsurphu.day_of(D.fromisoformat(str(frame["western"][i])))
        assert frame["lunar_day"][i] == day.lunar_day and list(frame["omitted"][i]) == day.omitted
        assert bool(frame["losar"][i]) == day.losar and frame["losar_year"][i] == (day.losar_year or 0)
        assert frame["festival"][i] == day.festival
        assert tsurphu.MONTH_KINDS[frame["month_kind"][i]] == day.month_kind
    assert (frame["lunar_day"][1], frame["omitted"][1], frame["losar"][1], frame["festival"][1],
            frame["month_kind"][1]) == (0, (), False, None, -1)
    assert frame["losar_year"][3] == 2025  # 30 of 2024 begins 2025


def test_every_column_is_the_days_key():
    start, end = D(2027, 1, 1), D(2027, 12, 31)
    keys = [k for k in tsurphu.day_of(start).to_dict() if k != "bo"]
    frame = tsurphu.frame(start, end, tradition="phugpa", columns=keys)
    days = list(tsurphu.days_between(start, end, "phugpa"))
    for key in keys:
        got = list(frame[key])
        want = [getattr(d, key) for d in days]
        if key == "western":
            got = [D.fromisoformat(str(v)) for v in got]
        elif key == "notes":
            want = [", ".join(v) or None for v in want]
        elif key in ("month_kind", "day_kind"):
            got = [(tsurphu.MONTH_KINDS if key == "month_kind" else tsurphu.DAY_KINDS)[v] for v in got]
        elif key == "omitted":
            got = [list(v) for v in got]
        elif key == "losar_year":
            want = [v or 0 for v in want]
        assert got == want, key


def test_what_the_frame_refuses():
    with pytest.raises(ValueError, match="unknown column 'lunar_dya'"):
        tsurphu.frame(D(2027, 1, 1), D(2027, 1, 2), columns=["lunar_dya"])
    with pytest.raises(tsurphu.RangeError):
        tsurphu.frame(D(1853, 1, 1), D(1853, 12, 31))
    with pytest.raises(tsurphu.RangeError):
        tsurphu.frame(numpy.array(["1800-01-01"], dtype="datetime64[D]"))
    with pytest.raises(TypeError):
        tsurphu.frame(D(2027, 1, 1))
    with pytest.raises(TypeError, match="datetime64"):
        tsurphu.frame(numpy.array([20000, 20001]))
    assert len(tsurphu.frame(D(2027, 1, 2), D(2027, 1, 1))["western"]) == 0


def test_frames_on_threads():
    want = tsurphu.frame(D(1950, 1, 1), D(2050, 12, 31))
    results = []

    def work():
        got = tsurphu.frame(D(1950, 1, 1), D(2050, 12, 31))
        results.append(all(numpy.array_equal(got[k], want[k]) for k in want))

    threads = [threading.Thread(target=work) for _ in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert results == [True] * 4
