# SPDX-License-Identifier: MIT
"""Running the built program for the command tests.

The program is $TSURPHU_BIN, the menu's fixtures are in $TSURPHU_FIXTURES
(both set by ctest).  Every run gets a fresh working folder, the C locale's
absence of any setting (LC_ALL unset), no NO_COLOR, TZ as asked, and no
anniversaries file unless asked (XDG_CONFIG_HOME names no folder).
"""

import os
import pty
import select
import subprocess
import tempfile
import unittest

BIN = os.path.abspath(os.environ.get("TSURPHU_BIN", "build/release/tsurphu"))
FIXTURES = os.path.abspath(os.environ.get("TSURPHU_FIXTURES", "tests/fixtures"))


class Run:
    def __init__(self, status, out, err):
        self.status, self.out, self.err = status, out, err

    def __repr__(self):
        return f"Run(status={self.status}, out={self.out[:300]!r}, err={self.err!r})"


def run(args, cwd=None, env=None, stdin=subprocess.DEVNULL, timeout=120):
    e = {k: v for k, v in os.environ.items() if k not in ("NO_COLOR", "LC_ALL", "LANG")}
    # No anniversaries file of the person running the tests.
    e["XDG_CONFIG_HOME"] = os.path.join(os.path.dirname(BIN), "no-such-config")
    e.update(env or {})
    p = subprocess.run([BIN] + list(args), cwd=cwd, env=e, stdin=stdin,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    return Run(p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8"))


class CommandTest(unittest.TestCase):
    """A test case with a fresh working folder per test."""

    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory(prefix="tsurphu-cli-")
        self.dir = self._tmp.name

    def tearDown(self):
        self._tmp.cleanup()

    def run_ok(self, args, **kw):
        r = run(args, cwd=kw.pop("cwd", self.dir), **kw)
        self.assertEqual(r.status, 0, r)
        self.assertEqual(r.err, "", r)
        return r

    def assert_usage_error(self, args, reason, command=None, **kw):
        """Status 2, nothing on standard output, the reason and the hint."""
        r = run(args, cwd=kw.pop("cwd", self.dir), **kw)
        self.assertEqual(r.status, 2, r)
        self.assertEqual(r.out, "", r)
        hint = "tsurphu " + command if command else "tsurphu"
        self.assertEqual(r.err, f"tsurphu: {reason}\nTry '{hint} --help' for more information.\n")
        return r

    def files(self, folder=None):
        return sorted(os.listdir(folder or self.dir))


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def run_on_pty(args, stream="stdout", env=None, cwd=None):
    """Runs the program with standard output or standard error (`stream`)
    on a pseudo-terminal, the other on a pipe.  Returns (status, what the
    terminal received with CR LF read as LF, what the pipe received).  A
    value None in `env` removes that variable."""
    master, slave = pty.openpty()
    e = {k: v for k, v in os.environ.items() if k != "NO_COLOR"}
    e["TERM"] = "xterm"  # a terminal that shows escape sequences, unless env says otherwise
    e.update(env or {})
    e = {k: v for k, v in e.items() if v is not None}
    streams = {"stdout": slave, "stderr": subprocess.PIPE} if stream == "stdout" else \
        {"stdout": subprocess.PIPE, "stderr": slave}
    p = subprocess.Popen([BIN] + list(args), stdin=subprocess.DEVNULL, env=e, cwd=cwd, **streams)
    os.close(slave)
    seen = b""
    while True:
        ready, _, _ = select.select([master], [], [], 60)
        if not ready:
            break
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the program has ended and the terminal is gone
            break
        if not chunk:
            break
        seen += chunk
    os.close(master)
    pipe = p.stdout if stream == "stderr" else p.stderr
    other = pipe.read()
    pipe.close()
    status = p.wait(timeout=60)
    return status, seen.decode("utf-8").replace("\r\n", "\n"), other.decode("utf-8")
