// SPDX-License-Identifier: MIT
#include "export/ics.h"

#include <libical/ical.h>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace exports {

namespace {

constexpr int64_t last_stamp = 253402300799;  // 9999-12-31 23:59:59 UTC
constexpr std::string_view calendar_end = "END:VCALENDAR\r\n";

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The component as libical writes it.
std::string text_of(icalcomponent* c) {
    char* s = icalcomponent_as_ical_string_r(c);
    if (s == nullptr) throw std::runtime_error("libical could not write an iCalendar component");
    std::string out(s);
    std::free(s);
    return out;
}

icaltimetype ics_date(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    if (ymd > last_ics_date)
        throw std::out_of_range("iCalendar dates end with the year 9999; an event on " +
                                std::to_string(static_cast<int>(ymd.year())) +
                                " cannot be written");
    icaltimetype t = icaltime_null_date();
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return t;
}

}  // namespace

int64_t stamp_seconds(const char* value, int64_t now) {
    if (value == nullptr) return now;
    const std::string_view text(value);
    int64_t seconds = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || seconds < 0 ||
        seconds > last_stamp)
        throw std::invalid_argument(
            "SOURCE_DATE_EPOCH must be a whole number of seconds since "
            "1970-01-01 00:00:00 UTC, from 0 to " +
            std::to_string(last_stamp) + ", not \"" + std::string(text) + "\"");
    return seconds;
}

IcsWriter::IcsWriter(tsurphu::Tradition tradition, int64_t stamp)
    : tradition_(tradition), stamp_(stamp) {}

std::string IcsWriter::name() const {
    return tradition_ == tsurphu::Tradition::phugpa ? "Tibetan calendar (Phugpa tradition)"
                                                    : "Tibetan calendar (Tsurphu tradition)";
}

std::string IcsWriter::head() const {
    const Component cal(icalcomponent_new_vcalendar());
    icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
    const std::string prodid =
        "-//tsurphu//Tibetan calendar " + std::string(tsurphu::version()) + "//EN";
    icalcomponent_add_property(cal.get(), icalproperty_new_prodid(prodid.c_str()));
    icalcomponent_add_property(cal.get(), icalproperty_new_calscale("GREGORIAN"));
    // libical writes the value of an X- property as it is, unescaped; the
    // name holds no character that text values escape.
    icalproperty* x = icalproperty_new_x(name().c_str());
    icalproperty_set_x_name(x, "X-WR-CALNAME");
    icalcomponent_add_property(cal.get(), x);
    icalcomponent_add_property(cal.get(), icalproperty_new_name(name().c_str()));
    std::string text = text_of(cal.get());
    if (!text.ends_with(calendar_end))
        throw std::runtime_error("libical wrote an iCalendar calendar of an unexpected form");
    text.resize(text.size() - calendar_end.size());
    return text;
}

std::string IcsWriter::event(const Event& e) const {
    const Component ev(icalcomponent_new_vevent());
    icalcomponent* c = ev.get();
    icalcomponent_add_property(c, icalproperty_new_uid(uid(e).c_str()));
    icalcomponent_add_property(
        c, icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
               static_cast<time_t>(stamp_), 0, icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(c, icalproperty_new_dtstart(ics_date(e.first())));
    icalcomponent_add_property(c,
                               icalproperty_new_dtend(ics_date(e.last() + std::chrono::days{1})));
    icalcomponent_add_property(c, icalproperty_new_summary(summary(e).c_str()));
    icalcomponent_add_property(c, icalproperty_new_description(description(e).c_str()));
    icalcomponent_add_property(
        c, icalproperty_new_categories(std::string(e.observance.category).c_str()));
    return text_of(c);
}

std::string_view IcsWriter::tail() {
    return calendar_end;
}

}  // namespace exports
