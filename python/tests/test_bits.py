"""Timecode as bits through the bindings: the codeword, user bits, LTC audio on buffers, the clock."""
import array
import pickle

import pytest

import kivmediatypes as kmt
from kivmediatypes import TimecodeBitsError, TimecodeWord

E = kmt.TimecodeBitsErrorCode


def code_of(call):
    with pytest.raises(TimecodeBitsError) as error:
        call()
    assert isinstance(error.value, ValueError) and str(error.value) == kmt.timecode_bits_error_text(error.value.code)
    return error.value.code


def test_a_word_packs_as_the_ltc_frame_and_the_32_bit_word_and_back():
    word = kmt.set_user_bits_characters(kmt.make_timecode_word(107892, kmt.TIMECODE_FORMAT_2997_DROP), "ABCD")
    assert word == TimecodeWord(hours=1, drop_frame=True, binary_group_flags=kmt.BINARY_GROUP_FLAG_0,
                                user_bits=0x41424344)
    frame = kmt.pack_ltc_frame(word, kmt.TIMECODE_BITS_525)
    assert frame.hex(" ") == "40 44 30 48 20 48 11 40 fc bf"
    assert kmt.unpack_ltc_frame(bytearray(frame), kmt.TIMECODE_BITS_525) == (word, True)
    assert kmt.unpack_ltc_frame(memoryview(frame), kmt.TIMECODE_BITS_525).word == word
    assert kmt.pack_timecode_word_32(word, kmt.TIMECODE_BITS_525) == 0x40008001
    assert kmt.unpack_timecode_word_32(0x40008001, 0x41424344, kmt.TIMECODE_BITS_525) == word
    # 625 places the binary group flags elsewhere: the same word reads back only by its own assignment.
    pal = kmt.pack_ltc_frame(word, kmt.TIMECODE_BITS_625)
    assert pal != frame and kmt.unpack_ltc_frame(pal, kmt.TIMECODE_BITS_625).word == word
    assert kmt.get_timecode_bit_assignment(kmt.TIMECODE_FORMAT_50) == kmt.TIMECODE_BITS_625


def test_above_30_labels_the_word_carries_pairs_and_above_60_it_refuses():
    word = kmt.make_timecode_word(3601, kmt.TIMECODE_FORMAT_5994_DROP)  # 00:01:00;05
    assert (word.minutes, word.frames, word.field_mark, word.drop_frame) == (1, 2, True, True)
    assert kmt.timecode_word_to_frame(word, kmt.TIMECODE_FORMAT_5994_DROP).frame == 3601
    assert code_of(lambda: kmt.make_timecode_word(119, kmt.TIMECODE_FORMAT_120)) == E.TIMECODE_BITS_ERROR_RATE_TOO_HIGH
    at = kmt.timecode_word_to_frame(kmt.make_timecode_word(-1, kmt.TIMECODE_FORMAT_25), kmt.TIMECODE_FORMAT_25)
    assert at.frame == 24 * 3600 * 25 - 1 and at.time == kmt.TickTime(at.frame * kmt.FRAME_RATE_VIDEO_PAL.ticks_per_frame)
    assert kmt.make_timecode_word(at.time, kmt.FRAME_RATE_VIDEO_PAL, kmt.TIME_DISPLAY_25_TIMECODE).hours == 23


@pytest.mark.parametrize("call, code", [
    (lambda: kmt.pack_ltc_frame(TimecodeWord(hours=24), 0), E.TIMECODE_BITS_ERROR_FIELD),
    (lambda: kmt.unpack_ltc_frame(b"\0" * 9, 0), E.TIMECODE_BITS_ERROR_SIZE),
    (lambda: kmt.unpack_ltc_frame(b"\0" * 10, 0), E.TIMECODE_BITS_ERROR_SYNC_WORD),
    (lambda: kmt.unpack_timecode_word_32(0x0A000000, 0, 0), E.TIMECODE_BITS_ERROR_DIGIT),  # frame units 10
    (lambda: kmt.timecode_word_to_frame(TimecodeWord(minutes=1), kmt.TIMECODE_FORMAT_2997_DROP),
     E.TIMECODE_BITS_ERROR_DROPPED_LABEL),
    (lambda: kmt.set_user_bits_characters(TimecodeWord(), "ABCDE"), E.TIMECODE_BITS_ERROR_CHARACTERS),
    (lambda: kmt.set_user_bits_date(TimecodeWord(), kmt.UserBitsDate(2026, 13, 1)), E.TIMECODE_BITS_ERROR_MONTH),
    (lambda: kmt.set_user_bits_date(TimecodeWord(), kmt.UserBitsDate(2026, 2, 30)), E.TIMECODE_BITS_ERROR_DAY),
    (lambda: kmt.set_user_bits_date(TimecodeWord(), kmt.UserBitsDate(2026, 1, 1, 0x39)), E.TIMECODE_BITS_ERROR_TIME_ZONE),
    (lambda: kmt.get_user_bits_date(TimecodeWord(user_bits=0x12345678)), E.TIMECODE_BITS_ERROR_NOT_THIS_MEANING),
    (lambda: kmt.get_user_bits_characters(TimecodeWord()), E.TIMECODE_BITS_ERROR_NOT_THIS_MEANING),
    (lambda: kmt.get_user_bits_page_line(TimecodeWord()), E.TIMECODE_BITS_ERROR_NOT_THIS_MEANING),
    (lambda: kmt.date_to_modified_julian(2025, 2, 29), E.TIMECODE_BITS_ERROR_DAY),
    (lambda: kmt.LTCEncoder(sample_rate=7999), E.TIMECODE_BITS_ERROR_SAMPLE_RATE),
    (lambda: kmt.LTCEncoder(level=0.0), E.TIMECODE_BITS_ERROR_LEVEL),
    (lambda: kmt.LTCDecoder(format=kmt.TIMECODE_FORMAT_50), E.TIMECODE_BITS_ERROR_RATE_TOO_HIGH),
    (lambda: kmt.timecode_from_ptp_time(0, 10**9, kmt.TIMECODE_FORMAT_25), E.TIMECODE_BITS_ERROR_CLOCK_VALUE),
])
def test_refusals_raise_timecode_bits_error_with_the_code(call, code):
    assert code_of(call) == code


def test_user_bits_by_their_meaning():
    chars = kmt.set_user_bits_characters(TimecodeWord(binary_group_flags=kmt.BINARY_GROUP_FLAG_1), b"AB")
    assert kmt.get_user_bits_characters(chars) == b"AB\0\0" and not kmt.is_clock_timecode(chars)
    assert kmt.get_user_bits_meaning(chars) == kmt.USER_BITS_CHARACTERS
    assert kmt.get_user_bits_characters(kmt.set_user_bits_characters(TimecodeWord(), "é")) == b"\xe9\0\0\0"
    with pytest.raises(ValueError):
        kmt.set_user_bits_characters(TimecodeWord(), "€")  # no 8-bit character
    with pytest.raises(TypeError):
        kmt.set_user_bits_characters(TimecodeWord(), 1234)

    clock = TimecodeWord(binary_group_flags=kmt.BINARY_GROUP_FLAG_1)
    for date in (kmt.UserBitsDate(2026, 12, 25, kmt.time_zone_offset_to_code(60)),
                 kmt.UserBitsDate(1858, 11, 17, 0, kmt.DATE_FORM_MODIFIED_JULIAN),
                 kmt.UserBitsDate(2400, 2, 29, kmt.TIME_ZONE_USER_DEFINED, kmt.DATE_FORM_MODIFIED_JULIAN)):
        word = kmt.set_user_bits_date(clock, date)
        assert kmt.get_user_bits_date(word) == date and kmt.is_clock_timecode(word)
        assert kmt.get_user_bits_meaning(word) == kmt.USER_BITS_DATE_TIME_ZONE
    assert kmt.set_user_bits_date(clock, (2026, 12, 25, 0, 0)) == kmt.set_user_bits_date(clock, kmt.UserBitsDate(2026, 12, 25))

    paged = kmt.set_user_bits_page_line(clock, 0xDEADBEEF)
    assert kmt.get_user_bits_page_line(paged) == 0xDEADBEEF and kmt.is_clock_timecode(paged)
    assert kmt.set_user_bits_unspecified(paged, 7) == TimecodeWord(binary_group_flags=kmt.BINARY_GROUP_FLAG_1, user_bits=7)

    assert kmt.time_zone_code_to_offset(0x3A) == 330 and kmt.time_zone_code_to_offset(kmt.TIME_ZONE_USER_DEFINED) is None
    assert kmt.time_zone_offset_to_code(7) is None and kmt.is_time_zone_code_assigned(kmt.TIME_ZONE_USER_DEFINED)
    assert kmt.date_to_modified_julian(2026, 12, 25) == 61399 and kmt.modified_julian_to_date(61399) == (2026, 12, 25)


def test_the_word_is_an_immutable_hashable_value_with_checked_fields():
    word = TimecodeWord(hours=23, minutes=59, seconds=59, frames=29, color_frame=True, user_bits=0xFFFFFFFF)
    assert pickle.loads(pickle.dumps(word)) == word and hash(word) == hash(TimecodeWord(**{
        name: getattr(word, name) for name in ("hours", "minutes", "seconds", "frames", "drop_frame", "color_frame",
                                               "field_mark", "binary_group_flags", "user_bits")}))
    with pytest.raises(AttributeError):
        word.hours = 1
    with pytest.raises(OverflowError):
        TimecodeWord(frames=256)
    with pytest.raises(OverflowError):
        TimecodeWord(user_bits=-1)
    with pytest.raises(TypeError):
        TimecodeWord(1)  # keywords only: no field is taken for another


def encoded(settings, words, typecode):
    """The signal of words as one array of typecode, written word by word into the caller's array."""
    encoder = kmt.LTCEncoder(**settings)
    block = array.array(typecode, bytes(array.array(typecode).itemsize * encoder.get_max_samples_per_word()))
    signal = array.array(typecode)
    for word in words:
        signal.extend(block[:encoder.encode_word(word, block)])
    return signal


@pytest.mark.parametrize("typecode", ["h", "i", "f"])
@pytest.mark.parametrize("fmt, rate", [(kmt.TIMECODE_FORMAT_2997_DROP, 48000), (kmt.TIMECODE_FORMAT_25, 44100),
                                       (kmt.TIMECODE_FORMAT_24, 8000)])
def test_ltc_audio_round_trips_through_every_sample_buffer(typecode, fmt, rate):
    words = [kmt.set_user_bits_unspecified(kmt.make_timecode_word(17980 + n, fmt), n * 0x01010101) for n in range(8)]
    signal = encoded({"sample_rate": rate, "format": fmt}, words, typecode)
    decoder = kmt.LTCDecoder(sample_rate=rate, format=fmt)
    found = []
    view = memoryview(signal)
    for start in range(0, len(signal), 777):  # blocks of any size, read in place
        found += decoder.decode(view[start:start + 777])
    found += decoder.flush()
    assert [f.word for f in found] == words
    assert found[0].start_sample == 0 and all(a.end_sample == b.start_sample for a, b in zip(found, found[1:]))
    assert all(not f.reverse and f.polarity_correct for f in found)
    assert found[3].frame_bytes == kmt.pack_ltc_frame(words[3], kmt.get_timecode_bit_assignment(fmt))


def test_sample_buffers_are_checked_and_bytes_need_their_format():
    word = kmt.make_timecode_word(0, kmt.TIMECODE_FORMAT_25)
    encoder = kmt.LTCEncoder(format=kmt.TIMECODE_FORMAT_25)
    raw = bytearray(2 * encoder.get_max_samples_per_word())
    count = encoder.encode_word(word, raw, "h")
    decoder = kmt.LTCDecoder(format=kmt.TIMECODE_FORMAT_25)
    assert decoder.decode(bytes(raw[:2 * count]), "h") + decoder.flush() and count == 1920
    with pytest.raises(ValueError):
        decoder.decode(bytes(raw))  # bytes without a sample format
    with pytest.raises(ValueError):
        decoder.decode(array.array("h", [0]), "f")  # a format the items contradict
    with pytest.raises(ValueError):
        decoder.decode(array.array("d", [0.0]))
    with pytest.raises(ValueError):
        decoder.decode(b"\0\0\0", "h")  # part of a sample
    with pytest.raises(ValueError):
        decoder.decode(memoryview(bytes(9))[1:], "f")  # floats off their alignment
    with pytest.raises(TypeError):
        encoder.encode_word(word, bytes(raw), "h")  # read-only
    with pytest.raises(TypeError):
        decoder.decode([0, 1, 2])
    # A buffer too short, or a word the frame cannot hold: refused, nothing written or advanced.
    short = array.array("f", [9.0] * 100)
    assert code_of(lambda: encoder.encode_word(word, short)) == E.TIMECODE_BITS_ERROR_BUFFER and set(short) == {9.0}
    assert code_of(lambda: encoder.encode_word(TimecodeWord(frames=40), raw, "h")) == E.TIMECODE_BITS_ERROR_FIELD
    second = array.array("h", bytes(raw))
    assert encoder.encode_word(word, second) == 1920  # word 1 of the run, as if nothing had been refused


def test_the_time_of_day_of_a_ptp_clock():
    christmas = 1798156837  # 2026-12-25 00:00:00 UTC in TAI seconds
    tc = kmt.timecode_from_ptp_time(christmas, 0, kmt.TIMECODE_FORMAT_25)
    assert tc.frame_of_day == 0 and tc.fields == kmt.HMSF(0, 0, 0, 0, False) and kmt.is_clock_timecode(tc.word)
    local = kmt.timecode_from_ptp_time(christmas, 520_000_000, kmt.TIMECODE_FORMAT_25, utc_offset_seconds=3600)
    assert local.fields == kmt.HMSF(1, 0, 0, 13, False) and local.frame == tc.frame + 13
    fast = kmt.timecode_from_ptp_time(christmas, 0, kmt.TIMECODE_FORMAT_120, tai_minus_utc=36)
    assert fast.word is None and fast.word_error == E.TIMECODE_BITS_ERROR_RATE_TOO_HIGH and fast.fields.seconds == 1
