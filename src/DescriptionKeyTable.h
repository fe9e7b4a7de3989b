// The description keys: every localizable text of the library, written once. A key is
// "$$$/kivmediatypes/" + group + "/" + key + "=" + built-in English text, and is handed whole to the
// host's localizer. Each row says which description uses it and which value it describes (or, where
// the description has several texts for one value, which role it plays), so every description finds
// its keys here by (use, value) and none spells a key of its own.
//
// The channel label keys are not typed here: they are built at compile time from the label table
// (AudioChannelLabelTable.h), which is the one place that holds the labels' names, mnemonic names and
// abbreviations:
//
//   "$$$/kivmediatypes/AudioChannelLabel/" + key segment + "=" + name
//   "$$$/kivmediatypes/AudioChannelLabelMnemonic/" + key segment + "=" + mnemonic name
//   "$$$/kivmediatypes/AudioChannelLabelAbbreviations/" + abbreviation + "=" + abbreviation
//
// kDescriptionKeys is the descriptions' catalogue (the fixed rows, then the label rows) and
// kLocalizationKeys the whole one (then the rows of the faces); the compiler checks its form below. Internal to the library; AllDescriptionKeys() publishes the key strings.
#pragma once

#include "AudioChannelLabelTable.h"

#include <kivmediatypes/PixelAspectRatio.h>
#include <kivmediatypes/Timecode.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kivmediatypes::detail {

// Which description reads a key; the value column is interpreted per use.
enum class KeyUse : std::uint8_t {
    kFieldType,                     // value: the FieldType
    kRenderQuality,                 // value: the RenderQuality
    kTimeDisplay,                   // value: the TimeDisplay
    kFrameRate,                     // value: kRateKey_
    kPixelAspectRatio,              // value: the position in kNamedPixelAspectRatios, kRatioKey_Other
    kPixelFormat,                   // value: the fixed-format code it names (9 to 12, 15), or kFormatKey_
    kVideoFrameSize,                // value: kSizeKey_
    kAudioChannelLabel,             // value: the AudioChannelLabel (generated rows)
    kAudioChannelLabelMnemonic,     // value: the AudioChannelLabel (generated rows)
    kAudioChannelLabelAbbreviation, // value: the AudioChannelLabel (generated rows)
    kAudioChannelLayout,            // value: the channel count of a template (1 to 8), or kLayoutKey_
    kAudioChannelConfiguration,     // value: kConfigurationKey_
    kTimecodeFormat,                // value: the position in kDescribedTimecodeFormats, or kTimecodeFormatKey_
    kTimecodeError,                 // value: the TimecodeError
};

struct DescriptionKey {
    KeyUse mUse;
    std::int32_t mValue;
    const char* mKey;
};

// Roles of the keys that do not stand for one enumeration value.
enum : std::int32_t { kRateKey_Video, kRateKey_Audio };
enum : std::int32_t { kRatioKey_Other = -1 };
enum : std::int32_t { kFormatKey_Any = -1, kFormatKey_Custom = -2, kFormatKey_Unknown = -3, kFormatKey_Linear = -4 };
enum : std::int32_t { kSizeKey_WithoutRatio, kSizeKey_WithRatio };
enum : std::int32_t {
    kLayoutKey_Mono = -1,        // one unlabelled channel
    kLayoutKey_NChannels = -2,   // any other count without labels
    kLayoutKey_Stereo = -3,      // exactly L R
    kLayoutKey_51 = -4,          // the broadcast 5.1 labels in any order
    kLayoutKey_SmpteDtv = -5,    // exactly L R C LFE Ls Rs Lt Rt
    kLayoutKey_NineOrMore = -6,  // the count and the first seven abbreviations
};
enum : std::int32_t { kTimecodeFormatKey_Other = -1, kTimecodeFormatKey_OtherDrop = -2 };
enum : std::int32_t {
    kConfigurationKey_Empty,
    kConfigurationKey_MatchingStreams,
    kConfigurationKey_TwoStreams,
    kConfigurationKey_AudioStreams,
};

// The ratios that have a name of their own, in the order they are tried; any other ratio is Other.
inline constexpr std::array<PixelAspectRatio, 8> kNamedPixelAspectRatios = {
    kPixelAspectRatio_Square,     kPixelAspectRatio_DVNTSC,      kPixelAspectRatio_DVNTSCWide,
    kPixelAspectRatio_DVPAL,      kPixelAspectRatio_DVPALWide,   kPixelAspectRatio_Anamorphic,
    kPixelAspectRatio_HDAnamorphic1080, kPixelAspectRatio_DVCProHD,
};

// clang-format off
inline constexpr auto kFixedDescriptionKeys = std::to_array<DescriptionKey>({
    {KeyUse::kFieldType, -1, "$$$/kivmediatypes/FieldType/Invald=Field Presence Unknown"},
    {KeyUse::kFieldType,  0, "$$$/kivmediatypes/FieldType/NoFields=No Fields (Progressive Scan)"},
    {KeyUse::kFieldType,  1, "$$$/kivmediatypes/FieldType/UpperFirst=Upper Field First"},
    {KeyUse::kFieldType,  2, "$$$/kivmediatypes/FieldType/LowerFirst=Lower Field First"},
    {KeyUse::kFieldType,  3, "$$$/kivmediatypes/FieldType/UnknownDominance=Fields (Unknown Dominance)"},
    {KeyUse::kFieldType,  4, "$$$/kivmediatypes/FieldType/Any=Any Field Order"},

    {KeyUse::kRenderQuality, 1, "$$$/kivmediatypes/RenderQuality/Draft=Draft"},
    {KeyUse::kRenderQuality, 2, "$$$/kivmediatypes/RenderQuality/Low=Low"},
    {KeyUse::kRenderQuality, 3, "$$$/kivmediatypes/RenderQuality/Medium=Medium"},
    {KeyUse::kRenderQuality, 4, "$$$/kivmediatypes/RenderQuality/High=High"},
    {KeyUse::kRenderQuality, 5, "$$$/kivmediatypes/RenderQuality/Max=Max"},

    {KeyUse::kTimeDisplay, 100, "$$$/kivmediatypes/TimeDisplay/24=24 fps Timecode"},
    {KeyUse::kTimeDisplay, 101, "$$$/kivmediatypes/TimeDisplay/25=25 fps Timecode"},
    {KeyUse::kTimeDisplay, 102, "$$$/kivmediatypes/TimeDisplay/2997DF=29.97 fps Drop-Frame Timecode"},
    {KeyUse::kTimeDisplay, 103, "$$$/kivmediatypes/TimeDisplay/2997NDF=29.97 fps Non-Drop-Frame Timecode"},
    {KeyUse::kTimeDisplay, 104, "$$$/kivmediatypes/TimeDisplay/30=30 fps Timecode"},
    {KeyUse::kTimeDisplay, 105, "$$$/kivmediatypes/TimeDisplay/50=50 fps Timecode"},
    {KeyUse::kTimeDisplay, 106, "$$$/kivmediatypes/TimeDisplay/5994DF=59.94 fps Drop-Frame Timecode"},
    {KeyUse::kTimeDisplay, 107, "$$$/kivmediatypes/TimeDisplay/5994NDF=59.94 fps Non-Drop-Frame Timecode"},
    {KeyUse::kTimeDisplay, 108, "$$$/kivmediatypes/TimeDisplay/60=60 fps Timecode"},
    {KeyUse::kTimeDisplay, 109, "$$$/kivmediatypes/TimeDisplay/Frames=Frames"},
    {KeyUse::kTimeDisplay, 110, "$$$/kivmediatypes/TimeDisplay/23976=23.976 fps Timecode"},
    {KeyUse::kTimeDisplay, 111, "$$$/kivmediatypes/TimeDisplay/16mmFeetFrames=Feet + Frames 16 mm"},
    {KeyUse::kTimeDisplay, 112, "$$$/kivmediatypes/TimeDisplay/35mmFeetFrames=Feet + Frames 35 mm"},
    {KeyUse::kTimeDisplay, 113, "$$$/kivmediatypes/TimeDisplay/48=48 fps Timecode"},
    {KeyUse::kTimeDisplay, 200, "$$$/kivmediatypes/TimeDisplay/AudioSamples=Audio Samples"},
    {KeyUse::kTimeDisplay, 201, "$$$/kivmediatypes/TimeDisplay/Milliseconds=Milliseconds"},

    {KeyUse::kFrameRate, kRateKey_Video, "$$$/kivmediatypes/FrameRateFormat/Video=@0fps"},
    {KeyUse::kFrameRate, kRateKey_Audio, "$$$/kivmediatypes/FrameRateFormat/Audio=@0Hz"},

    {KeyUse::kPixelAspectRatio, 0, "$$$/kivmediatypes/PixelAspectRatioFormat/Square=Square Pixels (@0)"},
    {KeyUse::kPixelAspectRatio, 1, "$$$/kivmediatypes/PixelAspectRatioFormat/D1NTSC=D1/DV NTSC (@0)"},
    {KeyUse::kPixelAspectRatio, 2, "$$$/kivmediatypes/PixelAspectRatioFormat/D1NTSCWideScreen=D1/DV NTSC Widescreen 16:9 (@0)"},
    {KeyUse::kPixelAspectRatio, 3, "$$$/kivmediatypes/PixelAspectRatioFormat/D1PAL=D1/DV PAL (@0)"},
    {KeyUse::kPixelAspectRatio, 4, "$$$/kivmediatypes/PixelAspectRatioFormat/D1PALWide=D1/DV PAL Widescreen 16:9 (@0)"},
    {KeyUse::kPixelAspectRatio, 5, "$$$/kivmediatypes/PixelAspectRatioFormat/Anamorphic=Anamorphic 2:1 (@0)"},
    {KeyUse::kPixelAspectRatio, 6, "$$$/kivmediatypes/PixelAspectRatioFormat/HDAnamorphic1080=HD Anamorphic 1080 (@0)"},
    {KeyUse::kPixelAspectRatio, 7, "$$$/kivmediatypes/PixelAspectRatioFormat/DVCProHD=DVCPRO HD (@0)"},
    {KeyUse::kPixelAspectRatio, kRatioKey_Other, "$$$/kivmediatypes/PixelAspectRatioFormat/Other=Other Aspect Ratio (@0)"},

    {KeyUse::kPixelFormat, kFormatKey_Any,     "$$$/kivmediatypes/PixelFormat/Any=Any Pixel Format"},
    {KeyUse::kPixelFormat, kFormatKey_Custom,  "$$$/kivmediatypes/PixelFormat/Custom=Custom Pixel Format (@0)"},
    {KeyUse::kPixelFormat, kFormatKey_Unknown, "$$$/kivmediatypes/PixelFormat/Unknown=Unknown Pixel Format"},
    {KeyUse::kPixelFormat, 9,                  "$$$/kivmediatypes/PixelFormat/MPEG2Field=YUV 420 MPEG2 Field 8u"},
    {KeyUse::kPixelFormat, 10,                 "$$$/kivmediatypes/PixelFormat/MPEG2Frame=YUV 420 MPEG2 Frame 8u"},
    {KeyUse::kPixelFormat, 11,                 "$$$/kivmediatypes/PixelFormat/MPEG4Field=YUV 420 MPEG4 Field 8u"},
    {KeyUse::kPixelFormat, 12,                 "$$$/kivmediatypes/PixelFormat/MPEG4Frame=YUV 420 MPEG4 Frame 8u"},
    {KeyUse::kPixelFormat, 15,                 "$$$/kivmediatypes/PixelFormat/UnknownCompressed=Unknown Compressed Pixel Format (@0)"},
    {KeyUse::kPixelFormat, kFormatKey_Linear,  "$$$/kivmediatypes/PixelFormat/Linear=Linear"},

    {KeyUse::kVideoFrameSize, kSizeKey_WithRatio,    "$$$/kivmediatypes/VideoFrameSizeFormatPAR=@0w @1h (@2)"},
    {KeyUse::kVideoFrameSize, kSizeKey_WithoutRatio, "$$$/kivmediatypes/VideoFrameSizeFormat=@0w @1h"},

    {KeyUse::kAudioChannelLayout, kLayoutKey_Mono,       "$$$/kivmediatypes/AudioChannelLayout/Mono=Mono"},
    {KeyUse::kAudioChannelLayout, kLayoutKey_NChannels,  "$$$/kivmediatypes/AudioChannelLayout/NChannels=@0 Channels"},
    {KeyUse::kAudioChannelLayout, 1,                     "$$$/kivmediatypes/AudioChannelLayout/kChannelConfigurationNameTemplate_1=1 Channel (@0)"},
    {KeyUse::kAudioChannelLayout, kLayoutKey_Stereo,     "$$$/kivmediatypes/AudioChannelLayout/Stereo=Stereo"},
    {KeyUse::kAudioChannelLayout, 2,                     "$$$/kivmediatypes/AudioChannelLayout/kChannelConfigurationNameTemplate_2=2 Channels (@0 @1)"},
    {KeyUse::kAudioChannelLayout, 3,                     "$$$/kivmediatypes/AudioChannelLayout/kChannelConfigurationNameTemplate_3=3 Channels (@0 @1 @2)"},
    {KeyUse::kAudioChannelLayout, 4,                     "$$$/kivmediatypes/AudioChannelLayout/kChannelConfigurationNameTemplate_4=4 Channels (@0 @1 @2 @3)"},
    {KeyUse::kAudioChannelLayout, 5,                     "$$$/kivmediatypes/AudioChannelLayout/kChannelConfigurationNameTemplate_5=5 Channels (@0 @1 @2 @3 @4)"},
    {KeyUse::kAudioChannelLayout, kLayoutKey_51,         "$$$/kivmediatypes/kChannelConfigurationNameTemplate_51=5.1 (@0, @1, @2, @3, @4, @5)"},
    {KeyUse::kAudioChannelLayout, 6,                     "$$$/kivmediatypes/AudioChannelLayout/kChannelConfigurationNameTemplate_6=6 Channels (@0 @1 @2 @3 @4 @5)"},
    {KeyUse::kAudioChannelLayout, 7,                     "$$$/kivmediatypes/AudioChannelLayout/kChannelConfigurationNameTemplate_7=7 Channels (@0 @1 @2 @3 @4 @5 @6)"},
    {KeyUse::kAudioChannelLayout, kLayoutKey_SmpteDtv,   "$$$/kivmediatypes/SmpteDtv=SMPTE DTV (@0 @1 @2 @3 @4 @5 @6 @7)"},
    {KeyUse::kAudioChannelLayout, 8,                     "$$$/kivmediatypes/AudioChannelLayout/kChannelConfigurationNameTemplate_8=8 Channels (@0 @1 @2 @3 @4 @5 @6 @7)"},
    {KeyUse::kAudioChannelLayout, kLayoutKey_NineOrMore, "$$$/kivmediatypes/AudioChannelLayout/kChannelConfigurationNameTemplate_N=@0 Channels (@1 @2 @3 @4 @5 @6 @7...)"},

    {KeyUse::kAudioChannelConfiguration, kConfigurationKey_Empty,           "$$$/kivmediatypes/AudioChannelConfiguration/Empty=(No Audio Streams)"},
    {KeyUse::kAudioChannelConfiguration, kConfigurationKey_MatchingStreams, "$$$/kivmediatypes/AudioChannelConfiguration/NMatchingStreams=@0 x @1"},
    {KeyUse::kAudioChannelConfiguration, kConfigurationKey_TwoStreams,      "$$$/kivmediatypes/AudioChannelConfiguration/TwoStreams=@0 + @1"},
    {KeyUse::kAudioChannelConfiguration, kConfigurationKey_AudioStreams,    "$$$/kivmediatypes/AudioChannelConfiguration/NAudioStreams=@0 Audio Streams"},

});

// The keys of the faces beside the descriptions (the timecode formats' names, the strict parser's
// reasons). AllDescriptionKeys() lists the descriptions' keys as it always has; AllLocalizationKeys()
// lists these as well.
inline constexpr auto kFaceDescriptionKeys = std::to_array<DescriptionKey>({
    {KeyUse::kTimecodeFormat, 0, "$$$/kivmediatypes/TimecodeFormat/100=100 fps Timecode"},
    {KeyUse::kTimecodeFormat, 1, "$$$/kivmediatypes/TimecodeFormat/11988DF=119.88 fps Drop-Frame Timecode"},
    {KeyUse::kTimecodeFormat, 2, "$$$/kivmediatypes/TimecodeFormat/11988NDF=119.88 fps Non-Drop-Frame Timecode"},
    {KeyUse::kTimecodeFormat, 3, "$$$/kivmediatypes/TimecodeFormat/120=120 fps Timecode"},
    {KeyUse::kTimecodeFormat, 4, "$$$/kivmediatypes/TimecodeFormat/96=96 fps Timecode"},
    {KeyUse::kTimecodeFormat, 5, "$$$/kivmediatypes/TimecodeFormat/72=72 fps Timecode"},
    {KeyUse::kTimecodeFormat, 6, "$$$/kivmediatypes/TimecodeFormat/47952=47.952 fps Timecode"},
    {KeyUse::kTimecodeFormat, kTimecodeFormatKey_Other,     "$$$/kivmediatypes/TimecodeFormat/Other=@0 fps Timecode"},
    {KeyUse::kTimecodeFormat, kTimecodeFormatKey_OtherDrop, "$$$/kivmediatypes/TimecodeFormat/OtherDF=@0 fps Drop-Frame Timecode"},

    {KeyUse::kTimecodeError, kTimecodeError_Empty,             "$$$/kivmediatypes/TimecodeError/Empty=The timecode is empty"},
    {KeyUse::kTimecodeError, kTimecodeError_Character,         "$$$/kivmediatypes/TimecodeError/Character=This character cannot appear in the timecode"},
    {KeyUse::kTimecodeError, kTimecodeError_TooManyFields,     "$$$/kivmediatypes/TimecodeError/TooManyFields=The timecode has too many fields"},
    {KeyUse::kTimecodeError, kTimecodeError_TooFewFields,      "$$$/kivmediatypes/TimecodeError/TooFewFields=The timecode has too few fields"},
    {KeyUse::kTimecodeError, kTimecodeError_FramesOutOfRange,  "$$$/kivmediatypes/TimecodeError/FramesOutOfRange=The frames must be below @0"},
    {KeyUse::kTimecodeError, kTimecodeError_SecondsOutOfRange, "$$$/kivmediatypes/TimecodeError/SecondsOutOfRange=The seconds must be below 60"},
    {KeyUse::kTimecodeError, kTimecodeError_MinutesOutOfRange, "$$$/kivmediatypes/TimecodeError/MinutesOutOfRange=The minutes must be below 60"},
    {KeyUse::kTimecodeError, kTimecodeError_HoursOutOfRange,   "$$$/kivmediatypes/TimecodeError/HoursOutOfRange=The hours must be below 24"},
    {KeyUse::kTimecodeError, kTimecodeError_DroppedLabel,      "$$$/kivmediatypes/TimecodeError/DroppedLabel=This drop-frame label does not exist: the frame is @0"},
    {KeyUse::kTimecodeError, kTimecodeError_Separator,         "$$$/kivmediatypes/TimecodeError/Separator=This separator does not belong to the timecode"},
    {KeyUse::kTimecodeError, kTimecodeError_Sign,              "$$$/kivmediatypes/TimecodeError/Sign=A sign is not allowed here"},
    {KeyUse::kTimecodeError, kTimecodeError_NumberTooLarge,    "$$$/kivmediatypes/TimecodeError/NumberTooLarge=The number is too large"},
    {KeyUse::kTimecodeError, kTimecodeError_TimeOutOfRange,    "$$$/kivmediatypes/TimecodeError/TimeOutOfRange=The time lies beyond the range of times"},
    {KeyUse::kTimecodeError, kTimecodeError_NoRate,            "$$$/kivmediatypes/TimecodeError/NoRate=The display mode has no usable frame rate"},
});
// clang-format on

inline constexpr std::string_view kDescriptionKeyPrefix = "$$$/kivmediatypes/";

// ---- The label keys, built from the label table ----------------------------------------------------

namespace description_keys {

struct LabelKeyForm {
    KeyUse mUse;
    std::string_view mGroup;
};
inline constexpr std::array<LabelKeyForm, 3> kLabelKeyForms = {{
    {KeyUse::kAudioChannelLabel, "AudioChannelLabel/"},
    {KeyUse::kAudioChannelLabelMnemonic, "AudioChannelLabelMnemonic/"},
    {KeyUse::kAudioChannelLabelAbbreviation, "AudioChannelLabelAbbreviations/"},
}};

// The segment and the English text of a label's key in one form; an empty segment for the one key
// that does not exist (the discrete label has no abbreviation key: its "*" is never looked up).
struct LabelKeyParts {
    std::string_view mSegment;
    std::string_view mText;
};
consteval LabelKeyParts PartsOf(std::size_t inForm, const AudioChannelLabelInfo& inInfo) {
    switch (kLabelKeyForms[inForm].mUse) {
        case KeyUse::kAudioChannelLabel: return {inInfo.mKeySegment, inInfo.mName};
        case KeyUse::kAudioChannelLabelMnemonic: return {inInfo.mKeySegment, inInfo.mMnemonicName};
        default:
            if (inInfo.mLabel == kAudioChannelLabel_Discrete) return {};
            return {inInfo.mAbbreviation, inInfo.mAbbreviation};
    }
}

consteval std::size_t LabelKeyCount() {
    std::size_t count = 0;
    for (std::size_t form = 0; form < kLabelKeyForms.size(); ++form) {
        for (const AudioChannelLabelInfo& info : kAudioChannelLabelTable) {
            if (!PartsOf(form, info).mSegment.empty()) ++count;
        }
    }
    return count;
}

// Characters of all label keys, each followed by its terminating zero.
consteval std::size_t LabelKeyTextSize() {
    std::size_t size = 0;
    for (std::size_t form = 0; form < kLabelKeyForms.size(); ++form) {
        for (const AudioChannelLabelInfo& info : kAudioChannelLabelTable) {
            const LabelKeyParts parts = PartsOf(form, info);
            if (parts.mSegment.empty()) continue;
            size += kDescriptionKeyPrefix.size() + kLabelKeyForms[form].mGroup.size() + parts.mSegment.size() + 1 +
                    parts.mText.size() + 1;
        }
    }
    return size;
}

consteval std::array<char, LabelKeyTextSize()> BuildLabelKeyText() {
    std::array<char, LabelKeyTextSize()> text{};
    std::size_t at = 0;
    const auto append = [&](std::string_view inPiece) {
        for (const char c : inPiece) text[at++] = c;
    };
    for (std::size_t form = 0; form < kLabelKeyForms.size(); ++form) {
        for (const AudioChannelLabelInfo& info : kAudioChannelLabelTable) {
            const LabelKeyParts parts = PartsOf(form, info);
            if (parts.mSegment.empty()) continue;
            append(kDescriptionKeyPrefix);
            append(kLabelKeyForms[form].mGroup);
            append(parts.mSegment);
            append("=");
            append(parts.mText);
            text[at++] = '\0';
        }
    }
    return text;
}

inline constexpr std::array<char, LabelKeyTextSize()> kLabelKeyText = BuildLabelKeyText();

consteval std::array<DescriptionKey, LabelKeyCount()> BuildLabelKeys() {
    std::array<DescriptionKey, LabelKeyCount()> keys{};
    std::size_t row = 0;
    std::size_t at = 0;
    for (std::size_t form = 0; form < kLabelKeyForms.size(); ++form) {
        for (const AudioChannelLabelInfo& info : kAudioChannelLabelTable) {
            const LabelKeyParts parts = PartsOf(form, info);
            if (parts.mSegment.empty()) continue;
            keys[row++] = {kLabelKeyForms[form].mUse, info.mLabel, kLabelKeyText.data() + at};
            at += kDescriptionKeyPrefix.size() + kLabelKeyForms[form].mGroup.size() + parts.mSegment.size() + 1 +
                  parts.mText.size() + 1;
        }
    }
    return keys;
}

template <std::size_t N, std::size_t M>
consteval std::array<DescriptionKey, N + M> Concatenate(const std::array<DescriptionKey, N>& inFirst,
                                                        const std::array<DescriptionKey, M>& inSecond) {
    std::array<DescriptionKey, N + M> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = inFirst[i];
    for (std::size_t i = 0; i < M; ++i) all[N + i] = inSecond[i];
    return all;
}

}  // namespace description_keys

// The descriptions' keys: the fixed rows, then names, mnemonic names and abbreviations of the labels.
inline constexpr auto kDescriptionKeys =
    description_keys::Concatenate(kFixedDescriptionKeys, description_keys::BuildLabelKeys());
// Every key of the library: the descriptions' keys, then the faces' keys.
inline constexpr auto kLocalizationKeys = description_keys::Concatenate(kDescriptionKeys, kFaceDescriptionKeys);

// ---- Checks and lookups ----------------------------------------------------------------------------

namespace description_keys {

// The checks read the keys character by character and never compare a key's address (with a
// sanitizer, the compiler cannot fold the address of an instrumented object).
consteval std::size_t Length(const char* inText) {
    std::size_t n = 0;
    while (inText[n] != '\0') ++n;
    return n;
}

// The position of the first inChar from inFrom on, or inLength.
consteval std::size_t Position(const char* inText, std::size_t inLength, char inChar, std::size_t inFrom) {
    std::size_t i = inFrom;
    while (i < inLength && inText[i] != inChar) ++i;
    return i;
}

consteval bool SamePrefix(const char* inFirst, const char* inSecond, std::size_t inLength) {
    for (std::size_t i = 0; i < inLength; ++i) {
        if (inFirst[i] != inSecond[i]) return false;
    }
    return true;
}

// Every key: printable ASCII, the prefix, a non-empty path, exactly one "=", a non-empty text.
consteval bool EveryKeyIsWellFormed() {
    for (const DescriptionKey& row : kLocalizationKeys) {
        const char* key = row.mKey;
        const std::size_t length = Length(key);
        for (std::size_t i = 0; i < length; ++i) {
            if (key[i] < 0x20 || key[i] > 0x7E) return false;
        }
        if (length < kDescriptionKeyPrefix.size() || !SamePrefix(key, kDescriptionKeyPrefix.data(), kDescriptionKeyPrefix.size())) {
            return false;
        }
        const std::size_t equals = Position(key, length, '=', 0);
        if (equals == length || Position(key, length, '=', equals + 1) != length) return false;
        if (equals == kDescriptionKeyPrefix.size() || equals + 1 == length) return false;
    }
    return true;
}

// No key is listed twice, no two keys with the same path disagree on their text (no path is listed
// twice at all), and no two rows claim the same value of the same description.
consteval bool NoTwoKeysCollide() {
    std::array<std::size_t, kLocalizationKeys.size()> paths{};
    for (std::size_t i = 0; i < kLocalizationKeys.size(); ++i) {
        paths[i] = Position(kLocalizationKeys[i].mKey, Length(kLocalizationKeys[i].mKey), '=', 0);
    }
    for (std::size_t i = 0; i < kLocalizationKeys.size(); ++i) {
        for (std::size_t j = i + 1; j < kLocalizationKeys.size(); ++j) {
            if (paths[i] == paths[j] && SamePrefix(kLocalizationKeys[i].mKey, kLocalizationKeys[j].mKey, paths[i])) {
                return false;
            }
            if (kLocalizationKeys[i].mUse == kLocalizationKeys[j].mUse &&
                kLocalizationKeys[i].mValue == kLocalizationKeys[j].mValue) {
                return false;
            }
        }
    }
    return true;
}

static_assert(kFixedDescriptionKeys.size() == 67);
static_assert(kDescriptionKeys.size() == 67 + 3 * kAudioChannelLabelCount - 1);
static_assert(kFaceDescriptionKeys.size() == 9 + 14);
static_assert(EveryKeyIsWellFormed(), "a description key is malformed");
static_assert(NoTwoKeysCollide(), "two description keys share a path or a value");

}  // namespace description_keys

// True when a description has a key for the value or role.
consteval bool HasDescriptionKey(KeyUse inUse, std::int32_t inValue) {
    for (const DescriptionKey& row : kLocalizationKeys) {
        if (row.mUse == inUse && row.mValue == inValue) return true;
    }
    return false;
}

// The key of a description's value or role; a missing key does not compile.
consteval const char* DescriptionKeyOf(KeyUse inUse, std::int32_t inValue) {
    for (const DescriptionKey& row : kLocalizationKeys) {
        if (row.mUse == inUse && row.mValue == inValue) return row.mKey;
    }
    throw "no description key for this use and value";
}

// The keys of a description for the values inFirst to inFirst + N - 1, nullptr where the value has
// none: a value's key is one index away at run time.
template <std::size_t N>
consteval std::array<const char*, N> DescriptionKeysByValue(KeyUse inUse, std::int32_t inFirst) {
    std::array<const char*, N> keys{};
    for (const DescriptionKey& row : kLocalizationKeys) {
        if (row.mUse == inUse && row.mValue >= inFirst && row.mValue - inFirst < static_cast<std::int32_t>(N)) {
            keys[static_cast<std::size_t>(row.mValue - inFirst)] = row.mKey;
        }
    }
    return keys;
}

// One key of a label form per row of the label table.
consteval std::array<const char*, kAudioChannelLabelCount> LabelKeysOf(KeyUse inUse) {
    std::array<const char*, kAudioChannelLabelCount> keys{};
    for (std::size_t i = 0; i < kAudioChannelLabelCount; ++i) {
        for (const DescriptionKey& row : kLocalizationKeys) {
            if (row.mUse == inUse && row.mValue == kAudioChannelLabelTable[i].mLabel) keys[i] = row.mKey;
        }
    }
    return keys;
}

}  // namespace kivmediatypes::detail
