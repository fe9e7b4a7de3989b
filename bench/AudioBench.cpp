// Audio layouts: conversion matrices, remapping, layout matching, and FFmpeg's layout strings read here
// beside av_channel_layout_from_string. When libswresample is present,
// FFmpeg's matrix builder runs in the same binary on the same layout pairs as the nearest comparable
// work (its coefficients differ by design: it applies centre, surround and LFE mix levels).
#include <kivmediatypes/kivmediatypes.h>

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#ifdef KIVMT_BENCH_WITH_LIBAVUTIL
extern "C" {
#include <libavutil/channel_layout.h>
}
#endif
#ifdef KIVMT_BENCH_WITH_LIBSWRESAMPLE
extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}
#endif

namespace {

using namespace kivmediatypes;

// A row holds factory functions instead of finished layouts, so nothing is built during static
// initialisation and each benchmark calls them before its timed loop. The two masks describe the
// same pair to FFmpeg and exist only in builds with libswresample, so rows fill them through
// KIVMT_MASKS and not directly.
struct LayoutPair {
    const char* name;
    AudioChannelLayout (*source)();
    AudioChannelLayout (*destination)();
#ifdef KIVMT_BENCH_WITH_LIBSWRESAMPLE
    std::uint64_t sourceMask;
    std::uint64_t destinationMask;
#endif
};

// L R C LFE Ls Rs Lsd Rsd Vhl Vhr Tbl Tbr: 7.1 with four heights, in FFmpeg's native channel order.
AudioChannelLayout Create7_1_4Layout() {
    // These twelve labels follow the ascending bit order of the speakers in k7_1_4Mask, which is
    // how FFmpeg orders a native layout. Keep the two in step, or the 7.1.4 pair no longer
    // describes the same layout to both libraries.
    return {{kAudioChannelLabel_FrontLeft},   {kAudioChannelLabel_FrontRight},   {kAudioChannelLabel_FrontCenter},
            {kAudioChannelLabel_LowFrequency}, {kAudioChannelLabel_BackLeft},     {kAudioChannelLabel_BackRight},
            {kAudioChannelLabel_SideLeft},     {kAudioChannelLabel_SideRight},    {kAudioChannelLabel_TopFrontLeft},
            {kAudioChannelLabel_TopFrontRight}, {kAudioChannelLabel_TopBackLeft}, {kAudioChannelLabel_TopBackRight}};
}

#ifdef KIVMT_BENCH_WITH_LIBSWRESAMPLE
// The leading comma belongs to the expansion, so a row reads as three initialisers plus an
// optional two.
#  define KIVMT_MASKS(inSource, inDestination) , inSource, inDestination
// The eight speakers of 7.1 and four top speakers make 12 set bits, one for each label in
// Create7_1_4Layout.
constexpr std::uint64_t k7_1_4Mask =
    AV_CH_LAYOUT_7POINT1 | AV_CH_TOP_FRONT_LEFT | AV_CH_TOP_FRONT_RIGHT | AV_CH_TOP_BACK_LEFT | AV_CH_TOP_BACK_RIGHT;
#else
// The arguments are dropped unread here, so the AV_ names and k7_1_4Mask need no declaration in
// this build.
#  define KIVMT_MASKS(inSource, inDestination)
#endif

// Our 5.1 places Ls and Rs at the back, as FFmpeg's 5.1(back); the digital-cinema source has 8
// labelled and 8 discrete channels, FFmpeg's nearest 16-channel layout is hexadecagonal.
const LayoutPair kPairs[] = {
    {"stereo->5.1", CreateStereoChannelLayout, CreateBroadcast51ChannelLayout KIVMT_MASKS(AV_CH_LAYOUT_STEREO, AV_CH_LAYOUT_5POINT1_BACK)},
    {"5.1->stereo", CreateBroadcast51ChannelLayout, CreateStereoChannelLayout KIVMT_MASKS(AV_CH_LAYOUT_5POINT1_BACK, AV_CH_LAYOUT_STEREO)},
    {"7.1.4->5.1", Create7_1_4Layout, CreateBroadcast51ChannelLayout KIVMT_MASKS(k7_1_4Mask, AV_CH_LAYOUT_5POINT1_BACK)},
    {"cinema16->stereo", CreateSMPTEDigitalCinema8Channel, CreateStereoChannelLayout KIVMT_MASKS(AV_CH_LAYOUT_HEXADECAGONAL, AV_CH_LAYOUT_STEREO)},
};

// Both layouts and the matrix are made before the loop, which leaves only the computation in the
// measured time. One matrix object serves all iterations, so any storage it retains can be used
// again.
void BM_ComputeChannelConversionMatrix(benchmark::State& state) {
    const LayoutPair& pair = kPairs[state.range(0)];
    const AudioChannelLayout source = pair.source(), destination = pair.destination();
    ChannelConversionMatrix matrix;
    state.SetLabel(pair.name);
    // Created after the layouts and the label so that their allocations stay out of the count. The
    // total is averaged over the iterations: a single allocation in the first of 1000 shows as
    // 0.001, not 0.
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        ComputeChannelConversionMatrix(source, destination, matrix);
        // Handing out the data pointer and then clobbering memory makes the compiler treat the
        // coefficients as read, so the writes cannot be dropped.
        benchmark::DoNotOptimize(matrix.data());
        benchmark::ClobberMemory();
    }
}
// The bounds are indices into kPairs and are not derived from its size. A row added there runs
// only once they are raised, here and in the other benchmarks that index the table.
BENCHMARK(BM_ComputeChannelConversionMatrix)->DenseRange(0, 3);

#ifdef KIVMT_BENCH_WITH_LIBSWRESAMPLE
// The current form of FFmpeg's builder, on AVChannelLayout.
void BM_FFmpeg_swr_build_matrix2(benchmark::State& state) {
    const LayoutPair& pair = kPairs[state.range(0)];
    // The level is process-wide and is not restored, so FFmpeg also stays quiet in benchmarks that
    // run later.
    av_log_set_level(AV_LOG_QUIET);
    AVChannelLayout source{}, destination{};
    // A layout made from a mask is in native order and owns no heap memory, so neither one needs
    // av_channel_layout_uninit.
    av_channel_layout_from_mask(&source, pair.sourceMask);
    av_channel_layout_from_mask(&destination, pair.destinationMask);
    // A 64-bit mask names at most 64 channels, so 64 x 64 coefficients hold any pair. Static
    // storage keeps these 4096 doubles off the stack.
    static double sMatrix[64 * 64];
    for (auto _ : state) {
        // Centre and surround are mixed at sqrt(1/2), about -3 dB, and LFE at 0.0, which leaves it
        // out. The stride is the source channel count: for 5.1->stereo it is 6, so the second
        // output's row starts at sMatrix[6].
        const int status = swr_build_matrix2(&source, &destination, M_SQRT1_2, M_SQRT1_2, 0.0, 1.0, 1.0, sMatrix,
                                             source.nb_channels, AV_MATRIX_ENCODING_NONE, nullptr);
        if (status < 0) {
            // SkipWithError only marks the run as failed; the loop has to be left explicitly.
            state.SkipWithError("swr_build_matrix2 failed");
            break;
        }
        benchmark::DoNotOptimize(sMatrix);
        benchmark::ClobberMemory();
    }
    state.SetLabel(pair.name);
}
BENCHMARK(BM_FFmpeg_swr_build_matrix2)->DenseRange(0, 3);

// The channel-mask form named swr_build_matrix (deprecated in FFmpeg 5.1, a wrapper of the above).
void BM_FFmpeg_swr_build_matrix(benchmark::State& state) {
    const LayoutPair& pair = kPairs[state.range(0)];
    av_log_set_level(AV_LOG_QUIET);
    // The number of set bits is the channel count, 6 for 5.1(back), which gives the same row step
    // as nb_channels in the AVChannelLayout form.
    const int stride = av_popcount64(pair.sourceMask);
    static double sMatrix[64 * 64];
    for (auto _ : state) {
#  pragma GCC diagnostic push
#  pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        // Levels, maximum and volume match the swr_build_matrix2 call, so the two timings differ
        // by the interface alone. The deprecation warning is off for this call only.
        const int status = swr_build_matrix(pair.sourceMask, pair.destinationMask, M_SQRT1_2, M_SQRT1_2, 0.0, 1.0, 1.0,
                                            sMatrix, stride, AV_MATRIX_ENCODING_NONE, nullptr);
#  pragma GCC diagnostic pop
        if (status < 0) {
            state.SkipWithError("swr_build_matrix failed");
            break;
        }
        benchmark::DoNotOptimize(sMatrix);
        benchmark::ClobberMemory();
    }
    state.SetLabel(pair.name);
}
BENCHMARK(BM_FFmpeg_swr_build_matrix)->DenseRange(0, 3);
#endif

// FFmpeg's layout strings: a name and a channel list.
const char* const kLayoutTexts[] = {"5.1(side)", "FL+FR+FC+LFE+BL+BR"};

// The result is created and destroyed in every iteration, so its whole lifetime is timed. The two
// texts are different layouts: the name puts the surrounds at the side, the list at the back.
void BM_ParseFFmpegChannelLayout(benchmark::State& state) {
    const char* text = kLayoutTexts[state.range(0)];
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        AudioLayoutParseResult result = ParseFFmpegChannelLayout(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(text);
}
BENCHMARK(BM_ParseFFmpegChannelLayout)->DenseRange(0, 1);

#ifdef KIVMT_BENCH_WITH_LIBAVUTIL
void BM_FFmpeg_av_channel_layout_from_string(benchmark::State& state) {
    const char* text = kLayoutTexts[state.range(0)];
    for (auto _ : state) {
        // A fresh zeroed layout for each parse, released again inside the loop, since a parsed
        // layout may own a channel map. The release is therefore part of the time, as the result's
        // destructor is in BM_ParseFFmpegChannelLayout.
        AVChannelLayout layout{};
        if (av_channel_layout_from_string(&layout, text) < 0) {
            state.SkipWithError("av_channel_layout_from_string failed");
            break;
        }
        benchmark::DoNotOptimize(layout);
        av_channel_layout_uninit(&layout);
    }
    state.SetLabel(text);
}
BENCHMARK(BM_FFmpeg_av_channel_layout_from_string)->DenseRange(0, 1);
#endif

// Runs over the same pairs as BM_ComputeChannelConversionMatrix, so the two can be compared row by
// row. The empty braces pass a default third argument, so only the default settings are measured.
void BM_ComputeDownmixMatrix(benchmark::State& state) {
    const LayoutPair& pair = kPairs[state.range(0)];
    const AudioChannelLayout source = pair.source(), destination = pair.destination();
    ChannelConversionMatrix matrix;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        ComputeDownmixMatrix(source, destination, {}, matrix);
        benchmark::DoNotOptimize(matrix.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(pair.name);
}
BENCHMARK(BM_ComputeDownmixMatrix)->DenseRange(0, 3);

// Argument 0 selects the legacy order and any other value the C-first one; the label repeats the
// same test and must change with it. The index list is reused across iterations.
void BM_RemapChannelOrdering(benchmark::State& state) {
    const AudioChannelLayout broadcast = CreateBroadcast51ChannelLayout();
    const AudioChannelLayout other = state.range(0) == 0 ? CreateLegacy51ChannelLayout() : Create_C_L_R_Ls_Rs_LFE_ChannelLayout();
    ChannelIndexList mapping;
    state.SetLabel(state.range(0) == 0 ? "5.1 broadcast->legacy" : "5.1 broadcast->C L R Ls Rs LFE");
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RemapChannelOrdering(broadcast, other, mapping));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RemapChannelOrdering)->DenseRange(0, 1);

// One pair that matches and one that does not, so both outcomes are timed. The layouts are built
// before the counter starts.
void BM_ContainsSameChannelsIgnoreOrder(benchmark::State& state) {
    const AudioChannelLayout broadcast = CreateBroadcast51ChannelLayout();
    const AudioChannelLayout other = state.range(0) == 0 ? CreateLegacy51ChannelLayout() : CreateHexagonalChannelLayout();
    state.SetLabel(state.range(0) == 0 ? "5.1 broadcast vs legacy (same)" : "5.1 vs hexagonal (different)");
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(ContainsSameChannelsIgnoreOrder(broadcast, other));
}
BENCHMARK(BM_ContainsSameChannelsIgnoreOrder)->DenseRange(0, 1);

// ChannelMap: building a default map, a label lookup, and a label moved between entries and back.
void BM_ChannelMapCreateDefault(benchmark::State& state) {
    const AllocationCounter allocations(state);
    // The returned map is a temporary, so each iteration pays for building and destroying it.
    // Sizes 6 and 16 show how that cost grows with the channel count.
    for (auto _ : state) benchmark::DoNotOptimize(ChannelMap::CreateDefaultChannelMap(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ChannelMapCreateDefault)->Arg(6)->Arg(16);

// The map is built once and only read. Each iteration makes two queries, so the reported time is
// their sum.
void BM_ChannelMapLookup(benchmark::State& state) {
    const ChannelMap map = ChannelMap::CreateDefaultChannelMap(16);
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.GetSourceChannelIndexForChannelLabel(kAudioChannelLabel_TopBackRight));
        benchmark::DoNotOptimize(map.GetNumberOfAssignments());
    }
}
BENCHMARK(BM_ChannelMapLookup);

// The map keeps its state between iterations, so the two moves have to undo each other: without
// the second, the label would already be on channel 0 from the next iteration on. The reported
// time covers both moves.
void BM_ChannelMapMoveLabel(benchmark::State& state) {
    ChannelMap map = ChannelMap::CreateDefaultChannelMap(16);
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter, 0);  // joins L's entry
        map.SetDeviceChannelIndexForChannelLabel(kAudioChannelLabel_FrontCenter, 2);  // a new entry at the end
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChannelMapMoveLabel);

}  // namespace
