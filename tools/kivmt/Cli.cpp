#include "Cli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

namespace kivmt {

Args::Args(std::vector<std::string> inArgs, std::vector<std::string> inFlagNames) {
    for (std::size_t i = 0; i < inArgs.size(); ++i) {
        const std::string& a = inArgs[i];
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::string name = a.substr(2);
            const auto equals = name.find('=');
            if (equals != std::string::npos) {
                mOptions.emplace_back(name.substr(0, equals), name.substr(equals + 1));
            } else if (std::find(inFlagNames.begin(), inFlagNames.end(), name) != inFlagNames.end()) {
                mFlags.push_back(name);
            } else if (i + 1 < inArgs.size()) {
                mOptions.emplace_back(name, inArgs[++i]);
            } else {
                throw UsageError("option --" + name + " needs a value");
            }
        } else {
            mPositional.push_back(a);
        }
    }
}

std::optional<std::string> Args::Option(std::string_view inName) const {
    for (auto it = mOptions.rbegin(); it != mOptions.rend(); ++it) {
        if (it->first == inName) return it->second;
    }
    return std::nullopt;
}

bool Args::Flag(std::string_view inName) const {
    return std::find(mFlags.begin(), mFlags.end(), inName) != mFlags.end();
}

void Args::ExpectPositional(std::size_t inMin, std::size_t inMax, std::string_view inUsage) const {
    if (mPositional.size() < inMin || mPositional.size() > inMax) {
        throw UsageError("expected " + std::string(inUsage));
    }
}

std::int64_t ParseInt64(std::string_view inText, std::string_view inWhat) {
    std::int64_t value = 0;
    const char* begin = inText.data();
    const char* end = begin + inText.size();
    if (begin != end && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        throw UsageError("'" + std::string(inText) + "' is out of range for " + std::string(inWhat));
    }
    if (result.ec != std::errc() || result.ptr != end || begin == end) {
        throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) + " (expected an integer)");
    }
    return value;
}

double ParseDouble(std::string_view inText, std::string_view inWhat) {
    double value = 0;
    const char* begin = inText.data();
    const char* end = begin + inText.size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || begin == end || !std::isfinite(value)) {
        throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) + " (expected a number)");
    }
    return value;
}

namespace {

struct RateName { const char* name; kivmediatypes::FrameRate rate; };
constexpr RateName kRateNames[] = {
    {"10", kivmediatypes::kFrameRate_Video10},       {"12", kivmediatypes::kFrameRate_Video12},
    {"12.5", kivmediatypes::kFrameRate_Video12_5},   {"15", kivmediatypes::kFrameRate_Video15},
    {"23.976", kivmediatypes::kFrameRate_23976},     {"23.98", kivmediatypes::kFrameRate_23976},
    {"24", kivmediatypes::kFrameRate_Film24},        {"25", kivmediatypes::kFrameRate_VideoPAL},
    {"pal", kivmediatypes::kFrameRate_VideoPAL},     {"29.97", kivmediatypes::kFrameRate_VideoNTSC},
    {"ntsc", kivmediatypes::kFrameRate_VideoNTSC},   {"30", kivmediatypes::kFrameRate_Video30},
    {"48", kivmediatypes::kFrameRate_Film48},        {"50", kivmediatypes::kFrameRate_VideoPAL_HD},
    {"59.94", kivmediatypes::kFrameRate_VideoNTSC_HD}, {"60", kivmediatypes::kFrameRate_Video60},
    {"100", kivmediatypes::kFrameRate_Video100},     {"1000", kivmediatypes::kFrameRate_Video1000},
    {"8000", kivmediatypes::kFrameRate_Audio8000},   {"11025", kivmediatypes::kFrameRate_Audio11025},
    {"22050", kivmediatypes::kFrameRate_Audio22050}, {"32000", kivmediatypes::kFrameRate_Audio32000},
    {"44100", kivmediatypes::kFrameRate_Audio44100}, {"48000", kivmediatypes::kFrameRate_Audio48000},
    {"88200", kivmediatypes::kFrameRate_Audio88200}, {"96000", kivmediatypes::kFrameRate_Audio96000},
    {"192000", kivmediatypes::kFrameRate_Audio192000}, {"zero", kivmediatypes::kFrameRate_Zero},
};

}  // namespace

kivmediatypes::FrameRate ParseRate(std::string_view inText) {
    std::string lower(inText);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.size() > 3 && lower.compare(lower.size() - 3, 3, "fps") == 0) lower.resize(lower.size() - 3);
    for (const RateName& r : kRateNames) {
        if (lower == r.name) return r.rate;
    }
    const std::string_view ticks = lower.rfind("ticks:", 0) == 0 ? std::string_view(lower).substr(6) : std::string_view(lower);
    std::int64_t value = 0;
    const auto result = std::from_chars(ticks.data(), ticks.data() + ticks.size(), value);
    if (result.ec == std::errc() && result.ptr == ticks.data() + ticks.size() && !ticks.empty()) {
        return kivmediatypes::FrameRate(value);
    }
    throw UsageError("unknown rate '" + std::string(inText) + "' (expected a name such as " + RateNames() +
                     ", or ticks per frame)");
}

std::string RateNames() {
    return "24, 23.976, 25, 29.97, 30, 48, 50, 59.94, 60, 44100, 48000";
}

std::string ToUTF8(const kivcore::UTF16String& inText) {
    const kivcore::UTF8String text = kivcore::utility::UTF16to8(inText);
    return std::string(text.data(), text.size());
}

kivcore::UTF16String ToUTF16(std::string_view inText) {
    return kivcore::utility::UTF8to16(inText.data(), inText.size());
}

std::string RateText(const kivmediatypes::FrameRate& inRate) {
    std::ostringstream out;
    out << inRate;
    return out.str();
}

std::string JsonString(std::string_view inText) {
    std::string out = "\"";
    for (const char c : inText) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace kivmt

namespace kivmt {

Record& Record::Text(std::string inName, std::string inValue) {
    mFields.push_back({std::move(inName), std::move(inValue), true});
    return *this;
}

Record& Record::Number(std::string inName, std::string inValue) {
    mFields.push_back({std::move(inName), std::move(inValue), false});
    return *this;
}

Record& Record::Number(std::string inName, std::int64_t inValue) { return Number(std::move(inName), std::to_string(inValue)); }

Record& Record::Number(std::string inName, double inValue) {
    std::ostringstream out;
    out.precision(17);
    out << inValue;
    return Number(std::move(inName), out.str());
}

Record& Record::Bool(std::string inName, bool inValue) { return Number(std::move(inName), inValue ? "true" : "false"); }

std::string Record::Format(bool inJson) const {
    std::string out;
    if (inJson) {
        out = "{";
        for (std::size_t i = 0; i < mFields.size(); ++i) {
            if (i != 0) out += ", ";
            out += JsonString(mFields[i].name) + ": " + (mFields[i].quoted ? JsonString(mFields[i].value) : mFields[i].value);
        }
        return out + "}\n";
    }
    std::size_t width = 0;
    for (const Field& f : mFields) width = std::max(width, f.name.size());
    for (const Field& f : mFields) out += f.name + std::string(width - f.name.size() + 2, ' ') + f.value + "\n";
    return out;
}

}  // namespace kivmt

namespace kivmt {

std::string Record::Line() const {
    std::string out;
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        if (i != 0) out += '\t';
        out += mFields[i].value;
    }
    return out + "\n";
}

void Emit(const Args& inArgs, const Record& inRecord) {
    if (inArgs.Batch() && !inArgs.Json()) {
        std::cout << inRecord.Line();
    } else {
        std::cout << inRecord.Format(inArgs.Json());
    }
}

}  // namespace kivmt
