// AudioFormat: default formats, lookups, sample alignment, normalisation and the ordering functors.
#include <kivmediatypes/kivmediatypes.h>

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

using namespace kivmediatypes;
using audio_test::Layout;
using audio_test::Text;
using kivcore::utility::SmallBlockAllocator;

// An AudioFormat joins a sample rate, a sample type and a channel layout, and these tests fix what
// each operation does to the three. Most cases get their formats from Format, which takes the
// layout as a string of abbreviations, and compare layouts as text again. ExpectStrictWeakOrdering
// checks the two comparison functors over every triple of a list, before the same list goes into
// std::set, which relies on those rules. The failure test arms the allocator right before a call
// and disarms it afterwards, so that the reads that follow are not hit.
static_assert(std::is_same_v<std::underlying_type_t<AudioSampleType>, std::int32_t>);
static_assert(std::has_virtual_destructor_v<AudioFormat>);
// std::vector moves its elements when it grows only if the move cannot throw; otherwise it would
// copy each layout.
static_assert(std::is_nothrow_move_constructible_v<AudioFormat>);
// The functors hold no state, so a default-constructed one, as std::set makes for itself, orders
// like any other.
static_assert(std::is_empty_v<AudioFormatExactCompare> && std::is_empty_v<AudioFormatSimpleCompare>);
// The invalid rate is negative and therefore differs from the 0 of a default-constructed format.
static_assert(kAudioSampleRate_Invalid == -1);

namespace {

// Creation sets a 32-bit sample type, so the wanted type and rate are set afterwards. Taking the
// rate as int lets a test pass -1.
AudioFormat Format(int inRate, AudioSampleType inType, const char* inLabels) {
    AudioFormat format = AudioFormat::CreateAudioFormat(Layout(inLabels), 0);
    format.SetSampleRate(inRate);
    format.SetSampleType(inType);
    return format;
}

// Checks that inLess is a strict weak ordering on inFormats: irreflexive, asymmetric, transitive,
// with a transitive equivalence.
template <typename Compare>
void ExpectStrictWeakOrdering(const std::vector<AudioFormat>& inFormats, Compare inLess) {
    // Two formats are equivalent when neither orders before the other. That is how std::set
    // recognises duplicates, and it can be true of formats that are not equal.
    const auto equivalent = [&](const AudioFormat& a, const AudioFormat& b) { return !inLess(a, b) && !inLess(b, a); };
    for (const AudioFormat& a : inFormats) {
        EXPECT_FALSE(inLess(a, a));
        for (const AudioFormat& b : inFormats) {
            EXPECT_FALSE(inLess(a, b) && inLess(b, a));
            for (const AudioFormat& c : inFormats) {
                // "Not p, or q" reads as "if p then q", so triples that do not meet the condition
                // pass.
                EXPECT_TRUE(!(inLess(a, b) && inLess(b, c)) || inLess(a, c));
                EXPECT_TRUE(!(equivalent(a, b) && equivalent(b, c)) || equivalent(a, c));
            }
        }
    }
}

}  // namespace

TEST(AudioFormat, DefaultFormats) {
    const AudioFormat empty;
    EXPECT_EQ(empty.GetSampleRate(), 0);
    EXPECT_EQ(empty.GetSampleType(), 0);
    EXPECT_EQ(empty.GetChannelCount(), 0u);

    struct Case { unsigned int channels; const char* labels; };
    // Eight channels stay discrete here, while CreateMultichannelLayoutWithDefaultLabels labels
    // the same count. The two defaults must not be swapped for one another.
    const Case cases[] = {
        {0, ""}, {1, "*"}, {2, "L R"}, {3, "* * *"}, {6, "L R C LFE Ls Rs"}, {8, "* * * * * * * *"},
    };
    for (const Case& c : cases) {
        const AudioFormat format = AudioFormat::CreateDefaultAudioFormat(c.channels, 48000);
        EXPECT_EQ(format.GetSampleRate(), 48000);
        EXPECT_EQ(format.GetSampleType(), kAudioSampleType_32Bit);
        EXPECT_EQ(Text(format.GetChannelLayout()), c.labels) << c.channels;
    }
    // The rate is kept as a signed 32-bit value.
    EXPECT_EQ(AudioFormat::CreateDefaultAudioFormat(2, 3000000000u).GetSampleRate(), -1294967296);

    // A layout given by the caller keeps its order, even where it is not sorted by label.
    const AudioFormat given = AudioFormat::CreateAudioFormat(Layout("C L R"), 44100);
    EXPECT_EQ(given.GetSampleRate(), 44100);
    EXPECT_EQ(given.GetSampleType(), kAudioSampleType_32Bit);
    EXPECT_EQ(Text(given.GetChannelLayout()), "C L R");
}

TEST(AudioFormat, ChannelLookups) {
    const AudioFormat format = Format(48000, kAudioSampleType_16Bit, "L R L Rs");
    EXPECT_EQ(format.GetChannelDescription(3).mChannelLabel, kAudioChannelLabel_BackRight);
    // An index at or past the channel count gives a discrete description instead of failing. The
    // next line tries the largest index, which a narrowing conversion would turn into something
    // else.
    EXPECT_EQ(format.GetChannelDescription(4).mChannelLabel, kAudioChannelLabel_Discrete);
    EXPECT_EQ(format.GetChannelDescription(UINT64_MAX).mChannelLabel, kAudioChannelLabel_Discrete);
    EXPECT_EQ(format.GetChannelIndex({kAudioChannelLabel_FrontLeft}), 0u);  // the first of two
    EXPECT_EQ(format.GetChannelIndex({kAudioChannelLabel_BackRight}), 3u);
    EXPECT_EQ(format.GetChannelIndex({kAudioChannelLabel_FrontCenter}), 4u);  // absent: the count
}

TEST(AudioFormat, SampleAlignment) {
    struct Case { AudioSampleType type; const char* labels; int bytes; };
    // The result is bytes per sample times channels: 24 bits are 3 bytes, and six channels make
    // 18. A type such as 25 gives 0 and is not rounded down to 3 bytes, and a negative type gives
    // 0 as well.
    const Case cases[] = {
        {kAudioSampleType_32Bit, "L R", 8},
        {kAudioSampleType_24Bit, "L R C LFE Ls Rs", 18},
        {kAudioSampleType_16Bit, "L R", 4},
        {kAudioSampleType_8Bit, "*", 1},
        {kAudioSampleType_32Bit, "", 0},
        {static_cast<AudioSampleType>(0), "L R", 0},
        {static_cast<AudioSampleType>(25), "L R", 0},
        {static_cast<AudioSampleType>(-10), "L R", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(48000, c.type, c.labels).GetSampleAlignment(), c.bytes) << c.type;
    EXPECT_EQ(AudioFormat().GetSampleAlignment(), 0);
}

TEST(AudioFormat, CopiesAreDeepAndEqualityComparesEveryField) {
    AudioFormat a = Format(48000, kAudioSampleType_24Bit, "L R");
    const AudioFormat copy = a;
    EXPECT_EQ(copy, a);
    // The original is changed after the copy was made. Shared channel storage would show up as "R
    // L" in the copy below.
    a.SetChannelLayout(Layout("R L"));
    EXPECT_NE(copy, a);
    EXPECT_EQ(Text(copy.GetChannelLayout()), "L R");

    // Each of these three pairs differs in one field only, so an equality that skipped that field
    // would fail here.
    EXPECT_NE(Format(48000, kAudioSampleType_24Bit, "L R"), Format(44100, kAudioSampleType_24Bit, "L R"));
    EXPECT_NE(Format(48000, kAudioSampleType_24Bit, "L R"), Format(48000, kAudioSampleType_16Bit, "L R"));
    EXPECT_NE(Format(48000, kAudioSampleType_24Bit, "L R"), Format(48000, kAudioSampleType_24Bit, "L R C"));

    // The target starts longer than the source, so a leftover third channel would be seen.
    AudioChannelLayout out = Layout("Pl Pr Ts");
    copy.GetChannelLayout(out);
    EXPECT_EQ(Text(out), "L R");
}

TEST(AudioFormat, LayoutCopiesLeaveTheTargetAloneWhenAllocationFails) {
    AudioFormat format = Format(48000, kAudioSampleType_16Bit, "L R");
    const AudioChannelLayout surround = CreateBroadcast51ChannelLayout();
    // The surround layout is made before this line, so the failure hits the copy inside
    // SetChannelLayout.
    SmallBlockAllocator::SetFailureCountdown(1);
    EXPECT_THROW(format.SetChannelLayout(surround), std::bad_alloc);
    SmallBlockAllocator::SetFailureCountdown(0);
    EXPECT_EQ(Text(format.GetChannelLayout()), "L R");

    // The same promise holds in the other direction: a getter that throws leaves the caller's
    // layout as it was.
    AudioChannelLayout out = Layout("C");
    SmallBlockAllocator::SetFailureCountdown(1);
    EXPECT_THROW(format.GetChannelLayout(out), std::bad_alloc);
    SmallBlockAllocator::SetFailureCountdown(0);
    EXPECT_EQ(Text(out), "C");
}

TEST(AudioFormat, NormalizeChannelOrderSortsByLabel) {
    AudioFormat format = Format(96000, kAudioSampleType_24Bit, "L C R Ls Rs LFE");
    // Channels are put in ascending order of label value. Rate and type stay as they are, and the
    // second case shows that repeated labels are kept, not merged.
    NormalizeChannelOrder(format);
    EXPECT_EQ(Text(format.GetChannelLayout()), "L R C LFE Ls Rs");
    EXPECT_EQ(format.GetSampleRate(), 96000);
    EXPECT_EQ(format.GetSampleType(), kAudioSampleType_24Bit);

    format.SetChannelLayout(Layout("LFE * L L -3"));
    NormalizeChannelOrder(format);
    EXPECT_EQ(Text(format.GetChannelLayout()), "-3 * L L LFE");  // signed order
}

TEST(AudioFormat, ExactCompareRanksTheLayoutAboveTheSampleType) {
    // The exact order compares the rate, then the labels one by one, then the type. The simple
    // order compares the rate, then the number of channels, then the type, and never looks at a
    // label.
    const AudioFormatExactCompare exact;
    const AudioFormatSimpleCompare simple;
    const AudioFormat stereo32 = Format(48000, kAudioSampleType_32Bit, "L R");
    const AudioFormat centre8 = Format(48000, kAudioSampleType_8Bit, "L C");
    // L R orders before L C (101 < 102) although its type is larger; the simple order sees only
    // the equal rate and count, then the type.
    EXPECT_TRUE(exact(stereo32, centre8));
    EXPECT_FALSE(exact(centre8, stereo32));
    EXPECT_TRUE(simple(centre8, stereo32));
    EXPECT_FALSE(simple(stereo32, centre8));

    // Equal layouts: both order by type. The rate comes first in both.
    const AudioFormat stereo16 = Format(48000, kAudioSampleType_16Bit, "L R");
    EXPECT_TRUE(exact(stereo16, stereo32));
    EXPECT_TRUE(simple(stereo16, stereo32));
    // The lower rate decides although R orders after L, and in the next line although three
    // channels are more than two.
    EXPECT_TRUE(exact(Format(44100, kAudioSampleType_32Bit, "R"), stereo16));
    EXPECT_TRUE(simple(Format(44100, kAudioSampleType_32Bit, "L R C"), stereo16));
    // A proper prefix orders first; the simple order looks at the count.
    EXPECT_TRUE(exact(stereo32, Format(48000, kAudioSampleType_8Bit, "L R C")));
    // Two channels order before three even though the 32-bit type is the larger one, so the count
    // is weighed before the type.
    EXPECT_TRUE(simple(Format(48000, kAudioSampleType_32Bit, "L R"), Format(48000, kAudioSampleType_8Bit, "* * *")));
    // Formats differing only in labels are equivalent under the simple order only.
    EXPECT_FALSE(simple(stereo32, Format(48000, kAudioSampleType_32Bit, "R L")));
    // With the line above, neither format is less than the other, which makes them equivalent
    // without being equal.
    EXPECT_FALSE(simple(Format(48000, kAudioSampleType_32Bit, "R L"), stereo32));
    EXPECT_TRUE(exact(stereo32, Format(48000, kAudioSampleType_32Bit, "R L")));
}

TEST(AudioFormat, ComparatorsAreStrictWeakOrderingsForSets) {
    // The list mixes ties on each key with awkward values: a negative rate with no channels, a
    // negative sample type, a label that is not a member, and a last entry that repeats the first.
    const std::vector<AudioFormat> formats = {
        Format(48000, kAudioSampleType_32Bit, "L R"),  Format(48000, kAudioSampleType_8Bit, "L C"),
        Format(48000, kAudioSampleType_16Bit, "L R"),  Format(48000, kAudioSampleType_32Bit, "R L"),
        Format(48000, kAudioSampleType_8Bit, "L R C"), Format(44100, kAudioSampleType_32Bit, "L R"),
        Format(-1, kAudioSampleType_24Bit, ""),        Format(48000, static_cast<AudioSampleType>(-5), "-7 L"),
        Format(48000, kAudioSampleType_32Bit, "L R"),
    };
    ExpectStrictWeakOrdering(formats, AudioFormatExactCompare());
    ExpectStrictWeakOrdering(formats, AudioFormatSimpleCompare());

    const std::set<AudioFormat, AudioFormatExactCompare> exact(formats.begin(), formats.end());
    EXPECT_EQ(exact.size(), 8u);  // only the repeated first format collapses
    const std::set<AudioFormat, AudioFormatSimpleCompare> simple(formats.begin(), formats.end());
    // A set with the simple order therefore drops formats that differ only in labels. Where such
    // formats must stay apart, the exact order is needed.
    EXPECT_EQ(simple.size(), 7u);  // R L also joins L R (same rate, count and type)
}
