// kivmt's shared plumbing: argument access, value parsing with one-line errors, text output.
#pragma once

#include <kivmediatypes/kivmediatypes.h>

#include <cstdint>
#include <optional>
#include <span>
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

// inMessage made safe for a terminal: control characters, C1 controls, invalid UTF-8 and backslashes
// are escaped (\x1b, \xff, \\), every value quoted in single quotes is cut after 64 characters with
// a mark of how much was left out, and the whole message after 1024 characters.
std::string PrintableMessage(std::string_view inMessage);

// A refusal that shows where: the reason is printed like any message, then the lines of Pointer(),
// which are printable already.
class PointedError : public UsageError {
public:
    PointedError(const std::string& inReason, std::string inPointer)
        : UsageError(inReason), mPointer(std::move(inPointer)) {}
    const std::string& Pointer() const { return mPointer; }

private:
    std::string mPointer;
};

// Two lines: inText made printable as a message is, and under it a '^' under each character of the
// inLength bytes at inOffset (at least one). Empty when inText is longer than a message may be.
std::string PointAt(std::string_view inText, std::size_t inOffset, std::size_t inLength);

// The shortest decimal text that reads back as inValue (60.06, not 60.060000000000002); exponent
// notation only below 1e-4 and from 1e17 on.
std::string ShortestText(double inValue);

std::int64_t ParseInt64(std::string_view inText, std::string_view inWhat);
double ParseDouble(std::string_view inText, std::string_view inWhat);
// A rate as the library reads it (kivmediatypes::ParseFrameRate: "29.97", "30000/1001", "ntsc",
// "ticks:8475667200", …); a refusal is a UsageError with the library's reason.
kivmediatypes::FrameRate ParseRate(std::string_view inText);
// The library's rate names, joined by ", ", for help texts.
std::string RateNames();

std::string ToUTF8(const kivcore::UTF16String& inText);
kivcore::UTF16String ToUTF16(std::string_view inText);
// The text of a rate ("29.97").
std::string RateText(const kivmediatypes::FrameRate& inRate);
// inText as a JSON string literal.
std::string JsonString(std::string_view inText);
// inText in lower case (ASCII).
std::string Lower(std::string_view inText);

}  // namespace kivmt

// The library's values as every verb reads and names them: one parser per kind of value, so that
// "kivmt describe format bgra" and "kivmt cost bgra vuya" accept the same words.
namespace kivmt {

// A pixel format: the constant's suffix (BGRA_4444_8u, any case, with or without kPixelFormat_),
// the FourCC's text (exact case first, then any case where only one format matches), a 0x value,
// any, invalid.
kivmediatypes::PixelFormat ParseFormat(std::string_view inText);
// A comma-separated list of formats; an empty text is an empty list.
kivmediatypes::PixelFormatVector ParseFormatList(std::string_view inText);
// The name kivmt prints for a format: the constant's suffix, "Any", "Invalid", or the FourCC's text.
std::string FormatName(const kivmediatypes::PixelFormat& inFormat);
// The four characters of a FourCC, first character in the least significant byte; '.' for bytes
// that are not printable.
std::string FourCCText(std::uint32_t inFourCC);
// "0x" and inDigits upper-case hexadecimal digits.
std::string Hex(std::uint32_t inValue, int inDigits);

// A render quality: 1 to 5, or draft, low, medium, high, max.
kivmediatypes::RenderQuality ParseQuality(std::string_view inText);

// A pixel aspect ratio: "n/d" (or "n:d") with unsigned 32-bit terms, or a standard's name (square,
// dvntsc, dvntscwide, dvpal, dvpalwide, anamorphic, hdanamorphic1080, dvcprohd, unknown, any).
kivmediatypes::PixelAspectRatio ParseRatio(std::string_view inText);
// "10/11".
std::string RatioPair(const kivmediatypes::PixelAspectRatio& inRatio);

// A time display mode by name (24, drop, ndf, 35mm, samples, ms, auto, ...) or value (100-113,
// 200, 201, 999).
kivmediatypes::TimeDisplay ParseMode(std::string_view inText);
// The names ParseMode accepts, for help texts and errors.
extern const char* const kModeList;
// The first name of a mode and its value: "drop (102)".
std::string ModeText(kivmediatypes::TimeDisplay inMode);

// A channel layout: a catalogue name (the factory name or its short form, any case), or labels
// joined by commas, case-sensitive ("L,R,C,LFE,Ls,Rs"; "*" is a discrete channel). outName receives
// the factory's name for a catalogue layout, and is left alone otherwise.
kivmediatypes::AudioChannelLayout ParseLayout(std::string_view inText, std::string& outName);
// A channel label by abbreviation (case-sensitive, "*" for discrete) or by value.
kivmediatypes::AudioChannelLabel ParseLabel(std::string_view inText);
// The abbreviation of a label, or its value when it is not a member.
std::string Abbreviation(kivmediatypes::AudioChannelLabel inLabel);
// The abbreviations of a layout joined by inSeparator.
std::string Join(const kivmediatypes::AudioChannelLayout& inLayout, std::string_view inSeparator);
// Every abbreviation, separated by spaces.
std::string ValidAbbreviations();

// The parameterless layout factories of the catalogue, in catalogue order.
struct CatalogueEntry {
    const char* name;
    kivmediatypes::AudioChannelLayout (*create)();
};
std::span<const CatalogueEntry> LayoutCatalogue();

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
