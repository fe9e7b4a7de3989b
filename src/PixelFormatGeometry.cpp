// Row and frame sizes of pixel formats, and the fixed frame sizes and ratios of the DV formats.
#include <kivmediatypes/PixelFormat.h>

#include "PixelFormatChecks.h"

#include <cstdint>
#include <limits>

namespace kivmediatypes {
namespace {

// One DV format's frame: its size, its bytes per frame and the ratios it accepts.
struct FixedSize {
    std::uint32_t mFixedFormat;
    int mWidth;
    int mHeight;
    int mBytesPerFrame;
    PixelAspectRatio mRatios[2];
    int mRatioCount;
};

constexpr FixedSize kFixedSizes[] = {
    {kPixelFormatFixedFormat_NTSCDV25, 720, 480, 120000, {kPixelAspectRatio_DVNTSC, kPixelAspectRatio_DVNTSCWide}, 2},
    {kPixelFormatFixedFormat_PALDV25, 720, 576, 144000, {kPixelAspectRatio_DVPAL, kPixelAspectRatio_DVPALWide}, 2},
    {kPixelFormatFixedFormat_NTSCDV50, 720, 480, 240000, {kPixelAspectRatio_DVNTSC, kPixelAspectRatio_DVNTSCWide}, 2},
    {kPixelFormatFixedFormat_PALDV50, 720, 576, 288000, {kPixelAspectRatio_DVPAL, kPixelAspectRatio_DVPALWide}, 2},
    {kPixelFormatFixedFormat_NTSCDV100_720p, 960, 720, 240000, {kPixelAspectRatio_Square}, 1},
    {kPixelFormatFixedFormat_PALDV100_720p, 960, 720, 288000, {kPixelAspectRatio_Square}, 1},
    {kPixelFormatFixedFormat_NTSCDV100_1080i, 1280, 1080, 480000, {kPixelAspectRatio_DVCProHD}, 1},
    {kPixelFormatFixedFormat_PALDV100_1080i, 1440, 1080, 576000, {kPixelAspectRatio_HDAnamorphic1080}, 1},
};

// Every DV code has its row.
constexpr bool EveryDVCodeHasAFixedSize() {
    for (std::uint32_t code = 0; code <= kPixelFormatFixedFormat_UnknownCompressed; ++code) {
        int rows = 0;
        for (const FixedSize& row : kFixedSizes) rows += row.mFixedFormat == code ? 1 : 0;
        if (rows != (ClassifyFixedFormat(code) == kPixelFormatFixedKind_DV ? 1 : 0)) return false;
    }
    return true;
}
static_assert(EveryDVCodeHasAFixedSize());

// The row of a DV format, or none.
constexpr const FixedSize* FindFixedSize(const PixelFormat& inFormat) {
    for (const FixedSize& row : kFixedSizes) {
        if (row.mFixedFormat == inFormat.mProperties.mFixedFormat) return &row;
    }
    return nullptr;
}

constexpr std::uint64_t BitsPerComponent(const PixelFormatProperties& p) {
    if (!detail::IsConcrete(p)) return 0;
    // By PixelFormatDepth; 6 and 7 are no depth.
    constexpr std::uint64_t kBits[8] = {8, 10, 16, 16, 24, 32, 0, 0};
    return kBits[p.mDepth];
}

constexpr std::uint64_t BytesPerPixel(const PixelFormatProperties& p) {
    const std::uint64_t b = BitsPerComponent(p);
    const bool concrete = detail::IsConcrete(p);
    if (concrete && p.mSampling == kPixelFormatSampling_4444 && p.mAlpha != kPixelFormatAlpha_None) return 4 * b / 8;
    if (concrete && p.mSampling == kPixelFormatSampling_422) return b == 10 ? 0 : 2 * b / 8;
    if (b == 10) return 4;  // three 10-bit components in 32 bits
    if (concrete && p.mSampling == kPixelFormatSampling_4444 && p.mAlpha == kPixelFormatAlpha_None) return 3 * b / 8;
    return 0;
}

// inValue rounded up to a multiple of inAlignment, a power of two. Every caller's value is below
// 2^40, so the sum cannot wrap.
constexpr std::uint64_t RoundUp(std::uint64_t inValue, std::uint64_t inAlignment) {
    return (inValue + inAlignment - 1) & ~(inAlignment - 1);
}

// Widths reach at most 2^31 - 1 and bytes per pixel at most 16, so rows stay below 2^36.
constexpr std::uint64_t RowBytes(const PixelFormat& inFormat, int inWidth) {
    const PixelFormatProperties& p = inFormat.mProperties;
    if (!detail::IsConcrete(p) || inWidth < 0) return 0;
    const auto w = static_cast<std::uint64_t>(inWidth);
    const bool uncompressed = ClassifyFixedFormat(p.mFixedFormat) == kPixelFormatFixedKind_Uncompressed;
    // v210: six 10-bit 4:2:2 pixels in 16 bytes, rows aligned to 48 pixels (128 bytes).
    if (uncompressed && p.mIsYUV != 0 && p.mDepth == kPixelFormatDepth_10 && p.mIsFloat == 0 &&
        p.mSampling == kPixelFormatSampling_422) {
        return RoundUp(16 * ((w + 5) / 6), 128);
    }
    if (p.mSampling == kPixelFormatSampling_422) return RoundUp(BytesPerPixel(p) * w, 16);
    if (!uncompressed) return 0;
    return RoundUp(BytesPerPixel(p) * w, 64);
}

static_assert(RowBytes(kPixelFormat_V210_422_10u, 1280) == 3456);
static_assert(RowBytes(kPixelFormat_BGRA_4444_32f, 2147483647) == 34359738368);

}  // namespace

std::uint64_t UncompressedPixelFormatRowBytes(PixelFormat inFormat, int inWidth) noexcept {
    return RowBytes(inFormat, inWidth);
}

std::uint64_t PixelFormatSize(PixelFormat inFormat, int inWidth, int inHeight) noexcept {
    const PixelFormatProperties& p = inFormat.mProperties;
    if (const FixedSize* row = FindFixedSize(inFormat)) return static_cast<std::uint64_t>(row->mBytesPerFrame);
    if (inWidth < 0 || inHeight < 0) return 0;
    const auto w = static_cast<std::uint64_t>(inWidth);
    const auto h = static_cast<std::uint64_t>(inHeight);
    // Planar 4:2:0: a luma row plus the rows of the two half-width chroma planes, which have half as
    // many rows; the height is padded to 32 lines. Below 2^33 × 2^31, so it fits.
    const PixelFormatFixedKind kind = ClassifyFixedFormat(p.mFixedFormat);
    if (p.mIsYUV != 0 && kind == kPixelFormatFixedKind_Planar420 && p.mSampling == kPixelFormatSampling_420Planar) {
        return (RoundUp(w / 2, 128) + RoundUp(w, 128)) * RoundUp(h, 32);
    }
    if (!detail::IsConcrete(p) || kind != kPixelFormatFixedKind_Uncompressed) return 0;
    const std::uint64_t row = RowBytes(inFormat, inWidth);
    if (h != 0 && row > std::numeric_limits<std::uint64_t>::max() / h) return std::numeric_limits<std::uint64_t>::max();
    return row * h;
}

void FixedSizedFormatDimensions(PixelFormat inFormat, int& outWidth, int& outHeight) noexcept {
    if (const FixedSize* row = FindFixedSize(inFormat)) {
        outWidth = row->mWidth;
        outHeight = row->mHeight;
    }
}

bool IsRectValidForFormat(PixelFormat inFormat, int inWidth, int inHeight, PixelAspectRatio inRatio) noexcept {
    const FixedSize* row = FindFixedSize(inFormat);
    if (row == nullptr) return true;
    if (inWidth != row->mWidth || inHeight != row->mHeight) return false;
    for (int i = 0; i < row->mRatioCount; ++i) {
        if (inRatio == row->mRatios[i]) return true;
    }
    return false;
}

}  // namespace kivmediatypes
