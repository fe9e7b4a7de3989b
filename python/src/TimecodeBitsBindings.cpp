// Timecode as bits: the codeword and its user bits, the LTC frame and the 32-bit word, LTC audio on
// buffers the caller owns (anything with the buffer protocol: bytes, bytearray, array.array,
// memoryview, NumPy arrays, read and written in place) and the time of day of a PTP clock.
#include "Casters.h"
#include "Entry.h"
#include "Enums.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace pybind11::detail {

// TimecodeBitsError takes the name TimecodeBitsErrorCode in Python, so that the exception can have its name.
template <>
struct type_caster<kivmediatypes::TimecodeBitsError> {
    // Specialises the caster ahead of the bindings that take or return the enumeration: C++
    // requires a specialisation to be declared before its first use would instantiate the general
    // template. The macro also declares the member value, which load fills.
    PYBIND11_TYPE_CASTER(kivmediatypes::TimecodeBitsError, const_name("TimecodeBitsErrorCode"));
    // A false result means that the argument is no such code; pybind11 then tries the next
    // overload or raises TypeError. The unnamed bool is pybind11's conversion flag, which has no
    // influence here.
    bool load(handle inSource, bool) { return kivmt_py::LoadEnum(inSource, value); }
    static handle cast(kivmediatypes::TimecodeBitsError inValue, return_value_policy, handle) {
        // release hands the reference over to pybind11. Returning the plain handle would leave it
        // dangling, because the temporary object drops its reference at the end of the statement.
        return kivmt_py::EnumObject(inValue).release();
    }
};

}  // namespace pybind11::detail

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

// These tables are what DefineIntEnum receives in BindTimecodeBits, so an enumerator added in C++
// has to be added here too if Python is to have it.
constexpr EnumMember kAssignments[] = {
    KIVMT_PY_NAMED(kTimecodeBits_525),
    KIVMT_PY_NAMED(kTimecodeBits_625),
};
// None is listed although Check does not raise it: TimecodeFromPTPTime returns it as word_error
// when the word could be made.
constexpr EnumMember kErrors[] = {
    KIVMT_PY_NAMED(kTimecodeBitsError_None),         KIVMT_PY_NAMED(kTimecodeBitsError_Field),
    KIVMT_PY_NAMED(kTimecodeBitsError_Digit),        KIVMT_PY_NAMED(kTimecodeBitsError_SyncWord),
    KIVMT_PY_NAMED(kTimecodeBitsError_Size),         KIVMT_PY_NAMED(kTimecodeBitsError_NoRate),
    KIVMT_PY_NAMED(kTimecodeBitsError_RateTooHigh),  KIVMT_PY_NAMED(kTimecodeBitsError_InvalidTime),
    KIVMT_PY_NAMED(kTimecodeBitsError_FramesOutOfRange), KIVMT_PY_NAMED(kTimecodeBitsError_DroppedLabel),
    KIVMT_PY_NAMED(kTimecodeBitsError_NotThisMeaning), KIVMT_PY_NAMED(kTimecodeBitsError_Year),
    KIVMT_PY_NAMED(kTimecodeBitsError_Month),        KIVMT_PY_NAMED(kTimecodeBitsError_Day),
    KIVMT_PY_NAMED(kTimecodeBitsError_TimeZone),     KIVMT_PY_NAMED(kTimecodeBitsError_Characters),
    KIVMT_PY_NAMED(kTimecodeBitsError_SampleRate),   KIVMT_PY_NAMED(kTimecodeBitsError_Level),
    KIVMT_PY_NAMED(kTimecodeBitsError_Buffer),       KIVMT_PY_NAMED(kTimecodeBitsError_ClockValue),
};
constexpr EnumMember kMeanings[] = {
    KIVMT_PY_NAMED(kUserBits_Unspecified),  KIVMT_PY_NAMED(kUserBits_Characters),
    KIVMT_PY_NAMED(kUserBits_Reserved),     KIVMT_PY_NAMED(kUserBits_DateTimeZone),
    KIVMT_PY_NAMED(kUserBits_PageLine),
};
constexpr EnumMember kDateForms[] = {
    KIVMT_PY_NAMED(kDateForm_YearMonthDay),
    KIVMT_PY_NAMED(kDateForm_ModifiedJulian),
};

// These pointers are null until BindTimecodeBits has filled them, so Raise and Make depend on it
// having run. Each then owns one reference. They are raw pointers because a py::object at
// namespace scope would drop its reference in a static destructor, which can run after the
// interpreter has gone.
PyObject* gBitsError = nullptr;     // the exception TimecodeBitsError
PyObject* gWordResult = nullptr;    // the named tuples, kept for the process
PyObject* gFrameResult = nullptr;
PyObject* gDate = nullptr;
PyObject* gDecodedWord = nullptr;
PyObject* gClockTimecode = nullptr;
PyObject* gHMSF = nullptr;

// Borrowing takes a reference of its own, which the temporary gives back when the call expression
// ends, so the global keeps its one. Stealing instead would use that one up, and the type could be
// destroyed while the global still points at it.
py::object Make(PyObject* inType) { return py::reinterpret_borrow<py::object>(inType); }

// Raises TimecodeBitsError with the reason's text and its code.
[[noreturn]] void Raise(TimecodeBitsError inError) {
    // The code travels as an attribute beside the text, so that Python callers can branch on
    // error.code instead of comparing English messages.
    py::dict attributes;
    attributes["code"] = EnumObject(inError);
    RaiseWithAttributes(gBitsError, py::str(std::string(TimecodeBitsErrorText(inError))), attributes);
}
// Turns the C++ library's error results into exceptions. It has to come before the outputs of a
// call are used, since Raise does not return and so nothing half-filled reaches Python.
void Check(TimecodeBitsError inError) {
    if (inError != kTimecodeBitsError_None) Raise(inError);
}

// A buffer of samples, held for the call: 16-bit ('h'), 24-in-32-bit ('i', or 'l' where a long is 32
// bits) or float ('f') items in native order, C-contiguous. Raw bytes ('B', 'b', 'c': bytes, bytearray)
// are read as the sample type inFormat names.
class SampleBuffer {
public:
    // The kind names how the items are read, not the buffer's own format letter: a bytearray with
    // sample_format 'h' and an array of 'h' items both end as kInt16.
    enum Kind { kInt16, kInt32, kFloat };

    // Settles the format first, then the item size, the length and the alignment, so that As can
    // hand out a typed span without further checks. A buffer that cannot be had at all is a
    // TypeError; one with the wrong contents is a ValueError.
    SampleBuffer(py::handle inObject, bool inWritable, const py::object& inFormat) {
        // PyBUF_FORMAT makes the exporter report its item type; without it typed arrays would look
        // like bytes. Contiguity lets the memory be read as one run, and an array of several
        // dimensions is accepted and read flat in C order: a shape of (960, 2) counts as 1920
        // samples in a row. PyBUF_WRITABLE makes read-only exporters such as bytes refuse.
        const int flags = PyBUF_FORMAT | PyBUF_C_CONTIGUOUS | (inWritable ? PyBUF_WRITABLE : 0);
        if (PyObject_GetBuffer(inObject.ptr(), &mView, flags) != 0) {
            // The exporter has set its own exception; it is cleared so that the TypeError below,
            // which says what is accepted, takes its place.
            PyErr_Clear();
            throw py::type_error(std::string(inWritable ? "a writable" : "a") +
                                 " C-contiguous buffer of samples is required (array.array, bytearray, memoryview, a "
                                 "NumPy array), not " + Py_TYPE(inObject.ptr())->tp_name);
        }
        mHeld = true;
        // In the buffer protocol a null format means unsigned bytes, hence "B".
        std::string_view format = mView.format != nullptr ? mView.format : "B";
        // Drops a byte-order prefix that amounts to native order. On a little-endian machine "<f"
        // becomes "f", while ">h" keeps its prefix, matches no format below and is refused rather
        // than read with swapped bytes. The empty test comes first because format[0] needs a
        // character.
        if (!format.empty() && (format[0] == '@' || format[0] == '=' || (format[0] == '<' && IsLittleEndian()) ||
                                (format[0] == '>' && !IsLittleEndian()))) {
            format.remove_prefix(1);
        }
        // Bytes say nothing about the samples they hold, so from here on a raw buffer takes its
        // format from sample_format, and its own item size of 1 is left out of the checks.
        const bool raw = format == "B" || format == "b" || format == "c";
        if (raw) {
            // Guessing is no option here: the same four bytes could be two 16-bit samples, one
            // 32-bit integer or one float.
            if (inFormat.is_none()) {
                throw py::value_error("a buffer of bytes needs sample_format: 'h' (16-bit), 'i' (24-bit in 32) or 'f' (float)");
            }
            format = FormatOf(inFormat);
        } else if (!inFormat.is_none() && FormatOf(inFormat) != format) {
            throw py::value_error("sample_format does not match the buffer's own item format");
        }
        std::size_t item = 0;
        if (format == "h") {
            mKind = kInt16, item = 2;
        } else if (format == "i" || (format == "l" && (raw || mView.itemsize == 4))) {
            mKind = kInt32, item = 4;
        } else if (format == "f") {
            mKind = kFloat, item = 4;
        } else {
            throw py::value_error("samples are 16-bit ('h'), 24-bit in 32 ('i') or float ('f'), not items of format '" +
                                  std::string(mView.format != nullptr ? mView.format : "") + "'");
        }
        // Compares the size the exporter states with the size the letter stands for, since the
        // span's stride comes from the C++ type and not from the view. Raw buffers are exempt
        // because their items are single bytes.
        if (!raw && static_cast<std::size_t>(mView.itemsize) != item) {
            throw py::value_error("the buffer's items are not " + std::to_string(item * 8) + "-bit");
        }
        // Py_buffer.len counts bytes, not items, whatever the format. Five bytes read as 'h' leave
        // a remainder of 1 and are refused; six give three samples.
        const auto bytes = static_cast<std::size_t>(mView.len);
        if (bytes % item != 0) throw py::value_error("the buffer holds a part of a sample at its end");
        // Reading a sample through a misaligned pointer is undefined behaviour in C++. It can
        // happen with raw bytes: a memoryview slice that starts one byte into an even address is
        // odd, and its address modulo 2 is 1.
        if (reinterpret_cast<std::uintptr_t>(mView.buf) % item != 0) {
            throw py::value_error("the buffer's samples are not aligned to their size");
        }
        mCount = bytes / item;
    }
    // A copy would hold the same Py_buffer, and the two destructors would release one export
    // twice.
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;
    ~SampleBuffer() {
        if (mHeld) PyBuffer_Release(&mView);
    }

    Kind GetKind() const noexcept { return mKind; }
    // Nothing here compares T with the kind; callers switch on GetKind first and ask for the
    // matching type. The span borrows the memory and must not outlive this object. Pass a const T
    // for a buffer that was not requested as writable.
    template <typename T>
    std::span<T> As() const noexcept {
        return {static_cast<T*>(mView.buf), mCount};
    }

private:
    static bool IsLittleEndian() noexcept {
        // Looks at the first byte in memory of the 16-bit value 1: little-endian stores 01 00 and
        // gives 1, big-endian stores 00 01 and gives 0.
        const std::uint16_t one = 1;
        unsigned char first = 0;
        std::memcpy(&first, &one, 1);
        return first == 1;
    }
    // Returns views of string literals, not of the local text, so the result stays valid after the
    // function has returned.
    static std::string_view FormatOf(const py::object& inFormat) {
        if (!py::isinstance<py::str>(inFormat)) throw py::type_error("sample_format is a str: 'h', 'i' or 'f'");
        const std::string text = inFormat.cast<std::string>();
        if (text == "h") return "h";
        if (text == "i") return "i";
        if (text == "f") return "f";
        throw py::value_error("sample_format is 'h' (16-bit), 'i' (24-bit in 32) or 'f' (float), not '" + text + "'");
    }

    // The view pins the exporter's memory for as long as it is held: a bytearray, for one, refuses
    // to be resized while an export exists, so the pointer in buf stays good during encoding or
    // decoding.
    Py_buffer mView{};
    bool mHeld = false;
    Kind mKind = kFloat;
    // Counts samples, not bytes: 3840 raw bytes read as 'h' are 1920.
    std::size_t mCount = 0;
};

// Shared by the encoder and the decoder. Nothing is range-checked here; their constructors judge
// the settings, and the bindings ask GetError for the verdict.
LTCAudioSettings Settings(Int<std::uint32_t> inSampleRate, const TimecodeFormat& inFormat, double inLevel,
                          double inRiseTime) {
    LTCAudioSettings settings;
    settings.mSampleRate = inSampleRate;
    settings.mFormat = inFormat;
    settings.mLevel = inLevel;
    settings.mRiseTime = inRiseTime;
    return settings;
}

std::string Repr(const TimecodeWord& w) {
    // Long enough for the widest text: three-digit fields, "False" three times and eight hex
    // digits make 162 characters and the terminator. A new field needs this sum done again,
    // because snprintf would cut the text short without an error.
    char text[200];
    // The names are the constructor's keywords, so the text can be evaluated to get an equal word
    // back. The braces in unsigned{} give %u the type it expects and refuse a narrowing conversion
    // at compile time.
    std::snprintf(text, sizeof text,
                  "TimecodeWord(hours=%u, minutes=%u, seconds=%u, frames=%u, drop_frame=%s, color_frame=%s, "
                  "field_mark=%s, binary_group_flags=%u, user_bits=0x%08X)",
                  unsigned{w.mHours}, unsigned{w.mMinutes}, unsigned{w.mSeconds}, unsigned{w.mFrames},
                  w.mDropFrame ? "True" : "False", w.mColorFrame ? "True" : "False", w.mFieldMark ? "True" : "False",
                  unsigned{w.mBinaryGroupFlags}, static_cast<unsigned>(w.mUserBits));
    return text;
}

// The order is that of WordOf's parameters, and pickles store it: reordering the items would make
// existing pickles load into the wrong fields. The hash is taken from this tuple as well, so it
// must not contain anything that the C++ equality ignores, or equal words could hash differently.
py::tuple State(const TimecodeWord& w) {
    return py::make_tuple(w.mHours, w.mMinutes, w.mSeconds, w.mFrames, w.mDropFrame, w.mColorFrame, w.mFieldMark,
                          w.mBinaryGroupFlags, w.mUserBits);
}

// Builds the word for both the Python constructor and unpickling. Only the integer types limit the
// fields here, so a word with hours=99 can exist; whether the bits can carry it is decided when it
// is packed.
TimecodeWord WordOf(Int<std::uint8_t> inHours, Int<std::uint8_t> inMinutes, Int<std::uint8_t> inSeconds,
                    Int<std::uint8_t> inFrames, bool inDropFrame, bool inColorFrame, bool inFieldMark,
                    Int<std::uint8_t> inFlags, Int<std::uint32_t> inUserBits) {
    TimecodeWord w;
    w.mHours = inHours;
    w.mMinutes = inMinutes;
    w.mSeconds = inSeconds;
    w.mFrames = inFrames;
    w.mDropFrame = inDropFrame;
    w.mColorFrame = inColorFrame;
    w.mFieldMark = inFieldMark;
    w.mBinaryGroupFlags = inFlags;
    w.mUserBits = inUserBits;
    return w;
}

// For the calls whose result is a word and nothing more. UnpackLTCFrame and TimecodeWordToFrame
// return further values and do their own Check.
TimecodeWord Unwrap(const TimecodeWordResult& inResult) {
    Check(inResult.mError);
    return inResult.mWord;
}

void BindWord(py::module_& m) {
    // The properties have no setters, which keeps the hash constant while a word is a dictionary
    // key. The user-bit functions therefore return changed copies.
    py::class_<TimecodeWord> type(
        m, "TimecodeWord",
        "One timecode codeword, its fields as carried: above 30 labels a second frames counts frame pairs and "
        "field_mark names the pair's second frame. binary_group_flags holds BINARY_GROUP_FLAG_0, _1 (the clock "
        "flag) and _2; user_bits holds binary group k in bits 4(k-1) to 4(k-1)+3. Immutable, hashable.");
    // Every field has a default, so TimecodeWord() is midnight, 00:00:00:00, with the flags and
    // user bits clear. The defaults are wrapped in Int to match the parameter types of WordOf.
    type.def(py::init(&WordOf), py::kw_only(), py::arg("hours") = Int<std::uint8_t>{0},
             py::arg("minutes") = Int<std::uint8_t>{0}, py::arg("seconds") = Int<std::uint8_t>{0},
             py::arg("frames") = Int<std::uint8_t>{0}, py::arg("drop_frame") = false, py::arg("color_frame") = false,
             py::arg("field_mark") = false, py::arg("binary_group_flags") = Int<std::uint8_t>{0},
             py::arg("user_bits") = Int<std::uint32_t>{0})
        .def_property_readonly("hours", [](const TimecodeWord& w) { return w.mHours; }, "0 to 23.")
        .def_property_readonly("minutes", [](const TimecodeWord& w) { return w.mMinutes; }, "0 to 59.")
        .def_property_readonly("seconds", [](const TimecodeWord& w) { return w.mSeconds; }, "0 to 59.")
        .def_property_readonly("frames", [](const TimecodeWord& w) { return w.mFrames; },
                               "0 to 39: the frame, or the frame pair above 30 labels a second.")
        .def_property_readonly("drop_frame", [](const TimecodeWord& w) { return w.mDropFrame; }, "The drop-frame flag.")
        .def_property_readonly("color_frame", [](const TimecodeWord& w) { return w.mColorFrame; }, "The colour-frame flag.")
        .def_property_readonly("field_mark", [](const TimecodeWord& w) { return w.mFieldMark; },
                               "The field bit of the 32-bit word; LTC carries the polarity there.")
        .def_property_readonly("binary_group_flags", [](const TimecodeWord& w) { return w.mBinaryGroupFlags; },
                               "BINARY_GROUP_FLAG_0 | _1 | _2.")
        .def_property_readonly("user_bits", [](const TimecodeWord& w) { return w.mUserBits; },
                               "The 32 user bits, binary group 1 in the low four.")
        .def("__repr__", [](const TimecodeWord& w) { return Repr(w); })
        .def("__hash__", [](const TimecodeWord& w) { return py::hash(State(w)); })
        .def("__eq__", [](const TimecodeWord& a, const TimecodeWord& b) { return a == b; }, py::is_operator())
        .def("__ne__", [](const TimecodeWord& a, const TimecodeWord& b) { return !(a == b); }, py::is_operator())
        .def(py::pickle([](const TimecodeWord& w) { return State(w); },
                        [](const py::tuple& s) {
                            // The length is tested before any item is read, so a state of another
                            // shape gives this message and not an index error.
                            if (py::len(s) != 9) throw py::value_error("a TimecodeWord's state has nine fields");
                            // Items are taken in the order State wrote them and pass through the
                            // constructor's own function, so unpickling and construction build a
                            // word the same way.
                            return WordOf(CastItem<Int<std::uint8_t>>(s[0], "an int"),
                                          CastItem<Int<std::uint8_t>>(s[1], "an int"),
                                          CastItem<Int<std::uint8_t>>(s[2], "an int"),
                                          CastItem<Int<std::uint8_t>>(s[3], "an int"), CastItem<bool>(s[4], "a bool"),
                                          CastItem<bool>(s[5], "a bool"), CastItem<bool>(s[6], "a bool"),
                                          CastItem<Int<std::uint8_t>>(s[7], "an int"),
                                          CastItem<Int<std::uint32_t>>(s[8], "an int"));
                        }));
}

// The bytes of an LTC frame from any buffer of bytes (bytes, bytearray, memoryview).
LTCFrameBytes FrameBytes(const py::buffer& inFrame) {
    // Keeps the export for the length of the function; the bytes are copied out, so the result
    // does not depend on the caller's buffer afterwards.
    const py::buffer_info info = inFrame.request();
    // The item size is tested and not the format letter, so signed bytes are accepted and their
    // bits taken as they are. A wrong shape is a plain ValueError, while a wrong length below
    // carries the code for size; TimecodeBitsError derives from ValueError, so one except clause
    // catches both.
    if (info.ndim != 1 || info.itemsize != 1) throw py::value_error("an LTC frame is a buffer of bytes");
    if (info.size != 10) Raise(kTimecodeBitsError_Size);
    LTCFrameBytes bytes{};
    const auto* data = static_cast<const std::uint8_t*>(info.ptr);
    // Steps by the stride because a memoryview slice need not be contiguous: with view[::2], i = 3
    // reads byte 6. The index is signed so that view[::-1], whose stride is -1 and whose pointer
    // stands on the last byte, walks backwards.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = data[static_cast<std::ptrdiff_t>(i) * info.strides[0]];
    return bytes;
}

// The functions here share one pattern: call the C++ function, Check its error, and only then
// build the Python result.
void BindCodeword(py::module_& m) {
    Def(m, "TimecodeBitsErrorText",
        [](TimecodeBitsError inError) { return std::string(TimecodeBitsErrorText(inError)); }, py::arg("code"),
        "The reason in English (\"a drop-frame label that does not exist\"); \"\" for TIMECODE_BITS_ERROR_NONE and "
        "values outside the enumeration.");
    Def(m, "GetTimecodeBitAssignment", [](const TimecodeFormat& f) { return GetTimecodeBitAssignment(f); },
        py::arg("format"), "TIMECODE_BITS_625 for 25 and 50 labels a second, TIMECODE_BITS_525 for every other.");

    Def(m, "PackLTCFrame",
        [](const TimecodeWord& inWord, TimecodeBitAssignment inAssignment) {
            LTCFrameBytes frame{};
            Check(PackLTCFrame(inWord, inAssignment, frame));
            // The length is passed explicitly because a frame may contain zero bytes, at which a C
            // string would end.
            return py::bytes(reinterpret_cast<const char*>(frame.data()), frame.size());
        },
        py::arg("word"), py::arg("assignment"),
        "The 80-bit LTC frame, 10 bytes in transmission order, the polarity bit computed (field_mark is not "
        "carried). Raises TimecodeBitsError for fields beyond what the bits hold.");
    Def(m, "UnpackLTCFrame",
        [](const py::buffer& inFrame, TimecodeBitAssignment inAssignment) -> Returns<"TimecodeWordResult"> {
            // FrameBytes has already refused lengths other than 10 when the frame is unpacked.
            const LTCFrameBytes bytes = FrameBytes(inFrame);
            const TimecodeWordResult result = UnpackLTCFrame(bytes, inAssignment);
            // A wrong polarity bit is not an error here: the word is still returned, and
            // polarity_correct lets the caller decide what to make of it.
            Check(result.mError);
            return {Make(gWordResult)(result.mWord, result.mPolarityCorrect)};
        },
        py::arg("frame"), py::arg("assignment"),
        "Reads 10 bytes of an LTC frame: TimecodeWordResult(word, polarity_correct), or TimecodeBitsError (a size "
        "other than 10, no sync word, a field that is no BCD time).");
    Def(m, "PackTimecodeWord32",
        [](const TimecodeWord& inWord, TimecodeBitAssignment inAssignment) {
            std::uint32_t word = 0;
            Check(PackTimecodeWord32(inWord, inAssignment, word));
            return word;
        },
        py::arg("word"), py::arg("assignment"),
        "The 32-bit binary word of MXF, SDI ancillary time code and SEI (its user bits are word.user_bits).");
    Def(m, "UnpackTimecodeWord32",
        [](Int<std::uint32_t> inWord, Int<std::uint32_t> inUserBits, TimecodeBitAssignment inAssignment) {
            return Unwrap(UnpackTimecodeWord32(inWord, inUserBits, inAssignment));
        },
        py::arg("word"), py::arg("user_bits"), py::arg("assignment"),
        "The word of a 32-bit binary word and its user bits, or TimecodeBitsError.");

    // Three overloads share this Python name. pybind11 tries them in the order they were
    // registered, first without implicit conversions and then with them, so moving one can change
    // which of them takes an argument that suits several.
    Def(m, "MakeTimecodeWord",
        [](Int<std::int64_t> inFrame, const TimecodeFormat& inFormat) {
            // The cast picks the C++ overload for a frame number; the wrapper Int would leave the
            // choice between that and the one for a time to implicit conversions.
            return Unwrap(MakeTimecodeWord(static_cast<std::int64_t>(inFrame), inFormat));
        },
        py::arg("frame"), py::arg("format"),
        "The word of a frame's label within the day (frame -1 is the day's last), frame pairs above 30 labels a "
        "second; TimecodeBitsError for an unusable format or one above 60 labels a second.");
    Def(m, "MakeTimecodeWord",
        [](TickTime inTime, const TimecodeFormat& inFormat) { return Unwrap(MakeTimecodeWord(inTime, inFormat)); },
        py::arg("time"), py::arg("format"), "The word of the frame that holds a time.");
    Def(m, "MakeTimecodeWord",
        [](TickTime inTime, const FrameRate& inRate, TimeDisplay inMode) {
            return Unwrap(MakeTimecodeWord(inTime, inRate, inMode));
        },
        py::arg("time"), py::arg("rate"), py::arg("mode"), "The word of a time at a rate in a display mode.");
    Def(m, "TimecodeWordToFrame",
        [](const TimecodeWord& inWord, const TimecodeFormat& inFormat) -> Returns<"TimecodeFrameResult"> {
            const TimecodeFrameResult result = TimecodeWordToFrame(inWord, inFormat);
            Check(result.mError);
            return {Make(gFrameResult)(result.mFrame, result.mTime)};
        },
        py::arg("word"), py::arg("format"),
        "The frame a word names in a format and its time: TimecodeFrameResult(frame, time), or TimecodeBitsError. "
        "The format decides drop-frame, not the word's flag.");
}

// The date as a UserBitsDate (or any sequence of year, month, day, time-zone code, form).
UserBitsDate DateOf(const py::sequence& inDate) {
    // Five items are needed even when the last two would be defaults: the plain tuple (2026, 12,
    // 25) is refused, while UserBitsDate(2026, 12, 25) fills in the zone and the form and so has
    // five.
    if (py::len(inDate) != 5) throw py::value_error("a date is (year, month, day, time_zone_code, form)");
    UserBitsDate date;
    // These casts settle type and integer width only. Whether the date exists and fits the chosen
    // form is left to SetUserBitsDate, whose error the caller checks.
    date.mYear = CastItem<Int<std::int32_t>>(inDate[0], "an int");
    date.mMonth = CastItem<Int<std::uint32_t>>(inDate[1], "an int");
    date.mDay = CastItem<Int<std::uint32_t>>(inDate[2], "an int");
    date.mTimeZoneCode = CastItem<Int<std::uint8_t>>(inDate[3], "an int");
    date.mForm = CastItem<UserBitsDateForm>(inDate[4], "a UserBitsDateForm");
    return date;
}

void BindUserBits(py::module_& m) {
    Constant(m, "kBinaryGroupFlag0", py::int_(kBinaryGroupFlag0));
    Constant(m, "kBinaryGroupFlag1", py::int_(kBinaryGroupFlag1));
    Constant(m, "kBinaryGroupFlag2", py::int_(kBinaryGroupFlag2));
    Constant(m, "kTimeZone_UserDefined", py::int_(kTimeZone_UserDefined));

    Def(m, "GetUserBitsMeaning", [](const TimecodeWord& w) { return GetUserBitsMeaning(w); }, py::arg("word"),
        "What the binary group flags make of the user bits.");
    Def(m, "IsClockTimecode", [](const TimecodeWord& w) { return IsClockTimecode(w); }, py::arg("word"),
        "True when the clock flag (BINARY_GROUP_FLAG_1) is set.");
    Def(m, "SetUserBitsUnspecified",
        [](TimecodeWord inWord, Int<std::uint32_t> inBits) {
            // inWord is a copy, because the lambda takes it by value. With a reference the change
            // would reach the caller's Python object, which is meant to be immutable and may
            // already be hashed.
            SetUserBitsUnspecified(inWord, inBits);
            return inWord;
        },
        py::arg("word"), py::arg("bits"), "A new word with unspecified user bits (the clock flag stays).");
    Def(m, "SetUserBitsCharacters",
        [](TimecodeWord inWord, const py::object& inText) {
            std::string text;
            if (py::isinstance<py::bytes>(inText)) {
                // Bytes are taken as they are, including zeros, without any decoding.
                text = inText.cast<std::string>();
            } else if (py::isinstance<py::str>(inText)) {
                // ISO 646: each character one byte; anything beyond Latin-1 has no byte.
                py::object bytes = py::reinterpret_steal<py::object>(PyUnicode_AsLatin1String(inText.ptr()));
                // A null result means that the text has a character without a Latin-1 byte: U+00E9
                // becomes the single byte E9, but U+20AC has none. Python's UnicodeEncodeError is
                // cleared so that the ValueError can replace it.
                if (!bytes) {
                    PyErr_Clear();
                    throw py::value_error("user bit characters are 8-bit: this text has a character beyond U+00FF");
                }
                text = bytes.cast<std::string>();
            } else {
                throw py::type_error("user bit characters are a str or bytes");
            }
            // One character is one byte by now, so the limit of four applies to characters. UTF-8
            // would have turned U+00E9 into two bytes and used up two places.
            Check(SetUserBitsCharacters(inWord, text));
            return inWord;
        },
        py::arg("word"), py::arg("text"),
        "A new word holding up to four 8-bit characters (str of code points up to U+00FF, or bytes), the first "
        "in groups 7 and 8, shorter text padded with NUL; TimecodeBitsError for more than four.");
    Def(m, "GetUserBitsCharacters",
        [](const TimecodeWord& inWord) {
            std::array<char, 4> text{};
            Check(GetUserBitsCharacters(inWord, text));
            // Returns the four bytes with their padding: a word set from "AB" gives b"AB\0\0", and
            // removing the zeros is left to the caller.
            return py::bytes(text.data(), text.size());
        },
        py::arg("word"), "The four characters as bytes, or TimecodeBitsError when the flags say otherwise.");
    Def(m, "SetUserBitsDate",
        [](TimecodeWord inWord, const py::sequence& inDate) {
            // DateOf runs first, so a malformed sequence is reported as such before the date
            // itself is judged with a TimecodeBitsError.
            Check(SetUserBitsDate(inWord, DateOf(inDate)));
            return inWord;
        },
        py::arg("word"), py::arg("date"),
        "A new word holding a date and time zone (a UserBitsDate); TimecodeBitsError for month 13, 30 February, "
        "a year the form cannot hold or a zone code without a meaning.");
    Def(m, "GetUserBitsDate",
        [](const TimecodeWord& inWord) -> Returns<"UserBitsDate"> {
            UserBitsDate date;
            Check(GetUserBitsDate(inWord, date));
            // The items follow the order that DateOf reads, so a date obtained here can be passed
            // straight back to SetUserBitsDate.
            return {Make(gDate)(date.mYear, date.mMonth, date.mDay, date.mTimeZoneCode, EnumObject(date.mForm))};
        },
        py::arg("word"), "The date of the user bits as a UserBitsDate, or TimecodeBitsError.");
    Def(m, "SetUserBitsPageLine",
        [](TimecodeWord inWord, Int<std::uint32_t> inBits) {
            SetUserBitsPageLine(inWord, inBits);
            return inWord;
        },
        py::arg("word"), py::arg("bits"), "A new word with page/line user bits (the clock flag stays).");
    Def(m, "GetUserBitsPageLine",
        [](const TimecodeWord& inWord) {
            std::uint32_t bits = 0;
            Check(GetUserBitsPageLine(inWord, bits));
            return bits;
        },
        py::arg("word"), "The page/line bits, or TimecodeBitsError when the flags say otherwise.");

    Def(m, "TimeZoneCodeToOffset",
        [](Int<std::uint8_t> inCode) -> Returns<"int | None"> {
            std::int32_t minutes = 0;
            // The int is converted to py::object so that the conditional has one type for both
            // outcomes. Callers should test for None and not for truth, since an offset of 0
            // minutes is a valid answer.
            return {TimeZoneCodeToOffset(inCode, minutes) ? py::object(py::int_(minutes)) : py::none()};
        },
        py::arg("code"), "The offset east of UTC in minutes of a zone code (0x3A is 330); None for codes that are no offset.");
    Def(m, "TimeZoneOffsetToCode",
        [](Int<std::int32_t> inMinutes) -> Returns<"int | None"> {
            std::uint8_t code = 0;
            // None says that there is no code. The code 0 is UTC and just as false in a condition,
            // so here too only a test for None tells them apart.
            return {TimeZoneOffsetToCode(inMinutes, code) ? py::object(py::int_(code)) : py::none()};
        },
        py::arg("minutes"), "The zone code of an offset in minutes east of UTC; None for an offset without a code.");
    Def(m, "IsTimeZoneCodeAssigned", [](Int<std::uint8_t> inCode) { return IsTimeZoneCodeAssigned(inCode); },
        py::arg("code"), "True for every zone code with a meaning.");
    Def(m, "DateToModifiedJulian",
        [](Int<std::int32_t> inYear, Int<std::uint32_t> inMonth, Int<std::uint32_t> inDay) {
            // The month is tested first so that month 13 is reported as a month; the round trip
            // below would report it as a day.
            if (inMonth < 1 || inMonth > 12) Raise(kTimecodeBitsError_Month);
            std::int32_t y = 0;
            std::uint32_t mo = 0, d = 0;
            // The day must exist: it must come back as it went.
            const std::int64_t mjd = DateToModifiedJulian(inYear, inMonth, inDay);
            // The conversion back yields a date of the calendar, so 30 February cannot return as
            // itself: at least one of the three values differs and the day is refused.
            ModifiedJulianToDate(mjd, y, mo, d);
            if (inDay < 1 || y != inYear || mo != inMonth || d != inDay) Raise(kTimecodeBitsError_Day);
            return mjd;
        },
        py::arg("year"), py::arg("month"), py::arg("day"),
        "The Modified Julian Date of a day of the proleptic Gregorian calendar (2026-12-25 is 61399); "
        "TimecodeBitsError for a day that does not exist.");
    Def(m, "ModifiedJulianToDate",
        [](Int<std::int64_t> inMJD) {
            std::int32_t y = 0;
            std::uint32_t mo = 0, d = 0;
            ModifiedJulianToDate(inMJD, y, mo, d);
            return py::make_tuple(y, mo, d);
        },
        py::arg("mjd"), "The (year, month, day) of a Modified Julian Date.");
}

template <typename Encoder>
std::size_t EncodeInto(Encoder& ioEncoder, const TimecodeWord& inWord, const SampleBuffer& inBuffer) {
    // Each kind asks for the span of its own type. Float leaves the switch for the last return, so
    // there is a return on every path without a default label, and a compiler can still warn about
    // a kind added later.
    switch (inBuffer.GetKind()) {
    case SampleBuffer::kInt16: return ioEncoder.EncodeWord(inWord, inBuffer.template As<std::int16_t>());
    case SampleBuffer::kInt32: return ioEncoder.EncodeWord(inWord, inBuffer.template As<std::int32_t>());
    case SampleBuffer::kFloat: break;
    }
    return ioEncoder.EncodeWord(inWord, inBuffer.template As<float>());
}

py::object DecodedObject(const LTCDecodedWord& inWord) {
    // The order must match the field names given to LTCDecodedWord in BindTimecodeBits, because
    // the values are passed by position. The frame's bytes are copied with an explicit length, as
    // they may include zeros.
    return Make(gDecodedWord)(inWord.mWord, py::bytes(reinterpret_cast<const char*>(inWord.mBytes.data()), inWord.mBytes.size()),
                              inWord.mStartSample, inWord.mEndSample, inWord.mReverse, inWord.mPolarityCorrect);
}

void BindLTCAudio(py::module_& m) {
    // The encoder keeps its position between calls, so words have to be given in order. At 48000
    // Hz and 30000/1001 frames a second S is 1601.6, and the words start at 0, 1602, 3204, 4805
    // and 6407: their lengths are 1602, 1602, 1601, 1602 and then 1601, which ends at 8008,
    // exactly 5 × S.
    py::class_<LTCEncoder>(m, "LTCEncoder",
                           "Writes the LTC signal of a run of words into buffers the caller owns. Word n covers the "
                           "samples from ceil(n × S) to ceil((n + 1) × S), S the exact samples per frame, so a long "
                           "run does not drift.")
        .def(py::init([](Int<std::uint32_t> inSampleRate, const TimecodeFormat& inFormat, double inLevel,
                         double inRiseTime) {
                 auto encoder = std::make_unique<LTCEncoder>(Settings(inSampleRate, inFormat, inLevel, inRiseTime));
                 // The constructor reports bad settings through GetError and not by throwing.
                 // Checking before the object is handed over keeps an unusable encoder out of
                 // Python, and the unique_ptr deletes it when Check throws.
                 Check(encoder->GetError());
                 return encoder;
             }),
             py::kw_only(), py::arg("sample_rate") = Int<std::uint32_t>{48000}, py::arg("format") = kTimecodeFormat_25,
             py::arg("level") = 0.5, py::arg("rise_time") = 25e-6,
             "sample_rate 8000 to 192000 Hz, a format of at most 30 labels a second, the peak level (0, 1] and the "
             "10 to 90 % rise time in seconds (at most 1 ms); TimecodeBitsError otherwise.")
        .def("get_max_samples_per_word", Method(&LTCEncoder::GetMaxSamplesPerWord),
             "The most samples one word takes: the buffer size that always holds a word.")
        .def("encode_word",
             [](LTCEncoder& ioEncoder, const TimecodeWord& inWord, const py::object& inSamples,
                const py::object& inFormat) {
                 LTCFrameBytes frame{};
                 // Packs the word only to learn whether it fits; the frame itself is not used.
                 // With that cause ruled out, a count of 0 from the encoder below can be reported
                 // as a buffer that is too short. The fixed assignment moves flag and polarity
                 // bits but does not change the fields being tested.
                 Check(PackLTCFrame(inWord, kTimecodeBits_525, frame));
                 // Asks for a writable view, so bytes are refused with a TypeError. The view lives
                 // to the end of the lambda and so covers the whole write.
                 const SampleBuffer buffer(inSamples, true, inFormat);
                 const std::size_t written = EncodeInto(ioEncoder, inWord, buffer);
                 if (written == 0) Raise(kTimecodeBitsError_Buffer);
                 // The caller has to advance by this number and not by a constant, since the
                 // length can differ by one sample from word to word.
                 return written;
             },
             py::arg("word"), py::arg("samples"), py::arg("sample_format") = py::none(),
             "Writes the next word's samples at the start of samples, a writable buffer of 16-bit ('h'), "
             "24-bit in 32 ('i') or float ('f') items (a bytearray with sample_format), and returns their number. "
             "TimecodeBitsError (nothing written, nothing advanced) for a word the frame cannot hold or a buffer "
             "shorter than the word.")
        .def("reset", &LTCEncoder::Reset, "Starts again at sample 0.");

    py::class_<LTCDecoder>(m, "LTCDecoder",
                           "Finds LTC words in a signal fed in blocks of any size, from about 0.1× to 10× play, in "
                           "reverse, either polarity, with a DC offset and noise.")
        .def(py::init([](Int<std::uint32_t> inSampleRate, const TimecodeFormat& inFormat) {
                 // The level and rise time are the encoder's defaults; they fill the shared
                 // settings, and Python is not offered them for a decoder.
                 auto decoder = std::make_unique<LTCDecoder>(Settings(inSampleRate, inFormat, 0.5, 25e-6));
                 Check(decoder->GetError());
                 return decoder;
             }),
             py::kw_only(), py::arg("sample_rate") = Int<std::uint32_t>{48000}, py::arg("format") = kTimecodeFormat_25,
             "The sample rate and the format give the starting speed and the bit assignment; TimecodeBitsError for "
             "a sample rate outside 8000 to 192000 Hz or a format above 30 labels a second.")
        .def("decode",
             [](LTCDecoder& ioDecoder, const py::object& inSamples, const py::object& inFormat) {
                 // A read-only view is enough here, so bytes can be decoded as well as arrays.
                 const SampleBuffer buffer(inSamples, false, inFormat);
                 py::list words;
                 // One array of 16 words serves all rounds. Each round's words are turned into
                 // Python objects before the next Decode overwrites them.
                 std::array<LTCDecodedWord, 16> found{};
                 std::size_t done = 0;
                 // A generic lambda, because the span's element type differs with the kind; the
                 // loop is then written once for the three of them.
                 const auto run = [&](auto inAll) {
                     while (done < inAll.size()) {
                         // Each round continues behind the samples already consumed. A block may
                         // hold more words than found has room for: with 20 words at least two
                         // rounds are needed, and the list gathers them in order.
                         const LTCDecodeProgress progress = ioDecoder.Decode(inAll.subspan(done), found);
                         for (std::size_t i = 0; i < progress.mWords; ++i) words.append(DecodedObject(found[i]));
                         // Ends the loop when a round neither consumes samples nor yields words,
                         // as the next round would be given the same input again. A round that
                         // yields words without consuming samples goes on.
                         if (progress.mSamples == 0 && progress.mWords == 0) break;
                         done += progress.mSamples;
                     }
                 };
                 // The spans are const because the buffer was not requested as writable.
                 switch (buffer.GetKind()) {
                 case SampleBuffer::kInt16: run(buffer.As<const std::int16_t>()); break;
                 case SampleBuffer::kInt32: run(buffer.As<const std::int32_t>()); break;
                 case SampleBuffer::kFloat: run(buffer.As<const float>()); break;
                 }
                 return words;
             },
             py::arg("samples"), py::arg("sample_format") = py::none(),
             "Reads a block of samples (16-bit 'h', 24-bit in 32 'i' or float 'f' items; bytes with sample_format) "
             "and returns the words it completed, as LTCDecodedWord.")
        .def("flush",
             [](LTCDecoder& ioDecoder) {
                 py::list words;
                 std::array<LTCDecodedWord, 16> found{};
                 for (;;) {
                     const LTCDecodeProgress progress = ioDecoder.Flush(found);
                     for (std::size_t i = 0; i < progress.mWords; ++i) words.append(DecodedObject(found[i]));
                     // A full array may mean that more words are waiting, so Flush is called
                     // again; fewer than 16 means that the decoder has no more. With exactly 16
                     // words held, a second round finds none and ends the loop.
                     if (progress.mWords < found.size()) break;
                 }
                 return words;
             },
             "The signal has ended: completes the bit in progress and returns the words still held; what follows "
             "reads as a new signal.")
        .def("reset", &LTCDecoder::Reset, "Forgets the signal and starts counting samples at 0 again.");
}

void BindClock(py::module_& m) {
    Def(m, "TimecodeFromPTPTime",
        [](Int<std::int64_t> inSeconds, Int<std::uint32_t> inNanoseconds, const TimecodeFormat& inFormat,
           Int<std::int32_t> inTAIMinusUTC, Int<std::int32_t> inUTCOffset, Int<std::int32_t> inJam) -> Returns<"ClockTimecode"> {
            ClockSettings clock;
            // The Python default of 37 is fixed in the binding, so a caller whose clock announces
            // another difference between TAI and UTC has to pass it.
            clock.mTAIMinusUTC = inTAIMinusUTC;
            clock.mUTCOffsetSeconds = inUTCOffset;
            clock.mJamSecondOfDay = inJam;
            const ClockTimecode result = TimecodeFromPTPTime(inSeconds, inNanoseconds, inFormat, clock);
            // Two errors are kept apart: mError means that there is no result and raises, while
            // mWordError concerns only the codeword. In that second case the frame and the fields
            // are still returned.
            Check(result.mError);
            const HMSF& f = result.mFields;
            py::object fields = Make(gHMSF)(f.mHours, f.mMinutes, f.mSeconds, f.mFrames, f.mNegative);
            // py::cast copies the word, so the Python object does not refer to the local result.
            py::object word = result.mWordError == kTimecodeBitsError_None ? py::cast(result.mWord) : py::none();
            return {Make(gClockTimecode)(result.mFrame, result.mFrameOfDay, fields, word, EnumObject(result.mWordError))};
        },
        py::arg("tai_seconds"), py::arg("nanoseconds"), py::arg("format"), py::kw_only(),
        py::arg("tai_minus_utc") = Int<std::int32_t>{37}, py::arg("utc_offset_seconds") = Int<std::int32_t>{0},
        py::arg("jam_second_of_day") = Int<std::int32_t>{0},
        "The frame and timecode of a PTP instant (TAI seconds and nanoseconds since 1970-01-01 00:00:00 TAI), "
        "frames aligned to the epoch, counted from the daily jam of local time: ClockTimecode(frame, "
        "frame_of_day, fields, word, word_error), word None (word_error the reason) when the rate does not fit "
        "the word. TimecodeBitsError for nanoseconds of 10**9 or more, offsets beyond a day or an unusable format.");
}

}  // namespace

// Expects a module that already has the HMSF type and the class of TimecodeFormat: HMSF is fetched
// from it below, and pybind11 converts the default argument kTimecodeFormat_25 to a Python object
// while the method is being defined, which throws if its class is not registered.
void BindTimecodeBits(py::module_& m) {
    // The enumerations come first because the defaults of UserBitsDate below already need a member
    // of one of them.
    DefineIntEnum<EnumClass<TimecodeBitAssignment>>(m, "TimecodeBitAssignment",
        "Where the binary group flags and the polarity bit sit: 525 for the 30 fps family, 24 fps and film, 625 "
        "for the 25 fps family.", kAssignments);
    DefineIntEnum<EnumClass<TimecodeBitsError>>(m, "TimecodeBitsErrorCode",
        "Why a timecode bits function refused: the code of a TimecodeBitsError (TimecodeBitsError in C++; the "
        "enumeration has another name here, so that the exception can have it).", kErrors);
    DefineIntEnum<EnumClass<UserBitsMeaning>>(m, "UserBitsMeaning",
        "What the binary group flags make of the user bits.", kMeanings);
    DefineIntEnum<EnumClass<UserBitsDateForm>>(m, "UserBitsDateForm",
        "How user bits hold a date: BCD year, month and day, or the Modified Julian Date.", kDateForms);

    // The defaults start code at None; Raise supplies the actual code with each exception.
    py::dict defaults;
    defaults["code"] = py::none();
    // With ValueError as the base, callers that catch ValueError get these errors together with
    // the plain ones from the buffer checks.
    gBitsError = DefineException(m, "TimecodeBitsError",
                                 "A timecode bits function refused its arguments. str(error) is the reason; code is its "
                                 "TimecodeBitsErrorCode. A ValueError.",
                                 PyExc_ValueError, defaults);

    // The field names must stay in the order in which the bindings pass their values to Make.
    // release gives the reference to the global, which keeps it.
    gWordResult = DefineNamedTuple(m, "TimecodeWordResult", py::make_tuple("word", "polarity_correct"),
                                   "A word read from an LTC frame and whether its polarity bit gives an even number of zeros.")
                      .release()
                      .ptr();
    gFrameResult = DefineNamedTuple(m, "TimecodeFrameResult", py::make_tuple("frame", "time"),
                                    "The frame a word names in a format and its time.")
                       .release()
                       .ptr();
    {
        // Calls namedtuple directly to give defaults, which apply to the rightmost fields:
        // UserBitsDate(2026, 12, 25) gets zone code 0 and the year-month-day form. The module name
        // is set because pickle looks the class up by module and name.
        py::object type = py::module_::import("collections").attr("namedtuple")(
            "UserBitsDate", py::make_tuple("year", "month", "day", "time_zone_code", "form"),
            py::arg("defaults") = py::make_tuple(0, EnumObject(kDateForm_YearMonthDay)),
            py::arg("module") = "kivmediatypes");
        type.attr("__doc__") = "A date and time zone of the user bits: the full year, month 1 to 12, day, the 6-bit "
                               "time-zone code (0 is UTC) and the form that carries it.";
        // The module takes its own reference first. After release on the next line the local
        // object is empty and could no longer be assigned.
        m.attr("UserBitsDate") = type;
        gDate = type.release().ptr();
    }
    gDecodedWord = DefineNamedTuple(m, "LTCDecodedWord",
                                    py::make_tuple("word", "frame_bytes", "start_sample", "end_sample", "reverse",
                                                   "polarity_correct"),
                                    "A word found in a signal: the word, its 10 bytes, the samples of its first "
                                    "transition and of the one after it (counted since the start or reset), whether "
                                    "it arrived in reverse, and whether its polarity bit was right.")
                       .release()
                       .ptr();
    gClockTimecode = DefineNamedTuple(m, "ClockTimecode",
                                      py::make_tuple("frame", "frame_of_day", "fields", "word", "word_error"),
                                      "The time of day of a clock: frames since the epoch, frames since the jam, "
                                      "the label as HMSF, the word (clock flag set) or None, and why there is none.")
                         .release()
                         .ptr();
    // Converting the attribute to py::object gives an owned reference that release can pass to the
    // global. If the module has no HMSF yet, this raises AttributeError and the binding stops
    // here.
    gHMSF = py::object(m.attr("HMSF")).release().ptr();

    // The class TimecodeWord is registered before the functions that use it, because pybind11
    // writes signatures at definition time and would show the C++ type name for a class it does
    // not know yet.
    BindWord(m);
    BindCodeword(m);
    BindUserBits(m);
    BindLTCAudio(m);
    BindClock(m);
}

}  // namespace kivmt_py
