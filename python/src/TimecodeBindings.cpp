// Timecode: display modes, HMSF with drop-frame counting, timecode text.
#include "Casters.h"

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

#define KIVMT_PY_MEMBER(inName) {#inName, inName}
constexpr EnumMember kTimeDisplays[] = {
    KIVMT_PY_MEMBER(kTimeDisplay_24Timecode),          KIVMT_PY_MEMBER(kTimeDisplay_25Timecode),
    KIVMT_PY_MEMBER(kTimeDisplay_2997DropTimecode),    KIVMT_PY_MEMBER(kTimeDisplay_2997NonDropTimecode),
    KIVMT_PY_MEMBER(kTimeDisplay_30Timecode),          KIVMT_PY_MEMBER(kTimeDisplay_50Timecode),
    KIVMT_PY_MEMBER(kTimeDisplay_5994DropTimecode),    KIVMT_PY_MEMBER(kTimeDisplay_5994NonDropTimecode),
    KIVMT_PY_MEMBER(kTimeDisplay_60Timecode),          KIVMT_PY_MEMBER(kTimeDisplay_Frames),
    KIVMT_PY_MEMBER(kTimeDisplay_23976Timecode),       KIVMT_PY_MEMBER(kTimeDisplay_16mmFeetFrames),
    KIVMT_PY_MEMBER(kTimeDisplay_35mmFeetFrames),      KIVMT_PY_MEMBER(kTimeDisplay_48Timecode),
    KIVMT_PY_MEMBER(kTimeDisplay_AudioSamples),        KIVMT_PY_MEMBER(kTimeDisplay_Milliseconds),
    KIVMT_PY_MEMBER(kTimeDisplay_FromFrameRate),
};
#undef KIVMT_PY_MEMBER

using Flags = Int<std::uint32_t>;
const Flags kNoFlags{0};

}  // namespace

void BindTimecode(py::module_& m) {
    DefineIntEnum(m, "TimeDisplay", "How a time is shown: timecode at a fixed rate, frames, feet+frames, samples.",
                  kTimeDisplays, std::size(kTimeDisplays), EnumClass<TimeDisplay>::type,
                  EnumClass<TimeDisplay>::members);

    Def(m, "GetFrameRateForTimeDisplay", &GetFrameRateForTimeDisplay, py::arg("mode"), py::arg("rate"),
        "The rate of a mode: its fixed rate, the caller's rate for frames, feet+frames and samples, "
        "FRAME_RATE_ZERO for TIME_DISPLAY_FROM_FRAME_RATE and unknown modes.");
    Def(m, "GetTimeDisplayForFrameRate", &GetTimeDisplayForFrameRate, py::arg("rate"), py::arg("drop_frame"),
        py::arg("ignored"), py::arg("default"), py::arg("allow_milliseconds"),
        "The mode of a rate by exact tick count, or default for a rate without one.");
    Def(m, "IsDropFrameApplicableForTimeDisplay", &IsDropFrameApplicableForTimeDisplay, py::arg("mode"),
        "True for the four modes at an NTSC-family rate.");
    Def(m, "IsTimeDisplayDropFrame", &IsTimeDisplayDropFrame, py::arg("mode"), "True for the two drop-frame modes.");
    Def(m, "IsHMSFTimeDisplay", &IsHMSFTimeDisplay, py::arg("mode"), py::arg("frames_are_hmsf"),
        "False for feet+frames and TIME_DISPLAY_FROM_FRAME_RATE; frames_are_hmsf for frames; else True.");
    Def(m, "IsTimeDisplayFormatAudio", &IsTimeDisplayFormatAudio, py::arg("mode"),
        "True for audio samples and milliseconds.");

    // The fields of a time, by name and as a tuple.
    py::object hmsf = py::module_::import("collections").attr("namedtuple")(
        "HMSF", py::make_tuple("hours", "minutes", "seconds", "frames", "negative"), py::arg("module") = "kivmediatypes");
    hmsf.attr("__doc__") = "The fields of a time: hours, minutes, seconds, frames and its sign.";
    m.attr("HMSF") = hmsf;
    Def(m, "TimeToHMSF",
        [hmsf](TickTime inTime, FrameRate inRate, TimeDisplay inMode) {
            std::uint32_t hours = 0, minutes = 0, seconds = 0;
            std::uint64_t frames = 0;
            bool negative = false;
            TimeToHMSF(hours, minutes, seconds, frames, negative, inTime, inRate, inMode);
            return hmsf(hours, minutes, seconds, frames, negative);
        },
        py::arg("time"), py::arg("rate"), py::arg("mode"),
        "Splits a time into HMSF(hours, minutes, seconds, frames, negative) of the mode's rate, drop-frame "
        "labels in the drop-frame modes.");
    Def(m, "HMSFToTime",
        [](Int<std::uint32_t> h, Int<std::uint32_t> mi, Int<std::uint32_t> s, Int<std::uint64_t> f, bool negative,
           FrameRate inRate, TimeDisplay inMode) { return HMSFToTime(h, mi, s, f, negative, inRate, inMode); },
        py::arg("hours"), py::arg("minutes"), py::arg("seconds"), py::arg("frames"), py::arg("negative"),
        py::arg("rate"), py::arg("mode"), "Joins fields into a time, the inverse of time_to_hmsf.");

    for (const auto& [name, value] : {std::pair{"kTimecodeFlag_NoHours", kTimecodeFlag_NoHours},
                                      std::pair{"kTimecodeFlag_TrimLeadingZeros", kTimecodeFlag_TrimLeadingZeros},
                                      std::pair{"kTimecodeFlag_ShowSign", kTimecodeFlag_ShowSign},
                                      std::pair{"kTimecodeFlag_OneFrameOffset", kTimecodeFlag_OneFrameOffset}}) {
        Constant(m, name, py::int_(value));
    }

    Def(m, "TimeToTimecode",
        [](TickTime inTime, FrameRate inRate, TimeDisplay inMode, Flags inFlags) {
            return TimeToTimecode(inTime, inRate, inMode, inFlags.value);
        },
        py::arg("time"), py::arg("rate"), py::arg("mode"), py::arg("flags") = kNoFlags,
        "The text of a time: \"01:02:03:04\", \"00;01;00;02\" (drop-frame), \"1+01\" (feet+frames), …");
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
            return Ratio<std::int64_t>{TimecodeToRatioTime(inText.value, inRate, inMode, inFlags.value)};
        },
        py::arg("text"), py::arg("rate"), py::arg("mode"), py::arg("flags") = kNoFlags,
        "Reads timecode text back as seconds (a Fraction); malformed text gives the seconds of TIME_INVALID.");
}

}  // namespace kivmt_py
