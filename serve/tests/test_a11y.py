# SPDX-License-Identifier: MIT
"""The pages checked by axe-core in headless Chromium: no serious or
critical violation (contrast at least 4.5:1 among them), one main
landmark and all content in landmarks, at a phone's width and a desk's,
in English, Tibetan and both.

axe-core comes from npm once and is kept in $AXE_CACHE (the build
folder); skipped (77) where neither it nor npm is there, or Selenium."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from serve_support import Server, chromium, have_chromium

AXE_VERSION = "4.14.1"
CACHE = os.environ.get("AXE_CACHE", os.path.join(tempfile.gettempdir(), "tsurphu-axe-core"))
AXE = os.path.join(CACHE, "node_modules", "axe-core", "axe.min.js")


def axe_source():
    if not os.path.exists(AXE):
        npm = shutil.which("npm")
        if npm is None:
            return None
        os.makedirs(CACHE, exist_ok=True)
        p = subprocess.run([npm, "install", "--no-save", "--no-audit", "--no-fund", "--prefix", CACHE,
                            f"axe-core@{AXE_VERSION}"], stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=240)
        if p.returncode != 0 or not os.path.exists(AXE):
            print(p.stdout.decode(errors="replace"), file=sys.stderr)
            return None
    with open(AXE, encoding="utf-8") as f:
        return f.read()


SOURCE = axe_source() if have_chromium() else None
if SOURCE is None:
    sys.exit(77)


class AccessibilityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server("--quiet")
        cls.browser, cls.profile = chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.profile.cleanup()
        assert cls.server.stop() == 0

    def audit(self):
        """axe's violations on the page shown: (rule, impact, first node)."""
        b = self.browser
        b.execute_script(SOURCE)
        result = b.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'best-practice']}})"
            ".then(r => done(r.violations.map(v => [v.id, v.impact, v.nodes[0].html])))"
            ".catch(e => done([['axe failed', 'critical', String(e)]]));")
        return result

    def test_pages(self):
        b = self.browser
        b.set_script_timeout(60)
        for width in (390, 1280):
            b.set_window_size(width, 900)
            for lang in ("", "en", "bo"):
                for path in ("/month/2026-02", "/day/2026-02-18", "/nope"):
                    with self.subTest(width=width, lang=lang, path=path):
                        b.get(self.server.base + path + (f"?lang={lang}" if lang else ""))
                        found = self.audit()
                        grave = [v for v in found if v[1] in ("serious", "critical")]
                        self.assertEqual(grave, [])
                        # Landmarks: one main, and nothing outside them.
                        rules = {v[0] for v in found}
                        self.assertFalse(rules & {"landmark-one-main", "region", "color-contrast"}, found)


if __name__ == "__main__":
    unittest.main()
