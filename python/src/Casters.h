// The conversions between Python objects and the library's argument and result types, shared by every
// binding file, and the errors they raise. Each one checks its input and raises the usual Python
// exception (TypeError for a wrong type, OverflowError for an integer outside the C++ type's range,
// ValueError for a malformed value), so no Python argument reaches the library as an unchecked cast.
// Every pybind11 type caster of the module is here: a file that converts one of these types sees the
// same caster as every other.
#pragma once

#include "Enums.h"
#include "TickTimeType.h"

#include <kivmediatypes/kivmediatypes.h>

#include <pybind11/pybind11.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace kivmt_py {

namespace py = pybind11;

// Raises OverflowError with inMessage.
[[noreturn]] void ThrowOverflow(const std::string& inMessage);
// Raises ZeroDivisionError with inMessage.
[[noreturn]] void ThrowZeroDivision(const char* inMessage);

// An integer argument checked against the range of T. Python ints (and objects with __index__)
// only: floats and strings are refused with TypeError, values outside T with OverflowError.
template <typename T>
struct Int {
    T value{};
    operator T() const noexcept { return value; }
};

// Reads inObject as an integer of type T; false when it is not an integer, OverflowError when it is
// one outside T.
template <typename T>
bool LoadInt(py::handle inObject, T& outValue) {
    PyObject* object = inObject.ptr();
    if (object == nullptr || PyFloat_Check(object) || (!PyLong_Check(object) && !PyIndex_Check(object))) return false;
    // An int (an IntEnum member too) is read as it is; other objects through their __index__.
    py::object number = PyLong_Check(object) ? py::reinterpret_borrow<py::object>(object)
                                             : py::reinterpret_steal<py::object>(PyNumber_Index(object));
    if (!number) {
        PyErr_Clear();
        return false;
    }
    if constexpr (std::is_signed_v<T>) {
        int overflow = 0;
        const long long value = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
        if (overflow == 0 && value == -1 && PyErr_Occurred() != nullptr) throw py::error_already_set();
        if (overflow == 0 && value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max()) {
            outValue = static_cast<T>(value);
            return true;
        }
    } else {
        const unsigned long long value = PyLong_AsUnsignedLongLong(number.ptr());
        if (!(value == static_cast<unsigned long long>(-1) && PyErr_Occurred() != nullptr) &&
            value <= std::numeric_limits<T>::max()) {
            outValue = static_cast<T>(value);
            return true;
        }
        PyErr_Clear();
    }
    ThrowOverflow(std::string(py::str(number)) + " is out of range for " + (std::is_signed_v<T> ? "a signed " : "an unsigned ") +
                  std::to_string(sizeof(T) * 8) + "-bit integer (" + std::to_string(std::numeric_limits<T>::min()) +
                  " to " + std::to_string(std::numeric_limits<T>::max()) + ")");
}

// Text: a Python str (nothing else, not even bytes) as UTF-16; lone surrogates pass through.
struct Text {
    kivcore::UTF16String value;
};
kivcore::UTF16String ToUTF16(py::handle inText);
py::str ToStr(const kivcore::UTF16String& inText);

// Text that a parser reads and whose positions come back: the str itself (positions are in its
// characters) and its UTF-16 form, which the parser reads.
struct SourceText {
    py::object text;
    kivcore::UTF16String units;
};

// Text for the functions that take UTF-8 (the name lookups): a Python str encoded as UTF-8, lone
// surrogates passed through as their three bytes (they match no name).
struct UTF8Text {
    std::string value;
};

// The characters of inText (a str) that hold inLength UTF-16 units from unit inOffset of its UTF-16
// form (as ToUTF16 writes it): (index, count) in str characters. A character outside the Basic
// Multilingual Plane is two units and one character; a span that starts or ends inside one takes it
// whole, and a span beyond the text ends at its end.
std::pair<Py_ssize_t, Py_ssize_t> CharacterSpan(py::handle inText, std::size_t inOffset, std::size_t inLength);

// Raises an instance of inType whose str() is inMessage, with the attributes given.
[[noreturn]] void RaiseWithAttributes(PyObject* inType, const py::str& inMessage, const py::dict& inAttributes);

// The attributes every parse error carries: code, offset and length (in characters of the str) and the
// text itself. A parser with more to say adds its own.
template <typename Code>
py::dict ParseErrorAttributes(const kivmediatypes::ParseOutcome<Code>& inOutcome, const SourceText& inText) {
    const auto [offset, length] = CharacterSpan(inText.text, inOutcome.mOffset, inOutcome.mLength);
    py::dict attributes;
    attributes["code"] = EnumObject(inOutcome.mError);
    attributes["offset"] = offset;
    attributes["length"] = length;
    attributes["text"] = inText.text;
    return attributes;
}

// A rational time: an int, a fractions.Fraction (any numbers.Rational) or a float, taken exactly.
template <typename T>
struct Ratio {
    boost::rational<T> value;
};
bool LoadRatio(py::handle inObject, std::int64_t& outNumerator, std::int64_t& outDenominator);
py::object ToFraction(std::int64_t inNumerator, std::int64_t inDenominator);

// An audio channel layout: any iterable of labels (AudioChannelLabel members or ints), not a str.
struct Layout {
    kivmediatypes::AudioChannelLayout value;
};
py::tuple ToTuple(const kivmediatypes::AudioChannelLayout& inLayout);

// A result that the bindings build as a Python object, named for help() and the signatures:
// Returns<"TimecodeFormat | None">.
template <std::size_t N>
struct ResultName {
    char text[N]{};
    constexpr ResultName(const char (&inText)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = inText[i];
    }
};
template <ResultName Name>
struct Returns {
    py::object value;
};

// Reads an enumeration argument: an int within the underlying type's range; a member of another
// enumeration is refused, so that passing a label where a mode is asked for is a TypeError.
template <typename E>
bool LoadEnum(py::handle inObject, E& outValue) {
    PyObject* object = inObject.ptr();
    if (object == nullptr) return false;
    if (Py_TYPE(object) != reinterpret_cast<PyTypeObject*>(EnumClass<E>::type) && !PyLong_CheckExact(object)) {
        static PyObject* enumBase = py::object(py::module_::import("enum").attr("Enum")).release().ptr();
        if (PyObject_IsInstance(object, enumBase) == 1) return false;
    }
    std::underlying_type_t<E> value{};
    if (!LoadInt(inObject, value)) return false;
    outValue = static_cast<E>(value);
    return true;
}

}  // namespace kivmt_py

namespace pybind11::detail {

template <>
struct type_caster<kivmediatypes::TickTime> {
    PYBIND11_TYPE_CASTER(kivmediatypes::TickTime, const_name("TickTime"));
    bool load(handle inSource, bool) {
        if (!inSource || kivmt_py::gTickTimeType == nullptr || !PyObject_TypeCheck(inSource.ptr(), kivmt_py::gTickTimeType)) {
            return false;
        }
        value = kivmediatypes::TickTime(reinterpret_cast<kivmt_py::TickTimeObject*>(inSource.ptr())->ticks);
        return true;
    }
    static handle cast(kivmediatypes::TickTime inTime, return_value_policy, handle) { return kivmt_py::NewTickTime(inTime); }
};

template <typename T>
struct type_caster<kivmt_py::Int<T>> {
    PYBIND11_TYPE_CASTER(kivmt_py::Int<T>, const_name("int"));
    bool load(handle inSource, bool) { return kivmt_py::LoadInt(inSource, value.value); }
    static handle cast(kivmt_py::Int<T> inValue, return_value_policy, handle) {
        return pybind11::int_(inValue.value).release();
    }
};

template <>
struct type_caster<kivmt_py::Text> {
    PYBIND11_TYPE_CASTER(kivmt_py::Text, const_name("str"));
    bool load(handle inSource, bool) {
        if (!inSource || !PyUnicode_Check(inSource.ptr())) return false;
        value.value = kivmt_py::ToUTF16(inSource);
        return true;
    }
    static handle cast(const kivmt_py::Text& inValue, return_value_policy, handle) {
        return kivmt_py::ToStr(inValue.value).release();
    }
};

template <>
struct type_caster<kivcore::UTF16String> {
    PYBIND11_TYPE_CASTER(kivcore::UTF16String, const_name("str"));
    bool load(handle inSource, bool) {
        if (!inSource || !PyUnicode_Check(inSource.ptr())) return false;
        value = kivmt_py::ToUTF16(inSource);
        return true;
    }
    static handle cast(const kivcore::UTF16String& inValue, return_value_policy, handle) {
        return kivmt_py::ToStr(inValue).release();
    }
};

template <>
struct type_caster<kivmt_py::SourceText> {
    PYBIND11_TYPE_CASTER(kivmt_py::SourceText, const_name("str"));
    bool load(handle inSource, bool) {
        if (!inSource || !PyUnicode_Check(inSource.ptr())) return false;
        value.units = kivmt_py::ToUTF16(inSource);
        value.text = reinterpret_borrow<object>(inSource);
        return true;
    }
    static handle cast(const kivmt_py::SourceText& inValue, return_value_policy, handle) {
        return inValue.text.inc_ref();
    }
};

template <>
struct type_caster<kivmt_py::UTF8Text> {
    PYBIND11_TYPE_CASTER(kivmt_py::UTF8Text, const_name("str"));
    bool load(handle inSource, bool) {
        if (!inSource || !PyUnicode_Check(inSource.ptr())) return false;
        object bytes = reinterpret_steal<object>(PyUnicode_AsEncodedString(inSource.ptr(), "utf-8", "surrogatepass"));
        if (!bytes) throw error_already_set();
        value.value.assign(PyBytes_AS_STRING(bytes.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(bytes.ptr())));
        return true;
    }
    static handle cast(const kivmt_py::UTF8Text& inValue, return_value_policy, handle) {
        return pybind11::str(inValue.value).release();
    }
};

template <typename T>
struct type_caster<kivmt_py::Ratio<T>> {
    PYBIND11_TYPE_CASTER(kivmt_py::Ratio<T>, const_name("fractions.Fraction"));
    bool load(handle inSource, bool) {
        std::int64_t numerator = 0, denominator = 1;
        if (!kivmt_py::LoadRatio(inSource, numerator, denominator)) return false;
        if (numerator < std::numeric_limits<T>::min() || numerator > std::numeric_limits<T>::max() ||
            denominator > std::numeric_limits<T>::max()) {
            kivmt_py::ThrowOverflow("the fraction's terms must fit in " + std::to_string(sizeof(T) * 8) +
                                    "-bit integers");
        }
        value.value = boost::rational<T>(static_cast<T>(numerator), static_cast<T>(denominator));
        return true;
    }
    static handle cast(const kivmt_py::Ratio<T>& inValue, return_value_policy, handle) {
        return kivmt_py::ToFraction(inValue.value.numerator(), inValue.value.denominator()).release();
    }
};

template <>
struct type_caster<kivmt_py::Layout> {
    PYBIND11_TYPE_CASTER(kivmt_py::Layout, const_name("collections.abc.Iterable[AudioChannelLabel]"));
    bool load(handle inSource, bool) {
        if (!inSource || PyUnicode_Check(inSource.ptr()) || PyBytes_Check(inSource.ptr())) return false;
        PyObject* iterator = PyObject_GetIter(inSource.ptr());
        if (iterator == nullptr) {
            PyErr_Clear();
            return false;
        }
        object guard = reinterpret_steal<object>(iterator);
        kivmediatypes::AudioChannelLayout layout;
        while (PyObject* item = PyIter_Next(iterator)) {
            object element = reinterpret_steal<object>(item);
            kivmediatypes::AudioChannelLabel label{};
            if (!kivmt_py::LoadEnum(element, label)) {
                throw type_error("a channel layout holds AudioChannelLabel values (ints), not " +
                                 std::string(Py_TYPE(item)->tp_name));
            }
            layout.push_back({label});
        }
        if (PyErr_Occurred() != nullptr) throw error_already_set();
        value.value = std::move(layout);
        return true;
    }
    static handle cast(const kivmt_py::Layout& inValue, return_value_policy, handle) {
        return kivmt_py::ToTuple(inValue.value).release();
    }
};

template <kivmt_py::ResultName Name>
struct type_caster<kivmt_py::Returns<Name>> {
    PYBIND11_TYPE_CASTER(kivmt_py::Returns<Name>, const_name(Name.text));
    bool load(handle, bool) { return false; }
    static handle cast(const kivmt_py::Returns<Name>& inValue, return_value_policy, handle) { return inValue.value.inc_ref(); }
};

// The enumerations: IntEnum members out, ints in.
#define KIVMT_PY_ENUM_CASTER(inType)                                                          \
    template <>                                                                               \
    struct type_caster<kivmediatypes::inType> {                                               \
        PYBIND11_TYPE_CASTER(kivmediatypes::inType, const_name(#inType));                     \
        bool load(handle inSource, bool) { return kivmt_py::LoadEnum(inSource, value); }      \
        static handle cast(kivmediatypes::inType inValue, return_value_policy, handle) {      \
            return kivmt_py::EnumObject(inValue).release();                                   \
        }                                                                                     \
    };
KIVMT_PY_ENUM_CASTER(TimeDisplay)
KIVMT_PY_ENUM_CASTER(PulldownCadence)
KIVMT_PY_ENUM_CASTER(RenderQuality)
KIVMT_PY_ENUM_CASTER(AudioChannelLabel)
KIVMT_PY_ENUM_CASTER(AudioSampleType)
KIVMT_PY_ENUM_CASTER(FieldType)
KIVMT_PY_ENUM_CASTER(TimecodeError)
KIVMT_PY_ENUM_CASTER(FrameRateParseError)
KIVMT_PY_ENUM_CASTER(SecondsParseError)
KIVMT_PY_ENUM_CASTER(PixelFormatFixedKind)
KIVMT_PY_ENUM_CASTER(TimeRangeRelation)
KIVMT_PY_ENUM_CASTER(TimeRounding)
KIVMT_PY_ENUM_CASTER(FrameMembership)
KIVMT_PY_ENUM_CASTER(TimecodeBitAssignment)
KIVMT_PY_ENUM_CASTER(UserBitsMeaning)
KIVMT_PY_ENUM_CASTER(UserBitsDateForm)
#undef KIVMT_PY_ENUM_CASTER

}  // namespace pybind11::detail

namespace kivmt_py {

// An element of a sequence argument as T; TypeError naming what was expected otherwise (OverflowError
// for an integer out of range).
template <typename T>
T CastItem(py::handle inItem, const char* inExpected) {
    py::detail::make_caster<T> caster;
    if (!caster.load(inItem, true)) {
        throw py::type_error(std::string("expected ") + inExpected + ", not " + Py_TYPE(inItem.ptr())->tp_name);
    }
    return py::detail::cast_op<T>(std::move(caster));
}

}  // namespace kivmt_py
