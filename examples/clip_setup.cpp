// Setting up a clip for playback: the pixel format between what the decoder offers and what the
// effect accepts, the buffer that format needs, and the downmix of the clip's 5.1 sound to stereo.
#include <kivmediatypes/kivmediatypes.h>

#include <iomanip>
#include <iostream>

using namespace kivmediatypes;

int main() {
    Initialize();

    // Video: the decoder offers UYVY or BGRA; the effect takes VUYA or 32-bit float BGRA.
    const PixelFormatVector decoder{kPixelFormat_UYVY_422_8u, kPixelFormat_BGRA_4444_8u};
    const PixelFormatVector effect{kPixelFormat_VUYA_4444_8u, kPixelFormat_BGRA_4444_32f};
    const PixelFormat chosen =
        SelectNearestPixelFormat(decoder, kPixelFormat_Invalid, effect, kRenderQuality_High, false);
    std::cout << "pixel format " << chosen << ", "
              << UncompressedPixelFormatRowBytes(chosen, 1920) << " bytes a row, "
              << PixelFormatSize(chosen, 1920, 1080) << " bytes a frame\n";

    // Audio: the clip is 5.1 in broadcast order; the output is stereo. The matrix places channels by
    // label and position: L and R pass through, and the centre, LFE and surrounds, which have no
    // place in stereo, are left out (a host that wants a fold-down applies its own mix levels).
    const AudioChannelLayout clip = CreateBroadcast51ChannelLayout();
    const AudioChannelLayout output = CreateStereoChannelLayout();
    ChannelConversionMatrix downmix;
    ComputeChannelConversionMatrix(clip, output, downmix);
    std::cout << "downmix " << kivcore::utility::UTF16to8(AudioChannelLayoutDescription(clip)) << " to "
              << kivcore::utility::UTF16to8(AudioChannelLayoutDescription(output)) << ":\n"
              << std::fixed << std::setprecision(3);
    for (const auto& row : downmix) {
        for (const double coefficient : row) std::cout << "  " << coefficient;
        std::cout << "\n";
    }

    Terminate();
    return 0;
}
