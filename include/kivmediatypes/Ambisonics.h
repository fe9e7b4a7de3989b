// Ambisonics of order 0 to 3: the channel orders (ACN, FuMa) and normalizations (SN3D, N3D, FuMa) of
// the formats in use, and the matrices that convert between them, AmbiX (ACN, SN3D) and FuMa included.
//
//   ChannelConversionMatrix m;
//   ComputeAmbisonicConversionMatrix(1, kAmbisonicFormat_FuMa, kAmbisonicFormat_AmbiX, m);
//   // m[0] == {1.4142, 0, 0, 0}: AmbiX W is FuMa W raised by 3 dB; m[1] == {0, 0, 1, 0}: ACN 1 is FuMa Y
//
// The components are numbered by ACN (0 W; 1 Y, 2 Z, 3 X; 4 V … 8 U; 9 Q … 15 P); degree l holds ACN
// l² to l² + 2l. N3D is SN3D scaled by √(2l + 1). FuMa orders the components W X Y Z R S T U V K L M N
// O P Q and scales them to their maximum (W by 1/√2). A layout keeps labels for the first order only
// (W X Y Z); the higher components are discrete channels in the order of their format.
#pragma once

#include <kivmediatypes/AudioChannelLayout.h>
#include <kivmediatypes/Export.h>

#include <cstdint>

namespace kivmediatypes {

enum AmbisonicOrdering : std::int32_t {
    kAmbisonicOrdering_ACN = 0,
    kAmbisonicOrdering_FuMa = 1,
};

enum AmbisonicNormalization : std::int32_t {
    kAmbisonicNormalization_SN3D = 0,
    kAmbisonicNormalization_N3D = 1,
    kAmbisonicNormalization_FuMa = 2,
};

struct AmbisonicFormat {
    AmbisonicOrdering mOrdering;
    AmbisonicNormalization mNormalization;
    friend constexpr bool operator==(const AmbisonicFormat&, const AmbisonicFormat&) noexcept = default;
};

inline constexpr AmbisonicFormat kAmbisonicFormat_AmbiX = {kAmbisonicOrdering_ACN, kAmbisonicNormalization_SN3D};
inline constexpr AmbisonicFormat kAmbisonicFormat_ACN_N3D = {kAmbisonicOrdering_ACN, kAmbisonicNormalization_N3D};
inline constexpr AmbisonicFormat kAmbisonicFormat_FuMa = {kAmbisonicOrdering_FuMa, kAmbisonicNormalization_FuMa};

inline constexpr std::int32_t kAmbisonicMaxOrder = 3;

// (order + 1)² for an order 0 to 3, else 0.
constexpr std::uint32_t AmbisonicChannelCount(std::int32_t inOrder) noexcept {
    return inOrder >= 0 && inOrder <= kAmbisonicMaxOrder
               ? static_cast<std::uint32_t>((inOrder + 1) * (inOrder + 1))
               : 0;
}

// The ACN of channel inIndex in inOrdering, or -1 beyond order 3 (or for an ordering that is no member).
KIVMT_API std::int32_t AmbisonicChannelACN(AmbisonicOrdering inOrdering, std::uint32_t inIndex) noexcept;

// The gain that turns a component of ACN inACN from SN3D into inNormalization (1 for SN3D; √(2l + 1) for
// N3D; the reciprocal of the FuMa weight for FuMa: 1/√2 for W). 0 beyond order 3 or for a value that is
// no member.
KIVMT_API double AmbisonicGainFromSN3D(AmbisonicNormalization inNormalization, std::int32_t inACN) noexcept;

// The matrix from inFrom to inTo for one order into outMatrix: destination channel j takes source
// channel i with the same ACN, rescaled. False (outMatrix unchanged) for an order outside 0 to 3 or a
// format with a value that is no member.
KIVMT_API bool ComputeAmbisonicConversionMatrix(std::int32_t inOrder, AmbisonicFormat inFrom, AmbisonicFormat inTo,
                                                ChannelConversionMatrix& outMatrix);

// The layout of an order in an ordering: W Y Z X (ACN) or W X Y Z (FuMa) for the first order, then
// discrete channels. Empty for an order outside 0 to 3.
KIVMT_API AudioChannelLayout CreateAmbisonicChannelLayout(std::int32_t inOrder, AmbisonicOrdering inOrdering);

}  // namespace kivmediatypes
