// SPDX-License-Identifier: MIT
#include "formats/day_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "formats/day_text.h"
#include "formats/plain_run.h"
#include "names/labels.h"
#include "names/western_names.h"

using namespace tsurphu::core;

namespace formats {

namespace {

// A text the tradition gives, or null where it gives none.
nlohmann::ordered_json text_or_null(std::string_view text) {
    if (text.empty()) return nullptr;
    return std::string(text);
}

// Each part of `joined` between `separator`s, in order (none for "").
template <class Each>
void each_part(std::string_view joined, std::string_view separator, Each&& each) {
    // The separator must not be empty, or find would match at 0 and the loop would never end. "a,
    // b" split at ", " hands on "a", then "b". The break has to come before remove_prefix, since
    // npos plus the separator's size would wrap. A text that ends in a separator gives no empty
    // last part.
    while (!joined.empty()) {
        const size_t at = joined.find(separator);
        each(joined.substr(0, at));
        if (at == std::string_view::npos) break;
        joined.remove_prefix(at + separator.size());
    }
}

}  // namespace

// day_fields and tibetan_fields split the joined notes at this text, so it has to match what the
// notes were joined with; otherwise each_part would hand on the whole text as one part.
std::string_view note_separator(tsurphu::Script script) {
    return script == tsurphu::Script::latin ? std::string_view(", ") : names::note_separator_bo;
}

std::string_view tibetan_headline_view(const tsurphu::Day& day, const tsurphu::Names& n) {
    // Clearing the string leaves its memory in place for the next day. Both field writers copy the
    // view at once, before another call can overwrite it.
    thread_local std::string headline;
    headline.clear();
    append_tibetan_headline(headline, day, n, tsurphu::Script::tibetan);
    return headline;
}

std::string_view weekday_name(std::chrono::weekday w) {
    return weekday_full_names[weekday_index_from_sunday(w.c_encoding())];
}

std::string_view weekday_abbrev(std::chrono::weekday w) {
    return weekday_names[weekday_index_from_sunday(w.c_encoding())];
}

std::string_view month_abbrev(std::chrono::month m) {
    // A std::chrono::month can hold 0 or a value above 12, so the index is checked before the
    // table is read; February, 2, is entry 1.
    const unsigned i = static_cast<unsigned>(m);
    return i >= 1 && i <= 12 ? western_months[i - 1] : std::string_view("???");
}

std::string_view month_name(std::chrono::month m) {
    const unsigned i = static_cast<unsigned>(m);
    return i >= 1 && i <= 12 ? western_month_names[i - 1] : std::string_view("???");
}

namespace {

// "00".."99".
constexpr auto digit_pairs = [] {
    std::array<char, 200> t{};
    // The pair for v starts at 2 * v: 47 puts '4' at 94 and '7' at 95.
    for (size_t i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

char* two_digits(char* out, unsigned v) {
    // There is no check here: v has to be below 100, or the copy reads past the table.
    std::memcpy(out, &digit_pairs[2 * v], 2);
    return out + 2;
}

}  // namespace

char* iso_date_to(char* out, std::chrono::year_month_day date) {
    int year = static_cast<int>(date.year());
    const auto month = static_cast<unsigned>(date.month());
    const auto day = static_cast<unsigned>(date.day());
    // The bounds on month and day matter as well, for chrono holds values up to 255 in them and
    // two_digits takes none above 99. The year 2024 is written as the pairs 20 and 24.
    if (year >= 0 && year <= 9999 && month <= 99 && day <= 99) {
        // The common case in fixed places: no call, no loop.
        const auto y = static_cast<unsigned>(year);
        out = two_digits(out, y / 100);
        out = two_digits(out, y % 100);
        *out++ = '-';
        out = two_digits(out, month);
        *out++ = '-';
        return two_digits(out, day);
    }
    // The year in at least four characters, as printf's "%04d".
    auto width = 4;
    // The minus sign counts towards the four characters, so year -5 has a width of 3 and comes out
    // as "-005".
    if (year < 0) {
        *out++ = '-';
        year = -year;
        --width;
    }
    // A chrono year has at most five digits, and the sign is already written. to_chars adds no
    // terminating zero, so the returned end marks the length.
    char digits[8];
    char* end = std::to_chars(digits, digits + sizeof digits, year).ptr;
    for (auto n = end - digits; n < width; ++n) *out++ = '0';
    out = std::copy(digits, end, out);
    // The remainder by 10 keeps each of these fields at two digits even for an invalid month or
    // day, so the length stays within iso_date_room.
    const auto two = [&](unsigned v) {
        *out++ = '-';
        *out++ = static_cast<char>('0' + v / 10 % 10);
        *out++ = static_cast<char>('0' + v % 10);
    };
    two(static_cast<unsigned>(date.month()));
    two(static_cast<unsigned>(date.day()));
    return out;
}

std::string iso_date(std::chrono::year_month_day date) {
    char buf[iso_date_room];
    return std::string(buf, iso_date_to(buf, date));
}

namespace {

// day_fields into an object.
class ObjectBuilder {
  public:
    // The value may start as null: storing the first key turns it into an object. ordered_json
    // keeps keys in the order they are added, so the order of calls is the order of the output.
    explicit ObjectBuilder(nlohmann::ordered_json& j) : j_(j) {}
    void text(Key key, std::string_view v) { j_[std::string(key.name())] = std::string(v); }
    void text_or_null(Key key, std::string_view v) { j_[std::string(key.name())] = null_if_empty(v); }
    void number(Key key, int32_t v) { j_[std::string(key.name())] = v; }
    void number_or_null(Key key, int32_t v) {
        if (v == 0)
            j_[std::string(key.name())] = nullptr;
        else
            j_[std::string(key.name())] = v;
    }
    void flag(Key key, bool v) { j_[std::string(key.name())] = v; }
    void numbers(Key key, const std::vector<int32_t>& v) { j_[std::string(key.name())] = v; }
    void texts(Key key, std::string_view joined, std::string_view separator) {
        // Starting from an array makes a text without parts come out as [] and not as null.
        auto a = nlohmann::ordered_json::array();
        each_part(joined, separator, [&a](std::string_view t) { a.push_back(std::string(t)); });
        j_[std::string(key.name())] = std::move(a);
    }
    template <class Fill>
    void object(Key key, Fill&& fill) {
        nlohmann::ordered_json o = nlohmann::ordered_json::object();
        ObjectBuilder b(o);
        fill(b);
        j_[std::string(key.name())] = std::move(o);
    }

  private:
    static nlohmann::ordered_json null_if_empty(std::string_view v) {
        // The member text_or_null hides the free function of that name here, hence the qualified
        // call.
        return ::formats::text_or_null(v);
    }
    nlohmann::ordered_json& j_;
};

// day_fields as the bytes nlohmann::json::dump() gives the object: no
// space, strings with '"', '\\' and the control characters escaped (the
// short forms where JSON has them, else \u00xx), every other byte as it is.
class LineWriter {
  public:
    explicit LineWriter(std::string& out) : out_(out) {}
    void text(Key key, std::string_view v) {
        put_key(key);
        put_string(v);
    }
    void text_or_null(Key key, std::string_view v) {
        put_key(key);
        if (v.empty())
            out_ += "null";
        else
            put_string(v);
    }
    void number(Key key, int32_t v) {
        put_key(key);
        put_number(v);
    }
    void number_or_null(Key key, int32_t v) {
        if (v == 0) {
            // The key is written in this branch alone, because number() writes its own.
            put_key(key);
            out_ += "null";
        } else {
            number(key, v);
        }
    }
    void flag(Key key, bool v) {
        put_key(key);
        out_ += v ? "true" : "false";
    }
    void numbers(Key key, const std::vector<int32_t>& v) {
        put_key(key);
        out_ += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out_ += ',';
            put_number(v[i]);
        }
        out_ += ']';
    }
    void texts(Key key, std::string_view joined, std::string_view separator) {
        put_key(key);
        out_ += '[';
        bool first = true;
        each_part(joined, separator, [&](std::string_view t) {
            if (!first) out_ += ',';
            first = false;
            put_string(t);
        });
        out_ += ']';
    }
    template <class Fill>
    void object(Key key, Fill&& fill) {
        put_key(key);
        // The inner writer appends to the same string but has its own first_, so its first key
        // opens a new brace while the outer object carries on with commas.
        LineWriter inner(out_);
        fill(inner);
        inner.end();
    }
    // The opening brace comes with the first key, so an object without fields still needs both.
    // Nothing closes the object by itself: end() must follow the last field, once.
    void end() { out_ += first_ ? "{}" : "}"; }

  private:
    // The key and its colon in one copy; the object's first key takes the
    // place of the comma with the brace.
    void put_key(Key key) {
        const std::string_view text = key.text();
        if (first_) {
            out_ += '{';
            // Skips the comma that starts the key's text: ,"western": becomes {"western":.
            out_.append(text.data() + 1, text.size() - 1);
            first_ = false;
        } else {
            out_.append(text.data(), text.size());
        }
    }
    void put_number(int32_t v) {
        // The longest value, -2147483648, takes 11 characters.
        char digits[12];
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
    }
    void put_string(std::string_view v) {
        out_ += '"';
        // Eight bytes at a time while none needs escaping (most texts, and
        // the long Tibetan ones, need none); the rest byte by byte.
        size_t start = 0;
        // This loop writes nothing; it just finds where the byte-by-byte search has to begin. With
        // a quote at byte 10 of 20, it stops with start at 8, the loop below copies bytes 0 to 9,
        // and plain becomes 11.
        for (; start + 8 <= v.size(); start += 8) {
            uint64_t w;
            std::memcpy(&w, v.data() + start, 8);
            // a control character, a quote or a backslash
            if (some_byte_below<0x20>(w) || some_byte_of<'"', '\\'>(w)) break;
        }
        size_t plain = 0;  // start of the bytes not yet written
        for (size_t i = start; i < v.size(); ++i) {
            // Where char is signed, the bytes of Tibetan UTF-8 would be negative and pass for
            // control characters without this cast.
            const auto c = static_cast<unsigned char>(v[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            out_.append(v.data() + plain, i - plain);
            plain = i + 1;
            switch (c) {
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                case '\b':
                    out_ += "\\b";
                    break;
                case '\f':
                    out_ += "\\f";
                    break;
                case '\n':
                    out_ += "\\n";
                    break;
                case '\r':
                    out_ += "\\r";
                    break;
                case '\t':
                    out_ += "\\t";
                    break;
                default: {
                    constexpr char hex[] = "0123456789abcdef";
                    const char u[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                    out_.append(u, sizeof u);
                }
            }
        }
        // Writes what follows the last escape, or the whole text when nothing was escaped.
        out_.append(v.data() + plain, v.size() - plain);
        out_ += '"';
    }

    std::string& out_;
    bool first_ = true;
};

}  // namespace

nlohmann::ordered_json tibetan_json(const tsurphu::Day& day) {
    nlohmann::ordered_json j;
    ObjectBuilder b(j);
    tibetan_fields(day, b);
    return j;
}

nlohmann::ordered_json day_json(const tsurphu::Day& day) {
    nlohmann::ordered_json j;
    ObjectBuilder b(j);
    day_fields(day, b);
    return j;
}

void day_json_line(const tsurphu::Day& day, std::string& out) {
    // Appends to whatever `out` already holds, so a caller that reuses the string clears it
    // between days.
    LineWriter w(out);
    day_fields(day, w);
    w.end();
    out += '\n';
}

}  // namespace formats
