// Time ranges: TimeRange, the relations, frames of a range, frame conversion and TimeTransform.
#include "Casters.h"
#include "Entry.h"
#include "Enums.h"

#include <string>

namespace kivmt_py {

using namespace kivmediatypes;

namespace {

// Six relations, then Equals, then the inverses of the six in the same order: Before pairs with
// After, Meets with MetBy, and so on to Finishes with FinishedBy. Equals is its own inverse, which
// makes thirteen.
constexpr EnumMember kRelations[] = {
    KIVMT_PY_NAMED(kTimeRangeRelation_Before),       KIVMT_PY_NAMED(kTimeRangeRelation_Meets),
    KIVMT_PY_NAMED(kTimeRangeRelation_Overlaps),     KIVMT_PY_NAMED(kTimeRangeRelation_Starts),
    KIVMT_PY_NAMED(kTimeRangeRelation_During),       KIVMT_PY_NAMED(kTimeRangeRelation_Finishes),
    KIVMT_PY_NAMED(kTimeRangeRelation_Equals),       KIVMT_PY_NAMED(kTimeRangeRelation_After),
    KIVMT_PY_NAMED(kTimeRangeRelation_MetBy),        KIVMT_PY_NAMED(kTimeRangeRelation_OverlappedBy),
    KIVMT_PY_NAMED(kTimeRangeRelation_StartedBy),    KIVMT_PY_NAMED(kTimeRangeRelation_Contains),
    KIVMT_PY_NAMED(kTimeRangeRelation_FinishedBy),
};
// The four modes differ most visibly on negative halves: -2.5 becomes -3 by Floor, -2 by Ceil, -3
// by Nearest, which takes halves away from zero, and -2 by TowardZero. For positive values Floor
// and TowardZero agree.
constexpr EnumMember kRoundings[] = {
    KIVMT_PY_NAMED(kTimeRounding_Floor), KIVMT_PY_NAMED(kTimeRounding_Ceil),
    KIVMT_PY_NAMED(kTimeRounding_Nearest), KIVMT_PY_NAMED(kTimeRounding_TowardZero),
};
// With frames of 10 ticks and the range [5, 25), Start counts frames 1 and 2, AnyOverlap also
// counts frame 0, and Whole keeps only frame 1, which covers [10, 20).
constexpr EnumMember kMemberships[] = {
    KIVMT_PY_NAMED(kFrameMembership_Start), KIVMT_PY_NAMED(kFrameMembership_AnyOverlap),
    KIVMT_PY_NAMED(kFrameMembership_Whole),
};

// The text is a Python expression that builds an equal range. It prints what the range holds, not
// what was passed, so a range created with a negative duration shows TickTime(0).
std::string RangeRepr(const TimeRange& inRange) {
    return "TimeRange(TickTime(" + std::to_string(inRange.GetStart().GetTicks()) + "), TickTime(" +
           std::to_string(inRange.GetDuration().GetTicks()) + "))";
}

// A FrameSpan argument: the named tuple, or any pair of ints (first, count).
FrameSpan LoadFrameSpan(const py::handle& inFrames) {
    // The check admits subclasses of tuple, which is how the FrameSpan named tuple gets through
    // along with a plain pair. A list is refused, and so is a tuple of another length, before any
    // item is read.
    if (!PyTuple_Check(inFrames.ptr()) || PyTuple_GET_SIZE(inFrames.ptr()) != 2) {
        throw py::type_error("frames is a FrameSpan(first, count) or a pair of ints, not " +
                             std::string(Py_TYPE(inFrames.ptr())->tp_name));
    }
    const py::tuple pair = py::reinterpret_borrow<py::tuple>(inFrames);
    // Each item is converted separately so that the error can say which of the two was wrong. The
    // sign of first and count is not checked here; the pair goes to the library as given.
    return {CastItem<Int<std::int64_t>>(pair[0], "an int first frame"), CastItem<Int<std::int64_t>>(pair[1], "an int count")};
}

// A transform's scale: an int or a Fraction (any numbers.Rational, a float exactly) whose terms fit 64 bits
// and that is not zero.
void LoadScale(const py::handle& inScale, std::int64_t& outNumerator, std::int64_t& outDenominator) {
    // The outputs count only when LoadRatio returns true. A false result means the object is no
    // kind of number it reads, and that is reported as a TypeError, in contrast to the ValueError
    // for a zero below.
    if (!LoadRatio(inScale, outNumerator, outDenominator)) {
        throw py::type_error("scale is an int or a fractions.Fraction, not " + std::string(Py_TYPE(inScale.ptr())->tp_name));
    }
    // A zero scale would map every time to the offset, so the transform would have no inverse.
    // Testing the numerator is enough, since a fraction is zero exactly when its numerator is.
    if (outNumerator == 0) throw py::value_error("a transform's scale must not be zero (a freeze holds a frame instead)");
}

void BindRange(py::module_& m) {
    py::class_<TimeRange> type(m, "TimeRange",
                               "A span of ticks [start, start + duration): the end is exclusive. A negative duration is 0; "
                               "an end past 2**63 - 1 is pulled back to it. Immutable and hashable; t in r is "
                               "r.contains(t).");
    // pybind11 converts default arguments to Python objects while the constructor is being
    // defined, not when it is called, so the TickTime type must already exist at this point.
    type.def(py::init([](TickTime inStart, TickTime inDuration) { return TimeRange(inStart, inDuration); }),
             py::arg("start") = TickTime(), py::arg("duration") = TickTime())
        .def_static("from_start_end", &TimeRange::FromStartEnd, py::arg("start"), py::arg("end"),
                    "[start, end); an end at or before the start gives the empty range at start.")
        .def_property_readonly("start", Method(&TimeRange::GetStart), "The first tick.")
        .def_property_readonly("duration", Method(&TimeRange::GetDuration), "The number of ticks.")
        .def_property_readonly("end", Method(&TimeRange::GetEnd), "The first tick after the range.")
        .def("get_start", Method(&TimeRange::GetStart), "The first tick.")
        .def("get_duration", Method(&TimeRange::GetDuration), "The number of ticks, never negative.")
        .def("get_end", Method(&TimeRange::GetEnd), "The first tick after the range.")
        .def("is_empty", Method(&TimeRange::IsEmpty), "No tick: a point, such as a marker.")
        .def("contains", [](const TimeRange& r, TickTime t) { return r.Contains(t); }, py::arg("time"),
             "start <= time < end.")
        .def("contains", [](const TimeRange& r, const TimeRange& o) { return r.Contains(o); }, py::arg("other"),
             "Every tick of other lies in the range; an empty other when the range contains its start.")
        .def("__contains__", [](const TimeRange& r, TickTime t) { return r.Contains(t); })
        .def("__contains__", [](const TimeRange& r, const TimeRange& o) { return r.Contains(o); })
        .def("overlaps", Method(&TimeRange::Overlaps), py::arg("other"),
             "The ranges share at least one tick; an empty range overlaps nothing.")
        .def("intersection", Method(&TimeRange::Intersection), py::arg("other"),
             "The ticks both hold; empty at the later start when they share none.")
        .def("extended_by", Method(&TimeRange::ExtendedBy), py::arg("other"), "The smallest range holding both.")
        .def("clamp", [](const TimeRange& r, TickTime t) { return r.Clamp(t); }, py::arg("time"),
             "The time moved into [start, end].")
        .def("clamp", [](const TimeRange& r, const TimeRange& o) { return r.Clamp(o); }, py::arg("other"),
             "other with both ends clamped into the range.")
        .def("__repr__", &RangeRepr)
        .def("__hash__", [](const TimeRange& r) {
            // pybind11 makes a class unhashable when it defines __eq__ without __hash__, so the
            // hash is given explicitly. Start and duration together determine a range, so equal
            // ranges hash alike, as dicts and sets require.
            return py::hash(py::make_tuple(r.GetStart().GetTicks(), r.GetDuration().GetTicks()));
        })
        .def(py::pickle([](const TimeRange& r) { return py::make_tuple(r.GetStart(), r.GetDuration()); },
                        [](const py::tuple& s) { return TimeRange(s[0].cast<TickTime>(), s[1].cast<TickTime>()); }))
        .def("__eq__", [](const TimeRange& a, const TimeRange& b) { return a == b; }, py::is_operator())
        .def("__ne__", [](const TimeRange& a, const TimeRange& b) { return !(a == b); }, py::is_operator());

    DefineIntEnum<EnumClass<TimeRangeRelation>>(m, "TimeRangeRelation",
        "Allen's thirteen relations of one range to another; exactly one holds for any two ranges.", kRelations);
    Def(m, "GetRelation", &GetRelation, py::arg("a"), py::arg("b"),
        "The relation of a to b. A point (an empty range) at b's start starts b; at b's end it is met by b.");
    Def(m, "GetInverseRelation", &GetInverseRelation, py::arg("relation"),
        "The relation of b to a: BEFORE and AFTER, MEETS and MET_BY, …; EQUALS stays.");
    Def(m, "GetTimeRangeRelationName",
        [](TimeRangeRelation inRelation) {
            const std::string_view name = GetTimeRangeRelationName(inRelation);
            return py::str(name.data(), name.size());
        },
        py::arg("relation"), "The relation's name (\"before\", \"met-by\"); \"\" for a value outside the enumeration.");
}

void BindFrames(py::module_& m) {
    // Defined ahead of TimeRangeToFrames because that function has a member of this enumeration as
    // a default argument, which is converted at definition time.
    DefineIntEnum<EnumClass<FrameMembership>>(m, "FrameMembership",
        "Which frames a range holds: those that start in it, that share a tick with it, or that lie wholly in it.",
        kMemberships);
    py::object span = DefineNamedTuple(m, "FrameSpan", py::make_tuple("first", "count"),
                                       "A run of frames: count frames from frame first.");
    Def(m, "TimeRangeToFrames",
        [span](const TimeRange& inRange, const FrameRate& inRate, FrameMembership inRule) {
            // Two hours at 24000/1001 frames per second are 7200 * 24000 / 1001 = 172627.37
            // frames. Frames 0 to 172627 start inside the range, which makes 172628, but the last
            // of them runs past the end, so only 172627 are whole.
            const FrameSpan frames = TimeRangeToFrames(inRange, inRate, inRule);
            return Returns<"FrameSpan">{span(frames.mFirst, frames.mCount)};
        },
        py::arg("range"), py::arg("rate"), py::arg("rule") = kFrameMembership_Start,
        "The frames of the range at the rate as FrameSpan(first, count); (0, 0) for no rate. 7200 s at 23.976 hold "
        "172628 frames that start in them and 172627 whole ones.");
    Def(m, "FramesToTimeRange",
        [](const py::object& inFrames, const FrameRate& inRate) { return FramesToTimeRange(LoadFrameSpan(inFrames), inRate); },
        py::arg("frames"), py::arg("rate"),
        "The range a FrameSpan (or a pair first, count) covers; saturated at the 64-bit limits, empty at 0 for no rate.");
    Def(m, "TryFramesToTimeRange",
        [](const py::object& inFrames, const FrameRate& inRate) -> Returns<"TimeRange | None"> {
            // The range is only a place for the library to write to; it is converted to Python
            // just when the call succeeds. None lets a caller tell a failure from the empty or
            // saturated range that FramesToTimeRange gives for the same input.
            TimeRange range;
            if (!TryFramesToTimeRange(LoadFrameSpan(inFrames), inRate, range)) return {py::none()};
            return {py::cast(range)};
        },
        py::arg("frames"), py::arg("rate"), "The range the frames cover, or None for no rate or a range beyond 64 bits.");

    DefineIntEnum<EnumClass<TimeRounding>>(m, "TimeRounding",
        "How an exact quotient becomes a whole number: floor, ceil, nearest (halves away from zero), toward zero.",
        kRoundings);
    Def(m, "ConvertFrame",
        [](Int<std::int64_t> inFrame, const FrameRate& inFrom, const FrameRate& inTo, TimeRounding inRounding) {
            // Frame 2 at 24 frames per second starts at frame 2.5 of a 30 frames per second rate:
            // Floor gives 2, Ceil and Nearest give 3. The result depends this much on the mode,
            // and the rounding argument has no default, so callers must choose.
            return ConvertFrame(inFrame, inFrom, inTo, inRounding);
        },
        py::arg("frame"), py::arg("from_rate"), py::arg("to_rate"), py::arg("rounding"),
        "The frame of to_rate at which frame of from_rate starts, rounded, exact; 0 for no rate, saturated at the "
        "64-bit limits.");
    Def(m, "TryConvertFrame",
        [](Int<std::int64_t> inFrame, const FrameRate& inFrom, const FrameRate& inTo,
           TimeRounding inRounding) -> Returns<"int | None"> {
            std::int64_t frame = 0;
            // None keeps failure apart from a real frame 0, which ConvertFrame also returns when
            // there is no rate.
            if (!TryConvertFrame(inFrame, inFrom, inTo, inRounding, frame)) return {py::none()};
            return {py::int_(frame)};
        },
        py::arg("frame"), py::arg("from_rate"), py::arg("to_rate"), py::arg("rounding"),
        "The converted frame, or None for no rate or a frame beyond 64 bits.");
}

std::string TransformRepr(const TimeTransform& inTransform) {
    std::string scale = std::to_string(inTransform.GetScaleNumerator());
    // A whole scale prints as a plain int and any other as a Fraction: 2 stays 2, and half speed
    // backwards is Fraction(-1, 2). The constructor accepts both forms, so the text can be
    // evaluated again.
    if (inTransform.GetScaleDenominator() != 1) {
        scale = "Fraction(" + scale + ", " + std::to_string(inTransform.GetScaleDenominator()) + ")";
    }
    return "TimeTransform(TickTime(" + std::to_string(inTransform.GetOffset().GetTicks()) + "), " + scale + ")";
}

// Turns an empty result into None for then, inverse and TimeTransformForSpeed. An empty result is
// a normal outcome: the inverse of scale 2 with offset 1 is t / 2 - 1/2, and half a tick cannot be
// an offset.
py::object Optional(const std::optional<TimeTransform>& inTransform) {
    return inTransform ? py::cast(*inTransform) : py::none();
}

void BindTransform(py::module_& m) {
    py::class_<TimeTransform> type(m, "TimeTransform",
                                   "A retime: t -> t * scale + offset, the scale an exact Fraction (not zero; negative "
                                   "plays backwards), the offset a TickTime. Immutable and hashable.");
    type.def(py::init([](TickTime inOffset, const py::object& inScale) {
                 std::int64_t numerator = 1, denominator = 1;
                 // Rejects wrong types and zero before a TimeTransform is built, so the validity
                 // test below is left with just the scales whose terms do not fit.
                 LoadScale(inScale, numerator, denominator);
                 const TimeTransform transform(inOffset, numerator, denominator);
                 // The constructor signals an unusable scale through IsValid and not by throwing,
                 // so it has to be asked before the object is handed to Python.
                 if (!transform.IsValid()) throw py::value_error("the scale has no 64-bit form in lowest terms");
                 return transform;
             }),
             py::arg("offset") = TickTime(), py::arg("scale") = py::int_(1))
        .def_property_readonly("offset", Method(&TimeTransform::GetOffset), "The offset in ticks.")
        .def_property_readonly(
            "scale", [](const TimeTransform& t) { return ToFraction(t.GetScaleNumerator(), t.GetScaleDenominator()); },
            "The scale as an exact Fraction.")
        .def("get_offset", Method(&TimeTransform::GetOffset), "The offset in ticks.")
        .def("get_scale_numerator", Method(&TimeTransform::GetScaleNumerator), "The scale's numerator (lowest terms).")
        .def("get_scale_denominator", Method(&TimeTransform::GetScaleDenominator),
             "The scale's denominator (lowest terms, positive).")
        .def("is_valid", Method(&TimeTransform::IsValid), "Always True for a transform made in Python.")
        .def("is_reverse", Method(&TimeTransform::IsReverse), "A negative scale: later times map to earlier ones.")
        .def("apply", [](const TimeTransform& t, TickTime inTime, TimeRounding inRounding) { return t.Apply(inTime, inRounding); },
             py::arg("time"), py::arg("rounding"),
             "time * scale + offset, exact, then rounded; saturated at the 64-bit limits (try_apply says so).")
        .def("apply", [](const TimeTransform& t, const TimeRange& inRange) { return t.Apply(inRange); }, py::arg("range"),
             "The smallest range of whole ticks holding the exact image of the range.")
        .def("try_apply",
             [](const TimeTransform& t, TickTime inTime, TimeRounding inRounding) -> py::object {
                 TickTime result;
                 // Returns None where apply would give a saturated time, so a caller can notice
                 // that the exact result lay beyond the tick range.
                 if (!t.TryApply(inTime, inRounding, result)) return py::none();
                 return py::cast(result);
             },
             py::arg("time"), py::arg("rounding"), "The mapped time, or None for a result beyond 64 bits.")
        .def("then", [](const TimeTransform& t, const TimeTransform& inNext) { return Optional(t.Then(inNext)); },
             py::arg("next"),
             "This transform, then next, exact; None when its offset is no whole number of ticks or a term passes 64 bits.")
        .def("inverse", [](const TimeTransform& t) { return Optional(t.Inverse()); },
             "The inverse transform, exact; None when its offset is no whole number of ticks or passes 64 bits.")
        .def("__repr__", &TransformRepr)
        .def("__hash__",
             [](const TimeTransform& t) {
                 // The scale is held in lowest terms, so transforms made with Fraction(2, 4) and
                 // Fraction(1, 2) give the same three numbers and the same hash.
                 return py::hash(py::make_tuple(t.GetOffset().GetTicks(), t.GetScaleNumerator(), t.GetScaleDenominator()));
             })
        .def(py::pickle(
            [](const TimeTransform& t) {
                return py::make_tuple(t.GetOffset(), t.GetScaleNumerator(), t.GetScaleDenominator());
            },
            [](const py::tuple& s) {
                // Reads the items in the order in which the function above stored them, so the two
                // must change together. The offset was stored as a TickTime, which pickles through
                // its own __reduce__.
                return TimeTransform(s[0].cast<TickTime>(), s[1].cast<std::int64_t>(), s[2].cast<std::int64_t>());
            }))
        .def("__eq__", [](const TimeTransform& a, const TimeTransform& b) { return a == b; }, py::is_operator())
        .def("__ne__", [](const TimeTransform& a, const TimeTransform& b) { return !(a == b); }, py::is_operator());

    Def(m, "TimeTransformForSpeed",
        [](const py::object& inSpeed, const FrameRate& inRate, TickTime inEntry, TickTime inRecordIn) {
            std::int64_t numerator = 0, denominator = 1;
            // Uses LoadRatio and not LoadScale because a speed of 0 is valid input here: it
            // describes a freeze and leads to None, where LoadScale would raise an error.
            if (!LoadRatio(inSpeed, numerator, denominator)) {
                throw py::type_error("speed is an int or a fractions.Fraction of frames per second, not " +
                                     std::string(Py_TYPE(inSpeed.ptr())->tp_name));
            }
            // The scale is the speed relative to the list's rate: 48 in a list at 24 frames per
            // second doubles the pace, and -24 plays backwards at normal pace. The offset is the
            // one that maps record_in to entry, entry - record_in * scale, and it must come out as
            // whole ticks.
            return Returns<"TimeTransform | None">{Optional(TimeTransformForSpeed(numerator, denominator, inRate, inEntry, inRecordIn))};
        },
        py::arg("speed"), py::arg("rate"), py::arg("entry"), py::arg("record_in"),
        "The record-to-source transform of an edit list's speed effect (M2): speed frames per second in a list at "
        "rate, the event starting at record_in on the source frame at entry. None for a freeze (speed 0), no rate, "
        "or an offset that is no whole number of ticks.");
}

}  // namespace

// Runs after BindTime, which provides the TickTime and FrameRate types used in all three parts.
// BindRange goes first so that TimeRange is registered before BindFrames and BindTransform define
// functions that take or return one.
void BindTimeRange(py::module_& m) {
    BindRange(m);
    BindFrames(m);
    BindTransform(m);
}

}  // namespace kivmt_py
