// Tests on a property word that the pixel-format sources share (selection and geometry). Internal to
// the library.
#pragma once

#include <kivmediatypes/PixelFormat.h>

namespace kivmediatypes::detail {

// A word that names one real layout: neither a wildcard nor invalid.
constexpr bool IsConcrete(const PixelFormatProperties& inProperties) noexcept {
    return inProperties.mValidity == kPixelFormatValidity_Concrete;
}

}  // namespace kivmediatypes::detail
