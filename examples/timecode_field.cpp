// The timecode field of a host's transport bar: it shows the playhead as drop-frame timecode and
// moves the playhead to whatever the user types, refusing text that is not a timecode.
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>

using namespace kivmediatypes;

namespace {

struct TimecodeField {
    FrameRate rate = kFrameRate_VideoNTSC;
    TimeDisplay mode = kTimeDisplay_2997DropTimecode;
    TickTime playhead = kTime_Zero;

    kivcore::UTF8String Text() const {
        return kivcore::utility::UTF16to8(TimeToTimecode(playhead, rate, mode, 0));
    }

    // Moves the playhead and answers true, or keeps it and answers false.
    bool Enter(const char* inTyped) {
        const TickTime time = TimecodeToTime(kivcore::utility::UTF8to16(inTyped), rate, mode, 0);
        if (time == kTime_Invalid) return false;
        playhead = time;
        return true;
    }
};

}  // namespace

int main() {
    Initialize();
    TimecodeField field;
    field.playhead = TickTime(17982 * kFrameRate_VideoNTSC.GetTicksPerFrame());  // ten minutes of frames
    std::cout << "playhead " << field.Text() << "\n";

    for (const char* typed : {"01:00:00;00", "00:01:00;02", "1234", ";12", "1:2:3:4:5", "12ab"}) {
        const bool moved = field.Enter(typed);
        std::cout << "typed " << typed << (moved ? " -> " : " refused, still ") << field.Text() << " (frame "
                  << field.playhead.ToFrame64(field.rate) << ")\n";
    }
    Terminate();
    return 0;
}
