#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whole-process speed of `tsurphu date D` beside `/bin/true`.
#
#   bench/command_speed.sh [path/to/tsurphu] [runs] [date]
#
# Starts each program `runs` times (default 200), alternating the two so
# that both see the same load, and reports the median wall time of each and
# their ratio (goal: at most 3).  Each start is timed around fork, exec and
# wait by a small Python timer (posix_spawn, output to /dev/null), which
# costs the same for both.  Builds nothing: give it a Release build
# (default build/release/tsurphu).
set -euo pipefail

bin=${1:-build/release/tsurphu}
runs=${2:-200}
date=${3:-2026-02-18}
[[ -x $bin ]] || { echo "no program at $bin (build it first)" >&2; exit 1; }
"$bin" date "$date" > /dev/null || { echo "$bin date $date failed" >&2; exit 1; }

/usr/bin/python3 - "$bin" "$runs" "$date" <<'PY'
import os, statistics, sys, time

bin, runs, date = sys.argv[1], int(sys.argv[2]), sys.argv[3]
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1)]

def once(argv):
    t0 = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    t1 = time.perf_counter_ns()
    if status != 0:
        sys.exit(f"{argv} failed")
    return (t1 - t0) / 1000

cmd, true = [bin, "date", date], ["/bin/true"]
for _ in range(10):  # warm the caches
    once(cmd), once(true)
ours, theirs = [], []
for _ in range(runs):
    ours.append(once(cmd))
    theirs.append(once(true))
a, b = statistics.median(ours), statistics.median(theirs)
print(f"tsurphu date {date}, {runs} runs: median {a:.0f} us")
print(f"/bin/true, {runs} runs:              median {b:.0f} us")
print(f"ratio: {a / b:.2f} (goal: at most 3)")
PY
