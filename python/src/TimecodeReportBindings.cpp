// The report of every problem of a timecode text: examine_timecode beside parse_timecode, which names
// the first problem only.
#include "Casters.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace kivmt_py {
namespace {

// The parse options as examine_timecode takes them: a TimecodeParseOptions flag or an int, no bit
// outside the word (ValueError); a member of another enumeration is refused (TypeError).
struct ParseOptions {
    std::uint32_t value = 0;
    static inline PyObject* type = nullptr;  // the module's TimecodeParseOptions
};
constexpr std::uint32_t kParseOptionBits = kivmediatypes::kTimecodeParse_Sign | kivmediatypes::kTimecodeParse_AnyHours |
                                           kivmediatypes::kTimecodeParse_EitherSeparator |
                                           kivmediatypes::kTimecodeParse_WhiteSpace |
                                           kivmediatypes::kTimecodeParse_ColonInDropFrame;

}  // namespace
}  // namespace kivmt_py

namespace pybind11::detail {

template <>
struct type_caster<kivmt_py::ParseOptions> {
    PYBIND11_TYPE_CASTER(kivmt_py::ParseOptions, const_name("TimecodeParseOptions"));
    bool load(handle inSource, bool) {
        PyObject* object = inSource.ptr();
        if (object == nullptr) return false;
        if (Py_TYPE(object) != reinterpret_cast<PyTypeObject*>(kivmt_py::ParseOptions::type) && !PyLong_CheckExact(object)) {
            static PyObject* enumBase = pybind11::object(pybind11::module_::import("enum").attr("Enum")).release().ptr();
            if (PyObject_IsInstance(object, enumBase) == 1) return false;
        }
        std::uint32_t bits = 0;
        if (!kivmt_py::LoadInt(inSource, bits)) return false;
        if ((bits & ~kivmt_py::kParseOptionBits) != 0) {
            char text[64];
            std::snprintf(text, sizeof text, "unknown timecode parse option bits 0x%X",
                          static_cast<unsigned>(bits & ~kivmt_py::kParseOptionBits));
            throw value_error(text);
        }
        value.value = bits;
        return true;
    }
    static handle cast(const kivmt_py::ParseOptions& inValue, return_value_policy, handle) {
        return pybind11::int_(inValue.value).release();
    }
};

}  // namespace pybind11::detail

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

// The named tuples of a report (kept for the process).
PyObject* gReport = nullptr;
PyObject* gProblem = nullptr;

// A report as Python sees it: places in characters of the str, None for what a problem does not have.
Returns<"TimecodeParseReport"> ReportObject(const TimecodeParseReport& inReport, const SourceText& inText) {
    py::tuple problems(inReport.mProblems.size());
    for (std::size_t i = 0; i < inReport.mProblems.size(); ++i) {
        const TimecodeProblem& p = inReport.mProblems[i];
        const auto [offset, length] = CharacterSpan(inText.text, p.mOffset, p.mLength);
        problems[i] = py::reinterpret_borrow<py::object>(gProblem)(
            EnumObject(p.mError), offset, length, p.mLimit != 0 ? py::object(py::int_(p.mLimit)) : py::none(),
            !p.mLabel.empty() ? py::object(py::str(p.mLabel)) : py::none(), ToStr(TimecodeProblemMessage(p)));
    }
    const py::object time = inReport ? py::cast(inReport.mTime) : py::none();
    const py::object frame = inReport ? py::object(py::int_(inReport.mFrame)) : py::none();
    return {py::reinterpret_borrow<py::object>(gReport)(time, frame, problems)};
}

}  // namespace

void BindTimecodeReport(py::module_& m) {
    ParseOptions::type = py::object(m.attr("TimecodeParseOptions")).release().ptr();
    gProblem = DefineNamedTuple(m, "TimecodeProblem", py::make_tuple("code", "offset", "length", "limit", "label", "reason"),
                                "One problem of a text that examine_timecode found: its TimecodeErrorCode, its place in "
                                "characters of the str (offset, length), the bound a field out of range must stay below "
                                "(else None), the label a skipped drop-frame label names (else None) and the localized "
                                "reason, as TimecodeError carries them.")
                   .release()
                   .ptr();
    gReport = DefineNamedTuple(m, "TimecodeParseReport", py::make_tuple("time", "frame", "problems"),
                               "What examine_timecode found: the time and frame of accepted text (problems empty), or "
                               "None and None with every problem of the text, the first the one parse_timecode raises.")
                  .release()
                  .ptr();
    const ParseOptions none{0};
    Def(m, "ExamineTimecode",
        [](const SourceText& inText, const FrameRate& inRate, TimeDisplay inMode, ParseOptions inOptions) {
            return ReportObject(ExamineTimecode(std::u16string_view(inText.units), inRate, inMode, inOptions.value), inText);
        },
        py::arg("text"), py::arg("rate"), py::arg("mode"), py::arg("options") = none,
        "Reads text as parse_timecode does, but reports every problem instead of raising at the first: "
        "TimecodeParseReport(time, frame, problems). Once the text is read into its fields, each separator and "
        "each field is checked, then the time's range and a skipped drop-frame label; a text that cannot be read "
        "into fields has its one problem. (\"01:05:00:00\" in 29.97 drop-frame: the separator and the skipped label.)");
    Def(m, "ExamineTimecode",
        [](const SourceText& inText, const TimecodeFormat& inFormat, ParseOptions inOptions) {
            return ReportObject(ExamineTimecode(std::u16string_view(inText.units), inFormat, inOptions.value), inText);
        },
        py::arg("text"), py::arg("format"), py::arg("options") = none,
        "Reads text as parse_timecode does in a format, every problem reported: TimecodeParseReport.");
}

}  // namespace kivmt_py
