// Pixel formats: a FourCC name plus a 32-bit property word saying what a buffer of the format holds;
// the table of the 74 known formats, custom formats registered by the host, the choice of a format
// between a producer and a consumer by conversion cost, and buffer row and frame sizes.
//
//   PixelFormat f = kPixelFormat_BGRA_4444_8u;                  // FourCC "bgra", properties 0x40080
//   f.mProperties.mAlpha == kPixelFormatAlpha_Straight;         // true (the field holds 1)
//   LookupPropertiesForName(PixelFormatName(0x61726762));       // 0x40080
//   GuessNameForProperties(PixelFormatProperties(0x40080));     // 0x61726762 ("bgra")
//   PixelConversionCost(kPixelFormat_UYVY_422_8u.mProperties,
//                       kPixelFormat_VUYA_4444_8u.mProperties, kRenderQuality_High);   // 6
//   UncompressedPixelFormatRowBytes(f, 1920);                   // 7680
//
// A FourCC is read as four characters, the first in the least significant byte. One whose first
// character is '@' or '_' names a custom format: the host gives it properties with
// RegisterCustomPixelFormatProperties, and only LookupPropertiesForName of such a FourCC reads the
// registry back. Those two take the registry's mutex; everything else reads constant data and takes
// no lock.
//
// The property word, least significant bit first:
//
//    31        20 19 18 17  14 13 12 11 10 9   7 6 5 4 3   1 0
//   +-----------+-----+------+--+--+-----+-----+-+-+-+-----+-+
//   | reserved  |valid|fixed |li|re|samp |alpha|v|7|f|depth|Y|
//   +-----------+-----+------+--+--+-----+-----+-+-+-+-----+-+
//     Y  mIsYUV        depth mDepth      f mIsFloat    7 mIs709     v mIsVideoRange
//     alpha mAlpha     samp mSampling    re mIsReversed             li mIsLinear
//     fixed mFixedFormat                 valid mValidity
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/PixelAspectRatio.h>
#include <kivmediatypes/detail/PixelFormatTable.h>

#include <kivcore/Allocator.h>
#include <kivcore/BitCast.h>

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace kivmediatypes {

// ---- Property values by name ----------------------------------------------------------------------
// The fields of PixelFormatProperties hold small codes; these are their names. Compare and assign
// them like numbers: p.mValidity == kPixelFormatValidity_Concrete, p.mAlpha = kPixelFormatAlpha_Ignored.

// mValidity. 3 is not used.
enum PixelFormatValidity : std::uint32_t {
    kPixelFormatValidity_Invalid = 0,   // invalid or unknown
    kPixelFormatValidity_Concrete = 1,  // a concrete format
    kPixelFormatValidity_Any = 2,       // any format: a wildcard
};

// mDepth, the component depth. 6 and 7 are invalid depths.
enum PixelFormatDepth : std::uint32_t {
    kPixelFormatDepth_8 = 0,
    kPixelFormatDepth_10 = 1,
    kPixelFormatDepth_15 = 2,  // 15-bit values held in 16-bit words
    kPixelFormatDepth_16 = 3,
    kPixelFormatDepth_24 = 4,
    kPixelFormatDepth_32 = 5,
};

// mAlpha. 4 to 7 are not used.
enum PixelFormatAlpha : std::uint32_t {
    kPixelFormatAlpha_None = 0,
    kPixelFormatAlpha_Straight = 1,       // "A"
    kPixelFormatAlpha_Premultiplied = 2,  // "P"
    kPixelFormatAlpha_Ignored = 3,        // "X": a position whose content is ignored
};

// mSampling.
enum PixelFormatSampling : std::uint32_t {
    kPixelFormatSampling_4444 = 0,        // every pixel carries every component
    kPixelFormatSampling_422 = 1,         // two pixels share one pair of colour-difference samples
    kPixelFormatSampling_DV = 2,          // the eight DV formats
    kPixelFormatSampling_420Planar = 3,   // the MPEG planar formats
};

// mFixedFormat. 13 and 14 are not used.
enum PixelFormatFixedFormat : std::uint32_t {
    kPixelFormatFixedFormat_None = 0,  // an ordinary uncompressed format
    kPixelFormatFixedFormat_NTSCDV25 = 1,
    kPixelFormatFixedFormat_PALDV25 = 2,
    kPixelFormatFixedFormat_NTSCDV100_720p = 3,
    kPixelFormatFixedFormat_PALDV100_720p = 4,
    kPixelFormatFixedFormat_NTSCDV100_1080i = 5,
    kPixelFormatFixedFormat_PALDV100_1080i = 6,
    kPixelFormatFixedFormat_NTSCDV50 = 7,
    kPixelFormatFixedFormat_PALDV50 = 8,
    kPixelFormatFixedFormat_MPEG2FieldPlanar = 9,   // YUV 4:2:0, planar
    kPixelFormatFixedFormat_MPEG2FramePlanar = 10,
    kPixelFormatFixedFormat_MPEG4FieldPlanar = 11,
    kPixelFormatFixedFormat_MPEG4FramePlanar = 12,
    kPixelFormatFixedFormat_UnknownCompressed = 15,
};

// What a fixed-format code stands for, the one classification of mFixedFormat that every part of
// the library uses.
enum PixelFormatFixedKind : std::int32_t {
    kPixelFormatFixedKind_Uncompressed = 0,       // code 0
    kPixelFormatFixedKind_DV = 1,                 // codes 1 to 8: a fixed frame size
    kPixelFormatFixedKind_Planar420 = 2,          // codes 9 to 12: YUV 4:2:0 MPEG pictures
    kPixelFormatFixedKind_Unused = 3,             // codes 13 and 14, and anything above 15
    kPixelFormatFixedKind_UnknownCompressed = 4,  // code 15
};

// ClassifyFixedFormat(kPixelFormat_PALDV50.mProperties.mFixedFormat) is kPixelFormatFixedKind_DV.
constexpr PixelFormatFixedKind ClassifyFixedFormat(std::uint32_t inFixedFormat) noexcept;

namespace detail {

// The layout of the property word, written once (see the drawing above): each field's first bit and
// the mask of its values. The bit fields below take their widths from it, both word conversions
// are written with it, and it is checked to cover the 32 bits without gap or overlap.
enum PixelFormatPropertyLayout : std::uint32_t {
    kIsYUVShift = 0,         kIsYUVMask = 0x1,
    kDepthShift = 1,         kDepthMask = 0x7,
    kIsFloatShift = 4,       kIsFloatMask = 0x1,
    kIs709Shift = 5,         kIs709Mask = 0x1,
    kIsVideoRangeShift = 6,  kIsVideoRangeMask = 0x1,
    kAlphaShift = 7,         kAlphaMask = 0x7,
    kSamplingShift = 10,     kSamplingMask = 0x3,
    kIsReversedShift = 12,   kIsReversedMask = 0x1,
    kIsLinearShift = 13,     kIsLinearMask = 0x1,
    kFixedFormatShift = 14,  kFixedFormatMask = 0xF,
    kValidityShift = 18,     kValidityMask = 0x3,
    kReservedShift = 20,     kReservedMask = 0xFFF,
};

constexpr unsigned PropertyWidth(PixelFormatPropertyLayout inMask) noexcept {
    return static_cast<unsigned>(std::bit_width(std::uint32_t{inMask}));
}

}  // namespace detail

// What a buffer holds, as named bit fields over one 32-bit word. Properties compare as whole words.
struct PixelFormatProperties {
    // 0x3C000, the invalid properties: validity 0, fixed format 15.
    constexpr PixelFormatProperties() noexcept = default;
    // The fields of a whole word, reserved bits included.
    constexpr explicit PixelFormatProperties(std::uint32_t inWord) noexcept;
    // The whole word.
    constexpr std::uint32_t GetWord() const noexcept;

    friend constexpr bool operator==(const PixelFormatProperties& inLHS, const PixelFormatProperties& inRHS) noexcept {
        return inLHS.GetWord() == inRHS.GetWord();
    }

    // 1: luma and colour differences (Y, U, V); 0: red, green, blue.
    std::uint32_t mIsYUV : detail::PropertyWidth(detail::kIsYUVMask) = 0;
    // Component depth, a PixelFormatDepth: 8, 10, 15 (in 16-bit words), 16, 24 or 32 bits.
    std::uint32_t mDepth : detail::PropertyWidth(detail::kDepthMask) = kPixelFormatDepth_8;
    // 1: floating-point components; 0: unsigned integers.
    std::uint32_t mIsFloat : detail::PropertyWidth(detail::kIsFloatMask) = 0;
    // 1: BT.709 colour matrix; 0: BT.601. 0 for every RGB format of the table.
    std::uint32_t mIs709 : detail::PropertyWidth(detail::kIs709Mask) = 0;
    // 1: video (studio) range; 0: full range. 0 for every RGB format of the table.
    std::uint32_t mIsVideoRange : detail::PropertyWidth(detail::kIsVideoRangeMask) = 0;
    // A PixelFormatAlpha: none, straight, premultiplied, or a position whose content is ignored.
    std::uint32_t mAlpha : detail::PropertyWidth(detail::kAlphaMask) = kPixelFormatAlpha_None;
    // A PixelFormatSampling: 4444, 4:2:2, DV or 4:2:0 planar.
    std::uint32_t mSampling : detail::PropertyWidth(detail::kSamplingMask) = kPixelFormatSampling_4444;
    // 1: ARGB / AYUV order, and Y U Y V for 4:2:2; 0: BGRA / VUYA, and U Y V Y for 4:2:2.
    std::uint32_t mIsReversed : detail::PropertyWidth(detail::kIsReversedMask) = 0;
    // 1: linear light, no transfer curve.
    std::uint32_t mIsLinear : detail::PropertyWidth(detail::kIsLinearMask) = 0;
    // A PixelFormatFixedFormat: none for an ordinary uncompressed format, one of the DV formats or
    // planar MPEG pictures, or an unknown compressed format; ClassifyFixedFormat tells them apart.
    std::uint32_t mFixedFormat : detail::PropertyWidth(detail::kFixedFormatMask) = kPixelFormatFixedFormat_UnknownCompressed;
    // A PixelFormatValidity: invalid, a concrete format, or any format.
    std::uint32_t mValidity : detail::PropertyWidth(detail::kValidityMask) = kPixelFormatValidity_Invalid;
    // 0 in every format the library knows.
    std::uint32_t mReserved : detail::PropertyWidth(detail::kReservedMask) = 0;
};

// The word accessors, defined here because the constants below are built with them.
static_assert(sizeof(PixelFormatProperties) == 4 && std::is_trivially_copyable_v<PixelFormatProperties>);

constexpr PixelFormatProperties::PixelFormatProperties(std::uint32_t inWord) noexcept {
    if (std::is_constant_evaluated()) {
        using namespace detail;
        mIsYUV = (inWord >> kIsYUVShift) & kIsYUVMask;
        mDepth = (inWord >> kDepthShift) & kDepthMask;
        mIsFloat = (inWord >> kIsFloatShift) & kIsFloatMask;
        mIs709 = (inWord >> kIs709Shift) & kIs709Mask;
        mIsVideoRange = (inWord >> kIsVideoRangeShift) & kIsVideoRangeMask;
        mAlpha = (inWord >> kAlphaShift) & kAlphaMask;
        mSampling = (inWord >> kSamplingShift) & kSamplingMask;
        mIsReversed = (inWord >> kIsReversedShift) & kIsReversedMask;
        mIsLinear = (inWord >> kIsLinearShift) & kIsLinearMask;
        mFixedFormat = (inWord >> kFixedFormatShift) & kFixedFormatMask;
        mValidity = (inWord >> kValidityShift) & kValidityMask;
#if defined(__GNUC__) && !defined(__clang__)
#  pragma GCC diagnostic push
#  pragma GCC diagnostic ignored "-Wconversion"  // GCC does not see that 12 bits fit a 12-bit field
#endif
        mReserved = (inWord >> kReservedShift) & kReservedMask;
#if defined(__GNUC__) && !defined(__clang__)
#  pragma GCC diagnostic pop
#endif
    } else {
        // The fields lie in one 32-bit unit, least significant bit first, on every supported ABI.
        *this = kivcore::BitCast<PixelFormatProperties>(inWord);
    }
}

constexpr std::uint32_t PixelFormatProperties::GetWord() const noexcept {
    if (std::is_constant_evaluated()) {
        using namespace detail;
        // Fields narrower than int promote to int; shift them as unsigned words.
        using W = std::uint32_t;
        return W{mIsYUV} << kIsYUVShift | W{mDepth} << kDepthShift | W{mIsFloat} << kIsFloatShift |
               W{mIs709} << kIs709Shift | W{mIsVideoRange} << kIsVideoRangeShift | W{mAlpha} << kAlphaShift |
               W{mSampling} << kSamplingShift | W{mIsReversed} << kIsReversedShift |
               W{mIsLinear} << kIsLinearShift | W{mFixedFormat} << kFixedFormatShift |
               W{mValidity} << kValidityShift | W{mReserved} << kReservedShift;
    }
    return kivcore::BitCast<std::uint32_t>(*this);
}

namespace detail {
// The layout tiles the word: every field starts where the one before it ends, the last ends at bit 32.
consteval bool PropertyLayoutTilesTheWord() {
    constexpr PixelFormatPropertyLayout kFields[][2] = {
        {kIsYUVShift, kIsYUVMask},           {kDepthShift, kDepthMask},           {kIsFloatShift, kIsFloatMask},
        {kIs709Shift, kIs709Mask},           {kIsVideoRangeShift, kIsVideoRangeMask}, {kAlphaShift, kAlphaMask},
        {kSamplingShift, kSamplingMask},     {kIsReversedShift, kIsReversedMask}, {kIsLinearShift, kIsLinearMask},
        {kFixedFormatShift, kFixedFormatMask}, {kValidityShift, kValidityMask}, {kReservedShift, kReservedMask},
    };
    std::uint32_t next = 0;
    for (const auto& field : kFields) {
        if (field[0] != next || ((field[1] + 1) & field[1]) != 0) return false;  // masks are 2^n − 1
        next += PropertyWidth(field[1]);
    }
    return next == 32;
}
static_assert(PropertyLayoutTilesTheWord());
static_assert(PixelFormatProperties(0xFFFFFFFFu).GetWord() == 0xFFFFFFFFu);
}  // namespace detail

// A format: its FourCC name and its properties. Equal when both fields are.
struct PixelFormat {
    std::uint32_t mFourCC;
    PixelFormatProperties mProperties;

    friend constexpr bool operator==(const PixelFormat&, const PixelFormat&) noexcept = default;
};

// A FourCC naming a format: 0 any format, 0x66646162 ("badf") the invalid one, the FourCC of a table
// row that row's format, a custom FourCC a registered format.
enum PixelFormatName : std::uint32_t {};

// Quality levels of the selection rules; kRenderQuality_Medium and above count as high quality.
enum RenderQuality : std::int32_t {
    kRenderQuality_Draft = 1,
    kRenderQuality_Low = 2,
    kRenderQuality_Medium = 3,
    kRenderQuality_High = 4,
    kRenderQuality_Max = 5,
};

// The lists of the nearest-format choices; earlier entries win ties.
using PixelFormatVector = kivcore::utility::SmallBlockAllocator::vector<PixelFormat>;

inline constexpr std::uint32_t kPixelFormatFourCC_Any = 0;
inline constexpr std::uint32_t kPixelFormatFourCC_Invalid = 0x66646162;  // "badf"
inline constexpr PixelFormatProperties kPixelFormatProperties_Invalid{0x3C000};
inline constexpr PixelFormatProperties kPixelFormatProperties_Any{0xBC000};
inline constexpr PixelFormat kPixelFormat_Invalid{kPixelFormatFourCC_Invalid, kPixelFormatProperties_Invalid};
inline constexpr PixelFormat kPixelFormat_Any{kPixelFormatFourCC_Any, kPixelFormatProperties_Any};

// The 74 known formats, kPixelFormat_<suffix> for each row of detail/PixelFormatTable.h:
// kPixelFormat_VUYA_4444_8u, kPixelFormat_BGRA_4444_32f_Linear, kPixelFormat_UYVY_422_8u_709,
// kPixelFormat_V210_422_10u, kPixelFormat_NTSCDV25, kPixelFormat_PAL_DV100_1080i,
// kPixelFormat_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601, … The suffix gives the component order,
// the sampling (4444, 444, 422, 420), the depth (8u, 10u, 15u, 32f) and, where they apply, the 709
// matrix, linear light and full range.
#define KIVMT_DEFINE_PIXEL_FORMAT(inSuffix, inFourCC, inText, inProperties) \
    inline constexpr PixelFormat kPixelFormat_##inSuffix{inFourCC, PixelFormatProperties(inProperties)};
KIVMT_KNOWN_PIXEL_FORMATS(KIVMT_DEFINE_PIXEL_FORMAT)
#undef KIVMT_DEFINE_PIXEL_FORMAT

// ---- The table, names and custom formats ----------------------------------------------------------

// The table of known formats, 74 entries from kPixelFormat_VUYA_4444_8u to
// kPixelFormat_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709_FullRange. Neither kPixelFormat_Any nor
// kPixelFormat_Invalid nor any custom format is in it. Every entry has validity 1, and no two share
// a FourCC or a property word.
KIVMT_API const PixelFormat* AllPixelFormatsBegin() noexcept;
KIVMT_API const PixelFormat* AllPixelFormatsEnd() noexcept;

// The FourCC of the known format with exactly these properties (all 32 bits): 0 for properties of
// validity 2 (any), "badf" for validity 0, fixed format 15 or no match. Custom formats are never
// guessed.
KIVMT_API PixelFormatName GuessNameForProperties(PixelFormatProperties inProperties) noexcept;

// The properties of a format: kPixelFormatProperties_Any for 0, kPixelFormatProperties_Invalid for
// "badf", a registered custom FourCC's properties (under the registry's mutex), a known FourCC's
// properties (without a lock); kPixelFormatProperties_Invalid for every other name.
KIVMT_API PixelFormatProperties LookupPropertiesForName(PixelFormatName inName);

// The names of a known format: the constant's suffix ("BGRA_4444_8u" for kPixelFormat_BGRA_4444_8u)
// and the text of its FourCC, first character in the least significant byte ("bgra").
struct KnownPixelFormatName {
    std::string_view mName;
    std::string_view mFourCCText;
    PixelFormat mFormat;
};

// The names of the known formats, one row per entry of the table, in the order of
// AllPixelFormatsBegin/End. Constant data of the library. Names are unique; FourCC texts are unique
// as written but not across case ("bgra", "Bgra" and "BGra" are three formats).
KIVMT_API std::span<const KnownPixelFormatName> KnownPixelFormatNames() noexcept;

// Stores inProperties for inFourCC, replacing what an earlier call stored. Nothing is validated; only
// FourCCs whose first character is '@' or '_' are ever read back. May throw std::bad_alloc, in
// which case the registry is unchanged. Safe to call from any thread.
KIVMT_API void RegisterCustomPixelFormatProperties(unsigned int inFourCC, PixelFormatProperties inProperties);

// ---- Selection ------------------------------------------------------------------------------------

// A name people type for a quality. Names are lower-case ASCII.
struct RenderQualityName {
    std::string_view mName;
    RenderQuality mQuality;
};

// draft, low, medium, high and max: the names of kRenderQuality_Draft to kRenderQuality_Max, in order
// (the English descriptions in lower case). Constant data of the library.
KIVMT_API std::span<const RenderQualityName> RenderQualityNames() noexcept;

// The cost of converting a buffer of inSource into inDestination at a quality: 0 for identical
// words, small numbers for cheap conversions, 10000 (the cap) for impossible ones — every conversion
// involving a word that is not a concrete format (validity other than 1, fixed format 15) and every
// conversion into a DV or planar format. UYVY 8-bit into VUYA 8-bit costs 6, the reverse 76.
KIVMT_API int PixelConversionCost(const PixelFormatProperties& inSource, const PixelFormatProperties& inDestination,
                                  RenderQuality inQuality) noexcept;

// The uncompressed format a DV format decodes to: kPixelFormat_UYVY_422_8u for DV 25,
// kPixelFormat_YUYV_422_8u_709 for DV 100, kPixelFormat_YUYV_422_8u for DV 50; any other format
// comes back unchanged.
KIVMT_API PixelFormat SelectDVDecompressionFormat(PixelFormat inFormat) noexcept;

// The table's full-sample format with an alpha position that stands for inFormat: alpha 4444 formats
// map to themselves, UYVY 8-bit to VUYX 8-bit, deeper formats to 8-bit at low quality and to 32-bit
// float at high quality, full-range YUV to RGB. kPixelFormat_Any gives kPixelFormat_Any; anything
// without a table format gives kPixelFormat_Invalid.
KIVMT_API PixelFormat Select4444PixelFormat(PixelFormat inFormat, RenderQuality inQuality) noexcept;

// The format to use between a producer offering inSources and a consumer accepting inTargets:
//  1. with inAllowPreferred, inPreferred when the targets hold it, or when they hold kPixelFormat_Any
//     and inPreferred is not kPixelFormat_Invalid;
//  2. the first target (in targets order) that the sources also offer;
//  3. the cheapest pair by PixelConversionCost, sources then targets in order: its target, or its
//     source when the targets hold kPixelFormat_Any; an equal cost goes to the target that
//     inPreferred converts into more cheaply;
//  4. when nothing converts: with kPixelFormat_Any among the targets or no targets, the first alpha
//     4444 source or else the first concrete non-custom source; then the same among the targets;
//     else kPixelFormat_Invalid.
KIVMT_API PixelFormat SelectNearestPixelFormat(const PixelFormatVector& inSources, PixelFormat inPreferred,
                                               const PixelFormatVector& inTargets, RenderQuality inQuality,
                                               bool inAllowPreferred) noexcept;

// The source cheapest to convert into inTarget, the shallower one on a tie; the first concrete
// non-custom source for kPixelFormatProperties_Any; kPixelFormat_Invalid for invalid properties or
// when nothing converts.
KIVMT_API PixelFormat SelectNearestSourcePixelFormat(const PixelFormatVector& inSources, PixelFormatProperties inTarget,
                                                     RenderQuality inQuality) noexcept;

// ---- Geometry -------------------------------------------------------------------------------------

// Bytes of one row of an uncompressed format: bytes per pixel × width rounded up to 64 (to 16 for
// 4:2:2); 10-bit 4:2:2 YUV packs six pixels into 16 bytes with rows rounded up to 128. 0 for DV,
// planar and invalid formats and for a negative width. Exact for every int width.
KIVMT_API std::uint64_t UncompressedPixelFormatRowBytes(PixelFormat inFormat, int inWidth) noexcept;

// Bytes of one frame: the fixed size of a DV format whatever the dimensions, the three planes of a
// planar 4:2:0 format (rows rounded up to 128, height to 32), row bytes × height for an uncompressed
// format; 0 for any other format and for a negative width or height. Exact wherever the size fits
// in 64 bits; larger sizes saturate at UINT64_MAX rather than wrap to a small number.
KIVMT_API std::uint64_t PixelFormatSize(PixelFormat inFormat, int inWidth, int inHeight) noexcept;

// Writes the frame size of a DV format (720 × 480 for kPixelFormat_NTSCDV25); leaves both outputs
// untouched for every other format.
KIVMT_API void FixedSizedFormatDimensions(PixelFormat inFormat, int& outWidth, int& outHeight) noexcept;

// Whether a frame of this size and pixel aspect ratio fits the format: for a DV format only its own
// frame size with one of its ratios (NTSC DV 25: 720 × 480 at 10/11 or 40/33); true for every other
// format.
KIVMT_API bool IsRectValidForFormat(PixelFormat inFormat, int inWidth, int inHeight,
                                    PixelAspectRatio inRatio) noexcept;

// ---------------------------------------------------------------------------------------------------
// Implementation details.

constexpr PixelFormatFixedKind ClassifyFixedFormat(std::uint32_t inFixedFormat) noexcept {
    if (inFixedFormat == kPixelFormatFixedFormat_None) return kPixelFormatFixedKind_Uncompressed;
    if (inFixedFormat <= kPixelFormatFixedFormat_PALDV50) return kPixelFormatFixedKind_DV;
    if (inFixedFormat <= kPixelFormatFixedFormat_MPEG4FramePlanar) return kPixelFormatFixedKind_Planar420;
    if (inFixedFormat == kPixelFormatFixedFormat_UnknownCompressed) return kPixelFormatFixedKind_UnknownCompressed;
    return kPixelFormatFixedKind_Unused;
}

namespace detail {
// A FourCC whose first character (least significant byte) is '@' or '_' names a custom format.
constexpr bool IsCustomPixelFormatFourCC(std::uint32_t inFourCC) noexcept {
    return (inFourCC & 0xFFu) == 0x40u || (inFourCC & 0xFFu) == 0x5Fu;
}
}  // namespace detail

}  // namespace kivmediatypes
