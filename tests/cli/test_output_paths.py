# SPDX-License-Identifier: MIT
"""What `--output FILE` and the menu's files do with what is already at the
path: a link is followed, a device or FIFO is written in place, a replaced
file keeps its mode and owner, a file that may not be written is left as it
is, and no temporary name is ever too long.  And a command ended by a
signal leaves no temporary file behind.
"""

import os
import shutil
import signal
import socket
import stat
import subprocess
import threading
import time
import unittest

from cli_support import BIN, CommandTest, read_bytes, run

IS_ROOT = os.geteuid() == 0

# Each command that takes --output, with arguments that make it write.
WRITERS = [
    ["date", "2026-02-18"],
    ["western", "2026", "1", "15"],
    ["month", "2026-02"],
    ["losar", "2026", "2027", "--json"],
    ["export", "days", "--year", "2026"],
    ["export", "events", "--year", "2026"],
    ["print", "2026", "--format", "html"],
]


# The iCalendar time stamps fixed, so that two runs give the same bytes.
FIXED = {"SOURCE_DATE_EPOCH": "1700000000"}


def stdout_of(args):
    r = run(args, env=FIXED)
    assert r.status == 0, r
    return r.out.encode("utf-8")


def temporaries(folder):
    return [n for n in os.listdir(folder) if ".tmp-" in n]


class Links(CommandTest):
    def test_every_writer_replaces_what_a_link_names(self):
        for n, args in enumerate(WRITERS):
            with self.subTest(args=args):
                folder = os.path.join(self.dir, str(n))
                os.mkdir(folder)
                target = os.path.join(folder, "target")
                link = os.path.join(folder, "link")
                with open(target, "w") as f:
                    f.write("earlier")
                os.symlink("target", link)
                self.run_ok(args + ["--output", link], env=FIXED)
                self.assertEqual(os.readlink(link), "target")
                self.assertEqual(read_bytes(target), stdout_of(args))

    def test_a_chain_of_links_and_a_dangling_link(self):
        os.mkdir(os.path.join(self.dir, "sub"))
        os.symlink("sub/second", os.path.join(self.dir, "first"))
        os.symlink("../final", os.path.join(self.dir, "sub", "second"))
        self.run_ok(["date", "2026-02-18", "-o", "first"])
        self.assertEqual(read_bytes(os.path.join(self.dir, "final")),
                         stdout_of(["date", "2026-02-18"]))
        self.assertTrue(os.path.islink(os.path.join(self.dir, "first")))
        os.symlink("nowhere", os.path.join(self.dir, "dangling"))
        self.run_ok(["date", "2026-02-18", "-o", "dangling"])
        self.assertTrue(os.path.islink(os.path.join(self.dir, "dangling")))
        self.assertEqual(read_bytes(os.path.join(self.dir, "nowhere")),
                         stdout_of(["date", "2026-02-18"]))

    def test_a_loop_of_links_is_refused(self):
        os.symlink("b", os.path.join(self.dir, "a"))
        os.symlink("a", os.path.join(self.dir, "b"))
        r = run(["date", "-o", "a"], cwd=self.dir)
        self.assertEqual((r.status, r.out), (1, ""), r)
        self.assertIn("Too many levels of symbolic links", r.err)
        self.assertEqual(self.files(), ["a", "b"])

    def test_the_menus_files_follow_links(self):
        # ts_2013.txt and years.dat as links into another folder.
        elsewhere = os.path.join(self.dir, "elsewhere")
        os.mkdir(elsewhere)
        out = os.path.join(self.dir, "out")
        os.mkdir(out)
        for name in ("ts_2013.txt", "years.dat"):
            open(os.path.join(elsewhere, name), "w").close()
            os.symlink(os.path.join(elsewhere, name), os.path.join(out, name))
        self.run_ok(["calendar", "2013", "--dir", out])
        self.run_ok(["new-years", "2013", "--dir", out])
        for name in ("ts_2013.txt", "years.dat"):
            self.assertTrue(os.path.islink(os.path.join(out, name)))
            self.assertGreater(os.path.getsize(os.path.join(elsewhere, name)), 0)
        fresh = os.path.join(self.dir, "fresh")
        os.mkdir(fresh)
        self.run_ok(["calendar", "2013", "--dir", fresh])
        self.assertEqual(read_bytes(os.path.join(elsewhere, "ts_2013.txt")),
                         read_bytes(os.path.join(fresh, "ts_2013.txt")))


class NotRegularFiles(CommandTest):
    def test_a_fifo_is_written_in_place(self):
        fifo = os.path.join(self.dir, "fifo")
        os.mkfifo(fifo)
        got = []
        reader = threading.Thread(target=lambda: got.append(read_bytes(fifo)))
        reader.start()
        self.run_ok(["losar", "1853", "9999", "--json", "-o", fifo])
        reader.join(60)
        self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
        self.assertEqual(got, [stdout_of(["losar", "1853", "9999", "--json"])])
        self.assertEqual(self.files(), ["fifo"])

    @unittest.skipUnless(IS_ROOT, "mknod needs root")
    def test_devices_are_written_in_place(self):
        null = os.path.join(self.dir, "null")
        full = os.path.join(self.dir, "full")
        os.mknod(null, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        os.mknod(full, 0o666 | stat.S_IFCHR, os.makedev(1, 7))
        self.run_ok(["losar", "1853", "9999", "--json", "--output", null])
        r = run(["date", "--output", full], cwd=self.dir)
        self.assertEqual((r.status, r.out), (1, ""), r)
        self.assertEqual(r.err, f"tsurphu: {full}: No space left on device\n")
        for dev in (null, full):
            self.assertTrue(stat.S_ISCHR(os.lstat(dev).st_mode), dev)
        self.assertEqual(self.files(), ["full", "null"])

    def test_a_socket_is_not_replaced(self):
        path = os.path.join(self.dir, "sock")
        s = socket.socket(socket.AF_UNIX)
        s.bind(path)
        try:
            r = run(["date", "-o", "sock"], cwd=self.dir)
            self.assertEqual((r.status, r.out), (1, ""), r)
            self.assertEqual(r.err, "tsurphu: sock: No such device or address\n")
            self.assertTrue(stat.S_ISSOCK(os.lstat(path).st_mode))
        finally:
            s.close()

    def test_a_folder_is_refused(self):
        os.mkdir(os.path.join(self.dir, "d"))
        r = run(["export", "days", "--year", "2026", "-o", "d"], cwd=self.dir)
        self.assertEqual(r.status, 1, r)
        self.assertEqual(r.err, "tsurphu: d: Is a directory\n")
        self.assertEqual(self.files(), ["d"])


class ReplacedFiles(CommandTest):
    def test_the_mode_is_kept(self):
        for mode in (0o600, 0o640, 0o755):
            with self.subTest(mode=oct(mode)):
                path = os.path.join(self.dir, "f")
                open(path, "w").close()
                os.chmod(path, mode)
                self.run_ok(["date", "-o", path])
                self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), mode)

    @unittest.skipUnless(IS_ROOT, "only root may give a file to another owner")
    def test_the_owner_is_kept(self):
        path = os.path.join(self.dir, "f")
        open(path, "w").close()
        os.chown(path, 65534, 65534)
        self.run_ok(["date", "-o", path])
        st = os.stat(path)
        self.assertEqual((st.st_uid, st.st_gid), (65534, 65534))

    def test_a_file_that_may_not_be_written_is_left_alone(self):
        path = os.path.join(self.dir, "kept")
        with open(path, "w") as f:
            f.write("earlier")
        os.chmod(path, 0o444)
        prefix = []
        if IS_ROOT:
            # Root may write anything; the refusal is shown for a user.
            os.chmod(self.dir, 0o777)
            prefix = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        p = subprocess.run(prefix + [BIN, "date", "-o", path], cwd=self.dir,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertEqual(p.returncode, 1, p)
        self.assertEqual(p.stderr.decode(), f"tsurphu: {path}: Permission denied\n")
        self.assertEqual(read_bytes(path), b"earlier")
        self.assertEqual(self.files(), ["kept"])

    def test_a_name_of_any_length(self):
        for length in (240, 244, 250, 255):
            with self.subTest(length=length):
                name = "n" * (length - 4) + ".txt"
                with open(os.path.join(self.dir, name), "w") as f:
                    f.write("earlier")
                self.run_ok(["date", "2026-02-18", "-o", name])
                self.assertEqual(read_bytes(os.path.join(self.dir, name)),
                                 stdout_of(["date", "2026-02-18"]))
                self.assertEqual(temporaries(self.dir), [])
                os.unlink(os.path.join(self.dir, name))


@unittest.skipUnless(IS_ROOT and shutil.which("unshare"), "hiding /proc needs root and unshare")
class Signals(CommandTest):
    """With /proc hidden the file is written under a temporary name from the
    start; a signal must remove it and end the program as the signal says."""

    def start_hidden(self, args):
        script = 'mount -t tmpfs tmpfs /proc && exec "$@"'
        p = subprocess.Popen(["unshare", "-m", "sh", "-c", script, "sh", BIN] + args,
                             cwd=self.dir, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.addCleanup(lambda: p.poll() is None and (p.kill(), p.wait()))
        return p

    def wait_for_a_temporary(self, p):
        deadline = time.monotonic() + 30
        while not temporaries(self.dir) and p.poll() is None and time.monotonic() < deadline:
            time.sleep(0.001)
        if not temporaries(self.dir):
            p.kill()
            self.fail("no temporary file was seen: " + p.communicate()[1].decode())

    def test_an_ended_command_leaves_no_temporary_file(self):
        cases = [
            (["export", "days", "--from", "1853-02-09", "--to", "9999-12-31", "-o", "out"],
             signal.SIGINT),
            (["export", "days", "--from", "1853-02-09", "--to", "9999-12-31",
              "--format", "jsonl", "-o", "out"], signal.SIGTERM),
            (["export", "events", "--from", "1853-02-09", "--to", "2999-12-31", "-o", "out"],
             signal.SIGHUP),
        ]
        for args, sig in cases:
            with self.subTest(args=args, sig=sig):
                out = os.path.join(self.dir, "out")
                with open(out, "w") as f:
                    f.write("earlier")
                p = self.start_hidden(args)
                self.wait_for_a_temporary(p)
                p.send_signal(sig)
                p.communicate(timeout=60)
                self.assertEqual(p.returncode, -sig)
                self.assertEqual(temporaries(self.dir), [])
                self.assertEqual(read_bytes(out), b"earlier")

    def test_an_ended_calendar_run_leaves_only_whole_files(self):
        # Each year's file has its temporary name for a fraction of a
        # millisecond: signals at a few moments of a long run, each of
        # which would leave one about nine times in ten without a handler.
        for delay in (0.05, 0.15, 0.3, 0.45):
            with self.subTest(delay=delay):
                folder = os.path.join(self.dir, f"run-{delay}")
                os.mkdir(folder)
                p = self.start_hidden(["calendar", "1853", "9999", "--dir", folder])
                time.sleep(delay)
                p.send_signal(signal.SIGTERM)
                p.communicate(timeout=60)
                self.assertEqual(p.returncode, -signal.SIGTERM)
                names = sorted(os.listdir(folder))
                self.assertEqual(temporaries(folder), [])
                self.assertTrue(all(n.startswith("ts_") for n in names), names[:5])
                if names:
                    # The last file written is whole: as a run of that year alone.
                    last = names[-1]
                    alone = os.path.join(folder, "alone")
                    os.mkdir(alone)
                    self.run_ok(["calendar", last[3:7], "--dir", alone])
                    self.assertEqual(read_bytes(os.path.join(folder, last)),
                                     read_bytes(os.path.join(alone, last)))


if __name__ == "__main__":
    unittest.main()
