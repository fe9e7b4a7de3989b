// Time: TickTime, FrameRate, rational time and legacy time scales, pulldown.
#include "Casters.h"
#include "Entry.h"
#include "Enums.h"
#include "TickTimeType.h"

#include <kivcore/Error.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string_view>
#include <vector>

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

// Lends any library type that has a narrow operator<< to Python as a string. FrameRate's __str__
// relies on it, so the text Python shows is exactly what the library's stream operator writes.
template <typename T>
std::string NarrowText(const T& inValue) {
    std::ostringstream stream;
    stream << inValue;
    return stream.str();
}

// The int and unsigned int operators of C++, chosen by the value as C++ would choose them for a
// literal: an int where it fits, else an unsigned int.
template <typename F>
auto WithIntOrUnsigned(long long inValue, F&& inOperation) {
    // The range is tested on the long long before narrowing, because a cast would wrap: 4294967296
    // would turn into 0. So -1 runs as int, 3000000000 as unsigned int, and 5000000000 or
    // -3000000000 matches neither test and ends in the overflow error. Both calls must give the
    // same return type, since auto deduces one type for the whole function.
    if (inValue >= INT32_MIN && inValue <= INT32_MAX) return inOperation(static_cast<int>(inValue));
    if (inValue >= 0 && inValue <= UINT32_MAX) return inOperation(static_cast<unsigned int>(inValue));
    ThrowOverflow(std::to_string(inValue) + " is out of range for an int or unsigned int factor");
}

// Runs a division whose zero divisor the library reports as a broken input contract.
template <typename F>
auto Dividing(const char* inWhat, F&& inOperation) {
    // The operation has to run inside the try, which is why callers pass a lambda and not a
    // computed result. Only kivcore's contract error is translated, and it is translated whatever
    // contract was broken, so wrap just those operations whose one contract is a nonzero divisor.
    // Other exceptions pass through unchanged.
    try {
        return inOperation();
    } catch (const kivcore::config::Error&) {
        ThrowZeroDivision(inWhat);
    }
}

// The rows that BindPulldown hands to DefineIntEnum. A cadence added to the library reaches the
// Python enumeration only when it gets a row here.
constexpr EnumMember kPulldownCadences[] = {
    KIVMT_PY_NAMED(kPulldownCadence_WSSWW), KIVMT_PY_NAMED(kPulldownCadence_SSWWW),
    KIVMT_PY_NAMED(kPulldownCadence_SWWWS), KIVMT_PY_NAMED(kPulldownCadence_WWWSS),
    KIVMT_PY_NAMED(kPulldownCadence_WWSSW), KIVMT_PY_NAMED(kPulldownCadence_WWWSW),
    KIVMT_PY_NAMED(kPulldownCadence_WWSWW), KIVMT_PY_NAMED(kPulldownCadence_WSWWW),
    KIVMT_PY_NAMED(kPulldownCadence_SWWWW), KIVMT_PY_NAMED(kPulldownCadence_WWWWS),
};
// Includes the None row although ParseFrameRate never raises it: FrameRateParseErrorMessage takes
// any member as an argument, and None is the one that stands for success.
constexpr EnumMember kFrameRateParseErrors[] = {
    KIVMT_PY_NAMED(kFrameRateParseError_None),       KIVMT_PY_NAMED(kFrameRateParseError_Empty),
    KIVMT_PY_NAMED(kFrameRateParseError_NotANumber), KIVMT_PY_NAMED(kFrameRateParseError_UnknownName),
    KIVMT_PY_NAMED(kFrameRateParseError_Zero),       KIVMT_PY_NAMED(kFrameRateParseError_Negative),
    KIVMT_PY_NAMED(kFrameRateParseError_ZeroDenominator), KIVMT_PY_NAMED(kFrameRateParseError_NotExact),
    KIVMT_PY_NAMED(kFrameRateParseError_OutOfRange), KIVMT_PY_NAMED(kFrameRateParseError_TrailingText),
};

constexpr EnumMember kSecondsParseErrors[] = {
    KIVMT_PY_NAMED(kSecondsParseError_None),       KIVMT_PY_NAMED(kSecondsParseError_Empty),
    KIVMT_PY_NAMED(kSecondsParseError_NotANumber), KIVMT_PY_NAMED(kSecondsParseError_NotExact),
    KIVMT_PY_NAMED(kSecondsParseError_OutOfRange), KIVMT_PY_NAMED(kSecondsParseError_TrailingText),
};

// The exceptions of ParseFrameRate and ParseSeconds (kept for the process).
PyObject* gFrameRateError = nullptr;
// Both pointers are null until BindRatesFromText sets them. Each is assigned before the parse
// function that raises it is defined, and the lambdas read the global when a parse fails, not when
// they are bound.
PyObject* gSecondsError = nullptr;

// TickTime(ticks=0).
PyObject* MakeTickTime(PyTypeObject* inType, PyObject* const* inArguments, std::size_t inCount, PyObject* inNames) {
    // In the vectorcall protocol the count may carry a flag in its top bit, so inCount must not be
    // used as a number directly; PyVectorcall_NARGS strips the flag. The plain tuple size that
    // TickTimeNew passes goes through it unchanged.
    const Py_ssize_t count = PyVectorcall_NARGS(inCount);
    PyObject* ticks = count > 0 ? inArguments[0] : nullptr;
    const Py_ssize_t names = inNames == nullptr ? 0 : PyTuple_GET_SIZE(inNames);
    // Accepts no argument, one positional argument, or the single keyword ticks. TickTime(5,
    // ticks=6) has count 1 and names 1, a sum of 2, and is refused. The sum also guarantees that
    // count is 0 whenever a keyword is present.
    if (count + names > 1 || (names == 1 && PyUnicode_CompareWithASCIIString(PyTuple_GET_ITEM(inNames, 0), "ticks") != 0)) {
        PyErr_SetString(PyExc_TypeError, "TickTime() takes one argument, ticks (an int)");
        return nullptr;
    }
    // Keyword values follow the positional ones in the same array, in the order of inNames, so the
    // first keyword value sits at index count.
    if (names == 1) ticks = inArguments[count];
    std::int64_t value = 0;
    // This function is called straight from CPython, without pybind11's dispatcher to translate
    // exceptions, so no C++ exception may leave it. A Python error thrown while the int is read is
    // put back as the current error, and the null result tells the interpreter to look for it.
    try {
        if (ticks != nullptr && !LoadInt(ticks, value)) {
            PyErr_Format(PyExc_TypeError, "TickTime() takes an int tick count, not %.100s", Py_TYPE(ticks)->tp_name);
            return nullptr;
        }
    } catch (py::error_already_set& e) {
        e.restore();
        return nullptr;
    }
    // tp_alloc returns a zero-filled object holding one reference, which passes to the caller. On
    // failure it has already set the Python error, so the null is returned as it is.
    PyObject* self = inType->tp_alloc(inType, 0);
    if (self != nullptr) reinterpret_cast<TickTimeObject*>(self)->ticks = value;
    return self;
}

// Adapts the signature CPython requires for a type's vectorcall function; the callable it passes
// is the type itself. Direct calls of TickTime(...) come this way, with no tuple or dict built for
// the arguments.
PyObject* TickTimeVectorcall(PyObject* inType, PyObject* const* inArguments, std::size_t inCount, PyObject* inNames) {
    return MakeTickTime(reinterpret_cast<PyTypeObject*>(inType), inArguments, inCount, inNames);
}

PyObject* TickTimeNew(PyTypeObject* inType, PyObject* inArguments, PyObject* inKeywords) {
    // The classic call protocol, for interpreters or callers that do not use vectorcall.
    py::tuple names;
    // Rebuilds the flat vectorcall layout, positional values first and keyword values behind them,
    // so that MakeTickTime stays the one place that checks arguments. The pointers are borrowed:
    // the caller's tuple and dict keep the objects alive during the call.
    std::vector<PyObject*> all(static_cast<std::size_t>(PyTuple_GET_SIZE(inArguments)));
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = PyTuple_GET_ITEM(inArguments, static_cast<Py_ssize_t>(i));
    PyObject* keywordNames = nullptr;
    if (inKeywords != nullptr && PyDict_GET_SIZE(inKeywords) > 0) {
        // The names tuple is declared outside this block because keywordNames only borrows its
        // pointer, and it must live until MakeTickTime returns.
        names = py::tuple(PyDict_GET_SIZE(inKeywords));
        Py_ssize_t position = 0, i = 0;
        PyObject *key = nullptr, *value = nullptr;
        while (PyDict_Next(inKeywords, &position, &key, &value)) {
            // The name index and the push_back advance together, so name i belongs to the value at
            // positional count + i. TickTime(ticks=5) ends with the values {5}, the names
            // (\"ticks\") and a positional count of 0.
            names[static_cast<std::size_t>(i++)] = py::reinterpret_borrow<py::object>(key);
            all.push_back(value);
        }
        keywordNames = names.ptr();
    }
    // Only the positional values are counted here. MakeTickTime learns of the keyword values from
    // the size of the names tuple; passing all.size() would count them twice.
    return MakeTickTime(inType, all.data(), static_cast<std::size_t>(PyTuple_GET_SIZE(inArguments)), keywordNames);
}

// Only a count of exactly 0 is false, so negative times are true. The slot may return 1 or 0 here
// because reading the ticks cannot fail; -1 would signal an error to CPython.
int TickTimeBool(PyObject* inSelf) { return reinterpret_cast<TickTimeObject*>(inSelf)->ticks != 0 ? 1 : 0; }

// The seconds of a time exactly: a decimal where one is exact ("60.06", "-0.5", "3599.9964"), else
// the reduced fraction ("1001/30000", "1/254016000000"); the sentinels by their names.
std::string ExactSeconds(TickTime inTime) {
    // The sentinels are compared first because they are ordinary tick counts to the arithmetic
    // below, which would print them as very large or small numbers of seconds.
    if (inTime == kTime_Invalid) return "TIME_INVALID";
    if (inTime == kTime_Max) return "TIME_MAX";
    if (inTime == kTime_Min) return "TIME_MIN";
    const std::int64_t ticks = inTime.GetTicks();
    // The sign is dropped in unsigned arithmetic because -INT64_MIN overflows a signed 64-bit
    // integer. Subtracting from zero as unsigned gives the right magnitude, 2^63, for that count
    // as well.
    const std::uint64_t magnitude = ticks < 0 ? 0u - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto second = static_cast<std::uint64_t>(kTicksPerSecond);
    const std::uint64_t whole = magnitude / second, rest = magnitude % second;
    std::string text = ticks < 0 ? "-" : "";
    if (rest == 0) return text + std::to_string(whole);
    // rest / second reduced; a decimal when its denominator has no prime factor but 2 and 5.
    const std::uint64_t common = std::gcd(rest, second);
    // Reducing first matters for the test that follows: an unreduced denominator would still hold
    // the 3s and 7s of the tick rate and make 1/2 look like a number without an exact decimal.
    const std::uint64_t denominator = second / common;
    std::uint64_t other = denominator;
    int twos = 0, fives = 0;
    while (other % 2 == 0) other /= 2, ++twos;
    while (other % 5 == 0) other /= 5, ++fives;
    // What is left after removing the 2s and 5s decides the form. One NTSC frame has 8475667200
    // ticks; the common divisor is 8467200 and the denominator 30000 = 2^4 * 3 * 5^4, so a 3
    // remains and the text is 1001/30000. The numerator uses the full magnitude, which common also
    // divides, so a longer time becomes one improper fraction such as 31001/30000.
    if (other != 1) return text + std::to_string(magnitude / common) + "/" + std::to_string(denominator);
    const int digits = std::max(twos, fives);  // at most 12: the second's ticks hold 2^12 and 5^6
    std::uint64_t scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    // The scale is a multiple of the denominator, as it holds at least as many 2s and 5s, so the
    // division is exact. For 60.06 the rest is 3/50: 50 = 2 * 5^2 needs 2 digits, the scale is
    // 100, and 3 * (100 / 50) gives 6.
    std::string fraction = std::to_string(rest / common * (scale / denominator));  // below scale
    // Restores the leading zeros that to_string drops: 6 with 2 digits becomes 06, so the text
    // reads 60.06 and not 60.6. The number is below the scale, so it has at most that many digits
    // and the subtraction cannot wrap.
    fraction.insert(0, static_cast<std::size_t>(digits) - fraction.size(), '0');
    return text + std::to_string(whole) + "." + fraction;
}

// Floor division and the remainder of Python's integers: the quotient toward minus infinity, the
// remainder with the divisor's sign. False when the quotient does not fit (INT64_MIN by -1).
bool FloorDivide(std::int64_t inValue, std::int64_t inDivisor, std::int64_t& outQuotient, std::int64_t& outRemainder) {
    // INT64_MIN / -1 is undefined in C++, and so is the matching %, so -1 never reaches the
    // operators. The remainder is set before the early return because the modulo callers ignore
    // the result and use the remainder alone. The divisor must not be 0; each caller tests that
    // first.
    if (inDivisor == -1) {
        outRemainder = 0;
        if (inValue == INT64_MIN) return false;
        outQuotient = -inValue;
        return true;
    }
    std::int64_t quotient = inValue / inDivisor, remainder = inValue % inDivisor;
    // C++ rounds toward zero, so the pair needs correcting when a nonzero remainder and the
    // divisor differ in sign. -7 by 2 gives -3 and -1, corrected to -4 and 1; 7 by -2 gives -3 and
    // 1, corrected to -4 and -1. A nonzero remainder means the divisor is at least 2 in size, so
    // the decrement cannot overflow.
    if (remainder != 0 && (remainder < 0) != (inDivisor < 0)) {
        quotient -= 1;
        remainder += inDivisor;
    }
    outQuotient = quotient;
    outRemainder = remainder;
    return true;
}

void TickTimeDealloc(PyObject* inSelf) {
    // The type is read before the memory is freed, since inSelf is gone afterwards. An instance of
    // a type made by PyType_FromSpec holds a reference to its type, and that reference is dropped
    // last.
    PyTypeObject* type = Py_TYPE(inSelf);
    type->tp_free(inSelf);
    Py_DECREF(type);
}

}  // namespace

// Builds a TickTime from C++ without going through argument parsing. BindTickTime must have run,
// because gTickTimeType is used unchecked. The caller owns the returned reference; a failed
// allocation is thrown as a Python error, unlike in MakeTickTime, which returns null to the
// interpreter.
PyObject* NewTickTime(TickTime inTime) {
    PyObject* self = gTickTimeType->tp_alloc(gTickTimeType, 0);
    if (self == nullptr) throw py::error_already_set();
    reinterpret_cast<TickTimeObject*>(self)->ticks = inTime.GetTicks();
    return self;
}

namespace {

void BindTickTime(py::module_& m) {
    static const char* const kDoc =
        "TickTime(ticks=0)\n--\n\nAn exact time: a signed count of ticks, 254016000000 a second. Immutable; the "
        "frame operations return a new time.";
    // The list is read up to its zero entry, so new slots go above that one. The spec below sets
    // only the default flags: without the base-type flag Python code cannot subclass TickTime, so
    // the allocation functions here deal with this one layout.
    static PyType_Slot slots[] = {
        {Py_tp_new, reinterpret_cast<void*>(&TickTimeNew)},
        {Py_tp_dealloc, reinterpret_cast<void*>(&TickTimeDealloc)},
        {Py_nb_bool, reinterpret_cast<void*>(&TickTimeBool)},
        {Py_tp_doc, const_cast<char*>(kDoc)},
        {0, nullptr},
    };
    // The type, built from its slots through CPython's type-creation call.
    static PyType_Spec tickTimeType = {"kivmediatypes.TickTime", sizeof(TickTimeObject), 0, Py_TPFLAGS_DEFAULT, slots};
    PyObject* created = PyType_FromSpec(&tickTimeType);
    if (created == nullptr) throw py::error_already_set();
    gTickTimeType = reinterpret_cast<PyTypeObject*>(created);  // one reference, kept for the process
    // Installed on the finished type, before the type is published in the module. Calls then take
    // the vectorcall path, while TickTime.__new__ still arrives through the tp_new slot.
    gTickTimeType->tp_vectorcall = &TickTimeVectorcall;
    m.attr("TickTime") = py::handle(created);

    ValueType type(created);
    type.def_property_readonly("ticks", Method(&TickTime::GetTicks), "The tick count.")
        .def("get_ticks", Method(&TickTime::GetTicks), "The tick count.")
        .def_property_readonly("seconds", Method(&TickTime::GetSeconds),
                               "The time in seconds as a float, ticks / 254016000000.0 (time_to_ratio_time is exact).")
        .def("get_seconds", Method(&TickTime::GetSeconds),
             "The time in seconds as a float: 1.5 for 381024000000 ticks (time_to_ratio_time is exact).")
        .def("__repr__", [](const TickTime& t) { return "TickTime(" + std::to_string(t.GetTicks()) + ")"; })
        .def("__str__", &ExactSeconds,
             "The time in seconds, exactly: \"60.06\", \"1001/30000\" where no decimal is exact; TIME_INVALID, "
             "TIME_MAX and TIME_MIN by name.")
        .def("__format__",
             [](const TickTime& t, const std::string& inSpec) -> Returns<"str"> {
                 // A number format ("f", "e", "g", "%", "n") formats the exact seconds, as a Decimal does;
                 // any other (alignment and width only, or "s") the text of str().
                 const char kind = inSpec.empty() ? 's' : inSpec.back();
                 // Only the last character decides. \".3f\" ends in f and is formatted as a
                 // number; \">12\" ends in a digit and aligns the text; an empty specification
                 // counts as s and gives the same text as str().
                 if (std::string_view("eEfFgGn%").find(kind) == std::string_view::npos) {
                     py::object text = py::reinterpret_steal<py::object>(
                         PyObject_Format(py::str(ExactSeconds(t)).ptr(), py::str(inSpec).ptr()));
                     // A null result means Python has already set the error, for example for a
                     // malformed specification, and it is passed on as it is.
                     if (!text) throw py::error_already_set();
                     return {text};
                 }
                 // Kept for the process (a static object would be released after the interpreter ends).
                 static PyObject* decimal = py::module_::import("decimal").release().ptr();
                 const py::handle module(decimal);
                 // A context of its own keeps the quotient independent of the precision the
                 // calling program has set for decimals. Times such as 1001/30000 s have no finite
                 // decimal and are cut at 400 digits, far beyond ordinary formats, so the rounding
                 // that counts is the one done while formatting. A time of 381024000000 ticks with
                 // \".3f\" gives 1.500.
                 py::object context = module.attr("Context")(py::arg("prec") = 400);
                 py::object seconds = context.attr("divide")(module.attr("Decimal")(t.GetTicks()),
                                                             module.attr("Decimal")(kTicksPerSecond));
                 py::object text = py::reinterpret_steal<py::object>(PyObject_Format(seconds.ptr(), py::str(inSpec).ptr()));
                 if (!text) throw py::error_already_set();
                 return {text};
             },
             py::arg("format_spec"),
             "The seconds formatted exactly: format(t, '.3f') rounds the exact value (half to even), not a float.")
        .def("__hash__", [](const TickTime& t) { return py::hash(py::int_(t.GetTicks())); })
        .def("__reduce__",
             [](const TickTime& t) { return py::make_tuple(py::handle(reinterpret_cast<PyObject*>(gTickTimeType)),
                                                           py::make_tuple(t.GetTicks())); })
        .def("__eq__", [](TickTime a, TickTime b) { return a == b; }, py::is_operator())
        .def("__ne__", [](TickTime a, TickTime b) { return a != b; }, py::is_operator())
        .def("__lt__", [](TickTime a, TickTime b) { return a < b; }, py::is_operator())
        .def("__le__", [](TickTime a, TickTime b) { return a <= b; }, py::is_operator())
        .def("__gt__", [](TickTime a, TickTime b) { return a > b; }, py::is_operator())
        .def("__ge__", [](TickTime a, TickTime b) { return a >= b; }, py::is_operator())
        .def("__add__", [](TickTime a, TickTime b) { return a + b; }, py::is_operator())
        .def("__sub__", [](TickTime a, TickTime b) { return a - b; }, py::is_operator())
        .def("__neg__", [](TickTime a) { return -a; })
        .def("__pos__", [](TickTime a) { return a; })
        .def("__abs__", [](TickTime a) { return a.Abs(); })
        .def("abs", [](TickTime a) { return a.Abs(); },
             "The magnitude; the most negative tick count stays as it is.")
        .def("__mul__", [](TickTime a, Int<long long> n) { return WithIntOrUnsigned(n, [&](auto v) { return a * v; }); },
             py::is_operator())
        .def("__mul__", [](TickTime a, double x) { return a * x; }, py::is_operator())
        .def("__rmul__", [](TickTime a, Int<long long> n) { return WithIntOrUnsigned(n, [&](auto v) { return a * v; }); },
             py::is_operator())
        .def("__rmul__", [](TickTime a, double x) { return a * x; }, py::is_operator())
        .def("__truediv__",
             [](TickTime a, Int<long long> n) {
                 // The inner helper picks the int or unsigned int operator, and the outer one
                 // turns the library's refusal of a zero divisor into ZeroDivisionError. Zero fits
                 // an int, so it gets as far as the library's operator.
                 return Dividing("TickTime division by zero",
                                 [&] { return WithIntOrUnsigned(n, [&](auto v) { return a / v; }); });
             },
             py::is_operator())
        .def("__truediv__",
             [](TickTime a, double x) { return Dividing("TickTime division by zero", [&] { return a / x; }); },
             py::is_operator())
        .def("__truediv__",
             [](TickTime a, TickTime b) { return Dividing("TickTime division by zero", [&] { return a / b; }); },
             py::is_operator())
        .def("__floordiv__",
             [](TickTime a, TickTime b) -> Returns<"int"> {
                 // Tested here and not left to Dividing, because FloorDivide uses plain integer
                 // division, where a zero divisor is undefined behaviour and throws nothing that
                 // could be caught.
                 if (b.GetTicks() == 0) ThrowZeroDivision("TickTime floor division by zero");
                 std::int64_t quotient = 0, remainder = 0;
                 // The one quotient that does not fit is INT64_MIN by -1, which is 2^63. The
                 // result is a Python int without a size limit, so the product is formed with
                 // Python integers and comes out as 9223372036854775808.
                 if (!FloorDivide(a.GetTicks(), b.GetTicks(), quotient, remainder)) return {py::int_(a.GetTicks()) * py::int_(-1)};
                 return {py::int_(quotient)};
             },
             py::is_operator(), "How many whole times b fit in the time: an int, rounded toward minus infinity.")
        .def("__floordiv__",
             [](TickTime a, Int<std::int64_t> n) {
                 if (n.value == 0) ThrowZeroDivision("TickTime floor division by zero");
                 std::int64_t quotient = 0, remainder = 0;
                 // Dividing by a number gives a time, and a TickTime cannot hold 2^63, so the case
                 // that the int overload above can still answer has to be an overflow error here.
                 if (!FloorDivide(a.GetTicks(), n.value, quotient, remainder)) ThrowOverflow("the quotient is beyond the tick range");
                 return TickTime(quotient);
             },
             py::is_operator(), "The time divided by n in whole ticks, rounded toward minus infinity.")
        .def("__mod__",
             [](TickTime a, TickTime b) {
                 if (b.GetTicks() == 0) ThrowZeroDivision("TickTime modulo by zero");
                 std::int64_t quotient = 0, remainder = 0;
                 // The result may be ignored: when the quotient does not fit, FloorDivide has
                 // still set the remainder, to 0.
                 FloorDivide(a.GetTicks(), b.GetTicks(), quotient, remainder);
                 return TickTime(remainder);
             },
             py::is_operator(), "What is left of the time after its whole times b, with b's sign.")
        .def("__mod__",
             [](TickTime a, Int<std::int64_t> n) {
                 if (n.value == 0) ThrowZeroDivision("TickTime modulo by zero");
                 std::int64_t quotient = 0, remainder = 0;
                 // Works on ticks with Python's sign rule: TickTime(-7) % 2 is TickTime(1), which
                 // matches TickTime(-7) // 2 being TickTime(-4), as -4 * 2 + 1 = -7.
                 FloorDivide(a.GetTicks(), n.value, quotient, remainder);
                 return TickTime(remainder);
             },
             py::is_operator(), "The ticks left after dividing the time by n: t == (t // n) * n + t % n.")
        .def("__divmod__",
             [](TickTime a, TickTime b) -> Returns<"tuple[int, TickTime]"> {
                 if (b.GetTicks() == 0) ThrowZeroDivision("TickTime divmod by zero");
                 std::int64_t quotient = 0, remainder = 0;
                 // Has to agree with // and % for the same operands, including the quotient of
                 // 2^63, which is again built from Python integers. The remainder is valid in both
                 // cases.
                 py::object whole = FloorDivide(a.GetTicks(), b.GetTicks(), quotient, remainder)
                                        ? py::object(py::int_(quotient))
                                        : py::object(py::int_(a.GetTicks()) * py::int_(-1));
                 return {py::make_tuple(whole, TickTime(remainder))};
             },
             py::is_operator(), "(t // b, t % b): an int and a time.")
        .def("__divmod__",
             [](TickTime a, Int<std::int64_t> n) -> Returns<"tuple[TickTime, TickTime]"> {
                 if (n.value == 0) ThrowZeroDivision("TickTime divmod by zero");
                 std::int64_t quotient = 0, remainder = 0;
                 // INT64_MIN with -1 fails here although % alone gives 0 for the same operands,
                 // because the pair also needs the quotient as a time.
                 if (!FloorDivide(a.GetTicks(), n.value, quotient, remainder)) ThrowOverflow("the quotient is beyond the tick range");
                 return {py::make_tuple(TickTime(quotient), TickTime(remainder))};
             },
             py::is_operator(), "(t // n, t % n): two times.")
        .def("add_frames",
             [](TickTime t, Int<std::int64_t> inFrames, const FrameRate& inRate) {
                 // The library's frame operations change the object they are called on. The lambda
                 // takes its time by value, so the change lands on a copy and the Python object
                 // stays immutable; the align methods below work the same way.
                 t.AddFrames(inFrames, inRate);
                 return t;
             },
             py::arg("frames"), py::arg("rate"), "The time plus frames × the rate's frame duration (wrapping).")
        .def("align_to_frame",
             [](TickTime t, const FrameRate& inRate) {
                 t.AlignToFrame(inRate);
                 return t;
             },
             py::arg("rate"), "The frame boundary at or toward zero from the time; unchanged for no rate.")
        .def("align_to_frame_ceil",
             [](TickTime t, const FrameRate& inRate) {
                 t.AlignToFrameCeil(inRate);
                 return t;
             },
             py::arg("rate"), "The next frame boundary at or above a positive time; unchanged for no rate.")
        .def("align_to_nearest_frame",
             [](TickTime t, const FrameRate& inRate) {
                 t.AlignToNearestFrame(inRate);
                 return t;
             },
             py::arg("rate"),
             "The nearest frame boundary (halfway away from zero), clamped to [TIME_MIN, TIME_MAX].")
        .def("calculate_frame_rate",
             [](TickTime t, Int<std::uint64_t> inFrames) {
                 // The library delivers the rate through an out-parameter, so a default FrameRate
                 // is created to receive it and is returned as a new object.
                 FrameRate rate;
                 t.CalculateFrameRate(inFrames, rate);
                 return rate;
             },
             py::arg("frames"), "The average frame duration of that many frames spanning the time.")
        .def("to_frame_32", [](TickTime t, const FrameRate& r) { return t.ToFrame32(r); }, py::arg("rate"),
             "Whole frames in the time (toward zero), the low 32 bits; 0 for no rate.")
        .def("to_frame_64", [](TickTime t, const FrameRate& r) { return t.ToFrame64(r); }, py::arg("rate"),
             "Whole frames in the time, rounded toward zero; 0 for no rate.");

    // The constants come last because the times among them are converted to Python objects right
    // here, which needs the finished type.
    Constant(m, "kTicksPerSecond", py::int_(kTicksPerSecond));
    Constant(m, "kTime_Zero", py::cast(kTime_Zero));
    Constant(m, "kTime_Invalid", py::cast(kTime_Invalid));
    Constant(m, "kTime_Max", py::cast(kTime_Max));
    Constant(m, "kTime_Min", py::cast(kTime_Min));
}

void BindFrameRate(py::module_& m) {
    py::class_<FrameRate> type(m, "FrameRate",
                               "A frame or sample rate held as the exact duration of one frame in ticks. Immutable.");
    // The default goes through the same Int wrapper as a passed argument. FrameRate() therefore
    // has a duration of 0 ticks, for which is_rate is False.
    type.def(py::init([](Int<std::int64_t> inTicks) { return FrameRate(inTicks); }),
             py::arg("ticks_per_frame") = Int<std::int64_t>{0})
        .def_property_readonly("ticks_per_frame", Method(&FrameRate::GetTicksPerFrame), "The duration of one frame in ticks.")
        .def("get_ticks_per_frame", Method(&FrameRate::GetTicksPerFrame), "The duration of one frame in ticks.")
        .def("is_rate", Method(&FrameRate::IsRate), "False for a zero duration and for FRAME_RATE_ZERO.")
        .def_property_readonly("frames_per_second", Method(&FrameRate::GetFramesPerSecond),
                               "Frames per second as a float (frame_rate_to_ratio is exact).")
        .def("get_frames_per_second", Method(&FrameRate::GetFramesPerSecond),
             "Frames per second as a float: 29.97002997… for FRAME_RATE_VIDEO_NTSC, 0.0 for FRAME_RATE_ZERO, "
             "infinity for a zero duration (frame_rate_to_ratio is exact).")
        .def("__repr__", [](const FrameRate& r) { return "FrameRate(" + std::to_string(r.GetTicksPerFrame()) + ")"; })
        .def("__str__", [](const FrameRate& r) { return NarrowText(r); },
             "Frames per second: \"29.97\", \"23.976\", \"25\".")
        .def("__hash__", [](const FrameRate& r) { return py::hash(py::int_(r.GetTicksPerFrame())); })
        .def(py::pickle([](const FrameRate& r) { return py::make_tuple(r.GetTicksPerFrame()); },
                        [](const py::tuple& s) { return FrameRate(s[0].cast<std::int64_t>()); }))
        .def("__eq__", [](FrameRate a, FrameRate b) { return a == b; }, py::is_operator())
        .def("__ne__", [](FrameRate a, FrameRate b) { return !(a == b); }, py::is_operator())
        .def("__mul__",
             [](FrameRate r, Int<int> n) {
                 // A rate is stored as the duration of a frame, so multiplying the rate divides
                 // the ticks: doubling 25 frames per second halves the frame from 10160640000 to
                 // 5080320000 ticks. That is why a factor of 0 is reported as a division by zero.
                 return Dividing("FrameRate multiplied by zero", [&] { return r * static_cast<int>(n); });
             },
             py::is_operator())
        .def("__mul__", [](FrameRate r, double x) { return r * x; }, py::is_operator())
        .def("__rmul__",
             [](FrameRate r, Int<int> n) {
                 return Dividing("FrameRate multiplied by zero", [&] { return r * static_cast<int>(n); });
             },
             py::is_operator())
        .def("__rmul__", [](FrameRate r, double x) { return r * x; }, py::is_operator())
        .def("__truediv__", [](FrameRate r, Int<int> n) { return r / static_cast<int>(n); }, py::is_operator())
        .def("__truediv__", [](FrameRate r, double x) { return r / x; }, py::is_operator());

    // Must follow the class definition: each cast creates a FrameRate object, which pybind11 can
    // do only once the class is registered.
    for (const auto& row : detail::kNamedRateRows) Constant(m, row.mConstant, py::cast(row.mRate));

    Def(m, "GetFrameRateRatio", &GetFrameRateRatio, py::arg("a"), py::arg("b"),
        "a's frames per second over b's; 0.0 when a's duration is 0.");
}

void BindRatesFromText(py::module_& m) {
    DefineIntEnum<EnumClass<FrameRateParseError>>(m, "FrameRateParseError",
        "Why parse_frame_rate refused a text: the code of a FrameRateError.", kFrameRateParseErrors);
    // One dict serves both exception classes of this function, because the errors of the two
    // parsers carry the same attributes. A name changed here changes for both.
    py::dict defaults;
    defaults["code"] = py::none();
    defaults["offset"] = 0;
    defaults["length"] = 0;
    defaults["text"] = py::str("");
    gFrameRateError = DefineException(
        m, "FrameRateError",
        "parse_frame_rate refused the text. str(error) is the localized reason; code is its FrameRateParseError; "
        "offset and length are the offending text's place, in characters of the str; text is the text. A ValueError.",
        PyExc_ValueError, defaults);

    Def(m, "ParseFrameRate",
        [](const SourceText& inText) {
            // The parser works on UTF-16 units, where a character beyond U+FFFF takes two, while
            // Python counts it as one. The error's offset and length are promised in characters of
            // the str, so ParseErrorAttributes receives the source text together with the result.
            const FrameRateParseResult read = ParseFrameRate(std::u16string_view(inText.units));
            if (read) return read.mRate;
            RaiseWithAttributes(gFrameRateError, ToStr(FrameRateParseErrorMessage(read.mError)), ParseErrorAttributes(read, inText));
        },
        py::arg("text"),
        "A rate as people write it, exactly: \"29.97\", \"23.976\", \"30000/1001\", \"48000\", \"ntsc\", "
        "\"59.94fps\", \"ticks:8475667200\"; FrameRateError (a ValueError) with the reason and the place otherwise.");
    Def(m, "FrameRateParseErrorMessage", &FrameRateParseErrorMessage, py::arg("error"),
        "The localized message of a FrameRateParseError; \"\" for FRAME_RATE_PARSE_ERROR_NONE and unknown values.");

    DefineIntEnum<EnumClass<SecondsParseError>>(m, "SecondsParseError",
        "Why parse_seconds refused a text: the code of a SecondsError.", kSecondsParseErrors);
    gSecondsError = DefineException(
        m, "SecondsError",
        "parse_seconds refused the text. str(error) is the localized reason; code is its SecondsParseError; "
        "offset and length are the offending text's place, in characters of the str; text is the text. A ValueError.",
        PyExc_ValueError, defaults);
    Def(m, "ParseSeconds",
        [](const SourceText& inText) {
            // The result tests true on success, and only then is its time returned. The text
            // \"0.0000001\" is a valid number but amounts to 25401.6 ticks, so it is refused and
            // not rounded.
            const SecondsParseResult read = ParseSeconds(std::u16string_view(inText.units));
            if (read) return read.mTime;
            RaiseWithAttributes(gSecondsError, ToStr(SecondsParseErrorMessage(read.mError)), ParseErrorAttributes(read, inText));
        },
        py::arg("text"),
        "A time in decimal seconds, exactly: \"1.5\", \"-0.04\", \"61.0001\"; SecondsError (a ValueError) with the "
        "reason and the place when the text is no number or the seconds are no whole number of ticks "
        "(\"0.0000001\"). Nothing is rounded.");
    Def(m, "SecondsParseErrorMessage", &SecondsParseErrorMessage, py::arg("error"),
        "The localized message of a SecondsParseError; \"\" for SECONDS_PARSE_ERROR_NONE and unknown values.");

    // The lambda below captures this object by value and so holds its own reference to the named
    // tuple class for as long as the function exists.
    py::object name = DefineNamedTuple(m, "FrameRateName", py::make_tuple("name", "rate"),
                                       "A name people type for a rate (lower-case ASCII; parse_frame_rate ignores case).");
    Def(m, "FrameRateNames",
        [name] {
            return RowsTuple(FrameRateNames(), [&](const FrameRateName& n) {
                // Length and pointer are passed together because a string_view need not end in a
                // zero character.
                return name(py::str(n.mName.data(), n.mName.size()), n.mRate);
            });
        },
        "The rate names of the library as FrameRateName(name, rate), slowest rate first, each rate's short name "
        "before its other names; each reads back through parse_frame_rate.");
    Def(m, "FrameRateShortName",
        [](const FrameRate& inRate) {
            const std::string_view text = FrameRateShortName(inRate);
            return py::str(text.data(), text.size());
        },
        py::arg("rate"), "The short name of a named rate (\"29.97\", \"zero\"); \"\" for a rate without a name.");
}

// The Ratio wrappers mark the boundary with Python's Fraction: incoming values are unwrapped
// through value, and results are wrapped in braces. The wrapper's integer type sets the width of
// the terms, so choosing R32 or R64 in a signature decides which fractions a function can take or
// return.
void BindRatioTime(py::module_& m) {
    using R64 = Ratio<std::int64_t>;
    using R32 = Ratio<std::int32_t>;
    Constant(m, "kLegacyTimeScaleBase", py::int_(kLegacyTimeScaleBase));
    Def(m, "TimeToRatioTime", [](TickTime t) { return R64{TimeToRatioTime(t)}; }, py::arg("time"),
        "The time in seconds as an exact Fraction: one NTSC frame is Fraction(1001, 30000).");
    Def(m, "RatioTimeToTime", [](const R64& r) { return RatioTimeToTime(r.value); }, py::arg("time"),
        "The nearest tick of a time in seconds (an int, Fraction or float), halves toward +infinity.");
    Def(m, "FrameRateToRatio", [](const FrameRate& r) { return R64{FrameRateToRatio(r)}; }, py::arg("rate"),
        "Frames per second as an exact Fraction; ZeroDivisionError for a rate of 0 ticks.");
    Def(m, "IsLegacyTimeScale", [](Int<std::int64_t> s) { return IsLegacyTimeScale(s); }, py::arg("time_scale"),
        "True when the scale is a multiple of 2997.");
    Def(m, "LegacyRatioTimeToRatioTime", [](const R32& r) { return R64{LegacyRatioTimeToRatioTime(r.value)}; },
        py::arg("time"), "The same fraction; its terms must fit 32 bits.");
    // Unlike the widening direction above, this one can lose precision, since terms that need more
    // than 32 bits have to be replaced by a nearby fraction.
    Def(m, "RatioTimeToLegacyRatioTime", [](const R64& r) { return R32{RatioTimeToLegacyRatioTime(r.value)}; },
        py::arg("time"), "The same fraction with 32-bit terms, or the closest one that has them.");
    Def(m, "CorrectLegacyRatioTimeAtTimeScale",
        [](const py::object& inTime, Int<std::int64_t> inScale, bool inLegacy) -> Returns<"fractions.Fraction"> {
            // The time arrives as a plain object because the width of its terms depends on the
            // legacy flag, and a typed parameter would have to fix it in advance. Scale 2997 is a
            // legacy scale, so 1 second becomes Fraction(999999, 1000000); 30000 is no multiple of
            // 2997 and leaves the time as it is.
            if (inLegacy) {
                return {py::cast(R32{CorrectLegacyRatioTimeAtTimeScale(CastItem<R32>(inTime, "a Fraction with 32-bit terms").value, inScale)})};
            }
            return {py::cast(R64{CorrectLegacyRatioTimeAtTimeScale(CastItem<R64>(inTime, "an int, Fraction or float").value, inScale)})};
        },
        py::arg("time"), py::arg("time_scale"), py::kw_only(), py::arg("legacy") = false,
        "At a legacy time scale the time × 999999/1000000, else the time unchanged. With legacy=True the "
        "computation uses 32-bit terms (LegacyRatioTime), otherwise 64-bit terms (RatioTime).");
}

void BindPulldown(py::module_& m) {
    DefineIntEnum<EnumClass<PulldownCadence>>(
        m, "PulldownCadence", "The place of the split frames in each group of five video frames.", kPulldownCadences);
    Def(m, "MapPulldownFrameTo2997Frame",
        [](TickTime inFilmTime, FrameRate inVideoRate, PulldownCadence inCadence) {
            // The library reports the split frame through an out-parameter; Python gets it as the
            // second item of the tuple.
            bool split = false;
            const TickTime video = MapPulldownFrameTo2997Frame(inFilmTime, inVideoRate, inCadence, split);
            return py::make_tuple(video, split);
        },
        py::arg("film_time"), py::arg("video_rate"), py::arg("cadence"),
        "The time of the video frame that opens with the film frame at film_time, and whether it lands on "
        "the second split frame of its group: (TickTime, bool).");
}

}  // namespace

// Registers everything about single times. FrameRate comes first because pybind11 writes the
// Python names of argument types into a function's signature when it is defined, and the TickTime
// methods take rates. It must also run before BindTimeRange, whose default arguments are TickTime
// values.
void BindTime(py::module_& m) {
    BindFrameRate(m);
    BindRatesFromText(m);
    BindTickTime(m);
    BindRatioTime(m);
    BindPulldown(m);
}

}  // namespace kivmt_py
