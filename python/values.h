// SPDX-License-Identifier: MIT
// The module's value classes: Day, LunarDay, Month and TibetanDate, each
// holding the library's own values and reading its attributes from them.
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <vector>

#include <tsurphu/calendar.h>

namespace tsurphu_python {

namespace py = pybind11;

struct PyDay {
    tsurphu::Day day;
};

struct PyLunarDay {
    tsurphu::LunarDay lunar;
    tsurphu::Tradition tradition;
};

struct PyMonth {
    tsurphu::Month month;
    tsurphu::Tradition tradition;
};

// A Tibetan date: a lunar day of a month of a year, with the half of a
// doubled month and of a doubled lunar day.  Made only through make(),
// which checks that it exists and finds its civil days.
struct PyTibetanDate {
    tsurphu::LunarDate date;  // the month's kind: normal only for a month that is not doubled
    tsurphu::DayKind day_kind = tsurphu::DayKind::normal;
    tsurphu::Tradition tradition = tsurphu::Tradition::tsurphu;
    bool omitted = false;
    std::vector<int32_t> julian_days;  // the civil days that carry it (see western_days)

    static PyTibetanDate make(const tsurphu::LunarDate& date, tsurphu::DayKind day_kind,
                              tsurphu::Tradition tradition);
};

// The classes, added to module m.
void add_values(py::module_& m);

}  // namespace tsurphu_python
