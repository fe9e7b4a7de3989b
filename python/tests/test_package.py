"""The package as a whole: names, stubs, lifecycle and the README's tour."""
import doctest
import enum
import pathlib
import re
import subprocess
import sys

import kivmediatypes as kmt
import kivmediatypes._kivmediatypes as ext

ROOT = pathlib.Path(__file__).resolve().parents[2]
PACKAGE = pathlib.Path(kmt.__file__).parent


def public_names():
    return {name for name in vars(ext) if not name.startswith("_")}


def test_names_follow_the_cpp_headers_by_one_rule():
    for name in public_names():
        value = getattr(kmt, name)
        if isinstance(value, type):
            assert re.fullmatch(r"[A-Z][A-Za-z0-9]*", name), name  # the C++ class or enumeration name
        elif callable(value):
            assert re.fullmatch(r"[a-z][a-z0-9_]*", name), name
        else:
            assert re.fullmatch(r"[A-Z][A-Z0-9_]*", name), name
    for enumeration in (kmt.TimeDisplay, kmt.PulldownCadence, kmt.RenderQuality, kmt.AudioChannelLabel,
                        kmt.AudioSampleType, kmt.FieldType):
        assert issubclass(enumeration, enum.IntEnum)
        for member in enumeration:
            assert getattr(kmt, member.name) is member
    # Spot checks of the rule on names with digits, acronyms and underscores.
    assert kmt.TIME_DISPLAY_2997_DROP_TIMECODE == 102 and kmt.FRAME_RATE_VIDEO_NTSC_HD.ticks_per_frame == 4237833600
    assert kmt.PIXEL_FORMAT_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8U_601_FULL_RANGE.four_cc == 0x66697679
    assert kmt.PIXEL_ASPECT_RATIO_DVNTSC_WIDE.get_value() == (40, 33)
    assert kmt.AUDIO_SAMPLE_TYPE_8_BIT == 10 and kmt.AUDIO_CHANNEL_LABEL_LFE2 == 131
    assert callable(kmt.create_vst10_2_channel_layout) and callable(kmt.create_7_1_e_magic_channel_layout)
    assert callable(kmt.create_l_r_c_lfe_ls_rs_ts_vhl_vhc_vhr_tbl_tbr_channel_layout)
    assert kmt.PixelFormatProperties(0x20).is_709 == 1
    assert kmt.TickTime.__module__ == "kivmediatypes" and kmt.time_to_timecode.__module__ == "kivmediatypes"


def test_stubs_are_the_generated_ones_and_cover_the_module():
    generated = subprocess.run([sys.executable, str(ROOT / "python/tools/make_stubs.py")], check=True,
                               capture_output=True, text=True).stdout
    assert (PACKAGE / "_kivmediatypes.pyi").read_text() == generated, "run python/tools/make_stubs.py"
    compile(generated, "_kivmediatypes.pyi", "exec")
    declared = set(re.findall(r"^(?:def |class )?(\w+)(?:\(|:| =)", generated, re.MULTILINE))
    assert public_names() <= declared | {"HMSF"}
    assert (PACKAGE / "py.typed").exists()


def test_every_function_has_a_docstring():
    for name in public_names():
        value = getattr(kmt, name)
        if callable(value) and not isinstance(value, type):
            assert len(value.__doc__.splitlines()) > 1 and value.__doc__.splitlines()[-1].strip(), name


def test_the_library_is_initialized_at_import_and_terminated_at_exit():
    assert kmt.get_startup_count() >= 1
    code = ("import kivmediatypes as k; k.install_localizer(lambda key: 'x'); "
            "print(k.get_startup_count(), k.field_type_description(k.FIELD_TYPE_ANY))")
    result = subprocess.run([sys.executable, "-c", code], check=True, capture_output=True, text=True)
    assert result.stdout.split() == ["1", "x"] and result.stderr == ""


def test_the_readme_tour_runs_as_shown():
    readme = (ROOT / "README.md").read_text()
    section = readme.split("## From Python", 1)[1].split("\n## ", 1)[0]
    blocks = re.findall(r"```python\n(.*?)```", section, re.DOTALL)
    assert len(blocks) >= 3
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    runner.run(doctest.DocTestParser().get_doctest("\n".join(blocks), {}, "README From Python", "README.md", 0))
    assert runner.summarize(verbose=False).failed == 0


def test_bad_arguments_never_escape_as_anything_but_the_usual_exceptions():
    # Every function, method and property getter, each argument the same bad value, at the arity of
    # its signature and at a few others: only the usual exceptions may come back (a crash ends the
    # run; a RuntimeError would be a C++ cast error leaking through). TickTime.get_ticks(None) once
    # reached the C++ method with a null object.
    usual = (TypeError, OverflowError, ValueError, ZeroDivisionError, IndexError)
    bad_values = [None, -1, 2**64, -(2**63) - 1, 1.5, float("nan"), "x", "\ud800", b"x", [], [None], object(), (5,),
                  kmt.TickTime(1)]
    functions = [getattr(kmt, name) for name in sorted(public_names() - {"initialize", "terminate"})
                 if callable(getattr(kmt, name))]
    for cls in (kmt.TickTime, kmt.FrameRate, kmt.PixelAspectRatio, kmt.PixelFormatProperties, kmt.PixelFormat,
                kmt.AudioFormat, kmt.ChannelMap, kmt.AudioFormatExactCompare, kmt.AudioFormatSimpleCompare):
        for value in vars(cls).values():
            if isinstance(value, property):
                functions.append(value.fget)
            elif callable(value):
                functions.append(value)
    try:
        for function in functions:
            first_line = (function.__doc__ or "").splitlines()[0] if function.__doc__ else ""
            arity = len(re.findall(r"\w+: ", first_line))
            for value in bad_values:
                for count in {arity, 1, 2, 3}:
                    try:
                        function(*[value] * count)
                    except usual:
                        pass
    finally:
        kmt.remove_localizer()


def test_every_enumeration_member_is_the_constant_of_its_name():
    # Members become module constants; a name taken twice would leave one enumeration's member behind.
    enumerations = [value for value in vars(ext).values() if isinstance(value, type) and issubclass(value, enum.IntEnum)]
    assert {"TimecodeErrorCode", "FrameRateParseError", "PixelFormatFixedKind"} <= {e.__name__ for e in enumerations}
    for enumeration in enumerations:
        for member in enumeration:
            assert getattr(kmt, member.name) is member, member.name
    for error, code in ((kmt.TimecodeError, kmt.TimecodeErrorCode), (kmt.FrameRateError, kmt.FrameRateParseError)):
        assert issubclass(error, ValueError) and error.__module__ == "kivmediatypes" and error is not code
