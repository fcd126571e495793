#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""`tsurphu export events`: the iCalendar output read with Python's icalendar
package, every event set beside the observances worked out here from the
day objects of `tsurphu export days --format jsonl`, for spans that hold a
doubled month, an omitted festival day, a doubled observance day and a New
Year whose first lunar day is omitted.  Then the raw form (CR LF, folding),
stable identifiers, the time stamp, and the CSV and JSON forms.

    check_events.py path/to/tsurphu
"""
import csv
import datetime
import io
import json
import os
import subprocess
import sys
import time

import icalendar

BIN = sys.argv[1]
STAMP = "1700000000"  # 14 Nov 2023, 22:13:20 UTC
ENV = dict(os.environ, LC_ALL="C", SOURCE_DATE_EPOCH=STAMP)
ONE_DAY = datetime.timedelta(days=1)

# The festivals of the calendar files, by month and lunar day.
FESTIVALS = {
    (1, 1): "From 1st to 15th, Demonstration of Miracles.",
    (3, 15): "Revelation of the Kalacakra Tantra.",
    (4, 8): "Birth of the Buddha.",
    (4, 15): "Enlightenment and Parinirvana of the Buddha.",
    (6, 4): "Turning of the Wheel of the Dharma.",
    (6, 15): "The Buddha's entry into the womb of his mother.",
    (9, 22): "Descent of the Buddha from the realm of the gods.",
}
# The festivals kept over several lunar days: (month, first) -> last, and
# its name in the summary.
LONG = {(1, 1): (15, "Demonstration of Miracles")}
# The days within them that the calendar files leave unnamed.
GREAT_DAYS = {(1, 15): "Great day of the Demonstration of Miracles, cho 'phrul dus chen."}
RANK = {"losar": 0, "festival": 1}
# The monthly practice days: id and what the summary names.
MONTHLY = {8: ("medicine-buddha-tara", "Medicine Buddha and Tara"),
           10: ("guru-rinpoche", "Guru Rinpoche"), 15: ("full-moon", "Full moon"),
           25: ("dakini", "Dakini"), 29: ("protector", "Protector"), 30: ("new-moon", "New moon")}
CATEGORY = {"losar": "New Year", "festival": "Festival"}
KIND_MARK = {"normal": "", "intercalary": "i", "delayed": "d"}

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
    return ok


def export(kind, *args, env=ENV):
    out = subprocess.run([BIN, "export", kind, *args], capture_output=True, env=env)
    if out.returncode != 0:
        raise SystemExit(f"export {kind} {args}: status {out.returncode}: {out.stderr!r}")
    return out.stdout


def days_of(*span):
    return [json.loads(l) for l in export("days", *span, "--format", "jsonl").splitlines()]


def ordinal(n):
    return f"{n}{'th' if 10 <= n % 100 <= 20 else {1: 'st', 2: 'nd', 3: 'rd'}.get(n % 10, 'th')}"


def tibetan_words(d):
    """The Tibetan date in words, as the descriptions give it."""
    kind = "" if d["month_kind"] == "normal" else d["month_kind"] + " "
    half = {"first": " (first of two days)", "second": " (second of two days)"}.get(
        d["day_kind"], "")
    return (f"{d['year_name']} year {d['tibetan_year']}, {kind}month {d['month']}, "
            f"lunar day {d['lunar_day']}{half}")


def western(d):
    y, m, day = d["western"].split("-")
    return datetime.date(int(y), int(m), int(day))


def next_month(d):
    """The month after a day's, as far as the day tells it."""
    if d["month_kind"] == "intercalary":
        return d["tibetan_year"], d["month"], "delayed"
    if d["month"] == 12:
        return d["tibetan_year"] + 1, 1, "normal"
    return d["tibetan_year"], d["month"] + 1, "normal"


def expected_events(days):
    """The observances of consecutive days, worked out from their day objects:
    {uid: event}; each event has its days, whether its lunar day is omitted,
    its festival text and its Tibetan date."""
    events = {}
    order = []

    def add(ident, day, lunar_day, omitted, festival=None, date=None):
        year, month, kind = date or (day["tibetan_year"], day["month"], day["month_kind"])
        uid = (f"{day['tradition']}-{year}-{month:02}{KIND_MARK[kind]}-{lunar_day:02}-{ident}"
               "@tibetan-calendar")
        e = events.get(uid)
        if e and not omitted and ident != "losar" and day["day_kind"] == "second" and \
                e["days"][-1]["day_kind"] == "first":
            e["days"].append(day)  # the second civil day of a doubled lunar day
            return
        assert e is None, f"two events {uid}"
        events[uid] = {"uid": uid, "id": ident, "days": [day], "omitted": omitted,
                       "festival": festival, "lunar_day": lunar_day,
                       "date": (year, month, kind, lunar_day),
                       "long": LONG.get((month, lunar_day)) if ident == "festival" else None,
                       "at": len(order)}
        order.append(uid)

    def festival_of(month, lunar_day):
        return FESTIVALS.get((month, lunar_day)) or GREAT_DAYS.get((month, lunar_day))

    for i, d in enumerate(days):
        after = days[i + 1] if i + 1 < len(days) else None
        if d["losar"]:
            omitted = 1 in d["omitted"]
            add("losar", d, 1, omitted,
                date=(after["tibetan_year"], after["month"], after["month_kind"])
                if d["month"] != 1 and after else None)
        carried = d["month_kind"] != "delayed"
        check(d["festival"] == (FESTIVALS.get((d["month"], d["lunar_day"])) if carried else None),
              f"festival of {d['western']}")
        if carried and festival_of(d["month"], d["lunar_day"]):
            add("festival", d, d["lunar_day"], False, festival_of(d["month"], d["lunar_day"]))
        monthly = []
        if d["lunar_day"] in MONTHLY:
            monthly.append((MONTHLY[d["lunar_day"]][0], d, d["lunar_day"], False, None, None))
        for o in d["omitted"]:
            if o > d["lunar_day"]:
                month, date = d["month"], None
            else:  # the first lunar day of the next month
                date = (after["tibetan_year"], after["month"], after["month_kind"]) if after \
                    else next_month(d)
                month = date[1]
                carried = date[2] != "delayed"
            if carried and festival_of(month, o):
                add("festival", d, o, True, festival_of(month, o), date)
            if o in MONTHLY:
                monthly.append((MONTHLY[o][0], d, o, True, None, date))
        for m in monthly:
            add(*m)
    # A long festival goes on over the days of its month up to its last
    # lunar day.
    for e in events.values():
        if e["long"]:
            year, month, kind = e["date"][:3]
            at = next(i for i, d in enumerate(days) if d is e["days"][-1]) + 1
            while at < len(days) and (days[at]["tibetan_year"], days[at]["month"],
                                      days[at]["month_kind"]) == (year, month, kind) and \
                    days[at]["lunar_day"] <= e["long"][0]:
                e["days"].append(days[at])
                at += 1
    # By first day; within a day the New Year, festivals, practice days.
    order.sort(key=lambda u: (western(events[u]["days"][0]), RANK.get(events[u]["id"], 2),
                              events[u]["at"]))
    return {uid: events[uid] for uid in order}


def check_event(span, ev, e):
    """One VEVENT against the observance worked out from the days."""
    uid = e["uid"]
    first, last = western(e["days"][0]), western(e["days"][-1])
    check(ev["DTSTART"].params.get("VALUE") == "DATE" and ev["DTSTART"].dt == first,
          f"{uid}: DTSTART {ev['DTSTART'].to_ical()} is not {first}")
    if last < datetime.date.max:
        check("DURATION" not in ev and ev["DTEND"].params.get("VALUE") == "DATE" and
              ev["DTEND"].dt == last + ONE_DAY,
              f"{uid}: DTEND {ev['DTEND'].to_ical()} is not the day after {last}")
    else:
        # No date names the day after 9999-12-31: the event has its length.
        check("DTEND" not in ev and ev["DURATION"].dt == last - first + ONE_DAY,
              f"{uid}: the last event of 9999 has no DURATION")
    check(ev["DTSTAMP"].dt == datetime.datetime.fromtimestamp(int(STAMP), datetime.timezone.utc),
          f"{uid}: DTSTAMP")
    check(str(ev.get("TRANSP")) == "TRANSPARENT", f"{uid}: TRANSP {ev.get('TRANSP')}")
    summary = str(ev["SUMMARY"])
    if e["long"]:
        want = f"{e['long'][1]} ({ordinal(e['lunar_day'])} to {ordinal(e['long'][0])} lunar day"
        check(summary.startswith(want), f"{uid}: {summary!r}, not {want!r}")
    else:
        check(f"{ordinal(e['lunar_day'])} lunar day" in summary,
              f"{uid}: day number in {summary!r}")
    check(("omitted" in summary) == e["omitted"], f"{uid}: omitted or not in {summary!r}")
    if e["id"] == "losar":
        year = e["date"][0]
        check(summary.startswith("Losar") and f"New Year of Tibetan year {year}" in summary,
              f"{uid}: {summary!r}")
    elif e["id"] == "festival":
        check(e["long"] or summary.startswith(e["festival"].rstrip(".")), f"{uid}: {summary!r}")
    else:
        check(MONTHLY[e["lunar_day"]][1] in summary, f"{uid}: {summary!r}")
    cats = [str(c) for c in ev["CATEGORIES"].cats]
    check(cats == [CATEGORY.get(e["id"], "Monthly practice day")], f"{uid}: CATEGORIES {cats}")

    description = str(ev["DESCRIPTION"])
    for d in e["days"]:
        check(tibetan_words(d) in description, f"{uid}: {tibetan_words(d)!r} in {description!r}")
        check(f"Weekday: {d['weekday']}" in description, f"{uid}: weekday")
        if d["mansion"]:
            check(f"Mansion: {d['mansion']}" in description, f"{uid}: mansion")
        if d["notes"]:
            check(f"Notes: {', '.join(d['notes'])}" in description, f"{uid}: notes")
    if e["festival"]:
        check(description.startswith(e["festival"]), f"{uid}: festival text")
    if e["omitted"]:
        check(f"The {ordinal(e['lunar_day'])} lunar day is omitted" in description,
              f"{uid}: omitted in {description!r}")


def check_span(span, tradition="tsurphu"):
    """The events of a span against the observances of its days; gives the
    expected events and the raw iCalendar bytes."""
    args = [*span, "--tradition", tradition]
    days = days_of(*args)
    # Past each end, to see the doubled lunar days and the fifteen days of
    # the Demonstration of Miracles there whole.
    start, end = western(days[0]), western(days[-1])
    first = datetime.date(1853, 2, 9)
    before = max(start - 20 * ONE_DAY, first) if start > first else start
    after = "10000-01-20" if end > datetime.date.max - 20 * ONE_DAY \
        else (end + 20 * ONE_DAY).isoformat()
    around = days_of("--from", before.isoformat(), "--to", after,
                     "--tradition", tradition)
    around = [d for d in around if len(d["western"]) == 10]  # no day of the year 10000
    expected = {uid: e for uid, e in expected_events(around).items()
                if western(e["days"][-1]) >= start and western(e["days"][0]) <= end}

    raw = export("events", *args)
    cal = icalendar.Calendar.from_ical(raw)
    check(str(cal["VERSION"]) == "2.0" and str(cal["CALSCALE"]) == "GREGORIAN" and
          str(cal["PRODID"]).startswith("-//tsurphu//"), f"{span}: calendar properties")
    name = f"Tibetan calendar ({tradition.capitalize()} tradition)"
    check(str(cal["X-WR-CALNAME"]) == name and str(cal["NAME"]) == name, f"{span}: name")
    events = cal.walk("VEVENT")
    uids = [str(ev["UID"]) for ev in events]
    check(len(set(uids)) == len(uids), f"{span}: identifiers repeat")
    check(uids == list(expected), f"{span}: events {sorted(set(uids) ^ set(expected))}")
    for ev in events:
        e = expected.get(str(ev["UID"]))
        if e:
            check_event(span, ev, e)
    return expected, raw


def check_raw(raw):
    """CR LF line ends, lines folded at 75 octets, whole UTF-8 characters."""
    check(raw.endswith(b"END:VCALENDAR\r\n"), "ends with END:VCALENDAR")
    lines = raw.split(b"\r\n")[:-1]
    check(b"\n" not in b"".join(lines) and b"\r" not in b"".join(lines), "bare line ends")
    check(all(len(l) <= 75 for l in lines), "a line longer than 75 octets")
    check(any(l.startswith(b" ") for l in lines), "no folded line")
    for l in lines:
        try:
            l.decode("utf-8")
        except UnicodeDecodeError:
            check(False, f"a fold splits a character: {l!r}")


def vevents(raw):
    """The VEVENT blocks of iCalendar bytes by UID, as written."""
    blocks = {}
    for block in raw.split(b"BEGIN:VEVENT\r\n")[1:]:
        block = block.split(b"END:VEVENT\r\n")[0]
        uid = icalendar.Event.from_ical(b"BEGIN:VEVENT\r\n" + block + b"END:VEVENT\r\n")["UID"]
        blocks[str(uid)] = block
    return blocks


# Spans chosen for what they hold: Tibetan year 1992 has a doubled month, an
# omitted festival day and doubled practice days; the first lunar day of
# 2025 is omitted (Tsurphu keeps that New Year on the last day of 2024);
# 1889 has a doubled festival day.
covered = set()
raws = {}
for span in (["--tibetan-year", "1992"], ["--tibetan-year", "2024"], ["--year", "1889"],
             ["--from", "2025-02-20", "--to", "2025-03-05"],
             ["--from", "2026-02-25", "--to", "2026-02-25"],
             # The ends of the range, and years past 3000, which an iCalendar
             # library was seen to write as 00000000.
             ["--year", "1853"], ["--year", "2999"], ["--year", "3001"], ["--year", "5000"],
             ["--year", "9999"]):
    expected, raw = check_span(span)
    raws[tuple(span)] = raw
    check_raw(raw)
    for e in expected.values():
        if any(d["month_kind"] != "normal" for d in e["days"]):
            covered.add("doubled month")
        if e["omitted"] and e["id"] == "festival":
            covered.add("omitted festival day")
        if e["omitted"] and e["id"] == "losar":
            covered.add("omitted first day of the year")
        if len(e["days"]) == 2:
            covered.add("doubled observance day" if e["id"] != "festival" else "doubled festival")
        if e["long"] and western(e["days"][0]) < western(days_of(*span)[0]):
            covered.add("a long festival cut by the span")
        if e["id"] == "festival" and (e["date"][1], e["lunar_day"]) in GREAT_DAYS:
            covered.add("great day")
check(covered == {"doubled month", "omitted festival day", "omitted first day of the year",
                  "doubled observance day", "doubled festival", "a long festival cut by the span",
                  "great day"}, f"spans hold only {covered}")
phugpa, raw = check_span(["--tibetan-year", "2025"], "phugpa")
check(all(uid.startswith("phugpa-") for uid in phugpa), "Phugpa identifiers")

# The same command gives the same bytes; the identifiers and events of a
# span are those of any other span that holds them.
check(export("events", "--tibetan-year", "2024") == raws[("--tibetan-year", "2024")],
      "a second run differs")
year_2024 = vevents(export("events", "--year", "2024"))
tibetan_2024 = vevents(raws[("--tibetan-year", "2024")])
shared = set(year_2024) & set(tibetan_2024)
check(len(shared) > 30 and all(year_2024[u] == tibetan_2024[u] for u in shared),
      f"events in two spans differ ({len(shared)} shared)")

# The time stamp: SOURCE_DATE_EPOCH changes the DTSTAMP lines only; without
# it, the time of the run; a bad value is refused before anything is written.
other = export("events", "--tibetan-year", "2024", env=dict(ENV, SOURCE_DATE_EPOCH="0"))
check(other.replace(b"DTSTAMP:19700101T000000Z", b"DTSTAMP:20231114T221320Z") ==
      raws[("--tibetan-year", "2024")], "SOURCE_DATE_EPOCH=0")
env = dict(ENV)
del env["SOURCE_DATE_EPOCH"]
before = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
now = icalendar.Calendar.from_ical(export("events", "--year", "2026", env=env))
after = datetime.datetime.now(datetime.timezone.utc)
stamps = {ev["DTSTAMP"].dt for ev in now.walk("VEVENT")}
check(len(stamps) == 1 and before <= stamps.pop() <= after, "DTSTAMP without SOURCE_DATE_EPOCH")
# A bad value is a usage error (status 2, the hint); an empty one counts as
# unset, as the reproducible-builds convention has it.
for bad in ("yesterday", "-1", "1e9", "253402300800", "99999999999999999999"):
    out = subprocess.run([BIN, "export", "events", "--year", "2026"], capture_output=True,
                         env=dict(ENV, SOURCE_DATE_EPOCH=bad))
    check(out.returncode == 2 and out.stdout == b"" and b"SOURCE_DATE_EPOCH" in out.stderr and
          b"--help" in out.stderr, f"SOURCE_DATE_EPOCH={bad!r}: {out.returncode} {out.stderr!r}")
before = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
empty = icalendar.Calendar.from_ical(export("events", "--year", "2026",
                                            env=dict(ENV, SOURCE_DATE_EPOCH="")))
stamps = {ev["DTSTAMP"].dt for ev in empty.walk("VEVENT")}
check(len(stamps) == 1 and before <= stamps.pop() <= datetime.datetime.now(datetime.timezone.utc),
      "an empty SOURCE_DATE_EPOCH is the time of the run")
late = icalendar.Calendar.from_ical(export("events", "--year", "2026",
                                           env=dict(ENV, SOURCE_DATE_EPOCH="253402300799")))
check({str(ev["DTSTAMP"].to_ical(), "ascii") for ev in late.walk("VEVENT")} == {"99991231T235959Z"},
      "the last time stamp an iCalendar DTSTAMP can name")
# The CSV and JSON forms carry no time stamp and do not read it.
for form in ("csv", "json"):
    out = subprocess.run([BIN, "export", "events", "--year", "2026", "--format", form],
                         capture_output=True, env=dict(ENV, SOURCE_DATE_EPOCH="yesterday"))
    check(out.returncode == 0 and out.stdout, f"{form} with a bad SOURCE_DATE_EPOCH")

# CSV and JSON carry the same events as the iCalendar output.
span = ["--tibetan-year", "1992"]
ics = {str(ev["UID"]): ev for ev in icalendar.Calendar.from_ical(raws[tuple(span)]).walk("VEVENT")}
rows = list(csv.DictReader(io.StringIO(export("events", *span, "--format", "csv").decode(),
                                       newline="")))
objects = json.loads(export("events", *span, "--format", "json"))
check([r["uid"] for r in rows] == list(ics) == [o["uid"] for o in objects], "CSV/JSON events")
for r, o in zip(rows, objects):
    ev = ics.get(r["uid"])
    if not ev:
        continue
    for form in (r, o):
        check(form["first_day"] == ev["DTSTART"].dt.isoformat() and
              form["last_day"] == (ev["DTEND"].dt - ONE_DAY).isoformat() and
              form["summary"] == str(ev["SUMMARY"]) and
              form["description"] == str(ev["DESCRIPTION"]), f"{r['uid']}: {form}")
    check(r["omitted"] == str(o["omitted"]).lower() and int(r["lunar_day"]) == o["lunar_day"],
          f"{r['uid']}: CSV and JSON")
    check([d["western"] for d in o["days"]] ==
          [(ev["DTSTART"].dt + ONE_DAY * i).isoformat() for i in range(len(o["days"]))],
          f"{r['uid']}: days")

# --only: the events of the kinds named, in the same order and bytes as in
# the whole export; anything else named is refused before anything is
# written.
whole = vevents(raws[("--tibetan-year", "2024")])
only_ids = {"losar": {"losar"}, "festivals": {"festival"},
            "practice": {m[0] for m in MONTHLY.values()}, "10": {"guru-rinpoche"},
            "25": {"dakini"}}
for kinds in ("losar", "festivals", "practice", "losar,festivals,10", "25,losar"):
    wanted = set().union(*(only_ids[k] for k in kinds.split(",")))
    got = vevents(export("events", "--tibetan-year", "2024", "--only", kinds))
    want = [u for u in whole if u.split("@")[0].split("-", 4)[-1] in wanted]
    check(list(got) == want and all(got[u] == whole[u] for u in got),
          f"--only {kinds}: {len(got)} events, not {len(want)}")
for bad in ("", "festival", "11", "8,,10", "practice,x", "+8", "10,"):
    out = subprocess.run([BIN, "export", "events", "--year", "2026", "--only", bad],
                         capture_output=True, env=ENV)
    check(out.returncode == 2 and out.stdout == b"" and b"--only" in out.stderr,
          f"--only {bad!r}: {out.returncode} {out.stderr!r}")

# iCalendar dates end with the year 9999.
out = subprocess.run([BIN, "export", "events", "--tibetan-year", "9999"], capture_output=True,
                     env=ENV)
check(out.returncode == 2 and out.stdout == b"" and b"9999" in out.stderr, "year 10000 in ics")
check(json.loads(export("events", "--tibetan-year", "9999", "--format", "json"))[-1]["last_day"]
      .startswith("10000-"), "the JSON form reaches the end of the range")

for f in failures[:30]:
    print("FAIL:", f)
print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
