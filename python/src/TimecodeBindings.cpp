// Timecode: display modes, HMSF with drop-frame counting, timecode text, timecode formats, durations,
// the strict parser and the names users type for modes and formats.
#include "Casters.h"
#include "Entry.h"
#include "Enums.h"
#include "TimecodeOptions.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

// The rows pair up the seventeen display modes for DefineIntEnum in BindModesAndFormats, which
// builds the Python TimeDisplay from them. A mode has to have a row here to be a member of that
// class.
constexpr EnumMember kTimeDisplays[] = {
    KIVMT_PY_NAMED(kTimeDisplay_24Timecode),          KIVMT_PY_NAMED(kTimeDisplay_25Timecode),
    KIVMT_PY_NAMED(kTimeDisplay_2997DropTimecode),    KIVMT_PY_NAMED(kTimeDisplay_2997NonDropTimecode),
    KIVMT_PY_NAMED(kTimeDisplay_30Timecode),          KIVMT_PY_NAMED(kTimeDisplay_50Timecode),
    KIVMT_PY_NAMED(kTimeDisplay_5994DropTimecode),    KIVMT_PY_NAMED(kTimeDisplay_5994NonDropTimecode),
    KIVMT_PY_NAMED(kTimeDisplay_60Timecode),          KIVMT_PY_NAMED(kTimeDisplay_Frames),
    KIVMT_PY_NAMED(kTimeDisplay_23976Timecode),       KIVMT_PY_NAMED(kTimeDisplay_16mmFeetFrames),
    KIVMT_PY_NAMED(kTimeDisplay_35mmFeetFrames),      KIVMT_PY_NAMED(kTimeDisplay_48Timecode),
    KIVMT_PY_NAMED(kTimeDisplay_AudioSamples),        KIVMT_PY_NAMED(kTimeDisplay_Milliseconds),
    KIVMT_PY_NAMED(kTimeDisplay_FromFrameRate),
};
// Rows for the Python class TimecodeErrorCode, defined in BindStrictParser. They are the reasons
// for which the strict parser can refuse a text, with kTimecodeError_None for no error.
constexpr EnumMember kTimecodeErrors[] = {
    KIVMT_PY_NAMED(kTimecodeError_None),              KIVMT_PY_NAMED(kTimecodeError_Empty),
    KIVMT_PY_NAMED(kTimecodeError_Character),         KIVMT_PY_NAMED(kTimecodeError_TooManyFields),
    KIVMT_PY_NAMED(kTimecodeError_TooFewFields),      KIVMT_PY_NAMED(kTimecodeError_FramesOutOfRange),
    KIVMT_PY_NAMED(kTimecodeError_SecondsOutOfRange), KIVMT_PY_NAMED(kTimecodeError_MinutesOutOfRange),
    KIVMT_PY_NAMED(kTimecodeError_HoursOutOfRange),   KIVMT_PY_NAMED(kTimecodeError_DroppedLabel),
    KIVMT_PY_NAMED(kTimecodeError_Separator),         KIVMT_PY_NAMED(kTimecodeError_Sign),
    KIVMT_PY_NAMED(kTimecodeError_NumberTooLarge),    KIVMT_PY_NAMED(kTimecodeError_TimeOutOfRange),
    KIVMT_PY_NAMED(kTimecodeError_NoRate),
};

}  // namespace

namespace {


// The exception of the strict parser and the named tuple of what it reads (kept for the process).
PyObject* gTimecodeError = nullptr;
// Both pointers are null until BindStrictParser sets them, so ParseResultObject may only run after
// that. They are raw pointers and not py::object because a static py::object would drop its
// reference at process exit, when the interpreter may already be gone.
PyObject* gParseResult = nullptr;

// The fields of an HMSF (or any sequence of five: hours, minutes, seconds, frames, negative).
HMSF ToHMSF(const py::sequence& inFields) {
    // The length is checked before any item is read, so a short sequence gives this ValueError
    // instead of an index error, and a long one is refused instead of having its extra items
    // ignored. The order of the items below is the order of the names given to the HMSF named
    // tuple in BindFields; the two must change together.
    if (py::len(inFields) != 5) throw py::value_error("HMSF fields are (hours, minutes, seconds, frames, negative)");
    HMSF fields;
    fields.mHours = CastItem<Int<std::uint32_t>>(inFields[0], "an int");
    fields.mMinutes = CastItem<Int<std::uint32_t>>(inFields[1], "an int");
    fields.mSeconds = CastItem<Int<std::uint32_t>>(inFields[2], "an int");
    // Frames are read as 64 bits while the other fields take 32, matching the types TimeToHMSF
    // fills in BindFields. Narrowing this one would refuse fields that the split itself can
    // produce.
    fields.mFrames = CastItem<Int<std::uint64_t>>(inFields[3], "an int");
    fields.mNegative = CastItem<bool>(inFields[4], "a bool");
    return fields;
}

// Writes the three fields in constructor order. The rate appears as its ticks per frame, not as
// frames per second, and the dropped labels are written even when they are 0. A format of 30
// labels with 2 dropped therefore ends in "), 30, 2)".
std::string Repr(const TimecodeFormat& inFormat) {
    std::string text = "TimecodeFormat(FrameRate(";
    text += std::to_string(inFormat.mRate.GetTicksPerFrame());
    text += "), ";
    text += std::to_string(inFormat.mNominalFps);
    text += ", ";
    text += std::to_string(inFormat.mDroppedLabels);
    text += ")";
    return text;
}

// What the strict parser read, or TimecodeError with the reason and the place in the caller's str.
Returns<"TimecodeParseResult"> ParseResultObject(const TimecodeParseResult& inResult, const SourceText& inText) {
    // gParseResult keeps its own reference for the process, so it is borrowed here: the temporary
    // object adds a reference and gives it back. Stealing it instead would lose one reference per
    // successful parse and in the end free the class.
    if (inResult) return {py::reinterpret_borrow<py::object>(gParseResult)(inResult.mTime, inResult.mFrame)};
    // The text goes along with the result because the parser counts in UTF-16 units, while the
    // exception gives its place in characters of the str. A character outside the Basic
    // Multilingual Plane is two units but one character, so the two counts differ after it.
    py::dict attributes = ParseErrorAttributes(inResult, inText);
    // A limit of 0 means that no bound applies and becomes None. Both branches are turned into
    // py::object because py::int_ and py::none are different types and the conditional needs a
    // common one.
    attributes["limit"] = inResult.mLimit != 0 ? py::object(py::int_(inResult.mLimit)) : py::none();
    // An empty label, recognised by its first character being the terminator, becomes None. It is
    // filled for a dropped label: "00:01:00;00" is refused and the label carries "00;01;00;02",
    // the name of the frame that follows the skipped ones.
    attributes["label"] = inResult.mLabel[0] != '\0' ? py::object(py::str(inResult.mLabel)) : py::none();
    // This call has to leave by an exception: the function has a return type and no return
    // statement after this point.
    RaiseWithAttributes(gTimecodeError, ToStr(TimecodeErrorMessage(inResult)), attributes);
}

// Turns the C++ convention of a bool result plus an output argument into a value or None. inValue
// is a reference on purpose. Callers write OrNone(Find(..., x), x), and C++ does not fix which
// argument is evaluated first; the reference is read only in the body, after the call has filled
// x. Taken by value, x could be copied before it was filled.
template <typename T>
py::object OrNone(bool inFound, const T& inValue) {
    return inFound ? py::cast(inValue) : py::none();
}

// Registers the class first and then uses it: the named constants at the end are Python objects of
// this class, so py::cast could not make them before py::class_ has run.
void BindTimecodeFormat(py::module_& m) {
    py::class_<TimecodeFormat> type(
        m, "TimecodeFormat",
        "Hours:minutes:seconds:frames at any rate: the exact rate of the frames, the labels counted per "
        "second and the labels dropped at the start of every minute not divisible by ten (0 for "
        "non-drop-frame). Immutable, hashable.");
    // The lambda takes the three numbers as they come and does not ask whether they can be counted
    // in. A format with 0 labels per second passes through here; IsTimecodeFormatUsable is the
    // question to put to it afterwards.
    type.def(py::init([](const FrameRate& inRate, Int<std::uint32_t> inNominalFps, Int<std::uint32_t> inDropped) {
                 return TimecodeFormat{inRate, inNominalFps, inDropped};
             }),
             py::arg("rate"), py::arg("nominal_fps"), py::arg("dropped_labels") = Int<std::uint32_t>{0})
        .def_property_readonly("rate", [](const TimecodeFormat& f) { return f.mRate; }, "The exact rate of the frames.")
        .def_property_readonly("nominal_fps", [](const TimecodeFormat& f) { return f.mNominalFps; },
                               "Labels per second: 30 for 29.97.")
        .def_property_readonly("dropped_labels", [](const TimecodeFormat& f) { return f.mDroppedLabels; },
                               "Labels skipped per dropped minute; 0 for non-drop-frame.")
        .def("__repr__", [](const TimecodeFormat& f) { return Repr(f); })
        .def("__hash__",
             [](const TimecodeFormat& f) {
                 // The hash is built from the rate's ticks, the labels and the dropped labels.
                 // Formats that compare equal must hash equal, so a field that operator== ignores
                 // must not be added here. The method has to be defined explicitly, as pybind11
                 // sets __hash__ to None on a class that has __eq__ without it.
                 return py::hash(py::make_tuple(f.mRate.GetTicksPerFrame(), f.mNominalFps, f.mDroppedLabels));
             })
        .def(py::pickle(
            [](const TimecodeFormat& f) { return py::make_tuple(f.mRate, f.mNominalFps, f.mDroppedLabels); },
            [](const py::tuple& s) {
                // Reads the items in the order in which the function above wrote them; changing
                // that order or the types would make stored pickles unreadable. The first item is
                // a FrameRate object, so pickling a format relies on the rate being picklable too.
                return TimecodeFormat{s[0].cast<FrameRate>(), s[1].cast<std::uint32_t>(), s[2].cast<std::uint32_t>()};
            }))
        .def("__eq__", [](const TimecodeFormat& a, const TimecodeFormat& b) { return a == b; }, py::is_operator())
        .def("__ne__", [](const TimecodeFormat& a, const TimecodeFormat& b) { return !(a == b); }, py::is_operator());

    // One module constant per row of the table. py::cast copies a const lvalue by default, so the
    // Python objects own their formats and do not point into the table.
    for (const auto& row : detail::kNamedFormatRows) Constant(m, row.mConstant, py::cast(row.mFormat));

    Def(m, "IsTimecodeFormatUsable", [](const TimecodeFormat& f) { return IsTimecodeFormatUsable(f); }, py::arg("format"),
        "A format the functions can count in: a positive rate, at least one label a second, fewer dropped "
        "labels than labels.");
    Def(m, "GetTimecodeFormatForTimeDisplay",
        [](TimeDisplay inMode) {
            // The output argument is used only if the function returns true; otherwise OrNone
            // ignores it and the caller gets None.
            TimecodeFormat format;
            return Returns<"TimecodeFormat | None">{OrNone(GetTimecodeFormatForTimeDisplay(inMode, format), format)};
        },
        py::arg("mode"),
        "The format of a fixed-rate timecode mode (TIME_DISPLAY_2997_DROP_TIMECODE is TIMECODE_FORMAT_2997_DROP); "
        "None for every other mode.");
    Def(m, "GetTimecodeFormatForFrameRate",
        [](const FrameRate& inRate, bool inDropFrame) {
            TimecodeFormat format;
            return Returns<"TimecodeFormat | None">{OrNone(GetTimecodeFormatForFrameRate(inRate, inDropFrame, format), format)};
        },
        py::arg("rate"), py::arg("drop_frame") = false,
        "The named format of a rate by exact tick count, drop-frame as asked (never inferred); None for a rate "
        "without one, and for drop_frame at a rate that has no drop-frame.");
}

// The display modes, timecode formats and what each mode is.
void BindModesAndFormats(py::module_& m) {
    // The enumeration comes before the functions because pybind11 converts default arguments to
    // Python objects at registration, and GetTimeDisplayForFrameRate below has kTimeDisplay_Frames
    // as a default.
    DefineIntEnum<EnumClass<TimeDisplay>>(m, "TimeDisplay",
        "How a time is shown: timecode at a fixed rate, frames, feet+frames, samples.", kTimeDisplays);
    BindTimecodeFormat(m);

    Def(m, "GetFrameRateForTimeDisplay", &GetFrameRateForTimeDisplay, py::arg("mode"), py::arg("rate"),
        "The rate of a mode: its fixed rate, the caller's rate for frames, feet+frames and samples, "
        "FRAME_RATE_ZERO for TIME_DISPLAY_FROM_FRAME_RATE and unknown modes.");
    // The function is bound directly, so the five py::arg entries name its parameters by position.
    // Swapping two of them would compile and silently change the meaning of keyword calls;
    // "ignored" has to stay to keep the later names in place.
    Def(m, "GetTimeDisplayForFrameRate", &GetTimeDisplayForFrameRate, py::arg("rate"), py::arg("drop_frame") = false,
        py::arg("ignored") = false, py::arg("default") = kTimeDisplay_Frames, py::arg("allow_milliseconds") = false,
        "The mode of a rate by exact tick count (drop-frame or not at the NTSC-family rates as drop_frame asks; "
        "milliseconds at 1000 fps only with allow_milliseconds), or default (frames) for a rate without one. "
        "ignored has no influence.");
    Def(m, "IsDropFrameApplicableForTimeDisplay", &IsDropFrameApplicableForTimeDisplay, py::arg("mode"),
        "True for the four modes at an NTSC-family rate.");
    Def(m, "IsTimeDisplayDropFrame", &IsTimeDisplayDropFrame, py::arg("mode"), "True for the two drop-frame modes.");
    Def(m, "IsHMSFTimeDisplay", &IsHMSFTimeDisplay, py::arg("mode"), py::arg("frames_are_hmsf"),
        "False for feet+frames and TIME_DISPLAY_FROM_FRAME_RATE; frames_are_hmsf for frames; else True.");
    Def(m, "IsTimeDisplayFormatAudio", &IsTimeDisplayFormatAudio, py::arg("mode"),
        "True for audio samples and milliseconds.");
}

// The fields of a time, by name and as a tuple.
void BindFields(py::module_& m) {
    // Created once and captured by value in both TimeToHMSF lambdas, each of which thereby holds a
    // reference to the class. Both return the same type, which ToHMSF accepts again, since a named
    // tuple is a sequence.
    py::object hmsf = DefineNamedTuple(m, "HMSF", py::make_tuple("hours", "minutes", "seconds", "frames", "negative"),
                                       "The fields of a time: hours, minutes, seconds, frames and its sign.");
    Def(m, "TimeToHMSF",
        [hmsf](TickTime inTime, FrameRate inRate, TimeDisplay inMode) {
            std::uint32_t hours = 0, minutes = 0, seconds = 0;
            std::uint64_t frames = 0;
            bool negative = false;
            // The first five arguments are outputs filled by reference, the last three are inputs.
            TimeToHMSF(hours, minutes, seconds, frames, negative, inTime, inRate, inMode);
            return Returns<"HMSF">{hmsf(hours, minutes, seconds, frames, negative)};
        },
        py::arg("time"), py::arg("rate"), py::arg("mode"),
        "Splits a time into HMSF(hours, minutes, seconds, frames, negative) of the mode's rate, drop-frame "
        "labels in the drop-frame modes.");
    // HMSFToTime has three overloads, told apart by their number of arguments: seven for the
    // separate fields here, three for fields with rate and mode, and two for fields with a format.
    Def(m, "HMSFToTime",
        [](Int<std::uint32_t> h, Int<std::uint32_t> mi, Int<std::uint32_t> s, Int<std::uint64_t> f, bool negative,
           FrameRate inRate, TimeDisplay inMode) { return HMSFToTime(h, mi, s, f, negative, inRate, inMode); },
        py::arg("hours"), py::arg("minutes"), py::arg("seconds"), py::arg("frames"), py::arg("negative"),
        py::arg("rate"), py::arg("mode"), "Joins fields into a time, the inverse of time_to_hmsf.");
    // The format overload takes two arguments where the mode overload takes three. It gets an HMSF
    // struct back and unpacks it into the same named tuple.
    Def(m, "TimeToHMSF",
        [hmsf](TickTime inTime, const TimecodeFormat& inFormat) {
            const HMSF f = TimeToHMSF(inTime, inFormat);
            return Returns<"HMSF">{hmsf(f.mHours, f.mMinutes, f.mSeconds, f.mFrames, f.mNegative)};
        },
        py::arg("time"), py::arg("format"), "The fields of a time in a format, hours wrapping at 24.");
    Def(m, "HMSFToTime",
        [](const py::sequence& inFields, const FrameRate& inRate, TimeDisplay inMode) {
            // ToHMSF runs first, so a sequence of the wrong length raises before any time is
            // computed.
            return HMSFToTime(ToHMSF(inFields), inRate, inMode);
        },
        py::arg("fields"), py::arg("rate"), py::arg("mode"), "Joins an HMSF (as time_to_hmsf returns it) into a time.");
    // Frames beyond one second are carried, not refused: with 30 labels per second and none
    // dropped, the fields (0, 0, 0, 35, False) give the time of one second and five frames.
    Def(m, "HMSFToTime",
        [](const py::sequence& inFields, const TimecodeFormat& inFormat) { return HMSFToTime(ToHMSF(inFields), inFormat); },
        py::arg("fields"), py::arg("format"),
        "Joins an HMSF into a time of a format; frames carry by the labels per second.");
}

// The text of a time in a mode, both ways, and the flags that shape it.
void BindModeText(py::module_& m) {
    // Defined before the functions because kNoFlags is the default of their flags argument and is
    // converted to Python at registration. The functions of BindFormatFrameAndDurationText use the
    // same default, so this function has to run before that one.
    DefineIntFlag(m, "TimecodeFlags",
                  "The flags of the timecode text functions (TimecodeFlags in C++): TIMECODE_FLAG_NO_HOURS, "
                  "_TRIM_LEADING_ZEROS, _SHOW_SIGN, _ONE_FRAME_OFFSET, combined with |. Other bits are refused.",
                  kTimecodeFlagBits, std::size(kTimecodeFlagBits), Flags::type);

    Def(m, "TimeToTimecode",
        [](TickTime inTime, FrameRate inRate, TimeDisplay inMode, Flags inFlags) {
            return TimeToTimecode(inTime, inRate, inMode, inFlags.value);
        },
        py::arg("time"), py::arg("rate"), py::arg("mode"), py::arg("flags") = kNoFlags,
        "The text of a time: \"01:02:03:04\", \"00;01;00;02\" (drop-frame), \"1+01\" (feet+frames), …");
    // The lenient reader reports trouble through its return value and not through an exception,
    // unlike ParseTimecode. Callers have to compare the result with TIME_INVALID, and an empty
    // text cannot be told from a text that reads as zero.
    Def(m, "TimecodeToTime",
        [](const Text& inText, FrameRate inRate, TimeDisplay inMode, Flags inFlags) {
            return TimecodeToTime(inText.value, inRate, inMode, inFlags.value);
        },
        py::arg("text"), py::arg("rate"), py::arg("mode"), py::arg("flags") = kNoFlags,
        "Reads timecode text back; TIME_INVALID for malformed text, TIME_ZERO for an empty one.");
    Def(m, "RatioTimeToTimecode",
        [](const Ratio<std::int64_t>& inTime, FrameRate inRate, TimeDisplay inMode, Flags inFlags) {
            return RatioTimeToTimecode(inTime.value, inRate, inMode, inFlags.value);
        },
        py::arg("time"), py::arg("rate"), py::arg("mode"), py::arg("flags") = kNoFlags,
        "The text of a time in seconds (an int, Fraction or float).");
    Def(m, "TimecodeToRatioTime",
        [](const Text& inText, FrameRate inRate, TimeDisplay inMode, Flags inFlags) {
            // The result is wrapped in Ratio so that Python receives a Fraction. Malformed text
            // gives a number here too, so nothing in the type of the result shows the failure.
            return Ratio<std::int64_t>{TimecodeToRatioTime(inText.value, inRate, inMode, inFlags.value)};
        },
        py::arg("text"), py::arg("rate"), py::arg("mode"), py::arg("flags") = kNoFlags,
        "Reads timecode text back as seconds (a Fraction); malformed text gives the seconds of TIME_INVALID.");
}

// The text of a time in a format, the labels of frame numbers and signed durations.
void BindFormatFrameAndDurationText(py::module_& m) {
    // With three positional arguments this overload and the one in BindModeText both fit by count:
    // (time, format, flags) against (time, rate, mode). The type of the second argument decides.
    // In the docstring's example, 120 labels per second with 8 dropped, the first minute takes 60
    // * 120 = 7200 frames, so frame 7200 would be label 000 of minute one; labels 000 to 007 are
    // skipped and it is written 008.
    Def(m, "TimeToTimecode",
        [](TickTime inTime, const TimecodeFormat& inFormat, Flags inFlags) {
            return TimeToTimecode(inTime, inFormat, inFlags.value);
        },
        py::arg("time"), py::arg("format"), py::arg("flags") = kNoFlags,
        "The text of a time in a format: \"00;01;00;008\" at TIMECODE_FORMAT_11988_DROP.");
    Def(m, "TimecodeToTime",
        [](const Text& inText, const TimecodeFormat& inFormat, Flags inFlags) {
            // The view points into inText, which lives until the call returns, so the text is not
            // copied.
            return TimecodeToTime(std::u16string_view(inText.value), inFormat, inFlags.value);
        },
        py::arg("text"), py::arg("format"), py::arg("flags") = kNoFlags,
        "Reads text leniently in a format, as in a fixed-rate mode; TIME_INVALID for malformed text or an "
        "unusable format.");
    // Counts frames, not ticks, and the number is signed. At 29.97 drop-frame, frame 1799 is
    // "00;00;59;29" and frame 1800 is "00;01;00;02", because the first two labels of that minute
    // are skipped while no frame is.
    Def(m, "FrameToTimecode",
        [](Int<std::int64_t> inFrame, const FrameRate& inRate, TimeDisplay inMode, Flags inFlags) {
            return FrameToTimecode(inFrame, inRate, inMode, inFlags.value);
        },
        py::arg("frame"), py::arg("rate"), py::arg("mode"), py::arg("flags") = kNoFlags,
        "The label of frame number frame of the rate; parse_timecode(...).frame reads it back.");
    // As with TimeToTimecode, the type of the second argument chooses between this overload and
    // the one with rate and mode.
    Def(m, "FrameToTimecode",
        [](Int<std::int64_t> inFrame, const TimecodeFormat& inFormat, Flags inFlags) {
            return FrameToTimecode(inFrame, inFormat, inFlags.value);
        },
        py::arg("frame"), py::arg("format"), py::arg("flags") = kNoFlags, "The label of frame number frame of a format.");
    // Takes no flags, as sign and full hours are part of what a duration is. At 24 frames per
    // second, minus 2160001 frames is 25 * 3600 * 24 = 2160000 frames and one more, hence
    // "-25:00:00:01"; a wrap at 24 hours would have shown one hour.
    Def(m, "DurationToTimecode",
        [](TickTime inDuration, const FrameRate& inRate, TimeDisplay inMode) {
            return DurationToTimecode(inDuration, inRate, inMode);
        },
        py::arg("duration"), py::arg("rate"), py::arg("mode"),
        "A signed duration without the 24-hour wrap: \"-25:00:00:01\"; parse_timecode with "
        "TIMECODE_PARSE_DURATION reads it back.");
    Def(m, "DurationToTimecode",
        [](TickTime inDuration, const TimecodeFormat& inFormat) { return DurationToTimecode(inDuration, inFormat); },
        py::arg("duration"), py::arg("format"), "A signed duration in a format, without the 24-hour wrap.");
}

// The strict parser: its error codes, its exception, its options and what it reads.
void BindStrictParser(py::module_& m) {
    DefineIntEnum<EnumClass<TimecodeError>>(m, "TimecodeErrorCode",
        "Why parse_timecode refused a text: the code of a TimecodeError (TimecodeError in C++; the "
        "enumeration has another name here, so that the exception can be TimecodeError).",
        kTimecodeErrors);
    // These keys are the attributes the exception documents, with the values that stand for
    // nothing to report. ParseResultObject sets limit and label itself, on top of what
    // ParseErrorAttributes supplies, so a new attribute needs a default here and a value there.
    py::dict defaults;
    defaults["code"] = py::none();
    defaults["offset"] = 0;
    defaults["length"] = 0;
    defaults["text"] = py::str("");
    defaults["limit"] = py::none();
    defaults["label"] = py::none();
    // Stored before ParseTimecode is registered, since a refused text raises through this pointer.
    // With ValueError as the base, one except clause catches both a refused text and the wrong
    // field count reported by ToHMSF.
    gTimecodeError = DefineException(
        m, "TimecodeError",
        "parse_timecode refused the text. str(error) is the localized reason; code is its TimecodeErrorCode; "
        "offset and length are the place in the text, in characters of the str (the whole field for a field "
        "out of range, length 0 at the end for too few fields); text is the text; limit is the bound a field "
        "out of range must stay below, else None; label is the label of the frame a skipped drop-frame label "
        "names (\"00;01;00;02\" for \"00:01:00;00\"), else None. A ValueError.",
        PyExc_ValueError, defaults);
    py::object result = DefineNamedTuple(m, "TimecodeParseResult", py::make_tuple("time", "frame"),
                                         "What parse_timecode read: the time and its frame number at the caller's rate (or the format's).");
    // release() hands over the reference without dropping it, so the class outlives the local
    // object. ParseResultObject relies on this when it borrows the pointer.
    gParseResult = result.release().ptr();

    // Comes before both ParseTimecode overloads for the same reason as the timecode flags:
    // kNoOptions is their default argument.
    DefineIntFlag(m, "TimecodeParseOptions",
                  "What parse_timecode admits beyond the mode's own text (TimecodeParseOptions in C++): "
                  "TIMECODE_PARSE_SIGN, _ANY_HOURS, _EITHER_SEPARATOR, _WHITE_SPACE, _COLON_IN_DROP_FRAME (\":\" "
                  "before the frames of drop-frame text only, as Avid lists write it), and _DURATION (sign and any "
                  "hours), combined with |. Other bits are refused.",
                  kTimecodeParseBits, std::size(kTimecodeParseBits), Options::type);
    Def(m, "ParseTimecode",
        [](const SourceText& inText, const FrameRate& inRate, TimeDisplay inMode, Options inOptions) {
            // inText is used twice: its units are what the parser reads, and the whole object then
            // serves to place an error in the caller's str.
            return ParseResultObject(ParseTimecode(std::u16string_view(inText.units), inRate, inMode, inOptions.value), inText);
        },
        py::arg("text"), py::arg("rate"), py::arg("mode"), py::arg("options") = kNoOptions,
        "Reads text exactly as the mode writes it: TimecodeParseResult(time, frame), or TimecodeError saying "
        "what is wrong and where. options (TimecodeParseOptions: TIMECODE_PARSE_SIGN, _ANY_HOURS, _EITHER_SEPARATOR, "
        "_WHITE_SPACE, _COLON_IN_DROP_FRAME, _DURATION) widen what is accepted. Accepted text reads as timecode_to_time reads it.");
    // Given three positional arguments, (text, format, options) and (text, rate, mode) are told
    // apart by the type of the second. Both overloads end in ParseResultObject, so results and
    // exceptions have the same shape.
    Def(m, "ParseTimecode",
        [](const SourceText& inText, const TimecodeFormat& inFormat, Options inOptions) {
            return ParseResultObject(ParseTimecode(std::u16string_view(inText.units), inFormat, inOptions.value), inText);
        },
        py::arg("text"), py::arg("format"), py::arg("options") = kNoOptions,
        "Reads text exactly as the format writes it, or raises TimecodeError.");
}

// The names users type for modes and formats.
void BindNames(py::module_& m) {
    py::object modeName = DefineNamedTuple(m, "TimeDisplayName", py::make_tuple("name", "mode"),
                                           "A name users type for a display mode.");
    py::object formatName = DefineNamedTuple(m, "TimecodeFormatName", py::make_tuple("name", "format"),
                                             "A name users type for a timecode format.");
    Def(m, "TimeDisplayNames",
        [modeName] {
            // The rows are converted when Python calls the function, not at import. The outer
            // lambda owns a reference to the named tuple class; the inner one can capture by
            // reference because it is only needed during this call.
            return RowsTuple(TimeDisplayNames(), [&](const TimeDisplayName& n) { return modeName(n.mName, n.mMode); });
        },
        "Every name of every mode, as TimeDisplayName(name, mode); a mode's first name is its short name.");
    Def(m, "TimecodeFormatNames",
        [formatName] {
            return RowsTuple(TimecodeFormatNames(), [&](const TimecodeFormatName& n) {
                return formatName(n.mName, n.mFormat);
            });
        },
        "Every name of every named format, as TimecodeFormatName(name, format); the first is the short name.");
    // A mode without a name gives an empty string, whereas the two Find functions below answer
    // None for a miss. Callers have to test the two kinds of result differently.
    Def(m, "GetTimeDisplayName", [](TimeDisplay inMode) { return std::string(GetTimeDisplayName(inMode)); },
        py::arg("mode"), "The short name of a mode (\"2997drop\", \"35mm\", \"auto\"); \"\" for a value outside the enumeration.");
    Def(m, "GetTimecodeFormatName",
        [](const TimecodeFormat& inFormat) { return std::string(GetTimecodeFormatName(inFormat)); }, py::arg("format"),
        "The short name of a format (\"11988drop\", \"120\"); \"\" for a format without a name.");
    Def(m, "FindTimeDisplayByName",
        [](const UTF8Text& inName) {
            // The braces give the enumeration a definite value before its reference is passed on.
            // That value does not reach Python on a miss, because OrNone then returns None.
            TimeDisplay mode{};
            return Returns<"TimeDisplay | None">{OrNone(FindTimeDisplayByName(inName.value, mode), mode)};
        },
        py::arg("name"), "The mode of a name, ASCII case ignored (\"drop\" is TIME_DISPLAY_2997_DROP_TIMECODE); None for an unknown name.");
    // Names are taken as UTF-8, while the timecode text readers above take UTF-16, hence the
    // different argument type.
    Def(m, "FindTimecodeFormatByName",
        [](const UTF8Text& inName) {
            TimecodeFormat format;
            return Returns<"TimecodeFormat | None">{OrNone(FindTimecodeFormatByName(inName.value, format), format)};
        },
        py::arg("name"), "The format of a name, ASCII case ignored (\"11988drop\"); None for an unknown name.");
}

}  // namespace

// The order of the calls matters. The modes and TimecodeFormat come first because later functions
// use them, and BindModeText defines the flags whose default BindFormatFrameAndDurationText needs.
// Overloads of one name are spread over these functions, and pybind11 tries them in the order of
// registration, so the forms with rate and mode are tried before those with a format.
void BindTimecode(py::module_& m) {
    BindModesAndFormats(m);
    BindFields(m);
    BindModeText(m);
    BindFormatFrameAndDurationText(m);
    BindStrictParser(m);
    BindNames(m);
}

}  // namespace kivmt_py
