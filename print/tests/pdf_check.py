# SPDX-License-Identifier: MIT
"""The printable year as PDF, read back by poppler's tools.

Modes:
layout YEAR...   each western year (and with --tibetan the Tibetan years)
                 in every --lang, on both papers, with and without
                 --almanac: `pdftotext -bbox-layout` gives every word's box;
                 each lies within the page's margins, within its day's cell
                 on a month page, and no two overlap; each cell of a month
                 page begins with its western day number; pdffonts finds
                 every font embedded and a Tibetan one where Tibetan is
                 printed; the opening page gives back the Tibetan month
                 names and the New Year; a wholly Tibetan page has no
                 English word.
html YEAR...     the same reading of the default (bilingual) HTML of each
                 year, on both papers, with and without --almanac (and in
                 each script alone for the first year), and of the Tibetan
                 years of --tibetan, printed to PDF by headless Chromium
                 with its header and footer off.
cli              the command: fonts from fontconfig or --font, --font
                 refusals, a terminal refused, --output -, metadata and
                 reproducible bytes.

The page geometry is the one README.md gives (print/pdf_pages.h): A4 or
Letter landscape, margins 9 mm above and below and 10 mm at the sides,
the heading 18 mm, a gap of 1.5 mm, the weekday names 8.5 mm, the weeks,
a gap of 1.5 mm, the legend 9 mm.
"""

import argparse
import calendar
import concurrent.futures
import datetime
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SKIP = 77
MM = 72 / 25.4
PAPERS = {"a4": (297 * MM, 210 * MM), "letter": (792.0, 612.0)}
MARGIN_X, MARGIN_Y = 10 * MM, 9 * MM
HEADING, GAP, WEEKDAYS, LEGEND = 18 * MM, 1.5 * MM, 8.5 * MM, 9 * MM
EPS = 0.05  # points: what the readers' rounding may move a box

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
TIBETAN_FONT = "/usr/share/fonts/truetype/tibetan-machine/TibetanMachineUni.ttf"
sys.path.insert(0, os.path.join(SOURCE, "tests", "names"))
from ewts_reader import tibetan  # noqa: E402
sys.path.insert(0, HERE)
from print_check import (ANNIVERSARIES, Failures, anniversary_days, find_chromium, run,  # noqa: E402
                         to_pdf)

# The words of a page wholly in Tibetan, in Wylie.
BO_WORDS = ["bod kyi lo tho", "mtshur lugs", "tshes", "zla ba", "dus chen"]
ORDINALS = ["dang po", "gnyis pa", "gsum pa", "bzhi pa", "lnga pa", "drug pa", "bdun pa",
            "brgyad pa", "dgu pa", "bcu pa", "bcu gcig pa", "bcu gnyis pa"]
LATIN_WORD = re.compile(r"[A-Za-z]{2,}")


def words_of(pdf):
    """The pages of `pdf`, each a list of (xMin, yMin, xMax, yMax, text)."""
    r = run(["pdftotext", "-bbox-layout", pdf, "-"])
    assert r.returncode == 0, r.stderr
    root = ET.fromstring(r.stdout.decode("utf-8"))
    pages = []
    for page in root.iter("{http://www.w3.org/1999/xhtml}page"):
        pages.append([(float(w.get("xMin")), float(w.get("yMin")), float(w.get("xMax")),
                       float(w.get("yMax")), w.text or "")
                      for w in page.iter("{http://www.w3.org/1999/xhtml}word")])
    return pages


def overlaps(words):
    """The pairs of words whose boxes overlap by more than EPS both ways."""
    found = []
    order = sorted(words, key=lambda w: w[1])
    for i, a in enumerate(order):
        for b in order[i + 1:]:
            if b[1] >= a[3] - EPS:
                break
            if min(a[2], b[2]) - max(a[0], b[0]) > EPS and min(a[3], b[3]) - max(a[1], b[1]) > EPS:
                found.append((a, b))
    return found


def month_grid(year, month, paper, monday):
    """The cells of a month page: (box, date) in order, as the geometry puts them."""
    width, height = PAPERS[paper]
    first = datetime.date(year, month, 1)
    start = first - datetime.timedelta(days=(first.weekday() - (0 if monday else 6)) % 7)
    last = datetime.date(year, month, calendar.monthrange(year, month)[1])
    weeks = ((last - start).days // 7) + 1
    left, inner_w = MARGIN_X, width - 2 * MARGIN_X
    top = MARGIN_Y + HEADING + GAP + WEEKDAYS
    bottom = height - MARGIN_Y - LEGEND - GAP
    col, row = inner_w / 7, (bottom - top) / weeks
    return [((left + col * (i % 7), top + row * (i // 7), left + col * (i % 7 + 1),
              top + row * (i // 7 + 1)), start + datetime.timedelta(days=i))
            for i in range(weeks * 7)]


def inside(w, box):
    return (w[0] >= box[0] - EPS and w[1] >= box[1] - EPS and w[2] <= box[2] + EPS
            and w[3] <= box[3] + EPS)


def check_pdf(tsurphu, out, f, what, args, year, tibetan_year, lang, paper):
    path = os.path.join(out, what + ".pdf")
    r = run([tsurphu, "print", *args, "--output", path])
    if f.check(r.returncode == 0, "%s: status %d %s" % (what, r.returncode, r.stderr)):
        check_pages(path, f, what, args, year, tibetan_year, lang, paper)


def check_html(tsurphu, chromium, out, f, what, args, year, tibetan_year, lang, paper):
    """The HTML of `args`, printed to PDF by headless Chromium, read as the PDF is."""
    html, path = os.path.join(out, what + ".html"), os.path.join(out, what + ".pdf")
    for p in [html, path]:
        if os.path.exists(p):
            os.remove(p)
    r = run([tsurphu, "print", *args, "--format", "html", "--output", html])
    if not f.check(r.returncode == 0, "%s: status %d %s" % (what, r.returncode, r.stderr)):
        return
    r = to_pdf(chromium, html, path)
    if f.check(r.returncode == 0 and os.path.exists(path),
               "%s: Chromium made no PDF: %s" % (what, r.stderr.decode()[-2000:])):
        check_pages(path, f, what, args, year, tibetan_year, lang, paper)


def check_pages(path, f, what, args, year, tibetan_year, lang, paper):
    pages = words_of(path)
    width, height = PAPERS[paper]
    expected_pages = 13 if not tibetan_year else None
    if expected_pages:
        f.check(len(pages) == expected_pages, "%s: %d pages" % (what, len(pages)))
    for n, words in enumerate(pages, 1):
        where = "%s page %d" % (what, n)
        for w in words:
            f.check(MARGIN_X - EPS <= w[0] and w[2] <= width - MARGIN_X + EPS and
                    MARGIN_Y - EPS <= w[1] and w[3] <= height - MARGIN_Y + EPS,
                    "%s: %r outside the margins" % (where, w))
        for a, b in overlaps(words)[:3]:
            f.check(False, "%s: %r overlaps %r" % (where, a, b))
        f.check(not any("\ufffd" in w[4] for w in words), "%s: a replacement character" % where)
        if lang == "bo":
            english = [w[4] for w in words if LATIN_WORD.search(w[4])]
            f.check(not english, "%s: English words %s" % (where, english[:5]))
        if tibetan_year or n == 1:
            continue
        # A month page: the words within the weeks belong to one cell each,
        # and each cell begins with its western day number.
        grid = month_grid(year, n - 1, paper, "--monday" in args)
        cells = {i: [] for i in range(len(grid))}
        for w in words:
            cx, cy = (w[0] + w[2]) / 2, (w[1] + w[3]) / 2
            for i, (box, _) in enumerate(grid):
                if box[0] <= cx < box[2] and box[1] <= cy < box[3]:
                    f.check(inside(w, box), "%s: %r leaves the cell of %s" % (where, w, grid[i][1]))
                    cells[i].append(w)
        numbers = []
        for i, (box, date) in enumerate(grid):
            if not cells[i]:
                f.check(False, "%s: the cell of %s is empty" % (where, date))
                continue
            # The leftmost number in the cell's top third (the lunar day's
            # ring is at the right).
            top = [w for w in cells[i] if w[1] < box[1] + (box[3] - box[1]) / 3 and
                   w[4].isascii() and w[4].isdigit()]
            first = min(top, key=lambda w: w[0]) if top else (0, 0, 0, 0, "")
            f.check(first[4] == str(date.day), "%s: the cell of %s begins with %r" %
                    (where, date, first[4]))
            if date.month == n - 1:
                numbers.append(first[4])
        days = calendar.monthrange(year, n - 1)[1]
        f.check(numbers == [str(d) for d in range(1, days + 1)],
                "%s: the western days are not 1 to %d once each" % (where, days))
    # The fonts.
    fonts = run(["pdffonts", path]).stdout.decode().splitlines()[2:]
    f.check(fonts and all(line.split()[-5] == "yes" for line in fonts),
            "%s: a font not embedded: %s" % (what, fonts))
    has_tibetan = any("Tibetan" in line for line in fonts)
    f.check(has_tibetan == (lang != "en"), "%s: Tibetan font present: %s" % (what, has_tibetan))
    if tibetan_year:
        return
    # The opening page: the New Year and the Tibetan months.
    # (Without white space: a line may break within a Tibetan word, after
    # a tsheg.)
    text = re.sub(r"\s", "", run(["pdftotext", "-f", "1", "-l", "1", path, "-"]).stdout.decode())
    if lang != "en":
        f.check(tibetan("lo gsar") in text, "%s: no %s on the opening page" % (what, tibetan("lo gsar")))
        # The months that begin within the year are there (month 1 at least
        # and those after it; the year ends within month 11 or 12).
        for o in ORDINALS[:10]:
            name = tibetan("zla ba " + o)
            f.check(name in text, "%s: %s not on the opening page" % (what, name))
    else:
        f.check("Losar" in text and "Month1of" in text, "%s: opening page text" % what)
    if lang == "bo":
        all_text = run(["pdftotext", path, "-"]).stdout.decode()
        for wylie in BO_WORDS:
            f.check(tibetan(wylie) in all_text, "%s: no %s (%s)" % (what, tibetan(wylie), wylie))


def check_layout(tsurphu, out, f, years, tibetan_years):
    jobs = []
    for lang in ["both", "en", "bo"]:
        for paper in ["a4", "letter"]:
            for almanac in [False, True]:
                extra = (["--lang", lang] if lang != "both" else []) + ["--paper", paper]
                extra += ["--almanac"] if almanac else []
                tag = "-".join([lang, paper] + (["almanac"] if almanac else []))
                for y in years:
                    jobs.append(("%d-%s" % (y, tag), [str(y)] + extra, y, False, lang, paper))
                for y in tibetan_years:
                    jobs.append(("t%d-%s" % (y, tag), ["--tibetan-year", str(y)] + extra, y, True,
                                 lang, paper))
    if years:
        y = years[0]
        # With anniversaries, that their labels fit their cells too.
        jobs.append(("%d-monday-today" % y, [str(y), "--monday", "--mark-today", "--anniversaries",
                                             ANNIVERSARIES], y, False, "both", "a4"))
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for j in [pool.submit(check_pdf, tsurphu, out, f, *job) for job in jobs]:
            j.result()


def check_html_layout(tsurphu, out, f, years, tibetan_years):
    chromium = find_chromium()
    if not chromium:
        print("skipped: chromium is not installed")
        return SKIP
    jobs = []
    for y in years:
        for paper in ["a4", "letter"]:
            for almanac in [False, True]:
                tag = "%d-html-%s%s" % (y, paper, "-almanac" if almanac else "")
                jobs.append((tag, [str(y), "--paper", paper] + (["--almanac"] if almanac else []), y,
                             False, "both", paper))
            # Each script alone too, for the first year.
            for lang in ["en", "bo"] if y == years[0] else []:
                jobs.append(("%d-html-%s-%s" % (y, lang, paper), [str(y), "--paper", paper, "--lang", lang],
                             y, False, lang, paper))
    for y in tibetan_years:
        for paper in ["a4", "letter"]:
            for almanac in [False, True]:
                jobs.append(("t%d-html-%s%s" % (y, paper, "-almanac" if almanac else ""),
                             ["--tibetan-year", str(y), "--paper", paper] + (["--almanac"] if almanac else []),
                             y, True, "both", paper))
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for j in [pool.submit(check_html, tsurphu, chromium, out, f, *job) for job in jobs]:
            j.result()
    return 0


def check_cli(tsurphu, out, f):
    pdf = os.path.join(out, "cli.pdf")
    # The same bytes at every run; with SOURCE_DATE_EPOCH its date.
    a = run([tsurphu, "print", "2026", "--output", "-"])
    b = run([tsurphu, "print", "2026", "--output", pdf])
    f.check(a.returncode == 0 and a.stdout.startswith(b"%PDF-"), "--output -: no PDF")
    with open(pdf, "rb") as fh:
        f.check(fh.read() == a.stdout, "two runs gave different bytes")
    piped = run([tsurphu, "print", "2026"])
    f.check(piped.returncode == 0 and piped.stdout == a.stdout, "to a pipe: not the PDF")
    env = {"SOURCE_DATE_EPOCH": "1767225600"}  # 2026-01-01 00:00 UTC
    c = run([tsurphu, "print", "2026", "--mark-today"], env=env)
    d = run([tsurphu, "print", "2026", "--mark-today"], env=env)
    f.check(c.returncode == 0 and c.stdout == d.stdout, "SOURCE_DATE_EPOCH: different bytes")
    f.check(c.stdout != a.stdout, "--mark-today changed nothing")
    with open(pdf, "wb") as fh:
        fh.write(c.stdout)
    info = run(["pdfinfo", "-isodates", pdf]).stdout.decode()
    f.check("Title:           Tibetan calendar 2026, Tsurphu tradition" in info, "title: " + info)
    f.check(re.search(r"Subject:\s+The western year 2026", info) is not None, "subject: " + info)
    f.check(re.search(r"CreationDate:\s+2026-01-01T00:00:00", info) is not None, "date: " + info)
    today = run(["pdftotext", "-f", "2", "-l", "2", pdf, "-"]).stdout.decode()
    f.check("TODAY" in today, "--mark-today: no TODAY on January's page")
    t = run([tsurphu, "print", "--tibetan-year", "2027", "--output", pdf])
    info = run(["pdfinfo", pdf]).stdout.decode()
    f.check(t.returncode == 0 and "Title:           Tibetan year 2027" in info, "Tibetan year: " + info)

    # Each anniversary once, in the cell of the day `observances` keeps it
    # on (the English beside the Tibetan, the text written once).
    expected = anniversary_days(tsurphu, 2027)
    r = run([tsurphu, "print", "2027", "--anniversaries", ANNIVERSARIES, "--output", pdf])
    f.check(r.returncode == 0, "--anniversaries: %r" % r.stderr)
    found = {m: [] for m in expected}
    for n, words in enumerate(words_of(pdf)[1:], 1):
        grid = month_grid(2027, n, "a4", False)
        for w in words:
            for m in expected:
                if m in w[4]:
                    found[m] += [str(date) for box, date in grid if inside(w, box)]
    f.check(found == expected, "--anniversaries: the cells %s, not %s" % (found, expected))

    # The HTML as before, by --format or the extension.
    h = run([tsurphu, "print", "2026", "--format", "html"])
    f.check(h.stdout.startswith(b"<!DOCTYPE html>"), "--format html: not HTML")
    html_path = os.path.join(out, "cli.html")
    run([tsurphu, "print", "2026", "--output", html_path])
    with open(html_path, "rb") as fh:
        f.check(fh.read() == h.stdout, "--output FILE.html: not the HTML")

    # The HTML of a Tibetan year in each script: three documents, Tibetan
    # in the bilingual and the Tibetan one, none in the English one.
    pages = {lang: run([tsurphu, "print", "--tibetan-year", "2027", "--format", "html"] +
                       (["--lang", lang] if lang else [])).stdout.decode()
             for lang in ["", "en", "bo"]}
    tibetan_letters = re.compile("[\u0f00-\u0fff]")
    f.check(len(set(pages.values())) == 3, "the Tibetan year's HTML: the same in two scripts")
    f.check(not tibetan_letters.search(pages["en"]), "the Tibetan year's HTML, en: Tibetan")
    for lang in ["", "bo"]:
        f.check(tibetan("zla ba dang po") in pages[lang] and tibetan("bod kyi lo tho") in pages[lang],
                "the Tibetan year's HTML, %r: no Tibetan month or title" % lang)
    # (Its title too, which a browser shows and writes into a PDF.)
    title = re.search(r"<title>(.*)</title>", pages["bo"]).group(1)
    body = title + re.sub(r"<[^>]*>", " ", pages["bo"].split("<body>", 1)[1])
    f.check(not LATIN_WORD.search(body), "the Tibetan year's HTML, bo: English %s" %
            LATIN_WORD.findall(body)[:5])

    # Printed by Chromium with its header and footer left on, the HTML's
    # pages have no room for them: no date, address or page number.
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if chromium:
        browser_pdf = os.path.join(out, "cli-chromium.pdf")
        with tempfile.TemporaryDirectory() as profile:
            args = [chromium, "--headless", "--disable-gpu", "--no-first-run",
                    "--user-data-dir=" + profile, "--print-to-pdf=" + browser_pdf,
                    "file://" + os.path.abspath(html_path)]
            run(args + (["--no-sandbox"] if os.geteuid() == 0 else []))
        text = run(["pdftotext", browser_pdf, "-"]).stdout.decode()
        info = run(["pdfinfo", browser_pdf]).stdout.decode()
        f.check(re.search(r"Pages:\s+13\b", info) is not None, "Chromium's pages: " + info)
        f.check("file:" not in text and "cli.html" not in text and "1/13" not in text,
                "Chromium's header or footer on the pages")

    # A terminal is refused, with what to do, for either format.
    for args in [[], ["--format", "html"]]:
        leader, follower = pty.openpty()
        p = subprocess.run([tsurphu, "print", "2026"] + args, stdout=follower,
                           stderr=subprocess.PIPE, timeout=60)
        os.close(follower)
        os.close(leader)
        f.check(p.returncode == 2 and b"--output FILE.pdf" in p.stderr,
                "%s to a terminal: %d %s" % (args, p.returncode, p.stderr))
    # --font for the HTML: the font carried in it.
    if os.path.exists(TIBETAN_FONT):
        h = run([tsurphu, "print", "2026", "--format", "html", "--font", TIBETAN_FONT])
        f.check(h.returncode == 0 and b"@font-face" in h.stdout, "--font for the HTML")

    # --font: refused before anything is read, never waiting on a FIFO.
    fifo = os.path.join(out, "font.fifo")
    if os.path.exists(fifo):
        os.remove(fifo)
    os.mkfifo(fifo)
    for args, words in [(["--font", ""], "--font"),
                        (["--font", fifo], "not a regular file"),
                        (["--font", out], "not a regular file"),
                        (["--font", __file__], "not a font file"),
                        (["--font", "/no/such.ttf"], "cannot read /no/such.ttf")]:
        r = run([tsurphu, "print", "2026", "--output", pdf] + args)
        f.check(r.returncode == 2 and words.encode() in r.stderr,
                "%s: %d %s" % (args, r.returncode, r.stderr))
    os.remove(fifo)
    big = os.path.join(out, "big.ttf")
    with open(big, "wb") as fh:
        fh.write(b"\0\1\0\0")
        fh.truncate(50 * 1024 * 1024 + 1)
    r = run([tsurphu, "print", "2026", "--output", pdf, "--font", big])
    f.check(r.returncode == 2 and b"50 MB" in r.stderr, "a font over 50 MB: %s" % r.stderr)
    os.remove(big)

    # No Tibetan font: status 1 naming the package; --font gives one.
    with tempfile.TemporaryDirectory() as folder:
        conf = os.path.join(folder, "fonts.conf")
        with open(conf, "w") as fh:
            fh.write('<?xml version="1.0"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>'
                     '<cachedir>%s</cachedir></fontconfig>\n' % os.path.join(folder, "cache"))
        env = {"FONTCONFIG_FILE": conf}
        r = run([tsurphu, "print", "2027", "--output", pdf], env=env)
        f.check(r.returncode == 1 and b"fonts-tibetan-machine" in r.stderr,
                "no Tibetan font: %d %s" % (r.returncode, r.stderr))
        r = run([tsurphu, "print", "2027", "--lang", "en", "--output", pdf], env=env)
        f.check(r.returncode == 0, "--lang en without a Tibetan font: %s" % r.stderr)
        if os.path.exists(TIBETAN_FONT):
            r = run([tsurphu, "print", "2027", "--output", pdf, "--font", TIBETAN_FONT], env=env)
            fonts = run(["pdffonts", pdf]).stdout.decode()
            f.check(r.returncode == 0 and "Tibetan_Machine_Uni" in fonts,
                    "--font: %d %s %s" % (r.returncode, r.stderr, fonts))
        r = run([tsurphu, "print", "2027", "--output", pdf, "--font",
                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"], env=env)
        f.check(r.returncode == 1 and b"Tibetan" in r.stderr,
                "--font without Tibetan: %d %s" % (r.returncode, r.stderr))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("mode", choices=["layout", "html", "cli"])
    ap.add_argument("years", nargs="*", type=int)
    ap.add_argument("--tibetan", nargs="*", type=int, default=[])
    ap.add_argument("--tsurphu", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    for tool in ["pdftotext", "pdffonts", "pdfinfo"]:
        if not shutil.which(tool):
            print("skipped: %s (poppler-utils) is not installed" % tool)
            return SKIP
    os.makedirs(a.out, exist_ok=True)
    f = Failures()
    if a.mode == "layout":
        check_layout(a.tsurphu, a.out, f, a.years, a.tibetan)
    elif a.mode == "html":
        if check_html_layout(a.tsurphu, a.out, f, a.years, a.tibetan) == SKIP:
            return SKIP
    else:
        check_cli(a.tsurphu, a.out, f)
    if f.count:
        print("%d check(s) failed" % f.count, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
