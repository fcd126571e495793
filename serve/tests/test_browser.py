# SPDX-License-Identifier: MIT
"""The pages in a real browser: headless Chromium through Selenium opens
/, follows "Next month" twice and "Today", reads the cells' data-date and
data-lunar-day against what `month --json` says, switches the tradition,
follows a day's cell and the month jump, builds a feed's links in the
subscription box, and the console stays free of errors (the pages have no
script, and the Content-Security-Policy would report anything they tried
to load).  At 390 and 1280 px, in each script: no sideways scrolling,
every weekday shown, the navigation in the page's script(s).
Skipped (77) where Selenium or the driver is missing."""

import datetime
import json
import re
import sys
import unittest

from serve_support import Server, chromium, have_chromium, run

try:
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    sys.exit(77)

if not have_chromium():
    sys.exit(77)


def month_after(ym, n):
    y, m = ym
    m += n
    return (y + (m - 1) // 12, (m - 1) % 12 + 1)


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server("--quiet")
        cls.browser, cls.profile = chromium(log=True)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.profile.cleanup()
        assert cls.server.stop() == 0

    def cells(self):
        return {c.get_attribute("data-date"): c.get_attribute("data-lunar-day")
                for c in self.browser.find_elements(By.CSS_SELECTOR, ".cell[data-date]")}

    def assert_month(self, ym, tradition="tsurphu"):
        section = self.browser.find_element(By.CSS_SELECTOR, "section.month")
        self.assertEqual(section.get_attribute("data-month"), f"{ym[0]:04d}-{ym[1]:02d}")
        code, out, err = run(["month", f"{ym[0]:04d}-{ym[1]:02d}", "--json", "--tradition", tradition])
        self.assertEqual(code, 0, err)
        want = {d["western"]: str(d["lunar_day"]) for d in json.loads(out)}
        self.assertEqual(self.cells(), want)
        return want

    def test_walk(self):
        b = self.browser
        today = datetime.date.today()
        now = (today.year, today.month)
        b.get(self.server.base + "/")
        self.assert_month(now)
        marked = b.find_elements(By.CSS_SELECTOR, ".cell.today")
        self.assertEqual([c.get_attribute("data-date") for c in marked], [today.isoformat()])
        for step in (1, 2):
            b.find_element(By.CSS_SELECTOR, "nav a[rel=next]").click()
            self.assert_month(month_after(now, step))
        self.assertTrue(b.current_url.endswith("/month/%04d-%02d" % month_after(now, 2)))
        b.find_element(By.PARTIAL_LINK_TEXT, "Today").click()
        self.assertEqual(b.current_url, self.server.base + "/")
        self.assert_month(now)
        # The other tradition: its lunar days, and the links keep it.
        b.find_element(By.PARTIAL_LINK_TEXT, "Phugpa").click()
        self.assertIn("tradition=phugpa", b.current_url)
        self.assert_month(now, "phugpa")
        b.find_element(By.CSS_SELECTOR, "nav a[rel=next]").click()
        self.assert_month(month_after(now, 1), "phugpa")
        # A known New Year: Losar of 2026 is Wednesday 18 February.
        b.get(self.server.base + "/month/2026-02")
        cell = b.find_element(By.CSS_SELECTOR, '.cell[data-date="2026-02-18"]')
        self.assertIn("losar", cell.get_attribute("class"))
        self.assertEqual(cell.get_attribute("data-lunar-day"), "1")
        # The feed's subscription links.
        hrefs = [a.get_attribute("href") for a in b.find_elements(By.CSS_SELECTOR, "p.feed a")]
        self.assertEqual(hrefs, [f"webcal://127.0.0.1:{self.server.port}/feeds/observances.ics",
                                 f"http://127.0.0.1:{self.server.port}/feeds/observances.ics"])
        # The day page and the printable year.
        b.get(self.server.base + "/day/2026-02-18")
        self.assertEqual(b.find_element(By.CSS_SELECTOR, ".cell[data-date]").get_attribute("data-date"),
                         "2026-02-18")
        b.get(self.server.base + "/year/2026")
        self.assertEqual(len(b.find_elements(By.CSS_SELECTOR, "section.month")), 12)
        # A day's cell leads to its page; the jump to a month's.
        b.get(self.server.base + "/month/2026-02?lang=bo")
        b.find_element(By.CSS_SELECTOR, '.cell[data-date="2026-02-18"] a.day-link').click()
        self.assertEqual(b.current_url, self.server.base + "/day/2026-02-18?lang=bo")
        year = b.find_element(By.CSS_SELECTOR, "nav form input[name=year]")
        year.clear()
        year.send_keys("2031")
        b.find_element(By.CSS_SELECTOR, "nav form select[name=month] option[value='7']").click()
        b.find_element(By.CSS_SELECTOR, "nav form button").click()
        WebDriverWait(b, 30).until(lambda d: "/month/" in d.current_url)
        self.assertEqual(b.current_url, self.server.base + "/month/2031-07?lang=bo")
        self.assert_month((2031, 7))
        errors = [e for e in b.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(errors, [])

    def test_subscription_box(self):
        b = self.browser
        b.get(self.server.base + "/month/2026-02?tradition=phugpa")
        for name in ("festivals", "practice"):
            b.find_element(By.CSS_SELECTOR, f"form.feed input[name={name}]").click()  # unticked
        b.find_element(By.CSS_SELECTOR, "form.feed select[name=feed] option[value=bo]").click()
        b.find_element(By.CSS_SELECTOR, "form.feed button").click()
        WebDriverWait(b, 30).until(lambda d: "losar=" in d.current_url)
        hrefs = [a.get_attribute("href") for a in b.find_elements(By.CSS_SELECTOR, "p.feed a")]
        path = "/feeds/observances.ics?tradition=phugpa&lang=bo&only=losar"
        self.assertEqual(hrefs, [f"webcal://127.0.0.1:{self.server.port}{path}",
                                 f"http://127.0.0.1:{self.server.port}{path}"])
        # The box shows what was chosen; the link gives that feed.
        ticked = {e.get_attribute("name") for e in b.find_elements(By.CSS_SELECTOR, "form.feed input:checked")}
        self.assertEqual(ticked, {"losar"})
        status, _, body = self.server.get(path)
        self.assertEqual(status, 200)
        self.assertEqual(body.count(b"BEGIN:VEVENT"), body.count(b"-losar@"))
        self.assertGreater(body.count(b"BEGIN:VEVENT"), 3)

    def test_widths_and_scripts(self):
        b = self.browser
        for width in (390, 1280):
            b.set_window_size(width, 900)
            for lang in ("", "en", "bo"):
                for path in ("/month/2026-02", "/", "/day/2026-02-18"):
                    with self.subTest(width=width, lang=lang, path=path):
                        b.get(self.server.base + path + (f"?lang={lang}" if lang else ""))
                        self.assertEqual(b.find_element(By.TAG_NAME, "html").get_attribute("lang"),
                                         "bo" if lang == "bo" else "en")
                        inner = b.execute_script("return document.documentElement.clientWidth")
                        scroll = b.execute_script("return document.documentElement.scrollWidth")
                        self.assertLessEqual(scroll, inner)  # no sideways scrolling
                        # The month, its weeks and legend above the feed's box, not under it.
                        boxes = b.execute_script(
                            "const r = s => { const e = document.querySelector(s);"
                            " return e ? e.getBoundingClientRect() : null; };"
                            "return [r('section.month'), r('.weeks > .cell:last-child'), r('footer.legend'), r('aside.feed')];")
                        month, last, legend, feed = boxes
                        if month and feed:
                            self.assertLessEqual(month["bottom"], feed["top"] + 0.5)
                        if last and legend:
                            self.assertLessEqual(last["bottom"], legend["top"] + 0.5)
                            self.assertLessEqual(legend["bottom"], month["bottom"] + 0.5)
                        days = b.find_elements(By.CSS_SELECTOR, ".weekday")
                        if path != "/day/2026-02-18":
                            self.assertEqual(len(days), 7)
                        for d in days:
                            rect = d.rect
                            self.assertTrue(d.is_displayed())
                            self.assertGreater(rect["width"], 0)
                            self.assertGreaterEqual(rect["height"], 12)  # a line, not squeezed
                            self.assertLessEqual(rect["x"] + rect["width"], inner + 0.5)
                            # The name stays inside its column: no running into the next.
                            spill = b.execute_script(
                                "const e = arguments[0]; return e.scrollWidth - e.clientWidth;", d)
                            self.assertLessEqual(spill, 1, d.text)
                        # The link to the Tibetan pages is named in Tibetan on every page.
                        nav = b.find_element(By.CSS_SELECTOR, "nav.site").text.replace(
                            "\u0f56\u0f7c\u0f51\u0f0b\u0f61\u0f72\u0f42", "")
                        tibetan = sum("\u0f00" <= ch <= "\u0fff" for ch in nav)
                        if lang == "en":
                            self.assertEqual(tibetan, 0)
                            self.assertIn("Today", nav)
                        else:
                            self.assertGreater(tibetan, 10)
                            self.assertEqual("Today" in nav, lang == "")
                        if lang == "bo":
                            # Only the script names and the feed's scheme words stay Latin.
                            words = set(re.findall(r"[A-Za-z]+", nav))
                            self.assertLessEqual(words, {"English", "and", "Tibetan"})
                            self.assertEqual(re.findall(r"[A-Za-z]+", b.title), [], b.title)
                            feed = b.find_element(By.CSS_SELECTOR, "p.feed").text
                            self.assertLessEqual(set(re.findall(r"[A-Za-z]+", feed)), {"webcal", "http"})
                            if path.startswith("/day/"):
                                # The day's particulars in Tibetan, the western date in digits.
                                day = b.find_element(By.CSS_SELECTOR, "section.day-page").text
                                self.assertEqual(re.findall(r"[A-Za-z]+", day), [])
                                self.assertGreater(sum("\u0f00" <= ch <= "\u0fff" for ch in day), 30)
                            # Tibetan set no smaller than the Latin day number beside it reads.
                            sizes = b.execute_script(
                                "const c = document.querySelector('.cell[data-date] .lunar.bo') ||"
                                " document.querySelector('.bo');"
                                "return parseFloat(getComputedStyle(c).fontSize);")
                            self.assertGreaterEqual(sizes, 11)


if __name__ == "__main__":
    unittest.main()
