// LTC audio: the biphase-mark encoder and the decoder that follows speed, direction and level.
#include <kivmediatypes/TimecodeBits.h>

#include <kivmediatypes/detail/Arithmetic.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace kivmediatypes {
namespace {

constexpr std::uint32_t kMinSampleRate = 8000;
constexpr std::uint32_t kMaxSampleRate = 192000;

constexpr std::uint64_t Gcd(std::uint64_t a, std::uint64_t b) noexcept {
    while (b != 0) {
        const std::uint64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The settings both directions share: a sample rate in range and a format of at most 30 labels a second
// whose frame lasts at most a second and holds at least 160 samples... of half bits of one sample or more.
TimecodeBitsError CheckSettings(const LTCAudioSettings& inSettings) noexcept {
    if (inSettings.mSampleRate < kMinSampleRate || inSettings.mSampleRate > kMaxSampleRate) {
        return kTimecodeBitsError_SampleRate;
    }
    const TimecodeFormat& format = inSettings.mFormat;
    if (!IsTimecodeFormatUsable(format) || format.mRate.GetTicksPerFrame() > kTicksPerSecond) {
        return kTimecodeBitsError_NoRate;
    }
    if (format.mNominalFps > 30) return kTimecodeBitsError_RateTooHigh;
    // Half a bit of at least one sample.
    const auto samplesTicks = static_cast<std::uint64_t>(inSettings.mSampleRate) *
                              static_cast<std::uint64_t>(format.mRate.GetTicksPerFrame());
    if (samplesTicks < 160 * static_cast<std::uint64_t>(kTicksPerSecond)) return kTimecodeBitsError_SampleRate;
    return kTimecodeBitsError_None;
}

// The integral of an edge's ramp (0 before it, 1 after it, linear over inRamp samples centred on the
// edge) from far before up to inX samples after the edge.
inline double RampIntegral(double inX, double inRamp) noexcept {
    const double half = inRamp / 2;
    if (inX <= -half) return 0;
    if (inX >= half) return inX;
    const double into = inX + half;
    return into * into / (2 * inRamp);
}

template <typename Sample>
Sample ToSample(double inValue) noexcept;
template <>
float ToSample<float>(double inValue) noexcept {
    return static_cast<float>(inValue);
}
template <>
std::int16_t ToSample<std::int16_t>(double inValue) noexcept {
    return static_cast<std::int16_t>(std::lround(std::clamp(inValue, -1.0, 1.0) * 32767.0));
}
template <>
std::int32_t ToSample<std::int32_t>(double inValue) noexcept {
    return static_cast<std::int32_t>(std::lround(std::clamp(inValue, -1.0, 1.0) * 8388607.0));
}

constexpr std::uint64_t ReverseBits(std::uint64_t inBits) noexcept {
    std::uint64_t out = 0;
    for (unsigned i = 0; i < 64; ++i, inBits >>= 1) out = out << 1 | (inBits & 1u);
    return out;
}

constexpr std::uint16_t kForwardSync = 0x3FFD;   // the sync word as it arrives, newest bit lowest
constexpr std::uint16_t kBackwardSync = 0xBFFC;  // the same read backward

std::int64_t RoundToSample(double inTime) noexcept { return detail::TruncToInt64(std::floor(inTime + 0.5)); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Encoder.

LTCEncoder::LTCEncoder(const LTCAudioSettings& inSettings) noexcept {
    mError = CheckSettings(inSettings);
    if (mError != kTimecodeBitsError_None) return;
    if (!(inSettings.mLevel > 0 && inSettings.mLevel <= 1) ||
        !(inSettings.mRiseTime >= 0 && inSettings.mRiseTime <= 1e-3)) {
        mError = kTimecodeBitsError_Level;
        return;
    }
    mAssignment = GetTimecodeBitAssignment(inSettings.mFormat);
    mLevel = inSettings.mLevel;
    // Half a bit: rate × ticks per frame / (160 × kTicksPerSecond) samples.
    const std::uint64_t num = static_cast<std::uint64_t>(inSettings.mSampleRate) *
                              static_cast<std::uint64_t>(inSettings.mFormat.mRate.GetTicksPerFrame());
    const std::uint64_t den = 160 * static_cast<std::uint64_t>(kTicksPerSecond);
    const std::uint64_t g = Gcd(num, den);
    mNum = num / g;
    mDen = den / g;
    // A linear ramp rises from 10 to 90 % in 0.8 of its length. Each edge's ramp, widened by a sample,
    // stays clear of the next edge.
    mRamp = inSettings.mRiseTime / 0.8 * inSettings.mSampleRate;
    const double halfBit = static_cast<double>(mNum) / static_cast<double>(mDen);
    if (mRamp + 1 > halfBit) {
        mError = kTimecodeBitsError_Level;
        return;
    }
    Reset();
}

void LTCEncoder::Reset() noexcept {
    mWords = 0;
    mEdgeWhole = 0;
    mEdgeRem = 0;
    mSample = 0;
    mBase = -1;
}

std::size_t LTCEncoder::GetMaxSamplesPerWord() const noexcept {
    if (mError != kTimecodeBitsError_None) return 0;
    return static_cast<std::size_t>(160 * mNum / mDen + 2);
}

template <typename Sample>
std::size_t LTCEncoder::Encode(const TimecodeWord& inWord, std::span<Sample> outSamples) noexcept {
    if (mError != kTimecodeBitsError_None) return 0;
    LTCFrameBytes bytes;
    if (PackLTCFrame(inWord, mAssignment, bytes) != kTimecodeBitsError_None) return 0;
    // The word ends where the next begins, 160 half bits on; it owns the samples up to that edge.
    const std::uint64_t wordNum = 160 * mNum;
    const std::uint64_t nextRem = mEdgeRem + wordNum % mDen;
    const std::uint64_t nextWhole = mEdgeWhole + wordNum / mDen + nextRem / mDen;
    const std::uint64_t nextEdgeRem = nextRem % mDen;
    const auto end = static_cast<std::int64_t>(nextWhole + (nextEdgeRem != 0 ? 1 : 0));
    const auto samples = static_cast<std::uint64_t>(end - mSample);
    if (samples > outSamples.size()) return 0;
    const auto count = static_cast<std::size_t>(samples);  // fits: at most the buffer's size

    // Edge j of the word (j = 160 is the next word's first) sits j half bits after the word's start.
    const double den = static_cast<double>(mDen);
    const double start = static_cast<double>(mEdgeWhole) - static_cast<double>(mSample);
    const auto edgeAt = [&](unsigned j) {
        return start + static_cast<double>(mEdgeRem + j * mNum) / den;  // relative to mSample
    };
    const auto isEdge = [&](unsigned j) {
        if (j % 2 == 0) return true;  // every bit starts with a transition
        const unsigned bit = j / 2;
        return ((static_cast<unsigned>(bytes[bit / 8]) >> (bit % 8)) & 1u) != 0;
    };
    // Between edges the level is constant; only the samples an edge's ramp reaches are computed.
    double level = mBase;
    std::size_t i = 0;
    const double reach = mRamp / 2 + 0.5;
    for (unsigned j = 0; j <= 160 && i < count; ++j) {
        if (!isEdge(j)) continue;
        const double e = edgeAt(j);
        // The samples n with n - 0.5 < e + ramp/2 and n + 0.5 > e - ramp/2.
        const double firstReached = std::floor(e - reach) + 1;
        const auto first = static_cast<std::uint64_t>(std::max(0.0, firstReached));
        const auto plateauEnd = static_cast<std::size_t>(std::min<std::uint64_t>(first, count));
        if (i < plateauEnd) {
            std::fill(outSamples.begin() + static_cast<std::ptrdiff_t>(i),
                      outSamples.begin() + static_cast<std::ptrdiff_t>(plateauEnd), ToSample<Sample>(level * mLevel));
            i = plateauEnd;
        }
        for (; i < count && static_cast<double>(i) < e + reach; ++i) {
            const double n = static_cast<double>(i);
            const double share = RampIntegral(n + 0.5 - e, mRamp) - RampIntegral(n - 0.5 - e, mRamp);
            outSamples[i] = ToSample<Sample>((level - 2 * level * share) * mLevel);
        }
        level = -level;
    }
    if (i < count) {
        std::fill(outSamples.begin() + static_cast<std::ptrdiff_t>(i),
                  outSamples.begin() + static_cast<std::ptrdiff_t>(count), ToSample<Sample>(level * mLevel));
    }
    // Every frame holds an even number of transitions (the polarity bit), so the level returns.
    unsigned transitions = 0;
    for (unsigned k = 0; k < 160; ++k) transitions += isEdge(k) ? 1u : 0u;
    if (transitions % 2 != 0) mBase = -mBase;

    mEdgeWhole = nextWhole;
    mEdgeRem = nextEdgeRem;
    mSample = end;
    ++mWords;
    return count;
}

std::size_t LTCEncoder::EncodeWord(const TimecodeWord& inWord, std::span<float> outSamples) noexcept {
    return Encode(inWord, outSamples);
}
std::size_t LTCEncoder::EncodeWord(const TimecodeWord& inWord, std::span<std::int16_t> outSamples) noexcept {
    return Encode(inWord, outSamples);
}
std::size_t LTCEncoder::EncodeWord(const TimecodeWord& inWord, std::span<std::int32_t> outSamples) noexcept {
    return Encode(inWord, outSamples);
}

// ---------------------------------------------------------------------------------------------------
// Decoder.
//
// The slicer follows the signal's envelope (so a DC offset or a level change moves its middle) and
// switches with hysteresis; each switch is timed where the signal crossed the middle, between samples.
// Intervals between transitions are long (a zero) or short (half a one) against the bit period
// followed; when the speed jumps (an interval far longer or shorter than the period allows) the period
// is set from it and the intervals kept are read again, so the words before the jump are not lost.
// The last 128 bits are a shift register checked at every bit for the sync word, forward or backward.

namespace {
constexpr double kLongShare = 0.75;    // above 3/4 of a bit: a long interval
constexpr double kJumpSlower = 1.5;    // a long interval beyond 1.5 bits: slower play
constexpr double kJumpFaster = 0.3;    // a short one below 0.3 bits: faster play
constexpr double kFollow = 0.1;        // how fast the period follows
constexpr double kGap = 25;            // an interval beyond 25 nominal bits: a gap in the signal
constexpr float kMinSpan = 1.0f / 512; // a signal below -54 dB of full scale peak to peak is silence
constexpr float kHysteresis = 0.1f;    // of the peak-to-peak span
constexpr double kEvenLow = 0.65;      // the bits of a word within this share of their mean
constexpr double kEvenHigh = 1.35;
}  // namespace

LTCDecoder::LTCDecoder(const LTCAudioSettings& inSettings) noexcept {
    mError = CheckSettings(inSettings);
    if (mError != kTimecodeBitsError_None) return;
    mAssignment = GetTimecodeBitAssignment(inSettings.mFormat);
    mNominalBit = static_cast<double>(inSettings.mSampleRate) *
                  static_cast<double>(inSettings.mFormat.mRate.GetTicksPerFrame()) / (80.0 * kTicksPerSecond);
    // The envelope follows with a time constant of 50 ms.
    mFollow = 1.0 / (0.05 * inSettings.mSampleRate);
    Reset();
}

void LTCDecoder::Reset() noexcept {
    mBit = mNominalBit;
    mSample = 0;
    mHigh = mLow = mPrevious = 0;
    mState = false;
    mStateKnown = false;
    mQuiet = true;
    mStarted = false;
    mCrossing = -1;
    mLastTransition = -1;
    mLastWordEnd = -std::numeric_limits<double>::infinity();
    mIntervalCount = 0;
    mBitCount = 0;
    mBitsLow = mBitsHigh = 0;
    mBitsSinceWord = 80;
    mHalf = false;
    mHalfStart = 0;
    mPendingCount = 0;
}

bool LTCDecoder::FindWord(std::uint64_t inLow, std::uint64_t inHigh, std::uint64_t inCount, double inEnd,
                          bool inReport) noexcept {
    std::uint64_t data = 0;
    bool reverse = false;
    if ((inLow & 0xFFFF) == kForwardSync) {
        data = ReverseBits(inLow >> 16 | inHigh << 48);
    } else if ((inHigh & 0xFFFF) == kBackwardSync) {
        data = inLow;
        reverse = true;
    } else {
        return false;
    }
    LTCDecodedWord found;
    for (std::size_t i = 0; i < 8; ++i) found.mBytes[i] = static_cast<std::uint8_t>(data >> (8 * i));
    found.mBytes[8] = 0xFC;
    found.mBytes[9] = 0xBF;
    const TimecodeWordResult word = UnpackLTCFrame(found.mBytes, mAssignment);
    if (!word) return false;
    // The 80 bits of a word are even: each within a third of the word's mean bit, which noise that
    // happens to hold a sync word is not.
    const double first = mBitStart[(inCount - 80) % kBitStarts];
    const double bit = (inEnd - first) / 80;
    if (!(bit > 0)) return false;
    for (std::uint64_t k = inCount - 80; k < inCount; ++k) {
        const double next = k + 1 == inCount ? inEnd : mBitStart[(k + 1) % kBitStarts];
        const double length = next - mBitStart[k % kBitStarts];
        if (length < kEvenLow * bit || length > kEvenHigh * bit) return false;
    }
    if (!inReport || inEnd <= mLastWordEnd) return true;
    mLastWordEnd = inEnd;
    found.mWord = word.mWord;
    found.mPolarityCorrect = word.mPolarityCorrect;
    found.mReverse = reverse;
    found.mStartSample = RoundToSample(first);
    found.mEndSample = RoundToSample(inEnd);
    if (mPendingCount < mPending.size()) mPending[mPendingCount++] = found;
    return true;
}

void LTCDecoder::PushBit(unsigned inBit, double inStart, double inEnd, bool inReport) noexcept {
    mBitsHigh = mBitsHigh << 1 | mBitsLow >> 63;
    mBitsLow = mBitsLow << 1 | inBit;
    mBitStart[mBitCount % kBitStarts] = inStart;
    ++mBitCount;
    ++mBitsSinceWord;
    if (mBitCount >= 80 && mBitsSinceWord >= 80 && FindWord(mBitsLow, mBitsHigh, mBitCount, inEnd, inReport)) {
        mBitsSinceWord = 0;
    }
}

// Half a one has arrived: when the word is whole with that one, it is reported now, not at the next
// transition, which the last word of a signal never has.
void LTCDecoder::TryHalf(double inStart, double inInterval, bool inReport) noexcept {
    if (mBitCount + 1 < 80 || mBitsSinceWord + 1 < 80) return;
    mBitStart[mBitCount % kBitStarts] = inStart;  // what PushBit writes there when the other half comes
    const std::uint64_t low = mBitsLow << 1 | 1u;
    const std::uint64_t high = mBitsHigh << 1 | mBitsLow >> 63;
    if (FindWord(low, high, mBitCount + 1, inStart + 2 * inInterval, inReport)) {
        mBitsSinceWord = std::numeric_limits<std::uint64_t>::max();  // the push of the other half makes it 0
    }
}

void LTCDecoder::Judge(double inInterval, double inStart, bool inFollow, bool inReport) noexcept {
    const double end = inStart + inInterval;
    if (inInterval > kLongShare * mBit) {
        if (mHalf && mBitsSinceWord == std::numeric_limits<std::uint64_t>::max()) mBitsSinceWord = 0;
        mHalf = false;  // a lone half bit before a zero is lost
        PushBit(0, inStart, end, inReport);
        if (inFollow) mBit += (inInterval - mBit) * kFollow;
    } else {
        if (mHalf) {
            mHalf = false;
            PushBit(1, mHalfStart, end, inReport);
        } else {
            mHalf = true;
            mHalfStart = inStart;
            TryHalf(inStart, inInterval, inReport);
        }
        if (inFollow) mBit += (2 * inInterval - mBit) * kFollow;
    }
}

void LTCDecoder::ForgetBits() noexcept {
    mIntervalCount = 0;
    mBitCount = 0;
    mBitsLow = mBitsHigh = 0;
    mBitsSinceWord = 80;
    mHalf = false;
}

void LTCDecoder::OnTransition(double inTime) noexcept {
    if (!mStarted || inTime <= mLastTransition) {
        mStarted = true;
        mLastTransition = inTime;
        return;
    }
    const double interval = inTime - mLastTransition;
    const double start = mLastTransition;
    mLastTransition = inTime;
    if (interval > kGap * mNominalBit) {
        ForgetBits();
        return;
    }
    mIntervalLength[mIntervalCount % kIntervals] = interval;
    mIntervalStart[mIntervalCount % kIntervals] = start;
    ++mIntervalCount;

    bool jump = false;
    if (interval > kJumpSlower * mBit) {
        mBit = interval;
        jump = true;
    } else if (interval < kJumpFaster * mBit) {
        mBit = 2 * interval;
        jump = true;
    }
    mBit = std::clamp(mBit, mNominalBit / 20, mNominalBit * 20);
    if (!jump) {
        Judge(interval, start, true, true);
        return;
    }
    // Read the kept intervals again at the new period; words already reported are not reported twice.
    const std::uint64_t kept = std::min<std::uint64_t>(mIntervalCount, kIntervals);
    const std::uint64_t count = mIntervalCount;
    mBitCount = 0;
    mBitsLow = mBitsHigh = 0;
    mBitsSinceWord = 80;
    mHalf = false;
    for (std::uint64_t i = count - kept; i < count; ++i) {
        Judge(mIntervalLength[i % kIntervals], mIntervalStart[i % kIntervals], false, true);
    }
}

template <typename Sample>
LTCDecodeProgress LTCDecoder::DecodeSamples(std::span<const Sample> inSamples, float inScale,
                                            std::span<LTCDecodedWord> outWords) noexcept {
    LTCDecodeProgress progress;
    const auto drain = [&] {
        std::size_t taken = 0;
        while (taken < mPendingCount && progress.mWords < outWords.size()) {
            outWords[progress.mWords++] = mPending[taken++];
        }
        std::copy(mPending.begin() + static_cast<std::ptrdiff_t>(taken),
                  mPending.begin() + static_cast<std::ptrdiff_t>(mPendingCount), mPending.begin());
        mPendingCount -= taken;
    };
    drain();
    if (mError != kTimecodeBitsError_None) {
        progress.mSamples = inSamples.size();
        return progress;
    }
    if (progress.mWords == outWords.size() && mPendingCount != 0) return progress;
    // The per-sample state in locals, so that it stays in registers; written back at the end.
    const auto follow = static_cast<float>(mFollow);
    float high = mHigh, low = mLow, previous = mPrevious;
    bool state = mState, stateKnown = mStateKnown, quiet = mQuiet;
    double crossing = mCrossing;
    std::int64_t sample = mSample;
    std::size_t read = 0;
    const std::size_t size = inSamples.size();
    const Sample* samples = inSamples.data();
    while (read < size) {
        float x = static_cast<float>(samples[read]) * inScale;
        ++read;
        if (!(x >= -4.0f && x <= 4.0f)) x = x > 4.0f ? 4.0f : (x < -4.0f ? -4.0f : 0.0f);  // NaN is silence
        if (quiet) {
            // No signal yet: take it as centred on zero until it is there, and its first swing from
            // the middle as a transition (a signal that starts with a word starts with one).
            high = std::max(high - high * follow, x < 0 ? -x : x);
            low = -high;
            if (high - low >= kMinSpan) {
                quiet = false;
                stateKnown = false;
            }
        } else {
            high = std::max(x, high + (x - high) * follow);
            low = std::min(x, low + (x - low) * follow);
            quiet = high - low < kMinSpan;
        }
        if (!quiet) {
            const float mid = (high + low) * 0.5f;
            if ((x > mid) != (previous > mid)) {
                crossing = static_cast<double>(sample - 1) + static_cast<double>((previous - mid) / (previous - x));
            }
            const float h = (high - low) * kHysteresis;
            const bool up = x > mid + h, down = x < mid - h;
            if (stateKnown ? (state ? down : up) : (up || down)) {
                state = up;
                stateKnown = true;
                const auto n = static_cast<double>(sample);
                OnTransition(crossing > mLastTransition && crossing <= n ? crossing : n);
                if (mPendingCount != 0) {
                    drain();
                    if (progress.mWords == outWords.size()) {
                        previous = x;
                        ++sample;
                        break;
                    }
                }
            }
        }
        previous = x;
        ++sample;
    }
    mHigh = high;
    mLow = low;
    mPrevious = previous;
    mState = state;
    mStateKnown = stateKnown;
    mQuiet = quiet;
    mCrossing = crossing;
    mSample = sample;
    progress.mSamples = read;
    return progress;
}

LTCDecodeProgress LTCDecoder::Flush(std::span<LTCDecodedWord> outWords) noexcept {
    if (mError == kTimecodeBitsError_None && mStarted && mPendingCount == 0) {
        // The bit in progress ends with the signal: a zero when it has lasted long enough.
        const double elapsed = static_cast<double>(mSample) - 0.5 - mLastTransition;
        if (elapsed > kLongShare * mBit && elapsed < kJumpSlower * mBit) Judge(elapsed, mLastTransition, false, true);
        mStarted = false;
        mQuiet = true;
        mHigh = mLow = 0;
        ForgetBits();
    }
    return DecodeSamples(std::span<const float>(), 1.0f, outWords);
}

LTCDecodeProgress LTCDecoder::Decode(std::span<const float> inSamples, std::span<LTCDecodedWord> outWords) noexcept {
    return DecodeSamples(inSamples, 1.0f, outWords);
}
LTCDecodeProgress LTCDecoder::Decode(std::span<const std::int16_t> inSamples,
                                     std::span<LTCDecodedWord> outWords) noexcept {
    return DecodeSamples(inSamples, 1.0f / 32768, outWords);
}
LTCDecodeProgress LTCDecoder::Decode(std::span<const std::int32_t> inSamples,
                                     std::span<LTCDecodedWord> outWords) noexcept {
    return DecodeSamples(inSamples, 1.0f / 8388608, outWords);
}

}  // namespace kivmediatypes
