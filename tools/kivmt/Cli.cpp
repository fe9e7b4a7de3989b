/*
 * Turns the text of a command line into typed media values, and those values back into text for
 * output. Args sorts the raw arguments into positionals, flags and options, and the parsers then
 * convert single strings, throwing UsageError with the offending text in quotes when they refuse
 * one. Results go into a Record field by field, and Emit writes it to standard output as JSON,
 * aligned text or a tab-separated line. PrintableMessage and PointAt make untrusted text
 * displayable through the same escaping helper. Names come from tables that stay constant, apart
 * from the label table, which is filled on its first use and not changed after.
 */
#include "Cli.h"


#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace kivmt {

// Sorts the arguments in one pass, keeping their order within each group. The argument at index
// inLiteral is kept as a positional even if it starts with "--", provided no earlier option has
// taken it as its value.
Args::Args(std::vector<std::string> inArgs, const std::vector<std::string>& inFlagNames, const std::vector<std::string>& inKnownNames,
           std::size_t inLiteral) {
    // Throws for a name outside inKnownNames, so callers need no result to test. Flags in their
    // bare form are matched before this is called and need not be in inKnownNames.
    const auto known = [&](const std::string& inName) {
        if (std::find(inKnownNames.begin(), inKnownNames.end(), inName) != inKnownNames.end()) return;
        std::string list;
        for (const std::string& k : inKnownNames) list += (list.empty() ? "--" : ", --") + k;
        throw UsageError("unknown option '--" + inName + "' (" + (list.empty() ? "this verb takes no options" : "the options are " + list) + ")");
    };
    for (std::size_t i = 0; i < inArgs.size(); ++i) {
        const std::string& a = inArgs[i];
        // A bare "--" is two characters long and so counts as a positional, as does a single-dash
        // argument such as "-5".
        if (i != inLiteral && a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::string name = a.substr(2);
            const auto equals = name.find('=');
            // Only the first "=" splits, so "--out=a=b" gives the option "out" the value "a=b",
            // and "--out=" gives it an empty value. This form is always stored as an option, never
            // as a flag.
            if (equals != std::string::npos) {
                known(name.substr(0, equals));
                mOptions.emplace_back(name.substr(0, equals), name.substr(equals + 1));
            } else if (std::find(inFlagNames.begin(), inFlagNames.end(), name) != inFlagNames.end()) {
                mFlags.push_back(name);
            } else if (known(name), i + 1 < inArgs.size()) {
                // The name has already been checked in the condition, so an unknown option at the
                // end is reported as unknown rather than as lacking a value. The increment
                // consumes the next argument whatever it looks like, which lets a value start with
                // "--".
                mOptions.emplace_back(name, inArgs[++i]);
            } else {
                throw UsageError("option '--" + name + "' needs a value");
            }
        } else {
            mPositional.push_back(a);
        }
    }
}

std::optional<std::string> Args::Option(std::string_view inName) const {
    // Searching from the back makes the last occurrence win when an option is repeated.
    for (auto it = mOptions.rbegin(); it != mOptions.rend(); ++it) {
        if (it->first == inName) return it->second;
    }
    return std::nullopt;
}

bool Args::Flag(std::string_view inName) const {
    return std::find(mFlags.begin(), mFlags.end(), inName) != mFlags.end();
}

// Both bounds are inclusive. inUsage completes the sentence "expected ...", so it should describe
// the arguments as a phrase.
void Args::ExpectPositional(std::size_t inMin, std::size_t inMax, std::string_view inUsage) const {
    if (mPositional.size() < inMin || mPositional.size() > inMax) {
        throw UsageError("expected " + std::string(inUsage));
    }
}

// Collects the option names from a usage text, in order of first appearance and without
// duplicates. Each "--" starts a name that runs over lower-case letters, digits and dashes, so
// "[--rate N]" yields "rate". The name "help" is left out.
std::vector<std::string> OptionNamesOf(std::string_view inUsage) {
    std::vector<std::string> names;
    for (std::size_t at = inUsage.find("--"); at != std::string_view::npos; at = inUsage.find("--", at + 2)) {
        std::size_t end = at + 2;
        // The casts matter because the character functions are undefined for negative values,
        // which a plain char can hold for non-ASCII bytes.
        while (end < inUsage.size() && (std::islower(static_cast<unsigned char>(inUsage[end])) ||
                                        std::isdigit(static_cast<unsigned char>(inUsage[end])) || inUsage[end] == '-')) {
            ++end;
        }
        const std::string name(inUsage.substr(at + 2, end - at - 2));
        if (!name.empty() && name != "help" && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
        // The loop step searches from at + 2, so this resumes exactly at end. Dashes inside a name
        // just read are therefore not taken for a new option.
        at = end - 2;
    }
    return names;
}

namespace {

// The length of the well-formed UTF-8 sequence at inText[inAt], or 0 when the byte there starts none.
std::size_t UTF8SequenceLength(std::string_view inText, std::size_t inAt) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text is reported as malformed.
    const auto byte = [&](std::size_t i) { return inAt + i < inText.size() ? static_cast<unsigned char>(inText[inAt + i]) : 0u; };
    const auto continuation = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) { return byte(i) >= lo && byte(i) <= hi; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    // Leads 0xC0 and 0xC1 are missing because they could only encode ASCII in two bytes, an
    // overlong form. They fall through to the final 0, as do stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    // The raised lower bound on the second byte refuses overlong forms of characters below U+0800.
    if (lead == 0xE0) return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
    // The lowered upper bound refuses the surrogates U+D800 to U+DFFF, which UTF-8 may not encode.
    if (lead == 0xED) return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;
    if (lead >= 0xE1 && lead <= 0xEF) return continuation(1) && continuation(2) ? 3 : 0;
    // A second byte below 0x90 would be an overlong form of a character below U+10000.
    if (lead == 0xF0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    // The upper bound 0x8F stops at U+10FFFF, the last Unicode code point.
    if (lead == 0xF4) return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

// Appends the character at inText[inAt] in printable form and returns the position after it.
std::size_t AppendPrintable(std::string& ioOut, std::string_view inText, std::size_t inAt) {
    const auto hex = [&](unsigned char c) {
        char buffer[8];
        // Writes four characters, such as \x1b for the escape byte, so the buffer also has room
        // for the terminator.
        std::snprintf(buffer, sizeof buffer, "\\x%02x", static_cast<unsigned>(c));
        ioOut += buffer;
    };
    const auto c = static_cast<unsigned char>(inText[inAt]);
    const std::size_t length = UTF8SequenceLength(inText, inAt);
    // The test for length 0 has to come first: once it fails, a lead of 0xC2 is known to be
    // followed by a second byte, which can then be read.
    if (length == 0 || c < 0x20 || c == 0x7F || (c == 0xC2 && static_cast<unsigned char>(inText[inAt + 1]) < 0xA0)) {
        // Invalid bytes one by one; a C1 control (U+0080 to U+009F) as its two bytes.
        const std::size_t count = length == 0 ? 1 : length;
        for (std::size_t i = 0; i < count; ++i) hex(static_cast<unsigned char>(inText[inAt + i]));
        return inAt + count;
    }
    // Doubling the backslash keeps the output unambiguous: the literal text \x41 comes out as
    // \\x41 and can't be mistaken for an escaped byte.
    if (c == '\\') {
        ioOut += "\\\\";
        return inAt + 1;
    }
    ioOut.append(inText.substr(inAt, length));
    return inAt + length;
}

// Both limits count characters of the source in PrintableMessage, not the wider escapes they may
// print as. PointAt compares kMessageCharacters with a size in bytes.
constexpr std::size_t kQuotedCharacters = 64;
constexpr std::size_t kMessageCharacters = 1024;

// inValue printable and cut after kQuotedCharacters characters, with the count of the bytes left out.
void AppendQuotedValue(std::string& ioOut, std::string_view inValue) {
    std::size_t at = 0;
    // Each step takes one whole character or one invalid byte, so the cut never splits a valid
    // UTF-8 sequence.
    for (std::size_t characters = 0; at < inValue.size() && characters < kQuotedCharacters; ++characters) {
        at = AppendPrintable(ioOut, inValue, at);
    }
    if (at < inValue.size()) ioOut += "...[" + std::to_string(inValue.size() - at) + " more bytes]";
}

}  // namespace

// Escapes a whole message for display and shortens it in two ways: each quoted value is cut on its
// own, and the message as a whole is cut after kMessageCharacters. A long value therefore can't
// push the explanation after it out of the message.
std::string PrintableMessage(std::string_view inMessage) {
    // A value is quoted as 'value': the quote opens after a space or "(" (or at the start) and closes
    // at the next quote followed by the end, a space or punctuation.
    const auto opens = [&](std::size_t i) { return i == 0 || inMessage[i - 1] == ' ' || inMessage[i - 1] == '('; };
    // Requiring a delimiter after the quote lets a value contain apostrophes: in "'it's' is
    // unknown" the quote before "s" is skipped and the one before the space closes. A value that
    // itself contains a quote and a space ends there.
    const auto closes = [&](std::size_t i) {
        return i + 1 == inMessage.size() || std::string_view(" :;,.)?!").find(inMessage[i + 1]) != std::string_view::npos;
    };
    std::string out;
    std::size_t characters = 0;
    // The count goes up once per pass, also after the continue below, so a whole quoted value
    // counts as one character towards the limit.
    for (std::size_t at = 0; at < inMessage.size(); ++characters) {
        if (characters == kMessageCharacters) {
            out += "...[" + std::to_string(inMessage.size() - at) + " more bytes]";
            break;
        }
        if (inMessage[at] == '\'' && opens(at)) {
            std::size_t close = at + 1;
            while (close < inMessage.size() && !(inMessage[close] == '\'' && closes(close))) ++close;
            // With no closing quote the text isn't treated as a value: the opening quote is
            // printed as an ordinary character and the scan goes on right after it.
            if (close < inMessage.size()) {
                out += '\'';
                AppendQuotedValue(out, inMessage.substr(at + 1, close - at - 1));
                out += '\'';
                at = close + 1;
                continue;
            }
        }
        at = AppendPrintable(out, inMessage, at);
    }
    return out;
}

// Returns the text in printable form with a second line of carets under the inLength bytes from
// inOffset. For "30x" with offset 2 and length 1 the second line is two spaces and one caret. Text
// over the size limit gives an empty string.
std::string PointAt(std::string_view inText, std::size_t inOffset, std::size_t inLength) {
    if (inText.size() > kMessageCharacters) return {};
    // Columns are characters of the printable text: every byte but UTF-8 continuation bytes.
    const auto columns = [](std::string_view inPrinted) {
        std::size_t count = 0;
        // The mask keeps the top two bits, which are 10 in a continuation byte and in no other, so
        // each UTF-8 character counts once. Each counted character is taken as one column wide.
        for (const char c : inPrinted) count += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0u : 1u;
        return count;
    };
    std::string line;
    std::size_t before = 0, under = 0;
    for (std::size_t at = 0; at < inText.size();) {
        const std::size_t start = line.size();
        const std::size_t next = AppendPrintable(line, inText, at);
        // Widths are measured on the escaped output, so the carets stay aligned when a character
        // grows: a tab prints as \x09 and takes four columns.
        const std::size_t width = columns(std::string_view(line).substr(start));
        // A character belongs to the range when its first byte does, so it is marked as a whole or
        // not at all.
        if (at < inOffset) before += width;
        else if (at < inOffset + inLength) under += width;
        at = next;
    }
    // At least one caret is drawn even when no character lies in the range, as when inOffset is
    // the end of the text and something is missing there.
    return line + "\n" + std::string(before, ' ') + std::string(under == 0 ? 1 : under, '^') + "\n";
}

// Gives the shortest digits that read back as the same double, so 0.5 becomes "0.5" with no
// padding.
std::string ShortestText(double inValue) {
    char buffer[64];
    const double magnitude = std::fabs(inValue);
    // Very small and very large magnitudes switch to the general format, so 1e20 prints as
    // "1e+20". This also bounds the length: the fixed form of an extreme double can run to
    // hundreds of characters, far past the buffer. Zero stays fixed.
    const bool exponent = magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e17 || !std::isfinite(magnitude));
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, inValue,
                                      exponent ? std::chars_format::general : std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Accepts a decimal integer that fills the whole text. inWhat names the expected thing and is
// placed after "is not" or "out of range for", so it needs its own article.
std::int64_t ParseInt64(std::string_view inText, std::string_view inWhat) {
    std::int64_t value = 0;
    const char* begin = inText.data();
    const char* end = begin + inText.size();
    // std::from_chars doesn't accept a leading plus, so it is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    // Tested before the general failure so that a number of too many digits is called out of range
    // instead of not an integer.
    if (result.ec == std::errc::result_out_of_range) {
        throw UsageError("'" + std::string(inText) + "' is out of range for " + std::string(inWhat));
    }
    // The pointer test refuses trailing text such as "12x", and the last test covers an empty text
    // or a lone plus.
    if (result.ec != std::errc() || result.ptr != end || begin == end) {
        throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) + " (expected an integer)");
    }
    return value;
}

double ParseDouble(std::string_view inText, std::string_view inWhat) {
    double value = 0;
    const char* begin = inText.data();
    const char* end = begin + inText.size();
    const auto result = std::from_chars(begin, end, value);
    // std::from_chars also reads "inf" and "nan", which the isfinite test turns away. Values
    // beyond the range of a double fail through the error code and get the same message.
    if (result.ec != std::errc() || result.ptr != end || begin == end || !std::isfinite(value)) {
        throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) + " (expected a number)");
    }
    return value;
}

std::string Lower(std::string_view inText) {
    std::string lower(inText);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Every rate goes through the library's parser; what it refuses, kivmt refuses with its reason.
kivmediatypes::FrameRate ParseRate(std::string_view inText) {
    const kivmediatypes::FrameRateParseResult result = kivmediatypes::ParseFrameRate(inText);
    if (result) return result.mRate;
    std::string message = "'" + std::string(inText) + "': " + kivmediatypes::FrameRateParseErrorMessageUTF8(result.mError);
    // The faulty part is quoted only when it is shorter than the input, since otherwise the
    // message would show the same text twice.
    if (result.mLength != 0 && result.mLength < inText.size()) {
        message += " (at '" + std::string(inText.substr(result.mOffset, result.mLength)) + "')";
    }
    throw UsageError(message);
}

std::string RateNames() {
    std::string names;
    for (const kivmediatypes::FrameRateName& name : kivmediatypes::FrameRateNames()) {
        if (!names.empty()) names += ", ";
        names += name.mName;
    }
    return names;
}

std::string ToUTF8(const kivcore::UTF16String& inText) {
    const kivcore::UTF8String text = kivcore::utility::UTF16to8(inText);
    return std::string(text.data(), text.size());
}

kivcore::UTF16String ToUTF16(std::string_view inText) {
    return kivcore::utility::UTF8to16(inText.data(), inText.size());
}

// Uses the library's own stream operator, so a rate is worded here as the library words it.
std::string RateText(const kivmediatypes::FrameRate& inRate) {
    std::ostringstream out;
    out << inRate;
    return out.str();
}

// Returns inText as a JSON string with its quotes. Bytes from 0x20 up, apart from the quote and
// the backslash, pass through unchanged, so the result is valid UTF-8 only if the input is.
std::string JsonString(std::string_view inText) {
    std::string out = "\"";
    for (const char c : inText) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                // Without the cast, a non-ASCII byte in a signed char would be negative and be
                // taken for a control character.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace kivmt

namespace kivmt {

// Stores a value that JSON output will quote and escape. The reference returned lets calls be
// chained, and the order of the calls is the order of the output.
Record& Record::Text(std::string inName, std::string inValue) {
    mFields.push_back({std::move(inName), std::move(inValue), true});
    return *this;
}

// The text goes into JSON as it stands, so it must already be a valid JSON token such as a number
// or true.
Record& Record::Number(std::string inName, std::string inValue) {
    mFields.push_back({std::move(inName), std::move(inValue), false});
    return *this;
}

Record& Record::Number(std::string inName, std::int64_t inValue) { return Number(std::move(inName), std::to_string(inValue)); }

// JSON has no token for infinity or NaN, so the value should be finite if the record may be
// written as JSON.
Record& Record::Number(std::string inName, double inValue) { return Number(std::move(inName), ShortestText(inValue)); }

// Goes through Number so that JSON gets a bare true or false rather than a string.
Record& Record::Bool(std::string inName, bool inValue) { return Number(std::move(inName), inValue ? "true" : "false"); }

// Writes the record as one JSON object on a single line, or as one line per field with the values
// aligned.
std::string Record::Format(bool inJson) const {
    std::string out;
    if (inJson) {
        out = "{";
        for (std::size_t i = 0; i < mFields.size(); ++i) {
            if (i != 0) out += ", ";
            out += JsonString(mFields[i].name) + ": " + (mFields[i].quoted ? JsonString(mFields[i].value) : mFields[i].value);
        }
        return out + "}\n";
    }
    std::size_t width = 0;
    for (const Field& f : mFields) width = std::max(width, f.name.size());
    // Pads each name to the longest plus two spaces: with a longest name of 10, a name of 4 is
    // followed by 8 spaces. Widths are in bytes, so alignment relies on ASCII names.
    for (const Field& f : mFields) out += f.name + std::string(width - f.name.size() + 2, ' ') + f.value + "\n";
    return out;
}

}  // namespace kivmt

namespace kivmt {

// Drops the names and keeps only the values, so a reader can tell the columns apart only by
// position. Records meant for the same table must add the same fields in the same order.
std::string Record::Line() const {
    std::string out;
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        if (i != 0) out += '\t';
        out += mFields[i].value;
    }
    return out + "\n";
}

void Emit(const Args& inArgs, const Record& inRecord) {
    // JSON takes precedence over batch: a batch with JSON prints one object per line, since Format
    // puts the whole object on one line.
    if (inArgs.Batch() && !inArgs.Json()) {
        std::cout << inRecord.Line();
    } else {
        std::cout << inRecord.Format(inArgs.Json());
    }
}

}  // namespace kivmt

// ---- Values ---------------------------------------------------------------------------------------

namespace kivmt {
namespace {

using kivmediatypes::PixelAspectRatio;
using kivmediatypes::PixelFormat;

// Ties the two spellings of a pixel format to its constant. ParseFormat searches these rows by
// either spelling and FormatName searches them by value.
struct KnownFormat {
    const char* name;  // the constant's suffix, BGRA_4444_8u
    const char* text;  // the FourCC's text, bgra
    PixelFormat format;
};

// Expands one entry of the format list into one table row, so names, texts and constants come from
// a single list. The FourCC and properties arguments aren't needed here.
#define KIVMT_KNOWN_FORMAT(inSuffix, inFourCC, inText, inProperties) \
    {#inSuffix, inText, kivmediatypes::kPixelFormat_##inSuffix},
constexpr KnownFormat kKnownFormats[] = {KIVMT_KNOWN_PIXEL_FORMATS(KIVMT_KNOWN_FORMAT)};
#undef KIVMT_KNOWN_FORMAT

const char kFormatHint[] = "a FourCC such as bgra, a name such as BGRA_4444_8u, a value such as 0x61726762, "
                           "any or invalid; kivmt formats lists them";

}  // namespace

// inDigits is a minimum width, padded with zeros: Hex(0x1F, 4) gives 0x001F. A wider value keeps
// all its digits, at most eight.
std::string Hex(std::uint32_t inValue, int inDigits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%0*X", inDigits, inValue);
    return buffer;
}

std::string FourCCText(std::uint32_t inFourCC) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // The lowest byte comes first, so 0x61726762 reads as "bgra". Unprintable bytes become
        // dots, which keeps the result at four characters.
        const auto c = static_cast<unsigned char>(inFourCC >> (8 * i));
        text += std::isprint(c) ? static_cast<char>(c) : '.';
    }
    return text;
}

// Falls back to the FourCC's text for a format that is neither in the table nor one of the two
// special values, so the result is not always a name that ParseFormat accepts.
std::string FormatName(const PixelFormat& inFormat) {
    for (const KnownFormat& k : kKnownFormats) {
        if (k.format == inFormat) return k.name;
    }
    if (inFormat == kivmediatypes::kPixelFormat_Any) return "Any";
    if (inFormat == kivmediatypes::kPixelFormat_Invalid) return "Invalid";
    return FourCCText(inFormat.mFourCC);
}

// Tries the spellings from strict to loose: the special words, the FourCC in its exact case, the
// constant's name in any case, a hexadecimal value, and last the FourCC in any case. The order
// matters because FourCCs may differ only in case, and an exact match must win before that can be
// ambiguous.
PixelFormat ParseFormat(std::string_view inText) {
    const std::string lower = Lower(inText);
    if (lower == "any") return kivmediatypes::kPixelFormat_Any;
    if (lower == "invalid" || inText == "badf") return kivmediatypes::kPixelFormat_Invalid;
    for (const KnownFormat& k : kKnownFormats) {
        if (inText == k.text) return k.format;
    }
    // The prefix is 13 characters long, so "kPixelFormat_BGRA_4444_8u" and "BGRA_4444_8u" find the
    // same row. The view points into lower, which must outlive it.
    const std::string_view suffix =
        lower.rfind("kpixelformat_", 0) == 0 ? std::string_view(lower).substr(13) : std::string_view(lower);
    for (const KnownFormat& k : kKnownFormats) {
        if (suffix == Lower(k.name)) return k.format;
    }
    if (lower.size() > 2 && lower.compare(0, 2, "0x") == 0) {
        std::uint32_t value = 0;
        // Skips the "0x", which std::from_chars doesn't accept even in base 16. A value that
        // doesn't fit in 32 bits is refused by the error code below.
        const char* begin = lower.data() + 2;
        const char* end = lower.data() + lower.size();
        const auto result = std::from_chars(begin, end, value, 16);
        if (result.ec != std::errc() || result.ptr != end) {
            throw UsageError("'" + std::string(inText) + "' is not a 32-bit hexadecimal FourCC");
        }
        if (value == kivmediatypes::kPixelFormatFourCC_Any) return kivmediatypes::kPixelFormat_Any;
        if (value == kivmediatypes::kPixelFormatFourCC_Invalid) return kivmediatypes::kPixelFormat_Invalid;
        for (const KnownFormat& k : kKnownFormats) {
            if (k.format.mFourCC == value) return k.format;
        }
        throw UsageError("unknown pixel format FourCC " + Hex(value, 8) + " ('" + FourCCText(value) +
                         "'); expected " + kFormatHint);
    }
    // Gathers every match instead of taking the first, because a guess between FourCCs that differ
    // only in case could pick the wrong format.
    std::vector<const KnownFormat*> matches;
    for (const KnownFormat& k : kKnownFormats) {
        if (lower == Lower(k.text)) matches.push_back(&k);
    }
    if (matches.size() == 1) return matches.front()->format;
    if (matches.size() > 1) {
        std::string list;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            // Joins the candidates as in "a, b or c": nothing before the first, " or " before the
            // last and a comma between the others.
            list += (i == 0 ? "" : i + 1 == matches.size() ? " or " : ", ");
            list += std::string(matches[i]->text) + " (" + matches[i]->name + ")";
        }
        throw UsageError("'" + std::string(inText) + "' could be " + list + ": give the FourCC in its exact case or the name");
    }
    throw UsageError("unknown pixel format '" + std::string(inText) + "'; expected " + kFormatHint);
}

// Keeps the order and any duplicates of the input. An empty text gives an empty list, while an
// empty item between commas is an error.
kivmediatypes::PixelFormatVector ParseFormatList(std::string_view inText) {
    kivmediatypes::PixelFormatVector list;
    std::size_t start = 0;
    while (start < inText.size()) {
        // Taking the minimum turns "not found" into the end of the text. For "bgra,any" the items
        // end at 4 and 8, and start then becomes 9, which ends the loop.
        const std::size_t comma = std::min(inText.find(',', start), inText.size());
        const std::string_view item = inText.substr(start, comma - start);
        if (item.empty()) throw UsageError("empty format name in the list '" + std::string(inText) + "'");
        list.push_back(ParseFormat(item));
        start = comma + 1;
    }
    return list;
}

kivmediatypes::RenderQuality ParseQuality(std::string_view inText) {
    struct Name { const char* name; kivmediatypes::RenderQuality quality; };
    constexpr Name kNames[] = {
        {"draft", kivmediatypes::kRenderQuality_Draft}, {"low", kivmediatypes::kRenderQuality_Low},
        {"medium", kivmediatypes::kRenderQuality_Medium}, {"high", kivmediatypes::kRenderQuality_High},
        {"max", kivmediatypes::kRenderQuality_Max},
    };
    const std::string lower = Lower(inText);
    for (const Name& n : kNames) {
        if (lower == n.name) return n.quality;
    }
    const std::int64_t value = ParseInt64(inText, "a render quality (1 to 5, or draft, low, medium, high, max)");
    // The cast below would accept any number, so the range has to be checked first.
    if (value < 1 || value > 5) throw UsageError("render quality " + std::string(inText) + " is outside 1 to 5");
    return static_cast<kivmediatypes::RenderQuality>(value);
}

std::string RatioPair(const PixelAspectRatio& inRatio) {
    return std::to_string(inRatio.GetNumerator()) + "/" + std::to_string(inRatio.GetDenominator());
}

// Accepts a name in any case, a pair separated by "/" or ":", or a single number n, which means
// n/1.
PixelAspectRatio ParseRatio(std::string_view inText) {
    struct Name { const char* name; PixelAspectRatio ratio; };
    const Name kNames[] = {
        {"square", kivmediatypes::kPixelAspectRatio_Square},     {"dvntsc", kivmediatypes::kPixelAspectRatio_DVNTSC},
        {"dvntscwide", kivmediatypes::kPixelAspectRatio_DVNTSCWide}, {"dvpal", kivmediatypes::kPixelAspectRatio_DVPAL},
        {"dvpalwide", kivmediatypes::kPixelAspectRatio_DVPALWide}, {"anamorphic", kivmediatypes::kPixelAspectRatio_Anamorphic},
        {"hdanamorphic1080", kivmediatypes::kPixelAspectRatio_HDAnamorphic1080},
        {"dvcprohd", kivmediatypes::kPixelAspectRatio_DVCProHD}, {"unknown", kivmediatypes::kPixelAspectRatio_Unknown},
        {"any", kivmediatypes::kPixelAspectRatio_Any},
    };
    const std::string lower = Lower(inText);
    for (const Name& n : kNames) {
        if (lower == n.name) return n.ratio;
    }
    const std::size_t slash = inText.find_first_of("/:");
    // Each term must be read to its end, so "10/" fails on the empty term and "1/2/3" fails
    // because its second term is "2/3". A minus sign is refused, as std::from_chars takes none for
    // an unsigned type.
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
    if (slash == std::string_view::npos) return PixelAspectRatio(term(inText), 1);
    return PixelAspectRatio(term(inText.substr(0, slash)), term(inText.substr(slash + 1)));
}

using kivmediatypes::TimeDisplay;

// Only the wording of the error message. ParseMode asks the library what is valid, so this text
// must be kept in step by hand.
const char* const kModeList =
    "24, 25, drop (2997drop), ndf (2997ndf), 30, 50, 5994drop, 5994ndf, 60, frames, 23976, 16mm, 35mm, 48, "
    "samples, ms, auto, or a mode value (100-113, 200, 201, 999)";

std::string ModeText(TimeDisplay inMode) {
    const std::string_view name = kivmediatypes::GetTimeDisplayName(inMode);
    if (!name.empty()) return std::string(name) + " (" + std::to_string(inMode) + ")";
    return std::to_string(inMode);
}

// A mode by the library's names, or by its value.
TimeDisplay ParseMode(std::string_view inText) {
    TimeDisplay mode = kivmediatypes::kTimeDisplay_FromFrameRate;
    if (kivmediatypes::FindTimeDisplayByName(inText, mode)) return mode;
    std::int32_t value = 0;
    const auto result = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    // A value counts as a mode only if the library has a name for it. After a failed parse value
    // is still 0, so this result means something only together with the error and end tests on the
    // next line.
    const bool known = !kivmediatypes::GetTimeDisplayName(static_cast<TimeDisplay>(value)).empty();
    if (result.ec == std::errc() && result.ptr == inText.data() + inText.size() && known) return static_cast<TimeDisplay>(value);
    throw UsageError("unknown mode '" + std::string(inText) + "' (expected " + kModeList + ")");
}

// ---- Channel layouts ------------------------------------------------------------------------------

namespace {

using kivmediatypes::AudioChannelLabel;
using kivmediatypes::AudioChannelLayout;
namespace detail = kivmediatypes::detail;

// Takes the name and the address of a factory function from the same identifier, so the two can't
// drift apart. The labels argument isn't used here.
#define KIVMT_CATALOGUE_ENTRY(inName, inLabels) {#inName, &kivmediatypes::inName},
const CatalogueEntry kCatalogue[] = {KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(KIVMT_CATALOGUE_ENTRY)};
#undef KIVMT_CATALOGUE_ENTRY

// The factory name without "Create", the "ChannelLayout" (or "Layout", "Channel") ending and
// underscores at either end: "Stereo", "Broadcast51", "7_1Itu", "SMPTEDigitalCinema6", "L_R_C".
std::string ShortName(std::string_view inName) {
    // Skips the six characters of "Create", so every catalogue name has to begin with it.
    std::string_view name = inName.substr(6);
    // The longest ending comes first: were "Layout" tried before it, "StereoChannelLayout" would
    // shrink only to "StereoChannel". At most one ending is removed, and never one that makes up
    // the whole name.
    for (const std::string_view suffix : {std::string_view("ChannelLayout"), std::string_view("Layout"), std::string_view("Channel")}) {
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
            name.remove_suffix(suffix.size());
            break;
        }
    }
    while (!name.empty() && name.front() == '_') name.remove_prefix(1);
    while (!name.empty() && name.back() == '_') name.remove_suffix(1);
    return std::string(name);
}

// Looks for the full factory name in its exact case, then for the short name in any case. If two
// short names are equal but for case, the earlier catalogue entry wins. Returns null when nothing
// matches.
const CatalogueEntry* FindFactory(std::string_view inText) {
    for (const CatalogueEntry& entry : kCatalogue) {
        if (inText == entry.name) return &entry;
    }
    const std::string lower = Lower(inText);
    for (const CatalogueEntry& entry : kCatalogue) {
        if (lower == Lower(ShortName(entry.name))) return &entry;
    }
    return nullptr;
}

struct LabelName {
    AudioChannelLabel label;
    std::string abbreviation;
};

// Every member label with its abbreviation, in label order, read once from the library's own
// unlocalized abbreviations (every member lies in 0 to 255; other values have none).
const std::vector<LabelName>& LabelNames() {
    // A local static is built on the first call only, even with several threads. The vector never
    // changes afterwards, so pointers to its elements, as FindLabelName returns them, stay valid.
    static const std::vector<LabelName> names = [] {
        std::vector<LabelName> out;
        for (std::int32_t value = 0; value < 256; ++value) {
            const auto label = static_cast<AudioChannelLabel>(value);
            const std::string abbreviation = ToUTF8(kivmediatypes::AudioChannelLabelAbbreviationsUnlocalized(label));
            if (!abbreviation.empty()) out.push_back({label, abbreviation});
        }
        return out;
    }();
    return names;
}

// The comparison is case-sensitive. A null result lets the callers try another reading or add
// CaseHint to their error.
const LabelName* FindLabelName(std::string_view inAbbreviation) {
    for (const LabelName& name : LabelNames()) {
        if (name.abbreviation == inAbbreviation) return &name;
    }
    return nullptr;
}

// The hint for a label that differs from a real one only in case.
std::string CaseHint(std::string_view inWord) {
    // Callers get here only after the exact lookup has failed, so a match differs from the word in
    // case. The first one in label order is suggested.
    for (const LabelName& name : LabelNames()) {
        if (Lower(name.abbreviation) == Lower(inWord)) {
            return " (labels are case-sensitive: did you mean '" + name.abbreviation + "'?)";
        }
    }
    return "";
}

}  // namespace

std::span<const CatalogueEntry> LayoutCatalogue() { return kCatalogue; }

// A label without an abbreviation is written as its decimal value, which ParseLabel can read back.
std::string Abbreviation(AudioChannelLabel inLabel) {
    const std::string abbreviation = ToUTF8(kivmediatypes::AudioChannelLabelAbbreviationsUnlocalized(inLabel));
    return !abbreviation.empty() ? abbreviation : std::to_string(static_cast<std::int32_t>(inLabel));
}

std::string Join(const AudioChannelLayout& inLayout, std::string_view inSeparator) {
    std::string out;
    for (std::size_t i = 0; i < inLayout.size(); ++i) {
        if (i != 0) out += inSeparator;
        out += Abbreviation(inLayout[i].mChannelLabel);
    }
    return out;
}

std::string ValidAbbreviations() {
    std::string out;
    for (const LabelName& name : LabelNames()) {
        if (!out.empty()) out += ' ';
        out += name.abbreviation;
    }
    return out;
}

// Tries the abbreviations first and then a whole decimal number. The number isn't checked against
// the known labels, so a value with no abbreviation is accepted too.
AudioChannelLabel ParseLabel(std::string_view inText) {
    if (const LabelName* name = FindLabelName(inText)) return name->label;
    std::int32_t value = 0;
    const auto result = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    if (result.ec == std::errc() && result.ptr == inText.data() + inText.size() && !inText.empty()) {
        return static_cast<AudioChannelLabel>(value);
    }
    throw UsageError("unknown channel label '" + std::string(inText) + "'" + CaseHint(inText) +
                     "; expected an abbreviation (" + ValidAbbreviations() + ") or a label value");
}

// Reads a single word as a catalogue name first and as a label second, and several words as labels
// only. outName is set only when a catalogue entry matches and is otherwise left alone, so the
// caller must give it a suitable value beforehand.
AudioChannelLayout ParseLayout(std::string_view inText, std::string& outName) {
    std::vector<std::string_view> words;
    for (std::size_t pos = 0;;) {
        const std::size_t comma = inText.find(',', pos);
        // Empty words are kept on purpose of the checks below: "L,,R" yields an empty second word,
        // which matches no label and is reported instead of being skipped.
        words.push_back(inText.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    if (words.size() == 1) {
        if (const CatalogueEntry* entry = FindFactory(inText)) {
            outName = entry->name;
            return entry->create();
        }
    }
    AudioChannelLayout layout;
    for (const std::string_view word : words) {
        if (const LabelName* name = FindLabelName(word)) {
            // Channels are added in the order of the words, and a repeated label is added again.
            layout.push_back({name->label});
            continue;
        }
        // A lone word may have been meant as a layout name, so this message points to the
        // catalogue as well as to the labels.
        if (words.size() == 1) {
            throw UsageError("unknown layout '" + std::string(inText) + "'" + CaseHint(word) +
                             ": expected a catalogue name (see kivmt layouts) or labels joined by commas from: " +
                             ValidAbbreviations());
        }
        throw UsageError("unknown channel label '" + std::string(word) + "' in '" + std::string(inText) + "'" +
                         CaseHint(word) + "; the labels are: " + ValidAbbreviations());
    }
    return layout;
}

}  // namespace kivmt
