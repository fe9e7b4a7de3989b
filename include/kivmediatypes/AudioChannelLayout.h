// Audio channels: the label of each channel (its loudspeaker position or role), channel layouts (the
// labels of one stream, in stream order), the catalogue of named layouts, layout matching and
// remapping, and the matrices that mix one layout into another.
//
//   AudioChannelLayout stereo = CreateStereoChannelLayout();          // L R
//   AudioChannelLayout surround = CreateBroadcast51ChannelLayout();   // L R C LFE Ls Rs
//   ChannelConversionMatrix m;
//   ComputeChannelConversionMatrix(stereo, surround, m);
//   // m[2] == {0.5, 0.5}: the missing centre takes half of L and half of R;
//   // m[3] == {0.0, 0.0}: LFE is never made from full-range channels.
//
//   ChannelIndexList order;
//   RemapChannelOrdering(surround, CreateLegacy51ChannelLayout(), order);   // [0, 1, 4, 5, 2, 3]
//
// A discrete channel (kAudioChannelLabel_Discrete) has no position. Wherever two layouts are matched
// channel by channel, discrete channels pair up by rank: the k-th discrete channel of one layout goes
// with the k-th discrete channel of the other. Labelled channels pair up by equal label.
//
// Functions that fill a container argument build the new content locally and move it in at the end:
// when they fail (an allocation error) or answer false, the argument keeps its previous content.
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/detail/AudioChannelLayoutCatalogue.h>

#include <kivcore/Allocator.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace kivmediatypes {

// The position or role of one audio channel. 0 is an unlabelled (discrete) channel; the other
// members are 100 to 119 and 127 to 142. The abbreviation of each member is in its comment; the
// named layouts below are written with them.
enum AudioChannelLabel : std::int32_t {
    kAudioChannelLabel_Discrete = 0,              // *
    kAudioChannelLabel_FrontLeft = 100,           // L
    kAudioChannelLabel_FrontRight = 101,          // R
    kAudioChannelLabel_FrontCenter = 102,         // C
    kAudioChannelLabel_LowFrequency = 103,        // LFE
    kAudioChannelLabel_BackLeft = 104,            // Ls
    kAudioChannelLabel_BackRight = 105,           // Rs
    kAudioChannelLabel_BackCenter = 106,          // Cs
    kAudioChannelLabel_FrontLeftOfCenter = 107,   // Lc
    kAudioChannelLabel_FrontRightOfCenter = 108,  // Rc
    kAudioChannelLabel_SideLeft = 109,            // Lsd
    kAudioChannelLabel_SideRight = 110,           // Rsd
    kAudioChannelLabel_TopCenter = 111,           // Ts
    kAudioChannelLabel_TopFrontLeft = 112,        // Vhl
    kAudioChannelLabel_TopFrontRight = 113,       // Vhr
    kAudioChannelLabel_TopFrontCenter = 114,      // Vhc
    kAudioChannelLabel_TopBackLeft = 115,         // Tbl
    kAudioChannelLabel_TopBackRight = 116,        // Tbr
    kAudioChannelLabel_TopBackCenter = 117,       // Tbc
    kAudioChannelLabel_FrontLeftWide = 118,       // Lw
    kAudioChannelLabel_FrontRightWide = 119,      // Rw
    kAudioChannelLabel_LeftHeight = 127,          // Tsl
    kAudioChannelLabel_RightHeight = 128,         // Tsr
    kAudioChannelLabel_RearSurroundLeft = 129,    // Rls
    kAudioChannelLabel_RearSurroundRight = 130,   // Rrs
    kAudioChannelLabel_LFE2 = 131,                // LFE2
    kAudioChannelLabel_LeftTotal = 132,           // Lt
    kAudioChannelLabel_RightTotal = 133,          // Rt
    kAudioChannelLabel_AmbisonicsW = 134,         // W
    kAudioChannelLabel_AmbisonicsX = 135,         // X
    kAudioChannelLabel_AmbisonicsY = 136,         // Y
    kAudioChannelLabel_AmbisonicsZ = 137,         // Z
    kAudioChannelLabel_BottomFrontLeft = 138,     // Bfl
    kAudioChannelLabel_BottomFrontCenter = 139,   // Bfc
    kAudioChannelLabel_BottomFrontRight = 140,    // Bfr
    kAudioChannelLabel_ProximityLeft = 141,       // Pl
    kAudioChannelLabel_ProximityRight = 142,      // Pr
};

// One channel of a stream. Equal when the labels are equal; ordered by label value.
struct AudioChannelDescription {
    AudioChannelLabel mChannelLabel = kAudioChannelLabel_Discrete;

    friend constexpr bool operator==(const AudioChannelDescription&, const AudioChannelDescription&) noexcept = default;
    friend constexpr bool operator<(const AudioChannelDescription& inLHS, const AudioChannelDescription& inRHS) noexcept {
        return inLHS.mChannelLabel < inRHS.mChannelLabel;
    }
};

// The channels of one stream, channel 0 first. A layout may repeat a label and may hold any number
// of discrete channels; nothing here rejects such a layout.
using AudioChannelLayout = kivcore::utility::SmallBlockAllocator::vector<AudioChannelDescription>;
// One layout per stream.
using AudioChannelConfiguration = kivcore::utility::SmallBlockAllocator::vector<AudioChannelLayout>;
// matrix[j][i]: the share of source channel i in destination channel j.
using ChannelConversionMatrix =
    kivcore::utility::SmallBlockAllocator::vector<kivcore::utility::SmallBlockAllocator::vector<double>>;
// mapping[j]: the source channel that destination channel j takes.
using ChannelIndexList = kivcore::utility::SmallBlockAllocator::vector<std::uint64_t>;

// ---------------------------------------------------------------------------------------------------
// Labels.

// The mirror label across the left/right axis: L↔R, Ls↔Rs, Vhl↔Vhr, … and LFE↔LFE2. Centre labels,
// the ambisonic components, the discrete label and values that are not members answer Discrete.
KIVMT_API AudioChannelLabel LeftRightPair(AudioChannelLabel inLabel) noexcept;
// Front/back: L↔Ls, R↔Rs, C↔Cs, Lc↔Rls, Rc↔Rrs, Vhl↔Tbl, Vhr↔Tbr, Vhc↔Tbc; otherwise Discrete.
KIVMT_API AudioChannelLabel FrontBackPair(AudioChannelLabel inLabel) noexcept;
// Top/bottom: Vhl↔Bfl, Vhr↔Bfr, Vhc↔Bfc; otherwise Discrete.
KIVMT_API AudioChannelLabel TopBottomPair(AudioChannelLabel inLabel) noexcept;
// Top/ear level: L↔Vhl, R↔Vhr, C↔Vhc, Ls↔Tbl, Rs↔Tbr, Cs↔Tbc; otherwise Discrete.
KIVMT_API AudioChannelLabel TopMiddlePair(AudioChannelLabel inLabel) noexcept;
// Bottom/ear level: L↔Bfl, R↔Bfr, C↔Bfc; otherwise Discrete.
KIVMT_API AudioChannelLabel BottomMiddlePair(AudioChannelLabel inLabel) noexcept;
// True when neither label is discrete and they mirror each other left/right (in either order).
KIVMT_API bool IsStereoPair(AudioChannelLabel inFirst, AudioChannelLabel inSecond) noexcept;

// A member label and its abbreviation (unlocalized ASCII, case-sensitive: "L", "LFE", "Vhl"; "*" for
// the discrete label).
struct AudioChannelLabelName {
    std::string_view mAbbreviation;
    AudioChannelLabel mLabel;
};

// Every member of AudioChannelLabel with its abbreviation, in the order of the library's label table
// (by value: *, L, R, C, LFE, Ls, …, Pr). Constant data of the library; the abbreviations are those of
// AudioChannelLabelAbbreviationsUnlocalized and are unique.
KIVMT_API std::span<const AudioChannelLabelName> AudioChannelLabelNames() noexcept;

// True when some channel carries the label.
KIVMT_API bool HasChannelLabel(const AudioChannelLayout& inLayout, AudioChannelLabel inLabel) noexcept;
// True when some channel is not discrete (false for an empty layout).
KIVMT_API bool HasChannelLabeling(const AudioChannelLayout& inLayout) noexcept;
// True when some channel is LFE; an LFE2 channel alone does not count.
KIVMT_API bool HasLFEChannel(const AudioChannelLayout& inLayout) noexcept;
// The number of channels of all streams together.
KIVMT_API std::uint64_t GetChannelCount(const AudioChannelConfiguration& inConfiguration) noexcept;

// ---------------------------------------------------------------------------------------------------
// The catalogue. Each factory returns a new layout that the caller owns, for example
// CreateStereoChannelLayout() (L R), CreateMonoChannelLayout() (one discrete channel, not a
// centre), CreateBroadcast51ChannelLayout() and its alias Create51ChannelLayout() (L R C LFE Ls Rs),
// the SMPTE digital-cinema layouts (always 16 channels, the unused ones discrete) and the
// Create_<labels>_ChannelLayout family, whose names list their labels. AudioChannelLayoutNames()
// lists every factory with its layout's labels.

#define KIVMT_DECLARE_CHANNEL_LAYOUT_FACTORY(inName, inLabels) KIVMT_API AudioChannelLayout inName();
KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(KIVMT_DECLARE_CHANNEL_LAYOUT_FACTORY)
#undef KIVMT_DECLARE_CHANNEL_LAYOUT_FACTORY

// A layout of the catalogue: the name of its factory ("CreateStereoChannelLayout"), its labels as
// abbreviations, channel 0 first, separated by spaces ("L R"; "*" is a discrete channel; the
// 16-channel digital-cinema rows pad their labels into columns, "L   R   C   LFE …"), and the factory
// itself.
struct AudioChannelLayoutName {
    std::string_view mName;
    std::string_view mLabels;
    AudioChannelLayout (*mCreate)();
};

// Every parameterless factory of the catalogue, in catalogue order (CreateMonoChannelLayout,
// CreateStereoChannelLayout, …), 88 rows. Constant data of the library. Names are unique; mCreate()
// returns the layout that mLabels spells, and two rows may spell the same layout (the alias
// Create51ChannelLayout). The generic factories CreateMultichannelLayout… take a count and are not
// listed.
//
//   for (const AudioChannelLayoutName& row : AudioChannelLayoutNames()) {
//       std::cout << row.mName << ": " << row.mLabels << "\n";   // CreateStereoChannelLayout: L R
//   }
KIVMT_API std::span<const AudioChannelLayoutName> AudioChannelLayoutNames() noexcept;

// inCount discrete channels; a negative count gives an empty layout.
KIVMT_API AudioChannelLayout CreateMultichannelLayout(std::int32_t inCount);
// A named layout for the common counts: 1 mono, 2 stereo, 4 quadraphonic, 6 broadcast 5.1, 8 7.1
// ITU (L R C LFE Ls Rs Rls Rrs). Any other count gives CreateMultichannelLayout of its low 32 bits.
KIVMT_API AudioChannelLayout CreateMultichannelLayoutWithDefaultLabels(std::uint64_t inCount);

// ---------------------------------------------------------------------------------------------------
// Matching and remapping.

// True when the layouts hold the same labels, each as often, in any order: L R C LFE Ls Rs matches
// L R Ls Rs C LFE; L L R does not match L R R. Two empty layouts match.
KIVMT_API bool ContainsSameChannelsIgnoreOrder(const AudioChannelLayout& inFirst, const AudioChannelLayout& inSecond);

// For every destination channel j, the first source channel with its label (discrete channels by
// rank), so that destination j takes source outMapping[j]: L R C to C L R gives [2, 0, 1]. Layouts
// of different sizes, or a destination channel without a source, answer false and leave outMapping
// alone. An empty destination always succeeds with an empty mapping.
KIVMT_API bool RemapChannelOrdering(const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination,
                                    ChannelIndexList& outMapping);

// The source layout with its discrete channels, in order, given the destination's labels that the
// source lacks, in destination order: * L with destination L R C gives R L. True when at least one
// label was written; otherwise false and outLayout is left alone.
KIVMT_API bool ReplaceDiscreteLabelsWithDestinationLayoutLabels(const AudioChannelLayout& inSource,
                                                                const AudioChannelLayout& inDestination,
                                                                AudioChannelLayout& outLayout);

// ---------------------------------------------------------------------------------------------------
// Conversion matrices.

// The matrix mixing the source layout into the destination layout: one row per destination channel,
// one coefficient per source channel. A destination channel takes the source channel with its label
// (1.0); otherwise the source channels nearest to it on a grid of loudspeaker positions, in equal
// shares (1/k for k tied channels). LFE and LFE2 only take or feed an equal label; discrete channels
// pair up by rank. A single discrete source channel feeds every destination channel; a single
// discrete destination channel takes the first discrete source channel or else the average of all.
// When neither layout is a single channel and either has no labels at all, the matrix is the
// identity. The coefficients are not attenuated (no -3 dB centre): every row sums to 1 or is silent.
KIVMT_API void ComputeChannelConversionMatrix(const AudioChannelLayout& inSource,
                                              const AudioChannelLayout& inDestination,
                                              ChannelConversionMatrix& outMatrix);

// inDestinationCount rows of inSourceCount coefficients, 1.0 on the diagonal and 0.0 elsewhere:
// destination channels beyond the source stay silent, source channels beyond the destination are
// dropped.
KIVMT_API void CreateIdentityChannelConversionMatrix(std::uint64_t inSourceCount, std::uint64_t inDestinationCount,
                                                     ChannelConversionMatrix& outMatrix);

}  // namespace kivmediatypes
