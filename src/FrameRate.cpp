// FrameRate multiplication by an integer (with its input contract) and the text of a rate.
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/TickTime.h>

#include "Contract.h"

#include <kivcore/Number.h>
#include <kivcore/Streams.h>

#include <string_view>

namespace kivmediatypes {
namespace {

kivcore::UTF16String RateText(const FrameRate& inRate) {
    const double fps = inRate == kFrameRate_Zero
                           ? 0.0
                           : static_cast<double>(kTicksPerSecond) / static_cast<double>(inRate.GetTicksPerFrame());
    const int decimals = inRate == kFrameRate_23976 ? 3 : 2;
    return kivcore::utility::NumberToString(fps, 1, decimals, kivcore::utility::kNumberFlag_TrimZeros, 31);
}

}  // namespace

FrameRate FrameRate::operator*(int inValue) const {
    KIVMT_REQUIRE_INPUT(inValue != 0, "kivmediatypes::FrameRate::operator *");
    FrameRate result(*this);
    return result *= inValue;
}

FrameRate& FrameRate::operator*=(int inValue) {
    KIVMT_REQUIRE_INPUT(inValue != 0, "kivmediatypes::FrameRate::operator *=");
    mTicksPerFrame = detail::DivTrunc(mTicksPerFrame, inValue);
    return *this;
}

std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream, const FrameRate& inRate) {
    return ioStream << RateText(inRate);
}

std::ostream& operator<<(std::ostream& ioStream, const FrameRate& inRate) {
    const kivcore::UTF8String text = kivcore::utility::UTF16to8(RateText(inRate));
    return ioStream << std::string_view(text.data(), text.size());
}

kivcore::oUTF8StringStream& operator<<(kivcore::oUTF8StringStream& ioStream, const FrameRate& inRate) {
    const kivcore::UTF8String text = kivcore::utility::UTF16to8(RateText(inRate));
    static_cast<std::ostream&>(ioStream) << std::string_view(text.data(), text.size());
    return ioStream;
}

}  // namespace kivmediatypes
