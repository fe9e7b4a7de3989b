# Every example, as a path without ".cpp"; its expected output is in expected/<path with _>.txt.
set(KIVMT_EXAMPLES
    timecode_field
    clip_setup
    tour/time
    tour/timecode
    tour/video
    tour/audio
    tour/descriptions
    tour/rates
    tour/reading
    tour/bits
    tour/ranges
)
