// The extension module _kivmediatypes: the shared conversions, the library's lifecycle and the error
// translations. The families bind themselves in their own files.
#include "Casters.h"

#include <kivcore/Error.h>

#include <kivcore/Export.h>
KIVCORE_BEGIN_VISIBLE_HEADERS
#include <boost/rational.hpp>
KIVCORE_END_VISIBLE_HEADERS

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace kivmt_py {

void ThrowOverflow(const std::string& inMessage) {
    PyErr_SetString(PyExc_OverflowError, inMessage.c_str());
    throw py::error_already_set();
}

void ThrowZeroDivision(const char* inMessage) {
    PyErr_SetString(PyExc_ZeroDivisionError, inMessage);
    throw py::error_already_set();
}

namespace {

std::string SnakeWords(std::string_view inName) {
    std::string result;
    result.reserve(inName.size() + 8);
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < inName.size(); ++i) {
        const char c = inName[i];
        if (i > 0 && upper(c)) {
            const char previous = inName[i - 1];
            const bool next_lower = i + 1 < inName.size() && lower(inName[i + 1]);
            if (lower(previous) || digit(previous) || (upper(previous) && next_lower)) result += '_';
        } else if (i > 0 && digit(c) && lower(inName[i - 1])) {
            result += '_';
        }
        result += c;
    }
    return result;
}

}  // namespace

std::string ConstantName(std::string_view inCppName) {
    if (inCppName.size() > 1 && inCppName[0] == 'k') inCppName.remove_prefix(1);
    std::string name = SnakeWords(inCppName);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string FunctionName(std::string_view inCppName) {
    std::string name = SnakeWords(inCppName);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

kivcore::UTF16String ToUTF16(py::handle inText) {
    PyObject* text = inText.ptr();
    if (PyUnicode_READY(text) != 0) throw py::error_already_set();
    const Py_ssize_t length = PyUnicode_GET_LENGTH(text);
    const int kind = PyUnicode_KIND(text);
    const void* data = PyUnicode_DATA(text);
    kivcore::UTF16String result;
    if (kind == PyUnicode_1BYTE_KIND) {
        const auto* units = static_cast<const Py_UCS1*>(data);
        result.assign(units, units + length);
    } else if (kind == PyUnicode_2BYTE_KIND) {
        const auto* units = static_cast<const Py_UCS2*>(data);
        result.assign(units, units + length);
    } else {
        const auto* points = static_cast<const Py_UCS4*>(data);
        result.reserve(static_cast<std::size_t>(length) + 8);
        for (Py_ssize_t i = 0; i < length; ++i) {
            const Py_UCS4 point = points[i];
            if (point < 0x10000) {
                result.push_back(static_cast<char16_t>(point));
            } else {
                result.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
                result.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
            }
        }
    }
    return result;
}

py::str ToStr(const kivcore::UTF16String& inText) {
    // Timecode and most descriptions are ASCII: build those directly.
    char16_t widest = 0;
    for (const char16_t unit : inText) widest |= unit;
    if (widest < 0x80) {
        PyObject* text = PyUnicode_New(static_cast<Py_ssize_t>(inText.size()), 127);
        if (text == nullptr) throw py::error_already_set();
        auto* out = PyUnicode_1BYTE_DATA(text);
        for (std::size_t i = 0; i < inText.size(); ++i) out[i] = static_cast<Py_UCS1>(inText[i]);
        return py::reinterpret_steal<py::str>(text);
    }
    int byteOrder = -1;  // little endian: char16_t units as they are in memory on supported targets
    static_assert(sizeof(char16_t) == 2);
    PyObject* text = PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(inText.data()),
                                           static_cast<Py_ssize_t>(inText.size() * 2), "surrogatepass", &byteOrder);
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

std::pair<Py_ssize_t, Py_ssize_t> CharacterSpan(py::handle inText, std::size_t inOffset, std::size_t inLength) {
    PyObject* text = inText.ptr();
    if (PyUnicode_READY(text) != 0) throw py::error_already_set();
    const Py_ssize_t count = PyUnicode_GET_LENGTH(text);
    const int kind = PyUnicode_KIND(text);
    const void* data = PyUnicode_DATA(text);
    const auto units = [&](Py_ssize_t i) -> std::size_t { return PyUnicode_READ(kind, data, i) > 0xFFFF ? 2 : 1; };
    // The first character is the one that holds unit inOffset; the span ends after the character that
    // holds its last unit.
    std::size_t unit = 0;
    Py_ssize_t i = 0;
    while (i < count && unit + units(i) <= inOffset) unit += units(i++);
    const Py_ssize_t begin = i;
    const std::size_t end = inOffset + std::min(inLength, SIZE_MAX - inOffset);
    while (i < count && unit < end) unit += units(i++);
    return {begin, i - begin};
}

PyObject* DefineException(py::module_& ioModule, const char* inName, const char* inDoc, PyObject* inBase,
                          const py::dict& inDefaults) {
    const std::string qualified = std::string("kivmediatypes.") + inName;
    PyObject* type = PyErr_NewExceptionWithDoc(qualified.c_str(), inDoc, inBase, inDefaults.ptr());
    if (type == nullptr) throw py::error_already_set();
    ioModule.attr(inName) = py::handle(type);
    return type;
}

void RaiseWithAttributes(PyObject* inType, const py::str& inMessage, const py::dict& inAttributes) {
    py::object error = py::reinterpret_borrow<py::object>(inType)(inMessage);
    for (const auto& [name, value] : inAttributes) py::setattr(error, name, value);
    PyErr_SetObject(inType, error.ptr());
    throw py::error_already_set();
}

bool LoadRatio(py::handle inObject, std::int64_t& outNumerator, std::int64_t& outDenominator) {
    static PyObject* rational = py::object(py::module_::import("numbers").attr("Rational")).release().ptr();
    static PyObject* fraction = py::object(py::module_::import("fractions").attr("Fraction")).release().ptr();
    PyObject* object = inObject.ptr();
    if (object == nullptr || PyUnicode_Check(object)) return false;
    py::object exact;
    if (PyFloat_Check(object)) {
        const double value = PyFloat_AS_DOUBLE(object);
        if (!(value - value == 0.0)) {
            PyErr_SetString(PyExc_ValueError, "a time must be finite, not NaN or infinite");
            throw py::error_already_set();
        }
        exact = py::reinterpret_borrow<py::object>(fraction)(py::reinterpret_borrow<py::object>(inObject));
    } else if (PyLong_Check(object) || PyObject_IsInstance(object, rational) == 1) {
        exact = py::reinterpret_borrow<py::object>(inObject);
    } else {
        PyErr_Clear();
        return false;
    }
    if (!LoadInt(exact.attr("numerator"), outNumerator) || !LoadInt(exact.attr("denominator"), outDenominator)) {
        return false;
    }
    return true;
}

py::object ToFraction(std::int64_t inNumerator, std::int64_t inDenominator) {
    static PyObject* fraction = py::object(py::module_::import("fractions").attr("Fraction")).release().ptr();
    return py::reinterpret_borrow<py::object>(fraction)(inNumerator, inDenominator);
}

py::tuple ToTuple(const kivmediatypes::AudioChannelLayout& inLayout) {
    py::tuple result(inLayout.size());
    for (std::size_t i = 0; i < inLayout.size(); ++i) {
        result[i] = EnumObject(inLayout[i].mChannelLabel);
    }
    return result;
}

py::object DefineNamedTuple(py::module_& ioModule, const char* inName, const py::tuple& inFields, const char* inDoc) {
    py::object type =
        py::module_::import("collections").attr("namedtuple")(inName, inFields, py::arg("module") = "kivmediatypes");
    type.attr("__doc__") = inDoc;
    ioModule.attr(inName) = type;
    return type;
}

std::string MemberShortName(std::string_view inCppName) {
    const std::size_t prefix = inCppName.find('_');
    std::string name = ConstantName(prefix == std::string_view::npos ? inCppName : inCppName.substr(prefix + 1));
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') {
        // An identifier cannot start with a digit: the leading word goes to the end, or a number alone
        // follows the last word of the family (kPixelFormatSampling_4444 is SAMPLING_4444).
        const std::size_t word = name.find('_');
        if (word != std::string::npos) {
            name = name.substr(word + 1) + "_" + name.substr(0, word);
        } else if (prefix != std::string_view::npos) {
            const std::string family = ConstantName(inCppName.substr(0, prefix));
            name = family.substr(family.rfind('_') + 1) + "_" + name;
        }
    }
    return name;
}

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

// ---- Functions as help() shows them -------------------------------------------------------------

namespace {

// A module function: the pybind11 function it calls through (the arguments are passed on as they
// came), its name, and its documentation without the extension's module path.
struct FunctionObject {
    PyObject_HEAD
    PyObject* target;
    PyObject* name;
    PyObject* doc;
};

PyObject* FunctionCall(PyObject* inSelf, PyObject* inArguments, PyObject* inKeywords) {
    return PyObject_Call(reinterpret_cast<FunctionObject*>(inSelf)->target, inArguments, inKeywords);
}

// A descriptor that binds to nothing, so that inspect and pydoc take it for a routine.
PyObject* FunctionGet(PyObject* inSelf, PyObject*, PyObject*) {
    Py_INCREF(inSelf);
    return inSelf;
}

PyObject* FunctionRepr(PyObject* inSelf) {
    return PyUnicode_FromFormat("<function kivmediatypes.%U>", reinterpret_cast<FunctionObject*>(inSelf)->name);
}

void FunctionDealloc(PyObject* inSelf) {
    auto* self = reinterpret_cast<FunctionObject*>(inSelf);
    Py_XDECREF(self->target);
    Py_XDECREF(self->name);
    Py_XDECREF(self->doc);
    PyTypeObject* type = Py_TYPE(inSelf);
    type->tp_free(inSelf);
    Py_DECREF(type);
}

PyObject* FunctionName(PyObject* inSelf, void*) {
    PyObject* name = reinterpret_cast<FunctionObject*>(inSelf)->name;
    Py_INCREF(name);
    return name;
}

PyObject* FunctionDoc(PyObject* inSelf, void*) {
    PyObject* doc = reinterpret_cast<FunctionObject*>(inSelf)->doc;
    Py_INCREF(doc);
    return doc;
}

PyObject* FunctionModule(PyObject*, void*) { return PyUnicode_FromString("kivmediatypes"); }

// Pickled by name, as a builtin function is.
PyObject* FunctionReduce(PyObject* inSelf, PyObject*) { return FunctionName(inSelf, nullptr); }

PyGetSetDef kFunctionAttributes[] = {
    {"__name__", &FunctionName, nullptr, nullptr, nullptr},
    {"__qualname__", &FunctionName, nullptr, nullptr, nullptr},
    {"__doc__", &FunctionDoc, nullptr, nullptr, nullptr},
    {"__module__", &FunctionModule, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};
PyMethodDef kFunctionMethods[] = {
    {"__reduce__", &FunctionReduce, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

void PresentFunctions(py::module_& ioModule) {
    static PyType_Slot slots[] = {
        {Py_tp_call, reinterpret_cast<void*>(&FunctionCall)},
        {Py_tp_descr_get, reinterpret_cast<void*>(&FunctionGet)},
        {Py_tp_repr, reinterpret_cast<void*>(&FunctionRepr)},
        {Py_tp_dealloc, reinterpret_cast<void*>(&FunctionDealloc)},
        {Py_tp_getset, kFunctionAttributes},
        {Py_tp_methods, kFunctionMethods},
        {0, nullptr},
    };
    static PyType_Spec functionType = {"kivmediatypes.function", sizeof(FunctionObject), 0, Py_TPFLAGS_DEFAULT, slots};
    PyObject* type = PyType_FromSpec(&functionType);
    if (type == nullptr) throw py::error_already_set();
    py::object keep = py::reinterpret_steal<py::object>(type);
    py::dict names = ioModule.attr("__dict__");
    py::list functions;
    for (const auto& [name, value] : names) {
        if (PyCFunction_Check(value.ptr())) functions.append(py::make_tuple(name, value));
    }
    for (const auto& entry : functions) {
        const py::tuple pair = entry.cast<py::tuple>();
        py::object target = pair[1];
        py::object doc = target.attr("__doc__");
        if (!doc.is_none()) doc = doc.attr("replace")("kivmediatypes._kivmediatypes.", "");
        auto* function = reinterpret_cast<FunctionObject*>(PyType_GenericAlloc(reinterpret_cast<PyTypeObject*>(type), 0));
        if (function == nullptr) throw py::error_already_set();
        function->target = target.release().ptr();
        function->name = py::object(pair[0]).release().ptr();
        function->doc = doc.release().ptr();
        ioModule.attr(pair[0]) = py::reinterpret_steal<py::object>(reinterpret_cast<PyObject*>(function));
    }
    keep.release();  // the type lives as long as its functions, which the module holds
}

}  // namespace kivmt_py

namespace kivmt_py {
// The report of every problem of a timecode text (after BindTimecode, whose option flags it takes).
void BindTimecodeReport(py::module_& ioModule);
}  // namespace kivmt_py

PYBIND11_MODULE(_kivmediatypes, m) {
    namespace py = pybind11;
    using namespace kivmt_py;
    m.doc() = "Media value types for video and audio editing: exact times and frame rates, timecode, pixel "
              "aspect ratios and formats, audio channel layouts and matrices, and localized descriptions.";

    // A rational with a zero denominator is Python's ZeroDivisionError, as for fractions.Fraction.
    py::register_exception_translator([](std::exception_ptr inError) {
        try {
            if (inError) std::rethrow_exception(inError);
        } catch (const boost::bad_rational& e) {
            PyErr_SetString(PyExc_ZeroDivisionError, e.what());
        }
    });

    BindTime(m);
    BindTimeRange(m);
    BindTimecode(m);
    BindTimecodeReport(m);
    BindTimecodeBits(m);
    BindVideo(m);
    BindAudio(m);
    BindAudioLayoutText(m);
    BindDescriptions(m);

    Def(m, "Initialize", &kivmediatypes::Initialize,
        "Counts one more user of the library. The package calls it once at import.");
    Def(m, "Terminate", &kivmediatypes::Terminate,
        "Counts one user less. The package calls it once when the interpreter exits.");
    Def(m, "GetStartupCount", &kivmediatypes::GetStartupCount,
        "Initialize calls minus Terminate calls; for diagnostics only.");
    PresentFunctions(m);
}
