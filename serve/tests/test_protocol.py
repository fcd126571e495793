# SPDX-License-Identifier: MIT
"""The server as HTTP/1.1 on raw sockets: compression and its tags, Date,
304, Range, bodies on GET, pipelining, a second server on the same port,
SIGHUP, CORS and the routes for programs and crawlers."""

import datetime
import email.utils
import gzip
import json
import re
import signal
import socket
import subprocess
import threading
import unittest

from serve_support import BIN, Server, ServerTest, error_of, status_of

DAY = "/api/v1/day/2026-02-18"
MONTH = "/month/2026-02"


def parse(response):
    """(status, headers with lower-case names, body) of one whole response."""
    head, _, body = response.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    headers = {}
    for line in lines[1:]:
        name, _, value = line.partition(":")
        headers[name.strip().lower()] = value.strip()
    return int(lines[0].split()[1]), headers, body


def read_responses(sock, count, heads=()):
    """`count` responses read off one connection, by their Content-Length
    (none for those numbered in `heads`, answers to HEAD)."""
    data, out = b"", []
    while len(out) < count:
        while b"\r\n\r\n" not in data:
            chunk = sock.recv(65536)
            if not chunk:
                return out, data
            data += chunk
        head, _, rest = data.partition(b"\r\n\r\n")
        status, headers, _ = parse(head + b"\r\n\r\n")
        length = int(headers.get("content-length", "0")) if status != 304 and len(out) not in heads else 0
        while len(rest) < length:
            chunk = sock.recv(65536)
            if not chunk:
                break
            rest += chunk
        out.append((status, headers, rest[:length]))
        data = rest[length:]
    return out, data


class ProtocolTest(ServerTest):

    def exchange(self, request, count=1, heads=(), closes=False):
        """The responses, and with `closes` what came after them before the
        server closed (None if it did not within 5 s)."""
        with socket.create_connection(("127.0.0.1", self.server.port), timeout=10) as s:
            s.sendall(request)
            responses, rest = read_responses(s, count, heads)
            if not closes:
                return responses, None
            s.settimeout(5)
            try:
                after = rest + s.recv(65536)
            except socket.timeout:
                after = None  # still open
            return responses, after

    def test_encodings_have_their_own_tags(self):
        for path in [DAY, MONTH, "/feeds/observances.ics", "/year/2026"]:
            with self.subTest(path=path):
                s = self.server
                status, plain_h, plain = s.get(path)
                self.assertEqual(status, 200)
                self.assertEqual(plain_h["vary"], "Accept-Encoding")
                self.assertNotIn("content-encoding", plain_h)
                status, gz_h, gz = s.get(path, headers={"Accept-Encoding": "gzip, deflate, br"})
                self.assertEqual(gz_h["content-encoding"], "gzip")
                self.assertEqual(gz_h["vary"], "Accept-Encoding")
                self.assertEqual(gzip.decompress(gz), plain)
                self.assertLess(len(gz), len(plain))
                self.assertNotEqual(gz_h["etag"], plain_h["etag"])
                # Each tag revalidates its own bytes only.
                self.assertEqual(s.get(path, headers={"Accept-Encoding": "gzip",
                                                      "If-None-Match": gz_h["etag"]})[0], 304)
                self.assertEqual(s.get(path, headers={"If-None-Match": gz_h["etag"]})[0], 200)
                self.assertEqual(s.get(path, headers={"Accept-Encoding": "gzip",
                                                      "If-None-Match": plain_h["etag"]})[0], 200)
                # No Brotli; gzip refused with q=0.
                for refused in ["br", "gzip;q=0", "gzip;q=0.000, br", "identity"]:
                    status, h, body = s.get(path, headers={"Accept-Encoding": refused})
                    self.assertNotIn("content-encoding", h, refused)
                    self.assertEqual(body, plain)
                self.assertEqual(s.get(path, headers={"Accept-Encoding": "*"})[1]["content-encoding"], "gzip")

    def test_tag_is_of_the_bytes(self):
        # The same bytes under two targets share a tag; a tag names the
        # bytes, not the request.
        a = self.server.get("/api/v1/day/2026-02-18")
        b = self.server.get("/api/v1/day/2026-02-18?tradition=tsurphu")
        self.assertEqual(a[2], b[2])
        self.assertEqual(a[1]["etag"], b[1]["etag"])

    def test_date_and_304(self):
        for request in [f"GET {DAY} HTTP/1.1\r\nHost: x\r\n\r\n",
                        "GET /nope HTTP/1.1\r\nHost: x\r\n\r\n",
                        "DELETE / HTTP/1.1\r\nHost: x\r\n\r\n",
                        "GET /" + "a" * 3000 + " HTTP/1.1\r\nHost: x\r\n\r\n"]:
            with self.subTest(request=request[:30]):
                (status, h, _), = self.exchange(request.encode())[0]
                self.assertIsNotNone(email.utils.parsedate_to_datetime(h["date"]))
                self.assertTrue(h["date"].endswith(" GMT"))
        tag = self.server.get(DAY)[1]["etag"]
        (status, h, body), = self.exchange(
            f"GET {DAY} HTTP/1.1\r\nHost: x\r\nIf-None-Match: W/{tag}\r\n\r\n".encode())[0]
        self.assertEqual(status, 304)
        self.assertNotIn("content-length", h)
        self.assertEqual((h["etag"], h["vary"]), (tag, "Accept-Encoding"))
        self.assertIn("date", h)

    def test_range_is_ignored(self):
        whole = self.server.get(DAY)[2]
        (status, h, body), = self.exchange(
            f"GET {DAY} HTTP/1.1\r\nHost: x\r\nRange: bytes=0-20\r\n\r\n".encode())[0]
        self.assertEqual((status, body), (200, whole))
        self.assertNotIn("content-range", h)
        self.assertEqual(int(h["content-length"]), len(whole))

    def test_body_on_get_is_refused_and_closes(self):
        smuggled = b"GET /api/v1/day/2026-02-19 HTTP/1.1\r\nHost: x\r\n\r\n"
        for framing in [b"Content-Length: %d\r\n" % len(smuggled), b"Transfer-Encoding: chunked\r\n"]:
            for method in [b"GET", b"HEAD"]:
                with self.subTest(method=method, framing=framing):
                    body = smuggled if framing.startswith(b"Content") else b"%x\r\n%s\r\n0\r\n\r\n" % (len(smuggled), smuggled)
                    responses, after = self.exchange(
                        method + b" " + DAY.encode() + b" HTTP/1.1\r\nHost: x\r\n" + framing + b"\r\n" + body, 2,
                        heads=(0,) if method == b"HEAD" else (), closes=True)
                    self.assertEqual([r[0] for r in responses], [400])
                    self.assertEqual(responses[0][1]["connection"], "close")
                    self.assertEqual(after, b"")  # closed, the body never read as a request
        # An empty body is no body.
        (status, _, _), = self.exchange(f"GET {DAY} HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n".encode())[0]
        self.assertEqual(status, 200)

    def test_pipelined_in_order(self):
        days = ["2026-02-18", "2026-02-19", "2026-02-20", "2026-02-21"]
        request = b"".join(b"GET /api/v1/day/%s HTTP/1.1\r\nHost: x\r\n\r\n" % d.encode() for d in days)
        request += b"HEAD /api/v1/day/2026-02-22 HTTP/1.1\r\nHost: x\r\n\r\n"
        request += b"GET /api/v1/day/2026-02-23 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"
        responses, after = self.exchange(request, 6, heads=(4,), closes=True)
        self.assertEqual([r[0] for r in responses], [200] * 6)
        self.assertEqual([json.loads(r[2])["western"] for r in responses[:4]], days)
        self.assertEqual(responses[4][2], b"")
        self.assertEqual(json.loads(responses[5][2])["western"], "2026-02-23")
        self.assertEqual(after, b"")

    def test_http_10(self):
        (status, h, body), = self.exchange(f"GET {DAY} HTTP/1.0\r\n\r\n".encode())[0]
        self.assertEqual(status, 200)
        self.assertEqual(h["connection"], "close")
        responses, after = self.exchange(
            f"GET {DAY} HTTP/1.0\r\nConnection: keep-alive\r\n\r\n".encode() * 2, 2)
        self.assertEqual([r[1].get("connection") for r in responses], ["keep-alive", "keep-alive"])

    def test_cors_and_programs(self):
        s = self.server
        self.assertEqual(s.get(DAY)[1]["access-control-allow-origin"], "*")
        self.assertEqual(s.get("/api/v1/day/2026-13-01")[1]["access-control-allow-origin"], "*")
        self.assertNotIn("access-control-allow-origin", s.get(MONTH)[1])
        status, h, body = s.get("/healthz")
        self.assertEqual((status, body, h["cache-control"]), (200, b"ok\n", "no-cache"))
        status, h, body = s.get("/robots.txt")
        self.assertEqual(h["content-type"], "text/plain; charset=utf-8")
        rules = [l for l in body.decode().splitlines() if l.startswith("Disallow:")]
        self.assertIn("Disallow: /api/", rules)
        self.assertNotIn("Disallow: /", rules)  # the month pages stay open

    def test_openapi_describes_the_routes(self):
        status, h, body = self.server.get("/api/v1/openapi.json")
        self.assertEqual((status, h["content-type"]), (200, "application/json"))
        doc = json.loads(body)
        self.assertTrue(doc["openapi"].startswith("3."))
        shared = doc["components"]["parameters"]
        for template, item in doc["paths"].items():
            op = item["get"]
            params = [shared[p["$ref"].rsplit("/", 1)[1]] if "$ref" in p else p
                      for p in op.get("parameters", [])]
            path = template
            query = []
            for p in params:
                value = p.get("example") or p["schema"].get("enum", [None])[0] or p["schema"].get("default")
                if p["in"] == "path":
                    path = path.replace("{" + p["name"] + "}", str(value))
                elif value is not None and p["name"] != "kind":
                    query.append(f"{p['name']}={value}")
            with self.subTest(path=path):
                # Every documented parameter at once is taken.
                target = path + ("?" + "&".join(query) if query else "")
                status, h, _ = self.server.get(target)
                self.assertEqual(status, 200, target)
                kinds = list(op["responses"]["200"].get("content", {}))
                if "$ref" in op["responses"]["200"]:
                    kinds = list(doc["components"]["responses"]["json"]["content"])
                self.assertEqual(h["content-type"].split(";")[0], kinds[0])
                # The route names the parameters it takes: those documented.
                status, _, body = self.server.get(path + "?nothing=1")
                if path == "/healthz":
                    continue
                self.assertEqual(status, 400)
                taken = re.search(r"\(use (.*)\)$", error_of(body)).group(1).split(", ")
                self.assertEqual(sorted(taken), sorted(p["name"] for p in params if p["in"] == "query"))
        # Every route of the API is described.
        for path in ["/api/v1/day/", "/api/v1/western/", "/api/v1/month/", "/api/v1/losar", "/feeds/observances.ics"]:
            self.assertTrue(any(t.startswith(path) for t in doc["paths"]), path)

    def test_feed_links(self):
        def links(server, path):
            page = server.get(path)[2].decode()
            return re.findall(r'<p class="feed">.*?</p>', page, re.S)[0]
        base = f"127.0.0.1:{self.server.port}"
        for path in ["/", "/month/2026-02", "/day/today", "/year/2026"]:
            with self.subTest(path=path):
                box = links(self.server, path)
                self.assertIn(f'href="webcal://{base}/feeds/observances.ics', box)
                self.assertIn(f'href="http://{base}/feeds/observances.ics', box)
                self.assertNotIn("https:", box)
        # Behind a proxy: the public address, whatever Host says.
        server = Server("--quiet", "--public-url", "https://cal.example.org")
        try:
            status, _, page = server.get("/month/2026-02", headers={"Host": "evil.example"})
            box = re.findall(r'<p class="feed">.*?</p>', page.decode(), re.S)[0]
            self.assertIn('href="webcal://cal.example.org/feeds/observances.ics', box)
            self.assertIn('href="https://cal.example.org/feeds/observances.ics', box)
            self.assertNotIn("evil", box)
        finally:
            self.assertEqual(server.stop(), 0)

    def test_day_today(self):
        status, h, page = self.server.get("/day/today")
        self.assertEqual((status, h["cache-control"]), (200, "public, max-age=300"))
        today = datetime.date.today().isoformat()
        self.assertIn(f'data-date="{today}"', page.decode())

    def test_sighup_drops_nothing(self):
        server = Server("--quiet")
        try:
            results = []
            t = threading.Thread(target=lambda: results.append(
                server.get("/feeds/observances.ics?from=2030-01-01&to=2039-12-31")[0]))
            t.start()
            server.proc.send_signal(signal.SIGHUP)
            t.join()
            self.assertEqual(results, [200])
            self.assertIsNone(server.proc.poll())
            self.assertEqual(server.get(DAY)[0], 200)
        finally:
            self.assertEqual(server.stop(), 0)

    def test_port_in_use(self):
        # Another server on the same port is refused, not let in beside it.
        p = subprocess.run([BIN, "serve", "--listen", f"127.0.0.1:{self.server.port}"],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        self.assertEqual(p.returncode, 1)
        self.assertIn("already in use", p.stderr.decode().lower())
        self.assertEqual(self.server.get(DAY)[0], 200)


if __name__ == "__main__":
    unittest.main()
