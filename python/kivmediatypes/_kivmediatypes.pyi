# The types of the extension module, written by python/tools/make_stubs.py from its signatures.
import array
import enum
from collections.abc import Callable, Iterable, Sequence
from fractions import Fraction
from typing import Final, NamedTuple, overload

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

class FrameRateName(NamedTuple):
    """A name people type for a rate (lower-case ASCII; parse_frame_rate ignores case)."""
    name: str
    rate: FrameRate

class FrameSpan(NamedTuple):
    """A run of frames: count frames from frame first."""
    first: int
    count: int

class HMSF(NamedTuple):
    """The fields of a time: hours, minutes, seconds, frames and its sign."""
    hours: int
    minutes: int
    seconds: int
    frames: int
    negative: bool

class TimecodeParseResult(NamedTuple):
    """What parse_timecode read: the time and its frame number at the caller's rate (or the format's)."""
    time: TickTime
    frame: int

class TimeDisplayName(NamedTuple):
    """A name users type for a display mode."""
    name: str
    mode: TimeDisplay

class TimecodeFormatName(NamedTuple):
    """A name users type for a timecode format."""
    name: str
    format: TimecodeFormat

class TimecodeProblem(NamedTuple):
    """One problem of a text that examine_timecode found: its TimecodeErrorCode, its place in characters of the str (offset, length), the bound a field out of range must stay below (else None), the label a skipped drop-frame label names (else None) and the localized reason, as TimecodeError carries them."""
    code: TimecodeErrorCode
    offset: int
    length: int
    limit: int | None
    label: str | None
    reason: str

class TimecodeParseReport(NamedTuple):
    """What examine_timecode found: the time and frame of accepted text (problems empty), or None and None with every problem of the text, the first the one parse_timecode raises."""
    time: TickTime | None
    frame: int | None
    problems: tuple[TimecodeProblem, ...]

class TimecodeWordResult(NamedTuple):
    """A word read from an LTC frame and whether its polarity bit gives an even number of zeros."""
    word: TimecodeWord
    polarity_correct: bool

class TimecodeFrameResult(NamedTuple):
    """The frame a word names in a format and its time."""
    frame: int
    time: TickTime

class UserBitsDate(NamedTuple):
    """A date and time zone of the user bits: the full year, month 1 to 12, day, the 6-bit time-zone code (0 is UTC) and the form that carries it."""
    year: int
    month: int
    day: int
    time_zone_code: int
    form: UserBitsDateForm

class LTCDecodedWord(NamedTuple):
    """A word found in a signal: the word, its 10 bytes, the samples of its first transition and of the one after it (counted since the start or reset), whether it arrived in reverse, and whether its polarity bit was right."""
    word: TimecodeWord
    frame_bytes: bytes
    start_sample: int
    end_sample: int
    reverse: bool
    polarity_correct: bool

class ClockTimecode(NamedTuple):
    """The time of day of a clock: frames since the epoch, frames since the jam, the label as HMSF, the word (clock flag set) or None, and why there is none."""
    frame: int
    frame_of_day: int
    fields: HMSF
    word: TimecodeWord | None
    word_error: TimecodeBitsErrorCode

class PixelAspectRatioName(NamedTuple):
    """A name people type for a standard pixel aspect ratio (lower-case ASCII)."""
    name: str
    ratio: PixelAspectRatio

class KnownPixelFormatName(NamedTuple):
    """The names of a known format: its constant's suffix and its FourCC's text."""
    name: str
    four_cc_text: str
    format: PixelFormat

class RenderQualityName(NamedTuple):
    """A name people type for a render quality (lower-case ASCII)."""
    name: str
    quality: RenderQuality

class AudioChannelLabelName(NamedTuple):
    """A label and its abbreviation (unlocalized, case-sensitive)."""
    abbreviation: str
    label: AudioChannelLabel

class AudioChannelLabelCounterparts(NamedTuple):
    """A label's counterparts: FFmpeg's channel id and name, GStreamer's position, the WAV mask bit, the Core Audio label and the BS.2051 loudspeaker label (-1, "" or 0 where there is none)."""
    label: AudioChannelLabel
    ffmpeg_channel: int
    ffmpeg_name: str
    gstreamer_position: int
    wave_mask_bit: int
    core_audio_label: int
    bs2051: str

class AudioLayoutName(NamedTuple):
    """A named channel order or bed and its labels."""
    name: str
    description: str
    bs2051_system: str
    layout: Layout

class FrameRateError(ValueError):
    """parse_frame_rate refused the text. str(error) is the localized reason; code is its FrameRateParseError; offset and length are the offending text's place, in characters of the str; text is the text. A ValueError."""
    code: FrameRateParseError
    offset: int
    length: int
    text: str

class SecondsError(ValueError):
    """parse_seconds refused the text. str(error) is the localized reason; code is its SecondsParseError; offset and length are the offending text's place, in characters of the str; text is the text. A ValueError."""
    code: SecondsParseError
    offset: int
    length: int
    text: str

class TimecodeError(ValueError):
    """parse_timecode refused the text. str(error) is the localized reason; code is its TimecodeErrorCode; offset and length are the place in the text, in characters of the str (the whole field for a field out of range, length 0 at the end for too few fields); text is the text; limit is the bound a field out of range must stay below, else None; label is the label of the frame a skipped drop-frame label names ("00;01;00;02" for "00:01:00;00"), else None. A ValueError."""
    code: TimecodeErrorCode
    offset: int
    length: int
    text: str
    limit: int | None
    label: str | None

class TimecodeBitsError(ValueError):
    """A timecode bits function refused its arguments. str(error) is the reason; code is its TimecodeBitsErrorCode. A ValueError."""
    code: TimecodeBitsErrorCode

class AudioLayoutError(ValueError):
    """parse_ffmpeg_channel_layout refused the text. str(error) is the reason; code is the AudioLayoutError value of C++; offset and length are the place in the text, in characters; text is the text. A ValueError."""
    code: int
    offset: int
    length: int
    text: str

class FrameRateParseError(enum.IntEnum):
    """Why parse_frame_rate refused a text: the code of a FrameRateError."""
    FRAME_RATE_PARSE_ERROR_NONE = 0
    FRAME_RATE_PARSE_ERROR_EMPTY = 1
    FRAME_RATE_PARSE_ERROR_NOT_A_NUMBER = 2
    FRAME_RATE_PARSE_ERROR_UNKNOWN_NAME = 3
    FRAME_RATE_PARSE_ERROR_ZERO = 4
    FRAME_RATE_PARSE_ERROR_NEGATIVE = 5
    FRAME_RATE_PARSE_ERROR_ZERO_DENOMINATOR = 6
    FRAME_RATE_PARSE_ERROR_NOT_EXACT = 7
    FRAME_RATE_PARSE_ERROR_OUT_OF_RANGE = 8
    FRAME_RATE_PARSE_ERROR_TRAILING_TEXT = 9
    NONE = 0
    EMPTY = 1
    NOT_A_NUMBER = 2
    UNKNOWN_NAME = 3
    ZERO = 4
    NEGATIVE = 5
    ZERO_DENOMINATOR = 6
    NOT_EXACT = 7
    OUT_OF_RANGE = 8
    TRAILING_TEXT = 9

class SecondsParseError(enum.IntEnum):
    """Why parse_seconds refused a text: the code of a SecondsError."""
    SECONDS_PARSE_ERROR_NONE = 0
    SECONDS_PARSE_ERROR_EMPTY = 1
    SECONDS_PARSE_ERROR_NOT_A_NUMBER = 2
    SECONDS_PARSE_ERROR_NOT_EXACT = 3
    SECONDS_PARSE_ERROR_OUT_OF_RANGE = 4
    SECONDS_PARSE_ERROR_TRAILING_TEXT = 5
    NONE = 0
    EMPTY = 1
    NOT_A_NUMBER = 2
    NOT_EXACT = 3
    OUT_OF_RANGE = 4
    TRAILING_TEXT = 5

class PulldownCadence(enum.IntEnum):
    """The place of the split frames in each group of five video frames."""
    PULLDOWN_CADENCE_WSSWW = 1
    PULLDOWN_CADENCE_SSWWW = 2
    PULLDOWN_CADENCE_SWWWS = 3
    PULLDOWN_CADENCE_WWWSS = 4
    PULLDOWN_CADENCE_WWSSW = 5
    PULLDOWN_CADENCE_WWWSW = 6
    PULLDOWN_CADENCE_WWSWW = 7
    PULLDOWN_CADENCE_WSWWW = 8
    PULLDOWN_CADENCE_SWWWW = 9
    PULLDOWN_CADENCE_WWWWS = 10
    WSSWW = 1
    SSWWW = 2
    SWWWS = 3
    WWWSS = 4
    WWSSW = 5
    WWWSW = 6
    WWSWW = 7
    WSWWW = 8
    SWWWW = 9
    WWWWS = 10

class TimeRangeRelation(enum.IntEnum):
    """Allen's thirteen relations of one range to another; exactly one holds for any two ranges."""
    TIME_RANGE_RELATION_BEFORE = 0
    TIME_RANGE_RELATION_MEETS = 1
    TIME_RANGE_RELATION_OVERLAPS = 2
    TIME_RANGE_RELATION_STARTS = 3
    TIME_RANGE_RELATION_DURING = 4
    TIME_RANGE_RELATION_FINISHES = 5
    TIME_RANGE_RELATION_EQUALS = 6
    TIME_RANGE_RELATION_AFTER = 7
    TIME_RANGE_RELATION_MET_BY = 8
    TIME_RANGE_RELATION_OVERLAPPED_BY = 9
    TIME_RANGE_RELATION_STARTED_BY = 10
    TIME_RANGE_RELATION_CONTAINS = 11
    TIME_RANGE_RELATION_FINISHED_BY = 12
    BEFORE = 0
    MEETS = 1
    OVERLAPS = 2
    STARTS = 3
    DURING = 4
    FINISHES = 5
    EQUALS = 6
    AFTER = 7
    MET_BY = 8
    OVERLAPPED_BY = 9
    STARTED_BY = 10
    CONTAINS = 11
    FINISHED_BY = 12

class FrameMembership(enum.IntEnum):
    """Which frames a range holds: those that start in it, that share a tick with it, or that lie wholly in it."""
    FRAME_MEMBERSHIP_START = 0
    FRAME_MEMBERSHIP_ANY_OVERLAP = 1
    FRAME_MEMBERSHIP_WHOLE = 2
    START = 0
    ANY_OVERLAP = 1
    WHOLE = 2

class TimeRounding(enum.IntEnum):
    """How an exact quotient becomes a whole number: floor, ceil, nearest (halves away from zero), toward zero."""
    TIME_ROUNDING_FLOOR = 0
    TIME_ROUNDING_CEIL = 1
    TIME_ROUNDING_NEAREST = 2
    TIME_ROUNDING_TOWARD_ZERO = 3
    FLOOR = 0
    CEIL = 1
    NEAREST = 2
    TOWARD_ZERO = 3

class TimeDisplay(enum.IntEnum):
    """How a time is shown: timecode at a fixed rate, frames, feet+frames, samples."""
    TIME_DISPLAY_24_TIMECODE = 100
    TIME_DISPLAY_25_TIMECODE = 101
    TIME_DISPLAY_2997_DROP_TIMECODE = 102
    TIME_DISPLAY_2997_NON_DROP_TIMECODE = 103
    TIME_DISPLAY_30_TIMECODE = 104
    TIME_DISPLAY_50_TIMECODE = 105
    TIME_DISPLAY_5994_DROP_TIMECODE = 106
    TIME_DISPLAY_5994_NON_DROP_TIMECODE = 107
    TIME_DISPLAY_60_TIMECODE = 108
    TIME_DISPLAY_FRAMES = 109
    TIME_DISPLAY_23976_TIMECODE = 110
    TIME_DISPLAY_16MM_FEET_FRAMES = 111
    TIME_DISPLAY_35MM_FEET_FRAMES = 112
    TIME_DISPLAY_48_TIMECODE = 113
    TIME_DISPLAY_AUDIO_SAMPLES = 200
    TIME_DISPLAY_MILLISECONDS = 201
    TIME_DISPLAY_FROM_FRAME_RATE = 999
    TIMECODE_24 = 100
    TIMECODE_25 = 101
    DROP_TIMECODE_2997 = 102
    NON_DROP_TIMECODE_2997 = 103
    TIMECODE_30 = 104
    TIMECODE_50 = 105
    DROP_TIMECODE_5994 = 106
    NON_DROP_TIMECODE_5994 = 107
    TIMECODE_60 = 108
    FRAMES = 109
    TIMECODE_23976 = 110
    FEET_FRAMES_16MM = 111
    FEET_FRAMES_35MM = 112
    TIMECODE_48 = 113
    AUDIO_SAMPLES = 200
    MILLISECONDS = 201
    FROM_FRAME_RATE = 999

class TimecodeFlags(enum.IntFlag):
    """The flags of the timecode text functions (TimecodeFlags in C++): TIMECODE_FLAG_NO_HOURS, _TRIM_LEADING_ZEROS, _SHOW_SIGN, _ONE_FRAME_OFFSET, combined with |. Other bits are refused."""
    TIMECODE_FLAG_NO_HOURS = 1
    TIMECODE_FLAG_TRIM_LEADING_ZEROS = 2
    TIMECODE_FLAG_SHOW_SIGN = 4
    TIMECODE_FLAG_ONE_FRAME_OFFSET = 8
    NO_HOURS = 1
    TRIM_LEADING_ZEROS = 2
    SHOW_SIGN = 4
    ONE_FRAME_OFFSET = 8

class TimecodeErrorCode(enum.IntEnum):
    """Why parse_timecode refused a text: the code of a TimecodeError (TimecodeError in C++; the enumeration has another name here, so that the exception can be TimecodeError)."""
    TIMECODE_ERROR_NONE = 0
    TIMECODE_ERROR_EMPTY = 1
    TIMECODE_ERROR_CHARACTER = 2
    TIMECODE_ERROR_TOO_MANY_FIELDS = 3
    TIMECODE_ERROR_TOO_FEW_FIELDS = 4
    TIMECODE_ERROR_FRAMES_OUT_OF_RANGE = 5
    TIMECODE_ERROR_SECONDS_OUT_OF_RANGE = 6
    TIMECODE_ERROR_MINUTES_OUT_OF_RANGE = 7
    TIMECODE_ERROR_HOURS_OUT_OF_RANGE = 8
    TIMECODE_ERROR_DROPPED_LABEL = 9
    TIMECODE_ERROR_SEPARATOR = 10
    TIMECODE_ERROR_SIGN = 11
    TIMECODE_ERROR_NUMBER_TOO_LARGE = 12
    TIMECODE_ERROR_TIME_OUT_OF_RANGE = 13
    TIMECODE_ERROR_NO_RATE = 14
    NONE = 0
    EMPTY = 1
    CHARACTER = 2
    TOO_MANY_FIELDS = 3
    TOO_FEW_FIELDS = 4
    FRAMES_OUT_OF_RANGE = 5
    SECONDS_OUT_OF_RANGE = 6
    MINUTES_OUT_OF_RANGE = 7
    HOURS_OUT_OF_RANGE = 8
    DROPPED_LABEL = 9
    SEPARATOR = 10
    SIGN = 11
    NUMBER_TOO_LARGE = 12
    TIME_OUT_OF_RANGE = 13
    NO_RATE = 14

class TimecodeParseOptions(enum.IntFlag):
    """What parse_timecode admits beyond the mode's own text (TimecodeParseOptions in C++): TIMECODE_PARSE_SIGN, _ANY_HOURS, _EITHER_SEPARATOR, _WHITE_SPACE, _COLON_IN_DROP_FRAME (":" before the frames of drop-frame text only, as Avid lists write it), and _DURATION (sign and any hours), combined with |. Other bits are refused."""
    TIMECODE_PARSE_SIGN = 1
    TIMECODE_PARSE_ANY_HOURS = 2
    TIMECODE_PARSE_EITHER_SEPARATOR = 4
    TIMECODE_PARSE_WHITE_SPACE = 8
    TIMECODE_PARSE_COLON_IN_DROP_FRAME = 16
    TIMECODE_PARSE_DURATION = 3
    SIGN = 1
    ANY_HOURS = 2
    EITHER_SEPARATOR = 4
    WHITE_SPACE = 8
    COLON_IN_DROP_FRAME = 16
    DURATION = 3

class TimecodeBitAssignment(enum.IntEnum):
    """Where the binary group flags and the polarity bit sit: 525 for the 30 fps family, 24 fps and film, 625 for the 25 fps family."""
    TIMECODE_BITS_525 = 0
    TIMECODE_BITS_625 = 1
    BITS_525 = 0
    BITS_625 = 1

class TimecodeBitsErrorCode(enum.IntEnum):
    """Why a timecode bits function refused: the code of a TimecodeBitsError (TimecodeBitsError in C++; the enumeration has another name here, so that the exception can have it)."""
    TIMECODE_BITS_ERROR_NONE = 0
    TIMECODE_BITS_ERROR_FIELD = 1
    TIMECODE_BITS_ERROR_DIGIT = 2
    TIMECODE_BITS_ERROR_SYNC_WORD = 3
    TIMECODE_BITS_ERROR_SIZE = 4
    TIMECODE_BITS_ERROR_NO_RATE = 5
    TIMECODE_BITS_ERROR_RATE_TOO_HIGH = 6
    TIMECODE_BITS_ERROR_INVALID_TIME = 7
    TIMECODE_BITS_ERROR_FRAMES_OUT_OF_RANGE = 8
    TIMECODE_BITS_ERROR_DROPPED_LABEL = 9
    TIMECODE_BITS_ERROR_NOT_THIS_MEANING = 10
    TIMECODE_BITS_ERROR_YEAR = 11
    TIMECODE_BITS_ERROR_MONTH = 12
    TIMECODE_BITS_ERROR_DAY = 13
    TIMECODE_BITS_ERROR_TIME_ZONE = 14
    TIMECODE_BITS_ERROR_CHARACTERS = 15
    TIMECODE_BITS_ERROR_SAMPLE_RATE = 16
    TIMECODE_BITS_ERROR_LEVEL = 17
    TIMECODE_BITS_ERROR_BUFFER = 18
    TIMECODE_BITS_ERROR_CLOCK_VALUE = 19
    NONE = 0
    FIELD = 1
    DIGIT = 2
    SYNC_WORD = 3
    SIZE = 4
    NO_RATE = 5
    RATE_TOO_HIGH = 6
    INVALID_TIME = 7
    FRAMES_OUT_OF_RANGE = 8
    DROPPED_LABEL = 9
    NOT_THIS_MEANING = 10
    YEAR = 11
    MONTH = 12
    DAY = 13
    TIME_ZONE = 14
    CHARACTERS = 15
    SAMPLE_RATE = 16
    LEVEL = 17
    BUFFER = 18
    CLOCK_VALUE = 19

class UserBitsMeaning(enum.IntEnum):
    """What the binary group flags make of the user bits."""
    USER_BITS_UNSPECIFIED = 0
    USER_BITS_CHARACTERS = 1
    USER_BITS_RESERVED = 3
    USER_BITS_DATE_TIME_ZONE = 4
    USER_BITS_PAGE_LINE = 5
    UNSPECIFIED = 0
    CHARACTERS = 1
    RESERVED = 3
    DATE_TIME_ZONE = 4
    PAGE_LINE = 5

class UserBitsDateForm(enum.IntEnum):
    """How user bits hold a date: BCD year, month and day, or the Modified Julian Date."""
    DATE_FORM_YEAR_MONTH_DAY = 0
    DATE_FORM_MODIFIED_JULIAN = 1
    YEAR_MONTH_DAY = 0
    MODIFIED_JULIAN = 1

class PixelFormatValidity(enum.IntEnum):
    """The values of PixelFormatProperties.validity (3 is not used)."""
    PIXEL_FORMAT_VALIDITY_INVALID = 0
    PIXEL_FORMAT_VALIDITY_CONCRETE = 1
    PIXEL_FORMAT_VALIDITY_ANY = 2
    INVALID = 0
    CONCRETE = 1
    ANY = 2

class PixelFormatDepth(enum.IntEnum):
    """The values of PixelFormatProperties.depth (6 and 7 are invalid depths)."""
    PIXEL_FORMAT_DEPTH_8 = 0
    PIXEL_FORMAT_DEPTH_10 = 1
    PIXEL_FORMAT_DEPTH_15 = 2
    PIXEL_FORMAT_DEPTH_16 = 3
    PIXEL_FORMAT_DEPTH_24 = 4
    PIXEL_FORMAT_DEPTH_32 = 5
    DEPTH_8 = 0
    DEPTH_10 = 1
    DEPTH_15 = 2
    DEPTH_16 = 3
    DEPTH_24 = 4
    DEPTH_32 = 5

class PixelFormatAlpha(enum.IntEnum):
    """The values of PixelFormatProperties.alpha (4 to 7 are not used)."""
    PIXEL_FORMAT_ALPHA_NONE = 0
    PIXEL_FORMAT_ALPHA_STRAIGHT = 1
    PIXEL_FORMAT_ALPHA_PREMULTIPLIED = 2
    PIXEL_FORMAT_ALPHA_IGNORED = 3
    NONE = 0
    STRAIGHT = 1
    PREMULTIPLIED = 2
    IGNORED = 3

class PixelFormatSampling(enum.IntEnum):
    """The values of PixelFormatProperties.sampling."""
    PIXEL_FORMAT_SAMPLING_4444 = 0
    PIXEL_FORMAT_SAMPLING_422 = 1
    PIXEL_FORMAT_SAMPLING_DV = 2
    PIXEL_FORMAT_SAMPLING_420_PLANAR = 3
    SAMPLING_4444 = 0
    SAMPLING_422 = 1
    DV = 2
    PLANAR_420 = 3

class PixelFormatFixedFormat(enum.IntEnum):
    """The values of PixelFormatProperties.fixed_format (13 and 14 are not used)."""
    PIXEL_FORMAT_FIXED_FORMAT_NONE = 0
    PIXEL_FORMAT_FIXED_FORMAT_NTSCDV25 = 1
    PIXEL_FORMAT_FIXED_FORMAT_PALDV25 = 2
    PIXEL_FORMAT_FIXED_FORMAT_NTSCDV100_720P = 3
    PIXEL_FORMAT_FIXED_FORMAT_PALDV100_720P = 4
    PIXEL_FORMAT_FIXED_FORMAT_NTSCDV100_1080I = 5
    PIXEL_FORMAT_FIXED_FORMAT_PALDV100_1080I = 6
    PIXEL_FORMAT_FIXED_FORMAT_NTSCDV50 = 7
    PIXEL_FORMAT_FIXED_FORMAT_PALDV50 = 8
    PIXEL_FORMAT_FIXED_FORMAT_MPEG2_FIELD_PLANAR = 9
    PIXEL_FORMAT_FIXED_FORMAT_MPEG2_FRAME_PLANAR = 10
    PIXEL_FORMAT_FIXED_FORMAT_MPEG4_FIELD_PLANAR = 11
    PIXEL_FORMAT_FIXED_FORMAT_MPEG4_FRAME_PLANAR = 12
    PIXEL_FORMAT_FIXED_FORMAT_UNKNOWN_COMPRESSED = 15
    NONE = 0
    NTSCDV25 = 1
    PALDV25 = 2
    NTSCDV100_720P = 3
    PALDV100_720P = 4
    NTSCDV100_1080I = 5
    PALDV100_1080I = 6
    NTSCDV50 = 7
    PALDV50 = 8
    MPEG2_FIELD_PLANAR = 9
    MPEG2_FRAME_PLANAR = 10
    MPEG4_FIELD_PLANAR = 11
    MPEG4_FRAME_PLANAR = 12
    UNKNOWN_COMPRESSED = 15

class PixelFormatFixedKind(enum.IntEnum):
    """What a fixed-format code stands for, as classify_fixed_format says."""
    PIXEL_FORMAT_FIXED_KIND_UNCOMPRESSED = 0
    PIXEL_FORMAT_FIXED_KIND_DV = 1
    PIXEL_FORMAT_FIXED_KIND_PLANAR_420 = 2
    PIXEL_FORMAT_FIXED_KIND_UNUSED = 3
    PIXEL_FORMAT_FIXED_KIND_UNKNOWN_COMPRESSED = 4
    UNCOMPRESSED = 0
    DV = 1
    PLANAR_420 = 2
    UNUSED = 3
    UNKNOWN_COMPRESSED = 4

class RenderQuality(enum.IntEnum):
    """Quality levels of the selection rules."""
    RENDER_QUALITY_DRAFT = 1
    RENDER_QUALITY_LOW = 2
    RENDER_QUALITY_MEDIUM = 3
    RENDER_QUALITY_HIGH = 4
    RENDER_QUALITY_MAX = 5
    DRAFT = 1
    LOW = 2
    MEDIUM = 3
    HIGH = 4
    MAX = 5

class AudioChannelLabel(enum.IntEnum):
    """The position or role of one audio channel; 0 is a discrete channel."""
    AUDIO_CHANNEL_LABEL_DISCRETE = 0
    AUDIO_CHANNEL_LABEL_FRONT_LEFT = 100
    AUDIO_CHANNEL_LABEL_FRONT_RIGHT = 101
    AUDIO_CHANNEL_LABEL_FRONT_CENTER = 102
    AUDIO_CHANNEL_LABEL_LOW_FREQUENCY = 103
    AUDIO_CHANNEL_LABEL_BACK_LEFT = 104
    AUDIO_CHANNEL_LABEL_BACK_RIGHT = 105
    AUDIO_CHANNEL_LABEL_BACK_CENTER = 106
    AUDIO_CHANNEL_LABEL_FRONT_LEFT_OF_CENTER = 107
    AUDIO_CHANNEL_LABEL_FRONT_RIGHT_OF_CENTER = 108
    AUDIO_CHANNEL_LABEL_SIDE_LEFT = 109
    AUDIO_CHANNEL_LABEL_SIDE_RIGHT = 110
    AUDIO_CHANNEL_LABEL_TOP_CENTER = 111
    AUDIO_CHANNEL_LABEL_TOP_FRONT_LEFT = 112
    AUDIO_CHANNEL_LABEL_TOP_FRONT_RIGHT = 113
    AUDIO_CHANNEL_LABEL_TOP_FRONT_CENTER = 114
    AUDIO_CHANNEL_LABEL_TOP_BACK_LEFT = 115
    AUDIO_CHANNEL_LABEL_TOP_BACK_RIGHT = 116
    AUDIO_CHANNEL_LABEL_TOP_BACK_CENTER = 117
    AUDIO_CHANNEL_LABEL_FRONT_LEFT_WIDE = 118
    AUDIO_CHANNEL_LABEL_FRONT_RIGHT_WIDE = 119
    AUDIO_CHANNEL_LABEL_LEFT_HEIGHT = 127
    AUDIO_CHANNEL_LABEL_RIGHT_HEIGHT = 128
    AUDIO_CHANNEL_LABEL_REAR_SURROUND_LEFT = 129
    AUDIO_CHANNEL_LABEL_REAR_SURROUND_RIGHT = 130
    AUDIO_CHANNEL_LABEL_LFE2 = 131
    AUDIO_CHANNEL_LABEL_LEFT_TOTAL = 132
    AUDIO_CHANNEL_LABEL_RIGHT_TOTAL = 133
    AUDIO_CHANNEL_LABEL_AMBISONICS_W = 134
    AUDIO_CHANNEL_LABEL_AMBISONICS_X = 135
    AUDIO_CHANNEL_LABEL_AMBISONICS_Y = 136
    AUDIO_CHANNEL_LABEL_AMBISONICS_Z = 137
    AUDIO_CHANNEL_LABEL_BOTTOM_FRONT_LEFT = 138
    AUDIO_CHANNEL_LABEL_BOTTOM_FRONT_CENTER = 139
    AUDIO_CHANNEL_LABEL_BOTTOM_FRONT_RIGHT = 140
    AUDIO_CHANNEL_LABEL_PROXIMITY_LEFT = 141
    AUDIO_CHANNEL_LABEL_PROXIMITY_RIGHT = 142
    DISCRETE = 0
    FRONT_LEFT = 100
    FRONT_RIGHT = 101
    FRONT_CENTER = 102
    LOW_FREQUENCY = 103
    BACK_LEFT = 104
    BACK_RIGHT = 105
    BACK_CENTER = 106
    FRONT_LEFT_OF_CENTER = 107
    FRONT_RIGHT_OF_CENTER = 108
    SIDE_LEFT = 109
    SIDE_RIGHT = 110
    TOP_CENTER = 111
    TOP_FRONT_LEFT = 112
    TOP_FRONT_RIGHT = 113
    TOP_FRONT_CENTER = 114
    TOP_BACK_LEFT = 115
    TOP_BACK_RIGHT = 116
    TOP_BACK_CENTER = 117
    FRONT_LEFT_WIDE = 118
    FRONT_RIGHT_WIDE = 119
    LEFT_HEIGHT = 127
    RIGHT_HEIGHT = 128
    REAR_SURROUND_LEFT = 129
    REAR_SURROUND_RIGHT = 130
    LFE2 = 131
    LEFT_TOTAL = 132
    RIGHT_TOTAL = 133
    AMBISONICS_W = 134
    AMBISONICS_X = 135
    AMBISONICS_Y = 136
    AMBISONICS_Z = 137
    BOTTOM_FRONT_LEFT = 138
    BOTTOM_FRONT_CENTER = 139
    BOTTOM_FRONT_RIGHT = 140
    PROXIMITY_LEFT = 141
    PROXIMITY_RIGHT = 142

class AudioSampleType(enum.IntEnum):
    """The type of one channel sample."""
    AUDIO_SAMPLE_TYPE_8_BIT = 10
    AUDIO_SAMPLE_TYPE_16_BIT = 20
    AUDIO_SAMPLE_TYPE_24_BIT = 30
    AUDIO_SAMPLE_TYPE_32_BIT = 40
    BIT_8 = 10
    BIT_16 = 20
    BIT_24 = 30
    BIT_32 = 40

class FieldType(enum.IntEnum):
    """The field order of interlaced video."""
    FIELD_TYPE_INVALID = -1
    FIELD_TYPE_NO_FIELDS = 0
    FIELD_TYPE_UPPER_FIRST = 1
    FIELD_TYPE_LOWER_FIRST = 2
    FIELD_TYPE_UNKNOWN_DOMINANCE = 3
    FIELD_TYPE_ANY = 4
    INVALID = -1
    NO_FIELDS = 0
    UPPER_FIRST = 1
    LOWER_FIRST = 2
    UNKNOWN_DOMINANCE = 3
    ANY = 4

class FrameRate:
    """A frame or sample rate held as the exact duration of one frame in ticks. Immutable."""
    def __init__(self, ticks_per_frame: int = 0) -> None: ...
    @property
    def ticks_per_frame(self) -> int: ...
    def get_ticks_per_frame(self) -> int:
        """The duration of one frame in ticks."""
        ...
    def is_rate(self) -> bool:
        """False for a zero duration and for FRAME_RATE_ZERO."""
        ...
    @property
    def frames_per_second(self) -> float: ...
    def get_frames_per_second(self) -> float:
        """Frames per second as a float: 29.97002997… for FRAME_RATE_VIDEO_NTSC, 0.0 for FRAME_RATE_ZERO, infinity for a zero duration (frame_rate_to_ratio is exact)."""
        ...
    def __repr__(self) -> str: ...
    def __str__(self) -> str:
        """Frames per second: "29.97", "23.976", "25"."""
        ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...
    @overload
    def __mul__(self, other: int) -> FrameRate: ...
    @overload
    def __mul__(self, other: float) -> FrameRate: ...
    @overload
    def __rmul__(self, other: int) -> FrameRate: ...
    @overload
    def __rmul__(self, other: float) -> FrameRate: ...
    @overload
    def __truediv__(self, other: int) -> FrameRate: ...
    @overload
    def __truediv__(self, other: float) -> FrameRate: ...

class TickTime:
    """An exact time: a signed count of ticks, 254016000000 a second. Immutable; the frame operations return a new time."""
    def __init__(self, ticks: int = 0) -> None: ...
    def __bool__(self) -> bool: ...
    @property
    def ticks(self) -> int: ...
    def get_ticks(self) -> int:
        """The tick count."""
        ...
    @property
    def seconds(self) -> float: ...
    def get_seconds(self) -> float:
        """The time in seconds as a float: 1.5 for 381024000000 ticks (time_to_ratio_time is exact)."""
        ...
    def __repr__(self) -> str: ...
    def __str__(self) -> str:
        """The time in seconds, exactly: "60.06", "1001/30000" where no decimal is exact; TIME_INVALID, TIME_MAX and TIME_MIN by name."""
        ...
    def __format__(self, format_spec: str) -> str:
        """The seconds formatted exactly: format(t, '.3f') rounds the exact value (half to even), not a float."""
        ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...
    def __lt__(self, other: TickTime) -> bool: ...
    def __le__(self, other: TickTime) -> bool: ...
    def __gt__(self, other: TickTime) -> bool: ...
    def __ge__(self, other: TickTime) -> bool: ...
    def __add__(self, other: TickTime) -> TickTime: ...
    def __sub__(self, other: TickTime) -> TickTime: ...
    def __neg__(self) -> TickTime: ...
    def __pos__(self) -> TickTime: ...
    def __abs__(self) -> TickTime: ...
    def abs(self) -> TickTime:
        """The magnitude; the most negative tick count stays as it is."""
        ...
    @overload
    def __mul__(self, other: int) -> TickTime: ...
    @overload
    def __mul__(self, other: float) -> TickTime: ...
    @overload
    def __rmul__(self, other: int) -> TickTime: ...
    @overload
    def __rmul__(self, other: float) -> TickTime: ...
    @overload
    def __truediv__(self, other: int) -> TickTime: ...
    @overload
    def __truediv__(self, other: float) -> TickTime: ...
    @overload
    def __truediv__(self, other: TickTime) -> float: ...
    @overload
    def __floordiv__(self, other: TickTime) -> int: ...
    @overload
    def __floordiv__(self, other: int) -> TickTime: ...
    @overload
    def __mod__(self, other: TickTime) -> TickTime: ...
    @overload
    def __mod__(self, other: int) -> TickTime: ...
    @overload
    def __divmod__(self, other: TickTime) -> tuple[int, TickTime]: ...
    @overload
    def __divmod__(self, other: int) -> tuple[TickTime, TickTime]: ...
    def add_frames(self, frames: int, rate: FrameRate) -> TickTime:
        """The time plus frames × the rate's frame duration (wrapping)."""
        ...
    def align_to_frame(self, rate: FrameRate) -> TickTime:
        """The frame boundary at or toward zero from the time; unchanged for no rate."""
        ...
    def align_to_frame_ceil(self, rate: FrameRate) -> TickTime:
        """The next frame boundary at or above a positive time; unchanged for no rate."""
        ...
    def align_to_nearest_frame(self, rate: FrameRate) -> TickTime:
        """The nearest frame boundary (halfway away from zero), clamped to [TIME_MIN, TIME_MAX]."""
        ...
    def calculate_frame_rate(self, frames: int) -> FrameRate:
        """The average frame duration of that many frames spanning the time."""
        ...
    def to_frame_32(self, rate: FrameRate) -> int:
        """Whole frames in the time (toward zero), the low 32 bits; 0 for no rate."""
        ...
    def to_frame_64(self, rate: FrameRate) -> int:
        """Whole frames in the time, rounded toward zero; 0 for no rate."""
        ...

class TimeRange:
    """A span of ticks [start, start + duration): the end is exclusive. A negative duration is 0; an end past 2**63 - 1 is pulled back to it. Immutable and hashable; t in r is r.contains(t)."""
    def __init__(self, start: TickTime = ..., duration: TickTime = ...) -> None: ...
    @staticmethod
    def from_start_end(start: TickTime, end: TickTime) -> TimeRange:
        """[start, end); an end at or before the start gives the empty range at start."""
        ...
    @property
    def start(self) -> TickTime: ...
    @property
    def duration(self) -> TickTime: ...
    @property
    def end(self) -> TickTime: ...
    def get_start(self) -> TickTime:
        """The first tick."""
        ...
    def get_duration(self) -> TickTime:
        """The number of ticks, never negative."""
        ...
    def get_end(self) -> TickTime:
        """The first tick after the range."""
        ...
    def is_empty(self) -> bool:
        """No tick: a point, such as a marker."""
        ...
    @overload
    def contains(self, time: TickTime) -> bool: ...
    @overload
    def contains(self, other: TimeRange) -> bool: ...
    @overload
    def __contains__(self, other: TickTime) -> bool: ...
    @overload
    def __contains__(self, other: TimeRange) -> bool: ...
    def overlaps(self, other: TimeRange) -> bool:
        """The ranges share at least one tick; an empty range overlaps nothing."""
        ...
    def intersection(self, other: TimeRange) -> TimeRange:
        """The ticks both hold; empty at the later start when they share none."""
        ...
    def extended_by(self, other: TimeRange) -> TimeRange:
        """The smallest range holding both."""
        ...
    @overload
    def clamp(self, time: TickTime) -> TickTime: ...
    @overload
    def clamp(self, other: TimeRange) -> TimeRange: ...
    def __repr__(self) -> str: ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...

class TimeTransform:
    """A retime: t -> t * scale + offset, the scale an exact Fraction (not zero; negative plays backwards), the offset a TickTime. Immutable and hashable."""
    def __init__(self, offset: TickTime = ..., scale: Fraction | int = 1) -> None: ...
    @property
    def offset(self) -> TickTime: ...
    @property
    def scale(self) -> Fraction: ...
    def get_offset(self) -> TickTime:
        """The offset in ticks."""
        ...
    def get_scale_numerator(self) -> int:
        """The scale's numerator (lowest terms)."""
        ...
    def get_scale_denominator(self) -> int:
        """The scale's denominator (lowest terms, positive)."""
        ...
    def is_valid(self) -> bool:
        """Always True for a transform made in Python."""
        ...
    def is_reverse(self) -> bool:
        """A negative scale: later times map to earlier ones."""
        ...
    @overload
    def apply(self, time: TickTime, rounding: TimeRounding | int) -> TickTime: ...
    @overload
    def apply(self, range: TimeRange) -> TimeRange: ...
    def try_apply(self, time: TickTime, rounding: TimeRounding | int) -> TickTime | None:
        """The mapped time, or None for a result beyond 64 bits."""
        ...
    def then(self, next: TimeTransform) -> TimeTransform | None:
        """This transform, then next, exact; None when its offset is no whole number of ticks or a term passes 64 bits."""
        ...
    def inverse(self) -> TimeTransform | None:
        """The inverse transform, exact; None when its offset is no whole number of ticks or passes 64 bits."""
        ...
    def __repr__(self) -> str: ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...

class TimecodeFormat:
    """Hours:minutes:seconds:frames at any rate: the exact rate of the frames, the labels counted per second and the labels dropped at the start of every minute not divisible by ten (0 for non-drop-frame). Immutable, hashable."""
    def __init__(self, rate: FrameRate, nominal_fps: int, dropped_labels: int = 0) -> None: ...
    @property
    def rate(self) -> FrameRate: ...
    @property
    def nominal_fps(self) -> int: ...
    @property
    def dropped_labels(self) -> int: ...
    def __repr__(self) -> str: ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...

class TimecodeWord:
    """One timecode codeword, its fields as carried: above 30 labels a second frames counts frame pairs and field_mark names the pair's second frame. binary_group_flags holds BINARY_GROUP_FLAG_0, _1 (the clock flag) and _2; user_bits holds binary group k in bits 4(k-1) to 4(k-1)+3. Immutable, hashable."""
    def __init__(self, *, hours: int = 0, minutes: int = 0, seconds: int = 0, frames: int = 0, drop_frame: bool = False, color_frame: bool = False, field_mark: bool = False, binary_group_flags: int = 0, user_bits: int = 0) -> None: ...
    @property
    def hours(self) -> int: ...
    @property
    def minutes(self) -> int: ...
    @property
    def seconds(self) -> int: ...
    @property
    def frames(self) -> int: ...
    @property
    def drop_frame(self) -> bool: ...
    @property
    def color_frame(self) -> bool: ...
    @property
    def field_mark(self) -> bool: ...
    @property
    def binary_group_flags(self) -> int: ...
    @property
    def user_bits(self) -> int: ...
    def __repr__(self) -> str: ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...

class LTCEncoder:
    """Writes the LTC signal of a run of words into buffers the caller owns. Word n covers the samples from ceil(n × S) to ceil((n + 1) × S), S the exact samples per frame, so a long run does not drift."""
    def __init__(self, *, sample_rate: int = 48000, format: TimecodeFormat = ..., level: float = ..., rise_time: float = ...) -> None:
        """sample_rate 8000 to 192000 Hz, a format of at most 30 labels a second, the peak level (0, 1] and the 10 to 90 % rise time in seconds (at most 1 ms); TimecodeBitsError otherwise."""
        ...
    def get_max_samples_per_word(self) -> int:
        """The most samples one word takes: the buffer size that always holds a word."""
        ...
    def encode_word(self, word: TimecodeWord, samples: WritableSamples, sample_format: str | None = None) -> int:
        """Writes the next word's samples at the start of samples, a writable buffer of 16-bit ('h'), 24-bit in 32 ('i') or float ('f') items (a bytearray with sample_format), and returns their number. TimecodeBitsError (nothing written, nothing advanced) for a word the frame cannot hold or a buffer shorter than the word."""
        ...
    def reset(self) -> None:
        """Starts again at sample 0."""
        ...

class LTCDecoder:
    """Finds LTC words in a signal fed in blocks of any size, from about 0.1× to 10× play, in reverse, either polarity, with a DC offset and noise."""
    def __init__(self, *, sample_rate: int = 48000, format: TimecodeFormat = ...) -> None:
        """The sample rate and the format give the starting speed and the bit assignment; TimecodeBitsError for a sample rate outside 8000 to 192000 Hz or a format above 30 labels a second."""
        ...
    def decode(self, samples: Samples, sample_format: str | None = None) -> list[LTCDecodedWord]:
        """Reads a block of samples (16-bit 'h', 24-bit in 32 'i' or float 'f' items; bytes with sample_format) and returns the words it completed, as LTCDecodedWord."""
        ...
    def flush(self) -> list[LTCDecodedWord]:
        """The signal has ended: completes the bit in progress and returns the words still held; what follows reads as a new signal."""
        ...
    def reset(self) -> None:
        """Forgets the signal and starts counting samples at 0 again."""
        ...

class PixelAspectRatio:
    """The shape of one pixel, width over height, kept exactly as the pair given. Comparison is tolerant (closer than 0.001 is equal), so the ratio is not hashable."""
    def __init__(self, numerator: int = 1, denominator: int = 1) -> None: ...
    @property
    def numerator(self) -> int: ...
    @property
    def denominator(self) -> int: ...
    def get_numerator(self) -> int: ...
    def get_denominator(self) -> int: ...
    def get_value(self) -> tuple[int, int]:
        """(numerator, denominator)."""
        ...
    def to_double(self) -> float:
        """numerator / denominator; the largest finite float for a zero denominator."""
        ...
    def __float__(self) -> float: ...
    def get_display_string(self) -> str:
        """The text form: "0.9091", "1.0"."""
        ...
    def __str__(self) -> str: ...
    def __repr__(self) -> str: ...
    def __eq__(self, other: object) -> bool: ...
    __hash__: None  # type: ignore[assignment]
    def __ne__(self, other: object) -> bool: ...
    def __lt__(self, other: PixelAspectRatio) -> bool: ...
    def __le__(self, other: PixelAspectRatio) -> bool: ...
    def __gt__(self, other: PixelAspectRatio) -> bool: ...
    def __ge__(self, other: PixelAspectRatio) -> bool: ...

class PixelFormatProperties:
    """What a buffer holds: named bit fields over one 32-bit word. Immutable."""
    def __init__(self, word: int = 245760) -> None: ...
    @property
    def word(self) -> int: ...
    def get_word(self) -> int:
        """The whole word."""
        ...
    def replace(self, **kwargs) -> PixelFormatProperties:
        """A copy with the named fields changed: props.replace(alpha=2, depth=0)."""
        ...
    def __repr__(self) -> str: ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...
    @property
    def is_yuv(self) -> int: ...
    @property
    def depth(self) -> int: ...
    @property
    def is_float(self) -> int: ...
    @property
    def is_709(self) -> int: ...
    @property
    def is_video_range(self) -> int: ...
    @property
    def alpha(self) -> int: ...
    @property
    def sampling(self) -> int: ...
    @property
    def is_reversed(self) -> int: ...
    @property
    def is_linear(self) -> int: ...
    @property
    def fixed_format(self) -> int: ...
    @property
    def validity(self) -> int: ...
    @property
    def reserved(self) -> int: ...

class PixelFormat:
    """A FourCC name and its properties. Immutable."""
    def __init__(self, four_cc: int, properties: PixelFormatProperties) -> None: ...
    @property
    def four_cc(self) -> int: ...
    @property
    def properties(self) -> PixelFormatProperties: ...
    def __repr__(self) -> str: ...
    def __str__(self) -> str:
        """The format's description: "BGRA 4444 8u"."""
        ...
    def __hash__(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...

class AudioFormat:
    """An audio stream's sample rate, sample type and channel layout. Immutable: replace() gives a changed copy."""
    def __init__(self, sample_rate: int = 0, sample_type: AudioSampleType | int = 0, channel_layout: LayoutLike = ()) -> None: ...
    @staticmethod
    def create_default_audio_format(channel_count: int, sample_rate: int) -> AudioFormat:
        """32-bit samples at the rate with the default layout of the count (2 stereo, 6 5.1)."""
        ...
    @staticmethod
    def create_audio_format(channel_layout: LayoutLike, sample_rate: int) -> AudioFormat:
        """32-bit samples at the rate with the layout."""
        ...
    @property
    def sample_rate(self) -> int: ...
    @property
    def sample_type(self) -> AudioSampleType: ...
    @property
    def channel_layout(self) -> Layout: ...
    @property
    def channel_count(self) -> int: ...
    def get_sample_rate(self) -> int: ...
    def get_sample_type(self) -> AudioSampleType: ...
    def get_channel_layout(self) -> Layout: ...
    def get_channel_count(self) -> int: ...
    def get_channel_description(self, index: int) -> AudioChannelLabel:
        """The label of channel index; discrete beyond the channel count."""
        ...
    def get_channel_index(self, label: AudioChannelLabel | int) -> int:
        """The first channel with the label, or the channel count when there is none."""
        ...
    def get_sample_alignment(self) -> int:
        """Bytes per sample frame."""
        ...
    def replace(self, *, sample_rate: int | None = None, sample_type: AudioSampleType | int | None = None, channel_layout: LayoutLike | None = None) -> AudioFormat:
        """A copy with the given fields changed."""
        ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...
    def __ne__(self, other: object) -> bool: ...
    def __repr__(self) -> str: ...

class AudioFormatExactCompare:
    """Orders by sample rate, then layout (label by label), then sample type."""
    def __init__(self) -> None: ...
    def __call__(self, lhs: AudioFormat, rhs: AudioFormat) -> bool:
        """True when lhs sorts before rhs."""
        ...

class AudioFormatSimpleCompare:
    """Orders by sample rate, then channel count, then sample type."""
    def __init__(self) -> None: ...
    def __call__(self, lhs: AudioFormat, rhs: AudioFormat) -> bool:
        """True when lhs sorts before rhs."""
        ...

class ChannelMap:
    """A routing table: entries pairing a channel index (-1: not assigned) with the labels carried on it. Mutable, like the C++ class; copy.copy() copies it."""
    @overload
    def __init__(self) -> None: ...
    @overload
    def __init__(self, count: int) -> None: ...
    @overload
    def __init__(self, layout: LayoutLike) -> None: ...
    @staticmethod
    def create_default_channel_map(count: int) -> ChannelMap:
        """Identity routing of the default layout of the count."""
        ...
    def __eq__(self, other: object) -> bool: ...
    __hash__: None  # type: ignore[assignment]
    def __ne__(self, other: object) -> bool: ...
    def __len__(self) -> int: ...
    def __getitem__(self, entry: int) -> int:
        """Entry entry's channel index."""
        ...
    def __copy__(self) -> ChannelMap: ...
    def __deepcopy__(self, memo: dict[int, object]) -> ChannelMap: ...
    def __repr__(self) -> str: ...
    def find(self, index: int) -> int:
        """The first entry with the channel index; -1 when there is none."""
        ...
    def get_number_of_channels(self) -> int:
        """The number of entries."""
        ...
    def get_number_of_assignments(self) -> int:
        """For every entry whose index v is a valid entry position, the number of labels of entry v."""
        ...
    def get_channel_layout(self, entry: int) -> Layout:
        """The labels of an entry; empty when it is out of range."""
        ...
    def set_channel(self, entry: int, index: int) -> None:
        """Sets an entry's channel index; nothing when it is out of range."""
        ...
    def set_channel_layout(self, entry: int, layout: LayoutLike) -> None:
        """Replaces an entry's labels; nothing when it is out of range."""
        ...
    def add_channel(self, layout: LayoutLike, index: int) -> None:
        """Appends an entry with the labels on the channel index."""
        ...
    def get_source_channel_index_for_channel_label(self, label: AudioChannelLabel | int) -> int:
        """The index of the first entry holding the label; -1 when none does."""
        ...
    def get_source_channel_index_for_channel_label_index(self, label_index: int) -> int:
        """The same for a position of the default label sequence; -2 outside 0 to 35."""
        ...
    def set_device_channel_index_for_channel_label(self, label: AudioChannelLabel | int, index: int) -> None:
        """Moves the label to the channel index (a negative index unroutes it)."""
        ...

def get_frame_rate_ratio(a: FrameRate, b: FrameRate) -> float:
    """a's frames per second over b's; 0.0 when a's duration is 0."""
    ...
def parse_frame_rate(text: str) -> FrameRate:
    """A rate as people write it, exactly: "29.97", "23.976", "30000/1001", "48000", "ntsc", "59.94fps", "ticks:8475667200"; FrameRateError (a ValueError) with the reason and the place otherwise."""
    ...
def frame_rate_parse_error_message(error: FrameRateParseError | int) -> str:
    """The localized message of a FrameRateParseError; "" for FRAME_RATE_PARSE_ERROR_NONE and unknown values."""
    ...
def parse_seconds(text: str) -> TickTime:
    """A time in decimal seconds, exactly: "1.5", "-0.04", "61.0001"; SecondsError (a ValueError) with the reason and the place when the text is no number or the seconds are no whole number of ticks ("0.0000001"). Nothing is rounded."""
    ...
def seconds_parse_error_message(error: SecondsParseError | int) -> str:
    """The localized message of a SecondsParseError; "" for SECONDS_PARSE_ERROR_NONE and unknown values."""
    ...
def frame_rate_names() -> tuple[FrameRateName, ...]:
    """The rate names of the library as FrameRateName(name, rate), slowest rate first, each rate's short name before its other names; each reads back through parse_frame_rate."""
    ...
def frame_rate_short_name(rate: FrameRate) -> str:
    """The short name of a named rate ("29.97", "zero"); "" for a rate without a name."""
    ...
def time_to_ratio_time(time: TickTime) -> Fraction:
    """The time in seconds as an exact Fraction: one NTSC frame is Fraction(1001, 30000)."""
    ...
def ratio_time_to_time(time: RatioLike) -> TickTime:
    """The nearest tick of a time in seconds (an int, Fraction or float), halves toward +infinity."""
    ...
def frame_rate_to_ratio(rate: FrameRate) -> Fraction:
    """Frames per second as an exact Fraction; ZeroDivisionError for a rate of 0 ticks."""
    ...
def is_legacy_time_scale(time_scale: int) -> bool:
    """True when the scale is a multiple of 2997."""
    ...
def legacy_ratio_time_to_ratio_time(time: RatioLike) -> Fraction:
    """The same fraction; its terms must fit 32 bits."""
    ...
def ratio_time_to_legacy_ratio_time(time: RatioLike) -> Fraction:
    """The same fraction with 32-bit terms, or the closest one that has them."""
    ...
def correct_legacy_ratio_time_at_time_scale(time: RatioLike, time_scale: int, *, legacy: bool = False) -> Fraction:
    """At a legacy time scale the time × 999999/1000000, else the time unchanged. With legacy=True the computation uses 32-bit terms (LegacyRatioTime), otherwise 64-bit terms (RatioTime)."""
    ...
def map_pulldown_frame_to_2997_frame(film_time: TickTime, video_rate: FrameRate, cadence: PulldownCadence | int) -> tuple[TickTime, bool]:
    """The time of the video frame that opens with the film frame at film_time, and whether it lands on the second split frame of its group: (TickTime, bool)."""
    ...
def get_relation(a: TimeRange, b: TimeRange) -> TimeRangeRelation:
    """The relation of a to b. A point (an empty range) at b's start starts b; at b's end it is met by b."""
    ...
def get_inverse_relation(relation: TimeRangeRelation | int) -> TimeRangeRelation:
    """The relation of b to a: BEFORE and AFTER, MEETS and MET_BY, …; EQUALS stays."""
    ...
def get_time_range_relation_name(relation: TimeRangeRelation | int) -> str:
    """The relation's name ("before", "met-by"); "" for a value outside the enumeration."""
    ...
def time_range_to_frames(range: TimeRange, rate: FrameRate, rule: FrameMembership | int = ...) -> FrameSpan:
    """The frames of the range at the rate as FrameSpan(first, count); (0, 0) for no rate. 7200 s at 23.976 hold 172628 frames that start in them and 172627 whole ones."""
    ...
def frames_to_time_range(frames: FrameSpan | tuple[int, int], rate: FrameRate) -> TimeRange:
    """The range a FrameSpan (or a pair first, count) covers; saturated at the 64-bit limits, empty at 0 for no rate."""
    ...
def try_frames_to_time_range(frames: FrameSpan | tuple[int, int], rate: FrameRate) -> TimeRange | None:
    """The range the frames cover, or None for no rate or a range beyond 64 bits."""
    ...
def convert_frame(frame: int, from_rate: FrameRate, to_rate: FrameRate, rounding: TimeRounding | int) -> int:
    """The frame of to_rate at which frame of from_rate starts, rounded, exact; 0 for no rate, saturated at the 64-bit limits."""
    ...
def try_convert_frame(frame: int, from_rate: FrameRate, to_rate: FrameRate, rounding: TimeRounding | int) -> int | None:
    """The converted frame, or None for no rate or a frame beyond 64 bits."""
    ...
def time_transform_for_speed(speed: Fraction | int, rate: FrameRate, entry: TickTime, record_in: TickTime) -> TimeTransform | None:
    """The record-to-source transform of an edit list's speed effect (M2): speed frames per second in a list at rate, the event starting at record_in on the source frame at entry. None for a freeze (speed 0), no rate, or an offset that is no whole number of ticks."""
    ...
def is_timecode_format_usable(format: TimecodeFormat) -> bool:
    """A format the functions can count in: a positive rate, at least one label a second, fewer dropped labels than labels."""
    ...
def get_timecode_format_for_time_display(mode: TimeDisplay | int) -> TimecodeFormat | None:
    """The format of a fixed-rate timecode mode (TIME_DISPLAY_2997_DROP_TIMECODE is TIMECODE_FORMAT_2997_DROP); None for every other mode."""
    ...
def get_timecode_format_for_frame_rate(rate: FrameRate, drop_frame: bool = False) -> TimecodeFormat | None:
    """The named format of a rate by exact tick count, drop-frame as asked (never inferred); None for a rate without one, and for drop_frame at a rate that has no drop-frame."""
    ...
def get_frame_rate_for_time_display(mode: TimeDisplay | int, rate: FrameRate) -> FrameRate:
    """The rate of a mode: its fixed rate, the caller's rate for frames, feet+frames and samples, FRAME_RATE_ZERO for TIME_DISPLAY_FROM_FRAME_RATE and unknown modes."""
    ...
def get_time_display_for_frame_rate(rate: FrameRate, drop_frame: bool = False, ignored: bool = False, default: TimeDisplay | int = ..., allow_milliseconds: bool = False) -> TimeDisplay:
    """The mode of a rate by exact tick count (drop-frame or not at the NTSC-family rates as drop_frame asks; milliseconds at 1000 fps only with allow_milliseconds), or default (frames) for a rate without one. ignored has no influence."""
    ...
def is_drop_frame_applicable_for_time_display(mode: TimeDisplay | int) -> bool:
    """True for the four modes at an NTSC-family rate."""
    ...
def is_time_display_drop_frame(mode: TimeDisplay | int) -> bool:
    """True for the two drop-frame modes."""
    ...
def is_hmsf_time_display(mode: TimeDisplay | int, frames_are_hmsf: bool) -> bool:
    """False for feet+frames and TIME_DISPLAY_FROM_FRAME_RATE; frames_are_hmsf for frames; else True."""
    ...
def is_time_display_format_audio(mode: TimeDisplay | int) -> bool:
    """True for audio samples and milliseconds."""
    ...
@overload
def time_to_hmsf(time: TickTime, rate: FrameRate, mode: TimeDisplay | int) -> HMSF: ...
@overload
def time_to_hmsf(time: TickTime, format: TimecodeFormat) -> HMSF: ...
@overload
def hmsf_to_time(hours: int, minutes: int, seconds: int, frames: int, negative: bool, rate: FrameRate, mode: TimeDisplay | int) -> TickTime: ...
@overload
def hmsf_to_time(fields: HMSF | Sequence[int | bool], rate: FrameRate, mode: TimeDisplay | int) -> TickTime: ...
@overload
def hmsf_to_time(fields: HMSF | Sequence[int | bool], format: TimecodeFormat) -> TickTime: ...
@overload
def time_to_timecode(time: TickTime, rate: FrameRate, mode: TimeDisplay | int, flags: TimecodeFlags | int = 0) -> str: ...
@overload
def time_to_timecode(time: TickTime, format: TimecodeFormat, flags: TimecodeFlags | int = 0) -> str: ...
@overload
def timecode_to_time(text: str, rate: FrameRate, mode: TimeDisplay | int, flags: TimecodeFlags | int = 0) -> TickTime: ...
@overload
def timecode_to_time(text: str, format: TimecodeFormat, flags: TimecodeFlags | int = 0) -> TickTime: ...
def ratio_time_to_timecode(time: RatioLike, rate: FrameRate, mode: TimeDisplay | int, flags: TimecodeFlags | int = 0) -> str:
    """The text of a time in seconds (an int, Fraction or float)."""
    ...
def timecode_to_ratio_time(text: str, rate: FrameRate, mode: TimeDisplay | int, flags: TimecodeFlags | int = 0) -> Fraction:
    """Reads timecode text back as seconds (a Fraction); malformed text gives the seconds of TIME_INVALID."""
    ...
@overload
def frame_to_timecode(frame: int, rate: FrameRate, mode: TimeDisplay | int, flags: TimecodeFlags | int = 0) -> str: ...
@overload
def frame_to_timecode(frame: int, format: TimecodeFormat, flags: TimecodeFlags | int = 0) -> str: ...
@overload
def duration_to_timecode(duration: TickTime, rate: FrameRate, mode: TimeDisplay | int) -> str: ...
@overload
def duration_to_timecode(duration: TickTime, format: TimecodeFormat) -> str: ...
@overload
def parse_timecode(text: str, rate: FrameRate, mode: TimeDisplay | int, options: TimecodeParseOptions | int = 0) -> TimecodeParseResult: ...
@overload
def parse_timecode(text: str, format: TimecodeFormat, options: TimecodeParseOptions | int = 0) -> TimecodeParseResult: ...
def time_display_names() -> tuple[TimeDisplayName, ...]:
    """Every name of every mode, as TimeDisplayName(name, mode); a mode's first name is its short name."""
    ...
def timecode_format_names() -> tuple[TimecodeFormatName, ...]:
    """Every name of every named format, as TimecodeFormatName(name, format); the first is the short name."""
    ...
def get_time_display_name(mode: TimeDisplay | int) -> str:
    """The short name of a mode ("2997drop", "35mm", "auto"); "" for a value outside the enumeration."""
    ...
def get_timecode_format_name(format: TimecodeFormat) -> str:
    """The short name of a format ("11988drop", "120"); "" for a format without a name."""
    ...
def find_time_display_by_name(name: str) -> TimeDisplay | None:
    """The mode of a name, ASCII case ignored ("drop" is TIME_DISPLAY_2997_DROP_TIMECODE); None for an unknown name."""
    ...
def find_timecode_format_by_name(name: str) -> TimecodeFormat | None:
    """The format of a name, ASCII case ignored ("11988drop"); None for an unknown name."""
    ...
@overload
def examine_timecode(text: str, rate: FrameRate, mode: TimeDisplay | int, options: TimecodeParseOptions | int = 0) -> TimecodeParseReport: ...
@overload
def examine_timecode(text: str, format: TimecodeFormat, options: TimecodeParseOptions | int = 0) -> TimecodeParseReport: ...
def timecode_bits_error_text(code: TimecodeBitsErrorCode | int) -> str:
    """The reason in English ("a drop-frame label that does not exist"); "" for TIMECODE_BITS_ERROR_NONE and values outside the enumeration."""
    ...
def get_timecode_bit_assignment(format: TimecodeFormat) -> TimecodeBitAssignment:
    """TIMECODE_BITS_625 for 25 and 50 labels a second, TIMECODE_BITS_525 for every other."""
    ...
def pack_ltc_frame(word: TimecodeWord, assignment: TimecodeBitAssignment | int) -> bytes:
    """The 80-bit LTC frame, 10 bytes in transmission order, the polarity bit computed (field_mark is not carried). Raises TimecodeBitsError for fields beyond what the bits hold."""
    ...
def unpack_ltc_frame(frame: bytes | bytearray | memoryview, assignment: TimecodeBitAssignment | int) -> TimecodeWordResult:
    """Reads 10 bytes of an LTC frame: TimecodeWordResult(word, polarity_correct), or TimecodeBitsError (a size other than 10, no sync word, a field that is no BCD time)."""
    ...
def pack_timecode_word_32(word: TimecodeWord, assignment: TimecodeBitAssignment | int) -> int:
    """The 32-bit binary word of MXF, SDI ancillary time code and SEI (its user bits are word.user_bits)."""
    ...
def unpack_timecode_word_32(word: int, user_bits: int, assignment: TimecodeBitAssignment | int) -> TimecodeWord:
    """The word of a 32-bit binary word and its user bits, or TimecodeBitsError."""
    ...
@overload
def make_timecode_word(frame: int, format: TimecodeFormat) -> TimecodeWord: ...
@overload
def make_timecode_word(time: TickTime, format: TimecodeFormat) -> TimecodeWord: ...
@overload
def make_timecode_word(time: TickTime, rate: FrameRate, mode: TimeDisplay | int) -> TimecodeWord: ...
def timecode_word_to_frame(word: TimecodeWord, format: TimecodeFormat) -> TimecodeFrameResult:
    """The frame a word names in a format and its time: TimecodeFrameResult(frame, time), or TimecodeBitsError. The format decides drop-frame, not the word's flag."""
    ...
def get_user_bits_meaning(word: TimecodeWord) -> UserBitsMeaning:
    """What the binary group flags make of the user bits."""
    ...
def is_clock_timecode(word: TimecodeWord) -> bool:
    """True when the clock flag (BINARY_GROUP_FLAG_1) is set."""
    ...
def set_user_bits_unspecified(word: TimecodeWord, bits: int) -> TimecodeWord:
    """A new word with unspecified user bits (the clock flag stays)."""
    ...
def set_user_bits_characters(word: TimecodeWord, text: str | bytes) -> TimecodeWord:
    """A new word holding up to four 8-bit characters (str of code points up to U+00FF, or bytes), the first in groups 7 and 8, shorter text padded with NUL; TimecodeBitsError for more than four."""
    ...
def get_user_bits_characters(word: TimecodeWord) -> bytes:
    """The four characters as bytes, or TimecodeBitsError when the flags say otherwise."""
    ...
def set_user_bits_date(word: TimecodeWord, date: UserBitsDate | Sequence[int]) -> TimecodeWord:
    """A new word holding a date and time zone (a UserBitsDate); TimecodeBitsError for month 13, 30 February, a year the form cannot hold or a zone code without a meaning."""
    ...
def get_user_bits_date(word: TimecodeWord) -> UserBitsDate:
    """The date of the user bits as a UserBitsDate, or TimecodeBitsError."""
    ...
def set_user_bits_page_line(word: TimecodeWord, bits: int) -> TimecodeWord:
    """A new word with page/line user bits (the clock flag stays)."""
    ...
def get_user_bits_page_line(word: TimecodeWord) -> int:
    """The page/line bits, or TimecodeBitsError when the flags say otherwise."""
    ...
def time_zone_code_to_offset(code: int) -> int | None:
    """The offset east of UTC in minutes of a zone code (0x3A is 330); None for codes that are no offset."""
    ...
def time_zone_offset_to_code(minutes: int) -> int | None:
    """The zone code of an offset in minutes east of UTC; None for an offset without a code."""
    ...
def is_time_zone_code_assigned(code: int) -> bool:
    """True for every zone code with a meaning."""
    ...
def date_to_modified_julian(year: int, month: int, day: int) -> int:
    """The Modified Julian Date of a day of the proleptic Gregorian calendar (2026-12-25 is 61399); TimecodeBitsError for a day that does not exist."""
    ...
def modified_julian_to_date(mjd: int) -> tuple[int, int, int]:
    """The (year, month, day) of a Modified Julian Date."""
    ...
def timecode_from_ptp_time(tai_seconds: int, nanoseconds: int, format: TimecodeFormat, *, tai_minus_utc: int = 37, utc_offset_seconds: int = 0, jam_second_of_day: int = 0) -> ClockTimecode:
    """The frame and timecode of a PTP instant (TAI seconds and nanoseconds since 1970-01-01 00:00:00 TAI), frames aligned to the epoch, counted from the daily jam of local time: ClockTimecode(frame, frame_of_day, fields, word, word_error), word None (word_error the reason) when the rate does not fit the word. TimecodeBitsError for nanoseconds of 10**9 or more, offsets beyond a day or an unusable format."""
    ...
def pixel_aspect_ratio_names() -> tuple[PixelAspectRatioName, ...]:
    """The standard ratios as PixelAspectRatioName(name, ratio): ("square", 1/1), ("dvntsc", 10/11), …, then "unknown" and "any"."""
    ...
def correct_legacy_pixel_aspect_ratio(ratio: PixelAspectRatio) -> PixelAspectRatio:
    """The replacement of a legacy ratio (648/720 → 10/11, …); any other ratio unchanged."""
    ...
def is_legacy_pixel_aspect_ratio(ratio: PixelAspectRatio) -> bool:
    """True for exactly the ratios that correct_legacy_pixel_aspect_ratio replaces."""
    ...
def adjust_pixel_aspect_dimension_to_square_pixel_dimension(dimension: Point, ratio: PixelAspectRatio) -> Point:
    """(x, y) with x scaled into square pixels: (720, 480) at 10/11 is (655, 480)."""
    ...
def adjust_square_pixel_dimension_to_pixel_aspect_dimension(dimension: Point, ratio: PixelAspectRatio) -> Point:
    """(x, y) with x scaled out of square pixels."""
    ...
def adjust_pixel_aspect_rect_to_square_pixel_rect(rect: Rect, ratio: PixelAspectRatio) -> Rect:
    """(left, top, width, height) with the width scaled into square pixels."""
    ...
def adjust_square_pixel_rect_to_pixel_aspect_rect(rect: Rect, ratio: PixelAspectRatio) -> Rect:
    """(left, top, width, height) with the width scaled out of square pixels."""
    ...
def adjust_pixel_aspect_ratio_for_non_uniform_downsample(ratio: PixelAspectRatio, source: Rect, destination: Rect) -> PixelAspectRatio:
    """The ratio of a picture resized from the source rectangle's size to the destination's."""
    ...
def classify_fixed_format(fixed_format: int) -> PixelFormatFixedKind:
    """What a fixed-format code stands for: PIXEL_FORMAT_FIXED_KIND_DV for codes 1 to 8, _PLANAR_420 for 9 to 12, _UNKNOWN_COMPRESSED for 15, _UNUSED for 13, 14 and above 15, _UNCOMPRESSED for 0."""
    ...
def all_pixel_formats() -> tuple[PixelFormat, ...]:
    """The 74 known formats in table order (AllPixelFormatsBegin to AllPixelFormatsEnd in C++)."""
    ...
def known_pixel_format_names() -> tuple[KnownPixelFormatName, ...]:
    """Every known format in table order as KnownPixelFormatName(name, four_cc_text, format): ("BGRA_4444_8u", "bgra", …)."""
    ...
def render_quality_names() -> tuple[RenderQualityName, ...]:
    """The qualities as RenderQualityName(name, quality), from ("draft", RENDER_QUALITY_DRAFT) to ("max", RENDER_QUALITY_MAX)."""
    ...
def guess_name_for_properties(properties: PixelFormatProperties) -> int:
    """The FourCC of the known format with exactly these properties; 0 for any, "badf" for none."""
    ...
def lookup_properties_for_name(name: int) -> PixelFormatProperties:
    """The properties of a FourCC: known, custom (registered) or PIXEL_FORMAT_PROPERTIES_INVALID."""
    ...
def register_custom_pixel_format_properties(four_cc: int, properties: PixelFormatProperties) -> None:
    """Stores properties for a custom FourCC (first character '@' or '_'), replacing an earlier entry."""
    ...
def pixel_conversion_cost(source: PixelFormatProperties, destination: PixelFormatProperties, quality: RenderQuality | int) -> int:
    """The cost of converting between two property words; 10000 for impossible conversions."""
    ...
def select_dv_decompression_format(format: PixelFormat) -> PixelFormat:
    """The uncompressed format a DV format decodes to; any other format unchanged."""
    ...
def select_4444_pixel_format(format: PixelFormat, quality: RenderQuality | int) -> PixelFormat:
    """The table's full-sample format with an alpha position that stands for the format."""
    ...
def select_nearest_pixel_format(sources: Iterable[PixelFormat], preferred: PixelFormat, targets: Iterable[PixelFormat], quality: RenderQuality | int, allow_preferred: bool) -> PixelFormat:
    """The format to use between a producer offering sources and a consumer accepting targets."""
    ...
def select_nearest_source_pixel_format(sources: Iterable[PixelFormat], target: PixelFormatProperties, quality: RenderQuality | int) -> PixelFormat:
    """The source cheapest to convert into the target properties."""
    ...
def uncompressed_pixel_format_row_bytes(format: PixelFormat, width: int) -> int:
    """Bytes of one row of an uncompressed format; 0 for others."""
    ...
def pixel_format_size(format: PixelFormat, width: int, height: int) -> int:
    """Bytes of one frame."""
    ...
def fixed_sized_format_dimensions(format: PixelFormat) -> tuple[int, int] | None:
    """The (width, height) of a DV format's frame; None for every other format."""
    ...
def is_rect_valid_for_format(format: PixelFormat, width: int, height: int, ratio: PixelAspectRatio) -> bool:
    """Whether a frame of this size and ratio fits the format (only DV formats restrict it)."""
    ...
def audio_channel_label_names() -> tuple[AudioChannelLabelName, ...]:
    """Every label in table order as AudioChannelLabelName(abbreviation, label): ("*", AUDIO_CHANNEL_LABEL_DISCRETE), ("L", …), …."""
    ...
def left_right_pair(label: AudioChannelLabel | int) -> AudioChannelLabel:
    """The mirror label across the left/right axis."""
    ...
def front_back_pair(label: AudioChannelLabel | int) -> AudioChannelLabel:
    """The front/back partner, or discrete."""
    ...
def top_bottom_pair(label: AudioChannelLabel | int) -> AudioChannelLabel:
    """The top/bottom partner, or discrete."""
    ...
def top_middle_pair(label: AudioChannelLabel | int) -> AudioChannelLabel:
    """The top/ear-level partner, or discrete."""
    ...
def bottom_middle_pair(label: AudioChannelLabel | int) -> AudioChannelLabel:
    """The bottom/ear-level partner, or discrete."""
    ...
def is_stereo_pair(first: AudioChannelLabel | int, second: AudioChannelLabel | int) -> bool:
    """True when neither label is discrete and they mirror each other left/right."""
    ...
def has_channel_label(layout: LayoutLike, label: AudioChannelLabel | int) -> bool:
    """True when some channel carries the label."""
    ...
def has_channel_labeling(layout: LayoutLike) -> bool:
    """True when some channel is not discrete."""
    ...
def has_lfe_channel(layout: LayoutLike) -> bool:
    """True when some channel is LFE (LFE2 alone does not count)."""
    ...
def get_channel_count(configuration: Iterable[LayoutLike]) -> int:
    """The number of channels of all streams (layouts) together."""
    ...
def create_mono_channel_layout() -> Layout:
    """The layout * ("*" is a discrete channel)."""
    ...
def create_stereo_channel_layout() -> Layout:
    """The layout L R ("*" is a discrete channel)."""
    ...
def create_matrix_stereo_channel_layout() -> Layout:
    """The layout Lt Rt ("*" is a discrete channel)."""
    ...
def create_quadraphonic_channel_layout() -> Layout:
    """The layout L R Ls Rs ("*" is a discrete channel)."""
    ...
def create_ambisonics_b_format_channel_layout() -> Layout:
    """The layout W X Y Z ("*" is a discrete channel)."""
    ...
def create_pentagonal_channel_layout() -> Layout:
    """The layout L R Ls Rs C ("*" is a discrete channel)."""
    ...
def create_broadcast_51_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs ("*" is a discrete channel)."""
    ...
def create_51_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs ("*" is a discrete channel)."""
    ...
def create_legacy_51_channel_layout() -> Layout:
    """The layout L R Ls Rs C LFE ("*" is a discrete channel)."""
    ...
def create_hexagonal_channel_layout() -> Layout:
    """The layout L R Ls Rs C Cs ("*" is a discrete channel)."""
    ...
def create_7_1_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Lc Rc ("*" is a discrete channel)."""
    ...
def create_7_1_e_magic_channel_layout() -> Layout:
    """The layout L R Ls Rs C LFE Lc Rc ("*" is a discrete channel)."""
    ...
def create_7_1_itu_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Rls Rrs ("*" is a discrete channel)."""
    ...
def create_7_1_mpeg_channel_layout() -> Layout:
    """The layout C Lc Rc L R Ls Rs LFE ("*" is a discrete channel)."""
    ...
def create_cube_channel_layout() -> Layout:
    """The layout L R Ls Rs Vhl Vhr Tbl Tbr ("*" is a discrete channel)."""
    ...
def create_octagonal_channel_layout() -> Layout:
    """The layout L R Ls Rs C Cs Lsd Rsd ("*" is a discrete channel)."""
    ...
def create_smpte_dtv_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Lt Rt ("*" is a discrete channel)."""
    ...
def create_vst_7_1_cine_center_high_layout() -> Layout:
    """The layout L R C LFE Ls Rs Cs Vhc ("*" is a discrete channel)."""
    ...
def create_vst_7_1_cine_front_high_layout() -> Layout:
    """The layout L R C LFE Ls Rs Vhl Vhr ("*" is a discrete channel)."""
    ...
def create_vst_7_1_cine_side_high_layout() -> Layout:
    """The layout L R C LFE Ls Rs Tsl Tsr ("*" is a discrete channel)."""
    ...
def create_vst_7_1_cine_top_center_layout() -> Layout:
    """The layout L R C LFE Ls Rs Cs Ts ("*" is a discrete channel)."""
    ...
def create_vst10_2_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Vhl Vhc Vhr Tbl Tbr LFE2 ("*" is a discrete channel)."""
    ...
def create_vst10_2_plus_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Lc Rc Vhl Vhc Vhr Tbl Tbr LFE2 ("*" is a discrete channel)."""
    ...
def create_smpte_digital_cinema_1_channel() -> Layout:
    """The layout *   *   C   *   *   *   *   *   *   *   *   *   *   *   *   * ("*" is a discrete channel)."""
    ...
def create_smpte_digital_cinema_2_channel() -> Layout:
    """The layout Lt  Rt  *   *   *   *   *   *   *   *   *   *   *   *   *   * ("*" is a discrete channel)."""
    ...
def create_smpte_digital_cinema_4_channel() -> Layout:
    """The layout L   R   C   *   Cs  *   *   *   *   *   *   *   *   *   *   * ("*" is a discrete channel)."""
    ...
def create_smpte_digital_cinema_6_channel() -> Layout:
    """The layout L   R   C   LFE Ls  Rs  *   *   *   *   *   *   *   *   *   * ("*" is a discrete channel)."""
    ...
def create_smpte_digital_cinema_7_channel() -> Layout:
    """The layout L   R   C   LFE Ls  Rs  *   *   Cs  *   *   *   *   *   *   * ("*" is a discrete channel)."""
    ...
def create_smpte_digital_cinema_8_channel() -> Layout:
    """The layout L   R   C   LFE Ls  Rs  Lc  Rc  *   *   *   *   *   *   *   * ("*" is a discrete channel)."""
    ...
def create_smpte_digital_cinema_9_channel() -> Layout:
    """The layout L   R   C   LFE Ls  Rs  Lc  Rc  Cs  *   *   *   *   *   *   * ("*" is a discrete channel)."""
    ...
def create_bfl_bfr_channel_layout() -> Layout:
    """The layout Bfl Bfr ("*" is a discrete channel)."""
    ...
def create_c_lfe_channel_layout() -> Layout:
    """The layout C LFE ("*" is a discrete channel)."""
    ...
def create_c_l_r_channel_layout() -> Layout:
    """The layout C L R ("*" is a discrete channel)."""
    ...
def create_c_l_r_cs_channel_layout() -> Layout:
    """The layout C L R Cs ("*" is a discrete channel)."""
    ...
def create_c_l_r_ls_rs_channel_layout() -> Layout:
    """The layout C L R Ls Rs ("*" is a discrete channel)."""
    ...
def create_c_l_r_ls_rs_cs_channel_layout() -> Layout:
    """The layout C L R Ls Rs Cs ("*" is a discrete channel)."""
    ...
def create_c_l_r_ls_rs_cs_lfe_channel_layout() -> Layout:
    """The layout C L R Ls Rs Cs LFE ("*" is a discrete channel)."""
    ...
def create_c_l_r_ls_rs_lfe_channel_layout() -> Layout:
    """The layout C L R Ls Rs LFE ("*" is a discrete channel)."""
    ...
def create_c_l_r_ls_rs_rls_rrs_channel_layout() -> Layout:
    """The layout C L R Ls Rs Rls Rrs ("*" is a discrete channel)."""
    ...
def create_c_l_r_ls_rs_rls_rrs_cs_channel_layout() -> Layout:
    """The layout C L R Ls Rs Rls Rrs Cs ("*" is a discrete channel)."""
    ...
def create_l_c_r_channel_layout() -> Layout:
    """The layout L C R ("*" is a discrete channel)."""
    ...
def create_l_c_r_cs_channel_layout() -> Layout:
    """The layout L C R Cs ("*" is a discrete channel)."""
    ...
def create_l_c_r_cs_lfe_channel_layout() -> Layout:
    """The layout L C R Cs LFE ("*" is a discrete channel)."""
    ...
def create_l_c_r_lfe_channel_layout() -> Layout:
    """The layout L C R LFE ("*" is a discrete channel)."""
    ...
def create_l_c_r_ls_rs_channel_layout() -> Layout:
    """The layout L C R Ls Rs ("*" is a discrete channel)."""
    ...
def create_l_c_r_ls_rs_lfe_channel_layout() -> Layout:
    """The layout L C R Ls Rs LFE ("*" is a discrete channel)."""
    ...
def create_l_r_c_channel_layout() -> Layout:
    """The layout L R C ("*" is a discrete channel)."""
    ...
def create_l_r_c_cs_channel_layout() -> Layout:
    """The layout L R C Cs ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_channel_layout() -> Layout:
    """The layout L R C LFE ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_cs_channel_layout() -> Layout:
    """The layout L R C LFE Cs ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_cs_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Cs ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_cs_lsd_rsd_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Cs Lsd Rsd ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_cs_ts_vhl_vhc_vhr_tbl_tbr_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Cs Ts Vhl Vhc Vhr Tbl Tbc Tbr ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_lc_rc_cs_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Lc Rc Cs ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_lsd_rsd_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Lsd Rsd ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_lsd_rsd_tsl_tsr_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Lsd Rsd Tsl Tsr ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_pl_pr_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Pl Pr ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_ts_vhl_vhc_vhr_tbl_tbr_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Ts Vhl Vhc Vhr Tbl Tbr ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_ts_vhl_vhr_tbl_tbr_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Ts Vhl Vhr Tbl Tbr ("*" is a discrete channel)."""
    ...
def create_l_r_c_lfe_ls_rs_vhl_vhr_tbl_tbr_channel_layout() -> Layout:
    """The layout L R C LFE Ls Rs Vhl Vhr Tbl Tbr ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_channel_layout() -> Layout:
    """The layout L R C Ls Rs ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_cs_channel_layout() -> Layout:
    """The layout L R C Ls Rs Cs ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_cs_lsd_rsd_channel_layout() -> Layout:
    """The layout L R C Ls Rs Cs Lsd Rsd ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_cs_ts_vhl_vhc_vhr_tbl_tbr_channel_layout() -> Layout:
    """The layout L R C Ls Rs Cs Ts Vhl Vhc Vhr Tbl Tbc Tbr ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_lc_rc_channel_layout() -> Layout:
    """The layout L R C Ls Rs Lc Rc ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_lc_rc_cs_channel_layout() -> Layout:
    """The layout L R C Ls Rs Lc Rc Cs ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_lsd_rsd_channel_layout() -> Layout:
    """The layout L R C Ls Rs Lsd Rsd ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_ts_vhl_vhc_vhr_tbl_tbr_channel_layout() -> Layout:
    """The layout L R C Ls Rs Ts Vhl Vhc Vhr Tbl Tbr ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_ts_vhl_vhr_tbl_tbr_channel_layout() -> Layout:
    """The layout L R C Ls Rs Ts Vhl Vhr Tbl Tbr ("*" is a discrete channel)."""
    ...
def create_l_r_c_ls_rs_vhl_vhr_tbl_tbr_channel_layout() -> Layout:
    """The layout L R C Ls Rs Vhl Vhr Tbl Tbr ("*" is a discrete channel)."""
    ...
def create_l_r_cs_channel_layout() -> Layout:
    """The layout L R Cs ("*" is a discrete channel)."""
    ...
def create_l_r_cs_lfe_channel_layout() -> Layout:
    """The layout L R Cs LFE ("*" is a discrete channel)."""
    ...
def create_l_r_lfe_channel_layout() -> Layout:
    """The layout L R LFE ("*" is a discrete channel)."""
    ...
def create_l_r_lfe_cs_channel_layout() -> Layout:
    """The layout L R LFE Cs ("*" is a discrete channel)."""
    ...
def create_l_r_lfe_ls_rs_channel_layout() -> Layout:
    """The layout L R LFE Ls Rs ("*" is a discrete channel)."""
    ...
def create_l_r_lfe_ls_rs_lsd_rsd_channel_layout() -> Layout:
    """The layout L R LFE Ls Rs Lsd Rsd ("*" is a discrete channel)."""
    ...
def create_l_r_lfe_ls_rs_vhl_vhc_vhr_bfc_channel_layout() -> Layout:
    """The layout L R LFE Ls Rs Vhl Vhc Vhr Bfc ("*" is a discrete channel)."""
    ...
def create_l_r_ls_rs_c_channel_layout() -> Layout:
    """The layout L R Ls Rs C ("*" is a discrete channel)."""
    ...
def create_l_r_ls_rs_c_lc_rc_channel_layout() -> Layout:
    """The layout L R Ls Rs C Lc Rc ("*" is a discrete channel)."""
    ...
def create_l_r_ls_rs_c_rls_rrs_channel_layout() -> Layout:
    """The layout L R Ls Rs C Rls Rrs ("*" is a discrete channel)."""
    ...
def create_l_r_ls_rs_lfe_channel_layout() -> Layout:
    """The layout L R Ls Rs LFE ("*" is a discrete channel)."""
    ...
def create_l_r_ls_rs_lsd_rsd_channel_layout() -> Layout:
    """The layout L R Ls Rs Lsd Rsd ("*" is a discrete channel)."""
    ...
def create_lc_rc_channel_layout() -> Layout:
    """The layout Lc Rc ("*" is a discrete channel)."""
    ...
def create_ls_rs_channel_layout() -> Layout:
    """The layout Ls Rs ("*" is a discrete channel)."""
    ...
def create_lsd_rsd_channel_layout() -> Layout:
    """The layout Lsd Rsd ("*" is a discrete channel)."""
    ...
def create_tbl_tbr_channel_layout() -> Layout:
    """The layout Tbl Tbr ("*" is a discrete channel)."""
    ...
def create_tsl_tsr_channel_layout() -> Layout:
    """The layout Tsl Tsr ("*" is a discrete channel)."""
    ...
def create_vhl_vhr_channel_layout() -> Layout:
    """The layout Vhl Vhr ("*" is a discrete channel)."""
    ...
def create_multichannel_layout(count: int) -> Layout:
    """count discrete channels; a negative count gives an empty layout."""
    ...
def create_multichannel_layout_with_default_labels(count: int) -> Layout:
    """A named layout for 1, 2, 4, 6 and 8 channels, else discrete channels."""
    ...
def contains_same_channels_ignore_order(first: LayoutLike, second: LayoutLike) -> bool:
    """True when the layouts hold the same labels, each as often, in any order."""
    ...
def remap_channel_ordering(source: LayoutLike, destination: LayoutLike) -> list[int] | None:
    """For every destination channel j the source channel it takes, or None when some has no source."""
    ...
def replace_discrete_labels_with_destination_layout_labels(source: LayoutLike, destination: LayoutLike) -> Layout | None:
    """The source with its discrete channels given the destination's missing labels; None when none was written."""
    ...
def compute_channel_conversion_matrix(source: LayoutLike, destination: LayoutLike) -> list[list[float]]:
    """The mixing matrix, a list of rows: row j holds the share of each source channel in destination channel j."""
    ...
def create_identity_channel_conversion_matrix(source_count: int, destination_count: int) -> list[list[float]]:
    """destination_count rows of source_count coefficients, 1.0 on the diagonal."""
    ...
def normalize_channel_order(format: AudioFormat) -> AudioFormat:
    """A copy with the channels sorted by label value (discrete first)."""
    ...
def parse_ffmpeg_channel_layout(text: str) -> tuple[Layout, int]:
    """Reads FFmpeg's layout words ("5.1(side)", "FL+FR+LFE", "0x3f", "ambisonic 1+stereo") into (layout, ambisonic_order); ambisonic_order is -1 without ambisonic channels. Raises AudioLayoutError."""
    ...
def ffmpeg_channel_layout_description(layout: LayoutLike, ambisonic_order: int = -1, immersive_names: bool = False) -> str:
    """The layout as av_channel_layout_describe writes it ("5.1", "2 channels (FR+FL)"); "" when a label has no FFmpeg channel. immersive_names writes 5.1.2, 7.1.4, … as newer FFmpeg does."""
    ...
def channel_layout_to_wave_mask(layout: LayoutLike) -> int | None:
    """The WAVEFORMATEXTENSIBLE channel mask, or None when the channels are not in mask order."""
    ...
def wave_mask_to_channel_layout(mask: int, channel_count: int) -> Layout | None:
    """The mask's channels in bit order, then discrete channels up to channel_count; None for bits above 17."""
    ...
def audio_channel_label_counterpart_table() -> tuple[AudioChannelLabelCounterparts, ...]:
    """Every label's counterparts in other tools, in label table order."""
    ...
def audio_layout_names() -> tuple[AudioLayoutName, ...]:
    """Every named order and bed (5.1-film, 7.1.4-dolby, 4+7+0, …) with its labels."""
    ...
def find_audio_layout_by_name(name: str) -> Layout | None:
    """The layout of a named order or bed (any case), or None."""
    ...
def bs2051_system_of_layout(layout: LayoutLike) -> str:
    """The ITU-R BS.2051 system ("4+7+0") with the layout's labels in any order, or ""."""
    ...
def compute_downmix_matrix(source: LayoutLike, destination: LayoutLike, center_level: float = ..., surround_level: float = ..., lfe_level: float = ..., normalize: bool = False) -> list[list[float]]:
    """The ITU-R BS.775 downmix matrix, a list of rows: centre and surrounds at -3 dB, LFE at lfe_level; normalize scales it so that no output can clip."""
    ...
def compute_ambisonic_conversion_matrix(order: int, from_ordering: int, from_normalization: int, to_ordering: int, to_normalization: int) -> list[list[float]] | None:
    """The matrix converting ambisonics of an order 0 to 3 between orderings (AMBISONIC_ORDERING_ACN, _FUMA) and normalizations (AMBISONIC_NORMALIZATION_SN3D, _N3D, _FUMA); None for another order."""
    ...
def create_ambisonic_channel_layout(order: int, ordering: int) -> Layout:
    """W Y Z X (ACN) or W X Y Z (FuMa), then discrete channels."""
    ...
def install_localizer(localizer: Callable[[str], str | None] | None) -> None:
    """Installs a callable from key ("$$$/kivmediatypes/<group>/<key>=<English>") to text; returning None keeps the English. None restores the built-in localizer. Exceptions it raises reach the caller of the description."""
    ...
def remove_localizer() -> None:
    """Restores the built-in localizer, which answers the English text of every key."""
    ...
def default_text_of_key(key: str) -> str:
    """The built-in text of a key: the text after its first "="."""
    ...
def field_type_description(field_type: FieldType | int) -> str:
    """"Upper Field First", …"""
    ...
def render_quality_description(quality: RenderQuality | int) -> str:
    """"Draft" … "Max"."""
    ...
def time_display_description(mode: TimeDisplay | int) -> str:
    """"29.97 fps Drop-Frame Timecode", …"""
    ...
def frame_rate_description(rate: FrameRate) -> str:
    """"29.97fps", "48000Hz"."""
    ...
def pixel_aspect_ratio_description(ratio: PixelAspectRatio) -> str:
    """The standard the ratio equals, with its text: "D1/DV NTSC (0.9091)"."""
    ...
def pixel_format_description(format: PixelFormat) -> str:
    """"BGRA 4444 8u", …"""
    ...
def video_frame_size_description(rect: Rect, ratio: PixelAspectRatio) -> str:
    """"1920w 1080h (1.0)"."""
    ...
def audio_channel_label_description(label: AudioChannelLabel | int, mnemonic: bool) -> str:
    """"Left", or with mnemonic "&Left"."""
    ...
def audio_channel_label_abbreviations(label: AudioChannelLabel | int) -> str:
    """The localized abbreviation: "L", "LFE"."""
    ...
def audio_channel_label_abbreviations_unlocalized(label: AudioChannelLabel | int) -> str:
    """The fixed abbreviation."""
    ...
def audio_channel_layout_description(layout: LayoutLike) -> str:
    """"Stereo", "5.1 (L, R, C, LFE, Ls, Rs)", …"""
    ...
def audio_channel_layout_description_unlocalized(layout: LayoutLike) -> str:
    """"L,R," for stereo."""
    ...
def audio_channel_configuration_description(configuration: Iterable[LayoutLike]) -> str:
    """Several streams: "2 x Stereo", "Stereo + Mono", …"""
    ...
def timecode_format_description(format: TimecodeFormat) -> str:
    """"119.88 fps Drop-Frame Timecode", "120 fps Timecode", that of the mode for a mode's format; "" for an unusable format."""
    ...
def all_description_keys() -> tuple[str, ...]:
    """The localization keys of the descriptions, each once."""
    ...
def all_localization_keys() -> tuple[str, ...]:
    """Every localization key of the library, each once: those of all_description_keys(), then those of the rate parser's reasons, the timecode formats' names and the strict timecode parser's reasons."""
    ...
def initialize() -> None:
    """Counts one more user of the library. The package calls it once at import."""
    ...
def terminate() -> None:
    """Counts one user less. The package calls it once when the interpreter exits."""
    ...
def get_startup_count() -> int:
    """Initialize calls minus Terminate calls; for diagnostics only."""
    ...

FRAME_RATE_ZERO: Final[FrameRate]
FRAME_RATE_FILM_24: Final[FrameRate]
FRAME_RATE_23976: Final[FrameRate]
FRAME_RATE_FILM_48: Final[FrameRate]
FRAME_RATE_VIDEO_PAL: Final[FrameRate]
FRAME_RATE_VIDEO_PAL_HD: Final[FrameRate]
FRAME_RATE_VIDEO_NTSC: Final[FrameRate]
FRAME_RATE_VIDEO_NTSC_HD: Final[FrameRate]
FRAME_RATE_VIDEO_10: Final[FrameRate]
FRAME_RATE_VIDEO_12: Final[FrameRate]
FRAME_RATE_VIDEO_12_5: Final[FrameRate]
FRAME_RATE_VIDEO_15: Final[FrameRate]
FRAME_RATE_VIDEO_30: Final[FrameRate]
FRAME_RATE_VIDEO_60: Final[FrameRate]
FRAME_RATE_VIDEO_100: Final[FrameRate]
FRAME_RATE_VIDEO_11988: Final[FrameRate]
FRAME_RATE_VIDEO_120: Final[FrameRate]
FRAME_RATE_VIDEO_96: Final[FrameRate]
FRAME_RATE_VIDEO_72: Final[FrameRate]
FRAME_RATE_47952: Final[FrameRate]
FRAME_RATE_VIDEO_1000: Final[FrameRate]
FRAME_RATE_AUDIO_8000: Final[FrameRate]
FRAME_RATE_AUDIO_11025: Final[FrameRate]
FRAME_RATE_AUDIO_22050: Final[FrameRate]
FRAME_RATE_AUDIO_32000: Final[FrameRate]
FRAME_RATE_AUDIO_44100: Final[FrameRate]
FRAME_RATE_AUDIO_48000: Final[FrameRate]
FRAME_RATE_AUDIO_88200: Final[FrameRate]
FRAME_RATE_AUDIO_96000: Final[FrameRate]
FRAME_RATE_AUDIO_192000: Final[FrameRate]
FRAME_RATE_PARSE_ERROR_NONE: Final[FrameRateParseError]
FRAME_RATE_PARSE_ERROR_EMPTY: Final[FrameRateParseError]
FRAME_RATE_PARSE_ERROR_NOT_A_NUMBER: Final[FrameRateParseError]
FRAME_RATE_PARSE_ERROR_UNKNOWN_NAME: Final[FrameRateParseError]
FRAME_RATE_PARSE_ERROR_ZERO: Final[FrameRateParseError]
FRAME_RATE_PARSE_ERROR_NEGATIVE: Final[FrameRateParseError]
FRAME_RATE_PARSE_ERROR_ZERO_DENOMINATOR: Final[FrameRateParseError]
FRAME_RATE_PARSE_ERROR_NOT_EXACT: Final[FrameRateParseError]
FRAME_RATE_PARSE_ERROR_OUT_OF_RANGE: Final[FrameRateParseError]
FRAME_RATE_PARSE_ERROR_TRAILING_TEXT: Final[FrameRateParseError]
SECONDS_PARSE_ERROR_NONE: Final[SecondsParseError]
SECONDS_PARSE_ERROR_EMPTY: Final[SecondsParseError]
SECONDS_PARSE_ERROR_NOT_A_NUMBER: Final[SecondsParseError]
SECONDS_PARSE_ERROR_NOT_EXACT: Final[SecondsParseError]
SECONDS_PARSE_ERROR_OUT_OF_RANGE: Final[SecondsParseError]
SECONDS_PARSE_ERROR_TRAILING_TEXT: Final[SecondsParseError]
TICKS_PER_SECOND: Final[int]
TIME_ZERO: Final[TickTime]
TIME_INVALID: Final[TickTime]
TIME_MAX: Final[TickTime]
TIME_MIN: Final[TickTime]
LEGACY_TIME_SCALE_BASE: Final[int]
PULLDOWN_CADENCE_WSSWW: Final[PulldownCadence]
PULLDOWN_CADENCE_SSWWW: Final[PulldownCadence]
PULLDOWN_CADENCE_SWWWS: Final[PulldownCadence]
PULLDOWN_CADENCE_WWWSS: Final[PulldownCadence]
PULLDOWN_CADENCE_WWSSW: Final[PulldownCadence]
PULLDOWN_CADENCE_WWWSW: Final[PulldownCadence]
PULLDOWN_CADENCE_WWSWW: Final[PulldownCadence]
PULLDOWN_CADENCE_WSWWW: Final[PulldownCadence]
PULLDOWN_CADENCE_SWWWW: Final[PulldownCadence]
PULLDOWN_CADENCE_WWWWS: Final[PulldownCadence]
TIME_RANGE_RELATION_BEFORE: Final[TimeRangeRelation]
TIME_RANGE_RELATION_MEETS: Final[TimeRangeRelation]
TIME_RANGE_RELATION_OVERLAPS: Final[TimeRangeRelation]
TIME_RANGE_RELATION_STARTS: Final[TimeRangeRelation]
TIME_RANGE_RELATION_DURING: Final[TimeRangeRelation]
TIME_RANGE_RELATION_FINISHES: Final[TimeRangeRelation]
TIME_RANGE_RELATION_EQUALS: Final[TimeRangeRelation]
TIME_RANGE_RELATION_AFTER: Final[TimeRangeRelation]
TIME_RANGE_RELATION_MET_BY: Final[TimeRangeRelation]
TIME_RANGE_RELATION_OVERLAPPED_BY: Final[TimeRangeRelation]
TIME_RANGE_RELATION_STARTED_BY: Final[TimeRangeRelation]
TIME_RANGE_RELATION_CONTAINS: Final[TimeRangeRelation]
TIME_RANGE_RELATION_FINISHED_BY: Final[TimeRangeRelation]
FRAME_MEMBERSHIP_START: Final[FrameMembership]
FRAME_MEMBERSHIP_ANY_OVERLAP: Final[FrameMembership]
FRAME_MEMBERSHIP_WHOLE: Final[FrameMembership]
TIME_ROUNDING_FLOOR: Final[TimeRounding]
TIME_ROUNDING_CEIL: Final[TimeRounding]
TIME_ROUNDING_NEAREST: Final[TimeRounding]
TIME_ROUNDING_TOWARD_ZERO: Final[TimeRounding]
TIME_DISPLAY_24_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_25_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_2997_DROP_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_2997_NON_DROP_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_30_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_50_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_5994_DROP_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_5994_NON_DROP_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_60_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_FRAMES: Final[TimeDisplay]
TIME_DISPLAY_23976_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_16MM_FEET_FRAMES: Final[TimeDisplay]
TIME_DISPLAY_35MM_FEET_FRAMES: Final[TimeDisplay]
TIME_DISPLAY_48_TIMECODE: Final[TimeDisplay]
TIME_DISPLAY_AUDIO_SAMPLES: Final[TimeDisplay]
TIME_DISPLAY_MILLISECONDS: Final[TimeDisplay]
TIME_DISPLAY_FROM_FRAME_RATE: Final[TimeDisplay]
TIMECODE_FORMAT_23976: Final[TimecodeFormat]
TIMECODE_FORMAT_24: Final[TimecodeFormat]
TIMECODE_FORMAT_25: Final[TimecodeFormat]
TIMECODE_FORMAT_2997_DROP: Final[TimecodeFormat]
TIMECODE_FORMAT_2997_NON_DROP: Final[TimecodeFormat]
TIMECODE_FORMAT_30: Final[TimecodeFormat]
TIMECODE_FORMAT_47952: Final[TimecodeFormat]
TIMECODE_FORMAT_48: Final[TimecodeFormat]
TIMECODE_FORMAT_50: Final[TimecodeFormat]
TIMECODE_FORMAT_5994_DROP: Final[TimecodeFormat]
TIMECODE_FORMAT_5994_NON_DROP: Final[TimecodeFormat]
TIMECODE_FORMAT_60: Final[TimecodeFormat]
TIMECODE_FORMAT_72: Final[TimecodeFormat]
TIMECODE_FORMAT_96: Final[TimecodeFormat]
TIMECODE_FORMAT_100: Final[TimecodeFormat]
TIMECODE_FORMAT_11988_DROP: Final[TimecodeFormat]
TIMECODE_FORMAT_11988_NON_DROP: Final[TimecodeFormat]
TIMECODE_FORMAT_120: Final[TimecodeFormat]
HMSF: Final[type]
TIMECODE_FLAG_NO_HOURS: Final[TimecodeFlags]
TIMECODE_FLAG_TRIM_LEADING_ZEROS: Final[TimecodeFlags]
TIMECODE_FLAG_SHOW_SIGN: Final[TimecodeFlags]
TIMECODE_FLAG_ONE_FRAME_OFFSET: Final[TimecodeFlags]
TIMECODE_ERROR_NONE: Final[TimecodeErrorCode]
TIMECODE_ERROR_EMPTY: Final[TimecodeErrorCode]
TIMECODE_ERROR_CHARACTER: Final[TimecodeErrorCode]
TIMECODE_ERROR_TOO_MANY_FIELDS: Final[TimecodeErrorCode]
TIMECODE_ERROR_TOO_FEW_FIELDS: Final[TimecodeErrorCode]
TIMECODE_ERROR_FRAMES_OUT_OF_RANGE: Final[TimecodeErrorCode]
TIMECODE_ERROR_SECONDS_OUT_OF_RANGE: Final[TimecodeErrorCode]
TIMECODE_ERROR_MINUTES_OUT_OF_RANGE: Final[TimecodeErrorCode]
TIMECODE_ERROR_HOURS_OUT_OF_RANGE: Final[TimecodeErrorCode]
TIMECODE_ERROR_DROPPED_LABEL: Final[TimecodeErrorCode]
TIMECODE_ERROR_SEPARATOR: Final[TimecodeErrorCode]
TIMECODE_ERROR_SIGN: Final[TimecodeErrorCode]
TIMECODE_ERROR_NUMBER_TOO_LARGE: Final[TimecodeErrorCode]
TIMECODE_ERROR_TIME_OUT_OF_RANGE: Final[TimecodeErrorCode]
TIMECODE_ERROR_NO_RATE: Final[TimecodeErrorCode]
TIMECODE_PARSE_SIGN: Final[TimecodeParseOptions]
TIMECODE_PARSE_ANY_HOURS: Final[TimecodeParseOptions]
TIMECODE_PARSE_EITHER_SEPARATOR: Final[TimecodeParseOptions]
TIMECODE_PARSE_WHITE_SPACE: Final[TimecodeParseOptions]
TIMECODE_PARSE_COLON_IN_DROP_FRAME: Final[TimecodeParseOptions]
TIMECODE_PARSE_DURATION: Final[TimecodeParseOptions]
TIMECODE_BITS_525: Final[TimecodeBitAssignment]
TIMECODE_BITS_625: Final[TimecodeBitAssignment]
TIMECODE_BITS_ERROR_NONE: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_FIELD: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_DIGIT: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_SYNC_WORD: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_SIZE: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_NO_RATE: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_RATE_TOO_HIGH: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_INVALID_TIME: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_FRAMES_OUT_OF_RANGE: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_DROPPED_LABEL: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_NOT_THIS_MEANING: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_YEAR: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_MONTH: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_DAY: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_TIME_ZONE: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_CHARACTERS: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_SAMPLE_RATE: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_LEVEL: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_BUFFER: Final[TimecodeBitsErrorCode]
TIMECODE_BITS_ERROR_CLOCK_VALUE: Final[TimecodeBitsErrorCode]
USER_BITS_UNSPECIFIED: Final[UserBitsMeaning]
USER_BITS_CHARACTERS: Final[UserBitsMeaning]
USER_BITS_RESERVED: Final[UserBitsMeaning]
USER_BITS_DATE_TIME_ZONE: Final[UserBitsMeaning]
USER_BITS_PAGE_LINE: Final[UserBitsMeaning]
DATE_FORM_YEAR_MONTH_DAY: Final[UserBitsDateForm]
DATE_FORM_MODIFIED_JULIAN: Final[UserBitsDateForm]
BINARY_GROUP_FLAG_0: Final[int]
BINARY_GROUP_FLAG_1: Final[int]
BINARY_GROUP_FLAG_2: Final[int]
TIME_ZONE_USER_DEFINED: Final[int]
PIXEL_ASPECT_RATIO_UNKNOWN: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_ANY: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_SQUARE: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVNTSC: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVNTSC_WIDE: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVPAL: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVPAL_WIDE: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVNTSC_INCORRECT: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVNTSC_WIDE_INCORRECT: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVPAL_INCORRECT: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVPAL_TOO_PRECISE: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVPAL_WIDE_INCORRECT: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_ANAMORPHIC: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_HD_ANAMORPHIC_1080: Final[PixelAspectRatio]
PIXEL_ASPECT_RATIO_DVC_PRO_HD: Final[PixelAspectRatio]
PIXEL_FORMAT_VALIDITY_INVALID: Final[PixelFormatValidity]
PIXEL_FORMAT_VALIDITY_CONCRETE: Final[PixelFormatValidity]
PIXEL_FORMAT_VALIDITY_ANY: Final[PixelFormatValidity]
PIXEL_FORMAT_DEPTH_8: Final[PixelFormatDepth]
PIXEL_FORMAT_DEPTH_10: Final[PixelFormatDepth]
PIXEL_FORMAT_DEPTH_15: Final[PixelFormatDepth]
PIXEL_FORMAT_DEPTH_16: Final[PixelFormatDepth]
PIXEL_FORMAT_DEPTH_24: Final[PixelFormatDepth]
PIXEL_FORMAT_DEPTH_32: Final[PixelFormatDepth]
PIXEL_FORMAT_ALPHA_NONE: Final[PixelFormatAlpha]
PIXEL_FORMAT_ALPHA_STRAIGHT: Final[PixelFormatAlpha]
PIXEL_FORMAT_ALPHA_PREMULTIPLIED: Final[PixelFormatAlpha]
PIXEL_FORMAT_ALPHA_IGNORED: Final[PixelFormatAlpha]
PIXEL_FORMAT_SAMPLING_4444: Final[PixelFormatSampling]
PIXEL_FORMAT_SAMPLING_422: Final[PixelFormatSampling]
PIXEL_FORMAT_SAMPLING_DV: Final[PixelFormatSampling]
PIXEL_FORMAT_SAMPLING_420_PLANAR: Final[PixelFormatSampling]
PIXEL_FORMAT_FIXED_FORMAT_NONE: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_NTSCDV25: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_PALDV25: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_NTSCDV100_720P: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_PALDV100_720P: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_NTSCDV100_1080I: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_PALDV100_1080I: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_NTSCDV50: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_PALDV50: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_MPEG2_FIELD_PLANAR: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_MPEG2_FRAME_PLANAR: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_MPEG4_FIELD_PLANAR: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_MPEG4_FRAME_PLANAR: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_FORMAT_UNKNOWN_COMPRESSED: Final[PixelFormatFixedFormat]
PIXEL_FORMAT_FIXED_KIND_UNCOMPRESSED: Final[PixelFormatFixedKind]
PIXEL_FORMAT_FIXED_KIND_DV: Final[PixelFormatFixedKind]
PIXEL_FORMAT_FIXED_KIND_PLANAR_420: Final[PixelFormatFixedKind]
PIXEL_FORMAT_FIXED_KIND_UNUSED: Final[PixelFormatFixedKind]
PIXEL_FORMAT_FIXED_KIND_UNKNOWN_COMPRESSED: Final[PixelFormatFixedKind]
RENDER_QUALITY_DRAFT: Final[RenderQuality]
RENDER_QUALITY_LOW: Final[RenderQuality]
RENDER_QUALITY_MEDIUM: Final[RenderQuality]
RENDER_QUALITY_HIGH: Final[RenderQuality]
RENDER_QUALITY_MAX: Final[RenderQuality]
PIXEL_FORMAT_FOUR_CC_ANY: Final[int]
PIXEL_FORMAT_FOUR_CC_INVALID: Final[int]
PIXEL_FORMAT_PROPERTIES_INVALID: Final[PixelFormatProperties]
PIXEL_FORMAT_PROPERTIES_ANY: Final[PixelFormatProperties]
PIXEL_FORMAT_INVALID: Final[PixelFormat]
PIXEL_FORMAT_ANY: Final[PixelFormat]
PIXEL_FORMAT_VUYA_4444_8U: Final[PixelFormat]
PIXEL_FORMAT_VUYP_4444_8U: Final[PixelFormat]
PIXEL_FORMAT_VUYX_4444_8U: Final[PixelFormat]
PIXEL_FORMAT_VUYA_4444_8U_709: Final[PixelFormat]
PIXEL_FORMAT_VUYP_4444_8U_709: Final[PixelFormat]
PIXEL_FORMAT_VUYX_4444_8U_709: Final[PixelFormat]
PIXEL_FORMAT_VUYA_4444_15U: Final[PixelFormat]
PIXEL_FORMAT_VUYP_4444_15U: Final[PixelFormat]
PIXEL_FORMAT_VUYX_4444_15U: Final[PixelFormat]
PIXEL_FORMAT_VUYA_4444_32F: Final[PixelFormat]
PIXEL_FORMAT_VUYP_4444_32F: Final[PixelFormat]
PIXEL_FORMAT_VUYX_4444_32F: Final[PixelFormat]
PIXEL_FORMAT_VUYA_4444_32F_709: Final[PixelFormat]
PIXEL_FORMAT_VUYP_4444_32F_709: Final[PixelFormat]
PIXEL_FORMAT_VUYX_4444_32F_709: Final[PixelFormat]
PIXEL_FORMAT_BGRA_4444_8U: Final[PixelFormat]
PIXEL_FORMAT_BGRP_4444_8U: Final[PixelFormat]
PIXEL_FORMAT_BGRX_4444_8U: Final[PixelFormat]
PIXEL_FORMAT_BGRA_4444_15U: Final[PixelFormat]
PIXEL_FORMAT_BGRP_4444_15U: Final[PixelFormat]
PIXEL_FORMAT_BGRX_4444_15U: Final[PixelFormat]
PIXEL_FORMAT_BGRA_4444_32F: Final[PixelFormat]
PIXEL_FORMAT_BGRP_4444_32F: Final[PixelFormat]
PIXEL_FORMAT_BGRX_4444_32F: Final[PixelFormat]
PIXEL_FORMAT_BGRA_4444_32F_LINEAR: Final[PixelFormat]
PIXEL_FORMAT_BGRP_4444_32F_LINEAR: Final[PixelFormat]
PIXEL_FORMAT_BGRX_4444_32F_LINEAR: Final[PixelFormat]
PIXEL_FORMAT_ARGB_4444_8U: Final[PixelFormat]
PIXEL_FORMAT_PRGB_4444_8U: Final[PixelFormat]
PIXEL_FORMAT_XRGB_4444_8U: Final[PixelFormat]
PIXEL_FORMAT_ARGB_4444_15U: Final[PixelFormat]
PIXEL_FORMAT_PRGB_4444_15U: Final[PixelFormat]
PIXEL_FORMAT_XRGB_4444_15U: Final[PixelFormat]
PIXEL_FORMAT_ARGB_4444_32F: Final[PixelFormat]
PIXEL_FORMAT_PRGB_4444_32F: Final[PixelFormat]
PIXEL_FORMAT_XRGB_4444_32F: Final[PixelFormat]
PIXEL_FORMAT_ARGB_4444_32F_LINEAR: Final[PixelFormat]
PIXEL_FORMAT_PRGB_4444_32F_LINEAR: Final[PixelFormat]
PIXEL_FORMAT_XRGB_4444_32F_LINEAR: Final[PixelFormat]
PIXEL_FORMAT_RGB_444_10U: Final[PixelFormat]
PIXEL_FORMAT_UYVY_422_8U: Final[PixelFormat]
PIXEL_FORMAT_UYVY_422_8U_709: Final[PixelFormat]
PIXEL_FORMAT_YUYV_422_8U: Final[PixelFormat]
PIXEL_FORMAT_YUYV_422_8U_709: Final[PixelFormat]
PIXEL_FORMAT_UYVY_422_32F: Final[PixelFormat]
PIXEL_FORMAT_UYVY_422_32F_709: Final[PixelFormat]
PIXEL_FORMAT_YUYV_422_32F: Final[PixelFormat]
PIXEL_FORMAT_YUYV_422_32F_709: Final[PixelFormat]
PIXEL_FORMAT_V210_422_10U: Final[PixelFormat]
PIXEL_FORMAT_V210_422_10U_709: Final[PixelFormat]
PIXEL_FORMAT_NTSCDV25: Final[PixelFormat]
PIXEL_FORMAT_PALDV25: Final[PixelFormat]
PIXEL_FORMAT_NTSCDV50: Final[PixelFormat]
PIXEL_FORMAT_PALDV50: Final[PixelFormat]
PIXEL_FORMAT_NTSC_DV100_720P: Final[PixelFormat]
PIXEL_FORMAT_PAL_DV100_720P: Final[PixelFormat]
PIXEL_FORMAT_NTSC_DV100_1080I: Final[PixelFormat]
PIXEL_FORMAT_PAL_DV100_1080I: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8U_601: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8U_601: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8U_601_FULL_RANGE: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8U_601_FULL_RANGE: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8U_709: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8U_709: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8U_709_FULL_RANGE: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8U_709_FULL_RANGE: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8U_601: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8U_601: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8U_601_FULL_RANGE: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8U_601_FULL_RANGE: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8U_709: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8U_709: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8U_709_FULL_RANGE: Final[PixelFormat]
PIXEL_FORMAT_YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8U_709_FULL_RANGE: Final[PixelFormat]
AUDIO_CHANNEL_LABEL_DISCRETE: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_FRONT_LEFT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_FRONT_RIGHT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_FRONT_CENTER: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_LOW_FREQUENCY: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_BACK_LEFT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_BACK_RIGHT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_BACK_CENTER: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_FRONT_LEFT_OF_CENTER: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_FRONT_RIGHT_OF_CENTER: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_SIDE_LEFT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_SIDE_RIGHT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_TOP_CENTER: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_TOP_FRONT_LEFT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_TOP_FRONT_RIGHT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_TOP_FRONT_CENTER: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_TOP_BACK_LEFT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_TOP_BACK_RIGHT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_TOP_BACK_CENTER: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_FRONT_LEFT_WIDE: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_FRONT_RIGHT_WIDE: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_LEFT_HEIGHT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_RIGHT_HEIGHT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_REAR_SURROUND_LEFT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_REAR_SURROUND_RIGHT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_LFE2: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_LEFT_TOTAL: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_RIGHT_TOTAL: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_AMBISONICS_W: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_AMBISONICS_X: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_AMBISONICS_Y: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_AMBISONICS_Z: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_BOTTOM_FRONT_LEFT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_BOTTOM_FRONT_CENTER: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_BOTTOM_FRONT_RIGHT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_PROXIMITY_LEFT: Final[AudioChannelLabel]
AUDIO_CHANNEL_LABEL_PROXIMITY_RIGHT: Final[AudioChannelLabel]
AUDIO_SAMPLE_TYPE_8_BIT: Final[AudioSampleType]
AUDIO_SAMPLE_TYPE_16_BIT: Final[AudioSampleType]
AUDIO_SAMPLE_TYPE_24_BIT: Final[AudioSampleType]
AUDIO_SAMPLE_TYPE_32_BIT: Final[AudioSampleType]
AUDIO_SAMPLE_RATE_INVALID: Final[int]
AMBISONIC_ORDERING_ACN: Final[int]
AMBISONIC_ORDERING_FUMA: Final[int]
AMBISONIC_NORMALIZATION_SN3D: Final[int]
AMBISONIC_NORMALIZATION_N3D: Final[int]
AMBISONIC_NORMALIZATION_FUMA: Final[int]
FIELD_TYPE_INVALID: Final[FieldType]
FIELD_TYPE_NO_FIELDS: Final[FieldType]
FIELD_TYPE_UPPER_FIRST: Final[FieldType]
FIELD_TYPE_LOWER_FIRST: Final[FieldType]
FIELD_TYPE_UNKNOWN_DOMINANCE: Final[FieldType]
FIELD_TYPE_ANY: Final[FieldType]
