// The report of every problem of a timecode text: examine_timecode beside parse_timecode, which names
// the first problem only.
#include "Casters.h"
#include "Entry.h"
#include "TimecodeOptions.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

// The named tuples of a report (kept for the process).
PyObject* gReport = nullptr;
// Holds a reference released from its py::object by BindTimecodeReport, so nothing gives it back
// at interpreter shutdown. ReportObject only borrows it for each call.
PyObject* gProblem = nullptr;

// A report as Python sees it: places in characters of the str, None for what a problem does not have.
Returns<"TimecodeParseReport"> ReportObject(const TimecodeParseReport& inReport, const SourceText& inText) {
    // Takes its final size at once because a Python tuple cannot grow; the loop fills each slot. A
    // report with no problems gives an empty tuple, not None.
    py::tuple problems(inReport.mProblems.size());
    for (std::size_t i = 0; i < inReport.mProblems.size(); ++i) {
        // A limit of 0 and an empty label both mean the problem has none, and reach Python as
        // None.
        const TimecodeProblem& p = inReport.mProblems[i];
        // The parser saw UTF-16 units, while Python counts code points. A character beyond U+FFFF
        // is two units but one character, so a problem just after it moves from offset 2 to 1.
        const auto [offset, length] = CharacterSpan(inText.text, p.mOffset, p.mLength);
        problems[i] = py::reinterpret_borrow<py::object>(gProblem)(
            EnumObject(p.mError), offset, length, p.mLimit != 0 ? py::object(py::int_(p.mLimit)) : py::none(),
            !p.mLabel.empty() ? py::object(py::str(p.mLabel)) : py::none(), ToStr(TimecodeProblemMessage(p)));
    }
    // Tests the report, not the value, so a time of zero or frame 0 still comes out as a value.
    // Time and frame are both present or both None.
    const py::object time = inReport ? py::cast(inReport.mTime) : py::none();
    const py::object frame = inReport ? py::object(py::int_(inReport.mFrame)) : py::none();
    // The arguments are positional and must keep the field order given to DefineNamedTuple below.
    return {py::reinterpret_borrow<py::object>(gReport)(time, frame, problems)};
}

}  // namespace

// Both tuple types are stored before the functions are defined, since ReportObject uses them
// without a null check.
void BindTimecodeReport(py::module_& m) {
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
    Def(m, "ExamineTimecode",
        [](const SourceText& inText, const FrameRate& inRate, TimeDisplay inMode, Options inOptions) {
            // The OptionWord caster has already refused unknown bits with a ValueError, so only
            // bits of the word reach the parser.
            return ReportObject(ExamineTimecode(std::u16string_view(inText.units), inRate, inMode, inOptions.value), inText);
        },
        py::arg("text"), py::arg("rate"), py::arg("mode"), py::arg("options") = kNoOptions,
        "Reads text as parse_timecode does, but reports every problem instead of raising at the first: "
        "TimecodeParseReport(time, frame, problems). Once the text is read into its fields, each separator and "
        "each field is checked, then the time's range and a skipped drop-frame label; a text that cannot be read "
        "into fields has its one problem. (\"01:05:00:00\" in 29.97 drop-frame: the separator and the skipped label.)");
    // Second overload: a TimecodeFormat takes the place of the rate and mode, so the type of the
    // second argument tells the two apart.
    Def(m, "ExamineTimecode",
        [](const SourceText& inText, const TimecodeFormat& inFormat, Options inOptions) {
            return ReportObject(ExamineTimecode(std::u16string_view(inText.units), inFormat, inOptions.value), inText);
        },
        py::arg("text"), py::arg("format"), py::arg("options") = kNoOptions,
        "Reads text as parse_timecode does in a format, every problem reported: TimecodeParseReport.");
}

}  // namespace kivmt_py
