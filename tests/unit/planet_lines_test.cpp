// SPDX-License-Identifier: MIT
// The planets' and Rahu's calendar-file and report lines byte for byte,
// checked against the explorer's reference report of 1/1/2013 and the
// calendar of 2013; the calculations themselves write nothing.
#include "output/planet_lines.h"

#include <cstring>

#include "planets/planets.h"
#include "planets/rahu.h"
#include "planets_test_support.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace planets_test {
namespace {

class PlanetLines : public PlanetsTest {
  protected:
    void SetUp() override {
        PlanetsTest::SetUp();
        ref_ = reference_block("MARS sgos zhag", 11);
        ASSERT_EQ(ref_.size(), 11u);
        sun_ = parse("22;7,53,0,0");
    }
    Planets planets() const { return planets_on(epoch_1852, reference_day, sun_); }
    static constexpr int32_t reference_day = 58737;
    std::vector<std::string> ref_;
    List5 sun_{};
};

std::string after(const std::string& line, const char* mark) {
    const size_t at = line.find(mark);
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos ? "" : line.substr(at + std::strlen(mark));
}

TEST_F(PlanetLines, ReportLines) {
    CapturedFiles files;
    report_planets(planets());
    const auto bytes = files.finish();
    EXPECT_EQ(crlf_lines(bytes.report), ref_);
    EXPECT_EQ(ref_.back(), "drag rkang factor: 0");
    EXPECT_EQ(bytes.out, "");
}

// The calendar block holds the same values as the report: the position
// after "dal:" is the one of the "sgos zhag" line, the one after "myur:"
// the final position.  Only the first line opens with an empty line.
TEST_F(PlanetLines, CalendarLines) {
    std::string want = "\r\n";
    for (int i = 0; i < 5; ++i) {
        const std::string& myur_line = ref_[5 + i];
        want += myur_line.substr(0, myur_line.find(' '));
        want += ", dal: " + after(ref_[i], " - ") + " - myur: " + after(myur_line, "= ") + "\r\n";
    }
    CapturedFiles files;
    write_planet_lines(planets());
    const auto bytes = files.finish();
    EXPECT_EQ(bytes.out, want);
    EXPECT_EQ(bytes.report, "");
}

// The calculations only compute: with both files open nothing reaches them.
TEST_F(PlanetLines, CalculationsWriteNothing) {
    CapturedFiles files;
    const Planets ps = planets();
    rahu_heads(epoch_1852, 1989);
    const auto bytes = files.finish();
    EXPECT_EQ(bytes.out, "");
    EXPECT_EQ(bytes.report, "");
    EXPECT_EQ("Mars myur dag = " + show(ps[Planet::mars].myur), ref_[5]);
    EXPECT_EQ("Venus myur dag = " + show(ps[Planet::venus].myur), ref_[9]);
}

TEST_F(PlanetLines, RahuReportLineMatchesReference) {
    const auto ref = reference_block("Rahu month:", 1);
    ASSERT_EQ(ref.size(), 1u);
    CapturedFiles files;
    report_rahu(epoch_1852, 1989, rahu_heads(epoch_1852, 1989));
    const auto bytes = files.finish();
    EXPECT_EQ(bytes.report, ref[0] + "\r\n");
    EXPECT_EQ(bytes.out, "");
}

// Day 15 gives the head at the 15th, day 30 the one at the 30th (month
// count 49 is the last of the cycle: a whole circle stays 27;0,0,0,0), each
// followed by an empty line.
TEST_F(PlanetLines, RahuCalendarLines) {
    CapturedFiles files;
    write_rahu_line(rahu_heads(epoch_1852, 0), 15);
    write_rahu_line(rahu_heads(epoch_1852, 49), 30);
    const auto bytes = files.finish();
    EXPECT_EQ(bytes.out, "Rahu, gdong: 5;48,39,0,18\r\n\r\nRahu, gdong: 27;0,0,0,0\r\n\r\n");
    EXPECT_EQ(bytes.report, "");
}

// The calendar of 2013 prints the planets and Rahu for the 15th of its
// first month, which ends on 25 Feb 2013, fourteen civil days after the
// reference report's 11 Feb: general day 58737 + 14 = 58751.  Its mean sun
// is the report's 22;7,53,0,0 plus fourteen lunar days of 0;4,21,5,26:
// 820800 x 22 + 13680 x 7 + 228 x 53 + 14 x 59724 = 19001580 smallest units
// (820800 per mansion) = 23;9,0,1,22.
using PlanetCalendarBlock = PlanetsTest;

TEST_F(PlanetCalendarBlock, MatchesCalendarOf2013) {
    const std::string calendar = read_bytes(fixture_path("calendar-2013/ts_2013.txt"));
    const size_t day15 = calendar.find("\r\n15: Mon. mchu. Water-Fire; 25 Feb 2013\r\n");
    ASSERT_NE(day15, std::string::npos);
    const size_t from = calendar.find("\r\nMars, dal: ", day15);
    const size_t rahu = calendar.find("Rahu, gdong: ", from);
    ASSERT_NE(rahu, std::string::npos);
    const size_t to = calendar.find("\r\n\r\n", rahu);
    ASSERT_NE(to, std::string::npos);
    const std::string want = calendar.substr(from, to + 4 - from);

    std::string got;
    {
        CapturedFiles files;
        write_planet_lines(planets_on(epoch_1852, 58751, parse("23;9,0,1,22")));
        write_rahu_line(rahu_heads(epoch_1852, 1989), 15);
        got = files.finish().out;
    }
    EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace planets_test
