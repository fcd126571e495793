#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whole-process speed of the two file writers of a built program.
#
#   bench/calendar_speed.sh [path/to/tsurphu] [pairs]
#
# Menu 2 for the 1000 Tibetan years 1900..2899 into a fresh folder, timed
# in turn beside `cp -r` of the 1000 files it wrote into another fresh
# folder (same run, same disk), and beside bench/write_only.c, which only
# writes the same bytes the same way (unnamed files linked in year order)
# with as many threads: on every processor the process may use, on two
# (taskset -c 0,1, as on a two-core CI machine; TWO_CORES=12,13 picks
# others on a machine where those are busy) and on one thread
# (TSURPHU_JOBS=1).  Reports the medians and the median of the ratios of
# the pairs.  Then menu 5 (years.dat) for 1853..9999.  Builds the
# write-only program with cc, nothing else: give it a Release build
# (default build/release/tsurphu).
set -euo pipefail

bin=${1:-build/release/tsurphu}
pairs=${2:-11}
[[ -x $bin ]] || { echo "no program at $bin (build it first)" >&2; exit 1; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")

work=$(mktemp -d "${TMPDIR:-/tmp}/calendar-speed.XXXXXX")
trap 'rm -rf "$work"' EXIT
cc -O2 -pthread -o "$work/write_only" "$(dirname "$0")/write_only.c"

/usr/bin/python3 - "$bin" "$pairs" "$work" <<'PY'
import os, shutil, statistics, subprocess, sys, time

bin, pairs, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
calendar_in = b"2\n1900\n2899\n9\n"
years_in = b"5\n1853\n9999\n9\n"

def timed(argv, cwd, stdin=b"", env=None):
    t0 = time.perf_counter_ns()
    subprocess.run(argv, cwd=cwd, input=stdin, stdout=subprocess.DEVNULL, check=True, env=env)
    return (time.perf_counter_ns() - t0) / 1e6  # ms

def fresh(name):
    path = os.path.join(work, name)
    shutil.rmtree(path, ignore_errors=True)
    os.mkdir(path)
    return path

def pair_run(label, prefix, env, threads):
    ours, cps, ratios, writes, write_ratios = [], [], [], [], []
    for _ in range(pairs):
        run = fresh("run")
        a = timed(prefix + [bin], run, calendar_in, env)
        shutil.rmtree(os.path.join(work, "copy"), ignore_errors=True)
        b = timed(prefix + ["cp", "-r", run, os.path.join(work, "copy")], work)
        c = timed(prefix + [os.path.join(work, "write_only"), run, fresh("written"), "1900", "2899",
                            str(threads)], work)
        ours.append(a), cps.append(b), ratios.append(a / b)
        writes.append(c), write_ratios.append(a / c)
    files = len([f for f in os.listdir(run) if f.startswith("ts_")])
    assert files == 1000, files
    print(f"  {label:34} tsurphu {statistics.median(ours):7.1f} ms   cp -r {statistics.median(cps):6.1f} ms"
          f"   ratio {statistics.median(ratios):.2f}   write-only ({threads} threads)"
          f" {statistics.median(writes):6.1f} ms   ratio {statistics.median(write_ratios):.2f}")

size = 0
run = fresh("run")
timed([bin], run, calendar_in)
size = sum(os.path.getsize(os.path.join(run, f)) for f in os.listdir(run))
print(f"menu 2, 1900..2899 (1000 files, {size / 1e6:.1f} MB) into a fresh folder, {pairs} pairs, medians:")
one = dict(os.environ, TSURPHU_JOBS="1")
auto = {k: v for k, v in os.environ.items() if k != "TSURPHU_JOBS"}
cpus = len(os.sched_getaffinity(0))
# The program's own number of workers: one per processor, at most 8.
pair_run(f"every processor ({cpus})", [], auto, min(cpus, 8))
two = os.environ.get("TWO_CORES", "0,1")
if shutil.which("taskset") and {int(c) for c in two.split(",")} <= os.sched_getaffinity(0):
    pair_run(f"two processors (taskset -c {two})", ["taskset", "-c", two], auto, 2)
pair_run("one thread (TSURPHU_JOBS=1)", [], one, 1)

times = [timed([bin], fresh("years"), years_in) for _ in range(pairs)]
print(f"menu 5, 1853..9999: median {statistics.median(times):.1f} ms")
PY
