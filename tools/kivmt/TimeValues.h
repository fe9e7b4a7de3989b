// The values of kivmt's time verbs: rates, read and named by the library, and rational times as text.
#pragma once

#include "Args.h"

#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/RatioTime.h>

#include <string>
#include <string_view>

namespace kivmt {

// A rate as the library reads it (kivmediatypes::ParseFrameRate: "29.97", "30000/1001", "ntsc",
// "ticks:8475667200", …); a refusal is a UsageError with the library's reason.
kivmediatypes::FrameRate ParseRate(std::string_view inText);
// The library's rate names, joined by ", ", for help texts.
std::string RateNames();

// The text of a rate ("29.97").
std::string RateText(const kivmediatypes::FrameRate& inRate);
// The text of a rational time, numerator over denominator ("30000/1001").
std::string RatioText(const kivmediatypes::RatioTime& inRatio);

}  // namespace kivmt
