// TimecodeParser: strict timecode parsing. The text a user typed is read exactly as the mode or format
// writes it, or refused with the reason and the place.
//
//   ParseTimecode("00:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode)
//       // error kTimecodeError_DroppedLabel at offset 9, length 2; mLabel "00;01;00;02"
//   ParseTimecode(u"01:00:13:24", kFrameRate_Film24, kTimeDisplay_24Timecode)
//       // error kTimecodeError_FramesOutOfRange at offset 9, length 2
//
// What is accepted, with no options:
//   timecode modes and formats  HH:MM:SS:FF, four fields of digits, hours below 24, minutes and seconds
//                               below 60, frames below the labels per second; ":" between the fields,
//                               and in drop-frame ";" before the frames (";" or ":" before the others);
//                               a skipped drop-frame label is refused
//   milliseconds                HH:MM:SS.mmm, the milliseconds below 1000
//   audio samples               HH:MM:SS:samples, below the whole sample rate of the caller's rate
//   frames                      a frame count: digits only
//   feet+frames                 feet "+" frames, frames below a foot (16 or 40), at most 2147483647
//                               frames in all (kTimecodeError_TimeOutOfRange beyond, as TimecodeToTime
//                               counts in 32 bits)
// A field may have any number of digits; its value is what counts. The result is the time the lenient
// TimecodeToTime reads for the same text (flags 0). The options (kTimecodeParse_…) widen this.
//
// Built on TimeDisplay.h and TimecodeFormat.h; Timecode.h includes all three.
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/ParseOutcome.h>
#include <kivmediatypes/TextArgument.h>
#include <kivmediatypes/TickTime.h>
#include <kivmediatypes/TimeDisplay.h>
#include <kivmediatypes/TimecodeFormat.h>

#include <kivcore/Strings.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kivmediatypes {

using TimecodeParseOptions = std::uint32_t;
inline constexpr TimecodeParseOptions kTimecodeParse_Sign = 0x1;            // a leading "+" or "-"
inline constexpr TimecodeParseOptions kTimecodeParse_AnyHours = 0x2;        // hours from 24 on, not wrapped
inline constexpr TimecodeParseOptions kTimecodeParse_EitherSeparator = 0x4; // ":" and ";" anywhere, in any mode
inline constexpr TimecodeParseOptions kTimecodeParse_WhiteSpace = 0x8;      // spaces, tabs, CR, LF around the text
// ":" before the frames in drop-frame text ("00:01:00:02", as Avid lists write it); non-drop text still
// refuses ";". Implied by kTimecodeParse_EitherSeparator.
inline constexpr TimecodeParseOptions kTimecodeParse_ColonInDropFrame = 0x10;
// What DurationToTimecode writes: a sign and any hours.
inline constexpr TimecodeParseOptions kTimecodeParse_Duration = kTimecodeParse_Sign | kTimecodeParse_AnyHours;

enum TimecodeError : std::int32_t {
    kTimecodeError_None = 0,
    kTimecodeError_Empty,              // no text (or only white space)
    kTimecodeError_Character,          // a character that cannot appear in the mode's text
    kTimecodeError_TooManyFields,
    kTimecodeError_TooFewFields,       // the place is the end of the text
    kTimecodeError_FramesOutOfRange,   // frames at or above the labels per second (or a foot)
    kTimecodeError_SecondsOutOfRange,  // 60 or more
    kTimecodeError_MinutesOutOfRange,  // 60 or more
    kTimecodeError_HoursOutOfRange,    // 24 or more without kTimecodeParse_AnyHours
    kTimecodeError_DroppedLabel,       // a drop-frame label that does not exist; mLabel names the next one
    kTimecodeError_Separator,          // a separator that does not belong to the mode
    kTimecodeError_Sign,               // a sign where none is allowed
    kTimecodeError_NumberTooLarge,     // a field beyond 64 bits
    kTimecodeError_TimeOutOfRange,     // a time beyond the tick range
    kTimecodeError_NoRate,             // the mode has no usable rate (unknown mode, no or a backward rate)
};

// What ParseTimecode found: the time and its frame number, or the error and the offending text's
// offset and length in the caller's code units (mError, mOffset and mLength of ParseOutcome: the whole
// field of a field out of range; length 0 at the end of the text for too few fields). Trivially
// copyable; nothing is allocated.
struct TimecodeParseResult : ParseOutcome<TimecodeError> {
    TickTime mTime = kTime_Invalid;   // kTime_Invalid on an error
    std::int64_t mFrame = 0;          // the frame of mTime at the caller's rate (or the format's); 0 on an error
    std::uint64_t mLimit = 0;         // for a field out of range: the bound it must stay below
    char mLabel[40] = {};             // for kTimecodeError_DroppedLabel: the label that follows the skipped
                                      // ones, the first of the minute ("00;01;00;02" for "00:01:00;00" and
                                      // "00:01:00;01" alike), zero-terminated; long enough for the longest
                                      // label of every usable format
};

// The text is UTF-16 or UTF-8 from any source: a string, a view, or a zero-terminated pointer (null
// reads as empty text and gives kTimecodeError_Empty). Offsets count the caller's code units.
KIVMT_API TimecodeParseResult ParseTimecode(Text16Argument inText, FrameRate inRate, TimeDisplay inMode,
                                            TimecodeParseOptions inOptions = 0) noexcept;
KIVMT_API TimecodeParseResult ParseTimecode(Text8Argument inText, FrameRate inRate, TimeDisplay inMode,
                                            TimecodeParseOptions inOptions = 0) noexcept;
// The same in a timecode format.
KIVMT_API TimecodeParseResult ParseTimecode(Text16Argument inText, const TimecodeFormat& inFormat,
                                            TimecodeParseOptions inOptions = 0) noexcept;
KIVMT_API TimecodeParseResult ParseTimecode(Text8Argument inText, const TimecodeFormat& inFormat,
                                            TimecodeParseOptions inOptions = 0) noexcept;

// The reason of a refusal as localized text ("The frames must be below 24", "This drop-frame label
// does not exist: the frame is 00;01;00;02"); empty when there is no error. The keys are in
// AllDescriptionKeys().
KIVMT_API kivcore::UTF16String TimecodeErrorMessage(const TimecodeParseResult& inResult);
KIVMT_API std::string TimecodeErrorMessageUTF8(const TimecodeParseResult& inResult);

// The name of an error code, as the enumerator is spelt ("kTimecodeError_DroppedLabel"), for logs and
// tests; an empty view for values outside the enumeration. Constant data of the library.
KIVMT_API std::string_view TimecodeErrorName(TimecodeError inError) noexcept;

// Every problem of a text, not only the first: what a form or a list checker shows so that the user
// fixes all at once. "01:05:00:00" in 29.97 drop-frame has two, the separator before the frames (";"
// expected) and the skipped label 00 of minute 5; ParseTimecode names the first only.
//
//   TimecodeParseReport report = ExamineTimecode("01:05:00:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode);
//   // report.mProblems: kTimecodeError_Separator at 8, length 1;
//   //                   kTimecodeError_DroppedLabel at 9, length 2, label "01;05;00;02"
//
// The problems come in the order ParseTimecode checks them, so the first is exactly what ParseTimecode
// returns for the same arguments (code, offset, length, limit and label). Once the text is read into
// its fields, every field check is made and reported: each separator, hours, minutes, seconds and
// frames against their bounds (the frames of feet+frames too), then, where minutes, seconds and
// frames are in range, whether the time lies within the tick range and, when it does, whether the
// label is a skipped drop-frame label. A text that cannot be read into fields (no text, no rate, a
// character or a sign that does not belong, too many or too few fields, a field beyond 64 bits) has
// that one problem only.

// One problem of a text: what ParseTimecode's result says of it, the label kept as a string.
struct TimecodeProblem : ParseOutcome<TimecodeError> {
    std::uint64_t mLimit = 0;  // for a field out of range: the bound it must stay below
    std::string mLabel;        // for kTimecodeError_DroppedLabel: the label that follows the skipped ones
};

// What ExamineTimecode found: the time and its frame number when the text is accepted (no problems),
// or every problem. Converts to true when the text is accepted.
struct TimecodeParseReport {
    TickTime mTime = kTime_Invalid;   // kTime_Invalid when refused
    std::int64_t mFrame = 0;          // the frame of mTime at the caller's rate (or the format's); 0 when refused
    std::vector<TimecodeProblem> mProblems;

    explicit operator bool() const noexcept { return mProblems.empty(); }
};

// The strict reading of ParseTimecode, every problem reported. Accepted text gives ParseTimecode's time
// and frame. Allocates the list of problems (std::bad_alloc passes through); nothing else throws.
KIVMT_API TimecodeParseReport ExamineTimecode(Text16Argument inText, FrameRate inRate, TimeDisplay inMode,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(Text8Argument inText, FrameRate inRate, TimeDisplay inMode,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(Text16Argument inText, const TimecodeFormat& inFormat,
                                              TimecodeParseOptions inOptions = 0);
KIVMT_API TimecodeParseReport ExamineTimecode(Text8Argument inText, const TimecodeFormat& inFormat,
                                              TimecodeParseOptions inOptions = 0);

// The reason of one problem as localized text, as TimecodeErrorMessage words it for a result with the
// same code, limit and label; empty for kTimecodeError_None.
KIVMT_API kivcore::UTF16String TimecodeProblemMessage(const TimecodeProblem& inProblem);
KIVMT_API std::string TimecodeProblemMessageUTF8(const TimecodeProblem& inProblem);

}  // namespace kivmediatypes
