// Audio layouts in the words other tools use: FFmpeg's layout strings read into the library's labels
// and written back exactly as FFmpeg describes them, WAV channel masks, and one table that says what
// every label is called by FFmpeg, GStreamer, WAVEFORMATEXTENSIBLE, Core Audio and ITU-R BS.2051.
//
//   AudioLayoutParseResult r = ParseFFmpegChannelLayout("5.1(side)");
//   // r.mChannelCount == 6, labels L R C LFE Lsd Rsd
//   FFmpegChannelLayoutDescription(CreateBroadcast51ChannelLayout());   // "5.1"
//   ParseFFmpegChannelLayout("FL+FR+SDL");   // kAudioLayoutError_NoLabel at offset 6, length 3
//
// How the words meet the labels (the full table is AudioChannelLabelCounterparts()):
//
//   FFmpeg "5.1"       FL FR FC LFE BL BR   reads as  L R C LFE Ls  Rs    (the library's broadcast 5.1)
//   FFmpeg "5.1(side)" FL FR FC LFE SL SR   reads as  L R C LFE Lsd Rsd
//   FFmpeg "7.1"       FL FR FC LFE BL BR SL SR       L R C LFE Ls Rs Lsd Rsd
//
// Ls/Rs ("BackLeft") are FFmpeg's and WAV's back pair and Lsd/Rsd ("SideLeft") their side pair. A 5.1
// surround pair is therefore "5.1" when it is carried as Ls Rs and "5.1(side)" when carried as Lsd Rsd:
// same loudspeakers for most listeners, different channel ids. Rls/Rrs (rear surround, the back pair of
// Core Audio's 7.1 whose Ls/Rs are at the side), Pl/Pr and Lt/Rt beyond FFmpeg have no FFmpeg or WAV
// counterpart; a layout holding them has no FFmpeg description and no WAV mask. FFmpeg's SDL/SDR and its
// user channels USR18…USR28, USR41…USR63 have no label here and are refused by the reader.
//
// Ambisonic channels use ACN numbering: ACN 0..3 are the labels W Y Z X; higher components have no label
// and are discrete channels, with the ambisonic order kept beside the layout (AudioLayoutParseResult,
// FFmpegChannelLayoutDescription's inAmbisonicOrder).
#pragma once

#include <kivmediatypes/AudioChannelLayout.h>
#include <kivmediatypes/Export.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kivmediatypes {

// ---------------------------------------------------------------------------------------------------
// The counterparts of every label in other tools' vocabularies. -1 (or "" and 0 for Core Audio) where a
// tool has no counterpart.

struct AudioChannelLabelCounterparts {
    AudioChannelLabel mLabel;
    std::int32_t mFFmpegChannel;       // enum AVChannel: 0 FL … 40 BFR, 0x300 unknown (discrete), 0x400+ACN
    const char* mFFmpegName;           // "FL", "AMBI0", "USR768" for the discrete label; "" for none
    std::int32_t mGStreamerPosition;   // GstAudioChannelPosition: 0 FRONT_LEFT … 25 WIDE_RIGHT; -3 NONE
    std::int32_t mWaveMaskBit;         // WAVEFORMATEXTENSIBLE dwChannelMask bit: 0 FL … 17 TBR
    std::uint32_t mCoreAudioLabel;     // AudioChannelLabel of Core Audio/CAF: 1 Left … 203 Ambisonic_Z; 400 Discrete
    const char* mBS2051;               // ITU-R BS.2051 loudspeaker label: "M+030", "U+110", "LFE1"; "" for none
};

// Every member of AudioChannelLabel in the order of the label table (*, L, R, C, LFE, Ls, …, Pr).
// Notes on single cells: the BS.2051 labels are those of systems B–D and of 7.1 (I, J at ear level);
// systems F–J place the upper layer at U±045/U±135 and 22.2 (H) puts L/R at M±060 with Lc/Rc at M±030.
// The discrete label is FFmpeg's AV_CHAN_UNKNOWN and GStreamer's NONE; the ambisonic labels have ACN ids.
KIVMT_API std::span<const AudioChannelLabelCounterparts> AudioChannelLabelCounterpartTable() noexcept;
// The row of one label, or nullptr for a value that is not a member.
KIVMT_API const AudioChannelLabelCounterparts* FindAudioChannelLabelCounterparts(AudioChannelLabel inLabel) noexcept;

// ---------------------------------------------------------------------------------------------------
// FFmpeg's layout strings, read.
//
// Accepted, as av_channel_layout_from_string reads them:
//   a named layout      mono stereo 2.1 3.0 3.0(back) 4.0 quad quad(side) 3.1 5.0 5.0(side) 4.1 5.1 5.1(side)
//                       6.0 6.0(front) hexagonal 6.1 6.1(back) 6.1(front) 7.0 7.0(front) 7.1 7.1(wide)
//                       7.1(wide-side) octagonal hexadecagonal downmix 22.2, and the names newer FFmpeg
//                       writes: 3.1.2 5.1.2 5.1.4 7.1.2 7.1.4 7.2.3 9.1.4 9.1.6 cube (case-sensitive)
//   a channel list      FL+FR+LFE (FFmpeg's channel names or USRn; a trailing "+" is allowed)
//   counted lists       "6 channels (FL+FR+FC+LFE+BL+BR)", the count equal to the list's
//   unspecified         "6 channels" or "6C": that many discrete channels
//   a default layout    "6c": FFmpeg's default layout of that count (1 to 8, 16, 24)
//   a mask              0x3f, 63 or 077 (hexadecimal, decimal or octal; not 0)
//   ambisonics          "ambisonic N", N ≥ 0, optionally followed by "+" and any form above
// Refused beyond FFmpeg: a channel with no label here (USR18, SDL; ambisonic components from ACN 4 on in a
// list), a channel name after "@" (names are not kept), more than 64 labelled channels, and a total of
// more than 2147483647 channels.

enum AudioLayoutError : std::int32_t {
    kAudioLayoutError_None = 0,
    kAudioLayoutError_Empty,            // no text
    kAudioLayoutError_Unknown,          // a word that is neither a layout nor a channel name
    kAudioLayoutError_Syntax,           // misplaced "+", "(" or ")", or text after the layout
    kAudioLayoutError_Number,           // a count, order or mask that is zero, negative or too large
    kAudioLayoutError_ChannelCount,     // "N channels (…)" with another number of channels; "Nc" without a default
    kAudioLayoutError_NoLabel,          // an FFmpeg channel without a label here
    kAudioLayoutError_ChannelName,      // a channel name after "@"
    kAudioLayoutError_TooManyChannels,  // more than 64 labelled channels, or more than 2147483647 in all
};

inline constexpr std::size_t kAudioLayoutMaxLabelledChannels = 64;

// What ParseFFmpegChannelLayout found. The layout is, in order: (mAmbisonicOrder + 1)² ambisonic channels
// when mAmbisonicOrder ≥ 0, then mLabelCount labelled channels (mLabelValues, each a label's value, which
// all fit in a byte), or, when mUnspecifiedCount is not 0, that many discrete channels. Trivially
// copyable and small (under 100 bytes); nothing is allocated.
struct AudioLayoutParseResult {
    AudioLayoutError mError = kAudioLayoutError_None;
    std::uint32_t mOffset = 0;   // the offending text, in bytes
    std::uint32_t mLength = 0;
    std::int32_t mAmbisonicOrder = -1;
    std::uint32_t mChannelCount = 0;      // every channel; 0 on an error
    std::uint32_t mUnspecifiedCount = 0;  // "N channels", "NC": discrete channels after the ambisonic ones
    std::uint32_t mLabelCount = 0;
    std::array<std::uint8_t, kAudioLayoutMaxLabelledChannels> mLabelValues{};

    explicit constexpr operator bool() const noexcept { return mError == kAudioLayoutError_None; }
    // The label of labelled channel inIndex (below mLabelCount), discrete beyond.
    constexpr AudioChannelLabel GetListedLabel(std::uint32_t inIndex) const noexcept {
        return inIndex < mLabelCount && inIndex < kAudioLayoutMaxLabelledChannels
                   ? static_cast<AudioChannelLabel>(mLabelValues[inIndex])
                   : kAudioChannelLabel_Discrete;
    }
    // The label of channel inIndex: W Y Z X for ACN 0 to 3, discrete for other ambisonic and unspecified
    // channels and for an index out of range.
    constexpr AudioChannelLabel GetLabel(std::uint32_t inIndex) const noexcept;
};

KIVMT_API AudioLayoutParseResult ParseFFmpegChannelLayout(std::string_view inText) noexcept;
// The layout of a parse result (empty on an error). Allocates its channels.
KIVMT_API AudioChannelLayout AudioLayoutParseResultToLayout(const AudioLayoutParseResult& inResult);
// The reason of a refusal in English ("unknown channel or layout name"); "" for no error.
KIVMT_API std::string_view AudioLayoutErrorName(AudioLayoutError inError) noexcept;

// ---------------------------------------------------------------------------------------------------
// FFmpeg's layout strings, written as av_channel_layout_describe writes them: a layout's name when its
// channels are in FFmpeg's native order and form a named layout ("5.1"), "N channels (FL+FR+…)"
// otherwise, "N channels" for discrete channels only, and "ambisonic N" with "+…" for what follows. A
// discrete channel among labelled ones is written "USR768" (AV_CHAN_UNKNOWN), which FFmpeg reads back.
// A layout holding a label without an FFmpeg counterpart (Rls, Rrs, Pl, Pr), an empty layout, or a list
// of more than 65536 channels to write one by one gives "".

using FFmpegDescribeOptions = std::uint32_t;
// Write the newer immersive names (5.1.2, 7.1.4, …) that FFmpeg 5.1 does not read; without it those
// layouts read "8 channels (FL+FR+FC+LFE+BL+BR+TFL+TFR)", which every FFmpeg reads.
inline constexpr FFmpegDescribeOptions kFFmpegDescribe_ImmersiveNames = 0x1;

// inAmbisonicOrder ≥ 0: the first (order + 1)² channels are the ambisonic components in ACN order,
// whatever their labels. Otherwise a layout opening with W (then Y Z X) is ambisonic of order 0 (or 1).
KIVMT_API std::string FFmpegChannelLayoutDescription(const AudioChannelLayout& inLayout,
                                                     std::int32_t inAmbisonicOrder = -1,
                                                     FFmpegDescribeOptions inOptions = 0);
KIVMT_API std::string FFmpegChannelLayoutDescription(const AudioLayoutParseResult& inResult,
                                                     FFmpegDescribeOptions inOptions = 0);

// ---------------------------------------------------------------------------------------------------
// WAVEFORMATEXTENSIBLE channel masks (bits 0 to 17; the channels are in bit order, further channels have
// no position).

// The mask of a layout into outMask: true when every labelled channel has a mask bit, the bits rise
// from channel to channel and the discrete channels come after them all. Otherwise false, outMask unchanged.
KIVMT_API bool ChannelLayoutToWaveMask(const AudioChannelLayout& inLayout, std::uint32_t& outMask) noexcept;
// The layout of a mask and a channel count: the mask's channels in bit order, then discrete channels up to
// inChannelCount. False (and outLayout unchanged) for bits above 17 or fewer channels than bits.
KIVMT_API bool WaveMaskToChannelLayout(std::uint32_t inMask, std::uint32_t inChannelCount,
                                       AudioChannelLayout& outLayout);

// ---------------------------------------------------------------------------------------------------
// Named channel orders and immersive beds: the words users type for a layout beyond FFmpeg's ("5.1-film",
// "7.1.4-dolby", "4+7+0"). Each row names its labels in its channel order; a layout may have several
// names, the first being its short name. Lookup ignores ASCII case.
//
//   5.1-smpte  L R C LFE Ls Rs (WAV, SMPTE, ITU)      5.1-film  L C R Ls Rs LFE    5.1-aac  C L R Ls Rs LFE
//   7.1-protools  L C R Lsd Rsd Ls Rs LFE            7.1.4  FFmpeg's and WAV's order; 7.1.4-dolby the
//   Dolby/ITU order L R C LFE Lsd Rsd Ls Rs Vhl Vhr Tbl Tbr; 9.1.6 (FFmpeg: Lc Rc at the front) and
//   9.1.6-dolby (Lw Rw); bs2051-a … bs2051-j, also named "0+2+0" … "4+7+0".
//
// In the 7.1 orders and beds the side pair is Lsd/Rsd and the back pair Ls/Rs, as in FFmpeg and WAV.
// Remap between any two with RemapChannelOrdering.

struct AudioLayoutName {
    std::string_view mName;
    std::string_view mDescription;   // English, for lists ("Dolby Atmos 7.1.4 bed, Dolby order")
    std::string_view mBS2051System;  // "4+7+0" for the systems of ITU-R BS.2051, else ""
    const AudioChannelLabel* mLabels;
    std::uint32_t mChannelCount;
};

KIVMT_API std::span<const AudioLayoutName> AudioLayoutNames() noexcept;
// The layout of a name into outLayout; false (and outLayout unchanged) for an unknown name.
KIVMT_API bool FindAudioLayoutByName(std::string_view inName, AudioChannelLayout& outLayout);
// The named layout whose labels equal inLayout's in the same order, or nullptr; the first name wins.
KIVMT_API const AudioLayoutName* FindAudioLayoutName(const AudioChannelLayout& inLayout) noexcept;
// The BS.2051 system ("4+7+0") holding the same labels as inLayout in any order, or "".
KIVMT_API std::string_view BS2051SystemOfLayout(const AudioChannelLayout& inLayout) noexcept;

// ---------------------------------------------------------------------------------------------------
// Implementation details.

constexpr AudioChannelLabel AudioLayoutParseResult::GetLabel(std::uint32_t inIndex) const noexcept {
    if (mError != kAudioLayoutError_None || inIndex >= mChannelCount) return kAudioChannelLabel_Discrete;
    std::uint64_t index = inIndex;
    if (mAmbisonicOrder >= 0) {
        const std::uint64_t components =
            (static_cast<std::uint64_t>(mAmbisonicOrder) + 1) * (static_cast<std::uint64_t>(mAmbisonicOrder) + 1);
        if (index < components) {
            constexpr AudioChannelLabel kFirstOrder[4] = {kAudioChannelLabel_AmbisonicsW, kAudioChannelLabel_AmbisonicsY,
                                                          kAudioChannelLabel_AmbisonicsZ, kAudioChannelLabel_AmbisonicsX};
            return index < 4 ? kFirstOrder[index] : kAudioChannelLabel_Discrete;
        }
        index -= components;
    }
    if (mUnspecifiedCount != 0 || index >= mLabelCount) return kAudioChannelLabel_Discrete;
    return GetListedLabel(static_cast<std::uint32_t>(index));
}

}  // namespace kivmediatypes
