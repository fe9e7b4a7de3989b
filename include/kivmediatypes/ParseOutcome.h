// ParseOutcome: the error part every parse result of the library shares: the code of the refusal and
// the place of the offending text in the caller's code units.
//
//   FrameRateParseResult rate = ParseFrameRate("29.9");
//   if (!rate) std::cout << FrameRateParseErrorName(rate.mError)      // "kFrameRateParseError_NotExact"
//                        << " at " << rate.mOffset << ", " << rate.mLength;   // " at 0, 4"
//   TimecodeParseResult time = ParseTimecode("01:00:13:24", kFrameRate_Film24, kTimeDisplay_24Timecode);
//   if (!time) std::cout << TimecodeErrorName(time.mError);          // "kTimecodeError_FramesOutOfRange"
//
// A result converts to true when there is no error. The offset and length count the caller's code
// units (bytes of UTF-8, units of UTF-16); the names of the codes are the enumerators' names.
#pragma once

#include <cstddef>

namespace kivmediatypes {

// The error part of a parse result for the error enumeration Code, whose 0 means no error.
template <typename Code>
struct ParseOutcome {
    Code mError = Code{};
    std::size_t mOffset = 0;  // the offending text: its first code unit, or the end of the text
    std::size_t mLength = 0;  // and its code units

    constexpr explicit operator bool() const noexcept { return mError == Code{}; }
};

}  // namespace kivmediatypes
