"""TickTime, FrameRate, rational time and pulldown through the bindings."""
import copy
import pickle
from fractions import Fraction

import pytest
from hypothesis import given, strategies as st

import kivmediatypes as kmt
from kivmediatypes import FrameRate, TickTime

INT64 = st.integers(-(2**63), 2**63 - 1)
NTSC = kmt.FRAME_RATE_VIDEO_NTSC
PAL = kmt.FRAME_RATE_VIDEO_PAL


def test_constants_have_the_library_values():
    assert kmt.TICKS_PER_SECOND == 254016000000
    assert kmt.TIME_INVALID == TickTime(-101606400000000000)
    assert kmt.TIME_MIN == -kmt.TIME_MAX == TickTime(-91445760000000000)
    assert NTSC == FrameRate(8475667200) and NTSC * 2 == kmt.FRAME_RATE_VIDEO_NTSC_HD
    assert kmt.FRAME_RATE_ZERO.ticks_per_frame == 2**63 - 1 and not kmt.FRAME_RATE_ZERO.is_rate()
    assert kmt.FRAME_RATE_VIDEO_11988 == FrameRate(2118916800)


@pytest.mark.parametrize(
    "expression, expected",
    [
        (lambda: TickTime(-7) / 2, TickTime(-3)),  # division rounds toward zero
        (lambda: TickTime(-7) / 2**31, TickTime(0)),  # the unsigned operator
        (lambda: TickTime(3) * 2**32 - 1, None),  # too large for int and unsigned: refused below
        (lambda: TickTime(2**63 - 1) + TickTime(1), TickTime(-(2**63))),  # wraps
        (lambda: -TickTime(-(2**63)), TickTime(-(2**63))),
        (lambda: abs(TickTime(-(2**63))), TickTime(-(2**63))),
        (lambda: TickTime(10) * 2.5, TickTime(25)),
        (lambda: TickTime(2**62) * 1e10, TickTime(2**63 - 1)),  # saturates
        (lambda: TickTime(5) * float("nan"), TickTime(0)),
        (lambda: 3 * TickTime(5), TickTime(15)),
        (lambda: TickTime(-1) * (2**32 - 1), TickTime(-(2**32 - 1))),
        (lambda: TickTime(10) / TickTime(4), 2.5),
    ],
)
def test_tick_arithmetic_gives_the_cpp_results(expression, expected):
    if expected is None:
        with pytest.raises(OverflowError):
            expression()
    else:
        assert expression() == expected


def test_frame_operations_return_new_times():
    t = TickTime(381024000000)  # 1.5 s
    assert t.to_frame_64(PAL) == 37 and t.to_frame_32(PAL) == 37
    assert t.align_to_frame(NTSC) == TickTime(44 * 8475667200)
    assert t == TickTime(381024000000)  # unchanged: values are immutable
    assert str(t.align_to_frame(NTSC)) == "11011/7500"  # exactly: 44 NTSC frames
    assert TickTime(-1).align_to_frame_ceil(PAL) == TickTime(0)
    assert kmt.TIME_INVALID.align_to_nearest_frame(PAL) == kmt.TIME_MIN
    assert t.align_to_frame(kmt.FRAME_RATE_ZERO) == t
    assert TickTime(0).add_frames(3, PAL) == TickTime(3 * 10160640000)
    assert TickTime(10160640000 * 10).calculate_frame_rate(10) == PAL
    assert TickTime(5).calculate_frame_rate(0) == kmt.FRAME_RATE_ZERO
    with pytest.raises(AttributeError):
        t.ticks = 5


def test_values_compare_hash_repr_and_pickle():
    t = TickTime(-12)
    assert TickTime(1) < TickTime(2) <= TickTime(2) and TickTime(3) > t
    assert {TickTime(5), TickTime(5), FrameRate(5)} == {TickTime(5), FrameRate(5)}
    assert TickTime(5) != FrameRate(5) and TickTime(5) != 5
    for value in (t, NTSC, kmt.TIME_INVALID):
        assert eval(repr(value), vars(kmt)) == value
        assert pickle.loads(pickle.dumps(value)) == value and copy.deepcopy(value) == value
    assert str(NTSC) == "29.97" and str(kmt.FRAME_RATE_23976) == "23.976" and str(PAL) == "25"
    with pytest.raises(TypeError):
        TickTime(1) < 2


def test_bad_arguments_raise_python_exceptions():
    for make in (TickTime, FrameRate):
        with pytest.raises(OverflowError, match="signed 64-bit"):
            make(2**63)
        with pytest.raises(TypeError):
            make(1.5)
        with pytest.raises(TypeError):
            make("25")
    for divide in (lambda: TickTime(5) / 0, lambda: TickTime(5) / 0.0, lambda: TickTime(5) / TickTime(0)):
        with pytest.raises(ZeroDivisionError):
            divide()
    with pytest.raises(ZeroDivisionError):
        NTSC * 0
    with pytest.raises(OverflowError):
        NTSC * 2**31
    with pytest.raises(ZeroDivisionError):
        kmt.frame_rate_to_ratio(FrameRate(0))
    with pytest.raises(OverflowError):
        kmt.ratio_time_to_time(Fraction(1, 2**64))
    with pytest.raises(ValueError):
        kmt.ratio_time_to_time(float("inf"))
    with pytest.raises(TypeError):
        kmt.ratio_time_to_time("1/2")


def test_frame_rates_divide_and_multiply_as_in_cpp():
    assert PAL / 2 == FrameRate(2 * 10160640000)  # a slower rate
    assert PAL * 2 == kmt.FRAME_RATE_VIDEO_PAL_HD
    assert PAL * 0.5 == FrameRate(2 * 10160640000) and PAL / 0.5 == kmt.FRAME_RATE_VIDEO_PAL_HD
    assert kmt.get_frame_rate_ratio(kmt.FRAME_RATE_VIDEO_PAL_HD, PAL) == 2.0
    assert kmt.get_frame_rate_ratio(FrameRate(0), PAL) == 0.0


def test_rational_time_is_fraction_both_ways():
    assert kmt.time_to_ratio_time(TickTime(8475667200)) == Fraction(1001, 30000)
    assert isinstance(kmt.time_to_ratio_time(TickTime(1)), Fraction)
    assert kmt.ratio_time_to_time(Fraction(1, 3)) == TickTime(84672000000)
    assert kmt.ratio_time_to_time(1) == kmt.ratio_time_to_time(1.0) == TickTime(254016000000)
    assert kmt.frame_rate_to_ratio(NTSC) == Fraction(30000, 1001)
    assert kmt.is_legacy_time_scale(2997 * 4) and kmt.is_legacy_time_scale(0) and not kmt.is_legacy_time_scale(3000)
    assert kmt.correct_legacy_ratio_time_at_time_scale(Fraction(100, 2997), 2997) == Fraction(1001, 30000)
    assert kmt.correct_legacy_ratio_time_at_time_scale(Fraction(100, 2997), 2997, legacy=True) == Fraction(1001, 30000)
    assert kmt.correct_legacy_ratio_time_at_time_scale(Fraction(1, 3), 3000) == Fraction(1, 3)
    big = Fraction(2**40 + 1, 3)
    assert kmt.ratio_time_to_legacy_ratio_time(big) == Fraction(2**31 - 1) or kmt.ratio_time_to_legacy_ratio_time(big) != big
    with pytest.raises(OverflowError):
        kmt.legacy_ratio_time_to_ratio_time(big)
    with pytest.raises(OverflowError):
        kmt.correct_legacy_ratio_time_at_time_scale(big, 2997, legacy=True)


@given(INT64)
def test_ticks_round_trip_through_fraction(ticks):
    seconds = kmt.time_to_ratio_time(TickTime(ticks))
    assert seconds == Fraction(ticks, kmt.TICKS_PER_SECOND)
    assert kmt.ratio_time_to_time(seconds) == TickTime(ticks) or abs(ticks) > 2**53


@given(st.integers(-(10**4), 10**4), st.integers(1, 10**6))
def test_fraction_round_trips_to_the_nearest_tick(whole, denominator):
    seconds = Fraction(whole * denominator + denominator // 3, denominator)
    ticks = kmt.ratio_time_to_time(seconds).ticks
    exact = seconds * kmt.TICKS_PER_SECOND
    assert abs(ticks - exact) <= 1  # computed in double precision
    if exact.denominator == 1:
        assert ticks == exact


def test_pulldown_maps_film_frames_onto_video_frames():
    film = kmt.FRAME_RATE_23976.ticks_per_frame
    results = [kmt.map_pulldown_frame_to_2997_frame(TickTime(n * film), NTSC, kmt.PULLDOWN_CADENCE_WWSSW)
               for n in range(4)]
    assert [(video.to_frame_64(NTSC), split) for video, split in results] == [(0, False), (1, False), (3, True), (4, False)]
    assert kmt.map_pulldown_frame_to_2997_frame(TickTime(2 * film), NTSC, 99) == results[2]  # unknown cadence: WWSSW
    assert isinstance(kmt.PULLDOWN_CADENCE_WSSWW, kmt.PulldownCadence) and kmt.PULLDOWN_CADENCE_WSSWW == 1


def test_seconds_and_frames_per_second_as_floats():
    assert TickTime(381024000000).seconds == TickTime(381024000000).get_seconds() == 1.5
    assert TickTime(-(2**63)).seconds == -(2**63) / kmt.TICKS_PER_SECOND
    assert PAL.frames_per_second == PAL.get_frames_per_second() == 25.0
    assert NTSC.frames_per_second == 30000 / 1001 and kmt.FRAME_RATE_VIDEO_11988.frames_per_second == 120000 / 1001
    assert kmt.FRAME_RATE_ZERO.frames_per_second == 0.0 and FrameRate(0).frames_per_second == float("inf")
    assert FrameRate(-10160640000).frames_per_second == -25.0
