// Channel conversion matrices: the placement rule, its LFE, discrete and single-channel cases, the
// identity matrix and the all-or-nothing replacement of the output.
#include <kivmediatypes/kivmediatypes.h>

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace kivmediatypes;
using audio_test::Layout;
using kivcore::utility::SmallBlockAllocator;

namespace {

using Rows = std::vector<std::vector<double>>;

Rows ToRows(const ChannelConversionMatrix& inMatrix) {
    Rows rows;
    for (const auto& row : inMatrix) rows.emplace_back(row.begin(), row.end());
    return rows;
}

constexpr double h = 0.5;
const double t = 1.0 / 3.0;
const double s = 1.0 / 6.0;

}  // namespace

TEST(ChannelConversionMatrix, ComputedMatrices) {
    struct Case { const char* source; const char* destination; Rows rows; };
    const Case cases[] = {
        // Missing centre from L and R; LFE never made from full-range channels; surrounds from the front.
        {"L R", "L R C LFE Ls Rs", {{1, 0}, {0, 1}, {h, h}, {0, 0}, {1, 0}, {0, 1}}},
        {"L R C LFE Ls Rs", "L R", {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}}},
        {"L R C LFE Ls Rs", "L R C LFE Ls Rs Rls Rrs",
         {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 0, 0, 1, 0, 0},
          {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 1}}},
        // Single discrete channels: the destination averages everything, the source feeds everything.
        {"L R C LFE Ls Rs", "*", {{s, s, s, s, s, s}}},
        {"*", "L R C LFE Ls Rs", {{1}, {1}, {1}, {1}, {1}, {1}}},
        {"* *", "*", {{1, 0}}},
        {"L", "*", {{1}}},
        {"LFE", "*", {{1}}},
        // Without labels on one side (and no single channel) the matrix is the identity.
        {"* *", "L R", {{1, 0}, {0, 1}}},
        {"L R C LFE Ls Rs", "* *", {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}}},
        {"* * *", "L R", {{1, 0, 0}, {0, 1, 0}}},
        // A single labelled source: LFE stays silent and feeds nothing else.
        {"C", "L R", {{1}, {1}}},
        {"C", "L R C LFE Ls Rs", {{1}, {1}, {1}, {0}, {1}, {1}}},
        {"LFE", "L R", {{0}, {0}}},
        {"L R", "C", {{h, h}}},
        {"L R LFE", "L R LFE2", {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
        {"L R LFE2", "LFE", {{0, 0, 0}}},
        // Discrete channels pair up by rank and never with labelled ones.
        {"L R *", "* L R", {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
        {"* L *", "* * R", {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {"L *", "* * R", {{0, 1}, {0, 0}, {1, 0}}},
        // The first source with the destination's label feeds it alone; in a tie a repeated label
        // counts once per channel.
        {"L L R", "L C", {{1, 0, 0}, {t, t, t}}},
        // Left and right of centre keep their sides.
        {"Lc Rc", "L R", {{1, 0}, {0, 1}}},
        {"L R", "Lc Rc", {{1, 0}, {0, 1}}},
        // Matrix-encoded and ambisonic sources sit at fixed grid points.
        {"Lt Rt", "L R C LFE Ls Rs", {{1, 0}, {0, 1}, {h, h}, {0, 0}, {1, 0}, {0, 1}}},
        {"W X Y Z", "L R", {{0, h, 0, h}, {0, 0, 0, 1}}},
        // Heights, bottoms, wides, rears, sides and proximity from the nearest ear-level channels.
        {"L R C LFE Ls Rs", "Ts Vhc Vhl Tbl Tbc Bfc Lw Rls Lsd Pl",
         {{0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, h, h},
          {0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0}, {h, 0, 0, 0, h, 0}, {t, 0, t, 0, t, 0}}},
        // Values that are not members sit at the origin; equal values match.
        {"L R", "77", {{h, h}}},
        {"-2147483648 120 C", "120 L", {{0, 1, 0}, {0, 0, 1}}},
        // Empty layouts.
        {"", "", {}},
        {"", "L R", {{}, {}}},
        {"L R", "", {}},
        {"", "L", {{}}},
        {"", "*", {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
        ChannelConversionMatrix matrix;
        ComputeChannelConversionMatrix(Layout(c.source), Layout(c.destination), matrix);
        EXPECT_EQ(ToRows(matrix), c.rows);
    }
}

namespace {

// Every label's point in the loudspeaker grid: lateral (left negative), vertical (up positive) and
// depth (front positive). A value that is no member sits at the origin.
struct Position {
    const char* label;
    int lateral, vertical, depth;
};
constexpr Position kPositions[] = {
    {"L", -2, 0, 2},    {"Lw", -2, 0, 2},   {"R", 2, 0, 2},     {"Rw", 2, 0, 2},    {"C", 0, 0, 2},
    {"Z", 0, 0, 2},     {"Lc", -1, 0, 2},   {"Rc", 1, 0, 2},    {"Ls", -2, 0, -2},  {"Rls", -2, 0, -2},
    {"Rs", 2, 0, -2},   {"Rrs", 2, 0, -2},  {"Cs", 0, 0, -2},   {"Lsd", -2, 0, 0},  {"Lt", -2, 0, 0},
    {"X", -2, 0, 0},    {"Rsd", 2, 0, 0},   {"Rt", 2, 0, 0},    {"Pl", -1, 0, 0},   {"Pr", 1, 0, 0},
    {"Ts", 0, 2, 0},    {"Y", 0, 2, 0},     {"Vhl", -2, 2, 2},  {"Vhr", 2, 2, 2},   {"Vhc", 0, 2, 2},
    {"Tbl", -2, 2, -2}, {"Tbr", 2, 2, -2},  {"Tbc", 0, 2, -2},  {"Tsl", -2, 2, 0},  {"Tsr", 2, 2, 0},
    {"Bfl", -2, -2, 2}, {"Bfc", 0, -2, 2},  {"Bfr", 2, -2, 2},  {"W", 0, 0, 0},     {"LFE", 0, 0, 0},
    {"LFE2", 0, 0, 0},  {"77", 0, 0, 0},
};
// Every member but the discrete label, and one value that is no member.
static_assert(std::size(kPositions) == 37);

bool IsLFE(std::string_view inLabel) { return inLabel == "LFE" || inLabel == "LFE2"; }

int SquaredDistance(const Position& a, const Position& b) {
    const int x = a.lateral - b.lateral, y = a.vertical - b.vertical, z = a.depth - b.depth;
    return x * x + y * y + z * z;
}

}  // namespace

// Each label as the one destination channel of a source holding every other label: its row takes the
// sources nearest to its point, in equal shares, so a label placed anywhere else changes its row and
// the rows of the labels near either point. LFE and LFE2 take part only in exact matches.
TEST(ChannelConversionMatrix, EveryLabelSitsAtItsGridPosition) {
    for (const Position& destination : kPositions) {
        SCOPED_TRACE(destination.label);
        AudioChannelLayout source;
        std::vector<const Position*> sources;
        for (const Position& p : kPositions) {
            if (&p == &destination) continue;
            source.push_back({audio_test::LabelOf(p.label)});
            sources.push_back(&p);
        }
        std::vector<double> expected(sources.size(), 0.0);
        if (!IsLFE(destination.label)) {
            int nearest = std::numeric_limits<int>::max();
            for (const Position* p : sources) {
                if (!IsLFE(p->label)) nearest = std::min(nearest, SquaredDistance(*p, destination));
            }
            std::vector<std::size_t> chosen;
            for (std::size_t i = 0; i < sources.size(); ++i) {
                if (!IsLFE(sources[i]->label) && SquaredDistance(*sources[i], destination) == nearest) chosen.push_back(i);
            }
            for (const std::size_t i : chosen) expected[i] = 1.0 / static_cast<double>(chosen.size());
        }
        ChannelConversionMatrix matrix;
        ComputeChannelConversionMatrix(source, Layout(destination.label), matrix);
        EXPECT_EQ(ToRows(matrix), Rows{expected});
    }
}

TEST(ChannelConversionMatrix, EveryComputedRowSumsToOneOrIsSilent) {
    const AudioChannelLayout layouts[] = {
        CreateMonoChannelLayout(),  CreateStereoChannelLayout(),      CreateBroadcast51ChannelLayout(),
        Create7_1MpegChannelLayout(), CreateAmbisonicsBFormatChannelLayout(), CreateSMPTEDigitalCinema9Channel(),
        CreateVST10_2_PlusChannelLayout(), Create_L_R_LFE_Ls_Rs_Vhl_Vhc_Vhr_Bfc_ChannelLayout(), Layout("Pl Pr Tsl Tsr"),
    };
    for (const AudioChannelLayout& source : layouts) {
        for (const AudioChannelLayout& destination : layouts) {
            ChannelConversionMatrix matrix;
            ComputeChannelConversionMatrix(source, destination, matrix);
            ASSERT_EQ(matrix.size(), destination.size());
            for (const auto& row : matrix) {
                ASSERT_EQ(row.size(), source.size());
                double sum = 0;
                for (const double c : row) sum += c;
                EXPECT_TRUE(sum == 0.0 || std::abs(sum - 1.0) < 1e-12) << sum;
            }
        }
    }
}

TEST(ChannelConversionMatrix, IdentityMatrices) {
    ChannelConversionMatrix matrix;
    CreateIdentityChannelConversionMatrix(2, 3, matrix);
    EXPECT_EQ(ToRows(matrix), (Rows{{1, 0}, {0, 1}, {0, 0}}));
    CreateIdentityChannelConversionMatrix(3, 2, matrix);
    EXPECT_EQ(ToRows(matrix), (Rows{{1, 0, 0}, {0, 1, 0}}));
    CreateIdentityChannelConversionMatrix(0, 2, matrix);
    EXPECT_EQ(ToRows(matrix), (Rows{{}, {}}));
    CreateIdentityChannelConversionMatrix(0, 0, matrix);
    EXPECT_TRUE(matrix.empty());
}

TEST(ChannelConversionMatrix, NewMatrixReplacesTheOldOneOnlyWhenComplete) {
    ChannelConversionMatrix matrix(4, SmallBlockAllocator::vector<double>(9, 7.0));
    ComputeChannelConversionMatrix(Layout("L R"), Layout("C"), matrix);
    EXPECT_EQ(ToRows(matrix), (Rows{{h, h}}));

    // Stereo to 5.1 takes one allocation for the matrix and one per row: failing any of them throws
    // and leaves the previous matrix untouched.
    const AudioChannelLayout stereo = CreateStereoChannelLayout(), surround = CreateBroadcast51ChannelLayout();
    const Rows before = ToRows(matrix);
    for (std::size_t failAt = 1; failAt <= 7; ++failAt) {
        SCOPED_TRACE(failAt);
        SmallBlockAllocator::SetFailureCountdown(failAt);
        EXPECT_THROW(ComputeChannelConversionMatrix(stereo, surround, matrix), std::bad_alloc);
        SmallBlockAllocator::SetFailureCountdown(0);
        EXPECT_EQ(ToRows(matrix), before);
        SmallBlockAllocator::SetFailureCountdown(failAt);
        EXPECT_THROW(CreateIdentityChannelConversionMatrix(2, 6, matrix), std::bad_alloc);
        SmallBlockAllocator::SetFailureCountdown(0);
        EXPECT_EQ(ToRows(matrix), before);
    }
    SmallBlockAllocator::SetFailureCountdown(8);
    ComputeChannelConversionMatrix(stereo, surround, matrix);
    SmallBlockAllocator::SetFailureCountdown(0);
    EXPECT_EQ(matrix.size(), 6u);
}

// A count no container can hold is refused with std::length_error, as a container refuses one beyond
// its max_size(), and the caller's matrix stays as it was. On a 32-bit target a count beyond size_t
// was once cut down silently (4294967298 channels gave 2 rows of 2).
TEST(ChannelConversionMatrix, CountsNoContainerCanHoldAreRefusedNotCutDown) {
    ChannelConversionMatrix matrix;
    CreateIdentityChannelConversionMatrix(1, 1, matrix);
    const Rows before = ToRows(matrix);
    EXPECT_THROW(CreateIdentityChannelConversionMatrix(1, std::uint64_t{1} << 62, matrix), std::length_error);
    EXPECT_THROW(CreateIdentityChannelConversionMatrix(std::uint64_t{1} << 62, 1, matrix), std::length_error);
    if constexpr (sizeof(std::size_t) < sizeof(std::uint64_t)) {
        EXPECT_THROW(CreateIdentityChannelConversionMatrix(4294967298u, 4294967298u, matrix), std::length_error);
        EXPECT_THROW(CreateIdentityChannelConversionMatrix(4294967298u, 2, matrix), std::length_error);
    }
    EXPECT_EQ(ToRows(matrix), before);
}
