// The localized texts of the timecode faces: the names of timecode formats and the reasons the strict
// parser gives. Their keys are rows of the one key table.
#include <kivmediatypes/Descriptions.h>
#include <kivmediatypes/Timecode.h>

#include "DescriptionKeyTable.h"
#include "DescriptionText.h"
#include "EnumNames.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kivmediatypes {
namespace {

using detail::KeyUse;
using kivcore::UTF16String;

// The formats with a name of their own beyond the TimeDisplay modes, in the order of their keys.
using detail::kDescribedTimecodeFormats;
// Entry i is the key for entry i of kDescribedTimecodeFormats; TimecodeFormatDescription uses one
// index for both.
constexpr auto kFormatKeys = detail::DescriptionKeysByValue<kDescribedTimecodeFormats.size()>(KeyUse::kTimecodeFormat, 0);
// The two fallback texts take the rate as an argument, so they serve any format without a name of
// its own.
constexpr const char* kOtherFormatKey = detail::DescriptionKeyOf(KeyUse::kTimecodeFormat, detail::kTimecodeFormatKey_Other);
constexpr const char* kOtherDropFormatKey =
    detail::DescriptionKeyOf(KeyUse::kTimecodeFormat, detail::kTimecodeFormatKey_OtherDrop);
constexpr std::array kErrorNames = {
    KIVMT_ENUMERATOR(kTimecodeError_None),              KIVMT_ENUMERATOR(kTimecodeError_Empty),
    KIVMT_ENUMERATOR(kTimecodeError_Character),         KIVMT_ENUMERATOR(kTimecodeError_TooManyFields),
    KIVMT_ENUMERATOR(kTimecodeError_TooFewFields),      KIVMT_ENUMERATOR(kTimecodeError_FramesOutOfRange),
    KIVMT_ENUMERATOR(kTimecodeError_SecondsOutOfRange), KIVMT_ENUMERATOR(kTimecodeError_MinutesOutOfRange),
    KIVMT_ENUMERATOR(kTimecodeError_HoursOutOfRange),   KIVMT_ENUMERATOR(kTimecodeError_DroppedLabel),
    KIVMT_ENUMERATOR(kTimecodeError_Separator),         KIVMT_ENUMERATOR(kTimecodeError_Sign),
    KIVMT_ENUMERATOR(kTimecodeError_NumberTooLarge),    KIVMT_ENUMERATOR(kTimecodeError_TimeOutOfRange),
    KIVMT_ENUMERATOR(kTimecodeError_NoRate),
};
// The position in the array is the error code. A new code needs its name at the same position, and
// a new last code must be named here.
static_assert(detail::NamesInCodeOrder(kErrorNames, "kTimecodeError_", kTimecodeError_NoRate));

constexpr auto kErrorKeys = detail::DescriptionKeysByValue<kErrorNames.size()>(KeyUse::kTimecodeError, 0);
static_assert(detail::KeysFollowTheNames(kErrorNames, kErrorKeys, "kTimecodeError_", "/TimecodeError/"),
              "a timecode error has no message, or its key is not its name");

// Starts at 1 because kTimecodeError_None has no message; the return line demands that its key is
// null.
consteval bool EveryErrorHasAKey() {
    for (std::size_t i = 1; i < kErrorKeys.size(); ++i) {
        if (kErrorKeys[i] == nullptr) return false;
    }
    for (const char* key : kFormatKeys) {
        if (key == nullptr) return false;
    }
    return kErrorKeys[0] == nullptr;
}
static_assert(EveryErrorHasAKey());


}  // namespace

UTF16String TimecodeFormatDescription(const TimecodeFormat& inFormat) {
    if (!IsTimecodeFormatUsable(inFormat)) return {};
    // The display modes come before the named formats, so a format that a mode produces is
    // described exactly as that mode is.
    for (const detail::TimeDisplayRow& row : detail::kTimeDisplayRows) {
        TimecodeFormat format;
        // A mode without a timecode format is skipped before the comparison.
        if (GetTimecodeFormatForTimeDisplay(row.mMode, format) && format == inFormat) return TimeDisplayDescription(row.mMode);
    }
    for (std::size_t i = 0; i < kDescribedTimecodeFormats.size(); ++i) {
        if (kDescribedTimecodeFormats[i] == inFormat) return detail::Localize(kFormatKeys[i]);
    }
    // Neither a mode nor a named format matched, so the text is built from the rate, with separate
    // wording for drop-frame.
    return kivcore::utility::ReplaceInString(
        detail::Localize(inFormat.mDroppedLabels != 0 ? kOtherDropFormatKey : kOtherFormatKey),
        detail::NumberText(inFormat.mRate));
}

std::string TimecodeFormatDescriptionUTF8(const TimecodeFormat& inFormat) {
    return detail::ToUTF8(TimecodeFormatDescription(inFormat));
}

UTF16String TimecodeErrorMessage(const TimecodeParseResult& inResult) {
    const auto error = static_cast<std::int64_t>(inResult.mError);
    // The signed comparison refuses negative codes before the cast to an index. No error and
    // unknown codes both give an empty message.
    if (error <= 0 || error >= static_cast<std::int64_t>(kErrorKeys.size())) return {};
    const UTF16String text = detail::Localize(kErrorKeys[static_cast<std::size_t>(error)]);
    // Of the messages, two need a value put in: the limit for frames out of range and the label
    // for a dropped one.
    if (inResult.mError == kTimecodeError_FramesOutOfRange) {
        return kivcore::utility::ReplaceInString(text, detail::CountText(inResult.mLimit));
    }
    if (inResult.mError == kTimecodeError_DroppedLabel) {
        // The scan also stops at the end of the array, so a label that fills it needs no
        // terminator.
        std::size_t length = 0;
        while (length < sizeof inResult.mLabel && inResult.mLabel[length] != '\0') ++length;
        return kivcore::utility::ReplaceInString(text, kivcore::utility::AsciiToUTF16(inResult.mLabel, length));
    }
    return text;
}

std::string TimecodeErrorMessageUTF8(const TimecodeParseResult& inResult) {
    return detail::ToUTF8(TimecodeErrorMessage(inResult));
}

UTF16String TimecodeProblemMessage(const TimecodeProblem& inProblem) {
    TimecodeParseResult result;
    // Copies the part both types share as a ParseOutcome; the limit and label lie outside it and
    // are carried over below.
    static_cast<ParseOutcome<TimecodeError>&>(result) = inProblem;
    result.mLimit = inProblem.mLimit;
    // One byte is kept for the terminator, which string copy does not write, so a longer label is
    // cut.
    const std::size_t length = std::min(inProblem.mLabel.size(), sizeof result.mLabel - 1);
    inProblem.mLabel.copy(result.mLabel, length);
    result.mLabel[length] = '\0';
    return TimecodeErrorMessage(result);
}

std::string TimecodeProblemMessageUTF8(const TimecodeProblem& inProblem) {
    return detail::ToUTF8(TimecodeProblemMessage(inProblem));
}

// The array of names can serve here because the assertion above ties its order to the codes.
std::string_view TimecodeErrorName(TimecodeError inError) noexcept { return detail::NameOfCode(kErrorNames, inError); }

}  // namespace kivmediatypes
