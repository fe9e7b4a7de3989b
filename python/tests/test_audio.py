"""Channel labels, layouts, matrices, AudioFormat and ChannelMap through the bindings."""
import copy
import pickle

import pytest
from hypothesis import given, strategies as st

import kivmediatypes as kmt
from kivmediatypes import AudioChannelLabel, AudioFormat, ChannelMap

L, R, C, LFE, LS, RS = (kmt.AUDIO_CHANNEL_LABEL_FRONT_LEFT, kmt.AUDIO_CHANNEL_LABEL_FRONT_RIGHT,
                        kmt.AUDIO_CHANNEL_LABEL_FRONT_CENTER, kmt.AUDIO_CHANNEL_LABEL_LOW_FREQUENCY,
                        kmt.AUDIO_CHANNEL_LABEL_BACK_LEFT, kmt.AUDIO_CHANNEL_LABEL_BACK_RIGHT)
DISCRETE = kmt.AUDIO_CHANNEL_LABEL_DISCRETE
LABELS = st.sampled_from(list(AudioChannelLabel))


def test_labels_pair_and_layouts_are_tuples_of_labels():
    assert len(AudioChannelLabel) == 37 and kmt.AUDIO_CHANNEL_LABEL_LFE2 == 131
    assert kmt.left_right_pair(L) is R and kmt.left_right_pair(LFE) is kmt.AUDIO_CHANNEL_LABEL_LFE2
    assert kmt.left_right_pair(C) is DISCRETE and kmt.left_right_pair(999) is DISCRETE
    assert kmt.front_back_pair(L) is LS and kmt.top_middle_pair(L) is kmt.AUDIO_CHANNEL_LABEL_TOP_FRONT_LEFT
    assert kmt.is_stereo_pair(R, L) and not kmt.is_stereo_pair(DISCRETE, DISCRETE)
    stereo = kmt.create_stereo_channel_layout()
    assert stereo == (L, R) and all(isinstance(label, AudioChannelLabel) for label in stereo)
    assert kmt.create_broadcast_51_channel_layout() == kmt.create_51_channel_layout() == (L, R, C, LFE, LS, RS)
    assert kmt.create_mono_channel_layout() == (DISCRETE,)
    assert len(kmt.create_smpte_digital_cinema_1_channel()) == 16
    assert kmt.create_7_1_itu_channel_layout()[-2:] == (kmt.AUDIO_CHANNEL_LABEL_REAR_SURROUND_LEFT,
                                                        kmt.AUDIO_CHANNEL_LABEL_REAR_SURROUND_RIGHT)
    assert kmt.create_multichannel_layout(-5) == () and kmt.create_multichannel_layout(3) == (DISCRETE,) * 3
    assert kmt.create_multichannel_layout_with_default_labels(6) == kmt.create_broadcast_51_channel_layout()
    assert kmt.create_multichannel_layout((1 << 32) + 2 - (1 << 32)) == (DISCRETE, DISCRETE)
    assert kmt.has_channel_label([L, R], R) and not kmt.has_channel_label([], R)
    assert kmt.has_lfe_channel((LFE,)) and not kmt.has_lfe_channel((kmt.AUDIO_CHANNEL_LABEL_LFE2,))
    assert kmt.has_channel_labeling([DISCRETE, L]) and not kmt.has_channel_labeling([DISCRETE])
    assert kmt.get_channel_count([[L, R], [C], ()]) == 3


def test_label_names_are_the_table_in_order():
    names = kmt.audio_channel_label_names()
    assert len(names) == 37 and names[0] == ("*", kmt.AUDIO_CHANNEL_LABEL_DISCRETE) and names[-1][0] == "Pr"
    assert all(kmt.audio_channel_label_abbreviations_unlocalized(label) == text for text, label in names)
    assert all(isinstance(name.label, kmt.AudioChannelLabel) for name in names)


def test_unknown_labels_pass_through_as_ints():
    layout = kmt.replace_discrete_labels_with_destination_layout_labels([DISCRETE, 250], [L, R])
    assert layout == (L, 250) and type(layout[1]) is int


def test_matching_remapping_and_matrices_give_the_cpp_results():
    broadcast, legacy = kmt.create_broadcast_51_channel_layout(), kmt.create_legacy_51_channel_layout()
    assert kmt.contains_same_channels_ignore_order(broadcast, legacy)
    assert not kmt.contains_same_channels_ignore_order([L, L, R], [L, R, R])
    assert kmt.remap_channel_ordering(broadcast, legacy) == [0, 1, 4, 5, 2, 3]
    assert kmt.remap_channel_ordering([L, R, C], [C, L, R]) == [2, 0, 1]
    assert kmt.remap_channel_ordering([L, R], [L, C]) is None  # no source for C
    assert kmt.remap_channel_ordering([], []) == []
    assert kmt.replace_discrete_labels_with_destination_layout_labels([DISCRETE, L], [L, R, C]) == (R, L)
    assert kmt.replace_discrete_labels_with_destination_layout_labels([L], [L, R]) is None
    up = kmt.compute_channel_conversion_matrix(kmt.create_stereo_channel_layout(), broadcast)
    assert up == [[1.0, 0.0], [0.0, 1.0], [0.5, 0.5], [0.0, 0.0], [1.0, 0.0], [0.0, 1.0]]
    down = kmt.compute_channel_conversion_matrix(broadcast, [L, R])
    assert len(down) == 2 and all(len(row) == 6 for row in down)
    assert down == [[1.0, 0.0, 0.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0, 0.0, 0.0]]  # C, LFE, Ls and Rs dropped
    assert kmt.create_identity_channel_conversion_matrix(3, 2) == [[1.0, 0.0, 0.0], [0.0, 1.0, 0.0]]
    assert kmt.create_identity_channel_conversion_matrix(0, 0) == []


@given(st.lists(LABELS, max_size=12), st.lists(LABELS, max_size=12))
def test_matrix_rows_are_unit_or_silent(source, destination):
    matrix = kmt.compute_channel_conversion_matrix(source, destination)
    assert len(matrix) == len(destination)
    for row in matrix:
        assert len(row) == len(source) and (abs(sum(row) - 1.0) < 1e-9 or sum(row) == 0.0)
    mapping = kmt.remap_channel_ordering(source, destination)
    if mapping is not None:
        assert len(mapping) == len(destination)


def test_bad_layouts_raise():
    with pytest.raises(TypeError):
        kmt.has_lfe_channel("L R")
    with pytest.raises(TypeError):
        kmt.has_lfe_channel([L, "R"])
    with pytest.raises(TypeError):  # a mode is not a label
        kmt.has_lfe_channel([kmt.TIME_DISPLAY_25_TIMECODE])
    with pytest.raises(OverflowError):
        kmt.has_lfe_channel([2**31])
    with pytest.raises(TypeError):
        kmt.get_channel_count([L, R])  # a configuration holds layouts
    with pytest.raises(OverflowError):
        kmt.create_identity_channel_conversion_matrix(-1, 2)


def test_audio_format_is_an_immutable_hashable_value():
    f = AudioFormat.create_default_audio_format(6, 48000)
    assert (f.sample_rate, f.sample_type, f.channel_count) == (48000, kmt.AUDIO_SAMPLE_TYPE_32_BIT, 6)
    assert f.channel_layout == kmt.create_broadcast_51_channel_layout() == f.get_channel_layout()
    assert f.get_sample_alignment() == 24 and f.get_channel_index(LFE) == 3 and f.get_channel_index(kmt.AUDIO_CHANNEL_LABEL_LFE2) == 6
    assert f.get_channel_description(2) is C and f.get_channel_description(2**64 - 1) is DISCRETE
    assert AudioFormat.create_default_audio_format(1, 44100).channel_layout == (DISCRETE,)
    assert AudioFormat() == AudioFormat(0, 0, ()) and AudioFormat().sample_type == 0
    assert AudioFormat.create_default_audio_format(2, 2**32 - 1).sample_rate == -1  # stored as signed 32 bits
    changed = f.replace(sample_rate=96000, channel_layout=[L, R])
    assert (changed.sample_rate, changed.channel_layout, changed.sample_type) == (96000, (L, R), f.sample_type)
    assert f.sample_rate == 48000
    assert len({f, AudioFormat.create_audio_format(f.channel_layout, 48000), changed}) == 2
    assert eval(repr(f), vars(kmt)) == f and pickle.loads(pickle.dumps(f)) == f
    normalized = kmt.normalize_channel_order(AudioFormat(48000, kmt.AUDIO_SAMPLE_TYPE_16_BIT, [L, C, R, LS, RS, LFE]))
    assert normalized.channel_layout == (L, R, C, LFE, LS, RS)
    assert AudioFormat(48000, 99).get_sample_alignment() == 0
    with pytest.raises(AttributeError):
        f.sample_rate = 1


def test_audio_format_orderings_sort_as_in_cpp():
    exact, simple = kmt.AudioFormatExactCompare(), kmt.AudioFormatSimpleCompare()
    a = AudioFormat(48000, kmt.AUDIO_SAMPLE_TYPE_32_BIT, [L, R])
    b = AudioFormat(48000, kmt.AUDIO_SAMPLE_TYPE_16_BIT, [R, L])
    assert exact(a, b) and not exact(b, a)  # by layout before sample type
    assert simple(b, a) and not simple(a, b)  # labels are not compared, the type is
    assert not simple(a, a.replace(channel_layout=[R, L]))


def test_channel_map_routes_labels():
    m = ChannelMap.create_default_channel_map(6)
    assert len(m) == m.get_number_of_channels() == 6 and list(m) == [0, 1, 2, 3, 4, 5]
    assert m.get_source_channel_index_for_channel_label(C) == 2
    assert m.get_source_channel_index_for_channel_label_index(99) == -2
    before = copy.copy(m)
    m.set_device_channel_index_for_channel_label(LFE, -1)
    assert len(m) == 5 and before != m and len(before) == 6
    m.set_device_channel_index_for_channel_label(C, 0)
    assert m.get_channel_layout(0) == (L, C) and m.get_channel_layout(99) == ()
    m.add_channel([LFE], 7)
    assert m.find(7) == len(m) - 1 and m.find(42) == -1
    m.set_channel(0, 3)
    assert m[0] == 3
    m.set_channel(1000, 3)  # out of range: nothing
    m.set_channel_layout(0, [R])
    assert m.get_channel_layout(0) == (R,)
    assert ChannelMap([L, R]).get_channel_layout(1) == (R,) and ChannelMap([L, R])[0] == -1
    assert ChannelMap(40).get_channel_layout(38) == (-1,)  # beyond the default labels: the value -1
    assert ChannelMap() == ChannelMap(0)
    with pytest.raises(IndexError):
        m[len(m)]
    with pytest.raises(ValueError):
        ChannelMap(-1)
    with pytest.raises(TypeError):
        hash(m)
    assert "ChannelMap" in repr(m)


def test_ffmpeg_words_read_and_describe_with_reasons_and_places():
    layout, order = kmt.parse_ffmpeg_channel_layout("5.1(side)")
    assert layout == (L, R, C, LFE, kmt.AUDIO_CHANNEL_LABEL_SIDE_LEFT, kmt.AUDIO_CHANNEL_LABEL_SIDE_RIGHT) and order == -1
    assert kmt.parse_ffmpeg_channel_layout("ambisonic 1")[1] == 1
    assert kmt.ffmpeg_channel_layout_description(kmt.create_broadcast_51_channel_layout()) == "5.1"
    assert kmt.ffmpeg_channel_layout_description((R, L)) == "2 channels (FR+FL)"
    assert kmt.ffmpeg_channel_layout_description(kmt.create_7_1_itu_channel_layout()) == ""
    seven_four = kmt.parse_ffmpeg_channel_layout("7.1.4")[0]
    assert kmt.ffmpeg_channel_layout_description(seven_four, immersive_names=True) == "7.1.4"
    with pytest.raises(kmt.AudioLayoutError) as refused:
        kmt.parse_ffmpeg_channel_layout("é+FL+FR+SDL")
    assert isinstance(refused.value, ValueError) and refused.value.offset == 0 and refused.value.length == 1
    with pytest.raises(kmt.AudioLayoutError) as refused:
        kmt.parse_ffmpeg_channel_layout("FL+FR+SDL")
    assert (refused.value.offset, refused.value.length, refused.value.text) == (6, 3, "FL+FR+SDL")
    assert kmt.channel_layout_to_wave_mask(kmt.create_broadcast_51_channel_layout()) == 0x3F
    assert kmt.channel_layout_to_wave_mask(kmt.create_legacy_51_channel_layout()) is None
    assert kmt.wave_mask_to_channel_layout(0x3, 3) == (L, R, DISCRETE)
    assert kmt.wave_mask_to_channel_layout(1 << 18, 1) is None
    side = kmt.audio_channel_label_counterpart_table()[10]
    assert side.label is kmt.AUDIO_CHANNEL_LABEL_SIDE_LEFT and side.ffmpeg_name == "SL" and side.bs2051 == "M+090"


def test_named_orders_and_the_broadcast_downmix():
    names = {n.name: n for n in kmt.audio_layout_names()}
    assert names["5.1-film"].layout == (L, C, R, LS, RS, LFE) and names["4+7+0"].bs2051_system == "4+7+0"
    assert kmt.find_audio_layout_by_name("7.1.4-DOLBY") == names["7.1.4-dolby"].layout
    assert kmt.find_audio_layout_by_name("7.1.5") is None
    assert kmt.bs2051_system_of_layout(kmt.create_legacy_51_channel_layout()) == "0+5+0"
    h = 0.5 ** 0.5
    rows = kmt.compute_downmix_matrix(kmt.create_broadcast_51_channel_layout(), kmt.create_stereo_channel_layout())
    assert rows[0] == pytest.approx([1, 0, h, 0, h, 0]) and rows[1] == pytest.approx([0, 1, h, 0, 0, h])
    safe = kmt.compute_downmix_matrix(kmt.create_broadcast_51_channel_layout(), kmt.create_mono_channel_layout(),
                                      lfe_level=0.5, normalize=True)
    assert sum(safe[0]) == pytest.approx(1.0)


def test_ambisonic_conversions():
    rows = kmt.compute_ambisonic_conversion_matrix(1, kmt.AMBISONIC_ORDERING_FUMA, kmt.AMBISONIC_NORMALIZATION_FUMA,
                                                   kmt.AMBISONIC_ORDERING_ACN, kmt.AMBISONIC_NORMALIZATION_SN3D)
    assert rows[0] == pytest.approx([2 ** 0.5, 0, 0, 0]) and rows[1] == [0, 0, 1, 0]
    assert kmt.compute_ambisonic_conversion_matrix(4, 0, 0, 0, 0) is None
    assert kmt.create_ambisonic_channel_layout(1, kmt.AMBISONIC_ORDERING_FUMA) == kmt.create_ambisonics_b_format_channel_layout()
