#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Calls per second from Python: tsurphu.day_of over random days beside
python3-convertdate's Hebrew conversion (convertdate.hebrew.from_gregorian)
on the same days, in one run, rounds taken in turn (median of 5 rounds).

    PYTHONPATH=build/release/python/module bench/python_speed.py [DAYS]

python3-convertdate is for this script only (apt-get install
python3-convertdate); no test needs it."""
import datetime
import random
import statistics
import sys
import time

import tsurphu
from convertdate import hebrew

count = int(sys.argv[1]) if len(sys.argv) > 1 else 100_000
rng = random.Random(1852)
first, last = tsurphu.first_day(), tsurphu.last_day()
days = [first + datetime.timedelta(days=rng.randrange((last - first).days + 1)) for _ in range(count)]
parts = [(d.year, d.month, d.day) for d in days]


def run_tsurphu():
    day_of = tsurphu.day_of
    for d in days:
        day_of(d)


def run_hebrew():
    from_gregorian = hebrew.from_gregorian
    for y, m, d in parts:
        from_gregorian(y, m, d)


rates = {"tsurphu.day_of": [], "convertdate.hebrew.from_gregorian": []}
for _ in range(5):
    for name, body in (("tsurphu.day_of", run_tsurphu), ("convertdate.hebrew.from_gregorian", run_hebrew)):
        start = time.perf_counter()
        body()
        rates[name].append(count / (time.perf_counter() - start))
for name, r in rates.items():
    print(f"{name:36} {statistics.median(r):>10,.0f} calls/s  (rounds {min(r):,.0f} to {max(r):,.0f})")
ratio = statistics.median(rates["tsurphu.day_of"]) / statistics.median(rates["convertdate.hebrew.from_gregorian"])
print(f"tsurphu.day_of / hebrew.from_gregorian: {ratio:.2f}")
