#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Python's reading costs, medians of 5 rounds in one run:
  - tsurphu.day_of(d).lunar_day per call, over 100,000 random days of the
    range, beside day_of(d) alone;
  - the days of 1900-2100 as a pandas DataFrame: tsurphu.frame() and
    pandas.DataFrame(frame), against running `tsurphu export days` for
    the same span and pandas.read_csv of its output.

    PYTHONPATH=build/release/python/module bench/python_values_speed.py [PROGRAM]

PROGRAM is the built program (default build/release/tsurphu); numpy and
pandas are Debian's python3-numpy and python3-pandas."""
import datetime
import io
import random
import statistics
import subprocess
import sys
import time

import pandas

import tsurphu

program = sys.argv[1] if len(sys.argv) > 1 else "build/release/tsurphu"
rng = random.Random(1852)
first, last = tsurphu.first_day(), tsurphu.last_day()
days = [first + datetime.timedelta(days=rng.randrange((last - first).days + 1)) for _ in range(100_000)]
start, end = datetime.date(1900, 1, 1), datetime.date(2100, 12, 31)


def per_call(body):
    t = time.perf_counter()
    body()
    return (time.perf_counter() - t) / len(days) * 1e6


def read_field():
    day_of = tsurphu.day_of
    for d in days:
        day_of(d).lunar_day


def call_only():
    day_of = tsurphu.day_of
    for d in days:
        day_of(d)


def timed(body):
    t = time.perf_counter()
    body()
    return time.perf_counter() - t


def by_export():
    out = subprocess.run([program, "export", "days", "--from", str(start), "--to", str(end)],
                         check=True, capture_output=True).stdout
    pandas.read_csv(io.BytesIO(out))


rounds = {"day_of(d).lunar_day, us": [], "day_of(d), us": [], "frame(1900..2100), s": [],
          "DataFrame(frame(1900..2100)), s": [], "export days + read_csv, s": []}
for _ in range(5):
    rounds["day_of(d).lunar_day, us"].append(per_call(read_field))
    rounds["day_of(d), us"].append(per_call(call_only))
    rounds["frame(1900..2100), s"].append(timed(lambda: tsurphu.frame(start, end)))
    rounds["DataFrame(frame(1900..2100)), s"].append(
        timed(lambda: pandas.DataFrame(tsurphu.frame(start, end))))
    rounds["export days + read_csv, s"].append(timed(by_export))
for name, values in rounds.items():
    print(f"{name:36} {statistics.median(values):.4f}")
