// kivmt's arguments: the options and values after a verb, and the numbers they hold, each refusal a
// one-line UsageError.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kivmt {

// A bad argument or malformed input: main prints "kivmt: <message>" and exits with status 2.
// A refusal of one value may say which value (inSubject) and which bytes of it (inOffset, inLength):
// batch mode with --json reports them beside the reason.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    UsageError(const std::string& inMessage, std::string inSubject, std::size_t inOffset, std::size_t inLength)
        : std::runtime_error(inMessage), mSubject(std::move(inSubject)), mOffset(inOffset), mLength(inLength), mPlaced(true) {}

    bool Placed() const { return mPlaced; }
    const std::string& Subject() const { return mSubject; }
    std::size_t Offset() const { return mOffset; }
    std::size_t Length() const { return mLength; }

private:
    std::string mSubject;
    std::size_t mOffset = 0, mLength = 0;
    bool mPlaced = false;
};

// The arguments after the verb: options ("--name value" or "--flag") and positional values.
class Args {
public:
    // inKnownNames are every option the verb takes, flags (inFlagNames) and options with a value; any
    // other "--name" is refused as unknown. The argument at inLiteral (a line of batch input) is a
    // value even when it starts with "--", so input never turns into options.
    Args(std::vector<std::string> inArgs, const std::vector<std::string>& inFlagNames, const std::vector<std::string>& inKnownNames,
         std::size_t inLiteral = static_cast<std::size_t>(-1));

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

// The option names a verb's help text mentions ("--rate R" gives "rate"), in order, each once.
std::vector<std::string> OptionNamesOf(std::string_view inUsage);

// inText as a whole decimal integer (an optional sign); inWhat names the value in the refusal.
std::int64_t ParseInt64(std::string_view inText, std::string_view inWhat);
// inText as a finite decimal number.
// The whole of inText as a double, as std::from_chars reads it (no white space, no sign '+'); nothing
// when it is not a number.
std::optional<double> ReadDouble(std::string_view inText);
double ParseDouble(std::string_view inText, std::string_view inWhat);
// inText in lower case (ASCII).
std::string Lower(std::string_view inText);

}  // namespace kivmt
