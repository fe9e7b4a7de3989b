// kivmt's output: results as aligned lines, JSON or batch lines, and text made safe to print.
#pragma once

#include "Args.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kivmt {

// inMessage made safe for a terminal: control characters, C1 controls, invalid UTF-8 and backslashes
// are escaped (\x1b, \xff, \\), every value quoted in single quotes is cut after 64 characters with
// a mark of how much was left out, and the whole message after 1024 characters.
std::string PrintableMessage(std::string_view inMessage);

// Two lines: inText made printable as a message is, and under it a '^' under each character of the
// inLength bytes at inOffset (at least one). Empty when inText is longer than a message may be.
std::string PointAt(std::string_view inText, std::size_t inOffset, std::size_t inLength);

// A refusal that shows where: the reason is printed like any message, then the lines of Pointer(),
// which are printable already.
class PointedError : public UsageError {
public:
    PointedError(const std::string& inReason, std::string inPointer)
        : UsageError(inReason), mPointer(std::move(inPointer)) {}
    // The refusal of the inLength bytes of inText at inOffset, pointed at by inCarets bytes from there
    // (PointAt: at least one caret).
    PointedError(const std::string& inReason, const std::string& inText, std::size_t inOffset, std::size_t inLength,
                 std::size_t inCarets)
        : UsageError(inReason, inText, inOffset, inLength), mPointer(PointAt(inText, inOffset, inCarets)) {}
    const std::string& Pointer() const { return mPointer; }

private:
    std::string mPointer;
};

// A refusal of several faults of one text: the first is the error itself, the others follow in More(),
// each printed and placed the same way.
class PointedErrors : public PointedError {
public:
    PointedErrors(const PointedError& inFirst, std::vector<PointedError> inMore)
        : PointedError(inFirst), mMore(std::move(inMore)) {}
    const std::vector<PointedError>& More() const { return mMore; }

private:
    std::vector<PointedError> mMore;
};

// The shortest decimal text that reads back as inValue (60.06, not 60.060000000000002); exponent
// notation only below 1e-4 and from 1e17 on.
std::string ShortestText(double inValue);

// inText as a JSON string literal.
std::string JsonString(std::string_view inText);

// inWords joined by inSeparator.
std::string Joined(const std::vector<std::string>& inWords, std::string_view inSeparator);

// The width of kivmt's help texts.
inline constexpr std::size_t kHelpWidth = 96;

// A paragraph of a help text: inLead, then the words of inText (split at spaces) filled into lines of
// at most inWidth characters where a word allows it; a continued line starts with inIndent spaces.
// Every line ends in a newline.
std::string Wrap(std::string_view inLead, std::string_view inText, std::size_t inIndent, std::size_t inWidth = kHelpWidth);

// One result: named fields printed as aligned "name  value" lines, or as one JSON object.
class Record {
public:
    Record& Text(std::string inName, std::string inValue);
    Record& Number(std::string inName, std::string inValue);
    Record& Number(std::string inName, std::int64_t inValue);
    Record& Number(std::string inName, double inValue);
    Record& Bool(std::string inName, bool inValue);
    std::string Format(bool inJson) const;
    // The values alone, tab-separated, on one line (batch mode without --json).
    std::string Line() const;

private:
    struct Field { std::string name, value; bool quoted; };
    std::vector<Field> mFields;
};

// Writes one result the way the arguments ask: aligned lines, a JSON object, or one line in batch mode.
void Emit(const Args& inArgs, const Record& inRecord);

}  // namespace kivmt
