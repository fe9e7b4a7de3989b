// The verbs of kivmt, one function each; every family adds its own in its own source file.
#pragma once

#include "Args.h"
#include "AudioValues.h"
#include "Output.h"
#include "TimeValues.h"
#include "TimecodeValues.h"
#include "VideoValues.h"

#include <kivmediatypes/kivmediatypes.h>

#include <string>
#include <vector>

namespace kivmt {

struct Verb {
    const char* name;
    const char* summary;
    const char* usage;  // the verb's help text: synopsis, options, examples
    std::vector<std::string> flags;  // options that take no value
    int (*run)(const Args&);
};

// Time and rates.
int RunTime(const Args& inArgs);
int RunRate(const Args& inArgs);
// kivmt rate --help, with the library's rate names.
const char* RateUsage();

// Video: pixel formats and aspect ratios.
int RunFormats(const Args& inArgs);
int RunCost(const Args& inArgs);
int RunNearest(const Args& inArgs);
int RunPar(const Args& inArgs);
// Timecode.
int RunTimecode(const Args& inArgs);
// Audio channel layouts.
int RunLayouts(const Args& inArgs);
int RunMix(const Args& inArgs);
int RunRemap(const Args& inArgs);
// Descriptions and their keys.
int RunDescribe(const Args& inArgs);
int RunKeys(const Args& inArgs);

}  // namespace kivmt
