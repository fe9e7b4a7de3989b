// Timecode: the timecode wing in one include. Time display modes with HMSF and drop-frame counting and
// the timecode text keyed by mode (TimeDisplay.h), timecode formats for any rate with the names users
// type (TimecodeFormat.h), and the strict parser that says what is wrong and where (TimecodeParser.h).
//
//   TimeToTimecode(TickTime(1800 * 8475667200), kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0);
//                                                       // u"00;01;00;02"
//   TimecodeToTime(u"01:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0);
//                                                       // 90000 frames of 25 fps
//   FrameToTimecodeUTF8(7200, kTimecodeFormat_11988Drop, 0);                     // "00;01;00;008"
//   ParseTimecode("01:00:13:24", kFrameRate_Film24, kTimeDisplay_24Timecode)
//                                                       // kTimecodeError_FramesOutOfRange at 9, length 2
//
// Each header builds on the one before it and can be included alone; this one includes all three.
#pragma once

#include <kivmediatypes/TimeDisplay.h>
#include <kivmediatypes/TimecodeFormat.h>
#include <kivmediatypes/TimecodeParser.h>
