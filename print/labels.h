// SPDX-License-Identifier: MIT
// The words on the pages: the Tibetan weekdays, the Tibetan months a page
// spans, and the label of a month's first day.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <tsurphu/calendar.h>

#include "names/labels.h"

namespace print {

// The Tibetan name of the weekday: "Nyima" for Sunday, the day of the sun,
// with which the weeks of the pages begin.
std::string_view tibetan_weekday_name(std::chrono::weekday w);

// Whether two civil days belong to the same Tibetan month (the two halves
// of a doubled month are two months).
bool same_tibetan_month(const tsurphu::Day& a, const tsurphu::Day& b);

// "month 1", "intercalary month 6", "delayed month 6".
std::string tibetan_month(int32_t month, tsurphu::MonthKind kind);

// The Tibetan years and months the civil days `days` (in order) belong to,
// one text per year: "Wood-female-Snake year 2025: month 11, month 12",
// "Fire-male-Horse year 2026: month 1"; in Tibetan script
// "ཤིང་མོ་སྦྲུལ་ལོ ༢༠༢༥: ཟླ་བ་བཅུ་གཅིག་པ། ཟླ་བ་བཅུ་གཉིས་པ".
std::vector<std::string> tibetan_span(const std::vector<const tsurphu::Day*>& days,
                                      tsurphu::Script script);

// The first civil day of a Tibetan month: "Month 1 begins",
// "Intercalary month 6 begins"; in Tibetan script "ཟླ་བ་དང་པོ ལྕགས་ཕོ་སྟག", the month
// (and ཟླ་ལྷག in an intercalary month), and its name when `with_name` (the
// English label has no name).
std::string month_start_label(const tsurphu::Day& day, tsurphu::Script script,
                              bool with_name = false);

// A Tibetan month on the opening page, from its first civil day:
// "Month 1 of Fire-male-Horse year 2026 (Iron-male-Tiger)", ", doubled"
// after a doubled one; in Tibetan "མེ་ཕོ་རྟ་ལོ ཟླ་བ་དང་པོ ལྕགས་ཕོ་སྟག".
std::string month_row_name(const tsurphu::Day& first, tsurphu::Script script);

// The New Year of Tibetan year `year` on civil day `day`, for the opening
// page: "New Year (Losar) of Fire-male-Horse year 2026: Wed 18 Feb";
// "ལོ་གསར མེ་ཕོ་རྟ་ལོ ༢༠༢༦། 2026-02-18 གཟའ་ལྷག་པ".
std::string new_year_line(const tsurphu::Day& day, int32_t year, tsurphu::Script script);

// Words of the pages in Tibetan script, for the pages wholly in Tibetan:
// the label table's (names/labels.h), read at compile time.
namespace bo {
using tsurphu::core::names::Label;
constexpr std::string_view word(Label l) {
    return tsurphu::core::names::labels_bo[static_cast<size_t>(l)].view();
}
inline constexpr std::string_view calendar = word(Label::tibetan_calendar);
inline constexpr std::string_view tsurphu_tradition = word(Label::tsurphu);
inline constexpr std::string_view phugpa_tradition = word(Label::phugpa);
inline constexpr std::string_view month = word(Label::month);
inline constexpr std::string_view lunar_day = word(Label::lunar_day);
inline constexpr std::string_view festival = word(Label::festival);
inline constexpr std::string_view first_of_two = word(Label::first_of_two);
inline constexpr std::string_view second_of_two = word(Label::second_of_two);
inline constexpr std::string_view today = word(Label::today);
inline constexpr std::string_view shad = tsurphu::core::names::shad;
}  // namespace bo

// The almanac lines of a day: its mansion and element pair; the lunar
// day's animal, trigram and nine-number; and its notes, when it has any
// (none at all for a day without almanac names).  The parts of a line are
// joined by a middle dot in Latin letters, by the shad in Tibetan.
std::vector<std::string> almanac_lines(const tsurphu::Day& day, tsurphu::Script script);

// "Tibetan calendar, Tsurphu tradition"; in Tibetan བོད་ཀྱི་ལོ་ཐོ། མཚུར་ལུགས.
std::string tradition_line(tsurphu::Tradition t, tsurphu::Script script);

}  // namespace print
