#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The ABI of libtsurphu.so against its baseline packaging/abi/libtsurphu.abi
# (scripts/abi-check, by abidiff): additions pass, a removal or a change of
# what the baseline has fails unless the SOVERSION moved.  First the check
# itself on small libraries built here, one per kind of change; then the
# build's library.  Only in a Release build: a Debug or sanitizer build
# exports other inline functions and links other runtimes, and the
# baseline is made from a Release build (scripts/abi-baseline).
. "$(dirname "$0")/../install/lib.sh"

[[ ${TSURPHU_SANITIZE:-0} == 0 && ${TSURPHU_BUILD_TYPE:-} == Release ]] ||
    skip "the ABI is checked in the Release build, not a debug or sanitizer build"
have abidiff && have abidw || skip "abidiff or abidw not found (abigail-tools)"
check=$TSURPHU_SOURCE/scripts/abi-check

# --- the check, on small libraries -----------------------------------------------------
cat >"$work/base.cpp" <<'CPP'
namespace t {
struct Day { int year; int month; };
int month_of(const Day& d) { return d.month; }
int first_year() { return 1853; }
}
CPP
sed 's/^int first_year.*/&\nint last_year() { return 9999; }/' "$work/base.cpp" >"$work/added.cpp"
sed '/^int first_year/d' "$work/base.cpp" >"$work/removed.cpp"
sed 's/struct Day { int year; int month; };/struct Day { int year; long julian_day; int month; };/' \
    "$work/base.cpp" >"$work/layout.cpp"
build_lib() {  # NAME SOURCE SONAME
    "${CXX:-c++}" -std=c++20 -shared -fPIC -g -O2 -Wl,-soname,"$3" -o "$work/$1.so" "$work/$2.cpp" ||
        fail "building the small library $1"
}
build_lib base base libt.so.1
build_lib added added libt.so.1
build_lib removed removed libt.so.1
build_lib layout layout libt.so.1
build_lib layout-moved layout libt.so.2
abidw --no-corpus-path --no-comp-dir-path --no-show-locs --type-id-style hash "$work/base.so" >"$work/base.abi"
# Each case: library, expected status of scripts/abi-check.
for c in base:0 added:0 removed:1 layout:1 layout-moved:0; do
    lib=${c%:*} expected=${c#*:} status=0
    bash "$check" "$work/base.abi" "$work/$lib.so" >"$work/$lib.out" 2>&1 || status=$?
    if [[ $status != "$expected" ]]; then
        cat "$work/$lib.out" >&2
        fail "scripts/abi-check on the small library '$lib': status $status, not $expected"
    fi
done
grep -q 'functions added: 1' "$work/added.out" || fail "scripts/abi-check does not count the added function"

# --- the build's library -----------------------------------------------------------------
library=$(readlink -f "$TSURPHU_BUILD/libtsurphu.so")
[[ -f $library ]] || fail "no libtsurphu.so in the build"
if ! bash "$check" "$TSURPHU_SOURCE/packaging/abi/libtsurphu.abi" "$library"; then
    fail "libtsurphu.so breaks the ABI of packaging/abi/libtsurphu.abi (see docs/abi.md)"
fi
echo "ABI: all checks passed"
