#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One version: scripts/check-versions finds CMakeLists.txt, NEWS.md, the
# Debian changelog and the manual page agreeing, and catches each of them
# out of step (on a scratch copy); dpkg-parsechangelog reads the changelog
# as the script does; the program's --version names NEWS.md's version.
. "$(dirname "$0")/../install/lib.sh"

src=$TSURPHU_SOURCE
have python3 || skip "python3 not found"
python3 "$src/scripts/check-versions" || fail "scripts/check-versions: the versions disagree"

news_version=$(sed -n 's/^## \([0-9][0-9.]*\) [—-] .*/\1/p' "$src/NEWS.md" | head -n 1)
[[ $news_version == "$TSURPHU_VERSION" ]] ||
    fail "NEWS.md names $news_version first, the build is version $TSURPHU_VERSION"
if [[ -n ${TSURPHU_PROGRAM:-} && $TSURPHU_COMMANDS == 1 ]]; then
    "$TSURPHU_PROGRAM" --version </dev/null | expect_eq "tsurphu --version" "tsurphu $news_version"
fi
if have dpkg-parsechangelog; then
    dpkg-parsechangelog -l "$src/packaging/changelog" -S Version |
        expect_eq "dpkg-parsechangelog: the newest entry" "$news_version-${TSURPHU_DEB_RELEASE:-1}"
    dpkg-parsechangelog -l "$src/packaging/changelog" --all --format rfc822 |
        sed -n 's/^Version: \(.*\)-[0-9]*$/\1/p' | xargs | expect_eq "dpkg-parsechangelog: the entries' versions" \
        "$(sed -n 's/^## \([0-9][0-9.]*\) [—-] .*/\1/p' "$src/NEWS.md" | xargs)"
fi

# --- each kind of disagreement, on a scratch copy ------------------------------------------
copy=$work/tree
mkdir -p "$copy/scripts" "$copy/packaging" "$copy/man"
cp "$src/scripts/check-versions" "$copy/scripts/"
reset_copy() {
    cp "$src/CMakeLists.txt" "$src/NEWS.md" "$copy/"
    cp "$src/packaging/changelog" "$copy/packaging/"
    cp "$src/man/tsurphu.1" "$copy/man/"
}
# Each case: a sed script for one file, and a word the message must hold.
cases=(
    "CMakeLists.txt|s/^project(tsurphu VERSION [0-9.]*/project(tsurphu VERSION 9.8.7/|newest release"
    "NEWS.md|0,/^## [0-9]/s/^## [0-9.]* /## 9.8.7 /|newest release"
    "packaging/changelog|1s/^tsurphu ([0-9.]*-/tsurphu (9.8.7-/|entries"
    "man/tsurphu.1|s/\"tsurphu [0-9.]*\"/\"tsurphu 9.8.7\"/|title line"
    "packaging/changelog|0,/UNRELEASED/s/UNRELEASED/unstable/|unreleased"
    "NEWS.md|/^## 1\.0\.0/s/2026-12-22/2026-12-21/|dated"
)
for c in "${cases[@]}"; do
    IFS='|' read -r file script word <<<"$c"
    reset_copy
    sed -i "$script" "$copy/$file"
    ! cmp -s "$copy/$file" "$src/$file" || fail "case [$c] changed nothing in $file"
    if python3 "$copy/scripts/check-versions" >"$work/out" 2>&1; then
        fail "check-versions passed with $file changed by $script"
    fi
    grep -q "$word" "$work/out" || { cat "$work/out" >&2; fail "check-versions on [$c]: no word \"$word\""; }
done
# The release mode: an unreleased version is refused, and so is another version.
reset_copy
if grep -q '^## [0-9.]* [—-] unreleased' "$copy/NEWS.md"; then
    ! python3 "$copy/scripts/check-versions" "$TSURPHU_VERSION" 2>/dev/null ||
        fail "check-versions $TSURPHU_VERSION passed for an unreleased version"
fi
! python3 "$copy/scripts/check-versions" 9.8.7 2>/dev/null || fail "check-versions 9.8.7 passed"
# scripts/release refuses a version the tree does not name, before it
# tests or writes anything.
if have git && git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    status=0
    bash "$src/scripts/release" --output "$work/dist" 9.8.7 >"$work/release.out" 2>&1 || status=$?
    [[ $status == 1 ]] || { cat "$work/release.out" >&2; fail "scripts/release 9.8.7: status $status, not 1"; }
    [[ ! -e $work/dist ]] || fail "scripts/release 9.8.7 wrote $(ls "$work/dist")"
fi
echo "versions: all checks passed"
