// Many threads at once: registering and looking up custom pixel formats, Initialize and Terminate,
// formatting and parsing timecode, the value types' texts, contract errors, and descriptions and
// other localized text while a host localizer is installed, swapped and serving. Each thread checks its own results; the thread
// sanitizer build runs the same test and reports any data race.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace kivmediatypes;

namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 1000;

// A host's localizer: its own text before the built-in English one, and a count of the lookups served.
class HostLocalizer final : public kivcore::config::Localizer {
public:
    explicit HostLocalizer(const char16_t* inPrefix) : mPrefix(inPrefix) {}

    kivcore::UTF16String GetLocalizedString(const char* inKey) const override {
        mServed.fetch_add(1, std::memory_order_relaxed);
        return mPrefix + kivcore::config::DefaultTextOfKey(inKey);
    }
    long Served() const { return mServed.load(); }

private:
    kivcore::UTF16String mPrefix;
    mutable std::atomic<long> mServed{0};
};

// Runs inWork(thread, round) on every thread at once, all starting together; returns the failures.
template <typename Work>
int RunTogether(Work inWork) {
    std::atomic<bool> go{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int round = 0; round < kRounds; ++round) failures += inWork(t, round);
        });
    }
    go = true;
    for (std::thread& th : threads) th.join();
    return failures.load();
}

// Descriptions of one value of every family, as a thread gets them.
std::vector<kivcore::UTF16String> Describe(int inThread) {
    const PixelFormat& format = AllPixelFormatsBegin()[inThread % 74];
    const AudioChannelConfiguration configuration = {CreateStereoChannelLayout(), CreateBroadcast51ChannelLayout()};
    return {
        FrameRateDescription(inThread % 2 == 0 ? kFrameRate_VideoNTSC : kFrameRate_Audio48000),
        TimeDisplayDescription(kTimeDisplay_2997DropTimecode),
        FieldTypeDescription(kFieldType_UpperFirst),
        RenderQualityDescription(kRenderQuality_High),
        PixelAspectRatioDescription(kPixelAspectRatio_DVPALWide),
        PixelFormatDescription(format),
        VideoFrameSizeDescription(kivcore::geom::RectT<int>(0, 0, 1920, 1080), kPixelAspectRatio_Square),
        AudioChannelLabelDescription(kAudioChannelLabel_LowFrequency, inThread % 2 == 0),
        AudioChannelLayoutDescription(Create7_1ItuChannelLayout()),
        AudioChannelConfigurationDescription(configuration),
    };
}

std::uint32_t CustomFourCC(int inThread, int inRound) {
    return 0x5Fu | static_cast<std::uint32_t>(0x3000 + inThread) << 8 | static_cast<std::uint32_t>(inRound % 256) << 24;
}

}  // namespace

TEST(ThreadSafety, EveryEntryPointAtOnce) {
    // Two localizers that translate alike, so that a description made while one replaces the other
    // (its keys looked up partly through each) still reads one way.
    HostLocalizer first(u"[host] "), second(u"[host] ");
    kivcore::config::Localizer::Install(&first);
    std::vector<std::vector<kivcore::UTF16String>> expected;
    for (int t = 0; t < kThreads; ++t) expected.push_back(Describe(t));
    ASSERT_TRUE(expected[0][0].starts_with(u"[host] "));
    const long servedBefore = first.Served() + second.Served();
    const std::int32_t startupCount = GetStartupCount();
    const std::uint32_t shared = 0x0A5E5D40;  // "@" first: custom, written by every thread

    const int failures = RunTogether([&](int t, int round) {
        int failed = 0;

        // The registry: a format of this thread's own, visible as soon as it is registered, and one
        // entry every thread overwrites, always read whole.
        const PixelFormat& known = AllPixelFormatsBegin()[(t * kRounds + round) % 74];
        RegisterCustomPixelFormatProperties(CustomFourCC(t, round), known.mProperties);
        failed += LookupPropertiesForName(PixelFormatName(CustomFourCC(t, round))) != known.mProperties;
        RegisterCustomPixelFormatProperties(shared, PixelFormatProperties(round % 2 == 0 ? 0x40080u : 0x40100u));
        const std::uint32_t seen = LookupPropertiesForName(PixelFormatName(shared)).GetWord();
        failed += seen != 0x40080u && seen != 0x40100u;
        failed += GuessNameForProperties(known.mProperties) != known.mFourCC;

        Initialize();
        Initialize();
        Terminate();

        // Timecode both ways, in a mode and at a rate that differ from thread to thread.
        const std::int64_t frame = (static_cast<std::int64_t>(t) * 104729 + round * 7919) % 2589408;
        const TickTime time(frame * kFrameRate_VideoNTSC.GetTicksPerFrame());
        const TimeDisplay mode = t % 2 == 0 ? kTimeDisplay_2997DropTimecode : kTimeDisplay_2997NonDropTimecode;
        const kivcore::UTF16String text = TimeToTimecode(time, kFrameRate_VideoNTSC, mode, 0);
        failed += TimecodeToTime(text, kFrameRate_VideoNTSC, mode, 0) != time;
        failed += TimecodeToTime(u"01:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0) !=
                  TickTime(90000 * kFrameRate_VideoPAL.GetTicksPerFrame());
        failed += TimeToTimecode(TickTime(17 * kFrameRate_Film24.GetTicksPerFrame()), kFrameRate_Film24,
                                 kTimeDisplay_35mmFeetFrames, 0) != u"1+01";

        // Texts of the value types (number formatting and string streams).
        failed += kPixelAspectRatio_DVNTSC.GetDisplayString() != u"0.9091";
        std::ostringstream narrow;
        narrow << kFrameRate_VideoNTSC << ' ' << TickTime(kTicksPerSecond / 2);
        failed += narrow.str() != "29.97 0.5";

        // A contract error leaves through the host's error on every thread alike.
        TickTime divided(round);
        try {
            divided /= 0;
            ++failed;
        } catch (const kivcore::config::Error&) {
            failed += divided != TickTime(round);
        }

        // Localized text through whichever host localizer is installed; one thread swaps them.
        if (t == 0 && round % 16 == 0) kivcore::config::Localizer::Install(round % 32 == 0 ? &second : &first);
        const kivcore::UTF16String localized = kivcore::ZString("$$$/kivmediatypes/Test/Channels=@0 channels", u"6");
        failed += localized != u"[host] 6 channels";
        // Descriptions, read through whichever localizer is installed while they are made.
        failed += Describe(t) != expected[static_cast<std::size_t>(t)];

        return failed;
    });

    kivcore::config::Localizer::Install(nullptr);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(GetStartupCount(), startupCount + kThreads * kRounds);
    for (int i = 0; i < kThreads * kRounds; ++i) Terminate();
    EXPECT_GE(first.Served() + second.Served() - servedBefore, 2 * kThreads * kRounds);
    EXPECT_GT(second.Served(), 0);
    // Every registration of every thread is there afterwards.
    for (int t = 0; t < kThreads; ++t) {
        for (int round = kRounds - 256; round < kRounds; ++round) {
            ASSERT_EQ(LookupPropertiesForName(PixelFormatName(CustomFourCC(t, round))),
                      AllPixelFormatsBegin()[(t * kRounds + round) % 74].mProperties);
        }
    }
}
