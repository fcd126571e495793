// Rahu's head: the worked month counts, the 230-month cycle, the reference
// report, the calendar and report lines byte for byte, and month counts at
// the ends of the int range.
#include "planets/rahu.h"

#include <cstring>

#include "planets_test_support.h"

namespace planets_test {
namespace {

using Rahu = PlanetsTest;

std::string report_line_for(int32_t rahu_month, const char* g15, const char* g30) {
    return "Rahu month: " + std::to_string(rahu_month) + ", gdong, 15th: " + g15 +
           " - 30th: " + g30;
}

TEST_F(Rahu, WorkedMonthCounts) {
    struct Case {
        int32_t month;
        int32_t rahu_month;
        const char* g15;
        const char* g30;
    };
    const Case cases[] = {
        {0, 180, "5;48,39,0,18", "5;45,7,4,22"},
        {1, 181, "5;41,36,3,3", "5;38,5,1,7"},
        {49, 229, "0;3,31,1,19", "27;0,0,0,0"},  // a whole circle stays 27;0,0,0,0
        {50, 0, "26;56,28,4,4", "26;52,57,2,8"},
        {1989, 99, "15;19,10,2,14", "15;15,39,0,18"},  // the explorer's 1/1/2013
    };
    for (const auto& c : cases) {
        for (const int32_t month : {c.month, c.month + 230, c.month + 230 * 40}) {
            cs.rahu_gdong_15 = filled();
            cs.rahu_gdong_30 = filled();
            calc_rahu(month, 1);
            EXPECT_EQ(show(cs.rahu_gdong_15), c.g15) << "month count " << month;
            EXPECT_EQ(show(cs.rahu_gdong_30), c.g30) << "month count " << month;
            EXPECT_EQ(cs.rahu_gdong_15[5], sentinel) << "five-place lists";
            EXPECT_EQ(cs.report_line, report_line_for(c.rahu_month, c.g15, c.g30));
        }
    }
}

TEST_F(Rahu, ReportLineMatchesReference) {
    const auto ref = reference_block("Rahu month:", 1);
    ASSERT_EQ(ref.size(), 1u);
    CapturedFiles files;
    cs.reporting = 1;
    calc_rahu(1989, 1);
    const auto bytes = files.finish();
    EXPECT_EQ(bytes.report, ref[0] + "\r\n");
    EXPECT_EQ(bytes.out, "");
}

TEST_F(Rahu, CalendarLinesOnDays15And30Only) {
    CapturedFiles files;
    cs.printing_calendar = 1;
    std::memset(cs.out_line, 'x', sizeof cs.out_line - 1);
    cs.out_line[sizeof cs.out_line - 1] = '\0';
    const std::string untouched = cs.out_line;

    calc_rahu(0, 14);
    EXPECT_EQ(cs.out_line, untouched) << "day 14 leaves out_line alone";
    calc_rahu(0, 15);
    EXPECT_STREQ(cs.out_line, "Rahu, gdong: 5;48,39,0,18");
    calc_rahu(49, 30);
    EXPECT_STREQ(cs.out_line, "Rahu, gdong: 27;0,0,0,0");
    calc_rahu(49, 1);
    calc_rahu(49, 31);
    EXPECT_STREQ(cs.out_line, "Rahu, gdong: 27;0,0,0,0");

    const auto bytes = files.finish();
    EXPECT_EQ(bytes.out, "Rahu, gdong: 5;48,39,0,18\r\n\r\nRahu, gdong: 27;0,0,0,0\r\n\r\n");
    EXPECT_EQ(bytes.report, "") << "reporting is off";
}

TEST_F(Rahu, ReportLineOnEveryCall) {
    CapturedFiles files;
    cs.reporting = 1;
    for (const int32_t day : {14, 15, 30}) calc_rahu(0, day);
    const auto bytes = files.finish();
    const std::string line = report_line_for(180, "5;48,39,0,18", "5;45,7,4,22") + "\r\n";
    EXPECT_EQ(bytes.report, line + line + line);
    EXPECT_EQ(bytes.out, "") << "printing_calendar is off";
}

TEST_F(Rahu, NothingWrittenWithoutFlags) {
    CapturedFiles files;
    calc_rahu(50, 15);
    EXPECT_STREQ(cs.out_line, "Rahu, gdong: 26;56,28,4,4") << "the line is still built";
    EXPECT_EQ(cs.report_line, report_line_for(0, "26;56,28,4,4", "26;52,57,2,8"));
    EXPECT_EQ(show(cs.rahu_gdong_30), "26;52,57,2,8");
    const auto bytes = files.finish();
    EXPECT_EQ(bytes.out, "");
    EXPECT_EQ(bytes.report, "");
}

// The month's place in the cycle is a non-negative residue of a sum that
// cannot overflow, for every month count an int can hold.
TEST_F(Rahu, ExtremeMonthCounts) {
    struct Case {
        int32_t month;
        int32_t same_as;  // a small month count with the same place
        int32_t rahu_month;
    };
    const Case cases[] = {
        // 2147483647 + 180 = 230 x 9336886 + 47; 47 - 180 + 230 = 97
        {INT32_MAX, 97, 47},
        // -2147483648 + 180 = -(230 x 9336884 + 148); -148 + 230 = 82 = 132 + 180 - 230
        {INT32_MIN, 132, 82},
        {-180, 50, 0},
        {-181, 49, 229},
    };
    for (const auto& c : cases) {
        calc_rahu(c.same_as, 1);
        const std::string want = cs.report_line;
        const List5 want15 = cs.rahu_gdong_15, want30 = cs.rahu_gdong_30;
        calc_rahu(c.month, 1);
        EXPECT_EQ(cs.report_line, want) << "month count " << c.month;
        EXPECT_EQ(cs.rahu_gdong_15, want15);
        EXPECT_EQ(cs.rahu_gdong_30, want30);
        const std::string prefix = "Rahu month: " + std::to_string(c.rahu_month) + ",";
        EXPECT_EQ(std::string(cs.report_line).rfind(prefix, 0), 0u) << cs.report_line;
    }
}

}  // namespace
}  // namespace planets_test
