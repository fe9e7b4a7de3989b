// Descriptions with the built-in localizer: the composed name of a pixel format, a frame rate, and a
// 5.1 layout. Each counts the host allocations per call; the floor is what the pieces of the result
// need: the result itself once it is longer than a string's inline capacity (7 UTF-16 units), and
// the localizer's answer for a template of that length.
#include <kivmediatypes/kivmediatypes.h>

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace {

using namespace kivmediatypes;

// 0: "BGRA 4444 8u" (fixed text only); 1: "ARGB 4444 32f Linear" (one lookup for "Linear").
constexpr std::array<PixelFormat, 2> kComposedFormats = {kPixelFormat_BGRA_4444_8u, kPixelFormat_ARGB_4444_32f_Linear};

void BM_PixelFormatDescription_Composed(benchmark::State& state) {
    const PixelFormat format = kComposedFormats[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(state.range(0) == 0 ? "BGRA 4444 8u" : "ARGB 4444 32f Linear");
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(PixelFormatDescription(format));
}
BENCHMARK(BM_PixelFormatDescription_Composed)->DenseRange(0, 1);

// 0: "29.97fps" (one allocation: the result); 1: "48000Hz" (fits inline: none).
constexpr std::array<FrameRate, 2> kRates = {kFrameRate_VideoNTSC, kFrameRate_Audio48000};

void BM_FrameRateDescription(benchmark::State& state) {
    const FrameRate rate = kRates[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(state.range(0) == 0 ? "29.97fps" : "48000Hz");
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(FrameRateDescription(rate));
}
BENCHMARK(BM_FrameRateDescription)->DenseRange(0, 1);

// "5.1 (L, R, C, LFE, Ls, Rs)": the template and the result (six abbreviation lookups fit inline).
void BM_AudioChannelLayoutDescription_51(benchmark::State& state) {
    const AudioChannelLayout layout = CreateBroadcast51ChannelLayout();
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(AudioChannelLayoutDescription(layout));
}
BENCHMARK(BM_AudioChannelLayoutDescription_51);

// The UTF-8 forms beside their UTF-16 originals: the same work and one conversion into a
// std::string, whose heap block (beyond its 15 inline characters) counts in "heap/op".
void BM_FrameRateDescriptionUTF8(benchmark::State& state) {
    const FrameRate rate = kRates[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(state.range(0) == 0 ? "29.97fps" : "48000Hz");
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(FrameRateDescriptionUTF8(rate));
}
BENCHMARK(BM_FrameRateDescriptionUTF8)->DenseRange(0, 1);

void BM_PixelFormatDescriptionUTF8_Composed(benchmark::State& state) {
    const PixelFormat format = kComposedFormats[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(state.range(0) == 0 ? "BGRA 4444 8u" : "ARGB 4444 32f Linear");
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(PixelFormatDescriptionUTF8(format));
}
BENCHMARK(BM_PixelFormatDescriptionUTF8_Composed)->DenseRange(0, 1);

void BM_AudioChannelLayoutDescriptionUTF8_51(benchmark::State& state) {
    const AudioChannelLayout layout = CreateBroadcast51ChannelLayout();
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(AudioChannelLayoutDescriptionUTF8(layout));
}
BENCHMARK(BM_AudioChannelLayoutDescriptionUTF8_51);

}  // namespace
