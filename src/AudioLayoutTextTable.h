// The tables of other tools' layout words: every label's counterparts (FFmpeg, GStreamer, WAV, Core
// Audio, BS.2051), FFmpeg's channel names by id and FFmpeg's named layouts with their masks. Internal to
// the library, constexpr, checked below against the label table.
#pragma once

#include <kivmediatypes/AudioLayoutText.h>

#include "AudioChannelLabelTable.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kivmediatypes::detail {

// Holds the constant tables behind the layout words and checks them while compiling. The
// counterpart rows are the source: BuildLabelOfFFmpegBit turns them round into a lookup from mask
// bit to label, and consteval checks compare them with the label table and with FFmpeg's names.
// Named orders are written as text and unpacked by BuildNamedOrderLabels into one flat label array
// with start offsets. An edit that breaks a checked rule stops the build, and run-time lookups
// rely on those rules without testing them again. Definitions must keep their order, since later
// constants are built from earlier ones.
inline constexpr std::int32_t kFFmpegChannelUnknown = 0x300;    // AV_CHAN_UNKNOWN
inline constexpr std::int32_t kFFmpegChannelAmbisonic = 0x400;  // AV_CHAN_AMBISONIC_BASE: ACN 0
// The range holds 1024 ids, ACN 0 to 1023, which is exactly the 32² components of order 31.
inline constexpr std::int32_t kFFmpegChannelAmbisonicEnd = 0x7ff;
// The discrete row below holds this value in its GStreamer column. The other negative entry there,
// -1, marks a label without a GStreamer position.
inline constexpr std::int32_t kGStreamerNone = -3;

// clang-format off
inline constexpr auto kAudioChannelLabelCounterpartRows = std::to_array<AudioChannelLabelCounterparts>({
//   label                                   FFmpeg id  name      GStreamer  WAV  Core Audio  BS.2051
    {kAudioChannelLabel_Discrete,            0x300,     "USR768", -3,        -1,  400,        ""},
    {kAudioChannelLabel_FrontLeft,           0,         "FL",     0,         0,   1,          "M+030"},
    {kAudioChannelLabel_FrontRight,          1,         "FR",     1,         1,   2,          "M-030"},
    {kAudioChannelLabel_FrontCenter,         2,         "FC",     2,         2,   3,          "M+000"},
    {kAudioChannelLabel_LowFrequency,        3,         "LFE",    3,         3,   4,          "LFE1"},
    {kAudioChannelLabel_BackLeft,            4,         "BL",     4,         4,   5,          "M+110"},
    {kAudioChannelLabel_BackRight,           5,         "BR",     5,         5,   6,          "M-110"},
    {kAudioChannelLabel_BackCenter,          8,         "BC",     8,         8,   9,          "M+180"},
    {kAudioChannelLabel_FrontLeftOfCenter,   6,         "FLC",    6,         6,   7,          ""},
    {kAudioChannelLabel_FrontRightOfCenter,  7,         "FRC",    7,         7,   8,          ""},
    {kAudioChannelLabel_SideLeft,            9,         "SL",     10,        9,   10,         "M+090"},
    {kAudioChannelLabel_SideRight,           10,        "SR",     11,        10,  11,         "M-090"},
    {kAudioChannelLabel_TopCenter,           11,        "TC",     15,        11,  12,         "T+000"},
    {kAudioChannelLabel_TopFrontLeft,        12,        "TFL",    12,        12,  13,         "U+030"},
    {kAudioChannelLabel_TopFrontRight,       14,        "TFR",    13,        14,  15,         "U-030"},
    {kAudioChannelLabel_TopFrontCenter,      13,        "TFC",    14,        13,  14,         "U+000"},
    {kAudioChannelLabel_TopBackLeft,         15,        "TBL",    16,        15,  16,         "U+110"},
    {kAudioChannelLabel_TopBackRight,        17,        "TBR",    17,        17,  18,         "U-110"},
    {kAudioChannelLabel_TopBackCenter,       16,        "TBC",    20,        16,  17,         "U+180"},
    {kAudioChannelLabel_FrontLeftWide,       31,        "WL",     24,        -1,  35,         "M+060"},
    {kAudioChannelLabel_FrontRightWide,      32,        "WR",     25,        -1,  36,         "M-060"},
    {kAudioChannelLabel_LeftHeight,          36,        "TSL",    18,        -1,  49,         "U+090"},
    {kAudioChannelLabel_RightHeight,         37,        "TSR",    19,        -1,  51,         "U-090"},
    {kAudioChannelLabel_RearSurroundLeft,    -1,        "",       -1,        -1,  33,         "M+135"},
    {kAudioChannelLabel_RearSurroundRight,   -1,        "",       -1,        -1,  34,         "M-135"},
    {kAudioChannelLabel_LFE2,                35,        "LFE2",   9,         -1,  37,         "LFE2"},
    {kAudioChannelLabel_LeftTotal,           29,        "DL",     -1,        -1,  38,         ""},
    {kAudioChannelLabel_RightTotal,          30,        "DR",     -1,        -1,  39,         ""},
    {kAudioChannelLabel_AmbisonicsW,         0x400,     "AMBI0",  -1,        -1,  200,        ""},
    {kAudioChannelLabel_AmbisonicsX,         0x403,     "AMBI3",  -1,        -1,  201,        ""},
    {kAudioChannelLabel_AmbisonicsY,         0x401,     "AMBI1",  -1,        -1,  202,        ""},
    {kAudioChannelLabel_AmbisonicsZ,         0x402,     "AMBI2",  -1,        -1,  203,        ""},
    {kAudioChannelLabel_BottomFrontLeft,     39,        "BFL",    22,        -1,  57,         "B+045"},
    {kAudioChannelLabel_BottomFrontCenter,   38,        "BFC",    21,        -1,  59,         "B+000"},
    {kAudioChannelLabel_BottomFrontRight,    40,        "BFR",    23,        -1,  58,         "B-045"},
    {kAudioChannelLabel_ProximityLeft,       -1,        "",       -1,        -1,  0,          ""},
    {kAudioChannelLabel_ProximityRight,      -1,        "",       -1,        -1,  0,          ""},
});

// FFmpeg's channel names by id 0 to 63; nullptr where FFmpeg writes "USR<id>".
inline constexpr auto kFFmpegChannelNames = [] {
    // The braces set each entry to nullptr. Ids 18 to 28 and 41 to 63 stay that way, which
    // AppendChannelName relies on to choose the "USR" form.
    std::array<const char*, 64> names{};
    // The place in this list is the id and also the WAV mask bit: TFC is at 13 and TFR at 14, so
    // the order must not be tidied.
    constexpr std::array<const char*, 18> kFront = {"FL", "FR", "FC", "LFE", "BL", "BR", "FLC", "FRC", "BC",
                                                     "SL", "SR", "TC", "TFL", "TFC", "TFR", "TBL", "TBC", "TBR"};
    // These take ids 29 to 40 in turn: LFE2 is the seventh and gets 29 + 6 = 35. A name inserted
    // in the middle would shift the ids of those behind it. SDL and SDR, ids 33 and 34, have names
    // but no counterpart row.
    constexpr std::array<const char*, 12> kUpper = {"DL", "DR", "WL", "WR", "SDL", "SDR", "LFE2", "TSL", "TSR",
                                                     "BFC", "BFL", "BFR"};
    for (std::size_t i = 0; i < kFront.size(); ++i) names[i] = kFront[i];
    for (std::size_t i = 0; i < kUpper.size(); ++i) names[29 + i] = kUpper[i];
    return names;
}();

// A mask cannot express an order, so a name stands for its channels in rising id order. AddMask
// adds them that way, and AppendPlain uses a name only for ids that rise.
struct FFmpegNamedLayout {
    std::string_view mName;
    std::uint64_t mMask;       // native order: channel id i is bit i
    // Affects writing only: AppendPlain needs kFFmpegDescribe_ImmersiveNames before it uses such a
    // name, while ParsePlain reads it regardless.
    bool mImmersive;           // a name that FFmpeg 5.1 neither reads nor writes
};

// In FFmpeg's order: the first name of a mask is the one it writes.
inline constexpr auto kFFmpegNamedLayouts = std::to_array<FFmpegNamedLayout>({
    {"mono",           0x4,             false},
    {"stereo",         0x3,             false},
    {"2.1",            0xb,             false},
    {"3.0",            0x7,             false},
    {"3.0(back)",      0x103,           false},
    {"4.0",            0x107,           false},
    {"quad",           0x33,            false},
    {"quad(side)",     0x603,           false},
    {"3.1",            0xf,             false},
    {"5.0",            0x37,            false},
    {"5.0(side)",      0x607,           false},
    {"4.1",            0x10f,           false},
    {"5.1",            0x3f,            false},
    {"5.1(side)",      0x60f,           false},
    {"6.0",            0x707,           false},
    {"6.0(front)",     0x6c3,           false},
    {"hexagonal",      0x137,           false},
    {"6.1",            0x70f,           false},
    {"6.1(back)",      0x13f,           false},
    {"6.1(front)",     0x6cb,           false},
    {"7.0",            0x637,           false},
    {"7.0(front)",     0x6c7,           false},
    {"7.1",            0x63f,           false},
    {"7.1(wide)",      0xff,            false},
    {"7.1(wide-side)", 0x6cf,           false},
    {"octagonal",      0x737,           false},
    {"hexadecagonal",  0x18003f737,     false},
    {"downmix",        0x60000000,      false},
    {"22.2",           0x1f80003ffff,   false},
    // The immersive names of newer FFmpeg, with the channels its documentation lists for them.
    {"3.1.2",          0x500f,          true},   // FL FR FC LFE TFL TFR
    {"5.1.2",          0x503f,          true},   // 5.1 + TFL TFR
    {"5.1.4",          0x2d03f,         true},   // 5.1 + TFL TFR TBL TBR
    {"7.1.2",          0x563f,          true},   // 7.1 + TFL TFR
    {"7.1.4",          0x2d63f,         true},   // 7.1 + TFL TFR TBL TBR
    {"7.2.3",          0x80001563f,     true},   // 7.1 + TFL TFR TBC LFE2
    {"9.1.4",          0x2d6ff,         true},   // 7.1.4 + FLC FRC
    {"9.1.6",          0x300002d6ff,    true},   // 9.1.4 + TSL TSR
    {"cube",           0x2d033,         true},   // quad + TFL TFR TBL TBR
});
// clang-format on

// FFmpeg's default layout of a channel count ("6c"): the mask, or 0 for a count without one.
constexpr std::uint64_t FFmpegDefaultLayoutMask(std::uint64_t inCount) noexcept {
    // Where several layouts have the same count the choice matters: 3 gives 0xb, which is "2.1", 4
    // gives 0x107, which is "4.0" and not "quad", and 7 gives 0x70f, which is "6.1".
    switch (inCount) {
        case 1: return 0x4;
        case 2: return 0x3;
        case 3: return 0xb;
        case 4: return 0x107;
        case 5: return 0x37;
        case 6: return 0x3f;
        case 7: return 0x70f;
        case 8: return 0x63f;
        case 16: return 0x18003f737;
        case 24: return 0x1f80003ffff;
        // Zero cannot be mistaken for a layout, since a mask without bits has no channels.
        // ParsePlain reports it as kAudioLayoutError_ChannelCount.
        default: return 0;
    }
}

namespace layout_text_table {

// The label of each FFmpeg channel id 0 to 63, or -1 where no label has it.
consteval std::array<std::int32_t, 64> BuildLabelOfFFmpegBit() {
    std::array<std::int32_t, 64> labels{};
    // The zeros left by the initialisation would not do as a marker, because 0 is itself a label
    // value.
    for (std::int32_t& l : labels) l = -1;
    for (const AudioChannelLabelCounterparts& row : kAudioChannelLabelCounterpartRows) {
        // Ids from 64 up, such as 0x300 for discrete and 0x400 for the first ambisonic component,
        // are not mask bits. LabelOfFFmpegChannel handles them separately.
        if (row.mFFmpegChannel < 0 || row.mFFmpegChannel >= 64) continue;
        // Reaching a throw during constant evaluation is a compile error, so two rows that claim
        // one bit stop the build instead of the later row replacing the earlier one.
        if (labels[static_cast<std::size_t>(row.mFFmpegChannel)] != -1) throw "an FFmpeg channel with two labels";
        labels[static_cast<std::size_t>(row.mFFmpegChannel)] = row.mLabel;
    }
    return labels;
}

// Compares the characters. Comparing the pointers would only tell whether both texts share the
// same storage.
constexpr bool SameText(const char* inA, const char* inB) {
    return std::string_view(inA) == std::string_view(inB);
}

// Rows in the label table's order; every tool's id used once; FFmpeg names agree with the name table.
consteval bool CounterpartsAreWellFormed() {
    // Comes first because the loop indexes both tables with one number.
    if (kAudioChannelLabelCounterpartRows.size() != kAudioChannelLabelCount) return false;
    for (std::size_t i = 0; i < kAudioChannelLabelCounterpartRows.size(); ++i) {
        const AudioChannelLabelCounterparts& row = kAudioChannelLabelCounterpartRows[i];
        // FindAudioChannelLabelCounterparts takes its row number from the label table, so a row
        // out of place would return the counterparts of another label.
        if (row.mLabel != kAudioChannelLabelTable[i].mLabel) return false;
        // Looking at earlier rows only compares each pair once and keeps a row from being compared
        // with itself.
        for (std::size_t j = 0; j < i; ++j) {
            const AudioChannelLabelCounterparts& other = kAudioChannelLabelCounterpartRows[j];
            // A negative id means that the tool has no such channel, so it may repeat: the rear
            // surround and proximity rows all hold -1 here.
            if (row.mFFmpegChannel >= 0 && row.mFFmpegChannel == other.mFFmpegChannel) return false;
            if (row.mGStreamerPosition >= 0 && row.mGStreamerPosition == other.mGStreamerPosition) return false;
            if (row.mWaveMaskBit >= 0 && row.mWaveMaskBit == other.mWaveMaskBit) return false;
            // In this column 0 is the value that may repeat, and both proximity rows hold it. For
            // BS.2051 the empty text plays that part.
            if (row.mCoreAudioLabel != 0 && row.mCoreAudioLabel == other.mCoreAudioLabel) return false;
            if (row.mBS2051[0] != '\0' && SameText(row.mBS2051, other.mBS2051)) return false;
        }
        // ChannelLayoutToWaveMask shifts by this number and WaveMaskToChannelLayout accepts bits 0
        // to 17, so a higher bit would produce a mask that cannot be read back.
        if (row.mWaveMaskBit > 17) return false;
        // A WAV bit is FFmpeg's channel id of the same position.
        if (row.mWaveMaskBit >= 0 && row.mWaveMaskBit != row.mFFmpegChannel) return false;
        // Without an id there must be no name either. Ids from 64 up lie outside the name table,
        // so texts such as "USR768" and "AMBI0" are not compared here.
        if (row.mFFmpegChannel < 0) {
            if (row.mFFmpegName[0] != '\0') return false;
        } else if (row.mFFmpegChannel < 64) {
            const char* name = kFFmpegChannelNames[static_cast<std::size_t>(row.mFFmpegChannel)];
            if (name == nullptr || !SameText(name, row.mFFmpegName)) return false;
        }
    }
    return true;
}
// The check answers only true or false, so a failed build does not say which row broke a rule.
static_assert(CounterpartsAreWellFormed());
// A parse result keeps labels as bytes.
static_assert(kAudioChannelLabelTable[kAudioChannelLabelCount - 1].mLabel <= 255);

consteval bool NamedLayoutsAreWellFormed() {
    // Built locally because kLabelOfFFmpegBit is defined only after this namespace closes.
    constexpr auto labelOfBit = BuildLabelOfFFmpegBit();
    for (std::size_t i = 0; i < kFFmpegNamedLayouts.size(); ++i) {
        const FFmpegNamedLayout& row = kFFmpegNamedLayouts[i];
        // A zero mask would make a name that reads as a layout without channels.
        if (row.mMask == 0 || row.mName.empty()) return false;
        for (std::size_t bit = 0; bit < 64; ++bit) {
            // With this rule AddMask cannot fail for a named layout. A mask given as a number can
            // still meet a bit without a label, such as 33.
            if ((row.mMask >> bit & 1) != 0 && labelOfBit[bit] < 0) return false;  // every channel has a label
        }
        for (std::size_t j = 0; j < i; ++j) {
            // ParsePlain stops at the first row whose name matches, so a second row with the same
            // name could not be reached.
            if (kFFmpegNamedLayouts[j].mName == row.mName) return false;
            // An immersive name never shadows a mask that FFmpeg 5.1 names.
            if (kFFmpegNamedLayouts[j].mMask == row.mMask && row.mImmersive) return false;
        }
    }
    // The range takes in every case of FFmpegDefaultLayoutMask, whose largest count is 24. For 7
    // the mask 0x70f has bits 0 to 3 and 8 to 10, seven in all.
    for (std::uint64_t count = 0; count < 32; ++count) {
        const std::uint64_t mask = FFmpegDefaultLayoutMask(count);
        if (mask != 0 && static_cast<std::uint64_t>(std::popcount(mask)) != count) return false;
    }
    return true;
}
static_assert(NamedLayoutsAreWellFormed());

}  // namespace layout_text_table

// An entry can be -1, so test it before casting to AudioChannelLabel unless the bit is known to
// have a row.
inline constexpr auto kLabelOfFFmpegBit = layout_text_table::BuildLabelOfFFmpegBit();

}  // namespace kivmediatypes::detail

namespace kivmediatypes::detail {

// The written form of a named order, unpacked into NamedOrderLabels while compiling. The order of
// the rows matters as well, because lookups that compare labels return the first match.
struct NamedOrderRow {
    std::string_view mName;
    // The order of the words is the order of the channels. BuildNamedOrderLabels splits them at
    // spaces, and a word that it cannot find stops the build.
    std::string_view mAbbreviations;  // the labels, spelt as in the label table
    // Empty for a row that BS2051SystemOfLayout must pass over. A system has two rows with the
    // same text here, for example "bs2051-a" and "0+2+0".
    std::string_view mBS2051System;
    std::string_view mDescription;
};

// clang-format off
inline constexpr auto kNamedOrderRows = std::to_array<NamedOrderRow>({
    {"5.1-smpte",    "L R C LFE Ls Rs",                                  "", "5.1, SMPTE/ITU/WAV order"},
    {"5.1-wav",      "L R C LFE Ls Rs",                                  "", "5.1, SMPTE/ITU/WAV order"},
    {"5.1-film",     "L C R Ls Rs LFE",                                  "", "5.1, film order (Pro Tools)"},
    {"5.1-aac",      "C L R Ls Rs LFE",                                  "", "5.1, AAC order"},
    {"5.1-dts",      "C L R Ls Rs LFE",                                  "", "5.1, DTS order"},
    {"7.1-smpte",    "L R C LFE Ls Rs Lsd Rsd",                          "", "7.1, SMPTE/WAV order (back pair before side pair)"},
    {"7.1-wav",      "L R C LFE Ls Rs Lsd Rsd",                          "", "7.1, SMPTE/WAV order (back pair before side pair)"},
    {"7.1-film",     "L C R Lsd Rsd Ls Rs LFE",                          "", "7.1, film order"},
    {"7.1-protools", "L C R Lsd Rsd Ls Rs LFE",                          "", "7.1, Pro Tools order"},
    {"5.1.2",        "L R C LFE Ls Rs Vhl Vhr",                          "", "5.1.2 bed, FFmpeg/WAV order, top front pair"},
    {"5.1.2-dolby",  "L R C LFE Ls Rs Tsl Tsr",                          "", "5.1.2 bed, Dolby order, top middle pair"},
    {"5.1.4",        "L R C LFE Ls Rs Vhl Vhr Tbl Tbr",                  "", "5.1.4 bed"},
    {"7.1.2",        "L R C LFE Ls Rs Lsd Rsd Vhl Vhr",                  "", "7.1.2 bed, FFmpeg/WAV order, top front pair"},
    {"7.1.2-dolby",  "L R C LFE Lsd Rsd Ls Rs Tsl Tsr",                  "", "7.1.2 bed, Dolby order, top middle pair"},
    {"7.1.4",        "L R C LFE Ls Rs Lsd Rsd Vhl Vhr Tbl Tbr",          "", "7.1.4 bed, FFmpeg/WAV order"},
    {"7.1.4-dolby",  "L R C LFE Lsd Rsd Ls Rs Vhl Vhr Tbl Tbr",          "", "7.1.4 bed, Dolby and ITU order"},
    {"9.1.6",        "L R C LFE Ls Rs Lc Rc Lsd Rsd Vhl Vhr Tbl Tbr Tsl Tsr", "", "9.1.6 bed, FFmpeg order (front pair Lc Rc)"},
    {"9.1.6-dolby",  "L R C LFE Lsd Rsd Ls Rs Lw Rw Vhl Vhr Tsl Tsr Tbl Tbr", "", "9.1.6 bed, Dolby order (wide pair Lw Rw)"},
    {"bs2051-a",     "L R",                                              "0+2+0", "ITU-R BS.2051 system A"},
    {"0+2+0",        "L R",                                              "0+2+0", "ITU-R BS.2051 system A"},
    {"bs2051-b",     "L R C LFE Ls Rs",                                  "0+5+0", "ITU-R BS.2051 system B"},
    {"0+5+0",        "L R C LFE Ls Rs",                                  "0+5+0", "ITU-R BS.2051 system B"},
    {"bs2051-c",     "L R C LFE Ls Rs Vhl Vhr",                          "2+5+0", "ITU-R BS.2051 system C"},
    {"2+5+0",        "L R C LFE Ls Rs Vhl Vhr",                          "2+5+0", "ITU-R BS.2051 system C"},
    {"bs2051-d",     "L R C LFE Ls Rs Vhl Vhr Tbl Tbr",                  "4+5+0", "ITU-R BS.2051 system D"},
    {"4+5+0",        "L R C LFE Ls Rs Vhl Vhr Tbl Tbr",                  "4+5+0", "ITU-R BS.2051 system D"},
    {"bs2051-e",     "L R C LFE Ls Rs Vhl Vhr Tbl Tbr Bfc",              "4+5+1", "ITU-R BS.2051 system E"},
    {"4+5+1",        "L R C LFE Ls Rs Vhl Vhr Tbl Tbr Bfc",              "4+5+1", "ITU-R BS.2051 system E"},
    {"bs2051-f",     "C L R Vhl Vhr Lsd Rsd Ls Rs Tbc LFE LFE2",         "3+7+0", "ITU-R BS.2051 system F"},
    {"3+7+0",        "C L R Vhl Vhr Lsd Rsd Ls Rs Tbc LFE LFE2",         "3+7+0", "ITU-R BS.2051 system F"},
    {"bs2051-g",     "L R C LFE Lsd Rsd Ls Rs Vhl Vhr Tbl Tbr Lc Rc",    "4+9+0", "ITU-R BS.2051 system G (screen pair as Lc Rc)"},
    {"4+9+0",        "L R C LFE Lsd Rsd Ls Rs Vhl Vhr Tbl Tbr Lc Rc",    "4+9+0", "ITU-R BS.2051 system G (screen pair as Lc Rc)"},
    {"bs2051-h",     "L R C LFE Ls Rs Lc Rc Cs LFE2 Lsd Rsd Vhl Vhr Vhc Ts Tbl Tbr Tsl Tsr Tbc Bfc Bfl Bfr", "9+10+3", "ITU-R BS.2051 system H (22.2)"},
    {"9+10+3",       "L R C LFE Ls Rs Lc Rc Cs LFE2 Lsd Rsd Vhl Vhr Vhc Ts Tbl Tbr Tsl Tsr Tbc Bfc Bfl Bfr", "9+10+3", "ITU-R BS.2051 system H (22.2)"},
    {"bs2051-i",     "L R C LFE Lsd Rsd Ls Rs",                          "0+7+0", "ITU-R BS.2051 system I"},
    {"0+7+0",        "L R C LFE Lsd Rsd Ls Rs",                          "0+7+0", "ITU-R BS.2051 system I"},
    {"bs2051-j",     "L R C LFE Lsd Rsd Ls Rs Vhl Vhr Tbl Tbr",          "4+7+0", "ITU-R BS.2051 system J"},
    {"4+7+0",        "L R C LFE Lsd Rsd Ls Rs Vhl Vhr Tbl Tbr",          "4+7+0", "ITU-R BS.2051 system J"},
});
// clang-format on

namespace layout_text_table {

// A first pass that only counts: the array needs a constant size before BuildNamedOrderLabels can
// fill it.
consteval std::size_t CountNamedOrderLabels() {
    std::size_t total = 0;
    for (const NamedOrderRow& row : kNamedOrderRows) total += CountAbbreviations(row.mAbbreviations);
    return total;
}

}  // namespace layout_text_table

// A sum over the rows, not a number of different labels: rows with the same order, such as
// "5.1-smpte" and "5.1-wav", store their labels separately.
inline constexpr std::size_t kNamedOrderLabelCount = layout_text_table::CountNamedOrderLabels();

// Every row's labels, one after the other, and where each row starts.
struct NamedOrderLabels {
    std::array<AudioChannelLabel, kNamedOrderLabelCount> mLabels{};
    // Row r covers mStart[r] up to but not including mStart[r + 1]. The first rows have 6 labels
    // each, so the starts begin 0, 6, 12. The extra element closes the last row.
    std::array<std::uint32_t, kNamedOrderRows.size() + 1> mStart{};
};

namespace layout_text_table {

// Walks the rows in table order with one running index, so labels of neighbouring rows touch and a
// row's length is the difference of two starts.
consteval NamedOrderLabels BuildNamedOrderLabels() {
    NamedOrderLabels out;
    std::size_t next = 0;
    for (std::size_t r = 0; r < kNamedOrderRows.size(); ++r) {
        out.mStart[r] = static_cast<std::uint32_t>(next);
        const std::string_view text = kNamedOrderRows[r].mAbbreviations;
        std::size_t pos = 0;
        while (pos < text.size()) {
            // Skipping one space at a time means that leading, doubled or trailing spaces produce
            // no empty word.
            if (text[pos] == ' ') {
                ++pos;
                continue;
            }
            std::size_t end = pos;
            while (end < text.size() && text[end] != ' ') ++end;
            const int row = AudioChannelLabelRowOfAbbreviation(text.substr(pos, end - pos));
            // Row 0 is the discrete label, which names no position, and a negative row is a word
            // that was not found. Either one ends constant evaluation and so the build.
            if (row <= 0) throw "a named order holds an unknown or discrete label";
            // An index past the end is not allowed in constant evaluation, so more words here than
            // the first pass counted would also fail to compile.
            out.mLabels[next++] = kAudioChannelLabelTable[static_cast<std::size_t>(row)].mLabel;
            pos = end;
        }
    }
    // Set after the loop because no row starts here. Without it the length of the last row would
    // be computed from a zero.
    out.mStart[kNamedOrderRows.size()] = static_cast<std::uint32_t>(next);
    return out;
}

// Characters outside A to Z come back unchanged, digits and "+" included, and the locale plays no
// part.
constexpr char LowerAscii(char inChar) { return inChar >= 'A' && inChar <= 'Z' ? static_cast<char>(inChar - 'A' + 'a') : inChar; }

// Names unique ignoring case; no label twice in a row; rows with one system name hold the same labels.
consteval bool NamedOrdersAreWellFormed() {
    // Builds its own copy, since kNamedOrderLabels is defined only after this check.
    constexpr NamedOrderLabels labels = BuildNamedOrderLabels();
    for (std::size_t r = 0; r < kNamedOrderRows.size(); ++r) {
        for (std::size_t q = 0; q < r; ++q) {
            const std::string_view a = kNamedOrderRows[r].mName;
            const std::string_view b = kNamedOrderRows[q].mName;
            // Unequal sizes skip the loop altogether, which keeps b[i] in range while i runs over
            // a.
            bool same = a.size() == b.size();
            for (std::size_t i = 0; same && i < a.size(); ++i) same = LowerAscii(a[i]) == LowerAscii(b[i]);
            // FindAudioLayoutByName ignores case and returns the first match, so a name that
            // differs only in case would hide the later row.
            if (same) return false;
        }
        for (std::uint32_t i = labels.mStart[r]; i < labels.mStart[r + 1]; ++i) {
            // Distinct labels within a row are what SameLabels depends on when it ignores order
            // and expects to find each label exactly once.
            for (std::uint32_t j = labels.mStart[r]; j < i; ++j) {
                if (labels.mLabels[i] == labels.mLabels[j]) return false;
            }
        }
    }
    return true;
}
static_assert(NamedOrdersAreWellFormed());

}  // namespace layout_text_table

// The entries of kLayoutNames point into this array, so it has to live as long as they do; a
// namespace-scope constant gives it static storage.
inline constexpr NamedOrderLabels kNamedOrderLabels = layout_text_table::BuildNamedOrderLabels();

}  // namespace kivmediatypes::detail
