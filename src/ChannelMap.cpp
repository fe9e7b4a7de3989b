// ChannelMap: default maps, lookups and label moves.
#include <kivmediatypes/ChannelMap.h>

#include "AudioChannelLabelTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace kivmediatypes {
namespace {

// The labels that ChannelMap(int) gives its entries, in order. Not the numeric order: Cs follows Lc
// and Rc, and the top centre labels sit between their left and right neighbours.
constexpr std::array<AudioChannelLabel, 36> kDefaultLabelSequence = {
    kAudioChannelLabel_FrontLeft,         kAudioChannelLabel_FrontRight,        kAudioChannelLabel_FrontCenter,
    kAudioChannelLabel_LowFrequency,      kAudioChannelLabel_BackLeft,          kAudioChannelLabel_BackRight,
    kAudioChannelLabel_FrontLeftOfCenter, kAudioChannelLabel_FrontRightOfCenter, kAudioChannelLabel_BackCenter,
    kAudioChannelLabel_SideLeft,          kAudioChannelLabel_SideRight,         kAudioChannelLabel_TopCenter,
    kAudioChannelLabel_TopFrontLeft,      kAudioChannelLabel_TopFrontCenter,    kAudioChannelLabel_TopFrontRight,
    kAudioChannelLabel_TopBackLeft,       kAudioChannelLabel_TopBackCenter,     kAudioChannelLabel_TopBackRight,
    kAudioChannelLabel_FrontLeftWide,     kAudioChannelLabel_FrontRightWide,    kAudioChannelLabel_LeftHeight,
    kAudioChannelLabel_RightHeight,       kAudioChannelLabel_RearSurroundLeft,  kAudioChannelLabel_RearSurroundRight,
    kAudioChannelLabel_LFE2,              kAudioChannelLabel_LeftTotal,         kAudioChannelLabel_RightTotal,
    kAudioChannelLabel_AmbisonicsW,       kAudioChannelLabel_AmbisonicsX,       kAudioChannelLabel_AmbisonicsY,
    kAudioChannelLabel_AmbisonicsZ,       kAudioChannelLabel_BottomFrontLeft,   kAudioChannelLabel_BottomFrontCenter,
    kAudioChannelLabel_BottomFrontRight,  kAudioChannelLabel_ProximityLeft,     kAudioChannelLabel_ProximityRight,
};

// Every labelled member exactly once, and no discrete channel.
consteval bool SequenceHoldsEveryLabelOnce() {
    // One counter per table row. A label whose row is 0 or negative fails the check at once, so
    // slot 0 stays at zero and is left out of the final count.
    std::array<int, detail::kAudioChannelLabelCount> seen{};
    for (const AudioChannelLabel label : kDefaultLabelSequence) {
        const int row = detail::AudioChannelLabelRow(label);
        if (row <= 0) return false;
        ++seen[static_cast<std::size_t>(row)];
    }
    // A label listed twice leaves a 2 in its slot and a missing one leaves a 0; either way fewer
    // slots equal 1 than there are rows after row 0.
    return std::count(seen.begin() + 1, seen.end(), 1) == static_cast<std::ptrdiff_t>(detail::kAudioChannelLabelCount - 1);
}
// Adding a label to the table without adding it to the sequence stops the build here.
static_assert(SequenceHoldsEveryLabelOnce());

// The value ChannelMap(int) gives entries beyond the sequence: not a member.
constexpr auto kNoLabel = static_cast<AudioChannelLabel>(-1);

bool Holds(const AudioChannelLayout& inLayout, AudioChannelLabel inLabel) noexcept {
    return HasChannelLabel(inLayout, inLabel);
}

// Makes room for one more element with geometric growth, so that a later push_back cannot throw.
template <typename Vector>
void ReserveOneMore(Vector& ioVector) {
    // Does nothing while there is spare room. A full vector doubles, for example 8 to 16, and an
    // empty one without capacity starts at 4.
    if (ioVector.size() == ioVector.capacity()) ioVector.reserve(std::max<std::size_t>(4, 2 * ioVector.capacity()));
}

}  // namespace

// Every entry starts with index -1, meaning no source channel, and a layout of exactly one label.
ChannelMap::ChannelMap(int inCount) {
    // Must come before the cast, which would turn a negative count into a huge size.
    if (inCount < 0) throw std::length_error("kivmediatypes::ChannelMap: negative channel count");
    const auto count = static_cast<std::size_t>(inCount);
    mEntries.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        // With a count of 40, entries 0 to 35 take their labels from the sequence and entries 36
        // to 39 get kNoLabel.
        const AudioChannelLabel label = k < kDefaultLabelSequence.size() ? kDefaultLabelSequence[k] : kNoLabel;
        mEntries.push_back(Entry{-1, AudioChannelLayout(1, AudioChannelDescription{label})});
    }
}

// Splits the layout into one entry per channel, in the same order, all still unassigned.
ChannelMap::ChannelMap(AudioChannelLayout inLayout) {
    mEntries.reserve(inLayout.size());
    for (const AudioChannelDescription& channel : inLayout) mEntries.push_back(Entry{-1, AudioChannelLayout(1, channel)});
}

ChannelMap::~ChannelMap() = default;

// The copy is made first, so a failed allocation leaves this map unchanged. The last line relies
// on the class declaring a move assignment: without one it would call this operator again without
// end.
ChannelMap& ChannelMap::operator=(const ChannelMap& inRHS) {
    ChannelMap copy(inRHS);
    return *this = std::move(copy);
}

// Counts 1, 2 and 6 use named layouts, other counts the default label sequence; then entry k is
// assigned source channel k.
ChannelMap ChannelMap::CreateDefaultChannelMap(int inCount) {
    ChannelMap map = inCount == 1   ? ChannelMap(CreateMonoChannelLayout())
                     : inCount == 2 ? ChannelMap(CreateStereoChannelLayout())
                     : inCount == 6 ? ChannelMap(CreateBroadcast51ChannelLayout())
                                    : ChannelMap(inCount);
    for (std::size_t k = 0; k < map.mEntries.size(); ++k) map.mEntries[k].mIndex = static_cast<std::int32_t>(k);
    return map;
}

bool ChannelMap::operator==(const ChannelMap& inRHS) const noexcept { return mEntries == inRHS.mEntries; }

// A position out of range gives -1, the same value an unassigned entry holds.
int ChannelMap::operator[](int inEntry) const noexcept {
    return inEntry >= 0 && static_cast<std::size_t>(inEntry) < mEntries.size()
               ? mEntries[static_cast<std::size_t>(inEntry)].mIndex
               : -1;
}

// The reverse of operator[]: the position of the first entry with this index. Find(-1) therefore
// gives the first unassigned entry, or -1 if there is none.
int ChannelMap::Find(int inIndex) const noexcept {
    const auto it = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.mIndex == inIndex; });
    return it == mEntries.end() ? -1 : static_cast<int>(it - mEntries.begin());
}

int ChannelMap::GetNumberOfChannels() const noexcept { return static_cast<int>(mEntries.size()); }

int ChannelMap::GetNumberOfAssignments() const noexcept {
    std::size_t count = 0;
    for (const Entry& e : mEntries) {
        // The stored index serves as a position in this same list, and the layout size found there
        // is added. Indexes outside the list add nothing.
        if (e.mIndex >= 0 && static_cast<std::size_t>(e.mIndex) < mEntries.size()) {
            count += mEntries[static_cast<std::size_t>(e.mIndex)].mLayout.size();
        }
    }
    return static_cast<int>(count);
}

AudioChannelLayout ChannelMap::GetChannelLayout(int inEntry) const {
    if (inEntry < 0 || static_cast<std::size_t>(inEntry) >= mEntries.size()) return {};
    return mEntries[static_cast<std::size_t>(inEntry)].mLayout;
}

// The index is stored unchecked, so negative values and duplicates can occur; a position out of
// range is ignored.
void ChannelMap::SetChannel(int inEntry, int inIndex) noexcept {
    if (inEntry >= 0 && static_cast<std::size_t>(inEntry) < mEntries.size()) {
        mEntries[static_cast<std::size_t>(inEntry)].mIndex = inIndex;
    }
}

void ChannelMap::SetChannelLayout(int inEntry, AudioChannelLayout& inLayout) {
    if (inEntry < 0 || static_cast<std::size_t>(inEntry) >= mEntries.size()) return;
    // Copying may throw, so it happens before the entry is touched.
    AudioChannelLayout copy(inLayout);
    mEntries[static_cast<std::size_t>(inEntry)].mLayout = std::move(copy);
}

void ChannelMap::AddChannel(AudioChannelLayout& inLayout, int inIndex) {
    Entry entry{inIndex, inLayout};
    mEntries.push_back(std::move(entry));  // a failed growth leaves the list as it was
}

// The first entry holding the label decides. A result of -1 means either that no entry holds it or
// that its entry is unassigned.
int ChannelMap::GetSourceChannelIndexForChannelLabel(AudioChannelLabel inLabel) const noexcept {
    for (const Entry& e : mEntries) {
        if (Holds(e.mLayout, inLabel)) return e.mIndex;
    }
    return -1;
}

// Takes a position in kDefaultLabelSequence, not a label value: 2 looks up FrontCenter. Positions
// outside the sequence give -2, to tell them from -1.
int ChannelMap::GetSourceChannelIndexForChannelLabelIndex(int inLabelIndex) const noexcept {
    if (inLabelIndex < 0 || static_cast<std::size_t>(inLabelIndex) >= kDefaultLabelSequence.size()) return -2;
    return GetSourceChannelIndexForChannelLabel(kDefaultLabelSequence[static_cast<std::size_t>(inLabelIndex)]);
}

// Moves the label's first occurrence to the first entry with the given index, or to a new entry at
// the end. A negative index only removes the label.
void ChannelMap::SetDeviceChannelIndexForChannelLabel(AudioChannelLabel inLabel, int inIndex) {
    // Everything that can fail (allocations) is done before the map changes, so that a failure
    // leaves it as it was.
    const std::size_t count = mEntries.size();
    // The value count stands for "no entry", here and for target below.
    std::size_t holder = count;
    for (std::size_t k = 0; k < count; ++k) {
        if (Holds(mEntries[k].mLayout, inLabel)) {
            holder = k;
            break;
        }
    }
    // An entry that holds nothing but this label is erased whole, so no empty layout stays behind.
    const bool removesEntry = holder != count && mEntries[holder].mLayout.size() == 1;
    // Only defined here; each path calls it after its own allocations are done.
    const auto removeLabel = [&]() noexcept {
        if (holder == count) return;
        if (removesEntry) {
            mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(holder));
        } else {
            AudioChannelLayout& layout = mEntries[holder].mLayout;
            layout.erase(std::find(layout.begin(), layout.end(), AudioChannelDescription{inLabel}));
        }
    };

    if (inIndex < 0) {
        removeLabel();
        return;
    }

    // The first entry with the index once the label has left: an entry that the removal deletes
    // does not count.
    std::size_t target = count;
    for (std::size_t k = 0; k < count; ++k) {
        if (k == holder && removesEntry) continue;
        if (mEntries[k].mIndex == inIndex) {
            target = k;
            break;
        }
    }

    // Also reached when the label's own single-label entry was the only one with this index: it is
    // erased and an equal one is appended, so it moves to the end.
    if (target == count) {
        Entry fresh{inIndex, AudioChannelLayout(1, AudioChannelDescription{inLabel})};
        // Reserving must precede the removal; otherwise a failed growth would lose the label.
        ReserveOneMore(mEntries);
        removeLabel();
        mEntries.push_back(std::move(fresh));
        return;
    }

    AudioChannelLayout& layout = mEntries[target].mLayout;
    // If the label stays in its own entry, one occurrence is about to go, so only a second one
    // counts as still held.
    const bool holdsAfterRemoval =
        target == holder ? std::count(layout.begin(), layout.end(), AudioChannelDescription{inLabel}) > 1
                         : Holds(layout, inLabel);
    // Within the same entry no room is needed, because the erase frees a slot. [L, R] becomes [R,
    // L] when L is assigned to the index it already has.
    if (!holdsAfterRemoval && target != holder) ReserveOneMore(layout);
    // After this call the reference layout may name a different entry, so the target is looked up
    // again. With [L] and [R] both at index 0, assigning L to 0 erases the first entry, and the
    // target moves from position 1 to 0 and becomes [R, L].
    removeLabel();
    // Removing an entry before the target moves the target down by one.
    AudioChannelLayout& destination = mEntries[removesEntry && holder < target ? target - 1 : target].mLayout;
    // Skipped when the target still holds the label, so that the move adds no duplicate.
    if (!holdsAfterRemoval) destination.push_back(AudioChannelDescription{inLabel});
}

}  // namespace kivmediatypes
