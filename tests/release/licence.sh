#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The licence: every source file names it (scripts/spdx --check), the
# script adds the line where it lacks and changes nothing the second time,
# LICENSE is the licence packaging/copyright gives, and packaging/copyright
# states every licence the sources name.
. "$(dirname "$0")/../install/lib.sh"

src=$TSURPHU_SOURCE
have python3 || skip "python3 not found"

# --- the tree -------------------------------------------------------------------------
if ! python3 "$src/scripts/spdx" --check >"$work/check.out" 2>&1; then
    cat "$work/check.out" >&2
    fail "source files without the licence line (run scripts/spdx to add it)"
fi

# --- the script, on a scratch copy of each kind of file ----------------------------------
s=$work/scratch
mkdir -p "$s/sub"
printf '#include <cstdio>\n' >"$s/a.cpp"
printf '#pragma once\n' >"$s/sub/b.h"
printf 'project(x)\n' >"$s/CMakeLists.txt"
printf 'set(x 1)\n' >"$s/sub/c.cmake"
printf '#!/usr/bin/env bash\necho hi\n' >"$s/run"
printf '#!/usr/bin/python3\n"""Doc."""\n' >"$s/d.py"
printf '#!/bin/sh' >"$s/noeol.sh"
printf '// Copyright someone\n// SPDX-License-Identifier: BSD-2-Clause\nint x;\n' >"$s/other.cpp"
printf 'plain data\n' >"$s/data"
printf '#!/usr/bin/perl\n' >"$s/tool"
chmod 755 "$s/run"
files=("$s/a.cpp" "$s/sub/b.h" "$s/CMakeLists.txt" "$s/sub/c.cmake" "$s/run" "$s/d.py" "$s/noeol.sh"
    "$s/other.cpp" "$s/data" "$s/tool")
status=0
python3 "$src/scripts/spdx" --check "${files[@]}" >"$work/scratch-check.out" 2>&1 || status=$?
[[ $status == 1 ]] || fail "scripts/spdx --check on files without the line: status $status, not 1"
grep -c '^no licence line: ' "$work/scratch-check.out" | expect_eq "files --check lists" 7
python3 "$src/scripts/spdx" "${files[@]}" >/dev/null || fail "scripts/spdx FILE..."
expect_file() {
    local file=$1 expected=$2
    [[ $(cat "$file") == "$expected" ]] || fail "scripts/spdx made ${file#"$s"/} [$(cat "$file")], not [$expected]"
}
C='// SPDX-License-Identifier: MIT'
H='# SPDX-License-Identifier: MIT'
expect_file "$s/a.cpp" "$C"$'\n#include <cstdio>'
expect_file "$s/sub/b.h" "$C"$'\n#pragma once'
expect_file "$s/CMakeLists.txt" "$H"$'\nproject(x)'
expect_file "$s/sub/c.cmake" "$H"$'\nset(x 1)'
expect_file "$s/run" $'#!/usr/bin/env bash\n'"$H"$'\necho hi'
expect_file "$s/d.py" $'#!/usr/bin/python3\n'"$H"$'\n"""Doc."""'
expect_file "$s/noeol.sh" $'#!/bin/sh\n'"$H"
expect_file "$s/other.cpp" $'// Copyright someone\n// SPDX-License-Identifier: BSD-2-Clause\nint x;'
expect_file "$s/data" "plain data"
expect_file "$s/tool" "#!/usr/bin/perl"
[[ $(stat -c %a "$s/run") == 755 ]] || fail "scripts/spdx did not keep the mode of an executable"
(cd "$s" && ls -A | LC_ALL=C sort | xargs) | expect_eq "no scratch file left by scripts/spdx" \
    "CMakeLists.txt a.cpp d.py data noeol.sh other.cpp run sub tool"
sums=$(cd "$s" && md5sum a.cpp sub/b.h CMakeLists.txt sub/c.cmake run d.py noeol.sh)
python3 "$src/scripts/spdx" "${files[@]}" | expect_eq "scripts/spdx run again" ""
[[ $(cd "$s" && md5sum a.cpp sub/b.h CMakeLists.txt sub/c.cmake run d.py noeol.sh) == "$sums" ]] ||
    fail "scripts/spdx changed files the second time"
python3 "$src/scripts/spdx" --check "${files[@]}" || fail "scripts/spdx --check after scripts/spdx"

# --- LICENSE and packaging/copyright -------------------------------------------------
copyright=$src/packaging/copyright
[[ -f $src/LICENSE ]] || fail "no LICENSE at the top of the tree"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    fail "packaging/copyright is not in the machine-readable format"
# The stand-alone "License: MIT" paragraph, its lines unindented and "." as
# the empty line, is the licence text of LICENSE after its title and
# copyright line; the copyright line is that of "Files: *".
license_text=$(awk -v RS= '/^License: MIT\n / { print; exit }' "$copyright" |
    sed '1d; s/^ //; s/^\.$//')
[[ -n $license_text ]] || fail "packaging/copyright has no License: MIT paragraph"
[[ $(sed '1,/^Copyright/d' "$src/LICENSE" | sed '/./,$!d') == "$license_text" ]] ||
    fail "LICENSE is not the MIT text of packaging/copyright"
holder=$(sed -n 's/^Copyright (c) //p' "$src/LICENSE")
awk '/^Files: \*$/ { on = 1 } on && /^Copyright: / { print; exit }' "$copyright" |
    expect_eq "packaging/copyright: the copyright of Files: *" "Copyright: $holder"
# Every licence a source file names is one packaging/copyright gives.
for id in $(cd "$src" && python3 - <<'PY'
import re, subprocess
names = set()
try:
    files = subprocess.run(["git", "ls-files", "-z"], check=True, capture_output=True).stdout.decode().split("\0")
except Exception:
    files = []
for f in filter(None, files):
    try:
        head = open(f, "rb").read(4096).decode("utf-8", "replace").split("\n")[:5]
    except OSError:
        continue
    for line in head:
        m = re.search(r"SPDX-License-Identifier:\s*(\S+)", line)
        if m:
            names.add(m.group(1))
print(" ".join(sorted(names)))
PY
); do
    grep -qx "License: $id" "$copyright" ||
        fail "a source file is under $id, which packaging/copyright does not state"
done
echo "licence: all checks passed"
