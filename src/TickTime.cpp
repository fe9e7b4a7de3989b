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

double Seconds(const TickTime& inTime) {
    return static_cast<double>(inTime.GetTicks()) / static_cast<double>(kTicksPerSecond);
}

}  // namespace

TickTime TickTime::operator/(int inValue) const {
    KIVMT_REQUIRE_INPUT(inValue != 0, kDivide);
    TickTime result(*this);
    return result /= inValue;
}

TickTime& TickTime::operator/=(int inValue) {
    KIVMT_REQUIRE_INPUT(inValue != 0, kDivideAssign);
    mTicks = detail::DivTrunc(mTicks, inValue);
    return *this;
}

TickTime TickTime::operator/(unsigned int inValue) const {
    KIVMT_REQUIRE_INPUT(inValue != 0, kDivide);
    TickTime result(*this);
    return result /= inValue;
}

TickTime& TickTime::operator/=(unsigned int inValue) {
    KIVMT_REQUIRE_INPUT(inValue != 0, kDivideAssign);
    mTicks /= static_cast<std::int64_t>(inValue);  // a positive divisor: no overflow
    return *this;
}

TickTime TickTime::operator/(double inValue) const {
    KIVMT_REQUIRE_INPUT(inValue != 0, kDivide);
    TickTime result(*this);
    return result /= inValue;
}

TickTime& TickTime::operator/=(double inValue) {
    KIVMT_REQUIRE_INPUT(inValue != 0, kDivideAssign);
    mTicks = detail::TruncToInt64(static_cast<double>(mTicks) / inValue);
    return *this;
}

double TickTime::operator/(const TickTime& inRHS) const {
    KIVMT_REQUIRE_INPUT(inRHS.mTicks != 0, kDivide);
    return static_cast<double>(mTicks) / static_cast<double>(inRHS.mTicks);
}

std::ostream& operator<<(std::ostream& ioStream, const TickTime& inTime) { return ioStream << Seconds(inTime); }

std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream, const TickTime& inTime) {
    std::ostringstream narrow;
    narrow << Seconds(inTime);
    const std::string text = narrow.str();
    const kivcore::UTF16String wide = kivcore::utility::UTF8to16(text.data(), text.size());
    return ioStream << wide;
}

}  // namespace kivmediatypes
