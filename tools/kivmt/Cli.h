// kivmt's shared plumbing: argument access, value parsing with one-line errors, text output.
#pragma once

#include <kivmediatypes/kivmediatypes.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kivmt {

// A bad argument or malformed input: main prints "kivmt: <message>" and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the verb: options ("--name value" or "--flag") and positional values.
class Args {
public:
    Args(std::vector<std::string> inArgs, std::vector<std::string> inFlagNames);

    const std::vector<std::string>& Positional() const { return mPositional; }
    // The value of --inName, if given.
    std::optional<std::string> Option(std::string_view inName) const;
    bool Flag(std::string_view inName) const;
    // Fails unless there are between inMin and inMax positional values.
    void ExpectPositional(std::size_t inMin, std::size_t inMax, std::string_view inUsage) const;

    // Batch mode: the verb runs once per line of standard input, each result on one line.
    bool Batch() const { return mBatch; }
    void SetBatch(bool inBatch) { mBatch = inBatch; }
    bool Json() const { return Flag("json"); }

private:
    bool mBatch = false;
    std::vector<std::string> mPositional;
    std::vector<std::pair<std::string, std::string>> mOptions;
    std::vector<std::string> mFlags;
};

std::int64_t ParseInt64(std::string_view inText, std::string_view inWhat);
double ParseDouble(std::string_view inText, std::string_view inWhat);
// A rate by name ("29.97", "25", "48000", "ntsc", …) or as ticks per frame.
kivmediatypes::FrameRate ParseRate(std::string_view inText);
// The rate names kivmt accepts, for help texts.
std::string RateNames();

std::string ToUTF8(const kivcore::UTF16String& inText);
kivcore::UTF16String ToUTF16(std::string_view inText);
// The text of a rate ("29.97").
std::string RateText(const kivmediatypes::FrameRate& inRate);
// inText as a JSON string literal.
std::string JsonString(std::string_view inText);

}  // namespace kivmt

namespace kivmt {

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

}  // namespace kivmt

namespace kivmt {

// Writes one result the way the arguments ask: aligned lines, a JSON object, or one line in batch mode.
void Emit(const Args& inArgs, const Record& inRecord);

}  // namespace kivmt
