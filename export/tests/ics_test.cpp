// SPDX-License-Identifier: MIT
// The iCalendar text of our events: line ends, folding, escaping, dates
// and time stamps.
#include "export/ics.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "day_fixture.h"

namespace {

using namespace std::chrono;

// A festival on lunar day 1, or without one the 10th, Guru Rinpoche day.
exports::Event event_on(year_month_day first, int n_days, std::string_view festival) {
    const int32_t lunar_day = festival.empty() ? 10 : 1;
    exports::Event e;
    for (int i = 0; i < n_days; ++i) {
        tsurphu::Day d =
            export_testing::day(2026, 1, lunar_day, year_month_day{sys_days{first} + days{i}});
        d.festival = festival;
        // Holds a comma, a semicolon, quotes and a backslash, so that the escaping test sees which
        // of them get a backslash and which stay as they are.
        d.notes = "Good for travel, Bad for building; \"auspicious\" \\ all day";
        // Two civil days are the halves of one doubled lunar day; for any other count the days are
        // left normal.
        d.day_kind = n_days == 2 ? (i == 0 ? tsurphu::DayKind::first : tsurphu::DayKind::second)
                                 : tsurphu::DayKind::normal;
        e.days.push_back(d);
    }
    e.observance = formats::observances_on(e.days.front()).at(0);
    // Set by hand and has to agree with the days above, since the uid is built from it.
    e.date = {2026, 1, lunar_day, tsurphu::MonthKind::normal};
    return e;
}

// The physical lines of a text that must end in CR LF.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        // For "A\r\nB\r\n" the ends are found at 1 and 4, at moves to 3 and then to 6, the size,
        // and the loop is over.
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text does not end in CR LF: " << text.substr(at);
            // The break is needed: npos + 2 wraps round to 1, and the loop would start over
            // without end.
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The content lines, unfolded.
std::vector<std::string> unfolded(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& l : lines_of(text)) {
        // A line that begins with a space continues the one before. Just that one space is
        // dropped, so a space of the text itself that follows it is kept. The check on out keeps
        // back() from being called on an empty list.
        if (!l.empty() && l[0] == ' ' && !out.empty())
            out.back() += l.substr(1);
        else
            out.push_back(l);
    }
    return out;
}

// Returns the first content line with this property name, or an empty string if there is none,
// which is how a test shows that a property is absent. The name must be followed by a colon or
// semicolon, so a name that merely begins a longer one does not match.
std::string property(const std::string& text, std::string_view name) {
    for (const std::string& l : unfolded(text))
        if (l.starts_with(name) && (l[name.size()] == ':' || l[name.size()] == ';')) return l;
    return "";
}

TEST(Ics, CalendarHeadAndTail) {
    const exports::IcsWriter w(tsurphu::Tradition::tsurphu, 0);
    const std::string head = w.head();
    EXPECT_EQ(lines_of(head),
              (std::vector<std::string>{
                  "BEGIN:VCALENDAR", "VERSION:2.0",
                  "PRODID:-//tsurphu//Tibetan calendar " + std::string(tsurphu::version()) + "//EN",
                  "CALSCALE:GREGORIAN", "X-WR-CALNAME:Tibetan calendar (Tsurphu tradition)",
                  "NAME:Tibetan calendar (Tsurphu tradition)"}));
    EXPECT_EQ(exports::IcsWriter::tail(), "END:VCALENDAR\r\n");
    EXPECT_NE(exports::IcsWriter(tsurphu::Tradition::phugpa, 0).head().find("Phugpa"),
              std::string::npos);
}

TEST(Ics, AllDayEventWithExclusiveEnd) {
    // 1 700 000 000 s after 1970 is 14 Nov 2023, 22:13:20 UTC.
    const exports::IcsWriter w(tsurphu::Tradition::tsurphu, 1700000000);
    const std::string one = w.event(event_on(2026y / February / 28d, 1, ""));
    EXPECT_EQ(property(one, "DTSTART"), "DTSTART;VALUE=DATE:20260228");
    // The end is the day after the last: 2026 has no 29 February, so 28 February is followed by 1
    // March.
    EXPECT_EQ(property(one, "DTEND"), "DTEND;VALUE=DATE:20260301");
    EXPECT_EQ(property(one, "DTSTAMP"), "DTSTAMP:20231114T221320Z");
    EXPECT_EQ(property(one, "UID"), "UID:tsurphu-2026-01-10-guru-rinpoche@tibetan-calendar");
    EXPECT_EQ(property(one, "CATEGORIES"), "CATEGORIES:Monthly practice day");
    EXPECT_EQ(property(one, "TRANSP"), "TRANSP:TRANSPARENT");
    EXPECT_EQ(lines_of(one).front(), "BEGIN:VEVENT");
    EXPECT_EQ(lines_of(one).back(), "END:VEVENT");

    const std::string two = w.event(event_on(2026y / December / 31d, 2, ""));
    EXPECT_EQ(property(two, "DTSTART"), "DTSTART;VALUE=DATE:20261231");
    // The event covers 31 December and 1 January, so its exclusive end is 2 January of the next
    // year.
    EXPECT_EQ(property(two, "DTEND"), "DTEND;VALUE=DATE:20270102");

    // No date names the day after the last an iCalendar date names: an
    // event that ends then has its length instead.
    const std::string last = w.event(event_on(9999y / December / 30d, 2, ""));
    EXPECT_EQ(property(last, "DTSTART"), "DTSTART;VALUE=DATE:99991230");
    EXPECT_EQ(property(last, "DTEND"), "");
    EXPECT_EQ(property(last, "DURATION"), "DURATION:P2D");
    // A day earlier there is still a date to name: an event on 29 December ends on the 30th and
    // keeps its DTEND.
    EXPECT_EQ(property(w.event(event_on(9999y / December / 29d, 1, "")), "DTEND"),
              "DTEND;VALUE=DATE:99991230");
    // An iCalendar date has four digits for the year, so year 10000 cannot be written and the
    // writer throws.
    EXPECT_THROW(w.event(event_on(year{10000} / January / 1d, 1, "")), std::out_of_range);
}

TEST(Ics, TimeStamps) {
    // The first and last stamps accepted, a leap day in a century year, and the start of a year
    // after 3000.
    for (const auto& [seconds, text] :
         {std::pair<int64_t, const char*>{0, "DTSTAMP:19700101T000000Z"},
          {951782400, "DTSTAMP:20000229T000000Z"},
          {32535216000, "DTSTAMP:30010101T000000Z"},
          {exports::last_ics_stamp, "DTSTAMP:99991231T235959Z"}}) {
        const exports::IcsWriter w(tsurphu::Tradition::tsurphu, seconds);
        EXPECT_EQ(property(w.event(event_on(2026y / February / 28d, 1, "")), "DTSTAMP"), text);
    }
    // One second outside either end; the constructor itself throws, before an event is written.
    for (const int64_t bad : {int64_t{-1}, exports::last_ics_stamp + 1})
        EXPECT_THROW(exports::IcsWriter(tsurphu::Tradition::tsurphu, bad), std::out_of_range);
}

TEST(Ics, TextIsEscapedAndFolded) {
    const exports::IcsWriter w(tsurphu::Tradition::tsurphu, 0);
    const std::string text = w.event(
        event_on(2026y / February / 18d, 2, "From 1st to 15th, Demonstration of Miracles."));
    // The limit is counted in bytes without the CR LF, which lines_of has already taken off.
    for (const std::string& l : lines_of(text)) EXPECT_LE(l.size(), 75u) << l;
    // Folded lines make the physical count larger than the unfolded one; otherwise the length
    // check above would prove nothing.
    EXPECT_GT(lines_of(text).size(), unfolded(text).size()) << "nothing was folded";
    EXPECT_EQ(property(text, "SUMMARY"),
              "SUMMARY:Demonstration of Miracles (1st to 15th lunar day)");
    const std::string description = property(text, "DESCRIPTION");
    // In the source a doubled backslash is one in the text: line feeds appear as a backslash and
    // the letter n, and commas get a backslash in front.
    EXPECT_TRUE(
        description.starts_with("DESCRIPTION:From 1st to 15th\\, Demonstration of "
                                "Miracles.\\nWed 18 Feb 2026: Fire-male-Horse year 2026\\, "
                                "month 1\\, lunar day 1 (first of two days)\\n"))
        << description;
    // Quotes stay as they are, the single backslash of the notes becomes two, and the blank line
    // between the two days shows as two escaped line feeds.
    EXPECT_NE(description.find("Notes: Good for travel\\, Bad for building\\; \"auspicious\" "
                               "\\\\ all day\\n\\nThu 19 Feb 2026"),
              std::string::npos)
        << description;
}

}  // namespace
