// Timecode as bits: packing and unpacking the codeword, and LTC audio both ways at 29.97 drop-frame,
// 48 kHz. With libltc (and libavutil) the same binary times the peers on the same work, so the ratios
// come from one run. The decoders report "realtime": seconds of signal decoded per second.
#include <kivmediatypes/kivmediatypes.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#ifdef KIVMT_BENCH_WITH_LIBLTC
#include <ltc.h>
#endif
#ifdef KIVMT_BENCH_WITH_LIBAVUTIL
extern "C" {
#include <libavutil/timecode.h>
}
#endif

namespace {

using namespace kivmediatypes;

// Not a power of two, so the loops below index with % kWords and not with a mask.
constexpr std::size_t kWords = 600;  // 20 s of 29.97
constexpr std::uint32_t kSampleRate = 48000;

// Builds the words once, on first use, for all the benchmarks in this file that need them. Signal
// encodes the same words, so the packing and the audio benchmarks work on one set of data.
const std::vector<TimecodeWord>& Words() {
    static const std::vector<TimecodeWord> words = [] {
        std::vector<TimecodeWord> w;
        for (std::size_t i = 0; i < kWords; ++i) {
            // The frames are 7 apart, from 100000 to 104193, so neighbouring words differ in more
            // than the last digit. Starting from frame numbers means that no dropped label can
            // occur.
            TimecodeWord word = MakeTimecodeWord(static_cast<std::int64_t>(100000 + i * 7), kTimecodeFormat_2997Drop).mWord;
            // The product is cut to 32 bits, which spreads the index over the user bits: 1 gives
            // 2654435761 and 2 gives 1013904226. The multiplier is odd, so no two of the words get
            // the same value.
            SetUserBitsUnspecified(word, static_cast<std::uint32_t>(i * 2654435761u));
            w.push_back(word);
        }
        return w;
    }();
    return words;
}

// The encoder and the decoder are both built from this one function, so they always agree on
// sample rate and format. Fields not set here keep their defaults.
LTCAudioSettings Settings() {
    LTCAudioSettings settings;
    settings.mSampleRate = kSampleRate;
    settings.mFormat = kTimecodeFormat_2997Drop;
    return settings;
}

// The encoded audio of all the words, made once and then read by both decoding benchmarks, the
// library's and libltc's.
const std::vector<float>& Signal() {
    static const std::vector<float> signal = [] {
        // The name is qualified because ltc.h declares an LTCEncoder of its own in the global
        // namespace, which would make the plain name ambiguous.
        kivmediatypes::LTCEncoder encoder(Settings());
        // Sized for the longest possible words. A frame lasts 48000 * 1001 / 30000 = 1601.6
        // samples, not a whole number, so the exact total is known only after encoding.
        std::vector<float> s(kWords * encoder.GetMaxSamplesPerWord());
        std::size_t at = 0;
        // Each word goes directly behind the one before it, in the space that is left, and the
        // returned count moves the position on.
        for (const TimecodeWord& word : Words()) at += encoder.EncodeWord(word, std::span(s).subspan(at));
        // Cuts off the unused tail, which would otherwise be decoded as silence after the last
        // word.
        s.resize(at);
        return s;
    }();
    return signal;
}

void BM_PackLTCFrame(benchmark::State& state) {
    const std::vector<TimecodeWord>& words = Words();
    std::size_t i = 0;
    LTCFrameBytes bytes{};
    for (auto _ : state) {
        PackLTCFrame(words[i++ % kWords], kTimecodeBits_525, bytes);
        benchmark::DoNotOptimize(bytes);
    }
    // Reported as items per second, where one item is one codeword.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PackLTCFrame);

void BM_UnpackLTCFrame(benchmark::State& state) {
    std::vector<LTCFrameBytes> frames;
    // Packs all the words before the loop, so only the unpacking is timed and each input is a
    // properly formed frame.
    for (const TimecodeWord& word : Words()) {
        LTCFrameBytes bytes{};
        PackLTCFrame(word, kTimecodeBits_525, bytes);
        frames.push_back(bytes);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        TimecodeWordResult word = UnpackLTCFrame(frames[i++ % kWords], kTimecodeBits_525);
        benchmark::DoNotOptimize(word);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnpackLTCFrame);

void BM_FrameToWord32(benchmark::State& state) {
    std::int64_t frame = 0;
    for (auto _ : state) {
        std::uint32_t binary = 0;
        // Times two steps together: splitting the frame number into a word, then packing that word
        // into 32 bits. BM_FFmpegFrameToWord32 times the same pair.
        PackTimecodeWord32(MakeTimecodeWord(frame, kTimecodeFormat_5994Drop).mWord, kTimecodeBits_525, binary);
        benchmark::DoNotOptimize(binary);
        // 5178816 is the number of frames in 24 hours at 59.94 drop-frame: 5184000 labels less 4
        // in each of 1296 minutes. The step is a prime that does not divide it, so every frame
        // comes up before one repeats. From 5171107 the next value is 5179026 - 5178816 = 210.
        frame = (frame + 7919) % 5178816;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameToWord32);

void BM_LTCEncode(benchmark::State& state) {
    // One encoder serves the whole run, so its construction is not timed. The buffer holds the
    // longest word and is overwritten on each pass.
    kivmediatypes::LTCEncoder encoder(Settings());
    std::vector<float> buffer(encoder.GetMaxSamplesPerWord());
    const std::vector<TimecodeWord>& words = Words();
    std::size_t i = 0, samples = 0;
    for (auto _ : state) {
        samples += encoder.EncodeWord(words[i++ % kWords], buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations());
    // Seconds of audio produced, which kIsRate divides by the elapsed time. 960960 samples are
    // 20.02 s, so making them in 10 ms would show as 2002.
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(samples) / kSampleRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LTCEncode);

void BM_LTCDecode(benchmark::State& state) {
    const std::vector<float>& signal = Signal();
    // Room for 16 words per call. A block of 1024 samples is shorter than one word of about
    // 1601.6, so words regularly span two blocks and the decoder has to carry its state between
    // calls.
    std::array<LTCDecodedWord, 16> out{};
    std::size_t words = 0;
    for (auto _ : state) {
        // A new decoder for each pass, so every pass starts without sync and its construction is
        // part of the time.
        kivmediatypes::LTCDecoder decoder(Settings());
        std::span<const float> left(signal);
        while (!left.empty()) {
            const LTCDecodeProgress p = decoder.Decode(left.first(std::min<std::size_t>(left.size(), 1024)), out);
            words += p.mWords;
            // Moves on by what the decoder reports as consumed, not by the block size, so samples
            // it did not take are offered again. The loop ends only if each call consumes
            // something.
            left = left.subspan(p.mSamples);
        }
    }
    // Every pass may lack one word, or none may. Ten passes must give 5990 or 6000 words in all,
    // and any other total marks the run as failed.
    if (words != state.iterations() * (kWords - 1) && words != state.iterations() * kWords) state.SkipWithError("words lost");
    // The items here are samples, not words as in the encoding benchmarks.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * signal.size()));
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(state.iterations() * signal.size()) / kSampleRate,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LTCDecode);

#ifdef KIVMT_BENCH_WITH_LIBAVUTIL
void BM_FFmpegFrameToWord32(benchmark::State& state) {
    std::int64_t frame = 0;
    for (auto _ : state) {
        // FFmpeg takes the fields; splitting the frame is the caller's, as MakeTimecodeWord does it here.
        const HMSF f = TimeToHMSF(TickTime(frame * kFrameRate_VideoNTSC_HD.GetTicksPerFrame()), kTimecodeFormat_5994Drop);
        const std::uint32_t binary = av_timecode_get_smpte({60000, 1001}, 1, static_cast<int>(f.mHours), static_cast<int>(f.mMinutes),
                                                           static_cast<int>(f.mSeconds), static_cast<int>(f.mFrames));
        benchmark::DoNotOptimize(binary);
        // The same step and wrap as in BM_FrameToWord32, so both benchmarks go through the same
        // frames in the same order.
        frame = (frame + 7919) % 5178816;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FFmpegFrameToWord32);
#endif

#ifdef KIVMT_BENCH_WITH_LIBLTC
void BM_LibltcPackLTCFrame(benchmark::State& state) {
    const std::vector<TimecodeWord>& words = Words();
    std::size_t i = 0;
    LTCFrame frame;
    // Brings the frame into a defined state once. After that each pass writes a new time into the
    // same frame.
    ltc_frame_reset(&frame);
    for (auto _ : state) {
        const TimecodeWord& w = words[i++ % kWords];
        SMPTETimecode time{};
        // Only the four time fields are handed over. The user bits stored in the word play no part
        // in this benchmark.
        time.hours = w.mHours;
        time.mins = w.mMinutes;
        time.secs = w.mSeconds;
        time.frame = w.mFrames;
        ltc_time_to_frame(&frame, &time, LTC_TV_525_60, 0);
        benchmark::DoNotOptimize(frame);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibltcPackLTCFrame);

void BM_LibltcEncode(benchmark::State& state) {
    ::LTCEncoder* encoder = ltc_encoder_create(kSampleRate, 30000.0 / 1001, LTC_TV_525_60, 0);
    std::size_t samples = 0;
    for (auto _ : state) {
        // libltc keeps the current timecode and the output inside the encoder, so the order
        // matters: encode, collect the samples, then step to the next frame.
        ltc_encoder_encode_frame(encoder);
        ltcsnd_sample_t* buffer = nullptr;
        // The last argument resets the encoder's buffer after the fetch. Without it each new frame
        // would be added behind the earlier ones.
        samples += static_cast<std::size_t>(ltc_encoder_get_bufferptr(encoder, &buffer, 1));
        benchmark::DoNotOptimize(buffer);
        ltc_encoder_inc_timecode(encoder);
    }
    ltc_encoder_free(encoder);
    state.SetItemsProcessed(state.iterations());
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(samples) / kSampleRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LibltcEncode);

void BM_LibltcDecode(benchmark::State& state) {
    // A copy, because ltc_decoder_write_float takes a pointer to non-const samples and Signal
    // returns a const vector.
    std::vector<float> signal = Signal();
    for (auto _ : state) {
        ::LTCDecoder* decoder = ltc_decoder_create(1602, 32);
        // Feeds blocks of 1024 samples, as BM_LTCDecode does, with a shorter last one. The decoder
        // above is created with 1602 samples per frame, which is 1601.6 rounded up, and its queue
        // of 32 frames is emptied after every block.
        for (std::size_t at = 0; at < signal.size(); at += 1024) {
            ltc_decoder_write_float(decoder, signal.data() + at, std::min<std::size_t>(1024, signal.size() - at),
                                    static_cast<ltc_off_t>(at));
            LTCFrameExt frame;
            while (ltc_decoder_read(decoder, &frame) != 0) benchmark::DoNotOptimize(frame);
        }
        // Released within the pass, so creating and freeing the decoder are timed, in line with
        // the new decoder per pass in BM_LTCDecode.
        ltc_decoder_free(decoder);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * signal.size()));
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(state.iterations() * signal.size()) / kSampleRate,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LibltcDecode);
#endif

}  // namespace
