#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whole-process speed of the two file writers of a built program.
#
#   bench/calendar_speed.sh [path/to/tsurphu] [repetitions]
#
# Menu 2 for the 100 Tibetan years 2000..2099, timed beside `cp -r` of the
# 100 files it wrote (same run, same folder, same disk), best and median of
# several repetitions; then menu 5 (years.dat) for 1853..9999.  Builds
# nothing: give it a Release build (default build/release/tsurphu).
set -euo pipefail

bin=${1:-build/release/tsurphu}
reps=${2:-9}
[[ -x $bin ]] || { echo "no program at $bin (build it first)" >&2; exit 1; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")

work=$(mktemp -d "${TMPDIR:-/tmp}/calendar-speed.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/copy"
printf '2\n2000\n2099\n9\n' > "$work/calendar.in"
printf '5\n1853\n9999\n9\n' > "$work/years.in"

now_ns() { date +%s%N; }

# Times (in microseconds) of one command, appended to the named array.
declare -a cal_us cp_us years_us
for ((i = 0; i < reps; i++)); do
    rm -f "$work/run"/ts_*.txt
    t0=$(now_ns)
    (cd "$work/run" && "$bin" < "$work/calendar.in" > /dev/null)
    t1=$(now_ns)
    rm -rf "$work/copy/files"
    t2=$(now_ns)
    cp -r "$work/run" "$work/copy/files"
    t3=$(now_ns)
    cal_us+=($(((t1 - t0) / 1000)))
    cp_us+=($(((t3 - t2) / 1000)))

    t4=$(now_ns)
    (cd "$work/run" && "$bin" < "$work/years.in" > /dev/null)
    t5=$(now_ns)
    years_us+=($(((t5 - t4) / 1000)))
done

files=$(ls "$work/run"/ts_*.txt | wc -l)
bytes=$(cat "$work/run"/ts_*.txt | wc -c)
lines=$(wc -l < "$work/run/years.dat")
[[ $files -eq 100 ]] || { echo "expected 100 calendar files, got $files" >&2; exit 1; }

# best and median of a list of microsecond figures, in milliseconds
stats() {
    sort -n | awk '{ v[NR] = $1 } END { printf "best %.1f ms, median %.1f ms", v[1] / 1000, v[int((NR + 1) / 2)] / 1000 }'
}
best() { sort -n | head -1; }

echo "menu 2, 2000..2099 ($files files, $bytes bytes), $reps runs:"
echo "  tsurphu: $(printf '%s\n' "${cal_us[@]}" | stats)"
echo "  cp -r:   $(printf '%s\n' "${cp_us[@]}" | stats)"
cal_best=$(printf '%s\n' "${cal_us[@]}" | best)
cp_best=$(printf '%s\n' "${cp_us[@]}" | best)
awk -v a="$cal_best" -v b="$cp_best" 'BEGIN { printf "  ratio (best/best): %.2f (goal: at most 2)\n", a / b }'
# The ratio of medians of paired runs is less sensitive to a quiet moment
# for one of the two.
paste <(printf '%s\n' "${cal_us[@]}") <(printf '%s\n' "${cp_us[@]}") |
    awk '{ print $1 / $2 }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "  ratio (median of paired runs): %.2f\n", v[int((NR + 1) / 2)] }'
echo "menu 5, 1853..9999 ($lines lines in years.dat), $reps runs:"
echo "  tsurphu: $(printf '%s\n' "${years_us[@]}" | stats) (goal: under 1000 ms)"
