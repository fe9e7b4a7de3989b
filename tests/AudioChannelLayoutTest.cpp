// Channel labels, the layout catalogue, layout matching and remapping.
#include <kivmediatypes/kivmediatypes.h>

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <new>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace kivmediatypes;
using audio_test::Layout;
using audio_test::Text;
using kivcore::utility::SmallBlockAllocator;

// Each function is checked against an expectation worked out apart from it: the abbreviation table
// of the test support, literal label strings, local expansions of the catalogue macro, or a simple
// model such as a multiset. Layouts are written as abbreviations separated by spaces, where * is a
// discrete channel and a number is a raw label value. Layout turns such a string into channels and
// Text turns channels back, so most comparisons are between readable strings. ProbeValues supplies
// the values for the label tests and for the random test at the end. The allocator's failure
// countdown is state outside any one test, so it is armed only right before the call that has to
// fail.
static_assert(std::is_trivially_copyable_v<AudioChannelDescription>);
// Four bytes hold the 32-bit label and nothing more, so a description can be written as one label
// in braces.
static_assert(sizeof(AudioChannelDescription) == 4);
// The extremes below and the std::int32_t keys of the maps and multisets in these tests rely on
// labels being signed 32-bit values.
static_assert(std::is_same_v<std::underlying_type_t<AudioChannelLabel>, std::int32_t>);

namespace {

// A lookup that used the label as a table index, or subtracted a base from it without a range
// check, would go astray at these two ends first.
constexpr auto kMin32 = static_cast<AudioChannelLabel>(std::numeric_limits<std::int32_t>::min());
constexpr auto kMax32 = static_cast<AudioChannelLabel>(std::numeric_limits<std::int32_t>::max());

// Every value worth probing: all members, the gaps around them and the extremes.
std::vector<AudioChannelLabel> ProbeValues() {
    // The loop below reaches -1 again. The repeat does no harm, because callers only walk the list
    // or draw from it and never take its size as a count of distinct labels.
    std::vector<AudioChannelLabel> values{kMin32, kMax32, static_cast<AudioChannelLabel>(-1)};
    for (int v = -3; v <= 150; ++v) values.push_back(static_cast<AudioChannelLabel>(v));
    return values;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Labels.

TEST(AudioChannelLabel, TableHoldsTheThirtySevenMembersWithTheirAbbreviations) {
    // Read through the public texts of the label table: every member has its abbreviation and its
    // names, and a value that is not a member has none, whatever its size.
    const auto u8 = [](const kivcore::UTF16String& inText) {
        // The texts arrive as UTF-16. Converted to std::string they can be compared with the
        // narrow literals and are printed legibly when a check fails.
        const kivcore::UTF8String text = kivcore::utility::UTF16to8(inText);
        return std::string(text.data(), text.size());
    };
    // This must stop the test, because the loops below take the support table as the complete list
    // of members. A row missing there would make a real member look like a value without a name.
    ASSERT_EQ(std::size(audio_test::kAbbreviations), 37u);
    for (const audio_test::Abbreviation& a : audio_test::kAbbreviations) {
        SCOPED_TRACE(a.text);
        const auto label = static_cast<AudioChannelLabel>(a.value);
        EXPECT_EQ(u8(AudioChannelLabelAbbreviationsUnlocalized(label)), a.text);
        // Here it is enough that a name exists. The exact wording is pinned for a few labels at
        // the end of the test.
        EXPECT_FALSE(AudioChannelLabelDescription(label, false).empty());
    }
    for (const AudioChannelLabel v : ProbeValues()) {
        bool member = false;
        // Membership is found by searching the support table, not by asking the library, so the
        // two checks below compare independent answers.
        for (const audio_test::Abbreviation& a : audio_test::kAbbreviations) member = member || a.value == v;
        // Comparing two booleans tests both directions at once: a member without a text fails, and
        // so does a text for a value such as 120 that is no member.
        EXPECT_EQ(!AudioChannelLabelAbbreviationsUnlocalized(v).empty(), member) << v;
        EXPECT_EQ(!AudioChannelLabelDescription(v, true).empty(), member) << v;
    }
    // The built-in localizer answers with the English names.
    EXPECT_EQ(u8(AudioChannelLabelDescription(kAudioChannelLabel_LowFrequency, false)), "Low Frequency Effects");
    // With true as the second argument the name carries an ampersand inside the word, as menu
    // shortcuts are marked. With false the same name comes without it.
    EXPECT_EQ(u8(AudioChannelLabelDescription(kAudioChannelLabel_LowFrequency, true)), "Low Fre&quency Effects");
    // The discrete label has the value 0 and is a full member, so it has a name of its own and not
    // an empty one.
    EXPECT_EQ(u8(AudioChannelLabelDescription(kAudioChannelLabel_Discrete, false)), "Mono");
}

TEST(AudioChannelLabel, NamesListEveryMemberInTableOrderWithItsAbbreviation) {
    // The exported list is the label table read in order: the members by value, each with the
    // abbreviation the descriptions give it.
    const std::span<const AudioChannelLabelName> names = AudioChannelLabelNames();
    // The loop indexes the support table with positions from the exported list, so the sizes must
    // agree before it starts.
    ASSERT_EQ(names.size(), std::size(audio_test::kAbbreviations));
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(audio_test::kAbbreviations[i].text);
        EXPECT_EQ(names[i].mLabel, static_cast<AudioChannelLabel>(audio_test::kAbbreviations[i].value));
        EXPECT_EQ(names[i].mAbbreviation, audio_test::kAbbreviations[i].text);
        // The list and the lookup by label are two ways to the same abbreviation, and they must
        // not drift apart.
        EXPECT_EQ(AudioChannelLabelAbbreviationsUnlocalizedUTF8(names[i].mLabel), names[i].mAbbreviation);
        if (i > 0) {
            // Strictly rising values prove the order and also rule out a label that is listed
            // twice.
            EXPECT_LT(names[i - 1].mLabel, names[i].mLabel);
        }
    }
}

TEST(AudioChannelLabel, PairingFunctionsAreTheirSymmetricTablesAndDiscreteElsewhere) {
    // One row describes a pairing function by a string of neighbours: "L R LFE LFE2" says that L
    // and R are partners and that LFE and LFE2 are.
    struct Pairing {
        const char* name;
        // Since C++17 noexcept is part of a function's type, so this table does not compile if a
        // pairing function loses its noexcept.
        AudioChannelLabel (*function)(AudioChannelLabel) noexcept;
        const char* pairs;
    };
    const Pairing pairings[] = {
        {"LeftRightPair", LeftRightPair, "L R LFE LFE2 Ls Rs Lc Rc Lsd Rsd Vhl Vhr Tbl Tbr Lw Rw Tsl Tsr Rls Rrs Lt Rt Bfl Bfr Pl Pr"},
        {"FrontBackPair", FrontBackPair, "L Ls R Rs C Cs Lc Rls Rc Rrs Vhl Tbl Vhr Tbr Vhc Tbc"},
        {"TopBottomPair", TopBottomPair, "Vhl Bfl Vhr Bfr Vhc Bfc"},
        {"TopMiddlePair", TopMiddlePair, "L Vhl R Vhr C Vhc Ls Tbl Rs Tbr Cs Tbc"},
        {"BottomMiddlePair", BottomMiddlePair, "L Bfl R Bfr C Bfc"},
    };
    for (const Pairing& p : pairings) {
        SCOPED_TRACE(p.name);
        const AudioChannelLayout pairs = Layout(p.pairs);
        std::map<std::int32_t, AudioChannelLabel> expected;
        // Writing the bound as i + 1 < size() avoids size() - 1, which would wrap to a huge number
        // for an empty list. Each step takes two channels and enters them in both directions, so
        // "L Ls" yields L to Ls and Ls to L. A label may stand only once in a string, or its later
        // partner would replace the earlier one.
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
            expected[pairs[i].mChannelLabel] = pairs[i + 1].mChannelLabel;
            expected[pairs[i + 1].mChannelLabel] = pairs[i].mChannelLabel;
        }
        for (const AudioChannelLabel v : ProbeValues()) {
            const auto it = expected.find(v);
            // Discrete is the answer for "no partner". It is expected for a member outside the
            // string, such as C in LeftRightPair, and equally for values that are not members.
            EXPECT_EQ(p.function(v), it == expected.end() ? kAudioChannelLabel_Discrete : it->second) << v;
        }
    }
}

TEST(AudioChannelLabel, StereoPairsNeedTwoMirroredLabels) {
    EXPECT_TRUE(IsStereoPair(kAudioChannelLabel_FrontRight, kAudioChannelLabel_FrontLeft));
    EXPECT_TRUE(IsStereoPair(kAudioChannelLabel_FrontLeft, kAudioChannelLabel_FrontRight));
    // The two low-frequency channels count as a stereo pair because LeftRightPair maps them to
    // each other.
    EXPECT_TRUE(IsStereoPair(kAudioChannelLabel_LowFrequency, kAudioChannelLabel_LFE2));
    // LeftRightPair(Discrete) is Discrete, but two discrete channels are no pair.
    EXPECT_FALSE(IsStereoPair(kAudioChannelLabel_Discrete, kAudioChannelLabel_Discrete));
    // The centre has no left-right partner, so it does not pair with itself either.
    EXPECT_FALSE(IsStereoPair(kAudioChannelLabel_FrontCenter, kAudioChannelLabel_FrontCenter));
    EXPECT_FALSE(IsStereoPair(kAudioChannelLabel_FrontLeft, kAudioChannelLabel_BackRight));
    // LeftRightPair(120) is Discrete, which equals the second label here. Comparing the partner
    // with the second label is therefore not enough: a result of Discrete must never count as a
    // match.
    EXPECT_FALSE(IsStereoPair(static_cast<AudioChannelLabel>(120), kAudioChannelLabel_Discrete));
}

TEST(AudioChannelLabel, LayoutPredicatesAndChannelCount) {
    // An empty layout answers no to every predicate, even when the label asked for is Discrete.
    EXPECT_FALSE(HasChannelLabel({}, kAudioChannelLabel_Discrete));
    EXPECT_FALSE(HasChannelLabeling({}));
    EXPECT_FALSE(HasLFEChannel({}));
    // Discrete can be searched for like any other label, while HasChannelLabeling below treats it
    // as the lack of one.
    EXPECT_TRUE(HasChannelLabel(Layout("* L"), kAudioChannelLabel_Discrete));
    EXPECT_FALSE(HasChannelLabel(Layout("L R"), kAudioChannelLabel_FrontCenter));
    EXPECT_FALSE(HasChannelLabeling(Layout("* *")));
    EXPECT_TRUE(HasChannelLabeling(Layout("* * 120")));  // any value but 0 counts as a label
    // Only LFE itself counts here. A layout whose sole low-frequency channel is LFE2 has no LFE
    // channel by this predicate.
    EXPECT_FALSE(HasLFEChannel(Layout("L R LFE2")));
    EXPECT_TRUE(HasLFEChannel(Layout("L R LFE2 LFE")));

    EXPECT_EQ(GetChannelCount({}), 0u);
    EXPECT_EQ(GetChannelCount({Layout("L R"), Layout("*")}), 3u);
    // The empty layout adds 0, the digital-cinema layout 16 and the stereo layout 2. Discrete
    // filler channels count in full, though only six of the sixteen are labelled.
    EXPECT_EQ(GetChannelCount({Layout(""), CreateSMPTEDigitalCinema6Channel(), Layout("L R")}), 18u);
}

// ---------------------------------------------------------------------------------------------------
// The catalogue.

namespace {

// The name is kept beside the function because some tests read the expected labels out of it.
struct Factory {
    std::string name;
    AudioChannelLayout (*create)();
};

// Expands the catalogue macro into name and address pairs, once, on the first call; the labels
// column is dropped. A factory added to the macro shows up here by itself, and the fixed totals in
// the tests below then have to be raised with it.
const std::vector<Factory>& Catalogue() {
#define KIVMT_TEST_FACTORY(inName, inLabels) {#inName, &inName},
    static const std::vector<Factory> sFactories = {KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(KIVMT_TEST_FACTORY)};
#undef KIVMT_TEST_FACTORY
    return sFactories;
}

}  // namespace

// The factory's name is the expected value. Without its prefix and suffix, a name leaves a list
// such as L_R_C_LFE_Ls_Rs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr, which Layout reads with underscores just as it
// reads the strings with spaces.
TEST(AudioChannelLayout, EveryLabelNamedFactoryReturnsTheLabelsOfItsName) {
    const std::string prefix = "Create_", suffix = "_ChannelLayout";
    // The two factories whose names leave out the Tbc they carry between Tbl and Tbr.
    const std::map<std::string, std::string> exceptions = {
        {"Create_L_R_C_LFE_Ls_Rs_Cs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout", "L R C LFE Ls Rs Cs Ts Vhl Vhc Vhr Tbl Tbc Tbr"},
        {"Create_L_R_C_Ls_Rs_Cs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout", "L R C Ls Rs Cs Ts Vhl Vhc Vhr Tbl Tbc Tbr"},
    };
    // The 88 are the 58 factories named after their labels plus the 30 that the NamedLayouts test
    // pins one by one.
    ASSERT_EQ(Catalogue().size(), 88u);
    int labelNamed = 0;
    for (const Factory& f : Catalogue()) {
        // The length is tested before the suffix, since size() - suffix.size() would wrap for a
        // shorter name and compare would throw. Names such as
        // Create_VST_7_1_Cine_Top_Center_Layout have the prefix but end in _Layout alone, so they
        // are passed over here.
        if (f.name.rfind(prefix, 0) != 0 || f.name.size() < suffix.size() ||
            f.name.compare(f.name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        SCOPED_TRACE(f.name);
        ++labelNamed;
        const std::string abbreviations = f.name.substr(prefix.size(), f.name.size() - prefix.size() - suffix.size());
        const auto exception = exceptions.find(f.name);
        const AudioChannelLayout expected = Layout(exception != exceptions.end() ? exception->second : abbreviations);
        EXPECT_EQ(Text(f.create()), Text(expected));
    }
    // Without this count, a filter that matched nothing would let the loop pass without having
    // checked a single factory.
    EXPECT_EQ(labelNamed, 58);
}

TEST(AudioChannelLayout, NamesListTheCatalogueInOrderWithItsLabelsAndFactories) {
    // The exported list is the catalogue row for row: each factory's name, the labels it returns as
    // space-separated abbreviations, and the factory itself.
    struct Row {
        const char* name;
        const char* labels;
        AudioChannelLayout (*create)();
    };
#define KIVMT_TEST_ROW(inName, inLabels) {#inName, inLabels, &inName},
    const Row rows[] = {KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(KIVMT_TEST_ROW)};
#undef KIVMT_TEST_ROW
    const std::span<const AudioChannelLayoutName> names = AudioChannelLayoutNames();
    ASSERT_EQ(names.size(), std::size(rows));
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(names[i].mName, rows[i].name);
        EXPECT_EQ(names[i].mLabels, rows[i].labels);
        // The factories are compared by the layouts they create, not by their addresses.
        EXPECT_EQ(Text(names[i].mCreate()), Text(rows[i].create()));
        // The label text is parsed and held against the factory's result, so a row whose text and
        // function disagree fails here even though both came from the catalogue.
        EXPECT_EQ(Text(names[i].mCreate()), Text(Layout(names[i].mLabels)));
        // insert reports false in second for a name already in the set, which makes this the check
        // for duplicate names.
        EXPECT_TRUE(seen.insert(names[i].mName).second);
    }
    // The loop follows whatever order the macro has, so a reordered catalogue could pass it. These
    // two literals fix the start of the list.
    EXPECT_EQ(names.front().mName, "CreateMonoChannelLayout");
    EXPECT_EQ(names[1].mLabels, "L R");
}

TEST(AudioChannelLayout, NamedLayouts) {
    struct Case { AudioChannelLayout (*create)(); const char* labels; };
    // Every named layout: their names do not spell their labels, so each is pinned here.
    const Case cases[] = {
        {CreateMonoChannelLayout, "*"},  // a discrete channel, not a centre
        {CreateStereoChannelLayout, "L R"},
        {CreateMatrixStereoChannelLayout, "Lt Rt"},
        {CreateQuadraphonicChannelLayout, "L R Ls Rs"},
        {CreateAmbisonicsBFormatChannelLayout, "W X Y Z"},
        {CreatePentagonalChannelLayout, "L R Ls Rs C"},
        {CreateBroadcast51ChannelLayout, "L R C LFE Ls Rs"},
        {Create51ChannelLayout, "L R C LFE Ls Rs"},
        {CreateLegacy51ChannelLayout, "L R Ls Rs C LFE"},
        {CreateHexagonalChannelLayout, "L R Ls Rs C Cs"},
        {Create7_1ChannelLayout, "L R C LFE Ls Rs Lc Rc"},
        {Create7_1EMagicChannelLayout, "L R Ls Rs C LFE Lc Rc"},
        {Create7_1ItuChannelLayout, "L R C LFE Ls Rs Rls Rrs"},
        {Create7_1MpegChannelLayout, "C Lc Rc L R Ls Rs LFE"},
        {CreateCubeChannelLayout, "L R Ls Rs Vhl Vhr Tbl Tbr"},
        {CreateOctagonalChannelLayout, "L R Ls Rs C Cs Lsd Rsd"},
        {CreateSmpteDtvChannelLayout, "L R C LFE Ls Rs Lt Rt"},
        {Create_VST_7_1_Cine_Center_High_Layout, "L R C LFE Ls Rs Cs Vhc"},
        {Create_VST_7_1_Cine_Front_High_Layout, "L R C LFE Ls Rs Vhl Vhr"},
        {Create_VST_7_1_Cine_Side_High_Layout, "L R C LFE Ls Rs Tsl Tsr"},
        {Create_VST_7_1_Cine_Top_Center_Layout, "L R C LFE Ls Rs Cs Ts"},
        {CreateVST10_2ChannelLayout, "L R C LFE Ls Rs Vhl Vhc Vhr Tbl Tbr LFE2"},
        {CreateVST10_2_PlusChannelLayout, "L R C LFE Ls Rs Lc Rc Vhl Vhc Vhr Tbl Tbr LFE2"},
        {CreateSMPTEDigitalCinema1Channel, "* * C * * * * * * * * * * * * *"},
        {CreateSMPTEDigitalCinema2Channel, "Lt Rt * * * * * * * * * * * * * *"},
        {CreateSMPTEDigitalCinema4Channel, "L R C * Cs * * * * * * * * * * *"},
        {CreateSMPTEDigitalCinema6Channel, "L R C LFE Ls Rs * * * * * * * * * *"},
        {CreateSMPTEDigitalCinema7Channel, "L R C LFE Ls Rs * * Cs * * * * * * *"},
        {CreateSMPTEDigitalCinema8Channel, "L R C LFE Ls Rs Lc Rc * * * * * * * *"},
        {CreateSMPTEDigitalCinema9Channel, "L R C LFE Ls Rs Lc Rc Cs * * * * * * *"},
    };
    // Ties this table to the catalogue: 30 rows here and 58 label-named factories make 88. A new
    // factory whose name does not spell its labels fails this check until it gets a row.
    EXPECT_EQ(std::size(cases) + 58, Catalogue().size());
    // The expected strings have to be spelled as Text writes them, with single spaces and the
    // table's abbreviations.
    for (const Case& c : cases) EXPECT_EQ(Text(c.create()), c.labels);

    // The digital-cinema layouts always have 16 channels.
    for (const Factory& f : Catalogue()) {
        // rfind with position 0 can match only at the start of the string, so this asks whether
        // the name begins with the text.
        if (f.name.rfind("CreateSMPTEDigitalCinema", 0) == 0) {
            EXPECT_EQ(f.create().size(), 16u) << f.name;
        }
    }
    // This name spells 13 labels, but the unnamed Tbc makes 14 channels. The next name has no such
    // gap: it spells 12 and gives 12.
    EXPECT_EQ(Create_L_R_C_LFE_Ls_Rs_Cs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout().size(), 14u);
    EXPECT_EQ(Create_L_R_C_LFE_Ls_Rs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout().size(), 12u);
}

TEST(AudioChannelLayout, FactoriesReturnIndependentLayouts) {
    // The returned layout is changed in both content and length. If factories handed out shared
    // storage, the next stereo layout would show C or LFE.
    AudioChannelLayout first = CreateStereoChannelLayout();
    first[0].mChannelLabel = kAudioChannelLabel_FrontCenter;
    first.push_back({kAudioChannelLabel_LowFrequency});
    EXPECT_EQ(Text(CreateStereoChannelLayout()), "L R");
}

TEST(AudioChannelLayout, GenericLayouts) {
    // A negative count gives an empty layout. It must not be converted to an unsigned size, where
    // -1 would ask for an enormous number of channels.
    EXPECT_TRUE(CreateMultichannelLayout(-1).empty());
    EXPECT_TRUE(CreateMultichannelLayout(std::numeric_limits<std::int32_t>::min()).empty());
    EXPECT_TRUE(CreateMultichannelLayout(0).empty());
    EXPECT_EQ(Text(CreateMultichannelLayout(3)), "* * *");

    struct Case { std::uint64_t count; const char* labels; };
    // Counts 2, 4, 6 and 8 get speaker labels and the other counts stay discrete. The labels are
    // chosen by the full 64-bit count, while the number of discrete channels comes from its low 32
    // bits read as signed, which is what the last three rows separate.
    const Case cases[] = {
        {0, ""},
        {1, "*"},
        {2, "L R"},
        {3, "* * *"},
        {4, "L R Ls Rs"},
        {5, "* * * * *"},
        {6, "L R C LFE Ls Rs"},
        {7, "* * * * * * *"},
        {8, "L R C LFE Ls Rs Rls Rrs"},  // the ITU order, not that of Create7_1ChannelLayout
        {9, "* * * * * * * * *"},
        {(std::uint64_t{1} << 32) + 2, "* *"},  // the low 32 bits are 2, but the count is not: discrete
        {0xFFFFFFFFu, ""},                      // low 32 bits read as -1
        {std::uint64_t{1} << 31, ""},           // and as INT32_MIN
    };
    for (const Case& c : cases) EXPECT_EQ(Text(CreateMultichannelLayoutWithDefaultLabels(c.count)), c.labels) << c.count;
}

// ---------------------------------------------------------------------------------------------------
// Matching and remapping.

TEST(AudioChannelLayout, ContainsSameChannelsIgnoreOrderComparesLabelMultisets) {
    struct Case { const char* first; const char* second; bool same; };
    // Sizes and sets of labels are not enough: "L L R" and "L R R" agree in both and still differ,
    // because L occurs twice in one and once in the other. Values that are not members are
    // compared like any others.
    const Case cases[] = {
        {"L R C LFE Ls Rs", "L R Ls Rs C LFE", true},
        {"L R", "L R C", false},
        {"", "", true},
        {"* *", "* *", true},
        {"L L R", "L R R", false},
        {"L * R", "R L *", true},
        {"L R", "R 120", false},
        {"-5 142 0", "0 -5 142", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContainsSameChannelsIgnoreOrder(Layout(c.first), Layout(c.second)), c.same) << c.first << " | " << c.second;
        // The relation has to be symmetric, so each pair is also tried the other way round.
        EXPECT_EQ(ContainsSameChannelsIgnoreOrder(Layout(c.second), Layout(c.first)), c.same) << c.second << " | " << c.first;
    }
    // Layouts too long for the stack copies take the allocating path.
    AudioChannelLayout big = CreateMultichannelLayout(40), shuffled = big;
    // Both layouts now hold 39 discrete channels and one L, at positions 3 and 39. Position must
    // not matter.
    big[3].mChannelLabel = kAudioChannelLabel_FrontLeft;
    shuffled[39].mChannelLabel = kAudioChannelLabel_FrontLeft;
    EXPECT_TRUE(ContainsSameChannelsIgnoreOrder(big, shuffled));
    // One discrete channel becomes R, so the lengths still agree but the counts are 38 discrete,
    // one L and one R against 39 discrete and one L.
    shuffled[0].mChannelLabel = kAudioChannelLabel_FrontRight;
    EXPECT_FALSE(ContainsSameChannelsIgnoreOrder(big, shuffled));
}

TEST(AudioChannelLayout, RemapChannelOrdering) {
    struct Case { const char* source; const char* destination; bool mapped; std::vector<std::uint64_t> mapping; };
    // Entry j of a mapping is the index of the source channel that feeds destination channel j.
    // For "L R C" to "C L R" the destination's C is source 2, L is 0 and R is 1, hence {2, 0, 1}.
    // The n-th discrete destination channel takes the n-th discrete source channel.
    const Case cases[] = {
        {"L R C", "C L R", true, {2, 0, 1}},
        {"L R C LFE Ls Rs", "L R Ls Rs C LFE", true, {0, 1, 4, 5, 2, 3}},
        {"L * R *", "* R * L", true, {1, 2, 3, 0}},  // discrete channels by rank
        {"L L", "L L", true, {0, 0}},                // a repeated label maps to its first source
        {"L R", "L L", true, {0, 0}},                // so a mapping need not be a permutation
        {"L R", "", true, {}},                       // an empty destination always maps
        {"", "", true, {}},
        {"L R", "L C", false, {}},
        {"L R", "L R C", false, {}},
        {"* L", "* *", false, {}},  // the source has one discrete channel only
        {"120 -7", "-7 120", true, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
        // The three sevens are a marker. After a failure they must still be there, and after a
        // success they must be gone even when the new mapping is shorter or empty.
        ChannelIndexList mapping = {7, 7, 7};
        EXPECT_EQ(RemapChannelOrdering(Layout(c.source), Layout(c.destination), mapping), c.mapped);
        const std::vector<std::uint64_t> expected = c.mapped ? c.mapping : std::vector<std::uint64_t>{7, 7, 7};
        EXPECT_EQ(std::vector<std::uint64_t>(mapping.begin(), mapping.end()), expected);
    }
}

TEST(AudioChannelLayout, ReplaceDiscreteLabelsWithDestinationLayoutLabels) {
    struct Case { const char* source; const char* destination; const char* result; };  // nullptr: false
    // Destination labels are handed out in order to the discrete source channels in order. For "*
    // L" with "L R C", L is skipped because the source has it, R goes to the first channel, and C
    // finds no discrete channel left.
    const Case cases[] = {
        {"* *", "L R", "L R"},
        {"L *", "L R", "L R"},
        {"* * *", "L R", "L R *"},
        {"* *", "L L", "L *"},           // each label is used once
        {"* L", "L R C", "R L"},         // labels the source has are skipped; surplus ones ignored
        {"* * L", "* R * C", "R C L"},   // a discrete destination channel is no label to give
        {"L R", "C", nullptr},           // no discrete source channel
        {"* *", "", nullptr},            // no destination
        {"* L", "L *", nullptr},         // every destination label already there or discrete
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
        // This marker must survive each case that returns false.
        AudioChannelLayout result = Layout("Pl Pr");
        EXPECT_EQ(ReplaceDiscreteLabelsWithDestinationLayoutLabels(Layout(c.source), Layout(c.destination), result),
                  c.result != nullptr);
        EXPECT_EQ(Text(result), c.result ? c.result : "Pl Pr");
    }
}

TEST(AudioChannelLayout, AllocationFailuresLeaveTheOutputsAsTheyWere) {
    const AudioChannelLayout source = Layout("L R C"), destination = Layout("C L R");
    ChannelIndexList mapping = {9};
    // A countdown of 1 makes the next allocation from the small-block allocator fail. The inputs
    // are built beforehand, or the failure would strike them and not the call being tested.
    SmallBlockAllocator::SetFailureCountdown(1);
    EXPECT_THROW(RemapChannelOrdering(source, destination, mapping), std::bad_alloc);
    // A throwing call must leave the caller's list whole, with neither an emptied nor a
    // half-written mapping.
    EXPECT_EQ(mapping, ChannelIndexList{9});

    // Setup again comes before the countdown is armed for the second function.
    const AudioChannelLayout discrete = Layout("* *"), stereo = Layout("L R");
    AudioChannelLayout result = Layout("Pl");
    SmallBlockAllocator::SetFailureCountdown(1);
    EXPECT_THROW(ReplaceDiscreteLabelsWithDestinationLayoutLabels(discrete, stereo, result), std::bad_alloc);
    SmallBlockAllocator::SetFailureCountdown(0);
    EXPECT_EQ(Text(result), "Pl");
}

TEST(AudioChannelLayout, ArbitraryLabelValuesKeepEveryInvariant) {
    // Random layouts over members, values that are not members and the extremes; run under the
    // sanitizers this also shows that no value is read out of bounds.
    std::mt19937 random(5);
    const std::vector<AudioChannelLabel> values = [] {
        std::vector<AudioChannelLabel> v = ProbeValues();
        // ProbeValues has 157 entries with a single 0 among them. Three more make 4 in 160, so one
        // channel in 40 is discrete on average.
        for (int i = 0; i < 3; ++i) v.push_back(kAudioChannelLabel_Discrete);  // discrete channels often
        return v;
    }();
    const auto randomLayout = [&] {
        // Sizes run from 0 to 9, so empty layouts take part too.
        AudioChannelLayout layout(std::uniform_int_distribution<std::size_t>(0, 9)(random));
        for (AudioChannelDescription& c : layout) {
            c.mChannelLabel = values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
        }
        return layout;
    };
    for (int round = 0; round < 2000; ++round) {
        const AudioChannelLayout a = randomLayout();
        // Half the time b is a shuffled copy of a, so that matches and mappings occur.
        AudioChannelLayout b = a;
        if (round % 2 == 0) {
            b = randomLayout();
        } else {
            std::shuffle(b.begin(), b.end(), random);
        }
        // Puts both layouts into each failure message, so a failing round can be rebuilt without
        // the random generator.
        SCOPED_TRACE(Text(a) + " | " + Text(b));

        // A multiset keeps how often each label occurs and drops the order, which is exactly the
        // relation the function has to compute.
        std::multiset<std::int32_t> labelsA, labelsB;
        for (const auto& c : a) labelsA.insert(c.mChannelLabel);
        for (const auto& c : b) labelsB.insert(c.mChannelLabel);
        EXPECT_EQ(ContainsSameChannelsIgnoreOrder(a, b), labelsA == labelsB);

        // The list is new in each round, so an empty list after a failure shows that nothing was
        // written to it.
        ChannelIndexList mapping;
        if (RemapChannelOrdering(a, b, mapping)) {
            ASSERT_EQ(mapping.size(), b.size());
            for (std::size_t j = 0; j < b.size(); ++j) {
                // The index is checked with ASSERT because the next line reads a at that position.
                ASSERT_LT(mapping[j], a.size());
                EXPECT_EQ(a[static_cast<std::size_t>(mapping[j])], b[j]);
            }
        } else {
            EXPECT_TRUE(mapping.empty());
        }
        if (round % 2 == 1) {
            // A shuffle of a layout whose discrete channels pair by rank always maps.
            EXPECT_EQ(RemapChannelOrdering(a, b, mapping), true);
        }

        AudioChannelLayout replaced;
        if (ReplaceDiscreteLabelsWithDestinationLayoutLabels(a, b, replaced)) {
            ASSERT_EQ(replaced.size(), a.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                // Only discrete channels may change. A channel that came with a label must keep it
                // at the same place.
                EXPECT_TRUE(a[i].mChannelLabel == kAudioChannelLabel_Discrete || replaced[i] == a[i]);
            }
        }

        ChannelConversionMatrix matrix;
        ComputeChannelConversionMatrix(a, b, matrix);
        // The matrix has one row for each destination channel and one column for each source
        // channel.
        ASSERT_EQ(matrix.size(), b.size());
        for (const auto& row : matrix) {
            ASSERT_EQ(row.size(), a.size());
            double sum = 0;
            for (const double c : row) sum += c;
            // A row adds up to 0 when no source feeds that output, and otherwise its weights share
            // out a total of 1. The tolerance covers rounding in fractional weights.
            EXPECT_TRUE(sum == 0.0 || std::abs(sum - 1.0) < 1e-12) << sum;
        }

        for (const AudioChannelDescription& c : a) {
            for (const auto pair : {LeftRightPair, FrontBackPair, TopBottomPair, TopMiddlePair, BottomMiddlePair}) {
                const AudioChannelLabel partner = pair(c.mChannelLabel);
                // Pairing twice must lead back to the start, as L to R to L. Discrete is exempt
                // because it stands for "no partner" and leads nowhere.
                EXPECT_TRUE(partner == kAudioChannelLabel_Discrete || pair(partner) == c.mChannelLabel);
            }
        }
    }
}
