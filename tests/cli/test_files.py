# SPDX-License-Identifier: MIT
"""calendar and new-years: the menu's files, byte for byte, without the
dialogue."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from cli_support import FIXTURES, CommandTest, read_bytes, run, run_on_pty  # noqa: E402


def fixture(name, file):
    return read_bytes(os.path.join(FIXTURES, name, file))


class CalendarFiles(CommandTest):
    def test_the_menus_files(self):
        # 1873 has a doubled month 4, 2013 none: both made by menu item 2.
        for year in ("1873", "2013"):
            with self.subTest(year=year):
                r = self.run_ok(["calendar", year])
                self.assertEqual(r.out, "")
                name = f"ts_{year}.txt"
                self.assertEqual(read_bytes(os.path.join(self.dir, name)),
                                 fixture(f"calendar-{year}", name))

    def test_a_range_is_inclusive_and_dir_is_used_as_is(self):
        os.mkdir(os.path.join(self.dir, "out"))
        self.run_ok(["calendar", "2011", "2013", "--dir", "out/"])
        self.assertEqual(self.files(), ["out"])
        out = os.path.join(self.dir, "out")
        self.assertEqual(self.files(out), ["ts_2011.txt", "ts_2012.txt", "ts_2013.txt"])
        self.assertEqual(read_bytes(os.path.join(out, "ts_2013.txt")),
                         fixture("calendar-2013", "ts_2013.txt"))

    def test_the_ends_of_the_range(self):
        self.run_ok(["calendar", "1853"])
        self.run_ok(["calendar", "9999"])
        self.assertEqual(self.files(), ["ts_1853.txt", "ts_9999.txt"])
        self.assertTrue(read_bytes(os.path.join(self.dir, "ts_9999.txt"))
                        .startswith(b"New Year: 9999, "))

    def test_a_file_that_cannot_be_created_ends_the_run(self):
        os.mkdir(os.path.join(self.dir, "ts_2012.txt"))  # a folder in the way
        r = self.run_ok_status(["calendar", "2011", "2013"], 1)
        self.assertEqual(r.err, "tsurphu: ts_2012.txt: Is a directory\n")
        self.assertEqual(self.files(), ["ts_2011.txt", "ts_2012.txt"])
        self.assertTrue(os.path.isdir(os.path.join(self.dir, "ts_2012.txt")))

    def test_an_earlier_file_is_replaced_whole(self):
        path = os.path.join(self.dir, "ts_2013.txt")
        with open(path, "wb") as f:
            f.write(b"x" * 200000)
        self.run_ok(["calendar", "2013"])
        self.assertEqual(read_bytes(path), fixture("calendar-2013", "ts_2013.txt"))

    def test_progress_only_on_a_terminal(self):
        # Off a terminal standard error stays empty (run_ok); on one, each
        # file is named as it is written and the line is cleared at the end.
        status, err, out = run_on_pty(["calendar", "2013", "2014"], stream="stderr", cwd=self.dir)
        self.assertEqual((status, out), (0, ""))
        self.assertEqual(err, "\rts_2013.txt (1 of 2)\x1b[K\rts_2014.txt (2 of 2)\x1b[K\r\x1b[K")
        self.assertEqual(self.files(), ["ts_2013.txt", "ts_2014.txt"])

    def run_ok_status(self, args, status):
        r = run(args, cwd=self.dir)
        self.assertEqual(r.status, status, r)
        self.assertEqual(r.out, "", r)
        return r


class NewYearList(CommandTest):
    def test_to_is_inclusive(self):
        # The menu's list for the years 1990 and 2000 runs 1990..1999.
        self.run_ok(["new-years", "1990", "1999"])
        self.assertEqual(self.files(), ["years.dat"])
        self.assertEqual(read_bytes(os.path.join(self.dir, "years.dat")),
                         fixture("years-1990-2000", "years.dat"))

    def test_one_year_and_the_whole_range(self):
        os.mkdir(os.path.join(self.dir, "d"))
        self.run_ok(["new-years", "1995", "--dir", "d"])
        one = read_bytes(os.path.join(self.dir, "d", "years.dat"))
        self.assertEqual(one, fixture("years-1990-2000", "years.dat").split(b"\r\n")[5] + b"\r\n")
        self.run_ok(["new-years", "1853", "9999", "--dir", "d"])
        lines = read_bytes(os.path.join(self.dir, "d", "years.dat")).split(b"\r\n")
        self.assertEqual(len(lines), 9999 - 1853 + 1 + 1)  # and the empty rest after the last
        self.assertEqual(lines[-1], b"")
        self.assertEqual(lines[1990 - 1853] + b"\r\n",
                         fixture("years-1990-2000", "years.dat").split(b"\r\n")[0] + b"\r\n")


if __name__ == "__main__":
    unittest.main()
