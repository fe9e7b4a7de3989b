// The extension module _kivmediatypes: the library's lifecycle and the error translations. The shared
// conversions are in Casters.cpp, and the families bind themselves in their own files.
#include "Entry.h"

#include <kivmediatypes/Library.h>

#include <kivcore/Export.h>
KIVCORE_BEGIN_VISIBLE_HEADERS
#include <boost/rational.hpp>
KIVCORE_END_VISIBLE_HEADERS

#include <exception>

PYBIND11_MODULE(_kivmediatypes, m) {
    namespace py = pybind11;
    using namespace kivmt_py;
    m.doc() = "Media value types for video and audio editing: exact times and frame rates, timecode, pixel "
              "aspect ratios and formats, audio channel layouts and matrices, and localized descriptions.";

    // A rational with a zero denominator is Python's ZeroDivisionError, as for fractions.Fraction.
    py::register_exception_translator([](std::exception_ptr inError) {
        try {
            if (inError) std::rethrow_exception(inError);
        } catch (const boost::bad_rational& e) {
            PyErr_SetString(PyExc_ZeroDivisionError, e.what());
        }
    });

    BindTime(m);
    BindTimeRange(m);
    BindTimecode(m);
    BindTimecodeReport(m);  // after BindTimecode, whose option flags it takes
    BindTimecodeBits(m);
    BindVideo(m);
    BindAudio(m);
    BindAudioLayoutText(m);
    BindDescriptions(m);

    Def(m, "Initialize", &kivmediatypes::Initialize,
        "Counts one more user of the library. The package calls it once at import.");
    Def(m, "Terminate", &kivmediatypes::Terminate,
        "Counts one user less. The package calls it once when the interpreter exits.");
    Def(m, "GetStartupCount", &kivmediatypes::GetStartupCount,
        "Initialize calls minus Terminate calls; for diagnostics only.");
    PresentFunctions(m);
}
