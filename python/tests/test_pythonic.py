"""The package as Python users expect it: exact text of times, numbers protocols, flags as IntFlag,
defaults, short enumeration names, functions that help() shows as functions, exact decimal seconds."""
import enum
import pickle
import pydoc
import re
from fractions import Fraction

import pytest

import kivmediatypes as kmt
from kivmediatypes import TickTime

SECOND = kmt.TICKS_PER_SECOND
NTSC_FRAME = kmt.FRAME_RATE_VIDEO_NTSC.ticks_per_frame


@pytest.mark.parametrize(
    "time, text, fixed, truth",
    [
        (TickTime(0), "0", "0.000", False),
        (TickTime(381024000000), "1.5", "1.500", True),
        (TickTime(-SECOND // 2), "-0.5", "-0.500", True),
        (TickTime(1800 * NTSC_FRAME), "60.06", "60.060", True),
        (TickTime(107892 * NTSC_FRAME), "3599.9964", "3599.996", True),  # a drop-frame hour
        (TickTime(NTSC_FRAME), "1001/30000", "0.033", True),  # no exact decimal: the fraction
        (TickTime(1), "1/254016000000", "0.000", True),
        (TickTime(2**63 - 1), "188232082384791343/5184000000", "36310201.077", True),
        (TickTime(-(2**63)), "-2251799813685248/62015625", "-36310201.077", True),
        (kmt.TIME_INVALID, "TIME_INVALID", "-400000.000", True),
        (kmt.TIME_MAX, "TIME_MAX", "360000.000", True),
        (kmt.TIME_MIN, "TIME_MIN", "-360000.000", True),
    ],
)
def test_times_read_exactly(time, text, fixed, truth):
    assert str(time) == text and f"{time}" == text
    assert format(time, ".3f") == fixed
    assert bool(time) is truth
    if "/" not in text and "_" not in text:
        assert Fraction(text) == kmt.time_to_ratio_time(time)
    elif "/" in text:
        assert Fraction(text) == Fraction(time.ticks, SECOND)


def test_number_formats_round_the_exact_seconds():
    third = TickTime(SECOND // 3)
    assert format(third, ".30f") == "0." + "3" * 30  # a float would stop being exact after 16 digits
    assert format(TickTime(SECOND // 8), ".2f") == "0.12"  # 0.125: half to even, exactly
    assert format(TickTime(3 * SECOND // 8), ".2f") == "0.38"
    assert format(third, ".1%") == "33.3%" and format(TickTime(SECOND), ">8") == "       1"
    with pytest.raises(ValueError):
        format(third, "d")


@pytest.mark.parametrize(
    "expression, expected",
    [
        (lambda: TickTime(7) // TickTime(2), 3),
        (lambda: TickTime(7) // TickTime(-2), -4),  # toward minus infinity, as for ints
        (lambda: TickTime(-7) % TickTime(2), TickTime(1)),  # the divisor's sign
        (lambda: TickTime(7) % TickTime(-2), TickTime(-1)),
        (lambda: divmod(TickTime(-7), TickTime(2)), (-4, TickTime(1))),
        (lambda: TickTime(7) // 2, TickTime(3)),
        (lambda: TickTime(-7) // 2, TickTime(-4)),
        (lambda: TickTime(-7) % 2, TickTime(1)),
        (lambda: divmod(TickTime(7), -2), (TickTime(-4), TickTime(-1))),
        (lambda: TickTime(-(2**63)) // TickTime(-1), 2**63),  # an int, so no overflow
        (lambda: TickTime(-(2**63)) % -1, TickTime(0)),
        (lambda: TickTime(3600 * SECOND) // TickTime(NTSC_FRAME), 107892),
        (lambda: TickTime(1) // TickTime(0), ZeroDivisionError),
        (lambda: TickTime(1) % 0, ZeroDivisionError),
        (lambda: divmod(TickTime(1), TickTime(0)), ZeroDivisionError),
        (lambda: TickTime(-(2**63)) // -1, OverflowError),  # 2^63 ticks is no TickTime
        (lambda: TickTime(1) // 2**63, OverflowError),
        (lambda: TickTime(1) // 1.5, TypeError),
    ],
)
def test_floor_division_and_remainder(expression, expected):
    if isinstance(expected, type) and issubclass(expected, Exception):
        with pytest.raises(expected):
            expression()
    else:
        assert expression() == expected


@pytest.mark.parametrize("ticks", [0, 1, -1, 7, -7, 2**62 + 3, -(2**63)])
@pytest.mark.parametrize("n", [1, -1, 2, -3, 1000, 2**40 + 1])
def test_floor_division_splits_a_time(ticks, n):
    t = TickTime(ticks)
    if ticks == -(2**63) and n == -1:
        return
    q, r = divmod(t, n)
    assert q == t // n and r == t % n and q.ticks * n + r.ticks == ticks
    whole, rest = divmod(t, TickTime(n))
    assert whole * n + rest.ticks == ticks and whole == ticks // n


@pytest.mark.parametrize(
    "word, member, bits",
    [
        (kmt.TimecodeFlags, kmt.TIMECODE_FLAG_NO_HOURS, 0x1),
        (kmt.TimecodeFlags, kmt.TIMECODE_FLAG_ONE_FRAME_OFFSET, 0x8),
        (kmt.TimecodeParseOptions, kmt.TIMECODE_PARSE_WHITE_SPACE, 0x8),
        (kmt.TimecodeParseOptions, kmt.TIMECODE_PARSE_DURATION, 0x3),
    ],
)
def test_option_words_are_int_flags(word, member, bits):
    assert issubclass(word, enum.IntFlag) and isinstance(member, word) and member == bits


@pytest.mark.parametrize(
    "call, error",
    [
        (lambda f: kmt.time_to_timecode(TickTime(0), kmt.FRAME_RATE_VIDEO_PAL, kmt.TIME_DISPLAY_25_TIMECODE, f), None),
        (lambda f: kmt.timecode_to_time("1:00", kmt.FRAME_RATE_VIDEO_PAL, kmt.TIME_DISPLAY_25_TIMECODE, f), None),
        (lambda f: kmt.frame_to_timecode(1, kmt.TIMECODE_FORMAT_120, f), None),
    ],
)
@pytest.mark.parametrize(
    "flags, expected",
    [
        (kmt.TimecodeFlags.SHOW_SIGN | kmt.TimecodeFlags.NO_HOURS, None),
        (15, None),
        (16, ValueError),
        (0xFFFFFFFF, ValueError),
        (2**32, OverflowError),
        (kmt.TIME_DISPLAY_25_TIMECODE, TypeError),  # a member of another enumeration
        (kmt.TIMECODE_PARSE_SIGN, TypeError),
    ],
)
def test_flags_with_unknown_bits_are_refused(call, error, flags, expected):
    if expected is None:
        call(flags)
    else:
        with pytest.raises(expected, match="unknown timecode flag bits 0x" if expected is ValueError else ""):
            call(flags)


def test_parse_options_with_unknown_bits_are_refused():
    pal, tc25 = kmt.FRAME_RATE_VIDEO_PAL, kmt.TIME_DISPLAY_25_TIMECODE
    assert kmt.parse_timecode(" 00:00:01:00", pal, tc25, kmt.TimecodeParseOptions.WHITE_SPACE).frame == 25
    with pytest.raises(ValueError, match="unknown timecode parse option bits 0x20"):
        kmt.parse_timecode("00:00:01:00", pal, tc25, 0x20)
    with pytest.raises(TypeError):
        kmt.parse_timecode("00:00:01:00", pal, tc25, kmt.TIMECODE_FLAG_NO_HOURS)


def test_arguments_people_leave_out_have_defaults():
    ntsc = kmt.FRAME_RATE_VIDEO_NTSC
    assert kmt.get_timecode_format_for_frame_rate(ntsc) == kmt.TIMECODE_FORMAT_2997_NON_DROP
    assert kmt.get_timecode_format_for_frame_rate(ntsc, drop_frame=True) == kmt.TIMECODE_FORMAT_2997_DROP
    assert kmt.get_time_display_for_frame_rate(ntsc) == kmt.TIME_DISPLAY_2997_NON_DROP_TIMECODE
    assert kmt.get_time_display_for_frame_rate(ntsc, True) == kmt.TIME_DISPLAY_2997_DROP_TIMECODE
    assert kmt.get_time_display_for_frame_rate(kmt.FrameRate(12345)) == kmt.TIME_DISPLAY_FRAMES
    assert kmt.get_time_display_for_frame_rate(kmt.FRAME_RATE_VIDEO_1000) == kmt.TIME_DISPLAY_FRAMES
    assert kmt.get_time_display_for_frame_rate(kmt.FRAME_RATE_VIDEO_1000, allow_milliseconds=True) == \
        kmt.TIME_DISPLAY_MILLISECONDS


@pytest.mark.parametrize(
    "short, full",
    [
        (kmt.TimeDisplay.DROP_TIMECODE_2997, kmt.TIME_DISPLAY_2997_DROP_TIMECODE),
        (kmt.TimeDisplay.TIMECODE_25, kmt.TIME_DISPLAY_25_TIMECODE),
        (kmt.TimeDisplay.FEET_FRAMES_35MM, kmt.TIME_DISPLAY_35MM_FEET_FRAMES),
        (kmt.TimeDisplay.FROM_FRAME_RATE, kmt.TIME_DISPLAY_FROM_FRAME_RATE),
        (kmt.FieldType.UPPER_FIRST, kmt.FIELD_TYPE_UPPER_FIRST),
        (kmt.RenderQuality.HIGH, kmt.RENDER_QUALITY_HIGH),
        (kmt.AudioChannelLabel.FRONT_LEFT, kmt.AUDIO_CHANNEL_LABEL_FRONT_LEFT),
        (kmt.AudioSampleType.BIT_16, kmt.AUDIO_SAMPLE_TYPE_16_BIT),
        (kmt.PixelFormatSampling.SAMPLING_4444, kmt.PIXEL_FORMAT_SAMPLING_4444),
        (kmt.TimecodeErrorCode.DROPPED_LABEL, kmt.TIMECODE_ERROR_DROPPED_LABEL),
        (kmt.TimecodeFlags.NO_HOURS, kmt.TIMECODE_FLAG_NO_HOURS),
        (kmt.TimecodeParseOptions.DURATION, kmt.TIMECODE_PARSE_DURATION),
    ],
)
def test_members_have_short_names_beside_their_constant_names(short, full):
    assert short is full and short.name == full.name  # an alias: the constant name stays the name


def test_every_member_has_one_short_name():
    enumerations = [v for v in vars(kmt._kivmediatypes).values()
                    if isinstance(v, type) and issubclass(v, (enum.IntEnum, enum.IntFlag))]
    for enumeration in enumerations:
        names = enumeration.__members__
        canonical = [name for name, member in names.items() if member.name == name]
        aliases = [name for name, member in names.items() if member.name != name]
        assert len(aliases) == len(canonical), enumeration
        assert all(re.fullmatch(r"[A-Z][A-Z0-9_]*", name) for name in aliases), enumeration
        assert not any(hasattr(kmt, name) for name in aliases if name not in canonical), enumeration


def test_functions_read_as_functions():
    page = pydoc.render_doc(kmt.parse_timecode, renderer=pydoc.plaintext)
    assert "PyCapsule" not in page and "_kivmediatypes." not in page
    assert "-> TimecodeParseResult" in page
    functions = [getattr(kmt, name) for name in dir(kmt) if not name.startswith("_")
                 and callable(getattr(kmt, name)) and not isinstance(getattr(kmt, name), type)]
    for function in functions:
        assert function.__module__ == "kivmediatypes" and "-> object" not in function.__doc__, function.__name__
        assert "method of" not in pydoc.render_doc(function, renderer=pydoc.plaintext), function.__name__
        assert pickle.loads(pickle.dumps(function)) is function
    assert kmt.get_timecode_format_for_frame_rate.__name__ == "get_timecode_format_for_frame_rate"


@pytest.mark.parametrize(
    "text, ticks, code, offset, length",
    [
        ("1.5", 381024000000, None, 0, 0),
        ("-0.04", -10160640000, None, 0, 0),
        ("61.0001", 61 * SECOND + 25401600, None, 0, 0),
        ("999999.96", 254015989839360000, None, 0, 0),
        ("999999.999999999999", None, kmt.SecondsParseError.NOT_EXACT, 0, 19),
        ("0.0000001", None, kmt.SecondsParseError.NOT_EXACT, 0, 9),
        ("99999999", None, kmt.SecondsParseError.OUT_OF_RANGE, 0, 8),
        ("", None, kmt.SecondsParseError.EMPTY, 0, 0),
        ("\u00e91", None, kmt.SecondsParseError.NOT_A_NUMBER, 0, 1),  # one character of the str
        ("1.5\U0001F3AC", None, kmt.SecondsParseError.TRAILING_TEXT, 3, 1),
    ],
)
def test_parse_seconds_is_exact_or_says_why(text, ticks, code, offset, length):
    if code is None:
        assert kmt.parse_seconds(text) == TickTime(ticks)
        return
    with pytest.raises(kmt.SecondsError) as raised:
        kmt.parse_seconds(text)
    error = raised.value
    assert isinstance(error, ValueError) and error.code is code and (error.offset, error.length) == (offset, length)
    assert str(error) == kmt.seconds_parse_error_message(code) and error.text == text
