// SPDX-License-Identifier: MIT
// Writes every Tibetan name the program has, one per line, for the checks
// in this folder to read with their own EWTS reader and hunspell:
//
//     TABLE <TAB> NAME AS THE TABLES WRITE IT <TAB> WYLIE <TAB> TIBETAN
//
// The second column is the English (or the calendar files' Wylie) the name
// stands beside; the third is the Wylie the Tibetan is read from, numbers
// in decimal digits.  Composed names (years, months, element pairs, lunar
// days, notes) are written from the parts the library composes them of.
#include <cstdio>
#include <string>
#include <string_view>

#include "names/tibetan.h"
#include "names/name_tables.h"

namespace {

void line(std::string_view table, std::string_view shown, std::string_view wylie,
          std::string_view tibetan) {
    std::printf("%.*s\t%.*s\t%.*s\t%.*s\n", static_cast<int>(table.size()), table.data(),
                static_cast<int>(shown.size()), shown.data(), static_cast<int>(wylie.size()),
                wylie.data(), static_cast<int>(tibetan.size()), tibetan.data());
}

template <size_t K, size_t N>
void table(std::string_view name, const std::array<std::string_view, K>& shown,
           const std::array<std::string_view, K>& wylie, const std::array<names::Text<N>, K>& bo) {
    for (size_t i = 0; i < K; ++i) line(name, shown[i], names::spelled(wylie[i]), bo[i].view());
}

std::string joined(std::initializer_list<std::string_view> parts, std::string_view sep) {
    std::string s;
    for (std::string_view p : parts) {
        if (!s.empty()) s += sep;
        s += p;
    }
    return s;
}

}  // namespace

int main() {
    table("five_elements", five_elements, names::five_elements_wylie, names::five_elements_bo);
    table("four_elements", four_elements, names::four_elements_wylie, names::four_elements_bo);
    table("genders", gender_names, names::genders_wylie, names::genders_bo);
    table("animals", animal_names, names::animals_wylie, names::animals_bo);
    const std::array<std::string_view, 7> weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
    table("weekdays", weekdays, names::weekdays_wylie, names::weekdays_bo);
    std::array<std::string, 12> month_numbers;
    std::array<std::string_view, 12> month_keys;
    for (size_t m = 0; m < 12; ++m) month_keys[m] = month_numbers[m] = "month " + std::to_string(m + 1);
    table("months", month_keys, names::months_wylie, names::months_bo);
    table("mansions", mansion_names, mansion_names, names::mansions_bo);
    table("yogas", yoga_names, yoga_names, names::yogas_bo);
    table("karanas", karana_names, karana_names, names::karanas_bo);
    table("trigrams", trigram_names, trigram_names, names::trigrams_bo);

    line("words", "year", names::year_word_wylie, names::year_word_bo.view());
    line("words", "New Year", names::new_year_wylie, names::new_year_bo.view());
    line("words", "intercalary month", names::intercalary_wylie, names::intercalary_bo.view());
    line("words", "doubled lunar day", names::doubled_day_wylie, names::doubled_day_bo.view());
    line("words", "omitted lunar day", names::omitted_day_wylie, names::omitted_day_bo.view());
    line("words", "royal year", names::royal_year_wylie, names::royal_year_bo.view());
    line("words", "rab byung", names::rabjung_wylie, names::rabjung_bo.view());

    for (size_t e = 0; e < 5; ++e)
        for (size_t g = 0; g < 2; ++g)
            for (size_t a = 0; a < 12; ++a) {
                const std::string shown =
                    joined({five_elements[e], gender_names[g], animal_names[a]}, "-");
                const std::string wylie = joined(
                    {names::five_elements_wylie[e], names::genders_wylie[g], names::animals_wylie[a]},
                    " ");
                const size_t i = (e * 2 + g) * 12 + a;
                line("month_names", shown, wylie, names::month_names_bo[i].view());
                line("year_names", shown, wylie + " lo", names::year_names_bo[i].view());
            }
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = 0; b < 4; ++b)
            line("element_pairs", joined({four_elements[a], four_elements[b]}, "-"),
                 joined({names::four_elements_wylie[a], names::four_elements_wylie[b]}, " "),
                 names::element_pairs_bo[a][b].view());
    for (int d = 1; d <= 30; ++d)
        line("lunar_days", "lunar day " + std::to_string(d), "tshes " + std::to_string(d),
             names::lunar_days_bo[static_cast<size_t>(d)].view());
    for (const names::Festival& f : names::festivals)
        line("festivals", std::to_string(f.month) + "/" + std::to_string(f.day), f.wylie,
             names::festivals_bo[static_cast<size_t>(f.month)][static_cast<size_t>(f.day)].view());
    for (const names::MonthlyName& m : names::monthly_days_wylie)
        line("practice_days", std::to_string(m.day), m.wylie,
             names::monthly_days_bo[static_cast<size_t>(m.day)].view());
    // Each day's notes, one marking per line: the joined note is the
    // markings in order with names::note_separator_bo.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 30; ++d) {
            std::string wylie, bo;
            for (int k = 0; k < names::marking_count; ++k) {
                if (!names::marked(m, d, k)) continue;
                if (!wylie.empty()) wylie += ", ";
                wylie += names::marking_name(m, k);
            }
            if (wylie.empty()) continue;
            line("notes", std::to_string(m) + "/" + std::to_string(d), wylie,
                 names::notes_bo[static_cast<size_t>(m - 1)][static_cast<size_t>(d)].view());
        }
    return std::ferror(stdout) ? 1 : 0;
}
