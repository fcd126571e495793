// SPDX-License-Identifier: MIT
#include "export/day_rows.h"

#include <charconv>
#include <cstring>

#include "export/csv.h"
#include "formats/day_json.h"

namespace exports {

namespace {

// Room for an int32_t and its comma.
constexpr size_t number_room = 12;

// The longest int32_t, -2147483648, takes 11 characters, so the conversion cannot run out of its
// 12 and the error code is not looked at.
char* number(char* out, int32_t v) {
    return std::to_chars(out, out + number_room, v).ptr;
}

// 1..99, the numbers of months and lunar days, without the general
// conversion.
char* small_number(char* out, int32_t v) {
    // Values outside 0..99 take the general conversion, so the result is right for every int32_t.
    // Within the range, 7 writes only "7", and 29 writes '2' and then '9'.
    if (v < 0 || v > 99) return number(out, v);
    if (v >= 10) *out++ = static_cast<char>('0' + v / 10);
    *out++ = static_cast<char>('0' + v % 10);
    return out;
}

// For names that may hold a comma or a quote: write_csv_field quotes them when needed.
char* text(char* out, std::string_view t) {
    return write_csv_field(out, t);
}

// The names of weekdays, kinds and years: letters and hyphens, never
// quoted.
char* plain(char* out, std::string_view t) {
    // Copies without looking for characters to quote, so a text holding a comma would shift the
    // columns after it.
    std::memcpy(out, t.data(), t.size());
    return out + t.size();
}

}  // namespace

// An upper bound, not the exact size: each text counts as if every byte were doubled and quoted,
// and each omitted day gets number_room, its space included. The closing 16 is the 14 commas
// between the 15 columns plus CR LF. write_row checks no bounds, so a column added there needs its
// room in both overloads.
size_t day_row_room(const tsurphu::Day& day) {
    return formats::iso_date_room + 4 * number_room + day.omitted.size() * number_room +
           csv_field_room(formats::weekday_name(day.weekday)) + csv_field_room(day.year_name) +
           csv_field_room(tsurphu::name(day.month_kind)) +
           csv_field_room(tsurphu::name(day.day_kind)) + csv_field_room(day.mansion) +
           csv_field_room(day.yoga) + csv_field_room(day.karana) + csv_field_room(day.festival) +
           csv_field_room(day.notes) + 16;
}

namespace {

// The names a row gives, in either script.
struct RowNames {
    // Both write_day_row functions fill these by position, so the order of the members matters.
    // They are views and own nothing; the day or names behind them must last through write_row.
    std::string_view weekday, year_name, mansion, yoga, karana, festival, notes;
};

// The order of the writes is the order of day_csv_header, and the two must change together. Month
// kind and day kind come from the day itself, so they read the same in either script.
char* write_row(char* out, const tsurphu::Day& day, const RowNames& names) {
    out = formats::iso_date_to(out, day.western);
    *out++ = ',';
    out = text(out, names.weekday);
    *out++ = ',';
    out = number(out, day.julian_day);
    *out++ = ',';
    out = number(out, day.tibetan_year);
    *out++ = ',';
    out = text(out, names.year_name);
    *out++ = ',';
    out = small_number(out, day.month);
    *out++ = ',';
    out = plain(out, tsurphu::name(day.month_kind));
    *out++ = ',';
    out = small_number(out, day.lunar_day);
    *out++ = ',';
    out = plain(out, tsurphu::name(day.day_kind));
    *out++ = ',';
    // Days 8 and 9 become "8 9", which needs no quotes as a space is not a quoting character; with
    // none omitted the field stays empty between its commas.
    for (size_t i = 0; i < day.omitted.size(); ++i) {
        if (i > 0) *out++ = ' ';
        out = small_number(out, day.omitted[i]);
    }
    *out++ = ',';
    out = text(out, names.mansion);
    *out++ = ',';
    out = text(out, names.yoga);
    *out++ = ',';
    out = text(out, names.karana);
    *out++ = ',';
    out = text(out, names.festival);
    *out++ = ',';
    out = text(out, names.notes);
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

}  // namespace

char* write_day_row(char* out, const tsurphu::Day& day) {
    return write_row(out, day,
                     {formats::weekday_name(day.weekday), day.year_name, day.mansion, day.yoga,
                      day.karana, day.festival, day.notes});
}

// Measures the names that will really be written, whose byte lengths can differ from those in day,
// so it must be paired with the write_day_row that takes names.
size_t day_row_room(const tsurphu::Day& day, const tsurphu::Names& names) {
    return formats::iso_date_room + 4 * number_room + day.omitted.size() * number_room +
           csv_field_room(names.weekday) + csv_field_room(names.year_name) +
           csv_field_room(tsurphu::name(day.month_kind)) +
           csv_field_room(tsurphu::name(day.day_kind)) + csv_field_room(names.mansion) +
           csv_field_room(names.yoga) + csv_field_room(names.karana) +
           csv_field_room(names.festival) + csv_field_room(names.notes) + 16;
}

char* write_day_row(char* out, const tsurphu::Day& day, const tsurphu::Names& names) {
    return write_row(out, day,
                     {names.weekday, names.year_name, names.mansion, names.yoga, names.karana,
                      names.festival, names.notes});
}

}  // namespace exports
