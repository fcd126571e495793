#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whole-process speed and memory of `tsurphu export` on a built program.
#
#   bench/export_speed.sh [path/to/tsurphu] [repetitions]
#
# `export days` over the whole range of the calendar (about three million
# civil days) into a file, timed beside `cp` of the file it wrote (same run,
# same folder, same disk), best and median of several repetitions.  Then
# the peak resident memory of the day export for spans of every size, and
# the time of the whole-range events as iCalendar; then the three exports
# pair by pair against cp of what they wrote.  Builds nothing: give it
# a Release build (default build/release/tsurphu).
set -euo pipefail

bin=${1:-build/release/tsurphu}
reps=${2:-5}
[[ -x $bin ]] || { echo "no program at $bin (build it first)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")

work=$(mktemp -d "${TMPDIR:-/tmp}/export-speed.XXXXXX")
trap 'rm -rf "$work"' EXIT
export LC_ALL=C SOURCE_DATE_EPOCH=0

# The range: the first day of Tibetan year 1853 to the last of 9999.
first=$("$bin" export days --tibetan-year 1853 | sed -n '2s/,.*//p')
last=$("$bin" export days --tibetan-year 9999 | tail -n 1 | sed 's/,.*//')
whole=(--from "$first" --to "$last")

now_ns() { date +%s%N; }

declare -a days_us cp_us
for ((i = 0; i < reps; i++)); do
    rm -f "$work/days.csv" "$work/copy.csv"
    t0=$(now_ns)
    "$bin" export days "${whole[@]}" --output "$work/days.csv"
    t1=$(now_ns)
    cp "$work/days.csv" "$work/copy.csv"
    t2=$(now_ns)
    days_us+=($(((t1 - t0) / 1000)))
    cp_us+=($(((t2 - t1) / 1000)))
done
rows=$(($(wc -l < "$work/days.csv") - 1))
bytes=$(wc -c < "$work/days.csv")

# best and median of a list of microsecond figures, in milliseconds
stats() {
    sort -n | awk '{ v[NR] = $1 } END { printf "best %.0f ms, median %.0f ms", v[1] / 1000, v[int((NR + 1) / 2)] / 1000 }'
}
best() { sort -n | head -1; }

echo "export days $first..$last ($rows rows, $bytes bytes of CSV), $reps runs:"
echo "  tsurphu: $(printf '%s\n' "${days_us[@]}" | stats)"
echo "  cp:      $(printf '%s\n' "${cp_us[@]}" | stats)"
awk -v a="$(printf '%s\n' "${days_us[@]}" | best)" -v b="$(printf '%s\n' "${cp_us[@]}" | best)" \
    'BEGIN { printf "  ratio (best/best): %.2f (goal: at most 6)\n", a / b }'
paste <(printf '%s\n' "${days_us[@]}") <(printf '%s\n' "${cp_us[@]}") |
    awk '{ print $1 / $2 }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "  ratio (median of paired runs): %.2f\n", v[int((NR + 1) / 2)] }'

# Peak resident memory (kB) of one run.
peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
echo "peak resident memory of export days (goal: under 64 MB whatever the span):"
echo "  one month, CSV:        $(peak_kb "$bin" export days --from 2026-03-01 --to 2026-03-31) kB"
echo "  one year, CSV:         $(peak_kb "$bin" export days --year 2026) kB"
echo "  whole range, CSV:      $(peak_kb "$bin" export days "${whole[@]}") kB"
echo "  whole range, JSON lines: $(peak_kb "$bin" export days "${whole[@]}" --format jsonl) kB"

t0=$(now_ns)
"$bin" export events --from "$first" --to 9999-12-30 --output "$work/events.ics"
t1=$(now_ns)
echo "export events $first..9999-12-30 as iCalendar ($(grep -c '^BEGIN:VEVENT' "$work/events.ics") events, $(wc -c < "$work/events.ics") bytes):"
awk -v us=$(((t1 - t0) / 1000)) 'BEGIN { printf "  %.1f s\n", us / 1e6 }'
echo "  peak resident memory: $(peak_kb "$bin" export events --from "$first" --to 9999-12-30) kB"

# Pair by pair against `cp` of the file each wrote (same run, same disk):
# the whole range as CSV, as JSON lines and its events as iCalendar, wall
# time and the CPU time of the export (user + system, all its threads).
/usr/bin/python3 - "$bin" "$work" "$first" "$last" "${PAIRS:-3}" <<'PY'
import os, statistics, subprocess, sys, time

bin, work, first, last, pairs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
env = dict(os.environ, LC_ALL="C", SOURCE_DATE_EPOCH="0")

def timed(argv):
    t0 = time.perf_counter()
    p = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - t0
    if status != 0:
        sys.exit(f"{argv} failed")
    return wall, usage.ru_utime + usage.ru_stime

print(f"whole-process pairs against cp of the output, medians of {pairs} (PAIRS=N for more):")
cases = [("days as CSV", ["export", "days", "--from", first, "--to", last]),
         ("days as JSON lines", ["export", "days", "--from", first, "--to", last, "--format", "jsonl"]),
         ("events as iCalendar", ["export", "events", "--from", first, "--to", "9999-12-30"])]
for label, args in cases:
    out, copy = os.path.join(work, "out"), os.path.join(work, "copy")
    walls, cpus, cps, ratios = [], [], [], []
    for _ in range(pairs):
        for f in (out, copy):
            if os.path.exists(f):
                os.remove(f)
        wall, cpu = timed([bin, *args, "--output", out])
        cp, _ = timed(["cp", out, copy])
        walls.append(wall), cpus.append(cpu), cps.append(cp), ratios.append(wall / cp)
    size = os.path.getsize(out) / 1e6
    print(f"  {label:20} {statistics.median(walls):6.2f} s wall, {statistics.median(cpus):6.2f} s CPU"
          f"   cp {statistics.median(cps):5.2f} s   ratio {statistics.median(ratios):5.2f}   ({size:.0f} MB)")
    os.remove(out), os.remove(copy)
PY
