// SPDX-License-Identifier: MIT
// The printable pages from made-up civil days: the data a script reads
// back, the cells that fill the weeks, the marks and labels, today, and
// the escaping of every text.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/day_json.h"
#include "print/calendar_pages.h"
#include "print/day_cell.h"
#include "print/html_text.h"
#include "print/labels.h"
#include "print/tests/synthetic_days.h"

namespace {

using namespace std::chrono;
using print_test::synthetic_days;

// The tests build their expected dates and section keys from this year. The calendar facts used
// below: 1 January 2030 is a Tuesday, 31 December 2030 also a Tuesday.
constexpr int test_year = 2030;

// What the tests know of one cell, cut out of the HTML by plain text search in cells_of; no HTML
// parser is involved.
struct Cell {
    std::map<std::string, std::string> attributes;
    std::string inner;  // up to the cell's closing </div>
    std::string month;  // data-month of its section
};

// The name="value" pairs of a tag's text.
std::map<std::string, std::string> attributes_of(const std::string& tag) {
    std::map<std::string, std::string> attributes;
    for (size_t at = tag.find("=\""); at != std::string::npos; at = tag.find("=\"", at)) {
        const size_t name = tag.rfind(' ', at) + 1;
        const size_t end = tag.find('"', at + 2);
        attributes[tag.substr(name, at - name)] = tag.substr(at + 2, end - at - 2);
        // Going on from the closing quote keeps the search outside the value just read. A raw
        // quote inside a value would end it early, so the reading relies on the pages escaping
        // quotes.
        at = end;
    }
    return attributes;
}

// The cells of a document (the days and the fillers), with their
// section's month.
std::vector<Cell> cells_of(const std::string& html) {
    const std::string section = "<section class=\"month\" data-month=\"";
    // The quote is left open so that class lists with further names after cell match as well.
    const std::string cell = "<div class=\"cell";
    std::vector<Cell> cells;
    std::string month;
    size_t at = 0;
    for (;;) {
        const size_t s = html.find(section, at), c = html.find(cell, at);
        if (s == std::string::npos && c == std::string::npos) break;
        // npos is the largest size_t, so a marker that is not found compares as later than one
        // that is. After the last section, s < c is false and the remaining cells are still read.
        if (s < c) {
            // Seven characters hold year and month, as in 2030-01.
            month = html.substr(s + section.size(), 7);
            at = s + section.size();
            continue;
        }
        // The tag ends at the first > after it opens, so no attribute value may hold a raw one.
        const size_t end = html.find('>', c);
        Cell found;
        found.month = month;
        found.attributes = attributes_of(html.substr(c, end - c));
        // The content stops at the first closing div, so it is complete only while cells hold no
        // div of their own.
        found.inner = html.substr(end + 1, html.find("</div>", end) - end - 1);
        cells.push_back(found);
        at = end;
    }
    return cells;
}

// An attribute of a cell, "" when it has none.
std::string attribute(const Cell& c, const std::string& name) {
    const auto it = c.attributes.find(name);
    return it == c.attributes.end() ? std::string() : it->second;
}

// Only real days carry data-date; the fillers are dropped and the order of the document is kept.
// Result i therefore matches year_days()[i + 1].
std::vector<Cell> day_cells(const std::vector<Cell>& cells) {
    std::vector<Cell> out;
    for (const Cell& c : cells)
        if (c.attributes.count("data-date")) out.push_back(c);
    return out;
}

// Made on first use and shared by the tests, so a test that needs other days must change a copy.
// Element 0 is 31 December of the year before, which gives 1 January a day to be compared with;
// the last element is 31 December of the test year.
const std::vector<tsurphu::Day>& year_days() {
    static const std::vector<tsurphu::Day> days = synthetic_days(test_year);
    return days;
}

// Rendered once with the default options: no today, weeks from Sunday, A4. Tests of other options
// render their own document.
const std::string& year_html() {
    static const std::string html = print::calendar_pages(test_year, year_days());
    return html;
}

TEST(CalendarPages, TwelveMonthSectionsInOrder) {
    const std::string section = "<section class=\"month\" data-month=\"";
    const std::string& html = year_html();
    std::vector<std::string> months;
    // at + 1 steps past the match just read; searching from at again would find the same section
    // for ever.
    for (size_t at = html.find(section); at != std::string::npos; at = html.find(section, at + 1))
        months.push_back(html.substr(at + section.size(), html.find('"', at + section.size()) -
                                                               at - section.size()));
    std::vector<std::string> expected;
    for (int m = 1; m <= 12; ++m)
        expected.push_back(std::to_string(test_year) + (m < 10 ? "-0" : "-") + std::to_string(m));
    EXPECT_EQ(months, expected);
}

TEST(CalendarPages, EveryCivilDayOnceWithItsTibetanData) {
    const std::vector<Cell> cells = day_cells(cells_of(year_html()));
    const std::vector<tsurphu::Day>& days = year_days();
    // The assertion stops the test before days[i + 1] could run past the end or pair a cell with
    // the wrong day.
    ASSERT_EQ(cells.size(), days.size() - 1);  // all but the day before the year
    for (size_t i = 0; i < cells.size(); ++i) {
        const tsurphu::Day& d = days[i + 1];
        const auto& a = cells[i].attributes;
        const std::string date = formats::iso_date(d.western);
        SCOPED_TRACE(date);
        EXPECT_EQ(a.at("data-date"), date);
        EXPECT_EQ(cells[i].month, date.substr(0, 7));
        EXPECT_EQ(a.at("data-lunar-day"), std::to_string(d.lunar_day));
        // Normal months and days are marked by the absence of the attribute, not by a value, so
        // count is checked before at, which throws for a missing key.
        if (d.month_kind == tsurphu::MonthKind::normal)
            EXPECT_EQ(a.count("data-month-kind"), 0u);
        else
            EXPECT_EQ(a.at("data-month-kind"), tsurphu::name(d.month_kind));
        if (d.day_kind == tsurphu::DayKind::normal)
            EXPECT_EQ(a.count("data-day-kind"), 0u);
        else
            EXPECT_EQ(a.at("data-day-kind"), tsurphu::name(d.day_kind));
        if (d.omitted.empty())
            EXPECT_EQ(a.count("data-omitted"), 0u);
        else
            EXPECT_EQ(a.at("data-omitted"), std::to_string(d.omitted.front()));
    }
}

TEST(CalendarPages, NeighbouringDaysFillTheWeeksWithoutData) {
    const std::vector<Cell> cells = cells_of(year_html());
    for (unsigned m = 1; m <= 12; ++m) {
        const year_month ym = year(test_year) / month(m);
        // std::chrono::last is written in full because the variable last being declared already
        // hides the short name in its own initializer.
        const sys_days first = sys_days(ym / 1), last = sys_days(ym / std::chrono::last);
        // c_encoding counts from Sunday as 0, which fits weeks that begin on Sunday. January 2030
        // begins on a Tuesday and ends on a Thursday: 2 fillers before, 31 days, 2 after, 35 cells
        // in all.
        const unsigned before = weekday(first).c_encoding();
        const unsigned after = 6 - weekday(last).c_encoding();
        const std::string key = formats::iso_date(ym / 1).substr(0, 7);
        SCOPED_TRACE(key);
        std::vector<const Cell*> page;
        for (const Cell& c : cells)
            if (c.month == key) page.push_back(&c);
        const unsigned length = static_cast<unsigned>((last - first).count()) + 1;
        ASSERT_EQ(page.size(), before + length + after);
        EXPECT_EQ(page.size() % 7, 0u);
        for (size_t i = 0; i < page.size(); ++i) {
            // In January 2030 the fillers are positions 0 and 1, then 33 and 34. They must carry
            // neither date nor lunar day, or a script reading the page would count those days
            // twice.
            const bool filler = i < before || i >= before + length;
            EXPECT_EQ(page[i]->attributes.count("data-date"), filler ? 0u : 1u) << i;
            EXPECT_EQ(page[i]->attributes.count("data-lunar-day"), filler ? 0u : 1u) << i;
        }
        // The first filler shows the western day number of its own month.
        if (before > 0) {
            // Two days before 1 January 2030 is 30 December 2029, so the first filler of that page
            // must show 30.
            const unsigned day_number = static_cast<unsigned>(year_month_day(first - days(before)).day());
            EXPECT_NE(page[0]->inner.find(">" + std::to_string(day_number) + "<"), std::string::npos);
        }
    }
}

TEST(CalendarPages, MarksOfDoubledAndOmittedDaysAreText) {
    const std::vector<Cell> cells = day_cells(cells_of(year_html()));
    int first = 0, second = 0, omitted = 0;
    for (const Cell& c : cells) {
        const auto kind = c.attributes.find("data-day-kind");
        if (kind != c.attributes.end()) {
            const bool is_first = kind->second == "first";
            (is_first ? first : second)++;
            // Beside the English mark, the Tibetan one.
            EXPECT_NE(c.inner.find(is_first ? ">1st <" : ">2nd <"), std::string::npos) << c.inner;
            // The opposite mark must be absent, so a cell that printed both would fail.
            EXPECT_EQ(c.inner.find(is_first ? ">2nd <" : ">1st <"), std::string::npos) << c.inner;
            EXPECT_NE(c.inner.find(is_first ? print::bo::first_of_two : print::bo::second_of_two),
                      std::string::npos)
                << c.inner;
        }
        const auto o = c.attributes.find("data-omitted");
        if (o != c.attributes.end()) {
            ++omitted;
            EXPECT_NE(c.inner.find(">" + o->second + " omitted<"), std::string::npos) << c.inner;
        } else {
            // The word may not appear anywhere else in the cell, which also rules out a stray
            // practice-day label of the omitted kind.
            EXPECT_EQ(c.inner.find("omitted"), std::string::npos) << c.inner;
        }
    }
    // The lower bounds keep the test from passing on days that contain no such marks. Each first
    // of a pair must have its second within the same year.
    EXPECT_GT(first, 10);
    EXPECT_EQ(first, second);
    EXPECT_GT(omitted, 10);
}

TEST(CalendarPages, TibetanMonthsBeginWithNameAndKind) {
    const std::vector<Cell> cells = day_cells(cells_of(year_html()));
    const std::vector<tsurphu::Day>& days = year_days();
    int starts = 0;
    bool intercalary = false, delayed = false;
    for (size_t i = 0; i < cells.size(); ++i) {
        const tsurphu::Day& d = days[i + 1];
        const tsurphu::Day& before = days[i];
        // A change of kind alone also begins a month: an intercalary month 4 followed by a delayed
        // month 4 keeps its number. The first cell is compared with 31 December of the year
        // before.
        const bool begins = d.month != before.month || d.month_kind != before.month_kind;
        SCOPED_TRACE(formats::iso_date(d.western));
        // (The New Year's label stands for the beginning of month 1.)
        const bool labelled = begins && !(d.losar && d.month == 1);
        EXPECT_EQ(cells[i].inner.find(" begins") != std::string::npos, labelled);
        if (begins) {
            // The class is required even on the New Year's day, where the text label is replaced
            // by that of the New Year.
            EXPECT_NE(cells[i].attributes.at("class").find("month-start"), std::string::npos);
        }
        starts += begins;
        if (!labelled) continue;
        // The made-up month names hold markup characters, so the page has the escaped form and a
        // search for the raw name would fail.
        EXPECT_NE(cells[i].inner.find(print::escaped(d.month_name)), std::string::npos);
        if (d.month_kind == tsurphu::MonthKind::intercalary) {
            intercalary = true;
            EXPECT_NE(cells[i].inner.find("Intercalary month 4 begins"), std::string::npos);
        }
        if (d.month_kind == tsurphu::MonthKind::delayed) {
            delayed = true;
            EXPECT_NE(cells[i].inner.find("Delayed month 4 begins"), std::string::npos);
        }
    }
    EXPECT_GE(starts, 12);
    // Both special kinds must have turned up; otherwise the checks inside the loop would have been
    // skipped unnoticed.
    EXPECT_TRUE(intercalary && delayed);
}

TEST(CalendarPages, NewYearIsLabelledOnItsDay) {
    const std::vector<Cell> cells = day_cells(cells_of(year_html()));
    int labelled = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool losar = year_days()[i + 1].losar;
        // Compared in both directions: the label must be on the New Year's day and on no other.
        EXPECT_EQ(cells[i].inner.find("New Year") != std::string::npos, losar);
        if (losar) {
            ++labelled;
            EXPECT_NE(cells[i].inner.find("Losar"), std::string::npos);
        }
    }
    EXPECT_EQ(labelled, 1);
}

TEST(CalendarPages, MonthlyPracticeDaysAreLabelled) {
    struct Case {
        int lunar_day;
        std::string label;
    };
    const std::vector<Case> cases = {{10, "Guru Rinpoche"}, {15, "Full moon"}, {30, "New moon"}};
    const std::vector<Cell> cells = day_cells(cells_of(year_html()));
    for (const Case& c : cases) {
        int carried = 0, omitted = 0;
        for (const Cell& cell : cells) {
            // Both days of a doubled lunar day carry its number, so the label is expected on each
            // of them. A missing data-omitted reads as empty text, which equals no number.
            const bool own = attribute(cell, "data-lunar-day") == std::to_string(c.lunar_day);
            const bool within = attribute(cell, "data-omitted") == std::to_string(c.lunar_day);
            carried += own;
            omitted += within;
            // After its bullet, the label alone or with its Tibetan.
            const std::string bullet = "\u2022\u00a0" + c.label;
            // A space before the tag means that the Tibetan label follows; no space means that the
            // label stands alone. The form for an omitted day, with its bracket, matches neither
            // and is checked next.
            EXPECT_EQ(cell.inner.find(bullet + " <") != std::string::npos ||
                          cell.inner.find(bullet + "<") != std::string::npos,
                      own)
                << cell.inner;
            EXPECT_EQ(cell.inner.find(bullet + " (omitted") != std::string::npos, within)
                << cell.inner;
        }
        // Guards against a year in which the label hardly occurs.
        EXPECT_GE(carried, 10) << c.label;
    }
}

TEST(CalendarPages, TodayIsHighlightedWhenOnAPage) {
    struct Case {
        sys_days today;
        int highlighted;
    };
    const sys_days in_year = sys_days(year(test_year) / March / 14);
    // The last two dates do appear in the document, as fillers: 31 December 2029 on the January
    // page and 1 January 2031 on the December page. Neither may be highlighted, since only a day
    // of the year itself counts.
    for (const Case& c : {Case{in_year, 1}, Case{sys_days(year(test_year) / January / 1), 1},
                          Case{sys_days(year(test_year - 1) / December / 31), 0},
                          Case{sys_days(year(test_year + 1) / January / 1), 0}}) {
        print::PageOptions options;
        options.today = c.today;
        const std::string html = print::calendar_pages(test_year, year_days(), options);
        int today = 0;
        // Fillers are included here on purpose, so that a highlighted one would be found; having
        // no data-date, it would also fail the date check.
        for (const Cell& cell : cells_of(html)) {
            const bool marked = attribute(cell, "class").find("today") != std::string::npos;
            EXPECT_EQ(marked, cell.inner.find(">Today <") != std::string::npos);
            if (!marked) continue;
            ++today;
            EXPECT_EQ(attribute(cell, "data-date"), formats::iso_date(year_month_day(c.today)));
        }
        EXPECT_EQ(today, c.highlighted) << formats::iso_date(year_month_day(c.today));
    }
    EXPECT_EQ(year_html().find(">Today<"), std::string::npos);
}

TEST(CalendarPages, EveryTextIsEscaped) {
    const std::string& html = year_html();
    EXPECT_EQ(html.find(print_test::festival_text), std::string::npos);
    // The raw text already contains an entity. Its ampersand must be escaped again, giving
    // &amp;amp;, or the browser would show a bare ampersand in place of the text as given.
    EXPECT_NE(html.find("Festival &lt;b&gt;&amp;amp; &quot;q&quot; &#39;a&#39;"), std::string::npos);
    EXPECT_EQ(html.find("Even <month>"), std::string::npos);
    EXPECT_NE(html.find("Even &lt;month&gt;"), std::string::npos);
    EXPECT_NE(html.find("Odd &quot;month&quot;"), std::string::npos);
}

TEST(CalendarPages, SelfContainedAndPrintable) {
    const std::string& html = year_html();
    // Any of these would let the page fetch or run something beyond itself. The bare double slash
    // also catches addresses written without a scheme, and forbids such text anywhere in the
    // document.
    for (const char* outside : {"<script", "<link", "<img", "src=", "url(", "@import", "http:",
                                "https:", "//"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    // rfind with position 0 can match only at the very start, so this is a test of the prefix.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_NE(html.find("@page { size: A4 landscape;"), std::string::npos);
    EXPECT_NE(html.find("break-after: page"), std::string::npos);
}

// Three ways for the days to fall short: a gap in the middle, the end missing, and nothing at all.
// Each must throw rather than yield a page that lacks a day.
TEST(CalendarPages, AMissingDayIsRefused) {
    std::vector<tsurphu::Day> days = year_days();
    // Element 0 is the day before the year, so element 200 is the 200th day of 2030, 19 July.
    days.erase(days.begin() + 200);
    EXPECT_THROW(print::calendar_pages(test_year, days), std::invalid_argument);
    days = year_days();
    // Takes away 31 December of the test year.
    days.pop_back();
    EXPECT_THROW(print::calendar_pages(test_year, days), std::invalid_argument);
    EXPECT_THROW(print::calendar_pages(test_year, {}), std::invalid_argument);
}

TEST(CalendarPages, DaysShownAreTheYearAndAMonthEachSide) {
    // Enough for the grey days of the first and last weeks and the whole
    // of the Tibetan months that meet the year (30 civil days at most).
    const print::DaySpan span = print::days_shown(2026);
    // The year printed is 2026; the span opens with the whole of the December before and closes
    // with the whole of the January after.
    EXPECT_EQ(span.from, sys_days(2025y / December / 1));
    EXPECT_EQ(span.to, sys_days(2027y / January / 31));
}

TEST(Labels, TibetanSpanGroupsMonthsByYear) {
    auto day = [](int32_t year, std::string_view name, int32_t month, tsurphu::MonthKind kind) {
        // The braces set every field to zero or empty, so only the fields assigned below can
        // influence the result.
        tsurphu::Day d{};
        d.tibetan_year = year;
        d.year_name = name;
        d.month = month;
        d.month_kind = kind;
        return d;
    };
    using K = tsurphu::MonthKind;
    struct Case {
        std::vector<tsurphu::Day> days;
        std::vector<std::string> expected;
    };
    // The cases cover two days of one month told once, a new line where the Tibetan year changes,
    // an intercalary and a delayed month of the same number kept apart, a single day, and no days,
    // which give no lines.
    const std::vector<Case> cases = {
        {{day(2025, "Wood-female-Snake", 11, K::normal), day(2025, "Wood-female-Snake", 11, K::normal),
          day(2025, "Wood-female-Snake", 12, K::normal), day(2026, "Fire-male-Horse", 1, K::normal)},
         {"Wood-female-Snake year 2025: month 11, month 12", "Fire-male-Horse year 2026: month 1"}},
        {{day(2027, "Fire-female-Sheep", 5, K::normal), day(2027, "Fire-female-Sheep", 6, K::intercalary),
          day(2027, "Fire-female-Sheep", 6, K::delayed)},
         {"Fire-female-Sheep year 2027: month 5, intercalary month 6, delayed month 6"}},
        {{day(2030, "X", 3, K::normal)}, {"X year 2030: month 3"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The pointers refer into c.days, which outlives the call.
        std::vector<const tsurphu::Day*> ptrs;
        for (const tsurphu::Day& d : c.days) ptrs.push_back(&d);
        EXPECT_EQ(print::tibetan_span(ptrs, tsurphu::Script::latin), c.expected);
    }
}

TEST(DayCell, AMonthBeginsWhereTheDayBeforeIsOfAnotherMonth) {
    auto day = [](int32_t year, int32_t month, tsurphu::MonthKind kind, int32_t lunar_day) {
        tsurphu::Day d{};
        d.tibetan_year = year;
        d.month = month;
        d.month_kind = kind;
        d.lunar_day = lunar_day;
        return d;
    };
    using K = tsurphu::MonthKind;
    // From lunar day 30 the next civil day goes straight to 2, so no day has 1 as its own. A rule
    // that looked only for lunar day 1 would miss the beginning of this month.
    const tsurphu::Day last_of_year = day(2025, 12, K::normal, 30);  // 1 omitted within it
    const tsurphu::Day second_of_year = day(2026, 1, K::normal, 2);
    const tsurphu::Day first_of_month = day(2026, 1, K::normal, 1);
    const tsurphu::Day intercalary_end = day(2027, 6, K::intercalary, 30);
    const tsurphu::Day delayed_start = day(2027, 6, K::delayed, 1);

    EXPECT_TRUE(print::begins_month(second_of_year, &last_of_year));
    // Year and month number are equal here; the kind alone tells the two months apart.
    EXPECT_TRUE(print::begins_month(delayed_start, &intercalary_end));
    EXPECT_FALSE(print::begins_month(second_of_year, &first_of_month));
    // Without the day before, only a lunar day 1 of its own begins a month.
    EXPECT_TRUE(print::begins_month(first_of_month, nullptr));
    // The same day began its month above, when the day before was known. With nullptr there is
    // nothing to compare, and lunar day 2 does not count as a beginning.
    EXPECT_FALSE(print::begins_month(second_of_year, nullptr));
}

TEST(HtmlText, EscapesTheFiveSpecialCharacters) {
    EXPECT_EQ(print::escaped("a<b>&\"c\"'d'"), "a&lt;b&gt;&amp;&quot;c&quot;&#39;d&#39;");
    // Text outside the five characters passes unchanged, including the middle dot, which is more
    // than one byte in UTF-8.
    EXPECT_EQ(print::escaped("Fire-male-Horse \u00b7 ok"), "Fire-male-Horse \u00b7 ok");
    EXPECT_EQ(print::escaped(""), "");
    std::string s;
    // append_number adds to what the string holds, without a separator: -10000 followed by 7 reads
    // -100007.
    print::append_number(s, -10000);
    print::append_number(s, 7);
    EXPECT_EQ(s, "-100007");
}

}  // namespace
