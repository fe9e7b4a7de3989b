// examples/tour/ranges.cpp
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>
#include <string_view>

using namespace kivmediatypes;

TickTime At24(std::string_view inLabel) { return ParseTimecode(inLabel, kFrameRate_Film24, kTimeDisplay_24Timecode).mTime; }

int main() {
    // Two events of a 24 fps list from the same reel: their source ranges overlap by 120 frames.
    //   001  A001C003 V     C        01:00:10:00 01:00:20:00 01:00:00:00 01:00:10:00
    //   002  A001C003 V     C        01:00:15:00 01:00:25:00 01:00:10:00 01:00:20:00
    const TimeRange source1 = TimeRange::FromStartEnd(At24("01:00:10:00"), At24("01:00:20:00"));
    const TimeRange source2 = TimeRange::FromStartEnd(At24("01:00:15:00"), At24("01:00:25:00"));
    std::cout << GetTimeRangeRelationName(GetRelation(source1, source2)) << ", "
              << TimeRangeToFrames(source1.Intersection(source2), kFrameRate_Film24).mCount << " frames shared\n";
    // overlaps, 120 frames shared

    // Wall-clock frames are not timecode labels: two hours at 23.976.
    const TimeRange twoHours(kTime_Zero, TickTime(7200 * kTicksPerSecond));
    std::cout << TimeRangeToFrames(twoHours, kFrameRate_23976).mCount << " frames start in it, "
              << TimeRangeToFrames(twoHours, kFrameRate_23976, kFrameMembership_Whole).mCount << " fit whole; 02:00:00:00 is frame "
              << ParseTimecode("02:00:00:00", kFrameRate_23976, kTimeDisplay_23976Timecode).mFrame << "\n";
    // 172628 frames start in it, 172627 fit whole; 02:00:00:00 is frame 172800

    // Frame numbers between rates, exact: 29.97 frame 1001 is 23.976 frame 800.8.
    std::cout << ConvertFrame(1001, kFrameRate_VideoNTSC, kFrameRate_23976, kTimeRounding_Floor) << " "
              << ConvertFrame(1001, kFrameRate_VideoNTSC, kFrameRate_23976, kTimeRounding_Nearest) << "\n";  // 800 801

    // A speed effect: 48 fps in a 24 fps list is 200 %; the event records from 01:00:00:00.
    const EDLSpeedLine m2 = ParseEDLSpeedLine("M2   A001C003       048.0                01:00:10:00");
    const auto fast = TimeTransformForSpeed(m2.mSpeedNumerator, m2.mSpeedDenominator, kFrameRate_Film24, At24(m2.mEntry),
                                            At24("01:00:00:00"));
    const TimeRange used = fast->Apply(TimeRange::FromStartEnd(At24("01:00:00:00"), At24("01:00:05:00")));
    std::cout << m2.mReel << " x" << fast->GetScaleNumerator() << ": "
              << TimeToTimecodeUTF8(used.GetStart(), kFrameRate_Film24, kTimeDisplay_24Timecode, 0) << "-"
              << TimeToTimecodeUTF8(used.GetEnd(), kFrameRate_Film24, kTimeDisplay_24Timecode, 0) << "\n";
    // A001C003 x2: 01:00:10:00-01:00:20:00 (5 s of record use 10 s of source)

    // Backwards at -24 fps the entry frame comes first: record frame 3 shows the entry frame minus 3.
    const auto back = TimeTransformForSpeed(-24, 1, kFrameRate_Film24, At24("01:00:10:00"), At24("01:00:00:00"));
    const TimeRange third = FramesToTimeRange({At24("01:00:00:03").ToFrame64(kFrameRate_Film24), 1}, kFrameRate_Film24);
    std::cout << FrameToTimecodeUTF8(TimeRangeToFrames(back->Apply(third), kFrameRate_Film24).mFirst, kFrameRate_Film24,
                                     kTimeDisplay_24Timecode, 0)
              << "\n";  // 01:00:09:21

    // A 24 to 23.976 conform and back gives every tick back.
    const TimeTransform conform(kTime_Zero, 1001, 1000);
    const TickTime t(123456789012345);
    std::cout << (conform.Inverse()->Apply(conform.Apply(t, kTimeRounding_Nearest), kTimeRounding_Nearest) == t) << "\n";  // 1
}
