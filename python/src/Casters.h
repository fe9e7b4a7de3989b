// The conversions between Python objects and the library's argument types, shared by every binding
// file. Each one checks its input and raises the usual Python exception (TypeError for a wrong
// type, OverflowError for an integer outside the C++ type's range, ValueError for a malformed
// value), so no Python argument reaches the library as an unchecked cast.
#pragma once

#include <kivmediatypes/kivmediatypes.h>

#include <pybind11/pybind11.h>

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kivmt_py {

namespace py = pybind11;

// Raises OverflowError with inMessage.
[[noreturn]] void ThrowOverflow(const std::string& inMessage);
// Raises ZeroDivisionError with inMessage.
[[noreturn]] void ThrowZeroDivision(const char* inMessage);

// The Python name of a C++ constant: without its "k", in upper snake case. An underscore goes
// before every capital that follows a lowercase letter or a digit, before the capital that starts a
// word after an acronym, and before a digit that follows a lowercase letter:
// kFrameRate_VideoNTSC → FRAME_RATE_VIDEO_NTSC, kTimeDisplay_2997DropTimecode →
// TIME_DISPLAY_2997_DROP_TIMECODE, kFrameRate_Audio48000 → FRAME_RATE_AUDIO_48000,
// kAudioChannelLabel_LFE2 → AUDIO_CHANNEL_LABEL_LFE2.
std::string ConstantName(std::string_view inCppName);
// The Python name of a C++ function or method, the same words in lower case:
// ComputeChannelConversionMatrix → compute_channel_conversion_matrix, ToFrame64 → to_frame_64.
std::string FunctionName(std::string_view inCppName);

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

// Adds an exception class inName, a subclass of inBase, to the module; inDefaults are class
// attributes, so an instance made by hand has every attribute too. Returns the class (kept for the
// life of the process).
PyObject* DefineException(py::module_& ioModule, const char* inName, const char* inDoc, PyObject* inBase,
                          const py::dict& inDefaults);
// Raises an instance of inType whose str() is inMessage, with the attributes given.
[[noreturn]] void RaiseWithAttributes(PyObject* inType, const py::str& inMessage, const py::dict& inAttributes);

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

// Every member is also reachable in its class under its short name, the C++ name after its family
// prefix, a leading number moved to the end (or, alone, after the family's last word):
// kTimeDisplay_2997DropTimecode is TimeDisplay.DROP_TIMECODE_2997 beside
// TimeDisplay.TIME_DISPLAY_2997_DROP_TIMECODE, kFieldType_Any is FieldType.ANY,
// kPixelFormatSampling_4444 is PixelFormatSampling.SAMPLING_4444.
std::string MemberShortName(std::string_view inCppName);
// DefineIntEnum as an enum.IntFlag (words of option bits), its members' values the bits.
void DefineIntFlag(py::module_& ioModule, const char* inName, const char* inDoc, const EnumMember* inMembers,
                   std::size_t inCount, PyObject*& outType);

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

// The rows of one of the library's lists as a tuple, each row made into its Python object by inMake.
template <typename Row, typename F>
py::tuple RowsTuple(std::span<const Row> inRows, F&& inMake) {
    py::tuple all(inRows.size());
    for (std::size_t i = 0; i < inRows.size(); ++i) all[i] = inMake(inRows[i]);
    return all;
}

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

// TickTime is a native type of this module rather than a pybind11 class: it is made and read in
// nearly every call, and a plain object holding one int64 costs a fraction of a pybind11 instance
// to create. Its methods are pybind11 functions all the same (see ValueType).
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

// Makes every function of the module a function object that help() shows as one (a pybind11 function
// is a method of a capsule), calling through at no cost.
void PresentFunctions(py::module_& ioModule);

// Binding entry points, one per family.
void BindTime(py::module_& ioModule);
void BindTimeRange(py::module_& ioModule);
void BindTimecode(py::module_& ioModule);
void BindTimecodeBits(py::module_& ioModule);
void BindVideo(py::module_& ioModule);
void BindAudio(py::module_& ioModule);
void BindAudioLayoutText(py::module_& ioModule);
void BindDescriptions(py::module_& ioModule);

// Defines a module function under the Python name of its C++ name.
template <typename F, typename... Extra>
void Def(py::module_& ioModule, const char* inCppName, F&& inFunction, const Extra&... inExtra) {
    ioModule.def(FunctionName(inCppName).c_str(), std::forward<F>(inFunction), inExtra...);
}

// Adds a constant under the Python name of its C++ name.
inline void Constant(py::module_& ioModule, const char* inCppName, py::object inValue) {
    ioModule.attr(ConstantName(inCppName).c_str()) = std::move(inValue);
}

}  // namespace kivmt_py
