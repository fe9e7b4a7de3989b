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

// kivmt with its arguments in UTF-8, whatever the platform's own encoding; the status to exit with.
int Main(int argc, char** argv);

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
// kivmt cost --help and kivmt par --help, with the library's quality and ratio names.
const char* CostUsage();
const char* ParUsage();
// Timecode.
int RunTimecode(const Args& inArgs);
// kivmt timecode --help, with the library's mode and format names.
const char* TimecodeUsage();
// Timecode arithmetic and ranges.
int RunCalc(const Args& inArgs);
int RunRange(const Args& inArgs);
const char* CalcUsage();
const char* RangeUsage();
// Audio channel layouts.
int RunLayouts(const Args& inArgs);
int RunMix(const Args& inArgs);
int RunRemap(const Args& inArgs);
// kivmt mix --help, with the library's label abbreviations.
const char* MixUsage();
// Timecode as bits: the SMPTE word and LTC audio in WAV files.
int RunSmpte(const Args& inArgs);
int RunLtc(const Args& inArgs);
const char* SmpteUsage();
const char* LtcUsage();
// Layouts in other tools' words, and the broadcast downmix.
int RunLayout(const Args& inArgs);
int RunDownmix(const Args& inArgs);
// kivmt layout --help, with the library's named orders; kivmt downmix --help.
const char* LayoutUsage();
const char* DownmixUsage();
// Descriptions and their keys.
int RunDescribe(const Args& inArgs);
int RunKeys(const Args& inArgs);
// kivmt describe --help, with the library's quality names.
const char* DescribeUsage();

}  // namespace kivmt
