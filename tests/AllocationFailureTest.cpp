// Allocation failures: every call that builds its result locally and moves it into the caller's
// container or object at the end (layout matching and remapping, label replacement, the conversion
// matrices, the layout catalogue, AudioFormat, ChannelMap, the custom pixel-format registry) is made
// to fail at each of its allocations in turn, and the caller's state must then be exactly as it was.
// The address-sanitizer build runs the same sweeps and reports anything a failed call leaked.
//
// Two allocators are failed, one after the other: the core library's small-block allocator through
// its test countdown, and the global operator new (replaced below), behind anything that uses the
// ordinary heap and behind the small-block allocator's own large blocks.
#include <kivmediatypes/kivmediatypes.h>

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace kivmediatypes;
using audio_test::Layout;
using audio_test::Text;
using kivcore::utility::SmallBlockAllocator;

namespace {

// The countdown of the global operator new: the n-th allocation of this thread from now throws.
thread_local std::size_t tHeapFailureCountdown = 0;

}  // namespace

// The replacements stay out of line: inlined, the compiler would see blocks from operator new reach
// free() and warn of a mismatch that is none (both sides are these functions).
[[gnu::noinline]] void* operator new(std::size_t inBytes) {
    if (tHeapFailureCountdown != 0 && --tHeapFailureCountdown == 0) throw std::bad_alloc();
    if (void* block = std::malloc(inBytes == 0 ? 1 : inBytes)) return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t inBytes) { return ::operator new(inBytes); }
[[gnu::noinline]] void operator delete(void* inBlock) noexcept { std::free(inBlock); }
[[gnu::noinline]] void operator delete[](void* inBlock) noexcept { std::free(inBlock); }
[[gnu::noinline]] void operator delete(void* inBlock, std::size_t) noexcept { std::free(inBlock); }
[[gnu::noinline]] void operator delete[](void* inBlock, std::size_t) noexcept { std::free(inBlock); }

namespace {

constexpr std::uint32_t kExistingFourCC = 0x0E81575F;  // "_" first: a custom format, registered by the fixture

// A custom FourCC not registered before, a new one for every state.
std::uint32_t FreshFourCC() {
    static std::uint32_t sSerial = 0xA11ED0;
    return 0x5Fu | ++sSerial << 8;
}

// Everything a call may change, holding content that no call below produces, so that a call that
// changed it half-way, emptied it or completed it would show.
struct CallerState {
    AudioChannelLayout layout = Layout("Pl Pr Ts");
    ChannelIndexList mapping = {9, 8};
    ChannelConversionMatrix matrix = ChannelConversionMatrix(2, SmallBlockAllocator::vector<double>(5, 0.25));
    bool answer = false;
    AudioFormat format;
    ChannelMap map = ChannelMap::CreateDefaultChannelMap(6);
    std::uint32_t fresh = FreshFourCC();

    CallerState() {
        format = AudioFormat::CreateAudioFormat(Layout("Lw Rw Cs"), 44100);
        format.SetSampleType(kAudioSampleType_16Bit);
        map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_LowFrequency, 9);
        // Lists at full capacity (a copy's), so that a call adding an entry must grow them.
        ChannelMap exact(map);
        map = std::move(exact);
        RegisterCustomPixelFormatProperties(kExistingFourCC, PixelFormatProperties(0x40080));
    }

    // All of it as text. The map is read through both of its lists, a little past their ends, so that
    // lists of different lengths would show too.
    std::string Describe() const {
        std::ostringstream out;
        out << "layout [" << Text(layout) << "] mapping [";
        for (const std::uint64_t i : mapping) out << i << ' ';
        out << "] matrix [";
        for (const auto& row : matrix) {
            for (const double c : row) out << c << ' ';
            out << "; ";
        }
        out << "] answer " << answer << " format " << format.GetSampleRate() << ' ' << format.GetSampleType() << " ["
            << Text(format.GetChannelLayout()) << "] map " << map.GetNumberOfChannels() << " [";
        for (int k = 0; k < map.GetNumberOfChannels() + 3; ++k) out << map[k] << ':' << Text(map.GetChannelLayout(k)) << ", ";
        out << "] registry " << LookupPropertiesForName(PixelFormatName(fresh)).GetWord() << ' '
            << LookupPropertiesForName(PixelFormatName(kExistingFourCC)).GetWord();
        return out.str();
    }
};

using Call = std::function<void(CallerState&)>;

struct Case {
    std::string mName;
    Call mCall;
};

std::ostream& operator<<(std::ostream& ioStream, const Case& inCase) { return ioStream << inCase.mName; }

enum class Allocator { kSmallBlock, kHeap };

void Arm(Allocator inAllocator, std::size_t inCount) {
    if (inAllocator == Allocator::kSmallBlock) SmallBlockAllocator::SetFailureCountdown(inCount);
    else tHeapFailureCountdown = inCount;
}

// Fails the first, second, ... allocation of the call until it succeeds; after each failure the state
// must be as it was. Returns the number of allocations failed.
std::size_t FailEachAllocation(const Case& inCase, CallerState& ioState, Allocator inAllocator) {
    constexpr std::size_t kGiveUp = 10000;
    const std::string before = ioState.Describe();
    for (std::size_t n = 1; n < kGiveUp; ++n) {
        bool failed = false;
        Arm(inAllocator, n);
        try {
            inCase.mCall(ioState);
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        Arm(inAllocator, 0);
        if (!failed) {
            // It ran to the end: now the state shows its result.
            EXPECT_NE(ioState.Describe(), before) << "the call changes nothing, so the sweep shows nothing";
            return n - 1;
        }
        const std::string after = ioState.Describe();
        EXPECT_EQ(after, before) << "allocation " << n << " failed";
        if (after != before) return n;
    }
    ADD_FAILURE() << "still failing after " << kGiveUp << " allocations";
    return kGiveUp;
}

class AllocationFailure : public testing::TestWithParam<Case> {};

TEST_P(AllocationFailure, LeavesTheCallersStateAsItWas) {
    CallerState smallBlock;
    const std::size_t failed = FailEachAllocation(GetParam(), smallBlock, Allocator::kSmallBlock);
    EXPECT_GT(failed, 0u) << "the call allocates from the small-block allocator";

    CallerState heap;
    FailEachAllocation(GetParam(), heap, Allocator::kHeap);
    // Both sweeps end with the same, complete call.
    EXPECT_EQ(heap.Describe(), smallBlock.Describe());
}

// A layout of more channels than matching sorts on the stack.
AudioChannelLayout ManyChannels() {
    AudioChannelLayout layout = Layout("L R C LFE Ls Rs Lc Rc Cs Lsd Rsd Ts Vhl Vhc Vhr Tbl Tbc Tbr Lw Rw");
    for (int i = 0; i < 20; ++i) layout.push_back({kAudioChannelLabel_Discrete});
    return layout;
}

std::vector<Case> Cases() {
    std::vector<Case> cases = {
        {"ContainsSameChannelsIgnoreOrder_ManyChannels",
         [](CallerState& s) {
             const AudioChannelLayout a = ManyChannels();
             AudioChannelLayout b = a;
             std::swap(b.front(), b.back());
             s.answer = ContainsSameChannelsIgnoreOrder(a, b);
         }},
        {"RemapChannelOrdering",
         [](CallerState& s) { RemapChannelOrdering(CreateBroadcast51ChannelLayout(), CreateLegacy51ChannelLayout(), s.mapping); }},
        {"ReplaceDiscreteLabelsWithDestinationLayoutLabels",
         [](CallerState& s) { ReplaceDiscreteLabelsWithDestinationLayoutLabels(Layout("* * * L"), Layout("L R C"), s.layout); }},
        {"ComputeChannelConversionMatrix_ByLabel",
         [](CallerState& s) { ComputeChannelConversionMatrix(CreateBroadcast51ChannelLayout(), Create7_1ItuChannelLayout(), s.matrix); }},
        {"ComputeChannelConversionMatrix_Identity",
         [](CallerState& s) { ComputeChannelConversionMatrix(Layout("* * *"), Layout("* * * *"), s.matrix); }},
        {"ComputeChannelConversionMatrix_Average",
         [](CallerState& s) { ComputeChannelConversionMatrix(CreateBroadcast51ChannelLayout(), Layout("*"), s.matrix); }},
        {"CreateIdentityChannelConversionMatrix",
         [](CallerState& s) { CreateIdentityChannelConversionMatrix(3, 4, s.matrix); }},
        {"CreateMultichannelLayout", [](CallerState& s) { s.layout = CreateMultichannelLayout(5); }},
        {"CreateMultichannelLayoutWithDefaultLabels",
         [](CallerState& s) { s.layout = CreateMultichannelLayoutWithDefaultLabels(8); }},

        {"AudioFormat_CreateDefaultAudioFormat",
         [](CallerState& s) { s.format = AudioFormat::CreateDefaultAudioFormat(6, 48000); }},
        {"AudioFormat_CreateAudioFormat",
         [](CallerState& s) { s.format = AudioFormat::CreateAudioFormat(CreateStereoChannelLayout(), 96000); }},
        {"AudioFormat_CopyAssignment",
         [](CallerState& s) {
             const AudioFormat other = AudioFormat::CreateDefaultAudioFormat(8, 48000);
             s.format = other;
         }},
        {"AudioFormat_SetChannelLayout",
         [](CallerState& s) { s.format.SetChannelLayout(CreateBroadcast51ChannelLayout()); }},
        {"AudioFormat_GetChannelLayout", [](CallerState& s) { s.format.GetChannelLayout(s.layout); }},

        {"ChannelMap_FromCount", [](CallerState& s) { s.map = ChannelMap(40); }},
        {"ChannelMap_FromLayout", [](CallerState& s) { s.map = ChannelMap(CreateQuadraphonicChannelLayout()); }},
        {"ChannelMap_CreateDefaultChannelMap", [](CallerState& s) { s.map = ChannelMap::CreateDefaultChannelMap(8); }},
        {"ChannelMap_CopyAssignment",
         [](CallerState& s) {
             const ChannelMap other = ChannelMap::CreateDefaultChannelMap(12);
             s.map = other;
         }},
        {"ChannelMap_SetChannelLayout",
         [](CallerState& s) {
             AudioChannelLayout layout = Layout("Vhl Vhr Vhc Ts");
             s.map.SetChannelLayout(1, layout);
         }},
        {"ChannelMap_AddChannel",
         [](CallerState& s) {
             AudioChannelLayout layout = Layout("Lt Rt");
             s.map.AddChannel(layout, 3);
         }},
        {"ChannelMap_MoveLabelToNewEntry",
         [](CallerState& s) { s.map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_BackCenter, 7); }},
        {"ChannelMap_MoveLabelIntoEntry",
         [](CallerState& s) { s.map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter, 0); }},

        {"RegisterCustomPixelFormatProperties",
         [](CallerState& s) { RegisterCustomPixelFormatProperties(s.fresh, PixelFormatProperties(0x40180)); }},
    };
    // Every factory of the catalogue.
#define KIVMT_FACTORY_CASE(inName, inLabels) cases.push_back({#inName, [](CallerState& s) { s.layout = inName(); }});
    KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(KIVMT_FACTORY_CASE)
#undef KIVMT_FACTORY_CASE
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryCall, AllocationFailure, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& inInfo) { return inInfo.param.mName; });

}  // namespace
