// Test support for the audio families: layouts spelt as abbreviations ("L R C LFE Ls Rs", "*" for a
// discrete channel, or a number for any other value), from a map of its own so that the library's
// label table is checked against it rather than trusted.
#pragma once

#include <kivmediatypes/AudioChannelLayout.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace audio_test {

using namespace kivmediatypes;

struct Abbreviation {
    std::int32_t value;
    const char* text;
};

inline constexpr Abbreviation kAbbreviations[] = {
    {0, "*"},      {100, "L"},    {101, "R"},    {102, "C"},    {103, "LFE"},  {104, "Ls"},   {105, "Rs"},
    {106, "Cs"},   {107, "Lc"},   {108, "Rc"},   {109, "Lsd"},  {110, "Rsd"},  {111, "Ts"},   {112, "Vhl"},
    {113, "Vhr"},  {114, "Vhc"},  {115, "Tbl"},  {116, "Tbr"},  {117, "Tbc"},  {118, "Lw"},   {119, "Rw"},
    {127, "Tsl"},  {128, "Tsr"},  {129, "Rls"},  {130, "Rrs"},  {131, "LFE2"}, {132, "Lt"},   {133, "Rt"},
    {134, "W"},    {135, "X"},    {136, "Y"},    {137, "Z"},    {138, "Bfl"},  {139, "Bfc"},  {140, "Bfr"},
    {141, "Pl"},   {142, "Pr"},
};

inline AudioChannelLabel LabelOf(std::string_view inText) {
    for (const Abbreviation& a : kAbbreviations) {
        if (inText == a.text) return static_cast<AudioChannelLabel>(a.value);
    }
    return static_cast<AudioChannelLabel>(std::stoi(std::string(inText)));  // a value that is no member
}

// Abbreviations separated by spaces or underscores.
inline AudioChannelLayout Layout(std::string_view inText) {
    AudioChannelLayout layout;
    std::string text(inText);
    for (char& c : text) if (c == '_') c = ' ';
    std::istringstream in(text);
    for (std::string word; in >> word;) layout.push_back({LabelOf(word)});
    return layout;
}

inline std::string Text(const AudioChannelLayout& inLayout) {
    std::string out;
    for (const AudioChannelDescription& d : inLayout) {
        if (!out.empty()) out += ' ';
        std::string text = std::to_string(static_cast<std::int32_t>(d.mChannelLabel));
        for (const Abbreviation& a : kAbbreviations) {
            if (a.value == d.mChannelLabel) text = a.text;
        }
        out += text;
    }
    return out;
}

}  // namespace audio_test
