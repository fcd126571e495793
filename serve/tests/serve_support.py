# SPDX-License-Identifier: MIT
"""A real server for the tests: `tsurphu serve` on a free port of the loopback.

The program is $TSURPHU_BIN (set by ctest).  Each suite starts its own
server with --listen 127.0.0.1:0 and reads the port from the first line on
standard error; the rest of standard error (the request log) is gathered
by a thread, so that the server never blocks on a full pipe.
"""

import atexit
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.error
import urllib.request

BIN = os.path.abspath(os.environ.get("TSURPHU_BIN", "build/release/tsurphu"))
# The feed's time stamps, and the export's, fixed alike.
STAMP = "1767225600"  # 2026-01-01T00:00:00Z


def run(args, env=None):
    """The command's status, standard output and standard error."""
    e = dict(os.environ, SOURCE_DATE_EPOCH=STAMP)
    e.pop("NO_COLOR", None)
    e.update(env or {})
    p = subprocess.run([BIN] + list(args), env=e, stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    return p.returncode, p.stdout, p.stderr.decode("utf-8")


class Server:
    def __init__(self, *extra, env=None):
        e = dict(os.environ, SOURCE_DATE_EPOCH=STAMP)
        e.update(env or {})
        self.proc = subprocess.Popen([BIN, "serve", "--listen", "127.0.0.1:0", *extra],
                                     env=e, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        first = self.proc.stderr.readline().decode("utf-8")
        m = re.fullmatch(r"tsurphu: serving on http://127\.0\.0\.1:(\d+)/\n", first)
        if not m:
            self.proc.kill()
            raise RuntimeError(f"the server did not start: {first!r}")
        # A suite that fails half-way leaves no server behind.
        atexit.register(self._end)
        self.port = int(m.group(1))
        self.base = f"http://127.0.0.1:{self.port}"
        self.log = []
        self._reader = threading.Thread(target=self._gather, daemon=True)
        self._reader.start()

    def _gather(self):
        for line in self.proc.stderr:
            self.log.append(line.decode("utf-8"))

    def get(self, path, method="GET", headers=None):
        """(status, headers as a dict with lower-case names, body bytes)."""
        req = urllib.request.Request(self.base + path, method=method, headers=headers or {})
        try:
            with urllib.request.urlopen(req, timeout=30) as r:
                return r.status, {k.lower(): v for k, v in r.headers.items()}, r.read()
        except urllib.error.HTTPError as e:
            return e.code, {k.lower(): v for k, v in e.headers.items()}, e.read()

    def raw(self, data, wait=10.0):
        """Sends bytes as they are; gives what comes back until the server
        closes or is silent for `wait` seconds."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=wait) as s:
            s.sendall(data)
            out = b""
            try:
                while True:
                    b = s.recv(65536)
                    if not b:
                        break
                    out += b
                    if b"\r\n\r\n" in out and _complete(out):
                        break
            except socket.timeout:
                pass
            return out

    def _end(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def stop(self, sig=signal.SIGTERM):
        """Signals the server; gives its exit status."""
        if self.proc.poll() is None:
            self.proc.send_signal(sig)
        status = self.proc.wait(timeout=30)
        self._reader.join(timeout=5)
        self.proc.stdout.close()
        self.proc.stderr.close()
        return status


CHROMEDRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"


def have_chromium():
    """Whether Selenium and Chromium's driver are there."""
    try:
        import selenium  # noqa: F401
    except ImportError:
        return False
    return os.path.exists(CHROMEDRIVER)


class ServerTest(unittest.TestCase):
    """Tests that share one server, started with `server_args`."""
    server_args = ()

    @classmethod
    def setUpClass(cls):
        cls.server = Server(*cls.server_args)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()


def chromium(log=False):
    """Headless Chromium through Selenium, and its profile folder (to clean
    up after quit())."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    profile = tempfile.TemporaryDirectory(prefix="tsurphu-chromium-")
    options = webdriver.ChromeOptions()
    for flag in ["--headless", "--disable-gpu", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run",
                 f"--user-data-dir={profile.name}"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    if log:
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options), profile


def _complete(response):
    """Whether a response with Content-Length has all of its body."""
    head, _, body = response.partition(b"\r\n\r\n")
    m = re.search(rb"(?i)\r\ncontent-length: *(\d+)", head)
    return m is not None and len(body) >= int(m.group(1))


def status_of(response):
    m = re.match(rb"HTTP/1\.1 (\d{3}) ", response)
    return int(m.group(1)) if m else None


def error_of(body):
    return json.loads(body)["error"]
