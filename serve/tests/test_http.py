# SPDX-License-Identifier: MIT
"""The server as HTTP: the headers of every response, caching, methods,
the limits on what a client sends, the request log, and how it stops."""

import json
import os
import re
import signal
import socket
import subprocess
import threading
import time
import unittest

from serve_support import BIN, Server, ServerTest, error_of, run, status_of

CSP = "default-src 'none'; style-src 'unsafe-inline'"
LONG = "public, max-age=604800"
SHORT = "public, max-age=300"


class HttpTest(ServerTest):

    def assert_answering(self):
        status, _, body = self.server.get("/api/v1/day/2026-02-18")
        self.assertEqual(status, 200)
        self.assertEqual(json.loads(body)["western"], "2026-02-18")

    def test_headers_and_caching(self):
        for path, kind, cache in [
            ("/api/v1/day/2026-02-18", "application/json", LONG),
            ("/api/v1/day/today", "application/json", SHORT),
            ("/api/v1/losar", "application/json", SHORT),
            ("/api/v1/losar?from=2026", "application/json", LONG),
            ("/month/2026-02", "text/html; charset=utf-8", LONG),
            ("/year/2026", "text/html; charset=utf-8", LONG),
            ("/day/2026-02-18", "text/html; charset=utf-8", LONG),
            ("/", "text/html; charset=utf-8", SHORT),
        ]:
            with self.subTest(path=path):
                status, h, body = self.server.get(path)
                self.assertEqual(status, 200)
                self.assertEqual(h["content-type"], kind)
                self.assertEqual(h["cache-control"], cache)
                self.assertEqual(h["content-security-policy"], CSP)
                self.assertEqual(h["x-content-type-options"], "nosniff")
                tag = h["etag"]
                self.assertRegex(tag, r'^"[0-9a-f]{16}"$')
                # The same request, the same tag; a revalidation is a 304.
                self.assertEqual(self.server.get(path)[1]["etag"], tag)
                status, h304, body304 = self.server.get(path, headers={"If-None-Match": tag})
                self.assertEqual((status, body304), (304, b""))
                self.assertEqual(h304["etag"], tag)
                # HEAD: the same status and headers, no body.
                status, hh, bh = self.server.get(path, method="HEAD")
                self.assertEqual((status, bh), (200, b""))
                self.assertEqual(hh["etag"], tag)
                self.assertEqual(int(hh["content-length"]), len(body))
        tags = {self.server.get(p)[1]["etag"] for p in
                ["/api/v1/day/2026-02-18", "/api/v1/day/2026-02-19",
                 "/api/v1/day/2026-02-18?tradition=phugpa", "/day/2026-02-18"]}
        self.assertEqual(len(tags), 4)

    def test_pages_in_each_script(self):
        def tibetan_in(text):
            return sum("\u0f00" <= ch <= "\u0fff" for ch in text)

        pages = {}
        for lang in ["", "?lang=en", "?lang=bo"]:
            status, _, body = self.server.get("/month/2026-02" + lang)
            self.assertEqual(status, 200, body[:200])
            cells = body.decode("utf-8").split("<section class=\"month\"", 1)[-1].split("</section>")[0]
            pages[lang] = cells
        # Both scripts by default, as the printable year; one with lang=.
        self.assertGreater(tibetan_in(pages[""]), 100)
        self.assertGreater(tibetan_in(pages["?lang=bo"]), 100)
        self.assertEqual(tibetan_in(pages["?lang=en"]), 0)
        self.assertIn("February", pages["?lang=en"])
        status, h, body = self.server.get("/month/2026-02?lang=fr")
        self.assertEqual(status, 400)
        self.assertEqual(h["content-type"], "text/html; charset=utf-8")
        self.assertIn("lang: unknown script &#39;fr&#39; (use en or bo)", body.decode())

    def test_methods_and_paths(self):
        for method in ["POST", "PUT", "DELETE", "PATCH", "OPTIONS"]:
            with self.subTest(method=method):
                status, h, body = self.server.get("/api/v1/day/2026-02-18", method=method)
                self.assertEqual(status, 405)
                self.assertEqual(h["allow"], "GET, HEAD")
                self.assertEqual(h["content-security-policy"], CSP)
        # The API and the feed answer programs in JSON; the rest are pages.
        for path, kind in [("/nope", "page"), ("/api/v1/day", "json"), ("/api/v2/day/2026-02-18", "json"),
                           ("/month/2026-02/", "page"), ("/api/v1/day/2026-02-18/x", "json"),
                           ("/feeds/other.ics", "json"), ("/favicon.ico", "page")]:
            with self.subTest(path=path):
                status, h, body = self.server.get(path)
                self.assertEqual(status, 404, body)
                self.assertEqual(h["x-content-type-options"], "nosniff")
                if kind == "json":
                    self.assertTrue(error_of(body))
                else:
                    self.assertEqual(h["content-type"], "text/html; charset=utf-8")
                    self.assertIn("<main", body.decode())

    def test_hostile_requests(self):
        s = self.server
        cases = [
            (b"GET /" + b"a" * 3000 + b" HTTP/1.1\r\nHost: x\r\n\r\n", 414),
            (b"GET /" + b"a" * 20000 + b" HTTP/1.1\r\nHost: x\r\n\r\n", 414),
            (b"GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + b"a" * 9000 + b"\r\n\r\n", 431),
            (b"GET / HTTP/1.1\r\nHost: x\r\n" + b"".join(b"X-%d: %s\r\n" % (i, b"a" * 100)
                                                       for i in range(70)) + b"\r\n", 431),
            (b"GET /api/v1/day/%zz HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /api/v1/day/2026-02-1%8 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /day/%C0%AF HTTP/1.1\r\nHost: x\r\n\r\n", 400),       # not UTF-8
            (b"GET /api/v1/day/%00 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /api/v1/../../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /month/%2e%2e/x HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /feeds/observances.ics?from=1853-02-09&to=9999-12-30 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /api/v1/losar?from=1&to=999999999999999999999 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /api/v1/day/99999999-01-01 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET http://elsewhere/ HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"BREW / HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", 405),
        ]
        for request, want in cases:
            with self.subTest(request=request[:60]):
                response = s.raw(request)
                self.assertEqual(status_of(response), want, response[:300])
                self.assertIn(b"\r\nX-Content-Type-Options: nosniff\r\n", response)
                self.assert_answering()

    def test_range_is_ignored(self):
        # Many overlapping ranges would repeat the body as many times: every
        # reply is the whole body, once, with 200.
        path = "/api/v1/losar?from=2000&to=2009"
        whole = self.server.get(path)[2]
        ranges = ",".join(["0-"] * 41)
        for value in ["bytes=0-9", "bytes=" + ranges, "bytes=5-1,0-"]:
            with self.subTest(range=value[:30]):
                response = self.server.raw(
                    b"GET " + path.encode() + b" HTTP/1.1\r\nHost: x\r\nRange: " +
                    value.encode() + b"\r\nConnection: close\r\n\r\n")
                head, _, body = response.partition(b"\r\n\r\n")
                self.assertIn(status_of(response), (200, 416), head)
                self.assertLessEqual(len(body), len(whole))
                if status_of(response) == 200:
                    self.assertEqual(body, whole)
                self.assertNotIn(b"Content-Range", head)
        self.assert_answering()

    def test_slow_clients(self):
        s = self.server
        # Within the limits: a request sent a few bytes at a time is answered.
        with socket.create_connection(("127.0.0.1", s.port), timeout=10) as c:
            request = b"GET /api/v1/day/2026-02-18 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"
            for i in range(0, len(request), 8):
                c.sendall(request[i:i + 8])
                time.sleep(0.05)
            response = b""
            while chunk := c.recv(65536):
                response += chunk
        self.assertEqual(status_of(response), 200)
        # Clients that never finish their headers hold no one else up, and
        # are let go.
        idle = [socket.create_connection(("127.0.0.1", s.port)) for _ in range(4)]
        for c in idle:
            c.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n")
        self.assert_answering()
        started = time.monotonic()
        for c in idle:
            c.settimeout(20)
            c.recv(1024)  # the server closes the connection
            c.close()
        self.assertLess(time.monotonic() - started, 15)
        self.assert_answering()

    def test_log(self):
        s = self.server
        s.get("/api/v1/day/2026-02-18?tradition=phugpa")
        s.raw(b"GET /day/\x1b[31mred\"\\ HTTP/1.1\r\nHost: x\r\n\r\n")
        time.sleep(0.2)
        lines = [l for l in s.log if '"GET /api/v1/day/2026-02-18?tradition=phugpa ' in l]
        self.assertTrue(lines, s.log[-5:])
        self.assertRegex(lines[-1], r'^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ 127\.0\.0\.1 '
                                    r'"GET /api/v1/day/2026-02-18\?tradition=phugpa HTTP/1\.1" 200 \d+ \d+\n$')
        size = int(lines[-1].split()[-2])
        self.assertEqual(size, len(s.get("/api/v1/day/2026-02-18?tradition=phugpa")[2]))
        hostile = [l for l in s.log if "red" in l]
        self.assertTrue(hostile, s.log[-5:])
        self.assertNotIn("\x1b", "".join(s.log))
        self.assertIn(r"/day/\x1b[31mred\x22\x5c", hostile[-1])


class LifeTest(unittest.TestCase):
    def test_signals_stop_it(self):
        for sig in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=sig):
                server = Server("--quiet", "--threads", "2")
                # A request in flight when the signal comes is answered.
                results = []
                t = threading.Thread(target=lambda: results.append(
                    server.get("/feeds/observances.ics?from=2026-01-01&to=2035-12-31")[0]))
                t.start()
                time.sleep(0.01)
                status = server.stop(sig)
                t.join()
                self.assertEqual(status, 0)
                self.assertEqual(results, [200])
                self.assertEqual(server.log, [])  # --quiet

    def test_usage(self):
        for args, reason in [
            (["--listen", "localhost"], "--listen 'localhost': give HOST:PORT"),
            (["--listen", "127.0.0.1:70000"], "port 70000 is outside 0 to 65535"),
            (["--listen", "::1:80"], "--listen '::1:80': write an IPv6 address in brackets, [::1]:8080"),
            (["--threads", "0"], "--threads 0 is outside 1 to 256"),
            (["--per-client", "0"], "--per-client 0 is outside 1 to 100000"),
            (["--public-url", "ftp://x"], "--public-url 'ftp://x': give http://HOST or https://HOST"),
            (["--public-url", "https://x/cal"], "--public-url 'https://x/cal': only a host and a port, no path"),
            (["--listen", ""], "--listen: an empty value is not allowed"),
            (["--threads", ""], "--threads: an empty value is not allowed"),
        ]:
            with self.subTest(args=args):
                status, out, err = run(["serve", *args])
                self.assertEqual((status, out), (2, b""))
                self.assertEqual(err, f"tsurphu: {reason}\nTry 'tsurphu serve --help' for more information.\n")
        # The environment is read before the server starts, and refused as
        # the other commands refuse it.
        status, out, err = run(["serve", "--listen", "127.0.0.1:0"],
                               env={"SOURCE_DATE_EPOCH": "soon"})
        self.assertEqual((status, out), (2, b""))
        self.assertTrue(err.startswith("tsurphu: SOURCE_DATE_EPOCH must be"), err)
        self.assertTrue(err.endswith("\nTry 'tsurphu serve --help' for more information.\n"), err)

    def test_address_in_use(self):
        with socket.socket() as holder:
            holder.bind(("127.0.0.1", 0))
            holder.listen()
            port = holder.getsockname()[1]
            p = subprocess.run([BIN, "serve", "--listen", f"127.0.0.1:{port}"],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        self.assertEqual(p.returncode, 1)
        self.assertTrue(p.stderr.decode().startswith(f"tsurphu: cannot listen on 127.0.0.1:{port}"))


if __name__ == "__main__":
    unittest.main()
