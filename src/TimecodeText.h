// The writers and readers of timecode text, over UTF-16 (char16_t into a UTF16String) and UTF-8 (char
// into a std::string) alike: the text is ASCII, so both forms write and read the same characters.
// Internal to the library.
#pragma once

#include <kivmediatypes/Timecode.h>

#include "TextDigits.h"
#include "TimecodeArithmetic.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace kivmediatypes::detail {

// The string a text function returns for its code unit.
template <typename CharT>
using TextOf = std::conditional_t<std::is_same_v<CharT, char16_t>, kivcore::UTF16String, std::string>;

template <typename CharT>
constexpr bool IsFieldSeparator(CharT c) noexcept { return c == CharT(':') || c == CharT(';') || c == CharT('.'); }
template <typename CharT>
constexpr bool IsFeetSeparator(CharT c) noexcept { return IsFieldSeparator(c) || c == CharT('+'); }
template <typename CharT>
constexpr bool IsStreamSpace(CharT c) noexcept { return c == CharT(' ') || (c >= CharT('\t') && c <= CharT('\r')); }

// ---------------------------------------------------------------------------------------------------
// Writing.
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

template <typename CharT>
constexpr CharT Digit(std::uint64_t inValue) noexcept { return static_cast<CharT>(CharT('0') + inValue); }

// The number of decimal digits of a value (1 for 0).
constexpr int DecimalDigits(std::uint64_t inValue) noexcept {
    int digits = 1;
    for (; inValue >= 100; inValue /= 100) digits += 2;
    return inValue >= 10 ? digits + 1 : digits;
}
static_assert(DecimalDigits(0) == 1 && DecimalDigits(9) == 1 && DecimalDigits(10) == 2 && DecimalDigits(99) == 2 &&
              DecimalDigits(100) == 3 && DecimalDigits(999) == 3 && DecimalDigits(1000) == 4 &&
              DecimalDigits(std::numeric_limits<std::uint64_t>::max()) == 20);

// The frame field of a format: the digits of its last label, at least two.
constexpr int FrameWidthInFormat(const TimecodeFormat& inFormat) noexcept {
    return inFormat.mNominalFps == 0 ? 2 : std::max(2, DecimalDigits(inFormat.mNominalFps - 1));
}

// The two decimal digits of 0 to 99, stored together.
template <typename CharT>
struct DigitPair {
    CharT mDigits[2];
};
template <typename CharT>
inline constexpr auto kDigitPairs = [] {
    std::array<DigitPair<CharT>, 100> pairs{};
    for (std::size_t v = 0; v < 100; ++v) pairs[v] = {{Digit<CharT>(v / 10), Digit<CharT>(v % 10)}};
    return pairs;
}();

// inValue in exactly inDigits decimal digits, zero-padded (inDigits is at least its digit count).
template <typename CharT>
inline CharT* WriteDigits(CharT* p, std::uint64_t inValue, int inDigits) noexcept {
    CharT* end = p + inDigits;
    if (inDigits == 2 && inValue < 100) [[likely]] {
        std::memcpy(p, kDigitPairs<CharT>[static_cast<std::size_t>(inValue)].mDigits, sizeof(DigitPair<CharT>));
        return end;
    }
    for (CharT* q = end; q != p; inValue /= 10) *--q = Digit<CharT>(inValue % 10);
    return end;
}

// The time a text shows: with kTimecodeFlag_OneFrameOffset one frame of the caller's rate earlier.
inline TickTime WithWriteOffset(TickTime inTime, FrameRate inRate, std::uint32_t inFlags) noexcept {
    if ((inFlags & kTimecodeFlag_OneFrameOffset) != 0 && inRate.IsRate()) inTime -= TickTime(inRate.GetTicksPerFrame());
    return inTime;
}

// The sign character before a text with kTimecodeFlag_ShowSign (0 for none): "+" above zero, and "-"
// below it when inMinus (a frame count and feet+frames write their own "-").
template <typename CharT>
constexpr CharT SignOf(TickTime inTime, std::uint32_t inFlags, bool inMinus) noexcept {
    if ((inFlags & kTimecodeFlag_ShowSign) == 0) return CharT(0);
    return inTime > kTime_Zero ? CharT('+') : inMinus && inTime < kTime_Zero ? CharT('-') : CharT(0);
}

// The digits of an hours, minutes or seconds field (below 100, as every split gives them): two when
// padded, else as few as it needs.
constexpr int FieldDigits(std::uint64_t inValue, bool inPadded) noexcept { return inPadded || inValue >= 10 ? 2 : 1; }

// Characters to start a text from.
template <typename CharT>
inline constexpr auto kZeroText = [] {
    std::array<CharT, 32> zeros{};
    for (CharT& c : zeros) c = CharT('0');
    return zeros;
}();

// A string of exactly inLength characters, to be written over. A short UTF-16 one is copied from
// constant data: the fill of a count of 16-bit units is a loop of narrow stores.
template <typename CharT>
inline TextOf<CharT> MakeText(std::size_t inLength) {
    if constexpr (std::is_same_v<CharT, char16_t>) {
        if (inLength <= kZeroText<CharT>.size()) [[likely]] return TextOf<CharT>(kZeroText<CharT>.data(), inLength);
    }
    return TextOf<CharT>(inLength, CharT('0'));
}

// The layout of an HMSF text: which leading fields are written and the digits of each field.
struct FieldsLayout {
    bool mHours;
    bool mMinutes;
    int mHoursDigits;
    int mMinutesDigits;
    int mSecondsDigits;
    int mFramesDigits;
};

constexpr int TextLength(bool inSign, const FieldsLayout& inLayout) noexcept {
    return (inSign ? 1 : 0) + (inLayout.mHours ? inLayout.mHoursDigits + 1 : 0) +
           (inLayout.mMinutes ? inLayout.mMinutesDigits + 1 : 0) + inLayout.mSecondsDigits + 1 + inLayout.mFramesDigits;
}

template <typename CharT>
[[gnu::always_inline]] inline CharT* WriteFields(CharT* p, CharT inSign, const HMSFFields& inFields,
                                                 std::uint64_t inHours, const FieldsLayout& inLayout, CharT inSeparator,
                                                 CharT inFrameSeparator) noexcept {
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
    return WriteDigits(p, inFields.mFrames, inLayout.mFramesDigits);
}

// Hours, minutes, seconds and frames with their separators, shaped by the flags, after an optional
// sign character (0 for none); inSplit gives the fields, and the frames take inFramesDigits digits.
// Without trimming the length does not depend on the numbers, so the string is allocated first and
// the fields are worked out while the allocation completes.
template <typename CharT, typename Split>
[[gnu::always_inline]] inline TextOf<CharT> FieldsText(CharT inSign, Split inSplit, CharT inSeparator,
                                                       CharT inFrameSeparator, int inFramesDigits, std::uint32_t inFlags) {
    const bool noHours = (inFlags & kTimecodeFlag_NoHours) != 0;
    // Without a sign a negative time shows 23 minus its hours.
    const auto hoursOf = [inFlags](const HMSFFields& inFields) {
        return (inFlags & kTimecodeFlag_ShowSign) == 0 && inFields.mNegative ? 23 - inFields.mHours : inFields.mHours;
    };
    if ((inFlags & kTimecodeFlag_TrimLeadingZeros) == 0) [[likely]] {
        const FieldsLayout layout{!noHours, true, 2, 2, 2, inFramesDigits};
        TextOf<CharT> text = MakeText<CharT>(static_cast<std::size_t>(TextLength(inSign != 0, layout)));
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
    TextOf<CharT> text = MakeText<CharT>(static_cast<std::size_t>(TextLength(inSign != 0, layout)));
    WriteFields(text.data(), inSign, fields, hours, layout, inSeparator, inFrameSeparator);
    return text;
}

// A duration's fields: an optional "-", hours in as many digits as they need (at least two), then
// minutes, seconds and frames. Writes into p (at most 1 + 20 + 1 + 2 + 1 + 2 + 1 + 20 characters) and
// returns the end.
inline constexpr std::size_t kMaxDurationLength = 48;
template <typename CharT>
inline CharT* WriteDuration(CharT* p, const HMSFFields& inFields, CharT inSeparator, CharT inFrameSeparator,
                            int inFramesDigits) noexcept {
    if (inFields.mNegative) *p++ = CharT('-');
    const FieldsLayout layout{true, true, std::max(2, DecimalDigits(inFields.mHours)), 2, 2,
                              std::max(inFramesDigits, DecimalDigits(inFields.mFrames))};
    return WriteFields(p, CharT(0), inFields, inFields.mHours, layout, inSeparator, inFrameSeparator);
}

template <typename CharT>
inline TextOf<CharT> DurationText(const HMSFFields& inFields, CharT inSeparator, CharT inFrameSeparator,
                                  int inFramesDigits) {
    CharT buffer[kMaxDurationLength];
    const CharT* end = WriteDuration(buffer, inFields, inSeparator, inFrameSeparator, inFramesDigits);
    return TextOf<CharT>(buffer, static_cast<std::size_t>(end - buffer));
}

// The longest label of a skipped frame: a sign, the hours of INT64_MAX frames in the shortest
// drop-frame hour (two labels a second, one dropped), two digits each of minutes and seconds, and the
// frame field of the most labels a second.
inline constexpr std::size_t kLongestDroppedLabel =
    1 + static_cast<std::size_t>(DecimalDigits(kInt64Max / CountsOf(2, 1, 1).mFramesPerHour)) + 1 + 2 + 1 + 2 + 1 +
    static_cast<std::size_t>(DecimalDigits(0xFFFFFFFFu - 1));
static_assert(kLongestDroppedLabel < sizeof TimecodeParseResult{}.mLabel, "a dropped frame's label would be cut");

// The strict parser's refusal of a skipped label at [inOffset, inOffset + inLength), with its hint:
// the label that follows the skipped ones in the same minute ("00;01;00;02" for "00:01:00;00" and
// "00:01:00;01" alike), written from the typed fields, so that it is the same for every skipped label
// and never needs a time beyond the tick range.
inline TimecodeParseResult DroppedLabel(std::size_t inOffset, std::size_t inLength, HMSFFields inFields,
                                        const TimecodeFormat& inFormat) noexcept {
    TimecodeParseResult result;
    result.mError = kTimecodeError_DroppedLabel;
    result.mOffset = inOffset;
    result.mLength = inLength;
    inFields.mFrames = inFormat.mDroppedLabels;
    char buffer[kMaxDurationLength];
    const char* end = WriteDuration(buffer, inFields, ';', ';', FrameWidthInFormat(inFormat));
    const auto length = std::min<std::size_t>(static_cast<std::size_t>(end - buffer), sizeof result.mLabel - 1);
    std::memcpy(result.mLabel, buffer, length);
    result.mLabel[length] = '\0';
    return result;
}

// ---------------------------------------------------------------------------------------------------
// Reading.

struct Parsed {
    bool mValid;
    bool mNegative;  // the text began with "-"
    std::int64_t mTicks;
};

inline constexpr Parsed kMalformed = {false, false, 0};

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

// The usual shape (TextDigits.h) with any field separators and 1 to 18 digits of frames ("01:02:03:04",
// "00;01;00;02", "00:01:01.005"), read without the general scanner into the fields it would give.
// False for any other text.
template <typename CharT>
[[gnu::always_inline]] inline bool ReadUsualFields(const CharT* p, const CharT* inEnd, HMSFFields& outFields) noexcept {
    const std::ptrdiff_t length = inEnd - p;
    if (length < 10 || length > 27) return false;
    UsualShape<CharT> usual;
    if (!ReadUsualShape(p, usual) || !IsFieldSeparator(usual.mSeparators[0]) || !IsFieldSeparator(usual.mSeparators[1]) ||
        !IsFieldSeparator(usual.mSeparators[2])) {
        return false;
    }
    std::uint64_t frames = 0;
    if (length == 11) [[likely]] {
        frames = ReadTwoDigits(p + 9);
        if (frames > 99) return false;
    } else {
        // At most 18 digits: no overflow.
        const DigitRun<CharT> run = ReadDigitRun(p + 9, inEnd, kInt64Max);
        if (run.mEnd != inEnd) return false;
        frames = run.mValue;
    }
    outFields.mHours = usual.mHours;
    outFields.mMinutes = usual.mMinutes;
    outFields.mSeconds = usual.mSeconds;
    outFields.mFrames = frames;
    return true;
}

// Skips a leading "+" or "-" and answers whether it was "-".
template <typename CharT>
bool ReadSign(const CharT*& ioText) noexcept {
    if (*ioText == CharT('-')) {
        ++ioText;
        return true;
    }
    if (*ioText == CharT('+')) ++ioText;
    return false;
}

// The lenient HMSF reading: an optional sign, up to four fields (or one run of digits split from the
// right, or a frame count after a leading separator). inFrameCountsOnly reads a frame count only
// (kTimeDisplay_Frames). inJoin joins HMSF fields into ticks (negated for a negative text);
// inFrameTicks is the duration a frame count counts in; inDivisorRate picks the frame digits of a
// single run of digits.
//
// ScanHMSF is the general part, after the sign, for every text but the usual one: out of line, so that
// the usual text is read without its registers and stack.
template <typename CharT, typename Join>
[[gnu::noinline]] Parsed ScanHMSF(const CharT* p, const CharT* inEnd, bool negative, bool inFrameCountsOnly, Join inJoin,
                                  std::int64_t inFrameTicks, FrameRate inDivisorRate) noexcept {
    const bool leadingSeparator = IsFieldSeparator(*p);
    if (leadingSeparator && ++p == inEnd) return kMalformed;

    // Up to four fields of digits; an empty field (after a trailing separator) is 0.
    std::uint64_t fields[4];
    std::size_t count = 0;
    std::uint64_t value = 0;
    bool afterSeparator = leadingSeparator;
    for (; p != inEnd; ++p) {
        const CharT c = *p;
        if (IsDigit(c)) {
            if (!TimesTenPlus(value, DigitOf(c), kInt64Max)) return kMalformed;
            afterSeparator = false;
        } else if (IsFieldSeparator(c) && !afterSeparator && count < 3 && !inFrameCountsOnly) {
            fields[count++] = value;
            value = 0;
            afterSeparator = true;
        } else {
            return kMalformed;
        }
    }
    fields[count++] = value;

    if (inFrameCountsOnly || (count == 1 && leadingSeparator)) {
        // A frame count.
        const std::int64_t ticks = WrapMul(static_cast<std::int64_t>(fields[0]), inFrameTicks);
        return {true, negative, negative ? WrapNeg(ticks) : ticks};
    }
    HMSFFields hmsf;
    hmsf.mNegative = negative;
    if (count == 1) {
        // One run of digits: frames, then two digits each of seconds and minutes, the rest hours.
        const std::uint64_t divisor = FrameDivisor(inDivisorRate);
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
    return {true, negative, inJoin(hmsf)};
}

template <typename CharT, typename Join>
[[gnu::always_inline]] inline Parsed ReadHMSF(const CharT* p, const CharT* inEnd, bool inFrameCountsOnly, Join inJoin,
                                              std::int64_t inFrameTicks, FrameRate inDivisorRate) noexcept {
    const bool negative = ReadSign(p);
    if (p == inEnd) return kMalformed;
    if (HMSFFields usual; !inFrameCountsOnly && ReadUsualFields(p, inEnd, usual)) [[likely]] {
        usual.mNegative = negative;
        return {true, negative, inJoin(usual)};
    }
    return ScanHMSF(p, inEnd, negative, inFrameCountsOnly, inJoin, inFrameTicks, inDivisorRate);
}

// The one-frame offset of a parse: one frame of inRate further from zero, in the direction of the
// text's sign; none without a rate.
inline TickTime WithParseOffset(const Parsed& inParsed, FrameRate inRate, std::uint32_t inFlags) noexcept {
    TickTime result(inParsed.mTicks);
    if ((inFlags & kTimecodeFlag_OneFrameOffset) != 0 && inRate.IsRate()) {
        const TickTime frame(inRate.GetTicksPerFrame());
        result = inParsed.mNegative ? result - frame : result + frame;
    }
    return result;
}

}  // namespace kivmediatypes::detail
