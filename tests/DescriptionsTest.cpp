// Descriptions: the keys handed to the localizer and the placeholders filled, the built-in English
// texts, values outside their enumerations, the PixelFormat streams and the key catalogue.
#include <kivmediatypes/kivmediatypes.h>

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace kivmediatypes;
using audio_test::Layout;
using kivcore::UTF16String;
using kivcore::config::Localizer;

namespace {

// Converts to UTF-8 so that expectations can be plain char literals and a failure prints readable
// text. The size is passed on explicitly, so a zero character inside a text takes part in the
// comparison instead of cutting it short.
std::string U8(const UTF16String& inText) {
    const kivcore::UTF8String text = kivcore::utility::UTF16to8(inText);
    return std::string(text.data(), text.size());
}

// Records every key it is asked for. It answers a key whose English text has placeholders with
// "@0|@1|…|@9", so that the result shows what each placeholder received, and any other key with its
// English text in brackets, so that a looked-up text is told apart from a fixed one.
class RecordingLocalizer final : public Localizer {
public:
    // The method is const in Localizer, which is why mKeys is mutable. The key is recorded before
    // the answer is chosen, so mKeys keeps the lookup order, repeats included. Nothing guards the
    // vector, so a test that uses this class has to make its calls from one thread.
    UTF16String GetLocalizedString(const char* inKey) const override {
        mKeys.emplace_back(inKey);
        const UTF16String english = kivcore::config::DefaultTextOfKey(inKey);
        // An '@' in the English text marks a template. All ten placeholders are then answered, so
        // nine bars remain in the result and an unfilled placeholder shows as nothing: a frame
        // rate that fills just @0 gives "29.97|||||||||". A value that lands in the wrong
        // placeholder moves against the bars and fails the comparison.
        if (english.find(u'@') != UTF16String::npos) return u"@0|@1|@2|@3|@4|@5|@6|@7|@8|@9";
        return u"[" + english + u"]";
    }
    // Copies of the key texts, not the pointers received, so comparisons on this list check what a
    // key says and not which string object was handed over.
    mutable std::vector<std::string> mKeys;
};

// Installs a RecordingLocalizer for the test and puts the previous localizer back afterwards.
class DescriptionKeys : public ::testing::Test {
protected:
    // The current localizer has to be read before Install replaces it. In the other order
    // mPrevious would point at mLocalizer, and TearDown would leave that member installed after
    // the fixture is gone.
    void SetUp() override {
        mPrevious = &Localizer::Get();
        Localizer::Install(&mLocalizer);
    }
    // GoogleTest runs TearDown even when an ASSERT ended the test body early, and before the
    // fixture's members are destroyed, so the installed pointer does not outlive mLocalizer.
    void TearDown() override { Localizer::Install(mPrevious); }

    // The keys asked for since the last call, and forgets them.
    std::vector<std::string> Asked() {
        // Swapping with an empty vector returns the record and resets it in one step. A check
        // therefore sees the lookups since the previous call, and a test that leaves some lookups
        // unchecked must call Asked() and drop the result before its next comparison.
        std::vector<std::string> keys;
        keys.swap(mLocalizer.mKeys);
        return keys;
    }

    RecordingLocalizer mLocalizer;
    // Borrowed: it is handed back to Install in TearDown and not deleted here.
    Localizer* mPrevious = nullptr;
};

using Keys = std::vector<std::string>;

// Takes the raw property word, so that a test can set validity, fixed format and the other bits
// directly instead of depending on a named constant that happens to have them.
PixelFormat Format(std::uint32_t inFourCC, std::uint32_t inProperties) {
    return PixelFormat{inFourCC, PixelFormatProperties(inProperties)};
}

// Properties with the given validity and fixed format over the fields of inBase.
std::uint32_t WithValidityAndFixed(std::uint32_t inBase, std::uint32_t inValidity, std::uint32_t inFixed) {
    // The mask 0xFC000 covers bits 14 to 19: the fixed format in bits 14 to 17 and the validity in
    // bits 18 and 19. Both are cleared before the new values go in. For base 0x40080, validity 1
    // and fixed format 13 this gives 0x80 | 0x40000 | 0x34000 = 0x74080. The arguments are not
    // masked, so a validity above 3 or a fixed format above 15 would spill into neighbouring bits.
    return (inBase & ~0xFC000u) | inValidity << 18 | inFixed << 14;
}

}  // namespace

// ---- Time and video: keys and placeholders --------------------------------------------------------

TEST_F(DescriptionKeys, FieldTypeRenderQualityAndTimeDisplayHandOverTheKeyOfTheirValue) {
    // The values are plain integers rather than enumerator names, so the table also pins the
    // numeric value behind each text. Renumbering an enumeration would fail here even if its names
    // still matched their texts.
    struct Case { std::int32_t value; const char* key; };
    const Case fields[] = {
        {-1, "$$$/kivmediatypes/FieldType/Invald=Field Presence Unknown"},
        {0, "$$$/kivmediatypes/FieldType/NoFields=No Fields (Progressive Scan)"},
        {1, "$$$/kivmediatypes/FieldType/UpperFirst=Upper Field First"},
        {2, "$$$/kivmediatypes/FieldType/LowerFirst=Lower Field First"},
        {3, "$$$/kivmediatypes/FieldType/UnknownDominance=Fields (Unknown Dominance)"},
        {4, "$$$/kivmediatypes/FieldType/Any=Any Field Order"},
    };
    for (const Case& c : fields) {
        SCOPED_TRACE(c.value);
        const std::string_view key(c.key);
        // The expected text is cut from the key itself: what follows the '=' is the English text,
        // and the brackets show that it came through the localizer. For value 1 that is "[Upper
        // Field First]".
        EXPECT_EQ(U8(FieldTypeDescription(static_cast<FieldType>(c.value))), "[" + std::string(key.substr(key.find('=') + 1)) + "]");
        // A list with one key requires exactly one lookup; a second one, even for the same key,
        // would make the lists differ.
        EXPECT_EQ(Asked(), Keys{c.key});
    }
    const Case qualities[] = {
        {1, "$$$/kivmediatypes/RenderQuality/Draft=Draft"},   {2, "$$$/kivmediatypes/RenderQuality/Low=Low"},
        {3, "$$$/kivmediatypes/RenderQuality/Medium=Medium"}, {4, "$$$/kivmediatypes/RenderQuality/High=High"},
        {5, "$$$/kivmediatypes/RenderQuality/Max=Max"},
    };
    for (const Case& c : qualities) {
        SCOPED_TRACE(c.value);
        // The returned text is ignored because the key already fixes it: the recorder builds its
        // answer from the key, and none of these texts has a placeholder.
        RenderQualityDescription(static_cast<RenderQuality>(c.value));
        EXPECT_EQ(Asked(), Keys{c.key});
    }
    const Case modes[] = {
        {100, "$$$/kivmediatypes/TimeDisplay/24=24 fps Timecode"},
        {101, "$$$/kivmediatypes/TimeDisplay/25=25 fps Timecode"},
        {102, "$$$/kivmediatypes/TimeDisplay/2997DF=29.97 fps Drop-Frame Timecode"},
        {103, "$$$/kivmediatypes/TimeDisplay/2997NDF=29.97 fps Non-Drop-Frame Timecode"},
        {104, "$$$/kivmediatypes/TimeDisplay/30=30 fps Timecode"},
        {105, "$$$/kivmediatypes/TimeDisplay/50=50 fps Timecode"},
        {106, "$$$/kivmediatypes/TimeDisplay/5994DF=59.94 fps Drop-Frame Timecode"},
        {107, "$$$/kivmediatypes/TimeDisplay/5994NDF=59.94 fps Non-Drop-Frame Timecode"},
        {108, "$$$/kivmediatypes/TimeDisplay/60=60 fps Timecode"},
        {109, "$$$/kivmediatypes/TimeDisplay/Frames=Frames"},
        {110, "$$$/kivmediatypes/TimeDisplay/23976=23.976 fps Timecode"},
        {111, "$$$/kivmediatypes/TimeDisplay/16mmFeetFrames=Feet + Frames 16 mm"},
        {112, "$$$/kivmediatypes/TimeDisplay/35mmFeetFrames=Feet + Frames 35 mm"},
        {113, "$$$/kivmediatypes/TimeDisplay/48=48 fps Timecode"},
        {200, "$$$/kivmediatypes/TimeDisplay/AudioSamples=Audio Samples"},
        {201, "$$$/kivmediatypes/TimeDisplay/Milliseconds=Milliseconds"},
    };
    for (const Case& c : modes) {
        SCOPED_TRACE(c.value);
        TimeDisplayDescription(static_cast<TimeDisplay>(c.value));
        EXPECT_EQ(Asked(), Keys{c.key});
    }
}

// The values sit next to the ends of the ranges, inside the gap between time displays 113 and 200,
// and at the limits of the 32-bit type. The recorder collects over the whole test, so the single
// comparison with an empty list at the end covers all the calls, and one stray lookup anywhere
// fails it.
TEST_F(DescriptionKeys, ValuesOutsideTheEnumerationsAreEmptyWithoutALookup) {
    for (const std::int32_t v : {-2, 5, 6, INT32_MIN, INT32_MAX}) {
        EXPECT_TRUE(FieldTypeDescription(static_cast<FieldType>(v)).empty()) << v;
    }
    for (const std::int32_t v : {0, 6, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_TRUE(RenderQualityDescription(static_cast<RenderQuality>(v)).empty()) << v;
    }
    for (const std::int32_t v : {99, 114, 150, 199, 202, 999, 0, -100, INT32_MIN, INT32_MAX}) {
        EXPECT_TRUE(TimeDisplayDescription(static_cast<TimeDisplay>(v)).empty()) << v;
    }
    for (const std::int32_t v : {1, 99, 120, 126, 143, -1, INT32_MIN, INT32_MAX}) {
        const auto label = static_cast<AudioChannelLabel>(v);
        EXPECT_TRUE(AudioChannelLabelDescription(label, false).empty()) << v;
        EXPECT_TRUE(AudioChannelLabelDescription(label, true).empty()) << v;
        EXPECT_TRUE(AudioChannelLabelAbbreviations(label).empty()) << v;
        EXPECT_TRUE(AudioChannelLabelAbbreviationsUnlocalized(label).empty()) << v;
    }
    // Fixed formats 13 and 14 name nothing.
    for (const std::uint32_t fixed : {13u, 14u}) {
        // Validity 1 is what makes the fixed format count here, and the FourCC's low byte is the
        // digit '4', not '@' or '_'. With a custom FourCC the same property word would give the
        // custom text instead of an empty one.
        EXPECT_TRUE(PixelFormatDescription(Format(0x31323334, WithValidityAndFixed(0x40080, 1, fixed))).empty());
    }
    EXPECT_EQ(Asked(), Keys{});
}

// The choice of template depends on the ticks per frame, not on the printed number. One second has
// 254016000000 ticks, so 8000 frames per second is 31752000 ticks. A frame of 31752001 ticks is
// just slower and takes the fps template although it also prints as "8000". One tick per frame
// prints the whole 254016000000, and a negative rate falls on the Hz side.
TEST_F(DescriptionKeys, FrameRateTakesHzFrom8000FramesPerSecondUp) {
    const std::string fps = "$$$/kivmediatypes/FrameRateFormat/Video=@0fps";
    const std::string hz = "$$$/kivmediatypes/FrameRateFormat/Audio=@0Hz";
    // The key member is a reference to one of the two strings above, so they have to stay alive,
    // and unchanged, as long as the table is in use.
    struct Case { FrameRate rate; const std::string& key; std::string text; };
    const Case cases[] = {
        {kFrameRate_VideoNTSC, fps, "29.97"},       {kFrameRate_23976, fps, "23.976"},
        {FrameRate(31752001), fps, "8000"},         {kFrameRate_Audio8000, hz, "8000"},
        {kFrameRate_Audio48000, hz, "48000"},       {FrameRate(1), hz, "254016000000"},
        {FrameRate(-8475667200), hz, "-29.97"},     {kFrameRate_Zero, fps, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate.GetTicksPerFrame());
        EXPECT_EQ(U8(FrameRateDescription(c.rate)), c.text + "|||||||||");
        EXPECT_EQ(Asked(), Keys{c.key});
    }
    // Zero ticks has no frames per second: the Hz template with the rate's own text.
    std::ostringstream zero;
    // The expected text comes from the rate's own stream operator, so this test does not fix how a
    // rate of zero ticks is written, just that the description uses the same text. FrameRate(0) is
    // not kFrameRate_Zero, which takes the fps template in the table above.
    zero << FrameRate(0);
    EXPECT_EQ(U8(FrameRateDescription(FrameRate(0))), zero.str() + "|||||||||");
    EXPECT_EQ(Asked(), Keys{hz});
}

// Equality between ratios has some tolerance: 2001/2000, which is 1.0005, still counts as square.
// It does not reach from 9/10 to the DV NTSC ratio, printed as 0.9091, so 0.9 ends up under Other.
// Widening or narrowing the tolerance can therefore move a ratio to another key.
TEST_F(DescriptionKeys, PixelAspectRatioPicksTheFirstStandardItEquals) {
    const std::string prefix = "$$$/kivmediatypes/PixelAspectRatioFormat/";
    struct Case { PixelAspectRatio ratio; std::string key; };
    const Case cases[] = {
        {kPixelAspectRatio_Square, "Square=Square Pixels (@0)"},
        {PixelAspectRatio(2001, 2000), "Square=Square Pixels (@0)"},
        {kPixelAspectRatio_DVNTSC, "D1NTSC=D1/DV NTSC (@0)"},
        {kPixelAspectRatio_DVNTSCWide, "D1NTSCWideScreen=D1/DV NTSC Widescreen 16:9 (@0)"},
        {kPixelAspectRatio_DVPAL, "D1PAL=D1/DV PAL (@0)"},
        {kPixelAspectRatio_DVPALWide, "D1PALWide=D1/DV PAL Widescreen 16:9 (@0)"},
        {kPixelAspectRatio_Anamorphic, "Anamorphic=Anamorphic 2:1 (@0)"},
        {kPixelAspectRatio_HDAnamorphic1080, "HDAnamorphic1080=HD Anamorphic 1080 (@0)"},
        {kPixelAspectRatio_DVCProHD, "DVCProHD=DVCPRO HD (@0)"},
        // Legacy ratios are not corrected, and the ratios of no aspect are Other too.
        {PixelAspectRatio(9, 10), "Other=Other Aspect Ratio (@0)"},
        {kPixelAspectRatio_DVNTSC_Incorrect, "Other=Other Aspect Ratio (@0)"},
        {PixelAspectRatio(7, 0), "Other=Other Aspect Ratio (@0)"},
        {kPixelAspectRatio_Unknown, "Other=Other Aspect Ratio (@0)"},
        {kPixelAspectRatio_Any, "Other=Other Aspect Ratio (@0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::ostringstream text;
        // The number expected in @0 is whatever the ratio's stream operator writes, which also
        // covers the ratios without an aspect. The literal forms, such as "0.9091", are checked in
        // the frame size test and the English examples.
        text << c.ratio;
        EXPECT_EQ(U8(PixelAspectRatioDescription(c.ratio)), text.str() + "|||||||||");
        EXPECT_EQ(Asked(), Keys{prefix + c.key});
    }
}

TEST_F(DescriptionKeys, VideoFrameSizeFillsWidthHeightAndTheRatioUnlessUnknown) {
    using kivcore::geom::RectT;
    // The last two arguments of RectT are the width and the height, not the right and bottom
    // edges, and the origin (7, 9) must not influence the text. Read as edges, the rectangle would
    // give 1913 by 1071.
    EXPECT_EQ(U8(VideoFrameSizeDescription(RectT<int>(7, 9, 1920, 1080), kPixelAspectRatio_Square)),
              "1920|1080|1.0|||||||");
    EXPECT_EQ(Asked(), Keys{"$$$/kivmediatypes/VideoFrameSizeFormatPAR=@0w @1h (@2)"});
    EXPECT_EQ(U8(VideoFrameSizeDescription(RectT<int>(0, 0, 720, 480), kPixelAspectRatio_DVNTSC)), "720|480|0.9091|||||||");
    // Drops the key of the previous call, so that the first comparison in the loop does not find
    // two keys.
    Asked();
    for (const PixelAspectRatio none : {kPixelAspectRatio_Unknown, kPixelAspectRatio_Any}) {
        // Without a known ratio the template itself changes, so the text does not end in empty
        // parentheses. Unknown and Any are handled alike.
        EXPECT_EQ(U8(VideoFrameSizeDescription(RectT<int>(0, 0, 1920, 1080), none)), "1920|1080||||||||");
        EXPECT_EQ(Asked(), Keys{"$$$/kivmediatypes/VideoFrameSizeFormat=@0w @1h"});
    }
    // The sizes are written as they are: a negative height and the lowest 32-bit integer appear
    // without clamping or a change of sign.
    EXPECT_EQ(U8(VideoFrameSizeDescription(RectT<int>(0, 0, INT32_MIN, -1), kPixelAspectRatio_Unknown)),
              "-2147483648|-1||||||||");
}

// The order of the tests matters: the wildcard validity first, then the custom FourCC, then the
// validity and fixed format. Moving the custom test later would give another name to the custom
// formats below whose property words are invalid or carry a fixed format.
TEST_F(DescriptionKeys, PixelFormatAnyCustomAndUnknownComeBeforeTheFixedFormat) {
    const std::string any = "$$$/kivmediatypes/PixelFormat/Any=Any Pixel Format";
    const std::string custom = "$$$/kivmediatypes/PixelFormat/Custom=Custom Pixel Format (@0)";
    const std::string unknown = "$$$/kivmediatypes/PixelFormat/Unknown=Unknown Pixel Format";
    const std::string compressed = "$$$/kivmediatypes/PixelFormat/UnknownCompressed=Unknown Compressed Pixel Format (@0)";

    EXPECT_EQ(U8(PixelFormatDescription(kPixelFormat_Any)), "[Any Pixel Format]");
    EXPECT_EQ(Asked(), Keys{any});
    EXPECT_EQ(U8(PixelFormatDescription(kPixelFormat_Invalid)), "[Unknown Pixel Format]");
    EXPECT_EQ(Asked(), Keys{unknown});

    // A custom FourCC ('@' or '_' first) is custom whatever its properties; only the wildcard
    // validity, tested first, names it "any".
    const std::uint32_t bases[] = {0x40080, 0x3C000, 0x0, 0xFFF3FFFF, 0x4C861, 0x64C41,
                                   WithValidityAndFixed(0x40080, 1, 13), WithValidityAndFixed(0x40080, 3, 0)};
    // The low byte of the FourCC decides whether it is custom: 0x5F is '_' and 0x40 is '@'. The
    // text runs from the high byte down, so 0x6362615F becomes "cba_" and the deciding character
    // is written last.
    for (const std::uint32_t fourCC : {0x6362615Fu, 0x63626140u}) {
        for (const std::uint32_t properties : bases) {
            SCOPED_TRACE(properties);
            const std::string expected = fourCC == 0x6362615F ? "cba_" : "cba@";
            EXPECT_EQ(U8(PixelFormatDescription(Format(fourCC, properties))), expected + "|||||||||");
            EXPECT_EQ(Asked(), Keys{custom});
        }
        // 0xBC000 has validity 2, the wildcard, and fixed format 15. None of the words in the
        // table above has validity 2; they cover 0, 1 and 3. This is the one case in which a
        // custom FourCC loses its custom name.
        PixelFormatDescription(Format(fourCC, 0xBC000));
        EXPECT_EQ(Asked(), Keys{any});
    }
    // The FourCC text stops before the first zero byte from the top.
    EXPECT_EQ(U8(PixelFormatDescription(Format(0x0063625F, 0x40080))), "|||||||||");
    // The bytes are 'c', zero, 'b' and '_'. The text ends at the zero although two more characters
    // follow, and the format remains custom because its low byte is still '_'.
    EXPECT_EQ(U8(PixelFormatDescription(Format(0x6300625F, 0x40080))), "c|||||||||");
    Asked();

    // Fixed format 15 with validity 1 is the unknown compressed format, which reports its FourCC.
    // The low byte here is 'a', so the custom rule does not apply. The same FourCC and fixed
    // format with validity 0 is simply unknown and takes a text without a placeholder, as the last
    // check shows.
    EXPECT_EQ(U8(PixelFormatDescription(Format(0x64636261, WithValidityAndFixed(0, 1, 15)))), "dcba|||||||||");
    EXPECT_EQ(Asked(), Keys{compressed});
    EXPECT_EQ(U8(PixelFormatDescription(Format(0x64006261, WithValidityAndFixed(0, 1, 15)))), "d|||||||||");
    EXPECT_EQ(U8(PixelFormatDescription(Format(0x64636261, WithValidityAndFixed(0, 0, 15)))), "[Unknown Pixel Format]");
}

TEST_F(DescriptionKeys, PixelFormatNamesLookUpOnlyTheirLocalizedParts) {
    // Composed names are fixed text except "Linear"; DV names are fixed; planar names are looked up
    // and their suffixes appended.
    struct Case { PixelFormat format; const char* text; Keys keys; };
    // The brackets mark exactly the localized part. A suffix such as " 709 Full Range" stays
    // outside them, so it is appended after the lookup and a translation cannot change it. The 601
    // formats get no suffix for their colour space.
    const Case cases[] = {
        {kPixelFormat_BGRA_4444_8u, "BGRA 4444 8u", {}},
        {kPixelFormat_VUYA_4444_8u_709, "VUYA 4444 8u 709", {}},
        {kPixelFormat_ARGB_4444_32f_Linear, "ARGB 4444 32f [Linear]", {"$$$/kivmediatypes/PixelFormat/Linear=Linear"}},
        {kPixelFormat_NTSCDV25, "NTSC DV", {}},
        {kPixelFormat_PAL_DV100_1080i, "PAL DV 100 (1080i)", {}},
        {kPixelFormat_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_601, "[YUV 420 MPEG2 Field 8u]",
         {"$$$/kivmediatypes/PixelFormat/MPEG2Field=YUV 420 MPEG2 Field 8u"}},
        {kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_709_FullRange, "[YUV 420 MPEG2 Frame 8u] 709 Full Range",
         {"$$$/kivmediatypes/PixelFormat/MPEG2Frame=YUV 420 MPEG2 Frame 8u"}},
        {kPixelFormat_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_601_FullRange, "[YUV 420 MPEG4 Field 8u] Full Range",
         {"$$$/kivmediatypes/PixelFormat/MPEG4Field=YUV 420 MPEG4 Field 8u"}},
        {kPixelFormat_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709, "[YUV 420 MPEG4 Frame 8u] 709",
         {"$$$/kivmediatypes/PixelFormat/MPEG4Frame=YUV 420 MPEG4 Frame 8u"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(U8(PixelFormatDescription(c.format)), c.text);
        // The comparison uses the whole list, so the rows with an empty list also prove that a
        // fixed name such as "NTSC DV" makes no lookup at all.
        EXPECT_EQ(Asked(), c.keys);
    }
}

// ---- Time and video: the built-in English texts ---------------------------------------------------

TEST(Descriptions, VideoAndTimeExamplesInEnglish) {
    using kivcore::geom::RectT;
    // The tests from here on that use TEST instead of TEST_F install no recorder and expect the
    // built-in English. They rely on earlier tests having put the previous localizer back; one
    // left installed would change these texts.
    EXPECT_EQ(U8(FrameRateDescription(kFrameRate_VideoNTSC)), "29.97fps");
    EXPECT_EQ(U8(FrameRateDescription(kFrameRate_Audio48000)), "48000Hz");
    EXPECT_EQ(U8(PixelAspectRatioDescription(kPixelAspectRatio_Square)), "Square Pixels (1.0)");
    EXPECT_EQ(U8(PixelAspectRatioDescription(kPixelAspectRatio_DVNTSC)), "D1/DV NTSC (0.9091)");
    EXPECT_EQ(U8(VideoFrameSizeDescription(RectT<int>(0, 0, 1920, 1080), kPixelAspectRatio_Square)), "1920w 1080h (1.0)");
    EXPECT_EQ(U8(VideoFrameSizeDescription(RectT<int>(0, 0, 720, 480), kPixelAspectRatio_Unknown)), "720w 480h");
    EXPECT_EQ(U8(FieldTypeDescription(kFieldType_Invalid)), "Field Presence Unknown");
    EXPECT_EQ(U8(RenderQualityDescription(kRenderQuality_Max)), "Max");
    EXPECT_EQ(U8(TimeDisplayDescription(kTimeDisplay_2997DropTimecode)), "29.97 fps Drop-Frame Timecode");

    struct Case { PixelFormat format; const char* text; };
    // The names are composed from the property bits and need not resemble the constants: UYVY
    // reads "VUY", YUYV reads "YUV", and the RGB 444 constant reads "BGR 4444". When a format is
    // added, its expected text has to follow its properties, not the spelling of its constant.
    const Case formats[] = {
        {kPixelFormat_BGRA_4444_8u, "BGRA 4444 8u"},
        {kPixelFormat_VUYA_4444_8u_709, "VUYA 4444 8u 709"},
        {kPixelFormat_ARGB_4444_32f_Linear, "ARGB 4444 32f Linear"},
        {kPixelFormat_UYVY_422_8u, "VUY 422 8u"},
        {kPixelFormat_YUYV_422_8u, "YUV 422 8u"},
        {kPixelFormat_V210_422_10u_709, "VUY 422 10u 709"},
        {kPixelFormat_RGB_444_10u, "BGR 4444 10u"},
        {kPixelFormat_BGRP_4444_15u, "BGRP 4444 15u"},
        {kPixelFormat_XRGB_4444_32f_Linear, "XRGB 4444 32f Linear"},
        {kPixelFormat_YUYV_422_32f_709, "YUV 422 32f 709"},
        {kPixelFormat_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_601, "YUV 420 MPEG2 Field 8u"},
        {kPixelFormat_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_601_FullRange, "YUV 420 MPEG2 Field 8u Full Range"},
        {kPixelFormat_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709, "YUV 420 MPEG4 Frame 8u 709"},
        {kPixelFormat_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709_FullRange, "YUV 420 MPEG4 Frame 8u 709 Full Range"},
        {kPixelFormat_NTSCDV25, "NTSC DV"},
        {kPixelFormat_PALDV25, "PAL DV"},
        {kPixelFormat_NTSC_DV100_720p, "NTSC DV 100 (720p)"},
        {kPixelFormat_PAL_DV100_720p, "PAL DV 100 (720p)"},
        {kPixelFormat_NTSC_DV100_1080i, "NTSC DV 100 (1080i)"},
        {kPixelFormat_PAL_DV100_1080i, "PAL DV 100 (1080i)"},
        {kPixelFormat_NTSCDV50, "NTSC DV 50"},
        {kPixelFormat_PALDV50, "PAL DV 50"},
        {kPixelFormat_Any, "Any Pixel Format"},
        {kPixelFormat_Invalid, "Unknown Pixel Format"},
        {Format(0x6362615F, 0x40080), "Custom Pixel Format (cba_)"},
    };
    for (const Case& c : formats) EXPECT_EQ(U8(PixelFormatDescription(c.format)), c.text);
}

// The names are put together as letters, a space, sampling, a space, then depth and a type letter.
// Missing parts do not remove the separators: sampling 2 gives "BGRA  8u" with two spaces, and
// depth 6 drops the digits but keeps the letter, giving "BGRA 4444 u".
TEST(Descriptions, ComposedNamesOfOddPropertyWords) {
    // Sampling 2 and 3 leave two spaces; depths 6 and 7 and alpha 4 to 7 leave their part out.
    const PixelFormatProperties base(0x40080);  // BGRA 4444 8u
    struct Case { std::uint32_t sampling, depth, alpha; const char* text; };
    const Case cases[] = {
        {2, 0, 1, "BGRA  8u"}, {3, 1, 1, "BGRA  10u"}, {0, 6, 1, "BGRA 4444 u"},
        {1, 7, 0, "BGR 422 u"}, {0, 4, 4, "BGR 4444 24u"}, {0, 5, 7, "BGR 4444 32u"},
    };
    for (const Case& c : cases) {
        PixelFormatProperties p = base;
        // The masks keep each value within the range its field is tested with, 0 to 3 for sampling
        // and 0 to 7 for depth and alpha. They change nothing for the values in the table.
        p.mSampling = c.sampling & 3u;
        p.mDepth = c.depth & 7u;
        p.mAlpha = c.alpha & 7u;
        EXPECT_EQ(U8(PixelFormatDescription(PixelFormat{0x31323334, p})), c.text);
    }
    // Reversed YUV with premultiplied alpha, linear, 709 and float: the letter leads.
    PixelFormatProperties p = base;
    // Traced through: mIsYUV and mIsReversed turn "BGR" into "YUV", alpha 2 adds a P, and reversal
    // puts it in front instead of behind, where BGRP has it. Depth 5 with mIsFloat gives "32f"
    // instead of "32u", and "Linear" comes before "709".
    p.mIsYUV = 1;
    p.mIsReversed = 1;
    p.mAlpha = 2;
    p.mIsFloat = 1;
    p.mDepth = 5;
    p.mIsLinear = 1;
    p.mIs709 = 1;
    EXPECT_EQ(U8(PixelFormatDescription(PixelFormat{0x31323334, p})), "PYUV 4444 32f Linear 709");
}

TEST(Descriptions, IntegersFollowTheDigitGroupingOfTheGlobalLocale) {
    struct Grouping final : std::numpunct<char> {
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet created with new and deletes it, so there is no
    // delete here. The grouping string "\3" means groups of three digits, which turns 1920 into
    // "1.920". global() returns the locale it replaced, which is needed to put it back.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    const UTF16String text = VideoFrameSizeDescription(kivcore::geom::RectT<int>(0, 0, 1920, 1080), kPixelAspectRatio_Square);
    const UTF16String counts = AudioChannelLayoutDescription(CreateMultichannelLayout(1200));
    // The old locale returns before the checks, because an assertion may format numbers of its own
    // and later tests expect ungrouped digits. Both texts were produced while the grouping was in
    // force, so the plain "1200" shows that channel counts do not follow the locale.
    std::locale::global(previous);
    EXPECT_EQ(U8(text), "1.920w 1.080h (1.0)");
    EXPECT_EQ(U8(counts), "1200 Channels");  // counts are plain digits
}

TEST(Descriptions, PixelFormatStreamsWriteTheDescription) {
    std::ostringstream narrow;
    // The width applies to the description as a whole: "NTSC DV" has 7 characters and gets 7
    // spaces in front. It is used up by that one output, so the bar that follows is not padded.
    narrow << kPixelFormat_BGRA_4444_8u << '|' << std::setw(14) << kPixelFormat_NTSCDV25 << '|';
    EXPECT_EQ(narrow.str(), "BGRA 4444 8u|       NTSC DV|");

    kivcore::oUTF16StringStream wide;
    // The first format has no width set and is written as it is. The second has 6 characters in a
    // width of 12, so 6 spaces separate the two texts.
    wide << kPixelFormat_UYVY_422_8u << std::setw(12) << kPixelFormat_PALDV25;
    EXPECT_EQ(U8(wide.str()), "VUY 422 8u      PAL DV");

    // A translation reaches the narrow stream as UTF-8.
    struct French final : Localizer {
        UTF16String GetLocalizedString(const char*) const override { return u"Format quelconque \u00e9"; }
    } french;
    // The localizer is a local object and Install receives its address, so the previous one has to
    // be installed again before this function ends. That happens ahead of the checks, which work
    // on texts already stored in the two streams.
    Localizer* previous = &Localizer::Get();
    Localizer::Install(&french);
    std::ostringstream translated;
    translated << kPixelFormat_Any;
    kivcore::oUTF16StringStream translatedWide;
    translatedWide << kPixelFormat_Any;
    Localizer::Install(previous);
    EXPECT_EQ(translated.str(), "Format quelconque \xc3\xa9");
    EXPECT_EQ(translatedWide.str(), u"Format quelconque \u00e9");
}

// Guards against keeping a text between calls. The first call could fill a cache with "High"; the
// recorder must nevertheless be asked, and asked twice for two equal calls, and the built-in text
// must return once the recorder is gone.
TEST(Descriptions, EveryCallAsksTheLocalizerInstalledAtThatTime) {
    EXPECT_EQ(U8(RenderQualityDescription(kRenderQuality_High)), "High");
    RecordingLocalizer recorder;
    Localizer* previous = &Localizer::Get();
    Localizer::Install(&recorder);
    const UTF16String translated = RenderQualityDescription(kRenderQuality_High);
    const UTF16String again = RenderQualityDescription(kRenderQuality_High);
    Localizer::Install(previous);
    EXPECT_EQ(U8(translated), "[High]");
    EXPECT_EQ(U8(again), "[High]");
    EXPECT_EQ(recorder.mKeys.size(), 2u);
    EXPECT_EQ(U8(RenderQualityDescription(kRenderQuality_High)), "High");
}

// ---- Audio ------------------------------------------------------------------------------------------

TEST_F(DescriptionKeys, LabelsHandOverTheirNameMnemonicAndAbbreviationKeys) {
    // The second argument chooses between two separate keys. The '&' is part of the mnemonic's own
    // text, so a translation can place it elsewhere; it is not inserted into the plain name.
    EXPECT_EQ(U8(AudioChannelLabelDescription(kAudioChannelLabel_FrontLeft, true)), "[&Left]");
    EXPECT_EQ(U8(AudioChannelLabelDescription(kAudioChannelLabel_FrontLeft, false)), "[Left]");
    EXPECT_EQ(Asked(), (Keys{"$$$/kivmediatypes/AudioChannelLabelMnemonic/FrontLeft=&Left",
                            "$$$/kivmediatypes/AudioChannelLabel/FrontLeft=Left"}));
    AudioChannelLabelDescription(kAudioChannelLabel_LowFrequency, true);
    AudioChannelLabelDescription(kAudioChannelLabel_Discrete, false);
    AudioChannelLabelDescription(kAudioChannelLabel_ProximityRight, true);
    EXPECT_EQ(Asked(), (Keys{"$$$/kivmediatypes/AudioChannelLabelMnemonic/LowFrequency=Low Fre&quency Effects",
                            "$$$/kivmediatypes/AudioChannelLabel/Discrete=Mono",
                            "$$$/kivmediatypes/AudioChannelLabelMnemonic/ProximityRight=Pro&ximity Right"}));

    // The abbreviation key's segment is the abbreviation itself.
    EXPECT_EQ(U8(AudioChannelLabelAbbreviations(kAudioChannelLabel_LowFrequency)), "[LFE]");
    EXPECT_EQ(U8(AudioChannelLabelAbbreviations(kAudioChannelLabel_TopFrontLeft)), "[Vhl]");
    EXPECT_EQ(Asked(), (Keys{"$$$/kivmediatypes/AudioChannelLabelAbbreviations/LFE=LFE",
                            "$$$/kivmediatypes/AudioChannelLabelAbbreviations/Vhl=Vhl"}));
    // The discrete label's "*" and every unlocalized abbreviation are fixed.
    EXPECT_EQ(U8(AudioChannelLabelAbbreviations(kAudioChannelLabel_Discrete)), "*");
    for (const audio_test::Abbreviation& a : audio_test::kAbbreviations) {
        EXPECT_EQ(U8(AudioChannelLabelAbbreviationsUnlocalized(static_cast<AudioChannelLabel>(a.value))), a.text);
    }
    EXPECT_EQ(Asked(), Keys{});
}

TEST_F(DescriptionKeys, LayoutsPickTheirTemplateByLabelsAndCount) {
    const std::string group = "$$$/kivmediatypes/AudioChannelLayout/";
    const std::string templates = group + "kChannelConfigurationNameTemplate_";
    struct Case { const char* layout; std::string key; const char* fields; };
    // Some choices depend on the order and some do not. "L R" is stereo but "R L" is a plain pair,
    // and SMPTE DTV also needs its exact order, while 5.1 accepts its six labels in any order.
    // From nine channels on, @0 holds the count and @1 to @7 the first seven labels, so Rc and Cs
    // are missing from the last row. A null fields entry marks a fixed name without placeholders.
    const Case cases[] = {
        {"", group + "NChannels=@0 Channels", "0|||||||||"},
        {"*", group + "Mono=Mono", nullptr},
        {"* *", group + "NChannels=@0 Channels", "2|||||||||"},
        {"C", templates + "1=1 Channel (@0)", "[C]|||||||||"},
        {"L R", group + "Stereo=Stereo", nullptr},
        {"R L", templates + "2=2 Channels (@0 @1)", "[R]|[L]||||||||"},
        {"L *", templates + "2=2 Channels (@0 @1)", "[L]|*||||||||"},
        {"L R C", templates + "3=3 Channels (@0 @1 @2)", "[L]|[R]|[C]|||||||"},
        {"L R Ls Rs", templates + "4=4 Channels (@0 @1 @2 @3)", "[L]|[R]|[Ls]|[Rs]||||||"},
        {"L R Ls Rs C", templates + "5=5 Channels (@0 @1 @2 @3 @4)", "[L]|[R]|[Ls]|[Rs]|[C]|||||"},
        {"L R C LFE Ls Rs", "$$$/kivmediatypes/kChannelConfigurationNameTemplate_51=5.1 (@0, @1, @2, @3, @4, @5)",
         "[L]|[R]|[C]|[LFE]|[Ls]|[Rs]||||"},
        {"Ls Rs L R C LFE", "$$$/kivmediatypes/kChannelConfigurationNameTemplate_51=5.1 (@0, @1, @2, @3, @4, @5)",
         "[Ls]|[Rs]|[L]|[R]|[C]|[LFE]||||"},
        {"L R C LFE Ls Lt", templates + "6=6 Channels (@0 @1 @2 @3 @4 @5)", "[L]|[R]|[C]|[LFE]|[Ls]|[Lt]||||"},
        {"L R C LFE Ls Rs Cs", templates + "7=7 Channels (@0 @1 @2 @3 @4 @5 @6)", "[L]|[R]|[C]|[LFE]|[Ls]|[Rs]|[Cs]|||"},
        {"L R C LFE Ls Rs Lt Rt", "$$$/kivmediatypes/SmpteDtv=SMPTE DTV (@0 @1 @2 @3 @4 @5 @6 @7)",
         "[L]|[R]|[C]|[LFE]|[Ls]|[Rs]|[Lt]|[Rt]||"},
        {"R L C LFE Ls Rs Lt Rt", templates + "8=8 Channels (@0 @1 @2 @3 @4 @5 @6 @7)",
         "[R]|[L]|[C]|[LFE]|[Ls]|[Rs]|[Lt]|[Rt]||"},
        {"L R C LFE Ls Rs Lc Rc Cs", templates + "N=@0 Channels (@1 @2 @3 @4 @5 @6 @7...)",
         "9|[L]|[R]|[C]|[LFE]|[Ls]|[Rs]|[Lc]||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const UTF16String text = AudioChannelLayoutDescription(Layout(c.layout));
        Keys keys = Asked();
        // This has to be an ASSERT, because back() on an empty vector in the next check would be
        // undefined behaviour.
        ASSERT_FALSE(keys.empty());
        // The template is looked up last, after the abbreviations it receives.
        EXPECT_EQ(keys.back(), c.key);
        if (c.fields != nullptr) {
            EXPECT_EQ(U8(text), c.fields);
        } else {
            // Mono and Stereo must be recognised before any abbreviation is looked up, so the
            // template's key is the only one recorded.
            EXPECT_EQ(keys.size(), 1u);
        }
    }
}

TEST_F(DescriptionKeys, TheFiveOneTemplateMatchesExactlyWhenTheLabelsAreTheSameSet) {
    // Every ordering of the 5.1 labels, and of sets one label away from them.
    const AudioChannelLayout broadcast = CreateBroadcast51ChannelLayout();
    const std::string fiveOne = "$$$/kivmediatypes/kChannelConfigurationNameTemplate_51=5.1 (@0, @1, @2, @3, @4, @5)";
    for (const char* labels : {"L R C LFE Ls Rs", "L R C LFE Ls Ls", "L R C LFE Ls Cs", "L R C LFE2 Ls Rs", "L R C LFE Ls *"}) {
        AudioChannelLayout layout = Layout(labels);
        // next_permutation steps through the orderings in ascending order and returns false after
        // the last one, so the walk covers them all only when it starts from the sorted layout.
        // Six different labels give 720 orderings. The set with Ls twice gives 360, and it must
        // not pass for 5.1 although it contains no foreign label.
        std::sort(layout.begin(), layout.end());
        do {
            AudioChannelLayoutDescription(layout);
            // The comparison runs in both directions: the template must appear when the label sets
            // agree and must not appear when they differ. The lookup of the template is the last
            // one, so back() is the key to test.
            EXPECT_EQ(Asked().back() == fiveOne, ContainsSameChannelsIgnoreOrder(layout, broadcast)) << audio_test::Text(layout);
        } while (std::next_permutation(layout.begin(), layout.end()));
    }
}

TEST_F(DescriptionKeys, ConfigurationsCompareNeighbouringStreams) {
    const std::string group = "$$$/kivmediatypes/AudioChannelConfiguration/";
    const AudioChannelLayout stereo = Layout("L R"), mono = Layout("*"), surround = Layout("L R C LFE Ls Rs");

    // The empty argument is a configuration without streams, which has a text of its own. A
    // configuration with one stream, checked next, is described by its layout alone, without a
    // configuration template around it.
    EXPECT_EQ(U8(AudioChannelConfigurationDescription({})), "[(No Audio Streams)]");
    EXPECT_EQ(Asked(), Keys{group + "Empty=(No Audio Streams)"});
    EXPECT_EQ(U8(AudioChannelConfigurationDescription({stereo})), "[Stereo]");
    EXPECT_EQ(Asked(), Keys{"$$$/kivmediatypes/AudioChannelLayout/Stereo=Stereo"});

    EXPECT_EQ(U8(AudioChannelConfigurationDescription({stereo, stereo, stereo})), "3|[Stereo]||||||||");
    EXPECT_EQ(Asked().back(), group + "NMatchingStreams=@0 x @1");
    EXPECT_EQ(U8(AudioChannelConfigurationDescription({stereo, stereo, mono})), "3|||||||||");
    // The complete list is compared here, unlike in the checks that look at back(): with three
    // streams that are not all equal, just the count is reported and no stream is described, so no
    // Stereo or Mono key may appear.
    EXPECT_EQ(Asked(), Keys{group + "NAudioStreams=@0 Audio Streams"});
    // The second stream's own description fills @1 and is not scanned again.
    EXPECT_EQ(U8(AudioChannelConfigurationDescription({stereo, surround})),
              "[Stereo]|" + std::string("[L]|[R]|[C]|[LFE]|[Ls]|[Rs]||||") + "||||||||");
    EXPECT_EQ(Asked().back(), group + "TwoStreams=@0 + @1");
    // Streams with the same labels in another order are not the same stream.
    AudioChannelConfigurationDescription({stereo, Layout("R L")});
    EXPECT_EQ(Asked().back(), group + "TwoStreams=@0 + @1");
}

TEST(Descriptions, AudioExamplesInEnglish) {
    // The labels are listed in the order of the layout, not in that of the standard 5.1 layout, so
    // C stays second here and third in the next check.
    EXPECT_EQ(U8(AudioChannelLayoutDescription(Layout("L C R LFE Ls Rs"))), "5.1 (L, C, R, LFE, Ls, Rs)");
    EXPECT_EQ(U8(AudioChannelLayoutDescription(CreateBroadcast51ChannelLayout())), "5.1 (L, R, C, LFE, Ls, Rs)");
    EXPECT_EQ(U8(AudioChannelLayoutDescription(CreateStereoChannelLayout())), "Stereo");
    EXPECT_EQ(U8(AudioChannelLayoutDescription(CreateMonoChannelLayout())), "Mono");
    EXPECT_EQ(U8(AudioChannelLayoutDescription(Layout("R L"))), "2 Channels (R L)");
    EXPECT_EQ(U8(AudioChannelLayoutDescription(Layout("C"))), "1 Channel (C)");
    EXPECT_EQ(U8(AudioChannelLayoutDescription(CreateSmpteDtvChannelLayout())), "SMPTE DTV (L R C LFE Ls Rs Lt Rt)");
    EXPECT_EQ(U8(AudioChannelLayoutDescription(CreateVST10_2ChannelLayout())), "12 Channels (L R C LFE Ls Rs Vhl...)");
    EXPECT_EQ(U8(AudioChannelLayoutDescription(CreateMultichannelLayout(4))), "4 Channels");
    // Value 125 has no abbreviation, so its placeholder is filled with an empty text and the
    // template's space before it remains. The channel still counts, which is why the text says 2
    // Channels.
    EXPECT_EQ(U8(AudioChannelLayoutDescription(Layout("L 125"))), "2 Channels (L )");

    // In the unlocalized form a comma follows every channel, the last one included, and a channel
    // without an abbreviation still leaves its comma, as in "L,,R,". The number of commas
    // therefore equals the number of channels, and no layout is given a name such as Stereo.
    EXPECT_EQ(U8(AudioChannelLayoutDescriptionUnlocalized(CreateStereoChannelLayout())), "L,R,");
    EXPECT_EQ(U8(AudioChannelLayoutDescriptionUnlocalized(CreateBroadcast51ChannelLayout())), "L,R,C,LFE,Ls,Rs,");
    EXPECT_EQ(U8(AudioChannelLayoutDescriptionUnlocalized(CreateMonoChannelLayout())), "*,");
    EXPECT_EQ(U8(AudioChannelLayoutDescriptionUnlocalized(Layout("L 125 R"))), "L,,R,");
    EXPECT_TRUE(AudioChannelLayoutDescriptionUnlocalized({}).empty());

    const AudioChannelLayout stereo = CreateStereoChannelLayout();
    EXPECT_EQ(U8(AudioChannelConfigurationDescription({stereo, stereo})), "2 x Stereo");
    EXPECT_EQ(U8(AudioChannelConfigurationDescription({stereo, CreateMonoChannelLayout()})), "Stereo + Mono");
    EXPECT_EQ(U8(AudioChannelConfigurationDescription({stereo, stereo, CreateMonoChannelLayout()})), "3 Audio Streams");
    EXPECT_EQ(U8(AudioChannelConfigurationDescription({})), "(No Audio Streams)");

    EXPECT_EQ(U8(AudioChannelLabelDescription(kAudioChannelLabel_LowFrequency, true)), "Low Fre&quency Effects");
    EXPECT_EQ(U8(AudioChannelLabelDescription(kAudioChannelLabel_TopFrontCenter, false)), "Vertical Height Center");
    EXPECT_EQ(U8(AudioChannelLabelAbbreviations(kAudioChannelLabel_RearSurroundRight)), "Rrs");
}

// ---- The key catalogue ------------------------------------------------------------------------------

TEST(DescriptionKeyCatalogue, EveryKeyIsWellFormedAndListedOnce) {
    const std::span<const char* const> keys = AllDescriptionKeys();
    // The first 67 are 27 keys for field types, render qualities and time displays, 2 for frame
    // rates, 9 for aspect ratios, 2 for frame sizes, 9 for pixel formats, 14 for layouts and 4 for
    // configurations. Then follow 37 label names, 37 mnemonics and 36 abbreviations, one fewer
    // because the discrete label's "*" is fixed. Adding a key means changing this sum.
    EXPECT_EQ(keys.size(), 67u + 37u + 37u + 36u);
    std::set<std::string_view> paths;
    for (const char* key : keys) {
        const std::string_view k(key);
        SCOPED_TRACE(k);
        EXPECT_TRUE(k.starts_with("$$$/kivmediatypes/"));
        const std::size_t equals = k.find('=');
        // An ASSERT, because the checks below do arithmetic with this position and cut the path at
        // it; without an '=' those results would mean nothing.
        ASSERT_NE(equals, std::string_view::npos);
        EXPECT_EQ(k.find('=', equals + 1), std::string_view::npos);
        EXPECT_LT(equals + 1, k.size()) << "no English text";
        EXPECT_GT(equals, std::string_view("$$$/kivmediatypes/").size());
        // Uniqueness is judged by the path before the '='. Two entries with the same path but
        // different English texts would therefore fail, although the complete strings differ.
        EXPECT_TRUE(paths.insert(k.substr(0, equals)).second) << "path listed twice";
    }
}

// Runs every description over every value that selects a text of its own, under a recording
// localizer: every key asked for is in the catalogue, and every key of the catalogue is asked for.
TEST_F(DescriptionKeys, TheCatalogueHoldsExactlyTheKeysTheDescriptionsUse) {
    // The ranges run past both ends of the enumerations. The values outside add no key, so the
    // loops can stay generous and would pick up an enumerator added within them.
    for (std::int32_t v = -3; v <= 6; ++v) FieldTypeDescription(static_cast<FieldType>(v));
    for (std::int32_t v = -1; v <= 7; ++v) RenderQualityDescription(static_cast<RenderQuality>(v));
    for (std::int32_t v = 0; v <= 1000; ++v) TimeDisplayDescription(static_cast<TimeDisplay>(v));
    FrameRateDescription(kFrameRate_VideoPAL);
    FrameRateDescription(kFrameRate_Audio44100);
    // Eight standard ratios reach their own keys and 7/3, which matches none of them, reaches
    // Other. The same ratios also select the frame size template that shows a ratio; the call
    // after the loop reaches the one without.
    for (const PixelAspectRatio r : {kPixelAspectRatio_Square, kPixelAspectRatio_DVNTSC, kPixelAspectRatio_DVNTSCWide,
                                     kPixelAspectRatio_DVPAL, kPixelAspectRatio_DVPALWide, kPixelAspectRatio_Anamorphic,
                                     kPixelAspectRatio_HDAnamorphic1080, kPixelAspectRatio_DVCProHD, PixelAspectRatio(7, 3)}) {
        PixelAspectRatioDescription(r);
        VideoFrameSizeDescription(kivcore::geom::RectT<int>(0, 0, 1, 1), r);
    }
    VideoFrameSizeDescription(kivcore::geom::RectT<int>(0, 0, 1, 1), kPixelAspectRatio_Unknown);
    for (const PixelFormat* f = AllPixelFormatsBegin(); f != AllPixelFormatsEnd(); ++f) PixelFormatDescription(*f);
    PixelFormatDescription(kPixelFormat_Any);
    PixelFormatDescription(kPixelFormat_Invalid);
    // 0x3132335F ends in the byte '_' and so reaches the custom text. The next format has fixed
    // format 15 with validity 1 and reaches the unknown compressed text. These templates need
    // their own calls here, next to the wildcard and the invalid format.
    PixelFormatDescription(Format(0x3132335F, 0x40080));
    PixelFormatDescription(Format(0x31323334, WithValidityAndFixed(0, 1, 15)));
    for (std::int32_t v = -1; v <= 150; ++v) {
        const auto label = static_cast<AudioChannelLabel>(v);
        AudioChannelLabelDescription(label, false);
        AudioChannelLabelDescription(label, true);
        AudioChannelLabelAbbreviations(label);
    }
    // The list has a layout for each template: no channels, mono, stereo, one to nine labelled
    // channels, 5.1 and SMPTE DTV. Six and eight channels appear twice, since one set of labels
    // takes the named template and the other the general one. A new template needs a layout here,
    // or the check for unused keys fails.
    for (const char* layout : {"", "*", "C", "L R", "R L", "L R C", "L R C LFE", "L R C LFE Ls", "L R C LFE Ls Rs",
                               "L R C LFE Ls Cs", "L R C LFE Ls Rs Cs", "L R C LFE Ls Rs Lt Rt", "L R C LFE Ls Rs Lc Rc",
                               "L R C LFE Ls Rs Lc Rc Cs"}) {
        AudioChannelLayoutDescription(Layout(layout));
    }
    const AudioChannelLayout stereo = Layout("L R");
    for (const AudioChannelConfiguration& c : {AudioChannelConfiguration{}, AudioChannelConfiguration{stereo, stereo},
                                              AudioChannelConfiguration{stereo, Layout("*")},
                                              AudioChannelConfiguration{stereo, stereo, Layout("*")}}) {
        AudioChannelConfigurationDescription(c);
    }

    const Keys used = Asked();
    const std::set<std::string> usedSet(used.begin(), used.end());
    const std::span<const char* const> catalogue = AllDescriptionKeys();
    const std::set<std::string> catalogueSet(catalogue.begin(), catalogue.end());
    // This direction finds a key that the code asks for but translators would not see in the
    // catalogue. The next line finds the opposite, a catalogue entry that none of the calls above
    // reaches.
    for (const std::string& key : usedSet) EXPECT_TRUE(catalogueSet.contains(key)) << "not in the catalogue: " << key;
    for (const std::string& key : catalogueSet) EXPECT_TRUE(usedSet.contains(key)) << "never used: " << key;
    // The descriptions hand over the catalogue's own strings, not copies of them.
    const std::set<const char*> pointers(catalogue.begin(), catalogue.end());
    EXPECT_EQ(pointers.size(), catalogue.size());
}

// ---- UTF-8 forms -----------------------------------------------------------------------------------

// Each UTF-8 form is its UTF-16 text converted, with the built-in English and with a localizer whose
// texts go beyond ASCII (two-byte, four-byte and an unpaired surrogate, which becomes U+FFFD).
TEST(Descriptions, UTF8FormsAreTheUTF16TextsConverted) {
    // The space after \xD800 is needed: it ends the escape and is also part of the text. All calls
    // get this same answer, including those whose own text has no placeholder, so conversion is
    // tested on every path that uses the localizer.
    struct Wide final : Localizer {
        UTF16String GetLocalizedString(const char*) const override { return u"\u00e9@0 \U0001F3AC@1\xD800 @2"; }
    } wide;
    const AudioChannelLayout layout = Layout("L R C LFE Ls Rs");
    const AudioChannelConfiguration configuration{layout, Layout("L R")};
    const kivcore::geom::RectT<int> rect(0, 0, 1920, 1080);
    // A null pointer selects the built-in English, so the first round is ASCII and the second goes
    // beyond it. Within a round both forms run under the same localizer, which makes their texts
    // comparable. The values include some outside their enumerations, such as field type 7 and
    // label 120, where both forms must be empty.
    for (Localizer* localizer : {static_cast<Localizer*>(nullptr), static_cast<Localizer*>(&wide)}) {
        Localizer::Install(localizer);
        SCOPED_TRACE(localizer == nullptr ? "built-in" : "beyond ASCII");
        for (std::int32_t v : {-1, 2, 7}) EXPECT_EQ(FieldTypeDescriptionUTF8(FieldType(v)), U8(FieldTypeDescription(FieldType(v))));
        for (std::int32_t v : {0, 3}) {
            EXPECT_EQ(RenderQualityDescriptionUTF8(RenderQuality(v)), U8(RenderQualityDescription(RenderQuality(v))));
        }
        for (const TimeDisplay m : {kTimeDisplay_2997DropTimecode, kTimeDisplay_FromFrameRate}) {
            EXPECT_EQ(TimeDisplayDescriptionUTF8(m), U8(TimeDisplayDescription(m)));
        }
        for (const FrameRate r : {kFrameRate_VideoNTSC, kFrameRate_Audio48000, kFrameRate_Zero, FrameRate(0)}) {
            EXPECT_EQ(FrameRateDescriptionUTF8(r), U8(FrameRateDescription(r)));
        }
        for (const PixelAspectRatio r : {kPixelAspectRatio_DVNTSC, PixelAspectRatio(3, 0), kPixelAspectRatio_Unknown}) {
            EXPECT_EQ(PixelAspectRatioDescriptionUTF8(r), U8(PixelAspectRatioDescription(r)));
            EXPECT_EQ(VideoFrameSizeDescriptionUTF8(rect, r), U8(VideoFrameSizeDescription(rect, r)));
            EXPECT_EQ(r.GetDisplayStringUTF8(), U8(r.GetDisplayString()));
        }
        for (const PixelFormat f : {kPixelFormat_ARGB_4444_32f_Linear, kPixelFormat_Any, Format(0x6362615F, 0)}) {
            EXPECT_EQ(PixelFormatDescriptionUTF8(f), U8(PixelFormatDescription(f)));
        }
        for (const AudioChannelLabel l : {kAudioChannelLabel_Discrete, kAudioChannelLabel_LowFrequency, AudioChannelLabel(120)}) {
            EXPECT_EQ(AudioChannelLabelDescriptionUTF8(l, true), U8(AudioChannelLabelDescription(l, true)));
            EXPECT_EQ(AudioChannelLabelAbbreviationsUTF8(l), U8(AudioChannelLabelAbbreviations(l)));
            EXPECT_EQ(AudioChannelLabelAbbreviationsUnlocalizedUTF8(l), U8(AudioChannelLabelAbbreviationsUnlocalized(l)));
        }
        EXPECT_EQ(AudioChannelLayoutDescriptionUTF8(layout), U8(AudioChannelLayoutDescription(layout)));
        EXPECT_EQ(AudioChannelLayoutDescriptionUnlocalizedUTF8(layout), U8(AudioChannelLayoutDescriptionUnlocalized(layout)));
        EXPECT_EQ(AudioChannelConfigurationDescriptionUTF8(configuration), U8(AudioChannelConfigurationDescription(configuration)));
    }
    // From here on literal bytes are compared. The loop could not notice a mistake shared by both
    // sides, because it derives its expected values from the UTF-16 texts.
    Localizer::Install(nullptr);
    EXPECT_EQ(FrameRateDescriptionUTF8(kFrameRate_VideoNTSC), "29.97fps");
    EXPECT_EQ(AudioChannelLayoutDescriptionUTF8(Layout("L R C LFE Ls Rs")), "5.1 (L, R, C, LFE, Ls, Rs)");
    Localizer::Install(&wide);
    // The literal is split after \xA9 because a hex escape takes in all hex digits that follow,
    // and the 2 and 5 would become part of it. The rate fills @0 with 25 and leaves @1 and @2
    // empty, so the film symbol is followed directly by EF BF BD, the replacement for the unpaired
    // surrogate, and by the final space.
    EXPECT_EQ(FrameRateDescriptionUTF8(kFrameRate_VideoPAL), "\xC3\xA9" "25 \xF0\x9F\x8E\xAC\xEF\xBF\xBD ");
    // Needed before the function returns, because wide is a local object and Install was given its
    // address.
    Localizer::Install(nullptr);
}

// The parsers' messages are keys of the same catalogue, listed after the descriptions' keys.
TEST_F(DescriptionKeys, LocalizationKeysAreTheDescriptionKeysThenTheMessages) {
    const std::span<const char* const> descriptions = AllDescriptionKeys();
    const std::span<const char* const> all = AllLocalizationKeys();
    // The comparison below reads as many entries from all as there are descriptions, so a shorter
    // list would be read past its end. The ASSERT stops the test first, and it also requires at
    // least one message after the descriptions.
    ASSERT_GT(all.size(), descriptions.size());
    EXPECT_TRUE(std::equal(descriptions.begin(), descriptions.end(), all.begin(),
                           [](const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }));
    // The loop goes one value past the last error. Whatever that value returns, it must not add a
    // lookup beyond the nine expected ones, or the list comparison below fails.
    for (std::int32_t e = kFrameRateParseError_None; e <= kFrameRateParseError_TrailingText + 1; ++e) {
        FrameRateParseErrorMessage(static_cast<FrameRateParseError>(e));
    }
    const Keys asked = Asked();
    Keys rateMessages;
    for (auto key = all.begin() + static_cast<std::ptrdiff_t>(descriptions.size()); key != all.end(); ++key) {
        if (std::string_view(*key).starts_with("$$$/kivmediatypes/FrameRateParseError/")) rateMessages.emplace_back(*key);
    }
    EXPECT_EQ(rateMessages.size(), 9u);
    // Both sides are ordered lists, so the messages must stand in the catalogue in the order of
    // the error values, and each must be asked for exactly once. Inserting an error in the middle
    // means inserting its key at the same place.
    EXPECT_EQ(asked, rateMessages);
    // Paths must be unique across descriptions and messages together; a message that reuses a
    // description's path fails here even if its English text is different.
    std::set<std::string_view> paths;
    for (const char* key : all) {
        const std::string_view k(key);
        EXPECT_TRUE(paths.insert(k.substr(0, k.find('='))).second) << k;
    }
}

TEST(Descriptions, RunOnManyThreadsWithTheBuiltInLocalizer) {
    std::vector<std::thread> threads;
    // One counter per thread, sized before the first thread starts, so no two threads write to the
    // same element and the vector does not move while references to it are in use. The results are
    // counted here and checked after the threads have ended.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // The index is captured by value because the loop changes it while earlier threads are
        // still running. The recording localizer would not do here, since it appends to a vector
        // without a lock.
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 200; ++i) {
                if (U8(FrameRateDescription(kFrameRate_VideoNTSC)) != "29.97fps") ++failures[static_cast<std::size_t>(t)];
                if (U8(AudioChannelLayoutDescription(CreateBroadcast51ChannelLayout())) != "5.1 (L, R, C, LFE, Ls, Rs)") {
                    ++failures[static_cast<std::size_t>(t)];
                }
                if (U8(PixelFormatDescription(kPixelFormat_ARGB_4444_32f_Linear)) != "ARGB 4444 32f Linear") {
                    ++failures[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    // The counters may be read only after all the threads have been joined; destroying a thread
    // object that is still joinable would also end the program.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}
