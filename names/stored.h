// SPDX-License-Identifier: MIT
// A table of names kept as fixed-size texts side by side, so that a view of
// one of its entries tells its index by its address alone: the day object
// carries its names as views into such tables, and the Tibetan form of a
// name is found at the same index without reading the English text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "names/text.h"

namespace tsurphu::core::names {

// The words as texts of N bytes each.
template <size_t N, size_t K>
constexpr std::array<ShortText<N>, K> stored(const std::array<std::string_view, K>& words) {
    std::array<ShortText<N>, K> t{};
    for (size_t i = 0; i < K; ++i) t[i].append(words[i]);
    return t;
}

// Views of the entries of a table that lives for the whole program.
template <class T, size_t K>
constexpr std::array<std::string_view, K> views_of(const std::array<T, K>& store) {
    std::array<std::string_view, K> v{};
    for (size_t i = 0; i < K; ++i) v[i] = store[i].view();
    return v;
}

// The index of the entry of `store` (count entries of type T from `first`)
// that `v` views, whole or its beginning, or -1 when `v` views none of them (an empty view, or a
// text of the caller's own).
template <class T>
int index_by_address(const T* first, size_t count, std::string_view v) {
    if (v.empty()) return -1;
    const auto at = reinterpret_cast<std::uintptr_t>(v.data());
    const auto base = reinterpret_cast<std::uintptr_t>(first);
    if (at < base) return -1;
    const size_t i = (at - base) / sizeof(T);
    if (i >= count || first[i].bytes.data() != v.data() || v.size() > first[i].size) return -1;
    return static_cast<int>(i);
}
template <class T, size_t K>
int index_by_address(const std::array<T, K>& store, std::string_view v) {
    return index_by_address(store.data(), K, v);
}

}  // namespace tsurphu::core::names
