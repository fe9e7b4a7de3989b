// Exact time: ticks, frame rates and rational seconds.
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>

using namespace kivmediatypes;

int main() {
    TickTime t(381024000000);                                  // 1.5 s
    std::cout << t.ToFrame64(kFrameRate_VideoPAL) << "\n";     // 37: frame 37 at 25 fps
    t.AlignToFrame(kFrameRate_VideoNTSC);
    std::cout << t << "\n";                                    // 1.46813: the start of NTSC frame 44
    std::cout << TimeToRatioTime(TickTime(kFrameRate_VideoNTSC.GetTicksPerFrame())) << "\n";  // 1001/30000
    std::cout << kFrameRate_VideoNTSC << "\n";                 // 29.97
}
