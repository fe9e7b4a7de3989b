// Ambisonic orderings and normalizations up to order 3, from one table of the sixteen components.
#include <kivmediatypes/Ambisonics.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kivmediatypes {
namespace {

// Translates between Ambisonic formats through a common reference, the ACN index for order and
// SN3D for level. A channel index is first turned into its ACN, and the ACN then selects the gain,
// so a conversion matrix is a reordering combined with one scale per channel. The table is
// constant and checked at compile time, so the functions share no mutable state. Unknown
// enumerators and out-of-range indices are answered with -1, 0.0, false or an empty layout.
struct Component {
    char mFuMaLetter;
    std::int32_t mFuMaIndex;  // its place in FuMa order
    double mFuMaToSN3D;       // SN3D = FuMa × this
};

// By ACN. The FuMa weights are those of the maxN normalization the FuMa format uses.
constexpr std::array<Component, 16> kComponents = {{
    {'W', 0, 1.4142135623730951},   // √2
    {'Y', 2, 1.0},
    {'Z', 3, 1.0},
    {'X', 1, 1.0},
    {'V', 8, 1.1547005383792515},   // 2/√3
    {'T', 6, 1.1547005383792515},
    {'R', 4, 1.0},
    {'S', 5, 1.1547005383792515},
    {'U', 7, 1.1547005383792515},
    {'Q', 15, 1.2649110640673518},  // √(8/5)
    {'O', 13, 1.3416407864998738},  // 3/√5
    {'M', 11, 1.1858541225631423},  // √(45/32)
    {'K', 9, 1.0},
    {'L', 10, 1.1858541225631423},
    {'N', 12, 1.3416407864998738},
    {'P', 14, 1.2649110640673518},
}};

// Every FuMa place used once; the FuMa places of a degree are the degree's own.
consteval bool ComponentsAreWellFormed() {
    std::array<bool, 16> seen{};
    for (std::size_t acn = 0; acn < kComponents.size(); ++acn) {
        // A negative index becomes a huge size_t here, so the upper bound check alone rejects it.
        const auto place = static_cast<std::size_t>(kComponents[acn].mFuMaIndex);
        if (place >= seen.size() || seen[place]) return false;
        seen[place] = true;
        // Degree n owns the ACNs n² to (n+1)² - 1. ACN 6 gives degree 2, so its FuMa place must
        // lie in 4 to 8; the table has 4.
        std::size_t degree = 0;
        while ((degree + 1) * (degree + 1) <= acn) ++degree;
        if (place < degree * degree || place >= (degree + 1) * (degree + 1)) return false;
    }
    return true;
}
static_assert(ComponentsAreWellFormed());

bool IsOrdering(AmbisonicOrdering inOrdering) noexcept {
    return inOrdering == kAmbisonicOrdering_ACN || inOrdering == kAmbisonicOrdering_FuMa;
}

}  // namespace

std::int32_t AmbisonicChannelACN(AmbisonicOrdering inOrdering, std::uint32_t inIndex) noexcept {
    if (!IsOrdering(inOrdering) || inIndex >= kComponents.size()) return -1;
    if (inOrdering == kAmbisonicOrdering_ACN) return static_cast<std::int32_t>(inIndex);
    // The table is indexed by ACN, so a FuMa place has to be searched for: place 1 is found at ACN
    // 3, the X component.
    for (std::size_t acn = 0; acn < kComponents.size(); ++acn) {
        if (kComponents[acn].mFuMaIndex == static_cast<std::int32_t>(inIndex)) return static_cast<std::int32_t>(acn);
    }
    return -1;
}

double AmbisonicGainFromSN3D(AmbisonicNormalization inNormalization, std::int32_t inACN) noexcept {
    if (inACN < 0 || inACN >= static_cast<std::int32_t>(kComponents.size())) return 0.0;
    std::int32_t degree = 0;
    while ((degree + 1) * (degree + 1) <= inACN) ++degree;
    switch (inNormalization) {
        case kAmbisonicNormalization_SN3D: return 1.0;
        case kAmbisonicNormalization_N3D: return std::sqrt(2.0 * degree + 1.0);
        // The table holds the factor towards SN3D, so the gain away from it is the reciprocal,
        // 1/√2 ≈ 0.707 for W.
        case kAmbisonicNormalization_FuMa: return 1.0 / kComponents[static_cast<std::size_t>(inACN)].mFuMaToSN3D;
    }
    return 0.0;
}

bool ComputeAmbisonicConversionMatrix(std::int32_t inOrder, AmbisonicFormat inFrom, AmbisonicFormat inTo,
                                      ChannelConversionMatrix& outMatrix) {
    const std::uint32_t count = AmbisonicChannelCount(inOrder);
    // Every known normalization has a positive gain at ACN 0, so 0.0 there identifies an unknown
    // one. This also keeps the division below away from a zero divisor.
    if (count == 0 || !IsOrdering(inFrom.mOrdering) || !IsOrdering(inTo.mOrdering) ||
        AmbisonicGainFromSN3D(inFrom.mNormalization, 0) == 0.0 || AmbisonicGainFromSN3D(inTo.mNormalization, 0) == 0.0) {
        return false;
    }
    ChannelConversionMatrix matrix(count);
    for (std::uint32_t j = 0; j < count; ++j) {
        matrix[j].assign(count, 0.0);
        const std::int32_t acn = AmbisonicChannelACN(inTo.mOrdering, j);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (AmbisonicChannelACN(inFrom.mOrdering, i) != acn) continue;
            // Row j is the output channel and column i the input. From FuMa to ACN with SN3D,
            // output 1 (Y) reads input 2 with gain 1, and W gets 1 / 0.707 ≈ 1.414.
            matrix[j][i] = AmbisonicGainFromSN3D(inTo.mNormalization, acn) / AmbisonicGainFromSN3D(inFrom.mNormalization, acn);
        }
    }
    outMatrix = std::move(matrix);
    return true;
}

AudioChannelLayout CreateAmbisonicChannelLayout(std::int32_t inOrder, AmbisonicOrdering inOrdering) {
    AudioChannelLayout layout;
    const std::uint32_t count = IsOrdering(inOrdering) ? AmbisonicChannelCount(inOrder) : 0;
    constexpr std::array<AudioChannelLabel, 4> kFirstOrder = {kAudioChannelLabel_AmbisonicsW, kAudioChannelLabel_AmbisonicsY,
                                                              kAudioChannelLabel_AmbisonicsZ, kAudioChannelLabel_AmbisonicsX};
    layout.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::int32_t acn = AmbisonicChannelACN(inOrdering, i);
        // The labels are looked up by ACN, not by position, so a first-order FuMa layout comes out
        // as W X Y Z. Components of degree 2 and 3 have no label of their own and become Discrete.
        layout.push_back({acn < 4 ? kFirstOrder[static_cast<std::size_t>(acn)] : kAudioChannelLabel_Discrete});
    }
    return layout;
}

}  // namespace kivmediatypes
