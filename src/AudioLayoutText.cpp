// Other tools' layout words: FFmpeg's layout strings read and written, WAV channel masks, and the
// counterpart table. The reader works on the caller's text and a fixed-size result: it never allocates.
#include <kivmediatypes/AudioLayoutText.h>

#include "AudioLayoutTextTable.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kivmediatypes {
namespace {

using detail::kFFmpegChannelAmbisonic;
using detail::kFFmpegChannelAmbisonicEnd;
using detail::kFFmpegChannelUnknown;

// Translates between channel layouts held as labels and the words, masks and named orders other
// tools use for them. ParseFFmpegChannelLayout strips an ambisonic prefix and hands the rest to
// ParsePlain, which tries a named layout, a count, a mask and a channel list in that order; a
// Builder fills one fixed-size result or replaces it with an error. Writing runs the other way:
// labels become FFmpeg ids through the counterpart rows, then Describe and AppendPlain choose
// between an ambisonic order, a layout name and a list. The WAV mask functions and the named-order
// lookups read the same constant tables, and nothing here keeps state between calls.
constexpr std::uint64_t kMaxChannels = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
// The longest list a description writes channel by channel.
constexpr std::uint64_t kMaxListedChannels = 65536;

// ---------------------------------------------------------------------------------------------------
// Reading.

constexpr bool IsSpace(char inChar) noexcept {
    // The six characters of C's isspace in the "C" locale, spelt out so that the answer does not
    // depend on the current locale.
    return inChar == ' ' || inChar == '\t' || inChar == '\n' || inChar == '\v' || inChar == '\f' || inChar == '\r';
}

// Returns 99 for a character that is no digit, which is above any base used here. The single test
// DigitValue(c) < base thus refuses foreign characters and digits too big for the base: '8' ends
// an octal number, 'a' ends a decimal one.
constexpr int DigitValue(char inChar) noexcept {
    if (inChar >= '0' && inChar <= '9') return inChar - '0';
    if (inChar >= 'a' && inChar <= 'f') return inChar - 'a' + 10;
    if (inChar >= 'A' && inChar <= 'F') return inChar - 'A' + 10;
    return 99;
}

// A number as C's strtoull reads it at the start of inText: white space, a sign, then digits of
// inBase (0: "0x" hexadecimal, a leading 0 octal, else decimal).
struct Number {
    bool mDigits = false;    // some digit was read
    bool mNegative = false;
    // Once this is set, mValue no longer holds the number as written, so callers test the flag
    // before they use the value.
    bool mOverflow = false;
    std::uint64_t mValue = 0;
    std::size_t mEnd = 0;    // where reading stopped
};

// White space and a sign are consumed even when no digit follows, so mEnd is of use only together
// with mDigits.
constexpr Number ReadNumber(std::string_view inText, int inBase) noexcept {
    Number n;
    std::size_t pos = 0;
    while (pos < inText.size() && IsSpace(inText[pos])) ++pos;
    if (pos < inText.size() && (inText[pos] == '+' || inText[pos] == '-')) {
        n.mNegative = inText[pos] == '-';
        ++pos;
    }
    int base = inBase;
    // The prefix counts only when a hexadecimal digit follows it. "0x3f" reads as 63, while in
    // "0xg" the number is the "0" alone and reading stops at the x.
    if ((base == 0 || base == 16) && pos + 2 < inText.size() && inText[pos] == '0' &&
        (inText[pos + 1] == 'x' || inText[pos + 1] == 'X') && DigitValue(inText[pos + 2]) < 16) {
        base = 16;
        pos += 2;
    } else if (base == 0) {
        // A lone "0" is read as octal too, with the same result. "077" gives 63, and "08" stops
        // after the 0.
        base = pos < inText.size() && inText[pos] == '0' ? 8 : 10;
    }
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    while (pos < inText.size() && DigitValue(inText[pos]) < base) {
        const auto digit = static_cast<std::uint64_t>(DigitValue(inText[pos]));
        const auto b = static_cast<std::uint64_t>(base);
        // Written as a division so that the test itself cannot wrap. Digits are still consumed
        // after an overflow, which lets mEnd, and so the error's place, cover the whole number.
        if (n.mValue > (limit - digit) / b) n.mOverflow = true;
        else n.mValue = n.mValue * b + digit;
        n.mDigits = true;
        ++pos;
    }
    n.mEnd = pos;
    return n;
}

// The layout being built: labelled channels, or a count of discrete ones, after the ambisonic ones.
struct Builder {
    // Refers to the caller's result, which must outlive the Builder.
    AudioLayoutParseResult& mResult;

    void Fail(AudioLayoutError inError, std::size_t inOffset, std::size_t inLength) noexcept {
        // The reset discards labels, counts and an ambisonic order stored so far, so a failed
        // result carries nothing but the error and its place. The casts below hold because
        // ParseFFmpegChannelLayout refuses text longer than 32 bits can count.
        mResult = AudioLayoutParseResult{};
        mResult.mError = inError;
        mResult.mOffset = static_cast<std::uint32_t>(inOffset);
        mResult.mLength = static_cast<std::uint32_t>(inLength);
    }
    bool Add(AudioChannelLabel inLabel) noexcept {
        // A full array leaves the result untouched and returns false, which ParseChannelList turns
        // into kAudioLayoutError_TooManyChannels.
        if (mResult.mLabelCount == kAudioLayoutMaxLabelledChannels) return false;
        // Every label's value is 0 or 100 to 142 (the label table checks it).
        mResult.mLabelValues[mResult.mLabelCount++] = static_cast<std::uint8_t>(inLabel);
        return true;
    }
};

// The label of an FFmpeg channel id, or -1.
constexpr std::int32_t LabelOfFFmpegChannel(std::int64_t inId) noexcept {
    // Ids 0 to 63 are also the bit numbers of a native mask, so AddMask uses the same table. It
    // already holds -1 for an id without a label.
    if (inId >= 0 && inId < 64) return detail::kLabelOfFFmpegBit[static_cast<std::size_t>(inId)];
    if (inId == kFFmpegChannelUnknown) return kAudioChannelLabel_Discrete;
    // ACN order is W, Y, Z, X, which is not the order of the label names: USR1027 is 0x403 and
    // gives AmbisonicsX. Components from ACN 4 up have no label.
    switch (inId - kFFmpegChannelAmbisonic) {
        case 0: return kAudioChannelLabel_AmbisonicsW;
        case 1: return kAudioChannelLabel_AmbisonicsY;
        case 2: return kAudioChannelLabel_AmbisonicsZ;
        case 3: return kAudioChannelLabel_AmbisonicsX;
        default: return -1;
    }
}

constexpr auto kChannelNameViews = [] {
    std::array<std::string_view, 64> views{};
    for (std::size_t id = 0; id < views.size(); ++id) {
        // A string_view must not be made from a null pointer, so ids without a name keep an empty
        // view.
        if (detail::kFFmpegChannelNames[id] != nullptr) views[id] = detail::kFFmpegChannelNames[id];
    }
    return views;
}();

// The FFmpeg channel id of a channel name ("FL", "USR18"), or -1 for a word that names no channel.
constexpr std::int64_t FFmpegChannelOfName(std::string_view inName) noexcept {
    // An empty inName would equal the empty view of id 18, the first one without a name, so a
    // caller must rule it out beforehand, as ParseChannelList does.
    for (std::size_t id = 0; id < kChannelNameViews.size(); ++id) {
        if (inName == kChannelNameViews[id]) return static_cast<std::int64_t>(id);
    }
    if (inName.size() > 3 && inName.substr(0, 3) == "USR") {
        const std::string_view digits = inName.substr(3);
        // Allows one spelling for each number: "USR0" reads, "USR00" and "USR05" do not.
        if (digits.size() > 1 && digits[0] == '0') return -1;
        std::int64_t id = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return -1;
            id = id * 10 + (c - '0');
            // Testing after each digit keeps id below 2^31 before the next multiplication, so the
            // 64-bit value cannot overflow however many digits follow.
            if (id > std::numeric_limits<std::int32_t>::max()) return -1;
        }
        return id;
    }
    return -1;
}

// The channels of a native-order mask, in bit order.
bool AddMask(Builder& ioBuilder, std::uint64_t inMask, std::size_t inOffset, std::size_t inLength) noexcept {
    // rest & (rest - 1) clears the lowest set bit, so the loop runs once per channel. For 0x107 it
    // visits bits 0, 1, 2 and 8 and adds FL, FR, FC and BC.
    for (std::uint64_t rest = inMask; rest != 0; rest &= rest - 1) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(rest));
        const std::int32_t label = detail::kLabelOfFFmpegBit[bit];
        // Bits 33 and 34, for example, have FFmpeg names but no label. The error covers the whole
        // word or number, because a mask has no text of its own for one channel.
        if (label < 0) {
            ioBuilder.Fail(kAudioLayoutError_NoLabel, inOffset, inLength);
            return false;
        }
        ioBuilder.Add(static_cast<AudioChannelLabel>(label));  // a mask has at most 64 channels
    }
    return true;
}

// "FL+FR+LFE": channel names joined by "+", a trailing "+" allowed. inOffset is the place of inText in
// the caller's text.
bool ParseChannelList(Builder& ioBuilder, std::string_view inText, std::size_t inOffset) noexcept {
    std::size_t pos = 0;
    bool any = false;
    while (true) {
        // pos may equal inText.size() after a trailing "+". find then returns npos and substr
        // gives an empty token rather than throwing, which is how the end after "+" is recognised.
        std::size_t end = inText.find('+', pos);
        if (end == std::string_view::npos) end = inText.size();
        const std::string_view token = inText.substr(pos, end - pos);
        if (token.empty()) {
            // Only the end may follow a "+": "FL+" reads, "FL++FR" and "+FL" do not.
            if (any && end == inText.size()) return true;
            // Points at the "+" that stands where a name should be: offset 3 in "FL++FR". In an
            // empty list nothing is left to point at and the length is 0.
            ioBuilder.Fail(kAudioLayoutError_Syntax, inOffset + pos, pos < inText.size() ? 1 : 0);
            return false;
        }
        // White space around a channel's name is allowed.
        const std::size_t at = token.find('@');
        std::size_t nameStart = 0;
        std::size_t nameEnd = at == std::string_view::npos ? token.size() : at;
        while (nameStart < nameEnd && IsSpace(token[nameStart])) ++nameStart;
        while (nameEnd > nameStart && IsSpace(token[nameEnd - 1])) --nameEnd;
        // Reached by a token of white space or one such as "@x". The error covers the whole token,
        // since there is no name to point at.
        if (nameStart == nameEnd) {
            ioBuilder.Fail(kAudioLayoutError_Syntax, inOffset + pos, token.size());
            return false;
        }
        const std::int64_t id = FFmpegChannelOfName(token.substr(nameStart, nameEnd - nameStart));
        if (id < 0) {
            // The place leaves out white space around the name: in "FL+ XX" it is offset 4, length
            // 2.
            ioBuilder.Fail(kAudioLayoutError_Unknown, inOffset + pos + nameStart, nameEnd - nameStart);
            return false;
        }
        // Checked after the name itself, so "XX@a" is reported as an unknown channel, and "FL@a"
        // for its "@a" at offset 2.
        if (at != std::string_view::npos) {
            ioBuilder.Fail(kAudioLayoutError_ChannelName, inOffset + pos + at, token.size() - at);
            return false;
        }
        const std::int32_t label = LabelOfFFmpegChannel(id);
        // The word is a valid FFmpeg channel that the label set lacks, for example SDL or USR18.
        if (label < 0) {
            ioBuilder.Fail(kAudioLayoutError_NoLabel, inOffset + pos, token.size());
            return false;
        }
        if (!ioBuilder.Add(static_cast<AudioChannelLabel>(label))) {
            ioBuilder.Fail(kAudioLayoutError_TooManyChannels, inOffset + pos, token.size());
            return false;
        }
        any = true;
        if (end == inText.size()) return true;
        pos = end + 1;
    }
}

constexpr std::string_view kChannels = " channels";

// Every form but "ambisonic N".
bool ParsePlain(Builder& ioBuilder, std::string_view inText, std::size_t inOffset) noexcept {
    if (inText.empty()) {
        ioBuilder.Fail(kAudioLayoutError_Empty, inOffset, 0);
        return false;
    }
    // Names must be tried before numbers: "5.1" would otherwise read as 5 followed by stray text.
    // The match is exact, including case and white space.
    for (const detail::FFmpegNamedLayout& named : detail::kFFmpegNamedLayouts) {
        if (named.mName == inText) return AddMask(ioBuilder, named.mMask, inOffset, inText.size());
    }

    // A count: "N channels", "N channels (…)", "Nc", "NC".
    const Number count = ReadNumber(inText, 10);
    if (count.mDigits) {
        const std::string_view rest = inText.substr(count.mEnd);
        const bool channels = rest.substr(0, kChannels.size()) == kChannels;
        // Digits alone do not make a count. "63" has nothing after it and "0x3f" arrives as 0
        // followed by "x3f", so both fall through to the mask below.
        if (channels || rest == "c" || rest == "C") {
            // Refuses zero and anything above 2147483647 before the value is narrowed to 32 bits
            // further down.
            if (count.mNegative || count.mOverflow || count.mValue == 0 || count.mValue > kMaxChannels) {
                ioBuilder.Fail(kAudioLayoutError_Number, inOffset, count.mEnd);
                return false;
            }
            // Case matters here: "6c" is the default layout of six channels, mask 0x3f, while "6C"
            // says only how many channels there are. "10c" has no default layout and fails.
            if (rest == "c") {
                const std::uint64_t mask = detail::FFmpegDefaultLayoutMask(count.mValue);
                if (mask == 0) {
                    ioBuilder.Fail(kAudioLayoutError_ChannelCount, inOffset, inText.size());
                    return false;
                }
                return AddMask(ioBuilder, mask, inOffset, inText.size());
            }
            const std::size_t listStart = count.mEnd + kChannels.size();
            // For "6C" listStart lies past the end of the text, so this branch has to return
            // before anything is indexed with it.
            if (rest == "C" || listStart == inText.size()) {
                ioBuilder.mResult.mUnspecifiedCount = static_cast<std::uint32_t>(count.mValue);
                return true;
            }
            std::size_t open = listStart;
            while (open < inText.size() && IsSpace(inText[open])) ++open;
            // Text glued to the word, as in "2 channelsx", is an error that covers all that
            // remains. An opening bracket may follow directly or after white space.
            if (open == listStart && inText[open] != '(') {
                ioBuilder.Fail(kAudioLayoutError_Syntax, inOffset + listStart, inText.size() - listStart);
                return false;
            }
            // After white space the error is the one character met in place of "(", or has length
            // 0 at the end of the text.
            if (open == inText.size() || inText[open] != '(') {
                ioBuilder.Fail(kAudioLayoutError_Syntax, inOffset + open, open < inText.size() ? 1 : 0);
                return false;
            }
            const std::size_t close = inText.find(')', open);
            // The first ")" must also be the last character. In "1 channels (FL) x" the error
            // covers " x"; with no ")" at all it is empty and sits at the end.
            if (close == std::string_view::npos || close + 1 != inText.size()) {
                const std::size_t place = close == std::string_view::npos ? inText.size() : close + 1;
                ioBuilder.Fail(kAudioLayoutError_Syntax, inOffset + place, inText.size() - place);
                return false;
            }
            std::size_t first = open + 1;
            while (first < close && IsSpace(inText[first])) ++first;
            // The offset moves along with the cut text, so places reported by ParseChannelList
            // still refer to the caller's text.
            if (!ParseChannelList(ioBuilder, inText.substr(first, close - first), inOffset + first)) return false;
            // The stated number must equal the number of names: "3 channels (FL+FR)" fails, with
            // the error on the "3".
            if (ioBuilder.mResult.mLabelCount != count.mValue) {
                ioBuilder.Fail(kAudioLayoutError_ChannelCount, inOffset, count.mEnd);
                return false;
            }
            return true;
        }
    }

    // A mask: the whole text a number of any base.
    const Number mask = ReadNumber(inText, 0);
    // A bare number is a mask and not a count: "6" sets bits 1 and 2 and gives FR and FC. "63",
    // "077" and "0x3f" all give the six channels of "5.1".
    if (mask.mDigits) {
        if (mask.mEnd != inText.size()) {
            ioBuilder.Fail(kAudioLayoutError_Syntax, inOffset + mask.mEnd, inText.size() - mask.mEnd);
            return false;
        }
        // ReadNumber only records a minus sign, so without this test "-3" would be taken as mask
        // 3.
        if (mask.mNegative || mask.mOverflow || mask.mValue == 0) {
            ioBuilder.Fail(kAudioLayoutError_Number, inOffset, inText.size());
            return false;
        }
        return AddMask(ioBuilder, mask.mValue, inOffset, inText.size());
    }
    return ParseChannelList(ioBuilder, inText, inOffset);
}

constexpr std::string_view kAmbisonic = "ambisonic ";

}  // namespace

// Sets mChannelCount last, once the total is known to fit. "ambisonic 1+stereo" gives order 1 with
// 4 components, two labels and a count of 6.
AudioLayoutParseResult ParseFFmpegChannelLayout(std::string_view inText) noexcept {
    AudioLayoutParseResult result;
    Builder builder{result};
    // Places are stored in 32 bits, so longer text is refused before an offset could be cut short.
    if (inText.size() > std::numeric_limits<std::uint32_t>::max()) {
        builder.Fail(kAudioLayoutError_TooManyChannels, 0, 0);
        return result;
    }
    std::uint64_t components = 0;
    std::string_view plain = inText;
    std::size_t plainOffset = 0;
    if (inText.substr(0, kAmbisonic.size()) == kAmbisonic) {
        // As strtol reads it: no number at all is order 0, and what follows starts right after the space.
        Number order = ReadNumber(inText.substr(kAmbisonic.size()), 0);
        // ReadNumber may have consumed a "+" without finding digits. The reset puts mEnd back to
        // 0, so in "ambisonic +stereo" the "+" is still there to act as the separator.
        if (!order.mDigits) order = Number{};
        const std::size_t end = kAmbisonic.size() + order.mEnd;
        // (order + 1)² channels must stay countable in 32 signed bits.
        if (order.mNegative || order.mOverflow || order.mValue > 46339) {
            // Order 46339 has 46340² = 2147395600 components, which fits; one order more would
            // need 2147488281, above 2147483647.
            builder.Fail(order.mNegative ? kAudioLayoutError_Number : kAudioLayoutError_TooManyChannels,
                         kAmbisonic.size(), order.mEnd);
            return result;
        }
        builder.mResult.mAmbisonicOrder = static_cast<std::int32_t>(order.mValue);
        // At least 1 whenever the prefix is present, so 0 further down means that there is no
        // ambisonic part.
        components = (order.mValue + 1) * (order.mValue + 1);
        if (end == inText.size()) {
            builder.mResult.mChannelCount = static_cast<std::uint32_t>(components);
            return result;
        }
        // Requires a "+" directly after the number, text behind it and no second ambisonic part.
        // "ambisonic 1 +FL", "ambisonic 1+" and "ambisonic 1+ambisonic 1" fail here.
        if (inText[end] != '+' || end + 1 == inText.size() || inText.substr(end + 1, kAmbisonic.size()) == kAmbisonic) {
            builder.Fail(kAudioLayoutError_Syntax, end, inText.size() - end);
            return result;
        }
        plain = inText.substr(end + 1);
        plainOffset = end + 1;
    }
    if (!ParsePlain(builder, plain, plainOffset)) return result;
    // What follows the ambisonic components holds no further component.
    for (std::uint32_t i = 0; components != 0 && i < builder.mResult.mLabelCount; ++i) {
        // A component can also be named by its id: "ambisonic 1+USR1024" lists W again and is
        // refused.
        const AudioChannelLabel label = builder.mResult.GetListedLabel(i);
        if (label >= kAudioChannelLabel_AmbisonicsW && label <= kAudioChannelLabel_AmbisonicsZ) {
            builder.Fail(kAudioLayoutError_Syntax, plainOffset, plain.size());
            return result;
        }
    }
    // ParsePlain sets either the unspecified count or the labels, so one of the two is enough. The
    // sum needs 64 bits because both terms can come close to 2^31.
    const std::uint64_t total =
        components + (builder.mResult.mUnspecifiedCount != 0 ? builder.mResult.mUnspecifiedCount : builder.mResult.mLabelCount);
    if (total > kMaxChannels) {
        builder.Fail(kAudioLayoutError_TooManyChannels, 0, inText.size());
        return result;
    }
    builder.mResult.mChannelCount = static_cast<std::uint32_t>(total);
    return result;
}

// A failed parse gives an empty layout. Otherwise there is one entry per channel of the total, so
// GetLabel is indexed over ambisonic and discrete channels too, unlike GetListedLabel, which
// covers the stored labels.
AudioChannelLayout AudioLayoutParseResultToLayout(const AudioLayoutParseResult& inResult) {
    AudioChannelLayout layout;
    if (!inResult) return layout;
    layout.reserve(inResult.mChannelCount);
    for (std::uint32_t i = 0; i < inResult.mChannelCount; ++i) layout.push_back({inResult.GetLabel(i)});
    return layout;
}

std::string_view AudioLayoutErrorName(AudioLayoutError inError) noexcept {
    switch (inError) {
        case kAudioLayoutError_None: return "";
        case kAudioLayoutError_Empty: return "the layout is empty";
        case kAudioLayoutError_Unknown: return "unknown channel or layout name";
        case kAudioLayoutError_Syntax: return "misplaced character or text after the layout";
        case kAudioLayoutError_Number: return "the number must be positive and in range";
        case kAudioLayoutError_ChannelCount: return "the channel count does not match";
        case kAudioLayoutError_NoLabel: return "this channel has no label in the library";
        case kAudioLayoutError_ChannelName: return "channel names after @ are not kept";
        case kAudioLayoutError_TooManyChannels: return "too many channels";
    }
    // Reached by a value outside the cases above. With no default case, a compiler can warn about
    // a new enumerator that has no text.
    return "";
}

// ---------------------------------------------------------------------------------------------------
// The counterpart table.

std::span<const AudioChannelLabelCounterparts> AudioChannelLabelCounterpartTable() noexcept {
    return detail::kAudioChannelLabelCounterpartRows;
}

// The row number comes from the label table and is used on the counterpart table, which works
// because CounterpartsAreWellFormed requires the same rows in the same order. A label without a
// row gives null.
const AudioChannelLabelCounterparts* FindAudioChannelLabelCounterparts(AudioChannelLabel inLabel) noexcept {
    const int row = detail::AudioChannelLabelRow(inLabel);
    return row < 0 ? nullptr : &detail::kAudioChannelLabelCounterpartRows[static_cast<std::size_t>(row)];
}

// ---------------------------------------------------------------------------------------------------
// Writing.

namespace {

// The FFmpeg channel ids of a run of channels; false when a label has none.
using ChannelIds = kivcore::utility::SmallBlockAllocator::vector<std::int32_t>;

// Stops at the first label without an FFmpeg id, such as RearSurroundLeft. outIds is then partly
// filled and must not be used.
bool IdsOfLayout(const AudioChannelLayout& inLayout, ChannelIds& outIds) {
    outIds.reserve(inLayout.size());
    for (const AudioChannelDescription& channel : inLayout) {
        const AudioChannelLabelCounterparts* row = FindAudioChannelLabelCounterparts(channel.mChannelLabel);
        if (row == nullptr || row->mFFmpegChannel < 0) return false;
        outIds.push_back(row->mFFmpegChannel);
    }
    return true;
}

// Tries a fixed name, then the two special kinds of id, then falls back to the number. Discrete
// has id 768 and becomes "USR768" unless inDiscreteAsNone is set; 0x403 becomes "AMBI3".
void AppendChannelName(std::string& ioText, std::int32_t inId, bool inDiscreteAsNone) {
    if (inId >= 0 && inId < 64 && detail::kFFmpegChannelNames[static_cast<std::size_t>(inId)] != nullptr) {
        ioText += detail::kFFmpegChannelNames[static_cast<std::size_t>(inId)];
    } else if (inId == kFFmpegChannelUnknown && inDiscreteAsNone) {
        ioText += "NONE";
    } else if (inId >= kFFmpegChannelAmbisonic && inId <= kFFmpegChannelAmbisonicEnd) {
        ioText += "AMBI" + std::to_string(inId - kFFmpegChannelAmbisonic);
    } else {
        ioText += "USR" + std::to_string(inId);
    }
}

// A run of channels without an ambisonic part: a name, "N channels (…)" or (inTopLevel) "N channels".
void AppendPlain(std::string& ioText, std::span<const std::int32_t> inIds, bool inTopLevel, bool inDiscreteAsNone,
                 FFmpegDescribeOptions inOptions) {
    // Stays true for an empty run, so callers pass at least one id.
    bool allDiscrete = true;
    bool native = true;
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < inIds.size(); ++i) {
        const std::int32_t id = inIds[i];
        if (id != kFFmpegChannelUnknown) allDiscrete = false;
        // Native order means ids 0 to 63 that strictly rise, which also excludes duplicates. FL,
        // FR gives mask 3; FR, FL has to be listed, since a mask cannot keep that order. mask has
        // a meaning only while native holds.
        if (id < 0 || id >= 64 || (i > 0 && inIds[i - 1] >= id)) native = false;
        else mask |= std::uint64_t{1} << id;
    }
    if (allDiscrete && inTopLevel) {
        ioText += std::to_string(inIds.size()) + " channels";
        return;
    }
    if (native) {
        for (const detail::FFmpegNamedLayout& named : detail::kFFmpegNamedLayouts) {
            if (named.mMask != mask) continue;
            // Without the option such a bed is listed: 5.1.2 becomes "8 channels
            // (FL+FR+FC+LFE+BL+BR+TFL+TFR)".
            if (named.mImmersive && (inOptions & kFFmpegDescribe_ImmersiveNames) == 0) continue;
            ioText += named.mName;
            return;
        }
    }
    ioText += std::to_string(inIds.size()) + " channels (";
    for (std::size_t i = 0; i < inIds.size(); ++i) {
        if (i > 0) ioText += '+';
        AppendChannelName(ioText, inIds[i], inDiscreteAsNone);
    }
    ioText += ')';
}

// inListed: the channels were listed one by one, so discrete ones are never the bare "N channels".
std::string Describe(std::span<const std::int32_t> inIds, std::int64_t inAmbisonicOrder, bool inDiscreteAsNone,
                     bool inListed, FFmpegDescribeOptions inOptions) {
    std::string text;
    // Empty text is the answer for a layout that cannot be described, here and for an order with
    // more components than there are channels.
    if (inIds.empty()) return text;
    std::uint64_t components = 0;
    if (inAmbisonicOrder >= 0) {
        components = static_cast<std::uint64_t>(inAmbisonicOrder + 1) * static_cast<std::uint64_t>(inAmbisonicOrder + 1);
        if (components > inIds.size()) return text;
    } else {
        // A run of ACN 0, 1, 2, … that fills a whole order, with no ambisonic channel after it.
        std::size_t run = 0;
        while (run < inIds.size() && inIds[run] == kFFmpegChannelAmbisonic + static_cast<std::int32_t>(run)) ++run;
        // An ambisonic channel behind the run means that the run is not the whole ambisonic part,
        // and all channels are listed: W, W becomes "2 channels (AMBI0+AMBI0)".
        bool later = false;
        for (std::size_t i = run; i < inIds.size(); ++i) {
            later = later || (inIds[i] >= kFFmpegChannelAmbisonic && inIds[i] <= kFFmpegChannelAmbisonicEnd);
        }
        // Finds the largest order whose components fit in the run. A run of 4 gives order 1 and
        // matches exactly; a run of 3 gives order 0, and since 1 is not 3 the channels are listed.
        std::uint64_t order = 0;
        while ((order + 2) * (order + 2) <= run) ++order;
        if (run > 0 && !later && (order + 1) * (order + 1) == run) {
            inAmbisonicOrder = static_cast<std::int64_t>(order);
            components = run;
        }
    }
    if (inAmbisonicOrder < 0) {
        AppendPlain(text, inIds, !inListed, inDiscreteAsNone, inOptions);
        return text;
    }
    text = "ambisonic " + std::to_string(inAmbisonicOrder);
    if (components < inIds.size()) {
        text += '+';
        AppendPlain(text, inIds.subspan(static_cast<std::size_t>(components)), false, inDiscreteAsNone, inOptions);
    }
    return text;
}

}  // namespace

// Labels are converted before the order is looked at, so one without an FFmpeg id gives empty text
// wherever it stands. A negative inAmbisonicOrder leaves it to Describe to find an ambisonic run.
std::string FFmpegChannelLayoutDescription(const AudioChannelLayout& inLayout, std::int32_t inAmbisonicOrder,
                                           FFmpegDescribeOptions inOptions) {
    ChannelIds ids;
    if (inLayout.size() > kMaxListedChannels || !IdsOfLayout(inLayout, ids)) return {};
    if (inAmbisonicOrder >= 0) {
        // The ambisonic components keep their place whatever their labels say.
        const std::uint64_t components =
            (static_cast<std::uint64_t>(inAmbisonicOrder) + 1) * (static_cast<std::uint64_t>(inAmbisonicOrder) + 1);
        // Must come before the loop, which writes that many ids. The square is at most 2^62, so it
        // does not wrap in 64 bits.
        if (components > ids.size()) return {};
        for (std::size_t i = 0; i < components; ++i) ids[i] = kFFmpegChannelAmbisonic + static_cast<std::int32_t>(i);
    }
    return Describe(ids, inAmbisonicOrder, false, false, inOptions);
}

// A parse result still knows whether channels were counted or listed: "2C" is written "2
// channels", and "USR768+USR768" is written "2 channels (USR768+USR768)".
std::string FFmpegChannelLayoutDescription(const AudioLayoutParseResult& inResult, FFmpegDescribeOptions inOptions) {
    if (!inResult) return {};
    // No list is built for a bare count, so kMaxListedChannels does not apply to it.
    if (inResult.mUnspecifiedCount != 0 && inResult.mAmbisonicOrder < 0) {
        return std::to_string(inResult.mUnspecifiedCount) + " channels";
    }
    if (inResult.mUnspecifiedCount > kMaxListedChannels) return {};
    // The ambisonic part is written from its order; only what follows it is listed.
    ChannelIds ids;
    ids.reserve(inResult.mLabelCount + inResult.mUnspecifiedCount);
    for (std::uint32_t i = 0; i < inResult.mUnspecifiedCount; ++i) ids.push_back(kFFmpegChannelUnknown);
    for (std::uint32_t i = 0; i < inResult.mLabelCount; ++i) {
        const AudioChannelLabelCounterparts* row = FindAudioChannelLabelCounterparts(inResult.GetListedLabel(i));
        if (row == nullptr || row->mFFmpegChannel < 0) return {};
        ids.push_back(row->mFFmpegChannel);
    }
    if (inResult.mAmbisonicOrder < 0) return Describe(ids, -1, false, true, inOptions);
    std::string text = "ambisonic " + std::to_string(inResult.mAmbisonicOrder);
    if (!ids.empty()) {
        // What FFmpeg keeps for "ambisonic N+MC" are channels without an id, which it writes "NONE".
        text += '+';
        AppendPlain(text, ids, false, inResult.mUnspecifiedCount != 0, inOptions);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------
// WAV channel masks.

bool ChannelLayoutToWaveMask(const AudioChannelLayout& inLayout, std::uint32_t& outMask) noexcept {
    // A mask carries no order, so positioned channels must already stand in rising bit order with
    // discrete ones at the end. FL, FR, Discrete gives 3; an empty or wholly discrete layout gives
    // 0.
    std::uint32_t mask = 0;
    std::int32_t last = -1;
    bool discrete = false;
    for (const AudioChannelDescription& channel : inLayout) {
        if (channel.mChannelLabel == kAudioChannelLabel_Discrete) {
            discrete = true;
            continue;
        }
        const AudioChannelLabelCounterparts* row = FindAudioChannelLabelCounterparts(channel.mChannelLabel);
        // last starts at -1, so the one comparison refuses a label without a WAV bit, which holds
        // -1, as well as a repeated or descending one.
        if (discrete || row == nullptr || row->mWaveMaskBit <= last) return false;
        last = row->mWaveMaskBit;
        mask |= std::uint32_t{1} << last;
    }
    // Written only on success; a refused layout leaves outMask as it was.
    outMask = mask;
    return true;
}

// Channels beyond the bits of the mask become discrete: mask 0x3 with 4 channels gives FL, FR and
// two discrete ones. A mask with more bits than channels is refused.
bool WaveMaskToChannelLayout(std::uint32_t inMask, std::uint32_t inChannelCount, AudioChannelLayout& outLayout) {
    if ((inMask >> 18) != 0 || static_cast<std::uint32_t>(std::popcount(inMask)) > inChannelCount) return false;
    AudioChannelLayout layout;
    layout.reserve(inChannelCount);
    // A WAV bit can index the FFmpeg table because CounterpartsAreWellFormed requires the two
    // numbers to be equal. Bits 0 to 17 each have a label there, so no -1 is cast.
    for (std::size_t bit = 0; bit < 18; ++bit) {
        if ((inMask >> bit & 1) != 0) {
            layout.push_back({static_cast<AudioChannelLabel>(detail::kLabelOfFFmpegBit[bit])});
        }
    }
    while (layout.size() < inChannelCount) layout.push_back({kAudioChannelLabel_Discrete});
    outLayout = std::move(layout);
    return true;
}

}  // namespace kivmediatypes

// ---------------------------------------------------------------------------------------------------
// Named orders and beds.

namespace kivmediatypes {
namespace {

constexpr auto kLayoutNames = [] {
    std::array<AudioLayoutName, detail::kNamedOrderRows.size()> names{};
    for (std::size_t r = 0; r < names.size(); ++r) {
        const detail::NamedOrderRow& row = detail::kNamedOrderRows[r];
        // The entry points into kNamedOrderLabels rather than holding its own labels. mStart has
        // one element more than there are rows, so r + 1 is valid for the last row too.
        names[r] = {row.mName, row.mDescription, row.mBS2051System,
                    detail::kNamedOrderLabels.mLabels.data() + detail::kNamedOrderLabels.mStart[r],
                    detail::kNamedOrderLabels.mStart[r + 1] - detail::kNamedOrderLabels.mStart[r]};
    }
    return names;
}();

// Folds case with the same LowerAscii that NamedOrdersAreWellFormed uses to prove the names
// unique, so at most one row matches a name.
bool EqualIgnoringCase(std::string_view inA, std::string_view inB) noexcept {
    if (inA.size() != inB.size()) return false;
    for (std::size_t i = 0; i < inA.size(); ++i) {
        if (detail::layout_text_table::LowerAscii(inA[i]) != detail::layout_text_table::LowerAscii(inB[i])) return false;
    }
    return true;
}

bool SameLabels(const AudioLayoutName& inName, const AudioChannelLayout& inLayout, bool inIgnoreOrder) noexcept {
    // Equal sizes make the unordered test complete: once each named label is found, no place is
    // left for an extra channel. L, L against "L R" fails because L is counted twice.
    if (inName.mChannelCount != inLayout.size()) return false;
    for (std::uint32_t i = 0; i < inName.mChannelCount; ++i) {
        if (!inIgnoreOrder) {
            if (inLayout[i].mChannelLabel != inName.mLabels[i]) return false;
            continue;
        }
        // The named labels are distinct, so counting each one in the layout once is enough.
        std::size_t count = 0;
        for (const AudioChannelDescription& channel : inLayout) count += channel.mChannelLabel == inName.mLabels[i] ? 1 : 0;
        if (count != 1) return false;
    }
    return true;
}

}  // namespace

std::span<const AudioLayoutName> AudioLayoutNames() noexcept { return kLayoutNames; }

// Apart from case the name must match in full, white space included. outLayout is assigned only on
// a match.
bool FindAudioLayoutByName(std::string_view inName, AudioChannelLayout& outLayout) {
    for (const AudioLayoutName& name : kLayoutNames) {
        if (!EqualIgnoringCase(name.mName, inName)) continue;
        AudioChannelLayout layout;
        layout.reserve(name.mChannelCount);
        for (std::uint32_t i = 0; i < name.mChannelCount; ++i) layout.push_back({name.mLabels[i]});
        outLayout = std::move(layout);
        return true;
    }
    return false;
}

// Several names share one order and the first row wins: L R C LFE Ls Rs gives "5.1-smpte", not
// "5.1-wav" or "0+5+0". Moving rows in kNamedOrderRows therefore changes the answer.
const AudioLayoutName* FindAudioLayoutName(const AudioChannelLayout& inLayout) noexcept {
    for (const AudioLayoutName& name : kLayoutNames) {
        if (SameLabels(name, inLayout, false)) return &name;
    }
    return nullptr;
}

std::string_view BS2051SystemOfLayout(const AudioChannelLayout& inLayout) noexcept {
    for (const AudioLayoutName& name : kLayoutNames) {
        // Rows without a system name must be skipped, or "5.1-smpte" would match first and give
        // empty text. Order is ignored, so 5.1 in film order also gives "0+5+0".
        if (!name.mBS2051System.empty() && SameLabels(name, inLayout, true)) return name.mBS2051System;
    }
    return {};
}

}  // namespace kivmediatypes
