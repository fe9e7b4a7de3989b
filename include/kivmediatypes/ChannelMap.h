// ChannelMap: a routing table between channel indices and channel labels. Each entry pairs a channel
// index (-1: not assigned) with the labels carried on that channel.
//
//   ChannelMap map = ChannelMap::CreateDefaultChannelMap(6);   // index k carries L R C LFE Ls Rs [k]
//   map.GetSourceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter);   // 2
//   map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_LowFrequency, -1);   // LFE unrouted:
//   map.GetNumberOfChannels();                                 // 5, its entry is gone
//   map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter, 0);     // C joins L on 0
//   map.GetChannelLayout(0);                                   // L C
//
// Neither the indices nor the labels are validated: an index may occur in several entries, a layout
// may be empty or repeat a label, and ChannelMap(int) fills entries beyond its 36 default labels
// with the value -1, which is no label.
#pragma once

#include <kivmediatypes/AudioChannelLayout.h>
#include <kivmediatypes/Export.h>

#include <kivcore/Allocator.h>

#include <cstdint>

namespace kivmediatypes {

class KIVMT_API ChannelMap {
public:
    // No entries.
    ChannelMap() noexcept = default;
    ChannelMap(const ChannelMap&) = default;
    ChannelMap(ChannelMap&&) noexcept = default;
    // Copies the whole list before the map changes: on an allocation failure the map is unchanged.
    ChannelMap& operator=(const ChannelMap& inRHS);
    ChannelMap& operator=(ChannelMap&&) noexcept = default;
    // inCount unassigned entries, entry k holding label k of the default label sequence (L R C LFE
    // Ls Rs Lc Rc Cs Lsd Rsd Ts Vhl Vhc Vhr Tbl Tbc Tbr Lw Rw Tsl Tsr Rls Rrs LFE2 Lt Rt W X Y Z Bfl
    // Bfc Bfr Pl Pr), or the value -1 from k = 36 on. A negative count throws std::length_error.
    explicit ChannelMap(int inCount);
    // One unassigned entry per channel of inLayout, holding that channel's label.
    explicit ChannelMap(AudioChannelLayout inLayout);
    virtual ~ChannelMap();

    // Identity routing (entry k on index k) of the default layout of the count: 1 is one discrete
    // channel, 2 stereo, 6 broadcast 5.1, any other count the labels of ChannelMap(int).
    static ChannelMap CreateDefaultChannelMap(int inCount);

    bool operator==(const ChannelMap& inRHS) const noexcept;
    bool operator!=(const ChannelMap& inRHS) const noexcept { return !(*this == inRHS); }

    // Entry inEntry's index; -1 when inEntry is out of range.
    int operator[](int inEntry) const noexcept;
    // The first entry with index inIndex; -1 when there is none.
    int Find(int inIndex) const noexcept;
    // The number of entries.
    int GetNumberOfChannels() const noexcept;
    // For every entry whose index v is a valid entry position, the number of labels of entry v (not
    // of the entry holding v): in an identity routing, the total number of labels.
    int GetNumberOfAssignments() const noexcept;
    // A copy of entry inEntry's labels; empty when inEntry is out of range.
    AudioChannelLayout GetChannelLayout(int inEntry) const;

    // Sets entry inEntry's index; nothing when inEntry is out of range.
    void SetChannel(int inEntry, int inIndex) noexcept;
    // Replaces entry inEntry's labels by a copy of inLayout; nothing when inEntry is out of range.
    void SetChannelLayout(int inEntry, AudioChannelLayout& inLayout);
    // Appends an entry with a copy of inLayout on index inIndex.
    void AddChannel(AudioChannelLayout& inLayout, int inIndex);

    // The index of the first entry holding the label; -1 when no entry holds it.
    int GetSourceChannelIndexForChannelLabel(AudioChannelLabel inLabel) const noexcept;
    // The same for label inLabelIndex of the default label sequence; -2 when it is not in 0 to 35.
    int GetSourceChannelIndexForChannelLabelIndex(int inLabelIndex) const noexcept;
    // Moves the label to index inIndex: its first occurrence leaves its entry (an entry left empty
    // is removed); a negative index stops there. Otherwise the label joins the end of the first
    // entry with that index (unless that entry holds it already), or a new entry is appended.
    // On an allocation failure the map is unchanged.
    void SetDeviceChannelIndexForChannelLabel(AudioChannelLabel inLabel, int inIndex);

private:
    // One routing entry: a channel index and the labels carried on it.
    struct Entry {
        std::int32_t mIndex;
        AudioChannelLayout mLayout;

        friend bool operator==(const Entry&, const Entry&) = default;
    };
    using EntryList = kivcore::utility::SmallBlockAllocator::vector<Entry>;

    EntryList mEntries;
};

}  // namespace kivmediatypes
