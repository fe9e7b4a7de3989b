// Timecode as bits: unpacking arbitrary LTC frames and 32-bit words, reading their user bits, words of
// arbitrary frames, and the LTC decoder fed arbitrary samples in arbitrary blocks, checking that
//   - what unpacks packs back to the same bits (the LTC polarity bit as computed);
//   - a date or characters read from user bits build the same bits again;
//   - a word made from a frame names that frame within the day;
//   - the decoder reads every sample it is given unless its output is full, and every word it reports
//     unpacks, starts within the samples fed and is handed out once, in order.
#include "FuzzInput.h"

#include <kivmediatypes/kivmediatypes.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

using namespace kivmediatypes;
using kivmt::fuzz::FuzzInput;

namespace {

void Unpacking(FuzzInput& in) {
    LTCFrameBytes bytes{};
    for (std::uint8_t& b : bytes) b = in.Take<std::uint8_t>();
    if (in.Bool()) {
        bytes[8] = 0xFC;
        bytes[9] = 0xBF;
    }
    const auto assignment = static_cast<TimecodeBitAssignment>(in.Pick(3));
    const TimecodeWordResult word = UnpackLTCFrame(bytes, assignment);
    if (word) {
        LTCFrameBytes again{};
        KIVMT_FUZZ_CHECK(PackLTCFrame(word.mWord, assignment, again) == kTimecodeBitsError_None);
        if (word.mPolarityCorrect) KIVMT_FUZZ_CHECK(again == bytes);
        UserBitsDate date;
        if (GetUserBitsDate(word.mWord, date) == kTimecodeBitsError_None) {
            TimecodeWord rebuilt = word.mWord;
            KIVMT_FUZZ_CHECK(SetUserBitsDate(rebuilt, date) == kTimecodeBitsError_None);
            KIVMT_FUZZ_CHECK(rebuilt.mUserBits == word.mWord.mUserBits);
        }
        std::array<char, 4> text{};
        if (GetUserBitsCharacters(word.mWord, text) == kTimecodeBitsError_None) {
            TimecodeWord rebuilt = word.mWord;
            KIVMT_FUZZ_CHECK(SetUserBitsCharacters(rebuilt, std::string_view(text.data(), 4)) == kTimecodeBitsError_None);
            KIVMT_FUZZ_CHECK(rebuilt == word.mWord);
        }
    }
    const auto binary = in.Take<std::uint32_t>();
    const auto user = in.Take<std::uint32_t>();
    const TimecodeWordResult fromBinary = UnpackTimecodeWord32(binary, user, assignment);
    if (fromBinary) {
        std::uint32_t again = 0;
        KIVMT_FUZZ_CHECK(PackTimecodeWord32(fromBinary.mWord, assignment, again) == kTimecodeBitsError_None);
        KIVMT_FUZZ_CHECK(again == binary && fromBinary.mWord.mUserBits == user);
    }
}

void Frames(FuzzInput& in) {
    const std::span<const TimecodeFormatName> names = TimecodeFormatNames();
    TimecodeFormat format = names[in.Pick(names.size())].mFormat;
    if (in.Bool()) format = {FrameRate(in.Take<std::int64_t>()), in.Take<std::uint32_t>() % 130, in.Take<std::uint32_t>() % 10};
    const auto frame = in.Take<std::int64_t>();
    const TimecodeWordResult word = MakeTimecodeWord(frame, format);
    if (!word) return;
    const TimecodeFrameResult back = TimecodeWordToFrame(word.mWord, format);
    KIVMT_FUZZ_CHECK(back);
    const TimecodeWordResult next = MakeTimecodeWord(back.mFrame, format);
    KIVMT_FUZZ_CHECK(next && next.mWord == word.mWord);
    (void)TimecodeFromPTPTime(in.Take<std::int64_t>(), in.Take<std::uint32_t>() % 1100000000u, format,
                              {in.Take<std::int32_t>() % 100, in.Take<std::int32_t>() % 90000, in.Take<std::int32_t>() % 90000});
}

void Decoding(FuzzInput& in) {
    constexpr std::array<std::uint32_t, 6> kRates{8000, 22050, 44100, 48000, 96000, 192000};
    constexpr std::array<TimecodeFormat, 5> kFormats{kTimecodeFormat_23976, kTimecodeFormat_24, kTimecodeFormat_25,
                                                     kTimecodeFormat_2997Drop, kTimecodeFormat_30};
    LTCAudioSettings settings;
    settings.mSampleRate = kRates[in.Pick(kRates.size())];
    settings.mFormat = kFormats[in.Pick(kFormats.size())];
    kivmediatypes::LTCDecoder decoder(settings);
    KIVMT_FUZZ_CHECK(decoder.GetError() == kTimecodeBitsError_None);
    std::array<LTCDecodedWord, 2> out{};
    std::int64_t fed = 0;
    std::int64_t lastEnd = INT64_MIN;
    const auto check = [&](const LTCDecodeProgress& p) {
        KIVMT_FUZZ_CHECK(p.mWords <= out.size());
        for (std::size_t i = 0; i < p.mWords; ++i) {
            KIVMT_FUZZ_CHECK(UnpackLTCFrame(out[i].mBytes, GetTimecodeBitAssignment(settings.mFormat)));
            KIVMT_FUZZ_CHECK(out[i].mStartSample <= out[i].mEndSample && out[i].mStartSample <= fed);
            KIVMT_FUZZ_CHECK(out[i].mEndSample >= lastEnd);
            lastEnd = out[i].mEndSample;
        }
    };
    // A few repeated blocks make the fuzzer's bytes go further.
    while (in.Remaining() > 2) {
        const std::size_t block = 1 + in.Pick(300);
        const std::size_t repeat = 1 + in.Pick(8);
        std::vector<std::int16_t> samples;
        for (std::size_t i = 0; i < block && in.Remaining() > 0; ++i) samples.push_back(in.Take<std::int16_t>());
        for (std::size_t r = 0; r < repeat; ++r) {
            std::span<const std::int16_t> left(samples);
            while (!left.empty()) {
                const LTCDecodeProgress p = decoder.Decode(left, std::span(out).first(1 + in.Pick(2)));
                KIVMT_FUZZ_CHECK(p.mSamples <= left.size());
                KIVMT_FUZZ_CHECK(p.mSamples == left.size() || p.mWords > 0);
                fed += static_cast<std::int64_t>(p.mSamples);
                check(p);
                left = left.subspan(p.mSamples);
            }
        }
    }
    for (LTCDecodeProgress p = decoder.Flush(out); p.mWords != 0; p = decoder.Flush(out)) check(p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    switch (in.Pick(3)) {
        case 0: Unpacking(in); break;
        case 1: Frames(in); break;
        default: Decoding(in); break;
    }
    return 0;
}
