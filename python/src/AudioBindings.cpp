// Audio: channel labels, the layout catalogue, matching and remapping, conversion matrices,
// AudioFormat and ChannelMap.
#include "Casters.h"
#include "Entry.h"
#include "Enums.h"

#include <string>

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

// Publishes the audio part of the media types library to Python: BindAudio adds the label enum and
// layout functions to the module, then AudioFormat, then ChannelMap. The bound lambdas unwrap
// Python arguments, call the C++ function of like purpose and turn the result into tuples, lists
// or None. The two classes differ in kind: AudioFormat offers no way to change it and can be
// hashed, while ChannelMap is edited in place. The small text helpers at the top serve the reprs
// of both.
constexpr EnumMember kLabels[] = {
    KIVMT_PY_NAMED(kAudioChannelLabel_Discrete),          KIVMT_PY_NAMED(kAudioChannelLabel_FrontLeft),
    KIVMT_PY_NAMED(kAudioChannelLabel_FrontRight),        KIVMT_PY_NAMED(kAudioChannelLabel_FrontCenter),
    KIVMT_PY_NAMED(kAudioChannelLabel_LowFrequency),      KIVMT_PY_NAMED(kAudioChannelLabel_BackLeft),
    KIVMT_PY_NAMED(kAudioChannelLabel_BackRight),         KIVMT_PY_NAMED(kAudioChannelLabel_BackCenter),
    KIVMT_PY_NAMED(kAudioChannelLabel_FrontLeftOfCenter), KIVMT_PY_NAMED(kAudioChannelLabel_FrontRightOfCenter),
    KIVMT_PY_NAMED(kAudioChannelLabel_SideLeft),          KIVMT_PY_NAMED(kAudioChannelLabel_SideRight),
    KIVMT_PY_NAMED(kAudioChannelLabel_TopCenter),         KIVMT_PY_NAMED(kAudioChannelLabel_TopFrontLeft),
    KIVMT_PY_NAMED(kAudioChannelLabel_TopFrontRight),     KIVMT_PY_NAMED(kAudioChannelLabel_TopFrontCenter),
    KIVMT_PY_NAMED(kAudioChannelLabel_TopBackLeft),       KIVMT_PY_NAMED(kAudioChannelLabel_TopBackRight),
    KIVMT_PY_NAMED(kAudioChannelLabel_TopBackCenter),     KIVMT_PY_NAMED(kAudioChannelLabel_FrontLeftWide),
    KIVMT_PY_NAMED(kAudioChannelLabel_FrontRightWide),    KIVMT_PY_NAMED(kAudioChannelLabel_LeftHeight),
    KIVMT_PY_NAMED(kAudioChannelLabel_RightHeight),       KIVMT_PY_NAMED(kAudioChannelLabel_RearSurroundLeft),
    KIVMT_PY_NAMED(kAudioChannelLabel_RearSurroundRight), KIVMT_PY_NAMED(kAudioChannelLabel_LFE2),
    KIVMT_PY_NAMED(kAudioChannelLabel_LeftTotal),         KIVMT_PY_NAMED(kAudioChannelLabel_RightTotal),
    KIVMT_PY_NAMED(kAudioChannelLabel_AmbisonicsW),       KIVMT_PY_NAMED(kAudioChannelLabel_AmbisonicsX),
    KIVMT_PY_NAMED(kAudioChannelLabel_AmbisonicsY),       KIVMT_PY_NAMED(kAudioChannelLabel_AmbisonicsZ),
    KIVMT_PY_NAMED(kAudioChannelLabel_BottomFrontLeft),   KIVMT_PY_NAMED(kAudioChannelLabel_BottomFrontCenter),
    KIVMT_PY_NAMED(kAudioChannelLabel_BottomFrontRight),  KIVMT_PY_NAMED(kAudioChannelLabel_ProximityLeft),
    KIVMT_PY_NAMED(kAudioChannelLabel_ProximityRight),
};
constexpr EnumMember kSampleTypes[] = {
    KIVMT_PY_NAMED(kAudioSampleType_8Bit), KIVMT_PY_NAMED(kAudioSampleType_16Bit),
    KIVMT_PY_NAMED(kAudioSampleType_24Bit), KIVMT_PY_NAMED(kAudioSampleType_32Bit),
};

// Builds new Python lists, one inner list per matrix row in the same order, so a caller may edit
// the result without touching C++ data. An empty matrix gives an empty list.
py::list ToRows(const ChannelConversionMatrix& inMatrix) {
    py::list rows;
    for (const auto& row : inMatrix) {
        py::list values;
        for (const double value : row) values.append(value);
        // The move hands the list's reference over; values is not used again in this round.
        rows.append(std::move(values));
    }
    return rows;
}

py::list ToList(const ChannelIndexList& inList) {
    py::list values;
    for (const std::uint64_t value : inList) values.append(value);
    return values;
}

// The text of a value for a repr: the member's constant name, or the number.
template <typename E>
std::string EnumRepr(E inValue) {
    py::object object = EnumObject(inValue);
    // The exact check matters: an enum member that derives from int would pass a plain integer
    // check and be printed as a number. Here only a real int, which has no name to read, takes
    // this path.
    if (PyLong_CheckExact(object.ptr())) return std::string(py::str(object));
    return std::string(py::str(object.attr("name")));
}

// Spells a layout as Python writes a tuple, taking each channel's text from EnumRepr. AudioFormat
// and ChannelMap both use it in their reprs.
std::string LayoutRepr(const AudioChannelLayout& inLayout) {
    std::string text = "(";
    for (std::size_t i = 0; i < inLayout.size(); ++i) {
        if (i != 0) text += ", ";
        text += EnumRepr(inLayout[i].mChannelLabel);
    }
    // A tuple of one needs the trailing comma, or Python would read the text as a bracketed value:
    // one label gives "(X,)", two give "(X, Y)" and none gives "()".
    return text + (inLayout.size() == 1 ? ",)" : ")");
}

void BindLabelsAndLayouts(py::module_& m) {
    DefineIntEnum<EnumClass<AudioChannelLabel>>(
        m, "AudioChannelLabel", "The position or role of one audio channel; 0 is a discrete channel.", kLabels);
    // The named tuple class is created once here and captured by value below, so the function
    // holds its own reference to it after this binding call returns.
    py::object labelName = DefineNamedTuple(m, "AudioChannelLabelName", py::make_tuple("abbreviation", "label"),
                                            "A label and its abbreviation (unlocalized, case-sensitive).");
    Def(m, "AudioChannelLabelNames",
        [labelName] {
            // The rows are built again on each call, from the library's own table and in its
            // order.
            return RowsTuple(AudioChannelLabelNames(), [&](const AudioChannelLabelName& n) {
                // The length is passed along with the pointer, so the abbreviation needs no
                // terminating zero.
                return labelName(py::str(n.mAbbreviation.data(), n.mAbbreviation.size()), EnumObject(n.mLabel));
            });
        },
        "Every label in table order as AudioChannelLabelName(abbreviation, label): (\"*\", AUDIO_CHANNEL_LABEL_DISCRETE), "
        "(\"L\", …), ….");

    Def(m, "LeftRightPair", &LeftRightPair, py::arg("label"), "The mirror label across the left/right axis.");
    Def(m, "FrontBackPair", &FrontBackPair, py::arg("label"), "The front/back partner, or discrete.");
    Def(m, "TopBottomPair", &TopBottomPair, py::arg("label"), "The top/bottom partner, or discrete.");
    Def(m, "TopMiddlePair", &TopMiddlePair, py::arg("label"), "The top/ear-level partner, or discrete.");
    Def(m, "BottomMiddlePair", &BottomMiddlePair, py::arg("label"), "The bottom/ear-level partner, or discrete.");
    Def(m, "IsStereoPair", &IsStereoPair, py::arg("first"), py::arg("second"),
        "True when neither label is discrete and they mirror each other left/right.");
    // In this and the following wrappers Layout is the Python-facing argument type, and its value
    // member is the layout that the C++ function takes.
    Def(m, "HasChannelLabel", [](const Layout& l, AudioChannelLabel label) { return HasChannelLabel(l.value, label); },
        py::arg("layout"), py::arg("label"), "True when some channel carries the label.");
    Def(m, "HasChannelLabeling", [](const Layout& l) { return HasChannelLabeling(l.value); }, py::arg("layout"),
        "True when some channel is not discrete.");
    Def(m, "HasLFEChannel", [](const Layout& l) { return HasLFEChannel(l.value); }, py::arg("layout"),
        "True when some channel is LFE (LFE2 alone does not count).");
    Def(m, "GetChannelCount",
        [](const py::iterable& configuration) {
            // Takes any iterable, not just a list, and copies the layouts into a C++ configuration
            // first. A generator passed here is therefore used up by the call.
            AudioChannelConfiguration streams;
            for (const py::handle layout : configuration) streams.push_back(CastItem<Layout>(layout, "a channel layout").value);
            return GetChannelCount(streams);
        },
        py::arg("configuration"), "The number of channels of all streams (layouts) together.");

    // Makes one Python function per catalogue row, under the row's own name, so a layout added to
    // that table appears in the module without a change here.
    for (const AudioChannelLayoutName& row : AudioChannelLayoutNames()) {
        const std::string doc = "The layout " + std::string(row.mLabels) + " (\"*\" is a discrete channel).";
        // The creator is copied into the lambda, so the finished function does not depend on the
        // loop variable. Each call runs it anew and wraps the fresh layout.
        Def(m, std::string(row.mName).c_str(), [create = row.mCreate] { return Layout{create()}; }, doc.c_str());
    }
    // The count is signed here, which lets a negative number through to the library function; the
    // function bound next takes an unsigned one.
    Def(m, "CreateMultichannelLayout", [](Int<std::int32_t> n) { return Layout{CreateMultichannelLayout(n)}; },
        py::arg("count"), "count discrete channels; a negative count gives an empty layout.");
    Def(m, "CreateMultichannelLayoutWithDefaultLabels",
        [](Int<std::uint64_t> n) { return Layout{CreateMultichannelLayoutWithDefaultLabels(n)}; }, py::arg("count"),
        "A named layout for 1, 2, 4, 6 and 8 channels, else discrete channels.");

    Def(m, "ContainsSameChannelsIgnoreOrder",
        [](const Layout& a, const Layout& b) { return ContainsSameChannelsIgnoreOrder(a.value, b.value); },
        py::arg("first"), py::arg("second"), "True when the layouts hold the same labels, each as often, in any order.");
    Def(m, "RemapChannelOrdering",
        [](const Layout& source, const Layout& destination) -> Returns<"list[int] | None"> {
            ChannelIndexList mapping;
            // The C++ function reports failure by its result and fills an output argument. Python
            // gets both in one value, so a mapping left behind by a failed call is dropped and
            // None is returned. Callers should test for None, since an empty list is also false in
            // Python.
            if (!RemapChannelOrdering(source.value, destination.value, mapping)) return {py::none()};
            return {ToList(mapping)};
        },
        py::arg("source"), py::arg("destination"),
        "For every destination channel j the source channel it takes, or None when some has no source.");
    Def(m, "ReplaceDiscreteLabelsWithDestinationLayoutLabels",
        [](const Layout& source, const Layout& destination) -> Returns<"tuple[AudioChannelLabel | int, ...] | None"> {
            AudioChannelLayout layout;
            // Same pattern as RemapChannelOrdering, but the result is a tuple. The new labels go
            // into a separate local layout, and the source argument is const, so the caller's
            // layout stays as it was.
            if (!ReplaceDiscreteLabelsWithDestinationLayoutLabels(source.value, destination.value, layout)) {
                return {py::none()};
            }
            return {ToTuple(layout)};
        },
        py::arg("source"), py::arg("destination"),
        "The source with its discrete channels given the destination's missing labels; None when none was written.");
    Def(m, "ComputeChannelConversionMatrix",
        [](const Layout& source, const Layout& destination) {
            // Starts empty and is filled by the library, then copied out row by row. Rows stand
            // for destinations, so a matrix from six channels to two is read as two rows of six
            // numbers.
            ChannelConversionMatrix matrix;
            ComputeChannelConversionMatrix(source.value, destination.value, matrix);
            return ToRows(matrix);
        },
        py::arg("source"), py::arg("destination"),
        "The mixing matrix, a list of rows: row j holds the share of each source channel in destination channel j.");
    Def(m, "CreateIdentityChannelConversionMatrix",
        [](Int<std::uint64_t> sources, Int<std::uint64_t> destinations) {
            ChannelConversionMatrix matrix;
            // Sources come before destinations in the arguments, though the destinations are the
            // outer dimension of the result. Two sources and three destinations give three rows of
            // two.
            CreateIdentityChannelConversionMatrix(sources, destinations, matrix);
            return ToRows(matrix);
        },
        py::arg("source_count"), py::arg("destination_count"),
        "destination_count rows of source_count coefficients, 1.0 on the diagonal.");
}

// Defines the sample type enum first, then the class that uses it, then the free function and the
// two comparers that work on whole formats.
void BindAudioFormat(py::module_& m) {
    DefineIntEnum<EnumClass<AudioSampleType>>(m, "AudioSampleType", "The type of one channel sample.", kSampleTypes);
    Constant(m, "kAudioSampleRate_Invalid", py::int_(kAudioSampleRate_Invalid));

    // Shared by the constructor and by unpickling, so both build a format in the same way: a
    // default one, then the three setters.
    const auto make = [](Int<int> rate, AudioSampleType type, const Layout& layout) {
        AudioFormat format;
        format.SetSampleRate(rate);
        format.SetSampleType(type);
        format.SetChannelLayout(layout.value);
        return format;
    };

    // No setter is bound and the properties are read-only. Keep it so: the class has a hash, and a
    // format changed while it is a dictionary key could no longer be found.
    py::class_<AudioFormat> type(m, "AudioFormat",
                                 "An audio stream's sample rate, sample type and channel layout. Immutable: "
                                 "replace() gives a changed copy.");
    // pybind11 turns default values into Python objects while the constructor is being bound, so
    // the conversions for the enum and the layout must already work at this point. Called without
    // arguments, the constructor gives rate 0, the sample type with value 0 and a default Layout.
    type.def(py::init(make), py::arg("sample_rate") = Int<int>{0},
             py::arg("sample_type") = static_cast<AudioSampleType>(0), py::arg("channel_layout") = Layout{})
        .def_static("create_default_audio_format",
                    [](Int<unsigned> count, Int<unsigned> rate) { return AudioFormat::CreateDefaultAudioFormat(count, rate); },
                    py::arg("channel_count"), py::arg("sample_rate"),
                    "32-bit samples at the rate with the default layout of the count (2 stereo, 6 5.1).")
        .def_static("create_audio_format",
                    [](const Layout& layout, Int<unsigned> rate) { return AudioFormat::CreateAudioFormat(layout.value, rate); },
                    py::arg("channel_layout"), py::arg("sample_rate"), "32-bit samples at the rate with the layout.")
        .def_property_readonly("sample_rate", Method(&AudioFormat::GetSampleRate))
        .def_property_readonly("sample_type", Method(&AudioFormat::GetSampleType))
        .def_property_readonly("channel_layout", [](const AudioFormat& f) { return ToTuple(f.GetChannelLayout()); })
        .def_property_readonly("channel_count", Method(&AudioFormat::GetChannelCount))
        .def("get_sample_rate", Method(&AudioFormat::GetSampleRate))
        .def("get_sample_type", Method(&AudioFormat::GetSampleType))
        .def("get_channel_layout", [](const AudioFormat& f) { return ToTuple(f.GetChannelLayout()); })
        .def("get_channel_count", Method(&AudioFormat::GetChannelCount))
        .def("get_channel_description",
             [](const AudioFormat& f, Int<std::uint64_t> i) { return f.GetChannelDescription(i).mChannelLabel; },
             py::arg("index"), "The label of channel index; discrete beyond the channel count.")
        .def("get_channel_index",
             [](const AudioFormat& f, AudioChannelLabel label) { return f.GetChannelIndex({label}); }, py::arg("label"),
             "The first channel with the label, or the channel count when there is none.")
        .def("get_sample_alignment", Method(&AudioFormat::GetSampleAlignment), "Bytes per sample frame.")
        .def("replace",
             [](const AudioFormat& f, const py::object& rate, const py::object& sampleType, const py::object& layout) {
                 // Changes are made to a copy, and None means that the field keeps its value. If a
                 // conversion throws halfway, the half-changed copy is lost and the original is
                 // untouched.
                 AudioFormat copy(f);
                 if (!rate.is_none()) copy.SetSampleRate(CastItem<Int<int>>(rate, "an int sample rate"));
                 if (!sampleType.is_none()) copy.SetSampleType(CastItem<AudioSampleType>(sampleType, "an AudioSampleType"));
                 if (!layout.is_none()) copy.SetChannelLayout(CastItem<Layout>(layout, "a channel layout").value);
                 return copy;
             },
             py::kw_only(), py::arg("sample_rate") = py::none(), py::arg("sample_type") = py::none(),
             py::arg("channel_layout") = py::none(), "A copy with the given fields changed.")
        .def("__eq__", [](const AudioFormat& a, const AudioFormat& b) { return a == b; }, py::is_operator())
        .def("__ne__", [](const AudioFormat& a, const AudioFormat& b) { return a != b; }, py::is_operator())
        .def("__hash__",
             [](const AudioFormat& f) {
                 // Python requires equal objects to have equal hashes, so this tuple must not
                 // include anything in which two formats that operator== calls equal can differ.
                 // Extend the two together.
                 return py::hash(py::make_tuple(f.GetSampleRate(), static_cast<int>(f.GetSampleType()),
                                                ToTuple(f.GetChannelLayout())));
             })
        .def("__repr__",
             [](const AudioFormat& f) {
                 // Follows the argument order of the constructor, so the text reads like a call: a
                 // rate of 48000 begins "AudioFormat(48000, ".
                 return "AudioFormat(" + std::to_string(f.GetSampleRate()) + ", " + EnumRepr(f.GetSampleType()) + ", " +
                        LayoutRepr(f.GetChannelLayout()) + ")";
             })
        .def(py::pickle(
            [](const AudioFormat& f) {
                // The order of this state is a contract with the function below, which reads the
                // items by position. Changing it would also break pickles that have already been
                // saved.
                return py::make_tuple(f.GetSampleRate(), f.GetSampleType(), ToTuple(f.GetChannelLayout()));
            },
            [make](const py::tuple& s) {
                // Position 0 is the rate, 1 the sample type and 2 the layout, each cast back to
                // the type that make takes.
                return make(s[0].cast<Int<int>>(), s[1].cast<AudioSampleType>(), s[2].cast<Layout>());
            }));

    Def(m, "NormalizeChannelOrder",
        [](AudioFormat f) {
            // The format arrives by value, so the in-place sort works on a copy and the caller's
            // object keeps its channel order.
            NormalizeChannelOrder(f);
            return f;
        },
        py::arg("format"), "A copy with the channels sorted by label value (discrete first).");

    // The call answers a bool for "sorts before", not the negative, zero or positive number that
    // functools.cmp_to_key expects. Two formats that rank the same give False in both directions.
    py::class_<AudioFormatExactCompare>(m, "AudioFormatExactCompare",
                                        "Orders by sample rate, then layout (label by label), then sample type.")
        .def(py::init<>())
        .def("__call__", [](const AudioFormatExactCompare& c, const AudioFormat& a, const AudioFormat& b) { return c(a, b); },
             py::arg("lhs"), py::arg("rhs"), "True when lhs sorts before rhs.");
    // Coarser than the exact comparer: formats that agree in rate, channel count and sample type
    // rank the same even when their labels differ.
    py::class_<AudioFormatSimpleCompare>(m, "AudioFormatSimpleCompare",
                                         "Orders by sample rate, then channel count, then sample type.")
        .def(py::init<>())
        .def("__call__",
             [](const AudioFormatSimpleCompare& c, const AudioFormat& a, const AudioFormat& b) { return c(a, b); },
             py::arg("lhs"), py::arg("rhs"), "True when lhs sorts before rhs.");
}

// Binds a class that Python code may edit in place. It has __eq__ but no __hash__, and pybind11
// then marks it unhashable, so maps cannot serve as dictionary keys or set members.
void BindChannelMap(py::module_& m) {
    py::class_<ChannelMap> type(m, "ChannelMap",
                                "A routing table: entries pairing a channel index (-1: not assigned) with the labels "
                                "carried on it. Mutable, like the C++ class; copy.copy() copies it.");
    // pybind11 tries the constructors in the order given and takes the first whose arguments
    // convert, so the integer count is tried before the layout.
    type.def(py::init<>())
        .def(py::init([](Int<int> count) { return ChannelMap(count); }), py::arg("count"),
             "count unassigned entries holding the default label sequence.")
        .def(py::init([](const Layout& layout) { return ChannelMap(layout.value); }), py::arg("layout"),
             "One unassigned entry per channel of the layout.")
        .def_static("create_default_channel_map", [](Int<int> count) { return ChannelMap::CreateDefaultChannelMap(count); },
                    py::arg("count"), "Identity routing of the default layout of the count.")
        .def("__eq__", [](const ChannelMap& a, const ChannelMap& b) { return a == b; }, py::is_operator())
        .def("__ne__", [](const ChannelMap& a, const ChannelMap& b) { return a != b; }, py::is_operator())
        .def("__len__", Method(&ChannelMap::GetNumberOfChannels))
        .def("__getitem__",
             [](const ChannelMap& map, Int<int> entry) {
                 // A negative index is an error here and does not count from the end as in a
                 // Python list. The IndexError past the last entry also has a second use: with no
                 // __iter__ bound, a for loop calls this with 0, 1, 2 and so on until that error
                 // ends it.
                 if (entry < 0 || entry >= map.GetNumberOfChannels()) throw py::index_error("ChannelMap entry out of range");
                 return map[entry];
             },
             py::arg("entry"), "Entry entry's channel index.")
        .def("__copy__", [](const ChannelMap& map) { return ChannelMap(map); })
        .def("__deepcopy__", [](const ChannelMap& map, const py::object&) { return ChannelMap(map); }, py::arg("memo"))
        .def("__repr__",
             [](const ChannelMap& map) {
                 // The number before each colon is the entry's channel index, not its position, so
                 // an unassigned entry shows as -1. A map with two such entries reads "<ChannelMap
                 // -1: (…), -1: (…)>", and an empty one "<ChannelMap>".
                 std::string text = "<ChannelMap";
                 for (int i = 0; i < map.GetNumberOfChannels(); ++i) {
                     // The first entry is set off by a space and later ones by a comma, which
                     // leaves no stray separator when the map is empty.
                     text.append(i == 0 ? " " : ", ").append(std::to_string(map[i])).append(": ");
                     text += LayoutRepr(map.GetChannelLayout(i));
                 }
                 return text + ">";
             })
        .def("find", [](const ChannelMap& map, Int<int> index) { return map.Find(index); }, py::arg("index"),
             "The first entry with the channel index; -1 when there is none.")
        .def("get_number_of_channels", Method(&ChannelMap::GetNumberOfChannels), "The number of entries.")
        .def("get_number_of_assignments", Method(&ChannelMap::GetNumberOfAssignments),
             "For every entry whose index v is a valid entry position, the number of labels of entry v.")
        .def("get_channel_layout", [](const ChannelMap& map, Int<int> entry) { return ToTuple(map.GetChannelLayout(entry)); },
             py::arg("entry"), "The labels of an entry; empty when it is out of range.")
        .def("set_channel", [](ChannelMap& map, Int<int> entry, Int<int> index) { map.SetChannel(entry, index); },
             py::arg("entry"), py::arg("index"), "Sets an entry's channel index; nothing when it is out of range.")
        .def("set_channel_layout",
             [](ChannelMap& map, Int<int> entry, Layout layout) { map.SetChannelLayout(entry, layout.value); },
             py::arg("entry"), py::arg("layout"), "Replaces an entry's labels; nothing when it is out of range.")
        .def("add_channel", [](ChannelMap& map, Layout layout, Int<int> index) { map.AddChannel(layout.value, index); },
             py::arg("layout"), py::arg("index"), "Appends an entry with the labels on the channel index.")
        .def("get_source_channel_index_for_channel_label", Method(&ChannelMap::GetSourceChannelIndexForChannelLabel),
             py::arg("label"), "The index of the first entry holding the label; -1 when none does.")
        .def("get_source_channel_index_for_channel_label_index",
             [](const ChannelMap& map, Int<int> i) { return map.GetSourceChannelIndexForChannelLabelIndex(i); },
             py::arg("label_index"), "The same for a position of the default label sequence; -2 outside 0 to 35.")
        .def("set_device_channel_index_for_channel_label",
             [](ChannelMap& map, AudioChannelLabel label, Int<int> index) {
                 map.SetDeviceChannelIndexForChannelLabel(label, index);
             },
             py::arg("label"), py::arg("index"), "Moves the label to the channel index (a negative index unroutes it).");
}

}  // namespace

// The entry point for this group of bindings; it adds names straight to the module it is given.
// Labels are registered before the two classes whose methods take and return them.
void BindAudio(py::module_& m) {
    BindLabelsAndLayouts(m);
    BindAudioFormat(m);
    BindChannelMap(m);
}

}  // namespace kivmt_py
