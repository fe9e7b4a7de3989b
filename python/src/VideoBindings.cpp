// Video: pixel aspect ratios, pixel formats and their properties, selection and buffer geometry.
#include "Casters.h"
#include "Entry.h"
#include "Enums.h"
#include "Names.h"

#include <climits>
#include <cstdio>
#include <sstream>

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

using Point = kivcore::geom::PointT<int>;
using Rect = kivcore::geom::RectT<int>;

// Takes any sequence, a list as well as a tuple. The length is checked before an item is read, so
// (720, 480, 1) raises ValueError instead of quietly losing its last number.
Point ToPoint(const py::sequence& inPoint) {
    if (py::len(inPoint) != 2) throw py::value_error("a dimension is a pair (x, y)");
    return {CastItem<Int<int>>(inPoint[0], "an int"), CastItem<Int<int>>(inPoint[1], "an int")};
}

// The last two items are a size, not the right and bottom edges: (10, 20, 100, 50) ends at x =
// 110. Negative numbers are not refused here; they go on to the library as given.
Rect ToRect(const py::sequence& inRect) {
    if (py::len(inRect) != 4) throw py::value_error("a rectangle is a tuple (left, top, width, height)");
    return {CastItem<Int<int>>(inRect[0], "an int"), CastItem<Int<int>>(inRect[1], "an int"),
            CastItem<Int<int>>(inRect[2], "an int"), CastItem<Int<int>>(inRect[3], "an int")};
}

py::tuple FromPoint(const Point& inPoint) { return py::make_tuple(inPoint.x, inPoint.y); }
// Keeps the item order of ToRect, so a returned tuple can be passed straight back in as a
// rectangle.
py::tuple FromRect(const Rect& inRect) { return py::make_tuple(inRect.left, inRect.top, inRect.width, inRect.height); }

// Writes no leading zeros: 255 gives 0xFF and 0 gives 0x0. The longest result is 0x and eight
// digits, 11 characters with the terminator, which fits the buffer.
std::string Hex(std::uint32_t inValue) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", inValue);
    return text;
}

// Walks the iterable once, so a generator works but is used up afterwards. Order and duplicates
// are kept, and an empty iterable gives an empty vector, which the selection functions then
// receive as it is.
PixelFormatVector ToFormats(const py::iterable& inFormats) {
    PixelFormatVector formats;
    for (const py::handle item : inFormats) formats.push_back(CastItem<PixelFormat>(item, "a PixelFormat"));
    return formats;
}

constexpr EnumMember kRenderQualities[] = {
    KIVMT_PY_NAMED(kRenderQuality_Draft), KIVMT_PY_NAMED(kRenderQuality_Low), KIVMT_PY_NAMED(kRenderQuality_Medium),
    KIVMT_PY_NAMED(kRenderQuality_High),  KIVMT_PY_NAMED(kRenderQuality_Max),
};
constexpr EnumMember kValidities[] = {
    KIVMT_PY_NAMED(kPixelFormatValidity_Invalid), KIVMT_PY_NAMED(kPixelFormatValidity_Concrete),
    KIVMT_PY_NAMED(kPixelFormatValidity_Any),
};
constexpr EnumMember kDepths[] = {
    KIVMT_PY_NAMED(kPixelFormatDepth_8),  KIVMT_PY_NAMED(kPixelFormatDepth_10), KIVMT_PY_NAMED(kPixelFormatDepth_15),
    KIVMT_PY_NAMED(kPixelFormatDepth_16), KIVMT_PY_NAMED(kPixelFormatDepth_24), KIVMT_PY_NAMED(kPixelFormatDepth_32),
};
constexpr EnumMember kAlphas[] = {
    KIVMT_PY_NAMED(kPixelFormatAlpha_None),          KIVMT_PY_NAMED(kPixelFormatAlpha_Straight),
    KIVMT_PY_NAMED(kPixelFormatAlpha_Premultiplied), KIVMT_PY_NAMED(kPixelFormatAlpha_Ignored),
};
constexpr EnumMember kSamplings[] = {
    KIVMT_PY_NAMED(kPixelFormatSampling_4444), KIVMT_PY_NAMED(kPixelFormatSampling_422),
    KIVMT_PY_NAMED(kPixelFormatSampling_DV),   KIVMT_PY_NAMED(kPixelFormatSampling_420Planar),
};
constexpr EnumMember kFixedFormats[] = {
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_None),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_NTSCDV25),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_PALDV25),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_NTSCDV100_720p),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_PALDV100_720p),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_NTSCDV100_1080i),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_PALDV100_1080i),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_NTSCDV50),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_PALDV50),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_MPEG2FieldPlanar),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_MPEG2FramePlanar),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_MPEG4FieldPlanar),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_MPEG4FramePlanar),
    KIVMT_PY_NAMED(kPixelFormatFixedFormat_UnknownCompressed),
};
// These are results of ClassifyFixedFormat, not values of the fixed_format field; the field's own
// values are in the table above.
constexpr EnumMember kFixedKinds[] = {
    KIVMT_PY_NAMED(kPixelFormatFixedKind_Uncompressed), KIVMT_PY_NAMED(kPixelFormatFixedKind_DV),
    KIVMT_PY_NAMED(kPixelFormatFixedKind_Planar420),    KIVMT_PY_NAMED(kPixelFormatFixedKind_Unused),
    KIVMT_PY_NAMED(kPixelFormatFixedKind_UnknownCompressed),
};

// The enumerations of property values with no caster of their own: their classes only.
template <int N>
struct PropertyValues {
    // Each N makes a distinct class with its own pair of statics. Every enumeration bound through
    // this template needs its own number, since two that shared one would also share these
    // pointers.
    static inline PyObject* type = nullptr;
    static inline PyObject* members = nullptr;
};

// BindPixelAspectRatio turns each row into a module constant, so a new row here is enough to make
// a ratio visible in Python.
constexpr NamedConstant<PixelAspectRatio> kRatioConstants[] = {
    KIVMT_PY_NAMED(kPixelAspectRatio_Unknown),           KIVMT_PY_NAMED(kPixelAspectRatio_Any),
    KIVMT_PY_NAMED(kPixelAspectRatio_Square),            KIVMT_PY_NAMED(kPixelAspectRatio_DVNTSC),
    KIVMT_PY_NAMED(kPixelAspectRatio_DVNTSCWide),        KIVMT_PY_NAMED(kPixelAspectRatio_DVPAL),
    KIVMT_PY_NAMED(kPixelAspectRatio_DVPALWide),         KIVMT_PY_NAMED(kPixelAspectRatio_DVNTSC_Incorrect),
    KIVMT_PY_NAMED(kPixelAspectRatio_DVNTSCWide_Incorrect), KIVMT_PY_NAMED(kPixelAspectRatio_DVPAL_Incorrect),
    KIVMT_PY_NAMED(kPixelAspectRatio_DVPAL_TooPrecise),  KIVMT_PY_NAMED(kPixelAspectRatio_DVPALWide_Incorrect),
    KIVMT_PY_NAMED(kPixelAspectRatio_Anamorphic),        KIVMT_PY_NAMED(kPixelAspectRatio_HDAnamorphic1080),
    KIVMT_PY_NAMED(kPixelAspectRatio_DVCProHD),
};

// The named bit fields of PixelFormatProperties: Python name, width, getter and setter.
struct PropertyField {
    // The member's name without its leading m, as the macro spells it. FunctionName turns it into
    // the Python name, FixedFormat into fixed_format, both for the property and for the keyword of
    // replace.
    const char* cppName;
    // Must match the width of the C++ bit field and stay below 32, because replace shifts a 32-bit
    // value by it.
    unsigned bits;
    std::uint32_t (*get)(const PixelFormatProperties&);
    // Cuts off bits that do not fit without reporting them: 9 stored in a 3-bit field becomes 1. A
    // caller has to check the width first, as replace does.
    void (*set)(PixelFormatProperties&, std::uint32_t);
};
// Builds one table row from a member name and its width. The lambdas capture nothing, so they
// convert to the plain function pointers of PropertyField. A width of 3 gives the mask (1 << 3) -
// 1 = 7. The widths listed below add up to 32, the whole word, so a field that grows must take its
// bits from another, such as Reserved.
#define KIVMT_PY_FIELD(inName, inBits)                                                        \
    {#inName, inBits, [](const PixelFormatProperties& p) -> std::uint32_t { return p.m##inName; }, \
     [](PixelFormatProperties& p, std::uint32_t v) { p.m##inName = v & ((1u << inBits) - 1u); }}
// The masks keep GCC's -Wconversion content; the width check below refuses values that do not fit.
const PropertyField kPropertyFields[] = {
    KIVMT_PY_FIELD(IsYUV, 1),     KIVMT_PY_FIELD(Depth, 3),      KIVMT_PY_FIELD(IsFloat, 1),
    KIVMT_PY_FIELD(Is709, 1),     KIVMT_PY_FIELD(IsVideoRange, 1), KIVMT_PY_FIELD(Alpha, 3),
    KIVMT_PY_FIELD(Sampling, 2),  KIVMT_PY_FIELD(IsReversed, 1), KIVMT_PY_FIELD(IsLinear, 1),
    KIVMT_PY_FIELD(FixedFormat, 4), KIVMT_PY_FIELD(Validity, 2), KIVMT_PY_FIELD(Reserved, 12),
};
#undef KIVMT_PY_FIELD

// The class is registered before the constants are made, because py::cast can only convert a
// PixelAspectRatio once pybind11 knows the type.
void BindPixelAspectRatio(py::module_& m) {
    py::class_<PixelAspectRatio> type(
        m, "PixelAspectRatio",
        "The shape of one pixel, width over height, kept exactly as the pair given. Comparison is tolerant "
        "(closer than 0.001 is equal), so the ratio is not hashable.");
    // Without arguments the ratio is 1/1. A zero denominator is accepted here; to_double has a
    // defined answer for it.
    type.def(py::init([](Int<unsigned> n, Int<unsigned> d) { return PixelAspectRatio(n, d); }),
             py::arg("numerator") = Int<unsigned>{1}, py::arg("denominator") = Int<unsigned>{1})
        .def_property_readonly("numerator", Method(&PixelAspectRatio::GetNumerator))
        .def_property_readonly("denominator", Method(&PixelAspectRatio::GetDenominator))
        .def("get_numerator", Method(&PixelAspectRatio::GetNumerator))
        .def("get_denominator", Method(&PixelAspectRatio::GetDenominator))
        .def("get_value", [](const PixelAspectRatio& r) { return py::make_tuple(r.GetNumerator(), r.GetDenominator()); },
             "(numerator, denominator).")
        .def("to_double", Method(&PixelAspectRatio::ToDouble),
             "numerator / denominator; the largest finite float for a zero denominator.")
        .def("__float__", Method(&PixelAspectRatio::ToDouble))
        .def("get_display_string", Method(&PixelAspectRatio::GetDisplayString), "The text form: \"0.9091\", \"1.0\".")
        .def("__str__", Method(&PixelAspectRatio::GetDisplayString))
        .def("__repr__",
             [](const PixelAspectRatio& r) {
                 // Shows the stored pair and not the quotient, so the text is a constructor call
                 // that gives back the same numerator and denominator.
                 return "PixelAspectRatio(" + std::to_string(r.GetNumerator()) + ", " + std::to_string(r.GetDenominator()) +
                        ")";
             })
        .def(py::pickle([](const PixelAspectRatio& r) { return py::make_tuple(r.GetNumerator(), r.GetDenominator()); },
                        [](const py::tuple& s) { return PixelAspectRatio(s[0].cast<unsigned>(), s[1].cast<unsigned>()); }))
        .def("__eq__", [](const PixelAspectRatio& a, const PixelAspectRatio& b) { return a == b; }, py::is_operator())
        .def("__ne__", [](const PixelAspectRatio& a, const PixelAspectRatio& b) { return a != b; }, py::is_operator())
        .def("__lt__", [](const PixelAspectRatio& a, const PixelAspectRatio& b) { return a < b; }, py::is_operator())
        .def("__le__", [](const PixelAspectRatio& a, const PixelAspectRatio& b) { return a <= b; }, py::is_operator())
        .def("__gt__", [](const PixelAspectRatio& a, const PixelAspectRatio& b) { return a > b; }, py::is_operator())
        .def("__ge__", [](const PixelAspectRatio& a, const PixelAspectRatio& b) { return a >= b; }, py::is_operator());
    // Tolerant equality is not transitive: 1.0 equals 1.0006 and 1.0006 equals 1.0012, but 1.0 and
    // 1.0012 differ by more than 0.001. No hash could agree with that, so using a ratio as a dict
    // key or set member raises TypeError.
    type.attr("__hash__") = py::none();

    // The table entry is an lvalue, so py::cast copies it and the Python object does not point
    // into the table.
    for (const auto& constant : kRatioConstants) Constant(m, constant.name, py::cast(constant.value));
    py::object ratioName = DefineNamedTuple(m, "PixelAspectRatioName", py::make_tuple("name", "ratio"),
                                            "A name people type for a standard pixel aspect ratio (lower-case ASCII).");
    // The lambda captures the tuple type by value, and so holds a reference to it for as long as
    // the function exists.
    Def(m, "PixelAspectRatioNames",
        [ratioName] {
            // The string gets a pointer and a length, so a name need not end in a NUL character.
            return RowsTuple(PixelAspectRatioNames(), [&](const PixelAspectRatioName& n) {
                return ratioName(py::str(n.mName.data(), n.mName.size()), n.mRatio);
            });
        },
        "The standard ratios as PixelAspectRatioName(name, ratio): (\"square\", 1/1), (\"dvntsc\", 10/11), …, "
        "then \"unknown\" and \"any\".");

    // The replacement is a different value even under the tolerant comparison: 648/720 is 0.9 and
    // 10/11 is about 0.9091, more than 0.001 apart. Code that compares ratios therefore sees the
    // change.
    Def(m, "CorrectLegacyPixelAspectRatio", &CorrectLegacyPixelAspectRatio, py::arg("ratio"),
        "The replacement of a legacy ratio (648/720 → 10/11, …); any other ratio unchanged.");
    Def(m, "IsLegacyPixelAspectRatio", &IsLegacyPixelAspectRatio, py::arg("ratio"),
        "True for exactly the ratios that correct_legacy_pixel_aspect_ratio replaces.");
    // Only x changes. For the documented case 720 * 10 / 11 is 654.54…, which becomes the whole
    // number 655.
    Def(m, "AdjustPixelAspectDimensionToSquarePixelDimension",
        [](const py::sequence& d, const PixelAspectRatio& r) {
            return FromPoint(AdjustPixelAspectDimensionToSquarePixelDimension(ToPoint(d), r));
        },
        py::arg("dimension"), py::arg("ratio"), "(x, y) with x scaled into square pixels: (720, 480) at 10/11 is (655, 480).");
    // The way back need not restore the first size, since both directions end in whole numbers:
    // 655 * 11 / 10 is 720.5 before it becomes an int.
    Def(m, "AdjustSquarePixelDimensionToPixelAspectDimension",
        [](const py::sequence& d, const PixelAspectRatio& r) {
            return FromPoint(AdjustSquarePixelDimensionToPixelAspectDimension(ToPoint(d), r));
        },
        py::arg("dimension"), py::arg("ratio"), "(x, y) with x scaled out of square pixels.");
    // Rectangles go in and out as plain tuples through ToRect and FromRect, so a tuple of the
    // wrong length fails with ValueError before the library is called.
    Def(m, "AdjustPixelAspectRectToSquarePixelRect",
        [](const py::sequence& rect, const PixelAspectRatio& r) {
            return FromRect(AdjustPixelAspectRectToSquarePixelRect(ToRect(rect), r));
        },
        py::arg("rect"), py::arg("ratio"), "(left, top, width, height) with the width scaled into square pixels.");
    Def(m, "AdjustSquarePixelRectToPixelAspectRect",
        [](const py::sequence& rect, const PixelAspectRatio& r) {
            return FromRect(AdjustSquarePixelRectToPixelAspectRect(ToRect(rect), r));
        },
        py::arg("rect"), py::arg("ratio"), "(left, top, width, height) with the width scaled out of square pixels.");
    // Here the ratio is the first argument, unlike the four functions above, and the result is a
    // PixelAspectRatio and not a tuple.
    Def(m, "AdjustPixelAspectRatioForNonUniformDownsample",
        [](const PixelAspectRatio& r, const py::sequence& source, const py::sequence& destination) {
            return AdjustPixelAspectRatioForNonUniformDownsample(r, ToRect(source), ToRect(destination));
        },
        py::arg("ratio"), py::arg("source"), py::arg("destination"),
        "The ratio of a picture resized from the source rectangle's size to the destination's.");
}

// The order matters: classes come first, then the enumerations, then the constants, whose py::cast
// needs the registered classes, and then the functions that take and return these types.
void BindPixelFormat(py::module_& m) {
    py::class_<PixelFormatProperties> properties(
        m, "PixelFormatProperties", "What a buffer holds: named bit fields over one 32-bit word. Immutable.");
    // The default word is read from a default-constructed C++ object while the module is bound, so
    // PixelFormatProperties() means the same in Python as in C++.
    properties
        .def(py::init([](Int<std::uint32_t> w) { return PixelFormatProperties(w); }),
             py::arg("word") = Int<std::uint32_t>{PixelFormatProperties().GetWord()})
        .def_property_readonly("word", Method(&PixelFormatProperties::GetWord), "The whole word.")
        .def("get_word", Method(&PixelFormatProperties::GetWord), "The whole word.")
        .def("replace",
             [](PixelFormatProperties p, const py::kwargs& inFields) {
                 // The properties came in by value, so the loop edits a copy. If a later keyword
                 // is refused, the caller's object keeps all its old fields. With no keywords the
                 // result is an equal copy.
                 for (const auto& [key, item] : inFields) {
                     const std::string name = py::str(key);
                     const PropertyField* field = nullptr;
                     for (const PropertyField& f : kPropertyFields) {
                         // Uses the same conversion as the property loop below, so replace accepts
                         // exactly the names that can be read as attributes.
                         if (FunctionName(f.cppName) == name) field = &f;
                     }
                     // An unknown name is a TypeError, as Python itself raises for an unexpected
                     // keyword argument.
                     if (field == nullptr) throw py::type_error("PixelFormatProperties has no field '" + name + "'");
                     const std::uint32_t value = CastItem<Int<std::uint32_t>>(item, "an int");
                     // Whatever is left after shifting out the field's width does not fit. For the
                     // 3-bit depth, 7 >> 3 is 0 and passes, while 8 >> 3 is 1 and raises
                     // ValueError. Without this test the setter's mask would store 8 as 0.
                     if (value >> field->bits != 0) {
                         throw py::value_error(name + " is a " + std::to_string(field->bits) + "-bit field: " +
                                               std::to_string(value) + " does not fit");
                     }
                     field->set(p, value);
                 }
                 return p;
             },
             "A copy with the named fields changed: props.replace(alpha=2, depth=0).")
        .def("__repr__", [](const PixelFormatProperties& p) { return "PixelFormatProperties(" + Hex(p.GetWord()) + ")"; })
        .def("__hash__", [](const PixelFormatProperties& p) { return py::hash(py::int_(p.GetWord())); })
        .def(py::pickle([](const PixelFormatProperties& p) { return py::make_tuple(p.GetWord()); },
                        [](const py::tuple& s) { return PixelFormatProperties(s[0].cast<std::uint32_t>()); }))
        .def("__eq__", [](const PixelFormatProperties& a, const PixelFormatProperties& b) { return a == b; },
             py::is_operator())
        .def("__ne__", [](const PixelFormatProperties& a, const PixelFormatProperties& b) { return a != b; },
             py::is_operator());
    // Gives each table row a read-only property, so a new field needs only its row in
    // kPropertyFields. Changes go through replace, which keeps the object usable as a dict key.
    for (const PropertyField& field : kPropertyFields) {
        properties.def_property_readonly(FunctionName(field.cppName).c_str(), field.get);
    }

    // Registered after PixelFormatProperties, which its constructor takes and its properties
    // attribute returns.
    py::class_<PixelFormat> format(m, "PixelFormat", "A FourCC name and its properties. Immutable.");
    format
        .def(py::init([](Int<std::uint32_t> fourCC, const PixelFormatProperties& p) { return PixelFormat{fourCC, p}; }),
             py::arg("four_cc"), py::arg("properties"))
        .def_property_readonly("four_cc", [](const PixelFormat& f) { return f.mFourCC; },
                               "The FourCC, its first character in the least significant byte.")
        .def_property_readonly("properties", [](const PixelFormat& f) { return f.mProperties; })
        .def("__repr__",
             [](const PixelFormat& f) {
                 // Writes the nested constructor call in full, so the text shows both parts of the
                 // format and can be evaluated to rebuild it.
                 return "PixelFormat(" + Hex(f.mFourCC) + ", PixelFormatProperties(" + Hex(f.mProperties.GetWord()) + "))";
             })
        .def("__str__",
             [](const PixelFormat& f) {
                 // Goes through the C++ stream operator, so Python and C++ describe a format with
                 // the same text.
                 std::ostringstream text;
                 text << f;
                 return text.str();
             },
             "The format's description: \"BGRA 4444 8u\".")
        .def("__hash__", [](const PixelFormat& f) {
            // Combines the FourCC and the property word, because one FourCC can be paired with
            // different properties.
            return py::hash(py::make_tuple(f.mFourCC, f.mProperties.GetWord()));
        })
        .def(py::pickle([](const PixelFormat& f) { return py::make_tuple(f.mFourCC, f.mProperties); },
                        [](const py::tuple& s) {
                            // The second item is itself a pickled PixelFormatProperties, so this
                            // relies on that class keeping its own pickle support.
                            return PixelFormat{s[0].cast<std::uint32_t>(), s[1].cast<PixelFormatProperties>()};
                        }))
        .def("__eq__", [](const PixelFormat& a, const PixelFormat& b) { return a == b; }, py::is_operator())
        .def("__ne__", [](const PixelFormat& a, const PixelFormat& b) { return a != b; }, py::is_operator());

    // The values of the property fields by name. The fields themselves stay plain ints.
    DefineIntEnum<PropertyValues<0>>(
        m, "PixelFormatValidity", "The values of PixelFormatProperties.validity (3 is not used).", kValidities);
    DefineIntEnum<PropertyValues<1>>(
        m, "PixelFormatDepth", "The values of PixelFormatProperties.depth (6 and 7 are invalid depths).", kDepths);
    DefineIntEnum<PropertyValues<2>>(
        m, "PixelFormatAlpha", "The values of PixelFormatProperties.alpha (4 to 7 are not used).", kAlphas);
    // The field is two bits wide, so these four members are as many as it can hold.
    DefineIntEnum<PropertyValues<3>>(
        m, "PixelFormatSampling", "The values of PixelFormatProperties.sampling.", kSamplings);
    // The 14 members and the two unused codes make up the 16 values of the 4-bit field.
    DefineIntEnum<PropertyValues<4>>(m, "PixelFormatFixedFormat",
        "The values of PixelFormatProperties.fixed_format (13 and 14 are not used).", kFixedFormats);
    // Uses EnumClass and not PropertyValues, because this is a C++ enumeration that a bound
    // function returns, not just a set of names for a plain int field.
    DefineIntEnum<EnumClass<PixelFormatFixedKind>>(
        m, "PixelFormatFixedKind", "What a fixed-format code stands for, as classify_fixed_format says.", kFixedKinds);
    // Accepts any 32-bit number, not only what fits the 4-bit field: 16 is classified as unused
    // and raises nothing.
    Def(m, "ClassifyFixedFormat", [](Int<std::uint32_t> inFixedFormat) { return ClassifyFixedFormat(inFixedFormat); },
        py::arg("fixed_format"),
        "What a fixed-format code stands for: PIXEL_FORMAT_FIXED_KIND_DV for codes 1 to 8, _PLANAR_420 for 9 to 12, "
        "_UNKNOWN_COMPRESSED for 15, _UNUSED for 13, 14 and above 15, _UNCOMPRESSED for 0.");

    // Defined ahead of the functions below that take a RenderQuality or hand one out through
    // EnumObject.
    DefineIntEnum<EnumClass<RenderQuality>>(
        m, "RenderQuality", "Quality levels of the selection rules.", kRenderQualities);

    Constant(m, "kPixelFormatFourCC_Any", py::int_(kPixelFormatFourCC_Any));
    Constant(m, "kPixelFormatFourCC_Invalid", py::int_(kPixelFormatFourCC_Invalid));
    Constant(m, "kPixelFormatProperties_Invalid", py::cast(kPixelFormatProperties_Invalid));
    Constant(m, "kPixelFormatProperties_Any", py::cast(kPixelFormatProperties_Any));
    Constant(m, "kPixelFormat_Invalid", py::cast(kPixelFormat_Invalid));
    Constant(m, "kPixelFormat_Any", py::cast(kPixelFormat_Any));
// Only the suffix of a row is used: BGRA_4444_8u becomes the constant kPixelFormat_BGRA_4444_8u.
// The semicolon belongs to the macro because the rows are expanded one after another with nothing
// between them.
#define KIVMT_PY_PIXEL_FORMAT(inSuffix, inFourCC, inText, inProperties) \
    Constant(m, "kPixelFormat_" #inSuffix, py::cast(kPixelFormat_##inSuffix));
    // Expands the library's own list, so a format added there gets its Python constant without a
    // change here.
    KIVMT_KNOWN_PIXEL_FORMATS(KIVMT_PY_PIXEL_FORMAT)
#undef KIVMT_PY_PIXEL_FORMAT

    Def(m, "AllPixelFormats",
        [] {
            // The tuple has to be exactly as long as the table, because each slot is filled once
            // by the loop. The pointer difference is signed, hence the cast.
            py::tuple all(static_cast<std::size_t>(AllPixelFormatsEnd() - AllPixelFormatsBegin()));
            std::size_t i = 0;
            // The end pointer is one past the last format and is never read. Each format is copied
            // into its own Python object.
            for (const PixelFormat* f = AllPixelFormatsBegin(); f != AllPixelFormatsEnd(); ++f) all[i++] = py::cast(*f);
            return all;
        },
        "The 74 known formats in table order (AllPixelFormatsBegin to AllPixelFormatsEnd in C++).");
    py::object formatName = DefineNamedTuple(m, "KnownPixelFormatName", py::make_tuple("name", "four_cc_text", "format"),
                                             "The names of a known format: its constant's suffix and its FourCC's text.");
    Def(m, "KnownPixelFormatNames",
        [formatName] {
            return RowsTuple(KnownPixelFormatNames(), [&](const KnownPixelFormatName& n) {
                return formatName(py::str(n.mName.data(), n.mName.size()),
                                  py::str(n.mFourCCText.data(), n.mFourCCText.size()), n.mFormat);
            });
        },
        "Every known format in table order as KnownPixelFormatName(name, four_cc_text, format): (\"BGRA_4444_8u\", \"bgra\", …).");
    py::object qualityName = DefineNamedTuple(m, "RenderQualityName", py::make_tuple("name", "quality"),
                                              "A name people type for a render quality (lower-case ASCII).");
    Def(m, "RenderQualityNames",
        [qualityName] {
            // EnumObject gives the RenderQuality member itself, so a row's quality can be passed
            // directly to the selection functions.
            return RowsTuple(RenderQualityNames(), [&](const RenderQualityName& n) {
                return qualityName(py::str(n.mName.data(), n.mName.size()), EnumObject(n.mQuality));
            });
        },
        "The qualities as RenderQualityName(name, quality), from (\"draft\", RENDER_QUALITY_DRAFT) to (\"max\", RENDER_QUALITY_MAX).");
    // The result is cast to a plain int, which can be compared with four_cc. The answer for no
    // match is likewise the number of that FourCC, not a string or an exception.
    Def(m, "GuessNameForProperties",
        [](const PixelFormatProperties& p) { return static_cast<std::uint32_t>(GuessNameForProperties(p)); },
        py::arg("properties"),
        "The FourCC of the known format with exactly these properties; 0 for any, \"badf\" for none.");
    // Any 32-bit number may be asked for. An unknown one gives the invalid properties and no
    // exception, so the caller has to compare the result.
    Def(m, "LookupPropertiesForName",
        [](Int<std::uint32_t> name) { return LookupPropertiesForName(static_cast<PixelFormatName>(name.value)); },
        py::arg("name"), "The properties of a FourCC: known, custom (registered) or PIXEL_FORMAT_PROPERTIES_INVALID.");
    // Changes state that outlives the call: a later lookup_properties_for_name of the same FourCC
    // returns what was stored last. The lambda returns nothing, so Python gets None.
    Def(m, "RegisterCustomPixelFormatProperties",
        [](Int<std::uint32_t> fourCC, const PixelFormatProperties& p) { RegisterCustomPixelFormatProperties(fourCC, p); },
        py::arg("four_cc"), py::arg("properties"),
        "Stores properties for a custom FourCC (first character '@' or '_'), replacing an earlier entry.");

    // The value 10000 marks an impossible conversion and is not an error, so code that looks for
    // the smallest cost must still test for it.
    Def(m, "PixelConversionCost", &PixelConversionCost, py::arg("source"), py::arg("destination"), py::arg("quality"),
        "The cost of converting between two property words; 10000 for impossible conversions.");
    Def(m, "SelectDVDecompressionFormat", &SelectDVDecompressionFormat, py::arg("format"),
        "The uncompressed format a DV format decodes to; any other format unchanged.");
    Def(m, "Select4444PixelFormat", &Select4444PixelFormat, py::arg("format"), py::arg("quality"),
        "The table's full-sample format with an alpha position that stands for the format.");
    Def(m, "SelectNearestPixelFormat",
        [](const py::iterable& sources, const PixelFormat& preferred, const py::iterable& targets, RenderQuality q,
           bool allowPreferred) {
            // Both iterables are turned into vectors before the selection runs. Passing the same
            // generator for both would leave one of them empty, because the first conversion uses
            // it up.
            return SelectNearestPixelFormat(ToFormats(sources), preferred, ToFormats(targets), q, allowPreferred);
        },
        py::arg("sources"), py::arg("preferred"), py::arg("targets"), py::arg("quality"), py::arg("allow_preferred"),
        "The format to use between a producer offering sources and a consumer accepting targets.");
    Def(m, "SelectNearestSourcePixelFormat",
        [](const py::iterable& sources, const PixelFormatProperties& target, RenderQuality q) {
            // Here the target is a property word and not a full format, so its FourCC plays no
            // part in the choice.
            return SelectNearestSourcePixelFormat(ToFormats(sources), target, q);
        },
        py::arg("sources"), py::arg("target"), py::arg("quality"),
        "The source cheapest to convert into the target properties.");

    Def(m, "UncompressedPixelFormatRowBytes",
        [](const PixelFormat& f, Int<int> width) { return UncompressedPixelFormatRowBytes(f, width); },
        py::arg("format"), py::arg("width"), "Bytes of one row of an uncompressed format; 0 for others.");
    Def(m, "PixelFormatSize",
        [](const PixelFormat& f, Int<int> width, Int<int> height) { return PixelFormatSize(f, width, height); },
        py::arg("format"), py::arg("width"), py::arg("height"), "Bytes of one frame.");
    Def(m, "FixedSizedFormatDimensions",
        [](const PixelFormat& f) -> Returns<"tuple[int, int] | None"> {
            // INT_MIN serves as a mark that no real frame size has. The library function reports
            // through these references, so values left untouched mean that the format has no fixed
            // size.
            int width = INT_MIN, height = INT_MIN;
            FixedSizedFormatDimensions(f, width, height);
            // Both still at the mark means nothing was written, and Python gets None instead of a
            // tuple of meaningless numbers.
            if (width == INT_MIN && height == INT_MIN) return {py::none()};
            return {py::make_tuple(width, height)};
        },
        py::arg("format"), "The (width, height) of a DV format's frame; None for every other format.");
    Def(m, "IsRectValidForFormat",
        [](const PixelFormat& f, Int<int> width, Int<int> height, const PixelAspectRatio& r) {
            return IsRectValidForFormat(f, width, height, r);
        },
        py::arg("format"), py::arg("width"), py::arg("height"), py::arg("ratio"),
        "Whether a frame of this size and ratio fits the format (only DV formats restrict it).");
}

}  // namespace

// Ratios come first because is_rect_valid_for_format, bound with the pixel formats, takes a
// PixelAspectRatio; with the class already registered, pybind11 can show its Python name in that
// signature.
void BindVideo(py::module_& m) {
    BindPixelAspectRatio(m);
    BindPixelFormat(m);
}

}  // namespace kivmt_py
