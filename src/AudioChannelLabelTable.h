// The label table: every member of AudioChannelLabel with its key segment, its English name and
// mnemonic name, its abbreviation, its position on the loudspeaker grid and its partners under the
// five pairing functions. Every label lookup of the library is derived from this one table (the
// pairing functions, the grid of the conversion matrix, the abbreviations that spell the layout
// catalogue, the texts of the descriptions). Internal to the library, header-only and constexpr.
//
// The grid has three coordinates: lateral (negative left, positive right), vertical (negative below
// ear level, positive above) and depth (positive front, 0 side, negative back). Seen from above at
// ear level (depth grows upward):
//
//        L,Lw   Lc    C,Z    Rc   R,Rw         depth  2
//   Lsd,Lt,X    Pl    (W)    Pr   Rsd,Rt       depth  0   (W, LFE, LFE2 and * sit at the origin)
//     Ls,Rls          Cs          Rs,Rrs       depth -2
//
// Above (vertical 2): Vhl Vhc Vhr at the front, Tsl Ts,Y Tsr at the side, Tbl Tbc Tbr at the back.
// Below (vertical -2): Bfl Bfc Bfr at the front.
#pragma once

#include <kivmediatypes/AudioChannelLayout.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kivmediatypes::detail {

struct AudioChannelPosition {
    std::int8_t mLateral;
    std::int8_t mVertical;
    std::int8_t mDepth;
};

// The pairing functions, in the order of the partner columns of the table.
enum AudioChannelPairing : std::size_t {
    kPairing_LeftRight,
    kPairing_FrontBack,
    kPairing_TopBottom,
    kPairing_TopMiddle,
    kPairing_BottomMiddle,
    kPairingCount
};

struct AudioChannelLabelInfo {
    AudioChannelLabel mLabel;
    std::string_view mKeySegment;    // the member's name after kAudioChannelLabel_, used in text keys
    std::string_view mName;          // English display name
    std::string_view mMnemonicName;  // the same with "&" before the menu mnemonic
    std::string_view mAbbreviation;  // short form, unlocalized
    AudioChannelPosition mPosition;
    // Partners by abbreviation ("" for none), in AudioChannelPairing order.
    std::array<std::string_view, kPairingCount> mPartners;
};

// clang-format off
inline constexpr auto kAudioChannelLabelTable = std::to_array<AudioChannelLabelInfo>({
//    label                                   key segment           name                       mnemonic name                abbr    lat vert depth   left/right front/back top/bottom top/middle bottom/middle
    {kAudioChannelLabel_Discrete,           "Discrete",           "Mono",                    "&Mono",                     "*",    { 0,  0,  0}, {"",     "",    "",    "",    ""   }},
    {kAudioChannelLabel_FrontLeft,          "FrontLeft",          "Left",                    "&Left",                     "L",    {-2,  0,  2}, {"R",    "Ls",  "",    "Vhl", "Bfl"}},
    {kAudioChannelLabel_FrontRight,         "FrontRight",         "Right",                   "&Right",                    "R",    { 2,  0,  2}, {"L",    "Rs",  "",    "Vhr", "Bfr"}},
    {kAudioChannelLabel_FrontCenter,        "FrontCenter",        "Center",                  "&Center",                   "C",    { 0,  0,  2}, {"",     "Cs",  "",    "Vhc", "Bfc"}},
    {kAudioChannelLabel_LowFrequency,       "LowFrequency",       "Low Frequency Effects",   "Low Fre&quency Effects",    "LFE",  { 0,  0,  0}, {"LFE2", "",    "",    "",    ""   }},
    {kAudioChannelLabel_BackLeft,           "BackLeft",           "Left Surround",           "L&eft Surround",            "Ls",   {-2,  0, -2}, {"Rs",   "L",   "",    "Tbl", ""   }},
    {kAudioChannelLabel_BackRight,          "BackRight",          "Right Surround",          "Ri&ght Surround",           "Rs",   { 2,  0, -2}, {"Ls",   "R",   "",    "Tbr", ""   }},
    {kAudioChannelLabel_BackCenter,         "BackCenter",         "Center Surround",         "Ce&nter Surround",          "Cs",   { 0,  0, -2}, {"",     "C",   "",    "Tbc", ""   }},
    {kAudioChannelLabel_FrontLeftOfCenter,  "FrontLeftOfCenter",  "Left Center",             "&Left Center",              "Lc",   {-1,  0,  2}, {"Rc",   "Rls", "",    "",    ""   }},
    {kAudioChannelLabel_FrontRightOfCenter, "FrontRightOfCenter", "Right Center",            "&Right Center",             "Rc",   { 1,  0,  2}, {"Lc",   "Rrs", "",    "",    ""   }},
    {kAudioChannelLabel_SideLeft,           "SideLeft",           "Left Surround Direct",    "Left Surround &Direct",     "Lsd",  {-2,  0,  0}, {"Rsd",  "",    "",    "",    ""   }},
    {kAudioChannelLabel_SideRight,          "SideRight",          "Right Surround Direct",   "Right Surround &Direct",    "Rsd",  { 2,  0,  0}, {"Lsd",  "",    "",    "",    ""   }},
    {kAudioChannelLabel_TopCenter,          "TopCenter",          "Top Center Surround",     "Top Center S&urround",      "Ts",   { 0,  2,  0}, {"",     "",    "",    "",    ""   }},
    {kAudioChannelLabel_TopFrontLeft,       "TopFrontLeft",       "Vertical Height Left",    "Vertical Height &Left",     "Vhl",  {-2,  2,  2}, {"Vhr",  "Tbl", "Bfl", "L",   ""   }},
    {kAudioChannelLabel_TopFrontRight,      "TopFrontRight",      "Vertical Height Right",   "Vertical Height &Right",    "Vhr",  { 2,  2,  2}, {"Vhl",  "Tbr", "Bfr", "R",   ""   }},
    {kAudioChannelLabel_TopFrontCenter,     "TopFrontCenter",     "Vertical Height Center",  "Vertical Height &Center",   "Vhc",  { 0,  2,  2}, {"",     "Tbc", "Bfc", "C",   ""   }},
    {kAudioChannelLabel_TopBackLeft,        "TopBackLeft",        "Top Back Left",           "Top Back L&eft",            "Tbl",  {-2,  2, -2}, {"Tbr",  "Vhl", "",    "Ls",  ""   }},
    {kAudioChannelLabel_TopBackRight,       "TopBackRight",       "Top Back Right",          "Top Back Ri&ght",           "Tbr",  { 2,  2, -2}, {"Tbl",  "Vhr", "",    "Rs",  ""   }},
    {kAudioChannelLabel_TopBackCenter,      "TopBackCenter",      "Top Back Center",         "Top Back &Center",          "Tbc",  { 0,  2, -2}, {"",     "Vhc", "",    "Cs",  ""   }},
    {kAudioChannelLabel_FrontLeftWide,      "FrontLeftWide",      "Left Wide",               "Left W&ide",                "Lw",   {-2,  0,  2}, {"Rw",   "",    "",    "",    ""   }},
    {kAudioChannelLabel_FrontRightWide,     "FrontRightWide",     "Right Wide",              "Right Wi&de",               "Rw",   { 2,  0,  2}, {"Lw",   "",    "",    "",    ""   }},
    {kAudioChannelLabel_LeftHeight,         "LeftHeight",         "Top Side Left",           "Top Side Le&ft",            "Tsl",  {-2,  2,  0}, {"Tsr",  "",    "",    "",    ""   }},
    {kAudioChannelLabel_RightHeight,        "RightHeight",        "Top Side Right",          "Top Side Rig&ht",           "Tsr",  { 2,  2,  0}, {"Tsl",  "",    "",    "",    ""   }},
    {kAudioChannelLabel_RearSurroundLeft,   "RearSurroundLeft",   "Rear Surround Left",      "Rear Surround &Left",       "Rls",  {-2,  0, -2}, {"Rrs",  "Lc",  "",    "",    ""   }},
    {kAudioChannelLabel_RearSurroundRight,  "RearSurroundRight",  "Rear Surround Right",     "Rear Surround &Right",      "Rrs",  { 2,  0, -2}, {"Rls",  "Rc",  "",    "",    ""   }},
    {kAudioChannelLabel_LFE2,               "LFE2",               "Low Frequency Effects 2", "Low Frequency Effects &2",  "LFE2", { 0,  0,  0}, {"LFE",  "",    "",    "",    ""   }},
    {kAudioChannelLabel_LeftTotal,          "LeftTotal",          "Left Total",              "Left &Total",               "Lt",   {-2,  0,  0}, {"Rt",   "",    "",    "",    ""   }},
    {kAudioChannelLabel_RightTotal,         "RightTotal",         "Right Total",             "Right T&otal",              "Rt",   { 2,  0,  0}, {"Lt",   "",    "",    "",    ""   }},
    {kAudioChannelLabel_AmbisonicsW,        "AmbisonicsW",        "Ambisonics W",            "Ambisonics &W",             "W",    { 0,  0,  0}, {"",     "",    "",    "",    ""   }},
    {kAudioChannelLabel_AmbisonicsX,        "AmbisonicsX",        "Ambisonics X",            "Ambisonics &X",             "X",    {-2,  0,  0}, {"",     "",    "",    "",    ""   }},
    {kAudioChannelLabel_AmbisonicsY,        "AmbisonicsY",        "Ambisonics Y",            "Ambisonics &Y",             "Y",    { 0,  2,  0}, {"",     "",    "",    "",    ""   }},
    {kAudioChannelLabel_AmbisonicsZ,        "AmbisonicsZ",        "Ambisonics Z",            "Ambisonics &Z",             "Z",    { 0,  0,  2}, {"",     "",    "",    "",    ""   }},
    {kAudioChannelLabel_BottomFrontLeft,    "BottomFrontLeft",    "Bottom Front Left",       "&Bottom Front Left",        "Bfl",  {-2, -2,  2}, {"Bfr",  "",    "Vhl", "",    "L"  }},
    {kAudioChannelLabel_BottomFrontCenter,  "BottomFrontCenter",  "Bottom Front Center",     "B&ottom Front Center",      "Bfc",  { 0, -2,  2}, {"",     "",    "Vhc", "",    "C"  }},
    {kAudioChannelLabel_BottomFrontRight,   "BottomFrontRight",   "Bottom Front Right",      "Bo&ttom Front Right",       "Bfr",  { 2, -2,  2}, {"Bfl",  "",    "Vhr", "",    "R"  }},
    {kAudioChannelLabel_ProximityLeft,      "ProximityLeft",      "Proximity Left",          "&Proximity Left",           "Pl",   {-1,  0,  0}, {"Pr",   "",    "",    "",    ""   }},
    {kAudioChannelLabel_ProximityRight,     "ProximityRight",     "Proximity Right",         "Pro&ximity Right",          "Pr",   { 1,  0,  0}, {"Pl",   "",    "",    "",    ""   }},
});
// clang-format on

inline constexpr std::size_t kAudioChannelLabelCount = kAudioChannelLabelTable.size();
static_assert(kAudioChannelLabelCount == 37);

// The labels are 0 and a block from 100 up; values outside [0, 100 + kLabelSpan) are never members.
inline constexpr std::int32_t kFirstPositionedLabel = 100;
inline constexpr std::int32_t kLabelSpan = 43;  // 100 to 142

namespace audio_label_table {

// Row of each value 100 to 142, or -1 for the gap 120 to 126.
consteval std::array<std::int8_t, kLabelSpan> BuildRowOfValue() {
    std::array<std::int8_t, kLabelSpan> rows{};
    for (std::int8_t& r : rows) r = -1;
    for (std::size_t i = 1; i < kAudioChannelLabelCount; ++i) {
        const std::int32_t v = kAudioChannelLabelTable[i].mLabel;
        if (v < kFirstPositionedLabel || v >= kFirstPositionedLabel + kLabelSpan) throw "label outside the block";
        if (rows[static_cast<std::size_t>(v - kFirstPositionedLabel)] != -1) throw "label listed twice";
        rows[static_cast<std::size_t>(v - kFirstPositionedLabel)] = static_cast<std::int8_t>(i);
    }
    return rows;
}
inline constexpr std::array<std::int8_t, kLabelSpan> kRowOfValue = BuildRowOfValue();

}  // namespace audio_label_table

// The row of a label, or -1 when the value is not a member. Safe for every value.
constexpr int AudioChannelLabelRow(AudioChannelLabel inLabel) noexcept {
    const std::int32_t v = inLabel;
    if (v == kAudioChannelLabel_Discrete) return 0;
    if (v < kFirstPositionedLabel || v >= kFirstPositionedLabel + kLabelSpan) return -1;
    return audio_label_table::kRowOfValue[static_cast<std::size_t>(v - kFirstPositionedLabel)];
}

// The table entry of a label, or nullptr when the value is not a member.
constexpr const AudioChannelLabelInfo* FindAudioChannelLabelInfo(AudioChannelLabel inLabel) noexcept {
    const int row = AudioChannelLabelRow(inLabel);
    return row < 0 ? nullptr : &kAudioChannelLabelTable[static_cast<std::size_t>(row)];
}

// The row whose abbreviation is inAbbreviation (case-sensitive), or -1.
constexpr int AudioChannelLabelRowOfAbbreviation(std::string_view inAbbreviation) noexcept {
    for (std::size_t i = 0; i < kAudioChannelLabelCount; ++i) {
        if (kAudioChannelLabelTable[i].mAbbreviation == inAbbreviation) return static_cast<int>(i);
    }
    return -1;
}

// The grid position of a label; the origin for LFE, LFE2, W, the discrete label and non-members.
constexpr AudioChannelPosition AudioChannelLabelPosition(AudioChannelLabel inLabel) noexcept {
    const AudioChannelLabelInfo* info = FindAudioChannelLabelInfo(inLabel);
    return info ? info->mPosition : AudioChannelPosition{0, 0, 0};
}

namespace audio_label_table {

consteval std::array<std::array<AudioChannelLabel, kPairingCount>, kAudioChannelLabelCount> BuildPartners() {
    std::array<std::array<AudioChannelLabel, kPairingCount>, kAudioChannelLabelCount> partners{};
    for (std::size_t i = 0; i < kAudioChannelLabelCount; ++i) {
        for (std::size_t p = 0; p < kPairingCount; ++p) {
            const std::string_view name = kAudioChannelLabelTable[i].mPartners[p];
            if (name.empty()) {
                partners[i][p] = kAudioChannelLabel_Discrete;
                continue;
            }
            const int row = AudioChannelLabelRowOfAbbreviation(name);
            if (row <= 0) throw "a partner must be a labelled member";
            partners[i][p] = kAudioChannelLabelTable[static_cast<std::size_t>(row)].mLabel;
        }
    }
    // Every pairing is symmetric: the partner of a partner is the label itself.
    for (std::size_t i = 0; i < kAudioChannelLabelCount; ++i) {
        for (std::size_t p = 0; p < kPairingCount; ++p) {
            const AudioChannelLabel partner = partners[i][p];
            if (partner == kAudioChannelLabel_Discrete) continue;
            const int row = AudioChannelLabelRow(partner);
            if (row < 0 || partners[static_cast<std::size_t>(row)][p] != kAudioChannelLabelTable[i].mLabel) {
                throw "pairing is not symmetric";
            }
        }
    }
    return partners;
}

// The table's invariants: values ascending (0 first), abbreviations and key segments unique and
// non-empty, coordinates on the grid.
consteval bool TableIsWellFormed() {
    if (kAudioChannelLabelTable[0].mLabel != kAudioChannelLabel_Discrete) return false;
    for (std::size_t i = 0; i < kAudioChannelLabelCount; ++i) {
        const AudioChannelLabelInfo& row = kAudioChannelLabelTable[i];
        if (i > 0 && kAudioChannelLabelTable[i - 1].mLabel >= row.mLabel) return false;
        if (row.mAbbreviation.empty() || row.mKeySegment.empty() || row.mName.empty()) return false;
        if (row.mMnemonicName.find('&') == std::string_view::npos) return false;
        if (AudioChannelLabelRowOfAbbreviation(row.mAbbreviation) != static_cast<int>(i)) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kAudioChannelLabelTable[j].mKeySegment == row.mKeySegment) return false;
        }
        for (const std::int8_t c : {row.mPosition.mLateral, row.mPosition.mVertical, row.mPosition.mDepth}) {
            if (c < -2 || c > 2) return false;
        }
    }
    return true;
}
static_assert(TableIsWellFormed());

}  // namespace audio_label_table

// kAudioChannelLabelPartners[row][pairing]: the partner label, Discrete when there is none.
inline constexpr auto kAudioChannelLabelPartners = audio_label_table::BuildPartners();

// Layouts spelt as abbreviations separated by spaces ("L R C LFE Ls Rs"), resolved at compile time;
// an unknown abbreviation does not compile.
consteval std::size_t CountAbbreviations(std::string_view inText) {
    std::size_t count = 0;
    bool inWord = false;
    for (const char c : inText) {
        const bool space = c == ' ';
        if (!space && !inWord) ++count;
        inWord = !space;
    }
    return count;
}

template <std::size_t N>
consteval std::array<AudioChannelDescription, N> ParseAbbreviations(std::string_view inText) {
    std::array<AudioChannelDescription, N> layout{};
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < inText.size()) {
        if (inText[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < inText.size() && inText[end] != ' ') ++end;
        const int row = AudioChannelLabelRowOfAbbreviation(inText.substr(pos, end - pos));
        if (row < 0) throw "unknown channel label abbreviation";
        if (count == N) throw "more abbreviations than channels";
        layout[count++].mChannelLabel = kAudioChannelLabelTable[static_cast<std::size_t>(row)].mLabel;
        pos = end;
    }
    if (count != N) throw "fewer abbreviations than channels";
    return layout;
}

}  // namespace kivmediatypes::detail
