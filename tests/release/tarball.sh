#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The source tarball (scripts/release --snapshot: what `scripts/release`
# writes, of the tracked files as they are now) holds every tracked file
# and builds where there is no git: configured by the README's preset, the
# program answers, and a part of the test suite passes in it (the menu's
# byte-for-byte fixtures, the commands, the install, the licence and the
# versions).  The tree and its build stay in the build folder for
# release.reproducible, which makes its packages.
. "$(dirname "$0")/../install/lib.sh"

[[ ${TSURPHU_SANITIZE:-0} == 0 && ${TSURPHU_BUILD_TYPE:-} == Release ]] ||
    skip "the tarball is built beside the release build, not a debug or sanitizer build"
have git || skip "git not found"
git -C "$TSURPHU_SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    skip "the source is no git work tree (this is a tarball's build itself)"

V=$TSURPHU_VERSION
out=$TSURPHU_BUILD/release-tests
rm -rf "$out"
mkdir -p "$out"
bash "$TSURPHU_SOURCE/scripts/release" --snapshot --output "$out/dist" >"$work/release.log" 2>&1 ||
    { cat "$work/release.log" >&2; fail "scripts/release --snapshot"; }
(cd "$out/dist" && sha256sum --quiet -c "tsurphu-$V.tar.gz.sha256") || fail "the tarball's SHA-256 sum"
tar -xzf "$out/dist/tsurphu-$V.tar.gz" -C "$out"
tree=$out/tsurphu-$V
[[ -d $tree ]] || fail "the tarball has no folder tsurphu-$V"
[[ ! -e $tree/.git ]] || fail "the tarball holds .git"
expected=$(git -C "$TSURPHU_SOURCE" ls-files | while read -r f; do
    [[ -e $TSURPHU_SOURCE/$f || -L $TSURPHU_SOURCE/$f ]] && echo "$f"; done | LC_ALL=C sort)
actual=$(cd "$tree" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
if [[ $actual != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the tarball's files are not the tracked files (< tracked, > in the tarball)"
fi

# No git from here on: the tree lies inside this work tree, so git would
# find it above the tarball's folder; it stops at $out.
export GIT_CEILING_DIRECTORIES=$out
cd "$tree"
! git rev-parse --git-dir >/dev/null 2>&1 || fail "git still finds a repository in the tarball's tree"
jobs=${TSURPHU_TARBALL_JOBS:-2}
# The README's preset.  cpack (release.reproducible) is to make the
# packages of what is built here, without building the rest of the tests.
"$CMAKE_COMMAND" --preset release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "cmake --preset release in the tarball"; }
targets=(tsurphu_product e2e_tests)
"$CMAKE_COMMAND" --build --preset release --parallel "$jobs" --target "${targets[@]}" >"$work/build.log" 2>&1 ||
    { tail -n 50 "$work/build.log" >&2; fail "building in the tarball"; }

# --- the program --------------------------------------------------------------------
program=$tree/build/release/tsurphu
"$program" --version </dev/null | expect_eq "tsurphu --version" "tsurphu $V"
"$program" date 2026-02-18 </dev/null | sed -n 1p |
    expect_eq "tsurphu date" "Wed 18 Feb 2026: Fire-male-Horse year 2026, month 1, lunar day 1 (New Year)"
check_fixture_run "$program" years-1990-2000 years.dat

# --- a part of the tests ---------------------------------------------------------------
suites=$(build/release/tests/e2e_tests --gtest_list_tests | sed -n 's/^\([A-Za-z0-9_]*\)\.$/\1/p' | paste -sd '|')
[[ -n $suites ]] || fail "no e2e suites listed"
selected="^(($suites)\\.|cli\\.|install\\.(tree|consumer|man|completion)$|release\\.(licence|versions)$)"
"$(dirname "$CMAKE_COMMAND")/ctest" --preset release --parallel "$jobs" --no-tests=error -R "$selected" >"$work/ctest.log" 2>&1 ||
    { cat "$work/ctest.log" >&2; fail "the tests in the tarball's build"; }
grep -E '^[0-9]+% tests passed' "$work/ctest.log"
# None of them was skipped for want of something only a git tree has.
if grep -E '\(Skipped\)|Not Run' "$work/ctest.log" >&2; then fail "tests were skipped or not run in the tarball's build"; fi
echo "tarball: all checks passed"
