// The Python names of the library's C++ names: constants in upper snake case, functions in lower
// snake case, enumeration members also under their short names. Every name the module shows is
// derived here, so a C++ name and its Python name never drift apart.
#pragma once

#include <string>
#include <string_view>

namespace kivmt_py {

// The Python name of a C++ constant: without its "k", in upper snake case. An underscore goes
// before every capital that follows a lowercase letter or a digit, before the capital that starts a
// word after an acronym, and before a digit that follows a lowercase letter:
// kFrameRate_VideoNTSC → FRAME_RATE_VIDEO_NTSC, kTimeDisplay_2997DropTimecode →
// TIME_DISPLAY_2997_DROP_TIMECODE, kFrameRate_Audio48000 → FRAME_RATE_AUDIO_48000,
// kAudioChannelLabel_LFE2 → AUDIO_CHANNEL_LABEL_LFE2.
std::string ConstantName(std::string_view inCppName);
// The Python name of a C++ function or method, the same words in lower case:
// ComputeChannelConversionMatrix → compute_channel_conversion_matrix, ToFrame64 → to_frame_64.
std::string FunctionName(std::string_view inCppName);

// Every member is also reachable in its class under its short name, the C++ name after its family
// prefix, a leading number moved to the end (or, alone, after the family's last word):
// kTimeDisplay_2997DropTimecode is TimeDisplay.DROP_TIMECODE_2997 beside
// TimeDisplay.TIME_DISPLAY_2997_DROP_TIMECODE, kFieldType_Any is FieldType.ANY,
// kPixelFormatSampling_4444 is PixelFormatSampling.SAMPLING_4444.
std::string MemberShortName(std::string_view inCppName);

}  // namespace kivmt_py
