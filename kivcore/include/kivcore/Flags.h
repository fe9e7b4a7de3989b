// kivcore::utility::Flags: a word of bit flags passed by value.
//
//   kivcore::utility::Flags<std::uint32_t> flags = 0x2u | 0x4u;
//   if (flags.Test(0x2u)) ...
#pragma once

#include <type_traits>

namespace kivcore::utility {

template <typename T>
class Flags {
    static_assert(std::is_unsigned_v<T>, "Flags are a word of unsigned bits");

public:
    using value_type = T;

    constexpr Flags() noexcept = default;
    // Implicit on purpose: a plain word is accepted wherever flags are asked for.
    constexpr Flags(T inWord) noexcept : mWord(inWord) {}

    constexpr T Get() const noexcept { return mWord; }
    // True when every bit of inMask is set.
    constexpr bool Test(T inMask) const noexcept { return (mWord & inMask) == inMask; }
    // True when any bit of inMask is set.
    constexpr bool Any(T inMask) const noexcept { return (mWord & inMask) != 0; }

    constexpr Flags& Set(T inMask) noexcept { mWord = static_cast<T>(mWord | inMask); return *this; }
    constexpr Flags& Clear(T inMask) noexcept { mWord = static_cast<T>(mWord & ~inMask); return *this; }

    friend constexpr bool operator==(Flags, Flags) noexcept = default;

private:
    T mWord = 0;
};

}  // namespace kivcore::utility
