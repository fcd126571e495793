// SPDX-License-Identifier: MIT
// The module's functions as functions of the module itself, so that they
// pickle by name (multiprocessing sends them to its workers) and show their
// signatures to inspect and help().
#pragma once

#include <pybind11/pybind11.h>

namespace tsurphu_python {

// Replaces each function pybind11 made in `m` by one whose owner is the
// module and that passes its arguments on unchanged.  pybind11 makes its
// functions methods of a capsule, which pickle cannot save; a function
// owned by a module pickles as its name.  The docstring's first line, the
// signature, becomes __text_signature__ without its annotations.
void make_functions_picklable(pybind11::module_& m);

// Names the package `package` the home of m's functions and classes
// (__module__), where they are found: the extension is its private part
// (tsurphu._tsurphu), and pickles name tsurphu.Day, tsurphu.day_of.
void present_as(pybind11::module_& m, const char* package);

}  // namespace tsurphu_python
