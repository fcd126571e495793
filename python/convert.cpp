// SPDX-License-Identifier: MIT
#include "convert.h"

#include <datetime.h>

#include "formats/day_json.h"

namespace tsurphu_python {

using namespace std::chrono;

// Only the tradition is set; the other options keep the library's defaults.
tsurphu::Options options_of(const std::string& tradition) {
    const auto t = tsurphu::parse_tradition(tradition);
    if (!t) throw py::value_error("unknown tradition '" + tradition + "': tsurphu or phugpa");
    tsurphu::Options o;
    o.tradition = *t;
    return o;
}

year_month_day date_in(const py::handle& d) {
    // PyDateTimeAPI is a pointer of this source file's own, filled on first use; the PyDate and
    // PyDateTime macros below read through it.
    if (PyDateTimeAPI == nullptr) PyDateTime_IMPORT;
    // A datetime passes too, being a subclass of date; its time of day and time zone are dropped.
    if (!PyDate_Check(d.ptr())) throw py::type_error("a datetime.date is wanted");
    // A subclass may stand for a missing date (pandas' NaT is a datetime
    // whose fields read as 1 Jan 1): such a value is not equal to itself.
    if (!PyDate_CheckExact(d.ptr()) && !PyDateTime_CheckExact(d.ptr())) {
        // (Not PyObject_RichCompareBool, which takes an object as equal to itself.)
        const py::object eq =
            py::reinterpret_steal<py::object>(PyObject_RichCompare(d.ptr(), d.ptr(), Py_EQ));
        if (!eq) throw py::error_already_set();
        // The comparison may return an object that is not a bool, and asking for its truth can
        // itself raise, which shows as -1.
        const int same = PyObject_IsTrue(eq.ptr());
        if (same < 0) throw py::error_already_set();
        if (same == 0) throw py::value_error("a missing date (NaT) is not a date");
    }
    return year{PyDateTime_GET_YEAR(d.ptr())} /
           month{static_cast<unsigned>(PyDateTime_GET_MONTH(d.ptr()))} /
           day{static_cast<unsigned>(PyDateTime_GET_DAY(d.ptr()))};
}

py::object date_out(year_month_day w) {
    if (PyDateTimeAPI == nullptr) PyDateTime_IMPORT;
    // Checked before Python is asked, as PyDate_FromDate would raise a plain ValueError for year
    // 10000.
    if (sys_days{w} > python_last)
        throw tsurphu::range_error(formats::iso_date(w) +
                                   " is past 9999-12-31, the last date of datetime.date");
    PyObject* d = PyDate_FromDate(static_cast<int>(w.year()), static_cast<int>(unsigned(w.month())),
                                  static_cast<int>(unsigned(w.day())));
    if (d == nullptr) throw py::error_already_set();
    // PyDate_FromDate returns a new reference, which the object takes over without counting it
    // again.
    return py::reinterpret_steal<py::object>(d);
}

// The match is exact, so "Normal" or an empty string raises ValueError. The names are those of
// MONTH_KINDS, in which frame's codes are indices.
tsurphu::MonthKind month_kind_of(const std::string& name) {
    if (name == "normal") return tsurphu::MonthKind::normal;
    if (name == "intercalary") return tsurphu::MonthKind::intercalary;
    if (name == "delayed") return tsurphu::MonthKind::delayed;
    throw py::value_error("unknown month kind '" + name + "': normal, intercalary or delayed");
}

tsurphu::DayKind day_kind_of(const std::string& name) {
    if (name == "normal") return tsurphu::DayKind::normal;
    if (name == "first") return tsurphu::DayKind::first;
    if (name == "second") return tsurphu::DayKind::second;
    throw py::value_error("unknown day kind '" + name + "': normal, first or second");
}

}  // namespace tsurphu_python
