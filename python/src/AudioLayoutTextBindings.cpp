// Audio layouts in other tools' words: FFmpeg's layout strings, WAV masks, the counterpart table, the
// named orders and beds, the broadcast downmix, and ambisonic conversions.
#include "Casters.h"
#include "Entry.h"
#include "Enums.h"

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

// Turns Python calls into calls of the library's layout functions, and their results into plain
// Python values: tuples, lists, strings, numbers or None. The casters check and convert the
// arguments first, so a lambda's body starts with C++ values. BindAudioLayoutText creates the
// exception class and keeps it in the pointer declared here, which the FFmpeg parser's lambda
// reads when it raises. That parser reports a failure with its place in the text; the functions
// whose library call returns false give None instead.
PyObject* gAudioLayoutError = nullptr;

// Copies the matrix into new Python lists of floats, so the caller may change them without
// touching library data. An empty matrix gives an empty list.
py::list Rows(const ChannelConversionMatrix& inMatrix) {
    py::list rows;
    for (const auto& row : inMatrix) {
        py::list values;
        for (const double value : row) values.append(value);
        rows.append(std::move(values));
    }
    return rows;
}

// The length goes along with the pointer because a string_view need not end in a null byte.
py::str Str(std::string_view inText) { return py::str(inText.data(), inText.size()); }

// The number of characters of UTF-8 text in its first inBytes bytes.
Py_ssize_t Characters(const std::string& inText, std::size_t inBytes) {
    Py_ssize_t count = 0;
    // The second bound ends the count at the end of the text when inBytes goes past it.
    for (std::size_t i = 0; i < inBytes && i < inText.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character, so only the other bytes are counted.
        // The text "é+" is the bytes C3 A9 2B: C3 and 2B count, A9 does not, which gives 2. When
        // the cut falls inside a character, its first byte has been seen and it counts as one.
        if ((static_cast<unsigned char>(inText[i]) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

// Each helper object is made before the function that uses it: the exception before the parser,
// and each named tuple type before the lambda that captures it. Default arguments become Python
// objects during these calls, so the casters for their types must be visible here.
void BindAudioLayoutText(py::module_& m) {
    // These keys are the same four that the parser's lambda fills when it raises; change both
    // places together.
    py::dict defaults;
    defaults["code"] = 0;
    defaults["offset"] = 0;
    defaults["length"] = 0;
    defaults["text"] = py::str("");
    gAudioLayoutError = DefineException(
        m, "AudioLayoutError",
        "parse_ffmpeg_channel_layout refused the text. str(error) is the reason; code is the AudioLayoutError "
        "value of C++; offset and length are the place in the text, in characters; text is the text. A ValueError.",
        PyExc_ValueError, defaults);

    m.def("parse_ffmpeg_channel_layout",
          [](const UTF8Text& inText) -> py::tuple {
              const AudioLayoutParseResult result = ParseFFmpegChannelLayout(inText.value);
              if (!result) {
                  py::dict attributes;
                  attributes["code"] = static_cast<int>(result.mError);
                  // The parser's positions count UTF-8 bytes, while Python indexes a str by
                  // character, so both ends of the span are converted.
                  const Py_ssize_t offset = Characters(inText.value, result.mOffset);
                  attributes["offset"] = offset;
                  // The length is the difference between two counts from the start of the text.
                  // With "é+XX" and an error at byte 3 of length 2, the offset is 2, the count up
                  // to byte 5 is 4, and the length becomes 2.
                  attributes["length"] = Characters(inText.value, result.mOffset + result.mLength) - offset;
                  attributes["text"] = Str(inText.value);
                  // This call does not return, so the code after the block sees only a successful
                  // result.
                  RaiseWithAttributes(gAudioLayoutError, Str(AudioLayoutErrorName(result.mError)), attributes);
              }
              // The count is checked before the result is expanded into one entry per channel, so
              // a short text naming a huge count does not build a huge tuple. Exactly 65536 still
              // passes. This is a plain ValueError without code or offset; a handler for
              // ValueError catches it and AudioLayoutError alike.
              if (result.mChannelCount > 65536) throw py::value_error("more than 65536 channels");
              return py::make_tuple(ToTuple(AudioLayoutParseResultToLayout(result)), result.mAmbisonicOrder);
          },
          py::arg("text"),
          "Reads FFmpeg's layout words (\"5.1(side)\", \"FL+FR+LFE\", \"0x3f\", \"ambisonic 1+stereo\") into "
          "(layout, ambisonic_order); ambisonic_order is -1 without ambisonic channels. Raises AudioLayoutError.");
    // The default order of -1 is the value the parser returns for a layout without ambisonic
    // channels, so its (layout, ambisonic_order) pair can be passed back as it is.
    m.def("ffmpeg_channel_layout_description",
          [](const Layout& inLayout, Int<std::int32_t> inAmbisonicOrder, bool inImmersiveNames) {
              return FFmpegChannelLayoutDescription(inLayout.value, inAmbisonicOrder,
                                                    inImmersiveNames ? kFFmpegDescribe_ImmersiveNames : 0);
          },
          py::arg("layout"), py::arg("ambisonic_order") = Int<std::int32_t>{-1}, py::arg("immersive_names") = false,
          "The layout as av_channel_layout_describe writes it (\"5.1\", \"2 channels (FR+FL)\"); \"\" when a "
          "label has no FFmpeg channel. immersive_names writes 5.1.2, 7.1.4, … as newer FFmpeg does.");
    // The bool tells whether there is a mask, not the mask's value. Both outcomes are wrapped as a
    // Python object, since one return type has to carry an int or None.
    m.def("channel_layout_to_wave_mask",
          [](const Layout& inLayout) -> Returns<"int | None"> {
              std::uint32_t mask = 0;
              if (!ChannelLayoutToWaveMask(inLayout.value, mask)) return {py::none()};
              return {py::int_(mask)};
          },
          py::arg("layout"), "The WAVEFORMATEXTENSIBLE channel mask, or None when the channels are not in mask order.");
    // A negative mask or count, or one above 32 bits, raises OverflowError in the caster before
    // this body runs.
    m.def("wave_mask_to_channel_layout",
          [](Int<std::uint32_t> inMask, Int<std::uint32_t> inCount) -> Returns<"Layout | None"> {
              AudioChannelLayout layout;
              if (!WaveMaskToChannelLayout(inMask, inCount, layout)) return {py::none()};
              return {ToTuple(layout)};
          },
          py::arg("mask"), py::arg("channel_count"),
          "The mask's channels in bit order, then discrete channels up to channel_count; None for bits above 17.");

    py::object counterparts = DefineNamedTuple(
        m, "AudioChannelLabelCounterparts",
        py::make_tuple("label", "ffmpeg_channel", "ffmpeg_name", "gstreamer_position", "wave_mask_bit",
                       "core_audio_label", "bs2051"),
        "A label's counterparts: FFmpeg's channel id and name, GStreamer's position, the WAV mask bit, the Core "
        "Audio label and the BS.2051 loudspeaker label (-1, \"\" or 0 where there is none).");
    // The capture is a copy of the py::object, which holds its own reference to the tuple type
    // after the local variable is gone.
    m.def("audio_channel_label_counterpart_table",
          [counterparts] {
              return RowsTuple(AudioChannelLabelCounterpartTable(), [&](const AudioChannelLabelCounterparts& r) {
                  // The values are passed by position, so they must keep the order of the field
                  // names given to DefineNamedTuple above.
                  return counterparts(EnumObject(r.mLabel), r.mFFmpegChannel, py::str(r.mFFmpegName), r.mGStreamerPosition,
                                      r.mWaveMaskBit, r.mCoreAudioLabel, py::str(r.mBS2051));
              });
          },
          "Every label's counterparts in other tools, in label table order.");

    py::object layoutName = DefineNamedTuple(m, "AudioLayoutName",
                                             py::make_tuple("name", "description", "bs2051_system", "layout"),
                                             "A named channel order or bed and its labels.");
    m.def("audio_layout_names",
          [layoutName] {
              return RowsTuple(AudioLayoutNames(), [&](const AudioLayoutName& n) {
                  // A table entry holds a pointer to its labels and a count; the range is copied
                  // into the layout type that ToTuple takes.
                  const AudioChannelLayout layout(n.mLabels, n.mLabels + n.mChannelCount);
                  return layoutName(Str(n.mName), Str(n.mDescription), Str(n.mBS2051System), ToTuple(layout));
              });
          },
          "Every named order and bed (5.1-film, 7.1.4-dolby, 4+7+0, …) with its labels.");
    m.def("find_audio_layout_by_name",
          [](const UTF8Text& inName) -> Returns<"Layout | None"> {
              AudioChannelLayout layout;
              if (!FindAudioLayoutByName(inName.value, layout)) return {py::none()};
              return {ToTuple(layout)};
          },
          py::arg("name"), "The layout of a named order or bed (any case), or None.");
    m.def("bs2051_system_of_layout", [](const Layout& inLayout) { return Str(BS2051SystemOfLayout(inLayout.value)); },
          py::arg("layout"), "The ITU-R BS.2051 system (\"4+7+0\") with the layout's labels in any order, or \"\".");

    // The centre and surround defaults are read from DownmixOptions, so a change there reaches
    // Python. The defaults for lfe_level and normalize are written out below and do not follow the
    // struct.
    m.def("compute_downmix_matrix",
          [](const Layout& inSource, const Layout& inDestination, double inCenter, double inSurround, double inLFE,
             bool inNormalize) {
              DownmixOptions options;
              options.mCenterLevel = inCenter;
              options.mSurroundLevel = inSurround;
              options.mLFELevel = inLFE;
              options.mNormalize = inNormalize;
              ChannelConversionMatrix matrix;
              ComputeDownmixMatrix(inSource.value, inDestination.value, options, matrix);
              return Rows(matrix);
          },
          py::arg("source"), py::arg("destination"), py::arg("center_level") = DownmixOptions{}.mCenterLevel,
          py::arg("surround_level") = DownmixOptions{}.mSurroundLevel, py::arg("lfe_level") = 0.0,
          py::arg("normalize") = false,
          "The ITU-R BS.775 downmix matrix, a list of rows: centre and surrounds at -3 dB, LFE at lfe_level; "
          "normalize scales it so that no output can clip.");

    // Ambisonics: the orderings and normalizations as int constants.
    m.attr("AMBISONIC_ORDERING_ACN") = static_cast<int>(kAmbisonicOrdering_ACN);
    m.attr("AMBISONIC_ORDERING_FUMA") = static_cast<int>(kAmbisonicOrdering_FuMa);
    m.attr("AMBISONIC_NORMALIZATION_SN3D") = static_cast<int>(kAmbisonicNormalization_SN3D);
    m.attr("AMBISONIC_NORMALIZATION_N3D") = static_cast<int>(kAmbisonicNormalization_N3D);
    m.attr("AMBISONIC_NORMALIZATION_FUMA") = static_cast<int>(kAmbisonicNormalization_FuMa);
    // The two ambisonic enumerations have no caster in Casters.h, so their values arrive as 32-bit
    // ints and are cast to the enumeration types in the body.
    m.def("compute_ambisonic_conversion_matrix",
          [](Int<std::int32_t> inOrder, Int<std::int32_t> inFromOrdering, Int<std::int32_t> inFromNormalization,
             Int<std::int32_t> inToOrdering, Int<std::int32_t> inToNormalization) -> Returns<"list[list[float]] | None"> {
              ChannelConversionMatrix matrix;
              const AmbisonicFormat from = {static_cast<AmbisonicOrdering>(inFromOrdering.value),
                                            static_cast<AmbisonicNormalization>(inFromNormalization.value)};
              const AmbisonicFormat to = {static_cast<AmbisonicOrdering>(inToOrdering.value),
                                          static_cast<AmbisonicNormalization>(inToNormalization.value)};
              if (!ComputeAmbisonicConversionMatrix(inOrder, from, to, matrix)) return {py::none()};
              return {Rows(matrix)};
          },
          py::arg("order"), py::arg("from_ordering"), py::arg("from_normalization"), py::arg("to_ordering"),
          py::arg("to_normalization"),
          "The matrix converting ambisonics of an order 0 to 3 between orderings (AMBISONIC_ORDERING_ACN, _FUMA) "
          "and normalizations (AMBISONIC_NORMALIZATION_SN3D, _N3D, _FUMA); None for another order.");
    // Full ambisonics of order n has (n + 1) squared channels: order 1 has the four named in the
    // help text, and order 2 has nine, so five follow them.
    m.def("create_ambisonic_channel_layout",
          [](Int<std::int32_t> inOrder, Int<std::int32_t> inOrdering) {
              return ToTuple(CreateAmbisonicChannelLayout(inOrder, static_cast<AmbisonicOrdering>(inOrdering.value)));
          },
          py::arg("order"), py::arg("ordering"), "W Y Z X (ACN) or W X Y Z (FuMa), then discrete channels.");
}

}  // namespace kivmt_py
