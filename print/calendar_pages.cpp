// SPDX-License-Identifier: MIT
#include "print/calendar_pages.h"

#include <stdexcept>
#include <string_view>

#include "formats/day_json.h"
#include "formats/observances.h"
#include "print/day_cell.h"
#include "print/html_text.h"
#include "print/labels.h"
#include "print/page_style.h"

namespace print {

namespace {

using namespace std::chrono;

// The marks explained once per page, each drawn as in the cells, in the
// page's script(s): English, Tibetan after it on a page of both, Tibetan
// alone on a page in Tibetan script (which leaves out the western day's
// key, and shows the moon's phases without words, having none of its own
// for the quarters).
std::string legend(bool latin, bool tibetan) {
    using formats::Label;
    using tsurphu::Script;
    // On a page of both languages the sample numbers and names follow the Tibetan script; Latin
    // digits are used only when tibetan is false.
    const Script script = tibetan ? Script::tibetan : Script::latin;
    const auto mark = [tibetan](std::string_view css_class, std::string_view text) {
        std::string m;
        if (tibetan) {
            append_tibetan(m, text, css_class);
        } else {
            m += "<span class=\"" + std::string(css_class) + "\">";
            append_escaped(m, text);
            m += "</span>";
        }
        return m;
    };
    // The words of a key: English, Tibetan or both, a line each.
    const auto words = [&](std::string_view english, Label l) {
        std::string w("<span class=\"words\">");
        if (latin) {
            w += "<span>";
            append_escaped(w, english);
            w += "</span>";
        }
        // The label is looked up only in Tibetan, since the English wording comes from the caller.
        if (tibetan) append_tibetan(w, formats::label(l, Script::tibetan));
        return w + "</span>";
    };
    const auto twice = [&](std::string_view english, std::string_view bo) {
        std::string w("<span class=\"twice\">");
        append_both(w, english, bo, latin, tibetan);
        return w + "</span>";
    };
    const std::string nine = tsurphu::digits(9, script);
    const std::string omitted =
        (tibetan ? std::string(tsurphu::lunar_day_name(15, script)) : tsurphu::digits(15, script)) +
        " " + std::string(tsurphu::omitted_day_word(script));
    // An invented normal first month, built only to look up its name. The name is used below when
    // latin is false, and the year 2026 is not printed.
    const tsurphu::MonthNames first =
        tsurphu::names(tsurphu::Month{2026, 1, tsurphu::MonthKind::normal, {}, {}, {}}, script);
    std::string out = "<footer class=\"legend\">";
    if (latin)
        out +=
            "<span class=\"key\"><span class=\"civil\">18</span><span "
            "class=\"words\"><span>western day</span></span></span>";
    out += "<span class=\"key\">" + mark("lunar", tsurphu::digits(1, script)) +
           words("lunar day", Label::lunar_day) + "</span><span class=\"key\">" +
           twice("1st", bo::first_of_two) + mark("lunar doubled", nine) + " " +
           twice("2nd", bo::second_of_two) + mark("lunar doubled", nine) +
           words("a lunar day on two days", Label::doubled) + "</span><span class=\"key\">" +
           mark("omitted", omitted) +
           words("a lunar day omitted, within this day", Label::omitted) +
           "</span><span class=\"key\"><span class=\"bar\">";
    // The caller passes at least one of latin and tibetan as true, so the else branch runs only on
    // a Tibetan page and first.month is then in Tibetan script.
    if (latin)
        out += "Month 1 begins";
    else
        append_tibetan(out, first.month);
    out += "</span>" + words("first day of a Tibetan month", Label::month) + "</span>";
    out += latin ? "<span class=\"key\"><span class=\"words\"><span><span "
                   "class=\"phase\">\u25cf</span> new moon"
                   " <span class=\"phase\">\u25d0</span> first quarter</span><span>"
                   "<span class=\"phase\">\u25cb</span> full moon"
                   " <span class=\"phase\">\u25d1</span> last quarter</span></span></span>"
                 : "<span class=\"key\"><span class=\"phase\">\u25cf</span><span "
                   "class=\"phase\">\u25d0</span>"
                   "<span class=\"phase\">\u25cb</span><span class=\"phase\">\u25d1</span></span>";
    return out + "</footer>";
}

// The days of the year looked up by date.
class DayIndex {
  public:
    // Keeps a reference and copies nothing, so the vector must outlive the index and must not
    // change while it is in use.
    explicit DayIndex(const std::vector<tsurphu::Day>& days) : days_(days) {}

    // The civil day of `date`, or nullptr when the list does not hold it.
    const tsurphu::Day* find(sys_days date) const {
        // front() below needs at least one element.
        if (days_.empty()) return nullptr;
        // The list is expected in date order with one entry per civil day, so the distance from
        // the first day is the position. With a list starting on 1 December 2025, 18 February 2026
        // is 31 + 31 + 17 = 79 days on and is read from days_[79].
        const auto i = (date - sys_days(days_.front().western)).count();
        // The negative case is tested before the cast, which would turn it into a huge unsigned
        // number.
        if (i < 0 || static_cast<size_t>(i) >= days_.size()) return nullptr;
        const tsurphu::Day& d = days_[static_cast<size_t>(i)];
        // If the list has a gap or a repeated day, the entry at this position carries another
        // date. The comparison then gives nullptr instead of a wrong day.
        return sys_days(d.western) == date ? &d : nullptr;
    }

    // For days that must be there, such as those of the month being drawn. Neighbouring days that
    // may be missing go through find, which returns nullptr instead of throwing.
    const tsurphu::Day& at(sys_days date) const {
        if (const tsurphu::Day* d = find(date)) return *d;
        throw std::invalid_argument("calendar_pages: no civil day for " +
                                    formats::iso_date(year_month_day(date)));
    }

  private:
    const std::vector<tsurphu::Day>& days_;
};

// The heading of a month page: the western month at the left; at the
// right the Tibetan months it meets, a line per script, and the tradition.
void append_month_heading(std::string& out, year_month ym,
                          const std::vector<const tsurphu::Day*>& month_days,
                          const PageOptions& options) {
    out += "<header><h1>";
    // The western month in numbers where no English is wanted.
    if (options.latin) {
        append_escaped(out, formats::month_name(ym.month()));
        out += " <span class=\"year\">";
        append_number(out, static_cast<int>(ym.year()));
        out += "</span>";
    } else {
        out += iso_month(ym);
    }
    out += "</h1><p class=\"tibetan\">";
    // Joins the strings from tibetan_span in one script. The separator is written only once the
    // line has text, so it never leads or trails.
    const auto joined = [&](tsurphu::Script script, std::string_view between) {
        std::string line;
        for (const std::string& year : tibetan_span(month_days, script)) {
            if (!line.empty()) line += between;
            line += year;
        }
        return line;
    };
    if (options.latin) {
        out += "<span>";
        append_escaped(out, joined(tsurphu::Script::latin, "; "));
        out += "</span>";
    }
    if (options.tibetan) {
        std::string between(" ");
        between += bo::shad;
        between += ' ';
        append_tibetan(out, joined(tsurphu::Script::tibetan, between));
    }
    out += "<span class=\"tradition\">";
    append_both(out, tradition_line(options.tradition, tsurphu::Script::latin),
                tradition_line(options.tradition, tsurphu::Script::tibetan), options.latin,
                options.tibetan);
    out += "</span></p></header>\n";
}

// The names of the weekdays above the weeks: English and Tibetan, or
// English and the Tibetan name in Latin letters ("Nyima").
void append_weekdays(std::string& out, const PageOptions& options) {
    for (unsigned w = 0; w < 7; ++w) {
        // Weekday addition wraps modulo 7: with Monday as week_start, w = 6 gives Sunday.
        const weekday wd = options.week_start + days(w);
        out += "<div class=\"weekday\">";
        if (options.latin) {
            // The whole name on paper; a narrow screen shows the short one.
            out += "<span class=\"long\">";
            append_escaped(out, formats::weekday_name(wd));
            out += "</span><abbr class=\"short\" title=\"";
            append_escaped(out, formats::weekday_name(wd));
            out += "\">";
            append_escaped(out, formats::weekday_abbrev(wd));
            out += "</abbr>";
        }
        if (options.latin && options.tibetan) out += ' ';
        if (options.tibetan) {
            out += "<span lang=\"bo\" class=\"tib bo\">";
            append_escaped(out, tsurphu::weekday_name(wd, tsurphu::Script::tibetan));
        } else {
            // Also taken when neither language is asked for. This branch brings its own leading
            // space, as the one above is written only when both languages are on.
            out += " <span class=\"tib\">";
            append_escaped(out, tibetan_weekday_name(wd));
        }
        // Closes the span opened in either branch above.
        out += "</span></div>";
    }
}

void append_month(std::string& out, year_month ym, const DayIndex& index,
                  const PageOptions& options) {
    // Appends one month as a section: heading, weekday names, whole weeks of cells and the legend.
    // Days of the neighbouring months fill the first and last week.
    const sys_days first = sys_days(ym / 1);
    // std::chrono::last has to be qualified: within its own initialiser, the plain name last
    // already means this variable.
    const sys_days last = sys_days(ym / std::chrono::last);
    // The difference of two weekdays is 0 to 6 days, so the grid starts on the last week_start on
    // or before the 1st. 1 February 2026 is a Sunday; with weeks from Monday the difference is 6
    // and the grid starts on 26 January.
    const sys_days grid_start = first - (weekday(first) - options.week_start);
    // Adds what is left of the last week. 28 February 2026 is a Saturday, 5 days after Monday, so
    // one day is added and the grid ends on 1 March.
    const sys_days grid_end = last + (days(6) - (weekday(last) - options.week_start));
    // Both ends count, hence the + 1: from 26 January to 1 March is 34 days, and 35 / 7 = 5 weeks.
    // The result lies in 4 to 6, and the division leaves no remainder because the grid holds whole
    // weeks.
    const int weeks = static_cast<int>(((grid_end - grid_start).count() + 1) / 7);

    std::vector<const tsurphu::Day*> month_days;
    // Collected before anything is written for this month, so a missing day throws while out is
    // still unchanged by this call. The same lookup in the loop below then succeeds.
    for (sys_days d = first; d <= last; d += days(1)) month_days.push_back(&index.at(d));

    out += "<section class=\"month\" data-month=\"";
    out += iso_month(ym);
    out += "\">\n";
    append_month_heading(out, ym, month_days, options);
    out += "<div class=\"weeks w";
    append_number(out, weeks);
    out += "\">\n";
    append_weekdays(out, options);

    for (sys_days d = grid_start; d <= grid_end; d += days(1)) {
        if (weekday(d) == options.week_start) out += '\n';
        if (d < first || d > last) {
            // find and not at, since a day outside the month may lie beyond the list; the cell
            // then receives nullptr.
            append_filler_cell(out, year_month_day(d), index.find(d), options.tibetan);
        } else {
            const tsurphu::Day& day = index.at(d);
            CellContext context;
            // nullptr when the day before is not in the list, as for the list's first day.
            // begins_month below is handed the same pointer.
            context.previous = index.find(d - days(1));
            context.today = options.today == d;
            context.latin = options.latin;
            context.tibetan = options.tibetan;
            // Points into options, which outlives the context made afresh for each cell.
            context.kept = &options.kept;
            context.almanac = options.almanac;
            // The room for labels depends on the number of weeks as well as the paper, and on
            // whether this day begins a Tibetan month, so it is worked out per cell.
            const LabelRoom room =
                label_room(options.paper, weeks, begins_month(day, context.previous));
            context.label_width = room.width;
            context.label_height = room.height;
            append_day_cell(out, day, context);
        }
    }
    out += "\n</div>\n";
    // With neither language asked for, the legend falls back to English; otherwise its keys would
    // have no words.
    out += legend(options.latin || !options.tibetan, options.tibetan);
    out += "\n</section>\n";
}

}  // namespace

// Leaves the year out, so the reader has to know it from the page. A span of one day is written as
// a single date.
std::string span_text(sys_days from, sys_days to) {
    const auto one = [](sys_days d) {
        const year_month_day ymd{d};
        return std::to_string(static_cast<unsigned>(ymd.day())) + " " +
               std::string(formats::month_abbrev(ymd.month()));
    };
    return from == to ? one(from) : one(from) + " \u2013 " + one(to);
}

namespace {

// The western days of a row of the opening page: "18 Feb \u2013 3 Mar", in
// numbers (2026-02-18) where no English is wanted.
std::string opening_when(sys_days from, sys_days to, const PageOptions& options) {
    if (options.latin) return span_text(from, to);
    // The numeric form keeps the year, unlike span_text.
    const std::string a = formats::iso_date(year_month_day(from));
    return from == to ? a : a + " \u2013 " + formats::iso_date(year_month_day(to));
}

// The opening page's title: the year and its tradition.
void append_opening_title(std::string& out, int32_t year, const PageOptions& options) {
    out += "<section class=\"opening\">\n<h1>";
    append_number(out, year);
    out += " <span class=\"year\">";
    append_both(out, tradition_line(options.tradition, tsurphu::Script::latin),
                tradition_line(options.tradition, tsurphu::Script::tibetan), options.latin,
                options.tibetan);
    out += "</span></h1>\n";
}

// A line for each New Year within western year `year`.
void append_new_years(std::string& out, int32_t year, const std::vector<tsurphu::Day>& days,
                      const PageOptions& options) {
    const std::chrono::year y{static_cast<int>(year)};
    // Both ends are inclusive. The list may reach into the neighbouring years, so New Year days
    // outside these bounds are skipped below.
    const sys_days first = sys_days(y / January / 1), last = sys_days(y / December / 31);
    for (const tsurphu::Day& d : days) {
        if (!d.losar || sys_days(d.western) < first || sys_days(d.western) > last) continue;
        // A New Year day that is not in month 1 still carries the old Tibetan year, so the year it
        // opens is one more: a day in month 12 of 2025 gives 2026.
        const int32_t ty = d.month == 1 ? d.tibetan_year : d.tibetan_year + 1;
        out += "<p class=\"new-year\"><b>";
        append_both(out, new_year_line(d, ty, tsurphu::Script::latin),
                    new_year_line(d, ty, tsurphu::Script::tibetan), options.latin, options.tibetan);
        out += "</b></p>\n";
    }
}

// A titled table of the opening page, a row per (from, to, English, Tibetan).
struct OpeningRow {
    // Both days are inclusive, and they are equal for a row of a single day.
    sys_days from, to;
    std::string en, bo;
};
void append_opening_table(std::string& out, std::string_view en_title, std::string_view bo_title,
                          const std::vector<OpeningRow>& rows, const PageOptions& options) {
    out += "<h2>";
    append_both(out, en_title, bo_title, options.latin, options.tibetan);
    out += "</h2>\n<table>\n";
    for (const OpeningRow& r : rows) {
        out += "<tr><td class=\"when\">";
        append_escaped(out, opening_when(r.from, r.to, options));
        out += "</td><td>";
        append_both(out, r.en, r.bo, options.latin, options.tibetan);
        out += "</td></tr>\n";
    }
    out += "</table>\n";
}

// The opening page: the New Year the year holds, its festivals and the
// Tibetan months that meet it, each with its western days.
void append_opening(std::string& out, int32_t year, const std::vector<tsurphu::Day>& days,
                    const PageOptions& options) {
    append_opening_title(out, year, options);
    append_new_years(out, year, days, options);
    std::vector<OpeningRow> rows;
    for (const FestivalRow& f : year_festivals(year, days))
        rows.push_back({f.from, f.to, formats::summary(f.observance),
                        formats::summary(f.observance, tsurphu::Script::tibetan)});
    append_opening_table(out, "Festivals", bo::festival, rows, options);
    // The same vector serves both tables; without this the festivals would appear again among the
    // months.
    rows.clear();
    for (const MonthRow& m : year_months(year, days))
        rows.push_back({m.from, m.to, month_row_name(*m.first, tsurphu::Script::latin),
                        month_row_name(*m.first, tsurphu::Script::tibetan)});
    append_opening_table(out, "Tibetan months", bo::month, rows, options);
    out += "</section>\n";
}

}  // namespace

// Looks at each day of the western year for festivals, then walks forward from it to find the last
// day. Only the start must lie in the year: a festival beginning on 31 December may end in
// January, while one begun before 1 January is left out. Rows follow the order of the days.
std::vector<FestivalRow> year_festivals(int32_t year, const std::vector<tsurphu::Day>& days) {
    const sys_days first = sys_days(std::chrono::year{static_cast<int>(year)} / January / 1);
    const sys_days last = sys_days(std::chrono::year{static_cast<int>(year)} / December / 31);
    std::vector<FestivalRow> rows;
    for (size_t i = 0; i < days.size(); ++i) {
        const tsurphu::Day& d = days[i];
        const sys_days date{d.western};
        // The second day of a doubled lunar day starts no row, because the row of the first day is
        // extended over it below.
        if (date < first || date > last || d.day_kind == tsurphu::DayKind::second) continue;
        for (const formats::Observance& o : formats::observances_on(d)) {
            if (o.kind != formats::ObservanceKind::festival) continue;
            sys_days end = date;
            // The days it goes on: the second of a doubled lunar day, or
            // those of a festival of several lunar days.
            for (size_t j = i + 1; j < days.size(); ++j) {
                const tsurphu::Day& n = days[j];
                // A one-day festival on lunar day 10 gains the next civil day when that is the
                // second day 10. An observance marked omitted is not extended this way.
                const bool doubled = n.day_kind == tsurphu::DayKind::second && !o.omitted &&
                                     n.lunar_day == o.lunar_day;
                // A through of 0 means no span of lunar days. With through = 15, the walk goes on
                // while the lunar day is at most 15. Comparing each day with the one before it
                // keeps the walk inside one Tibetan month, so low numbers of the next month do not
                // count.
                const bool within = o.through != 0 && same_tibetan_month(n, days[j - 1]) &&
                                    n.lunar_day <= o.through;
                // The first day that fits neither case ends the festival, so its days are
                // consecutive in the list.
                if (!doubled && !within) break;
                end = sys_days(n.western);
            }
            rows.push_back({date, end, o});
        }
    }
    return rows;
}

// Splits the list into runs i..j of days of the same Tibetan month and keeps the runs that meet
// the western year. Each row points at the run's first day in days, so the vector must outlive the
// rows.
std::vector<MonthRow> year_months(int32_t year, const std::vector<tsurphu::Day>& days) {
    const sys_days first = sys_days(std::chrono::year{static_cast<int>(year)} / January / 1);
    const sys_days last = sys_days(std::chrono::year{static_cast<int>(year)} / December / 31);
    std::vector<MonthRow> rows;
    for (size_t i = 0; i < days.size();) {
        size_t j = i;
        while (j + 1 < days.size() && same_tibetan_month(days[j + 1], days[i])) ++j;
        // A run touching either end of the list may be cut short, so its true first or last day is
        // unknown and it is dropped. The list must therefore reach past the months that meet 1
        // January and 31 December, or those months go missing.
        const bool whole = i > 0 && j + 1 < days.size();  // both ends seen
        // An overlap test: the run ends on or after 1 January and starts on or before 31 December.
        // A month from mid-December to mid-January is listed, with its full dates.
        if (whole && sys_days(days[j].western) >= first && sys_days(days[i].western) <= last)
            rows.push_back({sys_days(days[i].western), sys_days(days[j].western), &days[i]});
        // The loop header has no increment; j is at least i, so this always moves forward.
        i = j + 1;
    }
    return rows;
}

// Recognises a font by its first four bytes and returns the name CSS uses in format(). Unknown or
// shorter data gives an empty view, which the caller can test for.
std::string_view font_format(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, 4);
    // The length 4 is given because the tag begins with a zero byte; built from the bare literal,
    // the view would end there and be empty.
    if (head == std::string_view("\0\1\0\0", 4) || head == "true") return "truetype";
    if (head == "OTTO") return "opentype";
    if (head == "wOFF") return "woff";
    if (head == "wOF2") return "woff2";
    return {};
}

// Appends only the month's section, without the document head or styles. Throws
// std::invalid_argument when days lacks a day of the month.
void append_month_page(std::string& out, year_month ym, const std::vector<tsurphu::Day>& days,
                       const PageOptions& options) {
    append_month(out, ym, DayIndex(days), options);
}

// For 2026 this gives 1 December 2025 to 31 January 2027. The extra month on each side covers the
// filler cells, at most six days outside the year, and lets year_months see both ends of the
// Tibetan months that cross the turn of the year.
DaySpan days_shown(int32_t year) {
    const std::chrono::year y{static_cast<int>(year)};
    return {sys_days((y - years(1)) / December / 1), sys_days((y + years(1)) / January / 31)};
}

// Builds the whole document in one string: head with styles, opening page, then the twelve months.
// Every day of the year must be in days, or a month throws and no document is returned; days_shown
// gives a range that also serves the edges.
std::string calendar_pages(int32_t year, const std::vector<tsurphu::Day>& days,
                           const PageOptions& options) {
    const DayIndex index(days);
    std::string out;
    // The reserve does not count an embedded font, whose base64 text takes four characters for
    // every three bytes; the string then grows as needed.
    out.reserve(192 * 1024);  // a year's pages take about 100 KiB
    out += options.latin ? "<!DOCTYPE html>\n<html lang=\"en\">\n" : "<!DOCTYPE html>\n<html lang=\"bo\">\n";
    out += "<head>\n<meta charset=\"utf-8\">\n<title>";
    // In Tibetan where no English is wanted, the western year in numbers.
    if (options.latin) {
        out += "Tibetan calendar ";
        append_number(out, year);
        out += ", ";
        append_escaped(out, tradition_title(options.tradition));
    } else {
        append_escaped(out, tradition_line(options.tradition, tsurphu::Script::tibetan));
        out += ' ';
        append_number(out, year);
    }
    out += "</title>\n<style>\n";
    out += page_style;
    // An empty font leaves out both the @font-face and the .bo rule. Otherwise font_format must
    // name the type of the bytes, since it goes into the data URL and into format().
    if (!options.font.empty()) {
        out += "@font-face { font-family: \"";
        out += embedded_font_family;
        out += "\"; src: url(data:font/";
        // The media type and the CSS format name differ for two kinds: truetype becomes font/ttf
        // and opentype font/otf, while woff and woff2 serve as both.
        out += options.font_format == "truetype" ? "ttf"
               : options.font_format == "opentype" ? "otf"
                                                   : options.font_format;
        out += ";base64,";
        append_base64(out, options.font);
        out += ") format(\"";
        out += options.font_format;
        out += "\"); }\n.bo { font-family: \"";
        // The embedded family comes first and the others are fallbacks. This rule follows
        // page_style, so it wins over an earlier rule of equal weight.
        out += embedded_font_family;
        out += "\", \"Noto Serif Tibetan\", \"Tibetan Machine Uni\", \"Jomolhari\", \"Microsoft Himalaya\", \"Kailasa\", serif; }\n";
    }
    // Written last, so the paper's rules win over earlier ones of equal weight.
    out += paper_style(options.paper);
    out += "</style>\n</head>\n<body>\n";
    append_opening(out, year, days, options);
    for (unsigned m = 1; m <= 12; ++m)
        append_month(out, std::chrono::year{static_cast<int>(year)} / month{m}, index, options);
    out += "</body>\n</html>\n";
    return out;
}

// Takes the ISO date of the 1st and cuts the final three characters, the hyphen and the day:
// 2026-02-01 becomes 2026-02.
std::string iso_month(std::chrono::year_month ym) {
    std::string s = formats::iso_date(ym / 1);
    s.resize(s.size() - 3);
    return s;
}

// Any value other than phugpa gets the Tsurphu title, so a further tradition would need its own
// case here.
std::string_view tradition_title(tsurphu::Tradition t) {
    return t == tsurphu::Tradition::phugpa ? "Phugpa tradition" : "Tsurphu tradition";
}

}  // namespace print
