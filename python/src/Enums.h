// The enumerations of the module: each an enum.IntEnum (or, for words of option bits, an
// enum.IntFlag) built at import from its members' C++ names, and the way back from a C++ value to
// its member. Reading an enumeration argument is a conversion, in Casters.h.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>

namespace kivmt_py {

namespace py = pybind11;

// Each enumeration is an enum.IntEnum built at import; these hold the classes (one strong
// reference each, kept for the life of the process).
template <typename E>
struct EnumClass {
    static inline PyObject* type = nullptr;
    static inline PyObject* members = nullptr;  // dict: value → member
};

// Builds the IntEnum class of E from its members' C++ names, adds it and every member (under its
// constant name) to the module.
struct EnumMember {
    const char* cppName;
    long long value;
};
void DefineIntEnum(py::module_& ioModule, const char* inName, const char* inDoc, const EnumMember* inMembers,
                   std::size_t inCount, PyObject*& outType, PyObject*& outMembers);
// The same for a table of members, the class's references kept by Holder (EnumClass<E>, or a type
// with the same two static members).
template <typename Holder, std::size_t N>
void DefineIntEnum(py::module_& ioModule, const char* inName, const char* inDoc, const EnumMember (&inMembers)[N]) {
    DefineIntEnum(ioModule, inName, inDoc, inMembers, N, Holder::type, Holder::members);
}

// DefineIntEnum as an enum.IntFlag (words of option bits), its members' values the bits.
void DefineIntFlag(py::module_& ioModule, const char* inName, const char* inDoc, const EnumMember* inMembers,
                   std::size_t inCount, PyObject*& outType);

// The Python object of an enumeration value: its member, or a plain int for a value outside the
// enumeration (the library defines a result for those too).
template <typename E>
py::object EnumObject(E inValue) {
    py::int_ value(static_cast<long long>(inValue));
    if (EnumClass<E>::members != nullptr) {
        PyObject* member = PyDict_GetItem(EnumClass<E>::members, value.ptr());
        if (member != nullptr) return py::reinterpret_borrow<py::object>(member);
    }
    return value;
}

}  // namespace kivmt_py
