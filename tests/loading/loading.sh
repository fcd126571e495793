#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shared library opened at run time, as plug-ins and interpreters open
# it: two copies under different paths in one process (each with its own
# per-thread context), and from Python through ctypes, twice, each asked
# through the C interface.
set -euo pipefail
: "${TSURPHU_LIBRARY:?}" "${TWO_COPIES:?}" "${TSURPHU_LOADING_PYTHON:=1}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/tsurphu-loading.XXXXXX")
trap 'rm -rf "$work"' EXIT

for copy in a b; do
    mkdir "$work/$copy"
    cp "$TSURPHU_LIBRARY" "$work/$copy/libtsurphu.so.0"
done

# A library linked with the initial-exec TLS model is marked so; the loader
# then needs static TLS room for it.
# So is the Python module, which links the library in.
for object in "$TSURPHU_LIBRARY" ${TSURPHU_MODULE:+"$TSURPHU_MODULE"}; do
    if readelf -d "$object" | grep -F '(FLAGS)' | grep -qw STATIC_TLS; then
        fail "$object needs static TLS (initial-exec model)"
    fi
done

"$TWO_COPIES" "$work/a/libtsurphu.so.0" "$work/b/libtsurphu.so.0" >"$work/two.out" ||
    fail "two copies in one process"
grep -qx '1989/11/4 Earth-female-Snake' "$work/two.out" ||
    fail "two copies: unexpected dates: $(head -3 "$work/two.out")"

if [[ $TSURPHU_LOADING_PYTHON == 1 ]]; then
    /usr/bin/python3 - "$work/a/libtsurphu.so.0" "$work/b/libtsurphu.so.0" <<'PY' || fail "ctypes"
import ctypes, sys
copies = [ctypes.CDLL(path) for path in sys.argv[1:]]
assert copies[0]._handle != copies[1]._handle, "one copy for two paths"
for lib in copies:
    lib.tsurphu_version.restype = ctypes.c_char_p
    lib.tsurphu_last_error.restype = ctypes.c_char_p
    day = ctypes.create_string_buffer(1024)  # room for any tsurphu_day
    ctypes.c_size_t.from_buffer(day).value = len(day)
    assert lib.tsurphu_new_year(2026, 0, day) == 0, lib.tsurphu_last_error()
    assert lib.tsurphu_new_year(1800, 0, day) == 1
    assert lib.tsurphu_last_error().startswith(b"year 1800 is outside"), lib.tsurphu_last_error()
PY
fi
echo "loading: all checks passed"
