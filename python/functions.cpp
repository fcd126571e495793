// SPDX-License-Identifier: MIT
#include "functions.h"

#include <array>
#include <regex>
#include <string>
#include <utility>

namespace tsurphu_python {

namespace py = pybind11;

namespace {

// Room for the module's functions; a function past it is left as it is.
constexpr size_t room = 24;

std::array<PyObject*, room> targets{};  // the functions pybind11 made, never released
std::array<PyMethodDef, room> methods{};
std::array<std::string, room> names, docs;

template <size_t I>
PyObject* forward(PyObject*, PyObject* const* args, Py_ssize_t nargsf, PyObject* kwnames) {
    return PyObject_Vectorcall(targets[I], args, static_cast<size_t>(nargsf), kwnames);
}

template <size_t... I>
constexpr std::array<_PyCFunctionFastWithKeywords, room> forwards(std::index_sequence<I...>) {
    return {&forward<I>...};
}
constexpr auto forwarders = forwards(std::make_index_sequence<room>{});

// "day_of(date: datetime.date, tradition: str = 'tsurphu') -> tsurphu.Day\n\nText"
// as CPython's form of a docstring with a signature: "day_of(date,
// tradition='tsurphu')\n--\n\n" and the docstring as it was.
std::string with_text_signature(const std::string& doc) {
    const size_t open = doc.find('('), line = doc.find('\n');
    const size_t close = doc.rfind(')', line);
    if (open == std::string::npos || close == std::string::npos || close < open) return doc;
    std::string params = doc.substr(open + 1, close - open - 1);
    // Drop the annotations: ": type" up to the next "=", "," or the end.
    params = std::regex_replace(params, std::regex(R"(:\s*[^=,]+?(\s*=|,|$))"), "$1");
    params = std::regex_replace(params, std::regex(R"(\s*=\s*)"), "=");
    return doc.substr(0, open) + "(" + params + ")\n--\n\n" + doc;
}

}  // namespace

void make_functions_picklable(py::module_& m) {
    size_t n = 0;
    for (const auto item : m.attr("__dict__").cast<py::dict>()) {
        const py::handle f = item.second;
        if (n == room || !PyCFunction_Check(f.ptr())) continue;
        const py::handle self = PyCFunction_GET_SELF(f.ptr());
        if (self.ptr() == nullptr || !PyCapsule_CheckExact(self.ptr())) continue;
        names[n] = item.first.cast<std::string>();
        docs[n] = with_text_signature(py::getattr(f, "__doc__", py::str("")).cast<std::string>());
        targets[n] = f.inc_ref().ptr();
        methods[n] = PyMethodDef{names[n].c_str(), reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(forwarders[n])),
                                 METH_FASTCALL | METH_KEYWORDS, docs[n].c_str()};
        ++n;
    }
    const py::object module_name = m.attr("__name__");
    for (size_t i = 0; i < n; ++i) {
        PyObject* f = PyCFunction_NewEx(&methods[i], m.ptr(), module_name.ptr());
        if (f == nullptr) throw py::error_already_set();
        m.attr(names[i].c_str()) = py::reinterpret_steal<py::object>(f);
    }
}

void present_as(py::module_& m, const char* package) {
    const py::object own = m.attr("__name__");
    for (const auto item : m.attr("__dict__").cast<py::dict>()) {
        const py::handle v = item.second;
        if ((PyType_Check(v.ptr()) || PyCFunction_Check(v.ptr())) &&
            py::getattr(v, "__module__", py::none()).equal(own))
            v.attr("__module__") = package;
    }
}

}  // namespace tsurphu_python
