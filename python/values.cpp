// SPDX-License-Identifier: MIT
// The value classes (python/values.h).  Every attribute reads the
// library's value the object holds: nothing is built before it is asked,
// and the dictionary of the day's JSON only by to_dict().  Objects compare,
// hash and order by a key of plain numbers, and pickle (and copy) as the
// few numbers that find them again.
#include "values.h"

#include <pybind11/stl.h>

#include <string>
#include <tuple>

#include "formats/day_json.h"
#include "convert.h"

namespace tsurphu_python {

namespace {

using namespace std::chrono;

// Converts recursively, building new Python objects on each call, so a caller may change the
// result without touching the day behind it. The caller must hold the GIL. An ordered_json object
// keeps its keys in the order of insertion and so does a dict, so to_dict() lists the keys in the
// order the JSON does.
py::object to_python(const nlohmann::ordered_json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return py::none();
        case nlohmann::json::value_t::boolean: return py::bool_(j.get<bool>());
        // Signed and unsigned numbers have types of their own in nlohmann::json. Each is read at
        // its own 64-bit width, so an unsigned value above the int64_t maximum does not wrap to a
        // negative one.
        case nlohmann::json::value_t::number_integer: return py::int_(j.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned: return py::int_(j.get<uint64_t>());
        case nlohmann::json::value_t::number_float: return py::float_(j.get<double>());
        case nlohmann::json::value_t::string: return py::str(j.get_ref<const std::string&>());
        case nlohmann::json::value_t::array: {
            py::list l;
            for (const auto& v : j) l.append(to_python(v));
            return l;
        }
        case nlohmann::json::value_t::object: {
            py::dict d;
            for (const auto& [k, v] : j.items()) d[py::str(k)] = to_python(v);
            return d;
        }
        // Binary and discarded values, the remaining types of the JSON library, have no
        // counterpart here and become None.
        default: return py::none();
    }
}

// Part of every key below: it keeps the same civil day in two traditions unequal, and puts Tsurphu
// (0) before Phugpa (1) where the rest of the key ties.
int rank(tsurphu::Tradition t) { return t == tsurphu::Tradition::phugpa ? 1 : 0; }
// A doubled month's intercalary half comes before its delayed one; a
// month that is not doubled has no other half to order against.
int rank(tsurphu::MonthKind k) { return k == tsurphu::MonthKind::intercalary ? 0 : 1; }
// The order is that of the enumerators' values, so renumbering DayKind changes how TibetanDate
// objects sort and hash.
int rank(tsurphu::DayKind k) { return static_cast<int>(k); }

tsurphu::Tradition tradition_of(const std::string& name) { return options_of(name).tradition; }

// These three give an owned std::string, which the reprs and messages can join with + and the
// pickles can store as a name. A name in a pickle does not depend on the enumerators' numbers.
std::string text(tsurphu::Tradition t) { return std::string(tsurphu::name(t)); }
std::string text(tsurphu::MonthKind k) { return std::string(tsurphu::name(k)); }
std::string text(tsurphu::DayKind k) { return std::string(tsurphu::name(k)); }

// Finds a Day again from the two numbers of its key. Unpickling a Day and TibetanDate.days() both
// rest on it. Call it with the GIL held, since it releases the GIL itself.
PyDay day_at(int32_t julian_day, tsurphu::Tradition t) {
    tsurphu::Options o;
    o.tradition = t;
    // The returned PyDay is built before this guard takes the GIL back, so nothing in the return
    // expression may touch a Python object.
    py::gil_scoped_release unlocked;
    return PyDay{tsurphu::day_of(day_of_julian(julian_day), o)};
}

// Tuples compare from the left: (2461090, 0) comes before (2461090, 1), and both before (2461091,
// 0). Days of two traditions therefore sort together by time.
auto key(const PyDay& d) { return std::make_tuple(d.day.julian_day, rank(d.day.tradition)); }
// The first civil day, counted from 1970-01-01, stands for year, number and kind, which are not in
// the key. This count is not a Julian day, so it may be compared only with other months' keys.
auto key(const PyMonth& m) {
    return std::make_tuple(static_cast<int32_t>(m.month.first.time_since_epoch().count()),
                           rank(m.tradition));
}
// The civil day alone is not enough: an omitted lunar day holds the day within which it falls, and
// that day also belongs to another lunar day. If 16 is omitted within the civil day of 15, the two
// keys differ only in their last number. The year stands before the month and the day, so 30 of
// month 12 comes before an omitted 1 of the next year. Without civil days the first number is 0.
auto key(const PyLunarDay& l) {
    const tsurphu::LunarDate& d = l.lunar.date;
    return std::make_tuple(l.lunar.days.empty() ? 0 : l.lunar.days.front().julian_day,
                           rank(l.tradition), d.year, d.month, rank(d.kind), d.day);
}
// The tradition comes first here, unlike in the other keys, so a sorted list holds all Tsurphu
// dates before all Phugpa ones. The month's kind stands before the day: day 30 of the intercalary
// month precedes day 1 of the delayed one. The day's kind comes last, so a doubled lunar day taken
// whole is not equal to its 'first' or 'second'.
auto key(const PyTibetanDate& t) {
    return std::make_tuple(rank(t.tradition), t.date.year, t.date.month, rank(t.date.kind),
                           t.date.day, rank(t.day_kind));
}

// ==, !=, <, <=, >, >= and hash by key(); another type gives NotImplemented.
template <class T, class Class>
void add_ordering(Class& c) {
    // All six comparisons and the hash use the same key, so equal objects have equal hashes, as
    // dicts and sets require. __hash__ must be given along with __eq__: a Python class that
    // defines only __eq__ cannot be hashed. The hash is Python's own for the key as a Python
    // tuple. T is named by the caller, Class is deduced.
    c.def("__eq__", [](const T& a, const T& b) { return key(a) == key(b); }, py::is_operator())
        .def("__ne__", [](const T& a, const T& b) { return key(a) != key(b); }, py::is_operator())
        .def("__lt__", [](const T& a, const T& b) { return key(a) < key(b); }, py::is_operator())
        .def("__le__", [](const T& a, const T& b) { return key(a) <= key(b); }, py::is_operator())
        .def("__gt__", [](const T& a, const T& b) { return key(a) > key(b); }, py::is_operator())
        .def("__ge__", [](const T& a, const T& b) { return key(a) >= key(b); }, py::is_operator())
        .def("__hash__", [](const T& a) { return py::hash(py::cast(key(a))); });
}

// Creates Python objects, so callers run it after their unlocked block has ended.
py::list days_list(const std::vector<tsurphu::Day>& days) {
    py::list l;
    for (const tsurphu::Day& d : days) l.append(PyDay{d});
    return l;
}

// Written as a call of the constructor, for example TibetanDate(2026, 1, 1, month_kind='normal',
// day_kind='normal', tradition='tsurphu'). It takes the parts and not a PyTibetanDate because
// make() needs the text for its errors before there is an object. The repr puts "tsurphu." in
// front.
std::string tibetan_date_text(const tsurphu::LunarDate& d, tsurphu::DayKind day_kind,
                              tsurphu::Tradition t) {
    return "TibetanDate(" + std::to_string(d.year) + ", " + std::to_string(d.month) + ", " +
           std::to_string(d.day) + ", month_kind='" + text(d.kind) + "', day_kind='" +
           text(day_kind) + "', tradition='" + text(t) + "')";
}

// The getter runs at each access and nothing is cached, so an attribute that builds a list or a
// dict gives a new one each time. Without a setter, assignment from Python raises AttributeError.
template <class Class, class Get>
void property(Class& c, const char* name, Get get, const char* doc) {
    c.def_property_readonly(name, get, doc);
}

// Day has no constructor in Python: objects come from the module's functions, from other values'
// days and from pickles.
void add_day(py::module_& m) {
    py::class_<PyDay> c(m, "Day",
                        "One civil day and everything the calendar names it by: the keys of "
                        "`tsurphu date --json` as read-only attributes (see to_dict()); "
                        "`western` is a datetime.date. Days are equal, hash and order by their "
                        "Julian day, then their tradition; they pickle and copy.");
    using D = const PyDay&;
    property(c, "western", [](D d) { return date_out(d.day.western); },
             "The western date (datetime.date; RangeError past 9999-12-31).");
    property(c, "weekday", [](D d) { return name_str(formats::weekday_name(d.day.weekday)); },
             "'Wednesday'.");
    property(c, "julian_day", [](D d) { return d.day.julian_day; }, "The Julian day number.");
    property(c, "tibetan_year", [](D d) { return d.day.tibetan_year; },
             "The Tibetan year: the western year in which it begins.");
    property(c, "year_name", [](D d) { return name_str(d.day.year_name); }, "'Fire-male-Horse'.");
    property(c, "rabjung", [](D d) { return d.day.rabjung; }, "The sixty-year cycle, 1.. from 1027.");
    property(c, "rabjung_year", [](D d) { return d.day.rabjung_year; }, "The year in its cycle, 1..60.");
    property(c, "month", [](D d) { return d.day.month; }, "The Tibetan month, 1..12.");
    property(c, "month_kind", [](D d) { return name_str(tsurphu::name(d.day.month_kind)); },
             "'normal', 'intercalary' or 'delayed'.");
    property(c, "lunar_day", [](D d) { return d.day.lunar_day; }, "The lunar day, 1..30.");
    property(c, "day_kind", [](D d) { return name_str(tsurphu::name(d.day.day_kind)); },
             "'normal', or 'first' / 'second' of a doubled lunar day.");
    property(c, "omitted", [](D d) { return d.day.omitted; },
             "The lunar days that begin and end within this day (a new list).");
    // The names passed with true are those that may be missing; the attribute is then None.
    property(c, "mansion", [](D d) { return name_str(d.day.mansion, true); }, "None for Phugpa.");
    property(c, "yoga", [](D d) { return name_str(d.day.yoga, true); }, "None for Phugpa.");
    property(c, "karana", [](D d) { return name_str(d.day.karana, true); }, "None for Phugpa.");
    property(c, "festival", [](D d) { return name_str(d.day.festival, true); }, "None when none.");
    property(c, "notes", [](D d) {
        py::list l;
        for (std::string_view n : tsurphu::note_list(d.day)) l.append(name_str(n));
        return l;
    }, "The astrological notes, one by one (a new list).");
    property(c, "losar", [](D d) { return d.day.losar; }, "True on an observed New Year.");
    property(c, "month_name", [](D d) { return name_str(d.day.month_name); }, "'Iron-male-Tiger'.");
    property(c, "element_pair", [](D d) { return name_str(d.day.element_pair, true); },
             "'Fire-Earth'; None for Phugpa.");
    property(c, "day_animal", [](D d) { return name_str(d.day.day_animal); }, "The lunar day's animal.");
    property(c, "trigram", [](D d) { return name_str(d.day.trigram); }, "The lunar day's trigram.");
    property(c, "nine_number", [](D d) { return d.day.nine_number; }, "1..9.");
    property(c, "solar_element", [](D d) { return name_str(d.day.solar_element); }, "The civil day's element.");
    property(c, "solar_animal", [](D d) { return name_str(d.day.solar_animal); }, "The civil day's animal.");
    property(c, "chinese_mansion", [](D d) { return name_str(d.day.chinese_mansion); },
             "The civil day's Chinese mansion.");
    property(c, "tradition", [](D d) { return name_str(tsurphu::name(d.day.tradition)); },
             "'tsurphu' or 'phugpa'.");
    // A losar_year of 0 marks a day that is no New Year. A New Year named 30 of month 12 of 2025
    // has tibetan_year 2025 and losar_year 2026. The return type is spelled out because the two
    // branches return different Python types.
    property(c, "losar_year", [](D d) -> py::object {
        if (d.day.losar_year == 0) return py::none();
        return py::int_(d.day.losar_year);
    }, "On an observed New Year the Tibetan year it begins (tibetan_year + 1 when the day is "
       "30 of the year before); None on other days.");
    property(c, "royal_year", [](D d) { return tsurphu::royal_year(d.day.tibetan_year); },
             "The royal year count, tibetan_year + 127.");
    property(c, "bo", [](D d) { return to_python(formats::tibetan_json(d.day)); },
             "The Tibetan of each name, and the whole date as 'headline' (a new dict).");
    // Here western stays a string, since to_python() has no date type to convert it to; the
    // attribute `western` gives the datetime.date.
    c.def("to_dict", [](D d) { return to_python(formats::day_json(d.day)); },
          "to_dict(self) -> dict\n\nThe day as a dict equal to what `tsurphu date --json` gives "
          "(western as 'YYYY-MM-DD').");
    // Goes through make(), which looks the date up again. The day's own kind is passed on, so the
    // second day of a doubled lunar day gives a date with that one civil day and not both.
    c.def("tibetan_date", [](D d) {
        return PyTibetanDate::make({d.day.tibetan_year, d.day.month, d.day.lunar_day, d.day.month_kind},
                                   d.day.day_kind, d.day.tradition);
    }, "tibetan_date(self) -> TibetanDate\n\nThe Tibetan date this day carries.");
    add_ordering<PyDay>(c);
    // Only the Julian day and the tradition's name are saved; everything else is computed again on
    // loading. The tuple's order is the saved format: changing it here means that pickles written
    // before no longer load.
    c.def(py::pickle([](D d) { return py::make_tuple(d.day.julian_day, text(d.day.tradition)); },
                     [](const py::tuple& t) {
                         return day_at(t[0].cast<int32_t>(), tradition_of(t[1].cast<std::string>()));
                     }));
    // A New Year with normal kinds and nothing omitted reads <tsurphu.Day 2026-02-18 2026/1/1 New
    // Year 2026 tsurphu>. Kinds, omitted days and the New Year appear only when the day has them.
    c.def("__repr__", [](D d) {
        std::string s = "<tsurphu.Day " + formats::iso_date(d.day.western) + " " +
                        std::to_string(d.day.tibetan_year) + "/" + std::to_string(d.day.month) + "/" +
                        std::to_string(d.day.lunar_day);
        if (d.day.month_kind != tsurphu::MonthKind::normal) s += " " + text(d.day.month_kind) + " month";
        if (d.day.day_kind != tsurphu::DayKind::normal) s += " " + text(d.day.day_kind) + " of two";
        for (int32_t o : d.day.omitted) s += " omitted " + std::to_string(o);
        if (d.day.losar) s += " New Year " + std::to_string(d.day.losar_year);
        return s + " " + text(d.day.tradition) + ">";
    });
}

// Like Day, this class has no constructor in Python: its objects come from civil_days_of() and
// from pickles.
void add_lunar_day(py::module_& m) {
    py::class_<PyLunarDay> c(m, "LunarDay",
                             "The civil days of one lunar day. Equal, hashed and ordered by its "
                             "first civil day, then its tradition and date; pickles and copies.");
    using L = const PyLunarDay&;
    property(c, "year", [](L l) { return l.lunar.date.year; }, "The Tibetan year.");
    property(c, "month", [](L l) { return l.lunar.date.month; }, "The month, 1..12.");
    property(c, "day", [](L l) { return l.lunar.date.day; }, "The lunar day, 1..30.");
    property(c, "kind", [](L l) { return text(l.lunar.date.kind); },
             "The month's kind: 'normal', 'intercalary' or 'delayed'.");
    property(c, "tradition", [](L l) { return text(l.tradition); }, "'tsurphu' or 'phugpa'.");
    property(c, "omitted", [](L l) { return l.lunar.omitted; },
             "True when the lunar day has no civil day of its own; `days` holds the one within "
             "which it falls.");
    property(c, "days", [](L l) { return days_list(l.lunar.days); },
             "One Day; two (first, second) for a doubled lunar day (a new list).");
    add_ordering<PyLunarDay>(c);
    // Saves the lunar date and the tradition, not the civil days, which civil_days_of() finds
    // again.
    c.def(py::pickle(
        [](L l) {
            return py::make_tuple(l.lunar.date.year, l.lunar.date.month, l.lunar.date.day,
                                  text(l.lunar.date.kind), text(l.tradition));
        },
        [](const py::tuple& t) {
            // Every element of the tuple is read before the GIL is released below, because a cast
            // touches Python objects.
            tsurphu::Options o = options_of(t[4].cast<std::string>());
            const tsurphu::LunarDate d{t[0].cast<int32_t>(), t[1].cast<int32_t>(), t[2].cast<int32_t>(),
                                       month_kind_of(t[3].cast<std::string>())};
            std::vector<tsurphu::LunarDay> found;
            {
                py::gil_scoped_release unlocked;
                found = tsurphu::civil_days_of(d, o);
            }
            // The saved kind already names one half of a doubled month, so the first result is the
            // one wanted. at() throws on an empty result, where operator[] would be undefined.
            return PyLunarDay{found.at(0), o.tradition};
        }));
    c.def("__repr__", [](L l) {
        const tsurphu::LunarDate& d = l.lunar.date;
        return "<tsurphu.LunarDay " + std::to_string(d.year) + "/" + std::to_string(d.month) + "/" +
               std::to_string(d.day) + " " + text(d.kind) + (l.lunar.omitted ? " omitted" : "") +
               " " + text(l.tradition) + ">";
    });
}

void add_month(py::module_& m) {
    py::class_<PyMonth> c(m, "Month",
                          "One month of a Tibetan year. len(month) is its number of civil days, "
                          "days() gives them. Equal, hashed and ordered by its first civil day, "
                          "then its tradition; pickles and copies.");
    using M = const PyMonth&;
    property(c, "year", [](M x) { return x.month.year; }, "The Tibetan year.");
    property(c, "month", [](M x) { return x.month.month; }, "1..12.");
    property(c, "kind", [](M x) { return text(x.month.kind); }, "'normal', 'intercalary' or 'delayed'.");
    property(c, "name", [](M x) { return name_str(x.month.name); }, "The month's name, 'Iron-male-Tiger'.");
    property(c, "tradition", [](M x) { return text(x.tradition); }, "'tsurphu' or 'phugpa'.");
    property(c, "first", [](M x) { return date_out(year_month_day{x.month.first}); },
             "The first civil day named by one of its lunar days (datetime.date).");
    property(c, "last", [](M x) { return date_out(year_month_day{x.month.last}); },
             "The last civil day named by one of its lunar days (datetime.date).");
    // Both ends belong to the month, hence the 1: from 1 March to 30 March the difference is 29
    // and the length 30.
    c.def("__len__", [](M x) { return (x.month.last - x.month.first).count() + 1; });
    // A method and not an attribute, because the days are not stored: each call computes the whole
    // span from first to last again. LunarDay, in contrast, holds its days.
    c.def("days", [](M x) {
        tsurphu::Options o;
        o.tradition = x.tradition;
        std::vector<tsurphu::Day> days;
        {
            py::gil_scoped_release unlocked;
            days = tsurphu::days_between(x.month.first, x.month.last, o);
        }
        // The list is made only after the block above has ended and the GIL is held again.
        return days_list(days);
    }, "days(self) -> list[Day]\n\nThe civil days of the month, in order.");
    add_ordering<PyMonth>(c);
    // Saves what names the month, not its first and last days; loading lists the year's months
    // again and picks the matching one.
    c.def(py::pickle(
        [](M x) {
            return py::make_tuple(x.month.year, x.month.month, text(x.month.kind), text(x.tradition));
        },
        [](const py::tuple& t) {
            const tsurphu::Options o = options_of(t[3].cast<std::string>());
            const int32_t year = t[0].cast<int32_t>(), month = t[1].cast<int32_t>();
            const tsurphu::MonthKind kind = month_kind_of(t[2].cast<std::string>());
            std::vector<tsurphu::Month> months;
            {
                py::gil_scoped_release unlocked;
                months = tsurphu::months_of(year, o);
            }
            // The number alone would not do: a doubled month appears twice in the year with the
            // same number, and the kind tells the halves apart.
            for (const tsurphu::Month& x : months)
                if (x.month == month && x.kind == kind) return PyMonth{x, o.tradition};
            // Reached when the saved number and kind name no month of that year, for example
            // 'delayed' for a month that is not doubled. Python sees it as DateError.
            throw tsurphu::date_error("no month " + std::to_string(month) + " " + text(kind) +
                                      " in " + std::to_string(year));
        }));
    c.def("__repr__", [](M x) {
        return "<tsurphu.Month " + std::to_string(x.month.year) + "/" + std::to_string(x.month.month) +
               " " + text(x.month.kind) + " " + formats::iso_date(year_month_day{x.month.first}) +
               ".." + formats::iso_date(year_month_day{x.month.last}) + " " + text(x.tradition) + ">";
    });
}

// The one value class that Python code can construct directly. The constructor, the unpickler and
// Day.tibetan_date() all go through make(), so the same checks apply to each.
void add_tibetan_date(py::module_& m) {
    py::class_<PyTibetanDate> c(
        m, "TibetanDate",
        "TibetanDate(year, month, day, month_kind='normal', day_kind='normal', tradition='tsurphu')\n\n"
        "A Tibetan date: lunar day `day` (1..30) of month `month` (1..12) of Tibetan year "
        "`year`. month_kind is 'intercalary' or 'delayed' in a doubled month (and must be), "
        "'normal' in any other; day_kind 'first' or 'second' chooses a civil day of a doubled "
        "lunar day, 'normal' means the lunar day as a whole. A date that does not exist is a "
        "DateError naming it. Ordered by its place in the calendar (tradition, year, month, "
        "intercalary before delayed, day, kind); hashable; pickles and copies.");
    // The names are turned into enumerators before make() runs, so a problem with a name surfaces
    // before any calendar lookup.
    c.def(py::init([](int32_t year, int32_t month, int32_t day, const std::string& month_kind,
                      const std::string& day_kind, const std::string& tradition) {
              return PyTibetanDate::make({year, month, day, month_kind_of(month_kind)},
                                         day_kind_of(day_kind), tradition_of(tradition));
          }),
          py::arg("year"), py::arg("month"), py::arg("day"), py::arg("month_kind") = "normal",
          py::arg("day_kind") = "normal", py::arg("tradition") = "tsurphu",
          "__init__(self, year: int, month: int, day: int, month_kind: str = 'normal', "
          "day_kind: str = 'normal', tradition: str = 'tsurphu') -> None\n\n"
          "The Tibetan date; DateError when it does not exist, RangeError outside 1853..9999.");
    using T = const PyTibetanDate&;
    property(c, "year", [](T t) { return t.date.year; }, "The Tibetan year.");
    property(c, "month", [](T t) { return t.date.month; }, "1..12.");
    property(c, "day", [](T t) { return t.date.day; }, "The lunar day, 1..30.");
    property(c, "month_kind", [](T t) { return text(t.date.kind); }, "'normal', 'intercalary' or 'delayed'.");
    property(c, "day_kind", [](T t) { return text(t.day_kind); }, "'normal', 'first' or 'second'.");
    property(c, "tradition", [](T t) { return text(t.tradition); }, "'tsurphu' or 'phugpa'.");
    property(c, "omitted", [](T t) { return t.omitted; },
             "True when the lunar day is omitted: it has no civil day of its own.");
    // julian_days keeps the order of the library's days. For a date with day_kind 'second' it
    // holds just that day, so this gives the second day, not the first of the pair.
    c.def("western", [](T t) { return date_out(year_month_day{day_of_julian(t.julian_days.front())}); },
          "western(self) -> datetime.date\n\nThe civil day that carries it: the first of two for a "
          "doubled lunar day, the civil day within which an omitted one falls.");
    c.def("western_days", [](T t) {
        py::list l;
        for (int32_t jd : t.julian_days) l.append(date_out(year_month_day{day_of_julian(jd)}));
        return l;
    }, "western_days(self) -> list[datetime.date]\n\nEvery civil day that carries it: two for a "
       "doubled lunar day taken whole, else one.");
    // The object holds only Julian days, so each Day is computed anew, with the GIL released and
    // taken back once per day.
    c.def("days", [](T t) {
        py::list l;
        for (int32_t jd : t.julian_days) l.append(day_at(jd, t.tradition));
        return l;
    }, "days(self) -> list[Day]\n\nThe Days of western_days().");
    add_ordering<PyTibetanDate>(c);
    // omitted and julian_days are left out of the state: make() derives them again and raises
    // DateError if the date does not exist.
    c.def(py::pickle(
        [](T t) {
            return py::make_tuple(t.date.year, t.date.month, t.date.day, text(t.date.kind),
                                  text(t.day_kind), text(t.tradition));
        },
        [](const py::tuple& t) {
            return PyTibetanDate::make({t[0].cast<int32_t>(), t[1].cast<int32_t>(), t[2].cast<int32_t>(),
                                        month_kind_of(t[3].cast<std::string>())},
                                       day_kind_of(t[4].cast<std::string>()),
                                       tradition_of(t[5].cast<std::string>()));
        }));
    c.def("__repr__", [](T t) { return "tsurphu." + tibetan_date_text(t.date, t.day_kind, t.tradition); });
}

}  // namespace

// Looks the date up in the calendar and keeps the Julian days that carry it. Three things end in a
// date_error: a date the library rejects, a doubled month without its half named, and a 'first' or
// 'second' of a lunar day that is not doubled. Call it with the GIL held.
PyTibetanDate PyTibetanDate::make(const tsurphu::LunarDate& date, tsurphu::DayKind day_kind,
                                  tsurphu::Tradition tradition) {
    const std::string what = tibetan_date_text(date, day_kind, tradition) + " does not exist: ";
    tsurphu::Options o;
    o.tradition = tradition;
    std::vector<tsurphu::LunarDay> found;
    // The guard lives inside the try block, so unwinding takes the GIL back before the handler
    // runs. The handler puts the date in front of the library's reason; exceptions of other types,
    // such as the one for a year outside the range, pass through unchanged.
    try {
        py::gil_scoped_release unlocked;
        found = tsurphu::civil_days_of(date, o);
    } catch (const tsurphu::date_error& e) {
        throw tsurphu::date_error(what + e.what());
    }
    // With month kind 'normal' a doubled month gives two results, its intercalary and its delayed
    // half. Picking one silently would make the date ambiguous, so the caller is asked to name the
    // half.
    if (found.size() != 1)
        throw tsurphu::date_error(what + "month " + std::to_string(date.month) + " of " +
                                  std::to_string(date.year) +
                                  " is doubled: say month_kind='intercalary' or 'delayed'");
    const tsurphu::LunarDay& l = found.front();
    PyTibetanDate t{date, day_kind, tradition, l.omitted, {}};
    // Two civil days mean a doubled lunar day. An omitted one has a single entry, the day within
    // which it falls, so it counts as not doubled.
    const bool doubled = l.days.size() == 2;
    if (day_kind != tsurphu::DayKind::normal && !doubled)
        throw tsurphu::date_error(what + "lunar day " + std::to_string(date.day) + " is " +
                                  (l.omitted ? "omitted" : "not doubled") + ": it has no " +
                                  text(day_kind) + " day");
    // If a doubled lunar day falls on 2461090 and 2461091, 'normal' keeps both and 'second' only
    // 2461091. 'normal' must accept a day of whatever kind, because the days of a doubled pair are
    // themselves marked first and second.
    for (const tsurphu::Day& d : l.days)
        if (day_kind == tsurphu::DayKind::normal || d.day_kind == day_kind)
            t.julian_days.push_back(d.julian_day);
    return t;
}

// Must run before present_as(), which gives the classes present in the module their public
// __module__; a class added later would pickle under the extension's own name. It also runs after
// function signatures are switched off, since the method docstrings here write out their own.
void add_values(py::module_& m) {
    add_day(m);
    add_lunar_day(m);
    add_month(m);
    add_tibetan_date(m);
}

}  // namespace tsurphu_python
