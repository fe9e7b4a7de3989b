// The conversions shared by every binding file.
#include "Casters.h"

#include <algorithm>
#include <cstdint>

namespace kivmt_py {

// Carries text, text positions, rational times and layouts between Python objects and C++ values,
// for the type casters and the binding files. Failure takes two forms: a loader returns false for
// an object of the wrong kind, which lets the caster refuse it, while other errors are set in the
// interpreter and thrown as error_already_set. ToUTF16 defines the unit positions that
// CharacterSpan later turns back into str positions. The caller must hold the GIL throughout.
void ThrowOverflow(const std::string& inMessage) {
    // The error is set first because error_already_set takes over the error pending in the
    // interpreter when it is constructed.
    PyErr_SetString(PyExc_OverflowError, inMessage.c_str());
    throw py::error_already_set();
}

void ThrowZeroDivision(const char* inMessage) {
    PyErr_SetString(PyExc_ZeroDivisionError, inMessage);
    throw py::error_already_set();
}

// The handle must be a str: the macros below do not check it, so the casters test PyUnicode_Check
// beforehand.
kivcore::UTF16String ToUTF16(py::handle inText) {
    PyObject* text = inText.ptr();
    if (PyUnicode_READY(text) != 0) throw py::error_already_set();
    const Py_ssize_t length = PyUnicode_GET_LENGTH(text);
    const int kind = PyUnicode_KIND(text);
    const void* data = PyUnicode_DATA(text);
    kivcore::UTF16String result;
    if (kind == PyUnicode_1BYTE_KIND) {
        const auto* units = static_cast<const Py_UCS1*>(data);
        // One-byte strings hold code points up to 0xFF, which are the same numbers in UTF-16, so
        // widening is enough.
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
                // A point above 0xFFFF becomes a surrogate pair. For U+1F600 the remainder is
                // 0xF600: its upper bits, 0x3D, give 0xD83D and its low ten bits, 0x200, give
                // 0xDE00.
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
    // The OR of all units stays below 0x80 only if each unit does. Empty text gives 0 and takes
    // the ASCII path.
    for (const char16_t unit : inText) widest |= unit;
    if (widest < 0x80) {
        PyObject* text = PyUnicode_New(static_cast<Py_ssize_t>(inText.size()), 127);
        if (text == nullptr) throw py::error_already_set();
        auto* out = PyUnicode_1BYTE_DATA(text);
        for (std::size_t i = 0; i < inText.size(); ++i) out[i] = static_cast<Py_UCS1>(inText[i]);
        return py::reinterpret_steal<py::str>(text);
    }
    // A fixed byte order also keeps a leading U+FEFF as a character instead of dropping it as a
    // byte order mark.
    int byteOrder = -1;  // little endian: char16_t units as they are in memory on supported targets
    static_assert(sizeof(char16_t) == 2);
    PyObject* text = PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(inText.data()),
                                           static_cast<Py_ssize_t>(inText.size() * 2), "surrogatepass", &byteOrder);
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

// In "a😀b" the units are a at 0, the emoji at 1 and 2, and b at 3. Offset 2 with length 1 stops
// the first loop at character 1, then the second takes that character whole: (1, 1).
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
    // The min keeps the sum from wrapping, so a huge length means up to the end of the text.
    const std::size_t end = inOffset + std::min(inLength, SIZE_MAX - inOffset);
    while (i < count && unit < end) unit += units(i++);
    return {begin, i - begin};
}


void RaiseWithAttributes(PyObject* inType, const py::str& inMessage, const py::dict& inAttributes) {
    // The instance is built before it is raised, so the attributes are already on the object that
    // Python code catches.
    py::object error = py::reinterpret_borrow<py::object>(inType)(inMessage);
    for (const auto& [name, value] : inAttributes) py::setattr(error, name, value);
    PyErr_SetObject(inType, error.ptr());
    throw py::error_already_set();
}

bool LoadRatio(py::handle inObject, std::int64_t& outNumerator, std::int64_t& outDenominator) {
    // The reference is released on purpose and kept for the life of the process, so no static
    // destructor touches Python after the interpreter has shut down.
    static PyObject* rational = py::object(py::module_::import("numbers").attr("Rational")).release().ptr();
    static PyObject* fraction = py::object(py::module_::import("fractions").attr("Fraction")).release().ptr();
    PyObject* object = inObject.ptr();
    if (object == nullptr || PyUnicode_Check(object)) return false;
    py::object exact;
    if (PyFloat_Check(object)) {
        const double value = PyFloat_AS_DOUBLE(object);
        // For NaN and the infinities the difference is NaN, which never equals 0.
        if (!(value - value == 0.0)) {
            PyErr_SetString(PyExc_ValueError, "a time must be finite, not NaN or infinite");
            throw py::error_already_set();
        }
        // Fraction takes a float's exact binary value: 0.5 becomes 1/2, but 0.1 becomes
        // 3602879701896397/36028797018963968.
        exact = py::reinterpret_borrow<py::object>(fraction)(py::reinterpret_borrow<py::object>(inObject));
    } else if (PyLong_Check(object) || PyObject_IsInstance(object, rational) == 1) {
        exact = py::reinterpret_borrow<py::object>(inObject);
    } else {
        // The instance check may itself have failed and left an error pending; returning false
        // requires none.
        PyErr_Clear();
        return false;
    }
    // An int has these attributes too, with denominator 1. Terms beyond 64 bits raise
    // OverflowError inside LoadInt.
    if (!LoadInt(exact.attr("numerator"), outNumerator) || !LoadInt(exact.attr("denominator"), outDenominator)) {
        return false;
    }
    return true;
}

// Fraction reduces its terms, so 2 and 4 give 1/2, and a zero denominator raises
// ZeroDivisionError.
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


}  // namespace kivmt_py
