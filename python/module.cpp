// SPDX-License-Identifier: MIT
// The Python module `tsurphu` over the C++ library: days as objects whose
// attributes are the keys of the day's JSON (formats/day_json.h, the form
// every command writes), western dates as datetime.date, the library's
// exceptions as tsurphu.RangeError and tsurphu.DateError (both ValueError).
// The library computes without the GIL: other Python threads run meanwhile.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <datetime.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "formats/day_json.h"
#include <tsurphu/calendar.h>

namespace py = pybind11;
using namespace std::chrono;

namespace {

// --- conversions -----------------------------------------------------------------

tsurphu::Options options_of(const std::string& tradition) {
    // Runs in each bound function that takes a tradition, while the GIL is still held, so a bad
    // name becomes a ValueError before the library is asked for any days. The other fields of
    // Options keep their defaults.
    const auto t = tsurphu::parse_tradition(tradition);
    if (!t) throw py::value_error("unknown tradition '" + tradition + "': tsurphu or phugpa");
    tsurphu::Options o;
    o.tradition = *t;
    return o;
}

// PyDate_Check also accepts subclasses, so a datetime.datetime passes and its time of day is
// dropped. The check has to come first: the PyDateTime_GET macros read the object's memory without
// looking at its type.
year_month_day date_in(const py::handle& d) {
    if (!PyDate_Check(d.ptr())) throw py::type_error("a datetime.date is wanted");
    return year{PyDateTime_GET_YEAR(d.ptr())} /
           month{static_cast<unsigned>(PyDateTime_GET_MONTH(d.ptr()))} /
           day{static_cast<unsigned>(PyDateTime_GET_DAY(d.ptr()))};
}

// Python's dates end with 9999-12-31; the range goes on to 22 Sep 10000.
constexpr sys_days python_last = sys_days{year{9999} / December / 31};

// The bound is checked here so that a day such as 10000-01-01 raises tsurphu.RangeError with the
// date in its message, and not the plain ValueError of PyDate_FromDate.
py::object date_out(year_month_day w) {
    if (sys_days{w} > python_last)
        throw tsurphu::range_error(formats::iso_date(w) +
                                   " is past 9999-12-31, the last date of datetime.date");
    PyObject* d = PyDate_FromDate(static_cast<int>(w.year()), static_cast<int>(unsigned(w.month())),
                                  static_cast<int>(unsigned(w.day())));
    if (d == nullptr) throw py::error_already_set();
    // PyDate_FromDate returns a new reference, which is taken over here; a borrow would add a
    // second one and leak the object.
    return py::reinterpret_steal<py::object>(d);
}

// Walks the JSON value recursively and builds Python objects, so the GIL must be held. Both
// ordered_json and a Python dict keep insertion order, so the keys come out in the order day_json
// wrote them.
py::object to_python(const nlohmann::ordered_json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return py::none();
        case nlohmann::json::value_t::boolean: return py::bool_(j.get<bool>());
        case nlohmann::json::value_t::number_integer: return py::int_(j.get<int64_t>());
        // Read as uint64_t, since a value above the int64_t maximum would not survive the signed
        // read of the case above.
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
        default: return py::none();
    }
}

// --- values ----------------------------------------------------------------------

// A civil day; its dictionary is made from the day's JSON on first use.
struct PyDay {
    tsurphu::Day day;
    py::object dict;  // None until asked

    py::dict to_dict() {
        // The test is for a null handle, which is what py_day puts in; a stored Python None would
        // count as filled. Later calls return the same dict object, the borrow adding the caller's
        // reference beside the one the cache keeps.
        if (!dict) dict = to_python(formats::day_json(day));
        return py::reinterpret_borrow<py::dict>(dict);
    }
    // Serves __getattr__, which Python calls only after the ordinary lookup has failed, so the
    // bound method to_dict is found first. A missing key must end in AttributeError, since hasattr
    // and getattr with a default depend on it.
    py::object attribute(const std::string& name) {
        // Handled before the dictionary, where western is a string; the attribute is a
        // datetime.date. It raises RangeError for a day past 9999-12-31, while to_dict makes no
        // date object and so has no such limit.
        if (name == "western") return date_out(day.western);
        py::dict d = to_dict();
        if (!d.contains(name))
            throw py::attribute_error("'Day' object has no attribute '" + name + "'");
        return d[py::str(name)];
    }
};

// Filled by civil_days_of from the library's LunarDay, with the kind already as text. pybind11
// converts the vector to a new Python list at each read of days, so appending to that list does
// not change this value.
struct PyLunarDay {
    int32_t year, month, day;
    std::string kind;
    bool omitted;
    std::vector<PyDay> days;
};

// Holds the library's month whole and converts on access. Month 12 of year 9999 falls after
// 9999-12-31, so months_of(9999) still returns it, and only reading its first or last raises
// RangeError.
struct PyMonth {
    tsurphu::Month m;
};

PyDay py_day(tsurphu::Day d) { return PyDay{std::move(d), py::object()}; }

// The days of a span, computed a year at a time without the GIL.
class DayIterator {
  public:
    DayIterator(sys_days from, sys_days to, tsurphu::Options options)
        : next_(from), to_(to), options_(std::move(options)) {
        // With from after to, next_ is already past to_, so the first next() stops. The range is
        // not checked for such an empty span.
        if (from > to) return;
        // A span that leaves the range fails here, before the first day.
        py::gil_scoped_release unlocked;
        const auto nothing = [](const tsurphu::Day&) {};
        // Both ends are run as one-day spans: with both in the range, so is each day between.
        // options_ is read because options has been moved from. If a call throws, unlocked takes
        // the GIL back during unwinding, before pybind11 makes the Python exception.
        tsurphu::for_each_day(from, from, nothing, options_);
        tsurphu::for_each_day(to, to, nothing, options_);
    }

    // Hands out days from chunk_ and refills it when at_ reaches its size; both start at zero, so
    // the first call fills it. For 2026-01-01 to 2027-12-31 the first chunk ends on 2027-01-01
    // (366 days), the second on 2027-12-31 (364 days), and the call after the 730th day stops.
    PyDay next() {
        if (at_ == chunk_.size()) {
            if (next_ > to_) throw py::stop_iteration();
            // The chunk is filled without the GIL: another thread must not
            // step this iterator meanwhile.
            if (busy_) throw std::runtime_error("the iterator is in use by another thread");
            busy_ = true;
            chunk_.clear();
            at_ = 0;
            const sys_days end = std::min(to_, next_ + days{365});
            try {
                py::gil_scoped_release unlocked;
                tsurphu::for_each_day(next_, end, [this](const tsurphu::Day& d) { chunk_.push_back(d); },
                                      options_);
            } catch (...) {
                busy_ = false;
                throw;
            }
            busy_ = false;
            // Moved on only after the chunk is complete; the extra day is needed because end
            // itself has been computed.
            next_ = end + days{1};
        }
        return py_day(std::move(chunk_[at_++]));
    }

  private:
    // next_ is the first day not yet computed, not the next one to be handed out; to_ is
    // inclusive.
    sys_days next_, to_;
    tsurphu::Options options_;
    std::vector<tsurphu::Day> chunk_;
    size_t at_ = 0;
    bool busy_ = false;
};

}  // namespace

PYBIND11_MODULE(tsurphu, m) {
    // Fills the C API pointer that PyDate_Check and PyDate_FromDate go through. It has to run in
    // this source file and before a function that uses them is called; until then the pointer is
    // null.
    PyDateTime_IMPORT;
    m.doc() =
        "The Tibetan lunisolar calendar, Tsurphu tradition (epoch 1852) and Phugpa.\n\n"
        "    >>> import datetime, tsurphu\n"
        "    >>> d = tsurphu.day_of(datetime.date(2026, 2, 18))\n"
        "    >>> d.year_name, d.month, d.lunar_day, d.losar\n"
        "    ('Fire-male-Horse', 1, 1, True)\n\n"
        "Range: Tibetan years 1853 to 9999 (9 Feb 1853 to 22 Sep 10000; Python's\n"
        "dates end with 9999-12-31). Every function takes tradition='tsurphu' or\n"
        "'phugpa' and may be called from several threads.";

    py::register_exception<tsurphu::range_error>(m, "RangeError", PyExc_ValueError)
        .doc() = "A day or Tibetan year outside the calendar's range (a ValueError).";
    py::register_exception<tsurphu::date_error>(m, "DateError", PyExc_ValueError)
        .doc() = "A date that does not exist: 30 Feb, month 13, lunar day 31, a half of a "
                 "month that is not doubled (a ValueError).";

    // No constructor is bound, so Python gets a Day only from this module's own functions and
    // objects. py::is_operator on __eq__ makes a comparison with another type give NotImplemented,
    // so day == 1 is False and not a TypeError.
    py::class_<PyDay>(m, "Day",
                      "One civil day and everything the calendar names it by. Its attributes "
                      "are the keys of `tsurphu date --json` (see to_dict()); `western` is a "
                      "datetime.date.")
        .def("to_dict", &PyDay::to_dict,
             "The day as a dict equal to what `tsurphu date --json` gives (western as "
             "'YYYY-MM-DD').")
        .def("__getattr__", &PyDay::attribute, py::arg("name"), "The value of key `name`.")
        .def("__dir__", [](PyDay& d) {
            // Needed because the keys are served by __getattr__ and so are unknown to the default
            // dir(). Asking for them makes the dictionary.
            py::list keys;
            for (auto k : d.to_dict()) keys.append(k.first);
            keys.append("to_dict");
            return keys;
        }, "The keys and to_dict.")
        .def("__eq__", [](PyDay& a, PyDay& b) { return a.to_dict().equal(b.to_dict()); },
             py::is_operator(), "Days are equal when all their keys are.")
        .def("__hash__", [](PyDay& d) { return py::hash(py::make_tuple(d.day.julian_day,
                                                                         int(d.day.tradition))); },
             "The hash of the Julian day and the tradition.")
        .def("__repr__", [](PyDay& d) {
            return "<tsurphu.Day " + formats::iso_date(d.day.western) + ": " +
                   std::to_string(d.day.tibetan_year) + "/" + std::to_string(d.day.month) + "/" +
                   std::to_string(d.day.lunar_day) + " " + std::string(tsurphu::name(d.day.tradition)) + ">";
        }, "A short text of the day.");

    py::class_<PyLunarDay>(m, "LunarDay", "The civil days of one lunar day.")
        .def_readonly("year", &PyLunarDay::year, "The Tibetan year.")
        .def_readonly("month", &PyLunarDay::month, "The month, 1..12.")
        .def_readonly("day", &PyLunarDay::day, "The lunar day, 1..30.")
        .def_readonly("kind", &PyLunarDay::kind,
                      "The month's kind: 'normal', 'intercalary' or 'delayed'.")
        .def_readonly("omitted", &PyLunarDay::omitted,
                      "True when the lunar day has no civil day of its own; `days` holds the "
                      "one within which it falls.")
        .def_readonly("days", &PyLunarDay::days,
                      "One Day; two (first, second) for a doubled lunar day.")
        .def("__repr__", [](const PyLunarDay& l) {
            return "<tsurphu.LunarDay " + std::to_string(l.year) + "/" + std::to_string(l.month) +
                   "/" + std::to_string(l.day) + " " + l.kind + ">";
        }, "A short text of the lunar day.");

    py::class_<PyMonth>(m, "Month", "One month of a Tibetan year.")
        .def_property_readonly("year", [](const PyMonth& x) { return x.m.year; }, "The Tibetan year.")
        .def_property_readonly("month", [](const PyMonth& x) { return x.m.month; }, "1..12.")
        .def_property_readonly("kind", [](const PyMonth& x) { return std::string(tsurphu::name(x.m.kind)); },
                               "'normal', 'intercalary' or 'delayed'.")
        .def_property_readonly("name", [](const PyMonth& x) { return std::string(x.m.name); },
                               "The month's name, 'Iron-male-Tiger'.")
        .def_property_readonly("first", [](const PyMonth& x) { return date_out(year_month_day{x.m.first}); },
                               "The first civil day named by one of its lunar days (datetime.date).")
        .def_property_readonly("last", [](const PyMonth& x) { return date_out(year_month_day{x.m.last}); },
                               "The last civil day named by one of its lunar days (datetime.date).")
        .def("__repr__", [](const PyMonth& x) {
            return "<tsurphu.Month " + std::to_string(x.m.year) + "/" + std::to_string(x.m.month) +
                   " " + std::string(tsurphu::name(x.m.kind)) + ">";
        }, "A short text of the month.");

    // __iter__ returns the same object, so the days run once: a second loop goes on where the
    // first stopped.
    py::class_<DayIterator>(m, "DayIterator", "The days of a span, in order (see days_between).")
        .def("__iter__", [](DayIterator& it) -> DayIterator& { return it; }, "Itself.")
        .def("__next__", &DayIterator::next, "The next Day.");

    m.def("day_of", [](const py::handle& date, const std::string& tradition) {
        const year_month_day w = date_in(date);
        const tsurphu::Options o = options_of(tradition);
        // Declared outside the inner block so that the result outlives it: the block ends, the GIL
        // is taken again, and only then is the Day wrapped. The Python arguments are converted
        // before the block for the same reason.
        tsurphu::Day d;
        {
            py::gil_scoped_release unlocked;
            d = tsurphu::day_of(w, o);
        }
        return py_day(std::move(d));
    }, py::arg("date"), py::arg("tradition") = "tsurphu",
          "The civil day of a datetime.date. Raises RangeError outside the range.");

    m.def("civil_days_of", [](int32_t year, int32_t month, int32_t day,
                              std::optional<std::string> kind, const std::string& tradition) {
        // None and 'normal' both leave this value. An empty optional equals no string, so None
        // passes the comparisons below without a match, and kind is dereferenced only when it
        // holds text.
        tsurphu::MonthKind k = tsurphu::MonthKind::normal;
        if (kind == "intercalary") k = tsurphu::MonthKind::intercalary;
        else if (kind == "delayed") k = tsurphu::MonthKind::delayed;
        else if (kind && kind != "normal")
            throw py::value_error("unknown month kind '" + *kind + "': intercalary or delayed");
        const tsurphu::Options o = options_of(tradition);
        std::vector<tsurphu::LunarDay> found;
        {
            py::gil_scoped_release unlocked;
            found = tsurphu::civil_days_of({year, month, day, k}, o);
        }
        std::vector<PyLunarDay> out;
        for (auto& l : found) {
            PyLunarDay p{l.date.year, l.date.month, l.date.day, std::string(tsurphu::name(l.date.kind)),
                         l.omitted, {}};
            for (auto& d : l.days) p.days.push_back(py_day(std::move(d)));
            out.push_back(std::move(p));
        }
        return out;
    }, py::arg("year"), py::arg("month"), py::arg("day"), py::arg("kind") = py::none(),
          py::arg("tradition") = "tsurphu",
          "The civil days of a lunar day as a list of LunarDay: one, or two (intercalary, "
          "delayed) for a doubled month when kind is None. kind: None, 'intercalary' or "
          "'delayed'. Raises DateError for a date that does not exist, RangeError for a "
          "year outside 1853..9999.");

    m.def("months_of", [](int32_t year, const std::string& tradition) {
        const tsurphu::Options o = options_of(tradition);
        std::vector<tsurphu::Month> months;
        {
            py::gil_scoped_release unlocked;
            months = tsurphu::months_of(year, o);
        }
        std::vector<PyMonth> out;
        for (const auto& x : months) out.push_back(PyMonth{x});
        return out;
    }, py::arg("year"), py::arg("tradition") = "tsurphu",
          "The months of a Tibetan year in calendar order (12, or 13 with a doubled month). "
          "Raises RangeError outside 1853..9999.");

    m.def("new_year", [](int32_t year, const std::string& tradition) {
        const tsurphu::Options o = options_of(tradition);
        tsurphu::Day d;
        {
            py::gil_scoped_release unlocked;
            d = tsurphu::new_year(year, o);
        }
        return py_day(std::move(d));
    }, py::arg("year"), py::arg("tradition") = "tsurphu",
          "The observed New Year of a Tibetan year: the civil day within which it begins. "
          "Raises RangeError outside 1853..9999.");

    m.def("days_between", [](const py::handle& start, const py::handle& end,
                             const std::string& tradition) {
        // The constructor checks the range, so a bad span fails in this call and not at the first
        // step of a loop. The three conversions may run in any order, so which error a call with
        // several bad arguments gets is not fixed.
        return DayIterator(sys_days{date_in(start)}, sys_days{date_in(end)}, options_of(tradition));
    }, py::arg("start"), py::arg("end"), py::arg("tradition") = "tsurphu",
          "An iterator over the days from start to end inclusive (datetime.date), computed a "
          "year at a time without the GIL; empty when start > end. Raises RangeError at once "
          "when the span leaves the range.");

    m.def("year_name", [](int32_t year) { return std::string(tsurphu::year_name(year)); },
          py::arg("year"), "The name of a Tibetan year, 'Fire-male-Horse' (any year).");

    m.def("first_day", [](const std::string& tradition) {
        return date_out(year_month_day{tsurphu::first_day(options_of(tradition).tradition)});
    }, py::arg("tradition") = "tsurphu", "The first civil day of the range (datetime.date).");

    m.def("last_day", [](const std::string& tradition) {
        const sys_days last = tsurphu::last_day(options_of(tradition).tradition);
        // Without the minimum date_out would throw: a range ending on 10000-09-22 gives 9999-12-31
        // here.
        return date_out(year_month_day{std::min(last, python_last)});
    }, py::arg("tradition") = "tsurphu",
          "The last civil day of the range that datetime.date holds: 9999-12-31 (the "
          "library's range goes on to 22 Sep 10000).");

    m.def("version", [] { return std::string(tsurphu::version()); }, "The library's version.");
    m.attr("__version__") = std::string(tsurphu::version());
}
