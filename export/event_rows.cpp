// SPDX-License-Identifier: MIT
#include "export/event_rows.h"

#include "export/csv.h"
#include "formats/day_json.h"

namespace exports {

namespace {

// Turns one Event into a CSV row or a JSON object, both drawing on the same uid, summary and
// description calls so that the two forms agree. The order of the field calls must follow
// event_csv_header. Both read e.days.front(), so an event must have at least one civil day.
std::string iso(std::chrono::sys_days day) {
    return formats::iso_date(std::chrono::year_month_day{day});
}

}  // namespace

std::string event_csv_row(const Event& e) {
    std::string s;
    const auto field = [&](std::string_view text) {
        // A non-empty s marks every field after the first; this works because the uid comes first
        // and is never empty.
        if (!s.empty()) s += ',';
        append_csv_field(s, text);
    };
    field(uid(e));
    field(iso(e.first()));
    field(iso(e.last()));
    field(summary(e));
    field(e.observance.category);
    field(e.observance.id);
    field(std::to_string(e.date.year));
    field(std::to_string(e.date.month));
    field(tsurphu::name(e.date.kind));
    field(std::to_string(e.date.day));
    field(e.observance.omitted ? "true" : "false");
    field(tsurphu::name(e.days.front().tradition));
    field(description(e));
    return s + "\r\n";
}

// ordered_json keeps keys in the order they are inserted, so the order of these assignments is the
// order in the output.
nlohmann::ordered_json event_json(const Event& e) {
    nlohmann::ordered_json j;
    j["uid"] = uid(e);
    j["first_day"] = iso(e.first());
    j["last_day"] = iso(e.last());
    j["summary"] = summary(e);
    j["category"] = std::string(e.observance.category);
    j["observance"] = std::string(e.observance.id);
    j["tibetan_year"] = e.date.year;
    j["month"] = e.date.month;
    j["month_kind"] = std::string(tsurphu::name(e.date.kind));
    j["lunar_day"] = e.date.day;
    j["omitted"] = e.observance.omitted;
    j["tradition"] = std::string(tsurphu::name(e.days.front().tradition));
    j["description"] = description(e);
    auto days = nlohmann::ordered_json::array();
    for (const tsurphu::Day& d : e.days) days.push_back(formats::day_json(d));
    j["days"] = std::move(days);
    return j;
}

}  // namespace exports
