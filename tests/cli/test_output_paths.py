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


class NamedDescriptors(CommandTest):
    """/dev/stdout, /dev/fd/N and the like are written through the open
    descriptor as the shell left it, as `>` writes them, never replaced."""

    def test_standard_output_into_a_pipe(self):
        for name in ("/dev/stdout", "/proc/self/fd/1", "/dev/fd/1"):
            with self.subTest(name=name):
                p = subprocess.run([BIN, "date", "2026-02-18", "-o", name], cwd=self.dir,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=FIXED)
                self.assertEqual((p.returncode, p.stderr), (0, b""), p)
                self.assertEqual(p.stdout, stdout_of(["date", "2026-02-18"]))
        self.assertEqual(self.files(), [])

    def test_an_appended_file_keeps_what_comes_after(self):
        log = os.path.join(self.dir, "log")
        with open(log, "w") as f:
            f.write("earlier\n")
        script = 'echo before; "$0" date 2026-02-18 -o /dev/stdout; echo after'
        with open(log, "ab") as f:
            p = subprocess.run(["sh", "-c", script, BIN], stdout=f, stderr=subprocess.PIPE)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(read_bytes(log), b"earlier\nbefore\n" +
                         stdout_of(["date", "2026-02-18"]) + b"after\n")
        self.assertEqual(self.files(), ["log"])

    def test_a_descriptor_of_a_pipe_and_one_not_open(self):
        # As `-o >(gzip > y.gz)` hands the program /dev/fd/63.
        read_end, write_end = os.pipe()
        p = subprocess.Popen([BIN, "export", "days", "--year", "2026", "-o", f"/dev/fd/{write_end}"],
                             pass_fds=[write_end], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as r:
            got = r.read()
        _, err = p.communicate(timeout=60)
        self.assertEqual(p.returncode, 0, err)
        self.assertEqual(got, stdout_of(["export", "days", "--year", "2026"]))
        r = run(["date", "-o", "/dev/fd/9"], cwd=self.dir)
        self.assertEqual((r.status, r.out), (1, ""), r)
        self.assertEqual(r.err, "tsurphu: /dev/fd/9: Bad file descriptor\n")


def as_nobody():
    """The prefix that runs a command as nobody, or None where that cannot
    be done (not root, or the build not reachable for nobody)."""
    if not IS_ROOT or shutil.which("setpriv") is None:
        return None
    prefix = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
    p = subprocess.run(prefix + [BIN, "--version"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
    return prefix if p.returncode == 0 else None


class WrittenOver(CommandTest):
    """A file the process may write but not replace is written over, as cp
    writes it: in a sticky folder, or in a folder the process cannot write."""

    def test_writable_files_that_cannot_be_replaced(self):
        prefix = as_nobody()
        if prefix is None:
            self.skipTest("needs root, setpriv and a build that nobody may run")
        os.chmod(self.dir, 0o755)
        for mode in (0o1777, 0o755):
            with self.subTest(folder=oct(mode)):
                folder = os.path.join(self.dir, oct(mode))
                os.mkdir(folder)
                path = os.path.join(folder, "f")
                with open(path, "w") as f:
                    f.write("earlier, and longer than what replaces it " * 50)
                os.chmod(path, 0o666)
                os.chmod(folder, mode)
                before = os.stat(path)
                p = subprocess.run(prefix + [BIN, "date", "2026-02-18", "-o", path],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=FIXED)
                self.assertEqual((p.returncode, p.stderr), (0, b""), p)
                self.assertEqual(read_bytes(path), stdout_of(["date", "2026-02-18"]))
                after = os.stat(path)
                self.assertEqual((after.st_ino, after.st_uid), (before.st_ino, before.st_uid))
                self.assertEqual(os.listdir(folder), ["f"])
                # A failed run leaves the earlier text as it was.
                os.chmod(folder, 0o777 | (mode & 0o1000))
                with open(path, "w") as f:
                    f.write("earlier")
                os.chmod(folder, mode)
                p = subprocess.run(prefix + [BIN, "date", "2026-02-18", "--tradition", "x",
                                             "-o", path],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                self.assertEqual(p.returncode, 2, p)
                self.assertEqual(read_bytes(path), b"earlier")


class FullDisk(CommandTest):
    @unittest.skipUnless(IS_ROOT and shutil.which("unshare"), "mounting a tmpfs needs root")
    def test_report_dat_keeps_whole_displays(self):
        # The explorer reports lunar day after lunar day onto a small tmpfs:
        # the display that meets the full disk is taken back whole.
        keys = "3\n1 1 2013\n" + "rt" * 40 + "e9"
        script = ('mount -t tmpfs -o size=16k tmpfs "$1" && cd "$1" && '
                  'printf "%s" "$2" | "$0" >/dev/null; cp report.dat "$3"')
        kept = os.path.join(self.dir, "kept")
        os.mkdir(os.path.join(self.dir, "small"))
        p = subprocess.run(["unshare", "-m", "sh", "-c", script, BIN,
                            os.path.join(self.dir, "small"), keys, kept],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(p.returncode, 0, p.stderr)
        text = read_bytes(kept)
        self.assertGreater(len(text), 4096)
        heading = b"\r\n2. Tsurphu, byed grub, 1852.\r\n"
        displays = text.split(heading)
        self.assertEqual(displays[0], b"")
        for d in displays[1:]:
            self.assertRegex(d, rb"\r\nJulian tithi time, mean: [0-9.]+, true: [0-9.]+\r\n\r\n$")


def a_gone_process():
    """The number of a process that has ended."""
    p = subprocess.Popen(["true"])
    p.wait()
    return p.pid


class KilledRuns(CommandTest):
    """The moment between a temporary name and the rename that replaces an
    earlier file: kill -9 there leaves the name, which the next writer in
    that folder removes."""

    def test_a_second_run_removes_what_kills_left(self):
        folder = os.path.join(self.dir, "cal")
        os.mkdir(folder)
        self.run_ok(["calendar", "1853", "2400", "--dir", folder])
        for delay in (0.005, 0.01, 0.015, 0.02, 0.025, 0.03, 0.04, 0.06, 0.08, 0.1):
            p = subprocess.Popen([BIN, "calendar", "1853", "2400", "--dir", folder],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(delay)
            p.kill()
            p.wait()
        self.run_ok(["calendar", "2013", "--dir", folder])
        self.assertEqual(temporaries(folder), [])

    def test_only_the_writers_own_names_of_ended_processes_go(self):
        gone, alive = a_gone_process(), os.getpid()
        stay = [f"ts_2013.txt.tmp-{alive}-0", f"notes.txt.tmp-{gone}-0",
                f"ts_2013.txt.tmp-{gone}-x", "ts_2013.txt.tmp--0"]
        go = [f"ts_2013.txt.tmp-{gone}-0", f"years.dat.tmp-{gone}-12", f"ts_9999.txt.tmp-{gone}-3"]
        long_name = "n" * 250
        cases = [
            (["calendar", "2013", "--dir", "."], stay, go),
            (["new-years", "2013"], stay, [f"years.dat.tmp-{gone}-1"]),
            (["date", "-o", "out.txt"], stay + [f"ts_2013.txt.tmp-{gone}-0"],
             [f"out.txt.tmp-{gone}-7"]),
            (["date", "-o", long_name], stay, [long_name[:230] + f".tmp-{gone}-0"]),
        ]
        for i, (args, kept, removed) in enumerate(cases):
            with self.subTest(args=args):
                folder = os.path.join(self.dir, str(i))
                os.mkdir(folder)
                for name in kept + removed:
                    with open(os.path.join(folder, name), "w") as f:
                        f.write("left")
                self.run_ok(args, cwd=folder)
                left = set(temporaries(folder))
                self.assertEqual(left & set(removed), set())
                self.assertEqual(left, set(kept))


if __name__ == "__main__":
    unittest.main()
