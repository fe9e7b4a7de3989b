// kivmt's arguments and the numbers they hold.
#include "Args.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <locale>
#include <optional>
#include <sstream>

namespace kivmt {

// Sorts the arguments after a verb into flags, named values and positional values, and reads
// numbers out of such text. The constructor makes one pass from left to right and throws
// UsageError at the first argument it must refuse, so a finished Args holds complete lists. Verbs
// check the count with ExpectPositional before they index Positional(). The number readers take
// the whole text or refuse it: a trailing letter is an error, not the end of the number.
Args::Args(std::vector<std::string> inArgs, const std::vector<std::string>& inFlagNames, const std::vector<std::string>& inKnownNames,
           std::size_t inLiteral) {
    const auto known = [&](const std::string& inName) {
        if (std::find(inKnownNames.begin(), inKnownNames.end(), inName) != inKnownNames.end()) return;
        std::string list;
        for (const std::string& k : inKnownNames) list += (list.empty() ? "--" : ", --") + k;
        throw UsageError("unknown option '--" + inName + "' (" + (list.empty() ? "this verb takes no options" : "the options are " + list) + ")");
    };
    for (std::size_t i = 0; i < inArgs.size(); ++i) {
        const std::string& a = inArgs[i];
        // A bare "--" fails the size test and stays a positional value, as do "-" and "-5". The
        // default inLiteral is the largest size_t, which no index reaches.
        if (i != inLiteral && a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::string name = a.substr(2);
            const auto equals = name.find('=');
            if (equals != std::string::npos) {
                known(name.substr(0, equals));
                // The split is at the first '=': "--a=b=c" stores "b=c" under "a", and "--a="
                // stores an empty value.
                mOptions.emplace_back(name.substr(0, equals), name.substr(equals + 1));
            } else if (std::find(inFlagNames.begin(), inFlagNames.end(), name) != inFlagNames.end()) {
                mFlags.push_back(name);
            } else if (known(name), i + 1 < inArgs.size()) {
                // The next argument is taken as it stands, even if it starts with "--". The name
                // is checked before the bounds test, so an unknown option in last place is
                // reported as unknown, not as lacking a value.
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
    // Searching from the back lets the last of several equal options win.
    for (auto it = mOptions.rbegin(); it != mOptions.rend(); ++it) {
        if (it->first == inName) return it->second;
    }
    return std::nullopt;
}

bool Args::Flag(std::string_view inName) const {
    return std::find(mFlags.begin(), mFlags.end(), inName) != mFlags.end();
}

void Args::ExpectPositional(std::size_t inMin, std::size_t inMax, std::string_view inUsage) const {
    if (mPositional.size() < inMin || mPositional.size() > inMax) {
        throw UsageError("expected " + std::string(inUsage));
    }
}

std::vector<std::string> OptionNamesOf(std::string_view inUsage) {
    std::vector<std::string> names;
    // Prose and examples in the text count as much as the usage line, so any "--name" written
    // there joins the list.
    for (std::size_t at = inUsage.find("--"); at != std::string_view::npos; at = inUsage.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < inUsage.size() && (std::islower(static_cast<unsigned char>(inUsage[end])) ||
                                        std::isdigit(static_cast<unsigned char>(inUsage[end])) || inUsage[end] == '-')) {
            ++end;
        }
        const std::string name(inUsage.substr(at + 2, end - at - 2));
        if (!name.empty() && name != "help" && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
        // With the loop's at + 2 the next search starts at end, just past this name.
        at = end - 2;
    }
    return names;
}

std::int64_t ParseInt64(std::string_view inText, std::string_view inWhat) {
    std::int64_t value = 0;
    const char* begin = inText.data();
    const char* end = begin + inText.size();
    if (begin != end && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    // Tested before the general failure, so that 9223372036854775808 is called out of range rather
    // than not an integer.
    if (result.ec == std::errc::result_out_of_range) {
        throw UsageError("'" + std::string(inText) + "' is out of range for " + std::string(inWhat), std::string(inText), 0,
                         inText.size());
    }
    if (result.ec != std::errc() || result.ptr != end || begin == end) {
        throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) + " (expected an integer)",
                         std::string(inText), 0, inText.size());
    }
    return value;
}

std::optional<double> ReadDouble(std::string_view inText) {
    double value = 0;
    const char* begin = inText.data();
    const char* end = begin + inText.size();
    if (begin == end) return std::nullopt;
#if defined(KIVMT_HAVE_FLOAT_FROM_CHARS)
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
#else
    // A stream in the classic locale, held to what std::from_chars takes: no white space, no '+'.
    if (*begin == '+' || std::isspace(static_cast<unsigned char>(*begin)) != 0) return std::nullopt;
    std::istringstream in{std::string(inText)};
    // Keeps '.' as the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> std::noskipws >> value;
    // fail() is read first because peek() at the end of the text can itself set failbit.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
#endif
    return value;
}

double ParseDouble(std::string_view inText, std::string_view inWhat) {
    const std::optional<double> value = ReadDouble(inText);
    // ReadDouble may return an infinity or NaN, since std::from_chars reads "inf" and "nan"; they
    // are refused here.
    if (!value || !std::isfinite(*value)) {
        throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) + " (expected a number)");
    }
    return *value;
}

std::string Lower(std::string_view inText) {
    std::string lower(inText);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace kivmt
