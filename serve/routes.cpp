// SPDX-License-Identifier: MIT
#include "serve/routes.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "export/event_kinds.h"
#include "export/ics.h"
#include "export/writers.h"
#include "formats/day_json.h"
#include "print/printable_years.h"
#include "query/answers.h"
#include "query/dates.h"
#include "query/errors.h"
#include "query/json.h"
#include "query/next_new_year.h"
#include "serve/openapi.h"
#include "serve/pages.h"

namespace serve {

namespace {

using namespace std::chrono;

constexpr std::string_view json_type = "application/json";
constexpr std::string_view html_type = "text/html; charset=utf-8";
constexpr std::string_view ics_type = "text/calendar; charset=utf-8";
constexpr std::string_view text_type = "text/plain; charset=utf-8";

// The pages are for people; the API, the feed and the day pages (one for
// every day of eight thousand years) are not for crawlers.
constexpr std::string_view robots_txt =
    "User-agent: *\nDisallow: /api/\nDisallow: /feeds/\nDisallow: /day/\n";

// A parameter or path the route cannot take: a 400 with this reason.
using query::usage_error;

// The parameters route `path` takes; any other is refused.
void allow_only(const Target& t, std::string_view path, std::initializer_list<std::string_view> names) {
    // Handlers call this before they read a value, so a misspelt name is reported ahead of a bad
    // value. The first unknown name throws, and the message lists what the route takes: `?foo=1`
    // on a day ends with "(use tradition, lang)".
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
    // Without the parameter the library's default tradition stands.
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
    // The list grows as the codes fail to match, so it is complete when the loop ends without a
    // return: "en or bo".
    std::string list;
    for (const Script& s : scripts) {
        if (s.code.empty()) continue;  // the default, asked for by no `lang=`
        // The view returned points into the static table, not into the request's text, so it stays
        // valid whatever becomes of the target.
        if (s.code == *text) return s.code;
        list += (list.empty() ? "" : " or ") + std::string(s.code);
    }
    throw usage_error("lang: unknown script '" + std::string(*text) + "' (use " + list + ")");
}

Reply json_reply(const nlohmann::ordered_json& value, Lifetime lifetime = Lifetime::fixed) {
    return {200, std::string(json_type), query::json_text(value), lifetime, {}};
}

Reply html_reply(std::string html, Lifetime lifetime = Lifetime::fixed) {
    return {200, std::string(html_type), std::move(html), lifetime, {}};
}

Reply fixed_text(const Target& t, std::string_view type, std::string_view text) {
    allow_only(t, "/" + t.segments.back(), {});
    return {200, std::string(type), std::string(text), Lifetime::fixed, {}};
}

// --- the API -------------------------------------------------------------------

Reply day_api(const Target& t, const RequestContext& c) {
    allow_only(t, "/api/v1/day", {"tradition", "lang"});
    const tsurphu::Options o = options_of(t);
    lang_of(t);
    const std::string& text = t.segments[3];
    const bool today = text == "today";
    return json_reply(query::date_json(today ? c.today : query::parse_date(text), o),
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
    return json_reply(query::western_json(
        query::parse_lunar_date(t.segments[3], t.segments[4], t.segments[5], kind), o));
}

Reply month_api(const Target& t) {
    allow_only(t, "/api/v1/month", {"tradition"});
    const tsurphu::Options o = options_of(t);
    return json_reply(query::month_json(query::parse_year_month(t.segments[3]), o));
}

Reply losar_api(const Target& t, const RequestContext& c) {
    allow_only(t, "/api/v1/losar", {"from", "to", "tradition"});
    const tsurphu::Options o = options_of(t);
    const auto from = t.param("from"), to = t.param("to");
    // Without `from`, the next New Year on or after the server's today, as
    // `losar` gives it: the answer changes the day after a New Year.
    const std::string now =
        std::to_string(query::next_new_year(std::chrono::sys_days{c.today}, o));
    const query::YearSpan years = query::losar_years(from ? *from : std::string_view(now), to, o);
    if (years.to - years.from + 1 > max_losar_years)
        throw usage_error("a losar reply gives at most " + std::to_string(max_losar_years) +
                          " New Years; ask for several");
    return json_reply(query::losar_json(years, o), from ? Lifetime::fixed : Lifetime::today);
}

// --- the feed --------------------------------------------------------------------

Reply feed(const Target& t, const RequestContext& c) {
    allow_only(t, "/feeds/observances.ics", {"tradition", "lang", "from", "to", "only"});
    const tsurphu::Options o = options_of(t);
    // lang=en+bo (its '+' may come as a space): each summary and
    // description in both scripts.
    const auto lang = t.param("lang");
    const bool both_scripts = lang && (*lang == "en+bo" || *lang == "en bo");
    const tsurphu::Script script = both_scripts ? tsurphu::Script::latin : feed_script(lang_of(t));
    exports::EventKinds kinds;
    if (const auto only = t.param("only")) {
        try {
            kinds = exports::kinds_of(*only);
        } catch (const usage_error& e) {
            // The export's reason, named as the parameter is here.
            std::string reason = e.what();
            if (reason.rfind("--", 0) == 0) reason.erase(0, 2);
            throw usage_error(reason);
        }
    }
    const sys_days first = tsurphu::first_day(o.tradition);
    // iCalendar's dates end with the year 9999.
    const sys_days last = std::min(tsurphu::last_day(o.tradition), sys_days{exports::last_ics_date});
    const auto from_text = t.param("from"), to_text = t.param("to");
    sys_days from, to;
    if (from_text || to_text) {
        if (!from_text || !to_text) throw usage_error("from and to go together");
        from = sys_days{query::parse_date(*from_text)};
        to = sys_days{query::parse_date(*to_text)};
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
                          [&body](std::string_view bytes) { body += bytes; }, kinds, both_scripts);
    // The export's calendar, as one to subscribe to: refreshed daily.
    const exports::IcsWriter writer(o.tradition, c.stamp, script, both_scripts);
    const std::string head = writer.head();
    if (body.compare(0, head.size(), head) == 0) body.replace(0, head.size(), writer.feed_head());
    // The time stamps are those of today (see responder.cpp).
    return {200, std::string(ics_type), std::move(body), Lifetime::today, {}};
}

// --- the pages -------------------------------------------------------------------

PageContext page_context(const Target& t, const RequestContext& c) {
    PageContext p;
    p.tradition = options_of(t).tradition;
    p.lang = lang_of(t);
    p.today = c.today;
    p.authority = c.authority;
    p.scheme = c.scheme;
    p.feed_losar = t.param(feed_choices[0]).has_value();
    p.feed_festivals = t.param(feed_choices[1]).has_value();
    p.feed_practice = t.param(feed_choices[2]).has_value();
    if (const auto feed = t.param("feed")) {
        if (*feed != "en" && *feed != "bo")
            throw usage_error("feed: unknown script '" + std::string(*feed) + "' (use en or bo)");
        p.feed_lang = *feed == "bo" ? "bo" : "en";
    }
    return p;
}

Reply page(const Target& t, const RequestContext& c) {
    const std::string& kind = t.segments[0];
    allow_only(t, kind.empty() ? "/" : "/" + kind,
               {"tradition", "lang", "losar", "festivals", "practice", "feed"});
    PageContext p = page_context(t, c);
    if (kind.empty()) {
        p.mark_today = true;
        return html_reply(month_page(c.today.year() / c.today.month(), p), Lifetime::today);
    }
    const std::string& text = t.segments[1];
    if (kind == "month") return html_reply(month_page(query::parse_year_month(text), p));
    if (kind == "day" && text == "today") return html_reply(day_page(c.today, p), Lifetime::today);
    if (kind == "day") return html_reply(day_page(query::parse_date(text), p));
    const print::YearRange r = print::printable_years(p.tradition);
    return html_reply(year_page(query::parse_number(text, "year", r.first, r.last), p));
}

// The pages' jump: the month's page, by its year and month.
Reply jump(const Target& t) {
    allow_only(t, "/month", {"year", "month", "tradition", "lang"});
    const auto y = t.param("year"), m = t.param("month");
    if (!y || !m) throw usage_error("give year and month");
    const int32_t year = query::parse_number(*y, "year", 1, 99999);
    const int32_t month = query::parse_number(*m, "month", 1, 12);
    const tsurphu::Options o = options_of(t);
    const std::string_view lang = lang_of(t);
    char path[32];
    std::snprintf(path, sizeof path, "/month/%04d-%02d", static_cast<int>(year), static_cast<int>(month));
    std::string to = path;
    std::string q;
    if (o.tradition != tsurphu::Tradition::tsurphu) q += "tradition=" + std::string(tsurphu::name(o.tradition));
    if (!lang.empty()) q += (q.empty() ? "lang=" : "&lang=") + std::string(lang);
    if (!q.empty()) to += "?" + q;
    Reply r{303, std::string(html_type), {}, Lifetime::none, to};
    r.body = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" + to +
             "</title></head><body><main><a href=\"" + to + "\">" + to + "</a></main></body></html>\n";
    return r;
}

// `size` counts the whole path, `prefix` only its fixed start. With {"api", "v1", "day"} and 4,
// the fourth segment is free, and the handler may read segments[3] without a check of its own.
bool is(const Target& t, std::initializer_list<std::string_view> prefix, size_t size) {
    // The second test keeps std::equal from reading past the segments.
    if (t.segments.size() != size || t.segments.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), t.segments.begin());
}

}  // namespace

Reply error_reply(int status, std::string_view reason, bool html) {
    if (html) return {status, std::string(html_type), error_page(status, reason), Lifetime::none, {}};
    nlohmann::ordered_json j;
    j["error"] = std::string(reason);
    // The reason may quote a client's text, which the target's reading
    // has checked to be UTF-8; any other byte is replaced all the same.
    return {status, std::string(json_type),
            j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n",
            Lifetime::none, {}};
}

Reply answer(const Target& t, const RequestContext& c) {
    // The API and the feed are read by programs: their errors are JSON.
    const bool html = t.segments[0] != "api" && t.segments[0] != "feeds";
    try {
        if (is(t, {"api", "v1", "day"}, 4)) return day_api(t, c);
        if (is(t, {"api", "v1", "western"}, 6)) return western_api(t);
        if (is(t, {"api", "v1", "month"}, 4)) return month_api(t);
        if (is(t, {"api", "v1", "losar"}, 3)) return losar_api(t, c);
        if (is(t, {"feeds", "observances.ics"}, 2)) return feed(t, c);
        if (is(t, {""}, 1) || is(t, {"month"}, 2) || is(t, {"year"}, 2) || is(t, {"day"}, 2))
            return page(t, c);
        if (is(t, {"month"}, 1)) return jump(t);
        if (is(t, {"api", "v1", "openapi.json"}, 3)) return fixed_text(t, json_type, openapi_json);
        if (is(t, {"robots.txt"}, 1)) return fixed_text(t, text_type, robots_txt);
        if (is(t, {"healthz"}, 1)) {
            Reply r = fixed_text(t, text_type, "ok\n");
            r.lifetime = Lifetime::none;
            return r;
        }
        return error_reply(404, "no such page", html);
    } catch (const usage_error& e) {
        return error_reply(400, e.what(), html);
    } catch (const tsurphu::range_error& e) {
        return error_reply(400, e.what(), html);
    } catch (const tsurphu::date_error& e) {
        return error_reply(400, e.what(), html);
    }
}

}  // namespace serve
