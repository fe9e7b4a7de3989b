"""examine_timecode: every problem of a timecode text, the first the one parse_timecode raises."""
import pytest

import kivmediatypes as kmt

NTSC = kmt.FRAME_RATE_VIDEO_NTSC
DROP = kmt.TIME_DISPLAY_2997_DROP_TIMECODE
FILM = kmt.FRAME_RATE_FILM_24
MODE_24 = kmt.TIME_DISPLAY_24_TIMECODE
Code = kmt.TimecodeErrorCode
COLON = kmt.TimecodeParseOptions.TIMECODE_PARSE_COLON_IN_DROP_FRAME

# (text, reading arguments, [(code, offset, length, limit, label)])
CASES = [
    ("01:05:00:00", (NTSC, DROP), [(Code.TIMECODE_ERROR_SEPARATOR, 8, 1, None, None),
                                   (Code.TIMECODE_ERROR_DROPPED_LABEL, 9, 2, None, "01;05;00;02")]),
    ("01:05:00:00", (NTSC, DROP, COLON), [(Code.TIMECODE_ERROR_DROPPED_LABEL, 9, 2, None, "01;05;00;02")]),
    ("25;61:61;30", (FILM, MODE_24), [(Code.TIMECODE_ERROR_SEPARATOR, 2, 1, None, None),
                                      (Code.TIMECODE_ERROR_SEPARATOR, 8, 1, None, None),
                                      (Code.TIMECODE_ERROR_HOURS_OUT_OF_RANGE, 0, 2, 24, None),
                                      (Code.TIMECODE_ERROR_MINUTES_OUT_OF_RANGE, 3, 2, 60, None),
                                      (Code.TIMECODE_ERROR_SECONDS_OUT_OF_RANGE, 6, 2, 60, None),
                                      (Code.TIMECODE_ERROR_FRAMES_OUT_OF_RANGE, 9, 2, 24, None)]),
    # Places count characters of the str: the emoji is one.
    ("\U0001F600:00:00:00", (FILM, MODE_24), [(Code.TIMECODE_ERROR_CHARACTER, 0, 1, None, None)]),
    ("00;01;00:001", (kmt.TIMECODE_FORMAT_11988_DROP,), [(Code.TIMECODE_ERROR_SEPARATOR, 8, 1, None, None),
                                                         (Code.TIMECODE_ERROR_DROPPED_LABEL, 9, 3, None, "00;01;00;008")]),
    ("", (FILM, MODE_24), [(Code.TIMECODE_ERROR_EMPTY, 0, 0, None, None)]),
]


@pytest.mark.parametrize("text, arguments, problems", CASES)
def test_every_problem_and_the_first_is_parse_timecodes(text, arguments, problems):
    report = kmt.examine_timecode(text, *arguments)
    assert report.time is None and report.frame is None
    assert [(p.code, p.offset, p.length, p.limit, p.label) for p in report.problems] == problems
    assert all(p.reason for p in report.problems)
    with pytest.raises(kmt.TimecodeError) as raised:
        kmt.parse_timecode(text, *arguments)
    first = report.problems[0]
    error = raised.value
    assert (error.code, error.offset, error.length, error.limit, error.label, str(error)) == \
        (first.code, first.offset, first.length, first.limit, first.label, first.reason)


def test_accepted_text_gives_the_time_and_frame_of_parse_timecode():
    for text, arguments in [("01:00:00;00", (NTSC, DROP)), ("00:01:00:02", (NTSC, DROP, COLON)),
                            ("-25:00:00:01", (kmt.TIMECODE_FORMAT_25, kmt.TimecodeParseOptions.TIMECODE_PARSE_DURATION))]:
        report = kmt.examine_timecode(text, *arguments)
        assert report.problems == ()
        assert (report.time, report.frame) == tuple(kmt.parse_timecode(text, *arguments))


def test_options_are_checked_as_parse_timecode_checks_them():
    with pytest.raises(ValueError):
        kmt.examine_timecode("00:00:00:00", FILM, MODE_24, 0x100)
    with pytest.raises(TypeError):
        kmt.examine_timecode("00:00:00:00", FILM, MODE_24, kmt.TIME_DISPLAY_FRAMES)
