// PixelAspectRatio text and the ratio after a non-uniform resize.
#include <kivmediatypes/PixelAspectRatio.h>

#include "PixelAspectRatioNames.h"

#include <kivcore/Number.h>
#include <kivcore/Streams.h>

#include <kivcore/Export.h>
KIVCORE_BEGIN_VISIBLE_HEADERS
#include <boost/rational.hpp>
KIVCORE_END_VISIBLE_HEADERS

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string_view>

namespace kivmediatypes {
namespace {

kivcore::UTF16String RatioText(const PixelAspectRatio& inRatio) {
    const bool oneDecimal = inRatio == kPixelAspectRatio_Square || inRatio == kPixelAspectRatio_DVCProHD ||
                            inRatio == kPixelAspectRatio_Anamorphic;
    return kivcore::utility::NumberToString(inRatio.ToDouble(), 1, oneDecimal ? 1 : 4, 0, 31);
}

// The largest term magnitude a resized ratio keeps exactly; one less than INT32_MAX.
constexpr std::int64_t kMaxExactTerm = 2147483646;

}  // namespace

kivcore::UTF16String PixelAspectRatio::GetDisplayString() const { return RatioText(*this); }

std::string PixelAspectRatio::GetDisplayStringUTF8() const { return kivcore::utility::UTF16to8Std(RatioText(*this)); }

std::span<const PixelAspectRatioName> PixelAspectRatioNames() noexcept { return detail::kPixelAspectRatioNames; }

std::ostream& operator<<(std::ostream& ioStream, const PixelAspectRatio& inRatio) {
    const kivcore::UTF8String text = kivcore::utility::UTF16to8(RatioText(inRatio));
    return ioStream << std::string_view(text.data(), text.size());
}

std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream, const PixelAspectRatio& inRatio) {
    return ioStream << RatioText(inRatio);
}

PixelAspectRatio AdjustPixelAspectRatioForNonUniformDownsample(const PixelAspectRatio& inRatio,
                                                               const kivcore::geom::RectT<int>& inSource,
                                                               const kivcore::geom::RectT<int>& inDestination) {
    // A resize that keeps the picture's shape keeps its pixels' shape. With a zero dimension a shape
    // is undefined (a division by zero), and the ratio is recomputed below.
    if (inSource.width != 0 && inSource.height != 0 && inDestination.width != 0 && inDestination.height != 0) {
        const double sourceShape = static_cast<double>(inSource.width) / static_cast<double>(inSource.height);
        const double destinationShape =
            static_cast<double>(inDestination.width) / static_cast<double>(inDestination.height);
        if (std::abs(sourceShape / destinationShape - 1.0) < 0.01) return inRatio;
    }

    // ratio × (destination height × source width) ÷ (source height × destination width). Each of the
    // six factors fits in 33 bits, but their products need up to 96: cancel every common factor of a
    // numerator term and a denominator term first, so that the products below are the lowest terms and
    // overflow only when no 32-bit pair could hold the result anyway.
    std::int64_t num[3] = {inRatio.GetNumerator(), inDestination.height, inSource.width};
    std::int64_t den[3] = {inRatio.GetDenominator(), inSource.height, inDestination.width};
    if (den[0] == 0 || den[1] == 0 || den[2] == 0) return PixelAspectRatio(1, 1);
    if (num[0] == 0 || num[1] == 0 || num[2] == 0) return PixelAspectRatio(0, 1);
    for (std::int64_t& n : num) {
        for (std::int64_t& d : den) {
            const std::int64_t g = std::gcd(n, d);
            n /= g;
            d /= g;
        }
    }
    std::int64_t numerator = 0, denominator = 0;
    // A product of magnitude 2^63 fits but cannot be negated (the rational type would negate it); it
    // is far beyond the exact terms anyway.
    if (detail::CheckedMul(num[0], num[1], numerator) && detail::CheckedMul(numerator, num[2], numerator) &&
        detail::CheckedMul(den[0], den[1], denominator) && detail::CheckedMul(denominator, den[2], denominator) &&
        numerator != std::numeric_limits<std::int64_t>::min() && denominator != std::numeric_limits<std::int64_t>::min()) {
        // Coprime already; the rational type fixes the sign.
        const boost::rational<std::int64_t> reduced(numerator, denominator);
        if (std::abs(reduced.numerator()) <= kMaxExactTerm && reduced.denominator() <= kMaxExactTerm) {
            return PixelAspectRatio(static_cast<unsigned int>(reduced.numerator()),
                                    static_cast<unsigned int>(reduced.denominator()));
        }
    }
    const double quotient = (static_cast<double>(num[0]) * static_cast<double>(num[1]) * static_cast<double>(num[2])) /
                            (static_cast<double>(den[0]) * static_cast<double>(den[1]) * static_cast<double>(den[2]));
    const boost::rational<int> approximation = kivcore::utility::RationalApproximation(quotient);
    return PixelAspectRatio(static_cast<unsigned int>(approximation.numerator()),
                            static_cast<unsigned int>(approximation.denominator()));
}

}  // namespace kivmediatypes
