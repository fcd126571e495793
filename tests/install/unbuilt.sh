#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install` of a build folder whose product is not built (as after
# the README's first command, which builds the build folder's own program
# only) stops before it copies anything, and names the target that builds
# what the install takes; `cmake --install` of this build, whose product
# is built, is install.tree.  The folder here is configured and nothing is
# built in it: the install takes none of what `--target tsurphu` builds
# (the build folder's program is not the installed one), so the check
# meets the same missing files as after that build, in a second instead of
# minutes.
. "$(dirname "$0")/lib.sh"

build=$work/build
"$CMAKE_COMMAND" -S "$TSURPHU_SOURCE" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTSURPHU_TESTS=OFF \
    -DCMAKE_CXX_COMPILER="${CXX:-c++}" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "configuring a fresh build folder"; }
prefix=$work/prefix
status=0
"$CMAKE_COMMAND" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || status=$?
[[ $status != 0 ]] || fail "cmake --install of a build folder with nothing built succeeded"
[[ ! -e $prefix ]] || fail "cmake --install copied files before it stopped: $(cd "$prefix" && find . | head)"
for want in "Nothing is installed" packaged/tsurphu "libtsurphu.so.$TSURPHU_VERSION" libtsurphu.a \
    packaged/tsurphu.1.gz "--target tsurphu_product"; do
    grep -qF -- "$want" "$work/install.log" || fail "cmake --install does not say '$want': $(cat "$work/install.log")"
done
echo "unbuilt: all checks passed"
