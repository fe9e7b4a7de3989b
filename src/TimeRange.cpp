// Time ranges: the reader of an edit decision list's speed-effect (M2) lines. The range and transform
// arithmetic is constexpr in the header.
#include <kivmediatypes/TimeRange.h>

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace kivmediatypes {
namespace {

// Parses one speed-effect line from left to right into a reel, an exact speed ratio and an entry.
// A cursor cuts the line at blanks, and the speed field is turned into an integer fraction without
// floating point. The first missing or malformed field ends the parse with an error and the span
// of text it concerns, while the fields read before it stay filled in.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the next blank-separated field from ioPosition; an empty view at the end of the line.
struct Cursor {
    std::string_view mText;
    std::size_t mPosition = 0;

    std::string_view NextField() {
        while (mPosition < mText.size() && IsBlank(mText[mPosition])) ++mPosition;
        const std::size_t begin = mPosition;
        while (mPosition < mText.size() && !IsBlank(mText[mPosition])) ++mPosition;
        // At the end of the line begin equals size(), which substr accepts, so the view is empty
        // and nothing throws.
        return mText.substr(begin, mPosition - begin);
    }
    // inField must be a view into mText, since the offset is a difference of pointers.
    std::size_t OffsetOf(std::string_view inField) const {
        return static_cast<std::size_t>(inField.data() - mText.data());
    }
};

// A signed decimal ("048.0", "-12.5", "+24", "25.") as an exact ratio in lowest terms; false for
// anything else, for no digit at all, and beyond 18 significant digits.
bool ReadSpeed(std::string_view inText, std::int64_t& outNumerator, std::int64_t& outDenominator) {
    std::size_t i = 0;
    bool negative = false;
    if (i < inText.size() && (inText[i] == '-' || inText[i] == '+')) negative = inText[i++] == '-';
    std::int64_t numerator = 0, denominator = 1;
    int digits = 0, significant = 0;
    bool point = false;
    for (; i < inText.size(); ++i) {
        const char c = inText[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) return false;
        ++digits;
        // Leading zeros are free, later ones count: "048.0" has three significant digits.
        if (numerator != 0 || c != '0') ++significant;
        // Checked before multiplying: 18 digits stay below 10^18, and the denominator stops at
        // 10^18, so both fit 64 bits.
        if (significant > 18 || (point && denominator > 100000000000000000)) return false;
        numerator = numerator * 10 + (c - '0');
        if (point) denominator *= 10;
    }
    // Catches an empty text, a lone sign and a lone point.
    if (digits == 0) return false;
    const std::int64_t g = static_cast<std::int64_t>(std::gcd(static_cast<std::uint64_t>(numerator),
                                                                 static_cast<std::uint64_t>(denominator)));
    // "-12.5" arrives as 125/10, the gcd is 5, and the result is -25/2; zero becomes 0/1.
    outNumerator = negative ? -(numerator / g) : numerator / g;
    outDenominator = denominator / g;
    return true;
}

}  // namespace

EDLSpeedLine ParseEDLSpeedLine(std::string_view inLine) noexcept {
    EDLSpeedLine line;
    Cursor cursor{inLine};
    const auto fail = [&](EDLSpeedLineError inError, std::string_view inField) {
        line.mError = inError;
        // A missing field has no position of its own, so it is reported at the end of the line
        // with length 0.
        line.mOffset = inField.empty() ? inLine.size() : cursor.OffsetOf(inField);
        line.mLength = inField.size();
        return line;
    };
    const std::string_view tag = cursor.NextField();
    if (tag != "M2") return fail(kEDLSpeedLineError_NotSpeedLine, tag);
    line.mReel = cursor.NextField();
    if (line.mReel.empty()) return fail(kEDLSpeedLineError_MissingField, {});
    const std::string_view speed = cursor.NextField();
    if (speed.empty()) return fail(kEDLSpeedLineError_MissingField, {});
    if (!ReadSpeed(speed, line.mSpeedNumerator, line.mSpeedDenominator)) return fail(kEDLSpeedLineError_BadSpeed, speed);
    line.mEntry = cursor.NextField();
    if (line.mEntry.empty()) return fail(kEDLSpeedLineError_MissingField, {});
    const std::string_view rest = cursor.NextField();
    if (!rest.empty()) {
        line.mError = kEDLSpeedLineError_TrailingText;
        line.mOffset = cursor.OffsetOf(rest);
        // The span covers all the remaining text, not just its first field, less the blanks at the
        // end: "x y " gives length 3.
        line.mLength = inLine.size() - line.mOffset;
        while (line.mLength > 0 && IsBlank(inLine[line.mOffset + line.mLength - 1])) --line.mLength;
    }
    return line;
}

}  // namespace kivmediatypes
