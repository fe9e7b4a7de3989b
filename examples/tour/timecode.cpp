// Timecode text: drop-frame labels, other modes, and parsing what a user typed.
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>

using namespace kivmediatypes;
using kivcore::utility::UTF16to8;

int main() {
    const TickTime minute = TickTime(1800 * kFrameRate_VideoNTSC.GetTicksPerFrame());
    std::cout << UTF16to8(TimeToTimecode(minute, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0))
              << "\n";  // 00;01;00;02: frames 00 and 01 are skipped at the minute
    std::cout << UTF16to8(TimeToTimecode(minute, kFrameRate_VideoNTSC, kTimeDisplay_35mmFeetFrames, 0))
              << "\n";  // 112+08: feet and frames of 35 mm film
    const TickTime typed = TimecodeToTime(u"01:00:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0);
    std::cout << typed.ToFrame64(kFrameRate_VideoNTSC) << "\n";  // 107892 frames in a drop-frame hour
    std::cout << (TimecodeToTime(u"1:00:00:0x", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0) == kTime_Invalid)
              << "\n";  // 1: malformed text is refused
}
