#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whole-process speed of the commands that answer at once, pair by pair
# against an anchor in the same run.
#
#   bench/command_speed.sh [path/to/tsurphu] [pairs] [date]
#
# Each line starts a command and its anchor alternately `pairs` times
# (default 200) and reports both medians and the median of the ratios of
# the pairs:
#   tsurphu date D                 against /bin/true
#   --help, --version, a usage error and a range error
#                                  against tsurphu date D
#   the installed program's date   against /bin/true (when it is built:
#                                  packaged/tsurphu beside the program)
#   losar 1853 9999                against new-years 1853 9999 (fewer pairs)
# Each start is timed around posix_spawn and wait by a small Python timer,
# output to /dev/null, which costs the same for both.  Builds nothing:
# give it a Release build (default build/release/tsurphu).
set -euo pipefail

bin=${1:-build/release/tsurphu}
pairs=${2:-200}
date=${3:-2026-02-18}
[[ -x $bin ]] || { echo "no program at $bin (build it first)" >&2; exit 1; }
"$bin" date "$date" > /dev/null || { echo "$bin date $date failed" >&2; exit 1; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
installed=$(dirname "$bin")/packaged/tsurphu

/usr/bin/python3 - "$bin" "$pairs" "$date" "$installed" <<'PY'
import os, statistics, sys, tempfile, time

bin, pairs, date, installed = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]

def once(argv, want):
    t0 = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    t1 = time.perf_counter_ns()
    if os.waitstatus_to_exitcode(status) != want:
        sys.exit(f"{argv}: exit status {os.waitstatus_to_exitcode(status)}, not {want}")
    return (t1 - t0) / 1000

def pair(label, cmd, want, anchor_label, anchor, n=pairs):
    for _ in range(10):  # warm the caches
        once(cmd, want), once(anchor, 0)
    ours, theirs, ratios = [], [], []
    for _ in range(n):
        a, b = once(cmd, want), once(anchor, 0)
        ours.append(a), theirs.append(b), ratios.append(a / b)
    a, b = statistics.median(ours), statistics.median(theirs)
    unit, scale = ("ms", 1000) if a > 5000 else ("us", 1)
    print(f"  {label:28} {a / scale:8.1f} {unit}   {anchor_label:22} {b / scale:8.1f} {unit}"
          f"   ratio {statistics.median(ratios):.2f}")

date_cmd = [bin, "date", date]
print(f"pairs of whole processes, medians and the median ratio ({pairs} pairs):")
pair(f"tsurphu date {date}", date_cmd, 0, "/bin/true", ["/bin/true"])
pair("tsurphu --help", [bin, "--help"], 0, "tsurphu date", date_cmd)
pair("tsurphu --version", [bin, "--version"], 0, "tsurphu date", date_cmd)
pair("tsurphu date --bogus", [bin, "date", "--bogus"], 2, "tsurphu date", date_cmd)
pair("tsurphu date 10001-01-01", [bin, "date", "10001-01-01"], 2, "tsurphu date", date_cmd)
pair("tsurphu nonsense", [bin, "nonsense"], 2, "tsurphu date", date_cmd)
if os.access(installed, os.X_OK):
    pair(f"installed tsurphu date", [installed, "date", date], 0, "/bin/true", ["/bin/true"])
with tempfile.TemporaryDirectory() as d:
    pair("losar 1853 9999", [bin, "losar", "1853", "9999"], 0, "new-years 1853 9999",
         [bin, "new-years", "1853", "9999", "--dir", d], max(5, pairs // 20))
PY
