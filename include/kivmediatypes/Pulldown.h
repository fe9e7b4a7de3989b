// Pulldown: where the frames of film at 23.976 fps land on 29.97 fps video.
//
//   bool split = false;
//   TickTime v = MapPulldownFrameTo2997Frame(TickTime(21189168000), kFrameRate_VideoNTSC,
//                                            kPulldownCadence_WWSSW, split);
//   // film frame 2 lands on video frame 3: v is 25427001600 ticks and split is true
//
// Four film frames fill five video frames (ten fields, three of them repeats). In a cadence's name the
// five letters are the five video frames of a group: W a whole frame (both fields from one film frame),
// S a split frame (its fields from two film frames). Each film frame maps to the video frame whose
// first field it fills; the one position of a group that no film frame maps to is a split frame that
// opens with the last field of the film frame before it. For kPulldownCadence_WWSSW (phase 0):
//
//     film frames      A       B       C       D
//     fields         A A  |  B B  |  B C  |  C D  |  D D
//     video frames    0       1       2       3       4
//                     W       W       S       S       W
//     A → 0, B → 1, C → 3 (the second split frame: the flag is reported), D → 4; 2 is left out.
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/TickTime.h>

#include <cstdint>

namespace kivmediatypes {

// The place of the split frames in each group of five video frames. Values 1 to 5 have two split
// frames and report the split flag; values 6 to 10 have one and never report it.
enum PulldownCadence : std::int32_t {
    kPulldownCadence_WSSWW = 1,
    kPulldownCadence_SSWWW = 2,
    kPulldownCadence_SWWWS = 3,
    kPulldownCadence_WWWSS = 4,
    kPulldownCadence_WWSSW = 5,
    kPulldownCadence_WWWSW = 6,
    kPulldownCadence_WWSWW = 7,
    kPulldownCadence_WSWWW = 8,
    kPulldownCadence_SWWWW = 9,
    kPulldownCadence_WWWWS = 10,
};

// The time of the video frame that opens with the film frame at inFilmTime (a time on the film
// timeline, whose frames last five fourths of a video frame of inVideoRate). The result is a whole number of
// video frames. outSplit is always written: true when the cadence reports split frames and the film
// frame lands on the second split frame of its group, except at video frame 0. A cadence outside
// 1 to 10 maps like kPulldownCadence_WWSSW. A time in the middle of a film frame maps like the start of
// that film frame. Times before zero continue the cadence backwards (film frame -1 is the last of the
// group before group 0). Allocates nothing.
KIVMT_API TickTime MapPulldownFrameTo2997Frame(TickTime inFilmTime, FrameRate inVideoRate, PulldownCadence inCadence,
                                               bool& outSplit);

}  // namespace kivmediatypes
