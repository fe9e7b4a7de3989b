// The table of known pixel formats, the two lookups between names and properties, and the custom
// format registry.
#include <kivmediatypes/PixelFormat.h>

#include "PixelFormatRegistry.h"
#include "ProcessState.h"

#include <mutex>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace kivmediatypes {
namespace {

// ---- The table ------------------------------------------------------------------------------------

#define KIVMT_TABLE_ENTRY(inSuffix, inFourCC, inText, inProperties) kPixelFormat_##inSuffix,
// Each expansion of the KIVMT_KNOWN_PIXEL_FORMATS list yields its rows in the same order, so row i
// here and row i of kKnownFormatNames describe the same format. AllPixelFormatsBegin and
// AllPixelFormatsEnd expose this order to callers.
constexpr auto kKnownFormats = std::to_array<PixelFormat>({KIVMT_KNOWN_PIXEL_FORMATS(KIVMT_TABLE_ENTRY)});
#undef KIVMT_TABLE_ENTRY

// The FourCC of a four-character text, its first character in the least significant byte.
constexpr std::uint32_t FourCCOfText(std::string_view inText) {
    std::uint32_t value = 0;
    // Walks from the last character to the first, so that the first ends up in the low byte:
    // "ABCD" gives 0x44434241. The cast to unsigned char keeps a character above 0x7F from being
    // sign-extended over the bytes already gathered.
    for (std::size_t i = inText.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(inText[i]);
    return value;
}

// A size of 5 is four characters plus the terminating null, so a text that is too short or too
// long stops the build.
#define KIVMT_CHECK_TEXT(inSuffix, inFourCC, inText, inProperties)                                   \
    static_assert(sizeof(inText) == 5 && FourCCOfText(inText) == (inFourCC),                       \
                  "the FourCC text of kPixelFormat_" #inSuffix " does not match its value");
KIVMT_KNOWN_PIXEL_FORMATS(KIVMT_CHECK_TEXT)
#undef KIVMT_CHECK_TEXT

#define KIVMT_NAME_ENTRY(inSuffix, inFourCC, inText, inProperties) {#inSuffix, inText, kPixelFormat_##inSuffix},
constexpr auto kKnownFormatNames = std::to_array<KnownPixelFormatName>({KIVMT_KNOWN_PIXEL_FORMATS(KIVMT_NAME_ENTRY)});
#undef KIVMT_NAME_ENTRY
static_assert(kKnownFormatNames.size() == kKnownFormats.size());

// The lookups depend on these rules. They answer Any, Invalid, custom FourCCs and unknown
// compressed formats before searching an index, so a row with one of those values could never be
// found.
constexpr bool EveryEntryIsConcrete() {
    for (const PixelFormat& f : kKnownFormats) {
        if (f.mProperties.mValidity != kPixelFormatValidity_Concrete ||
            ClassifyFixedFormat(f.mProperties.mFixedFormat) == kPixelFormatFixedKind_UnknownCompressed ||
            f.mProperties.mReserved != 0) {
            return false;
        }
        if (detail::IsCustomPixelFormatFourCC(f.mFourCC) || f.mFourCC == kPixelFormatFourCC_Any ||
            f.mFourCC == kPixelFormatFourCC_Invalid) {
            return false;
        }
    }
    return true;
}

// Compares each pair of rows once, at compile time. Both columns must be unique because each
// serves as the search key of one index; with a duplicate key, FindInIndex could return only one
// of the two rows.
constexpr bool NoTwoEntriesCollide() {
    for (std::size_t i = 0; i < kKnownFormats.size(); ++i) {
        for (std::size_t j = i + 1; j < kKnownFormats.size(); ++j) {
            if (kKnownFormats[i].mFourCC == kKnownFormats[j].mFourCC) return false;
            if (kKnownFormats[i].mProperties == kKnownFormats[j].mProperties) return false;
        }
    }
    return true;
}

static_assert(kKnownFormats.size() == 74, "the table holds 74 known formats");
static_assert(EveryEntryIsConcrete(), "every known format is a concrete, non-custom format of validity 1");
static_assert(NoTwoEntriesCollide(), "no two known formats share a FourCC or a property word");
// Pins the first, the fortieth and the last row, which catches many reorderings that leave the
// count at 74.
static_assert(kKnownFormats.front() == kPixelFormat_VUYA_4444_8u && kKnownFormats[39] == kPixelFormat_RGB_444_10u &&
              kKnownFormats.back() == kPixelFormat_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709_FullRange);

// ---- Indexes derived from the table ---------------------------------------------------------------

// Both lookups search a copy of the table sorted by their key. Keys are unique (checked above), so
// the one match is also the first match of a walk in table order.
struct IndexEntry {
    // The FourCC in kByFourCC and the property word in kByProperties; mValue holds the other of
    // the two.
    std::uint32_t mKey;
    std::uint32_t mValue;
};

constexpr std::array<IndexEntry, kKnownFormats.size()> MakeIndex(bool inByFourCC) {
    std::array<IndexEntry, kKnownFormats.size()> index{};
    for (std::size_t i = 0; i < kKnownFormats.size(); ++i) {
        const std::uint32_t fourCC = kKnownFormats[i].mFourCC;
        const std::uint32_t word = kKnownFormats[i].mProperties.GetWord();
        index[i] = inByFourCC ? IndexEntry{fourCC, word} : IndexEntry{word, fourCC};
    }
    std::sort(index.begin(), index.end(), [](const IndexEntry& a, const IndexEntry& b) { return a.mKey < b.mKey; });
    return index;
}

// Both indexes are compile-time constants, so lookups in them need no lock and no start-up
// initialization.
constexpr auto kByFourCC = MakeIndex(true);
constexpr auto kByProperties = MakeIndex(false);

// The value stored under inKey, or nothing.
constexpr const IndexEntry* FindInIndex(const std::array<IndexEntry, kKnownFormats.size()>& inIndex, std::uint32_t inKey) {
    // The search yields the first entry whose key is not less than inKey. That may be the end or
    // an entry with a larger key, so both are ruled out before the entry counts as a match. The
    // returned pointer refers to the static index and is never owned by the caller.
    const auto it = std::lower_bound(inIndex.begin(), inIndex.end(), inKey,
                                     [](const IndexEntry& e, std::uint32_t key) { return e.mKey < key; });
    return it != inIndex.end() && it->mKey == inKey ? &*it : nullptr;
}

// Only an exact match of the whole property word names a format; there is no nearest match. The
// custom registry is not consulted, so properties stored there do not lead back to their custom
// FourCC.
constexpr std::uint32_t GuessName(PixelFormatProperties inProperties) {
    if (inProperties.mValidity == kPixelFormatValidity_Any) return kPixelFormatFourCC_Any;
    if (inProperties.mValidity == kPixelFormatValidity_Invalid ||
        ClassifyFixedFormat(inProperties.mFixedFormat) == kPixelFormatFixedKind_UnknownCompressed) {
        return kPixelFormatFourCC_Invalid;
    }
    const IndexEntry* e = FindInIndex(kByProperties, inProperties.GetWord());
    return e != nullptr ? e->mValue : kPixelFormatFourCC_Invalid;
}

// Both round trips hold for every row, checked here once and for all.
constexpr bool EveryEntryRoundTrips() {
    for (const PixelFormat& f : kKnownFormats) {
        const IndexEntry* e = FindInIndex(kByFourCC, f.mFourCC);
        if (e == nullptr || e->mValue != f.mProperties.GetWord()) return false;
        if (GuessName(f.mProperties) != f.mFourCC) return false;
    }
    return true;
}
static_assert(EveryEntryRoundTrips());

}  // namespace

// ---- The registry ---------------------------------------------------------------------------------

namespace detail {

// Returns a copy made under the lock, so a later Store for the same FourCC cannot change a result
// already handed out. An unregistered FourCC gives the invalid properties.
PixelFormatProperties PixelFormatRegistry::Find(std::uint32_t inFourCC) const {
    const std::lock_guard<std::mutex> lock(mMutex);
    const auto it = mEntries.find(inFourCC);
    return it != mEntries.end() ? it->second : kPixelFormatProperties_Invalid;
}

// Storing under a FourCC that is already present replaces its properties: the last call wins.
void PixelFormatRegistry::Store(std::uint32_t inFourCC, PixelFormatProperties inProperties) {
    const std::lock_guard<std::mutex> lock(mMutex);
    // A new entry starts with the default (invalid) properties; the node is linked in only once it
    // has been allocated, so a failed allocation leaves the map as it was.
    mEntries.try_emplace(inFourCC).first->second = inProperties;
}

}  // namespace detail

// ---- Exports --------------------------------------------------------------------------------------

const PixelFormat* AllPixelFormatsBegin() noexcept { return kKnownFormats.data(); }
const PixelFormat* AllPixelFormatsEnd() noexcept { return kKnownFormats.data() + kKnownFormats.size(); }

std::span<const KnownPixelFormatName> KnownPixelFormatNames() noexcept { return kKnownFormatNames; }

// Reads constant data only and takes no lock.
PixelFormatName GuessNameForProperties(PixelFormatProperties inProperties) noexcept {
    return PixelFormatName(GuessName(inProperties));
}

PixelFormatProperties LookupPropertiesForName(PixelFormatName inName) {
    const std::uint32_t fourCC = inName;
    if (fourCC == kPixelFormatFourCC_Any) return kPixelFormatProperties_Any;
    if (fourCC == kPixelFormatFourCC_Invalid) return kPixelFormatProperties_Invalid;
    // Custom FourCCs are answered by the registry alone, under its mutex. They cannot hide a known
    // format, because EveryEntryIsConcrete keeps custom values out of the table.
    if (detail::IsCustomPixelFormatFourCC(fourCC)) return detail::GetProcessState().mPixelFormatRegistry.Find(fourCC);
    const IndexEntry* e = FindInIndex(kByFourCC, fourCC);
    // The index stores properties as a plain word, which is turned back into properties here. A
    // FourCC that is neither custom nor in the table gives the invalid properties.
    return e != nullptr ? PixelFormatProperties(e->mValue) : kPixelFormatProperties_Invalid;
}

void RegisterCustomPixelFormatProperties(unsigned int inFourCC, PixelFormatProperties inProperties) {
    detail::GetProcessState().mPixelFormatRegistry.Store(inFourCC, inProperties);
}

}  // namespace kivmediatypes
