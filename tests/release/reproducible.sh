#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian packages are reproducible: those that install.deb made in this
# build folder and those made here from the tarball's build
# (release.tarball) are the same byte for byte.  The two builds ran in
# other folders (source and build), at other times, from a git tree and
# from a tarball; cpack gives both the same SOURCE_DATE_EPOCH, the date of
# the changelog (cmake/cpack-project.cmake.in).  Where they differ,
# diffoscope says where.
. "$(dirname "$0")/../install/lib.sh"

[[ ${TSURPHU_SANITIZE:-0} == 0 && ${TSURPHU_BUILD_TYPE:-} == Release ]] ||
    skip "the packages are made from the release build, not a debug or sanitizer build"
have dpkg-deb || skip "dpkg-deb not found"

V=$TSURPHU_VERSION
first=$TSURPHU_BUILD/install-tests/debs
tree=$TSURPHU_BUILD/release-tests/tsurphu-$V
[[ -f $tree/build/release/CPackConfig.cmake ]] || fail "no tarball build in $tree (release.tarball makes it)"
compgen -G "$first/*.deb" >/dev/null || fail "no packages in $first (install.deb makes them)"
second=$TSURPHU_BUILD/release-tests/debs
rm -rf "$second"
mkdir -p "$second"
GIT_CEILING_DIRECTORIES=$TSURPHU_BUILD/release-tests \
    "${CPACK_COMMAND:-cpack}" -G DEB -B "$second" --config "$tree/build/release/CPackConfig.cmake" \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack -G DEB in the tarball's build"; }
rm -rf "$second/_CPack_Packages"

(cd "$first" && ls *.deb) | expect_eq "the packages made from the tarball" "$(cd "$second" && ls *.deb)"
differ=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    if cmp -s "$deb" "$second/$name"; then
        echo "same bytes: $name ($(stat -c %s "$deb") bytes)"
        continue
    fi
    differ=1
    echo "differ: $name" >&2
    if have diffoscope; then
        diffoscope --no-progress --text - "$deb" "$second/$name" 2>&1 | head -n 200 >&2 || true
    fi
done
((differ == 0)) || fail "the packages of two builds of the same sources differ (above; a source file" \
    "that git does not track is in this build but not in the tarball: git add it)"
echo "reproducible: all checks passed"
