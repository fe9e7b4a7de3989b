// The names people type for the standard pixel aspect ratios, one row per name. The ratios with a
// numerator come first, in the order the descriptions try them (each has a description of its own);
// the two values that are no ratio follow. Internal to the library, constexpr; PixelAspectRatioNames()
// exports it and the description keys are derived from it.
#pragma once

#include <kivmediatypes/PixelAspectRatio.h>

#include <array>
#include <cstddef>

namespace kivmediatypes::detail {

inline constexpr auto kPixelAspectRatioNames = std::to_array<PixelAspectRatioName>({
    {"square", kPixelAspectRatio_Square},
    {"dvntsc", kPixelAspectRatio_DVNTSC},
    {"dvntscwide", kPixelAspectRatio_DVNTSCWide},
    {"dvpal", kPixelAspectRatio_DVPAL},
    {"dvpalwide", kPixelAspectRatio_DVPALWide},
    {"anamorphic", kPixelAspectRatio_Anamorphic},
    {"hdanamorphic1080", kPixelAspectRatio_HDAnamorphic1080},
    {"dvcprohd", kPixelAspectRatio_DVCProHD},
    {"unknown", kPixelAspectRatio_Unknown},
    {"any", kPixelAspectRatio_Any},
});

// The number of leading rows that are ratios (a numerator other than 0); no ratio row comes after a
// "no ratio" row.
consteval std::size_t CountNamedRatios() {
    std::size_t count = 0;
    while (count < kPixelAspectRatioNames.size() && kPixelAspectRatioNames[count].mRatio.GetNumerator() != 0) ++count;
    for (std::size_t i = count; i < kPixelAspectRatioNames.size(); ++i) {
        if (kPixelAspectRatioNames[i].mRatio.GetNumerator() != 0) throw "a ratio after the no-ratio names";
    }
    return count;
}

consteval bool NamesAreLowerCaseAndUnique() {
    for (std::size_t i = 0; i < kPixelAspectRatioNames.size(); ++i) {
        const std::string_view name = kPixelAspectRatioNames[i].mName;
        if (name.empty()) return false;
        for (const char c : name) {
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (kPixelAspectRatioNames[j].mName == name) return false;
        }
    }
    return true;
}
static_assert(NamesAreLowerCaseAndUnique());

// The ratios with a name (and a description) of their own, in row order.
inline constexpr auto kNamedPixelAspectRatios = [] {
    std::array<PixelAspectRatio, CountNamedRatios()> ratios{};
    for (std::size_t i = 0; i < ratios.size(); ++i) ratios[i] = kPixelAspectRatioNames[i].mRatio;
    return ratios;
}();

}  // namespace kivmediatypes::detail
