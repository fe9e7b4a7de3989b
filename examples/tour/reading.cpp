// Reading what people type: strict timecode that says what is wrong and where, UTF-8 text, durations.
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>
#include <string>

using namespace kivmediatypes;

int main() {
    // Drop-frame skips the labels ;00 and ;01 at most minutes: the strict parser says so, and names the frame.
    const TimecodeParseResult typed = ParseTimecode("00:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode);
    if (!typed) {
        std::cout << TimecodeErrorMessageUTF8(typed) << "\n";  // This drop-frame label does not exist: the frame is 00;01;00;02
        std::cout << "at " << typed.mOffset << ", " << typed.mLength << " characters\n";  // at 9, 2 characters
    }
    const TimecodeParseResult hour = ParseTimecode("01:00:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode);
    std::cout << hour.mFrame << "\n";  // 107892: the frame number, no ticks by hand
    // Durations do not wrap at 24 hours, and read back with the duration option.
    const std::string span = DurationToTimecodeUTF8(TickTime(-(25 * 90000 + 1) * kFrameRate_VideoPAL.GetTicksPerFrame()),
                                                    kFrameRate_VideoPAL, kTimeDisplay_25Timecode);
    std::cout << span << "\n";  // -25:00:00:01
    std::cout << ParseTimecode(span, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kTimecodeParse_Duration).mFrame
              << "\n";  // -2250001
    // High frame rates are timecode formats: 119.88 drop-frame skips eight labels a minute.
    std::cout << FrameToTimecodeUTF8(7200, kTimecodeFormat_11988Drop, 0) << "\n";  // 00;01;00;008
}
