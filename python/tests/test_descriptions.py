"""Descriptions and a localizer written in Python."""
import threading

import pytest

import kivmediatypes as kmt


@pytest.fixture
def localizer():
    """Installs the callable given, and the built-in localizer again afterwards whatever happens."""
    yield kmt.install_localizer
    kmt.remove_localizer()


@pytest.mark.parametrize(
    "describe, expected",
    [
        (lambda: kmt.frame_rate_description(kmt.FRAME_RATE_VIDEO_NTSC), "29.97fps"),
        (lambda: kmt.frame_rate_description(kmt.FRAME_RATE_AUDIO_48000), "48000Hz"),
        (lambda: kmt.frame_rate_description(kmt.FRAME_RATE_ZERO), "0fps"),
        (lambda: kmt.pixel_aspect_ratio_description(kmt.PIXEL_ASPECT_RATIO_SQUARE), "Square Pixels (1.0)"),
        (lambda: kmt.pixel_aspect_ratio_description(kmt.PixelAspectRatio(9, 10)), "Other Aspect Ratio (0.9000)"),
        (lambda: kmt.pixel_format_description(kmt.PIXEL_FORMAT_BGRA_4444_8U), "BGRA 4444 8u"),
        (lambda: kmt.pixel_format_description(kmt.PIXEL_FORMAT_NTSC_DV100_1080I), "NTSC DV 100 (1080i)"),
        (lambda: kmt.video_frame_size_description((0, 0, 1920, 1080), kmt.PIXEL_ASPECT_RATIO_SQUARE), "1920w 1080h (1.0)"),
        (lambda: kmt.video_frame_size_description((0, 0, 720, 480), kmt.PIXEL_ASPECT_RATIO_UNKNOWN), "720w 480h"),
        (lambda: kmt.field_type_description(kmt.FIELD_TYPE_UPPER_FIRST), "Upper Field First"),
        (lambda: kmt.field_type_description(77), ""),  # not a member: empty
        (lambda: kmt.render_quality_description(kmt.RENDER_QUALITY_MAX), "Max"),
        (lambda: kmt.time_display_description(kmt.TIME_DISPLAY_2997_DROP_TIMECODE), "29.97 fps Drop-Frame Timecode"),
        (lambda: kmt.time_display_description(kmt.TIME_DISPLAY_FROM_FRAME_RATE), ""),
        (lambda: kmt.audio_channel_label_description(kmt.AUDIO_CHANNEL_LABEL_LOW_FREQUENCY, True), "Low Fre&quency Effects"),
        (lambda: kmt.audio_channel_label_abbreviations(kmt.AUDIO_CHANNEL_LABEL_DISCRETE), "*"),
        (lambda: kmt.audio_channel_label_abbreviations_unlocalized(kmt.AUDIO_CHANNEL_LABEL_TOP_FRONT_LEFT), "Vhl"),
        (lambda: kmt.audio_channel_layout_description(kmt.create_broadcast_51_channel_layout()), "5.1 (L, R, C, LFE, Ls, Rs)"),
        (lambda: kmt.audio_channel_layout_description([]), "0 Channels"),
        (lambda: kmt.audio_channel_layout_description_unlocalized(kmt.create_stereo_channel_layout()), "L,R,"),
        (lambda: kmt.audio_channel_configuration_description([]), "(No Audio Streams)"),
        (lambda: kmt.audio_channel_configuration_description([kmt.create_stereo_channel_layout()] * 2), "2 x Stereo"),
    ],
)
def test_descriptions_give_the_cpp_text(describe, expected):
    assert describe() == expected


def test_the_key_catalogue():
    keys = kmt.all_description_keys()
    assert len(keys) == len(set(keys)) > 100
    assert all(key.startswith("$$$/kivmediatypes/") and "=" in key for key in keys)
    assert "$$$/kivmediatypes/FieldType/UpperFirst=Upper Field First" in keys
    assert kmt.default_text_of_key("$$$/a/b=Hello=x") == "Hello=x" and kmt.default_text_of_key("plain") == "plain"


def test_a_python_localizer_translates_every_description(localizer):
    seen = []

    def german(key):
        seen.append(key)
        if key.startswith("$$$/kivmediatypes/FieldType/UpperFirst="):
            return "Oberes Halbbild zuerst"
        if "AudioChannelLabel" in key and key.endswith("=L"):
            return "Links \U0001F50A"  # any text, outside the BMP too
        return None  # keep the English

    localizer(german)
    assert kmt.field_type_description(kmt.FIELD_TYPE_UPPER_FIRST) == "Oberes Halbbild zuerst"
    assert kmt.audio_channel_label_abbreviations(kmt.AUDIO_CHANNEL_LABEL_FRONT_LEFT) == "Links \U0001F50A"
    assert kmt.field_type_description(kmt.FIELD_TYPE_LOWER_FIRST) == "Lower Field First"
    assert all(key in kmt.all_description_keys() for key in seen)
    kmt.remove_localizer()
    assert kmt.field_type_description(kmt.FIELD_TYPE_UPPER_FIRST) == "Upper Field First"
    localizer(lambda key: "x")
    localizer(None)  # None restores the built-in one as well
    assert kmt.field_type_description(kmt.FIELD_TYPE_UPPER_FIRST) == "Upper Field First"


def test_a_failing_localizer_reaches_the_caller(localizer):
    def broken(key):
        raise KeyError(key)

    localizer(broken)
    with pytest.raises(KeyError):
        kmt.frame_rate_description(kmt.FRAME_RATE_VIDEO_PAL)
    localizer(lambda key: 42)
    with pytest.raises(TypeError, match="str or None"):
        kmt.field_type_description(kmt.FIELD_TYPE_ANY)
    with pytest.raises(TypeError):
        localizer("not callable")


def test_localizers_swapped_while_other_threads_describe(localizer):
    localizer(lambda key: "a")
    failures = []

    def describe():
        for _ in range(2000):
            if kmt.field_type_description(kmt.FIELD_TYPE_ANY) not in ("a", "b", "Any"):
                failures.append(1)

    threads = [threading.Thread(target=describe) for _ in range(4)]
    for thread in threads:
        thread.start()
    for i in range(2000):
        localizer((lambda key: "a") if i % 3 == 0 else (lambda key: "b") if i % 3 == 1 else None)
    for thread in threads:
        thread.join()
    assert not failures


@pytest.mark.parametrize(
    "format, expected",
    [
        (kmt.TIMECODE_FORMAT_2997_DROP, "29.97 fps Drop-Frame Timecode"),  # the name of its mode
        (kmt.TIMECODE_FORMAT_11988_DROP, "119.88 fps Drop-Frame Timecode"),
        (kmt.TIMECODE_FORMAT_120, "120 fps Timecode"),
        (kmt.TIMECODE_FORMAT_47952, "47.952 fps Timecode"),
        (kmt.TimecodeFormat(kmt.FRAME_RATE_VIDEO_15, 15), "15 fps Timecode"),  # no name of its own: the rate's text
        (kmt.TimecodeFormat(kmt.FRAME_RATE_VIDEO_PAL, 0), ""),  # unusable
    ],
)
def test_timecode_format_descriptions(format, expected):
    assert kmt.timecode_format_description(format) == expected


def test_every_localization_key_is_listed_once(localizer):
    keys = kmt.all_localization_keys()
    assert len(keys) == len(set(keys)) and keys[:len(kmt.all_description_keys())] == kmt.all_description_keys()
    seen = []
    localizer(lambda key: seen.append(key))
    try:
        kmt.parse_frame_rate("29.9")
    except kmt.FrameRateError:
        pass
    try:
        kmt.parse_timecode("00:01:00;00", kmt.FRAME_RATE_VIDEO_NTSC, kmt.TIME_DISPLAY_2997_DROP_TIMECODE)
    except kmt.TimecodeError:
        pass
    kmt.timecode_format_description(kmt.TIMECODE_FORMAT_120)
    assert len(seen) >= 3 and set(seen) <= set(keys) and not set(seen) & set(kmt.all_description_keys())
