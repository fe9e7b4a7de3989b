// Descriptions: short, localized texts of the library's values for display to users.
//
//   FrameRateDescription(kFrameRate_VideoNTSC);                       // u"29.97fps"
//   FrameRateDescription(kFrameRate_Audio48000);                      // u"48000Hz"
//   PixelAspectRatioDescription(kPixelAspectRatio_Square);            // u"Square Pixels (1.0)"
//   PixelFormatDescription(kPixelFormat_BGRA_4444_8u);                // u"BGRA 4444 8u"
//   VideoFrameSizeDescription({0, 0, 1920, 1080}, kPixelAspectRatio_Square);   // u"1920w 1080h (1.0)"
//   AudioChannelLayoutDescription(CreateStereoChannelLayout());       // u"Stereo"
//   AudioChannelLayoutDescriptionUnlocalized(CreateStereoChannelLayout());     // u"L,R,"
//
// Every localizable text is a key string "$$$/kivmediatypes/<group>/<key>=<English text>" that is
// handed whole to kivcore::config::Localizer::Get().GetLocalizedString at each call (nothing is
// cached, so a localizer installed later takes effect at once); the built-in localizer answers the
// English text. Placeholders "@0" to "@9" are filled after the lookup, so a translation may move
// them. Numbers are written with their narrow output operators through boost::lexical_cast (a frame
// rate "29.97", a pixel aspect ratio "0.9091", a width "1920"); channel and stream counts are plain
// digits. AllDescriptionKeys() lists every key, for a host that builds its translation files.
//
// The English texts shown here and below are those of the built-in localizer. A value outside its
// enumeration is described by an empty string; no description reports an error, except that the
// exception of a failing number conversion (boost::bad_lexical_cast) and allocation errors pass to
// the caller. Every function may run on any thread; it is as thread-safe as the host's localizer.
#pragma once

#include <kivmediatypes/AudioChannelLayout.h>
#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/PixelAspectRatio.h>
#include <kivmediatypes/PixelFormat.h>
#include <kivmediatypes/Timecode.h>

#include <kivcore/Geometry.h>
#include <kivcore/Strings.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

namespace kivmediatypes {

// The field order of interlaced video.
enum FieldType : std::int32_t {
    kFieldType_Invalid = -1,           // whether the frames have fields is not known
    kFieldType_NoFields = 0,           // progressive frames
    kFieldType_UpperFirst = 1,         // interlaced, upper field first
    kFieldType_LowerFirst = 2,         // interlaced, lower field first
    kFieldType_UnknownDominance = 3,   // interlaced, field order not known
    kFieldType_Any = 4,                // any field order (a wildcard)
};

// ---- Time and video -------------------------------------------------------------------------------

// "Upper Field First", "No Fields (Progressive Scan)", "Field Presence Unknown" (kFieldType_Invalid), …
KIVMT_API kivcore::UTF16String FieldTypeDescription(FieldType inFieldType);

// "Draft", "Low", "Medium", "High", "Max".
KIVMT_API kivcore::UTF16String RenderQualityDescription(RenderQuality inQuality);

// "29.97 fps Drop-Frame Timecode", "Feet + Frames 35 mm", "Audio Samples", …; empty for
// kTimeDisplay_FromFrameRate, which names no display of its own.
KIVMT_API kivcore::UTF16String TimeDisplayDescription(TimeDisplay inMode);

// The rate's text followed by "fps" for rates slower than 8000 frames per second ("29.97fps",
// "0fps" for kFrameRate_Zero), by "Hz" for kFrameRate_Audio8000 and faster ("48000Hz"), and for
// rates of zero or negative ticks, which have no frames per second.
KIVMT_API kivcore::UTF16String FrameRateDescription(FrameRate inRate);

// The first standard the ratio equals (tolerantly), with the ratio's text: "Square Pixels (1.0)",
// "D1/DV NTSC (0.9091)", "D1/DV NTSC Widescreen 16:9 (1.2121)", "D1/DV PAL (1.0940)", "D1/DV PAL
// Widescreen 16:9 (1.4587)", "Anamorphic 2:1 (2.0)", "HD Anamorphic 1080 (1.3333)", "DVCPRO HD (1.5)";
// any other ratio "Other Aspect Ratio (0.9000)". Legacy ratios are not corrected first.
KIVMT_API kivcore::UTF16String PixelAspectRatioDescription(PixelAspectRatio inRatio);

// The format's name, decided in this order: "Any Pixel Format" (validity 2); "Custom Pixel Format
// (_abc)" for a custom FourCC, whatever its properties; "Unknown Pixel Format" (validity 0); then by
// the fixed format: the composed name of an uncompressed format ("BGRA 4444 8u", "VUY 422 10u 709",
// "ARGB 4444 32f Linear"), a DV name ("NTSC DV 100 (1080i)", fixed ASCII, not localized), a planar
// name ("YUV 420 MPEG2 Field 8u", then " 709" and " Full Range" where they apply), "Unknown
// Compressed Pixel Format (dvsd)" for fixed format 15, and empty for the unused codes 13 and 14.
// A FourCC in parentheses reads from its most significant byte down, up to its first zero byte.
KIVMT_API kivcore::UTF16String PixelFormatDescription(PixelFormat inFormat);

// The rectangle's width and height (its third and fourth components), and the ratio's text unless it
// is kPixelAspectRatio_Unknown (or kPixelAspectRatio_Any, which equals it): "1920w 1080h (1.0)",
// "720w 480h".
KIVMT_API kivcore::UTF16String VideoFrameSizeDescription(kivcore::geom::RectT<int> inRect, PixelAspectRatio inRatio);

// The text of PixelFormatDescription, inserted as a string (the stream's width and fill apply); the
// narrow stream receives UTF-8.
KIVMT_API std::ostream& operator<<(std::ostream& ioStream, const PixelFormat& inFormat);
KIVMT_API std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream, const PixelFormat& inFormat);

// ---- Audio ----------------------------------------------------------------------------------------

// The label's name ("Left", "Low Frequency Effects"), or with inMnemonic its menu form with "&"
// before the mnemonic letter ("&Left", "Low Fre&quency Effects"). kAudioChannelLabel_Discrete is
// "Mono"; values that are not members give an empty string.
KIVMT_API kivcore::UTF16String AudioChannelLabelDescription(AudioChannelLabel inLabel, bool inMnemonic);

// The label's abbreviation, localized ("L", "LFE", "Vhl"); "*" for kAudioChannelLabel_Discrete, which
// is not looked up; empty for values that are not members.
KIVMT_API kivcore::UTF16String AudioChannelLabelAbbreviations(AudioChannelLabel inLabel);
// The same abbreviations as fixed ASCII; nothing is looked up.
KIVMT_API kivcore::UTF16String AudioChannelLabelAbbreviationsUnlocalized(AudioChannelLabel inLabel);

// One stream's layout in words, with localized abbreviations:
//   no labels:  "Mono" (one channel), "0 Channels", "2 Channels", …
//   1 to 8:     "1 Channel (C)", "Stereo" (exactly L R), "2 Channels (R L)", "3 Channels (L R C)", …,
//               "5.1 (L, C, R, LFE, Ls, Rs)" (the broadcast 5.1 labels in any order, named in the
//               layout's order), "SMPTE DTV (L R C LFE Ls Rs Lt Rt)" (exactly in this order),
//               "8 Channels (…)"
//   9 or more:  "12 Channels (L R C LFE Ls Rs Vhl...)", the count and the first seven only.
KIVMT_API kivcore::UTF16String AudioChannelLayoutDescription(const AudioChannelLayout& inLayout);

// Every channel's fixed abbreviation followed by a comma, the last one included: "L,R," for stereo,
// "*," for one discrete channel, empty for an empty layout. Nothing is looked up.
KIVMT_API kivcore::UTF16String AudioChannelLayoutDescriptionUnlocalized(const AudioChannelLayout& inLayout);

// Several streams: "(No Audio Streams)"; one stream's layout description; "2 x Stereo" when all
// streams have the same labels in the same order; "Stereo + Mono" for two different streams;
// "3 Audio Streams" for three or more that are not all the same.
KIVMT_API kivcore::UTF16String AudioChannelConfigurationDescription(const AudioChannelConfiguration& inConfiguration);

// ---- UTF-8 forms -----------------------------------------------------------------------------------

// Each description in UTF-8 for callers that hold std::string: the text of the function of the same
// name without the suffix, converted unit for unit (kivcore::utility::UTF16to8Std), so a localized
// text, an empty result and every exception are the same.
//
//   FrameRateDescriptionUTF8(kFrameRate_VideoNTSC);              // "29.97fps"
//   AudioChannelLayoutDescriptionUTF8(CreateStereoChannelLayout());   // "Stereo"
KIVMT_API std::string FieldTypeDescriptionUTF8(FieldType inFieldType);
KIVMT_API std::string RenderQualityDescriptionUTF8(RenderQuality inQuality);
KIVMT_API std::string TimeDisplayDescriptionUTF8(TimeDisplay inMode);
KIVMT_API std::string FrameRateDescriptionUTF8(FrameRate inRate);
KIVMT_API std::string PixelAspectRatioDescriptionUTF8(PixelAspectRatio inRatio);
KIVMT_API std::string PixelFormatDescriptionUTF8(PixelFormat inFormat);
KIVMT_API std::string VideoFrameSizeDescriptionUTF8(kivcore::geom::RectT<int> inRect, PixelAspectRatio inRatio);
KIVMT_API std::string AudioChannelLabelDescriptionUTF8(AudioChannelLabel inLabel, bool inMnemonic);
KIVMT_API std::string AudioChannelLabelAbbreviationsUTF8(AudioChannelLabel inLabel);
KIVMT_API std::string AudioChannelLabelAbbreviationsUnlocalizedUTF8(AudioChannelLabel inLabel);
KIVMT_API std::string AudioChannelLayoutDescriptionUTF8(const AudioChannelLayout& inLayout);
KIVMT_API std::string AudioChannelLayoutDescriptionUnlocalizedUTF8(const AudioChannelLayout& inLayout);
KIVMT_API std::string AudioChannelConfigurationDescriptionUTF8(const AudioChannelConfiguration& inConfiguration);

// ---- The key catalogue ----------------------------------------------------------------------------

// Every localization key of the library, each once, as the zero-terminated strings the descriptions
// hand to the localizer: the time and video keys, the layout and configuration keys, then the names,
// mnemonic names and abbreviations of the channel labels. The span and its strings are constant data
// of the library.
KIVMT_API std::span<const char* const> AllDescriptionKeys() noexcept;
// Every localization key of the library: those of AllDescriptionKeys(), then the keys of the other
// localized texts (the reasons of ParseFrameRate, the names of timecode formats, the reasons of the
// strict timecode parser). Constant data of the library, like the above.
KIVMT_API std::span<const char* const> AllLocalizationKeys() noexcept;

}  // namespace kivmediatypes
