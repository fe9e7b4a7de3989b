// The Python names of C++ names.
#include "Names.h"

#include <cctype>
#include <cstddef>

namespace kivmt_py {

namespace {

// Turns C++ names into Python names in two steps: split the words with underscores, then change
// the case of the whole. Constants and functions differ only in that case and in the dropped "k",
// while short enumeration names build on the constant form and move a leading number. Everything
// is computed from the text alone.
std::string SnakeWords(std::string_view inName) {
    std::string result;
    result.reserve(inName.size() + 8);
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < inName.size(); ++i) {
        const char c = inName[i];
        if (i > 0 && upper(c)) {
            const char previous = inName[i - 1];
            const bool next_lower = i + 1 < inName.size() && lower(inName[i + 1]);
            // A character after an underscore matches no rule, so an underscore already in the
            // name is never doubled. In "NTSCRate" only the R before "ate" gets one, giving
            // "NTSC_Rate".
            if (lower(previous) || digit(previous) || (upper(previous) && next_lower)) result += '_';
        } else if (i > 0 && digit(c) && lower(inName[i - 1])) {
            result += '_';
        }
        result += c;
    }
    return result;
}

}  // namespace

std::string ConstantName(std::string_view inCppName) {
    if (inCppName.size() > 1 && inCppName[0] == 'k') inCppName.remove_prefix(1);
    // Split before the case changes, because the capitals mark the word boundaries.
    std::string name = SnakeWords(inCppName);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string FunctionName(std::string_view inCppName) {
    std::string name = SnakeWords(inCppName);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string MemberShortName(std::string_view inCppName) {
    const std::size_t prefix = inCppName.find('_');
    // Without an underscore the whole name is used; if that starts with a lone number, it stays so
    // and DefineEnumClass adds no alias.
    std::string name = ConstantName(prefix == std::string_view::npos ? inCppName : inCppName.substr(prefix + 1));
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') {
        // An identifier cannot start with a digit: the leading word goes to the end, or a number alone
        // follows the last word of the family (kPixelFormatSampling_4444 is SAMPLING_4444).
        const std::size_t word = name.find('_');
        if (word != std::string::npos) {
            // "2997_DROP_TIMECODE" splits at index 4 and becomes "DROP_TIMECODE_2997".
            name = name.substr(word + 1) + "_" + name.substr(0, word);
        } else if (prefix != std::string_view::npos) {
            const std::string family = ConstantName(inCppName.substr(0, prefix));
            // For a family of one word rfind returns npos, and npos + 1 wraps to 0, so the whole
            // word is taken.
            name = family.substr(family.rfind('_') + 1) + "_" + name;
        }
    }
    return name;
}

}  // namespace kivmt_py
