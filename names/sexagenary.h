// SPDX-License-Identifier: MIT
// "Element-gender-animal" for every element, gender and animal: the English
// names of years and of months, by sexagenary_index, as names/tibetan.h
// indexes their Tibetan forms.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "arith/residue.h"
#include "names/name_tables.h"
#include "names/text.h"

namespace tsurphu::core::names {

constexpr size_t sexagenary_index(int32_t e, int32_t g, int32_t a) {
    return static_cast<size_t>((residue(e, 5) * 2 + residue(g, 2)) * 12 + residue(a, 12));
}

inline constexpr auto sexagenary_en = [] {
    std::array<ShortText<24>, 5 * 2 * 12> t{};
    for (size_t e = 0; e < 5; ++e)
        for (size_t g = 0; g < 2; ++g)
            for (size_t a = 0; a < 12; ++a)
                t[(e * 2 + g) * 12 + a] =
                    joined<24>({five_elements[e], "-", gender_names[g], "-", animal_names[a]});
    return t;
}();

}  // namespace tsurphu::core::names
