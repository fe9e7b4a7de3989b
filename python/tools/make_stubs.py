#!/usr/bin/env python3
"""Writes python/kivmediatypes/_kivmediatypes.pyi from the built extension's own signatures.

    PYTHONPATH=build/dev/python /usr/bin/python3 python/tools/make_stubs.py > python/kivmediatypes/_kivmediatypes.pyi

The signatures come from pybind11's docstrings; the argument types that the bindings convert by hand
(layouts, fractions, rectangles, sequences of formats) and the results built as Python objects get
their precise types from the tables below. The tests run this again and compare, so the stub always
matches the module.
"""
import enum
import inspect
import re
import sys

import kivmediatypes._kivmediatypes as ext

HEADER = '''# The types of the extension module, written by python/tools/make_stubs.py from its signatures.
import array
import enum
from collections.abc import Callable, Iterable, Sequence
from fractions import Fraction
from typing import Final, NamedTuple, SupportsIndex

# A channel layout as the functions take it (any iterable of labels) and as they return it.
LayoutLike = Iterable[AudioChannelLabel | int]
Layout = tuple[AudioChannelLabel | int, ...]
# A time in seconds as the functions take it; they return Fraction.
RatioLike = Fraction | int | float
Point = tuple[int, int]
Rect = tuple[int, int, int, int]
# A buffer of samples: 16-bit, 32-bit or float items (array.array, memoryview, a NumPy array), or bytes
# read as the sample format named.
WritableSamples = bytearray | memoryview | array.array[int] | array.array[float]
Samples = bytes | WritableSamples
'''

# Every enumeration of the module, in the order it defines them.
ENUMS = [name for name, value in vars(ext).items()
         if inspect.isclass(value) and issubclass(value, (enum.IntEnum, enum.IntFlag))]

# The named tuples of the module (collections.namedtuple classes): the type of each field.
NAMED_TUPLE_FIELDS = {
    "HMSF": {"hours": "int", "minutes": "int", "seconds": "int", "frames": "int", "negative": "bool"},
    "FrameRateName": {"name": "str", "rate": "FrameRate"},
    "TimeDisplayName": {"name": "str", "mode": "TimeDisplay"},
    "TimecodeFormatName": {"name": "str", "format": "TimecodeFormat"},
    "TimecodeParseResult": {"time": "TickTime", "frame": "int"},
    "TimecodeProblem": {"code": "TimecodeErrorCode", "offset": "int", "length": "int", "limit": "int | None",
                        "label": "str | None", "reason": "str"},
    "TimecodeParseReport": {"time": "TickTime | None", "frame": "int | None", "problems": "tuple[TimecodeProblem, ...]"},
    "FrameSpan": {"first": "int", "count": "int"},
    "PixelAspectRatioName": {"name": "str", "ratio": "PixelAspectRatio"},
    "KnownPixelFormatName": {"name": "str", "four_cc_text": "str", "format": "PixelFormat"},
    "RenderQualityName": {"name": "str", "quality": "RenderQuality"},
    "AudioChannelLabelName": {"abbreviation": "str", "label": "AudioChannelLabel"},
    "TimecodeWordResult": {"word": "TimecodeWord", "polarity_correct": "bool"},
    "TimecodeFrameResult": {"frame": "int", "time": "TickTime"},
    "UserBitsDate": {"year": "int", "month": "int", "day": "int", "time_zone_code": "int", "form": "UserBitsDateForm"},
    "LTCDecodedWord": {"word": "TimecodeWord", "frame_bytes": "bytes", "start_sample": "int", "end_sample": "int",
                       "reverse": "bool", "polarity_correct": "bool"},
    "ClockTimecode": {"frame": "int", "frame_of_day": "int", "fields": "HMSF", "word": "TimecodeWord | None",
                      "word_error": "TimecodeBitsErrorCode"},
    "AudioChannelLabelCounterparts": {"label": "AudioChannelLabel", "ffmpeg_channel": "int", "ffmpeg_name": "str",
                                      "gstreamer_position": "int", "wave_mask_bit": "int", "core_audio_label": "int",
                                      "bs2051": "str"},
    "AudioLayoutName": {"name": "str", "description": "str", "bs2051_system": "str", "layout": "Layout"},
}
# The attributes of the module's exceptions, beyond those of their base.
EXCEPTION_ATTRIBUTES = {
    "FrameRateError": {"code": "FrameRateParseError", "offset": "int", "length": "int", "text": "str"},
    "SecondsError": {"code": "SecondsParseError", "offset": "int", "length": "int", "text": "str"},
    "TimecodeError": {"code": "TimecodeErrorCode", "offset": "int", "length": "int", "text": "str",
                      "limit": "int | None", "label": "str | None"},
    "TimecodeBitsError": {"code": "TimecodeBitsErrorCode"},
    "AudioLayoutError": {"code": "int", "offset": "int", "length": "int", "text": "str"},
}

# Results that the bindings build as Python objects, by function (or Class.method) name.
RESULTS = {
    "correct_legacy_ratio_time_at_time_scale": "Fraction",
    "remap_channel_ordering": "list[int] | None",
    "replace_discrete_labels_with_destination_layout_labels": "Layout | None",
    "fixed_sized_format_dimensions": "tuple[int, int] | None",
    "time_to_hmsf": "HMSF",
    "parse_timecode": "TimecodeParseResult",
    "get_timecode_format_for_time_display": "TimecodeFormat | None",
    "get_timecode_format_for_frame_rate": "TimecodeFormat | None",
    "find_time_display_by_name": "TimeDisplay | None",
    "find_timecode_format_by_name": "TimecodeFormat | None",
    "frame_rate_names": "tuple[FrameRateName, ...]",
    "time_display_names": "tuple[TimeDisplayName, ...]",
    "timecode_format_names": "tuple[TimecodeFormatName, ...]",
    "all_localization_keys": "tuple[str, ...]",
    "map_pulldown_frame_to_2997_frame": "tuple[TickTime, bool]",
    "all_pixel_formats": "tuple[PixelFormat, ...]",
    "all_description_keys": "tuple[str, ...]",
    "known_pixel_format_names": "tuple[KnownPixelFormatName, ...]",
    "render_quality_names": "tuple[RenderQualityName, ...]",
    "pixel_aspect_ratio_names": "tuple[PixelAspectRatioName, ...]",
    "audio_channel_label_names": "tuple[AudioChannelLabelName, ...]",
    "compute_channel_conversion_matrix": "list[list[float]]",
    "time_range_to_frames": "FrameSpan",
    "try_frames_to_time_range": "TimeRange | None",
    "try_convert_frame": "int | None",
    "time_transform_for_speed": "TimeTransform | None",
    "TimeTransform.try_apply": "TickTime | None",
    "TimeTransform.then": "TimeTransform | None",
    "TimeTransform.inverse": "TimeTransform | None",
    "TimeTransform.scale": "Fraction",
    "create_identity_channel_conversion_matrix": "list[list[float]]",
    "parse_ffmpeg_channel_layout": "tuple[Layout, int]",
    "channel_layout_to_wave_mask": "int | None",
    "wave_mask_to_channel_layout": "Layout | None",
    "audio_channel_label_counterpart_table": "tuple[AudioChannelLabelCounterparts, ...]",
    "audio_layout_names": "tuple[AudioLayoutName, ...]",
    "find_audio_layout_by_name": "Layout | None",
    "compute_downmix_matrix": "list[list[float]]",
    "compute_ambisonic_conversion_matrix": "list[list[float]] | None",
    "create_ambisonic_channel_layout": "Layout",
    "PixelAspectRatio.get_value": "tuple[int, int]",
    "AudioFormat.channel_layout": "Layout",
    "AudioFormat.get_channel_layout": "Layout",
    "ChannelMap.get_channel_layout": "Layout",
    "unpack_ltc_frame": "TimecodeWordResult",
    "timecode_word_to_frame": "TimecodeFrameResult",
    "get_user_bits_date": "UserBitsDate",
    "time_zone_code_to_offset": "int | None",
    "time_zone_offset_to_code": "int | None",
    "modified_julian_to_date": "tuple[int, int, int]",
    "timecode_from_ptp_time": "ClockTimecode",
    "LTCDecoder.decode": "list[LTCDecodedWord]",
    "LTCDecoder.flush": "list[LTCDecodedWord]",
}
# Arguments taken as plain Python objects, by (function, argument).
ARGUMENTS = {
    ("correct_legacy_ratio_time_at_time_scale", "time"): "RatioLike",
    ("install_localizer", "localizer"): "Callable[[str], str | None] | None",
    ("select_nearest_pixel_format", "sources"): "Iterable[PixelFormat]",
    ("select_nearest_pixel_format", "targets"): "Iterable[PixelFormat]",
    ("select_nearest_source_pixel_format", "sources"): "Iterable[PixelFormat]",
    ("get_channel_count", "configuration"): "Iterable[LayoutLike]",
    ("audio_channel_configuration_description", "configuration"): "Iterable[LayoutLike]",
    ("AudioFormat.replace", "sample_rate"): "int | None",
    ("AudioFormat.replace", "sample_type"): "AudioSampleType | int | None",
    ("AudioFormat.replace", "channel_layout"): "LayoutLike | None",
    ("ChannelMap.__deepcopy__", "memo"): "dict[int, object]",
    ("hmsf_to_time", "fields"): "HMSF | Sequence[int | bool]",
    ("frames_to_time_range", "frames"): "FrameSpan | tuple[int, int]",
    ("try_frames_to_time_range", "frames"): "FrameSpan | tuple[int, int]",
    ("TimeTransform.__init__", "scale"): "Fraction | int",
    ("time_transform_for_speed", "speed"): "Fraction | int",
    ("unpack_ltc_frame", "frame"): "bytes | bytearray | memoryview",
    ("set_user_bits_characters", "text"): "str | bytes",
    ("set_user_bits_date", "date"): "UserBitsDate | Sequence[int]",
    ("LTCEncoder.encode_word", "samples"): "WritableSamples",
    ("LTCEncoder.encode_word", "sample_format"): "str | None",
    ("LTCDecoder.decode", "samples"): "Samples",
    ("LTCDecoder.decode", "sample_format"): "str | None",
}


def clean(annotation):
    return annotation.replace("kivmediatypes._kivmediatypes.", "").strip()


def argument_type(owner, name, annotation):
    if (owner, name) in ARGUMENTS:
        return ARGUMENTS[(owner, name)]
    if owner.endswith((".__eq__", ".__ne__")):
        return "object"
    annotation = clean(annotation)
    if annotation == "collections.abc.Iterable[AudioChannelLabel]":
        return "LayoutLike"
    if annotation == "fractions.Fraction":
        return "RatioLike"
    if annotation == "sequence":
        return "Rect" if name in ("rect", "source", "destination") else "Point"
    if annotation in ENUMS:
        return annotation + " | int"
    return annotation


def result_type(owner, annotation):
    if owner in RESULTS:
        return RESULTS[owner]
    annotation = clean(annotation)
    if annotation == "collections.abc.Iterable[AudioChannelLabel]":
        return "Layout"
    if annotation == "fractions.Fraction":
        return "Fraction"
    if annotation == "tuple":
        return "Rect" if "rect" in owner else "Point"
    return annotation


SIGNATURE = re.compile(r"^(?:\d+\. )?(\w+)\((.*)\) -> (.+)$")


def split_arguments(text):
    parts, depth, current = [], 0, ""
    for c in text:
        if c in "[(":
            depth += 1
        elif c in "])":
            depth -= 1
        if c == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += c
    if current.strip():
        parts.append(current.strip())
    return parts


def signatures(function):
    """Each overload of a pybind11 function: (arguments text, result text, doc)."""
    lines = (function.__doc__ or "").splitlines()
    found = []
    for i, line in enumerate(lines):
        match = SIGNATURE.match(line.strip())
        if match and match.group(1) == function.__name__:
            doc = []
            for following in lines[i + 1:]:
                if SIGNATURE.match(following.strip()):
                    break
                doc.append(following)
            found.append((match.group(2), match.group(3), "\n".join(doc).strip()))
    return found


def render(function, owner, indent="", static=False, method=False):
    overloads = signatures(function)
    out = []
    for arguments, result, doc in overloads:
        rendered = []
        for argument in split_arguments(arguments):
            if argument in ("*", "*args", "**kwargs"):
                rendered.append(argument)
                continue
            name, _, rest = argument.partition(":")
            annotation, _, default = rest.partition("=")
            name = name.strip()
            if method and not rendered and name == "self":
                rendered.append("self")
                continue
            if re.fullmatch(r"arg\d+", name):
                name = "other" if function.__name__.startswith("__") else name
            typed = f"{name}: {argument_type(owner, name, annotation)}"
            if default:
                default = default.strip()
                typed += " = " + ("..." if not re.fullmatch(r"-?\d+|None|False|True|\(\)", default) else default)
            rendered.append(typed)
        if len(overloads) > 1:
            out.append(f"{indent}@overload")
        if static:
            out.append(f"{indent}@staticmethod")
        body = f'\n{indent}    """{doc}"""' if doc and len(overloads) == 1 else " ..."
        if body != " ...":
            body += f"\n{indent}    ..."
        out.append(f"{indent}def {function.__name__}({', '.join(rendered)}) -> {result_type(owner, result)}:{body}")
    return out


def is_named_tuple(value):
    return inspect.isclass(value) and issubclass(value, tuple) and hasattr(value, "_fields")


def main():
    out = [HEADER]
    needs_overload = False
    for name, value in vars(ext).items():
        if is_named_tuple(value):
            out.append(f"class {name}(NamedTuple):")
            out.append(f'    """{value.__doc__}"""')
            out += [f"    {field}: {NAMED_TUPLE_FIELDS[name][field]}" for field in value._fields]
            out.append("")
    for name, value in vars(ext).items():
        if inspect.isclass(value) and issubclass(value, BaseException):
            out.append(f"class {name}({value.__base__.__name__}):")
            out.append(f'    """{value.__doc__}"""')
            out += [f"    {attribute}: {annotation}" for attribute, annotation in EXCEPTION_ATTRIBUTES[name].items()]
            out.append("")
    for name in ENUMS:
        enumeration = getattr(ext, name)
        base = "IntFlag" if issubclass(enumeration, enum.IntFlag) else "IntEnum"
        out.append(f"class {name}(enum.{base}):")
        out.append(f'    """{enumeration.__doc__}"""')
        # Every name, the short aliases after the constant names.
        for member_name, member in enumeration.__members__.items():
            out.append(f"    {member_name} = {member.value}")
        out.append("")
    classes = [v for v in vars(ext).values() if inspect.isclass(v) and not issubclass(v, (enum.Enum, BaseException))
               and not is_named_tuple(v)]
    for cls in classes:
        out.append(f"class {cls.__name__}:")
        out.append(f'    """{cls.__doc__}"""')
        if "__init__" not in vars(cls) and getattr(cls, "__text_signature__", None):
            # A native type: its constructor's signature is its text signature, every argument an int.
            arguments = cls.__text_signature__.strip("()")
            typed = ", ".join(f"{a.split('=')[0]}: int = {a.split('=')[1]}" for a in arguments.split(", "))
            out.append(f"    def __init__(self, {typed}) -> None: ...")
        if "__bool__" in vars(cls):
            out.append("    def __bool__(self) -> bool: ...")
        for attribute, value in cls.__dict__.items():
            if attribute in ("__doc__", "__module__", "__dict__", "__weakref__", "__getstate__", "__setstate__",
                             "__new__", "__reduce__", "__bool__"):
                continue
            owner = f"{cls.__name__}.{attribute}"
            if value is None and attribute == "__hash__":
                out.append("    __hash__: None  # type: ignore[assignment]")
            elif isinstance(value, property):
                doc_line = (value.fget.__doc__ or "").splitlines()[0]
                result = clean(doc_line.split("->")[-1])
                result = result_type(owner, result)
                out.append("    @property")
                out.append(f"    def {attribute}(self) -> {result}: ...")
            elif isinstance(value, staticmethod) or type(value).__name__ == "staticmethod":
                lines = render(value.__func__, owner, "    ", static=True)
                needs_overload |= any("@overload" in line for line in lines)
                out += lines
            elif callable(value):
                lines = render(value, owner, "    ", method=True)
                needs_overload |= any("@overload" in line for line in lines)
                out += lines
        out.append("")
    for name, value in vars(ext).items():
        if name.startswith("_") or inspect.isclass(value) or inspect.ismodule(value):
            continue
        if callable(value):
            lines = render(value, name)
            needs_overload |= any("@overload" in line for line in lines)
            out += lines
    out.append("")
    for name, value in vars(ext).items():
        if name.isupper():
            out.append(f"{name}: Final[{type(value).__name__}]")
    text = "\n".join(out) + "\n"
    if needs_overload:
        text = text.replace("from typing import Final,", "from typing import Final, overload,")
    text = text.replace("from typing import Final, overload, NamedTuple, SupportsIndex", "from typing import Final, NamedTuple, overload")
    text = text.replace("from typing import Final, NamedTuple, SupportsIndex", "from typing import Final, NamedTuple")
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
