// Placeholder until the lookups land: every lookup reports that it is not
// available yet.
#include <tsurphu/calendar.h>

namespace tsurphu {

std::string_view name(Tradition t) noexcept {
    return t == Tradition::phugpa ? "phugpa" : "tsurphu";
}
std::string_view name(MonthKind k) noexcept {
    switch (k) {
        case MonthKind::intercalary: return "intercalary";
        case MonthKind::delayed: return "delayed";
        default: return "normal";
    }
}
std::string_view name(DayKind k) noexcept {
    switch (k) {
        case DayKind::first: return "first";
        case DayKind::second: return "second";
        default: return "normal";
    }
}
std::optional<Tradition> parse_tradition(std::string_view text) noexcept {
    if (text == "tsurphu") return Tradition::tsurphu;
    if (text == "phugpa") return Tradition::phugpa;
    return std::nullopt;
}
std::vector<std::string_view> note_list(const Day& day) {
    std::vector<std::string_view> notes;
    std::string_view rest = day.notes;
    while (!rest.empty()) {
        const size_t comma = rest.find(", ");
        notes.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 2);
    }
    return notes;
}
std::string_view version() noexcept {
    return TSURPHU_VERSION;
}

}  // namespace tsurphu
