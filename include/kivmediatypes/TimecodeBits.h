// Timecode as bits: the SMPTE timecode codeword with its flags and user bits, packed as the 80-bit LTC
// frame and as the 32-bit binary word of MXF, SDI ancillary time code and SEI; LTC audio both ways on
// buffers the caller owns; and the time of day of a PTP clock as a frame and a timecode.
//
//   const TimecodeWordResult tc = MakeTimecodeWord(107892, kTimecodeFormat_2997Drop);  // 01:00:00;00
//   TimecodeWord word = tc.mWord;
//   SetUserBitsCharacters(word, "ABCD");              // user bits 0x41424344, BGF0 set
//   LTCFrameBytes ltc;
//   PackLTCFrame(word, kTimecodeBits_525, ltc);       // 10 bytes, bit 0 first: 40 44 30 48 20 48 11 40 FC BF
//   std::uint32_t binary = 0;
//   PackTimecodeWord32(word, kTimecodeBits_525, binary);   // 0x40008001: drop-frame, BGF0, hour 1
//
// The codeword, bit 0 first (transmitted first in LTC; the least significant bit of byte 0):
//
//     0-3 frame units   4-7 group 1    8-9 frame tens   10 drop-frame   11 colour frame   12-15 group 2
//     16-19 sec units   20-23 group 3  24-26 sec tens   27 flag A       28-31 group 4
//     32-35 min units   36-39 group 5  40-42 min tens   43 flag B       44-47 group 6
//     48-51 hour units  52-55 group 7  56-57 hour tens  58 BGF1  59 flag C  60-63 group 8
//     64-79 sync word 0011 1111 1111 1101
//
//                  flag A (27)          flag B (43)   flag C (59)
//     525 (30 fps family, 24, film)  polarity/field       BGF0          BGF2
//     625 (25 fps family)            BGF0                 BGF2          polarity/field
//
// In LTC the polarity bit is computed so that every frame holds an even number of zeros (each frame then
// starts with the same phase); in the 32-bit word the same place holds the field bit, which above 30
// labels a second names the second frame of a pair: the frames field counts pairs (frame ÷ 2), as the
// 50 and 59.94/60 fps timecode does. A rate above 60 labels a second does not fit and is refused.
//
// The 32-bit word holds the four time bytes in reverse order: frames in bits 24-31 (units 24-27, tens
// 28-29, drop-frame 30, colour frame 31), seconds in 16-23 (flag A in 23), minutes in 8-15 (flag B in
// 15), hours in 0-7 (BGF1 in 6, flag C in 7); its 32 user bits travel beside it. User bits here are one
// std::uint32_t with binary group k (1 to 8) in bits 4(k-1) to 4(k-1)+3, so its hexadecimal text reads
// group 8 first.
//
// The user bits mean what the binary group flags say (BGF1 is the clock flag: the timecode follows an
// external clock, such as the time of day):
//
//     BGF2 BGF0   meaning
//       0    0    unspecified (any bits)
//       0    1    four 8-bit characters (ISO 646 / ISO 2022), the first in groups 7-8 (0x41424344 "ABCD")
//       1    0    date and time zone: BCD day, month, year (or a Modified Julian Date) and a zone code
//       1    1    page/line multiplex (the bits are carried as they are)
//
// Nothing here allocates or throws; every function is defined for every argument, refusing what it
// cannot carry with a reason (TimecodeBitsError).
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/TickTime.h>
#include <kivmediatypes/Timecode.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kivmediatypes {

// ---------------------------------------------------------------------------------------------------
// The codeword.

// Where the binary group flags and the polarity bit sit: the 525-line assignment for the 30 fps family,
// 24 fps and film rates, the 625-line one for the 25 fps family. The values are part of the interface.
enum TimecodeBitAssignment : std::int32_t {
    kTimecodeBits_525 = 0,
    kTimecodeBits_625 = 1,
};

// The binary group flags of TimecodeWord::mBinaryGroupFlags.
inline constexpr std::uint8_t kBinaryGroupFlag0 = 0x1;
inline constexpr std::uint8_t kBinaryGroupFlag1 = 0x2;  // the clock flag
inline constexpr std::uint8_t kBinaryGroupFlag2 = 0x4;

// One timecode codeword, its fields as carried: above 30 labels a second mFrames counts frame pairs and
// mFieldMark names the pair's second frame. Trivially copyable, compared field by field.
struct TimecodeWord {
    std::uint8_t mHours = 0;             // 0 to 23
    std::uint8_t mMinutes = 0;           // 0 to 59
    std::uint8_t mSeconds = 0;           // 0 to 59
    std::uint8_t mFrames = 0;            // 0 to 39
    bool mDropFrame = false;
    bool mColorFrame = false;
    bool mFieldMark = false;             // the field bit of the 32-bit word; LTC carries the polarity there
    std::uint8_t mBinaryGroupFlags = 0;  // kBinaryGroupFlag0 | 1 | 2
    std::uint32_t mUserBits = 0;         // binary group k in bits 4(k-1) to 4(k-1)+3
    friend constexpr bool operator==(const TimecodeWord&, const TimecodeWord&) = default;
};

// The reasons for a refusal. The values are part of the interface.
enum TimecodeBitsError : std::int32_t {
    kTimecodeBitsError_None = 0,
    kTimecodeBitsError_Field,             // a field of the word beyond what the bits hold (hours 24, frames 40)
    kTimecodeBitsError_Digit,             // a digit of the bits that is no BCD digit or beyond its field
    kTimecodeBitsError_SyncWord,          // the last 16 bits of an LTC frame are not the sync word
    kTimecodeBitsError_Size,              // not 10 bytes
    kTimecodeBitsError_NoRate,            // an unusable format, or a mode that is no timecode format
    kTimecodeBitsError_RateTooHigh,       // above 60 labels a second (LTC audio: above 30)
    kTimecodeBitsError_InvalidTime,       // kTime_Invalid
    kTimecodeBitsError_FramesOutOfRange,  // frames at or above the format's labels a second
    kTimecodeBitsError_DroppedLabel,      // a drop-frame label that does not exist
    kTimecodeBitsError_NotThisMeaning,    // the binary group flags give the user bits another meaning
    kTimecodeBitsError_Year,              // not a year the form holds
    kTimecodeBitsError_Month,             // a month outside 1 to 12
    kTimecodeBitsError_Day,               // no such day in the month (30 February)
    kTimecodeBitsError_TimeZone,          // a zone code without a meaning, or an offset without a code
    kTimecodeBitsError_Characters,        // more than four characters
    kTimecodeBitsError_SampleRate,        // a sample rate outside 8000 to 192000 Hz
    kTimecodeBitsError_Level,             // a level outside (0, 1] or a rise time outside [0, 1 ms]
    kTimecodeBitsError_Buffer,            // an output buffer too short for the word
    kTimecodeBitsError_ClockValue,        // nanoseconds of 10^9 or more, a day offset beyond a day
};

// The reason in English ("a drop-frame label that does not exist"); empty for kTimecodeBitsError_None
// and for values outside the enumeration.
KIVMT_API std::string_view TimecodeBitsErrorText(TimecodeBitsError inError) noexcept;

// A word, or the reason there is none.
struct TimecodeWordResult {
    TimecodeWord mWord;
    TimecodeBitsError mError = kTimecodeBitsError_None;
    bool mPolarityCorrect = true;  // LTC: the polarity bit gives an even number of zeros
    explicit constexpr operator bool() const noexcept { return mError == kTimecodeBitsError_None; }
};

// The 80-bit LTC frame, 10 bytes in transmission order, each least significant bit first.
using LTCFrameBytes = std::array<std::uint8_t, 10>;

// The assignment of a format: 625 for 25 and 50 labels a second, 525 for every other.
constexpr TimecodeBitAssignment GetTimecodeBitAssignment(const TimecodeFormat& inFormat) noexcept;

// Packs a word into an LTC frame, the polarity bit computed (mFieldMark is not carried). Refuses
// (kTimecodeBitsError_Field, outFrame unchanged) hours above 23, minutes or seconds above 59, frames
// above 39 and flags beyond the three; an assignment outside the enumeration reads as 525.
KIVMT_API TimecodeBitsError PackLTCFrame(const TimecodeWord& inWord, TimecodeBitAssignment inAssignment,
                                         LTCFrameBytes& outFrame) noexcept;
// Reads an LTC frame back: kTimecodeBitsError_Size for other than 10 bytes, _SyncWord, _Digit for a
// field that is no BCD time (frame units 10, seconds tens 6, hours 24). mPolarityCorrect reports the
// polarity bit; mFieldMark is false.
KIVMT_API TimecodeWordResult UnpackLTCFrame(std::span<const std::uint8_t> inFrame,
                                            TimecodeBitAssignment inAssignment) noexcept;

// The 32-bit binary word (av_timecode_get_smpte's layout, with the flags and the field bit), and back
// with its user bits. The refusals are PackLTCFrame's and UnpackLTCFrame's.
KIVMT_API TimecodeBitsError PackTimecodeWord32(const TimecodeWord& inWord, TimecodeBitAssignment inAssignment,
                                               std::uint32_t& outWord) noexcept;
KIVMT_API TimecodeWordResult UnpackTimecodeWord32(std::uint32_t inWord, std::uint32_t inUserBits,
                                                  TimecodeBitAssignment inAssignment) noexcept;

// The word of a frame in a format: the frame's label within the day (frames wrap at 24 hours, so frame -1
// is the day's last), drop-frame flag as the format says, frame pairs above 30 labels a second; no user
// bits or other flags. Refuses an unusable format (kTimecodeBitsError_NoRate) and one above 60 labels a
// second (_RateTooHigh). The TickTime forms take the frame that holds the time (rounding down);
// kTime_Invalid is refused, and a mode resolves as the timecode text functions resolve it.
//   MakeTimecodeWord(3601, kTimecodeFormat_5994Drop)   // 00:01:00;05: frames field 2, field mark set
KIVMT_API TimecodeWordResult MakeTimecodeWord(std::int64_t inFrame, const TimecodeFormat& inFormat) noexcept;
KIVMT_API TimecodeWordResult MakeTimecodeWord(TickTime inTime, const TimecodeFormat& inFormat) noexcept;
KIVMT_API TimecodeWordResult MakeTimecodeWord(TickTime inTime, FrameRate inRate, TimeDisplay inMode) noexcept;

// The frame a word names in a format (0 to the frames of a day less one) and its time. Refuses fields
// beyond 23:59:59 (kTimecodeBitsError_Field), frames at or above the labels (_FramesOutOfRange), a
// skipped drop-frame label (_DroppedLabel) and the formats MakeTimecodeWord refuses. The word's
// drop-frame flag is not consulted: the format decides.
struct TimecodeFrameResult {
    std::int64_t mFrame = 0;
    TickTime mTime = kTime_Invalid;
    TimecodeBitsError mError = kTimecodeBitsError_None;
    explicit constexpr operator bool() const noexcept { return mError == kTimecodeBitsError_None; }
};
KIVMT_API TimecodeFrameResult TimecodeWordToFrame(const TimecodeWord& inWord, const TimecodeFormat& inFormat) noexcept;

// ---------------------------------------------------------------------------------------------------
// User bits by their meaning.

enum UserBitsMeaning : std::int32_t {
    kUserBits_Unspecified = 0,
    kUserBits_Characters = 1,
    kUserBits_DateTimeZone = 4,
    kUserBits_PageLine = 5,
    kUserBits_Reserved = 3,  // characters with the clock flag: reserved
};

// The meaning the flags give the user bits; and whether the clock flag (BGF1) is set.
constexpr UserBitsMeaning GetUserBitsMeaning(const TimecodeWord& inWord) noexcept;
constexpr bool IsClockTimecode(const TimecodeWord& inWord) noexcept;

// Unspecified bits: sets them and clears BGF0 and BGF2 (the clock flag stays).
constexpr void SetUserBitsUnspecified(TimecodeWord& ioWord, std::uint32_t inBits) noexcept;

// Up to four 8-bit characters, the first in groups 7 and 8, shorter text padded with NUL; sets BGF0 and
// clears BGF1 and BGF2. Refuses more than four (kTimecodeBitsError_Characters, ioWord unchanged).
KIVMT_API TimecodeBitsError SetUserBitsCharacters(TimecodeWord& ioWord, std::string_view inText) noexcept;
// The four characters; kTimecodeBitsError_NotThisMeaning when the flags say otherwise (outText unchanged).
KIVMT_API TimecodeBitsError GetUserBitsCharacters(const TimecodeWord& inWord, std::array<char, 4>& outText) noexcept;

// Date and time zone. The zone is a 6-bit code: whole and half hours, +12:45, and codes for a
// user-defined zone and for time precision; TimeZoneCodeToOffset and TimeZoneOffsetToCode convert the
// codes that are offsets.
//
//   groups 1-2 day (BCD), 3-4 month, 5-6 year of the century, 7-8 the zone code; bit 6 of groups 7-8
//   (kDateForm_ModifiedJulian) set: groups 1-6 hold the Modified Julian Date, six BCD digits
//
// The two-digit year reads as 1969 to 2068; the Modified Julian form holds 1858-11-17 to 4596-10-11
// (days 0 to 999999) and names any year in that span.
inline constexpr std::uint8_t kTimeZone_UserDefined = 0x38;
enum UserBitsDateForm : std::int32_t {
    kDateForm_YearMonthDay = 0,
    kDateForm_ModifiedJulian = 1,
};
struct UserBitsDate {
    std::int32_t mYear = 2000;     // the full year
    std::uint32_t mMonth = 1;      // 1 to 12
    std::uint32_t mDay = 1;        // 1 to the days of the month
    std::uint8_t mTimeZoneCode = 0;  // 0 is UTC
    UserBitsDateForm mForm = kDateForm_YearMonthDay;
    friend constexpr bool operator==(const UserBitsDate&, const UserBitsDate&) = default;
};
// Sets the date (BGF2 set, BGF0 cleared, the clock flag stays). Refuses a month outside 1 to 12
// (kTimecodeBitsError_Month), a day the month has not (_Day), a year the form cannot hold (_Year) and
// a zone code without a meaning (_TimeZone); ioWord is then unchanged.
KIVMT_API TimecodeBitsError SetUserBitsDate(TimecodeWord& ioWord, const UserBitsDate& inDate) noexcept;
// Reads the date back; refuses other flags (_NotThisMeaning) and bits that are no date or zone.
KIVMT_API TimecodeBitsError GetUserBitsDate(const TimecodeWord& inWord, UserBitsDate& outDate) noexcept;

// The offset east of UTC in minutes of a zone code (0x3A is +330, 0x0A is -30); false for the codes that
// are no offset (user-defined, time precision, unassigned). And back: false for an offset without a code.
KIVMT_API bool TimeZoneCodeToOffset(std::uint8_t inCode, std::int32_t& outMinutes) noexcept;
KIVMT_API bool TimeZoneOffsetToCode(std::int32_t inMinutes, std::uint8_t& outCode) noexcept;
// True for every code with a meaning: the offsets, kTimeZone_UserDefined and the time precision codes.
KIVMT_API bool IsTimeZoneCodeAssigned(std::uint8_t inCode) noexcept;

// The Modified Julian Date of a day of the proleptic Gregorian calendar (2026-12-25 is 61399), and back.
// The day must exist; no range is refused beyond int32 years.
KIVMT_API std::int64_t DateToModifiedJulian(std::int32_t inYear, std::uint32_t inMonth, std::uint32_t inDay) noexcept;
KIVMT_API void ModifiedJulianToDate(std::int64_t inMJD, std::int32_t& outYear, std::uint32_t& outMonth,
                                    std::uint32_t& outDay) noexcept;

// Page/line multiplex: the bits as they are (BGF0 and BGF2 set, the clock flag stays), and back;
// GetUserBitsPageLine refuses other flags (_NotThisMeaning).
constexpr void SetUserBitsPageLine(TimecodeWord& ioWord, std::uint32_t inBits) noexcept;
KIVMT_API TimecodeBitsError GetUserBitsPageLine(const TimecodeWord& inWord, std::uint32_t& outBits) noexcept;

// ---------------------------------------------------------------------------------------------------
// LTC audio: the biphase-mark signal, a transition at every bit boundary and one more in the middle of a
// one, 80 bits to a frame of the format, edges shaped with the rise time.
//
//     bits        0     1     0     0     1
//     signal    ‾‾‾‾‾|__|‾‾|_____|‾‾‾‾‾|__|‾‾|__
//
// Samples are 16-bit (full scale 32767), 24-bit in the low bits of 32 (full scale 8388607) or float
// (full scale 1). Nothing is allocated per sample or per word; the state lives in the objects.

struct LTCAudioSettings {
    std::uint32_t mSampleRate = 48000;                // 8000 to 192000 Hz
    TimecodeFormat mFormat = kTimecodeFormat_25;      // at most 30 labels a second
    double mLevel = 0.5;                              // the encoder's peak level, 0 < level <= 1
    double mRiseTime = 25e-6;                         // the encoder's 10 to 90 % rise time in seconds
};

// Writes the signal of words. Word n covers the samples from ceil(n × S) to ceil((n + 1) × S), S being
// the exact samples per frame (1601.6 for 29.97 at 48 kHz), so a long run does not drift.
class KIVMT_API LTCEncoder {
public:
    explicit LTCEncoder(const LTCAudioSettings& inSettings) noexcept;
    // kTimecodeBitsError_None, or why the settings cannot be encoded (then every call writes nothing).
    TimecodeBitsError GetError() const noexcept { return mError; }
    // The most samples one word takes: the buffer size that always holds a word.
    std::size_t GetMaxSamplesPerWord() const noexcept;
    // Writes the next word's samples at the start of outSamples and returns their number; 0 (and nothing
    // written, nothing advanced) for a word PackLTCFrame refuses or a buffer shorter than the word.
    std::size_t EncodeWord(const TimecodeWord& inWord, std::span<float> outSamples) noexcept;
    std::size_t EncodeWord(const TimecodeWord& inWord, std::span<std::int16_t> outSamples) noexcept;
    std::size_t EncodeWord(const TimecodeWord& inWord, std::span<std::int32_t> outSamples) noexcept;
    // Starts again at sample 0.
    void Reset() noexcept;

private:
    template <typename Sample>
    std::size_t Encode(const TimecodeWord& inWord, std::span<Sample> outSamples) noexcept;

    TimecodeBitsError mError = kTimecodeBitsError_None;
    TimecodeBitAssignment mAssignment = kTimecodeBits_525;
    double mLevel = 0.5;
    double mRamp = 0;               // the edge ramp in samples
    std::uint64_t mNum = 0;         // half a bit is mNum / mDen samples
    std::uint64_t mDen = 1;
    std::uint64_t mWords = 0;       // words written
    std::uint64_t mEdgeWhole = 0;   // the next word's first edge: mEdgeWhole + mEdgeRem / mDen samples
    std::uint64_t mEdgeRem = 0;
    std::int64_t mSample = 0;       // the next sample to write
    double mBase = -1;              // the level before the next word's first edge, -1 or 1
};

// A word found in a signal, with where it lies in the samples fed since the start (or Reset): mStartSample
// is the sample nearest its first transition as it arrived, mEndSample that of the transition after it
// (foreseen from the last half bit, as a word ending with a one is reported at that half). In reverse
// playback the word arrives last bit first and mReverse is set.
struct LTCDecodedWord {
    TimecodeWord mWord;
    LTCFrameBytes mBytes{};
    std::int64_t mStartSample = 0;
    std::int64_t mEndSample = 0;
    bool mReverse = false;
    bool mPolarityCorrect = true;
};

struct LTCDecodeProgress {
    std::size_t mSamples = 0;  // samples read
    std::size_t mWords = 0;    // words written
};

// Finds words in a signal fed in blocks of any size. It follows the speed from about 1/16 to 16 times the
// format's rate (0.1× to 10× play), reverse play, either polarity, a DC offset and noise; a word is reported
// only when its 80 bits, sync word included, arrive whole and hold a BCD time. The settings' rate and
// format give the starting speed and the bit assignment; level and rise time are not used.
class KIVMT_API LTCDecoder {
public:
    explicit LTCDecoder(const LTCAudioSettings& inSettings) noexcept;
    TimecodeBitsError GetError() const noexcept { return mError; }
    // Reads samples until they end or outWords is full (it then stops after the sample that completed
    // the last word, and the next call goes on from there).
    LTCDecodeProgress Decode(std::span<const float> inSamples, std::span<LTCDecodedWord> outWords) noexcept;
    LTCDecodeProgress Decode(std::span<const std::int16_t> inSamples, std::span<LTCDecodedWord> outWords) noexcept;
    LTCDecodeProgress Decode(std::span<const std::int32_t> inSamples, std::span<LTCDecodedWord> outWords) noexcept;
    // The signal has ended: completes the bit in progress (so that a last word that ends with a zero is
    // reported), hands out the words still held, and reads what follows as a new signal.
    LTCDecodeProgress Flush(std::span<LTCDecodedWord> outWords) noexcept;
    // Forgets the signal and starts counting samples at 0 again.
    void Reset() noexcept;

private:
    template <typename Sample>
    LTCDecodeProgress DecodeSamples(std::span<const Sample> inSamples, float inScale,
                                    std::span<LTCDecodedWord> outWords) noexcept;
    void OnTransition(double inTime) noexcept;
    void Judge(double inInterval, double inStart, bool inFollow, bool inReport) noexcept;
    void PushBit(unsigned inBit, double inStart, double inEnd, bool inReport) noexcept;
    void TryHalf(double inStart, double inInterval, bool inReport) noexcept;
    bool FindWord(std::uint64_t inLow, std::uint64_t inHigh, std::uint64_t inCount, double inEnd,
                  bool inReport) noexcept;
    void ForgetBits() noexcept;

    static constexpr std::size_t kIntervals = 256;  // the intervals kept for a second look when the speed jumps
    static constexpr std::size_t kBitStarts = 128;

    TimecodeBitsError mError = kTimecodeBitsError_None;
    TimecodeBitAssignment mAssignment = kTimecodeBits_525;
    double mNominalBit = 0;     // samples per bit at the format's rate
    double mBit = 0;            // the bit period followed
    double mFollow = 0;         // envelope follow per sample
    std::int64_t mSample = 0;   // the next sample's index
    float mHigh = 0, mLow = 0;  // the envelope
    float mPrevious = 0;
    bool mState = false;        // the slicer's side
    bool mStateKnown = false;
    bool mQuiet = true;         // no signal (yet)
    bool mStarted = false;
    double mCrossing = -1;      // the last crossing of the middle, in samples
    double mLastTransition = -1;
    double mLastWordEnd = -1e300;
    std::array<double, kIntervals> mIntervalLength{};
    std::array<double, kIntervals> mIntervalStart{};
    std::uint64_t mIntervalCount = 0;   // intervals since the last gap
    std::array<double, kBitStarts> mBitStart{};
    std::uint64_t mBitCount = 0;        // bits since the last reset of the register
    std::uint64_t mBitsLow = 0, mBitsHigh = 0;  // the last 128 bits, the newest in bit 0
    std::uint64_t mBitsSinceWord = 80;
    bool mHalf = false;                 // a short interval waits for its pair
    double mHalfStart = 0;
    std::array<LTCDecodedWord, 4> mPending{};  // words found and not yet handed out
    std::size_t mPendingCount = 0;
};

// ---------------------------------------------------------------------------------------------------
// Time of day from a clock: the frame and timecode of a PTP instant (TAI seconds and nanoseconds since
// 1970-01-01 00:00:00 TAI). Frames are aligned to the epoch: frame n starts at n frame durations after
// it, at every rate. The timecode counts frames from the daily jam, the first frame starting at or after
// the jam time of local day (UTC = TAI - mTAIMinusUTC, local = UTC + mUTCOffsetSeconds); at a whole
// rate the labels are the time of day itself, at 29.97 drop-frame they stay within a frame of it.
//
//   TimecodeFromPTPTime(1798156837, 0, kTimecodeFormat_25, {})   // 2026-12-25 00:00:00 UTC: frame of day 0
struct ClockSettings {
    std::int32_t mTAIMinusUTC = 37;        // leap seconds so far
    std::int32_t mUTCOffsetSeconds = 0;    // the local zone, east positive
    std::int32_t mJamSecondOfDay = 0;      // the local time of the daily jam, 0 to 86399: midnight
};
struct ClockTimecode {
    std::int64_t mFrame = 0;         // frames since the epoch
    std::int64_t mFrameOfDay = 0;    // frames since the jam
    HMSF mFields;                    // the label of mFrameOfDay, at any rate
    TimecodeWord mWord;              // the word, clock flag set (when the rate fits: mWordError)
    TimecodeBitsError mWordError = kTimecodeBitsError_None;
    TimecodeBitsError mError = kTimecodeBitsError_None;
    explicit constexpr operator bool() const noexcept { return mError == kTimecodeBitsError_None; }
};
KIVMT_API ClockTimecode TimecodeFromPTPTime(std::int64_t inTAISeconds, std::uint32_t inNanoseconds,
                                            const TimecodeFormat& inFormat, const ClockSettings& inClock) noexcept;

// ---------------------------------------------------------------------------------------------------
// Implementation details.

constexpr TimecodeBitAssignment GetTimecodeBitAssignment(const TimecodeFormat& inFormat) noexcept {
    return inFormat.mNominalFps == 25 || inFormat.mNominalFps == 50 ? kTimecodeBits_625 : kTimecodeBits_525;
}

constexpr UserBitsMeaning GetUserBitsMeaning(const TimecodeWord& inWord) noexcept {
    const unsigned flags = inWord.mBinaryGroupFlags & 7u;
    if (flags == (kBinaryGroupFlag0 | kBinaryGroupFlag1)) return kUserBits_Reserved;
    return static_cast<UserBitsMeaning>(flags & (kBinaryGroupFlag0 | kBinaryGroupFlag2));
}

constexpr bool IsClockTimecode(const TimecodeWord& inWord) noexcept {
    return (inWord.mBinaryGroupFlags & kBinaryGroupFlag1) != 0;
}

constexpr void SetUserBitsUnspecified(TimecodeWord& ioWord, std::uint32_t inBits) noexcept {
    ioWord.mUserBits = inBits;
    ioWord.mBinaryGroupFlags = static_cast<std::uint8_t>(ioWord.mBinaryGroupFlags & kBinaryGroupFlag1);
}

constexpr void SetUserBitsPageLine(TimecodeWord& ioWord, std::uint32_t inBits) noexcept {
    ioWord.mUserBits = inBits;
    ioWord.mBinaryGroupFlags =
        static_cast<std::uint8_t>((ioWord.mBinaryGroupFlags & kBinaryGroupFlag1) | kBinaryGroupFlag0 | kBinaryGroupFlag2);
}

}  // namespace kivmediatypes
