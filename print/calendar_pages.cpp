#include "print/calendar_pages.h"

#include <stdexcept>
#include <string_view>

#include "formats/day_json.h"
#include "print/day_cell.h"
#include "print/html_text.h"
#include "print/labels.h"
#include "print/page_style.h"

namespace print {

namespace {

using namespace std::chrono;

// The marks explained once per page, each drawn as in the cells.
constexpr std::string_view legend =
    "<footer class=\"legend\">"
    "<span class=\"key\"><span class=\"civil\">18</span> western day</span>"
    "<span class=\"key\"><span class=\"lunar\">1</span> lunar day</span>"
    "<span class=\"key\"><span class=\"twice\">1st</span><span class=\"lunar doubled\">9</span>"
    " <span class=\"twice\">2nd</span><span class=\"lunar doubled\">9</span>"
    " a lunar day on two days</span>"
    "<span class=\"key\"><span class=\"omitted\">15 omitted</span>"
    " a lunar day omitted, within this day</span>"
    "<span class=\"key\"><span class=\"bar\">Month 1 begins</span>"
    " first day of a Tibetan month</span>"
    "</footer>";

// The legend of a page in Tibetan script only: its words stay the
// program's own, its lunar days and marks are Tibetan.
std::string legend_bo() {
    using tsurphu::Script;
    const auto bo = [](std::string_view css_class, std::string_view text) {
        return "<span lang=\"bo\" class=\"" + std::string(css_class) + " bo\">" + escaped(text) +
               "</span>";
    };
    const std::string nine = tsurphu::digits(9, Script::tibetan);
    const tsurphu::MonthNames first =
        tsurphu::names(tsurphu::Month{2026, 1, tsurphu::MonthKind::normal, {}, {}, {}},
                       Script::tibetan);
    return "<footer class=\"legend\">"
           "<span class=\"key\"><span class=\"civil\">18</span> western day</span>"
           "<span class=\"key\">" + bo("lunar", tsurphu::digits(1, Script::tibetan)) +
           " lunar day</span><span class=\"key\"><span class=\"twice\">1st</span>" +
           bo("lunar doubled", nine) + " <span class=\"twice\">2nd</span>" +
           bo("lunar doubled", nine) + " a lunar day on two days</span><span class=\"key\">" +
           bo("omitted", std::string(tsurphu::lunar_day_name(15, Script::tibetan)) + " " +
                             std::string(tsurphu::omitted_day_word(Script::tibetan))) +
           " a lunar day omitted, within this day</span><span class=\"key\"><span "
           "class=\"bar\">" + bo("", first.month) +
           "</span> first day of a Tibetan month</span></footer>";
}

// The days of the year looked up by date.
class DayIndex {
  public:
    explicit DayIndex(const std::vector<tsurphu::Day>& days) : days_(days) {}

    // The civil day of `date`, or nullptr when the list does not hold it.
    const tsurphu::Day* find(sys_days date) const {
        if (days_.empty()) return nullptr;
        const auto i = (date - sys_days(days_.front().western)).count();
        if (i < 0 || static_cast<size_t>(i) >= days_.size()) return nullptr;
        const tsurphu::Day& d = days_[static_cast<size_t>(i)];
        return sys_days(d.western) == date ? &d : nullptr;
    }

    const tsurphu::Day& at(sys_days date) const {
        if (const tsurphu::Day* d = find(date)) return *d;
        throw std::invalid_argument("calendar_pages: no civil day for " +
                                    formats::iso_date(year_month_day(date)));
    }

  private:
    const std::vector<tsurphu::Day>& days_;
};

// "YYYY-MM".
std::string iso_month(year_month ym) {
    std::string s = formats::iso_date(ym / 1);
    s.resize(s.size() - 3);
    return s;
}

std::string_view tradition_title(tsurphu::Tradition t) {
    return t == tsurphu::Tradition::phugpa ? "Phugpa tradition" : "Tsurphu tradition";
}

void append_month(std::string& out, year_month ym, const DayIndex& index,
                  const PageOptions& options) {
    const sys_days first = sys_days(ym / 1);
    const sys_days last = sys_days(ym / std::chrono::last);
    const sys_days grid_start = first - days(weekday(first).c_encoding());
    const sys_days grid_end = last + days(6 - weekday(last).c_encoding());

    std::vector<const tsurphu::Day*> month_days;
    for (sys_days d = first; d <= last; d += days(1)) month_days.push_back(&index.at(d));

    out += "<section class=\"month\" data-month=\"";
    out += iso_month(ym);
    out += "\">\n<header><h1>";
    append_escaped(out, formats::month_name(ym.month()));
    out += " <span class=\"year\">";
    append_number(out, static_cast<int>(ym.year()));
    out += "</span></h1><p class=\"tibetan\">";
    if (options.latin)
        for (const std::string& year : tibetan_span(month_days)) {
            append_escaped(out, year);
            out += "<br>";
        }
    if (options.tibetan)
        for (const std::string& year : tibetan_span_bo(month_days)) {
            out += "<span lang=\"bo\" class=\"bo\">";
            append_escaped(out, year);
            out += "</span><br>";
        }
    out += "<span class=\"tradition\">Tibetan calendar, ";
    append_escaped(out, tradition_title(options.tradition));
    out += "</span></p></header>\n<div class=\"weeks w";
    append_number(out, ((grid_end - grid_start).count() + 1) / 7);
    out += "\">\n";
    for (unsigned w = 0; w < 7; ++w) {
        out += "<div class=\"weekday\">";
        if (options.latin) append_escaped(out, formats::weekday_name(weekday(w)));
        if (options.latin && options.tibetan) out += ' ';
        if (options.tibetan) {
            out += "<span lang=\"bo\" class=\"tib bo\">";
            append_escaped(out, tsurphu::weekday_name(weekday(w), tsurphu::Script::tibetan));
        } else {
            out += " <span class=\"tib\">";
            append_escaped(out, tibetan_weekday_name(weekday(w)));
        }
        out += "</span></div>";
    }

    for (sys_days d = grid_start; d <= grid_end; d += days(1)) {
        if (weekday(d).c_encoding() == 0) out += '\n';
        if (d < first || d > last) {
            append_filler_cell(out, year_month_day(d));
        } else {
            const tsurphu::Day& day = index.at(d);
            CellContext context;
            context.previous = index.find(d - days(1));
            context.today = options.today == d;
            context.latin = options.latin;
            context.tibetan = options.tibetan;
            append_day_cell(out, day, context);
        }
    }
    out += "\n</div>\n";
    if (options.latin || !options.tibetan)
        out += legend;
    else
        out += legend_bo();
    out += "\n</section>\n";
}

}  // namespace

std::string_view font_format(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, 4);
    if (head == std::string_view("\0\1\0\0", 4) || head == "true") return "truetype";
    if (head == "OTTO") return "opentype";
    if (head == "wOFF") return "woff";
    if (head == "wOF2") return "woff2";
    return {};
}

void append_month_page(std::string& out, year_month ym, const std::vector<tsurphu::Day>& days,
                       const PageOptions& options) {
    append_month(out, ym, DayIndex(days), options);
}

DaySpan days_shown(int32_t year) {
    const std::chrono::year y{static_cast<int>(year)};
    return {sys_days((y - years(1)) / December / 31), sys_days(y / December / 31)};
}

std::string calendar_pages(int32_t year, const std::vector<tsurphu::Day>& days,
                           const PageOptions& options) {
    const DayIndex index(days);
    std::string out;
    out.reserve(192 * 1024);  // a year's pages take about 100 KiB
    out += options.latin ? "<!DOCTYPE html>\n<html lang=\"en\">\n" : "<!DOCTYPE html>\n<html lang=\"bo\">\n";
    out += "<head>\n<meta charset=\"utf-8\">\n<title>";
    out += "Tibetan calendar ";
    append_number(out, year);
    out += ", ";
    append_escaped(out, tradition_title(options.tradition));
    out += "</title>\n<style>\n";
    out += page_style;
    if (!options.font.empty()) {
        out += "@font-face { font-family: \"";
        out += embedded_font_family;
        out += "\"; src: url(data:font/";
        out += options.font_format == "truetype" ? "ttf"
               : options.font_format == "opentype" ? "otf"
                                                   : options.font_format;
        out += ";base64,";
        append_base64(out, options.font);
        out += ") format(\"";
        out += options.font_format;
        out += "\"); }\n.bo { font-family: \"";
        out += embedded_font_family;
        out += "\", \"Noto Serif Tibetan\", \"Tibetan Machine Uni\", \"Jomolhari\", \"Microsoft Himalaya\", \"Kailasa\", serif; }\n";
    }
    out += "</style>\n</head>\n<body>\n";
    for (unsigned m = 1; m <= 12; ++m)
        append_month(out, std::chrono::year{static_cast<int>(year)} / month{m}, index, options);
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace print
