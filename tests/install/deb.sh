#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# cpack -G DEB: the three packages (four with the Python module), split as Debian splits a library, with
# their sections, descriptions and dependencies, the shlibs and triggers of
# the library, exactly the expected files, compressed manual page and
# changelogs, copyright files, stripped binaries; lintian reports no error
# and no warning that packaging/lintian-notes does not explain.  The
# packages stay in the build folder for install.dpkg.
. "$(dirname "$0")/lib.sh"

[[ $TSURPHU_SANITIZE == 0 && ${TSURPHU_BUILD_TYPE:-} == Release ]] ||
    skip "the packages are made from the release build, not a debug or sanitizer build"
have dpkg-deb || skip "dpkg-deb not found"
have readelf || skip "readelf not found"

debs=$TSURPHU_BUILD/install-tests/debs
rm -rf "$debs"
mkdir -p "$debs"
"${CPACK_COMMAND:-cpack}" -G DEB -B "$debs" --config "$TSURPHU_BUILD/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
# No warning of its own or of dpkg-shlibdeps (such as the Python module's
# missing soname: an extension module has none).
if grep -i 'warning' "$work/cpack.log" >&2; then fail "cpack -G DEB warns"; fi
rm -rf "$debs/_CPack_Packages"

V=$TSURPHU_VERSION
DV=$TSURPHU_DEB_VERSION
arch=$(dpkg-deb -f "$(ls "$debs"/tsurphu_*.deb)" Architecture)
packages=(tsurphu libtsurphu$SO libtsurphu-dev)
wanted="libtsurphu-dev_${DV}_$arch.deb libtsurphu${SO}_${DV}_$arch.deb"
if [[ $TSURPHU_PYTHON == 1 ]]; then
    packages+=(python3-tsurphu)
    wanted+=" python3-tsurphu_${DV}_$arch.deb"
fi
ls "$debs" | LC_ALL=C sort | xargs | expect_eq "the packages" "$wanted tsurphu_${DV}_$arch.deb"
deb() { echo "$debs/$1_${DV}_$arch.deb"; }
field() { dpkg-deb -f "$(deb "$1")" "$2"; }

# --- control fields -----------------------------------------------------------------
for p in "${packages[@]}"; do
    field $p Package | expect_eq "$p: Package" "$p"
    field $p Version | expect_eq "$p: Version" "$DV"
    field $p Maintainer | grep '^The tsurphu developers <' >/dev/null || fail "$p: Maintainer"
    # A synopsis, then a long description of more than one line.
    (($(field $p Description | wc -l) >= 4)) || fail "$p: no long description"
done
field tsurphu Section | expect_eq "tsurphu: Section" utils
field libtsurphu$SO Section | expect_eq "libtsurphu$SO: Section" libs
field libtsurphu-dev Section | expect_eq "libtsurphu-dev: Section" libdevel
field libtsurphu-dev Depends | expect_eq "libtsurphu-dev: Depends" "libtsurphu$SO (= $DV)"
for p in tsurphu libtsurphu$SO; do
    depends=$(field $p Depends)
    for lib in libc6 libstdc++6; do
        [[ $depends == *"$lib ("* ]] || fail "$p: Depends lacks $lib (from dpkg-shlibdeps): $depends"
    done
done
# The program links the calculation core in; it needs no libtsurphu$SO.
[[ $(field tsurphu Depends) != *libtsurphu* ]] || fail "tsurphu depends on the library package"
if [[ $TSURPHU_PYTHON == 1 ]]; then
    field python3-tsurphu Section | expect_eq "python3-tsurphu: Section" python
    py=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
    depends=$(field python3-tsurphu Depends)
    for want in "python3 (>= $py~)" "python3 (<< " "libc6 (" "libstdc++6 ("; do
        [[ $depends == *"$want"* ]] || fail "python3-tsurphu: Depends lacks $want: $depends"
    done
    [[ $depends != *libtsurphu* ]] || fail "python3-tsurphu depends on the library package"
fi

control=$work/control
dpkg-deb -e "$(deb libtsurphu$SO)" "$control"
expect_eq "libtsurphu$SO: shlibs" "libtsurphu $SO libtsurphu$SO (>= $DV)" <"$control/shlibs"
expect_eq "libtsurphu$SO: triggers" "activate-noawait ldconfig" <"$control/triggers"

# --- files ------------------------------------------------------------------------
L=usr/$TSURPHU_LIBDIR
contents() {
    dpkg-deb -c "$(deb "$1")" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' |
        sed 's|^\./||' | grep -v '/$' | LC_ALL=C sort
}
expected_files() { printf '%s\n' "$@" | LC_ALL=C sort; }
headers=$(cd "$TSURPHU_SOURCE" && find include/tsurphu -name '*.h' | sed 's|^|usr/|')
check_files() {
    local p=$1 expected actual
    shift
    expected=$(expected_files "$@")
    actual=$(contents "$p")
    if [[ $actual != "$expected" ]]; then
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        fail "$p: not the expected files (< expected, > in the package)"
    fi
}
server_files=()
[[ ${TSURPHU_SERVER:-1} == 1 ]] &&
    server_files=(usr/libexec/tsurphu/tsurphu-serve usr/lib/systemd/system/tsurphu-serve.service)
[[ ${TSURPHU_PRINT_PDF:-1} == 1 ]] && server_files+=(usr/libexec/tsurphu/tsurphu-print)
check_files tsurphu usr/bin/tsurphu "${server_files[@]}" usr/share/bash-completion/completions/tsurphu \
    usr/share/doc/tsurphu/NEWS.md usr/share/doc/tsurphu/README.md usr/share/doc/tsurphu/changelog.Debian.gz \
    usr/share/doc/tsurphu/copyright usr/share/doc/tsurphu/robustness.md \
    usr/share/man/man1/tsurphu.1.gz
check_files libtsurphu$SO "$L/libtsurphu.so.$SO -> libtsurphu.so.$V" "$L/libtsurphu.so.$V" \
    usr/share/doc/libtsurphu$SO/changelog.Debian.gz usr/share/doc/libtsurphu$SO/copyright
man3_links=()
for f in $(c_functions); do man3_links+=("usr/share/man/man3/$f.3.gz -> tsurphu.3.gz"); done
# shellcheck disable=SC2086
check_files libtsurphu-dev $headers "$L/cmake/tsurphu/tsurphu-config-version.cmake" \
    "$L/cmake/tsurphu/tsurphu-config.cmake" "$L/cmake/tsurphu/tsurphu-targets-release.cmake" \
    "$L/cmake/tsurphu/tsurphu-targets.cmake" "$L/libtsurphu.a" "$L/libtsurphu.so -> libtsurphu.so.$SO" \
    "$L/pkgconfig/tsurphu.pc" "$L/pkgconfig/tsurphu-c.pc" usr/share/doc/libtsurphu-dev/changelog.Debian.gz \
    usr/share/doc/libtsurphu-dev/copyright usr/share/man/man3/tsurphu.3.gz \
    "${man3_links[@]}"
elves=(usr/bin/tsurphu "$L/libtsurphu.so.$V")
if [[ $TSURPHU_PYTHON == 1 ]]; then
    module=$(dpkg-deb -c "$(deb python3-tsurphu)" | sed -n 's|.*\./\(usr/lib/python3/dist-packages/tsurphu/_tsurphu\..*\.so\)$|\1|p')
    [[ $module == usr/lib/python3/dist-packages/tsurphu/_tsurphu.cpython-*.so ]] || fail "python3-tsurphu: no module: $module"
    py=usr/lib/python3/dist-packages
    check_files python3-tsurphu "$module" $py/tsurphu/__init__.py $py/tsurphu/__init__.pyi $py/tsurphu/py.typed \
        "$py/tsurphu-$V.dist-info/METADATA" "$py/tsurphu-$V.dist-info/top_level.txt" \
        usr/share/doc/python3-tsurphu/changelog.Debian.gz usr/share/doc/python3-tsurphu/copyright
    elves+=("$module")
fi

root=$work/root
for p in "${packages[@]}"; do
    dpkg-deb -x "$(deb $p)" "$root"
    cmp -s "$root/usr/share/doc/$p/copyright" "$TSURPHU_SOURCE/packaging/copyright" ||
        fail "$p: copyright is not packaging/copyright"
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$root/usr/share/doc/$p/copyright" || fail "$p: the copyright file is not machine-readable"
done
# Compressed with gzip -9n (no name, no time stamp), as dh_compress does.
for gz in usr/share/man/man1/tsurphu.1.gz usr/share/doc/{tsurphu,libtsurphu$SO,libtsurphu-dev}/changelog.Debian.gz; do
    gzip -t "$root/$gz" || fail "$gz is not a good gzip file"
    od -An -tx1 -j3 -N5 "$root/$gz" | xargs | expect_eq "$gz: gzip flags and time stamp" "00 00 00 00 00"
done
gzip -dc "$root/usr/share/doc/tsurphu/changelog.Debian.gz" | sed -n 1p | grep "^tsurphu ($DV) " >/dev/null ||
    fail "the changelog's first entry is not version $DV"
gzip -dc "$root/usr/share/man/man1/tsurphu.1.gz" | cmp -s - "$TSURPHU_SOURCE/man/tsurphu.1" ||
    fail "the packaged manual page is not man/tsurphu.1"
grep -qx "prefix=/usr" "$root/$L/pkgconfig/tsurphu.pc" || fail "tsurphu.pc does not name the prefix /usr"
for elf in "${elves[@]}"; do
    if readelf -S "$root/$elf" | grep -F '.symtab' >/dev/null; then fail "$elf is not stripped"; fi
done

# --- lintian ------------------------------------------------------------------------
if have lintian; then
    status=0
    lintian --tag-display-limit 0 "$debs"/*.deb >"$work/lintian.out" 2>&1 || status=$?
    cat "$work/lintian.out"
    if grep -q '^E: ' "$work/lintian.out"; then fail "lintian reports errors"; fi
    # 1: it found errors (above); anything else but 0: it could not check.
    [[ $status == 0 ]] || fail "lintian ended with status $status"
    notes=$(grep -v '^#' "$TSURPHU_SOURCE/packaging/lintian-notes" | grep -v '^$')
    while read -r package tag; do
        grep -qx "$package $tag" <<<"$notes" ||
            fail "lintian warns of $tag in $package, which packaging/lintian-notes does not explain"
    done < <(sed -n 's/^W: \([^:]*\): \([^ ]*\).*/\1 \2/p' "$work/lintian.out" | sort -u)
    while read -r package tag; do
        grep -q "^W: $package: $tag" "$work/lintian.out" ||
            echo "note: packaging/lintian-notes explains $tag in $package, which lintian no longer reports"
    done <<<"$notes"
else
    echo "lintian not found: the packages are not checked by lintian"
fi
echo "Debian packages: all checks passed"
