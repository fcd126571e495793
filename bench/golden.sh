#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Digests of everything the menu program writes over the whole range: every
# calendar file 1853..9999, years.dat for 1853..9999, and explorer runs with
# report.dat, each with its console output.  Run before and after a change
# that must not move a byte: `bench/golden.sh BIN > before.txt`, then diff.
set -euo pipefail
bin=$(realpath "${1:-build/release/tsurphu}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '2\n1853\n9999\n9\n' | "$bin" | sha256sum | sed 's/-$/calendar console/'
for f in $(ls ts_*.txt | sort -V); do sha256sum "$f"; done
rm -f ts_*.txt
printf '5\n1853\n9999\n9\n' | "$bin" | sha256sum | sed 's/-$/years console/'
sha256sum years.dat
# The explorer: a lunar day of every twentieth year, walked forwards and
# back through months and years, each display copied into report.dat.
script=""
for y in $(seq 1853 20 9999); do script+="3\n1 1 $y\nr\nt\nt\nt\nm\np\np\np\ny\nr\ne\n"; done
printf "${script}9\n" | "$bin" | sha256sum | sed 's/-$/explorer console/'
sha256sum report.dat
