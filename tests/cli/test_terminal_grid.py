# SPDX-License-Identifier: MIT
"""The month and year grids with Tibetan labels as a terminal lays them out:
the program runs in a tmux pane, its screen is read back with capture-pane,
and the columns of each cell are those of the C library's wcwidth, which
tmux itself uses, not the program's own width table."""

import ctypes
import locale
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from cli_support import BIN, CommandTest  # noqa: E402

locale.setlocale(locale.LC_CTYPE, "C.UTF-8")
LIBC = ctypes.CDLL(None)
LIBC.wcwidth.argtypes = [ctypes.c_wchar]


TIBETAN_DIGITS = {0x0F20 + i: ord("0") + i for i in range(10)}


def columns(text):
    return sum(max(LIBC.wcwidth(c), 0) for c in text)


@unittest.skipUnless(shutil.which("tmux"), "tmux is not installed")
class GridInATerminal(CommandTest):
    def screen(self, args):
        """What a 120-column tmux pane shows of the program's output."""
        sock = tempfile.mktemp(prefix="tsurphu-tmux-")
        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", TSURPHU_LANG="", NO_COLOR="1")
        tmux = ["tmux", "-S", sock, "-f", "/dev/null"]
        done = sock + ".done"
        cmd = " ".join([BIN, *args]) + f"; touch {done}; sleep 30"
        subprocess.run([*tmux, "new-session", "-d", "-x", "120", "-y", "60", cmd], env=env,
                       check=True)
        try:
            for _ in range(200):
                if os.path.exists(done):
                    break
                time.sleep(0.05)
            out = subprocess.run([*tmux, "capture-pane", "-p"], env=env, check=True,
                                 stdout=subprocess.PIPE, encoding="utf-8").stdout
        finally:
            subprocess.run([*tmux, "kill-server"], env=env)
            for f in (sock, done):
                if os.path.exists(f):
                    os.remove(f)
        return out.split("\n")

    def days_at(self, line):
        """The numbers of a grid row, western days and lunar days (Tibetan
        digits read as theirs), by the column they end in."""
        return {columns(line[:m.end()]): m.group(0).translate(TIBETAN_DIGITS)
                for m in re.finditer("[0-9]+|[\u0f20-\u0f29]+", line)}

    def test_month_grid_aligned(self):
        for args in (["month", "2026-02"], ["month", "2027-01", "--compare"]):
            with self.subTest(args=args):
                en = self.screen([*args, "--lang", "en"])
                bo = self.screen([*args, "--lang", "bo"])
                rows = [i for i, line in enumerate(en) if re.match(r"^ +[0-9]+ +[0-9]+", line)]
                self.assertGreaterEqual(len(rows), 4)
                for i in rows:
                    self.assertEqual(self.days_at(bo[i]), self.days_at(en[i]), (en[i], bo[i]))
                # The weekday heads end where the English ones do.
                ends = [columns(en[1][:m.end()]) for m in re.finditer(r"\S+", en[1])]
                self.assertEqual([columns(bo[1][:m.end()]) for m in re.finditer(r"\S+", bo[1])],
                                 ends)

    def test_year_grids_aligned(self):
        en = self.screen(["year", "2026", "--lang", "en"])
        bo = self.screen(["year", "2026", "--lang", "bo"])
        rows = [i for i, line in enumerate(en) if re.match(r"^ *[0-9]+[ *^]+[0-9]+", line)]
        self.assertGreaterEqual(len(rows), 20)
        for i in rows:
            self.assertEqual(self.days_at(bo[i]), self.days_at(en[i]), (en[i], bo[i]))
        heads = [i for i, line in enumerate(en) if line.startswith("Su Mo")]
        self.assertEqual(len(heads), 4)
        for i in heads:
            # Seven heads to a month, each over its days' two columns.
            starts = [columns(bo[i][:m.start()]) for m in re.finditer(r"\S+", bo[i])]
            self.assertEqual(starts, [columns(en[i][:m.start()])
                                      for m in re.finditer(r"\S+", en[i])])


if __name__ == "__main__":
    unittest.main()
