"""Time ranges, relations, frames of ranges, frame conversion and TimeTransform through the bindings."""
import pickle
from fractions import Fraction

import pytest
from hypothesis import given, strategies as st

import kivmediatypes as kmt
from kivmediatypes import TickTime, TimeRange, TimeTransform

FILM = kmt.FRAME_RATE_FILM_24
F = FILM.ticks_per_frame


def frames(first, count):
    return kmt.frames_to_time_range((first, count), FILM)


def test_ranges_are_immutable_hashable_values():
    clip = TimeRange(TickTime(0), TickTime(10 * F))
    assert clip == TimeRange.from_start_end(TickTime(0), TickTime(10 * F)) == frames(0, 10)
    assert (clip.start, clip.duration, clip.end) == (TickTime(0), TickTime(10 * F), TickTime(10 * F))
    assert TickTime(0) in clip and TickTime(10 * F) not in clip and frames(2, 3) in clip
    assert len({clip, frames(0, 10), frames(1, 10)}) == 2
    assert pickle.loads(pickle.dumps(clip)) == clip and repr(clip) == f"TimeRange(TickTime(0), TickTime({10 * F}))"
    assert TimeRange(TickTime(5), TickTime(-3)) == TimeRange(TickTime(5)) and TimeRange(TickTime(5)).is_empty()
    with pytest.raises(AttributeError):
        clip.start = TickTime(1)


def test_relations_and_set_operations():
    source1, source2 = frames(240, 240), frames(360, 240)
    assert kmt.get_relation(source1, source2) is kmt.TIME_RANGE_RELATION_OVERLAPS
    assert kmt.get_relation(source2, source1) is kmt.TimeRangeRelation.TIME_RANGE_RELATION_OVERLAPPED_BY
    assert kmt.get_inverse_relation(kmt.TIME_RANGE_RELATION_MEETS) is kmt.TIME_RANGE_RELATION_MET_BY
    assert kmt.get_time_range_relation_name(kmt.TIME_RANGE_RELATION_FINISHED_BY) == "finished-by"
    marker = TimeRange(source1.end)
    assert kmt.get_relation(marker, source1) is kmt.TIME_RANGE_RELATION_MET_BY
    assert source1.intersection(source2) == frames(360, 120) and source1.extended_by(source2) == frames(240, 360)
    assert source1.overlaps(source2) and not marker.overlaps(source1)
    assert source2.clamp(source1) == frames(360, 120) and source1.clamp(TickTime(10**6 * F)) == source1.end
    assert len(kmt.TimeRangeRelation) == 13


def test_frames_of_a_range_and_back():
    two_hours = TimeRange(TickTime(0), TickTime(7200 * kmt.TICKS_PER_SECOND))
    assert kmt.time_range_to_frames(two_hours, kmt.FRAME_RATE_23976) == kmt.FrameSpan(0, 172628)
    assert kmt.time_range_to_frames(two_hours, kmt.FRAME_RATE_23976, kmt.FRAME_MEMBERSHIP_WHOLE).count == 172627
    inside = TimeRange.from_start_end(TickTime(1), TickTime(F + 1))
    assert kmt.time_range_to_frames(inside, FILM, kmt.FRAME_MEMBERSHIP_ANY_OVERLAP) == (0, 2)
    assert kmt.frames_to_time_range(kmt.FrameSpan(3, 2), FILM) == frames(3, 2)
    assert kmt.try_frames_to_time_range((2**62, 1), FILM) is None and kmt.try_frames_to_time_range((1, 1), FILM) == frames(1, 1)
    with pytest.raises(TypeError):
        kmt.frames_to_time_range([1, 2], FILM)


def test_convert_frame_rounds_as_asked():
    ntsc, film = kmt.FRAME_RATE_VIDEO_NTSC, kmt.FRAME_RATE_23976
    results = [kmt.convert_frame(1001, ntsc, film, rounding) for rounding in kmt.TimeRounding]
    assert results == [800, 801, 801, 800]
    assert kmt.convert_frame(2**63 - 1, ntsc, kmt.FRAME_RATE_VIDEO_NTSC_HD, kmt.TIME_ROUNDING_FLOOR) == 2**63 - 1
    assert kmt.try_convert_frame(2**63 - 1, ntsc, kmt.FRAME_RATE_VIDEO_NTSC_HD, kmt.TIME_ROUNDING_FLOOR) is None
    with pytest.raises(OverflowError):
        kmt.convert_frame(2**63, ntsc, film, kmt.TIME_ROUNDING_FLOOR)


def test_transforms_have_exact_fraction_scales():
    conform = TimeTransform(TickTime(0), Fraction(1001, 1000))
    assert conform.scale == Fraction(1001, 1000) and conform.offset == TickTime(0)
    assert conform.inverse() == TimeTransform(scale=Fraction(1000, 1001))
    assert conform.apply(frames(0, 24)) == kmt.frames_to_time_range((0, 24), kmt.FRAME_RATE_23976)
    assert TimeTransform(TickTime(1)).then(TimeTransform(scale=Fraction(1, 2))) is None
    assert TimeTransform(TickTime(4), 2).inverse() == TimeTransform(TickTime(-2), Fraction(1, 2))
    assert TimeTransform(scale=2).try_apply(TickTime(2**62), kmt.TIME_ROUNDING_FLOOR) is None
    assert TimeTransform(scale=-1).is_reverse() and len({conform, TimeTransform(scale=Fraction(2002, 2000))}) == 1
    assert repr(conform) == "TimeTransform(TickTime(0), Fraction(1001, 1000))" and pickle.loads(pickle.dumps(conform)) == conform
    assert TimeTransform(scale=0.5).scale == Fraction(1, 2)  # a float is taken exactly
    with pytest.raises(ValueError):
        TimeTransform(scale=0)
    with pytest.raises(ValueError):
        TimeTransform(scale=-(2**63))
    with pytest.raises(OverflowError):
        TimeTransform(scale=Fraction(1, 2**64))
    with pytest.raises(TypeError):
        TimeTransform(scale="2")


def test_a_speed_effect_becomes_a_transform():
    entry = TickTime(86640 * F)
    fast = kmt.time_transform_for_speed(Fraction(48), FILM, entry, TickTime(1000 * F))
    assert fast.scale == 2 and kmt.time_range_to_frames(fast.apply(frames(1001, 1)), FILM) == (86642, 2)
    back = kmt.time_transform_for_speed(-24, FILM, entry, TickTime(0))
    assert kmt.time_range_to_frames(back.apply(frames(3, 1)), FILM) == (86637, 1)
    assert kmt.time_transform_for_speed(0, FILM, entry, TickTime(0)) is None


@given(st.integers(-(2**63) // 10**6, 2**63 // 10**6 - 1000), st.integers(1, 10**6), st.integers(1, 10**6))
def test_stretching_then_shrinking_gives_every_tick_back(ticks, a, b):
    numerator, denominator = max(a, b), min(a, b)  # a scale of at least 1
    forward = TimeTransform(TickTime(ticks % 1000), Fraction(numerator, denominator))
    t = TickTime(ticks)
    assert forward.inverse() is None or forward.inverse().apply(forward.apply(t, kmt.TIME_ROUNDING_NEAREST),
                                                               kmt.TIME_ROUNDING_NEAREST) == t


def test_bad_arguments_raise_the_usual_exceptions():
    usual = (TypeError, OverflowError, ValueError, ZeroDivisionError)
    bad = [None, -1, 2**64, 1.5, float("nan"), "x", (1,), (1, 2**64), TickTime(1), Fraction(1, 3)]
    functions = [kmt.get_relation, kmt.time_range_to_frames, kmt.frames_to_time_range, kmt.try_frames_to_time_range,
                 kmt.convert_frame, kmt.try_convert_frame, kmt.time_transform_for_speed, TimeRange, TimeTransform,
                 TimeRange.from_start_end]
    for cls in (TimeRange, TimeTransform):
        functions += [value for value in vars(cls).values() if callable(value)]
    for function in functions:
        for value in bad:
            for count in (1, 2, 3, 4):
                try:
                    function(*[value] * count)
                except usual:
                    pass
