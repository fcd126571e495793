// SPDX-License-Identifier: MIT
#include "serve/routes.h"

#include <algorithm>
#include <initializer_list>

#include "cli/answers.h"
#include "cli/next_new_year.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "export/ics.h"
#include "export/writers.h"
#include "formats/day_json.h"
#include "print/printable_years.h"
#include "serve/pages.h"

namespace serve {

namespace {

using namespace std::chrono;

constexpr std::string_view json_type = "application/json";
constexpr std::string_view html_type = "text/html; charset=utf-8";
constexpr std::string_view ics_type = "text/calendar; charset=utf-8";

// A parameter or path the route cannot take: a 400 with this reason.
using cli::usage_error;

// The parameters route `path` takes; any other is refused.
void allow_only(const Target& t, std::string_view path, std::initializer_list<std::string_view> names) {
    for (const auto& [name, value] : t.query) {
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        std::string list;
        for (const std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        throw usage_error("unknown parameter '" + name + "' for " + std::string(path) +
                          (list.empty() ? " (it takes none)" : " (use " + list + ")"));
    }
}

tsurphu::Options options_of(const Target& t) {
    tsurphu::Options o;
    if (const auto text = t.param("tradition")) {
        const auto tradition = tsurphu::parse_tradition(*text);
        if (!tradition)
            throw usage_error("tradition: unknown tradition '" + std::string(*text) +
                              "' (use tsurphu or phugpa)");
        o.tradition = *tradition;
    }
    return o;
}

// `lang=`: one of the scripts (pages.h).
std::string_view lang_of(const Target& t) {
    const auto text = t.param("lang");
    if (!text) return scripts[0].code;
    std::string list;
    for (const Script& s : scripts) {
        if (s.code.empty()) continue;  // the default, asked for by no `lang=`
        if (s.code == *text) return s.code;
        list += (list.empty() ? "" : " or ") + std::string(s.code);
    }
    throw usage_error("lang: unknown script '" + std::string(*text) + "' (use " + list + ")");
}

Reply json_reply(const nlohmann::ordered_json& value, Lifetime lifetime = Lifetime::fixed) {
    return {200, std::string(json_type), cli::json_text(value), lifetime};
}

Reply html_reply(std::string html, Lifetime lifetime = Lifetime::fixed) {
    return {200, std::string(html_type), std::move(html), lifetime};
}

// --- the API -------------------------------------------------------------------

Reply day_api(const Target& t, const RequestContext& c) {
    allow_only(t, "/api/v1/day", {"tradition", "lang"});
    const tsurphu::Options o = options_of(t);
    lang_of(t);
    const std::string& text = t.segments[3];
    const bool today = text == "today";
    return json_reply(cli::date_json(today ? c.today : cli::parse_date(text), o),
                      today ? Lifetime::today : Lifetime::fixed);
}

Reply western_api(const Target& t) {
    allow_only(t, "/api/v1/western", {"kind", "tradition"});
    tsurphu::MonthKind kind = tsurphu::MonthKind::normal;
    if (const auto k = t.param("kind")) {
        if (*k == "intercalary") kind = tsurphu::MonthKind::intercalary;
        else if (*k == "delayed") kind = tsurphu::MonthKind::delayed;
        else throw usage_error("kind: unknown kind '" + std::string(*k) + "' (use intercalary or delayed)");
    }
    const tsurphu::Options o = options_of(t);
    return json_reply(cli::western_json(
        cli::parse_lunar_date(t.segments[3], t.segments[4], t.segments[5], kind), o));
}

Reply month_api(const Target& t) {
    allow_only(t, "/api/v1/month", {"tradition"});
    const tsurphu::Options o = options_of(t);
    return json_reply(cli::month_json(cli::parse_year_month(t.segments[3]), o));
}

Reply losar_api(const Target& t, const RequestContext& c) {
    allow_only(t, "/api/v1/losar", {"from", "to", "tradition"});
    const tsurphu::Options o = options_of(t);
    const auto from = t.param("from"), to = t.param("to");
    // Without `from`, the next New Year on or after the server's today, as
    // `losar` gives it: the answer changes the day after a New Year.
    const std::string now =
        std::to_string(cli::next_new_year(std::chrono::sys_days{c.today}, o));
    const cli::YearSpan years = cli::losar_years(from ? *from : std::string_view(now), to, o);
    return json_reply(cli::losar_json(years, o), from ? Lifetime::fixed : Lifetime::today);
}

// --- the feed --------------------------------------------------------------------

Reply feed(const Target& t, const RequestContext& c) {
    // `only=` (the observances chosen) joins these when the export has it.
    allow_only(t, "/feeds/observances.ics", {"tradition", "lang", "from", "to"});
    const tsurphu::Options o = options_of(t);
    // lang=en+bo: each summary and description in both scripts.
    const auto lang = t.param("lang");
    const bool both_scripts = lang && *lang == "en+bo";
    const tsurphu::Script script = both_scripts ? tsurphu::Script::latin : feed_script(lang_of(t));
    const sys_days first = tsurphu::first_day(o.tradition);
    // iCalendar's dates end with the year 9999.
    const sys_days last = std::min(tsurphu::last_day(o.tradition), sys_days{exports::last_ics_date});
    const auto from_text = t.param("from"), to_text = t.param("to");
    sys_days from, to;
    if (from_text || to_text) {
        if (!from_text || !to_text) throw usage_error("from and to go together");
        from = sys_days{cli::parse_date(*from_text)};
        to = sys_days{cli::parse_date(*to_text)};
        if (to < from)
            throw usage_error("to " + std::string(*to_text) + " comes before from " +
                              std::string(*from_text));
        if ((to - from).count() + 1 > max_feed_days)
            throw usage_error("a feed spans at most " + std::to_string(max_feed_days) +
                              " days (ten years); ask for several");
        if (to > last && to <= tsurphu::last_day(o.tradition))
            throw usage_error("iCalendar dates end with the year 9999: end the span by " +
                              formats::iso_date(year_month_day{last}));
    } else {
        // From 1 January of last year to 31 December five years ahead.
        from = std::max(sys_days{(c.today.year() - years{1}) / January / 1}, first);
        to = std::min(sys_days{(c.today.year() + years{5}) / December / 31}, last);
    }
    std::string body;
    exports::write_events(exports::EventFormat::ics, from, to, o, script, c.stamp,
                          [&body](std::string_view bytes) { body += bytes; }, {}, both_scripts);
    // The time stamps are those of today (see server.cpp).
    return {200, std::string(ics_type), std::move(body), Lifetime::today};
}

// --- the pages -------------------------------------------------------------------

PageContext page_context(const Target& t, const RequestContext& c) {
    PageContext p;
    p.tradition = options_of(t).tradition;
    p.lang = lang_of(t);
    p.today = c.today;
    p.authority = c.authority;
    return p;
}

Reply page(const Target& t, const RequestContext& c) {
    const std::string& kind = t.segments[0];
    allow_only(t, kind.empty() ? "/" : "/" + kind, {"tradition", "lang"});
    PageContext p = page_context(t, c);
    if (kind.empty()) {
        p.mark_today = true;
        return html_reply(month_page(c.today.year() / c.today.month(), p), Lifetime::today);
    }
    const std::string& text = t.segments[1];
    if (kind == "month") return html_reply(month_page(cli::parse_year_month(text), p));
    if (kind == "day") return html_reply(day_page(cli::parse_date(text), p));
    const print::YearRange r = print::printable_years(p.tradition);
    return html_reply(year_page(cli::parse_number(text, "year", r.first, r.last), p));
}

bool is(const Target& t, std::initializer_list<std::string_view> prefix, size_t size) {
    if (t.segments.size() != size || t.segments.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), t.segments.begin());
}

}  // namespace

Reply error_reply(int status, std::string_view reason) {
    nlohmann::ordered_json j;
    j["error"] = std::string(reason);
    // The reason may quote a client's text, which the target's reading
    // has checked to be UTF-8; any other byte is replaced all the same.
    return {status, std::string(json_type),
            j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n",
            Lifetime::none};
}

Reply answer(const Target& t, const RequestContext& c) {
    try {
        if (is(t, {"api", "v1", "day"}, 4)) return day_api(t, c);
        if (is(t, {"api", "v1", "western"}, 6)) return western_api(t);
        if (is(t, {"api", "v1", "month"}, 4)) return month_api(t);
        if (is(t, {"api", "v1", "losar"}, 3)) return losar_api(t, c);
        if (is(t, {"feeds", "observances.ics"}, 2)) return feed(t, c);
        if (is(t, {""}, 1) || is(t, {"month"}, 2) || is(t, {"year"}, 2) || is(t, {"day"}, 2))
            return page(t, c);
        return error_reply(404, "no such page");
    } catch (const usage_error& e) {
        return error_reply(400, e.what());
    } catch (const tsurphu::range_error& e) {
        return error_reply(400, e.what());
    } catch (const tsurphu::date_error& e) {
        return error_reply(400, e.what());
    }
}

}  // namespace serve
