#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks of `tsurphu print` through the built program.

    print_check.py cli|data|browser|tibetan|lunar --tsurphu BIN --out DIR

cli      the command line: usage errors, --output, reproducible bytes
         without --mark-today, today from SOURCE_DATE_EPOCH with it;
data     the cells' data against `tsurphu export days --format jsonl` (the
         grey days' lunar days and the moon's phases too), weeks from
         Sunday or Monday, and tidy's verdict on the HTML, for years across
         the range and both traditions;
browser  the file printed to PDF by headless Chromium: an opening page and
         twelve A4 landscape pages, each with its month's name, the New
         Year on its page; thirteen letter pages with --paper letter; the
         Tibetan year 2027 (a doubled month) on thirteen pages; a PNG of the
         New Year's page is kept in DIR for a person to look at.
tibetan  the bilingual pages (the default) and those of --lang bo (with
         --embed-font) printed to PDF: a Tibetan font embedded, and every page's Tibetan months and
         the New Year's ལོ་གསར read back by pdftotext, the expected Tibetan
         made from the Wylie by the tests' own EWTS reader; --embed-font
         carries the font file itself in the one HTML file.  PNGs of the New
         Year's pages are kept in DIR.

lunar    `--tibetan-year`: every cell's lunar day, western date, doubled and
         omitted day and month against the day objects, one page per
         Tibetan month, tidy's verdict.

Exits 77 (a skip for ctest) when a tool a mode needs is missing.
"""

import argparse
import calendar
import datetime
import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
# Each anniversary's word of its own (the file's comments say where each falls).
ANNIVERSARIES = os.path.join(HERE, "anniversaries")
MARKERS = ["Rinchenling", "Drolmakyi", "Yeshegyaltsen"]
MONTHS = list(calendar.month_name)[1:]


class Failures:
    def __init__(self):
        self.count = 0

    def check(self, ok, message):
        if not ok:
            self.count += 1
            print("FAIL: " + message, file=sys.stderr)
        return ok


TIBETAN_DIGITS = str.maketrans("0123456789", "".join(chr(0x0F20 + i) for i in range(10)))


def epoch_of(year, month, day, hour=12):
    return str(calendar.timegm((year, month, day, hour, 0, 0)))


def run(args, env=None, **kw):
    full = dict(os.environ)
    full.pop("SOURCE_DATE_EPOCH", None)
    # No anniversaries file of the user's: the tests name theirs.
    full["XDG_CONFIG_HOME"] = os.path.join(tempfile.gettempdir(), "tsurphu-no-such-config")
    full.update(env or {})
    return subprocess.run(args, env=full, capture_output=True, timeout=300, **kw)


class Cells(html.parser.HTMLParser):
    """The cells of the pages (<div class="cell ...">, the days and the
    fillers): their attributes, their section's month as "section" and
    their text as "text"."""

    def __init__(self):
        super().__init__()
        self.month = None
        self.months = []
        self.cells = []
        self.inside = None
        self.depth = 0  # of <div> within the cell

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        classes = (a.get("class") or "").split()
        if self.inside is not None:
            self.depth += tag == "div"
        elif tag == "section" and "month" in classes:
            self.month = a.get("data-month")
            self.months.append(self.month)
        elif tag == "section" and "opening" in classes:
            self.months.append("opening")
        elif tag == "div" and "cell" in classes:
            a["section"] = self.month
            a["text"] = ""
            self.cells.append(a)
            self.inside = a
            self.depth = 0

    def handle_endtag(self, tag):
        if self.inside is None or tag != "div":
            return
        if self.depth == 0:
            self.inside = None
        else:
            self.depth -= 1

    def handle_data(self, data):
        if self.inside is not None:
            self.inside["text"] += data


def cells_of(text):
    parser = Cells()
    parser.feed(text)
    return parser


def print_year(tsurphu, year, tradition="tsurphu", env=None, args=()):
    r = run([tsurphu, "print", "--format", "html", str(year), "--tradition", tradition, *args],
            env=env or {"SOURCE_DATE_EPOCH": epoch_of(2000, 1, 1)})
    if r.returncode != 0:
        raise SystemExit("tsurphu print %s failed: %s" % (year, r.stderr.decode()))
    return r.stdout.decode("utf-8")


# --- cli ---------------------------------------------------------------------

def check_cli(tsurphu, out, f):
    # A font is read only from a regular file of a font's size: a device is
    # never read to its end, a FIFO without a writer never waited on.
    fifo = os.path.join(out, "font-fifo")
    if not os.path.exists(fifo):
        os.mkfifo(fifo)
    bad_anniversaries = os.path.join(out, "anniversaries-bad")
    with open(bad_anniversaries, "w") as fh:
        fh.write("# a month 13\n13/1 Nothing\n")
    # Refused before anything is written: status 2, a reason, no data.
    for args, reason in [
        (["2026", "--embed-font", "/dev/zero"], "/dev/zero is not a regular file"),
        (["2026", "--embed-font", fifo], "is not a regular file"),
        (["2026", "--embed-font", out], "not a regular file"),
        (["1853"], "1854 to 9999"),       # covered only from February
        (["10000"], "1854 to 9999"),      # covered only to March
        (["0"], "1854 to 9999"),
        (["99999999999"], "1854 to 9999"),
        (["abc"], "not a number"),
        (["2026", "--tradition", "other"], "tradition"),
        (["2026", "--lang", "fr"], "unknown language 'fr'"),
        (["2026", "--embed-font", __file__], "is not a font file"),
        (["2026", "--embed-font", "/no/such/font.ttf"], "cannot read /no/such/font.ttf"),
        ([], "YEAR"),
        # A choice misspelt: the nearest value, in any case.
        (["2026", "--paper", "a5"], "did you mean 'a4'"),
        (["2026", "--paper", "LETTR"], "did you mean 'letter'"),
        (["2026", "--paper", "b0"], "use a4 or letter"),
        # An anniversaries file named that is not there, or a line of it
        # that is no anniversary: its file and line.
        (["2026", "--anniversaries", "/no/such/file"], "/no/such/file"),
        (["2026", "--anniversaries", bad_anniversaries], bad_anniversaries + ":2:"),
    ]:
        r = run([tsurphu, "print", "--format", "html"] + args)
        label = "print " + " ".join(args)
        f.check(r.returncode == 2, "%s: status %d, not 2" % (label, r.returncode))
        f.check(r.stdout == b"", label + ": wrote data")
        f.check(reason in r.stderr.decode(), "%s: %r not in %r" % (label, reason, r.stderr))

    # The choices in any case give the same pages as in small letters.
    small = run([tsurphu, "print", "--format", "html", "2026", "--paper", "letter"])
    for args in [["--format", "html", "--paper", "Letter"], ["--paper", "LETTER", "--format", "HTML"]]:
        r = run([tsurphu, "print", "2026"] + args)
        f.check(r.returncode == 0 and r.stdout == small.stdout, "print %s: not the letter pages %r" %
                (" ".join(args), r.stderr))
    r = run([tsurphu, "print", "2026", "--format", "htm"])
    f.check(r.returncode == 2 and r.stdout == b"" and "did you mean 'html'" in r.stderr.decode(),
            "--format htm: %d %r" % (r.returncode, r.stderr))
    check_anniversary_cells(tsurphu, out, f)

    r = run([tsurphu, "print", "--format", "html", "--help"])
    helptext = r.stdout.decode()
    f.check(r.returncode == 0, "--help failed")
    for word in ["1854 to 9999", "SOURCE_DATE_EPOCH", "--output", "--tradition", "--lang",
                 "--embed-font", "Tibetan Machine Uni", "--mark-today", "--tibetan-year"]:
        f.check(word in helptext, "--help lacks " + word)

    # The same bytes on standard output and in the file, in any locale.
    env = {"SOURCE_DATE_EPOCH": epoch_of(2026, 3, 5)}
    path = os.path.join(out, "cli-2026.html")
    if os.path.exists(path):
        os.remove(path)
    first = run([tsurphu, "print", "--format", "html", "2026"], env=env)
    f.check(first.returncode == 0 and first.stderr == b"", "print 2026: %r" % first.stderr)
    again = run([tsurphu, "print", "--format", "html", "2026", "--output", path],
                env=dict(env, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8"))
    f.check(again.returncode == 0 and again.stdout == b"", "--output: wrote to stdout")
    with open(path, "rb") as fh:
        f.check(fh.read() == first.stdout, "--output or another locale changed the bytes")

    # Without --mark-today the file depends on its arguments only: the
    # same bytes whatever the time and SOURCE_DATE_EPOCH, and no today.
    plain = print_year(tsurphu, 2026, env={"TZ": "UTC0"})
    for env in ({"SOURCE_DATE_EPOCH": epoch_of(2026, 3, 5)}, {"TZ": "XXX-14"},
                {"SOURCE_DATE_EPOCH": "yesterday"}):
        f.check(print_year(tsurphu, 2026, env=env) == plain, "%s changed the file" % env)
    f.check(not [c for c in cells_of(plain).cells if "today" in (c.get("class") or "").split()]
            and ">Today<" not in plain, "a today without --mark-today")

    # With it, today is the day of SOURCE_DATE_EPOCH, in UTC, and only when
    # on a page.
    for epoch, expected in [(epoch_of(2026, 3, 5, 23), ["2026-03-05"]),
                            (epoch_of(2026, 12, 31, 0), ["2026-12-31"]),
                            (epoch_of(2025, 12, 31, 23), [])]:
        page = cells_of(print_year(tsurphu, 2026, env={"SOURCE_DATE_EPOCH": epoch},
                                   args=["--mark-today"]))
        today = [c.get("data-date") for c in page.cells
                 if "today" in (c.get("class") or "").split()]
        f.check(today == expected, "SOURCE_DATE_EPOCH=%s: today %s" % (epoch, today))

    # A SOURCE_DATE_EPOCH that is no time stamp is a usage error (status 2);
    # a file that cannot be made, status 1.  Either way, no file.
    bad = os.path.join(out, "cli-bad.html")
    for env, target, status in [({"SOURCE_DATE_EPOCH": "yesterday"}, bad, 2),
                                ({}, os.path.join(out, "no-such-folder", "x.html"), 1)]:
        r = run([tsurphu, "print", "--format", "html", "2026", "--mark-today", "--output", target], env=env)
        f.check(r.returncode == status, "%s %s: status %d" % (env, target, r.returncode))
        f.check(not os.path.exists(target), target + " was written")


def anniversary_days(tsurphu, year):
    """Each marker of ANNIVERSARIES and the civil days it is kept on in
    western year `year`, as `observances` places them."""
    r = run([tsurphu, "observances", str(year), "--anniversaries", ANNIVERSARIES, "--json"])
    assert r.returncode == 0, r.stderr
    found = {m: [] for m in MARKERS}
    for o in json.loads(r.stdout):
        for m in MARKERS:
            if m in o["summary"]:
                found[m].append(o["first_day"])
    return found


def check_anniversary_cells(tsurphu, out, f):
    # Each anniversary in the cell of the day `observances` keeps it on, and
    # in no other; from --anniversaries and from the usual place alike.
    expected = anniversary_days(tsurphu, 2027)
    f.check(all(len(d) == 1 for d in expected.values()), "observances 2027: %s" % expected)
    config = os.path.join(out, "config")
    os.makedirs(os.path.join(config, "tsurphu"), exist_ok=True)
    shutil.copy(ANNIVERSARIES, os.path.join(config, "tsurphu", "anniversaries"))
    for label, args, env in [("--anniversaries", ["--anniversaries", ANNIVERSARIES], None),
                             ("XDG_CONFIG_HOME", [], {"XDG_CONFIG_HOME": config})]:
        for lang in ["en", "bo"]:
            page = print_year(tsurphu, 2027, env=env, args=args + ["--lang", lang])
            cells = cells_of(page).cells
            for m, days in expected.items():
                where = sorted(c.get("data-date") for c in cells if m in c["text"])
                f.check(where == days, "%s --lang %s: %s in the cells of %s, not %s" %
                        (label, lang, m, where, days))
    plain = print_year(tsurphu, 2027)
    f.check(not any(m in plain for m in MARKERS), "anniversaries printed without a file")
    # The Tibetan year's pages: each in the cell of the day `observances
    # --tibetan-year` keeps it on.
    r = run([tsurphu, "observances", "--tibetan-year", "2027", "--anniversaries", ANNIVERSARIES,
             "--json"])
    kept = {m: sorted(o["first_day"] for o in json.loads(r.stdout) if m in o["summary"])
            for m in MARKERS}
    for lang in ["en", "bo"]:
        r = run([tsurphu, "print", "--format", "html", "--tibetan-year", "2027", "--lang", lang,
                 "--anniversaries", ANNIVERSARIES])
        cells = cells_of(r.stdout.decode("utf-8")).cells
        for m, days in kept.items():
            where = sorted(c.get("data-date") for c in cells if m in c["text"])
            f.check(where == days and len(days) == 1,
                    "--tibetan-year 2027 --lang %s: %s in the cells of %s, not %s" %
                    (lang, m, where, days))


# --- data --------------------------------------------------------------------

def library_days(tsurphu, year, tradition):
    r = run([tsurphu, "export", "days", "--year", str(year), "--format", "jsonl",
             "--tradition", tradition])
    if r.returncode != 0:
        raise SystemExit("export days failed: " + r.stderr.decode())
    return [json.loads(line) for line in r.stdout.decode().splitlines() if line]


def library_span(tsurphu, first, last, tradition):
    r = run([tsurphu, "export", "days", "--from", first, "--to", last, "--format", "jsonl",
             "--tradition", tradition])
    if r.returncode != 0:
        raise SystemExit("export days failed: " + r.stderr.decode())
    return {d["western"]: d for d in map(json.loads, r.stdout.decode().splitlines())}


def check_data(tsurphu, out, f):
    tidy = shutil.which("tidy")
    seen = set()
    for year, tradition in [(2026, "tsurphu"), (1854, "tsurphu"), (9999, "tsurphu"),
                            (2024, "tsurphu"), (2026, "phugpa")]:
        where = "%d %s" % (year, tradition)
        text = print_year(tsurphu, year, tradition)
        page = cells_of(text)
        f.check(page.months == ["opening"] + ["%d-%02d" % (year, m) for m in range(1, 13)],
                where + ": sections " + str(page.months))
        days = [c for c in page.cells if "data-date" in c]
        fillers = [c for c in page.cells if "data-date" not in c]
        f.check(all("filler" in c["class"].split() for c in fillers)
                and all(not any(k.startswith("data-") for k in c) for c in fillers),
                where + ": a filler cell carries data")
        f.check(all(c["data-date"][:7] == c["section"] for c in days),
                where + ": a day on another month's page")
        lib = library_days(tsurphu, year, tradition)
        f.check([c["data-date"] for c in days] == [d["western"] for d in lib],
                where + ": the days differ from the library's")
        # The grey days of the months around carry their lunar days: those
        # before a page's first day, then those after its last.
        wide = library_span(tsurphu, "%d-12-25" % (year - 1) if year > 1854 else "1853-12-25",
                            "%d-01-07" % (year + 1), tradition)
        for m in range(1, 13):
            cells = [c for c in page.cells if c["section"] == "%d-%02d" % (year, m)]
            first = datetime.date(year, m, 1)
            lead = next(i for i, c in enumerate(cells) if "data-date" in c)
            for i, c in enumerate(cells):
                if "data-date" in c:
                    continue
                try:
                    when = first + datetime.timedelta(days=i - lead)
                except OverflowError:  # in the year 10000, which Python's dates lack
                    continue
                d = wide.get(when.isoformat())
                # (The lunar day in Tibetan digits, as the page's own days.)
                lunar = str(d["lunar_day"]).translate(TIBETAN_DIGITS) if d else ""
                f.check(d is not None and c["text"] == "%d%s" % (when.day, lunar),
                        "%s: grey %s shows %r" % (where, when, c["text"]))
        # The moon's phases: a glyph on the lunar days 30, 8, 15 and 23
        # (the first civil day of a doubled one, and the day within which
        # an omitted one falls), none on other days.
        glyphs = {30: "\u25cf", 8: "\u25d0", 15: "\u25cb", 23: "\u25d1"}
        for c, d in zip(days, lib):
            phases = ([d["lunar_day"]] if d["day_kind"] != "second" else []) + d["omitted"]
            want = "".join(glyphs[n] for n in phases if n in glyphs)
            got = "".join(ch for ch in c["text"] if ch in glyphs.values())
            f.check(got == want, "%s %s: phases %r, not %r" % (where, d["western"], got, want))
        for c, d in zip(days, lib):
            want = {"data-lunar-day": str(d["lunar_day"])}
            if d["month_kind"] != "normal":
                want["data-month-kind"] = d["month_kind"]
            if d["day_kind"] != "normal":
                want["data-day-kind"] = d["day_kind"]
            if d["omitted"]:
                want["data-omitted"] = " ".join(str(n) for n in d["omitted"])
            got = {k: v for k, v in c.items() if k.startswith("data-") and k != "data-date"}
            f.check(got == want, "%s %s: %s, library %s" % (where, d["western"], got, want))
            seen.update(k for k in want if k != "data-lunar-day")
            f.check(("New Year" in c["text"]) == d["losar"],
                    "%s %s: New Year label" % (where, d["western"]))
        if tidy:
            path = os.path.join(out, "data-%d-%s.html" % (year, tradition))
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
            r = run([tidy, "-q", "-e", path])
            f.check(r.returncode == 0, "%s: tidy: %s" % (where, r.stderr.decode()))
    # Weeks from Monday: each month's first day in its weekday's column.
    for args, start in (([], 6), (["--monday"], 0)):
        page = cells_of(print_year(tsurphu, 2026, args=args))
        for m in range(1, 13):
            cells = [c for c in page.cells if c["section"] == "2026-%02d" % m]
            lead = next(i for i, c in enumerate(cells) if "data-date" in c)
            f.check(len(cells) % 7 == 0 and lead == (datetime.date(2026, m, 1).weekday() - start) % 7,
                    "%s: month %d begins in column %d" % (args, m, lead))
        text = print_year(tsurphu, 2026, args=args)
        first = text.index('<div class="weekday">') + len('<div class="weekday">')
        words = re.sub(r"<[^>]+>", " ", text[first:]).split()
        f.check(words[0] == ("Monday" if args else "Sunday"), "%s: weekday row" % args)

    f.check(seen == {"data-month-kind", "data-day-kind", "data-omitted"},
            "the years checked lack a doubled month or day or an omitted day: %s" % seen)
    if not tidy:
        print("tidy not found: the HTML was not validated", file=sys.stderr)
        return SKIP
    return 0


# --- lunar: the Tibetan year's pages -----------------------------------------

def month_key(year, month, kind):
    return "%d-%02d%s" % (year, month, {"normal": "", "intercalary": "i", "delayed": "d"}[kind])


def expected_lunar_cells(tsurphu, year, tradition):
    """The lunar days of Tibetan year `year` in the order they fall, from the
    day objects: (month key, lunar day, western date, day kind, omitted)."""
    ny = [json.loads(run([tsurphu, "losar", str(y), "--json", "--tradition", tradition]
                         ).stdout)[0]["day"]["western"] for y in (year, year + 1)]
    start = max(datetime.date.fromisoformat(ny[0]) - datetime.timedelta(days=1),
                datetime.date(1853, 2, 9)).isoformat()  # the first day of the range
    days = list(library_span(tsurphu, start, ny[1], tradition).values())
    cells = []
    for i, d in enumerate(days):
        own = (d["tibetan_year"], d["month"], d["month_kind"])
        cells.append((own, d["lunar_day"], d["western"], d["day_kind"], False))
        for o in d["omitted"]:
            if o > d["lunar_day"]:
                cells.append((own, o, d["western"], "normal", True))
            elif i + 1 < len(days):
                n = days[i + 1]
                cells.append(((n["tibetan_year"], n["month"], n["month_kind"]), o, d["western"],
                              "normal", True))
    return [(month_key(*m), n, w, k, o) for m, n, w, k, o in cells if m[0] == year]


def tibetan_cells(text):
    page = cells_of(text)
    got = [(c.get("data-month"), int(c["data-lunar-day"]), c["data-date"],
            c.get("data-day-kind", "normal"), "data-omitted" in c) for c in page.cells]
    return page, got


def check_lunar(tsurphu, out, f):
    tidy = shutil.which("tidy")
    covered = set()
    for year, tradition in [(2026, "tsurphu"), (2027, "tsurphu"), (2025, "tsurphu"),
                            (2027, "phugpa"), (1853, "tsurphu")]:
        where = "Tibetan year %d %s" % (year, tradition)
        r = run([tsurphu, "print", "--format", "html", "--tibetan-year", str(year), "--tradition", tradition])
        if not f.check(r.returncode == 0, "%s: %r" % (where, r.stderr)):
            continue
        text = r.stdout.decode()
        want = expected_lunar_cells(tsurphu, year, tradition)
        page, got = tibetan_cells(text)
        f.check(got == want, "%s: cells differ at %s" % (
            where, next(((g, w) for g, w in zip(got, want) if g != w), (len(got), len(want)))))
        months = list(dict.fromkeys(m for m, *_ in want))
        f.check(page.months == months, "%s: pages %s" % (where, page.months))
        f.check(all(c.get("section") == c.get("data-month") for c in page.cells),
                where + ": a lunar day on another month's page")
        f.check(len(months) in (12, 13), "%s: %d months" % (where, len(months)))
        covered.update(k for _, _, _, k, o in want if k != "normal")
        covered.update("omitted" for *_, o in want if o)
        covered.update("doubled month" for m in months if m.endswith("i"))
        # The New Year and the festivals marked on their lunar days.
        first = next(c for c in page.cells if c["data-lunar-day"] == "1")
        f.check("New Year" in first["text"], where + ": no New Year on lunar day 1")
        if tidy:
            path = os.path.join(out, "tibetan-%d-%s.html" % (year, tradition))
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
            t = run([tidy, "-q", "-e", path])
            f.check(t.returncode == 0, "%s: tidy: %s" % (where, t.stderr.decode()[:500]))
    f.check(covered == {"first", "second", "omitted", "doubled month"},
            "the Tibetan years checked hold only %s" % covered)
    for args, reason in [(["2026", "--tibetan-year", "2026"], "not both"),
                         (["--tibetan-year", "10000"], "outside the calendar's range")]:
        r = run([tsurphu, "print", "--format", "html"] + args)
        f.check(r.returncode == 2 and r.stdout == b"" and reason in r.stderr.decode(),
                "print %s: %d %r" % (args, r.returncode, r.stderr))
    return 0 if tidy else SKIP


# --- browser -----------------------------------------------------------------

def find_chromium():
    for candidate in [os.environ.get("CHROMIUM"), "chromium", "chromium-browser"]:
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    return None


def check_browser(tsurphu, out, f):
    chromium = find_chromium()
    tools = {t: shutil.which(t) for t in ["pdfinfo", "pdftotext", "pdftoppm"]}
    if not chromium or not all(tools.values()):
        print("skipped: chromium or poppler-utils not found", file=sys.stderr)
        return SKIP

    year = 2026
    html_path = os.path.join(out, "print-%d.html" % year)
    pdf_path = os.path.join(out, "print-%d.pdf" % year)
    for p in [html_path, pdf_path]:
        if os.path.exists(p):
            os.remove(p)
    r = run([tsurphu, "print", "--format", "html", str(year), "--mark-today", "--output", html_path],
            env={"SOURCE_DATE_EPOCH": epoch_of(year, 2, 20)})
    if r.returncode != 0:
        raise SystemExit("tsurphu print failed: " + r.stderr.decode())
    with open(html_path, encoding="utf-8") as fh:
        page = cells_of(fh.read())
    losar = [c["data-date"] for c in page.cells if "losar" in (c.get("class") or "").split()]
    f.check(len(losar) == 1, "New Year cells: %s" % losar)

    with tempfile.TemporaryDirectory() as profile:
        args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--user-data-dir=" + profile]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        args += ["--no-pdf-header-footer", "--print-to-pdf=" + pdf_path,
                 "file://" + os.path.abspath(html_path)]
        r = run(args)
    if not f.check(r.returncode == 0 and os.path.exists(pdf_path),
                   "chromium made no PDF: " + r.stderr.decode()[-2000:]):
        return 1

    info = run([tools["pdfinfo"], pdf_path]).stdout.decode()
    fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
    f.check(fields.get("Pages", "").strip() == "13", "pages: " + fields.get("Pages", "?"))
    size = fields.get("Page size", "").split()
    f.check(len(size) >= 3 and abs(float(size[0]) - 841.9) < 2 and abs(float(size[2]) - 595.3) < 2,
            "not A4 landscape: " + fields.get("Page size", "?"))

    losar_month = int(losar[0][5:7]) if losar else 0
    # Letter paper: thirteen landscape pages of 11 by 8.5 inches.
    letter_html = os.path.join(out, "print-letter.html")
    letter_pdf = os.path.join(out, "print-letter.pdf")
    for p in [letter_html, letter_pdf]:
        if os.path.exists(p):
            os.remove(p)
    run([tsurphu, "print", "--format", "html", str(year), "--paper", "letter", "--output", letter_html])
    with tempfile.TemporaryDirectory() as profile:
        args = [chromium, "--headless", "--disable-gpu", "--no-first-run",
                "--user-data-dir=" + profile] + (["--no-sandbox"] if os.geteuid() == 0 else [])
        run(args + ["--no-pdf-header-footer", "--print-to-pdf=" + letter_pdf,
                    "file://" + os.path.abspath(letter_html)])
    info = run([tools["pdfinfo"], letter_pdf]).stdout.decode()
    fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
    size = fields.get("Page size", "").split()
    f.check(fields.get("Pages", "").strip() == "13" and len(size) >= 3 and
            abs(float(size[0]) - 792) < 2 and abs(float(size[2]) - 612) < 2,
            "letter: %s pages of %s" % (fields.get("Pages"), fields.get("Page size")))

    # The opening page: the New Year and the festivals with their dates.
    opening = " ".join(run([tools["pdftotext"], "-layout", "-f", "1", "-l", "1", pdf_path, "-"]
                           ).stdout.decode().split())
    for words in ("New Year (Losar) of Fire-male-Horse year 2026: Wed 18 Feb",
                  "18 Feb \u2013 3 Mar Demonstration of Miracles (1st to 15th lunar day)",
                  "3 Mar Great day of the Demonstration of Miracles",
                  "24 May Birth of the Buddha", "18 Feb \u2013 19 Mar Month 1 of Fire-male-Horse"):
        f.check(words in opening, "the opening page lacks %r" % words)
    for m in range(1, 13):
        text = run([tools["pdftotext"], "-layout", "-f", str(m + 1), "-l", str(m + 1), pdf_path,
                    "-"]).stdout.decode()
        f.check("%s %d" % (MONTHS[m - 1], year) in " ".join(text.split()),
                "page %d lacks %s %d" % (m, MONTHS[m - 1], year))
        f.check(("New Year" in text) == (m == losar_month),
                "page %d: New Year %s" % (m, "missing" if m == losar_month else "stray"))
        f.check(("TODAY" in text.upper().split()) == (m == 2), "page %d: today" % m)

    # The Tibetan year with a doubled month: thirteen pages, one per month.
    t_html = os.path.join(out, "print-tibetan-2027.html")
    t_pdf = os.path.join(out, "print-tibetan-2027.pdf")
    for p in [t_html, t_pdf]:
        if os.path.exists(p):
            os.remove(p)
    run([tsurphu, "print", "--format", "html", "--tibetan-year", "2027", "--output", t_html])
    with tempfile.TemporaryDirectory() as profile:
        args = [chromium, "--headless", "--disable-gpu", "--no-first-run",
                "--user-data-dir=" + profile] + (["--no-sandbox"] if os.geteuid() == 0 else [])
        run(args + ["--no-pdf-header-footer", "--print-to-pdf=" + t_pdf,
                    "file://" + os.path.abspath(t_html)])
    info = run([tools["pdfinfo"], t_pdf]).stdout.decode()
    fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
    f.check(fields.get("Pages", "").strip() == "13", "Tibetan 2027: pages " + fields.get("Pages", "?"))
    titles = ["Month %d" % m for m in range(1, 9)] + ["Intercalary month 9", "Delayed month 9"] + \
        ["Month %d" % m for m in range(10, 13)]
    for page, title in enumerate(titles, 1):
        text = " ".join(run([tools["pdftotext"], "-layout", "-f", str(page), "-l", str(page), t_pdf,
                             "-"]).stdout.decode().split())
        # (Bilingual: the lunar days in Tibetan digits, 30 as ༣༠.)
        # (The heading's lines at the right may come first in the text.)
        f.check(title + " " in text and "Fire-female-Sheep year 2027" in text and
                "\u0f23\u0f20" in text,
                "Tibetan 2027 page %d: %r" % (page, text[:60]))

    # The New Year's page as a picture, for a person to look at.
    png = os.path.join(out, "print-%d-%02d" % (year, losar_month or 1))
    run([tools["pdftoppm"], "-png", "-r", "110", "-singlefile", "-f", str((losar_month or 1) + 1),
         "-l", str((losar_month or 1) + 1), pdf_path, png])
    f.check(os.path.exists(png + ".png"), "no PNG made")
    print("page kept: " + png + ".png")
    return 0


# --- tibetan -------------------------------------------------------------------

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
TIBETAN_FONT = "/usr/share/fonts/truetype/tibetan-machine/TibetanMachineUni.ttf"
# Families of the stack the pages name, as PDF font names write them.
TIBETAN_FAMILIES = ["NotoSerifTibetan", "Tibetan_Machine_Uni", "TibetanMachineUni", "Jomolhari",
                    "MicrosoftHimalaya", "Kailasa"]


def ordinals():
    import re
    with open(os.path.join(SOURCE, "tests", "fixtures", "tibetan-names.md"),
              encoding="utf-8") as fh:
        return re.search(r"the ordinal: (.*) \|", fh.read()).group(1).split(", ")


def to_pdf(chromium, html_path, pdf_path):
    with tempfile.TemporaryDirectory() as profile:
        args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--user-data-dir=" + profile]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        args += ["--no-pdf-header-footer", "--print-to-pdf=" + pdf_path,
                 "file://" + os.path.abspath(html_path)]
        return run(args)


def check_tibetan(tsurphu, out, f):
    sys.path.insert(0, os.path.join(SOURCE, "tests", "names"))
    from ewts_reader import tibetan  # noqa: E402
    chromium = find_chromium()
    tools = {t: shutil.which(t) for t in ["pdffonts", "pdftotext", "pdftoppm"]}
    if not chromium or not all(tools.values()) or not os.path.exists(TIBETAN_FONT):
        print("skipped: chromium, poppler-utils or fonts-tibetan-machine not found",
              file=sys.stderr)
        return SKIP
    year = 2026
    months_wylie = ["zla ba " + o for o in ordinals()]
    days = library_days(tsurphu, year, "tsurphu")
    new_year = tibetan("lo gsar")
    losar_page = int(next(d["western"] for d in days if d["losar"])[5:7])
    # The bilingual default through the font stack, the Tibetan pages with
    # the font carried in the file.
    for lang, extra in [("both", []),
                        ("bo-embedded", ["--lang", "bo", "--embed-font", TIBETAN_FONT])]:
        html_path = os.path.join(out, "tibetan-%s.html" % lang)
        pdf_path = os.path.join(out, "tibetan-%s.pdf" % lang)
        for p in [html_path, pdf_path]:
            if os.path.exists(p):
                os.remove(p)
        r = run([tsurphu, "print", "--format", "html", str(year), "--output", html_path] + extra,
                env={"SOURCE_DATE_EPOCH": epoch_of(year, 2, 20)})
        if not f.check(r.returncode == 0, "print %s: %s" % (extra, r.stderr.decode())):
            continue
        with open(html_path, encoding="utf-8") as fh:
            text = fh.read()
        f.check("<script" not in text and "http:" not in text and "https:" not in text,
                lang + ": the file asks for a script or a fetch")
        f.check(("New Year" in text) == (lang == "both"), lang + ": English labels")
        # The legend in the page's scripts: its Tibetan words on both pages,
        # and on the Tibetan page no English word but the marks "1st", "2nd".
        import re
        legend = re.search(r'<footer class="legend">(.*?)</footer>', text, re.S).group(1)
        words = re.sub(r"<[^>]*>", " ", legend)
        f.check(tibetan("tshes lhag") in words and tibetan("tshes chad") in words,
                lang + ": the legend lacks its Tibetan words: " + words)
        latin = set(re.findall(r"[A-Za-z]+", words)) - {"st", "nd"}
        f.check(bool(latin) == (lang == "both"), "%s: English in the legend: %s" % (lang, latin))
        if lang == "bo-embedded":
            import base64
            import re
            m = re.search(r"src: url\(data:font/ttf;base64,([A-Za-z0-9+/=]+)\) "
                          r"format\(\"truetype\"\)", text)
            with open(TIBETAN_FONT, "rb") as fh:
                f.check(m is not None and base64.b64decode(m.group(1)) == fh.read(),
                        "--embed-font: the font file is not carried whole")
        r = to_pdf(chromium, html_path, pdf_path)
        if not f.check(r.returncode == 0 and os.path.exists(pdf_path),
                       lang + ": chromium made no PDF: " + r.stderr.decode()[-2000:]):
            continue
        fonts = run([tools["pdffonts"], pdf_path]).stdout.decode()
        f.check(any(name in fonts for name in TIBETAN_FAMILIES),
                lang + ": no Tibetan font embedded:\n" + fonts)
        # Both open with the year's page, its New Year in Tibetan too.
        first = 1
        opening = run([tools["pdftotext"], "-f", "1", "-l", "1", pdf_path, "-"]).stdout.decode()
        f.check(new_year in opening, "%s: no %s on the opening page" % (lang, new_year))
        for m in range(1, 13):
            page = run([tools["pdftotext"], "-f", str(m + first), "-l", str(m + first), pdf_path,
                        "-"]).stdout.decode()
            on_page = [d for d in days if int(d["western"][5:7]) == m]
            for month in sorted({d["month"] for d in on_page}):
                want = tibetan(months_wylie[month - 1])
                f.check(want in page, "%s page %d lacks %s" % (lang, m, want))
            f.check((new_year in page) == (m == losar_page),
                    "%s page %d: %s %s" % (lang, m, new_year,
                                           "missing" if m == losar_page else "stray"))
        png = os.path.join(out, "tibetan-%s-%02d" % (lang, losar_page))
        run([tools["pdftoppm"], "-png", "-r", "110", "-singlefile", "-f", str(losar_page + first),
             "-l", str(losar_page + first), pdf_path, png])
        f.check(os.path.exists(png + ".png"), "no PNG made")
        print("page kept: " + png + ".png")
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("mode", choices=["cli", "data", "browser", "tibetan", "lunar"])
    ap.add_argument("--tsurphu", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    f = Failures()
    status = {"cli": check_cli, "data": check_data, "browser": check_browser,
              "tibetan": check_tibetan, "lunar": check_lunar}[a.mode](
        a.tsurphu, a.out, f) or 0
    if f.count:
        print("%d check(s) failed" % f.count, file=sys.stderr)
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
