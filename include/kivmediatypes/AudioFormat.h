// AudioFormat: the description of an audio stream, its sample rate, its sample type and its channel
// layout, with default formats, ordering functors for sorted containers and channel normalisation.
//
//   AudioFormat f = AudioFormat::CreateDefaultAudioFormat(6, 48000);  // 32-bit, L R C LFE Ls Rs
//   f.GetSampleAlignment();                                          // 24 bytes per sample frame
//   f.GetChannelIndex({kAudioChannelLabel_LowFrequency});            // 3
//
//   std::set<AudioFormat, AudioFormatSimpleCompare> formats;         // by rate, channel count, type
//   std::set<AudioFormat, AudioFormatExactCompare> layouts;          // by rate, layout, then type
//
// A format owns its layout and copies it deeply. Nothing validates the layout: it may be empty and
// may repeat labels.
#pragma once

#include <kivmediatypes/AudioChannelLayout.h>
#include <kivmediatypes/Export.h>

#include <cstdint>

namespace kivmediatypes {

// The type of one channel sample. Only the sizes matter to the library: 1, 2, 3 and 4 bytes; any
// other value (0 included) has size 0.
enum AudioSampleType : std::int32_t {
    kAudioSampleType_8Bit = 10,
    kAudioSampleType_16Bit = 20,
    kAudioSampleType_24Bit = 30,
    kAudioSampleType_32Bit = 40,
};

// A sample rate that names no rate, for hosts; no operation of the library reads it.
inline constexpr int kAudioSampleRate_Invalid = -1;

class KIVMT_API AudioFormat {
public:
    // Rate 0, sample type 0, no channels.
    AudioFormat() noexcept = default;
    AudioFormat(const AudioFormat&) = default;
    AudioFormat(AudioFormat&&) noexcept = default;
    // Copies the layout before anything changes: on an allocation failure the format is unchanged.
    AudioFormat& operator=(const AudioFormat& inRHS);
    AudioFormat& operator=(AudioFormat&&) noexcept = default;
    virtual ~AudioFormat();

    // 32-bit samples at inSampleRate (stored as a signed 32-bit value) with the default layout of
    // the count: 2 gives L R, 6 gives L R C LFE Ls Rs, any other count that many discrete channels
    // (so 1 is one discrete channel, not a centre, and 0 no channel).
    static AudioFormat CreateDefaultAudioFormat(unsigned int inChannelCount, unsigned int inSampleRate);
    // 32-bit samples at inSampleRate with a copy of inLayout.
    static AudioFormat CreateAudioFormat(const AudioChannelLayout& inLayout, unsigned int inSampleRate);

    // Equal when the rates, the sample types and the labels, channel by channel, are equal.
    bool operator==(const AudioFormat& inRHS) const noexcept;
    bool operator!=(const AudioFormat& inRHS) const noexcept { return !(*this == inRHS); }

    std::uint64_t GetChannelCount() const noexcept { return mChannelLayout.size(); }
    // Channel inIndex, or a discrete description when inIndex is not below the channel count.
    AudioChannelDescription GetChannelDescription(std::uint64_t inIndex) const noexcept;
    // The first channel with the label of inDescription, or the channel count when there is none.
    std::uint64_t GetChannelIndex(const AudioChannelDescription& inDescription) const noexcept;
    const AudioChannelLayout& GetChannelLayout() const noexcept { return mChannelLayout; }
    // Replaces outLayout by a copy of the layout; on an allocation failure outLayout is unchanged.
    void GetChannelLayout(AudioChannelLayout& outLayout) const;
    // Bytes per sample frame: channel count × bytes per channel sample (32-bit arithmetic); 0 for a
    // sample type of unknown size.
    int GetSampleAlignment() const noexcept;
    int GetSampleRate() const noexcept { return mSampleRate; }
    AudioSampleType GetSampleType() const noexcept { return mSampleType; }

    // Replaces the layout by a copy of inLayout; on an allocation failure the format is unchanged.
    void SetChannelLayout(const AudioChannelLayout& inLayout);
    void SetSampleRate(int inSampleRate) noexcept { mSampleRate = inSampleRate; }
    void SetSampleType(AudioSampleType inSampleType) noexcept { mSampleType = inSampleType; }

    // Sorts the channels by ascending label value (discrete channels first, duplicates kept):
    // L C R Ls Rs LFE becomes L R C LFE Ls Rs. The rate and the sample type are unchanged.
    friend KIVMT_API void NormalizeChannelOrder(AudioFormat& ioFormat) noexcept;

private:
    std::int32_t mSampleRate = 0;
    AudioSampleType mSampleType = static_cast<AudioSampleType>(0);
    AudioChannelLayout mChannelLayout;
};

KIVMT_API void NormalizeChannelOrder(AudioFormat& ioFormat) noexcept;

// Orders by sample rate, then by layout (label by label, a proper prefix first), then by sample
// type: formats with different layouts are ordered by layout whatever their sample types.
struct AudioFormatExactCompare {
    KIVMT_API bool operator()(const AudioFormat& inLHS, const AudioFormat& inRHS) const noexcept;
};

// Orders by sample rate, then channel count, then sample type. The labels are not compared: two
// formats that differ only in their labels or channel order are equivalent.
struct AudioFormatSimpleCompare {
    KIVMT_API bool operator()(const AudioFormat& inLHS, const AudioFormat& inRHS) const noexcept;
};

}  // namespace kivmediatypes
