"""Display modes, HMSF and timecode text through the bindings."""
import pytest
from hypothesis import given, strategies as st

import kivmediatypes as kmt
from kivmediatypes import FrameRate, TickTime, TimeDisplay

NTSC = kmt.FRAME_RATE_VIDEO_NTSC
PAL = kmt.FRAME_RATE_VIDEO_PAL
DROP = kmt.TIME_DISPLAY_2997_DROP_TIMECODE


def caller_rate(mode):
    """A rate to pass with each mode: the modes that use the caller's rate get a fitting one."""
    if mode == kmt.TIME_DISPLAY_AUDIO_SAMPLES:
        return kmt.FRAME_RATE_AUDIO_48000
    if mode in (kmt.TIME_DISPLAY_FRAMES, kmt.TIME_DISPLAY_16MM_FEET_FRAMES, kmt.TIME_DISPLAY_35MM_FEET_FRAMES):
        return kmt.FRAME_RATE_FILM_24
    return NTSC


def frame_rate_of(mode):
    rate = kmt.get_frame_rate_for_time_display(mode, caller_rate(mode))
    return rate if rate.is_rate() else caller_rate(mode)  # TIME_DISPLAY_FROM_FRAME_RATE: the caller's rate


def within_a_day(frame, mode):
    """The frame folded into the first 24 hours, where the hours field has not wrapped."""
    return frame % TickTime(24 * 3600 * kmt.TICKS_PER_SECOND).to_frame_64(frame_rate_of(mode))


@pytest.mark.parametrize(
    "frames, rate, mode, flags, text",
    [
        (1800, NTSC, DROP, 0, "00;01;00;02"),  # labels 00 and 01 are skipped at the minute
        (17982, NTSC, DROP, 0, "00;10;00;00"),  # but not at the tenth
        (1799, NTSC, DROP, 0, "00;00;59;29"),
        (107892, NTSC, kmt.TIME_DISPLAY_2997_NON_DROP_TIMECODE, 0, "00:59:56:12"),
        (1800, NTSC, kmt.TIME_DISPLAY_35MM_FEET_FRAMES, 0, "112+08"),
        (17, kmt.FRAME_RATE_FILM_24, kmt.TIME_DISPLAY_35MM_FEET_FRAMES, 0, "1+01"),
        (90000, PAL, kmt.TIME_DISPLAY_25_TIMECODE, 0, "01:00:00:00"),
        (90000, PAL, kmt.TIME_DISPLAY_25_TIMECODE, kmt.TIMECODE_FLAG_NO_HOURS, "00:00:00"),
        (-100, PAL, kmt.TIME_DISPLAY_FRAMES, 0, "-100"),
        (-25, PAL, kmt.TIME_DISPLAY_25_TIMECODE, kmt.TIMECODE_FLAG_SHOW_SIGN, "-00:00:01:00"),
        (61005, kmt.FRAME_RATE_VIDEO_1000, kmt.TIME_DISPLAY_MILLISECONDS, 0, "00:01:01.005"),
        (1800, NTSC, kmt.TIME_DISPLAY_FROM_FRAME_RATE, 0, "00;01;00;02"),  # the rate's mode, drop-frame
        (1800, NTSC, 150, 0, "00:00:00:0"),  # not a mode: no rate, so zero fields and an unpadded frame
    ],
)
def test_time_to_timecode_gives_the_cpp_text(frames, rate, mode, flags, text):
    assert kmt.time_to_timecode(TickTime(frames * rate.ticks_per_frame), rate, mode, flags) == text


@pytest.mark.parametrize(
    "text, rate, mode, expected",
    [
        ("01:00:00;00", NTSC, DROP, TickTime(107892 * NTSC.ticks_per_frame)),
        ("1:00:00:0x", PAL, kmt.TIME_DISPLAY_25_TIMECODE, kmt.TIME_INVALID),  # malformed
        ("", PAL, kmt.TIME_DISPLAY_25_TIMECODE, kmt.TIME_ZERO),
        ("1234", PAL, kmt.TIME_DISPLAY_25_TIMECODE, TickTime((13 * 25 + 9) * PAL.ticks_per_frame)),
        ("1+20", kmt.FRAME_RATE_FILM_24, kmt.TIME_DISPLAY_35MM_FEET_FRAMES, TickTime(36 * 10584000000)),
        ("\u0661\u0662", PAL, kmt.TIME_DISPLAY_25_TIMECODE, kmt.TIME_INVALID),  # Arabic-Indic digits are not digits here
        ("00:00:01:00\U0001F600", PAL, kmt.TIME_DISPLAY_25_TIMECODE, kmt.TIME_INVALID),
        ("\ud800", PAL, kmt.TIME_DISPLAY_25_TIMECODE, kmt.TIME_INVALID),  # a lone surrogate passes through
        ("00:00:01\x0000", PAL, kmt.TIME_DISPLAY_25_TIMECODE, kmt.TIME_INVALID),  # so does NUL
        ("99999999999999999999", PAL, kmt.TIME_DISPLAY_FRAMES, kmt.TIME_INVALID),
    ],
)
def test_timecode_to_time_gives_the_cpp_time(text, rate, mode, expected):
    assert kmt.timecode_to_time(text, rate, mode) == expected
    assert kmt.timecode_to_ratio_time(text, rate, mode) == kmt.time_to_ratio_time(expected)


@given(st.sampled_from(list(TimeDisplay)), st.integers(0, 2**40))
def test_frame_label_frame_round_trips_in_every_mode(mode, frame):
    rate, frame_rate, frame = caller_rate(mode), frame_rate_of(mode), within_a_day(frame, mode)
    time = TickTime(frame * frame_rate.ticks_per_frame)
    label = kmt.time_to_timecode(time, rate, mode)
    assert kmt.timecode_to_time(label, rate, mode).to_frame_64(frame_rate) == frame
    signed = kmt.time_to_timecode(-time, rate, mode, kmt.TIMECODE_FLAG_SHOW_SIGN)
    assert kmt.timecode_to_time(signed, rate, mode).to_frame_64(frame_rate) == -frame


@given(st.sampled_from([m for m in TimeDisplay if m != kmt.TIME_DISPLAY_FROM_FRAME_RATE]), st.integers(0, 2**40))
def test_hmsf_round_trips(mode, frame):
    rate, frame_rate, frame = caller_rate(mode), frame_rate_of(mode), within_a_day(frame, mode)
    time = TickTime(frame * frame_rate.ticks_per_frame)
    fields = kmt.time_to_hmsf(time, rate, mode)
    assert isinstance(fields, kmt.HMSF) and fields.negative is False
    if mode == kmt.TIME_DISPLAY_FRAMES:
        assert fields.frames == frame
    else:
        assert kmt.hmsf_to_time(*fields, rate, mode).to_frame_64(frame_rate) == frame


@given(st.text(max_size=24), st.sampled_from(list(TimeDisplay) + [0, -1, 2**31 - 1]),
       st.integers(-(2**63), 2**63 - 1), st.integers(0, 15))
def test_any_text_gives_a_time(text, mode, ticks_per_frame, flags):
    time = kmt.timecode_to_time(text, FrameRate(ticks_per_frame), mode, flags)
    assert isinstance(time, TickTime)
    assert isinstance(kmt.time_to_timecode(time, FrameRate(ticks_per_frame), mode, flags), str)


@given(st.text(alphabet="0123456789:;.+- ", max_size=16), st.sampled_from(list(TimeDisplay)))
def test_timecode_like_text_agrees_with_its_rational_form(text, mode):
    rate = caller_rate(mode)
    assert kmt.timecode_to_ratio_time(text, rate, mode) == kmt.time_to_ratio_time(kmt.timecode_to_time(text, rate, mode))


def test_modes_and_their_predicates():
    assert isinstance(DROP, TimeDisplay) and DROP == 102 and TimeDisplay(102) is DROP
    assert kmt.get_frame_rate_for_time_display(kmt.TIME_DISPLAY_25_TIMECODE, NTSC) == PAL
    assert kmt.get_frame_rate_for_time_display(kmt.TIME_DISPLAY_FRAMES, NTSC) == NTSC
    assert kmt.get_frame_rate_for_time_display(kmt.TIME_DISPLAY_FROM_FRAME_RATE, NTSC) == kmt.FRAME_RATE_ZERO
    assert kmt.get_time_display_for_frame_rate(NTSC, True, False, kmt.TIME_DISPLAY_FRAMES, False) is DROP
    assert kmt.get_time_display_for_frame_rate(FrameRate(1), True, False, kmt.TIME_DISPLAY_FRAMES, False) is kmt.TIME_DISPLAY_FRAMES
    assert kmt.get_time_display_for_frame_rate(FrameRate(1), True, False, 12345, False) == 12345  # any default comes back
    assert [m for m in TimeDisplay if kmt.is_time_display_drop_frame(m)] == [DROP, kmt.TIME_DISPLAY_5994_DROP_TIMECODE]
    assert kmt.is_drop_frame_applicable_for_time_display(kmt.TIME_DISPLAY_5994_NON_DROP_TIMECODE)
    assert not kmt.is_hmsf_time_display(kmt.TIME_DISPLAY_35MM_FEET_FRAMES, True)
    assert kmt.is_hmsf_time_display(kmt.TIME_DISPLAY_FRAMES, True) and not kmt.is_hmsf_time_display(kmt.TIME_DISPLAY_FRAMES, False)
    assert kmt.is_time_display_format_audio(kmt.TIME_DISPLAY_MILLISECONDS)


def test_bad_timecode_arguments_raise():
    t = TickTime(0)
    with pytest.raises(TypeError):
        kmt.timecode_to_time(b"01:00:00:00", PAL, kmt.TIME_DISPLAY_25_TIMECODE)
    with pytest.raises(TypeError):
        kmt.timecode_to_time(100, PAL, kmt.TIME_DISPLAY_25_TIMECODE)
    with pytest.raises(TypeError):  # a label is not a mode
        kmt.time_to_timecode(t, PAL, kmt.AUDIO_CHANNEL_LABEL_FRONT_LEFT)
    with pytest.raises(OverflowError):
        kmt.time_to_timecode(t, PAL, 2**31)
    with pytest.raises(OverflowError):
        kmt.time_to_timecode(t, PAL, kmt.TIME_DISPLAY_25_TIMECODE, -1)
    with pytest.raises(OverflowError):
        kmt.hmsf_to_time(-1, 0, 0, 0, False, PAL, kmt.TIME_DISPLAY_25_TIMECODE)
    with pytest.raises(OverflowError):
        kmt.hmsf_to_time(0, 0, 0, 2**64, False, PAL, kmt.TIME_DISPLAY_25_TIMECODE)
