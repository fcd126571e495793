#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install --prefix` into a scratch prefix: exactly the expected
# files, each the same as its source, a shared library with its soname that
# exports the tsurphu namespace and the C functions only, a static library, CMake and pkg-config
# files for this prefix, and a program that runs.
. "$(dirname "$0")/lib.sh"

prefix=$work/prefix
stage "$prefix"
cd "$prefix"
L=$TSURPHU_LIBDIR
V=$TSURPHU_VERSION
python_module=tsurphu/_tsurphu$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))' 2>/dev/null || true)

# --- exactly these files --------------------------------------------------------
expected=$(
    {
        [[ ${TSURPHU_SERVER:-1} == 1 ]] &&
            printf '%s\n' libexec/tsurphu/tsurphu-serve lib/systemd/system/tsurphu-serve.service
        [[ ${TSURPHU_PRINT_PDF:-1} == 1 ]] && printf '%s\n' libexec/tsurphu/tsurphu-print
        printf '%s\n' bin/tsurphu \
            "$L/cmake/tsurphu/tsurphu-config-version.cmake" \
            "$L/cmake/tsurphu/tsurphu-config.cmake" \
            "$L/cmake/tsurphu/tsurphu-targets-CONFIG.cmake" \
            "$L/cmake/tsurphu/tsurphu-targets.cmake" \
            "$L/libtsurphu.a" "$L/libtsurphu.so" "$L/libtsurphu.so.$SO" "$L/libtsurphu.so.$V" \
            "$L/pkgconfig/tsurphu.pc" "$L/pkgconfig/tsurphu-c.pc" \
            share/bash-completion/completions/tsurphu \
            share/doc/tsurphu/NEWS.md share/doc/tsurphu/README.md share/doc/tsurphu/copyright share/doc/tsurphu/robustness.md \
            share/man/man1/tsurphu.1.gz share/man/man3/tsurphu.3.gz
        for f in $(c_functions); do echo "share/man/man3/$f.3.gz"; done
        (cd "$TSURPHU_SOURCE" && find include/tsurphu -name '*.h')
        if [[ $TSURPHU_PYTHON == 1 ]]; then
            printf '%s\n' "$TSURPHU_PYTHON_DIR/$python_module" "$TSURPHU_PYTHON_DIR"/tsurphu/{__init__.py,__init__.pyi,py.typed} \
                "$TSURPHU_PYTHON_DIR/tsurphu-$V.dist-info"/{METADATA,top_level.txt}
        fi
    } | LC_ALL=C sort
)
actual=$(find . \( -type f -o -type l \) | sed 's|^\./||; s|tsurphu-targets-[a-z]*\.cmake$|tsurphu-targets-CONFIG.cmake|' | LC_ALL=C sort)
if [[ $actual != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the installed files are not the expected ones (< expected, > installed)"
fi

# --- each the same as its source ------------------------------------------------
same() { cmp -s "$1" "$2" || fail "$2 is not the same as $1"; }
same "$TSURPHU_SOURCE/completion/tsurphu.bash" share/bash-completion/completions/tsurphu
same "$TSURPHU_SOURCE/README.md" share/doc/tsurphu/README.md
same "$TSURPHU_SOURCE/NEWS.md" share/doc/tsurphu/NEWS.md
same "$TSURPHU_SOURCE/docs/robustness.md" share/doc/tsurphu/robustness.md
same "$TSURPHU_SOURCE/packaging/copyright" share/doc/tsurphu/copyright
for h in $(cd "$TSURPHU_SOURCE" && find include/tsurphu -name '*.h'); do same "$TSURPHU_SOURCE/$h" "$h"; done
gzip -t share/man/man1/tsurphu.1.gz || fail "the manual page is not a good gzip file"
gzip -dc share/man/man1/tsurphu.1.gz | cmp -s - "$TSURPHU_SOURCE/man/tsurphu.1" ||
    fail "the compressed manual page is not man/tsurphu.1"
if have man; then
    MANWIDTH=80 man -l share/man/man1/tsurphu.1.gz 2>/dev/null | grep "EXIT STATUS" >/dev/null ||
        fail "man -l does not show the installed manual page"
fi

# --- the shared library ---------------------------------------------------------
[[ -f $L/libtsurphu.so.$V && ! -L $L/libtsurphu.so.$V ]] || fail "libtsurphu.so.$V is not a file"
[[ $(readlink "$L/libtsurphu.so.$SO") == "libtsurphu.so.$V" ]] || fail "libtsurphu.so.$SO does not link to libtsurphu.so.$V"
[[ $(readlink "$L/libtsurphu.so") == "libtsurphu.so.$SO" ]] || fail "libtsurphu.so does not link to libtsurphu.so.$SO"
readelf -d "$L/libtsurphu.so.$V" | grep -F '(SONAME)' | sed 's/.*\[\(.*\)\]/\1/' |
    expect_eq "soname" "libtsurphu.so.$SO"
# The exports: the interface's functions and its exceptions' type
# information, nothing of tsurphu::detail or of the calculation core.
exports=$(nm -DC --defined-only "$L/libtsurphu.so.$V" | sed 's/^[0-9a-f]* [A-Za-z] //')
for f in 'tsurphu::day_of(std::chrono::year_month_day, tsurphu::Options const&)' \
    'tsurphu::version()' 'tsurphu::new_year(int, tsurphu::Options const&)' \
    'typeinfo for tsurphu::range_error' 'typeinfo for tsurphu::date_error' \
    tsurphu_day_of tsurphu_for_each_day tsurphu_last_error; do
    grep -qxF "$f" <<<"$exports" || fail "libtsurphu.so does not export $f"
done
stray=$(grep -v -e '^tsurphu::' -e '^typeinfo for tsurphu::' -e '^typeinfo name for tsurphu::' \
    -e '^vtable for tsurphu::' -e '^tsurphu_[a-z_]*$' <<<"$exports" | grep -v -e '^_init$' -e '^_fini$' || true)
stray+=$(grep -e '^tsurphu::detail::' <<<"$exports" || true)
[[ -z $stray ]] || fail "libtsurphu.so exports names outside its interface: $stray"

# --- the static library: the library and the core in one archive ----------------
# Its global names keep to the library's namespaces and the C prefix
# (beside what the compiler and AddressSanitizer add of their own), so a
# program's own names cannot meet them.
symbols=$(nm -C --defined-only "$L/libtsurphu.a" 2>/dev/null)
grep -q ' T tsurphu::day_of(std::chrono::year_month_day' <<<"$symbols" || fail "libtsurphu.a lacks tsurphu::day_of"
grep -q ' T tsurphu::core::month_start(tsurphu::core::Epoch const&, int)$' <<<"$symbols" ||
    fail "libtsurphu.a lacks the calculation core (tsurphu::core::month_start)"
stray=$(nm -gC --defined-only "$L/libtsurphu.a" 2>/dev/null | sed -n 's/^[0-9a-f]* [A-Za-z] //p' |
    grep -v -e '^tsurphu::' -e '^typeinfo for tsurphu::' -e '^typeinfo name for tsurphu::' \
        -e '^vtable for tsurphu::' -e '^tsurphu_[a-z_]*$' -e '^guard variable for tsurphu::' \
        -e '^std::' -e '^void std::' -e '^typeinfo for std::' -e '^typeinfo name for std::' \
        -e '^vtable for std::' -e '^operator' -e '^DW\.ref\.' -e '^__odr_asan\.' || true)
[[ -z $stray ]] || fail "libtsurphu.a has global names outside its namespaces: $stray"

# --- the library writes no file ---------------------------------------------------
# The calendar files' writer stays out of it, and with it the writer's
# buffers: its zero-filled data is a few KiB.
if nm -C "$L/libtsurphu.so.$V" "$L/libtsurphu.a" 2>/dev/null | grep -q 'TextFile'; then
    fail "libtsurphu carries the file writer (TextFile)"
fi
bss=$(size -A "$L/libtsurphu.so.$V" | awk '$1 == ".bss" { print $2 }')
(( ${bss:-0} < 16384 )) || fail "libtsurphu.so has $bss bytes of .bss (the file writer's buffers?)"

# --- CMake and pkg-config files of this prefix ------------------------------------
if grep -rlF -e "$TSURPHU_BUILD" -e "$TSURPHU_SOURCE" "$L/cmake" "$L/pkgconfig"; then
    fail "the CMake or pkg-config files name the build or source folder"
fi
grep -qx "prefix=$prefix" "$L/pkgconfig/tsurphu.pc" || fail "tsurphu.pc does not name the prefix $prefix"
grep -qx "libdir=\${prefix}/$L" "$L/pkgconfig/tsurphu.pc" || fail "tsurphu.pc does not name the library folder"
grep -qx "Version: $V" "$L/pkgconfig/tsurphu.pc" || fail "tsurphu.pc does not carry version $V"
grep -q "PACKAGE_VERSION \"$V\"" "$L/cmake/tsurphu/tsurphu-config-version.cmake" ||
    fail "the CMake package does not carry version $V"

# --- the Python module ----------------------------------------------------------
# Imported from the prefix's dist-packages, beside nothing of the build.
if [[ $TSURPHU_PYTHON == 1 ]]; then
    (cd / && PYTHONPATH=$prefix/$TSURPHU_PYTHON_DIR /usr/bin/python3 -c '
import datetime, importlib.metadata, sys, tsurphu
assert tsurphu.__file__.startswith(sys.argv[1]), tsurphu.__file__
print(tsurphu.day_of(datetime.date(2026, 2, 18)).year_name, tsurphu.version(),
      importlib.metadata.version("tsurphu"))' "$prefix/") |
        expect_eq "the installed Python module" "Fire-male-Horse $V $V"
fi

# --- the program -----------------------------------------------------------------
[[ -x bin/tsurphu ]] || fail "bin/tsurphu is not executable"
readelf -l bin/tsurphu | grep 'Requesting program interpreter' >/dev/null ||
    fail "bin/tsurphu is not linked against the shared C library"
check_program "$prefix/bin/tsurphu"

# --- the printed year: the installed command finds its PDF writer ----------------
if [[ ${TSURPHU_PRINT_PDF:-1} == 1 ]]; then
    # (fontconfig's own leaks aside, under the sanitizers: print/tests/lsan.supp)
    LSAN_OPTIONS=suppressions=$TSURPHU_SOURCE/print/tests/lsan.supp \
        "$prefix/bin/tsurphu" print 2026 --lang en --output "$work/year.pdf" ||
        fail "the installed tsurphu print wrote no PDF"
    [[ $(head -c 5 "$work/year.pdf") == "%PDF-" ]] || fail "the installed tsurphu print: not a PDF"
fi

# --- the server: the installed command finds its program, the unit runs it ------
if [[ ${TSURPHU_SERVER:-1} != 1 ]]; then
    echo "install tree: all checks passed (built without the server)"
    exit 0
fi
unit=lib/systemd/system/tsurphu-serve.service
grep -qx "ExecStart=$prefix/bin/tsurphu serve --listen 127.0.0.1:8080" "$unit" ||
    fail "$unit does not start $prefix/bin/tsurphu serve"
for line in DynamicUser=yes ProtectSystem=strict CapabilityBoundingSet= AmbientCapabilities=; do
    grep -qx "$line" "$unit" || fail "$unit lacks $line"
done
"$prefix/bin/tsurphu" serve --listen 127.0.0.1:0 --quiet 2>"$work/serve.err" &
server=$!
for _ in $(seq 100); do grep -q '^tsurphu: serving on http://127.0.0.1:' "$work/serve.err" && break; sleep 0.05; done
grep -q '^tsurphu: serving on http://127.0.0.1:' "$work/serve.err" ||
    { kill "$server" 2>/dev/null; fail "the installed tsurphu serve did not start: $(cat "$work/serve.err")"; }
kill -TERM "$server"
wait "$server" || fail "the installed server did not end with status 0 on SIGTERM"
echo "install tree: all checks passed"
