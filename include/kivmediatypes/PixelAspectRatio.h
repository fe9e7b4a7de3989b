// PixelAspectRatio: the shape of one video pixel, pixel width over pixel height, held exactly as the
// pair of unsigned integers it was given.
//
//   PixelAspectRatio par = kPixelAspectRatio_DVNTSC;                        // 10/11, 0.9090…
//   par == PixelAspectRatio(9091, 10000);                                   // true: within 0.001
//   CorrectLegacyPixelAspectRatio(kPixelAspectRatio_DVNTSC_Incorrect);      // 10/11 (was 648/720)
//   AdjustPixelAspectDimensionToSquarePixelDimension({720, 480}, par);      // {655, 480}
//   par.GetDisplayString();                                                 // u"0.9091"
//
// Pairs are never reduced: kPixelAspectRatio_DVPAL is 768/702, not 128/117, and reads back as such.
// Comparison is tolerant (two ratios closer than 0.001 are equal), so equality is not transitive.
// A numerator of 0 means "no ratio" (kPixelAspectRatio_Unknown, kPixelAspectRatio_Any); a
// denominator of 0 counts as the largest finite double wherever the ratio is used as a number.
//
// Only widths scale between pixel-aspect space and square-pixel space; heights and origins stay:
//
//     pixel-aspect 720 × 480 at 10/11          square pixels 655 × 480
//     +------------------------+     ×10/11    +---------------------+
//     |                        |  ---------->  |                     |
//     +------------------------+               +---------------------+
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/detail/Arithmetic.h>

#include <kivcore/Geometry.h>
#include <kivcore/Strings.h>

#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace kivmediatypes {

class PixelAspectRatio {
public:
    // 1/1.
    constexpr PixelAspectRatio() noexcept = default;
    // Stores the pair as given; zero is allowed in either field.
    constexpr PixelAspectRatio(unsigned int inNumerator, unsigned int inDenominator) noexcept
        : mNumerator(inNumerator), mDenominator(inDenominator) {}

    constexpr unsigned int GetNumerator() const noexcept { return mNumerator; }
    constexpr unsigned int GetDenominator() const noexcept { return mDenominator; }
    constexpr void GetValue(unsigned int& outNumerator, unsigned int& outDenominator) const noexcept {
        outNumerator = mNumerator;
        outDenominator = mDenominator;
    }
    constexpr void SetValue(unsigned int inNumerator, unsigned int inDenominator) noexcept {
        mNumerator = inNumerator;
        mDenominator = inDenominator;
    }

    // numerator ÷ denominator; the largest finite double (1.7976931348623157e308) for a zero
    // denominator, so n/0 sorts above every finite ratio.
    constexpr double ToDouble() const noexcept;

    // The text form: one decimal for ratios equal to 1/1, 3/2 or 2/1 ("1.0", "1.5", "2.0"), four for
    // every other ("0.9091", "1.3333"). Only the number: no pair and no standard's name.
    KIVMT_API kivcore::UTF16String GetDisplayString() const;
    // The same text in UTF-8 ("0.9091").
    KIVMT_API std::string GetDisplayStringUTF8() const;

private:
    unsigned int mNumerator = 1;
    unsigned int mDenominator = 1;
};

inline constexpr PixelAspectRatio kPixelAspectRatio_Unknown{0, 2};
inline constexpr PixelAspectRatio kPixelAspectRatio_Any{0, 1};
inline constexpr PixelAspectRatio kPixelAspectRatio_Square{1, 1};
inline constexpr PixelAspectRatio kPixelAspectRatio_DVNTSC{10, 11};
inline constexpr PixelAspectRatio kPixelAspectRatio_DVNTSCWide{40, 33};
inline constexpr PixelAspectRatio kPixelAspectRatio_DVPAL{768, 702};
inline constexpr PixelAspectRatio kPixelAspectRatio_DVPALWide{1024, 702};
// Imprecise ratios that older material carries; CorrectLegacyPixelAspectRatio replaces them.
inline constexpr PixelAspectRatio kPixelAspectRatio_DVNTSC_Incorrect{648, 720};
inline constexpr PixelAspectRatio kPixelAspectRatio_DVNTSCWide_Incorrect{864, 720};
inline constexpr PixelAspectRatio kPixelAspectRatio_DVPAL_Incorrect{768, 720};
inline constexpr PixelAspectRatio kPixelAspectRatio_DVPAL_TooPrecise{59, 54};
inline constexpr PixelAspectRatio kPixelAspectRatio_DVPALWide_Incorrect{1024, 720};
inline constexpr PixelAspectRatio kPixelAspectRatio_Anamorphic{2, 1};
inline constexpr PixelAspectRatio kPixelAspectRatio_HDAnamorphic1080{1920, 1440};
inline constexpr PixelAspectRatio kPixelAspectRatio_DVCProHD{3, 2};

// Tolerant equality, decided in this order: when either numerator is 0, equal when both are (0/2 ==
// 0/1); else when either denominator is 0, equal when both are (3/0 == 5/0); else equal when the
// quotients differ by less than 0.001 (1000/1001 == 1/1).
constexpr bool operator==(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept;
constexpr bool operator!=(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept;
// Ordering by ToDouble, except that equal ratios (above) are neither less nor greater; <= and >= hold
// between them. 3/0 and 0/0 are unequal yet neither is less than the other.
constexpr bool operator<(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept;
constexpr bool operator<=(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept;
constexpr bool operator>(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept;
constexpr bool operator>=(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept;

// The text form, inserted as a string: the stream's width and fill apply, its number formatting not.
// The narrow stream receives UTF-8.
KIVMT_API std::ostream& operator<<(std::ostream& ioStream, const PixelAspectRatio& inRatio);
KIVMT_API std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream,
                                                   const PixelAspectRatio& inRatio);

// The replacement of the first legacy ratio that inRatio equals (tolerantly), in this order:
// 648/720 → 10/11, 864/720 → 40/33, 768/720 → 768/702, 59/54 → 768/702, 1024/720 → 1024/702.
// Any other ratio comes back unchanged. 9/10 is corrected too: it equals 648/720.
constexpr PixelAspectRatio CorrectLegacyPixelAspectRatio(PixelAspectRatio inRatio) noexcept;
// True for exactly the ratios that CorrectLegacyPixelAspectRatio replaces.
constexpr bool IsLegacyPixelAspectRatio(PixelAspectRatio inRatio) noexcept;

// The width (x, or a rectangle's width) scaled by the ratio r: trunc(w × r + 0.5) into square pixels,
// trunc(w ÷ r + 0.5) back; 720 at 10/11 becomes 655, and 655 becomes 721 (the directions are not
// inverses). A ratio with a zero term leaves the value alone. Results beyond the int range saturate.
constexpr kivcore::geom::PointT<int> AdjustPixelAspectDimensionToSquarePixelDimension(
    const kivcore::geom::PointT<int>& inDimension, const PixelAspectRatio& inRatio) noexcept;
constexpr kivcore::geom::PointT<int> AdjustSquarePixelDimensionToPixelAspectDimension(
    const kivcore::geom::PointT<int>& inDimension, const PixelAspectRatio& inRatio) noexcept;
constexpr kivcore::geom::RectT<int> AdjustPixelAspectRectToSquarePixelRect(
    const kivcore::geom::RectT<int>& inRect, const PixelAspectRatio& inRatio) noexcept;
constexpr kivcore::geom::RectT<int> AdjustSquarePixelRectToPixelAspectRect(
    const kivcore::geom::RectT<int>& inRect, const PixelAspectRatio& inRatio) noexcept;

// The pixel aspect ratio of a picture resized from the source's width × height to the
// destination's: ratio × (destination height × source width) ÷ (source height × destination width)
// in lowest terms. 1/1 from 1920×1080 to 1440×1080 is 4/3. A resize that keeps the picture's shape
// within 1 % returns inRatio unchanged; a zero source height, destination width or ratio
// denominator gives 1/1. Terms beyond ±2147483646 give the closest 32-bit fraction of the quotient.
KIVMT_API PixelAspectRatio AdjustPixelAspectRatioForNonUniformDownsample(const PixelAspectRatio& inRatio,
                                                                        const kivcore::geom::RectT<int>& inSource,
                                                                        const kivcore::geom::RectT<int>& inDestination);

// ---------------------------------------------------------------------------------------------------
// Names people type for the standard ratios.

// A name of a standard ratio. Names are lower-case ASCII letters and digits.
struct PixelAspectRatioName {
    std::string_view mName;
    PixelAspectRatio mRatio;
};

// The names of the standard ratios: square, dvntsc, dvntscwide, dvpal, dvpalwide, anamorphic,
// hdanamorphic1080 and dvcprohd (the ratios that have a description of their own, in the order the
// descriptions try them), then unknown and any. Constant data of the library; the legacy ratios
// (kPixelAspectRatio_DVNTSC_Incorrect, …) have no name.
KIVMT_API std::span<const PixelAspectRatioName> PixelAspectRatioNames() noexcept;

// ---------------------------------------------------------------------------------------------------
// Implementation details.

constexpr double PixelAspectRatio::ToDouble() const noexcept {
    return mDenominator == 0 ? std::numeric_limits<double>::max()
                             : static_cast<double>(mNumerator) / static_cast<double>(mDenominator);
}

constexpr bool operator==(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept {
    if (inLHS.GetNumerator() == 0 || inRHS.GetNumerator() == 0) return inLHS.GetNumerator() == inRHS.GetNumerator();
    if (inLHS.GetDenominator() == 0 || inRHS.GetDenominator() == 0) {
        return inLHS.GetDenominator() == inRHS.GetDenominator();
    }
    const double difference = inLHS.ToDouble() - inRHS.ToDouble();
    return (difference < 0 ? -difference : difference) < 0.001;
}
constexpr bool operator!=(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept {
    return !(inLHS == inRHS);
}
constexpr bool operator<(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept {
    return !(inLHS == inRHS) && inLHS.ToDouble() < inRHS.ToDouble();
}
constexpr bool operator>(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept {
    return !(inLHS == inRHS) && inLHS.ToDouble() > inRHS.ToDouble();
}
constexpr bool operator<=(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept {
    return inLHS == inRHS || inLHS < inRHS;
}
constexpr bool operator>=(const PixelAspectRatio& inLHS, const PixelAspectRatio& inRHS) noexcept {
    return inLHS == inRHS || inLHS > inRHS;
}

constexpr PixelAspectRatio CorrectLegacyPixelAspectRatio(PixelAspectRatio inRatio) noexcept {
    struct Correction { PixelAspectRatio legacy, replacement; };
    constexpr Correction kCorrections[] = {
        {kPixelAspectRatio_DVNTSC_Incorrect, kPixelAspectRatio_DVNTSC},
        {kPixelAspectRatio_DVNTSCWide_Incorrect, kPixelAspectRatio_DVNTSCWide},
        {kPixelAspectRatio_DVPAL_Incorrect, kPixelAspectRatio_DVPAL},
        {kPixelAspectRatio_DVPAL_TooPrecise, kPixelAspectRatio_DVPAL},
        {kPixelAspectRatio_DVPALWide_Incorrect, kPixelAspectRatio_DVPALWide},
    };
    for (const Correction& c : kCorrections) {
        if (inRatio == c.legacy) return c.replacement;
    }
    return inRatio;
}

constexpr bool IsLegacyPixelAspectRatio(PixelAspectRatio inRatio) noexcept {
    return CorrectLegacyPixelAspectRatio(inRatio) != inRatio;
}

namespace detail {

// A width taken into square pixels (times the ratio) or out of them (divided by it), rounded half up
// and saturated to the int range; a ratio with a zero term leaves it alone.
constexpr int ScaleWidthByPixelAspectRatio(int inWidth, const PixelAspectRatio& inRatio, bool inToSquare) noexcept {
    if (inRatio.GetNumerator() == 0 || inRatio.GetDenominator() == 0) return inWidth;
    const double ratio = inRatio.ToDouble();
    return TruncToInt32((inToSquare ? inWidth * ratio : inWidth / ratio) + 0.5);
}

}  // namespace detail

constexpr kivcore::geom::PointT<int> AdjustPixelAspectDimensionToSquarePixelDimension(
    const kivcore::geom::PointT<int>& inDimension, const PixelAspectRatio& inRatio) noexcept {
    kivcore::geom::PointT<int> result = inDimension;
    result.x = detail::ScaleWidthByPixelAspectRatio(inDimension.x, inRatio, true);
    return result;
}

constexpr kivcore::geom::PointT<int> AdjustSquarePixelDimensionToPixelAspectDimension(
    const kivcore::geom::PointT<int>& inDimension, const PixelAspectRatio& inRatio) noexcept {
    kivcore::geom::PointT<int> result = inDimension;
    result.x = detail::ScaleWidthByPixelAspectRatio(inDimension.x, inRatio, false);
    return result;
}

constexpr kivcore::geom::RectT<int> AdjustPixelAspectRectToSquarePixelRect(
    const kivcore::geom::RectT<int>& inRect, const PixelAspectRatio& inRatio) noexcept {
    kivcore::geom::RectT<int> result = inRect;
    result.width = detail::ScaleWidthByPixelAspectRatio(inRect.width, inRatio, true);
    return result;
}

constexpr kivcore::geom::RectT<int> AdjustSquarePixelRectToPixelAspectRect(
    const kivcore::geom::RectT<int>& inRect, const PixelAspectRatio& inRatio) noexcept {
    kivcore::geom::RectT<int> result = inRect;
    result.width = detail::ScaleWidthByPixelAspectRatio(inRect.width, inRatio, false);
    return result;
}

}  // namespace kivmediatypes
