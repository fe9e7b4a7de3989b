// Timecode: time display modes, hours:minutes:seconds:frames (HMSF) with drop-frame counting, and the
// timecode text users read and type in time fields.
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
// Beside these: every text function over std::string_view / std::u16string_view with UTF-8 results
// (TimeToTimecodeUTF8), a strict parser that says what is wrong and where (ParseTimecode), timecode
// formats for any rate, the high frame rates among them (kTimecodeFormat_11988Drop), durations that do
// not wrap at 24 hours (DurationToTimecode), frame numbers directly (FrameToTimecode), and the names
// users type for modes and formats (FindTimeDisplayByName).
//
//   ParseTimecode("01:00:13:24", kFrameRate_Film24, kTimeDisplay_24Timecode)
//                                                       // kTimecodeError_FramesOutOfRange at 9, length 2
//
// Every function here is pure, takes values and allocates nothing, except that the text functions
// allocate the returned string (once; a UTF-8 result of up to 15 characters not at all). All are defined for every argument, including no rate, negative
// or extreme rates, kTime_Invalid and values outside the enumeration.
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/ParseOutcome.h>
#include <kivmediatypes/RatioTime.h>
#include <kivmediatypes/TickTime.h>

#include <kivcore/Flags.h>
#include <kivcore/Strings.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// Allocates nothing.
KIVMT_API TickTime TimecodeToTime(const kivcore::UTF16String& inText, FrameRate inRate, TimeDisplay inMode,
                                  TimecodeFlags inFlags);

// The text of a rational time: TimeToTimecode of RatioTimeToTime(inTime).
KIVMT_API kivcore::UTF16String RatioTimeToTimecode(RatioTime inTime, FrameRate inRate, TimeDisplay inMode,
                                                   TimecodeFlags inFlags);
// TimeToRatioTime of TimecodeToTime; malformed text gives the rational form of kTime_Invalid.
KIVMT_API RatioTime TimecodeToRatioTime(const kivcore::UTF16String& inText, FrameRate inRate, TimeDisplay inMode,
                                        TimecodeFlags inFlags);

// ---------------------------------------------------------------------------------------------------
// The same text functions over any text: std::u16string_view and std::string_view (UTF-8) arguments,
// and UTF-8 std::string results. Each gives what the UTF-16 function gives for the same text, code
// unit for code unit after conversion. Timecode text is ASCII, so the UTF-8 forms convert nothing:
// they read the caller's bytes in place and write the result straight into the std::string. A null
// pointer reads as empty text.
//
//   TimeToTimecodeUTF8(TickTime(1800 * 8475667200), kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0);
//                                                       // "00;01;00;02"
//   TimecodeToTime(std::string_view("01:00:00:00"), kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0);

KIVMT_API std::string TimeToTimecodeUTF8(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags);
KIVMT_API std::string RatioTimeToTimecodeUTF8(RatioTime inTime, FrameRate inRate, TimeDisplay inMode,
                                              TimecodeFlags inFlags);

// TimecodeToTime over views and zero-terminated text. Allocates nothing, except that UTF-8 text with
// non-ASCII bytes in a feet+frames mode is converted first (its "last two characters" are UTF-16 units).
KIVMT_API TickTime TimecodeToTime(std::u16string_view inText, FrameRate inRate, TimeDisplay inMode,
                                  TimecodeFlags inFlags);
KIVMT_API TickTime TimecodeToTime(std::string_view inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags);
KIVMT_API TickTime TimecodeToTime(const char16_t* inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags);
KIVMT_API TickTime TimecodeToTime(const char* inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags);
KIVMT_API RatioTime TimecodeToRatioTime(std::u16string_view inText, FrameRate inRate, TimeDisplay inMode,
                                        TimecodeFlags inFlags);
KIVMT_API RatioTime TimecodeToRatioTime(std::string_view inText, FrameRate inRate, TimeDisplay inMode,
                                        TimecodeFlags inFlags);
KIVMT_API RatioTime TimecodeToRatioTime(const char16_t* inText, FrameRate inRate, TimeDisplay inMode,
                                        TimecodeFlags inFlags);
KIVMT_API RatioTime TimecodeToRatioTime(const char* inText, FrameRate inRate, TimeDisplay inMode,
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
// Timecode formats: SMPTE-style hours:minutes:seconds:frames at any rate, described by the exact rate
// of the frames, the labels counted per second and the labels dropped at the start of every minute not
// divisible by ten. Every fixed-rate timecode mode of TimeDisplay is one (kTimecodeFormat_2997Drop is
// mode 102), and the high frame rates, which have no TimeDisplay value, are reached through them.
//
//   TimeToTimecode(TickTime(7200 * 2118916800), kTimecodeFormat_11988Drop, 0);   // u"00;01;00;008"
//   TimeToTimecode(TickTime(7192 * 2118916800), kTimecodeFormat_11988Drop, 0);   // u"00;00;59;112"
//
// Drop-frame generalises: with N labels a second and D dropped, a minute divisible by ten has 60 N
// frames, any other 60 N - D (N - D in its second 0), ten minutes 600 N - 9 D:
//
//     29.97 drop-frame    N = 30,  D = 2 (;00 ;01)        17982 frames in ten minutes
//     59.94 drop-frame    N = 60,  D = 4 (;00 to ;03)     35964
//    119.88 drop-frame    N = 120, D = 8 (;00 to ;07)     71928
//
// The frame field has the digits of N - 1 (three at 119.88 and 120: 00;01;00;008), at least two.

struct TimecodeFormat {
    FrameRate mRate;                   // the exact rate of the frames
    std::uint32_t mNominalFps = 0;     // labels per second: 30 for 29.97
    std::uint32_t mDroppedLabels = 0;  // labels skipped per dropped minute; 0 for non-drop-frame
    friend constexpr bool operator==(const TimecodeFormat&, const TimecodeFormat&) = default;
};

// The named formats, one per timecode row of detail/NamedRates.h: kTimecodeFormat_23976, _24, _25,
// _2997Drop, _2997NonDrop, _30, _47952, _48, _50, _5994Drop, _5994NonDrop, _60, _72, _96, _100,
// _11988Drop, _11988NonDrop and _120.
#define KIVMT_FORMAT_NONE(...)
#define KIVMT_FORMAT_CONSTANT(inConstant, inTicks, inNames, inFormat, inLabels, ...) \
    inline constexpr TimecodeFormat kTimecodeFormat_##inFormat{kFrameRate_##inConstant, inLabels, 0};
#define KIVMT_FORMAT_CONSTANTS_DROP(inConstant, inTicks, inNames, inFormat, inLabels, inDropped, ...)         \
    inline constexpr TimecodeFormat kTimecodeFormat_##inFormat##Drop{kFrameRate_##inConstant, inLabels, inDropped}; \
    inline constexpr TimecodeFormat kTimecodeFormat_##inFormat##NonDrop{kFrameRate_##inConstant, inLabels, 0};
KIVMT_NAMED_RATES(KIVMT_FORMAT_NONE, KIVMT_FORMAT_CONSTANT, KIVMT_FORMAT_CONSTANTS_DROP)
#undef KIVMT_FORMAT_CONSTANT
#undef KIVMT_FORMAT_CONSTANTS_DROP

// A format the functions below can count in: a positive rate, at least one label a second, and
// fewer dropped labels than labels. Formatting an unusable format gives zero fields; parsing refuses it.
constexpr bool IsTimecodeFormatUsable(const TimecodeFormat& inFormat) noexcept;

// The format of a fixed-rate timecode mode (100 to 108, 110, 113) into outFormat; false, and outFormat
// unchanged, for every other mode (milliseconds, frames, feet+frames, audio samples, 999, unknown).
constexpr bool GetTimecodeFormatForTimeDisplay(TimeDisplay inMode, TimecodeFormat& outFormat) noexcept;

// The named format of a rate, by exact tick count, drop-frame as the caller says: inDropFrame picks the
// drop-frame format of 29.97, 59.94 and 119.88 and the non-drop one when false. False (outFormat
// unchanged) for a rate without a named format, and for inDropFrame at a rate that has no drop-frame.
constexpr bool GetTimecodeFormatForFrameRate(FrameRate inRate, bool inDropFrame, TimecodeFormat& outFormat) noexcept;

// The text of a time, of a rational time and of a frame number in a format, with the flags of
// TimeToTimecode (drop-frame labels are joined by ";"; the one-frame offset is a frame of the format).
KIVMT_API kivcore::UTF16String TimeToTimecode(TickTime inTime, const TimecodeFormat& inFormat, TimecodeFlags inFlags);
KIVMT_API std::string TimeToTimecodeUTF8(TickTime inTime, const TimecodeFormat& inFormat, TimecodeFlags inFlags);

// Reads text the way TimecodeToTime reads it in a fixed-rate mode (fields from the right, carries,
// hours wrapping at 24, a single run of digits, ";12" as twelve frames); kTime_Invalid for malformed
// text and for an unusable format, kTime_Zero for an empty one. Allocates nothing. Frames beyond the
// true rate carry, as in the modes: at a whole N frames a second frame N names the next second's first
// without the wrap of the hours ("23:59:59:24" in kTimecodeFormat_24 is 24 hours).
// The format of a mode (GetTimecodeFormatForTimeDisplay, and {kFrameRate_Video1000, 1000, 0} for
// milliseconds) reads every text as the mode does at the mode's own rate. With another caller rate the
// mode's reading differs by design: a frame count after a leading separator (";12") and the one-frame
// offset count frames of the caller's rate, the format's of its own.
KIVMT_API TickTime TimecodeToTime(std::u16string_view inText, const TimecodeFormat& inFormat, TimecodeFlags inFlags);
KIVMT_API TickTime TimecodeToTime(std::string_view inText, const TimecodeFormat& inFormat, TimecodeFlags inFlags);
KIVMT_API TickTime TimecodeToTime(const char16_t* inText, const TimecodeFormat& inFormat, TimecodeFlags inFlags);
KIVMT_API TickTime TimecodeToTime(const char* inText, const TimecodeFormat& inFormat, TimecodeFlags inFlags);

// The fields of a time in a format (hours wrap at 24), and back (frames carry by the labels per second).
KIVMT_API HMSF TimeToHMSF(TickTime inTime, const TimecodeFormat& inFormat);
KIVMT_API TickTime HMSFToTime(const HMSF& inFields, const TimecodeFormat& inFormat);

// ---------------------------------------------------------------------------------------------------
// Frames directly: the label of frame inFrame of the caller's rate (or of the format), that is the text
// of the time inFrame × ticks per frame (wrapping like TickTime::AddFrames). The way back is
// ParseTimecode, whose result carries the frame number.
//
//   FrameToTimecode(1800, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0);   // u"00;01;00;02"

KIVMT_API kivcore::UTF16String FrameToTimecode(std::int64_t inFrame, FrameRate inRate, TimeDisplay inMode,
                                               TimecodeFlags inFlags);
KIVMT_API std::string FrameToTimecodeUTF8(std::int64_t inFrame, FrameRate inRate, TimeDisplay inMode,
                                          TimecodeFlags inFlags);
KIVMT_API kivcore::UTF16String FrameToTimecode(std::int64_t inFrame, const TimecodeFormat& inFormat,
                                               TimecodeFlags inFlags);
KIVMT_API std::string FrameToTimecodeUTF8(std::int64_t inFrame, const TimecodeFormat& inFormat, TimecodeFlags inFlags);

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
KIVMT_API kivcore::UTF16String DurationToTimecode(TickTime inDuration, const TimecodeFormat& inFormat);
KIVMT_API std::string DurationToTimecodeUTF8(TickTime inDuration, const TimecodeFormat& inFormat);

// ---------------------------------------------------------------------------------------------------
// Strict parsing: the text a user typed, read exactly as the mode writes it, or refused with the reason
// and the place.
//
//   ParseTimecode("00:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode)
//       // error kTimecodeError_DroppedLabel at offset 9, length 2; mLabel "00;01;00;02"
//   ParseTimecode(u"01:00:13:24", kFrameRate_Film24, kTimeDisplay_24Timecode)
//       // error kTimecodeError_FramesOutOfRange at offset 9, length 2
//
// What is accepted, with no options:
//   timecode modes and formats  HH:MM:SS:FF, four fields of digits, hours below 24, minutes and seconds
//                               below 60, frames below the labels per second; ":" between the fields,
//                               and in drop-frame ";" before the frames (";" or ":" before the others);
//                               a skipped drop-frame label is refused
//   milliseconds                HH:MM:SS.mmm, the milliseconds below 1000
//   audio samples               HH:MM:SS:samples, below the whole sample rate of the caller's rate
//   frames                      a frame count: digits only
//   feet+frames                 feet "+" frames, frames below a foot (16 or 40), at most 2147483647
//                               frames in all (kTimecodeError_TimeOutOfRange beyond, as TimecodeToTime
//                               counts in 32 bits)
// A field may have any number of digits; its value is what counts. The result is the time the lenient
// TimecodeToTime reads for the same text (flags 0). The options widen this:

using TimecodeParseOptions = std::uint32_t;
inline constexpr TimecodeParseOptions kTimecodeParse_Sign = 0x1;            // a leading "+" or "-"
inline constexpr TimecodeParseOptions kTimecodeParse_AnyHours = 0x2;        // hours from 24 on, not wrapped
inline constexpr TimecodeParseOptions kTimecodeParse_EitherSeparator = 0x4; // ":" and ";" anywhere, in any mode
inline constexpr TimecodeParseOptions kTimecodeParse_WhiteSpace = 0x8;      // spaces, tabs, CR, LF around the text
// ":" before the frames in drop-frame text ("00:01:00:02", as Avid lists write it); non-drop text still
// refuses ";". Implied by kTimecodeParse_EitherSeparator.
inline constexpr TimecodeParseOptions kTimecodeParse_ColonInDropFrame = 0x10;
// What DurationToTimecode writes: a sign and any hours.
inline constexpr TimecodeParseOptions kTimecodeParse_Duration = kTimecodeParse_Sign | kTimecodeParse_AnyHours;

enum TimecodeError : std::int32_t {
    kTimecodeError_None = 0,
    kTimecodeError_Empty,              // no text (or only white space)
    kTimecodeError_Character,          // a character that cannot appear in the mode's text
    kTimecodeError_TooManyFields,
    kTimecodeError_TooFewFields,       // the place is the end of the text
    kTimecodeError_FramesOutOfRange,   // frames at or above the labels per second (or a foot)
    kTimecodeError_SecondsOutOfRange,  // 60 or more
    kTimecodeError_MinutesOutOfRange,  // 60 or more
    kTimecodeError_HoursOutOfRange,    // 24 or more without kTimecodeParse_AnyHours
    kTimecodeError_DroppedLabel,       // a drop-frame label that does not exist; mLabel names the next one
    kTimecodeError_Separator,          // a separator that does not belong to the mode
    kTimecodeError_Sign,               // a sign where none is allowed
    kTimecodeError_NumberTooLarge,     // a field beyond 64 bits
    kTimecodeError_TimeOutOfRange,     // a time beyond the tick range
    kTimecodeError_NoRate,             // the mode has no usable rate (unknown mode, no or a backward rate)
};

// What ParseTimecode found: the time and its frame number, or the error and the offending text's
// offset and length in the caller's code units (mError, mOffset and mLength of ParseOutcome: the whole
// field of a field out of range; length 0 at the end of the text for too few fields). Trivially
// copyable; nothing is allocated.
struct TimecodeParseResult : ParseOutcome<TimecodeError> {
    TickTime mTime = kTime_Invalid;   // kTime_Invalid on an error
    std::int64_t mFrame = 0;          // the frame of mTime at the caller's rate (or the format's); 0 on an error
    std::uint64_t mLimit = 0;         // for a field out of range: the bound it must stay below
    char mLabel[40] = {};             // for kTimecodeError_DroppedLabel: the label that follows the skipped
                                      // ones, the first of the minute ("00;01;00;02" for "00:01:00;00" and
                                      // "00:01:00;01" alike), zero-terminated; long enough for the longest
                                      // label of every usable format
};

KIVMT_API TimecodeParseResult ParseTimecode(std::u16string_view inText, FrameRate inRate, TimeDisplay inMode,
                                            TimecodeParseOptions inOptions = 0) noexcept;
KIVMT_API TimecodeParseResult ParseTimecode(std::string_view inText, FrameRate inRate, TimeDisplay inMode,
                                            TimecodeParseOptions inOptions = 0) noexcept;
KIVMT_API TimecodeParseResult ParseTimecode(const char16_t* inText, FrameRate inRate, TimeDisplay inMode,
                                            TimecodeParseOptions inOptions = 0) noexcept;
KIVMT_API TimecodeParseResult ParseTimecode(const char* inText, FrameRate inRate, TimeDisplay inMode,
                                            TimecodeParseOptions inOptions = 0) noexcept;
KIVMT_API TimecodeParseResult ParseTimecode(std::u16string_view inText, const TimecodeFormat& inFormat,
                                            TimecodeParseOptions inOptions = 0) noexcept;
KIVMT_API TimecodeParseResult ParseTimecode(std::string_view inText, const TimecodeFormat& inFormat,
                                            TimecodeParseOptions inOptions = 0) noexcept;
KIVMT_API TimecodeParseResult ParseTimecode(const char16_t* inText, const TimecodeFormat& inFormat,
                                            TimecodeParseOptions inOptions = 0) noexcept;
KIVMT_API TimecodeParseResult ParseTimecode(const char* inText, const TimecodeFormat& inFormat,
                                            TimecodeParseOptions inOptions = 0) noexcept;

// The reason of a refusal as localized text ("The frames must be below 24", "This drop-frame label
// does not exist: the frame is 00;01;00;02"); empty when there is no error. The keys are in
// AllDescriptionKeys().
KIVMT_API kivcore::UTF16String TimecodeErrorMessage(const TimecodeParseResult& inResult);
KIVMT_API std::string TimecodeErrorMessageUTF8(const TimecodeParseResult& inResult);

// The name of an error code, as the enumerator is spelt ("kTimecodeError_DroppedLabel"), for logs and
// tests; an empty view for values outside the enumeration. Constant data of the library.
KIVMT_API std::string_view TimecodeErrorName(TimecodeError inError) noexcept;

// Every problem of a text, not only the first: what a form or a list checker shows so that the user
// fixes all at once. "01:05:00:00" in 29.97 drop-frame has two, the separator before the frames (";"
// expected) and the skipped label 00 of minute 5; ParseTimecode names the first only.
//
//   TimecodeParseReport report = ExamineTimecode("01:05:00:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode);
//   // report.mProblems: kTimecodeError_Separator at 8, length 1;
//   //                   kTimecodeError_DroppedLabel at 9, length 2, label "01;05;00;02"
//
// The problems come in the order ParseTimecode checks them, so the first is exactly what ParseTimecode
// returns for the same arguments (code, offset, length, limit and label). Once the text is read into
// its fields, every field check is made and reported: each separator, hours, minutes, seconds and
// frames against their bounds (the frames of feet+frames too), then, where minutes, seconds and
// frames are in range, whether the time lies within the tick range and, when it does, whether the
// label is a skipped drop-frame label. A text that cannot be read into fields (no text, no rate, a
// character or a sign that does not belong, too many or too few fields, a field beyond 64 bits) has
// that one problem only.

// One problem of a text: what ParseTimecode's result says of it, the label kept as a string.
struct TimecodeProblem : ParseOutcome<TimecodeError> {
    std::uint64_t mLimit = 0;  // for a field out of range: the bound it must stay below
    std::string mLabel;        // for kTimecodeError_DroppedLabel: the label that follows the skipped ones
};

// What ExamineTimecode found: the time and its frame number when the text is accepted (no problems),
// or every problem. Converts to true when the text is accepted.
struct TimecodeParseReport {
    TickTime mTime = kTime_Invalid;   // kTime_Invalid when refused
    std::int64_t mFrame = 0;          // the frame of mTime at the caller's rate (or the format's); 0 when refused
    std::vector<TimecodeProblem> mProblems;

    explicit operator bool() const noexcept { return mProblems.empty(); }
};

// The strict reading of ParseTimecode, every problem reported. Accepted text gives ParseTimecode's time
// and frame. Allocates the list of problems (std::bad_alloc passes through); nothing else throws.
KIVMT_API TimecodeParseReport ExamineTimecode(std::u16string_view inText, FrameRate inRate, TimeDisplay inMode,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(std::string_view inText, FrameRate inRate, TimeDisplay inMode,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(const char16_t* inText, FrameRate inRate, TimeDisplay inMode,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(const char* inText, FrameRate inRate, TimeDisplay inMode,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(std::u16string_view inText, const TimecodeFormat& inFormat,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(std::string_view inText, const TimecodeFormat& inFormat,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(const char16_t* inText, const TimecodeFormat& inFormat,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(const char* inText, const TimecodeFormat& inFormat,
                                              TimecodeParseOptions inOptions = 0);

// The reason of one problem as localized text, as TimecodeErrorMessage words it for a result with the
// same code, limit and label; empty for kTimecodeError_None.
KIVMT_API kivcore::UTF16String TimecodeProblemMessage(const TimecodeProblem& inProblem);
KIVMT_API std::string TimecodeProblemMessageUTF8(const TimecodeProblem& inProblem);

// ---------------------------------------------------------------------------------------------------
// Names users type for modes and formats, owned here so that every tool reads the same words. Each list
// holds every accepted name; the first name of a mode or format is its short name. Lookup ignores ASCII
// case.
//
//   FindTimeDisplayByName("drop", mode);        // kTimeDisplay_2997DropTimecode; TimeDisplayName gives "2997drop"
//   FindTimecodeFormatByName("11988drop", format);   // kTimecodeFormat_11988Drop

struct TimeDisplayName {
    const char* mName;
    TimeDisplay mMode;
};
struct TimecodeFormatName {
    const char* mName;
    TimecodeFormat mFormat;
};

KIVMT_API std::span<const TimeDisplayName> TimeDisplayNames() noexcept;
KIVMT_API std::span<const TimecodeFormatName> TimecodeFormatNames() noexcept;
// The short name of a mode ("2997drop", "35mm", "auto"), or empty for a value outside the enumeration.
KIVMT_API std::string_view GetTimeDisplayName(TimeDisplay inMode) noexcept;
// The short name of a format ("11988drop", "120"), or empty for a format without a name.
KIVMT_API std::string_view GetTimecodeFormatName(const TimecodeFormat& inFormat) noexcept;
// The mode or format of a name into the out-argument; false (and it unchanged) for an unknown name.
KIVMT_API bool FindTimeDisplayByName(std::string_view inName, TimeDisplay& outMode) noexcept;
KIVMT_API bool FindTimecodeFormatByName(std::string_view inName, TimecodeFormat& outFormat) noexcept;

// The localized name of a format: that of its TimeDisplay mode where it has one ("29.97 fps Drop-Frame
// Timecode"), else "119.88 fps Drop-Frame Timecode", "120 fps Timecode", "47.952 fps Timecode", …; a
// format without a name of its own reads "@0 fps Timecode" with its rate's text. Empty for an unusable
// format.
KIVMT_API kivcore::UTF16String TimecodeFormatDescription(const TimecodeFormat& inFormat);
KIVMT_API std::string TimecodeFormatDescriptionUTF8(const TimecodeFormat& inFormat);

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

constexpr bool IsTimecodeFormatUsable(const TimecodeFormat& inFormat) noexcept {
    return inFormat.mRate.IsRate() && inFormat.mRate.GetTicksPerFrame() > 0 && inFormat.mNominalFps >= 1 &&
           inFormat.mDroppedLabels < inFormat.mNominalFps;
}

constexpr bool GetTimecodeFormatForTimeDisplay(TimeDisplay inMode, TimecodeFormat& outFormat) noexcept {
    if (inMode == kTimeDisplay_Milliseconds) return false;
    const detail::TimeDisplayRow* row = detail::FindTimeDisplayRow(inMode);
    if (row == nullptr || row->mRate != detail::TimeDisplayRate::kFixed) return false;
    outFormat = {FrameRate(row->mTicksPerFrame), static_cast<std::uint32_t>(row->mNominalFps), row->mDroppedLabels};
    return true;
}

namespace detail {
// A named format: its constant's name, the format, its names (space-separated, the short name first)
// and its description key ("segment=English text", empty for a format of a TimeDisplay mode).
struct NamedFormatRow {
    const char* mConstant;
    TimecodeFormat mFormat;
    std::string_view mNames;
    std::string_view mKey;
};
#define KIVMT_FORMAT_ROW(inConstant, inTicks, inNames, inFormat, inLabels, inFormatNames, inKey) \
    NamedFormatRow{"kTimecodeFormat_" #inFormat, kTimecodeFormat_##inFormat, inFormatNames, inKey},
#define KIVMT_FORMAT_ROWS_DROP(inConstant, inTicks, inNames, inFormat, inLabels, inDropped, inDropNames, inNonDropNames, \
                               inDropKey, inNonDropKey)                                                               \
    NamedFormatRow{"kTimecodeFormat_" #inFormat "Drop", kTimecodeFormat_##inFormat##Drop, inDropNames, inDropKey},     \
    NamedFormatRow{"kTimecodeFormat_" #inFormat "NonDrop", kTimecodeFormat_##inFormat##NonDrop, inNonDropNames, inNonDropKey},
inline constexpr NamedFormatRow kNamedFormatRowsAsListed[] = {
    KIVMT_NAMED_RATES(KIVMT_FORMAT_NONE, KIVMT_FORMAT_ROW, KIVMT_FORMAT_ROWS_DROP)};
#undef KIVMT_FORMAT_ROW
#undef KIVMT_FORMAT_ROWS_DROP
#undef KIVMT_FORMAT_NONE

// The named formats slowest rate first, drop-frame before non-drop-frame at one rate: the order of
// the format names, of GetTimecodeFormatForFrameRate's search and of the Python constants.
consteval std::array<NamedFormatRow, std::size(kNamedFormatRowsAsListed)> SortedFormatRows() {
    std::array<NamedFormatRow, std::size(kNamedFormatRowsAsListed)> rows{};
    std::size_t count = 0;
    for (const NamedFormatRow& row : kNamedFormatRowsAsListed) {
        std::size_t at = count++;
        for (; at > 0 && rows[at - 1].mFormat.mRate.GetTicksPerFrame() < row.mFormat.mRate.GetTicksPerFrame(); --at) {
            rows[at] = rows[at - 1];
        }
        rows[at] = row;
    }
    return rows;
}
inline constexpr auto kNamedFormatRows = SortedFormatRows();

inline constexpr auto kNamedTimecodeFormats = [] {
    std::array<TimecodeFormat, kNamedFormatRows.size()> formats{};
    for (std::size_t i = 0; i < formats.size(); ++i) formats[i] = kNamedFormatRows[i].mFormat;
    return formats;
}();

consteval bool NamedTimecodeFormatsAreValid() {
    for (const TimecodeFormat& f : kNamedTimecodeFormats) {
        if (!IsTimecodeFormatUsable(f)) return false;
        if (f.mNominalFps != LabelsPerSecond(f.mRate.GetTicksPerFrame())) return false;
        if (f.mDroppedLabels != 0 && !DropFrameKeepsTime(f.mRate.GetTicksPerFrame(), f.mNominalFps, f.mDroppedLabels)) {
            return false;
        }
    }
    return true;
}
static_assert(NamedTimecodeFormatsAreValid());
}  // namespace detail

constexpr bool GetTimecodeFormatForFrameRate(FrameRate inRate, bool inDropFrame, TimecodeFormat& outFormat) noexcept {
    for (const TimecodeFormat& f : detail::kNamedTimecodeFormats) {
        if (f.mRate == inRate && (f.mDroppedLabels != 0) == inDropFrame) {
            outFormat = f;
            return true;
        }
    }
    return false;
}

}  // namespace kivmediatypes
