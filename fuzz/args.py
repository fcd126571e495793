#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Random command lines for the commands, run under the sanitizer build.

    fuzz/args.py path/to/tsurphu [--seconds N] [--seed S]

Each run is a command line made of the program's own words and of numbers
and dates near the edges of what a type holds (a year of 32768, a day of
2^31, a month of -0), run in a scratch folder.  Every run must end with
status 0, 1 or 2 and no sanitizer report; a usage error leaves standard
output empty and ends in the hint; an answer is the answer to the question
asked (the date given, the lunar date given, the years given); and a
message names no year that the command line did not hold, except the ends
of the range.  The seed is printed, and --seed runs the same lines again.
"""
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time

BIN = os.path.abspath(sys.argv[1])
SECONDS = 30.0
SEED = int(time.time() * 1000) % 1_000_000_007
args = sys.argv[2:]
while args:
    flag, value = args[0], args[1]
    if flag == "--seconds":
        SECONDS = float(value)
    elif flag == "--seed":
        SEED = int(value)
    else:
        raise SystemExit(f"unknown option {flag}")
    args = args[2:]

EDGE_NUMBERS = ["0", "1", "7", "12", "13", "29", "30", "31", "32", "1852", "1853", "2026",
                "9999", "10000", "10001", "32767", "32768", "65535", "65536", "67562", "99999",
                "2147483647", "2147483648", "4294967296", "4294967301", "9223372036854775807",
                "9223372036854775808", "99999999999999999999", "-1", "-0", "+1", "01", "0x10",
                "1e3", "", " 1", "١٢"]
RANGE_YEARS = {"1853", "1854", "9999", "10000"}


def number(rng):
    if rng.random() < 0.6:
        return rng.choice(EDGE_NUMBERS)
    return str(rng.randint(-40000, 120000))


def year_text(rng):
    r = rng.random()
    if r < 0.5:
        return str(rng.randint(1800, 10100))
    if r < 0.8:
        return str(rng.choice([32767, 32768, 65535, 65536, 67562, 99999, 10000, 10001, 1852, 1853]))
    return number(rng)


def date_text(rng):
    if rng.random() < 0.1:
        return rng.choice(["today", "tomorrow", "+40", "-9999999", "+99999999999", "2026-02-30",
                           "2026/02/18", "18/02/2026", "03.02.2026", "", "-2026-01-01"])
    return f"{year_text(rng)}-{rng.randint(0, 13):02}-{rng.randint(0, 32):02}"


def month_text(rng):
    return f"{year_text(rng)}-{rng.randint(0, 13):02}"


def command_line(rng):
    """A command line and what its answer must say, if it succeeds."""
    kind = rng.choice(["date", "western", "month", "losar", "export", "print", "calendar",
                       "new-years", "noise"])
    extra = []
    if rng.random() < 0.3:
        extra += ["--tradition", rng.choice(["tsurphu", "phugpa", "x"])]
    if kind == "date":
        d = date_text(rng)
        return ["date", d, "--json"] + extra, ("date", d)
    if kind == "western":
        y, m, d = year_text(rng), number(rng) if rng.random() < 0.3 else str(rng.randint(0, 13)), \
            number(rng) if rng.random() < 0.3 else str(rng.randint(0, 31))
        kinds = rng.choice([[], ["--intercalary"], ["--delayed"]])
        return ["western", y, m, d, "--json"] + kinds + extra, ("western", y, m, d)
    if kind == "month":
        m = month_text(rng)
        return ["month", m, "--json"] + extra, ("month", m)
    if kind == "losar":
        a = year_text(rng)
        b = year_text(rng) if rng.random() < 0.5 else a
        return ["losar", a, b, "--json"] + extra, ("losar", a, b)
    if kind == "export":
        what = rng.choice(["days", "events"])
        span = rng.choice([["--year", year_text(rng)], ["--tibetan-year", year_text(rng)],
                           ["--from", date_text(rng), "--to", date_text(rng)]])
        return ["export", what] + span + extra, None
    if kind == "print":
        return ["print", year_text(rng)] + extra, None
    if kind in ("calendar", "new-years"):
        # One year at most: the files go to the scratch folder.
        y = year_text(rng)
        return [kind, y, y], None
    words = ["date", "western", "month", "losar", "export", "days", "events", "--json",
             "--from", "--to", "--year", "-o", "--help", "\x1b[31m", "\x07", "%n%s"]
    return [rng.choice(words + EDGE_NUMBERS) for _ in range(rng.randint(1, 5))], None


def digits(text):
    return text.lstrip("0") or "0"


def answer_faults(expect, out):
    """What is wrong with the answer to the question asked, if anything."""
    if expect is None:
        return None
    data = json.loads(out)
    what = expect[0]
    if what == "date":
        if not re.fullmatch(r"\d{4,5}-\d\d-\d\d", expect[1]):  # a day counted from today
            return None
        return None if data["western"] == expect[1] else f"answered {data['western']}"
    if what == "month":
        wrong = [d["western"] for d in data if not d["western"].startswith(expect[1] + "-")]
        return f"days {wrong[:3]} outside the month" if wrong or not data else None
    if what == "western":
        _, y, m, d = expect
        # The day itself, or for an omitted lunar day the civil day within
        # which it falls (named by the lunar day after it).
        wrong = [o for o in data
                 if (str(o["tibetan_year"]), str(o["month"]), str(o["lunar_day"]))
                 != (digits(y), digits(m), digits(d)) and int(digits(d)) not in o["omitted"]]
        return f"answered {wrong[0]['western']}" if wrong or not data else None
    if what == "losar":
        years = [o["year"] for o in data]
        first, last = int(expect[1]), int(expect[2])
        return None if years == list(range(first, last + 1)) else f"years {years[:3]}..."
    return None


def foreign_years(line, err):
    """Years of four or more digits a message names that the command line
    did not hold (nor the range's ends)."""
    typed = " ".join(line)
    first = err.split("\n", 1)[0]
    # A royal year typed is named with its Tibetan year, 127 before it.
    royal = {str(int(t) - 127) for t in re.findall(r"\d{4,9}", typed)}
    return [y for y in re.findall(r"-?\d{4,}", first)
            if y.lstrip("-") not in RANGE_YEARS and y.lstrip("-") not in typed and
            y.lstrip("-") not in royal]


# fontconfig's own leaks while it reads its configuration (the PDF writer's),
# as the print tests suppress them.
LSAN = "suppressions=" + os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "print",
                                      "tests", "lsan.supp")


def one_run(seed):
    rng = random.Random(seed)
    line, expect = command_line(rng)
    with tempfile.TemporaryDirectory(prefix="tsurphu-args-") as scratch:
        env = dict(os.environ, SOURCE_DATE_EPOCH="1700000000", TZ="UTC0", LSAN_OPTIONS=LSAN)
        env.pop("NO_COLOR", None)
        try:
            p = subprocess.run([BIN] + line, cwd=scratch, env=env, stdin=subprocess.DEVNULL,
                               capture_output=True, timeout=120)
        except subprocess.TimeoutExpired:
            return seed, line, "no answer within 120 s"
    out, err = p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")
    if p.returncode not in (0, 1, 2):
        return seed, line, f"status {p.returncode}: {err[-500:]}"
    for report in ("runtime error:", "AddressSanitizer", "LeakSanitizer"):
        if report in err:
            return seed, line, err[-2000:]
    if p.returncode == 2:
        if out or "for more information." not in err:
            return seed, line, f"usage error with output or without the hint: {err!r}"
        foreign = foreign_years(line, err)
        if foreign:
            return seed, line, f"the message names years {foreign}: {err!r}"
    if p.returncode == 0:
        try:
            fault = answer_faults(expect, out)
        except (ValueError, KeyError, TypeError) as e:
            fault = f"unreadable answer ({e})"
        if fault:
            return seed, line, fault
    return None


def main():
    print(f"fuzz/args.py: seed {SEED}, {SECONDS:.0f} s", flush=True)
    master = random.Random(SEED)
    deadline = time.monotonic() + SECONDS
    runs, faults = 0, []
    workers = max(1, min(os.cpu_count() or 2, 8))
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        pending = set()
        while time.monotonic() < deadline and len(faults) < 10:
            while len(pending) < 2 * workers:
                pending.add(pool.submit(one_run, master.randrange(1 << 62)))
            done, pending = concurrent.futures.wait(
                pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for f in done:
                runs += 1
                if f.result():
                    faults.append(f.result())
        for f in concurrent.futures.as_completed(pending):
            runs += 1
            if f.result():
                faults.append(f.result())
    for seed, line, what in faults:
        print(f"FAULT (run seed {seed}): tsurphu {' '.join(repr(a) for a in line)}\n  {what}")
    print(f"fuzz/args.py: {runs} command lines, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
