// SPDX-License-Identifier: MIT
// The library names every civil day as the calendar files do: the files of
// the Tibetan years are written one at a time, read back by a strict
// reader, and each civil day they name is compared field by field, the
// texts byte for byte, with the day the library gives for it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <tsurphu/calendar.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar_file_reader.h"
#include "output/calendar_file.h"
#include "output/run_state.h"
#include "sample_years.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace tsurphu::output;
using libtest::CalendarFile;
using libtest::FileDay;

std::vector<int32_t> years_to_compare() {
    std::vector<int32_t> years;
    for (int32_t y = tsurphu::first_year; y <= tsurphu::last_year; ++y)
        if (libtest::walks_year(y)) years.push_back(y);
    return years;
}

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "tsurphu-lib-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Built by appending (GCC 12 warns falsely on some chains of +).
std::string text(std::string_view s) {
    std::string out = "\"";
    out.append(s);
    out += '"';
    return out;
}
std::string text(int32_t v) {
    return std::to_string(v);
}
std::string text(bool v) {
    return v ? "true" : "false";
}
std::string text(const year_month_day& d) {
    return std::to_string(static_cast<int>(d.year())) + "-" +
           std::to_string(static_cast<unsigned>(d.month())) + "-" +
           std::to_string(static_cast<unsigned>(d.day()));
}
std::string text(const std::vector<int32_t>& v) {
    std::string s = "[";
    for (int32_t x : v) {
        if (s.size() > 1) s += ',';
        s += std::to_string(x);
    }
    s += ']';
    return s;
}
std::string text(tsurphu::DayKind k) {
    return std::string(tsurphu::name(k));
}
std::string text(tsurphu::MonthKind k) {
    return std::string(tsurphu::name(k));
}

// The fields in which the library's day differs from the file's, "" when
// none.
std::string differences(const FileDay& f, const tsurphu::Day& d) {
    std::string out;
    const auto field = [&out](const char* name, const auto& file, const auto& lib) {
        if (!(file == lib))
            out += std::string("\n  ") + name + ": file " + text(file) + ", library " + text(lib);
    };
    field("western", f.western, d.western);
    field("weekday", f.weekday, libtest::weekday_abbrev(d.weekday));
    field("lunar_day", f.lunar_day, d.lunar_day);
    field("day_kind", f.day_kind, d.day_kind);
    field("omitted", f.omitted, d.omitted);
    field("losar", f.losar, d.losar);
    field("month", f.month, d.month);
    field("month_kind", f.month_kind, d.month_kind);
    field("month_name", f.month_name, d.month_name);
    field("tibetan_year", f.tibetan_year, d.tibetan_year);
    field("year_name", f.year_name, d.year_name);
    field("mansion", f.mansion, d.mansion);
    field("element_pair", f.element_pair, d.element_pair);
    field("yoga", f.yoga, d.yoga);
    field("karana", f.karana, d.karana);
    field("day_animal", f.day_animal, d.day_animal);
    field("trigram", f.trigram, d.trigram);
    field("nine_number", f.nine_number, d.nine_number);
    field("solar_element", f.solar_element, d.solar_element);
    field("solar_animal", f.solar_animal, d.solar_animal);
    field("chinese_mansion", f.chinese_mansion, d.chinese_mansion);
    field("notes", f.notes, d.notes);
    field("festival", f.festival, d.festival);
    // Julian day 2440588 is 1 Jan 1970.
    field("julian_day",
          static_cast<int32_t>(sys_days{f.western}.time_since_epoch().count() + 2440588),
          d.julian_day);
    return out;
}

// Compares consecutive civil days with the library's walk over them.
class Comparison {
  public:
    void span(const std::vector<const FileDay*>& days) {
        if (days.empty()) return;
        size_t i = 0;
        tsurphu::for_each_day(sys_days{days.front()->western}, sys_days{days.back()->western},
                              [&](const tsurphu::Day& d) {
                                  if (i < days.size()) one(*days[i], d);
                                  ++i;
                              });
        EXPECT_EQ(i, days.size()) << "civil days from " << text(days.front()->western);
        for (const FileDay* f : days) {
            seen.doubled += f->day_kind == tsurphu::DayKind::second;
            seen.omitted += !f->omitted.empty();
            seen.intercalary += f->month_kind == tsurphu::MonthKind::intercalary;
            seen.delayed += f->month_kind == tsurphu::MonthKind::delayed;
            seen.notes += !f->notes.empty();
            seen.festivals += !f->festival.empty();
            seen.new_years_on_day_30 += f->losar && f->lunar_day == 30;
            // Every 61st day by itself too, which finds its month another way.
            if (++looked_up_ % 61 == 0) one(*f, tsurphu::day_of(f->western));
        }
        compared_ += static_cast<long>(days.size());
    }

    void one(const FileDay& f, const tsurphu::Day& d) {
        const std::string diff = differences(f, d);
        if (diff.empty()) return;
        if (++failures_ <= 20) ADD_FAILURE() << text(f.western) << diff;
    }

    // What the compared days held, so that every kind of day is known to
    // have been compared.
    struct {
        long doubled = 0, omitted = 0, intercalary = 0, delayed = 0, notes = 0, festivals = 0,
             new_years_on_day_30 = 0;
    } seen;

    long compared() const { return compared_; }
    long failures() const { return failures_; }

  private:
    long compared_ = 0, failures_ = 0, looked_up_ = 0;
};

// Writes the file of year y in `dir`, reads it into `file` and deletes it;
// an error message, or "".
std::string write_and_read(int32_t y, const fs::path& dir, CalendarFile& file) {
    RunState run;
    load_epoch(run);
    if (write_calendar_year(run, y, dir.string(), nullptr) != WriteResult::ok)
        return "cannot write the file of " + std::to_string(y);
    const std::string path = calendar_file_path(dir.string(), y);
    const std::optional<std::string> error = libtest::read_calendar_file(path, y, file);
    fs::remove(path);
    if (error) return *error;
    if (file.days.size() < 300) return "too few days in the file of " + std::to_string(y);
    return "";
}

// The last civil day of a year gets the lunar day 1 that the next year's
// file lists as omitted before its first civil day; that is then the New
// Year day.
void take_lead(FileDay& last, const CalendarFile& next) {
    last.omitted.insert(last.omitted.end(), next.lead_omitted.begin(), next.lead_omitted.end());
    if (!next.lead_omitted.empty()) last.losar = true;
}

TEST(FileAgreement, EveryCivilDayIsNamedAsTheCalendarFilesNameIt) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    Comparison compare;
    // Two files in hand: the year before, whose last civil day waits for the
    // next file (which may put its lunar day 1 within it), and this one.
    std::array<CalendarFile, 2> files;
    CalendarFile* before = nullptr;
    const std::vector<int32_t> years = years_to_compare();
    for (size_t i = 0; i < years.size(); ++i) {
        const int32_t y = years[i];
        CalendarFile& file = files[i % 2];
        ASSERT_EQ(write_and_read(y, dir.path(), file), "");
        const sys_days first{file.days.front().western};
        if (i == 0) {
            EXPECT_EQ(first, tsurphu::first_day());
            EXPECT_TRUE(file.lead_omitted.empty());
        }

        std::vector<const FileDay*> span;
        if (before != nullptr && before->year + 1 == y) {
            FileDay& last = before->days.back();
            ASSERT_EQ(sys_days{last.western} + days{1}, first) << y;
            take_lead(last, file);
            span.push_back(&last);
        } else {
            if (before != nullptr) {
                // The year after it is not compared: its file is read for
                // its lead only.
                CalendarFile next;
                ASSERT_EQ(write_and_read(before->year + 1, dir.path(), next), "");
                take_lead(before->days.back(), next);
                compare.span({&before->days.back()});
            }
            if (!file.lead_omitted.empty()) {
                // The year before was not read: its last day from the library.
                const tsurphu::Day d = tsurphu::day_of(first - days{1});
                EXPECT_EQ(d.omitted, file.lead_omitted) << y;
                EXPECT_TRUE(d.losar) << y;
            }
        }
        for (size_t k = 0; k + 1 < file.days.size(); ++k) span.push_back(&file.days[k]);
        compare.span(span);
        before = &file;
        if (compare.failures() > 20) break;
    }
    ASSERT_NE(before, nullptr);
    compare.span({&before->days.back()});
    EXPECT_EQ(sys_days{before->days.back().western}, tsurphu::last_day());
    EXPECT_EQ(compare.failures(), 0) << "of " << compare.compared() << " civil days";
    EXPECT_GT(compare.seen.doubled, 0);
    EXPECT_GT(compare.seen.omitted, 0);
    EXPECT_GT(compare.seen.intercalary, 0);
    EXPECT_GT(compare.seen.delayed, 0);
    EXPECT_GT(compare.seen.notes, 0);
    EXPECT_GT(compare.seen.festivals, 0);
    if (libtest::every_year) {
        EXPECT_GT(compare.seen.new_years_on_day_30, 0);
        EXPECT_EQ(compare.compared(), (tsurphu::last_day() - tsurphu::first_day()).count() + 1);
    }
}

}  // namespace
