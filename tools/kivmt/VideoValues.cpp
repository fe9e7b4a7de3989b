// Video values: pixel formats, render qualities and pixel aspect ratios, read and named by the
// library's lists.
#include "VideoValues.h"

#include "Output.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace kivmt {
namespace {

using kivmediatypes::KnownPixelFormatName;
using kivmediatypes::PixelAspectRatio;
using kivmediatypes::PixelFormat;

// Closes both "unknown pixel format" messages of ParsePixelFormat, so it has to change together
// with the spellings that parser accepts.
const char kFormatHint[] = "a FourCC such as bgra, a name such as BGRA_4444_8u, a value such as 0x61726762, "
                           "any or invalid; kivmt formats lists them";

}  // namespace

std::string Hex(std::uint32_t inValue, int inDigits) {
    char buffer[16];
    // inDigits is a minimum width: Hex(0x1A, 4) gives "0x001A", while a value with more digits is
    // printed in full. Eight digits need 11 bytes with the prefix and the terminator, and snprintf
    // cuts off anything beyond the buffer.
    std::snprintf(buffer, sizeof buffer, "0x%0*X", inDigits, inValue);
    return buffer;
}

std::string FourCCText(std::uint32_t inFourCC) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // The cast keeps the low 8 bits of the shifted value, and its unsigned type matters:
        // std::isprint is undefined for negative values other than EOF. 0x61726762 yields 0x62,
        // 0x67, 0x72, 0x61, which reads "bgra".
        const auto c = static_cast<unsigned char>(inFourCC >> (8 * i));
        text += std::isprint(c) ? static_cast<char>(c) : '.';
    }
    return text;
}

std::string WritePixelFormat(const PixelFormat& inFormat) {
    // The library's names come first; the FourCC's text is the last resort, for a format that is
    // neither listed nor one of the two special values.
    for (const KnownPixelFormatName& k : kivmediatypes::KnownPixelFormatNames()) {
        if (k.mFormat == inFormat) return std::string(k.mName);
    }
    if (inFormat == kivmediatypes::kPixelFormat_Any) return "Any";
    if (inFormat == kivmediatypes::kPixelFormat_Invalid) return "Invalid";
    return FourCCText(inFormat.mFourCC);
}

// Tries the spellings from the most to the least specific and returns at the first hit: special
// words, exact FourCC, constant name, hexadecimal value, then FourCC in any case. Changing the
// order can change what an input means.
PixelFormat ParsePixelFormat(std::string_view inText) {
    const std::string lower = Lower(inText);
    if (lower == "any") return kivmediatypes::kPixelFormat_Any;
    if (lower == "invalid" || inText == "badf") return kivmediatypes::kPixelFormat_Invalid;
    for (const KnownPixelFormatName& k : kivmediatypes::KnownPixelFormatNames()) {
        // This compares the text as typed, because FourCCs can differ in case alone, as bgra and
        // BGra do. Folding the case here would make such formats impossible to tell apart.
        if (inText == k.mFourCCText) return k.mFormat;
    }
    // rfind with position 0 tests for a prefix only, and 13 is the length of "kpixelformat_". The
    // view points into lower, which therefore has to stay alive and unchanged while suffix is
    // used.
    const std::string_view suffix =
        lower.rfind("kpixelformat_", 0) == 0 ? std::string_view(lower).substr(13) : std::string_view(lower);
    for (const KnownPixelFormatName& k : kivmediatypes::KnownPixelFormatNames()) {
        if (suffix == Lower(k.mName)) return k.mFormat;
    }
    // A bare "0x" is too short for this branch and goes on to the FourCC comparison below. Once
    // inside, the branch returns or throws, so a bad number is not retried as a name.
    if (lower.size() > 2 && lower.compare(0, 2, "0x") == 0) {
        std::uint32_t value = 0;
        // std::from_chars does not accept a "0x" prefix in base 16, so parsing starts behind it.
        const char* begin = lower.data() + 2;
        const char* end = lower.data() + lower.size();
        const auto result = std::from_chars(begin, end, value, 16);
        // The error code catches missing digits and values over 32 bits; the pointer test catches
        // trailing characters, as in "0x12zz", where parsing stops at the first z.
        if (result.ec != std::errc() || result.ptr != end) {
            throw UsageError("'" + std::string(inText) + "' is not a 32-bit hexadecimal FourCC");
        }
        if (value == kivmediatypes::kPixelFormatFourCC_Any) return kivmediatypes::kPixelFormat_Any;
        if (value == kivmediatypes::kPixelFormatFourCC_Invalid) return kivmediatypes::kPixelFormat_Invalid;
        for (const KnownPixelFormatName& k : kivmediatypes::KnownPixelFormatNames()) {
            if (k.mFormat.mFourCC == value) return k.mFormat;
        }
        throw UsageError("unknown pixel format FourCC " + Hex(value, 8) + " ('" + FourCCText(value) +
                         "'); expected " + kFormatHint);
    }
    // All matches are collected rather than the first taken, so that an ambiguous spelling is
    // refused with its candidates instead of depending on the order of the list.
    std::vector<const KnownPixelFormatName*> matches;
    for (const KnownPixelFormatName& k : kivmediatypes::KnownPixelFormatNames()) {
        if (lower == Lower(k.mFourCCText)) matches.push_back(&k);
    }
    if (matches.size() == 1) return matches.front()->mFormat;
    if (matches.size() > 1) {
        std::string list;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            // Three matches are joined as "A, B or C", two as "A or B".
            list += (i == 0 ? "" : i + 1 == matches.size() ? " or " : ", ");
            list += std::string(matches[i]->mFourCCText) + " (" + std::string(matches[i]->mName) + ")";
        }
        throw UsageError("'" + std::string(inText) + "' could be " + list + ": give the FourCC in its exact case or the name");
    }
    throw UsageError("unknown pixel format '" + std::string(inText) + "'; expected " + kFormatHint);
}

kivmediatypes::PixelFormatVector ParsePixelFormatList(std::string_view inText) {
    kivmediatypes::PixelFormatVector list;
    std::size_t start = 0;
    while (start < inText.size()) {
        // Without a further comma, find returns npos and min turns it into the text's length. The
        // last item then runs to the end, and start moves past it, which ends the loop.
        const std::size_t comma = std::min(inText.find(',', start), inText.size());
        const std::string_view item = inText.substr(start, comma - start);
        if (item.empty()) throw UsageError("empty format name in the list '" + std::string(inText) + "'");
        list.push_back(ParsePixelFormat(item));
        start = comma + 1;
    }
    return list;
}

std::vector<std::string> QualityNames() {
    std::vector<std::string> names;
    for (const kivmediatypes::RenderQualityName& n : kivmediatypes::RenderQualityNames()) names.emplace_back(n.mName);
    return names;
}

std::string QualityRange() {
    const std::span<const kivmediatypes::RenderQualityName> names = kivmediatypes::RenderQualityNames();
    // Takes the first and last entries as the limits, so the library's list has to run from the
    // lowest to the highest quality. ParseQuality relies on the same order.
    return std::to_string(names.front().mQuality) + " to " + std::to_string(names.back().mQuality);
}

kivmediatypes::RenderQuality ParseQuality(std::string_view inText) {
    const std::string lower = Lower(inText);
    for (const kivmediatypes::RenderQualityName& n : kivmediatypes::RenderQualityNames()) {
        // Only the input is lowered, so this matches names that the library spells in lower case.
        if (lower == n.mName) return n.mQuality;
    }
    const std::int64_t value = ParseInt64(inText, "a render quality (" + QualityRange() + ", or " + Joined(QualityNames(), ", ") + ")");
    const std::span<const kivmediatypes::RenderQualityName> names = kivmediatypes::RenderQualityNames();
    // The check is made on the 64-bit value, before the cast to the enumeration, so a large number
    // is refused rather than narrowed into a valid quality.
    if (value < names.front().mQuality || value > names.back().mQuality) {
        throw UsageError("render quality " + std::string(inText) + " is outside " + QualityRange());
    }
    return static_cast<kivmediatypes::RenderQuality>(value);
}

std::string RatioPair(const PixelAspectRatio& inRatio) {
    return std::to_string(inRatio.GetNumerator()) + "/" + std::to_string(inRatio.GetDenominator());
}

std::vector<std::string> RatioNames() {
    std::vector<std::string> names;
    for (const kivmediatypes::PixelAspectRatioName& n : kivmediatypes::PixelAspectRatioNames()) names.emplace_back(n.mName);
    return names;
}

PixelAspectRatio ParseRatio(std::string_view inText) {
    const std::string lower = Lower(inText);
    for (const kivmediatypes::PixelAspectRatioName& n : kivmediatypes::PixelAspectRatioNames()) {
        if (lower == n.mName) return n.mRatio;
    }
    // Splits at the first separator only. In "10/11/12" the second term becomes "11/12", which
    // term refuses because parsing stops at the slash.
    const std::size_t slash = inText.find_first_of("/:");
    // Parses one side of the ratio but quotes the whole input when it fails. An unsigned
    // std::from_chars takes no sign and no leading space, so "-1" and " 1" are refused, as are an
    // empty term and one over 32 bits.
    const auto term = [&](std::string_view inTerm) {
        unsigned int value = 0;
        const auto result = std::from_chars(inTerm.data(), inTerm.data() + inTerm.size(), value);
        if (result.ec != std::errc() || result.ptr != inTerm.data() + inTerm.size() || inTerm.empty()) {
            throw UsageError("'" + std::string(inText) +
                             "' is not a pixel aspect ratio (expected n/d with unsigned 32-bit terms, e.g. 10/11, "
                             "or a name such as square, dvntsc, dvpalwide)");
        }
        return value;
    };
    // A lone number is a ratio over one: "2" becomes 2/1.
    if (slash == std::string_view::npos) return PixelAspectRatio(term(inText), 1);
    const unsigned int numerator = term(inText.substr(0, slash));
    const unsigned int denominator = term(inText.substr(slash + 1));
    // A ratio over zero has no value (a zero numerator is the library's "no ratio").
    if (denominator == 0) {
        // The extra arguments mark the denominator within the input: for "10/0" the offset is 3
        // and the length 1.
        throw UsageError("'" + std::string(inText) + "': The ratio's denominator is zero", std::string(inText), slash + 1,
                         inText.size() - slash - 1);
    }
    return PixelAspectRatio(numerator, denominator);
}

}  // namespace kivmt
