// SPDX-License-Identifier: MIT
// tsurphu.frame(): the days of a span, or of an array of dates, as columns
// of numpy arrays, computed without the GIL.
#pragma once

#include <pybind11/pybind11.h>

namespace tsurphu_python {

// Adds frame() and the names of the kinds' codes (MONTH_KINDS, DAY_KINDS)
// to module m.
void add_frame(pybind11::module_& m);

}  // namespace tsurphu_python
