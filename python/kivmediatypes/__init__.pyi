from ._kivmediatypes import *
from ._kivmediatypes import HMSF as HMSF

__version__: str
