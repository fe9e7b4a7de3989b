// A program that links the installed library: it prints the text of the NTSC rate.
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>

int main() {
    kivmediatypes::Initialize();
    std::cout << kivmediatypes::kFrameRate_VideoNTSC << '\n';
    kivmediatypes::Terminate();
    return 0;
}
