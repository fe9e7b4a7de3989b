// Rates: every rate kivmt takes goes through the library's parser, and every rate name it shows is
// one of the library's; rational times as numerator/denominator.
#include "TimeValues.h"

#include <sstream>

namespace kivmt {

kivmediatypes::FrameRate ParseRate(std::string_view inText) {
    const kivmediatypes::FrameRateParseResult result = kivmediatypes::ParseFrameRate(inText);
    if (result) return result.mRate;
    std::string message = "'" + std::string(inText) + "': " + kivmediatypes::FrameRateParseErrorMessageUTF8(result.mError);
    if (result.mLength != 0 && result.mLength < inText.size()) {
        message += " (at '" + std::string(inText.substr(result.mOffset, result.mLength)) + "')";
    }
    throw UsageError(message, std::string(inText), result.mOffset, result.mLength);
}

std::string RateNames() {
    std::string names;
    for (const kivmediatypes::FrameRateName& name : kivmediatypes::FrameRateNames()) {
        if (!names.empty()) names += ", ";
        names += name.mName;
    }
    return names;
}

std::string RateText(const kivmediatypes::FrameRate& inRate) {
    std::ostringstream out;
    out << inRate;
    return out.str();
}

std::string RatioText(const kivmediatypes::RatioTime& inRatio) {
    return std::to_string(inRatio.numerator()) + "/" + std::to_string(inRatio.denominator());
}

}  // namespace kivmt
