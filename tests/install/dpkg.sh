#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dpkg -i of the packages install.deb made, then what a user of the
# system finds: `tsurphu` on the PATH, `man tsurphu`, the library in the
# loader's cache, a program built against it with find_package and with
# pkg-config; then dpkg -r, after which none of its files is left, and
# dpkg -P, after which dpkg knows none of the packages.  Only as root,
# where dpkg is, and where none of the packages (nor an unpackaged
# tsurphu) is there already: the system is left as it was found.
. "$(dirname "$0")/lib.sh"

[[ $TSURPHU_SANITIZE == 0 && ${TSURPHU_BUILD_TYPE:-} == Release ]] ||
    skip "the packages are made from the release build, not a debug or sanitizer build"
have dpkg || skip "dpkg not found"
[[ $(id -u) == 0 ]] || skip "dpkg -i needs root"
packages=(tsurphu libtsurphu$SO libtsurphu-dev)
[[ ${TSURPHU_PYTHON:-0} == 1 ]] && packages+=(python3-tsurphu)
for p in "${packages[@]}"; do
    if dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -v '^unknown ok not-installed$' >/dev/null; then
        skip "$p is installed on this system already; it is not this test's to replace"
    fi
done
arch_dir=/usr/$TSURPHU_LIBDIR
owned_paths=(/usr/bin/tsurphu "$arch_dir/libtsurphu.so.$SO" "$arch_dir/libtsurphu.so" /usr/include/tsurphu
    "$arch_dir/cmake/tsurphu" /usr/share/man/man1/tsurphu.1.gz /usr/share/doc/tsurphu
    /usr/share/bash-completion/completions/tsurphu)
for f in "${owned_paths[@]}"; do
    [[ ! -e $f ]] || skip "$f exists on this system already"
done

debs=$TSURPHU_BUILD/install-tests/debs
DV=$TSURPHU_DEB_VERSION
files=()
for p in "${packages[@]}"; do files+=("$debs/${p}_${DV}_"*.deb); done
for f in "${files[@]}"; do [[ -f $f ]] || fail "no package $f (install.deb makes them)"; done

# dpkg waits for no one: another dpkg or apt of the machine holds its lock
# for a while at most.
with_dpkg() {
    local try
    for try in $(seq 60); do
        if "$@" >"$work/dpkg.log" 2>&1; then return 0; fi
        grep -qi 'lock' "$work/dpkg.log" || { cat "$work/dpkg.log" >&2; return 1; }
        sleep 2
    done
    cat "$work/dpkg.log" >&2
    return 1
}
# Whatever of the packages dpkg still knows, installed or as the record of
# a removed package, goes (dpkg -P).
purge_packages() {
    local known=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -v ' not-installed$' >/dev/null && known+=("$p")
    done
    ((${#known[@]} == 0)) || with_dpkg dpkg -P "${known[@]}"
}
on_exit purge_packages

with_dpkg dpkg -i "${files[@]}" || fail "dpkg -i"
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status} ${Version}\n' "$p" | expect_eq "$p after dpkg -i" "install ok installed $DV"
done

# --- what the system now has --------------------------------------------------------
[[ $(command -v tsurphu) == /usr/bin/tsurphu ]] || fail "tsurphu is not /usr/bin/tsurphu on the PATH"
check_program tsurphu
if have man; then
    man -w tsurphu | expect_eq "man -w tsurphu" /usr/share/man/man1/tsurphu.1.gz
    MANPAGER=cat MANWIDTH=80 man tsurphu 2>/dev/null | grep "EXIT STATUS" >/dev/null || fail "man tsurphu shows no page"
fi
# (/lib is /usr/lib on a merged-/usr system, and the cache may name either.)
ldconfig -p | grep -E "libtsurphu\.so\.$SO \(.*\) => (/usr)?/$TSURPHU_LIBDIR/libtsurphu\.so\.$SO$" >/dev/null ||
    fail "libtsurphu.so.$SO is not in the loader's cache"

flags=$(consumer_flags)
losar="2026-02-18: Fire-male-Horse year 2026, month 1, lunar day 1, New Year"
src=$TSURPHU_SOURCE/examples/consumer
"$CMAKE_COMMAND" -S "$src" -B "$work/consumer" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER="${CXX:-c++}" -DCMAKE_CXX_FLAGS="$flags" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "find_package(tsurphu) on the system"; }
grep -q "^tsurphu_DIR:PATH=$arch_dir/cmake/tsurphu$" "$work/consumer/CMakeCache.txt" ||
    fail "find_package found tsurphu elsewhere than in $arch_dir/cmake/tsurphu"
"$CMAKE_COMMAND" --build "$work/consumer" >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "building the consumer against the system's library"; }
"$work/consumer/tibetan-date" 2026-02-18 | expect_eq "find_package consumer" "$losar"
if have pkg-config; then
    pkg-config --modversion tsurphu | expect_eq "pkg-config --modversion tsurphu" "$TSURPHU_VERSION"
    # shellcheck disable=SC2046,SC2086
    "${CXX:-c++}" -std=c++20 $flags -o "$work/pc-date" "$src/tibetan_date.cpp" $(pkg-config --cflags --libs tsurphu) ||
        fail "g++ \$(pkg-config --cflags --libs tsurphu) against the system's library"
    "$work/pc-date" 2026-02-18 | expect_eq "pkg-config consumer (no LD_LIBRARY_PATH)" "$losar"
fi
if [[ ${TSURPHU_PYTHON:-0} == 1 ]]; then
    (cd / && env -u PYTHONPATH /usr/bin/python3 -c 'import datetime, importlib.metadata, tsurphu
print(tsurphu._tsurphu.__file__, tsurphu.day_of(datetime.date(2026, 2, 18)).year_name,
      importlib.metadata.version("tsurphu"))') |
        grep -qE "^/usr/lib/python3/dist-packages/tsurphu/_tsurphu\..*\.so Fire-male-Horse $TSURPHU_VERSION\$" ||
        fail "import tsurphu with the system's python3, and its version from the dist-info"
fi

# --- dpkg -r --------------------------------------------------------------------------
with_dpkg dpkg -r "${packages[@]}" || fail "dpkg -r"
for p in "${packages[@]}"; do
    if dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep ' installed$' >/dev/null; then
        fail "$p is still installed after dpkg -r"
    fi
done
for f in "${owned_paths[@]}" "$arch_dir/libtsurphu.so.$TSURPHU_VERSION" /usr/share/doc/libtsurphu$SO \
    /usr/share/doc/libtsurphu-dev "$arch_dir/pkgconfig/tsurphu.pc" "$arch_dir/pkgconfig/tsurphu-c.pc" \
    /usr/lib/python3/dist-packages/tsurphu /usr/lib/python3/dist-packages/tsurphu-$TSURPHU_VERSION.dist-info \
    /usr/share/doc/python3-tsurphu; do
    [[ ! -e $f && ! -L $f ]] || fail "$f is left after dpkg -r"
done
if ldconfig -p | grep -F "libtsurphu.so.$SO " >/dev/null; then fail "libtsurphu.so.$SO is still in the loader's cache"; fi
# dpkg keeps the record of a removed package that has a postrm (for its
# purge); dpkg -P drops it, and then dpkg knows none of them.
with_dpkg dpkg -P "${packages[@]}" || fail "dpkg -P"
for p in "${packages[@]}"; do
    if dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -v ' not-installed$' >/dev/null; then
        fail "dpkg still knows $p after dpkg -P"
    fi
done
echo "dpkg -i / dpkg -r: all checks passed"
