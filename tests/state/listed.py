#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Every thread_local variable and every namespace-scope atomic of the
# product is listed in arith/state.h, the table of the program's state,
# with the file that defines it: a variable added without its line there
# fails.  Usage: listed.py SOURCE_ROOT
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
folders = ["arith", "engine", "planets", "names", "output", "lib", "app", "formats", "cli",
           "export", "print", "serve", "capi", "python", "testing"]
table = (root / "arith" / "state.h").read_text()
# The table's rows: "//   name[, name]   folder/file.cpp ..." (a name may go on
# in the rows below, with the file column empty).
rows = []
for line in table.splitlines():
    m = re.match(r"//   (\S.*?)\s{2,}(\S+\.cpp)?", line)
    if m:
        rows.append((m.group(1), m.group(2)))
listed = set()
current = None
for names, file in rows:
    if file:
        current = file
    for name in re.findall(r"[A-Za-z_]\w*", names):
        listed.add((current, name))

thread_local = re.compile(r"^(?!\s*extern\b).*\bthread_local\b[^=;{(]*?\b(\w+)\s*(?:\[[^]]*\])?\s*[={;]")
atomic = re.compile(r"^std::atomic<[^>]*>\s+(\w+)")
missing = []
found = 0
for folder in folders:
    for path in sorted((root / folder).rglob("*.cpp")):
        rel = path.relative_to(root).as_posix()
        if "/tests/" in rel:
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            for pattern in (thread_local, atomic):
                m = pattern.match(line)
                if m:
                    found += 1
                    if (rel, m.group(1)) not in listed:
                        missing.append(f"{rel}:{number}: {m.group(1)}")
if found == 0:
    sys.exit("listed.py: no variable found: the patterns no longer match the tree")
if missing:
    print("not listed in arith/state.h:", *missing, sep="\n  ")
    sys.exit(1)
print(f"{found} variables, each listed")
