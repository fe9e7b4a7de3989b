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

__version__: str
