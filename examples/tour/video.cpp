// Pixels: aspect ratios, format properties, conversion costs and buffer sizes.
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>

using namespace kivmediatypes;

int main() {
    const auto square = AdjustPixelAspectDimensionToSquarePixelDimension({720, 480}, kPixelAspectRatio_DVNTSC);
    std::cout << square.x << "x" << square.y << "\n";  // 655x480 square pixels
    std::cout << PixelConversionCost(kPixelFormat_UYVY_422_8u.mProperties, kPixelFormat_VUYA_4444_8u.mProperties,
                                     kRenderQuality_High)
              << "\n";  // 6: cheap, one step
    std::cout << UncompressedPixelFormatRowBytes(kPixelFormat_BGRA_4444_8u, 1921) << "\n";  // 7744: rows of 64
}
