// Pixel formats: a FourCC name plus a 32-bit property word saying what a buffer of the format holds;
// the table of the 74 known formats, custom formats registered by the host, the choice of a format
// between a producer and a consumer by conversion cost, and buffer row and frame sizes.
//
//   PixelFormat f = kPixelFormat_BGRA_4444_8u;                  // FourCC "bgra", properties 0x40080
//   f.mProperties.mAlpha;                                       // 1: straight alpha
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

#include <bit>
#include <cstdint>
#include <type_traits>

namespace kivmediatypes {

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
    std::uint32_t mIsYUV : 1 = 0;
    // Component depth: 0 8-bit, 1 10-bit, 2 15-bit (in 16-bit words), 3 16-bit, 4 24-bit, 5 32-bit;
    // 6 and 7 are invalid.
    std::uint32_t mDepth : 3 = 0;
    // 1: floating-point components; 0: unsigned integers.
    std::uint32_t mIsFloat : 1 = 0;
    // 1: BT.709 colour matrix; 0: BT.601. 0 for every RGB format of the table.
    std::uint32_t mIs709 : 1 = 0;
    // 1: video (studio) range; 0: full range. 0 for every RGB format of the table.
    std::uint32_t mIsVideoRange : 1 = 0;
    // 0 no alpha, 1 straight, 2 premultiplied, 3 a position whose content is ignored.
    std::uint32_t mAlpha : 3 = 0;
    // 0 every pixel carries every component (4444), 1 4:2:2, 2 DV, 3 4:2:0 planar.
    std::uint32_t mSampling : 2 = 0;
    // 1: ARGB / AYUV order, and Y U Y V for 4:2:2; 0: BGRA / VUYA, and U Y V Y for 4:2:2.
    std::uint32_t mIsReversed : 1 = 0;
    // 1: linear light, no transfer curve.
    std::uint32_t mIsLinear : 1 = 0;
    // 0 an ordinary uncompressed format; 1 NTSC DV 25, 2 PAL DV 25, 3 NTSC DV 100 720p, 4 PAL DV 100
    // 720p, 5 NTSC DV 100 1080i, 6 PAL DV 100 1080i, 7 NTSC DV 50, 8 PAL DV 50; 9 to 12 the YUV 4:2:0
    // MPEG-2 and MPEG-4 field and frame pictures, planar; 15 an unknown compressed format.
    std::uint32_t mFixedFormat : 4 = 15;
    // 0 invalid or unknown, 1 a concrete format, 2 any format (a wildcard), 3 not used.
    std::uint32_t mValidity : 2 = 0;
    // 0 in every format the library knows.
    std::uint32_t mReserved : 12 = 0;
};

// The word accessors, defined here because the constants below are built with them.
static_assert(sizeof(PixelFormatProperties) == 4 && std::is_trivially_copyable_v<PixelFormatProperties>);

constexpr PixelFormatProperties::PixelFormatProperties(std::uint32_t inWord) noexcept {
    if (std::is_constant_evaluated()) {
        mIsYUV = inWord & 0x1u;
        mDepth = (inWord >> 1) & 0x7u;
        mIsFloat = (inWord >> 4) & 0x1u;
        mIs709 = (inWord >> 5) & 0x1u;
        mIsVideoRange = (inWord >> 6) & 0x1u;
        mAlpha = (inWord >> 7) & 0x7u;
        mSampling = (inWord >> 10) & 0x3u;
        mIsReversed = (inWord >> 12) & 0x1u;
        mIsLinear = (inWord >> 13) & 0x1u;
        mFixedFormat = (inWord >> 14) & 0xFu;
        mValidity = (inWord >> 18) & 0x3u;
#if defined(__GNUC__) && !defined(__clang__)
#  pragma GCC diagnostic push
#  pragma GCC diagnostic ignored "-Wconversion"  // GCC does not see that 12 bits fit a 12-bit field
#endif
        mReserved = inWord >> 20;
#if defined(__GNUC__) && !defined(__clang__)
#  pragma GCC diagnostic pop
#endif
    } else {
        // The fields lie in one 32-bit unit, least significant bit first, on every supported ABI.
        *this = std::bit_cast<PixelFormatProperties>(inWord);
    }
}

constexpr std::uint32_t PixelFormatProperties::GetWord() const noexcept {
    if (std::is_constant_evaluated()) {
        // Fields narrower than int promote to int; shift them as unsigned words.
        using W = std::uint32_t;
        return W{mIsYUV} | W{mDepth} << 1 | W{mIsFloat} << 4 | W{mIs709} << 5 | W{mIsVideoRange} << 6 |
               W{mAlpha} << 7 | W{mSampling} << 10 | W{mIsReversed} << 12 | W{mIsLinear} << 13 |
               W{mFixedFormat} << 14 | W{mValidity} << 18 | W{mReserved} << 20;
    }
    return std::bit_cast<std::uint32_t>(*this);
}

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

// Stores inProperties for inFourCC, replacing what an earlier call stored. Nothing is validated; only
// FourCCs whose first character is '@' or '_' are ever read back. May throw std::bad_alloc, in
// which case the registry is unchanged. Safe to call from any thread.
KIVMT_API void RegisterCustomPixelFormatProperties(unsigned int inFourCC, PixelFormatProperties inProperties);

// ---- Selection ------------------------------------------------------------------------------------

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

namespace detail {
// A FourCC whose first character (least significant byte) is '@' or '_' names a custom format.
constexpr bool IsCustomPixelFormatFourCC(std::uint32_t inFourCC) noexcept {
    return (inFourCC & 0xFFu) == 0x40u || (inFourCC & 0xFFu) == 0x5Fu;
}
}  // namespace detail

}  // namespace kivmediatypes
