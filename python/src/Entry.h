// What a binding file uses to add to the module: its entry point, module functions and constants
// under their Python names, named tuples, exception classes and tables of constants. Module.cpp
// calls the entry points in order.
#pragma once

#include "Names.h"

#include <pybind11/pybind11.h>

#include <cstddef>
#include <span>
#include <utility>

namespace kivmt_py {

namespace py = pybind11;

// Binding entry points, one per family.
void BindTime(py::module_& ioModule);
void BindTimeRange(py::module_& ioModule);
void BindTimecode(py::module_& ioModule);
void BindTimecodeReport(py::module_& ioModule);
void BindTimecodeBits(py::module_& ioModule);
void BindVideo(py::module_& ioModule);
void BindAudio(py::module_& ioModule);
void BindAudioLayoutText(py::module_& ioModule);
void BindDescriptions(py::module_& ioModule);

// Makes every function of the module a function object that help() shows as one (a pybind11 function
// is a method of a capsule), calling through at no cost.
void PresentFunctions(py::module_& ioModule);

// Defines a module function under the Python name of its C++ name.
template <typename F, typename... Extra>
void Def(py::module_& ioModule, const char* inCppName, F&& inFunction, const Extra&... inExtra) {
    ioModule.def(FunctionName(inCppName).c_str(), std::forward<F>(inFunction), inExtra...);
}

// Adds a constant under the Python name of its C++ name.
inline void Constant(py::module_& ioModule, const char* inCppName, py::object inValue) {
    ioModule.attr(ConstantName(inCppName).c_str()) = std::move(inValue);
}

// A constant of the library under its C++ name, for the tables of constants the modules add.
template <typename T>
struct NamedConstant {
    const char* name;
    T value;
};
// One row of an EnumMember or NamedConstant table: KIVMT_PY_NAMED(kFrameRate_Film24).
#define KIVMT_PY_NAMED(inName) {#inName, inName}

// A collections.namedtuple class of this package with inFields, documented by inDoc, added to the
// module under inName.
py::object DefineNamedTuple(py::module_& ioModule, const char* inName, const py::tuple& inFields, const char* inDoc);

// Adds an exception class inName, a subclass of inBase, to the module; inDefaults are class
// attributes, so an instance made by hand has every attribute too. Returns the class (kept for the
// life of the process).
PyObject* DefineException(py::module_& ioModule, const char* inName, const char* inDoc, PyObject* inBase,
                          const py::dict& inDefaults);

// The rows of one of the library's lists as a tuple, each row made into its Python object by inMake.
template <typename Row, typename F>
py::tuple RowsTuple(std::span<const Row> inRows, F&& inMake) {
    py::tuple all(inRows.size());
    for (std::size_t i = 0; i < inRows.size(); ++i) all[i] = inMake(inRows[i]);
    return all;
}

// A const member function as a callable that takes its object by reference. Bound directly, a member
// function takes its object as a pointer, and a pointer argument accepts None as a null pointer
// (TickTime.get_ticks(None) would crash); a reference argument refuses None with TypeError.
template <typename C, typename R, typename... A>
auto Method(R (C::*inMethod)(A...) const) {
    return [inMethod](const C& inSelf, A... inArguments) -> R { return (inSelf.*inMethod)(inArguments...); };
}
template <typename C, typename R, typename... A>
auto Method(R (C::*inMethod)(A...) const noexcept) {
    return [inMethod](const C& inSelf, A... inArguments) -> R { return (inSelf.*inMethod)(inArguments...); };
}

}  // namespace kivmt_py
