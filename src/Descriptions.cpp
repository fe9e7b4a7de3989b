// The descriptions of time and video values, the PixelFormat stream operators and the key catalogue.
#include <kivmediatypes/Descriptions.h>

#include "DescriptionKeyTable.h"
#include "DescriptionText.h"

#include <kivcore/Strings.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kivmediatypes {
namespace {

using detail::KeyUse;
using detail::Localize;
using detail::NumberText;
using kivcore::UTF16String;
using kivcore::utility::ReplaceInString;

// ---- Keys -----------------------------------------------------------------------------------------

constexpr auto kFieldTypeKeys = detail::DescriptionKeysByValue<6>(KeyUse::kFieldType, kFieldType_Invalid);
// Slot 0 is the key of kRenderQuality_Draft, so a lookup must hand KeyOfValue that same value as
// its first.
constexpr auto kRenderQualityKeys = detail::DescriptionKeysByValue<5>(KeyUse::kRenderQuality, kRenderQuality_Draft);
// Modes 100 to 201; the values in between have no key.
constexpr auto kTimeDisplayKeys = detail::DescriptionKeysByValue<kTimeDisplay_Milliseconds - kTimeDisplay_24Timecode + 1>(
    KeyUse::kTimeDisplay, kTimeDisplay_24Timecode);

// Resolved at compile time. FrameRateDescription picks one of the two by the length of a frame.
constexpr const char* kVideoRateKey = detail::DescriptionKeyOf(KeyUse::kFrameRate, detail::kRateKey_Video);
constexpr const char* kAudioRateKey = detail::DescriptionKeyOf(KeyUse::kFrameRate, detail::kRateKey_Audio);

// Slot i belongs to kNamedPixelAspectRatios[i]. PixelAspectRatioDescription uses one index for
// both tables, so their order must stay the same.
constexpr auto kNamedRatioKeys =
    detail::DescriptionKeysByValue<detail::kNamedPixelAspectRatios.size()>(KeyUse::kPixelAspectRatio, 0);
constexpr const char* kOtherRatioKey = detail::DescriptionKeyOf(KeyUse::kPixelAspectRatio, detail::kRatioKey_Other);

// These four share KeyUse::kPixelFormat with the fixed-format codes below, so their ids must not
// coincide with a code that has a key of its own.
constexpr const char* kAnyFormatKey = detail::DescriptionKeyOf(KeyUse::kPixelFormat, detail::kFormatKey_Any);
constexpr const char* kCustomFormatKey = detail::DescriptionKeyOf(KeyUse::kPixelFormat, detail::kFormatKey_Custom);
constexpr const char* kUnknownFormatKey = detail::DescriptionKeyOf(KeyUse::kPixelFormat, detail::kFormatKey_Unknown);
constexpr const char* kLinearKey = detail::DescriptionKeyOf(KeyUse::kPixelFormat, detail::kFormatKey_Linear);
// By fixed-format code: the planar names 9 to 12 and the unknown compressed format 15.
constexpr auto kFixedFormatKeys = detail::DescriptionKeysByValue<16>(KeyUse::kPixelFormat, 0);

constexpr const char* kSizeKey = detail::DescriptionKeyOf(KeyUse::kVideoFrameSize, detail::kSizeKey_WithoutRatio);
constexpr const char* kSizeWithRatioKey = detail::DescriptionKeyOf(KeyUse::kVideoFrameSize, detail::kSizeKey_WithRatio);

// Both ends count. Run only by the static_asserts below, it turns a missing key into a build error
// instead of an empty or null lookup at run time.
consteval bool EveryValueHasAKey(KeyUse inUse, std::int32_t inFirst, std::int32_t inLast) {
    for (std::int32_t v = inFirst; v <= inLast; ++v) {
        if (!detail::HasDescriptionKey(inUse, v)) return false;
    }
    return true;
}
static_assert(EveryValueHasAKey(KeyUse::kFieldType, kFieldType_Invalid, kFieldType_Any));
static_assert(EveryValueHasAKey(KeyUse::kRenderQuality, kRenderQuality_Draft, kRenderQuality_Max));
static_assert(EveryValueHasAKey(KeyUse::kPixelAspectRatio, 0, detail::kNamedPixelAspectRatios.size() - 1));
// PixelFormatDescription hands the keys of these codes to Localize without a null test, so their
// slots must be filled. Other slots of kFixedFormatKeys may stay null.
static_assert(EveryValueHasAKey(KeyUse::kPixelFormat, kPixelFormatFixedFormat_MPEG2FieldPlanar,
                                kPixelFormatFixedFormat_MPEG4FramePlanar) &&
              EveryValueHasAKey(KeyUse::kPixelFormat, kPixelFormatFixedFormat_UnknownCompressed,
                                kPixelFormatFixedFormat_UnknownCompressed));

// The key of inValue in keys that start at inFirst; nullptr outside them.
template <std::size_t N>
constexpr const char* KeyOfValue(const std::array<const char*, N>& inKeys, std::int64_t inValue, std::int64_t inFirst) {
    // Subtracting in 64 bits keeps extreme 32-bit values from overflowing. With the time displays,
    // 100 gives index 0 and 201 gives 101, the last of 102 slots; 202 gives 102 and so nullptr, as
    // does 99 with index -1.
    const std::int64_t index = inValue - inFirst;
    return index >= 0 && index < static_cast<std::int64_t>(N) ? inKeys[static_cast<std::size_t>(index)] : nullptr;
}

// A null key stands for a value without a description: the result is empty and the localizer is
// not asked.
UTF16String LocalizeOrEmpty(const char* inKey) { return inKey != nullptr ? Localize(inKey) : UTF16String(); }

// ---- Pixel formats --------------------------------------------------------------------------------

// The FourCC's bytes from the most significant one down, up to the first zero byte: 0x6362615F,
// whose characters in FourCC order are "_abc", reads "cba_".
UTF16String FourCCText(std::uint32_t inFourCC) {
    // Holds no terminator; count alone carries the length.
    char bytes[4];
    std::size_t count = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto byte = static_cast<char>((inFourCC >> shift) & 0xFFu);
        // Stops at the first zero rather than skipping it: 0x64760000 reads "dv", while a code
        // whose top byte is zero gives empty text whatever follows.
        if (byte == '\0') break;
        bytes[count++] = byte;
    }
    return kivcore::utility::AsciiToUTF16(bytes, count);
}

// The fixed ASCII names of the DV formats, by fixed-format code 1 to 8.
constexpr std::array<std::string_view, 8> kDVNames = {
    "NTSC DV",             "PAL DV",             "NTSC DV 100 (720p)", "PAL DV 100 (720p)",
    "NTSC DV 100 (1080i)", "PAL DV 100 (1080i)", "NTSC DV 50",         "PAL DV 50",
};
// Codes start at 1 and the table at 0, so the last code must equal the number of names. A name
// added or dropped without its code stops the build.
static_assert(kDVNames.size() == kPixelFormatFixedFormat_PALDV50);

// Indexed directly by mDepth, which must stay below 8. Codes 6 and 7 have no text, so only the "f"
// or "u" follows the space.
constexpr std::array<std::string_view, 8> kDepthTexts = {"8", "10", "15", "16", "24", "32", "", ""};
// Indexed directly by mSampling, which must stay below 4. Codes 2 and 3 add nothing between the
// two spaces around them.
constexpr std::array<std::string_view, 4> kSamplingTexts = {"4444", "422", "", ""};
// '\0' means that no letter is written. Only codes 1 to 3 of mAlpha have one.
constexpr std::array<char, 8> kAlphaLetters = {'\0', 'A', 'P', 'X', '\0', '\0', '\0', '\0'};

// "BGRA 4444 8u", "VUY 422 10u 709", "ARGB 4444 32f Linear": order, sampling, depth and number
// type, then the localized "Linear" and " 709" where they apply. One allocation at most for the
// result (plus the localizer's answer for a linear format).
UTF16String ComposedPixelFormatName(const PixelFormatProperties& inProperties) {
    // Reversal turns round the component letters and also moves the alpha letter to the other end:
    // "BGRA" becomes "ARGB".
    const bool reversed = inProperties.mIsReversed != 0;
    const std::string_view components =
        inProperties.mIsYUV != 0 ? (reversed ? "YUV" : "VUY") : (reversed ? "RGB" : "BGR");
    const char alpha = kAlphaLetters[inProperties.mAlpha];

    // The longest text, such as "BGRA 4444 32f", takes 13 characters: 4 + 1 + 4 + 1 + 2 + 1. put
    // does not check the bound, so longer entries in the tables above need this size worked out
    // again.
    std::array<char, 16> ascii{};
    std::size_t length = 0;
    const auto put = [&](std::string_view inPiece) {
        for (const char c : inPiece) ascii[length++] = c;
    };
    if (reversed && alpha != '\0') ascii[length++] = alpha;
    put(components);
    if (!reversed && alpha != '\0') ascii[length++] = alpha;
    put(" ");
    put(kSamplingTexts[inProperties.mSampling]);
    put(" ");
    put(kDepthTexts[inProperties.mDepth]);
    put(inProperties.mIsFloat != 0 ? "f" : "u");

    // Fetched before the result is created because its length, which depends on the localization,
    // is part of the size.
    const UTF16String linear = inProperties.mIsLinear != 0 ? Localize(kLinearKey) : UTF16String();
    constexpr std::u16string_view k709 = u" 709";
    // Sized once, then written in place: the result is the only allocation.
    UTF16String name(length + (inProperties.mIsLinear != 0 ? 1 + linear.size() : 0) +
                         (inProperties.mIs709 != 0 ? k709.size() : 0),
                     u'\0');
    // The writes below must follow the same conditions as the size above, or they would run past
    // the end or leave zero units behind. "VUY 422 10u" with 709 is sized 11 + 4 = 15, and at ends
    // at 15.
    std::size_t at = 0;
    for (std::size_t i = 0; i < length; ++i) name[at++] = static_cast<char16_t>(ascii[i]);
    if (inProperties.mIsLinear != 0) {
        name[at++] = u' ';
        for (const char16_t c : linear) name[at++] = c;
    }
    if (inProperties.mIs709 != 0) {
        for (const char16_t c : k709) name[at++] = c;
    }
    return name;
}

}  // namespace

// ---- Time and video -------------------------------------------------------------------------------

UTF16String FieldTypeDescription(FieldType inFieldType) {
    return LocalizeOrEmpty(KeyOfValue(kFieldTypeKeys, inFieldType, kFieldType_Invalid));
}

UTF16String RenderQualityDescription(RenderQuality inQuality) {
    return LocalizeOrEmpty(KeyOfValue(kRenderQualityKeys, inQuality, kRenderQuality_Draft));
}

UTF16String TimeDisplayDescription(TimeDisplay inMode) {
    // Modes in the gaps hold a null slot and modes outside the range get nullptr from KeyOfValue,
    // so both give empty text.
    return LocalizeOrEmpty(KeyOfValue(kTimeDisplayKeys, inMode, kTimeDisplay_24Timecode));
}

UTF16String FrameRateDescription(FrameRate inRate) {
    // A higher rate has fewer ticks per frame, so a frame longer than that of kFrameRate_Audio8000
    // is taken as video. The comparison is strict, which leaves that rate itself on the audio
    // side.
    const bool video = inRate.GetTicksPerFrame() > kFrameRate_Audio8000.GetTicksPerFrame();
    const UTF16String format = Localize(video ? kVideoRateKey : kAudioRateKey);
    return ReplaceInString(format, NumberText(inRate));
}

UTF16String PixelAspectRatioDescription(PixelAspectRatio inRatio) {
    // Stays in place when no named ratio matches.
    const char* key = kOtherRatioKey;
    for (std::size_t i = 0; i < detail::kNamedPixelAspectRatios.size(); ++i) {
        // Only an exact match by the ratio's own operator== earns a name; the first one found
        // wins.
        if (inRatio == detail::kNamedPixelAspectRatios[i]) {
            key = kNamedRatioKeys[i];
            break;
        }
    }
    const UTF16String format = Localize(key);
    // The number is passed whichever key was chosen, named ratios included.
    return ReplaceInString(format, NumberText(inRatio));
}

// The order of the tests decides the answer: the "any" validity first, then a custom FourCC, then
// invalid, and only then the fixed format.
UTF16String PixelFormatDescription(PixelFormat inFormat) {
    const PixelFormatProperties& p = inFormat.mProperties;
    if (p.mValidity == kPixelFormatValidity_Any) return Localize(kAnyFormatKey);
    // A custom FourCC is named as such before its properties are looked at.
    if (detail::IsCustomPixelFormatFourCC(inFormat.mFourCC)) {
        const UTF16String format = Localize(kCustomFormatKey);
        return ReplaceInString(format, FourCCText(inFormat.mFourCC));
    }
    // An invalid format with a custom FourCC has already returned its code above, so this text is
    // for the remaining invalid ones.
    if (p.mValidity == kPixelFormatValidity_Invalid) return Localize(kUnknownFormatKey);
    const std::uint32_t fixed = p.mFixedFormat;
    // The table lookups in the cases rely on this classification: the DV case needs codes 1 to 8,
    // and the cases that use kFixedFormatKeys need codes with a key.
    switch (ClassifyFixedFormat(fixed)) {
        case kPixelFormatFixedKind_Uncompressed:
            return ComposedPixelFormatName(p);
        case kPixelFormatFixedKind_DV: {
            // Code 3 gives index 2, "NTSC DV 100 (720p)". A code below the first DV one would wrap
            // round in this unsigned subtraction.
            const std::string_view name = kDVNames[fixed - kPixelFormatFixedFormat_NTSCDV25];
            return kivcore::utility::AsciiToUTF16(name.data(), name.size());
        }
        case kPixelFormatFixedKind_UnknownCompressed: {
            const UTF16String format = Localize(kFixedFormatKeys[fixed]);
            return ReplaceInString(format, FourCCText(inFormat.mFourCC));
        }
        case kPixelFormatFixedKind_Planar420: {
            UTF16String name = Localize(kFixedFormatKeys[fixed]);
            // Both suffixes are fixed English added after the localized name, 709 first. The
            // second marks the absence of video range, so a format with both ends in " 709 Full
            // Range".
            if (p.mIs709 != 0) name += u" 709";
            if (p.mIsVideoRange == 0) name += u" Full Range";
            return name;
        }
        case kPixelFormatFixedKind_Unused:
            break;
    }
    return UTF16String();  // codes 13 and 14 name nothing
}

// Only the width and height of the rectangle are read; its position has no effect on the text.
UTF16String VideoFrameSizeDescription(kivcore::geom::RectT<int> inRect, PixelAspectRatio inRatio) {
    const bool withRatio = inRatio != kPixelAspectRatio_Unknown;
    const UTF16String format = Localize(withRatio ? kSizeWithRatioKey : kSizeKey);
    // Goes through NumberText, so under a global locale that groups digits 1920 may come out as
    // "1,920".
    const UTF16String width = NumberText(inRect.width);
    const UTF16String height = NumberText(inRect.height);
    // The arguments stand in the order width, height, ratio. Without a known ratio the third is
    // empty, and the format chosen is the one for a size alone.
    return ReplaceInString(format, width, height, withRatio ? NumberText(inRatio) : UTF16String());
}

std::ostream& operator<<(std::ostream& ioStream, const PixelFormat& inFormat) {
    // Kept in a named variable because the view written below points into it. Writing one view
    // makes a field width set on the stream apply to the whole description.
    const kivcore::UTF8String text = kivcore::utility::UTF16to8(PixelFormatDescription(inFormat));
    return ioStream << std::string_view(text.data(), text.size());
}

std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream, const PixelFormat& inFormat) {
    const UTF16String text = PixelFormatDescription(inFormat);
    return ioStream << std::u16string_view(text.data(), text.size());
}

// ---- UTF-8 forms -----------------------------------------------------------------------------------

std::string FieldTypeDescriptionUTF8(FieldType inFieldType) { return detail::ToUTF8(FieldTypeDescription(inFieldType)); }

// Like the other UTF-8 forms, converts the finished UTF-16 text, so choice of key, number format
// and empty results are the same in both.
std::string RenderQualityDescriptionUTF8(RenderQuality inQuality) {
    return detail::ToUTF8(RenderQualityDescription(inQuality));
}

std::string TimeDisplayDescriptionUTF8(TimeDisplay inMode) { return detail::ToUTF8(TimeDisplayDescription(inMode)); }

std::string FrameRateDescriptionUTF8(FrameRate inRate) { return detail::ToUTF8(FrameRateDescription(inRate)); }

std::string PixelAspectRatioDescriptionUTF8(PixelAspectRatio inRatio) {
    return detail::ToUTF8(PixelAspectRatioDescription(inRatio));
}

std::string PixelFormatDescriptionUTF8(PixelFormat inFormat) { return detail::ToUTF8(PixelFormatDescription(inFormat)); }

std::string VideoFrameSizeDescriptionUTF8(kivcore::geom::RectT<int> inRect, PixelAspectRatio inRatio) {
    return detail::ToUTF8(VideoFrameSizeDescription(inRect, inRatio));
}

// ---- Messages of the rate parser ------------------------------------------------------------------

namespace {

// Starts at 0, so an error code is its own index and the last code fits exactly.
constexpr auto kParseErrorKeys =
    detail::DescriptionKeysByValue<kFrameRateParseError_TrailingText + 1>(detail::KeyUse::kFrameRateParseError, 0);

// Checks both directions: each error code has a message, and kFrameRateParseError_None must have
// none.
consteval bool EveryParseErrorHasAMessage() {
    for (std::int32_t e = kFrameRateParseError_Empty; e <= kFrameRateParseError_TrailingText; ++e) {
        if (!detail::HasDescriptionKey(detail::KeyUse::kFrameRateParseError, e)) return false;
    }
    return !detail::HasDescriptionKey(detail::KeyUse::kFrameRateParseError, kFrameRateParseError_None);
}
static_assert(EveryParseErrorHasAMessage());

}  // namespace

kivcore::UTF16String FrameRateParseErrorMessage(FrameRateParseError inError) {
    // Keeps the index inside the table and away from the codes without a message;
    // EveryParseErrorHasAMessage ensures that the key read below is not null.
    if (inError <= kFrameRateParseError_None || inError > kFrameRateParseError_TrailingText) return {};
    return detail::Localize(kParseErrorKeys[static_cast<std::size_t>(inError)]);
}

std::string FrameRateParseErrorMessageUTF8(FrameRateParseError inError) {
    return detail::ToUTF8(FrameRateParseErrorMessage(inError));
}

// ---- Messages of the seconds parser ---------------------------------------------------------------

namespace {

// Same layout as kParseErrorKeys, but with the codes and keys of the seconds parser; the two
// enumerations must not be mixed.
constexpr auto kSecondsErrorKeys =
    detail::DescriptionKeysByValue<kSecondsParseError_TrailingText + 1>(detail::KeyUse::kSecondsParseError, 0);

// A new code placed between the first and last ones stops the build until it has a key. One added
// after kSecondsParseError_TrailingText needs the bounds here, in the table and in
// SecondsParseErrorMessage moved too.
consteval bool EverySecondsErrorHasAMessage() {
    for (std::int32_t e = kSecondsParseError_Empty; e <= kSecondsParseError_TrailingText; ++e) {
        if (!detail::HasDescriptionKey(detail::KeyUse::kSecondsParseError, e)) return false;
    }
    return !detail::HasDescriptionKey(detail::KeyUse::kSecondsParseError, kSecondsParseError_None);
}
static_assert(EverySecondsErrorHasAMessage());

}  // namespace

kivcore::UTF16String SecondsParseErrorMessage(SecondsParseError inError) {
    // No error, or a value outside the enumeration, gives empty text without asking the localizer.
    if (inError <= kSecondsParseError_None || inError > kSecondsParseError_TrailingText) return {};
    return detail::Localize(kSecondsErrorKeys[static_cast<std::size_t>(inError)]);
}

std::string SecondsParseErrorMessageUTF8(SecondsParseError inError) {
    return detail::ToUTF8(SecondsParseErrorMessage(inError));
}

// ---- The key catalogue ----------------------------------------------------------------------------

namespace {

// Copies just the key pointer of each row, in table order, into an array built at compile time,
// since a span of bare pointers needs them side by side. The size follows kDescriptionKeys.
constexpr auto kDescriptionKeyStrings = [] {
    std::array<const char*, detail::kDescriptionKeys.size()> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = detail::kDescriptionKeys[i].mKey;
    return keys;
}();

}  // namespace

// The span views an array of static lifetime, so it stays valid for the whole run and the caller
// frees nothing.
std::span<const char* const> AllDescriptionKeys() noexcept { return kDescriptionKeyStrings; }

}  // namespace kivmediatypes
