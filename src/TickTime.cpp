// TickTime division (with its input contract) and text output.
#include <kivmediatypes/TickTime.h>

#include "Contract.h"

#include <kivcore/Strings.h>

#include <sstream>
#include <string_view>

namespace kivmediatypes {
namespace {

constexpr const char* kDivide = "kivmediatypes::TickTime::operator /";
constexpr const char* kDivideAssign = "kivmediatypes::TickTime::operator /=";

// The division rules, one per kind of divisor: an exact integer quotient rounded toward zero
// (detail::DivTrunc, signed or unsigned 64-bit), or the truncated double quotient.
using detail::DivTrunc;
constexpr std::int64_t DivTrunc(std::int64_t inTicks, double inValue) {
    return detail::TruncToInt64(static_cast<double>(inTicks) / inValue);
}

// Every division operator: the divisor is checked first, so a zero divisor leaves the time alone.
template <class Divisor>
TickTime Divided(const TickTime& inTime, Divisor inValue, const char* inFunction) {
    KIVMT_REQUIRE_INPUT(inValue != 0, inFunction);
    return TickTime(DivTrunc(inTime.GetTicks(), inValue));
}

}  // namespace

TickTime TickTime::operator/(int inValue) const { return Divided(*this, std::int64_t{inValue}, kDivide); }
TickTime& TickTime::operator/=(int inValue) { return *this = Divided(*this, std::int64_t{inValue}, kDivideAssign); }
TickTime TickTime::operator/(unsigned int inValue) const { return Divided(*this, std::uint64_t{inValue}, kDivide); }
TickTime& TickTime::operator/=(unsigned int inValue) {
    return *this = Divided(*this, std::uint64_t{inValue}, kDivideAssign);
}
TickTime TickTime::operator/(double inValue) const { return Divided(*this, inValue, kDivide); }
TickTime& TickTime::operator/=(double inValue) { return *this = Divided(*this, inValue, kDivideAssign); }
TickTime TickTime::DividedBy(std::int64_t inValue) const { return Divided(*this, inValue, kDivide); }
TickTime TickTime::DividedBy(std::uint64_t inValue) const { return Divided(*this, inValue, kDivide); }
TickTime& TickTime::DivideBy(std::int64_t inValue) { return *this = Divided(*this, inValue, kDivideAssign); }
TickTime& TickTime::DivideBy(std::uint64_t inValue) { return *this = Divided(*this, inValue, kDivideAssign); }

double TickTime::operator/(const TickTime& inRHS) const {
    KIVMT_REQUIRE_INPUT(inRHS.mTicks != 0, kDivide);
    return static_cast<double>(mTicks) / static_cast<double>(inRHS.mTicks);
}

std::ostream& operator<<(std::ostream& ioStream, const TickTime& inTime) { return ioStream << inTime.GetSeconds(); }

std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream, const TickTime& inTime) {
    std::ostringstream narrow;
    narrow << inTime.GetSeconds();
    const std::string text = narrow.str();
    const kivcore::UTF16String wide = kivcore::utility::UTF8to16(text.data(), text.size());
    return ioStream << wide;
}

}  // namespace kivmediatypes
