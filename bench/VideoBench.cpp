// Video hot operations: conversion cost, nearest-format choice, name lookup and row bytes, each beside
// FFmpeg's nearest counterpart when libavutil is installed (same binary, same lists and widths).
//
// FFmpeg pairs: PixelConversionCost ↔ av_get_pix_fmt_loss; SelectNearestPixelFormat over 8 sources ×
// 8 targets ↔ av_find_best_pix_fmt_of_2 folded over the 8 targets for each of the 8 sources (what
// libavcodec's avcodec_find_best_pix_fmt_of_list does per source); UncompressedPixelFormatRowBytes ↔
// av_image_get_linesize. The FFmpeg formats are the closest it has to ours (it has no 8-bit VUYA, no
// v210 pixel format and no DV pixel formats; YUVA444P, Y210 and YUV411P stand in).
#include <kivmediatypes/kivmediatypes.h>

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

#ifdef KIVMT_BENCH_WITH_LIBAVUTIL
extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}
#endif

namespace {

using namespace kivmediatypes;

// Producers' and consumers' formats with nothing in common, so every choice runs the cost search.
constexpr std::array<PixelFormat, 8> kSources = {
    kPixelFormat_UYVY_422_8u, kPixelFormat_YUYV_422_8u,  kPixelFormat_V210_422_10u,  kPixelFormat_NTSCDV25,
    kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601, kPixelFormat_BGRA_4444_15u, kPixelFormat_RGB_444_10u,
    kPixelFormat_ARGB_4444_8u,
};
// Eight entries, like the other lists here, so that & 7 picks one without a bounds check. The
// order matters: kAVTargets names the nearest FFmpeg format at the same index, and changing one
// list means changing the other.
constexpr std::array<PixelFormat, 8> kTargets = {
    kPixelFormat_BGRA_4444_8u,    kPixelFormat_VUYA_4444_8u,     kPixelFormat_BGRA_4444_32f,
    kPixelFormat_VUYA_4444_32f,   kPixelFormat_BGRX_4444_8u,     kPixelFormat_VUYX_4444_8u_709,
    kPixelFormat_UYVY_422_32f,    kPixelFormat_XRGB_4444_8u,
};
// The odd widths and the width of 1 make formats that store pixels in groups round up, which the
// common even widths would not test. The FFmpeg row-size benchmark uses the same list.
constexpr std::array<int, 8> kWidths = {1920, 1921, 720, 721, 1280, 3840, 1, 4096};

void BM_PixelConversionCost(benchmark::State& state) {
    const AllocationCounter allocations(state);
    std::size_t i = 0;
    for (auto _ : state) {
        const PixelFormat& s = kSources[i & 7];
        // Bits 0 to 2 of i choose the source, bits 3 to 5 the target and bit 6 the quality, so 128
        // iterations cover every combination. For example, 75 = 64 + 8 + 3 means source 3, target
        // 1 and high quality.
        const PixelFormat& d = kTargets[(i >> 3) & 7];
        benchmark::DoNotOptimize(PixelConversionCost(s.mProperties, d.mProperties,
                                                     (i & 64) != 0 ? kRenderQuality_High : kRenderQuality_Low));
        ++i;
    }
}
BENCHMARK(BM_PixelConversionCost);

void BM_SelectNearestPixelFormat_8x8(benchmark::State& state) {
    // The lists are copied into vectors before the counter exists, so only allocations made during
    // the selection fall within its lifetime.
    const PixelFormatVector sources(kSources.begin(), kSources.end());
    const PixelFormatVector targets(kTargets.begin(), kTargets.end());
    const AllocationCounter allocations(state);
    // One iteration is a whole selection over both lists, so its time belongs beside the full 8 by
    // 8 loop of the FFmpeg benchmark and not beside a single cost call.
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            SelectNearestPixelFormat(sources, kPixelFormat_BGRA_4444_8u, targets, kRenderQuality_High, false));
    }
}
BENCHMARK(BM_SelectNearestPixelFormat_8x8);

// One iteration chooses among all eight sources for a single target, and the target changes from
// one iteration to the next.
void BM_SelectNearestSourcePixelFormat_8(benchmark::State& state) {
    const PixelFormatVector sources(kSources.begin(), kSources.end());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            SelectNearestSourcePixelFormat(sources, kTargets[i++ & 7].mProperties, kRenderQuality_High));
    }
}
BENCHMARK(BM_SelectNearestSourcePixelFormat_8);

void BM_LookupPropertiesForName_TableFourCC(benchmark::State& state) {
    std::size_t i = 0;
    const PixelFormat* table = AllPixelFormatsBegin();
    // The index runs from 0 to 73 and is not checked against the end of the table, so 74 must not
    // exceed the number of formats in it.
    for (auto _ : state) benchmark::DoNotOptimize(LookupPropertiesForName(PixelFormatName(table[i++ % 74].mFourCC)));
}
BENCHMARK(BM_LookupPropertiesForName_TableFourCC);

void BM_LookupPropertiesForName_CustomFourCC(benchmark::State& state) {
    // A registry of a realistic size: a few dozen host formats.
    for (std::uint32_t n = 0; n < 32; ++n) {
        // The shift binds tighter than the |, so n ends up in the second byte and 0x5F stays in
        // the lowest: n = 1 gives 0x6262015F. The 32 codes are all different. The library may call
        // this function several times while it settles the iteration count, and the same codes are
        // then registered again.
        RegisterCustomPixelFormatProperties(0x5Fu | (0x626200u + n) << 8, kPixelFormat_BGRA_4444_8u.mProperties);
    }
    std::uint32_t n = 0;
    for (auto _ : state) {
        // Must build the code exactly as the registration above does. The mask keeps n within the
        // 32 registered values, so each lookup asks for a code that was registered.
        benchmark::DoNotOptimize(LookupPropertiesForName(PixelFormatName(0x5Fu | (0x626200u + (n++ & 31)) << 8)));
    }
}
BENCHMARK(BM_LookupPropertiesForName_CustomFourCC);

void BM_GuessNameForProperties(benchmark::State& state) {
    std::size_t i = 0;
    const PixelFormat* table = AllPixelFormatsBegin();
    // The reverse of the lookup above: it starts from the properties of a table entry and searches
    // for the name. The same limit on the index applies.
    for (auto _ : state) benchmark::DoNotOptimize(GuessNameForProperties(table[i++ % 74].mProperties));
}
BENCHMARK(BM_GuessNameForProperties);

void BM_UncompressedPixelFormatRowBytes(benchmark::State& state) {
    // Much the same formats as kSources, but without the DV and planar ones.
    // BM_FFmpeg_av_image_get_linesize lists its counterparts in this order.
    constexpr std::array<PixelFormat, 8> kFormats = {
        kPixelFormat_BGRA_4444_8u, kPixelFormat_UYVY_422_8u,   kPixelFormat_V210_422_10u,  kPixelFormat_BGRA_4444_32f,
        kPixelFormat_YUYV_422_8u,  kPixelFormat_BGRA_4444_15u, kPixelFormat_RGB_444_10u,   kPixelFormat_ARGB_4444_8u,
    };
    const AllocationCounter allocations(state);
    std::size_t i = 0;
    for (auto _ : state) {
        // Eight formats and eight widths give 64 pairs before the sequence repeats.
        benchmark::DoNotOptimize(UncompressedPixelFormatRowBytes(kFormats[i & 7], kWidths[(i >> 3) & 7]));
        ++i;
    }
}
BENCHMARK(BM_UncompressedPixelFormatRowBytes);

void BM_PixelFormatSize(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        // Uses kSources, so the DV and planar formats are included here. The height stays at 1080
        // and only the format and the width vary.
        benchmark::DoNotOptimize(PixelFormatSize(kSources[i & 7], kWidths[(i >> 3) & 7], 1080));
        ++i;
    }
}
BENCHMARK(BM_PixelFormatSize);

#ifdef KIVMT_BENCH_WITH_LIBAVUTIL

// Matched with kSources index by index, as kAVTargets is with kTargets, so equal values of i stand
// for comparable conversions in both libraries.
constexpr std::array<AVPixelFormat, 8> kAVSources = {
    AV_PIX_FMT_UYVY422, AV_PIX_FMT_YUYV422,  AV_PIX_FMT_Y210LE,    AV_PIX_FMT_YUV411P,
    AV_PIX_FMT_YUV420P, AV_PIX_FMT_BGRA64LE, AV_PIX_FMT_X2RGB10LE, AV_PIX_FMT_ARGB,
};
constexpr std::array<AVPixelFormat, 8> kAVTargets = {
    AV_PIX_FMT_BGRA,   AV_PIX_FMT_YUVA444P, AV_PIX_FMT_GBRAPF32LE, AV_PIX_FMT_AYUV64LE,
    AV_PIX_FMT_BGR0,   AV_PIX_FMT_YUV444P,  AV_PIX_FMT_YUV422P16LE, AV_PIX_FMT_0RGB,
};

void BM_FFmpeg_av_get_pix_fmt_loss(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        // FFmpeg takes the destination first and the source second, the reverse of
        // PixelConversionCost. The final 1 makes a loss of alpha count.
        benchmark::DoNotOptimize(av_get_pix_fmt_loss(kAVTargets[(i >> 3) & 7], kAVSources[i & 7], 1));
        ++i;
    }
}
BENCHMARK(BM_FFmpeg_av_get_pix_fmt_loss);

void BM_FFmpeg_av_find_best_pix_fmt_of_2_8x8(benchmark::State& state) {
    for (auto _ : state) {
        for (const AVPixelFormat source : kAVSources) {
            // Starting from no format, the first comparison simply yields the first target, and
            // each later call sets the best so far against the next one.
            AVPixelFormat best = AV_PIX_FMT_NONE;
            int loss = 0;
            for (const AVPixelFormat target : kAVTargets) {
                // The argument works both ways: on entry it names the kinds of loss to ignore, on
                // return it holds the loss of the chosen format. Without the reset, the result of
                // one comparison would hide losses in the next.
                loss = 0;
                best = av_find_best_pix_fmt_of_2(best, target, source, 1, &loss);
            }
            // Kept once per source, after the fold has gone through all the targets. One pass of
            // the outer loop therefore makes 64 comparisons and gives eight choices.
            benchmark::DoNotOptimize(best);
            benchmark::DoNotOptimize(loss);
        }
    }
}
BENCHMARK(BM_FFmpeg_av_find_best_pix_fmt_of_2_8x8);

void BM_FFmpeg_av_image_get_linesize(benchmark::State& state) {
    constexpr std::array<AVPixelFormat, 8> kFormats = {
        AV_PIX_FMT_BGRA,    AV_PIX_FMT_UYVY422,  AV_PIX_FMT_Y210LE,    AV_PIX_FMT_GBRAPF32LE,
        AV_PIX_FMT_YUYV422, AV_PIX_FMT_BGRA64LE, AV_PIX_FMT_X2RGB10LE, AV_PIX_FMT_ARGB,
    };
    std::size_t i = 0;
    for (auto _ : state) {
        // The last argument selects plane 0. For the planar float format this is the row of one
        // component, whereas the packed formats have the whole row there.
        benchmark::DoNotOptimize(av_image_get_linesize(kFormats[i & 7], kWidths[(i >> 3) & 7], 0));
        ++i;
    }
}
BENCHMARK(BM_FFmpeg_av_image_get_linesize);

#endif  // KIVMT_BENCH_WITH_LIBAVUTIL

}  // namespace
