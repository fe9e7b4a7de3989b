"""Reading what people type: the strict timecode parser, rates from text, timecode formats and the names
of modes and formats, through the bindings."""
import pickle

import pytest
from hypothesis import given, strategies as st

import kivmediatypes as kmt
from kivmediatypes import FrameRate, TickTime, TimecodeErrorCode as Code, TimeDisplay

NTSC = kmt.FRAME_RATE_VIDEO_NTSC
PAL = kmt.FRAME_RATE_VIDEO_PAL
FILM = kmt.FRAME_RATE_FILM_24
DROP = kmt.TIME_DISPLAY_2997_DROP_TIMECODE
TC25 = kmt.TIME_DISPLAY_25_TIMECODE
DF11988 = kmt.TIMECODE_FORMAT_11988_DROP
FORMATS = [value for name, value in vars(kmt).items() if name.startswith("TIMECODE_FORMAT_")]
WHITE_SPACE = " \t\r\n"


def refusal(call):
    with pytest.raises(kmt.TimecodeError) as caught:
        call()
    return caught.value


# Each refused text with the reason and the characters the error points at (offset, then the text
# there); positions are in characters of the str, whatever the text's UTF-16 or UTF-8 length.
@pytest.mark.parametrize(
    "text, where, code, offset, culprit",
    [
        ("00:01:00;00", (NTSC, DROP), Code.TIMECODE_ERROR_DROPPED_LABEL, 9, "00"),
        ("01:00:13:24", (FILM, kmt.TIME_DISPLAY_24_TIMECODE), Code.TIMECODE_ERROR_FRAMES_OUT_OF_RANGE, 9, "24"),
        ("24:00:00:00", (PAL, TC25), Code.TIMECODE_ERROR_HOURS_OUT_OF_RANGE, 0, "24"),
        ("01:60:00:00", (PAL, TC25), Code.TIMECODE_ERROR_MINUTES_OUT_OF_RANGE, 3, "60"),
        ("01:00:00:00\r", (PAL, TC25), Code.TIMECODE_ERROR_CHARACTER, 11, "\r"),  # a CRLF file's line
        ("01:00:00;00", (PAL, TC25), Code.TIMECODE_ERROR_SEPARATOR, 8, ";"),
        ("-00:00:01:00", (PAL, TC25), Code.TIMECODE_ERROR_SIGN, 0, "-"),
        ("01:00:00", (PAL, TC25), Code.TIMECODE_ERROR_TOO_FEW_FIELDS, 8, ""),
        ("", (PAL, TC25), Code.TIMECODE_ERROR_EMPTY, 0, ""),
        ("00:00:00:" + "9" * 20, (PAL, TC25), Code.TIMECODE_ERROR_NUMBER_TOO_LARGE, 9, "9" * 20),
        ("00:01:00;007", (DF11988,), Code.TIMECODE_ERROR_DROPPED_LABEL, 9, "007"),
        # Not ASCII: a full-width digit, a character beyond the BMP (two UTF-16 units, four UTF-8
        # bytes), and spans that hold such characters.
        ("\uff101:00:00:00", (PAL, TC25), Code.TIMECODE_ERROR_CHARACTER, 0, "\uff10"),
        ("01:00:00:0\U0001F6001", (PAL, TC25), Code.TIMECODE_ERROR_CHARACTER, 10, "\U0001F600"),
        ("01:02:03:04:\U0001F600x", (PAL, TC25), Code.TIMECODE_ERROR_TOO_MANY_FIELDS, 11, ":\U0001F600x"),
        ("\U0001F600\u00e912", (FrameRate(0), kmt.TIME_DISPLAY_FRAMES), Code.TIMECODE_ERROR_NO_RATE, 0,
         "\U0001F600\u00e912"),
    ],
)
def test_refused_text_says_why_and_where(text, where, code, offset, culprit):
    error = refusal(lambda: kmt.parse_timecode(text, *where))
    assert isinstance(error, ValueError) and error.code is code
    assert (error.offset, error.length) == (offset, len(culprit))
    assert error.text is text and text[offset:offset + error.length] == culprit and str(error) and str(error) == error.args[0]


# Every skipped drop-frame label names the label that follows the skipped ones, forward alike.
@pytest.mark.parametrize(
    "text, where, label",
    [
        ("00:01:00;00", (NTSC, DROP), "00;01;00;02"),
        ("00:01:00;01", (NTSC, DROP), "00;01;00;02"),
        ("00:01:00;03", (kmt.FRAME_RATE_VIDEO_NTSC_HD, kmt.TIME_DISPLAY_5994_DROP_TIMECODE), "00;01;00;04"),
        ("00:01:00;007", (DF11988,), "00;01;00;008"),
        ("23:59:00;01", (kmt.TIMECODE_FORMAT_2997_DROP,), "23;59;00;02"),
    ],
)
def test_a_skipped_label_names_the_one_that_follows(text, where, label):
    error = refusal(lambda: kmt.parse_timecode(text, *where))
    assert error.code is Code.TIMECODE_ERROR_DROPPED_LABEL and error.label == label
    assert str(error).endswith("the frame is " + label)


def test_a_refusal_carries_the_bound_or_the_label_it_names():
    error = refusal(lambda: kmt.parse_timecode("00:01:00;00", NTSC, DROP))
    assert error.label == "00;01;00;02" and error.limit is None
    assert str(error) == "This drop-frame label does not exist: the frame is 00;01;00;02"
    assert refusal(lambda: kmt.parse_timecode("00:01:00;00", DF11988)).label == "00;01;00;008"
    error = refusal(lambda: kmt.parse_timecode("01:00:13:24", FILM, kmt.TIME_DISPLAY_24_TIMECODE))
    assert error.limit == 24 and error.label is None
    copy = pickle.loads(pickle.dumps(error))
    assert (type(copy), str(copy), copy.code, copy.offset, copy.length, copy.limit) == (
        kmt.TimecodeError, str(error), error.code, 9, 2, 24)
    made = kmt.TimecodeError("by hand")  # every attribute is there, with its neutral value
    assert (made.code, made.offset, made.length, made.text, made.limit, made.label) == (None, 0, 0, "", None, None)


def test_the_message_is_localized():
    kmt.install_localizer(lambda key: "Zu viele Felder" if "TooManyFields" in key else None)
    try:
        assert str(refusal(lambda: kmt.parse_timecode("1:2:3:4:5", PAL, TC25))) == "Zu viele Felder"
        assert str(refusal(lambda: kmt.parse_timecode("", PAL, TC25))) == "The timecode is empty"
    finally:
        kmt.remove_localizer()


def test_options_widen_what_is_accepted():
    assert kmt.parse_timecode("01:00:00:00", PAL, TC25) == (TickTime(90000 * PAL.ticks_per_frame), 90000)
    assert kmt.parse_timecode(" 01:00:00:00\r\n", PAL, TC25, kmt.TIMECODE_PARSE_WHITE_SPACE).frame == 90000
    assert kmt.parse_timecode("-25:00:00:01", PAL, TC25, kmt.TIMECODE_PARSE_DURATION).frame == -(25 * 90000 + 1)
    assert kmt.parse_timecode("00;00;01;00", PAL, TC25, kmt.TIMECODE_PARSE_EITHER_SEPARATOR).frame == 25
    assert kmt.TIMECODE_PARSE_DURATION == kmt.TIMECODE_PARSE_SIGN | kmt.TIMECODE_PARSE_ANY_HOURS
    time, frame = kmt.parse_timecode("01:00:00;00", NTSC, DROP)
    assert frame == 107892 and time == kmt.timecode_to_time("01:00:00;00", NTSC, DROP)


# TIMECODE_PARSE_COLON_IN_DROP_FRAME admits ":" before the frames of drop-frame text (Avid lists) and
# nothing more: non-drop text still refuses ";", and a skipped label is still refused.
COLON = kmt.TimecodeParseOptions.COLON_IN_DROP_FRAME


@pytest.mark.parametrize(
    "text, where, options, expected",
    [
        ("00:01:00:02", (NTSC, DROP), COLON, 1800),
        ("00:01:00:02", (NTSC, DROP), 0, Code.TIMECODE_ERROR_SEPARATOR),
        ("00:01:00:04", (kmt.TIMECODE_FORMAT_5994_DROP,), COLON | kmt.TIMECODE_PARSE_WHITE_SPACE, 3600),
        ("-00:01:00:08", (DF11988,), COLON | kmt.TIMECODE_PARSE_DURATION, -7200),
        ("00:01:00:01", (NTSC, DROP), COLON, Code.TIMECODE_ERROR_DROPPED_LABEL),
        ("00:00:01;00", (NTSC, kmt.TIME_DISPLAY_2997_NON_DROP_TIMECODE), COLON, Code.TIMECODE_ERROR_SEPARATOR),
        ("00:00:01;00", (PAL, TC25), COLON, Code.TIMECODE_ERROR_SEPARATOR),
        ("00:00:01;00", (PAL, TC25), kmt.TIMECODE_PARSE_EITHER_SEPARATOR, 25),
    ],
)
def test_colons_in_drop_frame_text_only(text, where, options, expected):
    assert kmt.TIMECODE_PARSE_COLON_IN_DROP_FRAME is COLON and COLON == 0x10
    if isinstance(expected, Code):
        assert refusal(lambda: kmt.parse_timecode(text, *where, options)).code is expected
    else:
        assert kmt.parse_timecode(text, *where, options).frame == expected


def _strict(text, *where):
    try:
        return kmt.parse_timecode(text, *where)
    except kmt.TimecodeError as error:
        assert 0 <= error.offset <= error.offset + error.length <= len(text)
        if error.code == Code.TIMECODE_ERROR_CHARACTER:
            assert error.length == 1  # the whole character, never half of a surrogate pair
        return None


def _mode_and_rate(mode):
    if mode == kmt.TIME_DISPLAY_AUDIO_SAMPLES:
        return kmt.FRAME_RATE_AUDIO_48000
    return FILM if mode in (kmt.TIME_DISPLAY_FRAMES, kmt.TIME_DISPLAY_16MM_FEET_FRAMES,
                            kmt.TIME_DISPLAY_35MM_FEET_FRAMES) else NTSC


TIMECODE_LIKE = st.text(alphabet="0123456789:;.+-" + WHITE_SPACE, max_size=16)


@given(st.one_of(TIMECODE_LIKE, st.text(max_size=16)), st.sampled_from(list(TimeDisplay)))
def test_strict_accepts_only_what_the_lenient_parser_reads_the_same(text, mode):
    rate = _mode_and_rate(mode)
    read = _strict(text, rate, mode)
    if read is not None:
        assert read.time == kmt.timecode_to_time(text, rate, mode) and read.frame == read.time.to_frame_64(rate)
    # Around white space the lenient reading of the trimmed text agrees.
    read = _strict(text, rate, mode, kmt.TIMECODE_PARSE_WHITE_SPACE)
    if read is not None:
        assert read.time == kmt.timecode_to_time(text.strip(WHITE_SPACE), rate, mode)


@given(st.one_of(TIMECODE_LIKE, st.text(max_size=16)), st.sampled_from(FORMATS), st.integers(0, 15))
def test_strict_agrees_with_the_lenient_parser_in_every_format(text, format, options):
    # With any option the lenient reading of the trimmed text agrees within the 24 hours it reads.
    read = _strict(text, format, options)
    if read is not None and abs(read.frame) < _frames_a_day(format):
        assert read.time == kmt.timecode_to_time(text.strip(WHITE_SPACE), format)


def _frames_a_day(format):
    # 144 blocks of ten minutes; each drops the labels of nine minutes.
    return 144 * (600 * format.nominal_fps - 9 * format.dropped_labels)


@given(st.sampled_from(FORMATS), st.data())
def test_frame_label_frame_round_trips_in_every_format(format, data):
    frame = data.draw(st.integers(0, _frames_a_day(format) - 1))
    label = kmt.frame_to_timecode(frame, format)
    assert kmt.parse_timecode(label, format).frame == frame
    assert kmt.timecode_to_time(label, format) == TickTime(frame * format.rate.ticks_per_frame)
    assert kmt.time_to_timecode(TickTime(frame * format.rate.ticks_per_frame), format) == label
    fields = kmt.time_to_hmsf(TickTime(frame * format.rate.ticks_per_frame), format)
    assert kmt.hmsf_to_time(fields, format).to_frame_64(format.rate) == frame


@given(st.sampled_from(FORMATS), st.integers(-(2**29), 2**29))
def test_durations_read_back_beyond_a_day_and_below_zero(format, frame):
    span = kmt.duration_to_timecode(TickTime(frame * format.rate.ticks_per_frame), format)
    assert span.startswith("-") == (frame < 0)
    assert kmt.parse_timecode(span, format, kmt.TIMECODE_PARSE_DURATION).frame == frame


def test_formats_of_modes_and_rates():
    assert kmt.get_timecode_format_for_time_display(DROP) == kmt.TIMECODE_FORMAT_2997_DROP
    assert kmt.get_timecode_format_for_time_display(kmt.TIME_DISPLAY_FRAMES) is None
    assert kmt.get_timecode_format_for_frame_rate(kmt.FRAME_RATE_VIDEO_11988, True) == DF11988
    assert kmt.get_timecode_format_for_frame_rate(kmt.FRAME_RATE_VIDEO_11988, False) == kmt.TIMECODE_FORMAT_11988_NON_DROP
    assert kmt.get_timecode_format_for_frame_rate(PAL, True) is None  # drop-frame is asked for, never inferred
    assert kmt.get_timecode_format_for_frame_rate(FrameRate(PAL.ticks_per_frame + 1), False) is None
    # A mode and its format give the same text.
    for mode in TimeDisplay:
        format = kmt.get_timecode_format_for_time_display(mode)
        if format is not None:
            time = TickTime(123456789 * format.rate.ticks_per_frame)
            assert kmt.time_to_timecode(time, format) == kmt.time_to_timecode(time, NTSC, mode), mode
    fields = kmt.time_to_hmsf(TickTime(1800 * NTSC.ticks_per_frame), NTSC, DROP)
    assert kmt.hmsf_to_time(fields, NTSC, DROP) == kmt.hmsf_to_time(*fields, NTSC, DROP) == TickTime(1800 * NTSC.ticks_per_frame)
    assert kmt.hmsf_to_time([0, 1, 0, 8, False], DF11988) == TickTime(7200 * DF11988.rate.ticks_per_frame)
    assert kmt.frame_to_timecode(7200, DF11988) == "00;01;00;008"
    assert kmt.frame_to_timecode(1800, NTSC, DROP) == "00;01;00;02"
    assert kmt.duration_to_timecode(TickTime(-(25 * 90000 + 1) * PAL.ticks_per_frame), PAL, TC25) == "-25:00:00:01"


def test_timecode_format_is_an_immutable_value():
    format = kmt.TimecodeFormat(kmt.FRAME_RATE_VIDEO_11988, 120, 8)
    assert format == DF11988 and hash(format) == hash(DF11988) and format != kmt.TIMECODE_FORMAT_11988_NON_DROP
    assert (format.rate, format.nominal_fps, format.dropped_labels) == (kmt.FRAME_RATE_VIDEO_11988, 120, 8)
    assert eval(repr(format), vars(kmt)) == format and pickle.loads(pickle.dumps(format)) == format
    assert len({format, DF11988, kmt.TIMECODE_FORMAT_120}) == 2
    with pytest.raises(AttributeError):
        format.nominal_fps = 30
    assert kmt.is_timecode_format_usable(format) and not kmt.is_timecode_format_usable(kmt.TimecodeFormat(PAL, 25, 25))
    assert refusal(lambda: kmt.parse_timecode("00:00:00:00", kmt.TimecodeFormat(PAL, 0))).code is Code.TIMECODE_ERROR_NO_RATE
    assert kmt.time_to_timecode(TickTime(5), kmt.TimecodeFormat(FrameRate(0), 25)) == "00:00:00:00"
    with pytest.raises(OverflowError):
        kmt.TimecodeFormat(PAL, -1)
    with pytest.raises(TypeError):
        kmt.TimecodeFormat(25, 25)
    with pytest.raises(ValueError):
        kmt.hmsf_to_time((0, 0, 0), DF11988)


def test_mode_and_format_names_go_both_ways():
    for names, find, short in ((kmt.time_display_names(), kmt.find_time_display_by_name, kmt.get_time_display_name),
                               (kmt.timecode_format_names(), kmt.find_timecode_format_by_name,
                                kmt.get_timecode_format_name)):
        first = {}
        for name, value in names:
            assert find(name.upper()) == value
            first.setdefault(value, name)
        assert all(short(value) == name for value, name in first.items())
        assert find("nonesuch") is None and find("\ud800") is None and find("") is None
    assert kmt.find_time_display_by_name("drop") is DROP and kmt.get_time_display_name(DROP) == "2997drop"
    assert kmt.get_time_display_name(12345) == "" and kmt.get_timecode_format_name(kmt.TimecodeFormat(PAL, 26)) == ""
    assert kmt.find_timecode_format_by_name("11988DROP") == DF11988


# Rates from text: what people type, and the rate's short name back.
@pytest.mark.parametrize(
    "texts, rate, short",
    [
        (["24", "24fps"], kmt.FRAME_RATE_FILM_24, "24"),
        (["23.976", "23.98", "24000/1001"], kmt.FRAME_RATE_23976, "23.976"),
        (["29.97", "30000/1001", "ntsc", "NTSC", "29.97 fps", "ticks:8475667200"], NTSC, "29.97"),
        (["25", "pal", "25.0"], PAL, "25"),
        (["47.952", "47.95"], kmt.FRAME_RATE_47952, "47.952"),
        (["59.94"], kmt.FRAME_RATE_VIDEO_NTSC_HD, "59.94"),
        (["72"], kmt.FRAME_RATE_VIDEO_72, "72"),
        (["96"], kmt.FRAME_RATE_VIDEO_96, "96"),
        (["100"], kmt.FRAME_RATE_VIDEO_100, "100"),
        (["119.88", "120000/1001"], kmt.FRAME_RATE_VIDEO_11988, "119.88"),
        (["120"], kmt.FRAME_RATE_VIDEO_120, "120"),
        (["48000", "48000Hz"], kmt.FRAME_RATE_AUDIO_48000, "48000"),
        (["44100"], kmt.FRAME_RATE_AUDIO_44100, "44100"),
        (["zero"], kmt.FRAME_RATE_ZERO, "zero"),
        (["12.5"], kmt.FRAME_RATE_VIDEO_12_5, "12.5"),
    ],
)
def test_rate_names_both_ways(texts, rate, short):
    assert [kmt.parse_frame_rate(text) for text in texts] == [rate] * len(texts)
    assert kmt.frame_rate_short_name(rate) == short


def test_every_rate_name_and_description_reads_back():
    names = kmt.frame_rate_names()
    assert all(isinstance(n, kmt.FrameRateName) for n in names) and len({n.name for n in names}) == len(names)
    for name, rate in names:
        assert kmt.parse_frame_rate(name) == rate == kmt.parse_frame_rate(kmt.frame_rate_short_name(rate))
        if rate != kmt.FRAME_RATE_ZERO:  # whose text is "0", a zero rate
            assert kmt.parse_frame_rate(kmt.frame_rate_description(rate)) == rate == kmt.parse_frame_rate(str(rate))
    assert kmt.frame_rate_short_name(FrameRate(12345)) == ""


@pytest.mark.parametrize(
    "text, code, offset, culprit",
    [
        ("29.9", kmt.FRAME_RATE_PARSE_ERROR_NOT_EXACT, 0, "29.9"),
        ("0", kmt.FRAME_RATE_PARSE_ERROR_ZERO, 0, "0"),
        ("-25", kmt.FRAME_RATE_PARSE_ERROR_NEGATIVE, 0, "-25"),
        ("25/0", kmt.FRAME_RATE_PARSE_ERROR_ZERO_DENOMINATOR, 3, "0"),
        ("", kmt.FRAME_RATE_PARSE_ERROR_EMPTY, 0, ""),
        ("ntcs", kmt.FRAME_RATE_PARSE_ERROR_UNKNOWN_NAME, 0, "ntcs"),
        ("+25", kmt.FRAME_RATE_PARSE_ERROR_NOT_A_NUMBER, 0, "+"),
        (" 25", kmt.FRAME_RATE_PARSE_ERROR_NOT_A_NUMBER, 0, " "),
        ("9" * 20, kmt.FRAME_RATE_PARSE_ERROR_OUT_OF_RANGE, 0, "9" * 20),
        ("25 fps\U0001F600", kmt.FRAME_RATE_PARSE_ERROR_TRAILING_TEXT, 6, "\U0001F600"),
        ("25 \U0001F600", kmt.FRAME_RATE_PARSE_ERROR_TRAILING_TEXT, 2, " \U0001F600"),
        ("ticks:\u00e9", kmt.FRAME_RATE_PARSE_ERROR_NOT_A_NUMBER, 6, "\u00e9"),
    ],
)
def test_refused_rates_say_why_and_where(text, code, offset, culprit):
    with pytest.raises(kmt.FrameRateError) as caught:
        kmt.parse_frame_rate(text)
    error = caught.value
    assert isinstance(error, ValueError) and error.code is code and error.text is text
    assert (error.offset, error.length) == (offset, len(culprit)) and text[offset:offset + len(culprit)] == culprit
    assert str(error) == kmt.frame_rate_parse_error_message(code) != ""


@given(st.text(max_size=12))
def test_any_rate_text_gives_a_rate_or_a_placed_refusal(text):
    try:
        assert kmt.parse_frame_rate(text).ticks_per_frame > 0
    except kmt.FrameRateError as error:
        assert 0 <= error.offset <= error.offset + error.length <= len(text)
        assert (error.length == 0) == (error.code == kmt.FRAME_RATE_PARSE_ERROR_EMPTY)
