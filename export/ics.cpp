// SPDX-License-Identifier: MIT
#include "export/ics.h"

#include "formats/labels.h"
#include "formats/plain_run.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace exports {

namespace {

using namespace std::chrono;

constexpr std::string_view calendar_end = "END:VCALENDAR\r\n";
constexpr size_t longest_line = 75;  // octets of a content line, its line end not counted

// Appends one content line, folded.  Measured with its line end, a line
// of 75 octets or more is cut after the last space, colon or semicolon
// among its first 74 octets, else before the first byte of a character,
// and goes on after CR LF and one space; the rest is measured again the
// same way.  This is how libical folds, so that both write the same lines.
void append_line(std::string& out, std::string_view line) {
    bool first = true;
    while (!line.empty()) {
        size_t cut = line.size();
        if (line.size() + 2 >= longest_line) {
            cut = 0;
            for (size_t at = std::min(longest_line - 2, line.size() - 1); at > 0 && cut == 0; --at)
                if (line[at] == ' ' || line[at] == ':' || line[at] == ';') cut = at + 1;
            for (size_t at = longest_line - 1; at > 0 && cut == 0; --at) {
                if (at >= line.size()) continue;
                const auto byte = static_cast<unsigned char>(line[at]);
                if ((byte & 0x80) == 0 || (byte & 0xc0) == 0xc0) cut = at;
            }
            if (cut == 0) cut = std::min(longest_line - 1, line.size());
        }
        if (!first) out += "\r\n ";
        first = false;
        out += line.substr(0, cut);
        line.remove_prefix(cut);
    }
    out += "\r\n";
}

// Appends a TEXT value: backslash, semicolon, comma and line end escaped
// (a CR dropped).  The runs of text between them, most of it, are copied
// whole.
void append_text_value(std::string& out, std::string_view text) {
    while (!text.empty()) {
        const size_t run = formats::plain_run<'\\', ';', ',', '\n', '\r'>(text);
        out.append(text.data(), run);
        if (run == text.size()) break;
        switch (text[run]) {
            case '\\': out += "\\\\"; break;
            case ';': out += "\\;"; break;
            case ',': out += "\\,"; break;
            case '\n': out += "\\n"; break;
            default: break;  // CR
        }
        text.remove_prefix(run + 1);
    }
}

std::string text_value(std::string_view text) {
    std::string out;
    append_text_value(out, text);
    return out;
}

// The line of a property is made in a buffer of the thread's, reused from
// line to line, and appended folded; a value made before its line, in
// another.
std::string& line_buffer() {
    thread_local std::string line;
    line.clear();
    return line;
}
std::string& value_buffer() {
    thread_local std::string value;
    value.clear();
    return value;
}

void append_property(std::string& out, std::string_view name, std::string_view value) {
    std::string& line = line_buffer();
    line.append(name).append(1, ':').append(value);
    append_line(out, line);
}

// The same for a TEXT value, escaped as it is appended.
void append_text_property(std::string& out, std::string_view name, std::string_view value) {
    std::string& line = line_buffer();
    line.append(name).append(1, ':');
    append_text_value(line, value);
    append_line(out, line);
}

// Digits of `value`, at least `width` of them with leading zeros.
void append_digits(std::string& out, int64_t value, int width) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const int n = static_cast<int>(end - digits);
    out.append(static_cast<size_t>(width > n ? width - n : 0), '0');
    out.append(digits, end);
}

// "YYYYMMDD", for a day no later than last_ics_date.
std::string date_value(sys_days day) {
    const year_month_day ymd{day};
    std::string out;
    append_digits(out, static_cast<int>(ymd.year()), 4);
    append_digits(out, static_cast<unsigned>(ymd.month()), 2);
    append_digits(out, static_cast<unsigned>(ymd.day()), 2);
    return out;
}

// "YYYYMMDDTHHMMSSZ" of a time stamp from 0 to the end of 9999.
std::string date_time_value(int64_t seconds_since_1970) {
    const sys_seconds t{seconds{seconds_since_1970}};
    const sys_days day = floor<days>(t);
    const hh_mm_ss<seconds> time{t - day};
    std::string out = date_value(day);
    out += 'T';
    append_digits(out, time.hours().count(), 2);
    append_digits(out, time.minutes().count(), 2);
    append_digits(out, time.seconds().count(), 2);
    out += 'Z';
    return out;
}

}  // namespace

IcsWriter::IcsWriter(tsurphu::Tradition tradition, int64_t stamp, tsurphu::Script script,
                     bool both_scripts)
    : tradition_(tradition), script_(script), both_(both_scripts), stamp_(date_time_value(stamp)) {
    if (stamp < 0 || stamp > last_ics_stamp)
        throw std::out_of_range("an iCalendar time stamp lies in the years 1970 to 9999");
}

std::string IcsWriter::name(tsurphu::Script script) const {
    const bool phugpa = tradition_ == tsurphu::Tradition::phugpa;
    if (script == tsurphu::Script::latin)
        return phugpa ? "Tibetan calendar (Phugpa tradition)"
                      : "Tibetan calendar (Tsurphu tradition)";
    return std::string(formats::label(formats::Label::tibetan_calendar, script)) + " (" +
           std::string(formats::label(phugpa ? formats::Label::phugpa : formats::Label::tsurphu,
                                      script)) +
           ")";
}

std::string IcsWriter::name() const {
    if (!both_) return name(script_);
    return name(tsurphu::Script::latin) + " \u00B7 " + name(tsurphu::Script::tibetan);
}

std::string IcsWriter::head() const {
    std::string out;
    append_property(out, "BEGIN", "VCALENDAR");
    append_property(out, "VERSION", "2.0");
    append_property(out, "PRODID",
                    "-//tsurphu//Tibetan calendar " + std::string(tsurphu::version()) + "//EN");
    append_property(out, "CALSCALE", "GREGORIAN");
    // A property of its own kind, written as it is (the name holds nothing
    // that a text value escapes).
    append_property(out, "X-WR-CALNAME", name());
    append_property(out, "NAME", text_value(name()));
    return out;
}

std::string IcsWriter::feed_head() const {
    std::string out = head();
    append_property(out, "REFRESH-INTERVAL;VALUE=DURATION", "P1D");
    append_property(out, "X-PUBLISHED-TTL", "P1D");
    return out;
}

std::string IcsWriter::event(const Event& e) const {
    std::string out;
    append_event(out, e);
    return out;
}

void IcsWriter::append_event(std::string& out, const Event& e) const {
    const sys_days first = e.first();
    const sys_days end = e.last() + days{1};  // DTEND is the day after the last
    if (first > sys_days{last_ics_date})
        throw std::out_of_range("iCalendar dates end with the year 9999; an event on " +
                                std::to_string(static_cast<int>(year_month_day{first}.year())) +
                                " cannot be written");
    append_property(out, "BEGIN", "VEVENT");
    std::string& value = value_buffer();
    append_uid(value, e);
    append_text_property(out, "UID", value);
    append_property(out, "DTSTAMP", stamp_);
    append_property(out, "DTSTART;VALUE=DATE", date_value(first));
    // An event that ends on the last day a date can name has its length
    // instead of an end that no date names.
    if (end > sys_days{last_ics_date}) {
        std::string length = "P";
        append_digits(length, (end - first).count(), 1);
        length += 'D';
        append_property(out, "DURATION", length);
    } else {
        append_property(out, "DTEND;VALUE=DATE", date_value(end));
    }
    value.clear();
    append_summary(value, e);
    append_text_property(out, "SUMMARY", value);
    value.clear();
    append_description(value, e);
    append_text_property(out, "DESCRIPTION", value);
    // Both scripts' categories are two values of the one property.
    if (both_) {
        value.clear();
        append_text_value(value, category_name(e, tsurphu::Script::latin));
        value += ',';
        append_text_value(value, category_name(e, tsurphu::Script::tibetan));
        append_property(out, "CATEGORIES", value);
    } else {
        append_text_property(out, "CATEGORIES", category_name(e, script_));
    }
    append_property(out, "TRANSP", e.busy ? "OPAQUE" : "TRANSPARENT");
    append_property(out, "END", "VEVENT");
}

std::string_view IcsWriter::tail() {
    return calendar_end;
}

}  // namespace exports
