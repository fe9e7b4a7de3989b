// examples/tour/rates.cpp
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>
#include <string>

using namespace kivmediatypes;

int main() {
    for (const char* typed : {"29.97", "30000/1001", "NTSC", "59.94fps", "ticks:8475667200"}) {
        std::cout << (ParseFrameRate(typed).mRate == kFrameRate_VideoNTSC) << " ";
    }
    std::cout << "\n";  // 1 1 1 0 1: all NTSC except 59.94, which is kFrameRate_VideoNTSC_HD

    const std::string typed = "29.9 fps";
    const FrameRateParseResult read = ParseFrameRate(typed);
    if (!read) {
        std::cout << FrameRateParseErrorMessageUTF8(read.mError) << ": '"
                  << typed.substr(read.mOffset, read.mLength) << "'\n";
    }  // Not an exact rate: a frame would not be a whole number of ticks (254016000000 a second): '29.9'

    std::cout << FrameRateShortName(kFrameRate_Video11988) << " "
              << FrameRateDescriptionUTF8(kFrameRate_Audio48000) << "\n";  // 119.88 48000Hz
    std::cout << FrameRateNames().size() << " names\n";                   // 34 names: kivmt rate --help lists them
}
