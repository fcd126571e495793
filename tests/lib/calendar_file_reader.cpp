// SPDX-License-Identifier: MIT
#include "calendar_file_reader.h"

#include <array>
#include <fstream>

#include "line_scan.h"

namespace libtest {

namespace {

using namespace std::chrono;
using tsurphu::DayKind;
using tsurphu::MonthKind;
using test_support::Scan;

// The position plus one is the month number: "Mar" at index 2 gives 3.
constexpr std::array<std::string_view, 12> month_abbrevs = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// In the order of the file's lines, indexed by planet_lines_. The sixth line, Rahu, has another
// form and is handled in planet().
constexpr std::array<std::string_view, 5> planets = {"Mars", "Jupiter", "Saturn", "Mercury",
                                                     "Venus"};

// "Fire-male-Horse": three words joined by '-'.
bool is_sexagenary_name(std::string_view s) {
    // Starts at 1 because two hyphens separate three words.
    int parts = 1;
    size_t len = 0;
    for (char c : s) {
        if (c == '-') {
            // An empty word, from a hyphen at the start or two in a row.
            if (len == 0) return false;
            ++parts;
            len = 0;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            ++len;
        } else {
            return false;
        }
    }
    // The length test catches a hyphen at the end: "Fire-male-" counts three parts, but the last
    // is empty.
    return parts == 3 && len > 0;
}

// "w;a,b,c,d" of a planet line or the mean values.
Scan& position5(Scan& s) {
    // The numbers are checked for form and dropped. Returning the scanner lets the caller go on
    // with the same line.
    return s.digits().lit(";").digits().lit(",").digits().lit(",").digits().lit(",").digits();
}

// "D Mon YYYY".
bool read_western(std::string_view text, year_month_day& out) {
    Scan s(text);
    int32_t d = 0, y = 0;
    std::string_view mon;
    s.digits(d).lit(" ").until(" ", mon).digits(y);
    if (!s.done()) return false;
    // Stays 0 when the abbreviation is unknown, which the return below turns into a failure.
    unsigned m = 0;
    for (size_t i = 0; i < month_abbrevs.size(); ++i)
        if (mon == month_abbrevs[i]) m = static_cast<unsigned>(i) + 1;
    // Written before the date is known to exist: for "30 Feb 2026" the result is false and out
    // holds an invalid date.
    out = year_month_day{year{y}, month{m}, day{static_cast<unsigned>(d)}};
    return m != 0 && out.ok();
}

// The state of the reader between lines.
enum class At {
    start,           // nothing read
    year_begun,      // after the New Year line
    heading,         // after a month heading
    month_line,      // after "Month: "
    anomaly,         // after "Anomaly: "
    mean_weekday,    // after "Mean Weekday: "
    entries,         // after "Mean Sun: ", a planet block or a whole entry
    names_line,      // after a block's main line
    positions_line,  // after its names line
    solar_line,      // after its positions line
    block_done,      // after a block's solar line
    note_done,       // after an entry's note line
    festival_done,   // after an entry's festival line
};

// A state machine over the lines of one year. line() picks a handler by how the line begins; the
// handler checks that at_ allows it, stores what it read in the file and moves at_ on. Give it the
// lines in order, stop at the first message, and call end() after the last. Names are kept as
// views into the text, so the text must stay in place while the reader works.
class Reader {
  public:
    explicit Reader(CalendarFile& file) : f_(file) {}

    // An error message for a line that is not as written, or "".
    std::string line(std::string_view text) {
        // Comes first because the tests below look at text[0].
        if (text.empty()) return blank();
        // The block lines first, the most frequent.
        if (text[0] == ' ') return text.starts_with("    ") ? note(text) : indented(text);
        if (text[0] >= '0' && text[0] <= '9') return entry_line(text);
        if (text.starts_with("New Year: ")) return new_year(text);
        if (text.starts_with("Tibetan Lunar Month: ")) return heading(text);
        // These four lines must follow a heading in this order, each taking the state the one
        // before it left. The last argument is the count of numbers: 2 for "a;b", 5 for
        // "a;b,c,d,e".
        if (text.starts_with("Month: ")) return month_value(text, At::heading, At::month_line, 2);
        if (text.starts_with("Anomaly: ")) return month_value(text, At::month_line, At::anomaly, 2);
        if (text.starts_with("Mean Weekday: "))
            return month_value(text, At::anomaly, At::mean_weekday, 5);
        if (text.starts_with("Mean Sun: "))
            return month_value(text, At::mean_weekday, At::entries, 5);
        // Whatever matched nothing above lands here; planet() calls it an unknown line when no
        // planet line is due.
        return planet(text);
    }

    std::string end() {
        if (at_ == At::start) return "empty file";
        // Day 30 taken leaves next_day_ at 31, and the planet block after it leaves six lines
        // counted.
        if (next_day_ != 31 || planet_lines_ != 6) return "the file ends within a month";
        // An intercalary month 12 still needs its delayed half.
        if (month_ != 12 || month_kind_ == MonthKind::intercalary)
            return "the year does not end with month 12";
        return between_entries() ? "" : "the file ends within an entry";
    }

  private:
    // The states in which a new entry, a planet line or, after a full month, a heading may come.
    bool between_entries() const {
        return at_ == At::entries || at_ == At::block_done || at_ == At::note_done ||
               at_ == At::festival_done;
    }
    // The planets follow lunar days 15 and 30, six lines each.
    bool planets_due() const { return (next_day_ == 16 || next_day_ == 31) && planet_lines_ < 6; }

    // Call it after the checks on an entry, since it changes what planets_due() answers. Day 15
    // moves next_day_ to 16 and makes six lines due. Taking day 16 sets the count back from 6 to
    // 0, so that day 30 can make them due again.
    void next_lunar_day() {
        if (next_day_ == 16) planet_lines_ = 0;  // the planets of day 30 to come
        ++next_day_;
    }

    std::string blank() {
        if (at_ == At::names_line || at_ == At::positions_line || at_ == At::solar_line)
            return "blank line within a block";
        // A blank line closes the entry: after it, a block with the same number no longer counts
        // as the second civil day, and a note or festival line is out of place.
        if (between_entries()) at_ = At::entries;
        return "";
    }

    std::string new_year(std::string_view text) {
        if (at_ != At::start) return "New Year line not first";
        Scan s(text);
        int32_t y = 0;
        s.lit("New Year: ").digits(y).lit(", ").rest(f_.year_name);
        // The year in the text must be the one the caller asked for.
        if (!s.done() || y != f_.year || !is_sexagenary_name(f_.year_name))
            return "bad New Year line";
        at_ = At::year_begun;
        return "";
    }

    std::string heading(std::string_view text) {
        // Either the first heading, right after the New Year line, or one after a month with its
        // 30 days and last planet block.
        if (at_ != At::year_begun && !(between_entries() && next_day_ == 31 && planet_lines_ == 6))
            return "month heading out of place";
        Scan s(text);
        int32_t m = 0;
        s.lit("Tibetan Lunar Month: ").digits(m);
        MonthKind kind = MonthKind::normal;
        if (s.opt(" (Intercalary)"))
            kind = MonthKind::intercalary;
        else if (s.opt(" (Delayed)"))
            kind = MonthKind::delayed;
        s.lit(" - ").rest(month_name_);
        if (!s.done() || m < 1 || m > 12 || !is_sexagenary_name(month_name_))
            return "bad month heading";
        // The months follow each other: 1 (or 1 intercalary) first, a
        // delayed half right after its intercalary half.
        const bool twin = month_kind_ == MonthKind::intercalary;
        // After an intercalary month the next must be delayed with the same number, and a delayed
        // month may come nowhere else. After "5 (Intercalary)" just "5 (Delayed)" passes.
        if (twin != (kind == MonthKind::delayed) || (twin && m != month_))
            return "intercalary and delayed halves not paired";
        // month_ starts at 0, so the first heading must be month 1. A delayed half skips this
        // test, as it repeats the number.
        if (!twin && m != month_ + 1) return "month out of order";
        // Read before at_ changes below. When month 1 is doubled this is true for the intercalary
        // half alone, so the New Year falls there.
        first_month_ = at_ == At::year_begun;
        month_ = m;
        month_kind_ = kind;
        next_day_ = 1;
        planet_lines_ = 0;
        at_ = At::heading;
        return "";
    }

    std::string month_value(std::string_view text, At before, At after, int places) {
        if (at_ != before) return "month line out of place";
        Scan s(text);
        // line() has already matched the label, so it is skipped into a scratch view. Two numbers
        // are read here, which is why the loop starts at 2.
        s.until(": ", month_name_scratch_).digits().lit(";").digits();
        for (int i = 2; i < places; ++i) s.lit(",").digits();
        if (!s.done()) return "bad month line";
        at_ = after;
        return "";
    }

    std::string entry_line(std::string_view text) {
        Scan s(text);
        int32_t d = 0;
        s.digits(d);
        if (s.opt(". Omitted: ")) return omitted(s, d);
        if (!s.ok() || !s.opt(": ")) return "bad entry line";
        // A second block of the same number, right after the first, is the
        // second civil day of a doubled lunar day.
        const bool second = at_ == At::block_done && d == block_day_;
        // The blocks must touch: block_done means that no blank, note or festival line came
        // between them.
        if (second) {
            // Once a second block is taken, the last day is no longer normal, so a third is
            // refused.
            if (f_.days.back().day_kind != DayKind::normal) return "lunar day on three civil days";
        } else {
            if (!between_entries() || planets_due()) return "entry out of place";
            if (d != next_day_) return "lunar day out of order";
            next_lunar_day();
            // Not moved for a second block, so that a note or festival reaches both civil days.
            entry_start_ = f_.days.size();
        }
        // Added before its line is fully checked; after an error a half-filled day may remain in
        // the file.
        FileDay& day = f_.days.emplace_back();
        day.lunar_day = d;
        std::string_view date;
        s.until(". ", day.weekday).until(". ", day.mansion);
        // The mansion may hold no ". ", the pair and date none.
        s.until("; ", day.element_pair).rest(date);
        // The element pair needs a hyphen, and not as its first character.
        if (!s.done() || day.weekday.size() != 3 || day.element_pair.find('-') == 0 ||
            day.element_pair.find('-') == std::string_view::npos ||
            !read_western(date, day.western))
            return "bad main line";
        day.month = month_;
        day.month_kind = month_kind_;
        day.month_name = month_name_;
        day.tibetan_year = f_.year;
        day.year_name = f_.year_name;
        if (second) {
            // The new day is already in the list, so the first half is the one before the last.
            FileDay& first = f_.days[f_.days.size() - 2];
            first.day_kind = DayKind::first;
            day.day_kind = DayKind::second;
            // The New Year is the second civil day of a doubled lunar day 1.
            day.losar = first.losar;
            // The mark moves and is not copied, which leaves one New Year for the two days.
            first.losar = false;
        } else {
            day.losar = first_month_ && d == 1;
        }
        block_day_ = d;
        at_ = At::names_line;
        return "";
    }

    // The scanner stands just after ". Omitted: ". The words and number that follow are checked
    // for form and not stored.
    std::string omitted(Scan& s, int32_t d) {
        std::string_view animal, trigram;
        s.until(" ", animal).until(" ", trigram).digits();
        if (!s.done()) return "bad omitted line";
        if (!between_entries() || planets_due()) return "omitted line out of place";
        if (d != next_day_) return "lunar day out of order";
        next_lunar_day();
        // It falls within the civil day named last.
        if (f_.days.empty()) {
            // No civil day has been read yet, so there is none to attach the number to.
            f_.lead_omitted.push_back(d);
        } else {
            f_.days.back().omitted.push_back(d);
            if (first_month_ && d == 1) f_.days.back().losar = true;
        }
        // An omitted day has no civil day of its own, so the current entry starts past the end of
        // the list and is empty.
        entry_start_ = f_.days.size();
        at_ = At::entries;
        return "";
    }

    std::string indented(std::string_view text) {
        // Names, positions and solar lines share the same indent, so the state tells them apart,
        // not the text.
        if (at_ == At::names_line) {
            FileDay& day = f_.days.back();
            std::string_view nine;
            Scan s(text);
            s.lit("  ").until(", ", day.yoga).until(", ", day.karana).until(", ", day.day_animal);
            s.until(" ", day.trigram).rest(nine);
            if (!s.done() || nine.size() != 1 || nine[0] < '1' || nine[0] > '9')
                return "bad names line";
            day.nine_number = nine[0] - '0';
            at_ = At::positions_line;
            return "";
        }
        if (at_ == At::positions_line) {
            Scan s(text);
            s.lit("  ");
            // Four groups of the form "a;b,c" with a space between them; checked and not stored.
            for (int i = 0; i < 4; ++i) {
                if (i > 0) s.lit(" ");
                s.digits().lit(";").digits().lit(",").digits();
            }
            if (!s.done()) return "bad positions line";
            at_ = At::solar_line;
            return "";
        }
        if (at_ == At::solar_line) {
            FileDay& day = f_.days.back();
            Scan s(text);
            s.lit("  Solar: ").until("-", day.solar_element).until(". ", day.solar_animal);
            s.rest(day.chinese_mansion);
            if (!s.done()) return "bad solar line";
            at_ = At::block_done;
            return "";
        }
        // The festival, after the entry's blocks and note.
        if (at_ != At::block_done && at_ != At::note_done) return "indented line out of place";
        const std::string_view festival = text.substr(2);
        if (festival.empty() || festival[0] == ' ') return "bad festival line";
        // From the entry's first block to the end: two days when the lunar day is doubled,
        // otherwise one.
        for (size_t i = entry_start_; i < f_.days.size(); ++i) f_.days[i].festival = festival;
        at_ = At::festival_done;
        return "";
    }

    std::string note(std::string_view text) {
        // Stricter than the festival line, which may also follow a note; so a note comes before
        // the festival.
        if (at_ != At::block_done) return "note line out of place";
        const std::string_view notes = text.substr(4);
        if (notes.empty() || notes[0] == ' ') return "bad note line";
        for (size_t i = entry_start_; i < f_.days.size(); ++i) f_.days[i].notes = notes;
        at_ = At::note_done;
        return "";
    }

    std::string planet(std::string_view text) {
        if (!between_entries() || !planets_due()) return "unknown line";
        Scan s(text);
        if (planet_lines_ < 5) {
            s.lit(planets[static_cast<size_t>(planet_lines_)]).lit(", dal: ");
            position5(s).lit(" - myur: ");
        } else {
            s.lit("Rahu, gdong: ");
        }
        position5(s);
        if (!s.done()) return "bad planet line";
        // The sixth line ends planets_due(), which lets the next entry or heading through.
        ++planet_lines_;
        at_ = At::entries;
        return "";
    }

    CalendarFile& f_;
    At at_ = At::start;
    int32_t month_ = 0;
    MonthKind month_kind_ = MonthKind::normal;
    std::string_view month_name_, month_name_scratch_;
    bool first_month_ = false;
    int32_t next_day_ = 1;      // the lunar day the next entry must have
    int32_t planet_lines_ = 0;  // planet lines after lunar day 15 or 30
    int32_t block_day_ = 0;     // lunar day of the last block
    size_t entry_start_ = 0;    // first civil day of the current entry
};

}  // namespace

// Returns nothing on success, otherwise a message with the path and, for a bad line, its number
// and text. The file is reset first, so results of an earlier read do not remain.
std::optional<std::string> read_calendar_file(const std::string& path, int32_t year,
                                              CalendarFile& file) {
    file = CalendarFile{};
    file.year = year;
    {
        // Opened at the end so that tellg gives the size, and in binary so that the CR bytes
        // survive for the check below. An empty file passes here and is reported by end().
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) return path + ": cannot open";
        file.text.resize(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        if (!in.read(file.text.data(), static_cast<std::streamsize>(file.text.size())))
            return path + ": cannot read";
    }
    const std::string_view text = file.text;
    Reader reader(file);
    size_t start = 0, number = 0;
    while (start < text.size()) {
        ++number;
        // Every line ends in CR LF, and holds no other CR or LF.
        const size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) return path + ": the last line has no CR LF";
        // Without a CR before the LF, end equals lf, which is reported as stray. The test lf >
        // start keeps the look back from reaching into the previous line.
        const size_t end = lf > start && text[lf - 1] == '\r' ? lf - 1 : lf;
        const std::string_view line = text.substr(start, end - start);
        // The reader sees a line after its ending has proved right, so its handlers need not deal
        // with CR or LF.
        std::string error = end == lf || line.find('\r') != std::string_view::npos
                                ? "stray CR or LF"
                                : reader.line(line);
        if (!error.empty())
            return path + ":" + std::to_string(number) + ": " + error + ": \"" + std::string(line) +
                   "\"";
        start = lf + 1;
    }
    std::string error = reader.end();
    if (!error.empty()) return path + ": " + error;
    return std::nullopt;
}

std::string_view weekday_abbrev(std::chrono::weekday w) {
    constexpr std::array<std::string_view, 7> names = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
    // Sunday is 0 in c_encoding. The remainder keeps the index inside the table even for a weekday
    // that is not valid.
    return names[w.c_encoding() % 7];
}

}  // namespace libtest
