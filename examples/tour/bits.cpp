// examples/tour/bits.cpp
#include <kivmediatypes/kivmediatypes.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <vector>

using namespace kivmediatypes;

int main() {
    // One hour of 29.97 drop-frame as the codeword, with a date in its user bits.
    TimecodeWord word = MakeTimecodeWord(107892, kTimecodeFormat_2997Drop).mWord;  // 01:00:00;00
    SetUserBitsDate(word, {2026, 12, 25, 0x25, kDateForm_YearMonthDay});          // zone 0x25 is +01:00
    LTCFrameBytes ltc{};
    PackLTCFrame(word, kTimecodeBits_525, ltc);
    for (const auto b : ltc) std::printf("%02X ", b);
    std::printf("\n");  // 50 24 20 18 60 20 51 28 FC BF: bit 0 first, the sync word last
    std::uint32_t binary = 0;
    PackTimecodeWord32(word, kTimecodeBits_525, binary);
    std::printf("%08X %08X\n", binary, word.mUserBits);  // 40000081 25261225: the 32-bit word, BGF2 set

    // Above 30 frames a second the word counts frame pairs: 59.94 frame 3601 is the second of pair 2.
    const TimecodeWord pair = MakeTimecodeWord(3601, kTimecodeFormat_5994Drop).mWord;
    std::cout << int(pair.mFrames) << " " << pair.mFieldMark << "\n";  // 2 1

    // LTC audio into a buffer of ours, and back from blocks of any size.
    LTCAudioSettings settings;
    settings.mSampleRate = 48000;
    settings.mFormat = kTimecodeFormat_2997Drop;
    LTCEncoder encoder(settings);
    std::vector<float> audio(3 * encoder.GetMaxSamplesPerWord());
    std::size_t samples = 0;
    for (std::int64_t frame = 107892; frame < 107895; ++frame) {
        samples += encoder.EncodeWord(MakeTimecodeWord(frame, kTimecodeFormat_2997Drop).mWord,
                                      std::span(audio).subspan(samples));
    }
    LTCDecoder decoder(settings);
    std::array<LTCDecodedWord, 4> found{};
    const LTCDecodeProgress progress = decoder.Decode(std::span(audio).first(samples), found);
    for (std::size_t i = 0; i < progress.mWords; ++i) {
        const TimecodeFrameResult frame = TimecodeWordToFrame(found[i].mWord, kTimecodeFormat_2997Drop);
        std::cout << frame.mFrame << " at sample " << found[i].mStartSample << "\n";
    }  // 107892 at sample 0, 107893 at sample 1602, 107894 at sample 3203 (words of 1601.6 samples)

    // The time of day of a PTP clock: 2026-12-25 00:00:10 UTC in TAI seconds, at 25 fps.
    const ClockTimecode clock = TimecodeFromPTPTime(1798156810 + 37, 0, kTimecodeFormat_25, {});
    std::cout << clock.mFields.mSeconds << " s, frame " << clock.mFrame << "\n";  // 10 s, frame 44953921175
}
