// Descriptions: the localized texts of every family's values, and a localizer written in Python.
#include "Casters.h"
#include "Entry.h"
#include "Enums.h"

#include <kivcore/Localizer.h>

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

// Binds the library's description functions to Python and lets a Python callable supply their
// text. Installing stores the callable in one process-wide PythonLocalizer and hands that object
// to the library, which then asks it for the text of each key. The callable is shared between the
// install and remove functions and the lookups, and the GIL guards it. The remaining functions are
// thin wrappers that convert arguments and return the library's text or its lists of keys.
constexpr EnumMember kFieldTypes[] = {
    KIVMT_PY_NAMED(kFieldType_Invalid),    KIVMT_PY_NAMED(kFieldType_NoFields),
    KIVMT_PY_NAMED(kFieldType_UpperFirst), KIVMT_PY_NAMED(kFieldType_LowerFirst),
    KIVMT_PY_NAMED(kFieldType_UnknownDominance), KIVMT_PY_NAMED(kFieldType_Any),
};

// The process localizer while a Python callable is installed. There is one such object for the life
// of the process (never destroyed, so no Python reference is released after the interpreter has
// gone); installing another callable swaps the callable, not the object, so a description running on
// another thread never sees its localizer destroyed under it.
class PythonLocalizer final : public kivcore::config::Localizer {
public:
    kivcore::UTF16String GetLocalizedString(const char* inKey) const override {
        // Taken before the callable is read, because a lookup may come from a thread that does not
        // hold the GIL, and copying or calling a Python object without it corrupts reference
        // counts. Acquiring it again on a thread that already holds it is allowed.
        py::gil_scoped_acquire gil;
        py::object callable = mCallable;  // a reference of our own while it runs
        // Empty when a lookup reached this object just as another thread removed the callable; the
        // English text is the answer then too.
        if (!callable) return kivcore::config::DefaultTextOfKey(inKey);
        py::object text = callable(py::str(inKey));
        // None means the callable has no text for this key, so it may translate only some keys.
        if (text.is_none()) return kivcore::config::DefaultTextOfKey(inKey);
        // Checked rather than converted with str(), so a callable returning bytes or a number
        // fails with TypeError instead of showing its repr as a description. Subclasses of str
        // pass.
        if (!PyUnicode_Check(text.ptr())) {
            throw py::type_error("a localizer returns a str or None, not " + std::string(Py_TYPE(text.ptr())->tp_name));
        }
        return ToUTF16(text);
    }

    // Empty while no callable is installed. Read and written only with the GIL held.
    py::object mCallable;
};

// The object is created by the first call, even one that only removes a localizer. C++ runs the
// static's initialization once.
PythonLocalizer& GetPythonLocalizer() {
    static PythonLocalizer* localizer = new PythonLocalizer;
    return *localizer;
}

}  // namespace

// Must run before PresentFunctions, which wraps only the functions already in the module.
void BindDescriptions(py::module_& m) {
    // Also fills EnumClass<FieldType>, from which EnumObject finds the member of a value.
    // kFieldType_UpperFirst becomes FIELD_TYPE_UPPER_FIRST in the class and the module, with the
    // alias FieldType.UPPER_FIRST.
    DefineIntEnum<EnumClass<FieldType>>(m, "FieldType", "The field order of interlaced video.", kFieldTypes);

    m.def("install_localizer",
          [](py::object inCallable) {
              PythonLocalizer& localizer = GetPythonLocalizer();
              if (inCallable.is_none()) {
                  // Uninstalled before the callable is dropped, so that new lookups stop coming
                  // here before it is emptied.
                  kivcore::config::Localizer::Install(nullptr);
                  localizer.mCallable = py::object();
                  return;
              }
              // Checked before anything changes, so a refused argument leaves the previous
              // localizer in force.
              if (!PyCallable_Check(inCallable.ptr())) throw py::type_error("a localizer is a callable from key to text");
              // Stored before Install, so the first lookup through the object already finds it.
              // Replacing a callable only swaps this member, and Install then gets the same
              // pointer again.
              localizer.mCallable = std::move(inCallable);
              kivcore::config::Localizer::Install(&localizer);
          },
          py::arg("localizer"),
          "Installs a callable from key (\"$$$/kivmediatypes/<group>/<key>=<English>\") to text; returning None "
          "keeps the English. None restores the built-in localizer. Exceptions it raises reach the caller of the "
          "description.");
    m.def("remove_localizer",
          [] {
              // The same order as install_localizer(None). Calling it with nothing installed is
              // harmless.
              kivcore::config::Localizer::Install(nullptr);
              GetPythonLocalizer().mCallable = py::object();
          },
          "Restores the built-in localizer, which answers the English text of every key.");
    Def(m, "DefaultTextOfKey",
        [](const Text& inKey) {
            const kivcore::UTF8String key = kivcore::utility::UTF16to8(inKey.value);
            // c_str() passes a NUL-terminated string, so a key with an inner NUL would be silently
            // cut there.
            if (key.find('\0') != kivcore::UTF8String::npos) throw py::value_error("a key holds no NUL character");
            return kivcore::config::DefaultTextOfKey(key.c_str());
        },
        py::arg("key"), "The built-in text of a key: the text after its first \"=\".");

    Def(m, "FieldTypeDescription", &FieldTypeDescription, py::arg("field_type"), "\"Upper Field First\", …");
    Def(m, "RenderQualityDescription", &RenderQualityDescription, py::arg("quality"), "\"Draft\" … \"Max\".");
    Def(m, "TimeDisplayDescription", &TimeDisplayDescription, py::arg("mode"), "\"29.97 fps Drop-Frame Timecode\", …");
    Def(m, "FrameRateDescription", &FrameRateDescription, py::arg("rate"), "\"29.97fps\", \"48000Hz\".");
    Def(m, "PixelAspectRatioDescription", &PixelAspectRatioDescription, py::arg("ratio"),
        "The standard the ratio equals, with its text: \"D1/DV NTSC (0.9091)\".");
    Def(m, "PixelFormatDescription", &PixelFormatDescription, py::arg("format"), "\"BGRA 4444 8u\", …");
    Def(m, "VideoFrameSizeDescription",
        [](const py::sequence& inRect, const PixelAspectRatio& inRatio) {
            // Any sequence of four is accepted, a list as well as a tuple; the length is checked
            // before the items are indexed.
            if (py::len(inRect) != 4) throw py::value_error("a rectangle is a tuple (left, top, width, height)");
            // The last two numbers are a width and a height, not a right and a bottom edge: (0, 0,
            // 1920, 1080) is a full 1920 by 1080 frame.
            const kivcore::geom::RectT<int> rect(
                CastItem<Int<int>>(inRect[0], "an int"), CastItem<Int<int>>(inRect[1], "an int"),
                CastItem<Int<int>>(inRect[2], "an int"), CastItem<Int<int>>(inRect[3], "an int"));
            return VideoFrameSizeDescription(rect, inRatio);
        },
        py::arg("rect"), py::arg("ratio"), "\"1920w 1080h (1.0)\".");
    Def(m, "AudioChannelLabelDescription", &AudioChannelLabelDescription, py::arg("label"), py::arg("mnemonic"),
        "\"Left\", or with mnemonic \"&Left\".");
    Def(m, "AudioChannelLabelAbbreviations", &AudioChannelLabelAbbreviations, py::arg("label"),
        "The localized abbreviation: \"L\", \"LFE\".");
    Def(m, "AudioChannelLabelAbbreviationsUnlocalized", &AudioChannelLabelAbbreviationsUnlocalized, py::arg("label"),
        "The fixed abbreviation.");
    // Layout is the binding's wrapper, so the lambda hands its inner value to the library.
    Def(m, "AudioChannelLayoutDescription", [](const Layout& l) { return AudioChannelLayoutDescription(l.value); },
        py::arg("layout"), "\"Stereo\", \"5.1 (L, R, C, LFE, Ls, Rs)\", …");
    Def(m, "AudioChannelLayoutDescriptionUnlocalized",
        [](const Layout& l) { return AudioChannelLayoutDescriptionUnlocalized(l.value); }, py::arg("layout"),
        "\"L,R,\" for stereo.");
    Def(m, "AudioChannelConfigurationDescription",
        [](const py::iterable& configuration) {
            // Streams keep the order of iteration, and a generator works too, being read once. An
            // item that is not a layout stops the loop before anything is described.
            AudioChannelConfiguration streams;
            for (const py::handle layout : configuration) streams.push_back(CastItem<Layout>(layout, "a channel layout").value);
            return AudioChannelConfigurationDescription(streams);
        },
        py::arg("configuration"), "Several streams: \"2 x Stereo\", \"Stereo + Mono\", …");
    Def(m, "TimecodeFormatDescription",
        [](const TimecodeFormat& inFormat) { return TimecodeFormatDescription(inFormat); }, py::arg("format"),
        "\"119.88 fps Drop-Frame Timecode\", \"120 fps Timecode\", that of the mode for a mode's format; \"\" for an "
        "unusable format.");
    Def(m, "AllDescriptionKeys",
        [] {
            const auto keys = AllDescriptionKeys();
            // Sized first and filled by position, since a tuple cannot grow. A new one is built on
            // each call.
            py::tuple all(keys.size());
            for (std::size_t i = 0; i < keys.size(); ++i) all[i] = py::str(keys[i]);
            return all;
        },
        "The localization keys of the descriptions, each once.");
    Def(m, "AllLocalizationKeys",
        [] {
            const auto keys = AllLocalizationKeys();
            py::tuple all(keys.size());
            for (std::size_t i = 0; i < keys.size(); ++i) all[i] = py::str(keys[i]);
            return all;
        },
        "Every localization key of the library, each once: those of all_description_keys(), then those of the "
        "rate parser's reasons, the timecode formats' names and the strict timecode parser's reasons.");
}

}  // namespace kivmt_py
