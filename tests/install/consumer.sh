#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# examples/consumer against a scratch install: built with find_package
# (shared and static) and with pkg-config, each prints the Tibetan date of
# a fixed day and reports a day outside the range, which the library throws
# across its boundary.
. "$(dirname "$0")/lib.sh"

prefix=$work/prefix
stage "$prefix"
L=$prefix/$TSURPHU_LIBDIR
src=$TSURPHU_SOURCE/examples/consumer
flags=$(consumer_flags)
losar="2026-02-18: Fire-male-Horse year 2026, month 1, lunar day 1, New Year"

# Program $1 (how it was built): the fixed day, and a day outside the range.
check_consumer() {
    local program=$1 how=$2 status=0
    "$program" 2026-02-18 | expect_eq "$how: tibetan-date 2026-02-18" "$losar"
    "$program" 2026-07-24 | expect_eq "$how: tibetan-date 2026-07-24" \
        "2026-07-24: Fire-male-Horse year 2026, month 6, lunar day 10"
    "$program" 1852-12-31 2>"$work/err" >/dev/null || status=$?
    [[ $status == 1 ]] || fail "$how: a day outside the range gave status $status, not 1"
    grep -qF "tibetan-date: 31 Dec 1852 is outside the calendar's range, Tibetan years 1853 to 9999" "$work/err" ||
        fail "$how: the range error did not reach the program: $(cat "$work/err")"
}

needs_library() {
    readelf -d "$1" | grep -F '(NEEDED)' | grep -F "[libtsurphu.so.$SO]" >/dev/null
}

# --- find_package(tsurphu), shared and static -----------------------------------
# The consumer sets no standard: the targets require C++20 of their users.
for variant in shared static; do
    b=$work/cmake-$variant
    static=OFF
    [[ $variant == static ]] && static=ON
    "$CMAKE_COMMAND" -S "$src" -B "$b" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER="${CXX:-c++}" -DCMAKE_CXX_FLAGS="$flags" \
        -DTSURPHU_CONSUMER_STATIC=$static >"$work/configure.log" 2>&1 ||
        { cat "$work/configure.log" >&2; fail "find_package: configuring the $variant consumer"; }
    grep -q "^tsurphu_DIR:PATH=$L/cmake/tsurphu$" "$b/CMakeCache.txt" ||
        fail "find_package found tsurphu elsewhere than in $L/cmake/tsurphu"
    "$CMAKE_COMMAND" --build "$b" --parallel 2 >"$work/build.log" 2>&1 ||
        { cat "$work/build.log" >&2; fail "find_package: building the $variant consumer"; }
    check_consumer "$b/tibetan-date" "find_package, $variant"
done
needs_library "$work/cmake-shared/tibetan-date" || fail "the shared consumer does not load libtsurphu.so.$SO"
if needs_library "$work/cmake-static/tibetan-date"; then fail "the static consumer loads libtsurphu.so.$SO"; fi

# --- pkg-config -------------------------------------------------------------------
# The user's standard stays the user's: C++20 and C++23 build; C++17 stops
# at the header's own message, not deep inside it.
if have pkg-config; then
    export PKG_CONFIG_LIBDIR=$L/pkgconfig # this prefix only, not the system's
    pkg-config --modversion tsurphu | expect_eq "pkg-config --modversion" "$TSURPHU_VERSION"
    for std in c++20 c++23; do
        # shellcheck disable=SC2046,SC2086
        "${CXX:-c++}" -std=$std $flags -o "$work/pc-date" "$src/tibetan_date.cpp" \
            $(pkg-config --cflags --libs tsurphu) || fail "g++ -std=$std \$(pkg-config --cflags --libs tsurphu)"
        needs_library "$work/pc-date" || fail "the pkg-config consumer does not load libtsurphu.so.$SO"
        LD_LIBRARY_PATH=$L check_consumer "$work/pc-date" "pkg-config, -std=$std"
    done
    echo '#include <tsurphu/calendar.h>' >"$work/old.cpp"
    # shellcheck disable=SC2046
    if "${CXX:-c++}" -std=c++17 -fsyntax-only "$work/old.cpp" $(pkg-config --cflags tsurphu) 2>"$work/old.err"; then
        fail "<tsurphu/calendar.h> compiles under C++17"
    fi
    [[ $(grep -c "error:" "$work/old.err") == 1 ]] && grep -qF "needs C++20 or later" "$work/old.err" ||
        fail "under C++17 the header does not stop at its one message: $(head -5 "$work/old.err")"
else
    echo "pkg-config not found: the pkg-config build is skipped"
fi

# --- the static library beside a program's own names ---------------------------------
# The core's names stay inside libtsurphu.a: a program may have its own.
cat >"$work/own_names.cpp" <<'CPP'
int epoch_1852 = 1;
int highest_figure = 2;
void month_start() {}
void true_day() {}
CPP
own_cflags="-std=c++20 -I$prefix/include"
have pkg-config && own_cflags="-std=c++20 $(pkg-config --cflags tsurphu)"
# shellcheck disable=SC2086
"${CXX:-c++}" $flags $own_cflags -o "$work/own-names-date" "$src/tibetan_date.cpp" \
    "$work/own_names.cpp" "$L/libtsurphu.a" || fail "a program with names of the core's does not link libtsurphu.a"
check_consumer "$work/own-names-date" "libtsurphu.a beside the program's own names"

# --- opened at run time --------------------------------------------------------------
# The per-thread calculation context is small enough for the loader's spare
# static TLS, so a program may also dlopen the library.  (A sanitizer
# build's library needs its runtime loaded first: not tried there.)
if [[ $TSURPHU_SANITIZE != 1 ]] && [[ -x /usr/bin/python3 ]]; then
    /usr/bin/python3 -c 'import ctypes, sys; ctypes.CDLL(sys.argv[1])' "$L/libtsurphu.so.$SO" ||
        fail "dlopen of libtsurphu.so.$SO"
fi

echo "consumer: all checks passed"
