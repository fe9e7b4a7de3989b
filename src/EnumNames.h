// The names of error enumerations as their enumerators are spelt: one row per code, in code order from
// 0, checked at compile time. Internal to the library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kivmediatypes::detail {

template <typename E>
struct EnumeratorName {
    E mValue;
    std::string_view mName;
};

// One row: KIVMT_ENUMERATOR(kTimecodeError_Empty).
#define KIVMT_ENUMERATOR(inName) ::kivmediatypes::detail::EnumeratorName<decltype(inName)>{inName, #inName}

// Row i holds code i, every name is the prefix and a rest, and the last row holds inLast.
template <typename E, std::size_t N>
consteval bool NamesInCodeOrder(const std::array<EnumeratorName<E>, N>& inNames, std::string_view inPrefix, E inLast) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(inNames[i].mValue) != i) return false;
        if (inNames[i].mName.size() <= inPrefix.size() || inNames[i].mName.substr(0, inPrefix.size()) != inPrefix) return false;
    }
    return N > 0 && inNames[N - 1].mValue == inLast;
}

// Every code from 1 on has a message key whose segment is its name without the prefix:
// "$$$/kivmediatypes/TimecodeError/DroppedLabel=…" for kTimecodeError_DroppedLabel.
template <typename E, std::size_t N>
consteval bool KeysFollowTheNames(const std::array<EnumeratorName<E>, N>& inNames, const std::array<const char*, N>& inKeys,
                                  std::string_view inPrefix, std::string_view inKeyGroup) {
    for (std::size_t i = 1; i < N; ++i) {
        if (inKeys[i] == nullptr) return false;
        const std::string_view key(inKeys[i]);
        const std::string_view segment = inNames[i].mName.substr(inPrefix.size());
        const std::size_t at = key.find(inKeyGroup);
        if (at == std::string_view::npos) return false;
        const std::string_view rest = key.substr(at + inKeyGroup.size());
        if (rest.substr(0, segment.size()) != segment || rest.substr(segment.size(), 1) != "=") return false;
    }
    return inKeys[0] == nullptr;
}

// The name of a code; empty for a value outside the table.
template <typename E, std::size_t N>
constexpr std::string_view NameOfCode(const std::array<EnumeratorName<E>, N>& inNames, E inValue) noexcept {
    const auto code = static_cast<std::int64_t>(inValue);
    return code >= 0 && code < static_cast<std::int64_t>(N) ? inNames[static_cast<std::size_t>(code)].mName : std::string_view();
}

}  // namespace kivmediatypes::detail
