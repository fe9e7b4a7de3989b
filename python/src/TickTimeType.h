// TickTime is a native type of this module rather than a pybind11 class: it is made and read in
// nearly every call, and a plain object holding one int64 costs a fraction of a pybind11 instance
// to create. Its methods are pybind11 functions all the same (see ValueType). The type is built by
// the Time family's bindings; its argument conversion is in Casters.h.
#pragma once

#include <kivmediatypes/TickTime.h>

#include <pybind11/pybind11.h>

#include <cstdint>
#include <utility>

namespace kivmt_py {

namespace py = pybind11;

struct TickTimeObject {
    PyObject_HEAD
    std::int64_t ticks;
};
inline PyTypeObject* gTickTimeType = nullptr;
// A new reference to a TickTime object.
PyObject* NewTickTime(kivmediatypes::TickTime inTime);

// The .def() interface of py::class_ over a type that pybind11 did not create: each function is a
// pybind11 method of the type, overloads chained as py::class_ chains them.
class ValueType {
public:
    explicit ValueType(py::handle inType) : mType(inType) {}

    template <typename F, typename... Extra>
    ValueType& def(const char* inName, F&& inFunction, const Extra&... inExtra) {
        py::cpp_function function(std::forward<F>(inFunction), py::name(inName), py::is_method(mType),
                                  py::sibling(py::getattr(mType, inName, py::none())), inExtra...);
        mType.attr(inName) = function;
        return *this;
    }

    template <typename F>
    ValueType& def_property_readonly(const char* inName, F&& inGetter, const char* inDoc) {
        static py::handle property = py::object(py::module_::import("builtins").attr("property")).release();
        mType.attr(inName) = property(py::cpp_function(std::forward<F>(inGetter)), py::none(), py::none(), inDoc);
        return *this;
    }

private:
    py::handle mType;
};

}  // namespace kivmt_py
