// Timecode text: arbitrary UTF-16 text, any display mode (members, 999 and values outside the
// enumeration), any flag word and any rate through parsing and formatting, checking that
//   - the rational forms agree with the tick forms;
//   - formatting gives short ASCII text, which parses back (to a valid time in the fixed-rate modes);
//   - in a fixed-rate mode, a parse giving a time in [0, 24 h) formats to a text that parses back to
//     the same time, and every frame time of the day formats to a text that parses back to it.
#include "FuzzInput.h"
#include "TimeValues.h"

#include <kivmediatypes/kivmediatypes.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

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

// Any time formats to short ASCII text that parses without harm. In a fixed-rate mode the text is
// valid, and a frame time of the day comes back exactly.
void FormatParse(TickTime inTime, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags) {
    const kivcore::UTF16String text = TimeToTimecode(inTime, inRate, inMode, inFlags);
    CheckText(text);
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
    if (text.empty()) KIVMT_FUZZ_CHECK(parsed == kTime_Zero);
    KIVMT_FUZZ_CHECK(TimecodeToRatioTime(text, rate, mode, flags) == TimeToRatioTime(parsed));
    ParseFormatParse(text, parsed, rate, mode, flags);

    const TickTime time = kivmt::fuzz::TakeTime(in);
    FormatParse(time, rate, mode, flags);
    const RatioTime ratio = TimeToRatioTime(time);
    KIVMT_FUZZ_CHECK(RatioTimeToTimecode(ratio, rate, mode, flags) ==
                     TimeToTimecode(RatioTimeToTime(ratio), rate, mode, flags));
    // Descriptions of modes and flags join here when the description family lands.
    return 0;
}
