// SPDX-License-Identifier: MIT
// The NUL-terminated copies of the library's names (capi/c_names.h).  The
// names are views of static tables, so a view's address and length find
// its copy; the table holds a few hundred entries at most and is never
// freed (it must outlive every thread that holds a name).
#include "capi/c_names.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace tsurphu::capi {

namespace {

struct ViewKey {
    const char* data;
    size_t size;
    bool operator==(const ViewKey&) const = default;
};

struct ViewHash {
    size_t operator()(const ViewKey& k) const noexcept {
        return std::hash<const void*>{}(k.data) ^ (k.size * 0x9e3779b97f4a7c15u);
    }
};

struct Table {
    std::shared_mutex lock;
    std::unordered_map<ViewKey, std::unique_ptr<std::string>, ViewHash> copies;
};

Table& table() {
    static Table* t = new Table;  // never destroyed: names outlive exit handlers
    return *t;
}

}  // namespace

const char* c_name(std::string_view name) {
    if (name.empty()) return "";
    Table& t = table();
    const ViewKey key{name.data(), name.size()};
    {
        std::shared_lock read(t.lock);
        if (const auto it = t.copies.find(key); it != t.copies.end()) return it->second->c_str();
    }
    std::unique_lock write(t.lock);
    auto& copy = t.copies[key];
    if (!copy) copy = std::make_unique<std::string>(name);
    return copy->c_str();
}

}  // namespace tsurphu::capi
