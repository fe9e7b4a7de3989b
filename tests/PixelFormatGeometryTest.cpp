// Pixel format geometry: row bytes, frame sizes, the fixed DV frame sizes and their accepted ratios.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace kivmediatypes;

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr std::uint64_t kMaxSize = std::numeric_limits<std::uint64_t>::max();

std::string Trace(const PixelFormat& inFormat, int inWidth) {
    // The longest text is 10 characters for the code, 4 for the middle and 11 for the smallest
    // int, 25 in total, so 48 bytes leave room to spare.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "0x%08X at %d", inFormat.mFourCC, inWidth);
    return buffer;
}

}  // namespace

TEST(PixelFormatGeometry, RowBytesTable) {
    struct Case { PixelFormat format; int width; std::uint64_t bytes; };
    // Rows are padded by layout. BGRA 8-bit at 1921 is 7684 bytes, rounded up to a multiple of 64:
    // 7744. UYVY 8-bit at 721 is 1442, rounded up to a multiple of 16: 1456. V210 packs six pixels
    // into 16 bytes and rounds to 128: 1280 pixels need 214 groups, 3424 bytes, which become 3456.
    // Code that steps through rows must use this value and not width × pixel size.
    const Case cases[] = {
        // 1920: every row layout.
        {kPixelFormat_BGRA_4444_8u, 1920, 7680},     {kPixelFormat_UYVY_422_8u, 1920, 3840},
        {kPixelFormat_V210_422_10u, 1920, 5120},     {kPixelFormat_BGRA_4444_32f, 1920, 30720},
        {kPixelFormat_UYVY_422_32f, 1920, 15360},    {kPixelFormat_RGB_444_10u, 1920, 7680},
        {kPixelFormat_VUYA_4444_15u, 1920, 15360},
        // 1921: alignment to 64 and 16 and the next group of six.
        {kPixelFormat_BGRA_4444_8u, 1921, 7744},     {kPixelFormat_UYVY_422_8u, 1921, 3856},
        {kPixelFormat_V210_422_10u, 1921, 5248},     {kPixelFormat_BGRA_4444_32f, 1921, 30784},
        // 721 and 1280.
        {kPixelFormat_UYVY_422_8u, 721, 1456},       {kPixelFormat_BGRA_4444_8u, 721, 2944},
        {kPixelFormat_V210_422_10u, 721, 2048},      {kPixelFormat_V210_422_10u, 720, 1920},
        {kPixelFormat_V210_422_10u, 1280, 3456},     {kPixelFormat_BGRA_4444_8u, 1280, 5120},
        {kPixelFormat_UYVY_422_8u, 1280, 2560},      {kPixelFormat_BGRA_4444_15u, 100, 832},
        // 1 and 0.
        {kPixelFormat_BGRA_4444_8u, 1, 64},          {kPixelFormat_UYVY_422_8u, 1, 16},
        {kPixelFormat_V210_422_10u, 1, 128},         {kPixelFormat_RGB_444_10u, 1, 64},
        {kPixelFormat_BGRA_4444_8u, 0, 0},           {kPixelFormat_V210_422_10u, 0, 0},
        // The largest width: exact, far beyond 32 bits.
        {kPixelFormat_BGRA_4444_8u, kMaxInt, 8589934592},
        {kPixelFormat_UYVY_422_8u, kMaxInt, 4294967296},
        {kPixelFormat_V210_422_10u, kMaxInt, 5726623104},
        {kPixelFormat_BGRA_4444_32f, kMaxInt, 34359738368},
        {kPixelFormat_UYVY_422_32f, kMaxInt, 17179869184},
        // A negative width has no row.
        {kPixelFormat_BGRA_4444_8u, -1, 0},          {kPixelFormat_V210_422_10u, -6, 0},
        {kPixelFormat_UYVY_422_8u, std::numeric_limits<int>::min(), 0},
        // No row layout: DV, planar, any, invalid.
        {kPixelFormat_NTSCDV25, 720, 0},             {kPixelFormat_PAL_DV100_1080i, 1440, 0},
        {kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601, 1920, 0},
        {kPixelFormat_Any, 1920, 0},                 {kPixelFormat_Invalid, 1920, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.format, c.width));
        EXPECT_EQ(UncompressedPixelFormatRowBytes(c.format, c.width), c.bytes);
    }
    // Every DV and planar table format has no row layout.
    for (const PixelFormat* f = AllPixelFormatsBegin(); f != AllPixelFormatsEnd(); ++f) {
        // A nonzero mFixedFormat is what marks these formats, so one added to the table later is
        // checked here without a new case.
        if (f->mProperties.mFixedFormat != 0) {
            SCOPED_TRACE(Trace(*f, 1920));
            EXPECT_EQ(UncompressedPixelFormatRowBytes(*f, 1920), 0u);
        }
    }
}

TEST(PixelFormatGeometry, FrameSizes) {
    struct Case { PixelFormat format; int width, height; std::uint64_t bytes; };
    // For packed formats the size is padded row bytes × height: V210 at 1280 × 720 is 3456 × 720 =
    // 2488320. The product needs its own overflow check, because the two largest dimensions give
    // 2^33 × (2^31 - 1), which still fits, while four times the row bytes does not. Planar 1920 ×
    // 1080 is (1024 + 1920) × 1088 = 3203072. For width 1 the half width is cut to 0, leaving 128
    // × 32 = 4096.
    const Case cases[] = {
        {kPixelFormat_BGRA_4444_8u, 1920, 1080, 8294400},
        {kPixelFormat_V210_422_10u, 1280, 720, 2488320},
        {kPixelFormat_BGRA_4444_8u, 40000, 40000, 6400000000},  // wraps in 32 bits
        {kPixelFormat_BGRA_4444_8u, kMaxInt, kMaxInt, 18446744065119617024u},  // 2^64 - 2^33, still exact
        {kPixelFormat_BGRA_4444_32f, kMaxInt, kMaxInt, kMaxSize},              // beyond 64 bits: saturates
        {kPixelFormat_BGRA_4444_8u, 1920, 0, 0},
        {kPixelFormat_BGRA_4444_8u, 1920, -1, 0},
        {kPixelFormat_BGRA_4444_8u, -1920, 1080, 0},
        {kPixelFormat_Invalid, 1920, 1080, 0},
        {kPixelFormat_Any, 1920, 1080, 0},
        // DV: the fixed size whatever the dimensions.
        {kPixelFormat_NTSCDV25, 0, 0, 120000},       {kPixelFormat_NTSCDV25, 1920, 1080, 120000},
        {kPixelFormat_PALDV25, -5, 7, 144000},       {kPixelFormat_NTSCDV50, 720, 480, 240000},
        {kPixelFormat_PALDV50, 720, 576, 288000},    {kPixelFormat_NTSC_DV100_720p, 960, 720, 240000},
        {kPixelFormat_PAL_DV100_720p, 960, 720, 288000}, {kPixelFormat_NTSC_DV100_1080i, 1280, 1080, 480000},
        {kPixelFormat_PAL_DV100_1080i, 1440, 1080, 576000},
        // Planar 4:2:0: (half width + width, each rounded up to 128) × height rounded up to 32.
        {kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601, 1920, 1080, 3203072},
        {kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601, 720, 480, 552960},
        {kPixelFormat_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_709_FullRange, 1, 1, 4096},
        {kPixelFormat_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_601, kMaxInt, kMaxInt, 6917529027641081856},
        {kPixelFormat_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_601, -2, 1080, 0},
        {kPixelFormat_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_601, 1920, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.format, c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(PixelFormatSize(c.format, c.width, c.height), c.bytes);
    }
    // A 4:2:0 word without the YUV bit, or with another sampling, has no size rule.
    PixelFormat planarRGB = kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601;
    // Changes one property of a copy and leaves the rest as it was, so the size can only drop to 0
    // because of that property. The sampling is then changed on a fresh copy, since reusing this
    // one would hide which of the two conditions was at work.
    planarRGB.mProperties.mIsYUV = 0;
    EXPECT_EQ(PixelFormatSize(planarRGB, 1920, 1080), 0u);
    PixelFormat planar422 = kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601;
    planar422.mProperties.mSampling = 1;
    EXPECT_EQ(PixelFormatSize(planar422, 1920, 1080), 0u);
}

TEST(PixelFormatGeometry, FixedSizedFormatDimensionsOfTheDVFormats) {
    struct Case { PixelFormat format; int width, height; };
    const Case cases[] = {
        {kPixelFormat_NTSCDV25, 720, 480},          {kPixelFormat_PALDV25, 720, 576},
        {kPixelFormat_NTSCDV50, 720, 480},          {kPixelFormat_PALDV50, 720, 576},
        {kPixelFormat_NTSC_DV100_720p, 960, 720},   {kPixelFormat_PAL_DV100_720p, 960, 720},
        {kPixelFormat_NTSC_DV100_1080i, 1280, 1080}, {kPixelFormat_PAL_DV100_1080i, 1440, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.format, c.width));
        // The presets are no valid dimensions, so a format for which nothing is written fails the
        // checks.
        int width = -1, height = -1;
        FixedSizedFormatDimensions(c.format, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
    for (const PixelFormat f : {kPixelFormat_BGRA_4444_8u, kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601,
                                kPixelFormat_Any, kPixelFormat_Invalid}) {
        // For formats without a fixed frame size both arguments keep what they held, and nothing
        // tells the caller so. Callers must set them beforehand or check the format first;
        // otherwise they may read uninitialised values.
        int width = 123, height = 456;
        FixedSizedFormatDimensions(f, width, height);
        EXPECT_EQ(width, 123);
        EXPECT_EQ(height, 456);
    }
}

TEST(PixelFormatGeometry, IsRectValidForFormatChecksDVSizeAndRatio) {
    struct Case { PixelFormat format; int width, height; PixelAspectRatio ratio; bool valid; };
    // For DV both the size and the ratio must fit. 720 × 576 fails for NTSC DV 25 even with a PAL
    // ratio, and 720 × 486 fails on height alone. The ratio is compared tolerantly: 9091/10000 is
    // 0.00001 from 10/11 and passes, 648/720 is 0.009 away and does not. The formats without a
    // fixed DV size are accepted whatever is passed, even -1 × -1 with 0/0 or the invalid format,
    // so true does not mean that the dimensions are usable.
    const Case cases[] = {
        {kPixelFormat_NTSCDV25, 720, 480, kPixelAspectRatio_DVNTSC, true},
        {kPixelFormat_NTSCDV25, 720, 480, kPixelAspectRatio_DVNTSCWide, true},
        {kPixelFormat_NTSCDV25, 720, 480, {9091, 10000}, true},  // within the tolerance
        {kPixelFormat_NTSCDV25, 720, 480, kPixelAspectRatio_Square, false},
        {kPixelFormat_NTSCDV25, 720, 480, kPixelAspectRatio_DVNTSC_Incorrect, false},
        {kPixelFormat_NTSCDV25, 720, 486, kPixelAspectRatio_DVNTSC, false},
        {kPixelFormat_NTSCDV25, 720, 576, kPixelAspectRatio_DVPAL, false},
        {kPixelFormat_PALDV50, 720, 576, kPixelAspectRatio_DVPALWide, true},
        {kPixelFormat_NTSC_DV100_720p, 960, 720, kPixelAspectRatio_Square, true},
        {kPixelFormat_NTSC_DV100_1080i, 1280, 1080, kPixelAspectRatio_DVCProHD, true},
        {kPixelFormat_NTSC_DV100_1080i, 1280, 1080, kPixelAspectRatio_HDAnamorphic1080, false},
        {kPixelFormat_PAL_DV100_1080i, 1440, 1080, kPixelAspectRatio_HDAnamorphic1080, true},
        {kPixelFormat_PAL_DV100_1080i, 1440, 1080, {4, 3}, true},
        {kPixelFormat_BGRA_4444_8u, 17, 3, kPixelAspectRatio_Unknown, true},
        {kPixelFormat_BGRA_4444_8u, -1, -1, {0, 0}, true},
        {kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601, 1, 1, kPixelAspectRatio_DVPAL, true},
        {kPixelFormat_Invalid, 720, 480, kPixelAspectRatio_DVNTSC, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.format, c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(IsRectValidForFormat(c.format, c.width, c.height, c.ratio), c.valid);
    }
}
