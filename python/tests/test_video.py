"""Pixel aspect ratios and pixel formats through the bindings."""
import pickle

import pytest

import kivmediatypes as kmt
from kivmediatypes import PixelAspectRatio, PixelFormat, PixelFormatProperties

BGRA = kmt.PIXEL_FORMAT_BGRA_4444_8U


def test_pixel_aspect_ratios_compare_tolerantly_and_are_not_hashable():
    assert kmt.PIXEL_ASPECT_RATIO_DVNTSC == PixelAspectRatio(9091, 10000)
    assert PixelAspectRatio(1000, 1001) == PixelAspectRatio() and PixelAspectRatio(3, 0) == PixelAspectRatio(5, 0)
    assert PixelAspectRatio(0, 2) == kmt.PIXEL_ASPECT_RATIO_ANY
    assert not (PixelAspectRatio(3, 0) < PixelAspectRatio(0, 0)) and not (PixelAspectRatio(0, 0) < PixelAspectRatio(3, 0))
    assert PixelAspectRatio(1, 1) <= PixelAspectRatio(1000, 1001) <= PixelAspectRatio(1, 1)
    assert PixelAspectRatio(1, 2) < PixelAspectRatio(2, 1) and PixelAspectRatio(2, 1) > PixelAspectRatio(1, 2)
    with pytest.raises(TypeError):
        hash(PixelAspectRatio())
    dv_pal = kmt.PIXEL_ASPECT_RATIO_DVPAL
    assert dv_pal.get_value() == (768, 702) and (dv_pal.numerator, dv_pal.denominator) == (768, 702)  # not reduced
    assert repr(dv_pal) == "PixelAspectRatio(768, 702)" and pickle.loads(pickle.dumps(dv_pal)).get_value() == (768, 702)
    assert str(kmt.PIXEL_ASPECT_RATIO_DVNTSC) == kmt.PIXEL_ASPECT_RATIO_DVNTSC.get_display_string() == "0.9091"
    assert str(PixelAspectRatio(3, 2)) == "1.5" and float(PixelAspectRatio(7, 0)) == 1.7976931348623157e308
    with pytest.raises(OverflowError):
        PixelAspectRatio(-1, 1)


def test_pixel_aspect_ratio_functions():
    assert kmt.correct_legacy_pixel_aspect_ratio(kmt.PIXEL_ASPECT_RATIO_DVNTSC_INCORRECT).get_value() == (10, 11)
    assert kmt.is_legacy_pixel_aspect_ratio(PixelAspectRatio(9, 10))
    assert not kmt.is_legacy_pixel_aspect_ratio(kmt.PIXEL_ASPECT_RATIO_SQUARE)
    par = kmt.PIXEL_ASPECT_RATIO_DVNTSC
    assert kmt.adjust_pixel_aspect_dimension_to_square_pixel_dimension((720, 480), par) == (655, 480)
    assert kmt.adjust_square_pixel_dimension_to_pixel_aspect_dimension([655, 480], par) == (721, 480)
    assert kmt.adjust_pixel_aspect_rect_to_square_pixel_rect((1, 2, 720, 480), par) == (1, 2, 655, 480)
    assert kmt.adjust_square_pixel_rect_to_pixel_aspect_rect((1, 2, 655, 480), par) == (1, 2, 721, 480)
    assert kmt.adjust_pixel_aspect_dimension_to_square_pixel_dimension((2**31 - 1, 0), PixelAspectRatio(2, 1)) == (2**31 - 1, 0)
    downsampled = kmt.adjust_pixel_aspect_ratio_for_non_uniform_downsample(
        PixelAspectRatio(), (0, 0, 1920, 1080), (0, 0, 1440, 1080))
    assert downsampled.get_value() == (4, 3)
    with pytest.raises(ValueError):
        kmt.adjust_pixel_aspect_rect_to_square_pixel_rect((720, 480), par)
    with pytest.raises(OverflowError):
        kmt.adjust_pixel_aspect_dimension_to_square_pixel_dimension((2**31, 0), par)
    with pytest.raises(TypeError):
        kmt.adjust_pixel_aspect_dimension_to_square_pixel_dimension(("720", 480), par)


def test_the_table_of_known_formats():
    formats = kmt.all_pixel_formats()
    assert len(formats) == 74 and formats[0] == kmt.PIXEL_FORMAT_VUYA_4444_8U
    assert formats[-1] == kmt.PIXEL_FORMAT_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8U_709_FULL_RANGE
    assert len({f.four_cc for f in formats}) == 74 and len({f.properties for f in formats}) == 74
    for f in formats:
        assert kmt.guess_name_for_properties(f.properties) == f.four_cc
        assert kmt.lookup_properties_for_name(f.four_cc) == f.properties
        assert f.properties.validity == 1
    assert BGRA.four_cc == 0x61726762 and BGRA.properties == PixelFormatProperties(0x40080)
    assert kmt.guess_name_for_properties(kmt.PIXEL_FORMAT_PROPERTIES_ANY) == kmt.PIXEL_FORMAT_FOUR_CC_ANY == 0
    assert kmt.guess_name_for_properties(PixelFormatProperties()) == kmt.PIXEL_FORMAT_FOUR_CC_INVALID
    assert kmt.lookup_properties_for_name(0x12345678) == kmt.PIXEL_FORMAT_PROPERTIES_INVALID


def test_the_names_people_type_are_the_librarys_lists():
    names = kmt.known_pixel_format_names()
    assert [format for _, _, format in names] == list(kmt.all_pixel_formats())
    assert names[15] == ("BGRA_4444_8u", "bgra", BGRA) and names[15].four_cc_text == "bgra"
    ratios = kmt.pixel_aspect_ratio_names()
    assert [name for name, _ in ratios][:2] == ["square", "dvntsc"] and ratios[-1][0] == "any"
    assert ratios[1].ratio.get_value() == (10, 11) and isinstance(ratios[1], kmt.PixelAspectRatioName)
    assert kmt.render_quality_names() == (("draft", kmt.RENDER_QUALITY_DRAFT), ("low", kmt.RENDER_QUALITY_LOW),
                                          ("medium", kmt.RENDER_QUALITY_MEDIUM), ("high", kmt.RENDER_QUALITY_HIGH),
                                          ("max", kmt.RENDER_QUALITY_MAX))


def test_properties_are_named_fields_of_an_immutable_word():
    p = BGRA.properties
    assert (p.alpha, p.depth, p.is_yuv, p.validity, p.fixed_format, p.sampling) == (1, 0, 0, 1, 0, 0)
    assert kmt.PIXEL_FORMAT_VUYA_4444_8U_709.properties.is_709 == 1
    assert PixelFormatProperties().word == 0x3C000 == kmt.PIXEL_FORMAT_PROPERTIES_INVALID.get_word()
    premultiplied = p.replace(alpha=2)
    assert premultiplied == kmt.PIXEL_FORMAT_BGRP_4444_8U.properties and p.alpha == 1
    assert p.replace(reserved=0xFFF).word == 0xFFF40080
    with pytest.raises(ValueError, match="3-bit"):
        p.replace(alpha=8)
    with pytest.raises(TypeError):
        p.replace(colour=1)
    with pytest.raises(AttributeError):
        p.alpha = 2
    assert eval(repr(BGRA), vars(kmt)) == BGRA and repr(p) == "PixelFormatProperties(0x40080)"
    assert {BGRA, PixelFormat(0x61726762, PixelFormatProperties(0x40080))} == {BGRA}
    assert pickle.loads(pickle.dumps(BGRA)) == BGRA
    assert str(BGRA) == "BGRA 4444 8u"


def test_custom_formats_are_registered_and_read_back():
    name = 0x636261 << 8 | ord("@")  # "@abc"
    props = PixelFormatProperties(0x40080)
    assert kmt.lookup_properties_for_name(name) == kmt.PIXEL_FORMAT_PROPERTIES_INVALID
    kmt.register_custom_pixel_format_properties(name, props)
    assert kmt.lookup_properties_for_name(name) == props
    kmt.register_custom_pixel_format_properties(0x61626364, props)  # not a custom FourCC: never read back
    assert kmt.lookup_properties_for_name(0x61626364) == kmt.PIXEL_FORMAT_PROPERTIES_INVALID
    assert kmt.pixel_format_description(PixelFormat(name, props)) == "Custom Pixel Format (cba@)"


def test_selection_and_geometry_give_the_cpp_results():
    uyvy, vuya = kmt.PIXEL_FORMAT_UYVY_422_8U, kmt.PIXEL_FORMAT_VUYA_4444_8U
    assert kmt.pixel_conversion_cost(uyvy.properties, vuya.properties, kmt.RENDER_QUALITY_HIGH) == 6
    assert kmt.pixel_conversion_cost(vuya.properties, uyvy.properties, kmt.RENDER_QUALITY_HIGH) == 76
    assert kmt.pixel_conversion_cost(uyvy.properties, kmt.PIXEL_FORMAT_NTSCDV25.properties, 4) == 10000
    assert kmt.select_dv_decompression_format(kmt.PIXEL_FORMAT_NTSCDV25) == uyvy
    assert kmt.select_4444_pixel_format(uyvy, kmt.RENDER_QUALITY_HIGH) == kmt.PIXEL_FORMAT_VUYX_4444_8U
    assert kmt.select_4444_pixel_format(kmt.PIXEL_FORMAT_ANY, kmt.RENDER_QUALITY_HIGH) == kmt.PIXEL_FORMAT_ANY
    assert kmt.select_nearest_pixel_format([uyvy, BGRA], kmt.PIXEL_FORMAT_INVALID, (BGRA,), kmt.RENDER_QUALITY_HIGH, False) == BGRA
    assert kmt.select_nearest_pixel_format([], kmt.PIXEL_FORMAT_INVALID, [], 4, True) == kmt.PIXEL_FORMAT_INVALID
    assert kmt.select_nearest_source_pixel_format([uyvy, BGRA], vuya.properties, kmt.RENDER_QUALITY_HIGH) == uyvy
    assert kmt.uncompressed_pixel_format_row_bytes(BGRA, 1921) == 7744
    assert kmt.uncompressed_pixel_format_row_bytes(BGRA, -1) == 0
    big = 2**31 - 1
    assert kmt.pixel_format_size(BGRA, big, big) == kmt.uncompressed_pixel_format_row_bytes(BGRA, big) * big  # 64-bit exact
    assert kmt.pixel_format_size(BGRA, 1920, 1080) == 7680 * 1080
    assert kmt.fixed_sized_format_dimensions(kmt.PIXEL_FORMAT_NTSCDV25) == (720, 480)
    assert kmt.fixed_sized_format_dimensions(BGRA) is None
    assert kmt.is_rect_valid_for_format(kmt.PIXEL_FORMAT_NTSCDV25, 720, 480, kmt.PIXEL_ASPECT_RATIO_DVNTSC)
    assert not kmt.is_rect_valid_for_format(kmt.PIXEL_FORMAT_NTSCDV25, 720, 576, kmt.PIXEL_ASPECT_RATIO_DVNTSC)
    with pytest.raises(TypeError):
        kmt.select_nearest_pixel_format([uyvy, 5], BGRA, [BGRA], 4, False)
    with pytest.raises(TypeError):
        kmt.pixel_conversion_cost(0x40080, vuya.properties, 4)
    with pytest.raises(OverflowError):
        kmt.uncompressed_pixel_format_row_bytes(BGRA, 2**31)


def test_property_values_have_names_and_fixed_formats_one_classification():
    props = BGRA.properties
    assert props.alpha == kmt.PIXEL_FORMAT_ALPHA_STRAIGHT and props.validity == kmt.PIXEL_FORMAT_VALIDITY_CONCRETE
    assert props.depth == kmt.PIXEL_FORMAT_DEPTH_8 and props.sampling == kmt.PIXEL_FORMAT_SAMPLING_4444
    assert kmt.PIXEL_FORMAT_PALDV50.properties.fixed_format == kmt.PIXEL_FORMAT_FIXED_FORMAT_PALDV50
    assert props.replace(alpha=kmt.PIXEL_FORMAT_ALPHA_IGNORED).alpha == 3
    kinds = [kmt.classify_fixed_format(code) for code in range(17)]
    assert kinds == ([kmt.PIXEL_FORMAT_FIXED_KIND_UNCOMPRESSED] + [kmt.PIXEL_FORMAT_FIXED_KIND_DV] * 8
                     + [kmt.PIXEL_FORMAT_FIXED_KIND_PLANAR_420] * 4 + [kmt.PIXEL_FORMAT_FIXED_KIND_UNUSED] * 2
                     + [kmt.PIXEL_FORMAT_FIXED_KIND_UNKNOWN_COMPRESSED, kmt.PIXEL_FORMAT_FIXED_KIND_UNUSED])
    assert all(isinstance(kind, kmt.PixelFormatFixedKind) for kind in kinds)
    assert kmt.classify_fixed_format(2**32 - 1) is kmt.PIXEL_FORMAT_FIXED_KIND_UNUSED
    with pytest.raises(OverflowError):
        kmt.classify_fixed_format(-1)
