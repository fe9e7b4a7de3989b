// The description keys: every localizable text of the library, written once. A key is
// "$$$/kivmediatypes/" + group + "/" + key + "=" + built-in English text, and is handed whole to the
// host's localizer. Each row says which description uses it and which value it describes (or, where
// the description has several texts for one value, which role it plays), so every description finds
// its keys here by (use, value) and none spells a key of its own.
//
// The channel label keys follow the fixed rows. They are spelt out too, and the compiler checks each
// against the label table (AudioChannelLabelTable.h), which holds the labels' names, mnemonic names
// and abbreviations:
//
//   "$$$/kivmediatypes/AudioChannelLabel/" + key segment + "=" + name
//   "$$$/kivmediatypes/AudioChannelLabelMnemonic/" + key segment + "=" + mnemonic name
//   "$$$/kivmediatypes/AudioChannelLabelAbbreviations/" + abbreviation + "=" + abbreviation
//
// kDescriptionKeys is the descriptions' catalogue (the fixed rows, then the label rows) and
// kLocalizationKeys the whole one (then the rows of the faces); the compiler checks its form below. Internal to the library; AllDescriptionKeys() publishes the key strings.
#pragma once

#include "AudioChannelLabelTable.h"
#include "PixelAspectRatioNames.h"

#include <kivmediatypes/Descriptions.h>
#include <kivmediatypes/PixelAspectRatio.h>
#include <kivmediatypes/PixelFormat.h>
#include <kivmediatypes/Timecode.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kivmediatypes::detail {

// Which description reads a key; the value column is interpreted per use.
enum class KeyUse : std::uint8_t {
    // The rows of this use carry enumerators in the value column, so the column follows the
    // enumeration if its numbers change. The same holds for the render quality and time display
    // uses.
    kFieldType,                     // value: the FieldType
    kRenderQuality,                 // value: the RenderQuality
    kTimeDisplay,                   // value: the TimeDisplay
    // Two texts share this use, one ending in fps and one in Hz. Each has a single placeholder,
    // @0, so the role picks only the unit around the number.
    kFrameRate,                     // value: kRateKey_
    // The rows write the position as a bare number from 0 to 7. The order of
    // kNamedPixelAspectRatios and these rows must therefore change together, or a ratio would be
    // described with its neighbour's text.
    kPixelAspectRatio,              // value: the position in kNamedPixelAspectRatios, kRatioKey_Other
    // Enumerators and roles share one column here, so a role must not equal a fixed format that
    // has a row. The roles are negative, and NoTwoKeysCollide stops the build if two rows still
    // meet on one value.
    kPixelFormat,                   // value: the PixelFormatFixedFormat it names (planar, unknown compressed), or kFormatKey_
    // Both texts take the width as @0 and the height as @1. The text for kSizeKey_WithRatio takes
    // a third argument, @2, so the arguments handed over have to match the role.
    kVideoFrameSize,                // value: kSizeKey_
    kAudioChannelLabel,             // value: the AudioChannelLabel
    kAudioChannelLabelMnemonic,     // value: the AudioChannelLabel
    // This is the one label use with a gap: the discrete label has no row. HasDescriptionKey
    // answers false for it, DescriptionKeyOf does not compile for it, and LabelKeysOf leaves
    // nullptr in its slot.
    kAudioChannelLabelAbbreviation, // value: the AudioChannelLabel
    // Counts are positive and roles negative, so one column holds both without overlap. The value
    // 2 means the text with two abbreviations, for instance, while kLayoutKey_Stereo (-3) means
    // the plain word.
    kAudioChannelLayout,            // value: the channel count of a template (1 to 8), or kLayoutKey_
    kAudioChannelConfiguration,     // value: kConfigurationKey_
    // The rows hold bare numbers from 1 to 9, not enumerators, so renumbering FrameRateParseError
    // means renumbering them as well. Zero has no row and hence no message.
    kFrameRateParseError,           // value: the FrameRateParseError (a message, not a description)
    // As with the rate errors, the rows hold bare numbers, here 1 to 5, and zero has no message.
    kSecondsParseError,             // value: the SecondsParseError (a message)
    // Positions 0 to 6 have a text of their own. The two negative roles stand for texts whose rate
    // is filled in through @0, with and without the drop-frame wording.
    kTimecodeFormat,                // value: the position in kDescribedTimecodeFormats, or kTimecodeFormatKey_
    // Unlike the two parse errors above, these rows name their enumerators. Two of the texts,
    // FramesOutOfRange and DroppedLabel, contain @0 and need an argument; the others are complete
    // as they stand.
    kTimecodeError,                 // value: the TimecodeError
};

// One row of the catalogue. The pair of mUse and mValue identifies a row and mKey is the result of
// a lookup. A row is an aggregate of plain members, which lets the tables be built, joined and
// searched entirely by the compiler.
struct DescriptionKey {
    // Gives mValue its meaning. The same number under two uses is no conflict, as with 1 for a
    // pixel aspect ratio and 1 for a frame rate error.
    KeyUse mUse;
    // Signed, because roles that must stay clear of enumeration values, counts and positions are
    // negative.
    std::int32_t mValue;
    // A null-terminated string literal, so it lives as long as the program. Joining tables copies
    // the pointer and not the text, and the lookups return this same pointer.
    const char* mKey;
};

// Roles of the keys that do not stand for one enumeration value.
enum : std::int32_t { kRateKey_Video, kRateKey_Audio };
// Lies below position 0, so it cannot be mistaken for a named ratio however many of them are
// added.
enum : std::int32_t { kRatioKey_Other = -1 };
// These share the value column with the PixelFormatFixedFormat enumerators and are negative to
// stay apart from them. Of the four, only the custom text has a placeholder, @0.
enum : std::int32_t { kFormatKey_Any = -1, kFormatKey_Custom = -2, kFormatKey_Unknown = -3, kFormatKey_Linear = -4 };
// Numbered 0 and 1. The rows list the two in the opposite order, which does no harm because
// lookups compare the value and ignore where a row stands.
enum : std::int32_t { kSizeKey_WithoutRatio, kSizeKey_WithRatio };
// Negative, because 1 to 8 in the same column are channel counts. Several roles cover a count that
// also has a template, so the role has to be chosen before falling back on the count.
enum : std::int32_t {
    // Its text is the bare word Mono, whereas the value 1 selects "1 Channel (@0)", which needs an
    // abbreviation to fill in.
    kLayoutKey_Mono = -1,        // one unlabelled channel
    // The text takes only the count, as @0. It therefore works for a layout that has no
    // abbreviations to show.
    kLayoutKey_NChannels = -2,   // any other count without labels
    // Needs no arguments, while the ordinary template for two channels, value 2, shows both
    // abbreviations.
    kLayoutKey_Stereo = -3,      // exactly L R
    // Takes six abbreviations, as the template for value 6 does, but separates them with commas
    // and names the layout 5.1 instead of giving a count. Since the labels may come in any order,
    // the placeholders keep the actual order visible.
    kLayoutKey_51 = -4,          // the broadcast 5.1 labels in any order
    // Takes the same eight arguments, @0 to @7, as the template for value 8. Only the words in
    // front differ, so the test for this exact sequence has to come before the choice by count.
    kLayoutKey_SmpteDtv = -5,    // exactly L R C LFE Ls Rs Lt Rt
    // Here the count moves into @0 and the abbreviations shift to @1 through @7, unlike the
    // templates for 1 to 8, where @0 is the first abbreviation. The text ends in dots because the
    // remaining channels are left out.
    kLayoutKey_NineOrMore = -6,  // the count and the first seven abbreviations
};
// Positions in kDescribedTimecodeFormats start at 0, so negative values stay free for these two.
// Both texts take the rate as @0.
enum : std::int32_t { kTimecodeFormatKey_Other = -1, kTimecodeFormatKey_OtherDrop = -2 };
// Every row of this use is a role, so plain numbering from 0 is enough. The number of arguments
// differs: Empty takes none, MatchingStreams and TwoStreams take @0 and @1, and AudioStreams takes
// @0 alone.
enum : std::int32_t {
    kConfigurationKey_Empty,
    // The text is "@0 x @1", a number of streams followed by what they have in common.
    kConfigurationKey_MatchingStreams,
    // The text is "@0 + @1", one argument for each of the two streams.
    kConfigurationKey_TwoStreams,
    kConfigurationKey_AudioStreams,
};

// clang-format off
inline constexpr auto kFixedDescriptionKeys = std::to_array<DescriptionKey>({
    {KeyUse::kFieldType, kFieldType_Invalid,          "$$$/kivmediatypes/FieldType/Invald=Field Presence Unknown"},
    {KeyUse::kFieldType, kFieldType_NoFields,         "$$$/kivmediatypes/FieldType/NoFields=No Fields (Progressive Scan)"},
    {KeyUse::kFieldType, kFieldType_UpperFirst,       "$$$/kivmediatypes/FieldType/UpperFirst=Upper Field First"},
    {KeyUse::kFieldType, kFieldType_LowerFirst,       "$$$/kivmediatypes/FieldType/LowerFirst=Lower Field First"},
    {KeyUse::kFieldType, kFieldType_UnknownDominance, "$$$/kivmediatypes/FieldType/UnknownDominance=Fields (Unknown Dominance)"},
    {KeyUse::kFieldType, kFieldType_Any,              "$$$/kivmediatypes/FieldType/Any=Any Field Order"},

    {KeyUse::kRenderQuality, kRenderQuality_Draft,  "$$$/kivmediatypes/RenderQuality/Draft=Draft"},
    {KeyUse::kRenderQuality, kRenderQuality_Low,    "$$$/kivmediatypes/RenderQuality/Low=Low"},
    {KeyUse::kRenderQuality, kRenderQuality_Medium, "$$$/kivmediatypes/RenderQuality/Medium=Medium"},
    {KeyUse::kRenderQuality, kRenderQuality_High,   "$$$/kivmediatypes/RenderQuality/High=High"},
    {KeyUse::kRenderQuality, kRenderQuality_Max,    "$$$/kivmediatypes/RenderQuality/Max=Max"},

    {KeyUse::kTimeDisplay, kTimeDisplay_24Timecode,          "$$$/kivmediatypes/TimeDisplay/24=24 fps Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_25Timecode,          "$$$/kivmediatypes/TimeDisplay/25=25 fps Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_2997DropTimecode,    "$$$/kivmediatypes/TimeDisplay/2997DF=29.97 fps Drop-Frame Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_2997NonDropTimecode, "$$$/kivmediatypes/TimeDisplay/2997NDF=29.97 fps Non-Drop-Frame Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_30Timecode,          "$$$/kivmediatypes/TimeDisplay/30=30 fps Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_50Timecode,          "$$$/kivmediatypes/TimeDisplay/50=50 fps Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_5994DropTimecode,    "$$$/kivmediatypes/TimeDisplay/5994DF=59.94 fps Drop-Frame Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_5994NonDropTimecode, "$$$/kivmediatypes/TimeDisplay/5994NDF=59.94 fps Non-Drop-Frame Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_60Timecode,          "$$$/kivmediatypes/TimeDisplay/60=60 fps Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_Frames,              "$$$/kivmediatypes/TimeDisplay/Frames=Frames"},
    {KeyUse::kTimeDisplay, kTimeDisplay_23976Timecode,       "$$$/kivmediatypes/TimeDisplay/23976=23.976 fps Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_16mmFeetFrames,      "$$$/kivmediatypes/TimeDisplay/16mmFeetFrames=Feet + Frames 16 mm"},
    {KeyUse::kTimeDisplay, kTimeDisplay_35mmFeetFrames,      "$$$/kivmediatypes/TimeDisplay/35mmFeetFrames=Feet + Frames 35 mm"},
    {KeyUse::kTimeDisplay, kTimeDisplay_48Timecode,          "$$$/kivmediatypes/TimeDisplay/48=48 fps Timecode"},
    {KeyUse::kTimeDisplay, kTimeDisplay_AudioSamples,        "$$$/kivmediatypes/TimeDisplay/AudioSamples=Audio Samples"},
    {KeyUse::kTimeDisplay, kTimeDisplay_Milliseconds,        "$$$/kivmediatypes/TimeDisplay/Milliseconds=Milliseconds"},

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

    {KeyUse::kPixelFormat, kFormatKey_Any,                            "$$$/kivmediatypes/PixelFormat/Any=Any Pixel Format"},
    {KeyUse::kPixelFormat, kFormatKey_Custom,                         "$$$/kivmediatypes/PixelFormat/Custom=Custom Pixel Format (@0)"},
    {KeyUse::kPixelFormat, kFormatKey_Unknown,                        "$$$/kivmediatypes/PixelFormat/Unknown=Unknown Pixel Format"},
    {KeyUse::kPixelFormat, kPixelFormatFixedFormat_MPEG2FieldPlanar,  "$$$/kivmediatypes/PixelFormat/MPEG2Field=YUV 420 MPEG2 Field 8u"},
    {KeyUse::kPixelFormat, kPixelFormatFixedFormat_MPEG2FramePlanar,  "$$$/kivmediatypes/PixelFormat/MPEG2Frame=YUV 420 MPEG2 Frame 8u"},
    {KeyUse::kPixelFormat, kPixelFormatFixedFormat_MPEG4FieldPlanar,  "$$$/kivmediatypes/PixelFormat/MPEG4Field=YUV 420 MPEG4 Field 8u"},
    {KeyUse::kPixelFormat, kPixelFormatFixedFormat_MPEG4FramePlanar,  "$$$/kivmediatypes/PixelFormat/MPEG4Frame=YUV 420 MPEG4 Frame 8u"},
    {KeyUse::kPixelFormat, kPixelFormatFixedFormat_UnknownCompressed, "$$$/kivmediatypes/PixelFormat/UnknownCompressed=Unknown Compressed Pixel Format (@0)"},
    {KeyUse::kPixelFormat, kFormatKey_Linear,                         "$$$/kivmediatypes/PixelFormat/Linear=Linear"},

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

// The keys of the faces beside the descriptions (the rate and seconds parsers' reasons, the timecode formats'
// names, the strict timecode parser's reasons). AllDescriptionKeys() lists the descriptions' keys as it always has; AllLocalizationKeys()
// lists these as well.
inline constexpr auto kFaceDescriptionKeys = std::to_array<DescriptionKey>({
    // The messages of ParseFrameRate, by FrameRateParseError.
    {KeyUse::kFrameRateParseError, 1, "$$$/kivmediatypes/FrameRateParseError/Empty=No rate given"},
    {KeyUse::kFrameRateParseError, 2, "$$$/kivmediatypes/FrameRateParseError/NotANumber=Not a rate: expected frames per second (25, 29.97), a ratio (30000/1001), a name (ntsc) or ticks:<ticks per frame>"},
    {KeyUse::kFrameRateParseError, 3, "$$$/kivmediatypes/FrameRateParseError/UnknownName=Unknown rate name"},
    {KeyUse::kFrameRateParseError, 4, "$$$/kivmediatypes/FrameRateParseError/Zero=The rate is zero: ticks per frame must be positive"},
    {KeyUse::kFrameRateParseError, 5, "$$$/kivmediatypes/FrameRateParseError/Negative=The rate is negative: ticks per frame must be positive"},
    {KeyUse::kFrameRateParseError, 6, "$$$/kivmediatypes/FrameRateParseError/ZeroDenominator=The ratio's denominator is zero"},
    {KeyUse::kFrameRateParseError, 7, "$$$/kivmediatypes/FrameRateParseError/NotExact=Not an exact rate: a frame would not be a whole number of ticks (254016000000 a second)"},
    {KeyUse::kFrameRateParseError, 8, "$$$/kivmediatypes/FrameRateParseError/OutOfRange=Out of range: a number beyond 64 bits, or a frame longer than 9223372036854775807 ticks"},
    {KeyUse::kFrameRateParseError, 9, "$$$/kivmediatypes/FrameRateParseError/TrailingText=Unexpected text after the rate"},
    // The messages of ParseSeconds, by SecondsParseError.
    {KeyUse::kSecondsParseError, 1, "$$$/kivmediatypes/SecondsParseError/Empty=No time given"},
    {KeyUse::kSecondsParseError, 2, "$$$/kivmediatypes/SecondsParseError/NotANumber=Not a number of seconds: expected a decimal such as 1.5 or -0.04"},
    {KeyUse::kSecondsParseError, 3, "$$$/kivmediatypes/SecondsParseError/NotExact=Not an exact time: the seconds would not be a whole number of ticks (254016000000 a second)"},
    {KeyUse::kSecondsParseError, 4, "$$$/kivmediatypes/SecondsParseError/OutOfRange=Out of range: the time would lie beyond 9223372036854775807 ticks"},
    {KeyUse::kSecondsParseError, 5, "$$$/kivmediatypes/SecondsParseError/TrailingText=Unexpected text after the seconds"},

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

// ---- The label keys ---------------------------------------------------------------------------------
// One row per label and form, in label-table order: the name, the mnemonic name and the abbreviation
// (the discrete label has no abbreviation key: its "*" is never looked up). The texts repeat those of
// the label table (AudioChannelLabelTable.h) so that every key of the library can be read, and
// searched for, as written; the compiler checks each row against the table below.

// clang-format off
inline constexpr auto kLabelDescriptionKeys = std::to_array<DescriptionKey>({
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_Discrete,           "$$$/kivmediatypes/AudioChannelLabel/Discrete=Mono"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_FrontLeft,          "$$$/kivmediatypes/AudioChannelLabel/FrontLeft=Left"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_FrontRight,         "$$$/kivmediatypes/AudioChannelLabel/FrontRight=Right"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_FrontCenter,        "$$$/kivmediatypes/AudioChannelLabel/FrontCenter=Center"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_LowFrequency,       "$$$/kivmediatypes/AudioChannelLabel/LowFrequency=Low Frequency Effects"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_BackLeft,           "$$$/kivmediatypes/AudioChannelLabel/BackLeft=Left Surround"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_BackRight,          "$$$/kivmediatypes/AudioChannelLabel/BackRight=Right Surround"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_BackCenter,         "$$$/kivmediatypes/AudioChannelLabel/BackCenter=Center Surround"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_FrontLeftOfCenter,  "$$$/kivmediatypes/AudioChannelLabel/FrontLeftOfCenter=Left Center"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_FrontRightOfCenter, "$$$/kivmediatypes/AudioChannelLabel/FrontRightOfCenter=Right Center"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_SideLeft,           "$$$/kivmediatypes/AudioChannelLabel/SideLeft=Left Surround Direct"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_SideRight,          "$$$/kivmediatypes/AudioChannelLabel/SideRight=Right Surround Direct"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_TopCenter,          "$$$/kivmediatypes/AudioChannelLabel/TopCenter=Top Center Surround"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_TopFrontLeft,       "$$$/kivmediatypes/AudioChannelLabel/TopFrontLeft=Vertical Height Left"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_TopFrontRight,      "$$$/kivmediatypes/AudioChannelLabel/TopFrontRight=Vertical Height Right"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_TopFrontCenter,     "$$$/kivmediatypes/AudioChannelLabel/TopFrontCenter=Vertical Height Center"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_TopBackLeft,        "$$$/kivmediatypes/AudioChannelLabel/TopBackLeft=Top Back Left"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_TopBackRight,       "$$$/kivmediatypes/AudioChannelLabel/TopBackRight=Top Back Right"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_TopBackCenter,      "$$$/kivmediatypes/AudioChannelLabel/TopBackCenter=Top Back Center"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_FrontLeftWide,      "$$$/kivmediatypes/AudioChannelLabel/FrontLeftWide=Left Wide"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_FrontRightWide,     "$$$/kivmediatypes/AudioChannelLabel/FrontRightWide=Right Wide"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_LeftHeight,         "$$$/kivmediatypes/AudioChannelLabel/LeftHeight=Top Side Left"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_RightHeight,        "$$$/kivmediatypes/AudioChannelLabel/RightHeight=Top Side Right"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_RearSurroundLeft,   "$$$/kivmediatypes/AudioChannelLabel/RearSurroundLeft=Rear Surround Left"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_RearSurroundRight,  "$$$/kivmediatypes/AudioChannelLabel/RearSurroundRight=Rear Surround Right"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_LFE2,               "$$$/kivmediatypes/AudioChannelLabel/LFE2=Low Frequency Effects 2"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_LeftTotal,          "$$$/kivmediatypes/AudioChannelLabel/LeftTotal=Left Total"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_RightTotal,         "$$$/kivmediatypes/AudioChannelLabel/RightTotal=Right Total"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_AmbisonicsW,        "$$$/kivmediatypes/AudioChannelLabel/AmbisonicsW=Ambisonics W"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_AmbisonicsX,        "$$$/kivmediatypes/AudioChannelLabel/AmbisonicsX=Ambisonics X"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_AmbisonicsY,        "$$$/kivmediatypes/AudioChannelLabel/AmbisonicsY=Ambisonics Y"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_AmbisonicsZ,        "$$$/kivmediatypes/AudioChannelLabel/AmbisonicsZ=Ambisonics Z"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_BottomFrontLeft,    "$$$/kivmediatypes/AudioChannelLabel/BottomFrontLeft=Bottom Front Left"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_BottomFrontCenter,  "$$$/kivmediatypes/AudioChannelLabel/BottomFrontCenter=Bottom Front Center"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_BottomFrontRight,   "$$$/kivmediatypes/AudioChannelLabel/BottomFrontRight=Bottom Front Right"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_ProximityLeft,      "$$$/kivmediatypes/AudioChannelLabel/ProximityLeft=Proximity Left"},
    {KeyUse::kAudioChannelLabel, kAudioChannelLabel_ProximityRight,     "$$$/kivmediatypes/AudioChannelLabel/ProximityRight=Proximity Right"},

    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_Discrete,           "$$$/kivmediatypes/AudioChannelLabelMnemonic/Discrete=&Mono"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_FrontLeft,          "$$$/kivmediatypes/AudioChannelLabelMnemonic/FrontLeft=&Left"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_FrontRight,         "$$$/kivmediatypes/AudioChannelLabelMnemonic/FrontRight=&Right"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_FrontCenter,        "$$$/kivmediatypes/AudioChannelLabelMnemonic/FrontCenter=&Center"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_LowFrequency,       "$$$/kivmediatypes/AudioChannelLabelMnemonic/LowFrequency=Low Fre&quency Effects"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_BackLeft,           "$$$/kivmediatypes/AudioChannelLabelMnemonic/BackLeft=L&eft Surround"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_BackRight,          "$$$/kivmediatypes/AudioChannelLabelMnemonic/BackRight=Ri&ght Surround"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_BackCenter,         "$$$/kivmediatypes/AudioChannelLabelMnemonic/BackCenter=Ce&nter Surround"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_FrontLeftOfCenter,  "$$$/kivmediatypes/AudioChannelLabelMnemonic/FrontLeftOfCenter=&Left Center"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_FrontRightOfCenter, "$$$/kivmediatypes/AudioChannelLabelMnemonic/FrontRightOfCenter=&Right Center"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_SideLeft,           "$$$/kivmediatypes/AudioChannelLabelMnemonic/SideLeft=Left Surround &Direct"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_SideRight,          "$$$/kivmediatypes/AudioChannelLabelMnemonic/SideRight=Right Surround &Direct"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_TopCenter,          "$$$/kivmediatypes/AudioChannelLabelMnemonic/TopCenter=Top Center S&urround"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_TopFrontLeft,       "$$$/kivmediatypes/AudioChannelLabelMnemonic/TopFrontLeft=Vertical Height &Left"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_TopFrontRight,      "$$$/kivmediatypes/AudioChannelLabelMnemonic/TopFrontRight=Vertical Height &Right"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_TopFrontCenter,     "$$$/kivmediatypes/AudioChannelLabelMnemonic/TopFrontCenter=Vertical Height &Center"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_TopBackLeft,        "$$$/kivmediatypes/AudioChannelLabelMnemonic/TopBackLeft=Top Back L&eft"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_TopBackRight,       "$$$/kivmediatypes/AudioChannelLabelMnemonic/TopBackRight=Top Back Ri&ght"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_TopBackCenter,      "$$$/kivmediatypes/AudioChannelLabelMnemonic/TopBackCenter=Top Back &Center"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_FrontLeftWide,      "$$$/kivmediatypes/AudioChannelLabelMnemonic/FrontLeftWide=Left W&ide"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_FrontRightWide,     "$$$/kivmediatypes/AudioChannelLabelMnemonic/FrontRightWide=Right Wi&de"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_LeftHeight,         "$$$/kivmediatypes/AudioChannelLabelMnemonic/LeftHeight=Top Side Le&ft"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_RightHeight,        "$$$/kivmediatypes/AudioChannelLabelMnemonic/RightHeight=Top Side Rig&ht"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_RearSurroundLeft,   "$$$/kivmediatypes/AudioChannelLabelMnemonic/RearSurroundLeft=Rear Surround &Left"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_RearSurroundRight,  "$$$/kivmediatypes/AudioChannelLabelMnemonic/RearSurroundRight=Rear Surround &Right"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_LFE2,               "$$$/kivmediatypes/AudioChannelLabelMnemonic/LFE2=Low Frequency Effects &2"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_LeftTotal,          "$$$/kivmediatypes/AudioChannelLabelMnemonic/LeftTotal=Left &Total"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_RightTotal,         "$$$/kivmediatypes/AudioChannelLabelMnemonic/RightTotal=Right T&otal"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_AmbisonicsW,        "$$$/kivmediatypes/AudioChannelLabelMnemonic/AmbisonicsW=Ambisonics &W"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_AmbisonicsX,        "$$$/kivmediatypes/AudioChannelLabelMnemonic/AmbisonicsX=Ambisonics &X"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_AmbisonicsY,        "$$$/kivmediatypes/AudioChannelLabelMnemonic/AmbisonicsY=Ambisonics &Y"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_AmbisonicsZ,        "$$$/kivmediatypes/AudioChannelLabelMnemonic/AmbisonicsZ=Ambisonics &Z"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_BottomFrontLeft,    "$$$/kivmediatypes/AudioChannelLabelMnemonic/BottomFrontLeft=&Bottom Front Left"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_BottomFrontCenter,  "$$$/kivmediatypes/AudioChannelLabelMnemonic/BottomFrontCenter=B&ottom Front Center"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_BottomFrontRight,   "$$$/kivmediatypes/AudioChannelLabelMnemonic/BottomFrontRight=Bo&ttom Front Right"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_ProximityLeft,      "$$$/kivmediatypes/AudioChannelLabelMnemonic/ProximityLeft=&Proximity Left"},
    {KeyUse::kAudioChannelLabelMnemonic, kAudioChannelLabel_ProximityRight,     "$$$/kivmediatypes/AudioChannelLabelMnemonic/ProximityRight=Pro&ximity Right"},

    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_FrontLeft,          "$$$/kivmediatypes/AudioChannelLabelAbbreviations/L=L"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_FrontRight,         "$$$/kivmediatypes/AudioChannelLabelAbbreviations/R=R"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_FrontCenter,        "$$$/kivmediatypes/AudioChannelLabelAbbreviations/C=C"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_LowFrequency,       "$$$/kivmediatypes/AudioChannelLabelAbbreviations/LFE=LFE"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_BackLeft,           "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Ls=Ls"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_BackRight,          "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Rs=Rs"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_BackCenter,         "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Cs=Cs"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_FrontLeftOfCenter,  "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Lc=Lc"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_FrontRightOfCenter, "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Rc=Rc"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_SideLeft,           "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Lsd=Lsd"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_SideRight,          "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Rsd=Rsd"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_TopCenter,          "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Ts=Ts"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_TopFrontLeft,       "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Vhl=Vhl"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_TopFrontRight,      "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Vhr=Vhr"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_TopFrontCenter,     "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Vhc=Vhc"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_TopBackLeft,        "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Tbl=Tbl"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_TopBackRight,       "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Tbr=Tbr"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_TopBackCenter,      "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Tbc=Tbc"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_FrontLeftWide,      "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Lw=Lw"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_FrontRightWide,     "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Rw=Rw"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_LeftHeight,         "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Tsl=Tsl"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_RightHeight,        "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Tsr=Tsr"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_RearSurroundLeft,   "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Rls=Rls"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_RearSurroundRight,  "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Rrs=Rrs"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_LFE2,               "$$$/kivmediatypes/AudioChannelLabelAbbreviations/LFE2=LFE2"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_LeftTotal,          "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Lt=Lt"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_RightTotal,         "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Rt=Rt"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_AmbisonicsW,        "$$$/kivmediatypes/AudioChannelLabelAbbreviations/W=W"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_AmbisonicsX,        "$$$/kivmediatypes/AudioChannelLabelAbbreviations/X=X"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_AmbisonicsY,        "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Y=Y"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_AmbisonicsZ,        "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Z=Z"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_BottomFrontLeft,    "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Bfl=Bfl"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_BottomFrontCenter,  "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Bfc=Bfc"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_BottomFrontRight,   "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Bfr=Bfr"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_ProximityLeft,      "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Pl=Pl"},
    {KeyUse::kAudioChannelLabelAbbreviation, kAudioChannelLabel_ProximityRight,     "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Pr=Pr"},
});
// clang-format on

namespace description_keys {

// Joins two tables into one at compile time, keeping the order of both. N and M are deduced from
// the arguments, so the result's size follows by itself when a row is added. The rows are copied,
// but the copies point to the same key strings.
template <std::size_t N, std::size_t M>
consteval std::array<DescriptionKey, N + M> Concatenate(const std::array<DescriptionKey, N>& inFirst,
                                                        const std::array<DescriptionKey, M>& inSecond) {
    // Starts with null keys and zero values, and the two loops below then overwrite all N + M
    // entries.
    std::array<DescriptionKey, N + M> all{};
    // The first table keeps its indices, so the fixed rows stay at the front of both joined
    // tables.
    for (std::size_t i = 0; i < N; ++i) all[i] = inFirst[i];
    // The second table starts where the first ends. With 67 fixed rows and 110 label rows, the
    // first label row lands at index 67 and the last at 176.
    for (std::size_t i = 0; i < M; ++i) all[N + i] = inSecond[i];
    return all;
}

}  // namespace description_keys

// Every key of the library: the fixed rows, then names, mnemonic names and abbreviations of the labels.
inline constexpr auto kDescriptionKeys = description_keys::Concatenate(kFixedDescriptionKeys, kLabelDescriptionKeys);
// Every key of the library: the descriptions' keys, then the faces' keys.
inline constexpr auto kLocalizationKeys = description_keys::Concatenate(kDescriptionKeys, kFaceDescriptionKeys);

// ---- Checks and lookups ----------------------------------------------------------------------------

namespace description_keys {

// The checks read the keys character by character and never compare a key's address (with a
// sanitizer, the compiler cannot fold the address of an instrumented object).
consteval std::size_t Length(const char* inText) {
    // Counts up to the terminator, which is not included. The text must be null-terminated; during
    // constant evaluation a read past the end of a literal is a compile error and not a stray
    // value.
    std::size_t n = 0;
    while (inText[n] != '\0') ++n;
    // An empty text gives 0.
    return n;
}

// The position of the first inChar from inFrom on, or inLength.
consteval std::size_t Position(const char* inText, std::size_t inLength, char inChar, std::size_t inFrom) {
    // Starts at inFrom, so a second search can continue just behind an earlier hit. When inFrom
    // equals inLength the loop does not run and the result is inLength, meaning not found.
    std::size_t i = inFrom;
    while (i < inLength && inText[i] != inChar) ++i;
    // Returning inLength for a miss needs no separate flag, because no character of the text sits
    // at that index. Callers compare the result with the length.
    return i;
}

// Compares the first inLength characters of two texts. The caller makes sure that both have that
// many, since the function looks for no terminator. It compares characters and not pointers, for
// the reason given above.
consteval bool SamePrefix(const char* inFirst, const char* inSecond, std::size_t inLength) {
    for (std::size_t i = 0; i < inLength; ++i) {
        // The first difference settles the answer, so later characters are not read.
        if (inFirst[i] != inSecond[i]) return false;
    }
    // Also reached when inLength is 0: two empty prefixes are equal.
    return true;
}

// Every key: printable ASCII, the prefix, a non-empty path, exactly one "=", a non-empty text.
consteval bool EveryKeyIsWellFormed() {
    // Runs over the joined table, so the fixed rows, the label rows and the face rows all pass the
    // same test.
    for (const DescriptionKey& row : kLocalizationKeys) {
        const char* key = row.mKey;
        // Measured once per row and then used as the end of every scan below and as the sign that
        // a character was not found.
        const std::size_t length = Length(key);
        for (std::size_t i = 0; i < length; ++i) {
            // Rejects control characters, DEL and anything beyond ASCII. A byte from 0x80 up is
            // negative where char is signed and fails the first test; where char is unsigned it
            // fails the second.
            if (key[i] < 0x20 || key[i] > 0x7E) return false;
        }
        // The length is tested first, so SamePrefix is asked only about characters the key really
        // has. The prefix is 18 characters long, which makes 18 the smallest index at which a path
        // can begin.
        if (length < kDescriptionKeyPrefix.size() || !SamePrefix(key, kDescriptionKeyPrefix.data(), kDescriptionKeyPrefix.size())) {
            return false;
        }
        // The separator between path and text. Searching from 0 is enough, as the prefix contains
        // no equals sign.
        const std::size_t equals = Position(key, length, '=', 0);
        // The first part rejects a key without a separator, the second one with two. A built-in
        // text must therefore not contain an equals sign itself, or the boundary between path and
        // text would be ambiguous.
        if (equals == length || Position(key, length, '=', equals + 1) != length) return false;
        // An equals sign directly behind the prefix, at index 18, means an empty path; one as the
        // last character means an empty text. "$$$/kivmediatypes/=Left" fails on the first and
        // "$$$/kivmediatypes/Left=" on the second.
        if (equals == kDescriptionKeyPrefix.size() || equals + 1 == length) return false;
    }
    // Reached only when no row failed. The result does not say which row is at fault, so a failed
    // build has to be traced through the rows last changed.
    return true;
}

// No key is listed twice, no two keys with the same path disagree on their text (no path is listed
// twice at all), and no two rows claim the same value of the same description.
consteval bool NoTwoKeysCollide() {
    // Holds the path length of each row, measured once. Otherwise the pair loop below would scan
    // the same keys again for every partner.
    std::array<std::size_t, kLocalizationKeys.size()> paths{};
    for (std::size_t i = 0; i < kLocalizationKeys.size(); ++i) {
        // The position of the equals sign is also the number of characters before it, prefix
        // included. A key without one would count in full, but EveryKeyIsWellFormed rejects that
        // case separately.
        paths[i] = Position(kLocalizationKeys[i].mKey, Length(kLocalizationKeys[i].mKey), '=', 0);
    }
    // Compares every row with every later one. With 214 rows that is 214 * 213 / 2 = 22791 pairs,
    // so the work done by the compiler grows with the square of the table.
    for (std::size_t i = 0; i < kLocalizationKeys.size(); ++i) {
        // Starting at i + 1 visits each pair once and keeps a row from being compared with itself,
        // which would look like a duplicate.
        for (std::size_t j = i + 1; j < kLocalizationKeys.size(); ++j) {
            // Two paths are equal only if their lengths are equal too, so a path that merely
            // begins like another is no collision: the abbreviation paths ending in L and LFE
            // differ in length and pass. The cheap length test also spares most pairs the
            // comparison of characters.
            if (paths[i] == paths[j] && SamePrefix(kLocalizationKeys[i].mKey, kLocalizationKeys[j].mKey, paths[i])) {
                return false;
            }
            // The lookups rely on this. DescriptionKeyOf returns the first matching row and
            // LabelKeysOf keeps the last, so with a duplicate the two could give different keys
            // for the same value.
            if (kLocalizationKeys[i].mUse == kLocalizationKeys[j].mUse &&
                kLocalizationKeys[i].mValue == kLocalizationKeys[j].mValue) {
                return false;
            }
        }
    }
    // From here on, a path belongs to one row and a pair of use and value selects at most one key.
    return true;
}

// The label rows are the label table's texts: every form of every label once (the discrete label
// without an abbreviation key), in table order, each key composed of the table's own columns.
struct LabelKeyForm {
    // The use that the rows of this form must carry. It also decides which column of the label
    // table supplies the segment and the text.
    KeyUse mUse;
    // The part of the path between the common prefix and the key segment. It includes the closing
    // slash, because KeyIs joins its pieces without adding anything between them.
    std::string_view mGroup;
};
// The order here is the order in which the label rows must stand: the block of names, then the
// mnemonic names, then the abbreviations. Moving an entry without moving its block of rows stops
// the build.
inline constexpr std::array<LabelKeyForm, 3> kLabelKeyForms = {{
    {KeyUse::kAudioChannelLabel, "AudioChannelLabel/"},
    {KeyUse::kAudioChannelLabelMnemonic, "AudioChannelLabelMnemonic/"},
    {KeyUse::kAudioChannelLabelAbbreviation, "AudioChannelLabelAbbreviations/"},
}};

// Tells whether a key is exactly prefix, group, segment, equals sign and text in a row. It walks
// the key once against the pieces, so no joined string has to be built. For the abbreviation of
// the front left channel the pieces after the prefix are "AudioChannelLabelAbbreviations/", "L",
// "=" and "L".
consteval bool KeyIs(const char* inKey, std::string_view inGroup, std::string_view inSegment, std::string_view inText) {
    // The position in the key, carried across all pieces so that each continues where the one
    // before it stopped.
    std::size_t at = 0;
    // The equals sign is wrapped in a string_view so that all five elements have one type, which
    // the braced list needs to deduce its own.
    for (const std::string_view piece : {kDescriptionKeyPrefix, inGroup, inSegment, std::string_view("="), inText}) {
        for (const char c : piece) {
            // A key that is too short fails here as well: its terminator differs from the expected
            // character, and the function returns before reading beyond it.
            if (inKey[at++] != c) return false;
        }
    }
    // Every piece matched, so the key must end here. Without this test a key with extra characters
    // after the right text would pass.
    return inKey[at] == '\0';
}

// Walks the forms and, within each, the label table, and expects the label rows in exactly that
// sequence. A missing, surplus, swapped or misspelt row makes the result false. To add a label,
// give it a row in the label table and one in each of the three blocks here, at the same place in
// the order.
consteval bool LabelRowsAreTheLabelTable() {
    // The next label row to be checked. It advances only when a row is used up, so the skipped
    // discrete abbreviation does not shift the comparison.
    std::size_t row = 0;
    for (const LabelKeyForm& form : kLabelKeyForms) {
        for (const AudioChannelLabelInfo& info : kAudioChannelLabelTable) {
            const bool abbreviation = form.mUse == KeyUse::kAudioChannelLabelAbbreviation;
            // Skips the label without taking a row. With 37 labels the blocks are 37, 37 and 36
            // rows long, and the abbreviations start with the front left channel.
            if (abbreviation && info.mLabel == kAudioChannelLabel_Discrete) continue;
            // The table asks for another row but none is left. Testing this before the access
            // below turns too few rows into a plain false, so the assertion's message appears and
            // not an error about the index.
            if (row == kLabelDescriptionKeys.size()) return false;
            const DescriptionKey& key = kLabelDescriptionKeys[row++];
            // Use and label are compared before the text, so a row standing in the wrong place is
            // rejected even if its key is spelt correctly.
            if (key.mUse != form.mUse || key.mValue != info.mLabel) return false;
            // Abbreviation keys use the abbreviation itself as path segment; the other two forms
            // use the segment column. The front left channel is therefore "L" in one path and
            // "FrontLeft" in the others.
            const std::string_view segment = abbreviation ? info.mAbbreviation : info.mKeySegment;
            // Chooses the column that holds the built-in text of this form. For abbreviations it
            // is the same column as the segment, which is why those keys read alike on both sides
            // of the equals sign.
            const std::string_view text = form.mUse == KeyUse::kAudioChannelLabel           ? info.mName
                                          : form.mUse == KeyUse::kAudioChannelLabelMnemonic ? info.mMnemonicName
                                                                                            : info.mAbbreviation;
            if (!KeyIs(key.mKey, form.mGroup, segment, text)) return false;
        }
    }
    // Catches surplus rows: if any are left after the last label, row is still smaller than the
    // table's size.
    return row == kLabelDescriptionKeys.size();
}

// The sections add up as 6 field types, 5 qualities, 16 time displays, 2 rates, 9 aspect ratios, 9
// pixel formats, 2 frame sizes, 14 layouts and 4 configurations. A fixed row that is lost or added
// by accident shows up here, as the form checks would not notice it.
static_assert(kFixedDescriptionKeys.size() == 67);
// Keeps the texts written out above equal to the label table, so changing a name there without
// changing its key here does not compile.
static_assert(LabelRowsAreTheLabelTable(), "a label key differs from the label table");
// Three forms for each label, less the abbreviation that the discrete label lacks. With 37 labels
// this is 67 + 111 - 1 = 177. The 67 repeats the count of fixed rows, so a new fixed row changes
// both numbers.
static_assert(kDescriptionKeys.size() == 67 + 3 * kAudioChannelLabelCount - 1);
// The summands follow the blocks of the face table: rate errors, seconds errors, timecode formats
// and timecode errors, 37 rows together. Adding a message means raising the summand of its block.
static_assert(kFaceDescriptionKeys.size() == 9 + 5 + 9 + 14);
// The later lookups hand out keys without examining them, so the form is settled here once for the
// whole catalogue.
static_assert(EveryKeyIsWellFormed(), "a description key is malformed");
// Covers the descriptions and the faces together, so a face key cannot take the path of a
// description key either.
static_assert(NoTwoKeysCollide(), "two description keys share a path or a value");

}  // namespace description_keys

// True when a description has a key for the value or role.
consteval bool HasDescriptionKey(KeyUse inUse, std::int32_t inValue) {
    // Searches the whole catalogue, faces included, so parser messages and timecode formats are
    // found too. Being consteval, the search costs nothing at run time.
    for (const DescriptionKey& row : kLocalizationKeys) {
        if (row.mUse == inUse && row.mValue == inValue) return true;
    }
    // Lets a caller ask about a gap without breaking the build, which DescriptionKeyOf would do
    // for the same arguments.
    return false;
}

// The key of a description's value or role; a missing key does not compile.
consteval const char* DescriptionKeyOf(KeyUse inUse, std::int32_t inValue) {
    // The first match is the only one, since NoTwoKeysCollide rules out a second row with the same
    // use and value.
    for (const DescriptionKey& row : kLocalizationKeys) {
        if (row.mUse == inUse && row.mValue == inValue) return row.mKey;
    }
    // A throw cannot be part of a constant evaluation, and a consteval call has to be one.
    // Reaching this line is therefore a compile error at the call, and nothing is ever thrown in a
    // running program.
    throw "no description key for this use and value";
}

// The keys of a description for the values inFirst to inFirst + N - 1, nullptr where the value has
// none: a value's key is one index away at run time.
template <std::size_t N>
consteval std::array<const char*, N> DescriptionKeysByValue(KeyUse inUse, std::int32_t inFirst) {
    // Sets every slot to nullptr first. Slots whose value has no row keep it, so code that indexes
    // the array must be ready for a null key wherever the values have gaps.
    std::array<const char*, N> keys{};
    for (const DescriptionKey& row : kLocalizationKeys) {
        // The lower bound has to be tested as well as the distance. For the layouts with inFirst 1
        // and N 8, the role kLayoutKey_Mono gives -1 - 1 = -2, which is below 8 and would pass the
        // second test alone. The roles are thus left out and only the counts 1 to 8 remain.
        if (row.mUse == inUse && row.mValue >= inFirst && row.mValue - inFirst < static_cast<std::int32_t>(N)) {
            // The distance from inFirst is the index, and the test above keeps it within 0 to N -
            // 1, so the cast cannot wrap. With inFirst 1, the template for 5 channels goes to slot
            // 4.
            keys[static_cast<std::size_t>(row.mValue - inFirst)] = row.mKey;
        }
    }
    // The caller has to subtract the same inFirst, and check the range, before indexing with a
    // value at run time.
    return keys;
}

// One key of a label form per row of the label table.
consteval std::array<const char*, kAudioChannelLabelCount> LabelKeysOf(KeyUse inUse) {
    // A slot stays nullptr when its label has no key of this form. That happens for the discrete
    // label's abbreviation.
    std::array<const char*, kAudioChannelLabelCount> keys{};
    // The index is the position in kAudioChannelLabelTable and not the label's numeric value, so a
    // caller first finds the label's row there. This keeps the array dense whatever numbers the
    // labels have.
    for (std::size_t i = 0; i < kAudioChannelLabelCount; ++i) {
        for (const DescriptionKey& row : kLocalizationKeys) {
            // Matches by label value and so does not depend on the order of the rows. inUse has to
            // be one of the three label uses, because the numbers of another use could happen to
            // equal a label. The loop runs on after a hit, but there is at most one.
            if (row.mUse == inUse && row.mValue == kAudioChannelLabelTable[i].mLabel) keys[i] = row.mKey;
        }
    }
    // The result has the same length and order as the label table, so one index serves for a
    // label's table row and its key in any form.
    return keys;
}

}  // namespace kivmediatypes::detail
