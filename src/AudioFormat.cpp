// AudioFormat: default formats, lookups, sample alignment, normalisation and the ordering functors.
#include <kivmediatypes/AudioFormat.h>

#include <algorithm>
#include <utility>

namespace kivmediatypes {
namespace {

// Bytes per channel sample; 0 for a type of unknown size.
std::uint32_t BytesPerChannelSample(AudioSampleType inType) noexcept {
    switch (inType) {
        case kAudioSampleType_8Bit: return 1;
        case kAudioSampleType_16Bit: return 2;
        case kAudioSampleType_24Bit: return 3;
        case kAudioSampleType_32Bit: return 4;
        // The 0 carries through to GetSampleAlignment, so a caller that divides by the alignment
        // has to check for it.
        default: return 0;
    }
}

}  // namespace

AudioFormat::~AudioFormat() = default;

AudioFormat& AudioFormat::operator=(const AudioFormat& inRHS) {
    // Copying first means that a failed allocation leaves this object unchanged. The next line
    // relies on the move assignment; without one it would call this operator again without end.
    AudioFormat copy(inRHS);
    return *this = std::move(copy);
}

AudioFormat AudioFormat::CreateDefaultAudioFormat(unsigned int inChannelCount, unsigned int inSampleRate) {
    AudioFormat format;
    format.mSampleRate = static_cast<std::int32_t>(inSampleRate);
    format.mSampleType = kAudioSampleType_32Bit;
    format.mChannelLayout.resize(inChannelCount);
    // For other channel counts the labels keep their default, as no arrangement can be inferred
    // from the count.
    if (inChannelCount == 2 || inChannelCount == 6) {
        // L R, or L R C LFE Ls Rs: the labels 100 + i.
        for (unsigned int i = 0; i < inChannelCount; ++i) {
            // Depends on the six enumerators from front left onwards having consecutive values: i
            // from 0 to 5 gives 100 to 105.
            format.mChannelLayout[i].mChannelLabel = static_cast<AudioChannelLabel>(kAudioChannelLabel_FrontLeft + static_cast<int>(i));
        }
    }
    return format;
}

AudioFormat AudioFormat::CreateAudioFormat(const AudioChannelLayout& inLayout, unsigned int inSampleRate) {
    AudioFormat format;
    format.mSampleRate = static_cast<std::int32_t>(inSampleRate);
    format.mSampleType = kAudioSampleType_32Bit;
    format.mChannelLayout = inLayout;
    return format;
}

bool AudioFormat::operator==(const AudioFormat& inRHS) const noexcept {
    return mSampleRate == inRHS.mSampleRate && mSampleType == inRHS.mSampleType && mChannelLayout == inRHS.mChannelLayout;
}

AudioChannelDescription AudioFormat::GetChannelDescription(std::uint64_t inIndex) const noexcept {
    // An index past the end yields a discrete channel instead of failing.
    return inIndex < mChannelLayout.size() ? mChannelLayout[static_cast<std::size_t>(inIndex)]
                                           : AudioChannelDescription{kAudioChannelLabel_Discrete};
}

std::uint64_t AudioFormat::GetChannelIndex(const AudioChannelDescription& inDescription) const noexcept {
    // Returns the first match, or the channel count when there is none. Passing that count back to
    // GetChannelDescription gives a discrete channel.
    return static_cast<std::uint64_t>(std::find(mChannelLayout.begin(), mChannelLayout.end(), inDescription) -
                                      mChannelLayout.begin());
}

void AudioFormat::GetChannelLayout(AudioChannelLayout& outLayout) const {
    AudioChannelLayout copy(mChannelLayout);
    outLayout = std::move(copy);
}

int AudioFormat::GetSampleAlignment() const noexcept {
    // 32-bit arithmetic that wraps rather than overflows for absurd channel counts.
    const auto channels = static_cast<std::uint32_t>(mChannelLayout.size());
    // Six channels of 24 bits give 6 * 3 = 18 bytes.
    return static_cast<int>(channels * BytesPerChannelSample(mSampleType));
}

void AudioFormat::SetChannelLayout(const AudioChannelLayout& inLayout) {
    // The copy is made before the member changes, so a failed allocation keeps the old layout.
    AudioChannelLayout copy(inLayout);
    mChannelLayout = std::move(copy);
}

void NormalizeChannelOrder(AudioFormat& ioFormat) noexcept {
    // Only the descriptions are reordered; audio data laid out in the former order no longer
    // matches them.
    std::sort(ioFormat.mChannelLayout.begin(), ioFormat.mChannelLayout.end());
}

bool AudioFormatExactCompare::operator()(const AudioFormat& inLHS, const AudioFormat& inRHS) const noexcept {
    if (inLHS.GetSampleRate() != inRHS.GetSampleRate()) return inLHS.GetSampleRate() < inRHS.GetSampleRate();
    const AudioChannelLayout& a = inLHS.GetChannelLayout();
    const AudioChannelLayout& b = inRHS.GetChannelLayout();
    // Equal layouts have to be separated first, because the sample type decides only between them.
    // Otherwise the first differing channel decides, or the shorter layout comes first when it is
    // a prefix of the other.
    if (a == b) return inLHS.GetSampleType() < inRHS.GetSampleType();
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool AudioFormatSimpleCompare::operator()(const AudioFormat& inLHS, const AudioFormat& inRHS) const noexcept {
    if (inLHS.GetSampleRate() != inRHS.GetSampleRate()) return inLHS.GetSampleRate() < inRHS.GetSampleRate();
    // Only the number of channels is compared, so L R and R L at the same rate and sample type are
    // equivalent here, and a set ordered by this functor keeps just one of them.
    if (inLHS.GetChannelCount() != inRHS.GetChannelCount()) return inLHS.GetChannelCount() < inRHS.GetChannelCount();
    return inLHS.GetSampleType() < inRHS.GetSampleType();
}

}  // namespace kivmediatypes
