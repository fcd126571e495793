#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# No header of the tree has a using-directive at namespace scope: one there
# would pour a namespace into every file that includes the header.  Inside a
# function body or a class one is the header's own business.  Usage:
# using_directives.py SOURCE_ROOT [HEADER...] (the headers given, else every
# tracked .h below the root but the build folders).
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
headers = [pathlib.Path(p) for p in sys.argv[2:]] or sorted(
    p for p in root.rglob("*.h") if "build" not in p.relative_to(root).parts[:1])

string = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')
opens_namespace = re.compile(r"^\s*(?:inline\s+)?namespace\b[^;=]*\{")


def namespace_scope_directives(text):
    """The lines (1-based) of using-directives outside any function or class."""
    found = []
    stack = []  # one entry per open brace: True for a namespace's brace
    in_comment = False
    for number, line in enumerate(text.splitlines(), 1):
        if in_comment:
            end = line.find("*/")
            if end < 0:
                continue
            line, in_comment = line[end + 2:], False
        line = string.sub('""', line)
        line = re.sub(r"/\*.*?\*/", "", line)
        if "/*" in line:
            line, in_comment = line[:line.index("/*")], True
        line = line.split("//", 1)[0]
        if re.match(r"^\s*using\s+namespace\b", line) and all(stack):
            found.append(number)
        namespace_brace = bool(opens_namespace.match(line))
        for ch in line:
            if ch == "{":
                stack.append(namespace_brace)
                namespace_brace = False
            elif ch == "}" and stack:
                stack.pop()
    return found


# The reader itself: a directive at file scope and in a namespace is found,
# one in a function body or a class is not.
sample = """namespace a { int f(); }
using namespace a;
namespace b {
using namespace a;  // "{"
inline void g() {
    using namespace a;
}
struct S { void h() { using namespace a; } };
}  // namespace b
/* using namespace a; */
"""
if namespace_scope_directives(sample) != [2, 4]:
    sys.exit(f"using_directives.py: the reader is wrong: {namespace_scope_directives(sample)}")

if not headers:
    sys.exit("using_directives.py: no header found")
bad = []
for path in headers:
    for number in namespace_scope_directives(path.read_text(errors="replace")):
        bad.append(f"{path.relative_to(root) if path.is_relative_to(root) else path}:{number}")
if bad:
    print("a using-directive at namespace scope in a header:", *bad, sep="\n  ")
    sys.exit(1)
print(f"{len(headers)} headers, none with a using-directive at namespace scope")
