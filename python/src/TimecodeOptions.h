// The two option words of timecode text, TimecodeFlags and TimecodeParseOptions, as Python passes them:
// an enum.IntFlag of the word's members, or an int, with no bit outside the word.
#pragma once

#include "Casters.h"
#include "Entry.h"
#include "Enums.h"

#include <cstdint>
#include <cstdio>

namespace kivmt_py {

// The option words, each an enum.IntFlag of its bits.
namespace timecode_words {
using namespace kivmediatypes;
inline constexpr EnumMember kTimecodeFlagBits[] = {
    KIVMT_PY_NAMED(kTimecodeFlag_NoHours), KIVMT_PY_NAMED(kTimecodeFlag_TrimLeadingZeros),
    KIVMT_PY_NAMED(kTimecodeFlag_ShowSign), KIVMT_PY_NAMED(kTimecodeFlag_OneFrameOffset),
};
inline constexpr EnumMember kTimecodeParseBits[] = {
    KIVMT_PY_NAMED(kTimecodeParse_Sign), KIVMT_PY_NAMED(kTimecodeParse_AnyHours),
    KIVMT_PY_NAMED(kTimecodeParse_EitherSeparator), KIVMT_PY_NAMED(kTimecodeParse_WhiteSpace),
    KIVMT_PY_NAMED(kTimecodeParse_ColonInDropFrame), KIVMT_PY_NAMED(kTimecodeParse_Duration),
};
}  // namespace timecode_words
using timecode_words::kTimecodeFlagBits;
using timecode_words::kTimecodeParseBits;
template <std::size_t N>
constexpr std::uint32_t BitsOf(const EnumMember (&inMembers)[N]) {
    std::uint32_t bits = 0;
    for (const EnumMember& member : inMembers) bits |= static_cast<std::uint32_t>(member.value);
    return bits;
}

// A word of option bits: its IntFlag, or an int, holding no bit outside the word's members (ValueError
// otherwise; a member of another enumeration is a TypeError).
template <typename Tag>
struct OptionWord {
    std::uint32_t value = 0;
    static inline PyObject* type = nullptr;
};
struct TimecodeFlagsTag {
    static constexpr char kName[] = "TimecodeFlags";
    static constexpr const char* kWhat = "timecode flag";
    static constexpr std::uint32_t kBits = BitsOf(kTimecodeFlagBits);
};
struct TimecodeParseOptionsTag {
    static constexpr char kName[] = "TimecodeParseOptions";
    static constexpr const char* kWhat = "timecode parse option";
    static constexpr std::uint32_t kBits = BitsOf(kTimecodeParseBits);
};

using Flags = OptionWord<TimecodeFlagsTag>;
inline const Flags kNoFlags{0};
using Options = OptionWord<TimecodeParseOptionsTag>;
inline const Options kNoOptions{0};

}  // namespace kivmt_py

namespace pybind11::detail {
template <typename Tag>
struct type_caster<kivmt_py::OptionWord<Tag>> {
    PYBIND11_TYPE_CASTER(kivmt_py::OptionWord<Tag>, const_name(Tag::kName));
    bool load(handle inSource, bool) {
        PyObject* object = inSource.ptr();
        if (object == nullptr) return false;
        if (Py_TYPE(object) != reinterpret_cast<PyTypeObject*>(kivmt_py::OptionWord<Tag>::type) && !PyLong_CheckExact(object)) {
            static PyObject* enumBase = pybind11::object(pybind11::module_::import("enum").attr("Enum")).release().ptr();
            if (PyObject_IsInstance(object, enumBase) == 1) return false;
        }
        std::uint32_t bits = 0;
        if (!kivmt_py::LoadInt(inSource, bits)) return false;
        if ((bits & ~Tag::kBits) != 0) {
            char text[64];
            std::snprintf(text, sizeof text, "unknown %s bits 0x%X", Tag::kWhat, static_cast<unsigned>(bits & ~Tag::kBits));
            throw value_error(text);
        }
        value.value = bits;
        return true;
    }
    static handle cast(const kivmt_py::OptionWord<Tag>& inValue, return_value_policy, handle) {
        return pybind11::int_(inValue.value).release();
    }
};

}  // namespace pybind11::detail
