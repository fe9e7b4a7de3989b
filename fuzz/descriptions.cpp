// Descriptions of arbitrary values: every description accepts any argument, member or not, and its
// text keeps its form (an unlocalized layout has one comma a channel, a layout or configuration is
// never described by an empty text, the PixelFormat streams write the description). Every UTF-8 form
// is its UTF-16 text converted unit for unit, with the built-in texts and then under a localizer
// whose every answer is arbitrary code units from the rest of the input (unpaired surrogates too).
#include "FuzzInput.h"

#include <kivmediatypes/kivmediatypes.h>

#include <sstream>

using namespace kivmediatypes;
using kivmt::fuzz::FuzzInput;

namespace {

// The values one input describes.
struct Values {
    // Filled in piece by piece by LLVMFuzzerTestOneInput and Layouts, then only read. Keeping the
    // values together lets the same set be described twice, first with the built-in texts and then
    // under the localizer.
    FieldType mField{};
    RenderQuality mQuality{};
    TimeDisplay mMode{};
    FrameRate mRate;
    PixelAspectRatio mRatio;
    kivcore::geom::RectT<int> mRect{0, 0, 0, 0};
    PixelFormat mFormat{};
    AudioChannelLabel mLabel{};
    AudioChannelLayout mLayout;
    AudioChannelConfiguration mConfiguration;
};

// The UTF-8 form of a description equals its UTF-16 text converted.
void SameInUTF8(const kivcore::UTF16String& inWide, const std::string& inNarrow) {
    // The comparison goes by pointer and length, so a zero code unit inside a description does not
    // end it early.
    const kivcore::UTF8String expected = kivcore::utility::UTF16to8(inWide);
    KIVMT_FUZZ_CHECK(inNarrow == std::string_view(expected.data(), expected.size()));
}

// Both halves of a pair get the same arguments and must run under the same localizer, so nothing
// may be installed or removed during this call. A description added to the library needs its pair
// here and, if it takes a new kind of value, a field in Values.
void EveryUTF8FormIsTheUTF16Text(const Values& inValues) {
    const Values& v = inValues;
    SameInUTF8(FieldTypeDescription(v.mField), FieldTypeDescriptionUTF8(v.mField));
    SameInUTF8(RenderQualityDescription(v.mQuality), RenderQualityDescriptionUTF8(v.mQuality));
    SameInUTF8(TimeDisplayDescription(v.mMode), TimeDisplayDescriptionUTF8(v.mMode));
    SameInUTF8(FrameRateDescription(v.mRate), FrameRateDescriptionUTF8(v.mRate));
    SameInUTF8(PixelAspectRatioDescription(v.mRatio), PixelAspectRatioDescriptionUTF8(v.mRatio));
    SameInUTF8(v.mRatio.GetDisplayString(), v.mRatio.GetDisplayStringUTF8());
    SameInUTF8(VideoFrameSizeDescription(v.mRect, v.mRatio), VideoFrameSizeDescriptionUTF8(v.mRect, v.mRatio));
    SameInUTF8(PixelFormatDescription(v.mFormat), PixelFormatDescriptionUTF8(v.mFormat));
    for (const bool mnemonic : {false, true}) {
        SameInUTF8(AudioChannelLabelDescription(v.mLabel, mnemonic), AudioChannelLabelDescriptionUTF8(v.mLabel, mnemonic));
    }
    SameInUTF8(AudioChannelLabelAbbreviations(v.mLabel), AudioChannelLabelAbbreviationsUTF8(v.mLabel));
    SameInUTF8(AudioChannelLabelAbbreviationsUnlocalized(v.mLabel), AudioChannelLabelAbbreviationsUnlocalizedUTF8(v.mLabel));
    SameInUTF8(AudioChannelLayoutDescription(v.mLayout), AudioChannelLayoutDescriptionUTF8(v.mLayout));
    SameInUTF8(AudioChannelLayoutDescriptionUnlocalized(v.mLayout), AudioChannelLayoutDescriptionUnlocalizedUTF8(v.mLayout));
    SameInUTF8(AudioChannelConfigurationDescription(v.mConfiguration),
               AudioChannelConfigurationDescriptionUTF8(v.mConfiguration));
}

// Answers every key with the same text.
struct FixedLocalizer final : kivcore::config::Localizer {
    // The key is ignored and mText is returned by value, so mText has to be set before the object
    // is installed.
    kivcore::UTF16String GetLocalizedString(const char*) const override { return mText; }
    kivcore::UTF16String mText;
};

// Mostly members (so the named layouts are reached), sometimes any 32-bit value.
AudioChannelLabel TakeLabel(FuzzInput& in) {
    // The table has 37 entries and leaves out 120 to 126, which can only come from the 32-bit
    // branch below.
    constexpr std::int32_t kMembers[] = {0,   100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                                         112, 113, 114, 115, 116, 117, 118, 119, 127, 128, 129, 130, 131,
                                         132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142};
    const std::uint8_t pick = in.Take<std::uint8_t>();
    // Of the 256 byte values, 240 choose from the table: a pick of 40 gives 40 % 37 = 3, which is
    // label 102. The picks 240 to 255 read a further 32-bit value instead, which may or may not be
    // a member.
    if (pick < 240) return static_cast<AudioChannelLabel>(kMembers[pick % std::size(kMembers)]);
    return static_cast<AudioChannelLabel>(in.Take<std::int32_t>());
}

AudioChannelLayout TakeLayout(FuzzInput& in) {
    // The layout is sized first and only the labels are then set; anything else in a channel
    // description keeps its default.
    AudioChannelLayout layout(in.Pick(13));
    for (AudioChannelDescription& channel : layout) channel.mChannelLabel = TakeLabel(in);
    return layout;
}

// Checks the forms of one layout and one configuration, and stores both for the UTF-8 comparison.
// It relies on no localizer being installed, since an arbitrary answer could be empty or hold
// commas of its own.
void Layouts(FuzzInput& in, Values& outValues) {
    const AudioChannelLayout layout = TakeLayout(in);
    outValues.mLayout = layout;
    KIVMT_FUZZ_CHECK(!AudioChannelLayoutDescription(layout).empty());
    const kivcore::UTF16String unlocalized = AudioChannelLayoutDescriptionUnlocalized(layout);
    std::size_t commas = 0;
    for (const char16_t c : unlocalized) commas += c == u',' ? 1 : 0;
    // The comma follows each channel, the last one included, so two channels give two commas and
    // the text ends in one. An empty layout must give none. back() is reached only when at least
    // one comma was counted, so the text has a last character.
    KIVMT_FUZZ_CHECK(commas == layout.size() && (layout.empty() || unlocalized.back() == u','));

    AudioChannelConfiguration configuration(in.Pick(4));
    // Reusing the first layout makes configurations with equal streams common, which independent
    // draws would seldom give.
    for (AudioChannelLayout& stream : configuration) stream = in.Bool() ? layout : TakeLayout(in);
    KIVMT_FUZZ_CHECK(!AudioChannelConfigurationDescription(configuration).empty());
    outValues.mConfiguration = configuration;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    Values values;
    values.mField = static_cast<FieldType>(in.Take<std::int32_t>());
    values.mQuality = static_cast<RenderQuality>(in.Take<std::int32_t>());
    values.mMode = static_cast<TimeDisplay>(in.Take<std::int32_t>());
    values.mRate = FrameRate(in.Take<std::int64_t>());
    (void)FieldTypeDescription(values.mField);
    (void)RenderQualityDescription(values.mQuality);
    (void)TimeDisplayDescription(values.mMode);
    KIVMT_FUZZ_CHECK(!FrameRateDescription(values.mRate).empty());

    const PixelAspectRatio ratio(in.Take<unsigned>(), in.Take<unsigned>());
    values.mRatio = ratio;
    KIVMT_FUZZ_CHECK(!PixelAspectRatioDescription(ratio).empty());
    const kivcore::geom::RectT<int> rect(in.Take<int>(), in.Take<int>(), in.Take<int>(), in.Take<int>());
    values.mRect = rect;
    KIVMT_FUZZ_CHECK(!VideoFrameSizeDescription(rect, ratio).empty());

    const PixelFormat format{in.Take<std::uint32_t>(), PixelFormatProperties(in.Take<std::uint32_t>())};
    values.mFormat = format;
    const kivcore::UTF16String description = PixelFormatDescription(format);
    // The stream output is compared with the converted UTF-16 text directly;
    // PixelFormatDescriptionUTF8 gets its own comparison later.
    std::ostringstream narrow;
    narrow << format;
    const kivcore::UTF8String expected = kivcore::utility::UTF16to8(description);
    KIVMT_FUZZ_CHECK(narrow.str() == std::string_view(expected.data(), expected.size()));

    const AudioChannelLabel label = TakeLabel(in);
    values.mLabel = label;
    // A label counts as a member when it has an unlocalized abbreviation. The three checks below
    // then demand text for a member and none for a non-member: with member false, empty() has to
    // be true.
    const bool member = !AudioChannelLabelAbbreviationsUnlocalized(label).empty();
    KIVMT_FUZZ_CHECK(AudioChannelLabelDescription(label, false).empty() != member);
    KIVMT_FUZZ_CHECK(AudioChannelLabelDescription(label, true).empty() != member);
    KIVMT_FUZZ_CHECK(AudioChannelLabelAbbreviations(label).empty() != member);

    Layouts(in, values);

    EveryUTF8FormIsTheUTF16Text(values);
    // Static, so the text of the previous input stays in it until the assignment below, which
    // therefore comes before Install.
    static FixedLocalizer sLocalizer;
    const std::u16string text = in.Text(24);
    sLocalizer.mText.assign(text.begin(), text.end());
    kivcore::config::Localizer::Install(&sLocalizer);
    // Only the agreement of the two forms is checked again, as it must hold for whatever the
    // localizer answers.
    EveryUTF8FormIsTheUTF16Text(values);
    // The installed localizer outlasts this call, so it is removed here; otherwise the next
    // input's checks for non-empty text would run on arbitrary answers.
    kivcore::config::Localizer::Install(nullptr);
    return 0;
}
