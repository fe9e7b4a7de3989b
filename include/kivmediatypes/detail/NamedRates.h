// The named rates of the library, one row each: the single source of the kFrameRate_ constants, the
// rate names, the kTimecodeFormat_ constants, the format names, the formats' description keys and the
// Python constants. Each list is expanded from these rows where it is needed; nothing else spells a
// named rate.
//
// A row is one of:
//   RATE(constant, ticks per frame, rate names)
//   TIMECODE(constant, ticks per frame, rate names, format, labels per second, format names, key)
//   DROP(constant, ticks per frame, rate names, format, labels per second, dropped labels,
//        drop-frame names, non-drop-frame names, drop-frame key, non-drop-frame key)
// giving kFrameRate_<constant>, and kTimecodeFormat_<format> (TIMECODE) or kTimecodeFormat_<format>Drop
// and kTimecodeFormat_<format>NonDrop (DROP). Names are space-separated lower-case words, the short
// name first. A key is "segment=English text" for a format without a TimeDisplay mode of its own (its
// localized name), else "". The rows are in the order of the constants, and their keys in the order
// AllLocalizationKeys() has always listed them (hence 96, 72, 47.952 last); the name lists and the format
// lists are ordered slowest rate first.
//
// High frame rates: 47.952 (48000/1001), 72, 96, 119.88 (120000/1001) and 120 fps.
#pragma once

// clang-format off
#define KIVMT_NAMED_RATES(RATE, TIMECODE, DROP)                                                                      \
    RATE(Zero, 9223372036854775807, "zero")                                                                            \
    TIMECODE(Film24, 10584000000, "24", 24, 24, "24", "")                                                              \
    TIMECODE(23976, 10594584000, "23.976 23.98", 23976, 24, "23976 23.976", "")                                        \
    TIMECODE(Film48, 5292000000, "48", 48, 48, "48", "")                                                               \
    TIMECODE(VideoPAL, 10160640000, "25 pal", 25, 25, "25", "")                                                        \
    TIMECODE(VideoPAL_HD, 5080320000, "50", 50, 50, "50", "")                                                          \
    DROP(VideoNTSC, 8475667200, "29.97 ntsc", 2997, 30, 2, "2997drop drop df", "2997ndf ndf", "", "")                  \
    DROP(VideoNTSC_HD, 4237833600, "59.94", 5994, 60, 4, "5994drop", "5994ndf", "", "")                                \
    RATE(Video10, 25401600000, "10")                                                                                   \
    RATE(Video12, 21168000000, "12")                                                                                   \
    RATE(Video12_5, 20321280000, "12.5")                                                                               \
    RATE(Video15, 16934400000, "15")                                                                                   \
    TIMECODE(Video30, 8467200000, "30", 30, 30, "30", "")                                                              \
    TIMECODE(Video60, 4233600000, "60", 60, 60, "60", "")                                                              \
    TIMECODE(Video100, 2540160000, "100", 100, 100, "100", "100=100 fps Timecode")                                     \
    DROP(Video11988, 2118916800, "119.88", 11988, 120, 8, "11988drop", "11988ndf",                                     \
         "11988DF=119.88 fps Drop-Frame Timecode", "11988NDF=119.88 fps Non-Drop-Frame Timecode")                      \
    TIMECODE(Video120, 2116800000, "120", 120, 120, "120", "120=120 fps Timecode")                                     \
    TIMECODE(Video96, 2646000000, "96", 96, 96, "96", "96=96 fps Timecode")                                            \
    TIMECODE(Video72, 3528000000, "72", 72, 72, "72", "72=72 fps Timecode")                                            \
    TIMECODE(47952, 5297292000, "47.952 47.95", 47952, 48, "47952", "47952=47.952 fps Timecode")                       \
    RATE(Video1000, 254016000, "1000")                                                                                 \
    RATE(Audio8000, 31752000, "8000")                                                                                  \
    RATE(Audio11025, 23040000, "11025")                                                                                \
    RATE(Audio22050, 11520000, "22050")                                                                                \
    RATE(Audio32000, 7938000, "32000")                                                                                 \
    RATE(Audio44100, 5760000, "44100")                                                                                 \
    RATE(Audio48000, 5292000, "48000")                                                                                 \
    RATE(Audio88200, 2880000, "88200")                                                                                 \
    RATE(Audio96000, 2646000, "96000")                                                                                 \
    RATE(Audio192000, 1323000, "192000")
// clang-format on
