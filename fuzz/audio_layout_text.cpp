// FFmpeg's layout grammar: arbitrary bytes as a layout string, checking that
//   - an error names a place inside the text, gives no channels and has a reason;
//   - an accepted layout's description reads back to the same channels (when it has one, and unless
//     FFmpeg itself writes a name it does not read: "NONE", "AMBIn");
#include <kivmediatypes/kivmediatypes.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace kivmediatypes;

namespace {

void Check(bool inCondition) {
    if (!inCondition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    const std::string text(reinterpret_cast<const char*>(inData), inSize);
    const AudioLayoutParseResult result = ParseFFmpegChannelLayout(text);
    if (!result) {
        Check(result.mOffset <= text.size() && result.mLength <= text.size() - result.mOffset);
        Check(result.mChannelCount == 0 && !AudioLayoutErrorName(result.mError).empty());
        return 0;
    }
    Check(AudioLayoutErrorName(result.mError).empty());
    Check(result.mLabelCount <= kAudioLayoutMaxLabelledChannels);
    const std::string description = FFmpegChannelLayoutDescription(result);
    if (description.empty()) return 0;  // beyond the longest description written
    if (description.find("NONE") != std::string::npos || description.find("AMBI") != std::string::npos) return 0;
    const AudioLayoutParseResult back = ParseFFmpegChannelLayout(description);
    Check(static_cast<bool>(back));
    Check(back.mChannelCount == result.mChannelCount);
    for (std::uint32_t i = 0; i < result.mChannelCount && i < 300; ++i) Check(back.GetLabel(i) == result.GetLabel(i));
    // The layout of labels alone describes the same way when nothing ambisonic beyond W Y Z X is kept.
    if (result.mAmbisonicOrder < 0 && result.mChannelCount <= 4096) {
        const AudioChannelLayout layout = AudioLayoutParseResultToLayout(result);
        const std::string plain = FFmpegChannelLayoutDescription(layout);
        const AudioLayoutParseResult fromPlain = ParseFFmpegChannelLayout(plain);
        if (!plain.empty() && plain.find("AMBI") == std::string::npos) Check(fromPlain.mChannelCount == result.mChannelCount);
    }
    return 0;
}
