from ._kivmediatypes import *

__version__: str
