// The values of kivmt's timecode verbs: display modes and timecode formats, read and named by the
// library's lists.
#pragma once

#include "Args.h"

#include <kivmediatypes/Timecode.h>

#include <string>
#include <string_view>
#include <vector>

namespace kivmt {

// A time display mode by one of the library's names (24, 2997drop, drop, 35mm, samples, auto, …,
// any case) or by the value of a named mode (100-113, 200, 201, 999).
kivmediatypes::TimeDisplay ParseMode(std::string_view inText);
// The short name of a mode and its value ("2997drop (102)"), or the value alone.
std::string ModeText(kivmediatypes::TimeDisplay inMode);

// The modes for help texts, in the library's order: each mode's short name, its other names in
// parentheses ("2997drop (drop, df)").
std::vector<std::string> ModeNames();
// The values of the named modes, runs of three or more as a range: "100-113, 200, 201, 999".
std::string ModeValues();
// The names of the timecode formats that name no display mode (47952, 72, …, 120), in the library's
// order.
std::vector<std::string> FormatOnlyNames();

// What --mode of kivmt timecode names: a display mode, or a timecode format (the high frame rates
// have no display mode).
struct TimecodeMode {
    bool isFormat = false;
    kivmediatypes::TimeDisplay display = kivmediatypes::kTimeDisplay_FromFrameRate;
    kivmediatypes::TimecodeFormat format;
};
// The modes' names first, then the formats', then a mode value.
TimecodeMode ParseTimecodeMode(std::string_view inText);

}  // namespace kivmt
