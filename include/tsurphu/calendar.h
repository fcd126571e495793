// The Tibetan calendar as values: the Tibetan date of any civil day, and the
// civil days of any Tibetan date, in the Tsurphu tradition (epoch 1852) and
// in the Phugpa tradition.
//
//     #include <tsurphu/calendar.h>
//     using namespace std::chrono;
//
//     const tsurphu::Day d = tsurphu::day_of(2026y / February / 18d);
//     // d.tibetan_year == 2026, d.year_name == "Fire-male-Horse",
//     // d.month == 1, d.lunar_day == 1, d.losar == true
//
//     for (const tsurphu::LunarDay& l : tsurphu::civil_days_of({2026, 5, 10}))
//         for (const tsurphu::Day& c : l.days) ...;  // the civil day(s) of 10/5
//
//     tsurphu::for_each_day(sys_days{2027y / 1 / 1}, sys_days{2027y / 12 / 31},
//                           [](const tsurphu::Day& c) { ... });
//
// A Tibetan year is numbered by the western year in which it begins (2026
// is the year that begins in February 2026).  Its months are numbered 1 to
// 12; a doubled month appears twice, its intercalary month first, then the
// delayed (regular) one.  A lunar day is omitted when it begins and ends
// within one civil day; then no civil day carries its number, and the civil
// day within which it falls lists it in `Day::omitted`.  A lunar day is
// doubled when it spans two civil days; both carry its number, the first
// with DayKind::first, the second with DayKind::second.
//
// Range: from the first civil day of Tibetan year 1853 to the last civil day
// of Tibetan year 9999 (which falls in the western year 10000).  Anything
// outside raises tsurphu::range_error; an impossible Tibetan date (month 13,
// lunar day 31, a half of a month that is not doubled) raises
// tsurphu::date_error.  Nothing here has undefined behaviour for any input.
//
// Every function is safe to call from several threads at once: each thread
// computes in a calculation context of its own.  No function writes to
// standard output or reads standard input.  Text fields are views of static
// tables: they stay valid for the whole life of the program.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tsurphu {

// --- kinds -------------------------------------------------------------------

enum class Tradition { tsurphu, phugpa };
enum class MonthKind { normal, intercalary, delayed };
enum class DayKind { normal, first, second };

// The names scripts use: "tsurphu" / "phugpa"; "normal" / "intercalary" /
// "delayed"; "normal" / "first" / "second".
std::string_view name(Tradition t) noexcept;
std::string_view name(MonthKind k) noexcept;
std::string_view name(DayKind k) noexcept;
// The tradition of a name as above; nullopt for any other text.
std::optional<Tradition> parse_tradition(std::string_view text) noexcept;

// --- errors ------------------------------------------------------------------

// A civil day or Tibetan year outside the supported range.  what() names the
// range, for example "2 Feb 1853 is outside the calendar's range, Tibetan
// years 1853 to 9999 (9 Feb 1853 to 22 Sep 10000)".
class range_error : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// A Tibetan date that does not exist: a month outside 1..12, a lunar day
// outside 1..30, or an intercalary or delayed half asked of a month that is
// not doubled.  what() says which.
class date_error : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// --- options -----------------------------------------------------------------

struct Options {
    Tradition tradition = Tradition::tsurphu;
    // Receives the consistency messages the calculation raises, if any (none
    // arises within the supported range).  Without a receiver they are
    // dropped.  Called on the calling thread, during the call.
    std::function<void(std::string_view)> on_message;
};

// --- the civil day -------------------------------------------------------------

// One civil day and everything the calendar names it by.
struct Day {
    Tradition tradition = Tradition::tsurphu;

    // The western date (Gregorian from 15 Oct 1582 on) and its weekday.
    std::chrono::year_month_day western{};
    std::chrono::weekday weekday{};
    int32_t julian_day = 0;  // Julian day number, noon to noon

    // The Tibetan year: its number (the western year in which it begins),
    // its element-gender-animal name ("Fire-male-Horse"), and its place in
    // the sixty-year rab byung cycles, the first of which began in 1027
    // (2026 is year 40 of the 17th cycle).
    int32_t tibetan_year = 0;
    std::string_view year_name;
    int32_t rabjung = 0;       // 1..
    int32_t rabjung_year = 0;  // 1..60

    // The Tibetan month: its number 1..12, its kind, and its name as the
    // month headings of the calendar files give it ("Iron-male-Tiger").
    int32_t month = 0;
    MonthKind month_kind = MonthKind::normal;
    std::string_view month_name;

    // The lunar day that this civil day carries, 1..30, and whether it is
    // the first or second civil day of a doubled lunar day.
    int32_t lunar_day = 0;
    DayKind day_kind = DayKind::normal;
    // Lunar days that begin and end within this civil day (at most one in
    // practice, in increasing order): they have no civil day of their own.
    std::vector<int32_t> omitted;
    // This civil day is a New Year day: that of lunar day 1 of the first
    // month of tibetan_year, or, when that lunar day is omitted, the civil
    // day within which it falls, which is named 30 of the last month of the
    // year before (then the New Year is that of tibetan_year + 1).
    bool losar = false;

    // As the calendar files write them (Tsurphu only; empty for Phugpa,
    // whose published reckoning gives no true moon for them): the lunar
    // mansion, yoga and karana of the day, and the element pair of weekday
    // and mansion ("Fire-Earth").
    std::string_view mansion, yoga, karana, element_pair;
    // The lunar day's animal, trigram and nine-number (1..9).
    std::string_view day_animal, trigram;
    int32_t nine_number = 0;
    // The civil day's element, animal and Chinese mansion.
    std::string_view solar_element, solar_animal, chinese_mansion;
    // The astrological note line exactly as the calendar file writes it for
    // this day's lunar day ("" when none; always "" for Phugpa), and the
    // festival text ("" when none).  Both civil days of a doubled lunar day
    // carry them (the file writes them once, after both days' blocks).  The
    // festivals of a doubled month stand in its intercalary month.
    std::string_view notes;
    std::string_view festival;
};

// The festival the calendar files give lunar day `lunar_day` (1..30) of
// month `month` (1..12): its text, or "" when there is none (and for any
// other numbers).  Both traditions keep the same festivals, in the
// intercalary month of a doubled month.
std::string_view festival(int32_t month, int32_t lunar_day) noexcept;

// The name of Tibetan year `year`, "Element-gender-animal" (2026:
// "Fire-male-Horse"), the same in both traditions; Day::year_name of every
// civil day the year names.  For any year.
std::string_view year_name(int32_t year) noexcept;

// The note line split at ", " (empty for no notes).
std::vector<std::string_view> note_list(const Day& day);

// --- lookups -------------------------------------------------------------------

// The first and last civil days of the supported range, Tibetan years 1853
// to 9999, in tradition t.  Constants: nothing is computed or allocated.
// Like every function that takes a tradition, they throw
// std::invalid_argument for a Tradition value that names none.
std::chrono::sys_days first_day(Tradition t = Tradition::tsurphu);
std::chrono::sys_days last_day(Tradition t = Tradition::tsurphu);
inline constexpr int32_t first_year = 1853;
inline constexpr int32_t last_year = 9999;

// The civil day of a western date.  Throws range_error outside
// first_day()..last_day(); an invalid date (30 Feb) is a date_error.
Day day_of(std::chrono::year_month_day date, const Options& options = {});
Day day_of(std::chrono::sys_days date, const Options& options = {});

// A Tibetan lunar day.  `kind` chooses the half of a doubled month:
// intercalary or delayed; normal for a month that is not doubled, and for a
// doubled month asks for both halves.
struct LunarDate {
    int32_t year = 0;
    int32_t month = 0;  // 1..12
    int32_t day = 0;    // 1..30
    MonthKind kind = MonthKind::normal;
};

// The civil days of one lunar day.
struct LunarDay {
    LunarDate date;  // with the month's own kind
    // Omitted: the lunar day has no civil day of its own; `days` holds the
    // one civil day within which it falls.
    bool omitted = false;
    // One civil day; two (first, second) for a doubled lunar day; for an
    // omitted one, the civil day within which it falls.
    std::vector<Day> days;
};

// The civil days of lunar date `date`: one LunarDay, or two (intercalary,
// then delayed) for a doubled month asked with MonthKind::normal.  Throws
// date_error for a date that does not exist, range_error for a year outside
// first_year..last_year.
std::vector<LunarDay> civil_days_of(const LunarDate& date, const Options& options = {});

// One month of a Tibetan year.
struct Month {
    int32_t year = 0;
    int32_t month = 0;  // 1..12
    MonthKind kind = MonthKind::normal;
    std::string_view name;      // "Iron-male-Tiger"
    std::chrono::sys_days first;  // first civil day named by one of its lunar days
    std::chrono::sys_days last;   // last civil day named by one of its lunar days
};

// The months of Tibetan year `year` in calendar order (12, or 13 when one
// is doubled).  Throws range_error outside first_year..last_year.
std::vector<Month> months_of(int32_t year, const Options& options = {});

// The New Year day of Tibetan year `year` (see Day::losar).  Throws
// range_error outside first_year..last_year.
Day new_year(int32_t year, const Options& options = {});

// Every civil day from `from` to `to` inclusive, in order, computed month
// by month.  Calls `visit` once per day; nothing is called when from > to.
// Throws range_error (before any call) when the span leaves
// first_day()..last_day().  An exception thrown by `visit` ends the walk
// and propagates.
void for_each_day(std::chrono::sys_days from, std::chrono::sys_days to,
                  const std::function<void(const Day&)>& visit, const Options& options = {});

// The same days as a vector, for short spans.
std::vector<Day> days_between(std::chrono::sys_days from, std::chrono::sys_days to,
                              const Options& options = {});

// The library's version, "MAJOR.MINOR.PATCH".
std::string_view version() noexcept;

}  // namespace tsurphu
