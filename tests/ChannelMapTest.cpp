// ChannelMap: construction, default maps, lookups, assignments and label moves.
#include <kivmediatypes/kivmediatypes.h>

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using namespace kivmediatypes;
using audio_test::Layout;
using audio_test::Text;
using kivcore::utility::SmallBlockAllocator;

static_assert(std::has_virtual_destructor_v<ChannelMap>);

namespace {

// The map as "index:labels" entries, e.g. "0:L 1:R 2:C LFE".
std::string Entries(const ChannelMap& inMap) {
    std::string out;
    for (int k = 0; k < inMap.GetNumberOfChannels(); ++k) {
        if (k != 0) out += ", ";
        out += std::to_string(inMap[k]) + ":" + Text(inMap.GetChannelLayout(k));
    }
    return out;
}

}  // namespace

TEST(ChannelMap, Construction) {
    EXPECT_EQ(ChannelMap().GetNumberOfChannels(), 0);

    const ChannelMap three(3);
    EXPECT_EQ(Entries(three), "-1:L, -1:R, -1:C");
    EXPECT_EQ(three.GetNumberOfAssignments(), 0);

    // The default label sequence is not the numeric order.
    const ChannelMap all(38);
    std::string labels;
    for (int k = 0; k < all.GetNumberOfChannels(); ++k) labels += Text(all.GetChannelLayout(k)) + " ";
    EXPECT_EQ(labels,
              "L R C LFE Ls Rs Lc Rc Cs Lsd Rsd Ts Vhl Vhc Vhr Tbl Tbc Tbr Lw Rw Tsl Tsr Rls Rrs LFE2 Lt Rt W X Y Z "
              "Bfl Bfc Bfr Pl Pr -1 -1 ");

    EXPECT_EQ(Entries(ChannelMap(Layout("C * C"))), "-1:C, -1:*, -1:C");
    EXPECT_EQ(ChannelMap(AudioChannelLayout{}).GetNumberOfChannels(), 0);

    EXPECT_THROW(ChannelMap(-1), std::length_error);
    EXPECT_THROW(ChannelMap::CreateDefaultChannelMap(-3), std::length_error);
}

TEST(ChannelMap, DefaultMaps) {
    const ChannelMap surround = ChannelMap::CreateDefaultChannelMap(6);
    EXPECT_EQ(Entries(surround), "0:L, 1:R, 2:C, 3:LFE, 4:Ls, 5:Rs");
    EXPECT_EQ(surround.GetNumberOfAssignments(), 6);
    EXPECT_EQ(surround.Find(3), 3);
    EXPECT_EQ(surround.Find(7), -1);
    EXPECT_EQ(surround.GetSourceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter), 2);
    EXPECT_EQ(surround.GetSourceChannelIndexForChannelLabel(kAudioChannelLabel_BackCenter), -1);
    EXPECT_EQ(surround.GetSourceChannelIndexForChannelLabel(static_cast<AudioChannelLabel>(-1)), -1);

    EXPECT_EQ(Entries(ChannelMap::CreateDefaultChannelMap(1)), "0:*");  // discrete, not front left
    EXPECT_EQ(Entries(ChannelMap::CreateDefaultChannelMap(2)), "0:L, 1:R");
    EXPECT_EQ(Entries(ChannelMap::CreateDefaultChannelMap(3)), "0:L, 1:R, 2:C");
    EXPECT_EQ(ChannelMap::CreateDefaultChannelMap(0).GetNumberOfChannels(), 0);

    const ChannelMap forty = ChannelMap::CreateDefaultChannelMap(40);
    EXPECT_EQ(forty[36], 36);
    EXPECT_EQ(Text(forty.GetChannelLayout(39)), "-1");
    EXPECT_EQ(forty.GetNumberOfAssignments(), 40);
    EXPECT_EQ(forty.GetSourceChannelIndexForChannelLabel(static_cast<AudioChannelLabel>(-1)), 36);
}

TEST(ChannelMap, OutOfRangeEntriesAndLabelIndices) {
    ChannelMap map = ChannelMap::CreateDefaultChannelMap(6);
    for (const int k : {-1, 6, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(map[k], -1) << k;
        EXPECT_TRUE(map.GetChannelLayout(k).empty()) << k;
        AudioChannelLayout centre = Layout("C");
        map.SetChannel(k, 9);
        map.SetChannelLayout(k, centre);
    }
    EXPECT_EQ(map, ChannelMap::CreateDefaultChannelMap(6));

    EXPECT_EQ(map.GetSourceChannelIndexForChannelLabelIndex(2), 2);
    EXPECT_EQ(map.GetSourceChannelIndexForChannelLabelIndex(8), -1);  // Cs, held nowhere
    EXPECT_EQ(map.GetSourceChannelIndexForChannelLabelIndex(36), -2);
    EXPECT_EQ(map.GetSourceChannelIndexForChannelLabelIndex(-1), -2);
    AudioChannelLayout backCentre = Layout("Cs");
    map.AddChannel(backCentre, 11);
    EXPECT_EQ(map.GetSourceChannelIndexForChannelLabelIndex(8), 11);
}

TEST(ChannelMap, AssignmentsCountTheLayoutAtEachValidIndex) {
    ChannelMap map = ChannelMap::CreateDefaultChannelMap(6);
    map.SetChannel(0, 9);  // not a valid position: counts nothing
    EXPECT_EQ(map.GetNumberOfAssignments(), 5);
    map.SetChannel(0, 5);  // position 5 counted twice, position 0 not at all
    EXPECT_EQ(map.GetNumberOfAssignments(), 6);
    AudioChannelLayout three = Layout("L R C");
    map.SetChannelLayout(5, three);
    EXPECT_EQ(map.GetNumberOfAssignments(), 10);
    map.SetChannel(1, -1);
    EXPECT_EQ(map.GetNumberOfAssignments(), 9);
}

TEST(ChannelMap, EqualityAndEditing) {
    ChannelMap a = ChannelMap::CreateDefaultChannelMap(2), b = ChannelMap::CreateDefaultChannelMap(2);
    EXPECT_EQ(a, b);
    b.SetChannel(1, 4);
    EXPECT_NE(a, b);
    b = a;
    AudioChannelLayout centre = Layout("C");
    b.SetChannelLayout(0, centre);
    EXPECT_NE(a, b);
    EXPECT_EQ(Entries(a), "0:L, 1:R");  // copies are deep

    centre.push_back({kAudioChannelLabel_LowFrequency});
    a.AddChannel(centre, 2);
    centre.clear();  // the map holds its own copy
    EXPECT_EQ(Entries(a), "0:L, 1:R, 2:C LFE");
    EXPECT_EQ(a.Find(2), 2);
}

TEST(ChannelMap, SetDeviceChannelIndexForChannelLabelMovesLabels) {
    ChannelMap map = ChannelMap::CreateDefaultChannelMap(6);
    // Unassigning LFE removes its entry.
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_LowFrequency, -1);
    EXPECT_EQ(Entries(map), "0:L, 1:R, 2:C, 4:Ls, 5:Rs");
    EXPECT_EQ(map.GetSourceChannelIndexForChannelLabel(kAudioChannelLabel_LowFrequency), -1);
    // Moving C to index 0 empties and removes its entry; it joins L there.
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter, 0);
    EXPECT_EQ(Entries(map), "0:L C, 1:R, 4:Ls, 5:Rs");
    EXPECT_EQ(map.GetSourceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter), 0);
    // A label held nowhere gets a new entry.
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_BackCenter, 7);
    EXPECT_EQ(Entries(map), "0:L C, 1:R, 4:Ls, 5:Rs, 7:Cs");
    // Moving a label to the index it has: to the end of its layout, or (alone) its entry to the end.
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontLeft, 0);
    EXPECT_EQ(Entries(map), "0:C L, 1:R, 4:Ls, 5:Rs, 7:Cs");
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontRight, 1);
    EXPECT_EQ(Entries(map), "0:C L, 4:Ls, 5:Rs, 7:Cs, 1:R");
    // A label held nowhere and unassigned changes nothing.
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_LFE2, -5);
    EXPECT_EQ(Entries(map), "0:C L, 4:Ls, 5:Rs, 7:Cs, 1:R");
    // The label leaves an entry before the target, which closes the gap, and joins the target's end.
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_BackLeft, 5);
    EXPECT_EQ(Entries(map), "0:C L, 5:Rs Ls, 7:Cs, 1:R");
    AudioChannelLayout twice = Layout("Ts Ts");
    map.AddChannel(twice, 9);
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_TopCenter, 9);  // still holds one Ts
    EXPECT_EQ(Entries(map), "0:C L, 5:Rs Ls, 7:Cs, 1:R, 9:Ts");
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_BackRight, 9);
    EXPECT_EQ(Entries(map), "0:C L, 5:Ls, 7:Cs, 1:R, 9:Ts Rs");
    // With two entries on one index, the first one is the target.
    AudioChannelLayout wide = Layout("Lw");
    map.AddChannel(wide, 0);
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_BackLeft, 0);
    EXPECT_EQ(Entries(map), "0:C L Ls, 7:Cs, 1:R, 9:Ts Rs, 0:Lw");
}

TEST(ChannelMap, LabelMovesLeaveTheMapAloneWhenAllocationFails) {
    ChannelMap map = ChannelMap::CreateDefaultChannelMap(6);
    const ChannelMap before = map;
    // A new entry for the label, and a label joining another entry: each needs a new layout block.
    SmallBlockAllocator::SetFailureCountdown(1);
    EXPECT_THROW(map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter, 8), std::bad_alloc);
    SmallBlockAllocator::SetFailureCountdown(1);
    EXPECT_THROW(map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter, 0), std::bad_alloc);
    SmallBlockAllocator::SetFailureCountdown(0);
    EXPECT_EQ(map, before);
    map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter, 0);
    EXPECT_EQ(Entries(map), "0:L C, 1:R, 3:LFE, 4:Ls, 5:Rs");
}
