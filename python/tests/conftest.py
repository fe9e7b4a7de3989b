# Shared settings of the Python tests: hypothesis runs a fixed number of examples without a time
# limit per example, so a loaded machine gives the same verdict as an idle one.
from hypothesis import settings

settings.register_profile("kivmediatypes", deadline=None, max_examples=300)
settings.load_profile("kivmediatypes")
