// Draws typed arguments from a fuzzer's input bytes. Exhausted input yields zeros, so every byte
// string is a valid input and short inputs reach the simple cases first.
#pragma once

#include <kivcore/Int128.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

// A property the fuzzed code must keep: when it fails, the condition and its line are printed and the
// run aborts, which libFuzzer reports as a crash with the input that caused it.
#define KIVMT_FUZZ_CHECK(...)                                                                          \
    do {                                                                                               \
        if (!(__VA_ARGS__)) ::kivmt::fuzz::Fail(#__VA_ARGS__, __FILE__, __LINE__);                     \
    } while (false)

namespace kivmt::fuzz {

// 128-bit integers for the exact definitions the targets check against.
using kivcore::Int128;
using kivcore::UInt128;

// A 128-bit value as a double, from its sign and magnitude (for distances; exact below 2^53).
inline double ToDouble(Int128 inValue) {
    const bool negative = inValue < 0;
    const auto magnitude = static_cast<UInt128>(inValue);
    const UInt128 m = negative ? UInt128(0) - magnitude : magnitude;
    const double value = static_cast<double>(static_cast<std::uint64_t>(m >> 64)) * 0x1p64 + static_cast<double>(static_cast<std::uint64_t>(m));
    return negative ? -value : value;
}

[[noreturn]] inline void Fail(const char* inCondition, const char* inFile, int inLine) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", inFile, inLine, inCondition);
    std::abort();
}

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* inData, std::size_t inSize) : mData(inData), mSize(inSize) {}

    template <typename T>
    T Take() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        const std::size_t n = sizeof(T) < mSize ? sizeof(T) : mSize;
        if (n != 0) std::memcpy(&value, mData, n);
        mData += n;
        mSize -= n;
        return value;
    }

    // A value in [0, inCount) (0 for an empty range).
    std::size_t Pick(std::size_t inCount) { return inCount == 0 ? 0 : Take<std::uint32_t>() % inCount; }

    bool Bool() { return (Take<std::uint8_t>() & 1) != 0; }

    // Up to inMaxUnits UTF-16 units, length first.
    std::u16string Text(std::size_t inMaxUnits) {
        const std::size_t length = Pick(inMaxUnits + 1);
        std::u16string text;
        for (std::size_t i = 0; i < length && mSize > 0; ++i) text.push_back(Take<char16_t>());
        return text;
    }

    std::size_t Remaining() const { return mSize; }

private:
    const std::uint8_t* mData;
    std::size_t mSize;
};

}  // namespace kivmt::fuzz
