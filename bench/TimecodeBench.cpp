// Timecode hot paths: formatting and parsing timecode text, HMSF splitting and joining, rational time,
// pulldown.
// With libavutil the same binary times FFmpeg's av_timecode_make_string and
// av_timecode_init_from_string on the same frames, so the ratios come from one run.
#include <kivmediatypes/kivmediatypes.h>

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifdef KIVMT_BENCH_WITH_LIBAVUTIL
extern "C" {
#include <libavutil/timecode.h>
}
#endif

namespace {

using namespace kivmediatypes;

// A power of two, so that kMask below is all ones in its low 12 bits and i & kMask walks the
// tables and wraps from 4095 to 0 without a division or a branch in the timed loop. A count that
// is not a power of two would leave some entries unread.
constexpr std::size_t kCount = 4096;  // frames spread across 24 hours
constexpr std::size_t kMask = kCount - 1;

// One rate and display mode, given twice: as the library's own types and as the fraction FFmpeg
// takes. The two halves must describe the same rate, since frames and texts made from one are read
// back by the other. DataFor and FloorReadFor know just the two constants below, so a third Setup
// needs a branch in both.
struct Setup {
    FrameRate rate;
    TimeDisplay mode;
    // The exclusive upper bound of the random frame numbers, so that each label stays below 24
    // hours.
    std::int64_t framesPerDay;
    int fpsNum, fpsDen;  // the FFmpeg rate
    bool drop;
};

// An hour of 29.97 drop-frame has 30 * 3600 = 108000 labels less 2 in each of 54 minutes, which
// leaves 107892 frames.
constexpr Setup kDrop2997{kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 24 * 107892, 30000, 1001, true};
constexpr Setup k25{kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 24 * 3600 * 25, 25, 1, false};

// Frame numbers, their times and their texts: the library's, and FFmpeg's own for the same frames
// (FFmpeg writes drop-frame labels as 00:01:00;02).
struct Data {
    // The vectors run in parallel: index i means the same frame in each of them. asciiTexts is the
    // exception when libavutil is absent, as it then stays empty.
    std::vector<std::int64_t> frames;
    std::vector<TickTime> times;
    std::vector<kivcore::UTF16String> texts;
    std::vector<std::string> asciiTexts;
    std::vector<std::string> utf8Texts;  // the usual HH:MM:SS;FF (drop-frame) or HH:MM:SS:FF
};

// Builds the tables for both setups on the first call and returns a reference to one of them, so
// later benchmarks share the same inputs. Benchmarks call it before their timed loop, which keeps
// the building out of the measurements. The statics are const and live until the program exits, so
// holding the reference is fine.
const Data& DataFor(const Setup& inSetup) {
    const auto make = [](const Setup& s) {
        Data d;
        // The fixed seed makes each run, and both setups, draw from the same random sequence, so
        // results can be compared between runs of one build.
        std::mt19937_64 random(1234);
        // The distribution includes both ends, hence the - 1: the last frame it can give is the
        // last one of the day.
        std::uniform_int_distribution<std::int64_t> frame(0, s.framesPerDay - 1);
        for (std::size_t i = 0; i < kCount; ++i) {
            const std::int64_t f = frame(random);
            d.frames.push_back(f);
            // A whole multiple of the frame length, so each time lies exactly on a frame start and
            // a parser that reads the text correctly must return this same tick value.
            d.times.emplace_back(f * s.rate.GetTicksPerFrame());
            d.texts.push_back(TimeToTimecode(d.times.back(), s.rate, s.mode, 0));
            std::string usual = TimeToTimecodeUTF8(d.times.back(), s.rate, s.mode, 0);
            // Only the hour and minute separators are replaced. The one before the frames, at
            // index 8, stays as the library wrote it.
            if (s.drop) usual[2] = usual[5] = ':';
            d.utf8Texts.push_back(usual);
#ifdef KIVMT_BENCH_WITH_LIBAVUTIL
            AVTimecode tc{};
            // With a start frame of 0, the frame number passed to av_timecode_make_string below is
            // counted from midnight, like f.
            av_timecode_init(&tc, AVRational{s.fpsNum, s.fpsDen}, s.drop ? AV_TIMECODE_FLAG_DROPFRAME : 0, 0, nullptr);
            char buffer[AV_TIMECODE_STR_SIZE];
            // FFmpeg takes the frame number as an int. The largest here is 24 * 107892 - 1 =
            // 2589407, so the cast loses nothing.
            d.asciiTexts.emplace_back(av_timecode_make_string(&tc, buffer, static_cast<int>(f)));
#endif
        }
        return d;
    };
    static const Data sDrop = make(kDrop2997);
    static const Data s25 = make(k25);
    // The choice goes by address and not by content. A copy of kDrop2997 would get the 25 fps
    // tables, so callers must pass the constants themselves.
    return &inSetup == &kDrop2997 ? sDrop : s25;
}

// Each iteration formats the next time from the table into a new UTF-16 string, so the string's
// construction and destruction are part of the measured cost.
void BM_TimeToTimecode(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    std::size_t i = 0;
    // Created after DataFor has returned, so the allocations that fill the tables happen before
    // the counter exists. The other benchmarks keep the same order.
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        kivcore::UTF16String text = TimeToTimecode(d.times[i++ & kMask], inSetup->rate, inSetup->mode, 0);
        // Makes the compiler treat the text as used. Without it the formatting could be removed as
        // dead work.
        benchmark::DoNotOptimize(text);
    }
}
// Registers the run as BM_TimeToTimecode/2997Drop and hands over the address of the constant,
// which is what DataFor compares.
BENCHMARK_CAPTURE(BM_TimeToTimecode, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_TimeToTimecode, 25, &k25);

// The way back from BM_TimeToTimecode: it parses the UTF-16 texts that TimeToTimecode wrote, with
// the same rate, mode and zero last argument they were written with.
void BM_TimecodeToTime(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TimecodeToTime(d.texts[i++ & kMask], inSetup->rate, inSetup->mode, 0));
    }
}
BENCHMARK_CAPTURE(BM_TimecodeToTime, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_TimecodeToTime, 25, &k25);

// Splits a time into its fields without making text, so set against BM_TimeToTimecode it shows how
// much of the formatting goes into the characters.
void BM_TimeToHMSF(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        std::uint32_t h, m, s;
        std::uint64_t f;
        bool negative;
        TimeToHMSF(h, m, s, f, negative, d.times[i++ & kMask], inSetup->rate, inSetup->mode);
        // Each output is marked as used on its own. If one were left out, the compiler could drop
        // the work that serves only that field wherever it can see into the call.
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(negative);
    }
}
BENCHMARK_CAPTURE(BM_TimeToHMSF, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_TimeToHMSF, 25, &k25);

// Times only the joining of fields. The labels come from TimeToHMSF before the loop, so they are
// valid for the rate and mode, and no dropped drop-frame label is ever passed in.
void BM_HMSFToTime(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    struct Label { std::uint32_t h, m, s; std::uint64_t f; bool negative; };
    std::vector<Label> labels(kCount);
    for (std::size_t j = 0; j < kCount; ++j) {
        Label& l = labels[j];
        TimeToHMSF(l.h, l.m, l.s, l.f, l.negative, d.times[j], inSetup->rate, inSetup->mode);
    }
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        const Label& l = labels[i++ & kMask];
        benchmark::DoNotOptimize(HMSFToTime(l.h, l.m, l.s, l.f, l.negative, inSetup->rate, inSetup->mode));
    }
}
BENCHMARK_CAPTURE(BM_HMSFToTime, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_HMSFToTime, 25, &k25);

// The UTF-8 twin of BM_TimeToTimecode. Its texts have 11 characters and fit a std::string's inline
// buffer, unlike the 16 characters of BM_TimeToTimecodeUTF8_Long.
void BM_TimeToTimecodeUTF8(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        std::string text = TimeToTimecodeUTF8(d.times[i++ & kMask], inSetup->rate, inSetup->mode, 0);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(BM_TimeToTimecodeUTF8, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_TimeToTimecodeUTF8, 25, &k25);

void BM_TimecodeToTimeUTF8(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // The view selects the narrow-character reading and points into the stored string, so no
        // copy of the text is timed.
        benchmark::DoNotOptimize(
            TimecodeToTime(std::string_view(d.utf8Texts[i++ & kMask]), inSetup->rate, inSetup->mode, 0));
    }
}
BENCHMARK_CAPTURE(BM_TimecodeToTimeUTF8, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_TimecodeToTimeUTF8, 25, &k25);

// The strict parse of the usual text (HH:MM:SS;FF at 29.97 drop-frame), in UTF-8 and in UTF-16.
void BM_ParseTimecodeUTF8(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    // Checks every text once before timing, because a refusal can be quicker than a full parse and
    // would make the figure look better than it is.
    for (std::size_t j = 0; j < kCount; ++j) {
        const TimecodeParseResult r = ParseTimecode(std::string_view(d.utf8Texts[j]), inSetup->rate, inSetup->mode);
        // The result is tested for success first, so mTime is compared only when the parse was
        // accepted.
        if (!r || r.mTime != d.times[j]) {
            state.SkipWithError("the strict parser refused or misread a usual text");
            // SkipWithError only marks the run as failed. The return is what leaves the function
            // before the timed loop.
            return;
        }
    }
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseTimecode(std::string_view(d.utf8Texts[i++ & kMask]), inSetup->rate, inSetup->mode));
    }
}
BENCHMARK_CAPTURE(BM_ParseTimecodeUTF8, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_ParseTimecodeUTF8, 25, &k25);

void BM_ParseTimecodeUTF16(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // These are the texts just as TimeToTimecode wrote them. The separator change made for
        // utf8Texts was not applied to them.
        const kivcore::UTF16String& text = d.texts[i++ & kMask];
        benchmark::DoNotOptimize(ParseTimecode(std::u16string_view(text.data(), text.size()), inSetup->rate, inSetup->mode));
    }
}
BENCHMARK_CAPTURE(BM_ParseTimecodeUTF16, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_ParseTimecodeUTF16, 25, &k25);

// The general strict reader, which the usual text takes when an option widens what is read
// (kTimecodeParse_EitherSeparator): every field read and checked one by one, then joined.
void BM_ParseTimecodeUTF8General(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // The option is the only difference from the call in BM_ParseTimecodeUTF8, so the gap
        // between the two results is the price of the general path.
        benchmark::DoNotOptimize(ParseTimecode(std::string_view(d.utf8Texts[i++ & kMask]), inSetup->rate, inSetup->mode,
                                               kTimecodeParse_EitherSeparator));
    }
}
BENCHMARK_CAPTURE(BM_ParseTimecodeUTF8General, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_ParseTimecodeUTF8General, 25, &k25);

// The report of every problem on the same texts: accepted, it allocates nothing either.
void BM_ExamineTimecodeUTF8(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Takes the same texts and arguments as BM_ParseTimecodeUTF8, so the difference in time is
        // what the fuller report costs on accepted input.
        benchmark::DoNotOptimize(ExamineTimecode(std::string_view(d.utf8Texts[i++ & kMask]), inSetup->rate, inSetup->mode));
    }
}
BENCHMARK_CAPTURE(BM_ExamineTimecodeUTF8, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_ExamineTimecodeUTF8, 25, &k25);

// The floor of both parsers: a minimal hand-written reader of the usual text, HH:MM:SS:FF with any
// separator, two digits a field, at the setup's labels per second and dropped labels known at compile
// time. It checks the digits and nothing else, so the library's parsers are timed as ratios to it.
template <std::uint32_t kFps, std::uint32_t kDropped, std::int64_t kTicksPerFrame, typename CharT>
TickTime FloorRead(const CharT* p, std::size_t inSize) noexcept {
    // Two digits for each of four fields and three separators make 11 characters. The test also
    // keeps the fixed indices up to 10 inside the text.
    if (inSize != 11) return kTime_Invalid;
    // The subtraction is unsigned, so a character below '0' wraps to a huge value: '/' gives
    // 4294967295 and ':' gives 10. One test for more than 9 therefore catches both sides.
    const auto digit = [p](std::size_t k) { return static_cast<std::uint32_t>(p[k]) - std::uint32_t{'0'}; };
    const std::uint32_t h0 = digit(0), h1 = digit(1), m0 = digit(3), m1 = digit(4), s0 = digit(6), s1 = digit(7),
                        f0 = digit(9), f1 = digit(10);
    // One comparison covers all eight digits. Indices 2, 5 and 8 are never looked at, and a field
    // such as 99 minutes passes, since only the digits are tested.
    if (std::max({h0, h1, m0, m1, s0, s1, f0, f1}) > 9) return kTime_Invalid;
    // Whole minutes since midnight, hours included, because the drop-frame correction below needs
    // that total. 01:10 gives 70.
    const std::uint32_t minutes = (h0 * 10 + h1) * 60 + m0 * 10 + m1;
    std::uint32_t frame = (minutes * 60 + s0 * 10 + s1) * kFps + f0 * 10 + f1;
    // Labels are dropped in every minute except each tenth, so the count is the minutes less their
    // tenths. 00:01:00;02 gives 1802 - 2 * (1 - 0) = 1800, and 00:10:00;00 gives 18000 - 2 * (10 -
    // 1) = 17982. At a rate with no dropped labels the line is not compiled in.
    if constexpr (kDropped != 0) frame -= kDropped * (minutes - minutes / 10);
    // The frame number fits 32 bits even for 99:99:99:99, but the tick count may not, so the
    // product is formed in 64 bits.
    return TickTime(static_cast<std::int64_t>(frame) * kTicksPerFrame);
}

template <typename CharT>
TickTime FloorReadFor(const Setup& inSetup, const CharT* p, std::size_t inSize) noexcept {
    // The drop flag alone picks the instantiation; the setup's rate is not looked at.
    // GetTicksPerFrame serves as a template argument here, so it must be usable in a constant
    // expression.
    return inSetup.drop ? FloorRead<30, 2, kFrameRate_VideoNTSC.GetTicksPerFrame()>(p, inSize)
                        : FloorRead<25, 0, kFrameRate_VideoPAL.GetTicksPerFrame()>(p, inSize);
}

// The floor on the texts of the lenient UTF-16 parse (BM_TimecodeToTime) and of the strict UTF-8 parse
// (BM_ParseTimecodeUTF8).
void BM_FloorReaderUTF16(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    // The reader checks little, so its results are compared with the known times first. Otherwise
    // a misreading would go unnoticed and the ratios built on this floor would mean nothing.
    for (std::size_t j = 0; j < kCount; ++j) {
        if (FloorReadFor(*inSetup, d.texts[j].data(), d.texts[j].size()) != d.times[j]) {
            state.SkipWithError("the floor reader misread a text");
            return;
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const kivcore::UTF16String& text = d.texts[i++ & kMask];
        benchmark::DoNotOptimize(FloorReadFor(*inSetup, text.data(), text.size()));
    }
}
BENCHMARK_CAPTURE(BM_FloorReaderUTF16, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_FloorReaderUTF16, 25, &k25);

// Runs the same reader with char in place of UTF-16 units, so its difference from
// BM_FloorReaderUTF16 comes from the character width and the stored texts.
void BM_FloorReaderUTF8(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    for (std::size_t j = 0; j < kCount; ++j) {
        if (FloorReadFor(*inSetup, d.utf8Texts[j].data(), d.utf8Texts[j].size()) != d.times[j]) {
            state.SkipWithError("the floor reader misread a text");
            return;
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = d.utf8Texts[i++ & kMask];
        benchmark::DoNotOptimize(FloorReadFor(*inSetup, text.data(), text.size()));
    }
}
BENCHMARK_CAPTURE(BM_FloorReaderUTF8, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_FloorReaderUTF8, 25, &k25);

// A high frame rate through its timecode format.
void BM_TimeToTimecodeFormat11988Drop(benchmark::State& state) {
    std::vector<TickTime> times(kCount);
    std::mt19937_64 random(7);
    // 71928 is ten minutes of 119.88 drop-frame: 72000 labels less 8 in nine of the ten minutes.
    // Six such blocks an hour for 24 hours give 10357632 frames, and the - 1 keeps the last one
    // inside the day.
    std::uniform_int_distribution<std::int64_t> frame(0, 24 * 6 * 71928 - 1);
    for (TickTime& t : times) t = TickTime(frame(random) * kFrameRate_Video11988.GetTicksPerFrame());
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        std::string text = TimeToTimecodeUTF8(times[i++ & kMask], kTimecodeFormat_11988Drop, 0);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_TimeToTimecodeFormat11988Drop);

// A text beyond std::string's 15 inline characters (audio samples at 192 kHz with a sign,
// "+00:00:01:191999"): the result's heap block shows in "heap/op".
void BM_TimeToTimecodeUTF8_Long(benchmark::State& state) {
    // One second plus the last of its 192000 samples, which are numbered from 0, so the final
    // field has six digits and the text reaches 16 characters with the sign.
    const TickTime t(kTicksPerSecond + 191999 * kFrameRate_Audio192000.GetTicksPerFrame());
    // Confirms the exact text first. A shorter one could fit the inline buffer, and the run would
    // then no longer show the heap block it is meant to show.
    if (TimeToTimecodeUTF8(t, kFrameRate_Audio192000, kTimeDisplay_AudioSamples, kTimecodeFlag_ShowSign) != "+00:00:01:191999") {
        state.SkipWithError("unexpected text");
        return;
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        std::string text = TimeToTimecodeUTF8(t, kFrameRate_Audio192000, kTimeDisplay_AudioSamples, kTimecodeFlag_ShowSign);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_TimeToTimecodeUTF8_Long);

// Ticks → ratio → legacy ratio → ratio → ticks, the round trip of stored legacy times.
void BM_RatioTimeRoundTrip(benchmark::State& state) {
    const Data& d = DataFor(kDrop2997);
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        const LegacyRatioTime legacy = RatioTimeToLegacyRatioTime(TimeToRatioTime(d.times[i++ & kMask]));
        // Only the final time is marked as used, but it depends on all four conversions, so none
        // of them can be dropped.
        benchmark::DoNotOptimize(RatioTimeToTime(LegacyRatioTimeToRatioTime(legacy)));
    }
}
BENCHMARK(BM_RatioTimeRoundTrip);

void BM_MapPulldownFrameTo2997Frame(benchmark::State& state) {
    std::vector<TickTime> film(kCount);
    std::mt19937_64 random(99);
    // Both ends are included, so the draw can also give frame 2073600, the first one after 24 *
    // 3600 seconds of 24 frames.
    std::uniform_int_distribution<std::int64_t> frame(0, 24 * 3600 * 24);
    for (TickTime& t : film) t = TickTime(frame(random) * kFrameRate_23976.GetTicksPerFrame());
    std::size_t i = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Reset on each pass, so no value carries over from the frame before. It is an output of
        // the call and is marked as used below along with the mapped frame.
        bool split = false;
        benchmark::DoNotOptimize(
            MapPulldownFrameTo2997Frame(film[i++ & kMask], kFrameRate_VideoNTSC, kPulldownCadence_WWSSW, split));
        benchmark::DoNotOptimize(split);
    }
}
BENCHMARK(BM_MapPulldownFrameTo2997Frame);

#ifdef KIVMT_BENCH_WITH_LIBAVUTIL

// Prepares FFmpeg's rate, flag and zero start frame once, outside the timed loop, with the same
// values DataFor uses for asciiTexts.
AVTimecode MakeAVTimecode(const Setup& inSetup) {
    AVTimecode tc{};
    av_timecode_init(&tc, AVRational{inSetup.fpsNum, inSetup.fpsDen}, inSetup.drop ? AV_TIMECODE_FLAG_DROPFRAME : 0, 0,
                     nullptr);
    return tc;
}

void BM_FFmpeg_av_timecode_make_string(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    const AVTimecode tc = MakeAVTimecode(*inSetup);
    // One buffer serves all iterations. FFmpeg writes into memory the caller supplies, while the
    // library's functions return a new string each time.
    char buffer[AV_TIMECODE_STR_SIZE];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(av_timecode_make_string(&tc, buffer, static_cast<int>(d.frames[i++ & kMask])));
        // The call returns just the buffer's address. The clobber makes the compiler assume that
        // the characters behind it are read too, so the writes have to take place.
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_FFmpeg_av_timecode_make_string, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_FFmpeg_av_timecode_make_string, 25, &k25);

void BM_FFmpeg_av_timecode_init_from_string(benchmark::State& state, const Setup* inSetup) {
    const Data& d = DataFor(*inSetup);
    // Both sides read the same frames.
    for (std::size_t j = 0; j < kCount; ++j) {
        AVTimecode tc;
        const bool ok = av_timecode_init_from_string(&tc, AVRational{inSetup->fpsNum, inSetup->fpsDen},
                                                     d.asciiTexts[j].c_str(), nullptr) == 0;
        // The library parses its own text and FFmpeg its own, since their separators may differ.
        // Both results must lead back to frame j: a frame number for FFmpeg, a tick time for the
        // library.
        const TickTime ours = TimecodeToTime(d.texts[j], inSetup->rate, inSetup->mode, 0);
        // tc has no initial value, and testing ok first means that start is not read after a
        // failed parse.
        if (!ok || tc.start != d.frames[j] || ours != d.times[j]) {
            state.SkipWithError("the parsers disagree");
            return;
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        AVTimecode tc;
        benchmark::DoNotOptimize(av_timecode_init_from_string(&tc, AVRational{inSetup->fpsNum, inSetup->fpsDen},
                                                              d.asciiTexts[i++ & kMask].c_str(), nullptr));
        // The return value is only a status. The parsed frame number is in tc.start, so that has
        // to be kept alive as well.
        benchmark::DoNotOptimize(tc.start);
    }
}
BENCHMARK_CAPTURE(BM_FFmpeg_av_timecode_init_from_string, 2997Drop, &kDrop2997);
BENCHMARK_CAPTURE(BM_FFmpeg_av_timecode_init_from_string, 25, &k25);

#endif

}  // namespace
