// SPDX-License-Identifier: MIT
#include "print/labels.h"

#include <array>

namespace print {

namespace {

// In the order of std::chrono::weekday's C encoding, Sunday first.
constexpr std::array<std::string_view, 7> tibetan_weekday_names = {
    "Nyima", "Dawa", "Mingmar", "Lhakpa", "Phurbu", "Pasang", "Penpa"};

}  // namespace

std::string_view tibetan_weekday_name(std::chrono::weekday w) {
    return tibetan_weekday_names[w.c_encoding() % 7];
}

bool same_tibetan_month(const tsurphu::Day& a, const tsurphu::Day& b) {
    return a.tibetan_year == b.tibetan_year && a.month == b.month && a.month_kind == b.month_kind;
}

std::string tibetan_month(int32_t month, tsurphu::MonthKind kind) {
    std::string s;
    if (kind != tsurphu::MonthKind::normal) {
        s += tsurphu::name(kind);
        s += ' ';
    }
    s += "month ";
    s += std::to_string(month);
    return s;
}

std::vector<std::string> tibetan_span(const std::vector<const tsurphu::Day*>& days) {
    std::vector<std::string> years;
    const tsurphu::Day* last = nullptr;
    for (const tsurphu::Day* d : days) {
        if (last && same_tibetan_month(*last, *d)) continue;
        if (!last || last->tibetan_year != d->tibetan_year) {
            years.emplace_back(d->year_name);
            years.back() += " year " + std::to_string(d->tibetan_year) + ": ";
        } else {
            years.back() += ", ";
        }
        years.back() += tibetan_month(d->month, d->month_kind);
        last = d;
    }
    return years;
}

std::string month_start_label(const tsurphu::Day& day) {
    std::string s = tibetan_month(day.month, day.month_kind) + " begins";
    s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

std::vector<std::string> tibetan_span_bo(const std::vector<const tsurphu::Day*>& days) {
    using tsurphu::Script;
    std::vector<std::string> years;
    const tsurphu::Day* last = nullptr;
    for (const tsurphu::Day* d : days) {
        if (last && same_tibetan_month(*last, *d)) continue;
        const tsurphu::Names n = tsurphu::names(*d, Script::tibetan);
        if (!last || last->tibetan_year != d->tibetan_year) {
            years.emplace_back(n.year_name);
            years.back() += ' ';
            years.back() += tsurphu::digits(d->tibetan_year, Script::tibetan);
            years.back() += ": ";
        } else {
            years.back() += "\u0F0D ";  // the shad
        }
        years.back() += n.month;
        if (!n.month_kind.empty()) {
            years.back() += ' ';
            years.back() += n.month_kind;
        }
        last = d;
    }
    return years;
}

std::string month_start_label_bo(const tsurphu::Day& day, bool with_name) {
    const tsurphu::Names n = tsurphu::names(day, tsurphu::Script::tibetan);
    std::string s(n.month);
    for (const std::string_view part : {n.month_kind, with_name ? n.month_name : ""}) {
        if (part.empty()) continue;
        s += ' ';
        s += part;
    }
    return s;
}

std::string tradition_bo(tsurphu::Tradition t) {
    return std::string(bo::calendar) + std::string(bo::shad) + " " +
           std::string(t == tsurphu::Tradition::phugpa ? bo::phugpa_tradition
                                                       : bo::tsurphu_tradition);
}

}  // namespace print
