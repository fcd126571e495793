// SPDX-License-Identifier: MIT
// The columns are filled in two passes: the library's days are walked
// without the GIL into plain buffers (numbers, and views of the library's
// static names), then, with the GIL, the buffers become numpy arrays; a
// name column holds one str object per distinct name, shared by its rows.
#include "frame.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convert.h"
#include "formats/day_json.h"

namespace tsurphu_python {

namespace {

namespace py = pybind11;
using namespace std::chrono;

// Decides which buffer of Column a column fills and which numpy dtype to_array gives it.
enum class Type { date, number, code, flag, name, omitted };

// The columns, in the order of column_defs.
enum class Field {
    // The order is binding: columns_of turns a position in column_defs into a Field by a cast, so
    // "lunar_day" at index 9 must be the tenth name here. A column added to one list goes at the
    // same place in the other.
    western,
    weekday,
    julian_day,
    tibetan_year,
    year_name,
    rabjung,
    rabjung_year,
    month,
    month_kind,
    lunar_day,
    day_kind,
    omitted,
    mansion,
    yoga,
    karana,
    festival,
    notes,
    losar,
    month_name,
    element_pair,
    day_animal,
    trigram,
    nine_number,
    solar_element,
    solar_animal,
    chinese_mansion,
    tradition,
    losar_year,
    royal_year
};

struct ColumnDef {
    const char* name;
    Type type;
};

// Every column frame() can give, in the order of the day's JSON; those of
// `tsurphu export days` are the default.
constexpr std::array<ColumnDef, 29> column_defs = {{
    {"western", Type::date},         {"weekday", Type::name},
    {"julian_day", Type::number},    {"tibetan_year", Type::number},
    {"year_name", Type::name},       {"rabjung", Type::number},
    {"rabjung_year", Type::number},  {"month", Type::number},
    {"month_kind", Type::code},      {"lunar_day", Type::number},
    {"day_kind", Type::code},        {"omitted", Type::omitted},
    {"mansion", Type::name},         {"yoga", Type::name},
    {"karana", Type::name},          {"festival", Type::name},
    {"notes", Type::name},           {"losar", Type::flag},
    {"month_name", Type::name},      {"element_pair", Type::name},
    {"day_animal", Type::name},      {"trigram", Type::name},
    {"nine_number", Type::number},   {"solar_element", Type::name},
    {"solar_animal", Type::name},    {"chinese_mansion", Type::name},
    {"tradition", Type::name},       {"losar_year", Type::number},
    {"royal_year", Type::number},
}};

// Each name must also stand in column_defs, or a call without columns= would raise the error for
// an unknown column.
const std::vector<std::string> default_columns = {
    "western", "weekday",  "julian_day", "tibetan_year", "year_name", "month",    "month_kind",
    "lunar_day", "day_kind", "omitted",  "mansion",      "yoga",      "karana",   "festival",
    "notes"};

// The default serves fields that are not of type number or flag, which add_row does not send here.
// A new numeric column needs its case, or it would read 0 on each row without any error.
int32_t number_of(const tsurphu::Day& d, Field f) {
    switch (f) {
        case Field::julian_day: return d.julian_day;
        case Field::tibetan_year: return d.tibetan_year;
        case Field::rabjung: return d.rabjung;
        case Field::rabjung_year: return d.rabjung_year;
        case Field::month: return d.month;
        case Field::lunar_day: return d.lunar_day;
        case Field::nine_number: return d.nine_number;
        case Field::losar_year: return d.losar_year;
        case Field::royal_year: return tsurphu::royal_year(d.tibetan_year);
        case Field::losar: return d.losar ? 1 : 0;
        default: return 0;
    }
}

// The views outlive the Day: add_row stores them, and to_array reads them after the walk, when the
// day is gone. A field added here must therefore point at text that lasts, not at a string held by
// the Day.
std::string_view name_of(const tsurphu::Day& d, Field f) {
    switch (f) {
        case Field::weekday: return formats::weekday_name(d.weekday);
        case Field::year_name: return d.year_name;
        case Field::mansion: return d.mansion;
        case Field::yoga: return d.yoga;
        case Field::karana: return d.karana;
        case Field::festival: return d.festival;
        case Field::notes: return d.notes;
        case Field::month_name: return d.month_name;
        case Field::element_pair: return d.element_pair;
        case Field::day_animal: return d.day_animal;
        case Field::trigram: return d.trigram;
        case Field::solar_element: return d.solar_element;
        case Field::solar_animal: return d.solar_animal;
        case Field::chinese_mansion: return d.chinese_mansion;
        case Field::tradition: return tsurphu::name(d.tradition);
        default: return {};
    }
}

// One column's buffer; the rows of a missing date hold the zero value.
struct Column {
    // Only the buffer that belongs to the type is filled; the others stay empty. add_row gives
    // each column one entry per day, which keeps the arrays of equal length.
    std::string name;
    Type type;
    Field field;
    std::vector<int64_t> dates;           // days since 1970; NaT for a missing date
    std::vector<int32_t> numbers;         // number, and losar as 0/1
    std::vector<int8_t> codes;            // the kind's index in MONTH_KINDS / DAY_KINDS; -1 missing
    std::vector<std::string_view> names;  // "" is None
    std::vector<std::array<int8_t, 5>> omitted;  // count, then the lunar days
};

// Numpy stores NaT as the smallest int64, so this value passes through the buffers in both
// directions without translation.
constexpr int64_t nat = std::numeric_limits<int64_t>::min();

// Appends one row, or the row of a missing date when d is null. It runs without the GIL, so it
// must touch nothing but C++ memory: no Python object may be made or counted here.
void add_row(std::vector<Column>& columns, const tsurphu::Day* d) {
    for (Column& c : columns) switch (c.type) {
            case Type::date:
                // Days since 1970-01-01, the count datetime64[D] uses: 2 January 1970 is 1.
                c.dates.push_back(d ? sys_days{d->western}.time_since_epoch().count() : nat);
                break;
            case Type::number:
            case Type::flag:
                c.numbers.push_back(d ? number_of(*d, c.field) : 0);
                break;
            case Type::code:
                // The enum's value is used as the code, so the values of MonthKind and DayKind
                // must follow the order of the tuples set in add_frame.
                c.codes.push_back(!d                       ? int8_t{-1}
                                  : c.field == Field::month_kind ? static_cast<int8_t>(d->month_kind)
                                                           : static_cast<int8_t>(d->day_kind));
                break;
            case Type::name:
                c.names.push_back(d ? name_of(*d, c.field) : std::string_view());
                break;
            case Type::omitted: {
                // Slot 0 is the count and the other four hold the lunar days: a day that omits the
                // 14th gives 1, 14, 0, 0, 0. The count is kept in step with the slots filled, and
                // stays 0 for a missing date or a day that omits nothing.
                std::array<int8_t, 5> o{};
                if (d)
                    for (size_t i = 0; i < d->omitted.size() && i < 4; ++i) {
                        o[i + 1] = static_cast<int8_t>(d->omitted[i]);
                        o[0] = static_cast<int8_t>(i + 1);
                    }
                c.omitted.push_back(o);
                break;
            }
        }
}

template <class T>
py::array numbers_array(const std::vector<T>& v, const char* dtype) {
    // The bytes are copied as they are, so the size of T must be the item size of dtype: int64 for
    // datetime64[D], int32 for int32, one byte for bool and int8.
    py::array a(py::dtype(dtype), std::vector<py::ssize_t>{static_cast<py::ssize_t>(v.size())});
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!v.empty()) std::memcpy(a.mutable_data(), v.data(), v.size() * sizeof(T));
    return a;
}

py::array object_array(size_t n) {
    return py::array(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(n)});
}

// Makes Python objects throughout, so the caller must hold the GIL.
py::array to_array(const Column& c) {
    switch (c.type) {
        case Type::date:
            return numbers_array(c.dates, "datetime64[D]");
        case Type::number:
            return numbers_array(c.numbers, "int32");
        case Type::flag: {
            // Narrowed from int32 to one byte each, the width of numpy's bool; the values are
            // already 0 or 1.
            std::vector<uint8_t> b(c.numbers.begin(), c.numbers.end());
            return numbers_array(b, "bool");
        }
        case Type::code:
            return numbers_array(c.codes, "int8");
        case Type::name: {
            py::array a = object_array(c.names.size());
            auto** cells = static_cast<PyObject**>(a.mutable_data());
            // Keyed by the address of the text, which spares hashing the letters of each row. Two
            // views that begin at one address must have the same length, or the second would be
            // given the first one's str.
            std::unordered_map<const char*, py::object> seen;  // the names are static texts
            for (size_t i = 0; i < c.names.size(); ++i) {
                const std::string_view n = c.names[i];
                PyObject* value = Py_None;
                if (!n.empty()) {
                    // The first lookup of a name inserts a null object, which the next line fills;
                    // later rows find it ready.
                    py::object& s = seen[n.data()];
                    if (!s) s = py::str(n.data(), n.size());
                    value = s.ptr();
                }
                // The cell needs a reference of its own, since value is only borrowed from seen or
                // from None, and seen lets go of its references when the case ends. Py_XDECREF
                // then releases what the cell held before and accepts a null cell.
                Py_INCREF(value);
                Py_XDECREF(cells[i]);
                cells[i] = value;
            }
            return a;
        }
        case Type::omitted: {
            py::array a = object_array(c.omitted.size());
            auto** cells = static_cast<PyObject**>(a.mutable_data());
            // One empty tuple is shared by the rows without omitted days, which are given a
            // further reference to it and no new object.
            const py::tuple none;
            for (size_t i = 0; i < c.omitted.size(); ++i) {
                const auto& o = c.omitted[i];
                py::tuple t = none;
                if (o[0] > 0) {
                    t = py::tuple(o[0]);
                    for (int8_t k = 0; k < o[0]; ++k) t[static_cast<size_t>(k)] = py::int_(o[k + 1]);
                }
                // release() hands the reference held by t to the cell, so no Py_INCREF is needed
                // here, unlike for the names.
                PyObject* value = t.release().ptr();
                Py_XDECREF(cells[i]);
                cells[i] = value;
            }
            return a;
        }
    }
    // Each Type returns from its case above; this is reached only by a value outside the enum.
    return py::array();
}

// Keeps the order asked for, which becomes the order of the dict's keys. An empty list gives no
// columns, not the default ones; those are for None. A name given twice is filled twice but ends
// as one key in result().
std::vector<Column> columns_of(const std::optional<std::vector<std::string>>& wanted) {
    std::vector<Column> columns;
    for (const std::string& name : wanted ? *wanted : default_columns) {
        const ColumnDef* def = nullptr;
        for (const ColumnDef& s : column_defs)
            if (name == s.name) def = &s;
        if (def == nullptr) {
            std::string known;
            // The message lists the known names, so that a misspelt column can be put right from
            // the error alone.
            for (const ColumnDef& s : column_defs) known += std::string(known.empty() ? "" : ", ") + s.name;
            throw py::value_error("unknown column '" + name + "': " + known);
        }
        columns.push_back(Column{name, def->type, static_cast<Field>(def - column_defs.data()), {}, {}, {}, {}, {}});
    }
    return columns;
}

// Sets aside room for n rows in the one buffer each column uses, so that long spans do not grow it
// again and again.
void reserve(std::vector<Column>& columns, size_t n) {
    for (Column& c : columns) {
        c.dates.reserve(c.type == Type::date ? n : 0);
        c.numbers.reserve(c.type == Type::number || c.type == Type::flag ? n : 0);
        c.codes.reserve(c.type == Type::code ? n : 0);
        c.names.reserve(c.type == Type::name ? n : 0);
        c.omitted.reserve(c.type == Type::omitted ? n : 0);
    }
}

py::dict result(const std::vector<Column>& columns) {
    py::dict out;
    for (const Column& c : columns) out[py::str(c.name)] = to_array(c);
    return out;
}

// The dates of a numpy array as days since 1970, NaT kept; the array made
// datetime64[D] first (a datetime64 of another unit is floored to its day).
std::vector<int64_t> dates_of(const py::array& given) {
    // Only datetime64 is accepted, so an array of strings or of Python date objects raises
    // TypeError and is not converted.
    if (given.dtype().kind() != 'M')
        throw py::type_error("frame(dates): a numpy datetime64 array is wanted, not " +
                             py::str(given.dtype()).cast<std::string>());
    // ravel makes the array one-dimensional and contiguous, so the plain pointer range below reads
    // it in order; a table of 2 by 3 dates gives six rows.
    const py::array days = given.attr("astype")("datetime64[D]").attr("ravel")();
    // view reads the same bytes as int64 and converts nothing, which keeps NaT as the value of
    // nat. The result is then copied into a vector, so that the walk needs no Python memory.
    const py::array_t<int64_t> raw = days.attr("view")("int64");
    return std::vector<int64_t>(raw.data(), raw.data() + raw.size());
}

py::dict frame(const py::object& start, const py::object& end, const std::string& tradition,
               const std::optional<std::vector<std::string>>& wanted) {
    // The tradition and the column names are checked before any day is computed, so a wrong name
    // fails at once even for a long span.
    const tsurphu::Options o = options_of(tradition);
    std::vector<Column> columns = columns_of(wanted);
    if (!py::isinstance<py::array>(start)) {
        if (end.is_none()) throw py::type_error("frame(start, end): end is wanted with a start date");
        // Both dates are read before the GIL is released, since date_in works on Python objects.
        const sys_days from{date_in(start)}, to{date_in(end)};
        // Lasts to the end of this block, so the GIL is held again when result() builds the
        // arrays, and also when an exception leaves the walk.
        py::gil_scoped_release unlocked;
        // Both ends count: 18 to 20 February is 2 + 1 = 3 rows. Without the test, an end before
        // the start would give a negative count that turns into a huge size_t.
        if (from <= to) reserve(columns, static_cast<size_t>((to - from).count()) + 1);
        tsurphu::for_each_day(from, to, [&](const tsurphu::Day& d) { add_row(columns, &d); }, o);
    } else {
        if (!end.is_none()) throw py::type_error("frame(dates): no end with an array of dates");
        const std::vector<int64_t> dates = dates_of(start);
        py::gil_scoped_release unlocked;
        reserve(columns, dates.size());
        for (const int64_t d : dates) {
            // NaT has to be caught before day_of, for which it would be a day count far outside
            // any calendar. The row is still added, so that row i belongs to date i of the array.
            if (d == nat) {
                add_row(columns, nullptr);
                continue;
            }
            const tsurphu::Day day = tsurphu::day_of(sys_days{std::chrono::days{d}}, o);
            add_row(columns, &day);
        }
    }
    return result(columns);
}

}  // namespace

void add_frame(py::module_& m) {
    // The positions are the codes of the month_kind and day_kind columns, so reordering a tuple
    // would change what they mean to callers.
    m.attr("MONTH_KINDS") = py::make_tuple("normal", "intercalary", "delayed");
    m.attr("DAY_KINDS") = py::make_tuple("normal", "first", "second");
    m.def("frame", &frame, py::arg("start"), py::arg("end") = py::none(),
          py::arg("tradition") = "tsurphu", py::arg("columns") = py::none(),
          "frame(start: datetime.date | numpy.ndarray, end: datetime.date | None = None, "
          "tradition: str = 'tsurphu', columns: list[str] | None = None) -> dict[str, numpy.ndarray]\n\n"
          "The days from start to end inclusive, or of each date of a numpy datetime64 array "
          "(end then None), as a dict of numpy arrays of equal length, computed without the "
          "GIL: pandas.DataFrame(tsurphu.frame(...)) is a data frame of them. western is "
          "datetime64[D]; numbers are int32; names are str (None where the day has none, as "
          "in to_dict()); losar is bool; month_kind and day_kind are int8 codes, indices into "
          "tsurphu.MONTH_KINDS and tsurphu.DAY_KINDS; omitted holds tuples of lunar days. "
          "The columns of `tsurphu export days` by default; columns= chooses among the keys of "
          "the day's JSON (less bo). A NaT in the array is a missing day: western NaT, numbers "
          "0, names None, codes -1, losar False. Raises RangeError when a date leaves the "
          "range.");
}

}  // namespace tsurphu_python
