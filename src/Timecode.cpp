// Timecode text: formatting and parsing in every display mode. Both work in fixed local buffers and
// write digits by hand; formatting allocates only the returned string.
#include <kivmediatypes/Timecode.h>

#include "TimecodeArithmetic.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace kivmediatypes {
namespace {

using detail::HMSFFields;
using detail::TimeDisplayRow;

constexpr std::uint64_t kInt64Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

// Mode 999 becomes the mode of the caller's rate: drop-frame for the NTSC family, no milliseconds, and
// 29.97 drop-frame for a rate without a mode of its own.
constexpr TimeDisplay ResolveMode(TimeDisplay inMode, FrameRate inRate) noexcept {
    if (inMode != kTimeDisplay_FromFrameRate) return inMode;
    return GetTimeDisplayForFrameRate(inRate, true, true, kTimeDisplay_2997DropTimecode, false);
}

constexpr bool IsFeetFrames(TimeDisplay inMode) noexcept {
    return inMode == kTimeDisplay_16mmFeetFrames || inMode == kTimeDisplay_35mmFeetFrames;
}

constexpr std::int64_t FramesPerFoot(TimeDisplay inMode) noexcept {
    return inMode == kTimeDisplay_16mmFeetFrames ? 40 : 16;
}

constexpr bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }
constexpr bool IsFieldSeparator(char16_t c) noexcept { return c == u':' || c == u';' || c == u'.'; }
constexpr bool IsFeetSeparator(char16_t c) noexcept { return IsFieldSeparator(c) || c == u'+'; }
constexpr bool IsStreamSpace(char16_t c) noexcept { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// ---------------------------------------------------------------------------------------------------
// Formatting.

// The longest text: "+", "-", 19 digits of feet, "+", "0" and 20 digits of frames.
constexpr std::size_t kMaxTextLength = 48;

// The digits of the frame field: those of the mode's whole frames per second, f, padded to 2 for
// 11 to 109, 3 to 1099, 4 to 10999 and 5 to 109999; none at 10 or less or from 110000. f ≥ a exactly
// when the frame lasts at most one a-th of a second, so no division is needed.
constexpr int FrameFieldWidth(FrameRate inModeRate) noexcept {
    const std::int64_t t = inModeRate.GetTicksPerFrame();
    if (t <= 0 || t > kTicksPerSecond / 11) return 0;
    if (t > kTicksPerSecond / 110) return 2;
    if (t > kTicksPerSecond / 1100) return 3;
    if (t > kTicksPerSecond / 11000) return 4;
    if (t > kTicksPerSecond / 110000) return 5;
    return 0;
}
// The NTSC family and 23.976 count 30, 60 and 24 frames per second, one more than their whole part;
// the width is the same either way.
static_assert(FrameFieldWidth(kFrameRate_VideoNTSC) == 2 && FrameFieldWidth(kFrameRate_VideoNTSC_HD) == 2 &&
              FrameFieldWidth(kFrameRate_23976) == 2);
static_assert(FrameFieldWidth(kFrameRate_Video10) == 0 && FrameFieldWidth(kFrameRate_Video12) == 2 &&
              FrameFieldWidth(kFrameRate_Video100) == 2 && FrameFieldWidth(kFrameRate_Video1000) == 3 &&
              FrameFieldWidth(kFrameRate_Audio8000) == 4 && FrameFieldWidth(kFrameRate_Audio11025) == 5 &&
              FrameFieldWidth(kFrameRate_Audio96000) == 5 && FrameFieldWidth(kFrameRate_Audio192000) == 0);

constexpr char16_t Digit(std::uint64_t inValue) noexcept { return static_cast<char16_t>(u'0' + inValue); }

// The two decimal digits of 0 to 99.
struct DigitPairs {
    char16_t mTens[100];
    char16_t mUnits[100];
};
constexpr DigitPairs kDigitPairs = [] {
    DigitPairs pairs{};
    for (std::uint64_t v = 0; v < 100; ++v) {
        pairs.mTens[v] = Digit(v / 10);
        pairs.mUnits[v] = Digit(v % 10);
    }
    return pairs;
}();

// inValue in decimal, zero-padded to inWidth digits.
char16_t* WriteDecimal(char16_t* p, std::uint64_t inValue, int inWidth) noexcept {
    char16_t digits[20];
    char16_t* first = digits + 20;
    do {
        *--first = Digit(inValue % 10);
        inValue /= 10;
    } while (inValue != 0);
    for (auto n = digits + 20 - first; n < inWidth; ++n) *p++ = u'0';
    while (first != digits + 20) *p++ = *first++;
    return p;
}

char16_t* WriteSigned(char16_t* p, std::int64_t inValue) noexcept {
    if (inValue < 0) *p++ = u'-';
    return WriteDecimal(p, detail::UnsignedAbs(inValue), 0);
}

// A field: two digits when padded, else as few as it needs.
inline char16_t* WriteField(char16_t* p, std::uint64_t inValue, bool inPadded) noexcept {
    if (inValue >= 100) [[unlikely]] return WriteDecimal(p, inValue, 0);
    if (inPadded || inValue >= 10) *p++ = kDigitPairs.mTens[inValue];
    *p++ = kDigitPairs.mUnits[inValue];
    return p;
}

// Hours, minutes, seconds and frames with their separators, shaped by the flags.
[[gnu::always_inline]] inline char16_t* WriteFields(char16_t* p, const HMSFFields& inFields, char16_t inSeparator,
                                                    char16_t inFrameSeparator, int inFrameWidth,
                                                    std::uint32_t inFlags) noexcept {
    const bool trim = (inFlags & kTimecodeFlag_TrimLeadingZeros) != 0;
    bool written = false;
    if ((inFlags & kTimecodeFlag_NoHours) == 0) {
        // Without a sign a negative time shows 23 minus its hours.
        const std::uint64_t hours =
            (inFlags & kTimecodeFlag_ShowSign) == 0 && inFields.mNegative ? 23 - inFields.mHours : inFields.mHours;
        if (hours != 0 || !trim) {
            p = WriteField(p, hours, !trim);
            *p++ = inSeparator;
            written = true;
        }
    }
    if (inFields.mMinutes != 0 || !trim || written) {
        p = WriteField(p, inFields.mMinutes, !trim || written);
        *p++ = inSeparator;
        written = true;
    }
    p = WriteField(p, inFields.mSeconds, !trim || written);
    *p++ = inFrameSeparator;
    if (inFrameWidth == 2 && inFields.mFrames < 100) return WriteField(p, inFields.mFrames, true);
    return WriteDecimal(p, inFields.mFrames, inFrameWidth);
}

using FieldsWriter = char16_t* (*)(char16_t*, TickTime, FrameRate, TimeDisplay, std::uint32_t) noexcept;

// The fields of a mode with a rate of its own: split and widths known at compile time.
template <TimeDisplayRow R>
char16_t* WriteFixedFields(char16_t* p, TickTime inTime, FrameRate, TimeDisplay, std::uint32_t inFlags) noexcept {
    constexpr char16_t kSeparator = IsTimeDisplayDropFrame(R.mMode) ? u';' : u':';
    constexpr char16_t kFrameSeparator = R.mMode == kTimeDisplay_Milliseconds ? u'.' : kSeparator;
    constexpr int kWidth = FrameFieldWidth(FrameRate(R.mTicksPerFrame));
    return WriteFields(p, detail::SplitFixed<R>(inTime.GetTicks()), kSeparator, kFrameSeparator, kWidth, inFlags);
}

// The fields of audio samples, feet+frames split as HMSF, and unknown modes, at the caller's rate.
char16_t* WriteCallerRateFields(char16_t* p, TickTime inTime, FrameRate inRate, TimeDisplay inMode,
                                std::uint32_t inFlags) noexcept {
    const int width = FrameFieldWidth(GetFrameRateForTimeDisplay(inMode, inRate));
    return WriteFields(p, detail::SplitAtCallerRate(inTime.GetTicks(), inRate, inMode), u':', u':', width, inFlags);
}

template <std::size_t I>
consteval FieldsWriter FieldsWriterOf() {
    if constexpr (detail::kTimeDisplayRows[I].mRate == detail::TimeDisplayRate::kFixed) {
        return &WriteFixedFields<detail::kTimeDisplayRows[I]>;
    } else {
        return &WriteCallerRateFields;
    }
}
template <std::size_t... I>
consteval std::array<FieldsWriter, sizeof...(I)> MakeFieldsWriters(std::index_sequence<I...>) {
    return {FieldsWriterOf<I>()...};
}
constexpr auto kFieldsWriters = MakeFieldsWriters(std::make_index_sequence<detail::kTimeDisplayRows.size()>());

char16_t* WriteHMSF(char16_t* p, TickTime inTime, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags) noexcept {
    const detail::TimeDisplayRow* row = detail::FindTimeDisplayRow(inMode);
    const FieldsWriter write = row != nullptr
                                   ? kFieldsWriters[static_cast<std::size_t>(row - detail::kTimeDisplayRows.data())]
                                   : &WriteCallerRateFields;
    return write(p, inTime, inRate, inMode, inFlags);
}

// ---------------------------------------------------------------------------------------------------
// Parsing.

struct Parsed {
    bool mValid;
    bool mNegative;  // the text began with "-"
    std::int64_t mTicks;
};

constexpr Parsed kMalformed = {false, false, 0};

// The frame digits of a single run of digits: five below 0.1 ms per frame, four below 1 ms, three
// below 10 ms, else two. The rate is the mode's (the caller's for audio samples), so milliseconds take
// three digits and a fixed video mode two, whatever the caller's rate.
constexpr std::uint64_t FrameDivisor(FrameRate inModeRate) noexcept {
    const std::int64_t t = inModeRate.GetTicksPerFrame();
    if (t < 25401600) return 100000;
    if (t < 254016000) return 10000;
    if (t < 2540160000) return 1000;
    return 100;
}

Parsed ParseHMSF(const char16_t* p, const char16_t* inEnd, FrameRate inRate, TimeDisplay inMode) noexcept {
    bool negative = false;
    if (*p == u'-') {
        negative = true;
        ++p;
    } else if (*p == u'+') {
        ++p;
    }
    if (p == inEnd) return kMalformed;
    const bool leadingSeparator = IsFieldSeparator(*p);
    if (leadingSeparator && ++p == inEnd) return kMalformed;

    // Up to four fields of digits; an empty field (after a trailing separator) is 0.
    std::uint64_t fields[4];
    std::size_t count = 0;
    std::uint64_t value = 0;
    bool afterSeparator = leadingSeparator;
    for (; p != inEnd; ++p) {
        const char16_t c = *p;
        if (IsDigit(c)) {
            const auto digit = static_cast<std::uint64_t>(c - u'0');
            // value × 10 + digit must stay within int64.
            if (value >= kInt64Max / 10 && (value > kInt64Max / 10 || digit > kInt64Max % 10)) return kMalformed;
            value = value * 10 + digit;
            afterSeparator = false;
        } else if (IsFieldSeparator(c) && !afterSeparator && count < 3 && inMode != kTimeDisplay_Frames) {
            fields[count++] = value;
            value = 0;
            afterSeparator = true;
        } else {
            return kMalformed;
        }
    }
    fields[count++] = value;

    const std::int64_t frameTicks = inRate.GetTicksPerFrame();
    if (inMode == kTimeDisplay_Frames || (count == 1 && leadingSeparator)) {
        // A frame count.
        const std::int64_t ticks = detail::WrapMul(static_cast<std::int64_t>(fields[0]), frameTicks);
        return {true, negative, negative ? detail::WrapNeg(ticks) : ticks};
    }
    HMSFFields hmsf;
    hmsf.mNegative = negative;
    if (count == 1) {
        // One run of digits: frames, then two digits each of seconds and minutes, the rest hours.
        const std::uint64_t divisor = FrameDivisor(GetFrameRateForTimeDisplay(inMode, inRate));
        std::uint64_t v = fields[0];
        if (v < divisor) {
            hmsf.mFrames = v;
        } else {
            hmsf.mFrames = v % divisor;
            v /= divisor;
            if (v < 100) {
                hmsf.mSeconds = v;
            } else {
                hmsf.mSeconds = v % 100;
                v /= 100;
                if (v < 100) {
                    hmsf.mMinutes = v;
                } else {
                    hmsf.mMinutes = v % 100;
                    hmsf.mHours = v / 100;
                }
            }
        }
    } else {
        // Fields from the right: frames, seconds, minutes, hours.
        hmsf.mFrames = fields[count - 1];
        hmsf.mSeconds = fields[count - 2];
        if (count > 2) hmsf.mMinutes = fields[count - 3];
        if (count > 3) hmsf.mHours = fields[0];
    }
    return {true, negative, detail::JoinTime(hmsf, inRate, inMode).GetTicks()};
}

// A signed integer read the way a standard stream reads one: leading white space skipped, an optional
// sign, then digits up to the first other character; no digits give 0. False beyond the int64 range.
bool ReadStreamInteger(const char16_t* p, const char16_t* inEnd, std::int64_t& outValue) noexcept {
    outValue = 0;
    while (p != inEnd && IsStreamSpace(*p)) ++p;
    bool negative = false;
    if (p != inEnd && (*p == u'-' || *p == u'+')) negative = *p++ == u'-';
    const std::uint64_t limit = negative ? kInt64Max + 1 : kInt64Max;
    std::uint64_t magnitude = 0;
    for (; p != inEnd && IsDigit(*p); ++p) {
        const auto digit = static_cast<std::uint64_t>(*p - u'0');
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    outValue = negative ? static_cast<std::int64_t>(0u - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

Parsed ParseFeetFrames(const char16_t* p, const char16_t* inEnd, FrameRate inRate, TimeDisplay inMode) noexcept {
    bool negative = false;
    if (*p == u'-') {
        negative = true;
        ++p;
    } else if (*p == u'+') {
        ++p;
    }
    const char16_t* separator = nullptr;
    for (const char16_t* q = p; q != inEnd; ++q) {
        if (!IsFeetSeparator(*q)) continue;
        if (separator != nullptr) return kMalformed;
        separator = q;
    }
    // Without a separator the last two characters are the frames and the rest the feet.
    const char16_t* feetEnd = separator != nullptr ? separator : (inEnd - p > 2 ? inEnd - 2 : p);
    const char16_t* framesBegin = separator != nullptr ? separator + 1 : feetEnd;
    std::int64_t feet = 0, frames = 0;
    if (!ReadStreamInteger(p, feetEnd, feet) || !ReadStreamInteger(framesBegin, inEnd, frames)) return kMalformed;
    if (negative) {
        feet = detail::WrapNeg(feet);
        frames = detail::WrapNeg(frames);
    }
    // The frame count in 32-bit arithmetic; the frames may exceed a foot.
    const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(FramesPerFoot(inMode)) *
                                                     static_cast<std::uint32_t>(static_cast<std::uint64_t>(feet)) +
                                                 static_cast<std::uint32_t>(static_cast<std::uint64_t>(frames)));
    return {true, negative, detail::WrapMul(count, inRate.GetTicksPerFrame())};
}

}  // namespace

kivcore::UTF16String TimeToTimecode(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    const TimeDisplay mode = ResolveMode(inMode, inRate);
    const std::uint32_t flags = inFlags.Get();
    if ((flags & kTimecodeFlag_OneFrameOffset) != 0 && inRate.IsRate()) inTime -= TickTime(inRate.GetTicksPerFrame());
    const bool showSign = (flags & kTimecodeFlag_ShowSign) != 0;

    char16_t buffer[kMaxTextLength];
    char16_t* p = buffer;
    if (showSign && inTime > kTime_Zero) *p++ = u'+';
    if (mode == kTimeDisplay_Frames) {
        p = WriteSigned(p, inTime.ToFrame64(inRate));
    } else if (IsFeetFrames(mode)) {
        const std::int64_t n = inTime.ToFrame64(inRate);
        std::int64_t feet = n / FramesPerFoot(mode);
        std::int64_t frames = n % FramesPerFoot(mode);
        if (inTime < kTime_Zero) {
            feet = -feet;
            frames = -frames;
            *p++ = u'-';
        }
        p = WriteSigned(p, feet);
        *p++ = u'+';
        if (frames < 10) *p++ = u'0';
        p = WriteSigned(p, frames);
    } else {
        if (showSign && inTime < kTime_Zero) *p++ = u'-';
        p = WriteHMSF(p, inTime, inRate, mode, flags);
    }
    return kivcore::UTF16String(buffer, static_cast<std::size_t>(p - buffer));
}

TickTime TimecodeToTime(const kivcore::UTF16String& inText, FrameRate inRate, TimeDisplay inMode,
                        TimecodeFlags inFlags) {
    if (inText.empty()) return kTime_Zero;
    const TimeDisplay mode = ResolveMode(inMode, inRate);
    const char16_t* begin = inText.data();
    const char16_t* end = begin + inText.size();
    const Parsed parsed =
        IsFeetFrames(mode) ? ParseFeetFrames(begin, end, inRate, mode) : ParseHMSF(begin, end, inRate, mode);
    if (!parsed.mValid) return kTime_Invalid;
    TickTime result(parsed.mTicks);
    if ((inFlags.Get() & kTimecodeFlag_OneFrameOffset) != 0 && inRate.IsRate()) {
        // One frame further from zero, in the direction of the text's sign.
        const TickTime frame(inRate.GetTicksPerFrame());
        result = parsed.mNegative ? result - frame : result + frame;
    }
    return result;
}

kivcore::UTF16String RatioTimeToTimecode(RatioTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToTimecode(RatioTimeToTime(inTime), inRate, inMode, inFlags);
}

RatioTime TimecodeToRatioTime(const kivcore::UTF16String& inText, FrameRate inRate, TimeDisplay inMode,
                              TimecodeFlags inFlags) {
    return TimeToRatioTime(TimecodeToTime(inText, inRate, inMode, inFlags));
}

}  // namespace kivmediatypes
