// kivmt's output: results, JSON text and printable messages.
#include "Output.h"

#include "Args.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>

namespace kivmt {

namespace {

// The length of the well-formed UTF-8 sequence at inText[inAt], or 0 when the byte there starts none.
std::size_t UTF8SequenceLength(std::string_view inText, std::size_t inAt) {
    // A position past the end reads as 0, which lies below every continuation range, so a sequence
    // cut off by the end of the text fails its test instead of reading out of bounds.
    const auto byte = [&](std::size_t i) { return inAt + i < inText.size() ? static_cast<unsigned char>(inText[inAt + i]) : 0u; };
    const auto continuation = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) { return byte(i) >= lo && byte(i) <= hi; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    // Leads 0x80 to 0xC1 fall through to the final return 0: continuation bytes cannot start a
    // character, and 0xC0 and 0xC1 could only spell ASCII in two bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead == 0xE0) return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
    // Excludes the surrogates U+D800 to U+DFFF. It must stay ahead of the 0xE1 to 0xEF test, which
    // would also take 0xED and let them through.
    if (lead == 0xED) return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;
    if (lead >= 0xE1 && lead <= 0xEF) return continuation(1) && continuation(2) ? 3 : 0;
    if (lead == 0xF0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    // A second byte above 0x8F would go past U+10FFFF, the last code point; leads from 0xF5 on are
    // refused below for the same reason.
    if (lead == 0xF4) return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

// Appends the character at inText[inAt] in printable form and returns the position after it.
std::size_t AppendPrintable(std::string& ioOut, std::string_view inText, std::size_t inAt) {
    const auto hex = [&](unsigned char c) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\x%02x", static_cast<unsigned>(c));
        ioOut += buffer;
    };
    const auto c = static_cast<unsigned char>(inText[inAt]);
    const std::size_t length = UTF8SequenceLength(inText, inAt);
    // Length 0 is tested first, so inAt + 1 is read only once a complete two-byte sequence is
    // known. The bytes C2 85 come out as \xc2\x85, while C2 A0 is kept as it is.
    if (length == 0 || c < 0x20 || c == 0x7F || (c == 0xC2 && static_cast<unsigned char>(inText[inAt + 1]) < 0xA0)) {
        // Invalid bytes one by one; a C1 control (U+0080 to U+009F) as its two bytes.
        const std::size_t count = length == 0 ? 1 : length;
        for (std::size_t i = 0; i < count; ++i) hex(static_cast<unsigned char>(inText[inAt + i]));
        return inAt + count;
    }
    // Doubled so that a backslash in the text cannot be mistaken for the start of an escape
    // written above.
    if (c == '\\') {
        ioOut += "\\\\";
        return inAt + 1;
    }
    ioOut.append(inText.substr(inAt, length));
    return inAt + length;
}

// Both limits count steps of AppendPrintable, not printed columns: an escaped byte counts as one
// although it prints as four.
constexpr std::size_t kQuotedCharacters = 64;
constexpr std::size_t kMessageCharacters = 1024;

// inValue printable and cut after kQuotedCharacters characters, with the count of the bytes left out.
void AppendQuotedValue(std::string& ioOut, std::string_view inValue) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < inValue.size() && characters < kQuotedCharacters; ++characters) {
        at = AppendPrintable(ioOut, inValue, at);
    }
    // The rest is counted in source bytes: 100 letters print as 64 and "...[36 more bytes]".
    if (at < inValue.size()) ioOut += "...[" + std::to_string(inValue.size() - at) + " more bytes]";
}

}  // namespace

std::string PrintableMessage(std::string_view inMessage) {
    // A value is quoted as 'value': the quote opens after a space or "(" (or at the start) and closes
    // at the next quote followed by the end, a space or punctuation.
    const auto opens = [&](std::size_t i) { return i == 0 || inMessage[i - 1] == ' ' || inMessage[i - 1] == '('; };
    // An apostrophe inside a value does not end it: in 'it's here' the quote before the s is
    // followed by a letter, so the value runs on to the last quote.
    const auto closes = [&](std::size_t i) {
        return i + 1 == inMessage.size() || std::string_view(" :;,.)?!").find(inMessage[i + 1]) != std::string_view::npos;
    };
    std::string out;
    std::size_t characters = 0;
    // The count also goes up on continue, so a whole quoted value takes one of the message's
    // characters, whatever its length.
    for (std::size_t at = 0; at < inMessage.size(); ++characters) {
        if (characters == kMessageCharacters) {
            out += "...[" + std::to_string(inMessage.size() - at) + " more bytes]";
            break;
        }
        if (inMessage[at] == '\'' && opens(at)) {
            std::size_t close = at + 1;
            while (close < inMessage.size() && !(inMessage[close] == '\'' && closes(close))) ++close;
            // Without a closing quote the opening one is printed below as an ordinary character,
            // and the text after it gets no 64-character cut.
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

std::string PointAt(std::string_view inText, std::size_t inOffset, std::size_t inLength) {
    if (inText.size() > kMessageCharacters) return {};
    // Columns are characters of the printable text: every byte but UTF-8 continuation bytes.
    const auto columns = [](std::string_view inPrinted) {
        std::size_t count = 0;
        for (const char c : inPrinted) count += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0u : 1u;
        return count;
    };
    std::string line;
    // Widths are measured on the printed line, not on the source: an escape byte ahead of inOffset
    // moves the caret four columns, not one.
    std::size_t before = 0, under = 0;
    for (std::size_t at = 0; at < inText.size();) {
        const std::size_t start = line.size();
        const std::size_t next = AppendPrintable(line, inText, at);
        const std::size_t width = columns(std::string_view(line).substr(start));
        // A character belongs to the range by its first byte, so an inOffset inside a multi-byte
        // character leaves that character before the carets.
        if (at < inOffset) before += width;
        else if (at < inOffset + inLength) under += width;
        at = next;
    }
    // With inOffset at the end of the text nothing lies under the range, and the single caret
    // stands just after the last character. Callers use this to show that something is missing
    // there.
    return line + "\n" + std::string(before, ' ') + std::string(under == 0 ? 1 : under, '^') + "\n";
}

std::string ShortestText(double inValue) {
    const double magnitude = std::fabs(inValue);
    // Zero is excluded so that it prints in fixed form. The isfinite test is there for NaN, which
    // fails both comparisons.
    const bool exponent = magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e17 || !std::isfinite(magnitude));
#if defined(KIVMT_HAVE_FLOAT_TO_CHARS)
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, inValue,
                                      exponent ? std::chars_format::general : std::chars_format::fixed);
    return std::string(buffer, result.ptr);
#else
    // The fewest digits that read back as the same value, in the classic locale: what std::to_chars
    // gives without a precision (fixed decimals, or %g-style significant digits).
    if (!std::isfinite(inValue)) return std::isnan(inValue) ? "nan" : (inValue < 0 ? "-inf" : "inf");
    std::string text;
    // Tries one digit more each time until the text reads back equal: 60.06 gives "60", "60.1",
    // then "60.06" and stops. Exponent form starts at 1 because a precision of 0 means 1 there.
    for (int precision = exponent ? 1 : 0; precision <= 40; ++precision) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        if (!exponent) out << std::fixed;
        out << std::setprecision(precision) << inValue;
        text = out.str();
        if (ReadDouble(text) == std::optional<double>(inValue)) break;
    }
    return text;
#endif
}

std::string JsonString(std::string_view inText) {
    std::string out = "\"";
    for (const char c : inText) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast matters where char is signed: UTF-8 bytes would be negative, compare
                // below 0x20 and be escaped one by one. They have to pass through unchanged.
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


std::string Joined(const std::vector<std::string>& inWords, std::string_view inSeparator) {
    std::string text;
    for (std::size_t i = 0; i < inWords.size(); ++i) {
        if (i != 0) text.append(inSeparator);
        text.append(inWords[i]);
    }
    return text;
}

std::string Wrap(std::string_view inLead, std::string_view inText, std::size_t inIndent, std::size_t inWidth) {
    std::string text, line(inLead);
    bool first = true;
    for (std::size_t at = 0; at < inText.size();) {
        // Without a further space, min turns npos into the text's size; at then moves past the
        // end, which stops the loop.
        const std::size_t end = std::min(inText.find(' ', at), inText.size());
        const std::string_view word = inText.substr(at, end - at);
        at = end + 1;
        // Runs of spaces give empty words, which are dropped, so spacing in inText is not kept.
        if (word.empty()) continue;
        // The first word always stays beside the lead, with no space added, so the lead brings its
        // own. With width 10, indent 2 and lead "x: ", the text "aaa bbbb cc" becomes "x: aaa" and
        // "  bbbb cc".
        if (!first && line.size() + 1 + word.size() > inWidth) {
            text.append(line).append("\n");
            line.assign(inIndent, ' ');
        } else if (!first) {
            line += ' ';
        }
        line.append(word);
        first = false;
    }
    return text.append(line).append("\n");
}

Record& Record::Text(std::string inName, std::string inValue) {
    mFields.push_back({std::move(inName), std::move(inValue), true});
    return *this;
}

// The value goes into JSON without quotes or escaping, so it must already be a valid JSON literal.
Record& Record::Number(std::string inName, std::string inValue) {
    mFields.push_back({std::move(inName), std::move(inValue), false});
    return *this;
}

Record& Record::Number(std::string inName, std::int64_t inValue) { return Number(std::move(inName), std::to_string(inValue)); }

Record& Record::Number(std::string inName, double inValue) { return Number(std::move(inName), ShortestText(inValue)); }

// Goes through Number so that JSON gets a bare true or false, not a string.
Record& Record::Bool(std::string inName, bool inValue) { return Number(std::move(inName), inValue ? "true" : "false"); }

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
    // Each name is padded to the longest one plus two spaces, so the values start in one column;
    // width is the maximum, so the subtraction cannot go below zero.
    for (const Field& f : mFields) out += f.name + std::string(width - f.name.size() + 2, ' ') + f.value + "\n";
    return out;
}

// Names are left out, so a reader knows a value only by its position: the order in which fields
// are added is part of the output.
std::string Record::Line() const {
    std::string out;
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        if (i != 0) out += '\t';
        out += mFields[i].value;
    }
    return out + "\n";
}

void Emit(const Args& inArgs, const Record& inRecord) {
    // JSON in batch mode still goes through Format, which puts each record's object on a line of
    // its own.
    if (inArgs.Batch() && !inArgs.Json()) {
        std::cout << inRecord.Line();
    } else {
        std::cout << inRecord.Format(inArgs.Json());
    }
}

}  // namespace kivmt
