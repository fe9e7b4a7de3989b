#!/usr/bin/env python3
"""Per-call time of kivmediatypes' timecode text functions against GStreamer's GstVideo.VideoTimeCode
(through GObject introspection) doing the same work at 29.97 drop-frame, in one process. Run by hand:

    apt-get install python3-gst-1.0 gir1.2-gst-plugins-base-1.0   # the peer, not needed by the tests
    PYTHONPATH=build/release/python /usr/bin/python3 bench/python_timecode.py   # or in the README's venv

The work, for frame counts spread over a day:
  format  frame count → label text. kivmediatypes: time_to_timecode(TickTime(n × frame ticks), …).
          GStreamer: one VideoTimeCode reused, init() at 00:00:00;00, add_frames(n), to_string().
  parse   label text → time. kivmediatypes: timecode_to_time(text, …).
          GStreamer: VideoTimeCode.new_from_string(text), its rate set to 30000/1001 (the string does not
          carry it), nsec_since_daily_jam().
Each figure is the best of several repeats of many calls, in nanoseconds per call. The "(call)" row
is time_to_timecode alone, its TickTime made beforehand (GStreamer has no object that is just a time).
"""
import argparse
import sys
import timeit

import kivmediatypes as kmt

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstVideo", "1.0")
from gi.repository import Gst, GstVideo  # noqa: E402

Gst.init(None)

NTSC = kmt.FRAME_RATE_VIDEO_NTSC
DROP = kmt.TIME_DISPLAY_2997_DROP_TIMECODE
FRAMES = [(i * 7919) % 2589408 for i in range(1000)]  # 2589408 frames: 24 hours of drop-frame labels


def ours_format():
    time_to_timecode, TickTime, ticks = kmt.time_to_timecode, kmt.TickTime, NTSC.ticks_per_frame
    for n in FRAMES:
        time_to_timecode(TickTime(n * ticks), NTSC, DROP)


def ours_format_given_times(times):
    time_to_timecode = kmt.time_to_timecode
    for time in times:
        time_to_timecode(time, NTSC, DROP)


def ours_parse(labels):
    timecode_to_time = kmt.timecode_to_time
    for text in labels:
        timecode_to_time(text, NTSC, DROP)


def gst_format(code):
    drop = GstVideo.VideoTimeCodeFlags.DROP_FRAME
    for n in FRAMES:
        code.init(30000, 1001, None, drop, 0, 0, 0, 0, 0)
        code.add_frames(n)
        code.to_string()


def gst_parse(labels):
    new_from_string = GstVideo.VideoTimeCode.new_from_string
    for text in labels:
        code = new_from_string(text)
        code.config.fps_n = 30000
        code.config.fps_d = 1001
        code.nsec_since_daily_jam()


def check_same_work():
    """Both sides give the same frames and the same labels (up to GStreamer's ':' in the first two
    separators), so the timings compare like with like."""
    code = GstVideo.VideoTimeCode.new_empty()
    for n in FRAMES[:200]:
        ours = kmt.time_to_timecode(kmt.TickTime(n * NTSC.ticks_per_frame), NTSC, DROP)
        code.init(30000, 1001, None, GstVideo.VideoTimeCodeFlags.DROP_FRAME, 0, 0, 0, 0, 0)
        code.add_frames(n)
        theirs = code.to_string()
        assert ours.replace(";", ":")[:-3] == theirs[:-3] and ours[-2:] == theirs[-2:], (n, ours, theirs)
        parsed = GstVideo.VideoTimeCode.new_from_string(theirs)
        parsed.config.fps_n, parsed.config.fps_d = 30000, 1001
        assert parsed.frames_since_daily_jam() == n == kmt.timecode_to_time(ours, NTSC, DROP).to_frame_64(NTSC)


def per_call_ns(function, repeat):
    best = min(timeit.repeat(function, number=1, repeat=repeat))
    return best / len(FRAMES) * 1e9


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repeat", type=int, default=50, help="repeats of 1000 calls; the best counts")
    args = parser.parse_args()
    check_same_work()
    labels = [kmt.time_to_timecode(kmt.TickTime(n * NTSC.ticks_per_frame), NTSC, DROP) for n in FRAMES]
    gst_labels = [label.replace(";", ":", 2) for label in labels]
    code = GstVideo.VideoTimeCode.new_empty()
    times = [kmt.TickTime(n * NTSC.ticks_per_frame) for n in FRAMES]
    gst_format_ns = per_call_ns(lambda: gst_format(code), args.repeat)
    rows = [
        ("format", per_call_ns(ours_format, args.repeat), gst_format_ns),
        ("(call)", per_call_ns(lambda: ours_format_given_times(times), args.repeat), gst_format_ns),
        ("parse", per_call_ns(lambda: ours_parse(labels), args.repeat),
         per_call_ns(lambda: gst_parse(gst_labels), args.repeat)),
    ]
    print(f"Python {sys.version.split()[0]}, GStreamer {Gst.version_string()}, 29.97 drop-frame, ns per call")
    print(f"{'work':8}{'kivmediatypes':>15}{'GstVideo':>12}{'ratio':>8}")
    for work, ours, theirs in rows:
        print(f"{work:8}{ours:15.0f}{theirs:12.0f}{theirs / ours:7.1f}x")


if __name__ == "__main__":
    main()
