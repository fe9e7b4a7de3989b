// Timecode text: formatting and parsing in every display mode, digits written and read by hand.
// Formatting allocates only the returned string (at its exact length); parsing allocates nothing.
#include <kivmediatypes/Timecode.h>

#include "TimecodeArithmetic.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
//
// A text is measured before it is written: its length follows from the numbers and the flags, so the
// returned string is allocated once at its exact length and the characters go straight into it. (A
// text staged in a local buffer costs more to copy than to write: the copy's wide loads wait for the
// narrow stores that filled the buffer.)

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

// The number of decimal digits of a value (1 for 0).
constexpr int DecimalDigits(std::uint64_t inValue) noexcept {
    int digits = 1;
    for (; inValue >= 100; inValue /= 100) digits += 2;
    return inValue >= 10 ? digits + 1 : digits;
}
static_assert(DecimalDigits(0) == 1 && DecimalDigits(9) == 1 && DecimalDigits(10) == 2 && DecimalDigits(99) == 2 &&
              DecimalDigits(100) == 3 && DecimalDigits(999) == 3 && DecimalDigits(1000) == 4 &&
              DecimalDigits(std::numeric_limits<std::uint64_t>::max()) == 20);

// The two decimal digits of 0 to 99, stored together.
struct DigitPair {
    char16_t mDigits[2];
};
constexpr auto kDigitPairs = [] {
    std::array<DigitPair, 100> pairs{};
    for (std::uint64_t v = 0; v < 100; ++v) pairs[v] = {{Digit(v / 10), Digit(v % 10)}};
    return pairs;
}();

// inValue in exactly inDigits decimal digits, zero-padded (inDigits is at least its digit count).
inline char16_t* WriteDigits(char16_t* p, std::uint64_t inValue, int inDigits) noexcept {
    char16_t* end = p + inDigits;
    if (inDigits == 2 && inValue < 100) [[likely]] {
        std::memcpy(p, kDigitPairs[inValue].mDigits, sizeof(DigitPair));
        return end;
    }
    for (char16_t* q = end; q != p; inValue /= 10) *--q = Digit(inValue % 10);
    return end;
}

// The digits of an hours, minutes or seconds field (below 100, as every split gives them): two when
// padded, else as few as it needs.
constexpr int FieldDigits(std::uint64_t inValue, bool inPadded) noexcept { return inPadded || inValue >= 10 ? 2 : 1; }

// A string of exactly inLength characters, to be written over.
inline kivcore::UTF16String MakeText(std::size_t inLength) { return kivcore::UTF16String(inLength, u'0'); }

// The layout of an HMSF text: which leading fields are written and the digits of each field.
struct FieldsLayout {
    bool mHours;
    bool mMinutes;
    int mHoursDigits;
    int mMinutesDigits;
    int mSecondsDigits;
    int mFramesDigits;
};

constexpr int TextLength(char16_t inSign, const FieldsLayout& inLayout) noexcept {
    return (inSign != 0 ? 1 : 0) + (inLayout.mHours ? inLayout.mHoursDigits + 1 : 0) +
           (inLayout.mMinutes ? inLayout.mMinutesDigits + 1 : 0) + inLayout.mSecondsDigits + 1 + inLayout.mFramesDigits;
}

[[gnu::always_inline]] inline void WriteFields(char16_t* p, char16_t inSign, const HMSFFields& inFields,
                                               std::uint64_t inHours, const FieldsLayout& inLayout,
                                               char16_t inSeparator, char16_t inFrameSeparator) noexcept {
    if (inSign != 0) *p++ = inSign;
    if (inLayout.mHours) {
        p = WriteDigits(p, inHours, inLayout.mHoursDigits);
        *p++ = inSeparator;
    }
    if (inLayout.mMinutes) {
        p = WriteDigits(p, inFields.mMinutes, inLayout.mMinutesDigits);
        *p++ = inSeparator;
    }
    p = WriteDigits(p, inFields.mSeconds, inLayout.mSecondsDigits);
    *p++ = inFrameSeparator;
    WriteDigits(p, inFields.mFrames, inLayout.mFramesDigits);
}

// Hours, minutes, seconds and frames with their separators, shaped by the flags, after an optional
// sign character (0 for none); inSplit gives the fields, and the frames take inFramesDigits digits.
// Without trimming the length does not depend on the numbers, so the string is allocated first and
// the fields are worked out while the allocation completes.
template <typename Split>
[[gnu::always_inline]] inline kivcore::UTF16String FieldsText(char16_t inSign, Split inSplit, char16_t inSeparator,
                                                              char16_t inFrameSeparator, int inFramesDigits,
                                                              std::uint32_t inFlags) {
    const bool noHours = (inFlags & kTimecodeFlag_NoHours) != 0;
    // Without a sign a negative time shows 23 minus its hours.
    const auto hoursOf = [inFlags](const HMSFFields& inFields) {
        return (inFlags & kTimecodeFlag_ShowSign) == 0 && inFields.mNegative ? 23 - inFields.mHours : inFields.mHours;
    };
    if ((inFlags & kTimecodeFlag_TrimLeadingZeros) == 0) [[likely]] {
        const FieldsLayout layout{!noHours, true, 2, 2, 2, inFramesDigits};
        kivcore::UTF16String text = MakeText(static_cast<std::size_t>(TextLength(inSign, layout)));
        const HMSFFields fields = inSplit();
        WriteFields(text.data(), inSign, fields, hoursOf(fields), layout, inSeparator, inFrameSeparator);
        return text;
    }
    // Leading zero fields are left out, and the first field written is unpadded.
    const HMSFFields fields = inSplit();
    const std::uint64_t hours = hoursOf(fields);
    const bool writeHours = !noHours && hours != 0;
    const bool writeMinutes = fields.mMinutes != 0 || writeHours;
    const FieldsLayout layout{writeHours, writeMinutes, FieldDigits(hours, false),
                              FieldDigits(fields.mMinutes, writeHours), FieldDigits(fields.mSeconds, writeMinutes),
                              inFramesDigits};
    kivcore::UTF16String text = MakeText(static_cast<std::size_t>(TextLength(inSign, layout)));
    WriteFields(text.data(), inSign, fields, hours, layout, inSeparator, inFrameSeparator);
    return text;
}

using FieldsFormatter = kivcore::UTF16String (*)(char16_t, TickTime, FrameRate, TimeDisplay, std::uint32_t);

// The text of a mode with a rate of its own: split, separators and width known at compile time.
template <TimeDisplayRow R>
kivcore::UTF16String FixedFieldsText(char16_t inSign, TickTime inTime, FrameRate, TimeDisplay, std::uint32_t inFlags) {
    constexpr char16_t kSeparator = IsTimeDisplayDropFrame(R.mMode) ? u';' : u':';
    constexpr char16_t kFrameSeparator = R.mMode == kTimeDisplay_Milliseconds ? u'.' : kSeparator;
    constexpr int kWidth = FrameFieldWidth(FrameRate(R.mTicksPerFrame));
    // The frames of a fixed mode, below its nominal rate, always fit the width.
    static_assert(DecimalDigits(R.mNominalFps - 1) <= kWidth);
    const auto split = [inTime] { return detail::SplitFixed<R>(inTime.GetTicks()); };
    return FieldsText(inSign, split, kSeparator, kFrameSeparator, kWidth, inFlags);
}

// The text of audio samples and unknown modes, at the caller's rate.
kivcore::UTF16String CallerRateFieldsText(char16_t inSign, TickTime inTime, FrameRate inRate, TimeDisplay inMode,
                                          std::uint32_t inFlags) {
    const int width = FrameFieldWidth(GetFrameRateForTimeDisplay(inMode, inRate));
    const HMSFFields fields = detail::SplitAtCallerRate(inTime.GetTicks(), inRate, inMode);
    const auto split = [&fields] { return fields; };
    return FieldsText(inSign, split, u':', u':', std::max(width, DecimalDigits(fields.mFrames)), inFlags);
}

template <std::size_t I>
consteval FieldsFormatter FieldsFormatterOf() {
    if constexpr (detail::kTimeDisplayRows[I].mRate == detail::TimeDisplayRate::kFixed) {
        return &FixedFieldsText<detail::kTimeDisplayRows[I]>;
    } else {
        return &CallerRateFieldsText;
    }
}
template <std::size_t... I>
consteval std::array<FieldsFormatter, sizeof...(I)> MakeFieldsFormatters(std::index_sequence<I...>) {
    return {FieldsFormatterOf<I>()...};
}
constexpr auto kFieldsFormatters = MakeFieldsFormatters(std::make_index_sequence<detail::kTimeDisplayRows.size()>());

kivcore::UTF16String HMSFText(char16_t inSign, TickTime inTime, FrameRate inRate, TimeDisplay inMode,
                              std::uint32_t inFlags) {
    const detail::TimeDisplayRow* row = detail::FindTimeDisplayRow(inMode);
    const FieldsFormatter format =
        row != nullptr ? kFieldsFormatters[static_cast<std::size_t>(row - detail::kTimeDisplayRows.data())]
                       : &CallerRateFieldsText;
    return format(inSign, inTime, inRate, inMode, inFlags);
}

// A signed frame count in decimal, after an optional sign character.
kivcore::UTF16String FrameCountText(char16_t inSign, std::int64_t inCount) {
    const std::uint64_t magnitude = detail::UnsignedAbs(inCount);
    const int digits = DecimalDigits(magnitude);
    kivcore::UTF16String text =
        MakeText(static_cast<std::size_t>((inSign != 0 ? 1 : 0) + (inCount < 0 ? 1 : 0) + digits));
    char16_t* p = text.data();
    if (inSign != 0) *p++ = inSign;
    if (inCount < 0) *p++ = u'-';
    WriteDigits(p, magnitude, digits);
    return text;
}

// Feet "+" frames, the frames at least two digits; a negative time gets a "-" whatever the flags.
kivcore::UTF16String FeetFramesText(char16_t inSign, TickTime inTime, FrameRate inRate, TimeDisplay inMode) {
    const std::int64_t n = inTime.ToFrame64(inRate);
    std::int64_t feet = n / FramesPerFoot(inMode);
    std::int64_t frames = n % FramesPerFoot(inMode);
    const bool negative = inTime < kTime_Zero;
    if (negative) {
        feet = -feet;
        frames = -frames;
    }
    // With a negative rate the parts themselves may be negative; each then carries its own "-".
    const std::uint64_t feetMagnitude = detail::UnsignedAbs(feet);
    const std::uint64_t framesMagnitude = detail::UnsignedAbs(frames);
    const int feetDigits = DecimalDigits(feetMagnitude);
    const int framesDigits = DecimalDigits(framesMagnitude);
    const int length = (inSign != 0 ? 1 : 0) + (negative ? 1 : 0) + (feet < 0 ? 1 : 0) + feetDigits + 1 +
                       (frames < 10 ? 1 : 0) + (frames < 0 ? 1 : 0) + framesDigits;
    kivcore::UTF16String text = MakeText(static_cast<std::size_t>(length));
    char16_t* p = text.data();
    if (inSign != 0) *p++ = inSign;
    if (negative) *p++ = u'-';
    if (feet < 0) *p++ = u'-';
    p = WriteDigits(p, feetMagnitude, feetDigits);
    *p++ = u'+';
    if (frames < 10) *p++ = u'0';
    if (frames < 0) *p++ = u'-';
    WriteDigits(p, framesMagnitude, framesDigits);
    return text;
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

// The usual shape, two digits each of hours, minutes and seconds and 1 to 18 digits of frames, one
// separator before each field but the first ("01:02:03:04", "00;01;00;02", "00:01:01.005"), read
// without the general scanner into the fields it would give. False for any other text.
bool ReadUsualFields(const char16_t* p, const char16_t* inEnd, HMSFFields& outFields) noexcept {
    const std::ptrdiff_t length = inEnd - p;
    if (length < 10 || length > 27) return false;
    // A non-digit wraps to a large value.
    const auto digit = [p](std::ptrdiff_t i) { return static_cast<std::uint32_t>(p[i]) - std::uint32_t{u'0'}; };
    const std::uint32_t h0 = digit(0), h1 = digit(1), m0 = digit(3), m1 = digit(4), s0 = digit(6), s1 = digit(7);
    if (std::max({h0, h1, m0, m1, s0, s1}) > 9 || !IsFieldSeparator(p[2]) || !IsFieldSeparator(p[5]) ||
        !IsFieldSeparator(p[8])) {
        return false;
    }
    std::uint64_t frames = 0;
    for (std::ptrdiff_t i = 9; i < length; ++i) {
        const std::uint32_t d = digit(i);
        if (d > 9) return false;
        frames = frames * 10 + d;
    }
    outFields.mHours = h0 * 10 + h1;
    outFields.mMinutes = m0 * 10 + m1;
    outFields.mSeconds = s0 * 10 + s1;
    outFields.mFrames = frames;
    return true;
}

// Skips a leading "+" or "-" and answers whether it was "-".
bool ReadSign(const char16_t*& ioText) noexcept {
    if (*ioText == u'-') {
        ++ioText;
        return true;
    }
    if (*ioText == u'+') ++ioText;
    return false;
}

Parsed ParseHMSF(const char16_t* p, const char16_t* inEnd, FrameRate inRate, TimeDisplay inMode) noexcept {
    const bool negative = ReadSign(p);
    if (p == inEnd) return kMalformed;
    if (HMSFFields usual; inMode != kTimeDisplay_Frames && ReadUsualFields(p, inEnd, usual)) [[likely]] {
        usual.mNegative = negative;
        return {true, negative, detail::JoinTime(usual, inRate, inMode).GetTicks()};
    }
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
    const bool negative = ReadSign(p);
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
    // A frame count carries its own "-", feet+frames write theirs whatever the flags.
    const char16_t plus = showSign && inTime > kTime_Zero ? u'+' : char16_t(0);
    if (mode == kTimeDisplay_Frames) return FrameCountText(plus, inTime.ToFrame64(inRate));
    if (IsFeetFrames(mode)) return FeetFramesText(plus, inTime, inRate, mode);
    const char16_t sign = showSign && inTime < kTime_Zero ? u'-' : plus;
    return HMSFText(sign, inTime, inRate, mode, flags);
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
