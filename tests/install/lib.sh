# SPDX-License-Identifier: MIT
# Shared by the install tests (sourced): the facts of the build from the
# environment that tests/install/CMakeLists.txt sets, a scratch folder that
# goes away, and the verdicts.  A script exits 77 when its step makes no
# sense here (ctest shows it as skipped).
set -euo pipefail
# (With pipefail, `producer | grep -q` can fail when grep stops reading
# early and the producer dies of SIGPIPE: the scripts let grep read all.)

: "${TSURPHU_SOURCE:?}" "${TSURPHU_BUILD:?}" "${TSURPHU_VERSION:?}" "${TSURPHU_LIBDIR:?}"
: "${TSURPHU_SANITIZE:=0}" "${TSURPHU_COMMANDS:=0}" "${CMAKE_COMMAND:=cmake}"
# The shared library's SOVERSION: libtsurphu.so.$SO in the package libtsurphu$SO.
SO=${TSURPHU_SOVERSION:-${TSURPHU_VERSION%%.*}}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}
have() { command -v "$1" >/dev/null 2>&1; }

# Checks that "$1" (what) equals "$2" (expected): actual value on stdin.
expect_eq() {
    local what=$1 expected=$2 actual
    actual=$(cat)
    [[ $actual == "$expected" ]] || fail "$what: expected [$expected], got [$actual]"
}

cleanup_hooks=()
on_exit() { cleanup_hooks+=("$1"); }
run_cleanup() {
    local i
    for ((i = ${#cleanup_hooks[@]} - 1; i >= 0; i--)); do eval "${cleanup_hooks[i]}" || true; done
}
trap run_cleanup EXIT

work=$(mktemp -d "${TMPDIR:-/tmp}/tsurphu-install-test.XXXXXX")
on_exit 'rm -rf "$work"'

# Installs the build into prefix $1, as `cmake --install` does.
stage() {
    "$CMAKE_COMMAND" --install "$TSURPHU_BUILD" --prefix "$1" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install --prefix $1"; }
}

# The flags a program that links this build's library needs: a sanitizer
# build's library wants its runtime in the program too.
consumer_flags() {
    local flags="-Wall -Wextra -Wpedantic -Werror"
    echo "$flags ${TSURPHU_SANITIZER_FLAGS:-}"
}

# Runs a program on the scripted menu input of fixture $2 in a fresh folder
# and compares its console output and the file $3 with the fixture's.
check_fixture_run() {
    local program=$1 fixture=$2 file=$3 dir
    dir=$(mktemp -d "$work/run.XXXXXX")
    (cd "$dir" && "$program" <"$TSURPHU_SOURCE/tests/fixtures/$fixture.in" >console.out) ||
        fail "$program on $fixture.in exited with $?"
    cmp -s "$dir/console.out" "$TSURPHU_SOURCE/tests/fixtures/$fixture.out" ||
        fail "$program: console output of $fixture differs from the fixture"
    cmp -s "$dir/$file" "$TSURPHU_SOURCE/tests/fixtures/$fixture/$file" ||
        fail "$program: $file of $fixture differs from the fixture"
}

# The program's version line, where the commands are built; otherwise the
# menu program, which takes no arguments, runs the New Year fixture.
check_program() {
    local program=$1
    if [[ $TSURPHU_COMMANDS == 1 ]]; then
        "$program" --version </dev/null | expect_eq "$program --version" "tsurphu $TSURPHU_VERSION"
    fi
    check_fixture_run "$program" years-1990-2000 years.dat
}

# The functions of the C interface, as its header declares them.
c_functions() {
    sed -n 's/^TSURPHU_API [^(]*[ *]\(tsurphu_[a-z_]*\)(.*/\1/p' "$TSURPHU_SOURCE/include/tsurphu/tsurphu.h"
}
