#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whole-process speed of `tsurphu print` writing a year's PDF, on one core.
#
#   bench/print_speed.sh [path/to/tsurphu] [repetitions]
#
# Each repetition writes the PDF of a western year (13 pages) and of a
# Tibetan year, bilingual and with --almanac, under `taskset -c 0` (one
# processor; without taskset, on all); prints the best and the median
# wall time of each.  Builds nothing: give it a Release build (default
# build/release/tsurphu, with tsurphu-print beside it).
set -euo pipefail

bin=${1:-build/release/tsurphu}
reps=${2:-9}
[[ -x $bin ]] || { echo "no program at $bin (build it first)" >&2; exit 1; }
one=()
command -v taskset >/dev/null && one=(taskset -c 0)

work=$(mktemp -d "${TMPDIR:-/tmp}/print-speed.XXXXXX")
trap 'rm -rf "$work"' EXIT
export LC_ALL=C SOURCE_DATE_EPOCH=0

now_ns() { date +%s%N; }

measure() {
    local label=$1
    shift
    local -a ms=()
    "$bin" print "$@" --output "$work/warm.pdf"  # the fonts' cache, the page cache
    for ((i = 0; i < reps; i++)); do
        local t0 t1
        t0=$(now_ns)
        "${one[@]}" "$bin" print "$@" --output "$work/year.pdf"
        t1=$(now_ns)
        ms+=($(((t1 - t0) / 1000000)))
    done
    mapfile -t sorted < <(printf '%s\n' "${ms[@]}" | sort -n)
    printf '%-34s best %4d ms  median %4d ms  (%d bytes)\n' "$label" "${sorted[0]}" \
        "${sorted[$((reps / 2))]}" "$(stat -c %s "$work/year.pdf")"
}

measure "print 2027" 2027
measure "print 2027 --almanac" 2027 --almanac
measure "print 2027 --lang en" 2027 --lang en
measure "print --tibetan-year 2027" --tibetan-year 2027
