// FrameRate multiplication by an integer (with its input contract) and the text of a rate.
#include <kivmediatypes/FrameRate.h>

#include "Contract.h"

#include <kivcore/Number.h>
#include <kivcore/Streams.h>

#include <string_view>

namespace kivmediatypes {
namespace {

constexpr const char* kMultiply = "kivmediatypes::FrameRate::operator *";
constexpr const char* kMultiplyAssign = "kivmediatypes::FrameRate::operator *=";

kivcore::UTF16String RateText(const FrameRate& inRate) {
    const double fps = inRate.GetFramesPerSecond();
    const int decimals = inRate == kFrameRate_23976 ? 3 : 2;
    return kivcore::utility::NumberToString(fps, 1, decimals, kivcore::utility::kNumberFlag_TrimZeros, 31);
}

// The integer rule of every integer operator * and *=: the duration ÷ n rounded toward zero, exact
// for every n; the divisor is checked first, so a zero n leaves the rate alone.
constexpr std::int64_t Quotient(std::int64_t inTicks, std::int64_t inValue) { return detail::DivTrunc(inTicks, inValue); }
constexpr std::int64_t Quotient(std::int64_t inTicks, std::uint64_t inValue) {
    return detail::DivTruncUnsigned(inTicks, inValue);
}

template <class Divisor>
FrameRate Faster(const FrameRate& inRate, Divisor inValue, const char* inFunction) {
    KIVMT_REQUIRE_INPUT(inValue != 0, inFunction);
    return FrameRate(Quotient(inRate.GetTicksPerFrame(), inValue));
}

}  // namespace

FrameRate FrameRate::operator*(int inValue) const { return Faster(*this, std::int64_t{inValue}, kMultiply); }
FrameRate& FrameRate::operator*=(int inValue) { return *this = Faster(*this, std::int64_t{inValue}, kMultiplyAssign); }
FrameRate FrameRate::MultipliedBy(std::int64_t inValue) const { return Faster(*this, inValue, kMultiply); }
FrameRate FrameRate::MultipliedBy(std::uint64_t inValue) const { return Faster(*this, inValue, kMultiply); }
FrameRate& FrameRate::MultiplyBy(std::int64_t inValue) { return *this = Faster(*this, inValue, kMultiplyAssign); }
FrameRate& FrameRate::MultiplyBy(std::uint64_t inValue) { return *this = Faster(*this, inValue, kMultiplyAssign); }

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
