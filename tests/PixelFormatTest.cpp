// PixelFormat: the property word, the table of known formats, name and property lookup and the
// custom-format registry, including its behaviour under allocation failure and across threads.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <new>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

using namespace kivmediatypes;

// The word is a set of bit-fields sharing four bytes, and a format is that word plus a four-byte
// FourCC, so both can be copied as plain memory. A new member or a wider field that breaks these
// sizes stops the build here instead of failing a test at run time.
static_assert(std::is_trivially_copyable_v<PixelFormatProperties> && sizeof(PixelFormatProperties) == 4);
static_assert(std::is_trivially_copyable_v<PixelFormat> && sizeof(PixelFormat) == 8);
static_assert(std::is_aggregate_v<PixelFormat>);
// The fixed 32-bit underlying type makes any 32-bit number a valid value of the enum, even one
// with no enumerator. The lookups of unregistered and custom names below depend on that.
static_assert(std::is_same_v<std::underlying_type_t<PixelFormatName>, std::uint32_t>);
static_assert(std::is_same_v<std::underlying_type_t<RenderQuality>, std::int32_t>);
// A default word is not zero: 0x3C000 is 15 << 14, so mFixedFormat is 15 and every other field,
// mValidity included, is 0.
static_assert(PixelFormatProperties().GetWord() == 0x3C000);
// Read from the least significant byte up, 0x61726762 is 62 67 72 61, which spells "bgra".
static_assert(kPixelFormat_BGRA_4444_8u.mProperties.mAlpha == 1 && kPixelFormat_BGRA_4444_8u.mFourCC == 0x61726762);
static_assert(kPixelFormat_Any.mProperties.mValidity == 2 && kPixelFormat_Invalid.mProperties.mFixedFormat == 15);

namespace {

// Turns a raw FourCC into the enum type the lookup takes, with no check that an enumerator exists
// for it.
PixelFormatName Name(std::uint32_t inFourCC) { return PixelFormatName(inFourCC); }

// Labels loop iterations in failure output. The text is always ten characters plus the terminator,
// so it fits the 16-byte buffer.
std::string Hex(std::uint32_t inValue) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", inValue);
    return buffer;
}

// Each test registers FourCCs of its own: the registry lives as long as the process.
std::uint32_t CustomFourCC(char inFirst, std::uint32_t inSerial) {
    // The first character lands in the least significant byte, where the lookup tells custom names
    // apart, and the serial fills the upper three. CustomFourCC('@', 0x010203) gives 0x01020340.
    // The mask drops serial bits above 24, so two serials that differ only there would give the
    // same FourCC.
    return static_cast<unsigned char>(inFirst) | (inSerial & 0xFFFFFFu) << 8;
}

}  // namespace

// Pins the bit layout in both directions, first by writing one field at a time and then by
// decoding whole words. The shifts and widths in the table adjoin without gaps from bit 0 to bit
// 19, and mReserved takes the remaining twelve bits.
TEST(PixelFormat, PropertyFieldsLieAtTheirBitsLeastSignificantFirst) {
    EXPECT_EQ(PixelFormatProperties(), kPixelFormatProperties_Invalid);
    EXPECT_EQ(PixelFormatProperties().GetWord(), 0x3C000u);

    // A bit-field has no address and no pointer to member, so each row carries a captureless
    // lambda that converts to a plain function pointer and does the assignment.
    struct Case { const char* name; int shift; std::uint32_t max; void (*set)(PixelFormatProperties&, std::uint32_t); };
    const Case cases[] = {
        {"mIsYUV", 0, 1, [](PixelFormatProperties& q, std::uint32_t v) { q.mIsYUV = v & 1u; }},
        {"mDepth", 1, 7, [](PixelFormatProperties& q, std::uint32_t v) { q.mDepth = v & 7u; }},
        {"mIsFloat", 4, 1, [](PixelFormatProperties& q, std::uint32_t v) { q.mIsFloat = v & 1u; }},
        {"mIs709", 5, 1, [](PixelFormatProperties& q, std::uint32_t v) { q.mIs709 = v & 1u; }},
        {"mIsVideoRange", 6, 1, [](PixelFormatProperties& q, std::uint32_t v) { q.mIsVideoRange = v & 1u; }},
        {"mAlpha", 7, 7, [](PixelFormatProperties& q, std::uint32_t v) { q.mAlpha = v & 7u; }},
        {"mSampling", 10, 3, [](PixelFormatProperties& q, std::uint32_t v) { q.mSampling = v & 3u; }},
        {"mIsReversed", 12, 1, [](PixelFormatProperties& q, std::uint32_t v) { q.mIsReversed = v & 1u; }},
        {"mIsLinear", 13, 1, [](PixelFormatProperties& q, std::uint32_t v) { q.mIsLinear = v & 1u; }},
        {"mFixedFormat", 14, 15, [](PixelFormatProperties& q, std::uint32_t v) { q.mFixedFormat = v & 15u; }},
        {"mValidity", 18, 3, [](PixelFormatProperties& q, std::uint32_t v) { q.mValidity = v & 3u; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from zero rather than from the default word, whose 0x3C000 would show up in the
        // comparison for every field but mFixedFormat.
        PixelFormatProperties q(0);
        c.set(q, c.max);
        // Filling the field shows its width and position and that no neighbour is touched: mDepth
        // gives 7 << 1 = 0xE.
        EXPECT_EQ(q.GetWord(), c.max << c.shift);
        // Writing 1 over the full field must clear its other bits, so mDepth goes from 0xE to 0x2.
        c.set(q, 1);
        EXPECT_EQ(q.GetWord(), 1u << c.shift);
    }

    // Word → fields → word, reserved bits included, agrees between compile time and run time.
    constexpr PixelFormatProperties kDecoded(0xFFF7BFFFu ^ 0x5A5A5u);
    // The value works out to 0xFFF21A5A, which has all twelve reserved bits set, mSampling 2 and
    // mIsLinear 0. The static_assert forces the round trip to be evaluated at compile time.
    static_assert(kDecoded.GetWord() == (0xFFF7BFFFu ^ 0x5A5A5u));
    // The fixed seed gives the same thousand words on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t word = static_cast<std::uint32_t>(random());
        const PixelFormatProperties q(word);
        EXPECT_EQ(q.GetWord(), word);
        EXPECT_EQ(q.mDepth, (word >> 1) & 7u);
        EXPECT_EQ(q.mAlpha, (word >> 7) & 7u);
        EXPECT_EQ(q.mFixedFormat, (word >> 14) & 15u);
        EXPECT_EQ(q.mValidity, (word >> 18) & 3u);
        // Bits 20 to 31 must survive decoding, since equality with a table word depends on them
        // too.
        EXPECT_EQ(q.mReserved, word >> 20);
    }
    const PixelFormatProperties runtime(kDecoded.GetWord());
    EXPECT_EQ(runtime.mIsLinear, kDecoded.mIsLinear);
    EXPECT_EQ(runtime.mSampling, kDecoded.mSampling);
}

// Covers each value the four-bit field can hold: 0 is uncompressed, 1 to 8 are DV, 9 to 12 planar
// 4:2:0, 13 and 14 unused, and 15 unknown compressed.
TEST(PixelFormat, FixedFormatCodesAreClassifiedOnce) {
    const PixelFormatFixedKind expected[16] = {
        kPixelFormatFixedKind_Uncompressed, kPixelFormatFixedKind_DV,        kPixelFormatFixedKind_DV,
        kPixelFormatFixedKind_DV,           kPixelFormatFixedKind_DV,        kPixelFormatFixedKind_DV,
        kPixelFormatFixedKind_DV,           kPixelFormatFixedKind_DV,        kPixelFormatFixedKind_DV,
        kPixelFormatFixedKind_Planar420,    kPixelFormatFixedKind_Planar420, kPixelFormatFixedKind_Planar420,
        kPixelFormatFixedKind_Planar420,    kPixelFormatFixedKind_Unused,    kPixelFormatFixedKind_Unused,
        kPixelFormatFixedKind_UnknownCompressed,
    };
    for (std::uint32_t code = 0; code < 16; ++code) EXPECT_EQ(ClassifyFixedFormat(code), expected[code]) << code;
    // The argument is a full 32-bit number, so values beyond the field's range need a defined
    // answer as well and must not index past a sixteen-entry table.
    EXPECT_EQ(ClassifyFixedFormat(16), kPixelFormatFixedKind_Unused);
    EXPECT_EQ(ClassifyFixedFormat(0xFFFFFFFFu), kPixelFormatFixedKind_Unused);

    // The named codes and values are those the table's formats carry.
    EXPECT_EQ(kPixelFormat_PAL_DV100_720p.mProperties.mFixedFormat, kPixelFormatFixedFormat_PALDV100_720p);
    EXPECT_EQ(kPixelFormat_NTSCDV50.mProperties.mFixedFormat, kPixelFormatFixedFormat_NTSCDV50);
    EXPECT_EQ(kPixelFormat_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_601.mProperties.mFixedFormat,
              kPixelFormatFixedFormat_MPEG4FieldPlanar);
    EXPECT_EQ(kPixelFormat_NTSCDV25.mProperties.mSampling, kPixelFormatSampling_DV);
    EXPECT_EQ(kPixelFormat_BGRP_4444_15u.mProperties.mAlpha, kPixelFormatAlpha_Premultiplied);
    EXPECT_EQ(kPixelFormat_BGRP_4444_15u.mProperties.mDepth, kPixelFormatDepth_15);
    EXPECT_EQ(kPixelFormatProperties_Any.mValidity, kPixelFormatValidity_Any);
    EXPECT_EQ(kPixelFormatProperties_Invalid.mFixedFormat, kPixelFormatFixedFormat_UnknownCompressed);
}

// The order is part of what is tested: the name list is matched to this table by index, and the
// positions below catch a row that was inserted, removed or moved.
TEST(PixelFormat, TableHoldsTheSeventyFourKnownFormatsInOrder) {
    const PixelFormat* begin = AllPixelFormatsBegin();
    const PixelFormat* end = AllPixelFormatsEnd();
    // Fatal on mismatch, because the fixed indices below would read outside a shorter table.
    ASSERT_EQ(end - begin, 74);
    EXPECT_EQ(begin[0], kPixelFormat_VUYA_4444_8u);
    EXPECT_EQ(begin[15], kPixelFormat_BGRA_4444_8u);
    EXPECT_EQ(begin[39], kPixelFormat_RGB_444_10u);
    EXPECT_EQ(begin[48], kPixelFormat_V210_422_10u);
    EXPECT_EQ(begin[50], kPixelFormat_NTSCDV25);
    EXPECT_EQ(end[-1], kPixelFormat_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709_FullRange);

    // insert().second is false for a duplicate. Unique FourCCs make the lookup by name
    // unambiguous, and unique words do the same for the lookup by properties; two rows sharing a
    // word could not both survive the round trip.
    std::set<std::uint32_t> fourCCs, words;
    for (const PixelFormat* f = begin; f != end; ++f) {
        SCOPED_TRACE(Hex(f->mFourCC));
        EXPECT_EQ(f->mProperties.mValidity, 1u);
        EXPECT_TRUE(fourCCs.insert(f->mFourCC).second);
        EXPECT_TRUE(words.insert(f->mProperties.GetWord()).second);
        // Both round trips.
        EXPECT_EQ(LookupPropertiesForName(Name(f->mFourCC)), f->mProperties);
        // GuessNameForProperties takes only the word, so this holds only while each row's whole
        // word, not just some of its fields, differs from the others.
        EXPECT_EQ(static_cast<std::uint32_t>(GuessNameForProperties(f->mProperties)), f->mFourCC);
    }
    // The two sentinel formats are handled outside the table, so walking it never yields "any" or
    // "invalid".
    EXPECT_EQ(fourCCs.count(kPixelFormat_Any.mFourCC) + fourCCs.count(kPixelFormat_Invalid.mFourCC), 0u);
}

TEST(PixelFormat, NamesFollowTheTableRowByRow) {
    const std::span<const KnownPixelFormatName> names = KnownPixelFormatNames();
    // Fatal on mismatch, because the loop uses the same index for both sequences. A format added
    // to the table needs its name at the same position.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(AllPixelFormatsEnd() - AllPixelFormatsBegin()));
    std::set<std::string_view> unique;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].mName);
        EXPECT_EQ(names[i].mFormat, AllPixelFormatsBegin()[i]);
        EXPECT_TRUE(unique.insert(names[i].mName).second);
        // The text is the FourCC's four bytes, the first in the least significant byte.
        ASSERT_EQ(names[i].mFourCCText.size(), 4u);
        std::uint32_t fourCC = 0;
        // The unsigned counter is tested before it is decremented, so the body sees 3, 2, 1, 0 and
        // stops without wrapping. For "bgra" the value grows from 0x61 through 0x6172 and 0x617267
        // to 0x61726762. The cast keeps a character above 127 from being sign-extended.
        for (std::size_t c = 4; c-- > 0;) fourCC = fourCC << 8 | static_cast<unsigned char>(names[i].mFourCCText[c]);
        EXPECT_EQ(fourCC, names[i].mFormat.mFourCC);
    }
    EXPECT_EQ(names[15].mName, "BGRA_4444_8u");
    EXPECT_EQ(names[15].mFourCCText, "bgra");
    EXPECT_EQ(names.back().mName, "YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709_FullRange");
}

// A guess needs the whole word to equal a table word. Validity 2 is answered first with name 0,
// whatever the other bits hold, and anything else without a match gives 0x66646162, "badf".
TEST(PixelFormat, GuessNameForPropertiesFindsOnlyTableFormats) {
    // Both copies differ from a real format in one field only, giving 0x7C080 and 0xC0080, so a
    // match that ignored mFixedFormat or mValidity would wrongly return "bgra".
    PixelFormatProperties fixed15 = kPixelFormat_BGRA_4444_8u.mProperties;
    fixed15.mFixedFormat = 15;
    PixelFormatProperties validity3 = kPixelFormat_BGRA_4444_8u.mProperties;
    validity3.mValidity = 3;
    // 0xBC000 is 2 << 18 plus 15 << 14. Setting mAlpha to 1 makes it 0xBC080, which must still
    // count as "any".
    PixelFormatProperties anyWithBits(0xBC000);
    anyWithBits.mAlpha = 1;
    struct Case { std::uint32_t word; std::uint32_t name; };
    const Case cases[] = {
        {0xBC000, 0},                        {anyWithBits.GetWord(), 0},  // validity 2: any format
        {0x3C000, 0x66646162},               {0x00000, 0x66646162},       // validity 0
        {0x40080, 0x61726762},               {0x40081, 0x66646162},       // "bgra"; no such format
        {fixed15.GetWord(), 0x66646162},     {validity3.GetWord(), 0x66646162},
        {0x40080 | 0x100000, 0x66646162},    // a reserved bit set
        {0x68C41, 0x32317679},               // "yv12"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.word));
        EXPECT_EQ(static_cast<std::uint32_t>(GuessNameForProperties(PixelFormatProperties(c.word))), c.name);
    }
}

// Name 0 gives the "any" word 0xBC000; a name that is neither in the table nor registered gives
// 0x3C000. Matching is case-sensitive, and the lookup reports an unknown name through its result,
// not through an error.
TEST(PixelFormat, LookupOfUnknownNamesGivesInvalidProperties) {
    struct Case { std::uint32_t name; std::uint32_t word; };
    const Case cases[] = {
        {0, 0xBC000},           {0x66646162, 0x3C000},  // any, "badf"
        {0x63626140, 0x3C000},  // "@abc": custom, never registered
        {0x63626100, 0x3C000},  // unknown, not custom
        {0x41524742, 0x3C000},  // "BGRA" is no table FourCC
        {0x61726762, 0x40080},  // "bgra"
        {0x30313276, 0x40443},  // "v210"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.name));
        EXPECT_EQ(LookupPropertiesForName(Name(c.name)).GetWord(), c.word);
    }
}

// The registry serves lookups by name only, and only for FourCCs whose first character is '_' or
// '@'. Guessing a name from properties stays with the fixed table.
TEST(PixelFormat, RegisteredCustomFormatsAreLookedUpButNeverGuessed) {
    const std::uint32_t underscore = 0x7A79785F;  // "_xyz"
    const std::uint32_t at = CustomFourCC('@', 0x010203);
    RegisterCustomPixelFormatProperties(underscore, PixelFormatProperties(0x40080));
    EXPECT_EQ(LookupPropertiesForName(Name(underscore)).GetWord(), 0x40080u);
    RegisterCustomPixelFormatProperties(underscore, PixelFormatProperties(0x40100));  // replaces
    EXPECT_EQ(LookupPropertiesForName(Name(underscore)).GetWord(), 0x40100u);
    // The word 0x40100 belongs both to the custom entry and to a table format, and the answer is
    // the table's "bgrp".
    EXPECT_EQ(static_cast<std::uint32_t>(GuessNameForProperties(PixelFormatProperties(0x40100))), 0x70726762u);

    // A custom format with properties no table format has is still not guessed.
    RegisterCustomPixelFormatProperties(at, PixelFormatProperties(0x40081));
    EXPECT_EQ(LookupPropertiesForName(Name(at)).GetWord(), 0x40081u);
    EXPECT_EQ(static_cast<std::uint32_t>(GuessNameForProperties(PixelFormatProperties(0x40081))), 0x66646162u);

    // Invalid properties read back like an unregistered name.
    RegisterCustomPixelFormatProperties(at, kPixelFormatProperties_Invalid);
    // A caller therefore cannot tell from the result whether a name was never registered or was
    // registered as invalid.
    EXPECT_EQ(LookupPropertiesForName(Name(at)), kPixelFormatProperties_Invalid);

    // Non-custom FourCCs are stored but never read back, table FourCCs included.
    RegisterCustomPixelFormatProperties(0x64636261, PixelFormatProperties(0x40080));  // "abcd"
    EXPECT_EQ(LookupPropertiesForName(Name(0x64636261)).GetWord(), 0x3C000u);
    RegisterCustomPixelFormatProperties(kPixelFormat_BGRA_4444_8u.mFourCC, PixelFormatProperties(0x40100));
    // The table wins over the stored 0x40100, so registering a known FourCC cannot change what a
    // built-in format means.
    EXPECT_EQ(LookupPropertiesForName(Name(kPixelFormat_BGRA_4444_8u.mFourCC)).GetWord(), 0x40080u);
    RegisterCustomPixelFormatProperties(0, PixelFormatProperties(0x40100));
    EXPECT_EQ(LookupPropertiesForName(Name(0)), kPixelFormatProperties_Any);
}

// Injects an allocation failure into the registration of a new entry, then checks the three things
// a caller relies on afterwards: the name is still unknown, existing entries can still be
// replaced, and the lock is free.
TEST(PixelFormat, FailedRegistrationLeavesTheRegistryUnchangedAndUnlocked) {
    const std::uint32_t fresh = CustomFourCC('_', 0xFA11ED);
    const std::uint32_t existing = CustomFourCC('_', 0xE81571);
    // Registered before any failure is armed, so that there is an entry to replace later.
    RegisterCustomPixelFormatProperties(existing, PixelFormatProperties(0x40080));

    // A countdown of 1 makes the next allocation from this allocator throw. The setting is shared
    // state, so it is put back to 0 before the registry is used normally again.
    kivcore::utility::SmallBlockAllocator::SetFailureCountdown(1);
    EXPECT_THROW(RegisterCustomPixelFormatProperties(fresh, PixelFormatProperties(0x40180)), std::bad_alloc);
    kivcore::utility::SmallBlockAllocator::SetFailureCountdown(0);
    EXPECT_EQ(LookupPropertiesForName(Name(fresh)), kPixelFormatProperties_Invalid);  // no half-made entry

    // Replacing an entry allocates nothing, so it cannot fail.
    kivcore::utility::SmallBlockAllocator::SetFailureCountdown(1);
    RegisterCustomPixelFormatProperties(existing, PixelFormatProperties(0x40100));
    kivcore::utility::SmallBlockAllocator::SetFailureCountdown(0);
    EXPECT_EQ(LookupPropertiesForName(Name(existing)).GetWord(), 0x40100u);

    // The mutex was released: this thread and another can take it again (a leaked non-recursive lock
    // would deadlock here).
    RegisterCustomPixelFormatProperties(fresh, PixelFormatProperties(0x40180));
    std::thread other([&] { EXPECT_EQ(LookupPropertiesForName(Name(fresh)).GetWord(), 0x40180u); });
    // The lambda captures fresh by reference, so the thread has to finish before this scope ends.
    other.join();
}

// Six threads register 300 names each while also reading the table and fighting over one shared
// entry. The first loop checks each result at once, and the last one checks that no entry was lost
// once all the threads are done.
TEST(PixelFormat, RegistryServesManyThreadsAtOnce) {
    constexpr int kThreads = 6;
    constexpr std::uint32_t kPerThread = 300;
    // Its serial starts with hex digit 5 while the per-thread serials start with 7, so the shared
    // entry never collides with a thread's own names.
    const std::uint32_t shared = CustomFourCC('@', 0x5A5ED0);
    std::atomic<bool> go{false};
    // Threads only count mismatches; the count is asserted on the main thread after the joins.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while earlier threads run.
        // The rest is captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            const char first = t % 2 == 0 ? '_' : '@';
            for (std::uint32_t i = 0; i < kPerThread; ++i) {
                // The thread number sits above the low 12 bits, and i stays below 300, so the
                // parts never overlap. Thread 3 with i = 299 gets serial 0x70312B and, being odd,
                // FourCC 0x70312B40.
                const std::uint32_t fourCC = CustomFourCC(first, 0x700000u | static_cast<std::uint32_t>(t) << 12 | i);
                // The index wraps at the table's 74 entries, so 300 registrations go through every
                // known format four times and the first four once more.
                const PixelFormat& known = AllPixelFormatsBegin()[i % 74];
                RegisterCustomPixelFormatProperties(fourCC, known.mProperties);
                // A registration is visible as soon as it returns.
                if (LookupPropertiesForName(Name(fourCC)) != known.mProperties) ++failures;
                // Table lookups run beside the registrations, without the registry.
                if (LookupPropertiesForName(Name(known.mFourCC)) != known.mProperties) ++failures;
                // Every thread keeps overwriting one entry; any read sees one whole registered word.
                RegisterCustomPixelFormatProperties(shared, PixelFormatProperties(0x40000u | (i & 1u) << 7));
                // The value may come from another thread, so either registered word is acceptable:
                // 0x40000 for even i and 0x40080 for odd. The invalid word 0x3C000 is not, because
                // this thread has already stored an entry.
                const std::uint32_t seen = LookupPropertiesForName(Name(shared)).GetWord();
                if (seen != 0x40000u && seen != 0x40080u) ++failures;
            }
        });
    }
    // Releases the waiting threads together, so that their registrations overlap instead of
    // running one after another as each thread is created.
    go = true;
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
    // Rebuilds the same FourCCs and reads back all 1800 entries, which catches one that was right
    // when written but was lost or overwritten by later insertions from other threads.
    for (int t = 0; t < kThreads; ++t) {
        const char first = t % 2 == 0 ? '_' : '@';
        for (std::uint32_t i = 0; i < kPerThread; ++i) {
            const std::uint32_t fourCC = CustomFourCC(first, 0x700000u | static_cast<std::uint32_t>(t) << 12 | i);
            ASSERT_EQ(LookupPropertiesForName(Name(fourCC)), AllPixelFormatsBegin()[i % 74].mProperties);
        }
    }
}
