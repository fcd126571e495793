// SPDX-License-Identifier: MIT
// The Python module `tsurphu` over the C++ library: days as objects whose
// attributes are the keys of the day's JSON (formats/day_json.h, the form
// every command writes), western dates as datetime.date, the library's
// exceptions as tsurphu.RangeError and tsurphu.DateError (both ValueError).
// The library computes spans without the GIL: other Python threads run
// meanwhile.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <datetime.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "formats/day_json.h"
#include "convert.h"
#include "frame.h"
#include "functions.h"
#include "values.h"
#include <tsurphu/calendar.h>

namespace py = pybind11;
using namespace std::chrono;

namespace tsurphu_python {

namespace {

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
            next_ = end + days{1};
        }
        return PyDay{std::move(chunk_[at_++])};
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

// The module's docstring.
void add_doc(py::module_& m) {
    m.doc() =
        "The Tibetan lunisolar calendar, Tsurphu tradition (epoch 1852) and Phugpa.\n\n"
        "    >>> import datetime, tsurphu\n"
        "    >>> d = tsurphu.day_of(datetime.date(2026, 2, 18))\n"
        "    >>> d.year_name, d.month, d.lunar_day, d.losar\n"
        "    ('Fire-male-Horse', 1, 1, True)\n\n"
        "Range: Tibetan years 1853 to 9999 (9 Feb 1853 to 22 Sep 10000; Python's\n"
        "dates end with 9999-12-31). Every function takes tradition='tsurphu' or\n"
        "'phugpa' and may be called from several threads.";
}

// The library's exceptions as ValueErrors of their own.
void add_exceptions(py::module_& m) {
    py::register_exception<tsurphu::range_error>(m, "RangeError", PyExc_ValueError)
        .doc() = "A day or Tibetan year outside the calendar's range (a ValueError).";
    py::register_exception<tsurphu::date_error>(m, "DateError", PyExc_ValueError)
        .doc() = "A date that does not exist: 30 Feb, month 13, lunar day 31, a half of a "
                 "month that is not doubled (a ValueError).";
}

// The iterator days_between returns.
void add_day_iterator(py::module_& m) {
    py::class_<DayIterator>(m, "DayIterator", "The days of a span, in order (see days_between).")
        .def("__iter__", [](DayIterator& it) -> DayIterator& { return it; }, "Itself.")
        .def("__next__", &DayIterator::next, "The next Day.");
}

// day_of: the civil day of a date.
void add_day_of(py::module_& m) {
    m.def("day_of", [](const py::handle& date, const std::string& tradition) {
        const year_month_day w = date_in(date);
        // Computed with the GIL held: one day takes less than handing the
        // GIL to another thread and back, which made threads slower than
        // one (frame() and days_between() compute without it).
        return PyDay{tsurphu::day_of(w, options_of(tradition))};
    }, py::arg("date"), py::arg("tradition") = "tsurphu",
          "day_of(date: datetime.date, tradition: str = 'tsurphu') -> tsurphu.Day\n\n"
          "The civil day of a datetime.date. Raises RangeError outside the range, ValueError "
          "for a missing date (NaT).");
}

// The lunar side: the civil days of a lunar day, the months of a year, its New
// Year.
void add_lunar_lookups(py::module_& m) {
    m.def("civil_days_of", [](int32_t year, int32_t month, int32_t day,
                              std::optional<std::string> kind, const std::string& tradition) {
        const tsurphu::MonthKind k = kind ? month_kind_of(*kind) : tsurphu::MonthKind::normal;
        const tsurphu::Options o = options_of(tradition);
        std::vector<tsurphu::LunarDay> found;
        {
            py::gil_scoped_release unlocked;
            found = tsurphu::civil_days_of({year, month, day, k}, o);
        }
        py::list out;
        for (auto& l : found) out.append(PyLunarDay{std::move(l), o.tradition});
        return out;
    }, py::arg("year"), py::arg("month"), py::arg("day"), py::arg("kind") = py::none(),
          py::arg("tradition") = "tsurphu",
          "civil_days_of(year: int, month: int, day: int, kind: str | None = None, "
          "tradition: str = 'tsurphu') -> list[tsurphu.LunarDay]\n\n"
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
        py::list out;
        for (const auto& x : months) out.append(PyMonth{x, o.tradition});
        return out;
    }, py::arg("year"), py::arg("tradition") = "tsurphu",
          "months_of(year: int, tradition: str = 'tsurphu') -> list[tsurphu.Month]\n\n"
          "The months of a Tibetan year in calendar order (12, or 13 with a doubled month). "
          "Raises RangeError outside 1853..9999.");

    m.def("new_year", [](int32_t year, const std::string& tradition) {
        const tsurphu::Options o = options_of(tradition);
        tsurphu::Day d;
        {
            py::gil_scoped_release unlocked;
            d = tsurphu::new_year(year, o);
        }
        return PyDay{std::move(d)};
    }, py::arg("year"), py::arg("tradition") = "tsurphu",
          "new_year(year: int, tradition: str = 'tsurphu') -> tsurphu.Day\n\n"
          "The observed New Year of Tibetan year `year`: the civil day within which it begins "
          "(its losar_year is `year`; its tibetan_year is year - 1 when it is named 30 of the "
          "year before). Raises RangeError outside 1853..9999.");
}

// days_between: the days of a span.
void add_days_between(py::module_& m) {
    m.def("days_between", [](const py::handle& start, const py::handle& end,
                             const std::string& tradition) {
        return DayIterator(sys_days{date_in(start)}, sys_days{date_in(end)}, options_of(tradition));
    }, py::arg("start"), py::arg("end"), py::arg("tradition") = "tsurphu",
          "days_between(start: datetime.date, end: datetime.date, tradition: str = 'tsurphu') "
          "-> tsurphu.DayIterator\n\n"
          "An iterator over the days from start to end inclusive, computed a year at a time "
          "without the GIL; empty when start > end. Raises RangeError at once when the span "
          "leaves the range.");
}

// year_name: the name of a Tibetan year.
void add_year_name(py::module_& m) {
    m.def("year_name", [](int32_t year) { return std::string(tsurphu::year_name(year)); },
          py::arg("year"),
          "year_name(year: int) -> str\n\nThe name of a Tibetan year, 'Fire-male-Horse' (any year).");
}

// The first and last days of the range.
void add_range(py::module_& m) {
    m.def("first_day", [](const std::string& tradition) {
        return date_out(year_month_day{tsurphu::first_day(options_of(tradition).tradition)});
    }, py::arg("tradition") = "tsurphu",
          "first_day(tradition: str = 'tsurphu') -> datetime.date\n\n"
          "The first civil day of the range.");

    m.def("last_day", [](const std::string& tradition) {
        const sys_days last = tsurphu::last_day(options_of(tradition).tradition);
        return date_out(year_month_day{std::min(last, python_last)});
    }, py::arg("tradition") = "tsurphu",
          "last_day(tradition: str = 'tsurphu') -> datetime.date\n\n"
          "The last civil day of the range that datetime.date holds: 9999-12-31 (the "
          "library's range goes on to 22 Sep 10000).");
}

// The library's version, as a function and as __version__.
void add_version(py::module_& m) {
    m.def("version", [] { return std::string(tsurphu::version()); },
          "version() -> str\n\nThe library's version.");
    m.attr("__version__") = std::string(tsurphu::version());
}

}  // namespace

}  // namespace tsurphu_python

PYBIND11_MODULE(_tsurphu, m) {
    using namespace tsurphu_python;
    PyDateTime_IMPORT;
    // The functions' docstrings open with their signatures, written out.
    py::options options;
    options.disable_function_signatures();
    add_doc(m);
    add_exceptions(m);
    add_values(m);
    add_frame(m);
    add_day_iterator(m);
    add_day_of(m);
    add_lunar_lookups(m);
    add_days_between(m);
    add_year_name(m);
    add_range(m);
    add_version(m);
    make_functions_picklable(m);
    present_as(m, "tsurphu");
}
