// Library lifecycle and the input-contract convention.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace kivmediatypes;

namespace {

// Records every contract dialog the library shows while it is alive.
class ContractRecorder {
public:
    struct Report { std::string condition, file, function; int line; };

    ContractRecorder() {
        // The handler captures this and appends to mReports, so the recorder must stay at one
        // address until its destructor has run. A copy would not be registered itself, yet would
        // put the previous handler back when it dies.
        mPrevious = kivcore::debug::SetContractDialogHandler(
            [this](const char* c, const char* f, const char* fn, int line) {
                mReports.push_back({c, f, fn, line});
                return true;  // asks for a break: only taken when a debugger is attached
            });
    }
    // Puts back what the constructor replaced, so recorders can nest as long as they are destroyed
    // in reverse order.
    ~ContractRecorder() { kivcore::debug::SetContractDialogHandler(mPrevious); }
    const std::vector<Report>& Reports() const { return mReports; }

private:
    kivcore::debug::ContractDialogHandler mPrevious;
    std::vector<Report> mReports;
};

}  // namespace

TEST(Library, InitializeAndTerminateOnlyCount) {
    // The count is shared and may not be zero on entry, so the checks are made relative to it.
    const std::int32_t base = GetStartupCount();
    Initialize();
    Initialize();
    Terminate();
    EXPECT_EQ(GetStartupCount(), base + 1);
    EXPECT_EQ(TickTime(kTicksPerSecond).ToFrame64(kFrameRate_VideoPAL), 25);
    Terminate();
    Terminate();  // unmatched: the count goes negative, nothing else changes
    EXPECT_EQ(GetStartupCount(), base - 1);
    // Lifts the count from base - 1 back to base, which the comparison after the threads relies
    // on.
    Initialize();

    std::vector<std::thread> threads;
    // 8 × 1000 balanced pairs must cancel out; an update lost between threads could leave the
    // count off base.
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 1000; ++i) { Initialize(); Terminate(); }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(GetStartupCount(), base);
}

TEST(Library, ConstantsAreCompileTimeValues) {
    static_assert(kTime_Min == -kTime_Max);
    static_assert(kTime_Max.GetTicks() == 360000 * kTicksPerSecond);
    // The invalid time lies below kTime_Min, at -400000 seconds against -360000, so it is outside
    // the valid range.
    static_assert(kTime_Invalid.GetTicks() == -400000 * kTicksPerSecond);
    static_assert(kFrameRate_VideoPAL.GetTicksPerFrame() == kTicksPerSecond / 25);
}

TEST(Library, ContractViolationReportsThenRaisesTheHostError) {
    ContractRecorder recorder;
    TickTime t(1000);
    try {
        t /= 0;
        FAIL() << "no error raised";
    } catch (const kivcore::config::Error& e) {
        EXPECT_STREQ(e.GetKey(),
                     "$$$/kivcore/utility/Error/Contract/InputContractViolation=An input contract violation has occurred!");
        EXPECT_EQ(e.GetLevel(), 0);
        EXPECT_EQ(e.GetCode(), 105u);
        EXPECT_EQ(e.GetSubCode(), 25);
        EXPECT_TRUE(e.GetFlag());
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(e.GetReplacement(i).GetText().empty());
    }
    // The divisor is checked before t is changed, so the old value survives the error.
    EXPECT_EQ(t.GetTicks(), 1000);
    // Has to end the test on failure, because the next line takes the first report.
    ASSERT_EQ(recorder.Reports().size(), 1u);
    const auto& report = recorder.Reports()[0];
    EXPECT_EQ(report.condition, "inValue != 0");
    EXPECT_EQ(report.function, "kivmediatypes::TickTime::operator /=");
    EXPECT_NE(report.file.find("TickTime.cpp"), std::string::npos);
    EXPECT_GT(report.line, 0);
}
