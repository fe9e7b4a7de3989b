// TimecodeFormat: SMPTE-style hours:minutes:seconds:frames at any rate, described by the exact rate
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
//
// Beside them: the names users type for modes and formats (FindTimeDisplayByName, TimecodeFormatNames)
// and the localized name of a format (TimecodeFormatDescription). Built on TimeDisplay.h; the strict
// parser, which reads both modes and formats, is in TimecodeParser.h.
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/TextArgument.h>
#include <kivmediatypes/TickTime.h>
#include <kivmediatypes/TimeDisplay.h>

#include <kivcore/Strings.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kivmediatypes {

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
// The text is UTF-16 or UTF-8 from any source (a string, a view, a zero-terminated pointer, null reading
// as empty text).
KIVMT_API TickTime TimecodeToTime(Text16Argument inText, const TimecodeFormat& inFormat, TimecodeFlags inFlags);
KIVMT_API TickTime TimecodeToTime(Text8Argument inText, const TimecodeFormat& inFormat, TimecodeFlags inFlags);

// The fields of a time in a format (hours wrap at 24), and back (frames carry by the labels per second).
KIVMT_API HMSF TimeToHMSF(TickTime inTime, const TimecodeFormat& inFormat);
KIVMT_API TickTime HMSFToTime(const HMSF& inFields, const TimecodeFormat& inFormat);

// The label of frame inFrame of the format (FrameToTimecode of TimeDisplay.h), and a duration in the
// format without the 24-hour wrap (DurationToTimecode).
KIVMT_API kivcore::UTF16String FrameToTimecode(std::int64_t inFrame, const TimecodeFormat& inFormat,
                                               TimecodeFlags inFlags);
KIVMT_API std::string FrameToTimecodeUTF8(std::int64_t inFrame, const TimecodeFormat& inFormat, TimecodeFlags inFlags);
KIVMT_API kivcore::UTF16String DurationToTimecode(TickTime inDuration, const TimecodeFormat& inFormat);
KIVMT_API std::string DurationToTimecodeUTF8(TickTime inDuration, const TimecodeFormat& inFormat);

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
