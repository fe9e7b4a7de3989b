// Timecode text: arbitrary UTF-16 text, any display mode (members, 999 and values outside the
// enumeration), any flag word and any rate through parsing and formatting, checking that
//   - parsing gives what its definition, written out plainly below, gives;
//   - the rational forms agree with the tick forms;
//   - formatting gives what its definition gives on the fields of TimeToHMSF: short ASCII text, which
//     parses back (to a valid time in the fixed-rate modes);
//   - in a fixed-rate mode, a parse giving a time in [0, 24 h) formats to a text that parses back to
//     the same time, and every frame time of the day formats to a text that parses back to it;
//   - at a fixed-rate mode's own rate, the mode and its timecode format read every text alike.
#include "FuzzInput.h"
#include "TimeValues.h"

#include <kivmediatypes/kivmediatypes.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using namespace kivmediatypes;
using kivmt::fuzz::FixedRow;
using kivmt::fuzz::FuzzInput;
using kivmt::fuzz::LabelHour;
using kivmt::fuzz::LabelDay;
using kivmt::fuzz::Resolve;

namespace {

constexpr std::int64_t kDay = 24 * 3600 * kTicksPerSecond;
// The longest text the formatter writes: a sign, 19 digits of feet, "+", "0" and 20 digits of frames.
constexpr std::size_t kMaxTextLength = 48;
// The flags that lose nothing of a non-negative time shorter than a day.
constexpr std::uint32_t kLosslessFlags = kTimecodeFlag_TrimLeadingZeros | kTimecodeFlag_ShowSign;

// The characters the parsers look at, their neighbours and a few that only look like them.
constexpr char16_t kTimecodeAlphabet[] = {
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'0', u'9', u':', u';', u'.', u'+', u'-',
    u':', u';', u' ', u'\t', u'\v', u'/', u'a', u'\0', u'\x0660', u'\xFF10', u'\xFF1A', u'\xD800', u'\xFFFF',
};

kivcore::UTF16String TakeText(FuzzInput& in) {
    kivcore::UTF16String text;
    const auto kind = in.Take<std::uint8_t>();
    if (kind % 2 == 0) {
        const std::u16string units = in.Text(64);
        text.assign(units.begin(), units.end());
    } else {
        const std::size_t length = in.Pick(40);
        for (std::size_t i = 0; i < length && in.Remaining() > 0; ++i) {
            text.push_back(kTimecodeAlphabet[in.Pick(std::size(kTimecodeAlphabet))]);
        }
    }
    return text;
}

// ---- The parser's definition, written out plainly ----------------------------------------------
//
// Field splitting, signs, separators and the one run of digits are followed step by step here; the
// fields are then joined by the public HMSFToTime, so that the parser is checked against it. Fields of
// hours, minutes or seconds from 2^32 on are beyond the supported input (no answer is expected).

struct Expected {
    bool mComparable;
    TickTime mTime;
};

constexpr Expected kMalformed = {true, kTime_Invalid};
constexpr Expected kNotComparable = {false, kTime_Zero};

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsFieldSeparator(char16_t c) { return c == u':' || c == u';' || c == u'.'; }

std::int64_t Wrap(std::uint64_t inValue) { return static_cast<std::int64_t>(inValue); }
std::int64_t Times(std::int64_t a, std::int64_t b) {
    return Wrap(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// The one-frame offset: one frame of the caller's rate further from zero, in the direction of the
// text's sign; none without a rate.
TickTime WithOffset(TickTime inTime, bool inNegative, FrameRate inRate, std::uint32_t inFlags) {
    if ((inFlags & kTimecodeFlag_OneFrameOffset) == 0 || !inRate.IsRate()) return inTime;
    const TickTime frame(inRate.GetTicksPerFrame());
    return inNegative ? inTime - frame : inTime + frame;
}

Expected ReferenceHMSF(std::u16string_view inText, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags) {
    bool negative = false;
    if (inText.front() == u'-' || inText.front() == u'+') {
        negative = inText.front() == u'-';
        inText.remove_prefix(1);
    }
    if (inText.empty()) return kMalformed;
    const bool leadingSeparator = IsFieldSeparator(inText.front());
    if (leadingSeparator) inText.remove_prefix(1);
    if (leadingSeparator && inText.empty()) return kMalformed;

    std::vector<std::uint64_t> fields(1, 0);
    bool previousWasSeparator = leadingSeparator;
    for (const char16_t c : inText) {
        if (IsDigit(c)) {
            const auto digit = static_cast<std::uint64_t>(c - u'0');
            if (fields.back() > (static_cast<std::uint64_t>(INT64_MAX) - digit) / 10) return kMalformed;
            fields.back() = fields.back() * 10 + digit;
            previousWasSeparator = false;
        } else if (IsFieldSeparator(c)) {
            if (previousWasSeparator || inMode == kTimeDisplay_Frames) return kMalformed;
            fields.push_back(0);
            if (fields.size() > 4) return kMalformed;
            previousWasSeparator = true;
        } else {
            return kMalformed;
        }
    }

    const std::int64_t frameTicks = inRate.GetTicksPerFrame();
    if (inMode == kTimeDisplay_Frames || (fields.size() == 1 && leadingSeparator)) {
        const std::int64_t ticks = Times(static_cast<std::int64_t>(fields[0]), frameTicks);
        return {true, WithOffset(TickTime(negative ? Wrap(0u - static_cast<std::uint64_t>(ticks)) : ticks), negative,
                                 inRate, inFlags)};
    }
    std::uint64_t hours = 0, minutes = 0, seconds = 0, frames = 0;
    if (fields.size() == 1) {
        // Frame digits by the mode's frame duration: five below 0.1 ms, four below 1 ms, three below
        // 10 ms, else two; then two digits each of seconds and minutes, and the rest hours.
        const std::int64_t t = GetFrameRateForTimeDisplay(inMode, inRate).GetTicksPerFrame();
        const std::uint64_t divisor = t < 25401600 ? 100000 : t < 254016000 ? 10000 : t < 2540160000 ? 1000 : 100;
        std::uint64_t v = fields[0];
        frames = v % divisor;
        v /= divisor;
        seconds = v % 100;
        v /= 100;
        minutes = v % 100;
        hours = v / 100;
    } else {
        const std::size_t n = fields.size();
        frames = fields[n - 1];
        seconds = fields[n - 2];
        if (n > 2) minutes = fields[n - 3];
        if (n > 3) hours = fields[0];
    }
    if (hours > UINT32_MAX || minutes > UINT32_MAX || seconds > UINT32_MAX) return kNotComparable;
    const TickTime joined = HMSFToTime(static_cast<std::uint32_t>(hours), static_cast<std::uint32_t>(minutes),
                                       static_cast<std::uint32_t>(seconds), frames, negative, inRate, inMode);
    return {true, WithOffset(joined, negative, inRate, inFlags)};
}

// An integer read as a stream reads one: white space, an optional sign, digits up to the first other
// character; no digits give 0, a value beyond int64 is malformed.
bool ReadInteger(std::u16string_view inText, std::int64_t& outValue) {
    std::size_t i = 0;
    while (i < inText.size() && (inText[i] == u' ' || (inText[i] >= u'\t' && inText[i] <= u'\r'))) ++i;
    bool negative = false;
    if (i < inText.size() && (inText[i] == u'-' || inText[i] == u'+')) negative = inText[i++] == u'-';
    __int128 value = 0;
    for (; i < inText.size() && IsDigit(inText[i]); ++i) {
        value = value * 10 + (inText[i] - u'0');
        if (value > static_cast<__int128>(INT64_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value > INT64_MAX || value < INT64_MIN) return false;
    outValue = static_cast<std::int64_t>(value);
    return true;
}

Expected ReferenceFeetFrames(std::u16string_view inText, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags) {
    bool negative = false;
    if (inText.front() == u'-' || inText.front() == u'+') {
        negative = inText.front() == u'-';
        inText.remove_prefix(1);
    }
    const auto isSeparator = [](char16_t c) { return IsFieldSeparator(c) || c == u'+'; };
    const auto separators = std::count_if(inText.begin(), inText.end(), isSeparator);
    if (separators > 1) return kMalformed;
    std::u16string_view feet, frames;
    if (separators == 1) {
        const std::size_t at = static_cast<std::size_t>(std::find_if(inText.begin(), inText.end(), isSeparator) - inText.begin());
        feet = inText.substr(0, at);
        frames = inText.substr(at + 1);
    } else if (inText.size() > 2) {
        feet = inText.substr(0, inText.size() - 2);
        frames = inText.substr(inText.size() - 2);
    } else {
        frames = inText;
    }
    std::int64_t feetValue = 0, frameValue = 0;
    if (!ReadInteger(feet, feetValue) || !ReadInteger(frames, frameValue)) return kMalformed;
    if (negative) {
        feetValue = Wrap(0u - static_cast<std::uint64_t>(feetValue));
        frameValue = Wrap(0u - static_cast<std::uint64_t>(frameValue));
    }
    // The frame count is a 32-bit number: a count beyond it is malformed.
    const std::int64_t perFoot = inMode == kTimeDisplay_16mmFeetFrames ? 40 : 16;
    const auto in32 = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (!in32(feetValue) || !in32(frameValue) || !in32(perFoot * feetValue + frameValue)) return kMalformed;
    const std::int64_t count = perFoot * feetValue + frameValue;
    return {true, WithOffset(TickTime(Times(count, inRate.GetTicksPerFrame())), negative, inRate, inFlags)};
}

Expected ReferenceParse(const kivcore::UTF16String& inText, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags) {
    if (inText.empty()) return {true, kTime_Zero};
    const TimeDisplay mode = Resolve(inMode, inRate);
    const std::u16string_view text(inText.data(), inText.size());
    return mode == kTimeDisplay_16mmFeetFrames || mode == kTimeDisplay_35mmFeetFrames
               ? ReferenceFeetFrames(text, inRate, mode, inFlags)
               : ReferenceHMSF(text, inRate, mode, inFlags);
}

// The formatter's definition, on the fields that the public TimeToHMSF gives.
std::u16string ReferenceFormat(TickTime inTime, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags) {
    const TimeDisplay mode = Resolve(inMode, inRate);
    if ((inFlags & kTimecodeFlag_OneFrameOffset) != 0 && inRate.IsRate()) inTime -= TickTime(inRate.GetTicksPerFrame());
    const bool sign = (inFlags & kTimecodeFlag_ShowSign) != 0, trim = (inFlags & kTimecodeFlag_TrimLeadingZeros) != 0;
    const auto decimal = [](auto inValue) {
        const std::string digits = std::to_string(inValue);
        return std::u16string(digits.begin(), digits.end());
    };
    const auto padded = [&](std::uint64_t inValue, bool inPad) { return (inPad && inValue < 10 ? u"0" : u"") + decimal(inValue); };

    std::u16string text;
    if (sign && inTime > kTime_Zero) text += u'+';
    if (mode == kTimeDisplay_Frames) return text + decimal(inTime.ToFrame64(inRate));
    if (mode == kTimeDisplay_16mmFeetFrames || mode == kTimeDisplay_35mmFeetFrames) {
        const std::int64_t perFoot = mode == kTimeDisplay_16mmFeetFrames ? 40 : 16;
        const std::int64_t n = inTime.ToFrame64(inRate);
        std::int64_t feet = n / perFoot, frames = n % perFoot;
        if (inTime < kTime_Zero) {
            feet = -feet;
            frames = -frames;
            text += u'-';
        }
        return text + decimal(feet) + u'+' + (frames < 10 ? u"0" : u"") + decimal(frames);
    }
    if (sign && inTime < kTime_Zero) text += u'-';
    std::uint32_t h = 0, m = 0, sec = 0;
    std::uint64_t f = 0;
    bool negative = false;
    TimeToHMSF(h, m, sec, f, negative, inTime, inRate, mode);
    const char16_t separator = IsTimeDisplayDropFrame(mode) ? u';' : u':';
    bool written = false;
    if ((inFlags & kTimecodeFlag_NoHours) == 0) {
        if (!sign && negative) h = 23 - h;
        if (h != 0 || !trim) {
            text += padded(h, !trim) + separator;
            written = true;
        }
    }
    if (m != 0 || !trim || written) {
        text += padded(m, !trim || written) + separator;
        written = true;
    }
    text += padded(sec, !trim || written) + (mode == kTimeDisplay_Milliseconds ? u'.' : separator);
    // The frame field: as many digits as the mode's whole frames per second has, between 2 and 5.
    const FrameRate modeRate = GetFrameRateForTimeDisplay(mode, inRate);
    const std::int64_t fps = modeRate == kFrameRate_VideoNTSC      ? 30
                             : modeRate == kFrameRate_VideoNTSC_HD ? 60
                             : modeRate == kFrameRate_23976        ? 24
                             : modeRate.GetTicksPerFrame() == 0    ? 0
                                                                   : kTicksPerSecond / modeRate.GetTicksPerFrame();
    const std::size_t width = fps <= 10 ? 0 : fps < 110 ? 2 : fps < 1100 ? 3 : fps < 11000 ? 4 : fps < 110000 ? 5 : 0;
    const std::u16string frames = decimal(f);
    return text + std::u16string(frames.size() < width ? width - frames.size() : 0, u'0') + frames;
}

// ---- Properties ---------------------------------------------------------------------------------

void CheckText(const kivcore::UTF16String& inText) {
    KIVMT_FUZZ_CHECK(!inText.empty() && inText.size() <= kMaxTextLength);
    KIVMT_FUZZ_CHECK(std::all_of(inText.begin(), inText.end(), [](char16_t c) { return c > u' ' && c < 0x7F; }));
}

// A parse that succeeds in a fixed-rate mode with a result in [0, 24 h) on one of the mode's frames:
// formatting the result with the same flags (those that lose nothing) and parsing again gives it
// back. The one-frame offset takes part when the caller's rate runs forward: the formatter shows the
// frame before, which the parser adds again.
void ParseFormatParse(const kivcore::UTF16String& inText, TickTime inParsed, FrameRate inRate, TimeDisplay inMode,
                      std::uint32_t inFlags) {
    const detail::TimeDisplayRow* row = FixedRow(Resolve(inMode, inRate));
    if (row == nullptr) return;
    if (inParsed == kTime_Invalid || inParsed < kTime_Zero || inParsed.GetTicks() >= kDay) return;
    std::uint32_t flags = inFlags & kLosslessFlags;
    TickTime shown = inParsed;
    if ((inFlags & kTimecodeFlag_OneFrameOffset) != 0 && inRate.IsRate()) {
        // A frame of a backward rate moves the result toward zero; no text shows that.
        if (inRate.GetTicksPerFrame() < 0) return;
        flags |= kTimecodeFlag_OneFrameOffset;
        shown -= TickTime(inRate.GetTicksPerFrame());
    }
    // A frame count after a leading separator (";12") counts frames of the caller's rate, which the
    // mode need not be able to show: only times on one of its frames have a text of their own.
    if (shown < kTime_Zero || shown.GetTicks() % row->mTicksPerFrame != 0) return;
    if (shown.GetTicks() < LabelHour(*row)) flags |= inFlags & kTimecodeFlag_NoHours;
    const kivcore::UTF16String text = TimeToTimecode(inParsed, inRate, inMode, flags);
    CheckText(text);
    const TickTime again = TimecodeToTime(text, inRate, inMode, flags);
    if (again != inParsed) {
        std::fprintf(stderr, "mode %d, rate %lld, flags %u: text", static_cast<int>(inMode),
                     static_cast<long long>(inRate.GetTicksPerFrame()), inFlags);
        for (const char16_t c : inText) std::fprintf(stderr, " %04x", static_cast<unsigned>(c));
        std::fprintf(stderr, " parsed to %lld; with flags %u it formats as", static_cast<long long>(inParsed.GetTicks()), flags);
        for (const char16_t c : text) std::fprintf(stderr, "%c", static_cast<char>(c));
        std::fprintf(stderr, ", which parses to %lld\n", static_cast<long long>(again.GetTicks()));
    }
    KIVMT_FUZZ_CHECK(again == inParsed);
}

// At a fixed-rate mode's own rate its timecode format reads every text as the mode does, flags and
// all. (Milliseconds have no named format; they count in 1000 labels a second at their rate.)
void ModeAndFormatAgree(const kivcore::UTF16String& inText, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags) {
    const TimeDisplay mode = Resolve(inMode, inRate);
    const detail::TimeDisplayRow* row = FixedRow(mode);
    if (row == nullptr) return;
    TimecodeFormat format{kFrameRate_Video1000, 1000, 0};
    if (mode != kTimeDisplay_Milliseconds) KIVMT_FUZZ_CHECK(GetTimecodeFormatForTimeDisplay(mode, format));
    const FrameRate rate(row->mTicksPerFrame);
    KIVMT_FUZZ_CHECK(TimecodeToTime(std::u16string_view(inText.data(), inText.size()), format, inFlags) ==
                     TimecodeToTime(inText, rate, mode, inFlags));
}

// Any time formats to short ASCII text that parses without harm. In a fixed-rate mode the text is
// valid, and a frame time of the day comes back exactly.
void FormatParse(TickTime inTime, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags) {
    const kivcore::UTF16String text = TimeToTimecode(inTime, inRate, inMode, inFlags);
    CheckText(text);
    KIVMT_FUZZ_CHECK(std::u16string_view(text.data(), text.size()) == ReferenceFormat(inTime, inRate, inMode, inFlags));
    const detail::TimeDisplayRow* row = FixedRow(Resolve(inMode, inRate));
    const std::uint32_t noOffset = inFlags & ~kTimecodeFlag_OneFrameOffset;
    const TickTime parsed = TimecodeToTime(TimeToTimecode(inTime, inRate, inMode, noOffset), inRate, inMode, noOffset);
    if (row == nullptr) return;
    KIVMT_FUZZ_CHECK(parsed != kTime_Invalid);

    const std::int64_t frame = row->mTicksPerFrame;
    const auto magnitude = kivmediatypes::detail::UnsignedAbs(inTime.GetTicks());
    const TickTime t(static_cast<std::int64_t>(magnitude % static_cast<std::uint64_t>(LabelDay(*row))) / frame * frame);
    std::uint32_t flags = inFlags & kLosslessFlags;
    if (t.GetTicks() < LabelHour(*row)) flags |= inFlags & kTimecodeFlag_NoHours;
    const kivcore::UTF16String label = TimeToTimecode(t, inRate, inMode, flags);
    CheckText(label);
    KIVMT_FUZZ_CHECK(TimecodeToTime(label, inRate, inMode, flags) == t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    const FrameRate rate = kivmt::fuzz::TakeRate(in);
    const TimeDisplay mode = kivmt::fuzz::TakeMode(in);
    const std::uint32_t flags = in.Take<std::uint32_t>();
    const kivcore::UTF16String text = TakeText(in);

    const TickTime parsed = TimecodeToTime(text, rate, mode, flags);
    const Expected expected = ReferenceParse(text, rate, mode, flags);
    if (expected.mComparable) KIVMT_FUZZ_CHECK(parsed == expected.mTime);
    KIVMT_FUZZ_CHECK(TimecodeToRatioTime(text, rate, mode, flags) == TimeToRatioTime(parsed));
    ParseFormatParse(text, parsed, rate, mode, flags);
    ModeAndFormatAgree(text, rate, mode, flags);

    const TickTime time = kivmt::fuzz::TakeTime(in);
    FormatParse(time, rate, mode, flags);
    const RatioTime ratio = TimeToRatioTime(time);
    KIVMT_FUZZ_CHECK(RatioTimeToTimecode(ratio, rate, mode, flags) ==
                     TimeToTimecode(RatioTimeToTime(ratio), rate, mode, flags));
    // Every mode the enumeration names has a description, but mode 999, which names no display.
    const bool member = std::find(std::begin(kivmt::fuzz::kModeValues), std::end(kivmt::fuzz::kModeValues), mode) !=
                        std::end(kivmt::fuzz::kModeValues);
    if (member) KIVMT_FUZZ_CHECK(TimeDisplayDescription(mode).empty() == (mode == kTimeDisplay_FromFrameRate));
    KIVMT_FUZZ_CHECK(!FrameRateDescription(rate).empty());
    return 0;
}
