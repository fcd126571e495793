#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""`tsurphu export days`: the CSV export read with Python's csv module, row by
row beside the JSON lines export read with the json module, over the whole
range of the calendar (with --sample, a few spans only: for the sanitizer
builds); JSON lines of both traditions beside the objects of `date --json`.

    check_days.py path/to/tsurphu [--sample]
"""
import csv
import datetime
import io
import json
import multiprocessing
import os
import subprocess
import sys
import tempfile

BIN = sys.argv[1]
SAMPLE = "--sample" in sys.argv[2:]
COLUMNS = ["western", "weekday", "julian_day", "tibetan_year", "year_name", "month",
           "month_kind", "lunar_day", "day_kind", "omitted", "mansion", "yoga", "karana",
           "festival", "notes"]
WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
ENV = dict(os.environ, LC_ALL="C")

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        if len(failures) > 20:
            report()
    return ok


def report():
    for f in failures[:20]:
        print("FAIL:", f)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    sys.exit(1 if failures else 0)


def run(*args, env=ENV):
    return subprocess.run([BIN, "export", "days", *args], capture_output=True, env=env)


def stream(*args):
    """The standard output of an export, as text lines, as it is written."""
    p = subprocess.Popen([BIN, "export", "days", *args], stdout=subprocess.PIPE, env=ENV)
    return p, io.TextIOWrapper(p.stdout, encoding="utf-8", newline="")


def expected_row(day):
    """The CSV fields the day object's values give."""
    def text(v):
        return "" if v is None else str(v)
    row = [text(day[c]) for c in COLUMNS]
    row[COLUMNS.index("omitted")] = " ".join(str(o) for o in day["omitted"])
    row[COLUMNS.index("notes")] = ", ".join(day["notes"])
    return row


def compare_span(span):
    """Every row of the CSV export of a span beside its JSON lines: the first
    and last day objects, the number of days and what was found wrong."""
    wrong = []
    csv_proc, csv_text = stream(*span)
    json_proc, json_text = stream(*span, "--format", "jsonl")
    rows = csv.reader(csv_text, strict=True)
    if next(rows) != COLUMNS:
        wrong.append(f"{span}: header row")
    first = last = None
    count = 0
    for line in json_text:
        day = json.loads(line)
        row = next(rows, None)
        if row != expected_row(day):
            wrong.append(f"{span}: {row} is not {expected_row(day)}")
            break
        if last is not None and day["julian_day"] != last["julian_day"] + 1:
            wrong.append(f"{span}: {day['western']} does not follow {last['western']}")
        if len(day["western"]) == 10:
            # The western date, its weekday and Julian day by Python's calendar.
            date = datetime.date.fromisoformat(day["western"])
            if (day["julian_day"] != date.toordinal() + 1721425 or
                    day["weekday"] != WEEKDAYS[date.weekday()]):
                wrong.append(f"{span}: Julian day or weekday of {date}")
        first = first or day
        last = day
        count += 1
    else:
        if next(rows, None) is not None:
            wrong.append(f"{span}: more CSV rows than JSON lines")
        if csv_proc.wait() != 0 or json_proc.wait() != 0:
            wrong.append(f"{span}: exit status")
    for p in (csv_proc, json_proc):
        if p.poll() is None:
            p.kill()
        p.wait()
    return first, last, count, wrong[:20]


def compare(span):
    first, last, count, wrong = compare_span(span)
    for w in wrong:
        check(False, w)
    return first, last, count


def raw_checks(span):
    """Line ends, quoting, standard output against --output FILE."""
    out = run(*span)
    check(out.returncode == 0 and out.stderr == b"", f"{span}: {out.stderr!r}")
    data = out.stdout
    check(data.count(b"\n") == data.count(b"\r\n"), f"{span}: every line ends in CR LF")
    check(b'"From 1st to 15th, Demonstration of Miracles."' in data or
          b"Demonstration" not in data, f"{span}: a festival with a comma is quoted")
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "days.csv")
        to_file = run(*span, "--output", path)
        check(to_file.returncode == 0 and to_file.stdout == b"", f"{span}: --output")
        with open(path, "rb") as f:
            check(f.read() == data, f"{span}: the file holds what standard output gets")
        check(os.listdir(d) == ["days.csv"], f"{span}: no temporary file left")
    return data


# The range: from the first day of Tibetan year 1853 to the last of 9999.
first, _, _ = compare(["--tibetan-year", "1853"])
_, last, _ = compare(["--tibetan-year", "9999"])
check(first["tibetan_year"] == 1853 and first["losar"], "the range begins with a New Year day")
check(last["tibetan_year"] == 9999, "the range ends in Tibetan year 9999")

if SAMPLE:
    spans = [["--tibetan-year", "2024"], ["--year", "2025"], ["--year", "10000"],
             ["--from", first["western"], "--to", "1853-12-31"]]
else:
    # The whole range in four spans, read side by side.
    cuts = [first["western"], "3900-01-01", "5900-01-01", "7900-01-01"]
    ends = [(datetime.date.fromisoformat(c) - datetime.timedelta(days=1)).isoformat()
            for c in cuts[1:]] + [last["western"]]
    spans = [["--from", a, "--to", b] for a, b in zip(cuts, ends)]
with multiprocessing.Pool(len(spans)) as pool:
    results = pool.map(compare_span, spans)
total = 0
for span, (f, l, n, wrong) in zip(spans, results):
    for w in wrong:
        check(False, w)
    check(n > 0, f"{span}: no days")
    total += n
if not SAMPLE:
    for (_, l, _, _), (f, _, _, _) in zip(results, results[1:]):
        check(l and f and f["julian_day"] == l["julian_day"] + 1, f"{f} follows {l}")
    check(results[0][0] == first and results[-1][1] == last and total > 2_900_000,
          f"whole range: {total} days")

# Tibetan years follow each other without a gap: each from its New Year day.
ends = []
for y in ["2023", "2024", "2025"]:
    f, l, n = compare(["--tibetan-year", y])
    check(f["losar"], f"Tibetan year {y} begins on a New Year day")
    ends.append((f, l))
for (_, l), (f, _) in zip(ends, ends[1:]):
    check(f["julian_day"] == l["julian_day"] + 1, f"{f['western']} follows {l['western']}")

# A western year at the edge of the range: the part the calendar covers.
f, l, n = compare(["--year", "1853"])
check(f == first and l["western"] == "1853-12-31", "--year 1853 begins with the range")

compare(["--tibetan-year", "2026", "--tradition", "phugpa"])
raw_checks(["--tibetan-year", "2026"])

# Every JSON line is the object `date --json` gives for that day, in both
# traditions: the first and last days of the range, the New Years of 2025
# (Tsurphu's lunar day 1 omitted) and 2026 with the doubled and omitted
# lunar days of February 2026.
def date_json(day, tradition):
    out = subprocess.run([BIN, "date", day, "--json", "--tradition", tradition],
                         capture_output=True, env=ENV)
    check(out.returncode == 0, f"date {day} --tradition {tradition}: {out.stderr!r}")
    answer = json.loads(out.stdout)
    del answer["observances"]  # the command's answer adds what the day is kept for
    return answer


for tradition in ("tsurphu", "phugpa"):
    lines = []
    for a, b in ((first["western"], "1853-02-16"), ("2025-02-24", "2025-03-04"),
                 ("2026-02-09", "2026-02-24"), ("10000-09-16", last["western"])):
        out = run("--format", "jsonl", "--tradition", tradition, "--from", a, "--to", b)
        check(out.returncode == 0, f"jsonl {a} {b} {tradition}")
        lines += [json.loads(line) for line in out.stdout.decode("utf-8").splitlines()]
    check(len(lines) >= 30, f"{tradition}: {len(lines)} lines")
    check(any(d["day_kind"] != "normal" for d in lines) and any(d["omitted"] for d in lines),
          f"{tradition}: the sample holds doubled and omitted lunar days")
    for day in lines:
        check(day == date_json(day["western"], tradition),
              f"{tradition} {day['western']}: the JSON line is not the day object")

# Spans refused: nothing on standard output, status 2, a reason on standard error.
before = (datetime.date.fromisoformat(first["western"]) - datetime.timedelta(days=1)).isoformat()
for span in (["--from", before, "--to", "1853-03-01"], ["--year", "1852"],
             ["--tibetan-year", "10000"], ["--from", "2026-01-02", "--to", "2026-01-01"],
             ["--from", "2026-01-01"], ["--year", "2026", "--tibetan-year", "2026"], [],
             ["--year", "2026", "--format", "xml"], ["--from", "2026-02-30", "--to", "2026-03-01"]):
    out = run(*span)
    check(out.returncode == 2 and out.stdout == b"" and out.stderr.startswith(b"tsurphu: "),
          f"{span}: {out.returncode} {out.stderr!r}")

report()
