// Timecode values: display modes and timecode formats by the library's names.
#include "TimecodeValues.h"

#include "Output.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace kivmt {

using namespace kivmediatypes;

// Translates between what a user types for a timecode mode and the library's display modes and
// formats, and builds the lists of accepted names and values. Typed text is tried as a display
// mode name, then as a format name, then as a number that must belong to a named mode. The list
// builders serve both the help texts and the error messages, so these follow the library's tables.
// Nothing is cached: each call walks the tables again.
std::string ModeText(TimeDisplay inMode) {
    const std::string_view name = GetTimeDisplayName(inMode);
    if (!name.empty()) return std::string(name) + " (" + std::to_string(inMode) + ")";
    return std::to_string(inMode);
}

std::vector<std::string> ModeNames() {
    std::vector<std::string> names;
    std::vector<TimeDisplay> modes;
    for (const TimeDisplayName& n : TimeDisplayNames()) {
        // Keeps the first appearance of each mode, which preserves the library's order even when
        // the names of one mode are not next to each other.
        if (std::find(modes.begin(), modes.end(), n.mMode) == modes.end()) modes.push_back(n.mMode);
    }
    for (const TimeDisplay mode : modes) {
        std::string text(GetTimeDisplayName(mode)), others;
        for (const TimeDisplayName& n : TimeDisplayNames()) {
            // The mode's short name is left out of its own parentheses, so a mode with one name
            // gets none.
            if (n.mMode == mode && text != n.mName) others += (others.empty() ? "" : ", ") + std::string(n.mName);
        }
        names.push_back(others.empty() ? text : text + " (" + others + ")");
    }
    return names;
}

std::string ModeValues() {
    std::vector<std::int32_t> values;
    for (const TimeDisplayName& n : TimeDisplayNames()) values.push_back(n.mMode);
    std::sort(values.begin(), values.end());
    // Removes duplicates that come from modes with several names. unique drops only equal
    // neighbours, so the sort must come first; the runs below rely on it too.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < values.size();) {
        std::size_t end = i + 1;
        while (end < values.size() && values[end] == values[end - 1] + 1) ++end;
        // end is one past the run. The values 200 and 201 make a run of two and stay separate,
        // while 100 to 113 becomes "100-113".
        if (end - i >= 3) {
            runs.push_back(std::to_string(values[i]) + "-" + std::to_string(values[end - 1]));
        } else {
            for (std::size_t k = i; k < end; ++k) runs.push_back(std::to_string(values[k]));
        }
        i = end;
    }
    return Joined(runs, ", ");
}

std::vector<std::string> FormatOnlyNames() {
    std::vector<std::string> names;
    for (const TimecodeFormatName& n : TimecodeFormatNames()) {
        TimeDisplay same = kTimeDisplay_FromFrameRate;
        // Only the success of the lookup matters; the mode it writes to same is ignored.
        if (!FindTimeDisplayByName(n.mName, same)) names.emplace_back(n.mName);
    }
    return names;
}

// A mode by the library's names, or by the value of a named mode.
TimeDisplay ParseMode(std::string_view inText) {
    TimeDisplay mode = kTimeDisplay_FromFrameRate;
    if (FindTimeDisplayByName(inText, mode)) return mode;
    std::int32_t value = 0;
    const auto result = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    const bool known = !GetTimeDisplayName(static_cast<TimeDisplay>(value)).empty();
    // The number must use up the whole text, so "102x" is refused, and must have a name. If no
    // number is read, value stays 0 and the error code rejects it.
    if (result.ec == std::errc() && result.ptr == inText.data() + inText.size() && known) return static_cast<TimeDisplay>(value);
    throw UsageError("unknown mode '" + std::string(inText) + "' (expected " + Joined(ModeNames(), ", ") +
                     ", or a mode value (" + ModeValues() + "))");
}

TimecodeMode ParseTimecodeMode(std::string_view inText) {
    TimecodeMode mode;
    if (FindTimeDisplayByName(inText, mode.display)) return mode;
    // Tried before mode values, so "100" selects the format of that name although a mode has the
    // same value.
    if (FindTimecodeFormatByName(inText, mode.format)) {
        mode.isFormat = true;
        return mode;
    }
    std::string names;
    for (const TimeDisplayName& n : TimeDisplayNames()) names += std::string(names.empty() ? "" : ", ") + n.mName;
    for (const std::string& name : FormatOnlyNames()) names += ", " + name;
    // The names have failed by now, so ParseMode can succeed only by value. Its error lists
    // display modes alone, so it is replaced by one that also lists the formats.
    try {
        mode.display = ParseMode(inText);
    } catch (const UsageError&) {
        throw UsageError("unknown mode '" + std::string(inText) + "' (expected " + names + ", or a mode value (" +
                         ModeValues() + "))");
    }
    return mode;
}

}  // namespace kivmt
