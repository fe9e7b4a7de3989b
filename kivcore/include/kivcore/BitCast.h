// kivcore BitCast: std::bit_cast where the standard library has it, the compiler's builtin elsewhere
// (older libc++, as emscripten ships it). Same contract: equal sizes, both trivially copyable.
#pragma once

#include <type_traits>
#include <version>
#if defined(__cpp_lib_bit_cast)
#  include <bit>
#endif

namespace kivcore {

template <typename To, typename From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To BitCast(const From& inValue) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(inValue);
#else
    return __builtin_bit_cast(To, inValue);
#endif
}

}  // namespace kivcore
