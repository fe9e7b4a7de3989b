// Pulldown: film frames onto 29.97 video frames under every cadence.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace kivmediatypes;

namespace {

constexpr std::int64_t kFilmFrame = 10594584000;  // kFrameRate_23976
constexpr std::int64_t kVideoFrame = 8475667200;  // kFrameRate_VideoNTSC

struct Mapped {
    std::int64_t videoFrame;
    bool split;
    bool whole;  // the result is a whole number of video frames
};

Mapped Map(std::int64_t inFilmTicks, PulldownCadence inCadence, FrameRate inRate = kFrameRate_VideoNTSC) {
    bool split = true;  // the flag is always written
    const TickTime t = MapPulldownFrameTo2997Frame(TickTime(inFilmTicks), inRate, inCadence, split);
    return {t.GetTicks() / inRate.GetTicksPerFrame(), split, t.GetTicks() % inRate.GetTicksPerFrame() == 0};
}

}  // namespace

TEST(Pulldown, FilmFramesOfEachCadenceLandOnTheirVideoFrames) {
    const struct {
        PulldownCadence cadence;
        std::array<std::int64_t, 8> video;
        std::vector<int> splitFilmFrames;
    } cases[] = {
        {kPulldownCadence_WWSSW, {0, 1, 3, 4, 5, 6, 8, 9}, {2, 6}},
        {kPulldownCadence_WSSWW, {0, 2, 3, 4, 5, 7, 8, 9}, {1, 5}},
        {kPulldownCadence_SSWWW, {1, 2, 3, 4, 6, 7, 8, 9}, {0, 4}},
        {kPulldownCadence_SWWWS, {0, 1, 2, 3, 5, 6, 7, 8}, {4}},  // video frame 0 never reports
        {kPulldownCadence_WWWSS, {0, 1, 2, 4, 5, 6, 7, 9}, {3, 7}},
        {kPulldownCadence_WWWSW, {0, 1, 2, 4, 5, 6, 7, 9}, {}},
        {kPulldownCadence_WWSWW, {0, 1, 3, 4, 5, 6, 8, 9}, {}},
        {kPulldownCadence_WSWWW, {0, 2, 3, 4, 5, 7, 8, 9}, {}},
        {kPulldownCadence_SWWWW, {1, 2, 3, 4, 6, 7, 8, 9}, {}},
        {kPulldownCadence_WWWWS, {0, 1, 2, 3, 5, 6, 7, 8}, {}},
        {static_cast<PulldownCadence>(0), {0, 1, 3, 4, 5, 6, 8, 9}, {2, 6}},   // like WWSSW
        {static_cast<PulldownCadence>(11), {0, 1, 3, 4, 5, 6, 8, 9}, {2, 6}},
        {static_cast<PulldownCadence>(-7), {0, 1, 3, 4, 5, 6, 8, 9}, {2, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("cadence " + std::to_string(c.cadence));
        for (int film = 0; film < 8; ++film) {
            SCOPED_TRACE("film frame " + std::to_string(film));
            // The start, the middle and the last tick of the film frame all map alike.
            for (const std::int64_t offset : {std::int64_t{0}, kFilmFrame / 2, kFilmFrame - 1}) {
                const Mapped m = Map(film * kFilmFrame + offset, c.cadence);
                EXPECT_EQ(m.videoFrame, c.video[static_cast<std::size_t>(film)]);
                EXPECT_TRUE(m.whole);
                EXPECT_EQ(m.split, std::find(c.splitFilmFrames.begin(), c.splitFilmFrames.end(), film) !=
                                       c.splitFilmFrames.end());
            }
        }
    }
    bool split = false;
    EXPECT_EQ(MapPulldownFrameTo2997Frame(TickTime(21189168000), kFrameRate_VideoNTSC, kPulldownCadence_WWSSW, split)
                  .GetTicks(),
              25427001600);
    EXPECT_TRUE(split);
}

// Film frame 4g + i lands on video frame 5g + table[phase][i] for every group, and a two-split cadence
// flags exactly one film frame per group.
TEST(Pulldown, GroupsRepeatOverAnHour) {
    for (int cadence = 1; cadence <= 10; ++cadence) {
        SCOPED_TRACE("cadence " + std::to_string(cadence));
        std::int64_t mismatches = 0, flags = 0;
        const auto c = static_cast<PulldownCadence>(cadence);
        std::array<std::int64_t, 4> first{};
        for (int i = 0; i < 4; ++i) first[static_cast<std::size_t>(i)] = Map(i * kFilmFrame, c).videoFrame;
        for (std::int64_t film = 4; film < 3600 * 24; ++film) {
            const Mapped m = Map(film * kFilmFrame, c);
            mismatches += m.videoFrame != first[static_cast<std::size_t>(film % 4)] + 5 * (film / 4) || !m.whole;
            flags += m.split;
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(flags, cadence <= 5 ? 3600 * 24 / 4 - 1 : 0);
    }
}

// Before zero the cadence continues: film frame -1 is the last film frame of group -1.
TEST(Pulldown, NegativeTimesContinueTheCadence) {
    for (int cadence = 1; cadence <= 10; ++cadence) {
        SCOPED_TRACE("cadence " + std::to_string(cadence));
        const auto c = static_cast<PulldownCadence>(cadence);
        for (std::int64_t film = -400; film < 0; ++film) {
            const Mapped before = Map(film * kFilmFrame, c);
            const Mapped after = Map((film + 400) * kFilmFrame, c);
            EXPECT_EQ(before.videoFrame, after.videoFrame - 500);
            EXPECT_FALSE(before.split);
        }
    }
    // A time just before zero truncates to film frame 0.
    EXPECT_EQ(Map(-1, kPulldownCadence_SSWWW).videoFrame, 1);
}

TEST(Pulldown, FilmFrameIsFourFifthsOfTheVideoRate) {
    // At NTSC the film frame is exactly kFrameRate_23976: its last tick still maps to film frame 0.
    EXPECT_EQ(Map(kFilmFrame - 1, kPulldownCadence_SSWWW).videoFrame, 1);
    EXPECT_EQ(Map(kFilmFrame, kPulldownCadence_SSWWW).videoFrame, 2);
    // At 30 fps the film runs at 24 fps.
    EXPECT_EQ(Map(3 * kFrameRate_Film24.GetTicksPerFrame(), kPulldownCadence_WWSSW, kFrameRate_Video30).videoFrame, 4);
}

// No rate, a zero duration and extreme arguments give values, never undefined behaviour.
TEST(Pulldown, ExtremeArgumentsGiveValues) {
    bool split = true;
    EXPECT_EQ(MapPulldownFrameTo2997Frame(TickTime(123456789), kFrameRate_Zero, kPulldownCadence_SSWWW, split).GetTicks(),
              kFrameRate_Zero.GetTicksPerFrame());  // film frame 0 lands on video frame 1
    EXPECT_TRUE(split);
    EXPECT_EQ(MapPulldownFrameTo2997Frame(TickTime(123456789), FrameRate(0), kPulldownCadence_WWSSW, split).GetTicks(), 0);
    // The ends of the tick range at tiny, backward and extreme rates: the film frame index keeps its
    // low 32 bits, groups of four are taken by floor division, and the video frame times the rate wraps.
    // At NTSC the last film frame of the range, 870574251, lands on video frame 1088217814, the second
    // split frame of its group.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min(), kMax = std::numeric_limits<std::int64_t>::max();
    const struct { std::int64_t ticks, rate, video; bool split; } extremes[] = {
        {kMin, 1, 0, false},           {kMin, -1, 0, false},
        {kMin, kVideoFrame, -1088217814 * kVideoFrame, false}, {kMin, kMin, kMin, false},
        {kMax, 1, -1, false},          {kMax, -1, -1, false},
        {kMax, kVideoFrame, 1088217814 * kVideoFrame, true},   {kMax, kMin, 0, false},
    };
    for (const auto& c : extremes) {
        SCOPED_TRACE(std::to_string(c.ticks) + " at " + std::to_string(c.rate));
        split = !c.split;
        EXPECT_EQ(MapPulldownFrameTo2997Frame(TickTime(c.ticks), FrameRate(c.rate), kPulldownCadence_WWWSS, split).GetTicks(),
                  c.video);
        EXPECT_EQ(split, c.split);
    }
    // A film frame index past the 32-bit range wraps like ToFrame32: at 5 ticks per video frame a film
    // frame lasts 6 ticks.
    const std::int64_t wrapped = (std::int64_t{1} << 32) + 5;
    EXPECT_EQ(Map(wrapped * 6, kPulldownCadence_WWSSW, FrameRate(5)).videoFrame, 6);
}
