# SPDX-License-Identifier: MIT
"""Behind a shared cache: a real nginx with proxy_cache in front of the
server.  Whatever encoding the first client asked for, each later client
gets the bytes of its own encoding, with their own tag.  Skipped (77)
where nginx is missing."""

import gzip
import os
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

from serve_support import Server

NGINX = shutil.which("nginx") or "/usr/sbin/nginx"
if not os.path.exists(NGINX):
    sys.exit(77)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class ProxyTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server("--quiet")
        cls.work = tempfile.TemporaryDirectory(prefix="tsurphu-nginx-")
        w = cls.work.name
        # nginx's workers may run as another user.
        os.chmod(w, stat.S_IRWXU | stat.S_IRWXG | stat.S_IRWXO)
        cls.port = free_port()
        temp = "".join(f"{kind}_temp_path {w}/{kind};\n"
                       for kind in ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"])
        with open(f"{w}/nginx.conf", "w") as f:
            f.write(f"""
worker_processes 1;
pid {w}/nginx.pid;
error_log {w}/error.log;
events {{ worker_connections 64; }}
http {{
  access_log off;
  {temp}
  proxy_cache_path {w}/cache keys_zone=calendar:1m;
  server {{
    listen 127.0.0.1:{cls.port};
    location / {{
      proxy_pass http://127.0.0.1:{cls.server.port};
      proxy_http_version 1.1;
      proxy_cache calendar;
      proxy_cache_valid 200 10m;
      add_header X-Cache $upstream_cache_status;
    }}
  }}
}}
""")
        cls.nginx = subprocess.Popen([NGINX, "-p", w, "-c", f"{w}/nginx.conf", "-g", "daemon off;"],
                                     stdin=subprocess.DEVNULL, stderr=subprocess.PIPE)
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", cls.port), timeout=1).close()
                break
            except OSError:
                time.sleep(0.05)

    @classmethod
    def tearDownClass(cls):
        cls.nginx.terminate()
        cls.nginx.wait(timeout=30)
        cls.nginx.stderr.close()
        cls.server.stop()
        cls.work.cleanup()

    def get(self, path, encoding=None, tag=None):
        headers = {}
        if encoding is not None:
            headers["Accept-Encoding"] = encoding
        if tag is not None:
            headers["If-None-Match"] = tag
        req = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", headers=headers)
        try:
            with urllib.request.urlopen(req, timeout=30) as r:
                return r.status, {k.lower(): v for k, v in r.headers.items()}, r.read()
        except urllib.error.HTTPError as e:
            return e.code, {k.lower(): v for k, v in e.headers.items()}, e.read()

    def test_each_client_gets_its_encoding(self):
        for path in ["/month/2026-03", "/api/v1/day/2026-03-01", "/feeds/observances.ics?lang=bo"]:
            with self.subTest(path=path):
                plain = self.server.get(path)[2]
                # The first client asks for every encoding there is.
                status, h, first = self.get(path, "gzip, deflate, br")
                self.assertEqual((status, h["content-encoding"]), (200, "gzip"))
                self.assertEqual(gzip.decompress(first), plain)
                zipped_tag = h["etag"]
                for _ in range(2):  # the second time from the cache
                    status, h, body = self.get(path, "identity")
                    self.assertEqual(status, 200)
                    self.assertNotIn("content-encoding", h)
                    self.assertEqual(body, plain)
                    self.assertNotEqual(h["etag"], zipped_tag)
                    status, h, body = self.get(path, "gzip")
                    self.assertEqual(h.get("content-encoding"), "gzip")
                    self.assertEqual(gzip.decompress(body), plain)
                    self.assertEqual(h["etag"], zipped_tag)
                self.assertEqual(h["x-cache"], "HIT")
                # A plain client's revalidation with the compressed tag gets
                # the plain bytes.
                status, h, body = self.get(path, "identity", zipped_tag)
                self.assertEqual((status, body), (200, plain))


if __name__ == "__main__":
    unittest.main()
