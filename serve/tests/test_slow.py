# SPDX-License-Identifier: MIT
"""Slow clients on one address hold back no other: 300 connections from
127.0.0.1 trickle request heads a header line at a time while requests from
127.0.0.2 are answered.  Those past the per-address cap are refused at
once with a 503; those let in are closed when their whole head has taken
too long, however steadily its bytes come."""

import socket
import time
import unittest

from serve_support import Server, status_of

SLOW = 300
CAP = 64          # the server's default per address
HEAD_SECONDS = 10  # the server's deadline for a whole request head


class SlowTest(unittest.TestCase):
    def test_slow_clients_on_one_address(self):
        server = Server("--quiet")
        try:
            slow = []
            for _ in range(SLOW):
                c = socket.create_connection(("127.0.0.1", server.port), timeout=5)
                c.sendall(b"GET /api/v1/day/2026-02-18 HTTP/1.1\r\n")
                slow.append(c)
            # Another address is answered while they trickle, each time
            # within a second.
            started = time.monotonic()
            alive = list(slow)
            refused = 0
            asked = 0
            while time.monotonic() - started < HEAD_SECONDS + 3:
                with socket.create_connection(("127.0.0.1", server.port), timeout=1,
                                              source_address=("127.0.0.2", 0)) as other:
                    other.sendall(b"GET /api/v1/day/2026-02-18 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                    response = b""
                    while chunk := other.recv(65536):
                        response += chunk
                    self.assertEqual(status_of(response), 200)
                    asked += 1
                still = []
                for c in alive:
                    try:
                        c.sendall(b"X-a: b\r\n")
                        still.append(c)
                    except OSError:
                        pass
                alive = still
                time.sleep(0.5)
            self.assertGreater(asked, 10)
            # Past the cap: a 503 at once; the rest: closed by the deadline.
            for c in slow:
                c.settimeout(2)
                try:
                    answer = c.recv(4096)
                except socket.timeout:
                    answer = "still open"
                except OSError:
                    answer = b""  # reset: closed
                c.close()
                if answer and answer != "still open" and status_of(answer) == 503:
                    refused += 1
                else:
                    self.assertEqual(answer, b"")
            self.assertEqual(refused, SLOW - CAP)
            self.assertEqual(server.get("/api/v1/day/2026-02-18")[0], 200)
        finally:
            self.assertEqual(server.stop(), 0)


if __name__ == "__main__":
    unittest.main()
