// Timecode text: arbitrary UTF-16 text, any display mode (members, 999 and values outside the
// enumeration), any flag word and any rate through parsing and formatting, checking that
//   - in the modes with labels of their own, the split into hours, minutes, seconds and frames and the
//     join back give what plain integer arithmetic of the label layout, written out below, gives
//     (TimeToHMSF and HMSFToTime are checked against it, not trusted);
//   - parsing gives what its definition, written out plainly below, gives;
//   - the rational forms agree with the tick forms;
//   - formatting gives what its definition gives on the fields of that split: short ASCII text, which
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
using I128 = kivmt::fuzz::Int128;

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

// ---- Split and join by the label layout, written out plainly ------------------------------------
//
// The modes with a rate of their own, each with its frame duration and its labels: frames per second
// as they are counted (30 for 29.97, 24 for 23.976) and, in drop-frame, the labels skipped at the start
// of each minute that is not a tenth. Hours wrap at 24.

struct LabelLayout {
    TimeDisplay mMode;
    std::int64_t mFrameTicks;
    std::uint64_t mFps, mDropped;
    std::uint64_t DroppingMinute() const { return 60 * mFps - mDropped; }     // 1798 at 29.97
    std::uint64_t TenMinutes() const { return 60 * mFps + 9 * DroppingMinute(); }  // 17982
    std::uint64_t Hour() const { return 6 * TenMinutes(); }                     // 107892
};

constexpr LabelLayout kLayouts[] = {
    {kTimeDisplay_24Timecode, 10584000000, 24, 0},        {kTimeDisplay_25Timecode, 10160640000, 25, 0},
    {kTimeDisplay_2997DropTimecode, 8475667200, 30, 2},   {kTimeDisplay_2997NonDropTimecode, 8475667200, 30, 0},
    {kTimeDisplay_30Timecode, 8467200000, 30, 0},         {kTimeDisplay_50Timecode, 5080320000, 50, 0},
    {kTimeDisplay_5994DropTimecode, 4237833600, 60, 4},   {kTimeDisplay_5994NonDropTimecode, 4237833600, 60, 0},
    {kTimeDisplay_60Timecode, 4233600000, 60, 0},         {kTimeDisplay_23976Timecode, 10594584000, 24, 0},
    {kTimeDisplay_48Timecode, 5292000000, 48, 0},         {kTimeDisplay_Milliseconds, 254016000, 1000, 0},
};

const LabelLayout* LayoutOf(TimeDisplay inMode) {
    const auto* layout = std::find_if(std::begin(kLayouts), std::end(kLayouts), [&](const LabelLayout& l) { return l.mMode == inMode; });
    return layout == std::end(kLayouts) ? nullptr : layout;
}

struct Fields {
    std::uint32_t mHours = 0, mMinutes = 0, mSeconds = 0;
    std::uint64_t mFrames = 0;
    bool mNegative = false;
    friend bool operator==(const Fields&, const Fields&) = default;
};

std::int64_t Wrap(std::uint64_t inValue) { return static_cast<std::int64_t>(inValue); }

// Whole frames of a duration in a time, toward zero (the one quotient beyond 64 bits wraps).
std::int64_t FrameCount(std::int64_t inTicks, std::int64_t inFrameTicks) {
    return Wrap(static_cast<std::uint64_t>(I128(inTicks) / I128(inFrameTicks)));
}

// The split of a fixed-rate mode: the frame count's magnitude as hours, minutes, seconds and frames
// of the labels. The sign is the time's in drop-frame, the count's in the other modes (a time less
// than a frame before zero shows no sign there).
Fields ReferenceSplit(TickTime inTime, const LabelLayout& inLayout) {
    Fields out;
    const std::int64_t count = FrameCount(inTime.GetTicks(), inLayout.mFrameTicks);
    out.mNegative = inLayout.mDropped != 0 ? inTime < kTime_Zero : count < 0;
    std::uint64_t n = kivmediatypes::detail::UnsignedAbs(count);
    std::uint64_t hours = 0, minutes = 0;
    if (inLayout.mDropped != 0) {
        hours = n / inLayout.Hour();
        n %= inLayout.Hour();
        minutes = 10 * (n / inLayout.TenMinutes());
        n %= inLayout.TenMinutes();
        if (n >= 60 * inLayout.mFps) {
            // Past a tenth minute: the whole dropping minutes, and the label position within the last,
            // where the first frame of a dropping minute sits at label 02 (04).
            const std::uint64_t k = (n - 60 * inLayout.mFps) / inLayout.DroppingMinute() + 1;
            minutes += k;
            n -= inLayout.DroppingMinute() * k;
        }
    } else {
        hours = n / (3600 * inLayout.mFps);
        n %= 3600 * inLayout.mFps;
        minutes = n / (60 * inLayout.mFps);
        n %= 60 * inLayout.mFps;
    }
    out.mHours = static_cast<std::uint32_t>(hours % 24);
    out.mMinutes = static_cast<std::uint32_t>(minutes);
    out.mSeconds = static_cast<std::uint32_t>(n / inLayout.mFps);
    out.mFrames = n % inLayout.mFps;
    return out;
}

// The join of a fixed-rate mode: frames beyond its true rate (beyond its whole frames per second)
// carried into seconds by its labels per second, all seconds taken within the day, then the frame
// number of the labels times the frame duration, wrapping, and negated for a negative sign.
TickTime ReferenceJoin(const Fields& inFields, const LabelLayout& inLayout) {
    const std::uint64_t whole = static_cast<std::uint64_t>(kTicksPerSecond / inLayout.mFrameTicks);
    std::uint64_t frames = inFields.mFrames, carried = 0;
    if (frames > whole) {
        carried = frames / inLayout.mFps;
        frames %= inLayout.mFps;
    }
    const std::uint64_t second = (std::uint64_t{inFields.mHours} * 3600 + std::uint64_t{inFields.mMinutes} * 60 +
                                  inFields.mSeconds + carried % 86400) % 86400;
    const std::uint64_t h = second / 3600, m = second / 60 % 60, s = second % 60;
    std::uint64_t n = 0;
    if (inLayout.mDropped == 0) {
        n = second * inLayout.mFps + frames;
    } else {
        n = h * inLayout.Hour() + m / 10 * inLayout.TenMinutes();
        if (m % 10 == 0) {
            n += s * inLayout.mFps + frames;
        } else {
            n += (m % 10 - 1) * inLayout.DroppingMinute() + 60 * inLayout.mFps;  // the minute's first frame, label 02 (04)
            if (s > 0) n += (s - 1) * inLayout.mFps + (inLayout.mFps - inLayout.mDropped) + frames;
            else if (frames > 0) n += frames - inLayout.mDropped;                // 01 (to 03): the frames before it
        }
    }
    const std::uint64_t magnitude = n * static_cast<std::uint64_t>(inLayout.mFrameTicks);
    return TickTime(Wrap(inFields.mNegative ? 0u - magnitude : magnitude));
}

// ---- The parser's definition, written out plainly ----------------------------------------------
//
// Field splitting, signs, separators and the one run of digits are followed step by step here; the
// fields are then joined by the join above. Fields of hours, minutes or seconds from 2^32 on are
// beyond the supported input (no answer is expected).

struct Expected {
    bool mComparable;
    TickTime mTime;
};

constexpr Expected kMalformed = {true, kTime_Invalid};
constexpr Expected kNotComparable = {false, kTime_Zero};

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsFieldSeparator(char16_t c) { return c == u':' || c == u';' || c == u'.'; }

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
    // The modes with labels of their own join by their layout; the modes at the caller's rate (audio
    // samples) and values that are no mode by the public HMSFToTime.
    const Fields labels{static_cast<std::uint32_t>(hours), static_cast<std::uint32_t>(minutes),
                        static_cast<std::uint32_t>(seconds), frames, negative};
    const LabelLayout* layout = LayoutOf(inMode);
    const TickTime joined = layout != nullptr ? ReferenceJoin(labels, *layout)
                                              : HMSFToTime(labels.mHours, labels.mMinutes, labels.mSeconds, labels.mFrames,
                                                           labels.mNegative, inRate, inMode);
    return {true, WithOffset(joined, negative, inRate, inFlags)};
}

// An integer read as a stream reads one: white space, an optional sign, digits up to the first other
// character; no digits give 0, a value beyond int64 is malformed.
bool ReadInteger(std::u16string_view inText, std::int64_t& outValue) {
    std::size_t i = 0;
    while (i < inText.size() && (inText[i] == u' ' || (inText[i] >= u'\t' && inText[i] <= u'\r'))) ++i;
    bool negative = false;
    if (i < inText.size() && (inText[i] == u'-' || inText[i] == u'+')) negative = inText[i++] == u'-';
    I128 value = 0;
    for (; i < inText.size() && IsDigit(inText[i]); ++i) {
        value = value * 10 + (inText[i] - u'0');
        if (value > I128(INT64_MAX) + 1) return false;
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

// The formatter's definition, on the fields of the split above.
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
    // The label layout's split in the modes with labels of their own, the public TimeToHMSF in the others.
    Fields split;
    if (const LabelLayout* layout = LayoutOf(mode)) {
        split = ReferenceSplit(inTime, *layout);
    } else {
        TimeToHMSF(split.mHours, split.mMinutes, split.mSeconds, split.mFrames, split.mNegative, inTime, inRate, mode);
    }
    std::uint32_t h = split.mHours;
    const std::uint32_t m = split.mMinutes, sec = split.mSeconds;
    const std::uint64_t f = split.mFrames;
    const bool negative = split.mNegative;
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

    // The split and the join themselves, in the modes with labels of their own: the split of the time
    // above, and the join of any fields, small ones (where carries and drop-frame labels show) often.
    if (const LabelLayout* layout = LayoutOf(Resolve(mode, rate))) {
        Fields split;
        TimeToHMSF(split.mHours, split.mMinutes, split.mSeconds, split.mFrames, split.mNegative, time, rate, layout->mMode);
        KIVMT_FUZZ_CHECK(split == ReferenceSplit(time, *layout));
        const auto take32 = [&] { return in.Bool() ? std::uint32_t{in.Take<std::uint8_t>()} : in.Take<std::uint32_t>(); };
        Fields fields;
        fields.mHours = take32();
        fields.mMinutes = take32();
        fields.mSeconds = take32();
        fields.mFrames = in.Bool() ? std::uint64_t{in.Take<std::uint16_t>()} : in.Take<std::uint64_t>();
        fields.mNegative = in.Bool();
        KIVMT_FUZZ_CHECK(HMSFToTime(fields.mHours, fields.mMinutes, fields.mSeconds, fields.mFrames, fields.mNegative, rate,
                                    layout->mMode) == ReferenceJoin(fields, *layout));
    }
    return 0;
}
