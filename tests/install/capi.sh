#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The C interface from outside: a C99 program (capi_days.c) compiled with
# -std=c99 -pedantic -Werror against the installed header through
# pkg-config (tsurphu-c), its own checks (sizes, errors, walks, threads),
# and its days against the library's through the commands' JSON.
. "$(dirname "$0")/lib.sh"

have pkg-config || skip "pkg-config not found"
[[ $TSURPHU_COMMANDS == 1 ]] || skip "the commands are not built"
prefix=$work/prefix
stage "$prefix"
L=$prefix/$TSURPHU_LIBDIR
export PKG_CONFIG_LIBDIR=$L/pkgconfig

# shellcheck disable=SC2046,SC2086
"${CC:-cc}" -std=c99 -Wall -Wextra -pedantic -Werror ${TSURPHU_SANITIZER_FLAGS:-} \
    -o "$work/capi-days" "$TSURPHU_SOURCE/tests/install/capi_days.c" \
    $(pkg-config --cflags --libs tsurphu-c) -pthread ||
    fail "cc -std=c99 -pedantic \$(pkg-config --cflags --libs tsurphu-c)"
export LD_LIBRARY_PATH=$L
# The example of man/tsurphu.3, as its reader copies it.
sed -n '/^\.EX$/,/^\.EE$/p' "$TSURPHU_SOURCE/man/tsurphu.3" | sed '1d;$d; s/\\e/\\/g' >"$work/man_example.c"
# shellcheck disable=SC2046,SC2086
"${CC:-cc}" -std=c99 -Wall -Wextra -pedantic -Werror ${TSURPHU_SANITIZER_FLAGS:-} -o "$work/man-example" \
    "$work/man_example.c" $(pkg-config --cflags --libs tsurphu-c) || fail "the example of tsurphu(3) does not compile"
"$work/man-example" | expect_eq "the example of tsurphu(3)" "Fire-male-Horse 1/1 མེ་ཕོ་རྟ་ལོ"
"$work/capi-days" version x | expect_eq "tsurphu_version" "$TSURPHU_VERSION"
"$work/capi-days" checks >/dev/null || fail "the C program's own checks"
/usr/bin/python3 "$TSURPHU_SOURCE/tests/install/capi_check.py" "$work/capi-days" "$TSURPHU_PROGRAM" ||
    fail "the C interface's days differ from the library's"
echo "capi: all checks passed"
