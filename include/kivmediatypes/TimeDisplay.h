// TimeDisplay: time display modes, hours:minutes:seconds:frames (HMSF) with drop-frame counting, and the
// timecode text users read and type in time fields, keyed by mode.
//
//   TimeToTimecode(TickTime(1800 * 8475667200), kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0);
//                                                       // u"00;01;00;02"
//   TimecodeToTime(u"01:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0);
//                                                       // 90000 frames of 25 fps
//   TimeToTimecode(TickTime(17 * 10584000000), kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0);
//                                                       // u"1+01": one foot of 16 frames and one frame
//
// A TimeDisplay names how a time is shown: SMPTE-style fields at a fixed nominal rate, a plain frame
// count, feet+frames of 16 mm or 35 mm film, audio samples or milliseconds. Fixed-rate modes take their
// rate from the mode; the others use the caller's rate.
//
// Drop-frame counting (29.97 fps shown; 59.94 fps drops four labels, 00 to 03, instead of two). NTSC
// video runs at 30000/1001 fps, so counting 30 labels a second drifts 3.6 s an hour. Drop-frame
// timecode skips the labels 00 and 01 at the start of every minute except every tenth; the frames
// themselves are all there, only their names jump:
//
//     frame   1797         1798         1799         1800         1801         ...   17982
//     label   00;00;59;27  00;00;59;28  00;00;59;29  00;01;00;02  00;01;00;03  ...   00;10;00;00
//                                                   ^ labels ;00 and ;01 of minute 1 are skipped
//
//     minute 0, 10, 20, ...   1800 frames        other minutes   1798 frames (28 in their second 0)
//     ten minutes            17982 frames        an hour         107892 frames (3.6 ms short of 3600 s)
//
// Reading a label back, the skipped label 00 at second 0 of a dropped minute names the minute's first
// frame (the same frame as 02) and 01 the frame just before it.
//
// Beside these: every text function over UTF-8 and UTF-16 text (a pointer, a view or a string, see
// TextArgument.h) with UTF-8 results (TimeToTimecodeUTF8), durations that do not wrap at 24 hours
// (DurationToTimecode) and frame numbers directly (FrameToTimecode). Timecode formats for any rate are
// in TimecodeFormat.h, the strict parser in TimecodeParser.h; Timecode.h includes all three.
//
// Every function here is pure, takes values and allocates nothing, except that the text functions
// allocate the returned string (once; a UTF-8 result of up to 15 characters not at all). All are defined for every argument, including no rate, negative
// or extreme rates, kTime_Invalid and values outside the enumeration.
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/RatioTime.h>
#include <kivmediatypes/TextArgument.h>
#include <kivmediatypes/TickTime.h>

#include <kivcore/Flags.h>
#include <kivcore/Strings.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kivmediatypes {

// ---------------------------------------------------------------------------------------------------
// Time display modes. The numeric values are part of the interface.

enum TimeDisplay : std::int32_t {
    kTimeDisplay_24Timecode = 100,        // 24 fps
    kTimeDisplay_25Timecode = 101,        // 25 fps
    kTimeDisplay_2997DropTimecode = 102,  // 29.97 fps drop-frame, fields joined by ";"
    kTimeDisplay_2997NonDropTimecode = 103,
    kTimeDisplay_30Timecode = 104,
    kTimeDisplay_50Timecode = 105,
    kTimeDisplay_5994DropTimecode = 106,  // 59.94 fps drop-frame
    kTimeDisplay_5994NonDropTimecode = 107,
    kTimeDisplay_60Timecode = 108,
    kTimeDisplay_Frames = 109,            // a plain frame count at the caller's rate
    kTimeDisplay_23976Timecode = 110,
    kTimeDisplay_16mmFeetFrames = 111,    // feet+frames at the caller's rate, 40 frames per foot
    kTimeDisplay_35mmFeetFrames = 112,    // 16 frames per foot
    kTimeDisplay_48Timecode = 113,
    kTimeDisplay_AudioSamples = 200,      // hours:minutes:seconds:samples at the caller's (sample) rate
    kTimeDisplay_Milliseconds = 201,      // hours:minutes:seconds.milliseconds
    kTimeDisplay_FromFrameRate = 999,     // the timecode text functions pick the mode of the caller's rate
};

// The rate of a mode: its fixed rate (kFrameRate_VideoNTSC for both 29.97 modes, 254016000 ticks for
// milliseconds), the caller's rate for frames, feet+frames and audio samples, and kFrameRate_Zero for
// kTimeDisplay_FromFrameRate and every value outside the enumeration.
constexpr FrameRate GetFrameRateForTimeDisplay(TimeDisplay inMode, FrameRate inRate) noexcept;

// The mode of a rate, by exact tick count (a rate one tick off a named rate is no match): the
// timecode mode of each video rate (drop-frame or not by inDropFrame for the NTSC-family rates),
// milliseconds for kFrameRate_Video1000 only when inAllowMilliseconds, audio samples for the audio
// rates from 22050 Hz up, and inDefault for every other rate (8 and 11.025 kHz included).
// inIgnored is accepted for compatibility and has no influence.
constexpr TimeDisplay GetTimeDisplayForFrameRate(FrameRate inRate, bool inDropFrame, bool inIgnored,
                                                 TimeDisplay inDefault, bool inAllowMilliseconds) noexcept;

// The mode the timecode text functions use for inMode at inRate: for kTimeDisplay_FromFrameRate the
// mode of the rate (drop-frame for the NTSC family, no milliseconds, and 29.97 drop-frame for a rate
// without a mode of its own), inMode itself for every other value. ResolveTimeDisplay(999, 25 fps) is
// kTimeDisplay_25Timecode.
constexpr TimeDisplay ResolveTimeDisplay(TimeDisplay inMode, FrameRate inRate) noexcept;

// True for the four modes at an NTSC-family rate: 102, 103, 106, 107.
constexpr bool IsDropFrameApplicableForTimeDisplay(TimeDisplay inMode) noexcept;
// True for the two drop-frame modes, 102 and 106.
constexpr bool IsTimeDisplayDropFrame(TimeDisplay inMode) noexcept;
// False for the feet+frames modes and kTimeDisplay_FromFrameRate; inFramesAreHMSF for
// kTimeDisplay_Frames; true for every other value, audio samples, milliseconds and unknown values too.
constexpr bool IsHMSFTimeDisplay(TimeDisplay inMode, bool inFramesAreHMSF) noexcept;
// True for audio samples and milliseconds.
constexpr bool IsTimeDisplayFormatAudio(TimeDisplay inMode) noexcept;

// ---------------------------------------------------------------------------------------------------
// HMSF conversion.

// Splits a time into hours (0 to 23, wrapping at 24), minutes, seconds and frames of the mode's rate,
// and its sign; the fields are those of the magnitude. Drop-frame modes give drop-frame labels
// (frame 1800 at 29.97 is 0:01:00 and frame 2). The NTSC non-drop modes and 23.976 count their
// frames at the nominal 30, 60 and 24 fps (frame 107892 at 29.97 non-drop is 0:59:56 and frame 12).
// kTimeDisplay_Frames gives the whole signed frame count in outFrames (as its two's-complement bits).
// In the modes counted at a whole rate a time less than one frame before zero reports no sign; in the
// frame-count and drop-frame modes it does. A mode without a usable rate (no rate, a rate slower than
// 1 fps, an unknown mode) gives zero fields.
KIVMT_API void TimeToHMSF(std::uint32_t& outHours, std::uint32_t& outMinutes, std::uint32_t& outSeconds,
                          std::uint64_t& outFrames, bool& outNegative, TickTime inTime, FrameRate inRate,
                          TimeDisplay inMode);

// Joins fields into a time, the inverse of TimeToHMSF. Frames beyond the mode's rate carry into
// seconds (30 frames at 29.97 are one second, at 30 fps they are not carried but come to the same
// time), seconds into minutes, minutes into hours, and hours wrap at 24. The drop-frame label 00 at
// second 0 of a dropped minute gives the minute's first frame, 01 the frame before it. In
// kTimeDisplay_Frames frames are not carried, so no frame is lost at a non-integral rate. inNegative
// negates the result.
KIVMT_API TickTime HMSFToTime(std::uint32_t inHours, std::uint32_t inMinutes, std::uint32_t inSeconds,
                              std::uint64_t inFrames, bool inNegative, FrameRate inRate, TimeDisplay inMode);

// ---------------------------------------------------------------------------------------------------
// Timecode text.

using TimecodeFlags = kivcore::utility::Flags<std::uint32_t>;

// Formatting: leave out the hours field and its separator (hours are dropped, not folded into minutes).
inline constexpr std::uint32_t kTimecodeFlag_NoHours = 0x1;
// Formatting: leave out leading zero fields (hours, then minutes) and the padding of the first field.
inline constexpr std::uint32_t kTimecodeFlag_TrimLeadingZeros = 0x2;
// Formatting: "+" before a positive time and "-" before a negative one. Without it a negative
// HMSF time shows 23 minus its hours, then the minutes, seconds and frames of its magnitude.
inline constexpr std::uint32_t kTimecodeFlag_ShowSign = 0x4;
// Formatting shows the time one frame (of the caller's rate) earlier; parsing moves the result one
// frame further from zero. No offset without a rate.
inline constexpr std::uint32_t kTimecodeFlag_OneFrameOffset = 0x8;

// The text of a time, ASCII in a UTF16String:
//
//     fixed-rate timecode   01:02:03:04         drop-frame          00;01;00;02
//     audio samples         00:01:01:00005      milliseconds        00:01:01.005
//     frames                100, -100           feet+frames         1+01 (feet unpadded, frames 2 digits)
//
// The frame field is padded to the digits of the mode's frames per second: 2 for video, 3 for
// milliseconds, 4 for 8 kHz, 5 for 11.025 to 96 kHz, none at 10 fps or less and at 192 kHz.
// kTimeDisplay_FromFrameRate takes the mode of the caller's rate (drop-frame for the NTSC family, no
// milliseconds) and 29.97 drop-frame for a rate without a mode. Feet+frames are written for any frame
// count, but a count beyond the 32-bit range (more than 2147483647 frames, 1946724294+11 among them)
// reads back through neither reader: TimecodeToTime counts frames in 32 bits and refuses it, and
// ParseTimecode gives kTimecodeError_TimeOutOfRange. Allocates only the returned string.
KIVMT_API kivcore::UTF16String TimeToTimecode(TickTime inTime, FrameRate inRate, TimeDisplay inMode,
                                              TimecodeFlags inFlags);

// Reads timecode text back; kTime_Invalid for malformed text, kTime_Zero for an empty one.
//   HMSF modes: an optional sign, up to four fields of digits split by ":", ";" or "." (mixed freely);
//     the fields fill frames, seconds, minutes, hours from the right, and frames beyond the mode's
//     rate carry ("01:02:03:" is 01:02:03:00). A single run of digits is split from the right into
//     frames (two digits for video, three for milliseconds, four or five for audio) and two digits
//     each of seconds, minutes, hours ("1234" at 25 fps is 12 s and 34 frames, carried to 13 s 9
//     frames); a single field after a leading separator counts frames (";12" is 12 frames). Spaces, letters, inner signs, two
//     separators in a row, more than four fields and a field beyond the int64 range are malformed.
//   kTimeDisplay_Frames: a signed frame count, optionally after one leading separator.
//   Feet+frames: an optional sign, feet, one of ":", ";", "." or "+", frames (which may exceed a foot:
//     "1+20" in 35 mm is 36 frames); without a separator the last two characters are the frames ("123"
//     is one foot and 23 frames). Each part is read like a stream reads an integer (leading spaces and
//     trailing junk ignored, no digits is 0); a second separator, a part beyond the int64 range or a
//     frame count beyond the 32-bit range (a positive text would wrap to a negative time) is malformed.
// The text is UTF-16 from any source: a kivcore::UTF16String or std::u16string, a view, or a
// zero-terminated pointer (null reads as empty text); see TextArgument.h. Allocates nothing.
KIVMT_API TickTime TimecodeToTime(Text16Argument inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags);

// The text of a rational time: TimeToTimecode of RatioTimeToTime(inTime).
KIVMT_API kivcore::UTF16String RatioTimeToTimecode(RatioTime inTime, FrameRate inRate, TimeDisplay inMode,
                                                   TimecodeFlags inFlags);
// TimeToRatioTime of TimecodeToTime; malformed text gives the rational form of kTime_Invalid.
KIVMT_API RatioTime TimecodeToRatioTime(Text16Argument inText, FrameRate inRate, TimeDisplay inMode,
                                        TimecodeFlags inFlags);

// ---------------------------------------------------------------------------------------------------
// The same text functions over UTF-8: UTF-8 arguments (a std::string, a std::string_view or a
// zero-terminated pointer, null reading as empty text) and UTF-8 std::string results. Each gives what
// the UTF-16 function gives for the same text, code unit for code unit after conversion. Timecode text
// is ASCII, so the UTF-8 forms convert nothing: they read the caller's bytes in place and write the
// result straight into the std::string.
//
//   TimeToTimecodeUTF8(TickTime(1800 * 8475667200), kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0);
//                                                       // "00;01;00;02"
//   TimecodeToTime("01:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0);

KIVMT_API std::string TimeToTimecodeUTF8(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags);
KIVMT_API std::string RatioTimeToTimecodeUTF8(RatioTime inTime, FrameRate inRate, TimeDisplay inMode,
                                              TimecodeFlags inFlags);

// TimecodeToTime and TimecodeToRatioTime of UTF-8 text. Allocates nothing, except that text with
// non-ASCII bytes in a feet+frames mode is converted first (its "last two characters" are UTF-16 units).
KIVMT_API TickTime TimecodeToTime(Text8Argument inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags);
KIVMT_API RatioTime TimecodeToRatioTime(Text8Argument inText, FrameRate inRate, TimeDisplay inMode,
                                        TimecodeFlags inFlags);

// ---------------------------------------------------------------------------------------------------
// HMSF as one value.

struct HMSF {
    std::uint32_t mHours = 0;
    std::uint32_t mMinutes = 0;
    std::uint32_t mSeconds = 0;
    std::uint64_t mFrames = 0;
    bool mNegative = false;
    friend constexpr bool operator==(const HMSF&, const HMSF&) = default;
};

// TimeToHMSF and HMSFToTime with the fields in one struct:
//   TimeToHMSF(TickTime(1800 * 8475667200), kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode)
//                                                       // {0, 1, 0, 2, false}
KIVMT_API HMSF TimeToHMSF(TickTime inTime, FrameRate inRate, TimeDisplay inMode);
KIVMT_API TickTime HMSFToTime(const HMSF& inFields, FrameRate inRate, TimeDisplay inMode);

// ---------------------------------------------------------------------------------------------------
// Frames directly: the label of frame inFrame of the caller's rate (of a format: TimecodeFormat.h), the text
// of the time inFrame × ticks per frame (wrapping like TickTime::AddFrames). The way back is
// ParseTimecode, whose result carries the frame number.
//
//   FrameToTimecode(1800, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0);   // u"00;01;00;02"

KIVMT_API kivcore::UTF16String FrameToTimecode(std::int64_t inFrame, FrameRate inRate, TimeDisplay inMode,
                                               TimecodeFlags inFlags);
KIVMT_API std::string FrameToTimecodeUTF8(std::int64_t inFrame, FrameRate inRate, TimeDisplay inMode,
                                          TimecodeFlags inFlags);

// ---------------------------------------------------------------------------------------------------
// Durations: a signed span shown without the 24-hour wrap. A negative span has a leading "-" (never
// "23 minus the hours"), hours take as many digits as they need (at least two), and the fields are
// those of the magnitude, counted like the mode's labels:
//
//   DurationToTimecode(TickTime(-(25 * 90000 + 1) * 10160640000), kFrameRate_VideoPAL, kTimeDisplay_25Timecode);
//                                                       // u"-25:00:00:01"
//
// Modes that are no hours:minutes:seconds form (frames, feet+frames) give TimeToTimecode's text, which
// does not wrap. ParseTimecode with kTimecodeParse_Duration reads every duration text back, but feet+frames
// of more than 2147483647 frames (see TimeToTimecode).

KIVMT_API kivcore::UTF16String DurationToTimecode(TickTime inDuration, FrameRate inRate, TimeDisplay inMode);
KIVMT_API std::string DurationToTimecodeUTF8(TickTime inDuration, FrameRate inRate, TimeDisplay inMode);

// ---------------------------------------------------------------------------------------------------
// Implementation details.

namespace detail {

enum class TimeDisplayRate : std::uint8_t {
    kFixed,   // the mode's own rate
    kCaller,  // the caller's rate
};

struct TimeDisplayRow {
    TimeDisplay mMode;
    TimeDisplayRate mRate;
    std::int64_t mTicksPerFrame;   // fixed rates
    std::uint64_t mNominalFps;     // fixed rates: the labels per second a frame count is split by
    std::uint32_t mDroppedLabels;  // drop-frame: the labels skipped at the start of a minute not divisible by ten
};

// Modes 100 to 113 in order, then 200 and 201. The single source of the mode ↔ rate mapping.
inline constexpr auto kTimeDisplayRows = std::to_array<TimeDisplayRow>({
    {kTimeDisplay_24Timecode, TimeDisplayRate::kFixed, kFrameRate_Film24.GetTicksPerFrame(), 24, 0},
    {kTimeDisplay_25Timecode, TimeDisplayRate::kFixed, kFrameRate_VideoPAL.GetTicksPerFrame(), 25, 0},
    {kTimeDisplay_2997DropTimecode, TimeDisplayRate::kFixed, kFrameRate_VideoNTSC.GetTicksPerFrame(), 30, 2},
    {kTimeDisplay_2997NonDropTimecode, TimeDisplayRate::kFixed, kFrameRate_VideoNTSC.GetTicksPerFrame(), 30, 0},
    {kTimeDisplay_30Timecode, TimeDisplayRate::kFixed, kFrameRate_Video30.GetTicksPerFrame(), 30, 0},
    {kTimeDisplay_50Timecode, TimeDisplayRate::kFixed, kFrameRate_VideoPAL_HD.GetTicksPerFrame(), 50, 0},
    {kTimeDisplay_5994DropTimecode, TimeDisplayRate::kFixed, kFrameRate_VideoNTSC_HD.GetTicksPerFrame(), 60, 4},
    {kTimeDisplay_5994NonDropTimecode, TimeDisplayRate::kFixed, kFrameRate_VideoNTSC_HD.GetTicksPerFrame(), 60, 0},
    {kTimeDisplay_60Timecode, TimeDisplayRate::kFixed, kFrameRate_Video60.GetTicksPerFrame(), 60, 0},
    {kTimeDisplay_Frames, TimeDisplayRate::kCaller, 0, 0, 0},
    {kTimeDisplay_23976Timecode, TimeDisplayRate::kFixed, kFrameRate_23976.GetTicksPerFrame(), 24, 0},
    {kTimeDisplay_16mmFeetFrames, TimeDisplayRate::kCaller, 0, 0, 0},
    {kTimeDisplay_35mmFeetFrames, TimeDisplayRate::kCaller, 0, 0, 0},
    {kTimeDisplay_48Timecode, TimeDisplayRate::kFixed, kFrameRate_Film48.GetTicksPerFrame(), 48, 0},
    {kTimeDisplay_AudioSamples, TimeDisplayRate::kCaller, 0, 0, 0},
    {kTimeDisplay_Milliseconds, TimeDisplayRate::kFixed, kFrameRate_Video1000.GetTicksPerFrame(), 1000, 0},
});

// The audio rates shown as samples.
inline constexpr auto kAudioSampleDisplayRates = std::to_array<FrameRate>({
    kFrameRate_Audio22050, kFrameRate_Audio32000, kFrameRate_Audio44100, kFrameRate_Audio48000,
    kFrameRate_Audio88200, kFrameRate_Audio96000, kFrameRate_Audio192000,
});

// The row of a mode, or null.
constexpr const TimeDisplayRow* FindTimeDisplayRow(TimeDisplay inMode) noexcept {
    const auto value = static_cast<std::int64_t>(inMode);
    if (value >= kTimeDisplay_24Timecode && value <= kTimeDisplay_48Timecode) {
        return &kTimeDisplayRows[static_cast<std::size_t>(value - kTimeDisplay_24Timecode)];
    }
    if (value == kTimeDisplay_AudioSamples) return &kTimeDisplayRows[14];
    if (value == kTimeDisplay_Milliseconds) return &kTimeDisplayRows[15];
    return nullptr;
}

// The labels a second of a positive rate counts: its frames per second when they are whole, else their
// whole part plus one (30 for 29.97, 24 for 23.976).
constexpr std::uint64_t LabelsPerSecond(std::int64_t inTicksPerFrame) noexcept {
    const auto whole = static_cast<std::uint64_t>(kTicksPerSecond / inTicksPerFrame);
    return kTicksPerSecond % inTicksPerFrame == 0 ? whole : whole + 1;
}

// Drop-frame keeps ten minutes of labels within a frame of ten true minutes.
constexpr bool DropFrameKeepsTime(std::int64_t inTicksPerFrame, std::uint64_t inLabels, std::uint64_t inDropped) noexcept {
    const auto frames = static_cast<std::int64_t>(600 * inLabels - 9 * inDropped);
    const std::int64_t drift = 600 * kTicksPerSecond - frames * inTicksPerFrame;
    return drift >= 0 && drift < inTicksPerFrame;
}

consteval bool TimeDisplayRowsAreValid() {
    for (std::size_t i = 0; i < kTimeDisplayRows.size(); ++i) {
        const TimeDisplayRow& row = kTimeDisplayRows[i];
        if (FindTimeDisplayRow(row.mMode) != &row) return false;
        if (row.mRate == TimeDisplayRate::kFixed) {
            // A positive rate, counted in its labels per second; drop-frame where the mode says so.
            if (row.mTicksPerFrame <= 0 || row.mNominalFps != LabelsPerSecond(row.mTicksPerFrame)) return false;
            if ((row.mDroppedLabels != 0) != IsTimeDisplayDropFrame(row.mMode)) return false;
            if (row.mDroppedLabels != 0 && !DropFrameKeepsTime(row.mTicksPerFrame, row.mNominalFps, row.mDroppedLabels)) {
                return false;
            }
        } else if (row.mTicksPerFrame != 0 || row.mNominalFps != 0 || row.mDroppedLabels != 0) {
            return false;
        }
    }
    return kTimeDisplayRows.size() == 16;
}
}  // namespace detail

constexpr FrameRate GetFrameRateForTimeDisplay(TimeDisplay inMode, FrameRate inRate) noexcept {
    const detail::TimeDisplayRow* row = detail::FindTimeDisplayRow(inMode);
    if (row == nullptr) return kFrameRate_Zero;
    return row->mRate == detail::TimeDisplayRate::kCaller ? inRate : FrameRate(row->mTicksPerFrame);
}

constexpr bool IsDropFrameApplicableForTimeDisplay(TimeDisplay inMode) noexcept {
    return ((static_cast<std::uint32_t>(inMode) - 102u) & ~5u) == 0;
}

constexpr bool IsTimeDisplayDropFrame(TimeDisplay inMode) noexcept {
    return ((static_cast<std::uint32_t>(inMode) - 102u) & ~4u) == 0;
}

constexpr bool IsHMSFTimeDisplay(TimeDisplay inMode, bool inFramesAreHMSF) noexcept {
    switch (inMode) {
        case kTimeDisplay_16mmFeetFrames:
        case kTimeDisplay_35mmFeetFrames:
        case kTimeDisplay_FromFrameRate: return false;
        case kTimeDisplay_Frames: return inFramesAreHMSF;
        default: return true;
    }
}

constexpr bool IsTimeDisplayFormatAudio(TimeDisplay inMode) noexcept {
    return inMode == kTimeDisplay_AudioSamples || inMode == kTimeDisplay_Milliseconds;
}

static_assert(detail::TimeDisplayRowsAreValid());

constexpr TimeDisplay GetTimeDisplayForFrameRate(FrameRate inRate, bool inDropFrame, bool inIgnored,
                                                 TimeDisplay inDefault, bool inAllowMilliseconds) noexcept {
    (void)inIgnored;
    for (const detail::TimeDisplayRow& row : detail::kTimeDisplayRows) {
        if (row.mRate != detail::TimeDisplayRate::kFixed || row.mMode == kTimeDisplay_Milliseconds) continue;
        if (row.mTicksPerFrame != inRate.GetTicksPerFrame()) continue;
        // Both NTSC-family modes share a rate; the drop-frame choice picks one.
        if (IsDropFrameApplicableForTimeDisplay(row.mMode) && IsTimeDisplayDropFrame(row.mMode) != inDropFrame) continue;
        return row.mMode;
    }
    if (inAllowMilliseconds && inRate == kFrameRate_Video1000) return kTimeDisplay_Milliseconds;
    for (const FrameRate rate : detail::kAudioSampleDisplayRates) {
        if (rate == inRate) return kTimeDisplay_AudioSamples;
    }
    return inDefault;
}

constexpr TimeDisplay ResolveTimeDisplay(TimeDisplay inMode, FrameRate inRate) noexcept {
    if (inMode != kTimeDisplay_FromFrameRate) return inMode;
    return GetTimeDisplayForFrameRate(inRate, true, true, kTimeDisplay_2997DropTimecode, false);
}
}  // namespace kivmediatypes
