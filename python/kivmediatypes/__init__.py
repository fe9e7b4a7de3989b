"""kivmediatypes: media value types for video and audio editing.

Exact tick-based times and frame rates, rational time and pulldown, SMPTE timecode text in every
display mode (drop-frame included), pixel aspect ratios and pixel formats, audio channel labels,
layouts and mixing matrices, AudioFormat and ChannelMap, and localized descriptions of all of them.

Names follow the C++ headers: classes keep their names (TickTime, FrameRate, PixelFormat, …),
functions and methods are in snake_case (TimeToTimecode → time_to_timecode), enumerations are
enum.IntEnum classes under their C++ names, and constants drop the "k" and are in upper snake case
(kFrameRate_VideoNTSC → FRAME_RATE_VIDEO_NTSC).

    >>> import kivmediatypes as kmt
    >>> kmt.time_to_timecode(kmt.TickTime(1800 * 8475667200), kmt.FRAME_RATE_VIDEO_NTSC,
    ...                      kmt.TIME_DISPLAY_2997_DROP_TIMECODE)
    '00;01;00;02'

Text people type is read strictly by parse_timecode and parse_frame_rate, which raise TimecodeError
and FrameRateError (ValueErrors carrying the reason code and the place, in characters of the str).
"""

import atexit as _atexit

from ._kivmediatypes import *  # noqa: F401,F403
from ._kivmediatypes import initialize as _initialize, remove_localizer as _remove_localizer, terminate as _terminate

__version__ = "1.3.0"

# Classes and functions present themselves as members of this package, where they are documented.
for _value in list(globals().values()):
    if getattr(_value, "__module__", None) == "kivmediatypes._kivmediatypes":
        try:
            _value.__module__ = __name__
        except (AttributeError, TypeError):
            pass
del _value


def _shutdown() -> None:
    # A Python localizer must not outlive the interpreter that runs it.
    _remove_localizer()
    _terminate()


_initialize()
_atexit.register(_shutdown)
