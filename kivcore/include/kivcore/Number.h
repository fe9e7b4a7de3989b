// kivcore number helpers: decimal text of a double and the best 32-bit rational approximation.
//
//   kivcore::utility::NumberToString(29.97002997, 1, 2, 4, 31);     // u"29.97"
//   kivcore::utility::NumberToString(1.0, 1, 1, 0, 31);             // u"1.0"
//   kivcore::utility::RationalApproximation(0.9090909090);          // 10/11
#pragma once

#include <kivcore/Export.h>
#include <kivcore/Flags.h>
#include <kivcore/Strings.h>

KIVCORE_BEGIN_VISIBLE_HEADERS
#include <boost/rational.hpp>
KIVCORE_END_VISIBLE_HEADERS

namespace kivcore::utility {

// Number-text flags.
inline constexpr unsigned short kNumberFlag_TrimZeros = 4;  // drop trailing zeros, then a trailing point

// Fixed-point text of inValue with inDecimals digits after the point (0 to 31; rounded to nearest),
// at least inMinIntegerDigits digits before it (1 to 31). No digit grouping, "." as the point, the
// same text in every locale. NaN is "nan", infinities "inf" and "-inf". inMaxDecimals caps inDecimals.
KIVCORE_API UTF16String NumberToString(double inValue, int inMinIntegerDigits, int inDecimals,
                                       Flags<unsigned short> inFlags, int inMaxDecimals);

// The fraction closest to inValue whose numerator and denominator fit in 32 bits (|terms| <= INT_MAX),
// by continued fractions on the exact binary value. Values beyond the range saturate to +-INT_MAX/1,
// NaN gives 0/1, and ties between two candidates go to the smaller denominator.
KIVCORE_API boost::rational<int> RationalApproximation(double inValue);

}  // namespace kivcore::utility
