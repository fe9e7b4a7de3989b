// Downmix matrices by the broadcast rule. FFmpeg's swr_build_matrix, when the build finds
// libswresample, is the oracle for every pair of its layouts without heights.
#include <kivmediatypes/kivmediatypes.h>

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#ifdef KIVMT_TEST_WITH_LIBSWRESAMPLE
extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}
#endif

namespace {

using namespace kivmediatypes;
using audio_test::Layout;
using audio_test::Text;

// Downmix matrices are held against rows written by hand, against properties that must hold for
// many layouts, and against swr_build_matrix when libswresample is present. Downmix fills a new
// matrix and returns it, and ExpectRows compares it cell by cell with a small tolerance. Rows are
// output channels and columns are input channels, in the order of their layouts. The constant h is
// one over the square root of two, about -3 dB; it appears in the expected rows and is also the
// centre and surround level given to FFmpeg.
constexpr double h = 0.70710678118654752;

// Leaving out the options selects the defaults the first test spells out: centre and surrounds
// enter stereo at h, the LFE is dropped and rows are not scaled.
ChannelConversionMatrix Downmix(const AudioChannelLayout& inFrom, const AudioChannelLayout& inTo, DownmixOptions inOptions = {}) {
    ChannelConversionMatrix m;
    ComputeDownmixMatrix(inFrom, inTo, inOptions, m);
    return m;
}

void ExpectRows(const ChannelConversionMatrix& inMatrix, const std::vector<std::vector<double>>& inRows) {
    // ASSERT leaves only this helper, not the test that called it. It still protects the indexing
    // below when the shapes differ.
    ASSERT_EQ(inMatrix.size(), inRows.size());
    for (std::size_t j = 0; j < inRows.size(); ++j) {
        ASSERT_EQ(inMatrix[j].size(), inRows[j].size()) << "row " << j;
        for (std::size_t i = 0; i < inRows[j].size(); ++i) EXPECT_NEAR(inMatrix[j][i], inRows[j][i], 1e-12) << j << "," << i;
    }
}

TEST(AudioDownmix, FoldsFiveOneIntoStereoAndMonoKeepingTheDialogue) {
    const AudioChannelLayout surround = CreateBroadcast51ChannelLayout();  // L R C LFE Ls Rs
    ExpectRows(Downmix(surround, CreateStereoChannelLayout()), {{1, 0, h, 0, h, 0}, {0, 1, h, 0, 0, h}});
    // The mono row equals the stereo fold with both sides added at h. L and R keep h, C arrives
    // through both sides as h * h + h * h = 1, and each surround through one side as h * h = 0.5.
    ExpectRows(Downmix(surround, CreateMonoChannelLayout()), {{h, h, 1, 0, 0.5, 0.5}});
    DownmixOptions lfe;
    // The level is applied on top of the split to two sides, so 0.5 turns into 0.5 * h in each
    // row.
    lfe.mLFELevel = 0.5;
    ExpectRows(Downmix(surround, CreateStereoChannelLayout(), lfe), {{1, 0, h, 0.5 * h, h, 0}, {0, 1, h, 0.5 * h, 0, h}});
    DownmixOptions safe;
    safe.mNormalize = true;
    // The left row adds up to 1 + h + h, about 2.414, and the right row to the same. Dividing by
    // it brings full-scale input on every channel to exactly 1.
    const double n = 1 + 2 * h;
    ExpectRows(Downmix(surround, CreateStereoChannelLayout(), safe), {{1 / n, 0, h / n, 0, h / n, 0}, {0, 1 / n, h / n, 0, 0, h / n}});
    // The existing matrix keeps its rule: L and R only.
    ChannelConversionMatrix placement;
    ComputeChannelConversionMatrix(surround, CreateStereoChannelLayout(), placement);
    ExpectRows(placement, {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}});
}

TEST(AudioDownmix, EveryBedFoldsIntoFiveOneStereoAndMonoWithoutLosingAChannel) {
    for (const char* bed : {"5.1.2", "5.1.2-dolby", "5.1.4", "7.1.2", "7.1.2-dolby", "7.1.4", "7.1.4-dolby", "9.1.6",
                            "9.1.6-dolby", "bs2051-h", "bs2051-f", "bs2051-g", "bs2051-e"}) {
        AudioChannelLayout from;
        // An unknown name must stop the test. An empty source layout would let the loops below
        // pass with nothing checked.
        ASSERT_TRUE(FindAudioLayoutByName(bed, from));
        for (const AudioChannelLayout& to : {CreateBroadcast51ChannelLayout(), CreateStereoChannelLayout(), CreateMonoChannelLayout()}) {
            SCOPED_TRACE(std::string(bed) + " -> " + Text(to));
            const ChannelConversionMatrix m = Downmix(from, to);
            ASSERT_EQ(m.size(), to.size());
            for (std::size_t i = 0; i < from.size(); ++i) {
                // The low-frequency channels are left out because the default level of 0 drops
                // them on purpose.
                if (from[i].mChannelLabel == kAudioChannelLabel_LowFrequency || from[i].mChannelLabel == kAudioChannelLabel_LFE2) continue;
                double sum = 0;
                // Adds up a column, the total gain with which one source channel reaches the
                // outputs. The limit of 0.3 leaves room for three successive steps of h, which
                // still give about 0.354.
                for (const auto& row : m) sum += row[i];
                EXPECT_GT(sum, 0.3) << "channel " << i << " is lost";
            }
            DownmixOptions safe;
            safe.mNormalize = true;
            for (const auto& row : Downmix(from, to, safe)) {
                double sum = 0;
                // Absolute values give the largest output that full-scale input can cause,
                // whatever the signs. With normalisation it may not exceed 1 apart from rounding.
                for (const double c : row) sum += std::fabs(c);
                EXPECT_LE(sum, 1 + 1e-12);
            }
        }
    }
    // 7.1.4 into 5.1: heights down to the channel below at -3 dB, the side pair into the back pair.
    AudioChannelLayout bed;
    ASSERT_TRUE(FindAudioLayoutByName("7.1.4", bed));  // L R C LFE Ls Rs Lsd Rsd Vhl Vhr Tbl Tbr
    const ChannelConversionMatrix m = Downmix(bed, CreateBroadcast51ChannelLayout());
    // In the fifth row, Ls keeps its own signal at 1 and takes in Lsd and Tbl at h each.
    ExpectRows(m, {{1, 0, 0, 0, 0, 0, 0, 0, h, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0, h, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                   {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, h, 0, 0, 0, h, 0}, {0, 0, 0, 0, 0, 1, 0, h, 0, 0, 0, h}});
}

TEST(AudioDownmix, EdgeLayoutsAndLevels) {
    EXPECT_TRUE(Downmix(AudioChannelLayout{}, AudioChannelLayout{}).empty());
    // Two outputs without any input make two empty rows, not an empty matrix.
    ExpectRows(Downmix(AudioChannelLayout{}, CreateStereoChannelLayout()), {{}, {}});
    // Discrete channels are joined by position, and the third output has no partner and stays
    // silent.
    ExpectRows(Downmix(Layout("* *"), Layout("* * *")), {{1, 0}, {0, 1}, {0, 0}});
    // A lone discrete channel is treated as a centre and goes to both sides at h, unlike the
    // discrete channels joined by position above.
    ExpectRows(Downmix(CreateMonoChannelLayout(), CreateStereoChannelLayout()), {{h}, {h}});
    // W, X, Y and Z are not speaker positions, so they add nothing to the stereo outputs.
    ExpectRows(Downmix(CreateAmbisonicsBFormatChannelLayout(), CreateStereoChannelLayout()), {{0, 0, 0, 0}, {0, 0, 0, 0}});
    DownmixOptions odd;
    // Levels that are not finite act as 0: the C and LFE columns vanish, while the surround level
    // keeps its default of h.
    odd.mCenterLevel = std::numeric_limits<double>::quiet_NaN();
    odd.mLFELevel = std::numeric_limits<double>::infinity();
    ExpectRows(Downmix(CreateBroadcast51ChannelLayout(), CreateStereoChannelLayout(), odd), {{1, 0, 0, 0, h, 0}, {0, 1, 0, 0, 0, h}});
    // The old 1 by 1 content must be replaced entirely by the new 2 by 2 matrix.
    ChannelConversionMatrix replaced = {{9.0}};
    ComputeDownmixMatrix(CreateStereoChannelLayout(), CreateStereoChannelLayout(), {}, replaced);
    ExpectRows(replaced, {{1, 0}, {0, 1}});
}

#ifdef KIVMT_TEST_WITH_LIBSWRESAMPLE

// The masks of FFmpeg's named layouts without heights (swr_build_matrix leaves heights out).
constexpr std::uint64_t kMasks[] = {0x4,   0x3,   0xb,   0x7,   0x103, 0x107, 0x33,  0x603, 0xf,   0x37,   0x607, 0x10f,
                                    0x3f,  0x60f, 0x707, 0x6c3, 0x137, 0x70f, 0x13f, 0x6cb, 0x637, 0x6c7,  0x63f, 0xff,
                                    0x6cf, 0x737, 0x60000000};

TEST(AudioDownmixFFmpeg, EqualsSwrBuildMatrixDefaults) {
    // Pairs that FFmpeg refuses would otherwise fill the test output with its log messages.
    av_log_set_level(AV_LOG_QUIET);
    int compared = 0;
    for (const std::uint64_t in : kMasks) {
        for (const std::uint64_t out : kMasks) {
            // Both sides start from the same mask: FFmpeg gets it as a number, and the parser gets
            // it as decimal text. Channel order must agree too, since the cells are compared by
            // index.
            const AudioChannelLayout from = AudioLayoutParseResultToLayout(ParseFFmpegChannelLayout(std::to_string(in)));
            const AudioChannelLayout to = AudioLayoutParseResultToLayout(ParseFFmpegChannelLayout(std::to_string(out)));
            for (const double lfe : {0.0, 0.5}) {
                for (const bool normalize : {false, true}) {
                    SCOPED_TRACE(Text(from) + " -> " + Text(to) + " lfe " + std::to_string(lfe) + (normalize ? " normalized" : ""));
                    // A flat array with 64 columns to a row, so the cell for output o and input i
                    // is at o * 64 + i. It is zeroed anew for each combination.
                    double peer[64 * 64] = {};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
                    // FFmpeg scales the matrix down only when its largest row sum exceeds the
                    // given maximum. A maximum of 1.0 therefore normalises, and INT_MAX in effect
                    // turns scaling off.
                    if (swr_build_matrix(in, out, h, h, lfe, normalize ? 1.0 : INT_MAX, 1.0, peer, 64,
                                         AV_MATRIX_ENCODING_NONE, nullptr) < 0) {
                        continue;  // a pair FFmpeg does not support
                    }
#pragma GCC diagnostic pop
                    DownmixOptions options;
                    options.mLFELevel = lfe;
                    options.mNormalize = normalize;
                    const ChannelConversionMatrix ours = Downmix(from, to, options);
                    ASSERT_EQ(ours.size(), to.size());
                    // Differing cells are gathered into one string, so a bad pair gives a single
                    // failure that lists them all.
                    std::string differences;
                    for (std::size_t o = 0; o < to.size(); ++o) {
                        for (std::size_t i = 0; i < from.size(); ++i) {
                            if (std::fabs(ours[o][i] - peer[o * 64 + i]) > 1e-6) {
                                differences += " [" + std::to_string(o) + "][" + std::to_string(i) + "] " +
                                               std::to_string(ours[o][i]) + " vs " + std::to_string(peer[o * 64 + i]);
                            }
                        }
                    }
                    EXPECT_EQ(differences, "");
                    ++compared;
                }
            }
        }
    }
    // Skipped pairs are not counted, so this total notices if FFmpeg refuses more pairs than
    // expected. 27 masks give 729 ordered pairs; less one that is 728, times two LFE levels and
    // two normalisation settings makes 2912.
    EXPECT_EQ(compared, (27 * 27 - 1) * 4);  // all but downmix to downmix
}

#else

// Stands in for the comparison, so the report shows that it did not run.
TEST(AudioDownmixFFmpeg, Skipped) { GTEST_SKIP() << "FFmpeg's libswresample was not found when building the tests"; }

#endif

}  // namespace
