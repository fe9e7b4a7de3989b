// Pixel format selection: conversion costs at low and high quality, the DV and 4444 choices, and the
// nearest-format searches with their tie and fallback rules.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <cctype>
#include <span>
#include <string>

using namespace kivmediatypes;

namespace {

constexpr RenderQuality kLow = kRenderQuality_Low;
constexpr RenderQuality kHigh = kRenderQuality_High;

std::string Hex(std::uint32_t inValue) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", inValue);
    return buffer;
}

std::string Trace(const PixelFormat& inFormat) { return Hex(inFormat.mFourCC) + "/" + Hex(inFormat.mProperties.GetWord()); }

PixelFormatVector List(std::initializer_list<PixelFormat> inFormats) { return PixelFormatVector(inFormats); }

PixelFormat Custom(std::uint32_t inFourCC, std::uint32_t inWord) { return PixelFormat{inFourCC, PixelFormatProperties(inWord)}; }

}  // namespace

TEST(PixelFormatSelection, ConversionCostTable) {
    struct Case { PixelFormat from, to; RenderQuality quality; int cost; };
    const Case cases[] = {
        {kPixelFormat_BGRA_4444_8u, kPixelFormat_VUYA_4444_8u, kLow, 103},
        {kPixelFormat_BGRA_4444_8u, kPixelFormat_VUYA_4444_8u, kHigh, 103},
        {kPixelFormat_VUYA_4444_8u, kPixelFormat_BGRA_4444_8u, kLow, 103},
        {kPixelFormat_VUYA_4444_8u, kPixelFormat_BGRA_4444_8u, kHigh, 201},
        {kPixelFormat_VUYA_4444_32f, kPixelFormat_BGRA_4444_32f, kHigh, 102},
        {kPixelFormat_BGRA_4444_32f, kPixelFormat_BGRA_4444_8u, kLow, 7},
        {kPixelFormat_BGRA_4444_32f, kPixelFormat_BGRA_4444_8u, kHigh, 52},
        {kPixelFormat_BGRA_4444_8u, kPixelFormat_BGRA_4444_32f, kLow, 7},
        {kPixelFormat_BGRA_4444_8u, kPixelFormat_BGRA_4444_32f, kHigh, 7},
        {kPixelFormat_UYVY_422_8u, kPixelFormat_VUYA_4444_8u, kHigh, 6},
        {kPixelFormat_VUYA_4444_8u, kPixelFormat_UYVY_422_8u, kHigh, 76},
        {kPixelFormat_UYVY_422_8u, kPixelFormat_YUYV_422_8u, kLow, 2},
        {kPixelFormat_NTSCDV25, kPixelFormat_UYVY_422_8u, kLow, 2},
        {kPixelFormat_NTSCDV25, kPixelFormat_VUYA_4444_8u, kLow, 12},
        {kPixelFormat_PALDV25, kPixelFormat_YUYV_422_8u, kLow, 53},
        // DV 100 and DV 50 decode to a reversed 4:2:2 order: 1 for the order, nothing for the sampling.
        {kPixelFormat_NTSC_DV100_1080i, kPixelFormat_YUYV_422_8u_709, kHigh, 3},
        {kPixelFormat_PALDV50, kPixelFormat_YUYV_422_8u, kHigh, 3},
        {kPixelFormat_PALDV50, kPixelFormat_UYVY_422_8u, kHigh, 52},
        {kPixelFormat_VUYA_4444_8u, kPixelFormat_VUYA_4444_8u_709, kHigh, 11},
        {kPixelFormat_VUYA_4444_8u, kPixelFormat_VUYA_4444_8u_709, kLow, 2},
        {kPixelFormat_VUYA_4444_32f, kPixelFormat_VUYA_4444_32f_709, kHigh, 2},
        {kPixelFormat_VUYA_4444_32f_709, kPixelFormat_VUYA_4444_32f, kLow, 2},
        // Alpha: both real 1, dropping a real one 25, inventing one 5, ignored against none 1.
        {kPixelFormat_BGRA_4444_8u, kPixelFormat_BGRP_4444_8u, kLow, 2},
        {kPixelFormat_BGRA_4444_8u, kPixelFormat_BGRX_4444_8u, kLow, 26},
        {kPixelFormat_BGRX_4444_8u, kPixelFormat_BGRA_4444_8u, kLow, 6},
        // RGB 10-bit: depth code 1 and no alpha against an ignored alpha.
        {kPixelFormat_RGB_444_10u, kPixelFormat_BGRX_4444_8u, kLow, 3},
        {kPixelFormat_RGB_444_10u, kPixelFormat_BGRX_4444_8u, kHigh, 12},
        // Into RGB 32-bit float the model change costs 1; the range 100 stays.
        {kPixelFormat_UYVY_422_8u, kPixelFormat_BGRA_4444_32f, kHigh, 113},
        {kPixelFormat_BGRA_4444_32f_Linear, kPixelFormat_BGRA_4444_32f, kLow, 2},
        {kPixelFormat_ARGB_4444_8u, kPixelFormat_BGRA_4444_8u, kLow, 2},
        // Planar sources decode like any subsampled format; planar and DV destinations are impossible.
        {kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601, kPixelFormat_VUYX_4444_8u, kLow, 3},
        {kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601, kPixelFormat_UYVY_422_8u, kLow, 52},
        {kPixelFormat_UYVY_422_8u, kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601, kLow, 10000},
        {kPixelFormat_UYVY_422_8u, kPixelFormat_NTSCDV25, kHigh, 10000},
        {kPixelFormat_NTSCDV25, kPixelFormat_NTSCDV50, kLow, 10000},
        {kPixelFormat_NTSCDV25, kPixelFormat_NTSCDV25, kLow, 0},
        {kPixelFormat_Any, kPixelFormat_Any, kLow, 10000},
        {kPixelFormat_Invalid, kPixelFormat_Invalid, kHigh, 10000},
        {kPixelFormat_Any, kPixelFormat_BGRA_4444_8u, kHigh, 10000},
        {kPixelFormat_BGRA_4444_8u, kPixelFormat_Any, kHigh, 10000},
        // Validity 3, and validity 1 with the unknown compressed format 15.
        {Custom(0x6161615F, 0xC0080), Custom(0x6161615F, 0xC0080), kLow, 10000},
        {Custom(0x6161615F, 0x7C080), Custom(0x6161615F, 0x7C080), kLow, 10000},
        {Custom(0x6161615F, 0x7C080), kPixelFormat_BGRA_4444_8u, kLow, 10000},
        {Custom(0x6161615F, 0x70080), Custom(0x6161615F, 0x70080), kLow, 0},  // fixed 12 against itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.from) + " -> " + Trace(c.to) + " at " + std::to_string(c.quality));
        EXPECT_EQ(PixelConversionCost(c.from.mProperties, c.to.mProperties, c.quality), c.cost);
    }
}

TEST(PixelFormatSelection, QualityFromMediumUpIsHigh) {
    const PixelFormatProperties from = kPixelFormat_BGRA_4444_32f.mProperties;
    const PixelFormatProperties to = kPixelFormat_BGRA_4444_8u.mProperties;
    struct Case { int quality; int cost; };
    const Case cases[] = {{-7, 7}, {0, 7}, {1, 7}, {2, 7}, {3, 52}, {4, 52}, {5, 52}, {1000, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(PixelConversionCost(from, to, static_cast<RenderQuality>(c.quality)), c.cost);
    }
}

TEST(PixelFormatSelection, QualityNamesAreTheDescriptionsInLowerCase) {
    const std::span<const RenderQualityName> names = RenderQualityNames();
    ASSERT_EQ(names.size(), 5u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].mName);
        EXPECT_EQ(names[i].mQuality, static_cast<RenderQuality>(kRenderQuality_Draft + static_cast<int>(i)));
        std::string lower = RenderQualityDescriptionUTF8(names[i].mQuality);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(names[i].mName, lower);
    }
}

TEST(PixelFormatSelection, CostsOverTheWholeTableAreBoundedAndZeroOnlyOnTheDiagonal) {
    for (const PixelFormat* s = AllPixelFormatsBegin(); s != AllPixelFormatsEnd(); ++s) {
        for (const PixelFormat* d = AllPixelFormatsBegin(); d != AllPixelFormatsEnd(); ++d) {
            for (const RenderQuality q : {kLow, kHigh}) {
                const int cost = PixelConversionCost(s->mProperties, d->mProperties, q);
                SCOPED_TRACE(Trace(*s) + " -> " + Trace(*d));
                EXPECT_GE(cost, 0);
                EXPECT_LE(cost, 10000);
                EXPECT_EQ(cost == 0, s == d);
                if (d->mProperties.mFixedFormat != 0 && s != d) {
                    EXPECT_EQ(cost, 10000);
                }
            }
        }
    }
}

TEST(PixelFormatSelection, DVDecompressionFormats) {
    struct Case { PixelFormat dv, decoded; };
    const Case cases[] = {
        {kPixelFormat_NTSCDV25, kPixelFormat_UYVY_422_8u},
        {kPixelFormat_PALDV25, kPixelFormat_UYVY_422_8u},
        {kPixelFormat_NTSC_DV100_720p, kPixelFormat_YUYV_422_8u_709},
        {kPixelFormat_PAL_DV100_720p, kPixelFormat_YUYV_422_8u_709},
        {kPixelFormat_NTSC_DV100_1080i, kPixelFormat_YUYV_422_8u_709},
        {kPixelFormat_PAL_DV100_1080i, kPixelFormat_YUYV_422_8u_709},
        {kPixelFormat_NTSCDV50, kPixelFormat_YUYV_422_8u},
        {kPixelFormat_PALDV50, kPixelFormat_YUYV_422_8u},
        {kPixelFormat_BGRA_4444_8u, kPixelFormat_BGRA_4444_8u},
        {kPixelFormat_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_709, kPixelFormat_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_709},
        {kPixelFormat_Invalid, kPixelFormat_Invalid},
        {kPixelFormat_Any, kPixelFormat_Any},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.dv));
        EXPECT_EQ(SelectDVDecompressionFormat(c.dv), c.decoded);
    }
}

TEST(PixelFormatSelection, Select4444PixelFormat) {
    // Every alpha 4444 format stands for itself.
    for (const PixelFormat* f = AllPixelFormatsBegin(); f != AllPixelFormatsEnd(); ++f) {
        if (f->mProperties.mSampling == 0 && f->mProperties.mAlpha != 0) {
            SCOPED_TRACE(Trace(*f));
            EXPECT_EQ(Select4444PixelFormat(*f, kLow), *f);
            EXPECT_EQ(Select4444PixelFormat(*f, kHigh), *f);
        }
    }
    struct Case { PixelFormat from, low, high; };
    const Case cases[] = {
        {kPixelFormat_UYVY_422_8u, kPixelFormat_VUYX_4444_8u, kPixelFormat_VUYX_4444_8u},
        {kPixelFormat_YUYV_422_8u, kPixelFormat_VUYX_4444_8u, kPixelFormat_VUYX_4444_8u},
        {kPixelFormat_UYVY_422_8u_709, kPixelFormat_VUYX_4444_8u_709, kPixelFormat_VUYX_4444_8u_709},
        {kPixelFormat_YUYV_422_8u_709, kPixelFormat_VUYX_4444_8u_709, kPixelFormat_VUYX_4444_8u_709},
        {kPixelFormat_NTSCDV25, kPixelFormat_VUYX_4444_8u, kPixelFormat_VUYX_4444_8u},
        {kPixelFormat_PALDV50, kPixelFormat_VUYX_4444_8u, kPixelFormat_VUYX_4444_8u},
        {kPixelFormat_NTSC_DV100_720p, kPixelFormat_VUYX_4444_8u_709, kPixelFormat_VUYX_4444_8u_709},
        {kPixelFormat_PAL_DV100_1080i, kPixelFormat_VUYX_4444_8u_709, kPixelFormat_VUYX_4444_8u_709},
        {kPixelFormat_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_601, kPixelFormat_VUYX_4444_8u, kPixelFormat_VUYX_4444_8u},
        {kPixelFormat_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709, kPixelFormat_VUYX_4444_8u_709,
         kPixelFormat_VUYX_4444_8u_709},
        {kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601_FullRange, kPixelFormat_BGRX_4444_8u,
         kPixelFormat_BGRX_4444_8u},
        {kPixelFormat_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_709_FullRange, kPixelFormat_BGRX_4444_8u,
         kPixelFormat_BGRX_4444_8u},
        {kPixelFormat_UYVY_422_32f, kPixelFormat_VUYX_4444_8u, kPixelFormat_VUYX_4444_32f},
        {kPixelFormat_YUYV_422_32f_709, kPixelFormat_VUYX_4444_8u_709, kPixelFormat_VUYX_4444_32f_709},
        {kPixelFormat_V210_422_10u, kPixelFormat_VUYX_4444_8u, kPixelFormat_VUYX_4444_32f},
        {kPixelFormat_V210_422_10u_709, kPixelFormat_VUYX_4444_8u_709, kPixelFormat_VUYX_4444_32f_709},
        {kPixelFormat_RGB_444_10u, kPixelFormat_BGRX_4444_8u, kPixelFormat_BGRX_4444_32f},
        {kPixelFormat_Any, kPixelFormat_Any, kPixelFormat_Any},
        {kPixelFormat_Invalid, kPixelFormat_Invalid, kPixelFormat_Invalid},
        // No table format for linear YUV, for validity 3, or for a custom word without one.
        {Custom(0x6161615F, 0x42441), kPixelFormat_Invalid, kPixelFormat_Invalid},
        {Custom(0x6161615F, 0xC0441), kPixelFormat_Invalid, kPixelFormat_Invalid},
        // A custom 4:2:2 word that has a table counterpart maps to it.
        {Custom(0x6161615F, 0x40441), kPixelFormat_VUYX_4444_8u, kPixelFormat_VUYX_4444_8u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.from));
        EXPECT_EQ(Select4444PixelFormat(c.from, kLow), c.low);
        EXPECT_EQ(Select4444PixelFormat(c.from, kHigh), c.high);
    }
}

TEST(PixelFormatSelection, NearestPrefersThePreferredThenASharedFormatInTargetsOrder) {
    const PixelFormatVector sources = List({kPixelFormat_UYVY_422_8u, kPixelFormat_BGRA_4444_8u});
    // The flag lets the preferred format through when the targets hold it or accept any format.
    EXPECT_EQ(SelectNearestPixelFormat(sources, kPixelFormat_ARGB_4444_8u,
                                       List({kPixelFormat_VUYA_4444_8u, kPixelFormat_ARGB_4444_8u}), kLow, true),
              kPixelFormat_ARGB_4444_8u);
    EXPECT_EQ(SelectNearestPixelFormat(sources, kPixelFormat_ARGB_4444_8u,
                                       List({kPixelFormat_Any, kPixelFormat_VUYA_4444_8u}), kLow, true),
              kPixelFormat_ARGB_4444_8u);
    // ... but not an invalid preferred format through kPixelFormat_Any.
    EXPECT_EQ(SelectNearestPixelFormat(sources, kPixelFormat_Invalid, List({kPixelFormat_Any}), kLow, true),
              kPixelFormat_BGRA_4444_8u);
    // Without the flag the preferred format is only a tie-breaker.
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_UYVY_422_8u}), kPixelFormat_ARGB_4444_8u,
                                       List({kPixelFormat_VUYA_4444_8u, kPixelFormat_ARGB_4444_8u}), kLow, false),
              kPixelFormat_VUYA_4444_8u);

    // A shared format: the consumer's order decides, whatever the producer's.
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_BGRA_4444_8u, kPixelFormat_UYVY_422_8u}), kPixelFormat_Invalid,
                                       List({kPixelFormat_UYVY_422_8u, kPixelFormat_BGRA_4444_8u}), kHigh, false),
              kPixelFormat_UYVY_422_8u);
    // Custom formats match by identity even without valid properties.
    const PixelFormat custom = Custom(0x6E6F6E40, 0x3C000);  // "@non"
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_BGRA_4444_8u, custom}), kPixelFormat_Invalid,
                                       List({custom, kPixelFormat_BGRA_4444_8u}), kHigh, false),
              custom);
    // Equal FourCCs with different properties are different formats.
    EXPECT_EQ(SelectNearestPixelFormat(List({Custom(kPixelFormat_BGRA_4444_8u.mFourCC, 0x40100)}), kPixelFormat_Invalid,
                                       List({kPixelFormat_BGRA_4444_8u}), kLow, false),
              kPixelFormat_BGRA_4444_8u);
}

TEST(PixelFormatSelection, NearestByCostWithItsTieRules) {
    // Cost 7 beats 103.
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_BGRA_4444_8u}), kPixelFormat_Invalid,
                                       List({kPixelFormat_VUYA_4444_8u, kPixelFormat_BGRA_4444_32f}), kLow, false),
              kPixelFormat_BGRA_4444_32f);
    // UYVY's 6 beats YUYV's 7, and the result is the target.
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_UYVY_422_8u, kPixelFormat_YUYV_422_8u}), kPixelFormat_Invalid,
                                       List({kPixelFormat_VUYA_4444_8u}), kLow, false),
              kPixelFormat_VUYA_4444_8u);

    // BGRA converts into ARGB and BGRP for 2 each: the earlier target wins, unless the preferred format
    // reaches the later one more cheaply.
    const PixelFormatVector targets = List({kPixelFormat_ARGB_4444_8u, kPixelFormat_BGRP_4444_8u});
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_BGRA_4444_8u}), kPixelFormat_Invalid, targets, kLow, false),
              kPixelFormat_ARGB_4444_8u);
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_BGRA_4444_8u}), kPixelFormat_BGRP_4444_8u, targets, kLow, false),
              kPixelFormat_BGRP_4444_8u);

    // Accepting any format, the cheapest pair yields its source...
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_BGRA_4444_8u, kPixelFormat_UYVY_422_8u}), kPixelFormat_Invalid,
                                       List({kPixelFormat_Any, kPixelFormat_VUYA_4444_8u}), kLow, false),
              kPixelFormat_UYVY_422_8u);
    // ... but a tie won through the preferred format still yields the target.
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_BGRA_4444_8u}), kPixelFormat_BGRP_4444_8u,
                                       List({kPixelFormat_Any, kPixelFormat_ARGB_4444_8u, kPixelFormat_BGRP_4444_8u}),
                                       kLow, false),
              kPixelFormat_BGRP_4444_8u);
}

TEST(PixelFormatSelection, NearestFallsBackWhenNothingConverts) {
    // Accepting any format: the first alpha 4444 source.
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_UYVY_422_8u, kPixelFormat_BGRA_4444_8u}), kPixelFormat_Invalid,
                                       List({kPixelFormat_Any}), kLow, false),
              kPixelFormat_BGRA_4444_8u);
    // ... or else the first concrete non-custom source.
    EXPECT_EQ(SelectNearestPixelFormat(List({Custom(0x6161615F, 0x40441), kPixelFormat_Invalid, kPixelFormat_UYVY_422_8u}),
                                       kPixelFormat_Invalid, List({kPixelFormat_Any}), kLow, false),
              kPixelFormat_UYVY_422_8u);
    // No targets at all behaves the same.
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_UYVY_422_8u, kPixelFormat_BGRA_4444_8u}), kPixelFormat_Invalid,
                                       List({}), kHigh, false),
              kPixelFormat_BGRA_4444_8u);
    // No sources: the first alpha 4444 target.
    EXPECT_EQ(SelectNearestPixelFormat(List({}), kPixelFormat_Invalid,
                                       List({kPixelFormat_UYVY_422_8u, kPixelFormat_BGRA_4444_8u}), kHigh, false),
              kPixelFormat_BGRA_4444_8u);
    // DV 25 into DV 50 is impossible: the first concrete target.
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_NTSCDV25}), kPixelFormat_Invalid,
                                       List({kPixelFormat_NTSCDV50}), kLow, false),
              kPixelFormat_NTSCDV50);
    // Targets that are all custom or not concrete leave nothing to fall back on.
    EXPECT_EQ(SelectNearestPixelFormat(List({kPixelFormat_NTSCDV25}), kPixelFormat_Invalid,
                                       List({Custom(0x6161615F, 0x3C000), kPixelFormat_Invalid}), kLow, false),
              kPixelFormat_Invalid);
    EXPECT_EQ(SelectNearestPixelFormat(List({}), kPixelFormat_BGRA_4444_8u, List({}), kLow, true), kPixelFormat_Invalid);
}

TEST(PixelFormatSelection, NearestSourcePicksTheCheapestThenTheShallowest) {
    const PixelFormatVector sources = List({kPixelFormat_VUYA_4444_8u, kPixelFormat_UYVY_422_8u, kPixelFormat_BGRA_4444_8u});
    EXPECT_EQ(SelectNearestSourcePixelFormat(sources, kPixelFormat_BGRA_4444_8u.mProperties, kHigh),
              kPixelFormat_BGRA_4444_8u);
    EXPECT_EQ(SelectNearestSourcePixelFormat(sources, kPixelFormat_VUYX_4444_8u.mProperties, kHigh),
              kPixelFormat_UYVY_422_8u);  // 2 for an ignored alpha, against 26 for dropping VUYA's real one
    // Any properties: the first concrete non-custom source.
    EXPECT_EQ(SelectNearestSourcePixelFormat(List({Custom(0x6161615F, 0x40080), kPixelFormat_Invalid,
                                                   kPixelFormat_UYVY_422_8u}),
                                             kPixelFormatProperties_Any, kLow),
              kPixelFormat_UYVY_422_8u);
    EXPECT_EQ(SelectNearestSourcePixelFormat(List({kPixelFormat_Invalid}), kPixelFormatProperties_Any, kLow),
              kPixelFormat_Invalid);
    // Invalid, validity 3 and unreachable targets, and no sources.
    EXPECT_EQ(SelectNearestSourcePixelFormat(sources, kPixelFormatProperties_Invalid, kLow), kPixelFormat_Invalid);
    EXPECT_EQ(SelectNearestSourcePixelFormat(sources, PixelFormatProperties(0xC0080), kLow), kPixelFormat_Invalid);
    EXPECT_EQ(SelectNearestSourcePixelFormat(sources, kPixelFormat_NTSCDV25.mProperties, kLow), kPixelFormat_Invalid);
    EXPECT_EQ(SelectNearestSourcePixelFormat(List({}), kPixelFormat_BGRA_4444_8u.mProperties, kLow), kPixelFormat_Invalid);

    // 10-bit and 16-bit RGB sources both cost 2 into 15-bit RGB at low quality: the shallower wins
    // wherever it stands. At high quality the deeper one's loss costs 10 per depth step.
    const PixelFormat rgb10 = Custom(0x3031725F, 0x40182), rgb16 = Custom(0x3631725F, 0x40186);
    const PixelFormatProperties target = kPixelFormat_BGRX_4444_15u.mProperties;
    EXPECT_EQ(PixelConversionCost(rgb10.mProperties, target, kLow), 2);
    EXPECT_EQ(PixelConversionCost(rgb16.mProperties, target, kLow), 2);
    EXPECT_EQ(SelectNearestSourcePixelFormat(List({rgb16, rgb10}), target, kLow), rgb10);
    EXPECT_EQ(SelectNearestSourcePixelFormat(List({rgb10, rgb16}), target, kLow), rgb10);
    EXPECT_EQ(SelectNearestSourcePixelFormat(List({rgb16, rgb10}), target, kHigh), rgb10);
}
