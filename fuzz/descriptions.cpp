// Descriptions of arbitrary values: every description accepts any argument, member or not, and its
// text keeps its form (an unlocalized layout has one comma a channel, a layout or configuration is
// never described by an empty text, the PixelFormat streams write the description).
#include "FuzzInput.h"

#include <kivmediatypes/kivmediatypes.h>

#include <sstream>

using namespace kivmediatypes;
using kivmt::fuzz::FuzzInput;

namespace {

// Mostly members (so the named layouts are reached), sometimes any 32-bit value.
AudioChannelLabel TakeLabel(FuzzInput& in) {
    constexpr std::int32_t kMembers[] = {0,   100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                                         112, 113, 114, 115, 116, 117, 118, 119, 127, 128, 129, 130, 131,
                                         132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142};
    const std::uint8_t pick = in.Take<std::uint8_t>();
    if (pick < 240) return static_cast<AudioChannelLabel>(kMembers[pick % std::size(kMembers)]);
    return static_cast<AudioChannelLabel>(in.Take<std::int32_t>());
}

AudioChannelLayout TakeLayout(FuzzInput& in) {
    AudioChannelLayout layout(in.Pick(13));
    for (AudioChannelDescription& channel : layout) channel.mChannelLabel = TakeLabel(in);
    return layout;
}

void Layouts(FuzzInput& in) {
    const AudioChannelLayout layout = TakeLayout(in);
    KIVMT_FUZZ_CHECK(!AudioChannelLayoutDescription(layout).empty());
    const kivcore::UTF16String unlocalized = AudioChannelLayoutDescriptionUnlocalized(layout);
    std::size_t commas = 0;
    for (const char16_t c : unlocalized) commas += c == u',' ? 1 : 0;
    KIVMT_FUZZ_CHECK(commas == layout.size() && (layout.empty() || unlocalized.back() == u','));

    AudioChannelConfiguration configuration(in.Pick(4));
    for (AudioChannelLayout& stream : configuration) stream = in.Bool() ? layout : TakeLayout(in);
    KIVMT_FUZZ_CHECK(!AudioChannelConfigurationDescription(configuration).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    (void)FieldTypeDescription(static_cast<FieldType>(in.Take<std::int32_t>()));
    (void)RenderQualityDescription(static_cast<RenderQuality>(in.Take<std::int32_t>()));
    (void)TimeDisplayDescription(static_cast<TimeDisplay>(in.Take<std::int32_t>()));
    KIVMT_FUZZ_CHECK(!FrameRateDescription(FrameRate(in.Take<std::int64_t>())).empty());

    const PixelAspectRatio ratio(in.Take<unsigned>(), in.Take<unsigned>());
    KIVMT_FUZZ_CHECK(!PixelAspectRatioDescription(ratio).empty());
    const kivcore::geom::RectT<int> rect(in.Take<int>(), in.Take<int>(), in.Take<int>(), in.Take<int>());
    KIVMT_FUZZ_CHECK(!VideoFrameSizeDescription(rect, ratio).empty());

    const PixelFormat format{in.Take<std::uint32_t>(), PixelFormatProperties(in.Take<std::uint32_t>())};
    const kivcore::UTF16String description = PixelFormatDescription(format);
    std::ostringstream narrow;
    narrow << format;
    const kivcore::UTF8String expected = kivcore::utility::UTF16to8(description);
    KIVMT_FUZZ_CHECK(narrow.str() == std::string_view(expected.data(), expected.size()));

    const AudioChannelLabel label = TakeLabel(in);
    const bool member = !AudioChannelLabelAbbreviationsUnlocalized(label).empty();
    KIVMT_FUZZ_CHECK(AudioChannelLabelDescription(label, false).empty() != member);
    KIVMT_FUZZ_CHECK(AudioChannelLabelDescription(label, true).empty() != member);
    KIVMT_FUZZ_CHECK(AudioChannelLabelAbbreviations(label).empty() != member);

    Layouts(in);
    return 0;
}
