// The IntEnum and IntFlag classes of the module's enumerations.
#include "Enums.h"

#include "Names.h"

#include <string>

namespace kivmt_py {

namespace {

// The class inBase(inName, members) with every member under its constant name, then its short name
// as an alias; each member becomes a module constant under its constant name.
py::object DefineEnumClass(py::module_& ioModule, const char* inBase, const char* inName, const char* inDoc,
                           const EnumMember* inMembers, std::size_t inCount) {
    py::list members;
    for (std::size_t i = 0; i < inCount; ++i) {
        members.append(py::make_tuple(ConstantName(inMembers[i].cppName), inMembers[i].value));
    }
    for (std::size_t i = 0; i < inCount; ++i) {
        const std::string alias = MemberShortName(inMembers[i].cppName);
        if (!alias.empty() && !(alias[0] >= '0' && alias[0] <= '9')) members.append(py::make_tuple(alias, inMembers[i].value));
    }
    py::object type = py::module_::import("enum").attr(inBase)(inName, members, py::arg("module") = "kivmediatypes",
                                                               py::arg("qualname") = inName);
    type.attr("__doc__") = inDoc;
    for (std::size_t i = 0; i < inCount; ++i) {
        ioModule.attr(ConstantName(inMembers[i].cppName).c_str()) = type.attr(ConstantName(inMembers[i].cppName).c_str());
    }
    ioModule.attr(inName) = type;
    return type;
}

}  // namespace

void DefineIntEnum(py::module_& ioModule, const char* inName, const char* inDoc, const EnumMember* inMembers,
                   std::size_t inCount, PyObject*& outType, PyObject*& outMembers) {
    py::object type = DefineEnumClass(ioModule, "IntEnum", inName, inDoc, inMembers, inCount);
    py::dict byValue;
    for (std::size_t i = 0; i < inCount; ++i) byValue[py::int_(inMembers[i].value)] = type(inMembers[i].value);
    outType = type.release().ptr();
    outMembers = byValue.release().ptr();
}

void DefineIntFlag(py::module_& ioModule, const char* inName, const char* inDoc, const EnumMember* inMembers,
                   std::size_t inCount, PyObject*& outType) {
    outType = DefineEnumClass(ioModule, "IntFlag", inName, inDoc, inMembers, inCount).release().ptr();
}

}  // namespace kivmt_py
