// Conversion cost between property words and the choice of a format between producer and consumer.
#include <kivmediatypes/PixelFormat.h>

#include "PixelFormatChecks.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kivmediatypes {
namespace {

using detail::IsConcrete;

constexpr int kImpossible = 10000;

constexpr bool IsHighQuality(RenderQuality inQuality) { return inQuality >= kRenderQuality_Medium; }

constexpr bool IsRealAlpha(std::uint32_t inAlpha) {
    return inAlpha == kPixelFormatAlpha_Straight || inAlpha == kPixelFormatAlpha_Premultiplied;
}

// A word that may take part in a conversion: concrete, and not an unknown compressed format.
constexpr bool IsConvertible(const PixelFormatProperties& inProperties) {
    return IsConcrete(inProperties) &&
           ClassifyFixedFormat(inProperties.mFixedFormat) != kPixelFormatFixedKind_UnknownCompressed;
}

// Concrete, every pixel carrying every component, and an alpha position.
constexpr bool IsAlpha4444(const PixelFormat& inFormat) {
    return IsConcrete(inFormat.mProperties) && inFormat.mProperties.mSampling == kPixelFormatSampling_4444 &&
           inFormat.mProperties.mAlpha != kPixelFormatAlpha_None;
}

// A concrete format that is not custom.
constexpr bool IsPlain(const PixelFormat& inFormat) {
    return !detail::IsCustomPixelFormatFourCC(inFormat.mFourCC) && IsConcrete(inFormat.mProperties);
}

// A format a shared-format match may pick: custom, or concrete.
constexpr bool IsMatchable(const PixelFormat& inFormat) {
    return detail::IsCustomPixelFormatFourCC(inFormat.mFourCC) || IsConcrete(inFormat.mProperties);
}

constexpr auto kRenderQualityNames = std::to_array<RenderQualityName>({
    {"draft", kRenderQuality_Draft},
    {"low", kRenderQuality_Low},
    {"medium", kRenderQuality_Medium},
    {"high", kRenderQuality_High},
    {"max", kRenderQuality_Max},
});

// One name per quality, from kRenderQuality_Draft to kRenderQuality_Max in order.
consteval bool EveryQualityHasItsName() {
    for (std::size_t i = 0; i < kRenderQualityNames.size(); ++i) {
        if (kRenderQualityNames[i].mQuality != kRenderQuality_Draft + static_cast<int>(i)) return false;
    }
    return kRenderQualityNames.back().mQuality == kRenderQuality_Max;
}
static_assert(EveryQualityHasItsName());

bool Contains(const PixelFormatVector& inList, const PixelFormat& inFormat) {
    return std::find(inList.begin(), inList.end(), inFormat) != inList.end();
}

const PixelFormat* FirstAlpha4444ThenPlain(const PixelFormatVector& inList) {
    for (const PixelFormat& f : inList) {
        if (IsAlpha4444(f)) return &f;
    }
    for (const PixelFormat& f : inList) {
        if (IsPlain(f)) return &f;
    }
    return nullptr;
}

// The decompression format of a DV format; the format itself for any other.
constexpr PixelFormat DVDecompressionFormat(const PixelFormat& inFormat) {
    switch (inFormat.mProperties.mFixedFormat) {
        case kPixelFormatFixedFormat_NTSCDV25:
        case kPixelFormatFixedFormat_PALDV25:
            return kPixelFormat_UYVY_422_8u;
        case kPixelFormatFixedFormat_NTSCDV100_720p:
        case kPixelFormatFixedFormat_PALDV100_720p:
        case kPixelFormatFixedFormat_NTSCDV100_1080i:
        case kPixelFormatFixedFormat_PALDV100_1080i:
            return kPixelFormat_YUYV_422_8u_709;
        case kPixelFormatFixedFormat_NTSCDV50:
        case kPixelFormatFixedFormat_PALDV50:
            return kPixelFormat_YUYV_422_8u;
        default:
            return inFormat;
    }
}

// Every DV code, and no other, has a decompression format of its own.
constexpr bool EveryDVCodeDecompresses() {
    for (std::uint32_t code = 0; code <= kPixelFormatFixedFormat_UnknownCompressed; ++code) {
        PixelFormatProperties p = kPixelFormat_UYVY_422_8u.mProperties;
        p.mFixedFormat = code & detail::kFixedFormatMask;
        const PixelFormat f{0, p};
        if ((DVDecompressionFormat(f) != f) != (ClassifyFixedFormat(code) == kPixelFormatFixedKind_DV)) return false;
    }
    return true;
}
static_assert(EveryDVCodeDecompresses());

constexpr int Cost(const PixelFormatProperties& s, const PixelFormatProperties& d, bool inHigh) {
    if (!IsConvertible(s) || !IsConvertible(d)) return kImpossible;
    if (s == d) return 0;

    const int sourceDepth = static_cast<int>(s.mDepth);
    const int destinationDepth = static_cast<int>(d.mDepth);
    // A fixed-format source must be decoded first; a fixed-format destination cannot be produced.
    int c = ClassifyFixedFormat(s.mFixedFormat) != kPixelFormatFixedKind_Uncompressed ? 2 : 1;
    if (ClassifyFixedFormat(d.mFixedFormat) != kPixelFormatFixedKind_Uncompressed) c += kImpossible;
    // Colour model: cheap into 32-bit float; at high quality dear out of YUV or into a shallower depth.
    if (s.mIsYUV != d.mIsYUV) {
        if (destinationDepth == kPixelFormatDepth_32) {
            c += 1;
        } else if (inHigh && (s.mIsYUV != 0 || destinationDepth < sourceDepth)) {
            c += 100;
        } else {
            c += 2;
        }
    }
    // Colour matrix, between YUV formats only.
    if (s.mIsYUV != 0 && d.mIsYUV != 0 && s.mIs709 != d.mIs709) c += (inHigh && destinationDepth != kPixelFormatDepth_32) ? 10 : 1;
    // Range: every conversion between RGB and video-range YUV pays it.
    if (s.mIsVideoRange != d.mIsVideoRange) c += 100;
    // Depth: losing bits is dearer at high quality; gaining them costs their count.
    if (sourceDepth > destinationDepth) {
        c += (inHigh ? 10 : 1) * (sourceDepth - destinationDepth);
    } else if (destinationDepth > sourceDepth) {
        c += destinationDepth - sourceDepth;
    }
    // Alpha: dropping a real alpha is dear, inventing one cheaper.
    if (s.mAlpha != d.mAlpha) {
        const bool sourceReal = IsRealAlpha(s.mAlpha);
        const bool destinationReal = IsRealAlpha(d.mAlpha);
        c += sourceReal == destinationReal ? 1 : (sourceReal ? 25 : 5);
    }
    c += static_cast<int>(s.mIsReversed != d.mIsReversed) + static_cast<int>(s.mIsLinear != d.mIsLinear) +
         static_cast<int>(s.mIsFloat != d.mIsFloat);
    // Sampling: leaving subsampling is free, entering it costs 50; a DV source decodes for nothing to
    // its own decompression format.
    if (s.mSampling == d.mSampling) return std::min(c, kImpossible);
    const bool intoFullSamples = d.mSampling == kPixelFormatSampling_4444;
    if (ClassifyFixedFormat(s.mFixedFormat) == kPixelFormatFixedKind_DV) {
        if (d == DVDecompressionFormat(PixelFormat{0, s}).mProperties) return std::min(c, kImpossible);
        return std::min(c + (intoFullSamples ? 5 : 50), kImpossible);
    }
    return std::min(c + (intoFullSamples ? 0 : 50), kImpossible);
}

}  // namespace

int PixelConversionCost(const PixelFormatProperties& inSource, const PixelFormatProperties& inDestination,
                        RenderQuality inQuality) noexcept {
    return Cost(inSource, inDestination, IsHighQuality(inQuality));
}

PixelFormat SelectDVDecompressionFormat(PixelFormat inFormat) noexcept { return DVDecompressionFormat(inFormat); }

PixelFormat Select4444PixelFormat(PixelFormat inFormat, RenderQuality inQuality) noexcept {
    PixelFormat result = inFormat;
    if (!IsAlpha4444(inFormat)) {
        PixelFormatProperties p = inFormat.mProperties;
        p.mSampling = kPixelFormatSampling_4444;
        p.mFixedFormat = kPixelFormatFixedFormat_None;
        if (p.mAlpha == kPixelFormatAlpha_None) p.mAlpha = kPixelFormatAlpha_Ignored;
        if (p.mDepth != kPixelFormatDepth_8 || p.mIsFloat != 0) {
            const bool high = IsHighQuality(inQuality);
            p.mDepth = high ? kPixelFormatDepth_32 : kPixelFormatDepth_8;
            p.mIsFloat = high ? 1 : 0;
        }
        if (p.mIsVideoRange == 0) p.mIsYUV = 0;  // a full-range source becomes RGB
        // The table has one full-sample format per YUV matrix and range, and RGB formats only with
        // the 601 bit; the component order is that of the table's formats.
        if (p.mIsYUV != 0) {
            p.mIsReversed = 0;
        } else {
            p.mIs709 = 0;
        }
        const std::uint32_t name = GuessNameForProperties(p);
        if (name == kPixelFormatFourCC_Invalid) return kPixelFormat_Invalid;
        if (name == kPixelFormatFourCC_Any) {
            result = kPixelFormat_Any;
        } else {
            p.mValidity = kPixelFormatValidity_Concrete;
            result = PixelFormat{name, p};
        }
    }
    if (result.mFourCC == kPixelFormatFourCC_Invalid || result.mProperties.mValidity == kPixelFormatValidity_Invalid) {
        return kPixelFormat_Invalid;
    }
    return result;
}

PixelFormat SelectNearestPixelFormat(const PixelFormatVector& inSources, PixelFormat inPreferred,
                                     const PixelFormatVector& inTargets, RenderQuality inQuality,
                                     bool inAllowPreferred) noexcept {
    if (inAllowPreferred && Contains(inTargets, inPreferred)) return inPreferred;
    const bool acceptsAny = Contains(inTargets, kPixelFormat_Any);
    if (inAllowPreferred && acceptsAny && inPreferred != kPixelFormat_Invalid) return inPreferred;

    // A format both sides speak, the consumer's order deciding.
    for (const PixelFormat& t : inTargets) {
        if (IsMatchable(t) && Contains(inSources, t)) return t;
    }

    // The cheapest conversion; on a tie, the target the preferred format reaches more cheaply.
    const bool high = IsHighQuality(inQuality);
    PixelFormat candidate = kPixelFormat_Invalid;
    int best = kImpossible;
    int preference = kImpossible;
    for (const PixelFormat& s : inSources) {
        for (const PixelFormat& t : inTargets) {
            const int c = Cost(s.mProperties, t.mProperties, high);
            if (c < best) {
                best = c;
                candidate = acceptsAny ? s : t;
                preference = Cost(inPreferred.mProperties, candidate.mProperties, high);
            } else if (c == best && c < kImpossible) {
                const int c2 = Cost(inPreferred.mProperties, t.mProperties, high);
                if (c2 < preference) {
                    candidate = t;
                    preference = c2;
                }
            }
        }
    }
    if (candidate != kPixelFormat_Invalid) return candidate;

    // Nothing converts: fall back on a format of either side that can stand on its own.
    if (acceptsAny || inTargets.empty()) {
        if (const PixelFormat* f = FirstAlpha4444ThenPlain(inSources)) return *f;
    }
    if (const PixelFormat* f = FirstAlpha4444ThenPlain(inTargets)) return *f;
    return kPixelFormat_Invalid;
}

PixelFormat SelectNearestSourcePixelFormat(const PixelFormatVector& inSources, PixelFormatProperties inTarget,
                                           RenderQuality inQuality) noexcept {
    if (inTarget.mValidity == kPixelFormatValidity_Invalid) return kPixelFormat_Invalid;
    if (inTarget.mValidity == kPixelFormatValidity_Any) {
        for (const PixelFormat& s : inSources) {
            if (IsPlain(s)) return s;
        }
        return kPixelFormat_Invalid;
    }
    const bool high = IsHighQuality(inQuality);
    PixelFormat best = kPixelFormat_Invalid;
    int bestCost = kImpossible;
    for (const PixelFormat& s : inSources) {
        const int c = Cost(s.mProperties, inTarget, high);
        if (c < bestCost || (c == bestCost && c < kImpossible && s.mProperties.mDepth < best.mProperties.mDepth)) {
            best = s;
            bestCost = c;
        }
    }
    return best;
}

std::span<const RenderQualityName> RenderQualityNames() noexcept { return kRenderQualityNames; }

}  // namespace kivmediatypes
