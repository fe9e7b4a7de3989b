// Other tools' layout words. FFmpeg's libavutil, when the build finds it, is the oracle: what it reads
// must read the same here and describe byte for byte as av_channel_layout_describe does, what it refuses
// is refused. Without it those tests skip and the fixed tables below still run.
#include <kivmediatypes/kivmediatypes.h>

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifdef KIVMT_TEST_WITH_GSTAUDIO
#include <gst/audio/audio-channels.h>
#endif
#ifdef KIVMT_TEST_WITH_LIBAVUTIL
extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
}
#endif

namespace {

using namespace kivmediatypes;
using audio_test::Layout;
using audio_test::Text;

// Spells a parse result in the abbreviations of the test support header, so the expected strings
// below are checked against that header's own table and not against the library's label names.
std::string Labels(const AudioLayoutParseResult& inResult) { return Text(AudioLayoutParseResultToLayout(inResult)); }

// Each case gives a text, the labels it must yield in order, with "*" for a discrete channel, and
// the description written back from the result. The description need not repeat the input:
// "FL+FR+LFE" comes back as "2.1" because those channels in that order have a name.
TEST(AudioLayoutText, ReadsEachFormIntoLabels) {
    struct Case {
        const char* text;
        const char* labels;
        const char* description;
    };
    // Numbers are channel masks unless a suffix follows: 0x3f and 63 both set bits 0 to 5, and a
    // leading zero means octal, so "010" is 8, bit 3, LFE alone. Case matters in the suffix: "6c"
    // gives the default layout for six channels, while "3C" gives three channels without
    // positions. Ambisonic order n has (n+1)*(n+1) channels, so order 2 has 9: W Y Z X and five
    // discrete ones.
    const Case cases[] = {
        {"5.1", "L R C LFE Ls Rs", "5.1"},
        {"5.1(side)", "L R C LFE Lsd Rsd", "5.1(side)"},
        {"7.1", "L R C LFE Ls Rs Lsd Rsd", "7.1"},
        {"mono", "C", "mono"},
        {"downmix", "Lt Rt", "downmix"},
        {"FL+FR+LFE", "L R LFE", "2.1"},
        {"FR+FL", "R L", "2 channels (FR+FL)"},
        {"FL+", "L", "1 channels (FL)"},
        {"6 channels (FL+FR+FC+LFE+BL+BR)", "L R C LFE Ls Rs", "5.1"},
        {"2 channels(FL+FR)", "L R", "stereo"},
        {"3 channels", "* * *", "3 channels"},
        {"3C", "* * *", "3 channels"},
        {"6c", "L R C LFE Ls Rs", "5.1"},
        {"0x3f", "L R C LFE Ls Rs", "5.1"},
        {"63", "L R C LFE Ls Rs", "5.1"},
        {"010", "LFE", "1 channels (LFE)"},
        {"ambisonic 1", "W Y Z X", "ambisonic 1"},
        {"ambisonic 2", "W Y Z X * * * * *", "ambisonic 2"},
        {"ambisonic 1+stereo", "W Y Z X L R", "ambisonic 1+stereo"},
        {"ambisonic 0+FL", "W L", "ambisonic 0+1 channels (FL)"},
        {"ambisonic +FL", "W L", "ambisonic 0+1 channels (FL)"},
        {"ambisonic 1+2C", "W Y Z X * *", "ambisonic 1+2 channels (NONE+NONE)"},
        {"USR1024+USR1025+USR1026+USR1027", "W Y Z X", "ambisonic 1"},
        {"FL+USR768", "L *", "2 channels (FL+USR768)"},
        {"22.2", "L R C LFE Ls Rs Lc Rc Cs Lsd Rsd Ts Vhl Vhc Vhr Tbl Tbc Tbr LFE2 Tsl Tsr Bfc Bfl Bfr", "22.2"},
        // The names newer FFmpeg reads, with the channels its documentation lists.
        {"5.1.2", "L R C LFE Ls Rs Vhl Vhr", "8 channels (FL+FR+FC+LFE+BL+BR+TFL+TFR)"},
        {"7.1.4", "L R C LFE Ls Rs Lsd Rsd Vhl Vhr Tbl Tbr", "12 channels (FL+FR+FC+LFE+BL+BR+SL+SR+TFL+TFR+TBL+TBR)"},
        {"9.1.6", "L R C LFE Ls Rs Lc Rc Lsd Rsd Vhl Vhr Tbl Tbr Tsl Tsr",
         "16 channels (FL+FR+FC+LFE+BL+BR+FLC+FRC+SL+SR+TFL+TFR+TBL+TBR+TSL+TSR)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const AudioLayoutParseResult r = ParseFFmpegChannelLayout(c.text);
        // An ASSERT leaves the whole test, so the cases after a refused text are not run; the
        // trace names the text that stopped it.
        ASSERT_TRUE(r) << AudioLayoutErrorName(r.mError);
        EXPECT_EQ(Labels(r), c.labels);
        EXPECT_EQ(FFmpegChannelLayoutDescription(r), c.description);
    }
    // The short name is written only when this flag is passed. Without it the same layout must be
    // listed channel by channel, as the table above expects.
    EXPECT_EQ(FFmpegChannelLayoutDescription(ParseFFmpegChannelLayout("7.1.4"), kFFmpegDescribe_ImmersiveNames), "7.1.4");
    // Order 3 has (3+1)*(3+1) = 16 channels.
    EXPECT_EQ(ParseFFmpegChannelLayout("ambisonic 3").mChannelCount, 16u);
    // The limit of 64 applies to channels named one by one; a bare count may go beyond it, since
    // its channels carry no labels.
    EXPECT_EQ(ParseFFmpegChannelLayout("70 channels").mChannelCount, 70u);
}

// A refusal carries a reason and the span of text it concerns. In "FL+FX" the unknown word starts
// at 3 and is 2 long; in "2 channels (FL+FR" the missing parenthesis is reported at 17, the end of
// the text, with length 0.
TEST(AudioLayoutText, RefusesWithReasonAndPlace) {
    struct Case {
        const char* text;
        AudioLayoutError error;
        std::uint32_t offset;
        std::uint32_t length;
    };
    // The number cases sit on limits. 0x40000 is bit 18, which has no label. "ambisonic 46339"
    // alone has 46340 * 46340 = 2147395600 channels, which fits a signed 32-bit count, but 100000
    // more gives 2147495600, which does not, so the span there covers the whole text and not one
    // of its parts.
    const Case cases[] = {
        {"", kAudioLayoutError_Empty, 0, 0},
        {"Stereo", kAudioLayoutError_Unknown, 0, 6},
        {"FL+FX", kAudioLayoutError_Unknown, 3, 2},
        {"FL++FR", kAudioLayoutError_Syntax, 3, 1},
        {"+FL", kAudioLayoutError_Syntax, 0, 1},
        {"0x3f ", kAudioLayoutError_Syntax, 4, 1},
        {"2 channels (FL+FR", kAudioLayoutError_Syntax, 17, 0},
        {"2 channels (FL+FR)x", kAudioLayoutError_Syntax, 18, 1},
        {"0x0", kAudioLayoutError_Number, 0, 3},
        {"-3", kAudioLayoutError_Number, 0, 2},
        {"0 channels", kAudioLayoutError_Number, 0, 1},
        {"0x1ffffffffffffffff", kAudioLayoutError_Number, 0, 19},
        {"9c", kAudioLayoutError_ChannelCount, 0, 2},
        {"2 channels (FL+FR+FC)", kAudioLayoutError_ChannelCount, 0, 1},
        {"FL+FR+SDL", kAudioLayoutError_NoLabel, 6, 3},
        {"0x40000", kAudioLayoutError_NoLabel, 0, 7},
        {"USR1028", kAudioLayoutError_NoLabel, 0, 7},
        {"FL@left", kAudioLayoutError_ChannelName, 2, 5},
        {"ambisonic -1", kAudioLayoutError_Number, 10, 2},
        {"ambisonic 1+", kAudioLayoutError_Syntax, 11, 1},
        {"ambisonic 1 ", kAudioLayoutError_Syntax, 11, 1},
        {"ambisonic 1+ambisonic 1", kAudioLayoutError_Syntax, 11, 12},
        {"ambisonic 50000", kAudioLayoutError_TooManyChannels, 10, 5},
        {"ambisonic 46339+100000C", kAudioLayoutError_TooManyChannels, 0, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const AudioLayoutParseResult r = ParseFFmpegChannelLayout(c.text);
        // These are EXPECTs so that a wrong reason and a wrong span are reported together for the
        // same text.
        EXPECT_EQ(r.mError, c.error) << AudioLayoutErrorName(r.mError);
        EXPECT_EQ(r.mOffset, c.offset);
        EXPECT_EQ(r.mLength, c.length);
        // A refused text must leave no channels in the result, even when some of its words were
        // readable, as in "FL+FR+SDL".
        EXPECT_EQ(r.mChannelCount, 0u);
        EXPECT_FALSE(AudioLayoutErrorName(c.error).empty());
    }
    std::string many;
    // The text ends in a plus, which the reader accepts after a channel ("FL+" is read above), so
    // the 65th channel is what makes this one fail.
    for (int i = 0; i < 65; ++i) many += "FL+";
    EXPECT_EQ(ParseFFmpegChannelLayout(many).mError, kAudioLayoutError_TooManyChannels);
}

// Compares the allocator's counter before and after reading one text of each kind, with "Stereo"
// covering the path that refuses. Only allocations which that counter sees are covered.
TEST(AudioLayoutText, ReadingAllocatesNothing) {
    const std::size_t before = kivcore::utility::SmallBlockAllocator::ThreadAllocationCount();
    for (const char* text : {"5.1(side)", "FL+FR+FC+LFE+BL+BR", "ambisonic 3+7.1", "64 channels", "Stereo"}) {
        static_cast<void>(ParseFFmpegChannelLayout(text));
    }
    EXPECT_EQ(kivcore::utility::SmallBlockAllocator::ThreadAllocationCount(), before);
    // Checked at compile time: a trivially copyable result has a trivial destructor, so a member
    // such as std::string or std::vector that frees its own memory would stop the build here.
    static_assert(std::is_trivially_copyable_v<AudioLayoutParseResult>);
}

// Describes layouts that did not come from a text. Order counts: the broadcast 5.1 has a name,
// while the legacy one with the same six channels in another order is listed channel by channel.
TEST(AudioLayoutText, DescribesLibraryLayouts) {
    EXPECT_EQ(FFmpegChannelLayoutDescription(CreateBroadcast51ChannelLayout()), "5.1");
    EXPECT_EQ(FFmpegChannelLayoutDescription(CreateStereoChannelLayout()), "stereo");
    // Differs from the parsed "mono", which is a centre channel and is described as "mono"; a bare
    // count is the form used for channels without positions.
    EXPECT_EQ(FFmpegChannelLayoutDescription(CreateMonoChannelLayout()), "1 channels");
    EXPECT_EQ(FFmpegChannelLayoutDescription(CreateLegacy51ChannelLayout()), "6 channels (FL+FR+BL+BR+FC+LFE)");
    EXPECT_EQ(FFmpegChannelLayoutDescription(Create_L_R_C_LFE_Ls_Rs_Lsd_Rsd_ChannelLayout()), "7.1");
    // AMBI0 to AMBI3 are W Y Z X. This layout holds W X Y Z, so it cannot be written as "ambisonic
    // 1" and its channels are listed by index.
    EXPECT_EQ(FFmpegChannelLayoutDescription(CreateAmbisonicsBFormatChannelLayout()), "4 channels (AMBI0+AMBI3+AMBI1+AMBI2)");
    EXPECT_EQ(FFmpegChannelLayoutDescription(Layout("W Y Z X L R")), "ambisonic 1+stereo");
    // The second argument gives the ambisonic order. Order 2 takes all nine channels, so the five
    // discrete ones count as ambisonic channels without a label of their own.
    EXPECT_EQ(FFmpegChannelLayoutDescription(Layout("W Y Z X * * * * *"), 2), "ambisonic 2");
    // A discrete channel among positioned ones is written USR768, which the parser reads back as
    // discrete.
    EXPECT_EQ(FFmpegChannelLayoutDescription(Layout("L R *")), "3 channels (FL+FR+USR768)");
    // No FFmpeg counterpart, or nothing to describe.
    EXPECT_EQ(FFmpegChannelLayoutDescription(Create7_1ItuChannelLayout()), "");
    EXPECT_EQ(FFmpegChannelLayoutDescription(Layout("Pl Pr")), "");
    EXPECT_EQ(FFmpegChannelLayoutDescription(AudioChannelLayout{}), "");
    // Order 1 needs four channels and this layout has two, so there is no description.
    EXPECT_EQ(FFmpegChannelLayoutDescription(Layout("W Y"), 1), "");
    // 99 is not in the abbreviation table, so Layout stores the bare number as a label value, for
    // which no counterpart exists.
    EXPECT_EQ(FFmpegChannelLayoutDescription(Layout("L 99")), "");
}

// The counterpart table and the name table must list the same labels in the same order, so a label
// added to one has to be added at the same place in the other.
TEST(AudioLayoutText, CounterpartTableCoversEveryLabel) {
    const auto table = AudioChannelLabelCounterpartTable();
    const auto names = AudioChannelLabelNames();
    ASSERT_EQ(table.size(), names.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].mLabel, names[i].mLabel);
        // Compares addresses, not contents: the lookup must return the row inside the table
        // itself, and the table function must hand out a view of that storage and not a copy.
        EXPECT_EQ(FindAudioChannelLabelCounterparts(names[i].mLabel), &table[i]);
    }
    // A value that is no label gives null, so callers with unchecked label values have to test the
    // result.
    EXPECT_EQ(FindAudioChannelLabelCounterparts(static_cast<AudioChannelLabel>(120)), nullptr);
    const AudioChannelLabelCounterparts* side = FindAudioChannelLabelCounterparts(kAudioChannelLabel_SideLeft);
    EXPECT_STREQ(side->mFFmpegName, "SL");
    // This is a bit index and not a mask: 9 stands for 1 << 9 = 0x200.
    EXPECT_EQ(side->mWaveMaskBit, 9);
    EXPECT_EQ(side->mCoreAudioLabel, 10u);
    EXPECT_STREQ(side->mBS2051, "M+090");
}

// Goes through all 262144 masks of bits 0 to 17 and converts each to a layout and back.
TEST(AudioLayoutText, WaveMasksRoundTripForEveryMaskOf18Bits) {
    for (std::uint32_t mask = 0; mask < (1u << 18); ++mask) {
        AudioChannelLayout layout;
        const auto bits = static_cast<std::uint32_t>(std::popcount(mask));
        // One channel more than the mask has bits, so each layout also holds a channel without a
        // position, and mask 0 still gives a layout of one channel. The way back must ignore that
        // extra channel.
        ASSERT_TRUE(WaveMaskToChannelLayout(mask, bits + 1, layout));
        ASSERT_EQ(layout.size(), bits + 1);
        // Starts from an arbitrary value so that a conversion which reports success without
        // writing the mask is noticed.
        std::uint32_t back = 0xdead;
        ASSERT_TRUE(ChannelLayoutToWaveMask(layout, back));
        ASSERT_EQ(back, mask);
    }
    AudioChannelLayout layout = Layout("L");
    // Bit 18 is the first one outside the range that has positions.
    EXPECT_FALSE(WaveMaskToChannelLayout(1u << 18, 1, layout));
    // Two bits are set but only one channel is asked for; a mask may name fewer channels than the
    // count, not more.
    EXPECT_FALSE(WaveMaskToChannelLayout(0x3, 1, layout));
    // Both failed conversions must leave the caller's layout as it was.
    EXPECT_EQ(Text(layout), "L");
    std::uint32_t mask = 7;
    EXPECT_FALSE(ChannelLayoutToWaveMask(CreateLegacy51ChannelLayout(), mask));  // not in bit order
    EXPECT_FALSE(ChannelLayoutToWaveMask(Layout("L * R"), mask));                  // a position after a discrete one
    // A mask can hold a position once, so a repeated channel cannot be expressed.
    EXPECT_FALSE(ChannelLayoutToWaveMask(Layout("L L"), mask));
    EXPECT_FALSE(ChannelLayoutToWaveMask(Create7_1ItuChannelLayout(), mask));      // Rls, Rrs have no bit
    // The four refusals above must not have touched the output.
    EXPECT_EQ(mask, 7u);
    ASSERT_TRUE(ChannelLayoutToWaveMask(CreateBroadcast51ChannelLayout(), mask));
    EXPECT_EQ(mask, 0x3fu);
}

TEST(AudioLayoutNames, NamedOrdersAndBedsRemapThroughTheExistingRemap) {
    AudioChannelLayout film;
    ASSERT_TRUE(FindAudioLayoutByName("5.1-FILM", film));
    EXPECT_EQ(Text(film), "L C R Ls Rs LFE");
    AudioChannelLayout smpte;
    ASSERT_TRUE(FindAudioLayoutByName("5.1-smpte", smpte));
    ChannelIndexList order;
    ASSERT_TRUE(RemapChannelOrdering(film, smpte, order));
    // Entry i is the source index for destination channel i. The film order is L C R Ls Rs LFE, so
    // R at destination 1 comes from index 2, C from 1, LFE from 5, and Ls and Rs from 3 and 4.
    EXPECT_EQ(order, (ChannelIndexList{0, 2, 1, 5, 3, 4}));

    AudioChannelLayout dolby;
    ASSERT_TRUE(FindAudioLayoutByName("7.1.4-dolby", dolby));
    // This order puts Lsd Rsd before Ls Rs, the reverse of what FFmpeg's "7.1.4" gives.
    EXPECT_EQ(Text(dolby), "L R C LFE Lsd Rsd Ls Rs Vhl Vhr Tbl Tbr");
    // The system name counts upper, middle and lower channels and leaves LFE out: 4 + 7 + 0 and
    // one LFE make the twelve channels.
    EXPECT_EQ(BS2051SystemOfLayout(dolby), "4+7+0");
    EXPECT_EQ(BS2051SystemOfLayout(CreateBroadcast51ChannelLayout()), "0+5+0");
    // Channel order does not affect the system, so the legacy order gives the same answer as the
    // broadcast one.
    EXPECT_EQ(BS2051SystemOfLayout(CreateLegacy51ChannelLayout()), "0+5+0");
    EXPECT_EQ(BS2051SystemOfLayout(Create7_1ItuChannelLayout()), "");
    ASSERT_NE(FindAudioLayoutName(dolby), nullptr);
    EXPECT_EQ(FindAudioLayoutName(dolby)->mName, "7.1.4-dolby");
    EXPECT_EQ(FindAudioLayoutName(CreateStereoChannelLayout())->mName, "bs2051-a");
    // Finding a name does depend on order: the same channels in an order that is not in the table
    // give null.
    EXPECT_EQ(FindAudioLayoutName(CreateLegacy51ChannelLayout()), nullptr);

    AudioChannelLayout kept = Layout("L");
    EXPECT_FALSE(FindAudioLayoutByName("7.1.5", kept));
    // A failed lookup must leave the caller's layout unchanged.
    EXPECT_EQ(Text(kept), "L");

    // Every bed reads the same in FFmpeg's words where FFmpeg names it, and every name's labels remap
    // into every other name's with the same labels.
    for (const char* bed : {"5.1.2", "5.1.4", "7.1.2", "7.1.4", "9.1.6"}) {
        AudioChannelLayout layout;
        ASSERT_TRUE(FindAudioLayoutByName(bed, layout));
        EXPECT_EQ(Labels(ParseFFmpegChannelLayout(bed)), Text(layout)) << bed;
    }
    for (const AudioLayoutName& a : AudioLayoutNames()) {
        // A row holds a pointer and a count, so the layout is built from the range of
        // mChannelCount labels starting at mLabels.
        const AudioChannelLayout from(a.mLabels, a.mLabels + a.mChannelCount);
        EXPECT_FALSE(a.mDescription.empty());
        for (const AudioLayoutName& b : AudioLayoutNames()) {
            const AudioChannelLayout to(b.mLabels, b.mLabels + b.mChannelCount);
            ChannelIndexList map;
            // Checks both directions: the remap must succeed when the two orders hold the same
            // channels and must fail for every other pair.
            EXPECT_EQ(RemapChannelOrdering(from, to, map), ContainsSameChannelsIgnoreOrder(from, to)) << a.mName << " " << b.mName;
        }
    }
}

#ifdef KIVMT_TEST_WITH_GSTAUDIO
// GStreamer's reorder map between any two named orders with the same channels is the remap's inverse.
TEST(AudioLayoutNamesGStreamer, ReorderMapsEqualGStreamers) {
    // Counts the pairs really compared, because the loop passes over many of them.
    int compared = 0;
    for (const AudioLayoutName& a : AudioLayoutNames()) {
        for (const AudioLayoutName& b : AudioLayoutNames()) {
            const AudioChannelLayout from(a.mLabels, a.mLabels + a.mChannelCount);
            const AudioChannelLayout to(b.mLabels, b.mLabels + b.mChannelCount);
            if (!ContainsSameChannelsIgnoreOrder(from, to)) continue;
            std::vector<GstAudioChannelPosition> fromPositions, toPositions;
            bool positioned = true;
            for (const AudioChannelDescription& c : from) {
                const std::int32_t p = FindAudioChannelLabelCounterparts(c.mChannelLabel)->mGStreamerPosition;
                // A negative position means GStreamer has none for this label. The pair is dropped
                // only after both lists are built.
                positioned = positioned && p >= 0;
                fromPositions.push_back(static_cast<GstAudioChannelPosition>(p));
            }
            // Needs no check of its own: both layouts hold the same channels, so a label without a
            // position was already found in the loop above.
            for (const AudioChannelDescription& c : to) {
                toPositions.push_back(static_cast<GstAudioChannelPosition>(FindAudioChannelLabelCounterparts(c.mChannelLabel)->mGStreamerPosition));
            }
            if (!positioned) continue;
            SCOPED_TRACE(std::string(a.mName) + " -> " + std::string(b.mName));
            // GStreamer writes one entry per channel into this buffer, so it must have its full
            // size before the call.
            std::vector<gint> gst(from.size());
            ASSERT_TRUE(gst_audio_get_channel_reorder_map(static_cast<gint>(from.size()), fromPositions.data(),
                                                          toPositions.data(), gst.data()));
            ChannelIndexList ours;
            // For the film to SMPTE order the remap is {0,2,1,5,3,4} and GStreamer's map
            // {0,2,1,4,5,3}. Source 5, LFE, goes to 3 there, and entry 3 of the remap is 5.
            ASSERT_TRUE(RemapChannelOrdering(from, to, ours));
            // GStreamer says where each source channel goes, the remap which source each destination takes.
            for (std::size_t i = 0; i < gst.size(); ++i) EXPECT_EQ(ours[static_cast<std::size_t>(gst[i])], i);
            ++compared;
        }
    }
    // Keeps the test from passing when nearly all pairs were skipped.
    EXPECT_GT(compared, 100);
}
#else
// Keeps the suite visible in the report as skipped when the library is absent from the build.
TEST(AudioLayoutNamesGStreamer, Skipped) { GTEST_SKIP() << "GStreamer's audio library was not found when building the tests"; }
#endif

#ifdef KIVMT_TEST_WITH_LIBAVUTIL

// Owns a layout read by FFmpeg and releases it on destruction. A custom layout points to an
// allocated channel map, so copying is deleted: two owners would free the same map.
struct FFmpegLayout {
    // Zeroed first, because the destructor also runs when the text was refused and must then find
    // nothing to free.
    AVChannelLayout layout{};
    int result = -1;
    explicit FFmpegLayout(const std::string& inText) { result = av_channel_layout_from_string(&layout, inText.c_str()); }
    ~FFmpegLayout() { av_channel_layout_uninit(&layout); }
    FFmpegLayout(const FFmpegLayout&) = delete;
    FFmpegLayout& operator=(const FFmpegLayout&) = delete;
    std::string Describe() const {
        char buffer[4096];
        // A negative return is an error and becomes "?". Otherwise it is the size needed, and a
        // text longer than the buffer would come back cut short.
        return av_channel_layout_describe(&layout, buffer, sizeof buffer) < 0 ? std::string("?") : std::string(buffer);
    }
};

// Compares one string with FFmpeg. Our refusals beyond FFmpeg's: channels without a label, "@" names,
// more than 64 labelled channels, FFmpeg's lenient "USR" and "USR 1", and "0 channels (…", which FFmpeg
// 5.1 reads without checking the count or the closing parenthesis. Any text with an "@" is refused
// here; FFmpeg 5.1 reads some malformed ones ("FL+FR+junk@y" as stereo, "0SL@x8+USR768" as FL@x8 USR768).
void CompareWithFFmpeg(const std::string& inText) {
    SCOPED_TRACE("text \"" + inText + "\"");
    const FFmpegLayout peer(inText);
    const AudioLayoutParseResult ours = ParseFFmpegChannelLayout(inText);
    // Where FFmpeg refuses, we must refuse too; our reason and span are not compared, as FFmpeg
    // gives only an error code.
    if (peer.result < 0) {
        EXPECT_FALSE(ours) << "FFmpeg refuses; read as " << Labels(ours);
        return;
    }
    if (!ours) {
        // Decides from our error and the text whether the refusal belongs to one of the kinds
        // listed above. Any other text that FFmpeg reads must be read here, so a new deliberate
        // refusal needs its own condition.
        const bool beyond = ours.mError == kAudioLayoutError_NoLabel || ours.mError == kAudioLayoutError_TooManyChannels ||
                            inText.find('@') != std::string::npos ||
                            (ours.mError == kAudioLayoutError_Number && inText.find(" channels") != std::string::npos) ||
                            (ours.mError == kAudioLayoutError_Unknown && inText.find("USR") != std::string::npos);
        EXPECT_TRUE(beyond) << "FFmpeg reads it; refused with " << AudioLayoutErrorName(ours.mError);
        return;
    }
    // Fatal, because the loop below uses FFmpeg's count to index our result.
    ASSERT_EQ(static_cast<int>(ours.mChannelCount), peer.layout.nb_channels);
    EXPECT_EQ(FFmpegChannelLayoutDescription(ours), peer.Describe());
    // The cap bounds the work for texts that give huge counts; "ambisonic 15" with its 256
    // channels is still compared in full.
    for (int i = 0; i < peer.layout.nb_channels && i < 300; ++i) {
        const AVChannel id = av_channel_layout_channel_from_index(&peer.layout, static_cast<unsigned>(i));
        const AudioChannelLabel label = ours.GetLabel(static_cast<std::uint32_t>(i));
        // Only the first four ambisonic channels have labels, W Y Z X. From the fifth on they must
        // read as discrete, like channels FFmpeg leaves without an identity.
        if (id == AV_CHAN_NONE || (id >= AV_CHAN_AMBISONIC_BASE + 4 && id <= AV_CHAN_AMBISONIC_END)) {
            EXPECT_EQ(label, kAudioChannelLabel_Discrete) << "channel " << i;
        } else {
            ASSERT_NE(FindAudioChannelLabelCounterparts(label), nullptr);
            // Compares FFmpeg's channel number through the counterpart table, which also tests
            // that table's numbers against the library's.
            EXPECT_EQ(FindAudioChannelLabelCounterparts(label)->mFFmpegChannel, static_cast<std::int32_t>(id))
                << "channel " << i;
        }
    }
}

TEST(AudioLayoutTextFFmpeg, EveryNamedLayoutReadsAndDescribesAsFFmpeg) {
    // Holds the iteration state: it must start as null, and the library advances it until it
    // returns null after the last layout.
    void* opaque = nullptr;
    int count = 0;
    while (const AVChannelLayout* standard = av_channel_layout_standard(&opaque)) {
        char name[256];
        ASSERT_GT(av_channel_layout_describe(standard, name, sizeof name), 0);
        CompareWithFFmpeg(name);
        ++count;
        // The same layout from our labels.
        AudioChannelLayout layout;
        for (int i = 0; i < standard->nb_channels; ++i) {
            const AVChannel id = av_channel_layout_channel_from_index(standard, static_cast<unsigned>(i));
            // Looks each channel up in reverse by its FFmpeg number. A channel without a row adds
            // nothing, and the description below then no longer matches the name.
            for (const AudioChannelLabelCounterparts& row : AudioChannelLabelCounterpartTable()) {
                if (row.mFFmpegChannel == static_cast<std::int32_t>(id)) layout.push_back({row.mLabel});
            }
        }
        EXPECT_EQ(FFmpegChannelLayoutDescription(layout), name);
    }
    // A lower bound and not an exact count, so a library that knows more layouts still passes,
    // while an iteration that ends early fails.
    EXPECT_GE(count, 29);
}

TEST(AudioLayoutTextFFmpeg, CustomStringsReadAndDescribeAsFFmpeg) {
    // No expected values are given, since the answer is whatever the linked library says. Several
    // texts sit on number limits: 4294967297 sets bits 0 and 32, 9223372036854775808 is bit 63
    // alone and 18446744073709551615 sets all 64.
    const char* texts[] = {
        "FL+FR+LFE", "FR+FL", "FL+FL", "FL|FR", "6 channels", "6 channels (FL+FR+FC+LFE+BL+BR)",
        "6 channels (FR+FL+FC+LFE+BL+BR)", "2 channels (FL+FR+FC)", "6c", "0c", "-1c", "2C", "0x3f", "0X3f", "0x0",
        "0x", "0xg", "63", "3", "ambisonic 1", "ambisonic 0", "ambisonic 2+stereo", "ambisonic 1+FL+FR",
        "ambisonic 15", "ambisonic -1", "ambisonic", "ambisonic 1+5.1", "", " stereo", "stereo ", "Stereo", "FL+",
        "+FL", "USR18", "FL+USR20", "AMBI0+AMBI1", "FL+AMBI1", "stereo+FC", "2c+FC", "downmix", "0 channels",
        "1 channels", "70 channels", "65c", "FL+FR+SDL", "FR+FL@foo", "1 channels (FL)", "2 channels (FL+FL)",
        "ambisonic 1+0x3", "ambisonic 1+2c", "2 channels ()", "2 channels (", "4 channels (ambisonic 1)", "9c",
        "010c", "010C", "010 channels", "0x2 channels", " 6 channels", "6 channels ", "2 channels  (FL+FR)",
        "2 channels (FL+FR))", "2 channelsx", "-0x3", " -3", "0x-3", "\t3", "3 ", "0C", "+2C", "+2c",
        "1 channels ( FL)", "2 channels (FL+FR+)", "5.0(back)", "ambisonic 1+FL+LFE", "ambisonic 1+mono",
        "ambisonic 1+6 channels (FL+FR+FC+LFE+BL+BR)", "ambisonic 01", "ambisonic  1", "ambisonic +1",
        "ambisonic 0x1", "ambisonic1", "ambisonic 1+FR+FL", "ambisonic 1+2 channels", "ambisonic 1+3C", "FLx",
        "USR0", "USR1024", "USR1027+FL", "USR768", "2 channels (USR768+FL)", "18446744073709551615",
        "9223372036854775808", "0x0000000000000003", "00x3", "3c+", "4294967297", "0x3fffe003ffff",
        "FL+FR+FC+LFE+BL+BR+FLC+FRC+BC+SL+SR+TC+TFL+TFC+TFR+TBL+TBC+TBR+DL+DR+WL+WR+LFE2+TSL+TSR+BFC+BFL+BFR",
        "24 channels (FL+FR+FC+LFE+BL+BR+FLC+FRC+BC+LFE2+SL+SR+TFL+TFR+TFC+TC+TBL+TBR+TSL+TSR+TBC+BFC+BFL+BFR)",
    };
    for (const char* text : texts) CompareWithFFmpeg(text);
}

// Strings put together from the grammar's pieces, many of them malformed.
TEST(AudioLayoutTextFFmpeg, GeneratedStringsAgreeWithFFmpeg) {
    // The plus is listed three times to make it three times as likely as any other piece, which
    // gives more channel lists that hold together.
    const char* pieces[] = {"FL", "FR", "FC", "LFE", "BL", "SL", "TFL", "TBC", "LFE2", "BFR", "DL", "WL", "SDL",
                            "USR768", "USR1025", "USR5", "+", "+", "+", "@x", " ", "(", ")", " channels", " channels (",
                            "channels", "c", "C", "0", "1", "2", "6", "8", "0x", "3f", "7", "-", "ambisonic ",
                            "ambisonic 1+", "stereo", "5.1", "5.1(side)", "quad", "22.2", "x", "\t"};
    // The fixed seed makes a failure repeatable with the same standard library; another library's
    // distributions may draw other texts.
    std::mt19937 random(21);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 6);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
        CompareWithFFmpeg(text);
        // Stops at the first disagreement instead of reporting thousands. It is also what ends the
        // loop after a fatal check in CompareWithFFmpeg, which returns only from that function.
        if (HasFailure()) break;
    }
}

// Layouts written from our labels read back in FFmpeg to the same channels.
TEST(AudioLayoutTextFFmpeg, DescriptionsOfCatalogueLayoutsReadBackInFFmpeg) {
    const AudioChannelLayout layouts[] = {
        CreateStereoChannelLayout(), CreateBroadcast51ChannelLayout(), CreateLegacy51ChannelLayout(),
        CreateHexagonalChannelLayout(), Create7_1ChannelLayout(), Create7_1MpegChannelLayout(),
        CreateCubeChannelLayout(), CreateOctagonalChannelLayout(), CreateVST10_2ChannelLayout(),
        CreateMatrixStereoChannelLayout(), CreateSMPTEDigitalCinema8Channel(),
        Layout("W Y Z X L R"), CreateMultichannelLayout(5)};
    for (const AudioChannelLayout& layout : layouts) {
        const std::string text = FFmpegChannelLayoutDescription(layout);
        SCOPED_TRACE(text);
        // An empty description means FFmpeg has no counterpart, so a layout added to this list
        // must have one for each of its channels.
        ASSERT_FALSE(text.empty()) << Text(layout);
        const FFmpegLayout peer(text);
        ASSERT_GE(peer.result, 0);
        ASSERT_EQ(peer.layout.nb_channels, static_cast<int>(layout.size()));
        // FFmpeg must describe what it read with the very same text, so ours has to be the form
        // FFmpeg itself would choose and not just one it can read.
        EXPECT_EQ(peer.Describe(), text);
        const AudioLayoutParseResult ours = ParseFFmpegChannelLayout(text);
        // Our parser may refuse a text that FFmpeg reads, so labels are compared only when it
        // accepts. They must then match the layout we started from, order included.
        if (ours) {
            EXPECT_EQ(Labels(ours), Text(layout));
        }
    }
}

#else

// Takes the place of the comparisons with FFmpeg, so a build without the library reports them as
// skipped.
TEST(AudioLayoutTextFFmpeg, Skipped) { GTEST_SKIP() << "FFmpeg's libavutil was not found when building the tests"; }

#endif

}  // namespace
