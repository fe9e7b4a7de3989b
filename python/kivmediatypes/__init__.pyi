from ._kivmediatypes import *
from ._kivmediatypes import HMSF as HMSF
from ._kivmediatypes import AudioChannelLabelName as AudioChannelLabelName
from ._kivmediatypes import FrameRateError as FrameRateError
from ._kivmediatypes import FrameRateName as FrameRateName
from ._kivmediatypes import KnownPixelFormatName as KnownPixelFormatName
from ._kivmediatypes import PixelAspectRatioName as PixelAspectRatioName
from ._kivmediatypes import RenderQualityName as RenderQualityName
from ._kivmediatypes import TimecodeError as TimecodeError
from ._kivmediatypes import TimecodeFormatName as TimecodeFormatName
from ._kivmediatypes import TimecodeParseResult as TimecodeParseResult
from ._kivmediatypes import TimeDisplayName as TimeDisplayName
from ._kivmediatypes import ClockTimecode as ClockTimecode
from ._kivmediatypes import LTCDecodedWord as LTCDecodedWord
from ._kivmediatypes import TimecodeBitsError as TimecodeBitsError
from ._kivmediatypes import TimecodeFrameResult as TimecodeFrameResult
from ._kivmediatypes import TimecodeWordResult as TimecodeWordResult
from ._kivmediatypes import UserBitsDate as UserBitsDate

__version__: str
