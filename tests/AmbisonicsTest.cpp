// Ambisonic orderings, normalizations and the conversions between them.
#include <kivmediatypes/kivmediatypes.h>

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using namespace kivmediatypes;
using audio_test::Text;

// Pins single entries of the matrix, where row j is the output channel and column i the input
// channel. Swapped indices would show, since the first-order reordering is a cycle: output 1 (Y)
// reads input 2, output 2 (Z) reads input 3 and output 3 (X) reads input 1.
TEST(Ambisonics, FuMaToAmbiXReordersAndRaisesW) {
    ChannelConversionMatrix m;
    ASSERT_TRUE(ComputeAmbisonicConversionMatrix(1, kAmbisonicFormat_FuMa, kAmbisonicFormat_AmbiX, m));
    // FuMa W X Y Z into ACN W Y Z X.
    const std::vector<std::vector<double>> expected = {
        {std::sqrt(2.0), 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}};
    // Must stop the test on a mismatch, because the loop below indexes four rows.
    ASSERT_EQ(m.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j) {
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(m[j][i], expected[j][i], 1e-15) << j << "," << i;
    }
    // Third order: FuMa's K (its place 9) is ACN 12 with weight 1; Q (place 15) is ACN 9 at √(8/5).
    ASSERT_TRUE(ComputeAmbisonicConversionMatrix(3, kAmbisonicFormat_FuMa, kAmbisonicFormat_AmbiX, m));
    EXPECT_DOUBLE_EQ(m[12][9], 1.0);
    EXPECT_NEAR(m[9][15], std::sqrt(8.0 / 5.0), 1e-15);
    // Place 11 is the same in both orderings, so this entry checks the gain alone.
    EXPECT_NEAR(m[11][11], std::sqrt(45.0 / 32.0), 1e-15);
    // N3D is SN3D times √(2l + 1).
    ASSERT_TRUE(ComputeAmbisonicConversionMatrix(2, kAmbisonicFormat_AmbiX, kAmbisonicFormat_ACN_N3D, m));
    // Channels 0, 2 and 6 are l² + l for l = 0, 1 and 2, the middle channel of each degree, so the
    // factors are √1, √3 and √5.
    EXPECT_NEAR(m[0][0], 1.0, 1e-15);
    EXPECT_NEAR(m[2][2], std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(m[6][6], std::sqrt(5.0), 1e-15);
}

TEST(Ambisonics, EveryConversionInvertsItsReverse) {
    // The last two pair one convention's ordering with the other's normalization, so reordering
    // and gain are also tested apart from each other.
    const AmbisonicFormat formats[] = {kAmbisonicFormat_AmbiX, kAmbisonicFormat_ACN_N3D, kAmbisonicFormat_FuMa,
                                       {kAmbisonicOrdering_FuMa, kAmbisonicNormalization_SN3D},
                                       {kAmbisonicOrdering_ACN, kAmbisonicNormalization_FuMa}};
    // Stops at 3 because FuMa is refused from order 4 on; order 0 is the single-channel case.
    for (std::int32_t order = 0; order <= 3; ++order) {
        for (const AmbisonicFormat& a : formats) {
            for (const AmbisonicFormat& b : formats) {
                ChannelConversionMatrix there, back;
                ASSERT_TRUE(ComputeAmbisonicConversionMatrix(order, a, b, there));
                ASSERT_TRUE(ComputeAmbisonicConversionMatrix(order, b, a, back));
                const std::size_t n = AmbisonicChannelCount(order);
                ASSERT_EQ(there.size(), n);
                for (std::size_t j = 0; j < n; ++j) {
                    std::size_t nonzero = 0;
                    for (std::size_t i = 0; i < n; ++i) {
                        double product = 0;
                        // Entry (j, i) of back · there, the round trip from a to b and back to a,
                        // which must be the identity.
                        for (std::size_t k = 0; k < n; ++k) product += back[j][k] * there[k][i];
                        EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-12);
                        // Compared exactly: an unused entry has to be a true zero, not a rounding
                        // remainder.
                        if (there[j][i] != 0.0) ++nonzero;
                    }
                    EXPECT_EQ(nonzero, 1u);  // a permutation with gains
                }
            }
        }
    }
}

TEST(Ambisonics, RefusalsAndLayouts) {
    // A recognizable old value, so that the comparison after the four refused calls shows that
    // none of them wrote to the matrix.
    ChannelConversionMatrix m = {{7.0}};
    EXPECT_FALSE(ComputeAmbisonicConversionMatrix(4, kAmbisonicFormat_FuMa, kAmbisonicFormat_AmbiX, m));
    EXPECT_FALSE(ComputeAmbisonicConversionMatrix(-1, kAmbisonicFormat_AmbiX, kAmbisonicFormat_AmbiX, m));
    EXPECT_FALSE(ComputeAmbisonicConversionMatrix(1, {static_cast<AmbisonicOrdering>(9), kAmbisonicNormalization_SN3D},
                                                  kAmbisonicFormat_AmbiX, m));
    EXPECT_FALSE(ComputeAmbisonicConversionMatrix(1, kAmbisonicFormat_AmbiX,
                                                  {kAmbisonicOrdering_ACN, static_cast<AmbisonicNormalization>(-4)}, m));
    EXPECT_EQ(m, (ChannelConversionMatrix{{7.0}}));
    // Index 16 is the first channel of order 4, as orders 0 to 3 fill (3 + 1)² = 16 channels, 0 to
    // 15. The ordering answers -1 there and the gain 0.
    EXPECT_EQ(AmbisonicChannelACN(kAmbisonicOrdering_FuMa, 16), -1);
    EXPECT_EQ(AmbisonicGainFromSN3D(kAmbisonicNormalization_N3D, 16), 0.0);

    EXPECT_EQ(Text(CreateAmbisonicChannelLayout(1, kAmbisonicOrdering_ACN)), "W Y Z X");
    EXPECT_EQ(CreateAmbisonicChannelLayout(1, kAmbisonicOrdering_FuMa), CreateAmbisonicsBFormatChannelLayout());
    // Order 2 has nine channels; the four of first order keep their labels and the other five
    // print as *.
    EXPECT_EQ(Text(CreateAmbisonicChannelLayout(2, kAmbisonicOrdering_FuMa)), "W X Y Z * * * * *");
    EXPECT_TRUE(CreateAmbisonicChannelLayout(4, kAmbisonicOrdering_ACN).empty());
    // FFmpeg's words carry the order.
    EXPECT_EQ(FFmpegChannelLayoutDescription(CreateAmbisonicChannelLayout(3, kAmbisonicOrdering_ACN), 3), "ambisonic 3");
    EXPECT_EQ(AudioLayoutParseResultToLayout(ParseFFmpegChannelLayout("ambisonic 2")),
              CreateAmbisonicChannelLayout(2, kAmbisonicOrdering_ACN));
}

}  // namespace
