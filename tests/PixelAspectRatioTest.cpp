// PixelAspectRatio: stored pairs, tolerant comparison, text, legacy correction, width adjustment and
// the ratio after a non-uniform resize.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>

using namespace kivmediatypes;
using kivcore::geom::PointT;
using kivcore::geom::RectT;

static_assert(std::is_trivially_copyable_v<PixelAspectRatio>);
// Two 32-bit terms and nothing else: a cached double or a flag added to the class would break the
// build here.
static_assert(sizeof(PixelAspectRatio) == 8);
// The stored pair is 768/702 and not its lowest terms 128/117. Being a static_assert, this also
// requires the constant and both accessors to be usable at compile time.
static_assert(kPixelAspectRatio_DVPAL.GetNumerator() == 768 && kPixelAspectRatio_DVPAL.GetDenominator() == 702);
static_assert(IsLegacyPixelAspectRatio(kPixelAspectRatio_DVPAL_TooPrecise));

namespace {

constexpr double kMaxDouble = std::numeric_limits<double>::max();

// Goes through the stream operator, so the tests that call it check the inserted text and not a
// separate conversion.
std::string Narrow(const PixelAspectRatio& inRatio) {
    std::ostringstream out;
    out << inRatio;
    return out.str();
}

}  // namespace

TEST(PixelAspectRatio, StoresPairsUnreduced) {
    struct Case { PixelAspectRatio ratio; unsigned int n, d; double value; };
    const Case cases[] = {
        {kPixelAspectRatio_Unknown, 0, 2, 0.0},          {kPixelAspectRatio_Any, 0, 1, 0.0},
        {kPixelAspectRatio_Square, 1, 1, 1.0},           {kPixelAspectRatio_DVNTSC, 10, 11, 10.0 / 11},
        {kPixelAspectRatio_DVNTSCWide, 40, 33, 40.0 / 33}, {kPixelAspectRatio_DVPAL, 768, 702, 768.0 / 702},
        {kPixelAspectRatio_DVPALWide, 1024, 702, 1024.0 / 702},
        {kPixelAspectRatio_DVNTSC_Incorrect, 648, 720, 0.9},
        {kPixelAspectRatio_DVNTSCWide_Incorrect, 864, 720, 1.2},
        {kPixelAspectRatio_DVPAL_Incorrect, 768, 720, 768.0 / 720},
        {kPixelAspectRatio_DVPAL_TooPrecise, 59, 54, 59.0 / 54},
        {kPixelAspectRatio_DVPALWide_Incorrect, 1024, 720, 1024.0 / 720},
        {kPixelAspectRatio_Anamorphic, 2, 1, 2.0},       {kPixelAspectRatio_HDAnamorphic1080, 1920, 1440, 1920.0 / 1440},
        {kPixelAspectRatio_DVCProHD, 3, 2, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.d));
        // 99 is not a term of any case, so a GetValue that left an argument unwritten would show
        // up.
        unsigned int n = 99, d = 99;
        c.ratio.GetValue(n, d);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(c.ratio.GetNumerator(), c.n);
        EXPECT_EQ(c.ratio.GetDenominator(), c.d);
        // Exact comparison of doubles works here because both sides are the correctly rounded
        // result of the same quotient: 648/720 and the literal 0.9 give the same double.
        EXPECT_EQ(c.ratio.ToDouble(), c.value);
    }
    PixelAspectRatio r;
    EXPECT_EQ(r.GetNumerator(), 1u);
    EXPECT_EQ(r.GetDenominator(), 1u);
    r.SetValue(0, 0);
    EXPECT_EQ(r.GetNumerator(), 0u);
    // The zero denominator decides before the numerator is looked at: 0/0 gives the largest
    // double, neither 0 nor a NaN. A NaN would make the later comparisons of such ratios false in
    // both directions.
    EXPECT_EQ(r.ToDouble(), kMaxDouble);
    EXPECT_EQ(PixelAspectRatio(1, 0).ToDouble(), kMaxDouble);
}

TEST(PixelAspectRatio, EqualityToleratesAThousandthAndTreatsZerosApart) {
    struct Case { PixelAspectRatio a, b; bool equal; };
    // Zero terms are settled by kind and not by value. Two zero numerators match whatever the
    // denominators (0/0 and 0/7), two zero denominators match when both numerators are nonzero
    // (3/0 and 5/0), and 3/0 differs from 0/0 although both convert to the same double. The rest
    // compares quotients: 1000/1001 is 0.000999 from 1 and equal, 1002/1000 is 0.002 away and not.
    const Case cases[] = {
        {kPixelAspectRatio_Unknown, kPixelAspectRatio_Any, true},
        {{0, 0}, {0, 7}, true},
        {{0, 1}, {1, 1}, false},
        {{3, 0}, {5, 0}, true},
        {{3, 0}, {0, 0}, false},
        {{3, 0}, {3, 1}, false},
        {{1000, 1001}, {1, 1}, true},
        {{1002, 1000}, {1, 1}, false},
        {{59, 54}, {768, 702}, false},  // 0.00142 apart
        {{9, 10}, {648, 720}, true},
        {{1920, 1440}, {4, 3}, true},
        {{0xFFFFFFFFu, 1}, {0xFFFFFFFFu, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a.GetNumerator()) + "/" + std::to_string(c.a.GetDenominator()) + " vs " +
                     std::to_string(c.b.GetNumerator()) + "/" + std::to_string(c.b.GetDenominator()));
        EXPECT_EQ(c.a == c.b, c.equal);
        // Equality has to be symmetric, but the tolerance keeps it from being transitive:
        // 1000/1001 and 10009/10000 each equal 1/1, yet they lie about 0.0019 apart. Code that
        // groups or looks up ratios with == must not assume otherwise.
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(PixelAspectRatio, OrderingIsNeitherLessNorGreaterWithinTheTolerance) {
    // 0.9990 against 1.0 is inside the tolerance, so the strict operators must both say no and the
    // inclusive ones both yes. A plain comparison of the two doubles would make a < b true and
    // contradict ==.
    const PixelAspectRatio a(1000, 1001), b(1, 1);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);

    EXPECT_TRUE(kPixelAspectRatio_DVNTSC < kPixelAspectRatio_Square);
    EXPECT_TRUE(kPixelAspectRatio_DVNTSC <= kPixelAspectRatio_Square);
    EXPECT_FALSE(kPixelAspectRatio_DVNTSC > kPixelAspectRatio_Square);
    EXPECT_TRUE(kPixelAspectRatio_Anamorphic >= kPixelAspectRatio_DVCProHD);
    // 0/1 takes part in the ordering as plain 0.0, so it sorts below the real ratios although it
    // stands for no ratio.
    EXPECT_TRUE(kPixelAspectRatio_Any < kPixelAspectRatio_DVNTSC);

    // 3/0 and 0/0 both convert to the largest double: unequal, yet neither orders before the other.
    const PixelAspectRatio infinite(3, 0), none(0, 0);
    EXPECT_NE(infinite, none);
    EXPECT_FALSE(infinite < none);
    EXPECT_FALSE(infinite > none);
    // The inclusive operator needs either less or equal, and this pair is neither. Sorting code
    // therefore can't conclude from a failed <= that the left side is greater.
    EXPECT_FALSE(infinite <= none);
    EXPECT_TRUE(kPixelAspectRatio_DVPALWide < infinite);
}

TEST(PixelAspectRatio, TextHasOneDecimalForSquareProHDAndAnamorphicOtherwiseFour) {
    struct Case { PixelAspectRatio ratio; const char* text; };
    // The short form is chosen by tolerant equality, not by the stored terms: 2000/1999 is about
    // 1.0005 and counts as square, so it prints 1.0 and not 1.0005. Text is thus no way to store a
    // ratio without loss. 0/1 matches none of the three short forms and gets four decimals.
    const Case cases[] = {
        {{1, 1}, "1.0"},       {{3, 2}, "1.5"},           {{2, 1}, "2.0"},         {{2000, 1999}, "1.0"},
        {{10, 11}, "0.9091"},  {{1920, 1440}, "1.3333"},  {{768, 702}, "1.0940"},  {{0, 1}, "0.0000"},
        {{40, 33}, "1.2121"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Narrow(c.ratio), c.text);
        EXPECT_EQ(c.ratio.GetDisplayString(), kivcore::utility::UTF8to16(c.text));
        kivcore::oUTF16StringStream wide;
        wide << c.ratio;
        EXPECT_EQ(wide.str(), kivcore::utility::UTF8to16(c.text));
    }
    // A zero denominator writes the largest double with four decimals.
    const std::string huge = Narrow(PixelAspectRatio(1, 0));
    // The largest double is about 1.797 × 10^308, which has 309 digits before the point; the point
    // and four decimals add 5. A fixed buffer sized for ordinary ratios would be too small for
    // this text.
    EXPECT_EQ(huge.size(), 309u + 5u);
    EXPECT_EQ(huge.substr(0, 6), "179769");
    EXPECT_EQ(huge.substr(huge.size() - 5), ".0000");

    // Inserted as a string: width and fill apply, number settings do not.
    std::ostringstream narrow;
    // As a number under precision 2 this would come out as 0.91. The finished text 0.9091 has 6
    // characters, so width 8 adds two fill characters.
    narrow << std::setprecision(2) << std::setw(8) << std::setfill('*') << kPixelAspectRatio_DVNTSC;
    EXPECT_EQ(narrow.str(), "**0.9091");
    kivcore::oUTF16StringStream wide;
    wide << std::setw(5) << std::setfill(u'.') << kPixelAspectRatio_Square;
    EXPECT_EQ(wide.str(), u"..1.0");
}

TEST(PixelAspectRatio, NamesAreTheRatiosWithADescriptionOfTheirOwnThenTheNoRatioValues) {
    // Every ratio constant of the library: it has a name exactly when the descriptions name it
    // (anything but "Other Aspect Ratio"), or when it is no ratio at all; the legacy ratios have none.
    struct Constant { PixelAspectRatio ratio; const char* name; };
    // The order matters: the first ten entries must match the library's name list one for one,
    // because the loop below uses one index for both. The constants without a name have to stay
    // behind them.
    const Constant constants[] = {
        {kPixelAspectRatio_Square, "square"},         {kPixelAspectRatio_DVNTSC, "dvntsc"},
        {kPixelAspectRatio_DVNTSCWide, "dvntscwide"}, {kPixelAspectRatio_DVPAL, "dvpal"},
        {kPixelAspectRatio_DVPALWide, "dvpalwide"},   {kPixelAspectRatio_Anamorphic, "anamorphic"},
        {kPixelAspectRatio_HDAnamorphic1080, "hdanamorphic1080"}, {kPixelAspectRatio_DVCProHD, "dvcprohd"},
        {kPixelAspectRatio_Unknown, "unknown"},       {kPixelAspectRatio_Any, "any"},
        {kPixelAspectRatio_DVNTSC_Incorrect, ""},     {kPixelAspectRatio_DVNTSCWide_Incorrect, ""},
        {kPixelAspectRatio_DVPAL_Incorrect, ""},      {kPixelAspectRatio_DVPAL_TooPrecise, ""},
        {kPixelAspectRatio_DVPALWide_Incorrect, ""},
    };
    const std::span<const PixelAspectRatioName> names = PixelAspectRatioNames();
    // Ends the test on a different count, since a name list longer than the constants array would
    // make the loop read past its end.
    ASSERT_EQ(names.size(), 10u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].mName);
        // In the listed order, the pair exactly as the constant holds it.
        EXPECT_EQ(names[i].mName, constants[i].name);
        EXPECT_EQ(names[i].mRatio.GetNumerator(), constants[i].ratio.GetNumerator());
        EXPECT_EQ(names[i].mRatio.GetDenominator(), constants[i].ratio.GetDenominator());
    }
    for (const Constant& c : constants) {
        SCOPED_TRACE(Narrow(c.ratio));
        const bool other = PixelAspectRatioDescriptionUTF8(c.ratio).starts_with("Other Aspect Ratio");
        // A name is expected when the description is specific or the numerator is zero. The second
        // half covers Unknown (0/2) and Any (0/1), which are named whatever their description
        // says. A legacy ratio has an empty name and a nonzero numerator, so its description must
        // begin with the "Other" text.
        EXPECT_EQ(*c.name != '\0', !other || c.ratio.GetNumerator() == 0);
    }
}

TEST(PixelAspectRatio, CorrectsTheFiveLegacyRatiosTolerantly) {
    struct Case { PixelAspectRatio ratio; PixelAspectRatio corrected; };
    // Matching is by value, so 9/10 is caught like the stored 648/720, and 6/5 like 864/720.
    // 1801/2000 is 0.0005 from 0.9 and still caught. Two different legacy values, 768/720 and
    // 59/54, lead to the same replacement 768/702.
    const Case cases[] = {
        {kPixelAspectRatio_DVNTSC_Incorrect, kPixelAspectRatio_DVNTSC},
        {kPixelAspectRatio_DVNTSCWide_Incorrect, kPixelAspectRatio_DVNTSCWide},
        {kPixelAspectRatio_DVPAL_Incorrect, kPixelAspectRatio_DVPAL},
        {kPixelAspectRatio_DVPAL_TooPrecise, kPixelAspectRatio_DVPAL},
        {kPixelAspectRatio_DVPALWide_Incorrect, kPixelAspectRatio_DVPALWide},
        {{9, 10}, kPixelAspectRatio_DVNTSC},
        {{1801, 2000}, kPixelAspectRatio_DVNTSC},  // 0.9005
        {{6, 5}, kPixelAspectRatio_DVNTSCWide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ratio.GetNumerator()) + "/" + std::to_string(c.ratio.GetDenominator()));
        EXPECT_TRUE(IsLegacyPixelAspectRatio(c.ratio));
        const PixelAspectRatio corrected = CorrectLegacyPixelAspectRatio(c.ratio);
        // The replacement's exact stored pair, not a reduced or tolerantly equal one.
        EXPECT_EQ(corrected.GetNumerator(), c.corrected.GetNumerator());
        EXPECT_EQ(corrected.GetDenominator(), c.corrected.GetDenominator());
    }
    // The four replacement ratios are in this list, which makes the correction safe to repeat: a
    // corrected ratio is not legacy and comes back unchanged. The narrowest gap is 768/702 against
    // the legacy 59/54, only 0.00142, so a wider tolerance would take the corrected PAL ratio for
    // a legacy one.
    const PixelAspectRatio others[] = {kPixelAspectRatio_Unknown, kPixelAspectRatio_Any, kPixelAspectRatio_Square,
                                       kPixelAspectRatio_DVNTSC, kPixelAspectRatio_DVNTSCWide, kPixelAspectRatio_DVPAL,
                                       kPixelAspectRatio_DVPALWide, kPixelAspectRatio_Anamorphic,
                                       kPixelAspectRatio_HDAnamorphic1080, kPixelAspectRatio_DVCProHD,
                                       PixelAspectRatio(7, 0), PixelAspectRatio(128, 117)};
    for (const PixelAspectRatio& r : others) {
        SCOPED_TRACE(std::to_string(r.GetNumerator()) + "/" + std::to_string(r.GetDenominator()));
        EXPECT_FALSE(IsLegacyPixelAspectRatio(r));
        const PixelAspectRatio same = CorrectLegacyPixelAspectRatio(r);
        // Compares the terms because == would accept a rewritten pair: 128/117 has the value of
        // 768/702 but must keep its own terms, and 7/0 must keep its zero denominator.
        EXPECT_EQ(same.GetNumerator(), r.GetNumerator());
        EXPECT_EQ(same.GetDenominator(), r.GetDenominator());
    }
}

TEST(PixelAspectRatio, AdjustScalesOnlyTheWidthWithRoundingHalfUp) {
    struct Case { int width; PixelAspectRatio ratio; int square; };
    // The width is multiplied by the ratio, then 0.5 is added and the fraction cut off: 720 ×
    // 10/11 is 654.55 and gives 655. For -3 × 1/2 the sum is -1.5 + 0.5 = -1, so a negative half
    // also moves up. A ratio with a zero term, such as 0/1 or 5/0, leaves the width alone and does
    // not turn it into 0 or a huge value.
    const Case toSquare[] = {
        {720, kPixelAspectRatio_DVNTSC, 655},       {720, kPixelAspectRatio_DVPAL, 788},
        {720, kPixelAspectRatio_DVNTSCWide, 873},   {1440, kPixelAspectRatio_HDAnamorphic1080, 1920},
        {-3, {1, 2}, -1},                           {720, kPixelAspectRatio_Any, 720},
        {720, {5, 0}, 720},                         {0, kPixelAspectRatio_DVCProHD, 0},
    };
    for (const Case& c : toSquare) {
        SCOPED_TRACE(c.width);
        const PointT<int> p = AdjustPixelAspectDimensionToSquarePixelDimension(PointT<int>(c.width, 480), c.ratio);
        EXPECT_EQ(p, PointT<int>(c.square, 480));
        // The origin -5, 7 must come through untouched; only the width is converted, so a
        // rectangle that doesn't start at 0 is not moved to match its new scale.
        const RectT<int> r = AdjustPixelAspectRectToSquarePixelRect(RectT<int>(-5, 7, c.width, 480), c.ratio);
        EXPECT_EQ(r, RectT<int>(-5, 7, c.square, 480));
    }
    // The inverse direction divides: 655 / (10/11) is 720.5 and rounds up, so the trip is not exact.
    EXPECT_EQ(AdjustSquarePixelDimensionToPixelAspectDimension(PointT<int>(655, 480), kPixelAspectRatio_DVNTSC),
              PointT<int>(721, 480));
    EXPECT_EQ(AdjustSquarePixelRectToPixelAspectRect(RectT<int>(1, 2, 1920, 1080), kPixelAspectRatio_HDAnamorphic1080),
              RectT<int>(1, 2, 1440, 1080));
    // Dividing by 0/2 would be a division by zero, so this direction has to leave the width alone
    // for a zero numerator too.
    EXPECT_EQ(AdjustSquarePixelRectToPixelAspectRect(RectT<int>(1, 2, 1920, 1080), kPixelAspectRatio_Unknown),
              RectT<int>(1, 2, 1920, 1080));
    static_assert(AdjustPixelAspectDimensionToSquarePixelDimension(PointT<int>(720, 576), kPixelAspectRatio_DVPAL).x == 788);
}

TEST(PixelAspectRatio, AdjustSaturatesOutsideTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // One ratio overflows when multiplied by, the other when divided by: 1/4294967295 as a divisor
    // enlarges the width just as much. Converting a double outside the int range to int is
    // undefined in C++, so the limit has to be applied before the conversion.
    const PixelAspectRatio wide(0xFFFFFFFFu, 1), narrow(1, 0xFFFFFFFFu);
    EXPECT_EQ(AdjustPixelAspectDimensionToSquarePixelDimension(PointT<int>(kMax, 1), wide).x, kMax);
    EXPECT_EQ(AdjustPixelAspectDimensionToSquarePixelDimension(PointT<int>(kMin, 1), wide).x, kMin);
    EXPECT_EQ(AdjustSquarePixelRectToPixelAspectRect(RectT<int>(0, 0, kMax, 1), narrow).width, kMax);
    EXPECT_EQ(AdjustSquarePixelRectToPixelAspectRect(RectT<int>(0, 0, kMin, 1), narrow).width, kMin);
    EXPECT_EQ(AdjustPixelAspectRectToSquarePixelRect(RectT<int>(0, 0, kMax, 1), kPixelAspectRatio_Anamorphic).width, kMax);
    // 2147483647 + 0.5 is past the largest int as a double, yet the result must be the unchanged
    // width and not a wrapped one.
    EXPECT_EQ(AdjustPixelAspectRectToSquarePixelRect(RectT<int>(0, 0, kMax, 1), kPixelAspectRatio_Square).width, kMax);
    // -2147483648 + 0.5 truncates toward zero like every other negative width.
    EXPECT_EQ(AdjustPixelAspectRectToSquarePixelRect(RectT<int>(0, 0, kMin, 1), kPixelAspectRatio_Square).width, kMin + 1);
}

TEST(PixelAspectRatio, DownsampleRecomputesTheRatioInLowestTerms) {
    struct Case { PixelAspectRatio ratio; RectT<int> source, destination; unsigned int n, d; };
    // The result is ratio × (destination height / source height) × (source width / destination
    // width): 1 × 1080/1080 × 1920/1440 is 4/3. Where a factor below the line is zero the answer
    // is 1/1, which also decides the case with four zero sizes; otherwise a zero above the line
    // gives 0/1. When the shape is kept, the given pair comes back unreduced, as 768/702 shows.
    const Case cases[] = {
        {{1, 1}, {0, 0, 1920, 1080}, {0, 0, 1440, 1080}, 4, 3},
        {{10, 11}, {0, 0, 720, 480}, {0, 0, 360, 480}, 20, 11},
        {{1, 1}, {0, 0, 1920, 1080}, {0, 0, 1919, 1080}, 1, 1},      // shape kept within 1 %
        {{1, 1}, {0, 0, 100, 100}, {0, 0, 99, 100}, 100, 99},        // just over 1 %
        {{768, 702}, {0, 0, 1920, 1080}, {0, 0, 960, 540}, 768, 702},  // uniform: the pair as given
        {{768, 702}, {0, 0, 720, 576}, {0, 0, 720, 288}, 64, 117},   // 768/702 × 1/2, reduced
        {{1, 1}, {0, 0, 1920, 0}, {0, 0, 1440, 1080}, 1, 1},         // zero source height
        {{1, 1}, {0, 0, 1920, 1080}, {0, 0, 0, 1080}, 1, 1},         // zero destination width
        {{1, 0}, {0, 0, 1920, 1080}, {0, 0, 1440, 1080}, 1, 1},      // zero ratio denominator
        {{0, 1}, {0, 0, 1920, 1080}, {0, 0, 1440, 1080}, 0, 1},      // zero numerator
        {{1, 1}, {0, 0, 1920, 1080}, {0, 0, 1440, 0}, 0, 1},         // zero destination height
        {{1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.d));
        // Source comes before destination; swapped, the first case would give 3/4 and not 4/3.
        const PixelAspectRatio r = AdjustPixelAspectRatioForNonUniformDownsample(c.ratio, c.source, c.destination);
        EXPECT_EQ(r.GetNumerator(), c.n);
        EXPECT_EQ(r.GetDenominator(), c.d);
    }
}

TEST(PixelAspectRatio, DownsampleBeyondThirtyTwoBitTermsApproximatesWithoutOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Terms of 2147483647 are one beyond the exact range: the closest 32-bit fraction is used instead.
    PixelAspectRatio r = AdjustPixelAspectRatioForNonUniformDownsample({1, 1}, {0, 0, kMax, 1}, {0, 0, 1, 1});
    // The approximation still hits this value exactly, because 2147483647/1 is itself within the
    // allowed terms. The next call, one lower, must give the same kind of answer by the exact
    // path, so the switch between the paths shows no jump.
    EXPECT_EQ(r.GetNumerator(), static_cast<unsigned int>(kMax));
    EXPECT_EQ(r.GetDenominator(), 1u);
    r = AdjustPixelAspectRatioForNonUniformDownsample({1, 1}, {0, 0, 2147483646, 1}, {0, 0, 1, 1});
    EXPECT_EQ(r.GetNumerator(), 2147483646u);  // still exact
    EXPECT_EQ(r.GetDenominator(), 1u);

    // Products far beyond 64 bits: 4294967295 × 2147483647 × 2147483647 over 1 × 1 × 1 would wrap;
    // the quotient saturates to the largest 32-bit fraction.
    r = AdjustPixelAspectRatioForNonUniformDownsample({0xFFFFFFFFu, 1}, {0, 0, kMax, 1}, {0, 0, 1, kMax});
    EXPECT_EQ(r.GetNumerator(), static_cast<unsigned int>(kMax));
    EXPECT_EQ(r.GetDenominator(), 1u);

    // A denominator product of 2^91 whose factors cancel comes out exact:
    // (2^31 - 2) × 2^30 × 3 over 2^30 × 2^30 × (2^31 - 2) is 3/2^30.
    r = AdjustPixelAspectRatioForNonUniformDownsample({2147483646u, 1073741824u}, {0, 0, 3, 1073741824},
                                                      {0, 0, 2147483646, 1073741824});
    EXPECT_EQ(r.GetNumerator(), 3u);
    EXPECT_EQ(r.GetDenominator(), 1073741824u);

    // Coprime terms of large primes whose products leave 64 bits: the closest 32-bit fraction.
    r = AdjustPixelAspectRatioForNonUniformDownsample({2147483629u, 2147483587u}, {0, 0, 2147483563, 2147483549},
                                                      {0, 0, 1000, 500});
    // The quotient is near 0.5 but not equal to it: the primes differ just enough to add about 2.6
    // × 10^-8 relative to it. The relative bound of 10^-12 therefore rejects a plain 1/2 and
    // demands a close fraction.
    const double expected = (2147483629.0 / 2147483587.0) * (500.0 / 2147483549.0) * (2147483563.0 / 1000.0);
    EXPECT_NEAR(r.ToDouble() / expected, 1.0, 1e-12);
    // Both terms must stay within the signed 32-bit maximum, although the class stores them
    // unsigned.
    EXPECT_LE(r.GetNumerator(), 2147483647u);
    EXPECT_LE(r.GetDenominator(), 2147483647u);
}

TEST(PixelAspectRatio, DownsampleProductsOfMagnitudeTwoToTheSixtyThreeApproximate) {
    // A numerator or denominator product of exactly -2^63 fits 64 bits but cannot be negated: these
    // divided INT64_MIN by -1 and threw bad_rational. They take the approximation path.
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case { PixelAspectRatio ratio; RectT<int> source, destination; unsigned int n, d; };
    // First case: 2^31 × -2^31 × 2 is -2^63 above the line and -1 below. Second case: 1 above and
    // 2^31 × -2^31 × 2 = -2^63 below. The terms are unsigned, so a tiny negative quotient can only
    // end as 0/1.
    const Case cases[] = {
        {{2147483648u, 1}, {0, 0, 2, -1}, {0, 0, 1, kMin}, 2147483647u, 1},  // +2^63: saturates
        {{1, 2147483648u}, {0, 0, 1, kMin}, {0, 0, 2, 1}, 0, 1},             // -2^-63: rounds to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.d));
        PixelAspectRatio r;
        EXPECT_NO_THROW(r = AdjustPixelAspectRatioForNonUniformDownsample(c.ratio, c.source, c.destination));
        EXPECT_EQ(r.GetNumerator(), c.n);
        EXPECT_EQ(r.GetDenominator(), c.d);
    }
}
