// The values of kivmt's audio verbs: channel labels and layouts, read and named by the library's
// label list and layout catalogue.
#pragma once

#include "Args.h"

#include <kivmediatypes/AudioChannelLayout.h>

#include <string>
#include <string_view>
#include <vector>

namespace kivmt {

// A channel layout: a catalogue name (the factory name or its short form, any case), or labels
// joined by commas, case-sensitive ("L,R,C,LFE,Ls,Rs"; "*" is a discrete channel). outName receives
// the factory's name for a catalogue layout, and is left alone otherwise.
kivmediatypes::AudioChannelLayout ParseLayout(std::string_view inText, std::string& outName);
// A channel label by abbreviation (case-sensitive, "*" for discrete) or by value.
kivmediatypes::AudioChannelLabel ParseLabel(std::string_view inText);
// The abbreviation of a label, or its value when it is not a member.
std::string Abbreviation(kivmediatypes::AudioChannelLabel inLabel);
// The abbreviations of a layout joined by inSeparator.
std::string Join(const kivmediatypes::AudioChannelLayout& inLayout, std::string_view inSeparator);
// The library's label abbreviations, in its label order ("*", "L", "R", …), and the same joined by
// spaces.
std::vector<std::string> LabelAbbreviations();
std::string ValidAbbreviations();

}  // namespace kivmt
