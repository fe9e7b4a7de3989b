// Timecode formats (SMPTE-style fields at any rate, high frame rates included), the HMSF struct forms,
// frames directly, durations, and the names users type for modes and formats.
#include <kivmediatypes/Timecode.h>

#include "TextDigits.h"
#include "TimecodeShape.h"
#include "WordList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kivmediatypes {
namespace {

using detail::HMSFFields;
using detail::TextOf;

// Any failure, whether an unusable format or text that does not parse, comes back as kTime_Invalid
// with no reason attached. The parsed fields become a time only in the last step, where the flags
// and the format's own rate are applied.
template <typename CharT>
TickTime ReadInFormat(const CharT* inBegin, const CharT* inEnd, const TimecodeFormat& inFormat, TimecodeFlags inFlags) noexcept {
    // This test comes before the shape is resolved, so empty text gives zero even when the format
    // is not usable.
    if (inBegin == inEnd) return kTime_Zero;
    const detail::TimecodeShape shape = detail::ResolveShape(inFormat);
    if (!shape.mUsable) return kTime_Invalid;
    const detail::Parsed parsed = detail::ReadInFormatShape(shape, inBegin, inEnd);
    if (!parsed.mValid) return kTime_Invalid;
    return detail::WithParseOffset(parsed, inFormat.mRate, inFlags.Get());
}

// A time's text in a format, with the flags of TimeToTimecode.
template <typename CharT>
TextOf<CharT> WriteInFormat(TickTime inTime, const TimecodeFormat& inFormat, std::uint32_t inFlags) {
    const detail::TimecodeShape shape = detail::ResolveShape(inFormat);
    // A format that is not usable writes zero fields, its sign from the time as given.
    const TickTime time = shape.mUsable ? detail::WithWriteOffset(inTime, inFormat.mRate, inFlags) : inTime;
    // The sign is taken from the same adjusted time as the fields, not from inTime, so the two
    // agree when the write offset moves the time across zero.
    return detail::WriteInFormatShape(shape, detail::SignOf<CharT>(time, inFlags, true), time, inFlags);
}

// ---- Durations --------------------------------------------------------------------------------------

// The fields of a duration in a shape that counts labels (FrameCountFields), none in a format that
// is not usable.
HMSFFields DurationFields(TickTime inDuration, const TimecodeFormat& inFormat) noexcept {
    if (!IsTimecodeFormatUsable(inFormat)) return {};
    return detail::FrameCountFields(inDuration.GetTicks(), inFormat);
}

// The call inside is qualified with detail:: because it names another function, which takes fields
// already split. This one picks the format to count in and passes on the shape's separators.
template <typename CharT>
TextOf<CharT> DurationText(TickTime inDuration, const detail::TimecodeShape& inShape, FrameRate inRate) {
    // Audio samples count the caller's rate at its whole frames per second.
    const TimecodeFormat format = inShape.mKind == detail::ShapeKind::kCallerRate ? detail::CallerRateFormat(inShape, inRate) : inShape.mFormat;
    // The frame digits are asked for at the caller's rate, since a caller-rate shape does not fix
    // the rate by itself.
    return detail::DurationText(DurationFields(inDuration, format), CharT(inShape.mSeparator), CharT(inShape.mFrameSeparator),
                                inShape.FrameDigitsAt(inRate));
}

// Shared body of the two mode overloads of DurationToTimecode. Clock-like modes go to
// DurationText; plain frame counts and feet+frames are written by the ordinary time functions with
// no flags.
template <typename CharT>
TextOf<CharT> DurationIn(TickTime inDuration, FrameRate inRate, TimeDisplay inMode) {
    const detail::TimecodeShape& shape = detail::ResolveShape(inMode, inRate);
    // Frames and feet+frames are no hours:minutes:seconds form: their text does not wrap.
    if (shape.mKind == detail::ShapeKind::kFrames || shape.mKind == detail::ShapeKind::kFeet) {
        // The public writers differ by name and return type, so the character type has to choose
        // between them at compile time. With a plain if, both returns would have to compile for
        // each CharT, and one would have the wrong string type.
        if constexpr (std::is_same_v<CharT, char16_t>) {
            return TimeToTimecode(inDuration, inRate, inMode, 0);
        } else {
            return TimeToTimecodeUTF8(inDuration, inRate, inMode, 0);
        }
    }
    return DurationText<CharT>(inDuration, shape, inRate);
}

// ---- Names ------------------------------------------------------------------------------------------

// clang-format off
constexpr auto kTimeDisplayNames = std::to_array<TimeDisplayName>({
    {"24", kTimeDisplay_24Timecode},            {"25", kTimeDisplay_25Timecode},
    {"2997drop", kTimeDisplay_2997DropTimecode}, {"drop", kTimeDisplay_2997DropTimecode},
    {"df", kTimeDisplay_2997DropTimecode},       {"2997ndf", kTimeDisplay_2997NonDropTimecode},
    {"ndf", kTimeDisplay_2997NonDropTimecode},   {"30", kTimeDisplay_30Timecode},
    {"50", kTimeDisplay_50Timecode},             {"5994drop", kTimeDisplay_5994DropTimecode},
    {"5994ndf", kTimeDisplay_5994NonDropTimecode}, {"60", kTimeDisplay_60Timecode},
    {"frames", kTimeDisplay_Frames},             {"23976", kTimeDisplay_23976Timecode},
    {"23.976", kTimeDisplay_23976Timecode},      {"16mm", kTimeDisplay_16mmFeetFrames},
    {"35mm", kTimeDisplay_35mmFeetFrames},       {"48", kTimeDisplay_48Timecode},
    {"samples", kTimeDisplay_AudioSamples},      {"ms", kTimeDisplay_Milliseconds},
    {"auto", kTimeDisplay_FromFrameRate},
});

// The format names, expanded from the named-rate rows: each named format's names in turn, slowest
// rate first. The words are copied, each zero-terminated, into one constant text.
consteval std::size_t FormatNameCount() {
    // Evaluated at compile time because the result is the size of the kTimecodeFormatNames array.
    // A row counts once for each of its words, not once per format.
    std::size_t count = 0;
    for (const detail::NamedFormatRow& row : detail::kNamedFormatRows) count += detail::WordCount(row.mNames);
    return count;
}
consteval std::size_t FormatNameTextSize() {
    std::size_t size = 0;
    for (const detail::NamedFormatRow& row : detail::kNamedFormatRows) {
        // The extra one is the terminating zero: words of 2 and 3 characters take 3 + 4 = 7 bytes.
        for (std::size_t w = 0; w < detail::WordCount(row.mNames); ++w) size += detail::Word(row.mNames, w).size() + 1;
    }
    return size;
}
// Filled in row order, then word order. kTimecodeFormatNames finds its words by walking the rows
// the same way, so the two loops must change together.
constexpr auto kFormatNameText = [] {
    std::array<char, FormatNameTextSize()> text{};
    std::size_t at = 0;
    for (const detail::NamedFormatRow& row : detail::kNamedFormatRows) {
        for (std::size_t w = 0; w < detail::WordCount(row.mNames); ++w) {
            for (const char c : detail::Word(row.mNames, w)) text[at++] = c;
            text[at++] = '\0';
        }
    }
    return text;
}();
// Each entry points into kFormatNameText instead of owning its name. That text must therefore stay
// a constant with static storage, declared before this table.
constexpr auto kTimecodeFormatNames = [] {
    std::array<TimecodeFormatName, FormatNameCount()> names{};
    std::size_t name = 0;
    std::size_t at = 0;
    for (const detail::NamedFormatRow& row : detail::kNamedFormatRows) {
        for (std::size_t w = 0; w < detail::WordCount(row.mNames); ++w) {
            names[name++] = {kFormatNameText.data() + at, row.mFormat};
            // Steps over the word and its zero, as the fill loop did: after a 2-character word at
            // 0, the next one starts at 3.
            at += detail::Word(row.mNames, w).size() + 1;
        }
    }
    return names;
}();
// clang-format on

consteval bool NamesAreUnique() {
    // The loop stops at the first difference or at the end of a, and the final comparison is true
    // only if both stand on their zero. "24" and "25" stop at '4' against '5' and differ; a name
    // that is only the start of another differs too.
    const auto same = [](const char* a, const char* b) {
        for (; *a != '\0' && *a == *b; ++a, ++b) {}
        return *a == *b;
    };
    // Each table is checked by itself, so a mode and a format may share a name. Within one table a
    // duplicate could never be found, because the lookups return the first match.
    for (std::size_t i = 0; i < kTimeDisplayNames.size(); ++i) {
        for (std::size_t j = i + 1; j < kTimeDisplayNames.size(); ++j) {
            if (same(kTimeDisplayNames[i].mName, kTimeDisplayNames[j].mName)) return false;
        }
    }
    for (std::size_t i = 0; i < kTimecodeFormatNames.size(); ++i) {
        for (std::size_t j = i + 1; j < kTimecodeFormatNames.size(); ++j) {
            if (same(kTimecodeFormatNames[i].mName, kTimecodeFormatNames[j].mName)) return false;
        }
    }
    return true;
}
static_assert(NamesAreUnique());

// Every named format has a name, and every mode of the enumeration.
consteval bool EveryValueIsNamed() {
    for (const TimecodeFormat& f : detail::kNamedTimecodeFormats) {
        bool named = false;
        for (const TimecodeFormatName& n : kTimecodeFormatNames) named = named || n.mFormat == f;
        if (!named) return false;
    }
    for (const detail::TimeDisplayRow& row : detail::kTimeDisplayRows) {
        bool named = false;
        for (const TimeDisplayName& n : kTimeDisplayNames) named = named || n.mMode == row.mMode;
        if (!named) return false;
    }
    return true;
}
// Adding a mode row without a name in kTimeDisplayNames stops the build here.
static_assert(EveryValueIsNamed());

// Only the typed text goes through LowerAscii, so table names have to be stored in lower case to
// be found.
bool SameName(std::string_view inText, const char* inName) noexcept {
    std::size_t i = 0;
    for (; i < inText.size(); ++i) {
        // The terminator is tested first because inText may itself contain a zero character. For
        // "24" followed by a zero, the two zeros would otherwise compare equal and the next step
        // would read past the end of inName.
        if (inName[i] == '\0' || detail::LowerAscii(inText[i]) != inName[i]) return false;
    }
    // Refuses text that is only the start of a name: "29" matches two characters of "2997drop",
    // but the next one is '9', not the end.
    return inName[i] == '\0';
}

}  // namespace

// ---- Formats ----------------------------------------------------------------------------------------

kivcore::UTF16String TimeToTimecode(TickTime inTime, const TimecodeFormat& inFormat, TimecodeFlags inFlags) {
    // The character type is spelled out because it appears only in the return type and cannot be
    // deduced from the arguments.
    return WriteInFormat<char16_t>(inTime, inFormat, inFlags.Get());
}
std::string TimeToTimecodeUTF8(TickTime inTime, const TimecodeFormat& inFormat, TimecodeFlags inFlags) {
    return WriteInFormat<char>(inTime, inFormat, inFlags.Get());
}

TickTime TimecodeToTime(Text16Argument inText, const TimecodeFormat& inFormat, TimecodeFlags inFlags) {
    // Here the pointer type selects the template, so both text widths share one reader and the
    // text is read in place.
    return ReadInFormat(inText.data(), inText.data() + inText.size(), inFormat, inFlags);
}
TickTime TimecodeToTime(Text8Argument inText, const TimecodeFormat& inFormat, TimecodeFlags inFlags) {
    return ReadInFormat(inText.data(), inText.data() + inText.size(), inFormat, inFlags);
}

// ---- Frames directly --------------------------------------------------------------------------------

kivcore::UTF16String FrameToTimecode(std::int64_t inFrame, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    // The frame number becomes ticks at the caller's rate, whatever rate the mode counts in. The
    // product is not checked, so a frame number too large for 64-bit ticks is not reported.
    return TimeToTimecode(TickTime(detail::WrapMul(inFrame, inRate.GetTicksPerFrame())), inRate, inMode, inFlags);
}
std::string FrameToTimecodeUTF8(std::int64_t inFrame, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToTimecodeUTF8(TickTime(detail::WrapMul(inFrame, inRate.GetTicksPerFrame())), inRate, inMode, inFlags);
}
kivcore::UTF16String FrameToTimecode(std::int64_t inFrame, const TimecodeFormat& inFormat, TimecodeFlags inFlags) {
    // With a format there is no separate rate argument: the frame number is counted at the
    // format's own rate.
    return TimeToTimecode(TickTime(detail::WrapMul(inFrame, inFormat.mRate.GetTicksPerFrame())), inFormat, inFlags);
}
std::string FrameToTimecodeUTF8(std::int64_t inFrame, const TimecodeFormat& inFormat, TimecodeFlags inFlags) {
    return TimeToTimecodeUTF8(TickTime(detail::WrapMul(inFrame, inFormat.mRate.GetTicksPerFrame())), inFormat, inFlags);
}

// ---- Durations --------------------------------------------------------------------------------------

kivcore::UTF16String DurationToTimecode(TickTime inDuration, FrameRate inRate, TimeDisplay inMode) {
    return DurationIn<char16_t>(inDuration, inRate, inMode);
}
std::string DurationToTimecodeUTF8(TickTime inDuration, FrameRate inRate, TimeDisplay inMode) {
    return DurationIn<char>(inDuration, inRate, inMode);
}
kivcore::UTF16String DurationToTimecode(TickTime inDuration, const TimecodeFormat& inFormat) {
    // No branch for frames or feet is taken here, unlike in DurationIn: a format goes straight to
    // the field form.
    return DurationText<char16_t>(inDuration, detail::ResolveShape(inFormat), inFormat.mRate);
}
std::string DurationToTimecodeUTF8(TickTime inDuration, const TimecodeFormat& inFormat) {
    return DurationText<char>(inDuration, detail::ResolveShape(inFormat), inFormat.mRate);
}

// ---- Names ------------------------------------------------------------------------------------------

std::span<const TimeDisplayName> TimeDisplayNames() noexcept { return kTimeDisplayNames; }
// The span views a constant table, so callers may keep it, and the name pointers in it, for the
// life of the program.
std::span<const TimecodeFormatName> TimecodeFormatNames() noexcept { return kTimecodeFormatNames; }

// Where a mode has several names, the first in the table is its canonical one, so row order
// matters: kTimeDisplay_2997DropTimecode gives "2997drop", not "drop" or "df".
std::string_view GetTimeDisplayName(TimeDisplay inMode) noexcept {
    for (const TimeDisplayName& n : kTimeDisplayNames) {
        if (n.mMode == inMode) return n.mName;
    }
    return {};
}

std::string_view GetTimecodeFormatName(const TimecodeFormat& inFormat) noexcept {
    for (const TimecodeFormatName& n : kTimecodeFormatNames) {
        if (n.mFormat == inFormat) return n.mName;
    }
    // Reached for a format equal to none of the named ones, such as a custom one; callers must
    // expect an empty view.
    return {};
}

// outMode is written only on success, so a caller can preset a default and keep it when the name
// is unknown.
bool FindTimeDisplayByName(std::string_view inName, TimeDisplay& outMode) noexcept {
    for (const TimeDisplayName& n : kTimeDisplayNames) {
        if (SameName(inName, n.mName)) {
            outMode = n.mMode;
            return true;
        }
    }
    return false;
}

// Searches the format names only; a name found solely in the mode table gives false and leaves
// outFormat as it was.
bool FindTimecodeFormatByName(std::string_view inName, TimecodeFormat& outFormat) noexcept {
    for (const TimecodeFormatName& n : kTimecodeFormatNames) {
        if (SameName(inName, n.mName)) {
            outFormat = n.mFormat;
            return true;
        }
    }
    return false;
}

}  // namespace kivmediatypes
