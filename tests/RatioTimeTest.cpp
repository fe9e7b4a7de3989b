// Rational time: tick conversions, rates as ratios, legacy time scales and their corrections.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

using namespace kivmediatypes;

namespace {

constexpr std::int64_t kNTSCFrame = 8475667200;
constexpr std::int64_t kPALFrame = 10160640000;
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

}  // namespace

TEST(RatioTime, TicksToRatioAndBack) {
    EXPECT_EQ(TimeToRatioTime(TickTime(kTicksPerSecond)), RatioTime(1));
    EXPECT_EQ(TimeToRatioTime(TickTime(kNTSCFrame)), RatioTime(1001, 30000));
    EXPECT_EQ(TimeToRatioTime(TickTime(84672000000)), RatioTime(1, 3));
    EXPECT_EQ(TimeToRatioTime(kTime_Zero), RatioTime(0, 1));
    EXPECT_EQ(TimeToRatioTime(kTime_Invalid), RatioTime(-400000));
    // The most negative tick count shares 2^12 with a second, so it normalizes without overflow.
    EXPECT_EQ(TimeToRatioTime(TickTime(kMin64)), RatioTime(kMin64 / 4096, kTicksPerSecond / 4096));

    EXPECT_EQ(RatioTimeToTime(RatioTime(1, 3)).GetTicks(), 84672000000);
    EXPECT_EQ(RatioTimeToTime(RatioTime(-1001, 30000)).GetTicks(), -kNTSCFrame);
    EXPECT_EQ(RatioTimeToTime(RatioTime(0)).GetTicks(), 0);
}

// The library reduces by the factors of a second instead of a general gcd; the result must be the
// normalized fraction boost::rational builds.
TEST(RatioTime, ConversionsAreNormalized) {
    std::mt19937_64 random(11);
    std::int64_t mismatches = 0;
    for (int i = 0; i < 100000; ++i) {
        // Random magnitudes of every size, and multiples of many factors of a second.
        const std::int64_t a = static_cast<std::int64_t>(random() >> (1 + random() % 63));
        const std::int64_t b = static_cast<std::int64_t>(random() % 1000000) * (std::int64_t{1} << (random() % 20));
        for (const std::int64_t v : {a, -a, b, -b}) {
            mismatches += TimeToRatioTime(TickTime(v)) != RatioTime(v, kTicksPerSecond);
            if (v != 0) mismatches += FrameRateToRatio(FrameRate(v)) != RatioTime(kTicksPerSecond, v);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(RatioTime, RoundsToTheNearestTickWithHalvesUp) {
    const struct { std::int64_t numerator, denominator, ticks; } cases[] = {
        {1, 508032000000, 1},    // +0.5 tick
        {-1, 508032000000, 0},   // -0.5
        {3, 508032000000, 2},    // +1.5
        {-3, 508032000000, -1},  // -1.5
        {-2, 1270080000000, 0},  // -0.4
        {-3, 1270080000000, -1}, // -0.6
        {2, 1270080000000, 0},   // +0.4
        {3, 1270080000000, 1},   // +0.6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
        EXPECT_EQ(RatioTimeToTime(RatioTime(c.numerator, c.denominator)).GetTicks(), c.ticks);
    }
    // A whole tick count of 53 bits is exact in a double and is its own nearest tick: adding half a
    // tick to an odd one must not round it to the even count above (about 4.9 hours and longer).
    for (const std::int64_t ticks : {(std::int64_t{1} << 52) + 1, (std::int64_t{1} << 53) - 1, std::int64_t{5000000000000001},
                                     -(std::int64_t{1} << 52) - 1, (std::int64_t{1} << 52) - 1}) {
        SCOPED_TRACE(ticks);
        EXPECT_EQ(RatioTimeToTime(TimeToRatioTime(TickTime(ticks))).GetTicks(), ticks);
    }
    // Beyond the tick range the count saturates instead of overflowing.
    EXPECT_EQ(RatioTimeToTime(RatioTime(kMax64)).GetTicks(), kMax64);
    EXPECT_EQ(RatioTimeToTime(RatioTime(kMin64 + 1)).GetTicks(), kMin64);
}

TEST(RatioTime, FrameRatesAsRatios) {
    EXPECT_EQ(FrameRateToRatio(kFrameRate_VideoNTSC), RatioTime(30000, 1001));
    EXPECT_EQ(FrameRateToRatio(kFrameRate_23976), RatioTime(24000, 1001));
    EXPECT_EQ(FrameRateToRatio(kFrameRate_Video12_5), RatioTime(25, 2));
    EXPECT_EQ(FrameRateToRatio(kFrameRate_Audio44100), RatioTime(44100));
    EXPECT_EQ(FrameRateToRatio(kFrameRate_Zero), RatioTime(5184000000, 188232082384791343));
    EXPECT_EQ(FrameRateToRatio(FrameRate(-kPALFrame)), RatioTime(-25));
    EXPECT_EQ(FrameRateToRatio(FrameRate(kMin64)), RatioTime(-kTicksPerSecond / 4096, -(kMin64 / 4096)));
    try {
        (void)FrameRateToRatio(FrameRate(0));
        ADD_FAILURE() << "a zero frame duration has no ratio";
    } catch (const boost::bad_rational& e) {
        EXPECT_STREQ(e.what(), "bad rational: zero denominator");
    }
}

TEST(RatioTime, LegacyTimeScales) {
    static_assert(IsLegacyTimeScale(2997) && IsLegacyTimeScale(5994) && IsLegacyTimeScale(0) && IsLegacyTimeScale(-2997));
    static_assert(!IsLegacyTimeScale(30000) && !IsLegacyTimeScale(60000) && !IsLegacyTimeScale(2998));
    static_assert(!IsLegacyTimeScale(kMin64) && IsLegacyTimeScale(kMax64 / 2997 * 2997));

    EXPECT_EQ(CorrectLegacyRatioTimeAtTimeScale(LegacyRatioTime(100, 2997), 2997), LegacyRatioTime(1001, 30000));
    EXPECT_EQ(CorrectLegacyRatioTimeAtTimeScale(RatioTime(100, 2997), 5994), RatioTime(1001, 30000));
    EXPECT_EQ(CorrectLegacyRatioTimeAtTimeScale(LegacyRatioTime(-100, 2997), 2997), LegacyRatioTime(-1001, 30000));
    EXPECT_EQ(CorrectLegacyRatioTimeAtTimeScale(LegacyRatioTime(100, 2997), 30000), LegacyRatioTime(100, 2997));
    EXPECT_EQ(CorrectLegacyRatioTimeAtTimeScale(RatioTime(100, 2997), 30000), RatioTime(100, 2997));
    EXPECT_EQ(CorrectLegacyRatioTimeAtTimeScale(LegacyRatioTime(0), 2997), LegacyRatioTime(0));
}

// A product beyond the rational's width gives the closest fraction that fits, not a wrapped one.
TEST(RatioTime, CorrectionsBeyondTheWidthStayClose) {
    const LegacyRatioTime big(2147483647, 1);
    const LegacyRatioTime corrected = CorrectLegacyRatioTimeAtTimeScale(big, 2997);
    EXPECT_GT(corrected.denominator(), 0);
    EXPECT_NEAR(boost::rational_cast<double>(corrected), 2147483647.0 * 0.999999, 1.0);
    // Just below 1/2147483647, which is the closest fraction there is.
    EXPECT_EQ(CorrectLegacyRatioTimeAtTimeScale(LegacyRatioTime(-1, 2147483647), 2997), LegacyRatioTime(-1, 2147483647));

    const RatioTime huge(kMax64, 1), minimum(kMin64, 3);
    const RatioTime a = CorrectLegacyRatioTimeAtTimeScale(huge, 2997);
    const RatioTime b = CorrectLegacyRatioTimeAtTimeScale(minimum, 2997);
    EXPECT_GT(a.denominator(), 0);
    EXPECT_NEAR(boost::rational_cast<double>(a) / (9223372036854775807.0 * 0.999999), 1.0, 1e-15);
    EXPECT_NEAR(boost::rational_cast<double>(b) / (-9223372036854775808.0 / 3 * 0.999999), 1.0, 1e-15);
}

TEST(RatioTime, LegacyConversions) {
    EXPECT_EQ(LegacyRatioTimeToRatioTime(LegacyRatioTime(-1001, 30000)), RatioTime(-1001, 30000));
    EXPECT_EQ(LegacyRatioTimeToRatioTime(LegacyRatioTime(std::numeric_limits<std::int32_t>::min())),
              RatioTime(std::numeric_limits<std::int32_t>::min()));
    EXPECT_EQ(RatioTimeToLegacyRatioTime(RatioTime(2147483646, 2147483645)), LegacyRatioTime(2147483646, 2147483645));
    EXPECT_EQ(RatioTimeToLegacyRatioTime(RatioTime(-2147483646)), LegacyRatioTime(-2147483646));
    // Beyond ±2147483646 the closest 32-bit fraction: one tick is far below the smallest one.
    EXPECT_EQ(RatioTimeToLegacyRatioTime(RatioTime(2147483647)), LegacyRatioTime(2147483647));
    EXPECT_EQ(RatioTimeToLegacyRatioTime(RatioTime(1, kTicksPerSecond)), LegacyRatioTime(0));
    EXPECT_EQ(RatioTimeToLegacyRatioTime(RatioTime(kMin64)), LegacyRatioTime(-2147483647));
}

// Every NTSC and PAL frame of ±19 hours survives ticks → ratio → legacy → ratio → ticks, and the legacy
// times built by 32-bit addition survive the way back.
TEST(RatioTime, RoundTripsOverNineteenHoursOfFrames) {
    constexpr std::int64_t kSpan = 68400;
    const struct { std::int64_t frameTicks; LegacyRatioTime step; const char* name; } rates[] = {
        {kNTSCFrame, LegacyRatioTime(1001, 30000), "NTSC"},
        {kPALFrame, LegacyRatioTime(1, 25), "PAL"},
    };
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.name);
        std::int64_t mismatches = 0, frames = 0;
        LegacyRatioTime legacy(-kSpan);
        for (std::int64_t t = -kSpan * kTicksPerSecond; t < kSpan * kTicksPerSecond; t += rate.frameTicks, ++frames) {
            const TickTime time(t);
            const LegacyRatioTime l = RatioTimeToLegacyRatioTime(TimeToRatioTime(time));
            mismatches += RatioTimeToTime(LegacyRatioTimeToRatioTime(l)) != time;
            mismatches += l != legacy;
            mismatches += RatioTimeToLegacyRatioTime(TimeToRatioTime(RatioTimeToTime(LegacyRatioTimeToRatioTime(legacy)))) != legacy;
            legacy += rate.step;
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(frames, 3000000);
    }
}

// k legacy NTSC frames (k × 100/2997 s) corrected at scale 2997 are exactly k NTSC frames.
TEST(RatioTime, CorrectedLegacyFramesAreExactNTSCFrames) {
    std::int64_t mismatches = 0;
    const std::int64_t last = 68400 * kTicksPerSecond / kNTSCFrame;
    for (std::int64_t k = 0; k <= last; ++k) {
        const LegacyRatioTime corrected =
            CorrectLegacyRatioTimeAtTimeScale(LegacyRatioTime(static_cast<std::int32_t>(k * 100), 2997), 2997);
        const TickTime time = RatioTimeToTime(LegacyRatioTimeToRatioTime(corrected));
        mismatches += time.GetTicks() != k * kNTSCFrame;
        mismatches += RatioTimeToLegacyRatioTime(TimeToRatioTime(time)) != corrected;
        if (k % 1000 == 0) {
            mismatches += CorrectLegacyRatioTimeAtTimeScale(RatioTime(k * 100, 2997), 2997) != RatioTime(k * 1001, 30000);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Any tick time below 2^47 in magnitude comes back within a tenth of a 192 kHz sample.
TEST(RatioTime, RoundTripOfAnyTimeStaysWithinATenthOfASample) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> ticks(-(std::int64_t{1} << 47) + 1, (std::int64_t{1} << 47) - 1);
    std::int64_t worst = 0;
    for (int i = 0; i < 200000; ++i) {
        const TickTime t(ticks(random));
        const TickTime back = RatioTimeToTime(LegacyRatioTimeToRatioTime(RatioTimeToLegacyRatioTime(TimeToRatioTime(t))));
        const std::int64_t error = back.GetTicks() > t.GetTicks() ? back.GetTicks() - t.GetTicks() : t.GetTicks() - back.GetTicks();
        worst = std::max(worst, error);
    }
    EXPECT_LE(worst, 132300);
}
