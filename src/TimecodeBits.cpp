// Timecode as bits: the codeword's two packings, frames and times to words and back, user bits by their
// meaning, and the time of day of a PTP clock.
#include <kivmediatypes/TimecodeBits.h>

#include <kivmediatypes/detail/Arithmetic.h>

#include <kivcore/Int128.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace kivmediatypes {
namespace {

// The product of a PTP instant in nanoseconds and a rate needs 128 bits.
using WideInt = kivcore::Int128;

// ---------------------------------------------------------------------------------------------------
// Bit positions of the 64 data bits.

constexpr unsigned kFlagA = 27;  // 525: polarity/field, 625: BGF0
// Bits 27, 43 and 59 are the top bits of the nibbles that hold the tens of seconds, minutes and
// hours. The digits there need three, three and two bits, so Decompose must read them with those
// widths to keep the flags out.
constexpr unsigned kFlagB = 43;  // 525: BGF0, 625: BGF2
// Bit 58 is the same in both assignments, which is why Places has no member for it.
constexpr unsigned kBGF1 = 58;
constexpr unsigned kFlagC = 59;  // 525: BGF2, 625: polarity/field
// The value has 13 ones, and EvenOnes counts on that number; the two must change together.
constexpr std::uint16_t kSyncWord = 0xBFFC;  // bits 64-79, bit 64 least significant

// The three flags that trade places between the 525 and 625 assignments.
struct Places {
    unsigned mPolarity, mBGF0, mBGF2;
};
constexpr Places PlacesOf(TimecodeBitAssignment inAssignment) noexcept {
    // Any assignment other than kTimecodeBits_625 gets the 525 places.
    return inAssignment == kTimecodeBits_625 ? Places{kFlagC, kFlagA, kFlagB} : Places{kFlagA, kFlagB, kFlagC};
}

// The widening to 64 bits comes before the shift, since places go up to 59 and shifting a 32-bit
// value that far is undefined.
constexpr std::uint64_t Bit(bool inSet, unsigned inPlace) noexcept {
    return static_cast<std::uint64_t>(inSet ? 1u : 0u) << inPlace;
}
// The value is not masked, so one that is too wide would run into the neighbouring bits. Packing
// callers check FitsTheBits first; FromTimeBytes masks its nibbles itself.
constexpr std::uint64_t Field(unsigned inValue, unsigned inPlace) noexcept {
    return static_cast<std::uint64_t>(inValue) << inPlace;
}
// The width must stay below that of unsigned, or the mask's shift is undefined; the callers here
// ask for 1 to 4 bits.
constexpr unsigned Get(std::uint64_t inBits, unsigned inPlace, unsigned inWidth) noexcept {
    return static_cast<unsigned>((inBits >> inPlace) & ((1u << inWidth) - 1u));
}

// Frames stop at 39 because their tens digit has two bits, 0 to 3. Whether a frame number exists
// at a given rate is not judged here but in TimecodeWordToFrame.
constexpr bool FitsTheBits(const TimecodeWord& inWord) noexcept {
    return inWord.mHours <= 23 && inWord.mMinutes <= 59 && inWord.mSeconds <= 59 && inWord.mFrames <= 39 &&
           inWord.mBinaryGroupFlags <= 7;
}

// The user bits' eight groups into the high nibbles of the eight data bytes, and back.
constexpr std::uint64_t SpreadUserBits(std::uint32_t inBits) noexcept {
    // Each step halves the groups and moves the upper halves up: 0x87654321 becomes
    // 0x0000876500004321, then 0x0087006500430021, then 0x0807060504030201. The last shift leaves
    // the low nibbles free for the time digits.
    std::uint64_t t = inBits;
    t = (t | t << 16) & 0x0000FFFF0000FFFFu;
    t = (t | t << 8) & 0x00FF00FF00FF00FFu;
    t = (t | t << 4) & 0x0F0F0F0F0F0F0F0Fu;
    return t << 4;
}
constexpr std::uint32_t GatherUserBits(std::uint64_t inBits) noexcept {
    // The mask drops the time digits and flags in the low nibbles first; the steps of
    // SpreadUserBits then run backwards and close the gaps.
    std::uint64_t t = (inBits >> 4) & 0x0F0F0F0F0F0F0F0Fu;
    t = (t | t >> 4) & 0x00FF00FF00FF00FFu;
    t = (t | t >> 8) & 0x0000FFFF0000FFFFu;
    t = (t | t >> 16) & 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(t);
}
static_assert(SpreadUserBits(0x87654321u) == 0x8070605040302010u);
static_assert(GatherUserBits(0x8070605040302010u) == 0x87654321u);

// The 64 data bits of a word, with the field mark at the polarity place.
constexpr std::uint64_t Compose(const TimecodeWord& inWord, TimecodeBitAssignment inAssignment) noexcept {
    // The fields must have passed FitsTheBits, because the parts are joined with OR and a digit
    // that is too large would corrupt its neighbours. Frame 29 puts 9 in bits 0-3 and 2 in bits
    // 8-9.
    const Places places = PlacesOf(inAssignment);
    std::uint64_t bits = 0;
    bits |= Field(inWord.mFrames % 10u, 0) | Field(inWord.mFrames / 10u, 8);
    // Bits 10 and 11 are the two that the tens of frames leave free in their nibble.
    bits |= Bit(inWord.mDropFrame, 10) | Bit(inWord.mColorFrame, 11);
    bits |= Field(inWord.mSeconds % 10u, 16) | Field(inWord.mSeconds / 10u, 24);
    bits |= Field(inWord.mMinutes % 10u, 32) | Field(inWord.mMinutes / 10u, 40);
    bits |= Field(inWord.mHours % 10u, 48) | Field(inWord.mHours / 10u, 56);
    bits |= Bit(inWord.mFieldMark, places.mPolarity);
    bits |= Bit((inWord.mBinaryGroupFlags & kBinaryGroupFlag0) != 0, places.mBGF0);
    bits |= Bit((inWord.mBinaryGroupFlags & kBinaryGroupFlag1) != 0, kBGF1);
    bits |= Bit((inWord.mBinaryGroupFlags & kBinaryGroupFlag2) != 0, places.mBGF2);
    return bits | SpreadUserBits(inWord.mUserBits);
}

// The word of 64 data bits, the field mark read from the polarity place; false for a field that is no
// BCD time.
constexpr bool Decompose(std::uint64_t inBits, TimecodeBitAssignment inAssignment, TimecodeWord& outWord) noexcept {
    // The digits are checked before the word is built, and outWord is assigned last, so a refused
    // codeword leaves the caller's word as it was.
    const Places places = PlacesOf(inAssignment);
    const unsigned frameUnits = Get(inBits, 0, 4), secondUnits = Get(inBits, 16, 4);
    const unsigned minuteUnits = Get(inBits, 32, 4), hourUnits = Get(inBits, 48, 4);
    // The narrow widths leave out the flags that share these nibbles; with four bits a set flag
    // would count as 8 tens.
    const unsigned secondTens = Get(inBits, 24, 3), minuteTens = Get(inBits, 40, 3), hourTens = Get(inBits, 56, 2);
    if (frameUnits > 9 || secondUnits > 9 || minuteUnits > 9 || hourUnits > 9) return false;
    // The hours need their joint value checked, as 2 tens and 5 units are both valid digits but
    // make 25. The tens of frames need no check: two bits give at most 39 frames.
    if (secondTens > 5 || minuteTens > 5 || hourTens * 10 + hourUnits > 23) return false;
    TimecodeWord word;
    word.mFrames = static_cast<std::uint8_t>(Get(inBits, 8, 2) * 10 + frameUnits);
    word.mSeconds = static_cast<std::uint8_t>(secondTens * 10 + secondUnits);
    word.mMinutes = static_cast<std::uint8_t>(minuteTens * 10 + minuteUnits);
    word.mHours = static_cast<std::uint8_t>(hourTens * 10 + hourUnits);
    word.mDropFrame = Get(inBits, 10, 1) != 0;
    word.mColorFrame = Get(inBits, 11, 1) != 0;
    word.mFieldMark = Get(inBits, places.mPolarity, 1) != 0;
    // Rebuilds the flags with BGF0 as bit 0, BGF1 as bit 1 and BGF2 as bit 2, whichever places the
    // assignment gave them.
    word.mBinaryGroupFlags = static_cast<std::uint8_t>(Get(inBits, places.mBGF0, 1) | Get(inBits, kBGF1, 1) << 1 |
                                                       Get(inBits, places.mBGF2, 1) << 2);
    word.mUserBits = GatherUserBits(inBits);
    outWord = word;
    return true;
}

// The argument is the 64 data bits without the sync word. With no data bit set the sum is 13, so
// the result is false and PackLTCFrame sets the polarity bit.
constexpr bool EvenOnes(std::uint64_t inBits) noexcept {
    // The sync word holds 13 ones; an even number of ones in 80 bits is an even number of zeros.
    return (std::popcount(inBits) + 13) % 2 == 0;
}

// The time bytes of the 32-bit word: LTC bytes 0, 2, 4 and 6 without their user bits, in reverse order.
constexpr std::uint32_t TimeBytes(std::uint64_t inBits) noexcept {
    std::uint32_t word = 0;
    for (unsigned byte = 0; byte < 4; ++byte) {
        // Units go to the low nibble and tens, with the flags beside them, to the high one.
        // 01:02:03:04 without flags gives 0x04030201; the drop-frame flag, bit 10, lands in bit 30
        // and makes it 0x44030201.
        const unsigned value = Get(inBits, 16 * byte, 4) | Get(inBits, 16 * byte + 8, 4) << 4;
        word |= static_cast<std::uint32_t>(value) << (24 - 8 * byte);
    }
    return word;
}

// Undoes TimeBytes and puts the separately passed user bits back in the high nibbles, where
// SpreadUserBits would put them, so that Decompose can read the result like an LTC codeword.
constexpr std::uint64_t FromTimeBytes(std::uint32_t inWord, std::uint32_t inUserBits) noexcept {
    std::uint64_t bits = 0;
    for (unsigned byte = 0; byte < 4; ++byte) {
        const unsigned value = (inWord >> (24 - 8 * byte)) & 0xFFu;
        bits |= Field(value & 0xFu, 16 * byte) | Field(value >> 4, 16 * byte + 8);
    }
    for (unsigned group = 0; group < 8; ++group) bits |= Field((inUserBits >> (4 * group)) & 0xFu, 4 + 8 * group);
    return bits;
}

// ---------------------------------------------------------------------------------------------------
// Frames and words.

// A format whose day of labels fits in ticks (frames of at most about 7 s), at most 60 labels a second.
constexpr TimecodeBitsError CheckFormat(const TimecodeFormat& inFormat) noexcept {
    // Just whether the product fits matters. The factor 61 exceeds the 60 labels a second allowed
    // below, so a frame number within a day times the ticks per frame cannot overflow in
    // MakeTimecodeWord.
    std::int64_t dayTicks = 0;
    if (!IsTimecodeFormatUsable(inFormat) ||
        !detail::CheckedMul(inFormat.mRate.GetTicksPerFrame(), std::int64_t{86400} * 61, dayTicks)) {
        return kTimecodeBitsError_NoRate;
    }
    // Tested after the rate itself, since TimecodeFromPTPTime tells the two errors apart: it stops
    // at kTimecodeBitsError_NoRate but still counts frames for a rate that is too high.
    if (inFormat.mNominalFps > 60) return kTimecodeBitsError_RateTooHigh;
    return kTimecodeBitsError_None;
}

// The frames of 24 hours of labels, one frame a label: every label of the day but those dropped at the
// 1296 minutes of a day that are not a multiple of ten. (The same count as joining the day's last label
// with the format's arithmetic, without the cost; the formats here passed CheckFormat.)
constexpr std::int64_t FramesPerDay(const TimecodeFormat& inFormat) noexcept {
    // A day has 1440 minutes, 144 of them multiples of ten, which leaves 1296. For 29.97
    // drop-frame that is 86400 × 30 - 1296 × 2 = 2589408.
    return 86400 * std::int64_t{inFormat.mNominalFps} - 1296 * std::int64_t{inFormat.mDroppedLabels};
}
static_assert(FramesPerDay(kTimecodeFormat_2997Drop) == 2589408 && FramesPerDay(kTimecodeFormat_25) == 2160000 &&
              FramesPerDay(kTimecodeFormat_5994Drop) == 5178816);

// a / b rounded toward negative infinity.
constexpr WideInt FloorDiv(WideInt a, WideInt b) noexcept {
    // Division in C++ truncates toward zero, so a negative quotient with a remainder is one too
    // high: -7 / 2 gives -3 and is lowered to -4.
    const WideInt q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// ---------------------------------------------------------------------------------------------------
// Dates.

constexpr bool IsLeapYear(std::int64_t inYear) noexcept {
    return (inYear % 4 == 0 && inYear % 100 != 0) || inYear % 400 == 0;
}
constexpr std::uint32_t DaysInMonth(std::int64_t inYear, std::uint32_t inMonth) noexcept {
    constexpr std::array<std::uint32_t, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has no days; the test also keeps the table index in range.
    if (inMonth < 1 || inMonth > 12) return 0;
    return kDays[inMonth - 1] + (inMonth == 2 && IsLeapYear(inYear) ? 1u : 0u);
}

// Days since 1970-01-01 of a proleptic Gregorian date (Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t y, std::uint32_t m, std::uint32_t d) noexcept {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2 ? 1 : 0;
    // The 400-year era is rounded down for negative years too: year -1 gives era -1 and yoe 399,
    // so yoe stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<std::uint64_t>(y - era * 400);
    // Five months from March hold 153 days, and the integer division spreads them over the months:
    // April starts at day 31, January at day 306.
    const std::uint64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::uint64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 is the day number of 1970-01-01 counted from 1 March of
    // year 0: 4 × 146097 + 135080.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
// The inverse of DaysFromCivil, in the same years from March. For z = 0 it finds era 4, yoe 369,
// doy 306 and mp 10, which is 1 January 1970.
constexpr void CivilFromDays(std::int64_t z, std::int64_t& y, std::uint32_t& m, std::uint32_t& d) noexcept {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<std::uint64_t>(z - era * 146097);
    // The divisions take the leap days out of doe before it is divided by 365; without them the
    // last days of a cycle would fall into the next year.
    const std::uint64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::uint64_t mp = (5 * doy + 2) / 153;
    d = static_cast<std::uint32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<std::uint32_t>(mp < 10 ? mp + 3 : mp - 9);
    // January and February are months 10 and 11 of the March year, so their calendar year is one
    // higher.
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}
// Added to days since 1970 it gives the Modified Julian Date, whose day 0 is 17 November 1858, as
// the first assertion checks.
constexpr std::int64_t kMJDOfUnixEpoch = 40587;
static_assert(DaysFromCivil(1858, 11, 17) == -kMJDOfUnixEpoch);
static_assert(DaysFromCivil(2026, 12, 25) + kMJDOfUnixEpoch == 61399);

// Set for a Modified Julian Date, clear for year, month and day. The six bits below it hold the
// zone code.
constexpr std::uint8_t kDateFormBit = 0x40;  // of the zone byte (groups 7-8)

// The time-zone codes: whole hours west in 01-09 and 10-12, east in 13-19 and 20-25, half hours west in
// 0A-0F and 1A-1F, east in 2A-2F and 3A-3F, +12:45 in 32; 28-31 name a time precision instead of a zone.
enum class ZoneKind : std::uint8_t { kUnassigned, kOffset, kUserDefined, kPrecision };
// Minutes are positive east of UTC and negative west of it.
struct ZoneCode {
    ZoneKind mKind;
    std::int16_t mMinutes;
};
constexpr ZoneCode Z(std::int16_t inMinutes) noexcept { return {ZoneKind::kOffset, inMinutes}; }
constexpr ZoneCode kNone{ZoneKind::kUnassigned, 0};
constexpr ZoneCode kTP{ZoneKind::kPrecision, 0};
constexpr ZoneCode kUser{ZoneKind::kUserDefined, 0};
// The index is the zone code itself, so an entry must not move: 0x05 is -300 minutes, 0x2A is 690,
// and the precision codes are 0x28, 0x29, 0x30 and 0x31.
constexpr auto kZoneCodes = std::to_array<ZoneCode>({
    // 0x00
    Z(0), Z(-60), Z(-120), Z(-180), Z(-240), Z(-300), Z(-360), Z(-420),
    Z(-480), Z(-540), Z(-30), Z(-90), Z(-150), Z(-210), Z(-270), Z(-330),
    // 0x10
    Z(-600), Z(-660), Z(-720), Z(780), Z(720), Z(660), Z(600), Z(540),
    Z(480), Z(420), Z(-390), Z(-450), Z(-510), Z(-570), Z(-630), Z(-690),
    // 0x20
    Z(360), Z(300), Z(240), Z(180), Z(120), Z(60), kNone, kNone,
    kTP, kTP, Z(690), Z(630), Z(570), Z(510), Z(450), Z(390),
    // 0x30
    kTP, kTP, Z(765), kNone, kNone, kNone, kNone, kNone,
    kUser, kNone, Z(330), Z(270), Z(210), Z(150), Z(90), Z(30),
});
// 64 entries cover the six bits that GetUserBitsDate takes from the zone byte.
static_assert(kZoneCodes.size() == 64);
static_assert(kZoneCodes[kTimeZone_UserDefined].mKind == ZoneKind::kUserDefined);

// TimeZoneOffsetToCode returns the first match, so two codes with one offset would make the second
// unreachable and break the way back from offset to code.
consteval bool ZoneOffsetsAreUnique() {
    for (std::size_t i = 0; i < kZoneCodes.size(); ++i) {
        for (std::size_t j = i + 1; j < kZoneCodes.size(); ++j) {
            if (kZoneCodes[i].mKind == ZoneKind::kOffset && kZoneCodes[j].mKind == ZoneKind::kOffset &&
                kZoneCodes[i].mMinutes == kZoneCodes[j].mMinutes) {
                return false;
            }
        }
    }
    return true;
}
static_assert(ZoneOffsetsAreUnique());

// Decimal digits into nibbles: 25 becomes 0x25. The value must be below 100 to stay within a byte.
constexpr std::uint32_t Bcd2(std::uint32_t inValue) noexcept { return (inValue / 10) << 4 | inValue % 10; }

}  // namespace

// The views refer to string literals, so they stay valid without an owner.
std::string_view TimecodeBitsErrorText(TimecodeBitsError inError) noexcept {
    switch (inError) {
        case kTimecodeBitsError_None: return {};
        case kTimecodeBitsError_Field: return "a field beyond what the bits hold";
        case kTimecodeBitsError_Digit: return "a digit that is no BCD digit or beyond its field";
        case kTimecodeBitsError_SyncWord: return "no LTC sync word";
        case kTimecodeBitsError_Size: return "an LTC frame is 10 bytes";
        case kTimecodeBitsError_NoRate: return "no usable timecode rate";
        case kTimecodeBitsError_RateTooHigh: return "a rate the word cannot carry exactly";
        case kTimecodeBitsError_InvalidTime: return "an invalid time";
        case kTimecodeBitsError_FramesOutOfRange: return "frames at or above the labels a second";
        case kTimecodeBitsError_DroppedLabel: return "a drop-frame label that does not exist";
        case kTimecodeBitsError_NotThisMeaning: return "the binary group flags give the user bits another meaning";
        case kTimecodeBitsError_Year: return "a year the date form cannot hold";
        case kTimecodeBitsError_Month: return "not a month";
        case kTimecodeBitsError_Day: return "no such day in the month";
        case kTimecodeBitsError_TimeZone: return "not a time zone";
        case kTimecodeBitsError_Characters: return "more than four characters";
        case kTimecodeBitsError_SampleRate: return "a sample rate outside 8000 to 192000 Hz";
        case kTimecodeBitsError_Level: return "a level or rise time out of range";
        case kTimecodeBitsError_Buffer: return "a buffer too short for the word";
        case kTimecodeBitsError_ClockValue: return "a clock value out of range";
    }
    // Reached by a value that is none of the enumerators; its text is empty, like that of
    // kTimecodeBitsError_None.
    return {};
}

// ---------------------------------------------------------------------------------------------------
// Packing.

TimecodeBitsError PackLTCFrame(const TimecodeWord& inWord, TimecodeBitAssignment inAssignment,
                               LTCFrameBytes& outFrame) noexcept {
    // Checked before anything is written, so on an error outFrame keeps its content.
    if (!FitsTheBits(inWord)) return kTimecodeBitsError_Field;
    TimecodeWord word = inWord;
    // In LTC the polarity place serves the parity of the codeword, so a field mark of the caller
    // must not reach Compose.
    word.mFieldMark = false;
    std::uint64_t bits = Compose(word, inAssignment);
    // The bit is still clear here, so setting it adds exactly one 1 and makes the count over all
    // 80 bits even.
    if (!EvenOnes(bits)) bits |= std::uint64_t{1} << PlacesOf(inAssignment).mPolarity;
    // Data bit 0 becomes the least significant bit of byte 0, and the sync word follows low byte
    // first, as 0xFC and 0xBF.
    for (std::size_t i = 0; i < 8; ++i) outFrame[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    outFrame[8] = static_cast<std::uint8_t>(kSyncWord & 0xFF);
    outFrame[9] = static_cast<std::uint8_t>(kSyncWord >> 8);
    return kTimecodeBitsError_None;
}

TimecodeWordResult UnpackLTCFrame(std::span<const std::uint8_t> inFrame, TimecodeBitAssignment inAssignment) noexcept {
    TimecodeWordResult result;
    // The size comes first because the sync word test reads bytes 8 and 9.
    if (inFrame.size() != 10) {
        result.mError = kTimecodeBitsError_Size;
        return result;
    }
    if (inFrame[8] != (kSyncWord & 0xFF) || inFrame[9] != (kSyncWord >> 8)) {
        result.mError = kTimecodeBitsError_SyncWord;
        return result;
    }
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(inFrame[i]) << (8 * i);
    if (!Decompose(bits, inAssignment, result.mWord)) {
        result.mError = kTimecodeBitsError_Digit;
        return result;
    }
    // Decompose took the polarity bit for a field mark, which it is not in an LTC frame.
    result.mWord.mFieldMark = false;
    // A wrong parity is no error: the word is returned all the same and the caller decides what to
    // make of the flag.
    result.mPolarityCorrect = EvenOnes(bits);
    return result;
}

TimecodeBitsError PackTimecodeWord32(const TimecodeWord& inWord, TimecodeBitAssignment inAssignment,
                                     std::uint32_t& outWord) noexcept {
    if (!FitsTheBits(inWord)) return kTimecodeBitsError_Field;
    // The user bits are not part of this word; a caller that needs them must pass on mUserBits
    // separately. Unlike in PackLTCFrame, the field mark is kept at the polarity place.
    outWord = TimeBytes(Compose(inWord, inAssignment));
    return kTimecodeBitsError_None;
}

TimecodeWordResult UnpackTimecodeWord32(std::uint32_t inWord, std::uint32_t inUserBits,
                                        TimecodeBitAssignment inAssignment) noexcept {
    TimecodeWordResult result;
    if (!Decompose(FromTimeBytes(inWord, inUserBits), inAssignment, result.mWord)) {
        result.mError = kTimecodeBitsError_Digit;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------
// Frames and times.

TimecodeWordResult MakeTimecodeWord(std::int64_t inFrame, const TimecodeFormat& inFormat) noexcept {
    TimecodeWordResult result;
    result.mError = CheckFormat(inFormat);
    if (result.mError != kTimecodeBitsError_None) return result;
    const std::int64_t day = FramesPerDay(inFormat);
    // Frames wrap at 24 hours in both directions. The remainder of a negative frame is negative,
    // so a day is added: at 25 fps frame -1 becomes 2159999, the label 23:59:59:24.
    std::int64_t frame = inFrame % day;
    if (frame < 0) frame += day;
    const HMSF fields = TimeToHMSF(TickTime(frame * inFormat.mRate.GetTicksPerFrame()), inFormat);
    // Above 30 labels a second two successive frames share a frame number and the field mark tells
    // them apart: label 47 at 50 fps is frame 23 with the mark set. That keeps the number within
    // the two-bit tens digit.
    const bool pairs = inFormat.mNominalFps > 30;
    TimecodeWord& word = result.mWord;
    word.mHours = static_cast<std::uint8_t>(fields.mHours % 24);
    word.mMinutes = static_cast<std::uint8_t>(fields.mMinutes);
    word.mSeconds = static_cast<std::uint8_t>(fields.mSeconds);
    word.mFrames = static_cast<std::uint8_t>(pairs ? fields.mFrames / 2 : fields.mFrames);
    word.mFieldMark = pairs && fields.mFrames % 2 != 0;
    word.mDropFrame = inFormat.mDroppedLabels != 0;
    return result;
}

TimecodeWordResult MakeTimecodeWord(TickTime inTime, const TimecodeFormat& inFormat) noexcept {
    // Tested before the division, which would treat the marker value as an ordinary time.
    if (inTime == kTime_Invalid) {
        TimecodeWordResult result;
        result.mError = kTimecodeBitsError_InvalidTime;
        return result;
    }
    // The frame overload repeats the check and returns its error, so the frame passed is of no
    // account. The early return also keeps an unusable rate out of the division below.
    if (CheckFormat(inFormat) != kTimecodeBitsError_None) return MakeTimecodeWord(std::int64_t{0}, inFormat);
    // Rounded down, so a time just before zero lies in frame -1 and gets the last label of the
    // day.
    return MakeTimecodeWord(detail::DivFloor(inTime.GetTicks(), inFormat.mRate.GetTicksPerFrame()), inFormat);
}

TimecodeWordResult MakeTimecodeWord(TickTime inTime, FrameRate inRate, TimeDisplay inMode) noexcept {
    TimecodeFormat format;
    // A mode that has no timecode format ends here, before the time is looked at, so the missing
    // rate is reported even for an invalid time.
    if (!GetTimecodeFormatForTimeDisplay(ResolveTimeDisplay(inMode, inRate), format)) {
        TimecodeWordResult result;
        result.mError = kTimecodeBitsError_NoRate;
        return result;
    }
    return MakeTimecodeWord(inTime, format);
}

TimecodeFrameResult TimecodeWordToFrame(const TimecodeWord& inWord, const TimecodeFormat& inFormat) noexcept {
    TimecodeFrameResult result;
    result.mError = CheckFormat(inFormat);
    if (result.mError != kTimecodeBitsError_None) return result;
    // Frames are not tested here, since their limit depends on the rate and is applied to the
    // label below.
    if (inWord.mHours > 23 || inWord.mMinutes > 59 || inWord.mSeconds > 59) {
        result.mError = kTimecodeBitsError_Field;
        return result;
    }
    const bool pairs = inFormat.mNominalFps > 30;
    // Reverses the pairing of MakeTimecodeWord: frame 23 with the mark is label 47. At 30 labels a
    // second or fewer the field mark is ignored.
    const std::uint32_t label = pairs ? inWord.mFrames * 2u + (inWord.mFieldMark ? 1u : 0u) : inWord.mFrames;
    if (label >= inFormat.mNominalFps) {
        result.mError = kTimecodeBitsError_FramesOutOfRange;
        return result;
    }
    // Whether labels are dropped depends on the format, not on the word's mDropFrame. At 29.97
    // drop-frame 00:01:00;00 and 00:01:00;01 do not exist, while 00:10:00;00 does.
    if (inFormat.mDroppedLabels != 0 && inWord.mSeconds == 0 && inWord.mMinutes % 10 != 0 &&
        label < inFormat.mDroppedLabels) {
        result.mError = kTimecodeBitsError_DroppedLabel;
        return result;
    }
    const HMSF fields{inWord.mHours, inWord.mMinutes, inWord.mSeconds, label, false};
    result.mFrame = HMSFToTime(fields, inFormat).ToFrame64(inFormat.mRate);
    // Computed from the frame again, so that mTime is the exact start of mFrame.
    result.mTime = TickTime(result.mFrame * inFormat.mRate.GetTicksPerFrame());
    return result;
}

// ---------------------------------------------------------------------------------------------------
// User bits.

TimecodeBitsError SetUserBitsCharacters(TimecodeWord& ioWord, std::string_view inText) noexcept {
    if (inText.size() > 4) return kTimecodeBitsError_Characters;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < inText.size(); ++i) {
        // The first character takes the top byte, so "AB" gives 0x41420000 and unused places stay
        // zero. The cast through unsigned char keeps a negative char from setting the bits above
        // its byte.
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(inText[i])) << (24 - 8 * i);
    }
    ioWord.mUserBits = bits;
    // Replaces all three flags, so a BGF1 set before is lost, whereas SetUserBitsDate keeps it.
    ioWord.mBinaryGroupFlags = kBinaryGroupFlag0;
    return kTimecodeBitsError_None;
}

TimecodeBitsError GetUserBitsCharacters(const TimecodeWord& inWord, std::array<char, 4>& outText) noexcept {
    if (GetUserBitsMeaning(inWord) != kUserBits_Characters) return kTimecodeBitsError_NotThisMeaning;
    // Gives four bytes without a terminator; places that a shorter text left unused come back as
    // zero characters.
    for (std::size_t i = 0; i < 4; ++i) {
        outText[i] = static_cast<char>(static_cast<unsigned char>(inWord.mUserBits >> (24 - 8 * i)));
    }
    return kTimecodeBitsError_None;
}

bool TimeZoneCodeToOffset(std::uint8_t inCode, std::int32_t& outMinutes) noexcept {
    // The bound is tested before the table is read. User-defined and precision codes also return
    // false, although IsTimeZoneCodeAssigned accepts them.
    if (inCode >= kZoneCodes.size() || kZoneCodes[inCode].mKind != ZoneKind::kOffset) return false;
    outMinutes = kZoneCodes[inCode].mMinutes;
    return true;
}

bool TimeZoneOffsetToCode(std::int32_t inMinutes, std::uint8_t& outCode) noexcept {
    for (std::size_t code = 0; code < kZoneCodes.size(); ++code) {
        if (kZoneCodes[code].mKind == ZoneKind::kOffset && kZoneCodes[code].mMinutes == inMinutes) {
            outCode = static_cast<std::uint8_t>(code);
            return true;
        }
    }
    // An offset without a code, such as 345 minutes, leaves outCode untouched.
    return false;
}

bool IsTimeZoneCodeAssigned(std::uint8_t inCode) noexcept {
    return inCode < kZoneCodes.size() && kZoneCodes[inCode].mKind != ZoneKind::kUnassigned;
}

std::int64_t DateToModifiedJulian(std::int32_t inYear, std::uint32_t inMonth, std::uint32_t inDay) noexcept {
    // The month is clamped for the month formula, but the day is not checked against the month: 31
    // April gives the number of 1 May. SetUserBitsDate checks the date before it calls here.
    return DaysFromCivil(inYear, std::clamp<std::uint32_t>(inMonth, 1, 12), std::min<std::uint32_t>(inDay, 31)) +
           kMJDOfUnixEpoch;
}

void ModifiedJulianToDate(std::int64_t inMJD, std::int32_t& outYear, std::uint32_t& outMonth,
                          std::uint32_t& outDay) noexcept {
    // Clamped to the days of int32 years, so that every argument has a date.
    constexpr std::int64_t kLimit = std::int64_t{366} * 2147483647;
    std::int64_t year = 0;
    // The clamp comes before the subtraction, which could otherwise overflow for the lowest int64
    // values.
    CivilFromDays(std::clamp(inMJD, -kLimit, kLimit) - kMJDOfUnixEpoch, year, outMonth, outDay);
    // The day limit counts 366 days for each year, so it reaches a little beyond the int32 years
    // and the year needs its own clamp.
    outYear = static_cast<std::int32_t>(std::clamp<std::int64_t>(year, INT32_MIN, INT32_MAX));
}

TimecodeBitsError SetUserBitsDate(TimecodeWord& ioWord, const UserBitsDate& inDate) noexcept {
    // The month is tested before its length is looked up, so a bad month is reported as such and
    // not as a bad day. The word is not changed until all tests have passed.
    if (inDate.mMonth < 1 || inDate.mMonth > 12) return kTimecodeBitsError_Month;
    if (inDate.mDay < 1 || inDate.mDay > DaysInMonth(inDate.mYear, inDate.mMonth)) return kTimecodeBitsError_Day;
    if (!IsTimeZoneCodeAssigned(inDate.mTimeZoneCode)) return kTimecodeBitsError_TimeZone;
    std::uint32_t low = 0;  // groups 1 to 6
    std::uint32_t zone = inDate.mTimeZoneCode;
    if (inDate.mForm == kDateForm_ModifiedJulian) {
        const std::int64_t mjd = DateToModifiedJulian(inDate.mYear, inDate.mMonth, inDate.mDay);
        // Six groups hold six decimal digits.
        if (mjd < 0 || mjd > 999999) return kTimecodeBitsError_Year;
        auto digits = static_cast<std::uint32_t>(mjd);
        // The lowest digit goes to group 1: day 61399 becomes 0x061399.
        for (unsigned group = 0; group < 6; ++group, digits /= 10) low |= (digits % 10) << (4 * group);
        zone |= kDateFormBit;
    } else if (inDate.mForm == kDateForm_YearMonthDay) {
        // Two digits are stored, so the range is one hundred years: 69 to 99 stand for 1969 to
        // 1999 and 00 to 68 for 2000 to 2068. GetUserBitsDate splits at the same point.
        if (inDate.mYear < 1969 || inDate.mYear > 2068) return kTimecodeBitsError_Year;
        // 25 December 2026 becomes 0x261225.
        low = Bcd2(inDate.mDay) | Bcd2(inDate.mMonth) << 8 | Bcd2(static_cast<std::uint32_t>(inDate.mYear % 100)) << 16;
    } else {
        return kTimecodeBitsError_Year;
    }
    ioWord.mUserBits = low | zone << 24;
    // BGF2 without BGF0 marks the date; BGF1 is kept as the word had it.
    ioWord.mBinaryGroupFlags = static_cast<std::uint8_t>((ioWord.mBinaryGroupFlags & kBinaryGroupFlag1) | kBinaryGroupFlag2);
    return kTimecodeBitsError_None;
}

TimecodeBitsError GetUserBitsDate(const TimecodeWord& inWord, UserBitsDate& outDate) noexcept {
    if (GetUserBitsMeaning(inWord) != kUserBits_DateTimeZone) return kTimecodeBitsError_NotThisMeaning;
    const std::uint32_t bits = inWord.mUserBits;
    const auto zoneByte = static_cast<std::uint8_t>(bits >> 24);
    UserBitsDate date;
    date.mTimeZoneCode = static_cast<std::uint8_t>(zoneByte & 0x3F);
    // The top bit of the zone byte belongs to neither the code nor the form, and SetUserBitsDate
    // leaves it clear, so a set one is refused.
    if ((zoneByte & 0x80) != 0 || !IsTimeZoneCodeAssigned(date.mTimeZoneCode)) return kTimecodeBitsError_TimeZone;
    std::array<std::uint32_t, 6> digits{};
    for (unsigned group = 0; group < 6; ++group) {
        digits[group] = (bits >> (4 * group)) & 0xF;
        // Both forms store decimal digits, so the test is shared and comes before the form is
        // known.
        if (digits[group] > 9) return kTimecodeBitsError_Digit;
    }
    if ((zoneByte & kDateFormBit) != 0) {
        std::int64_t mjd = 0;
        // Runs from group 6 down to group 1; the decrement inside the condition lets the unsigned
        // counter end after 0.
        for (unsigned group = 6; group-- > 0;) mjd = mjd * 10 + digits[group];
        date.mForm = kDateForm_ModifiedJulian;
        // Any six-digit day number is a real date, so the month and day tests are needed for the
        // other form alone.
        ModifiedJulianToDate(mjd, date.mYear, date.mMonth, date.mDay);
    } else {
        date.mDay = digits[1] * 10 + digits[0];
        date.mMonth = digits[3] * 10 + digits[2];
        const std::uint32_t year = digits[5] * 10 + digits[4];
        date.mYear = static_cast<std::int32_t>(year < 69 ? 2000 + year : 1900 + year);
        if (date.mMonth < 1 || date.mMonth > 12) return kTimecodeBitsError_Month;
        if (date.mDay < 1 || date.mDay > DaysInMonth(date.mYear, date.mMonth)) return kTimecodeBitsError_Day;
    }
    // Assigned last, so a refused date leaves outDate as it was.
    outDate = date;
    return kTimecodeBitsError_None;
}

TimecodeBitsError GetUserBitsPageLine(const TimecodeWord& inWord, std::uint32_t& outBits) noexcept {
    if (GetUserBitsMeaning(inWord) != kUserBits_PageLine) return kTimecodeBitsError_NotThisMeaning;
    outBits = inWord.mUserBits;
    return kTimecodeBitsError_None;
}

// ---------------------------------------------------------------------------------------------------
// Time of day.

ClockTimecode TimecodeFromPTPTime(std::int64_t inTAISeconds, std::uint32_t inNanoseconds,
                                  const TimecodeFormat& inFormat, const ClockSettings& inClock) noexcept {
    ClockTimecode result;
    // A rate that is too high passes: frame and fields are still computed, and the error appears
    // in mWordError at the end.
    if (CheckFormat(inFormat) == kTimecodeBitsError_NoRate) {
        result.mError = kTimecodeBitsError_NoRate;
        return result;
    }
    constexpr std::int64_t kDay = 86400;
    // The jam must be a second within a day and both offsets less than a day in size; the
    // nanoseconds must be less than a full second.
    if (inNanoseconds >= 1000000000u || inClock.mJamSecondOfDay < 0 || inClock.mJamSecondOfDay >= kDay ||
        inClock.mUTCOffsetSeconds <= -kDay || inClock.mUTCOffsetSeconds >= kDay ||
        inClock.mTAIMinusUTC <= -kDay || inClock.mTAIMinusUTC >= kDay) {
        result.mError = kTimecodeBitsError_ClockValue;
        return result;
    }
    // Frame n starts at n × ticks per frame / kTicksPerSecond seconds; a second is 10^9 ns, so with
    // g = gcd(kTicksPerSecond, 10^9) a frame starts at n × tpf × (10^9 / g) / (kTicksPerSecond / g) ns.
    const std::int64_t tpf = inFormat.mRate.GetTicksPerFrame();
    constexpr std::int64_t kNs = 1000000000;
    // Dividing both by their gcd keeps the conversion in whole numbers, so no rounding error
    // builds up over the seconds since the epoch.
    constexpr std::int64_t g = std::gcd(kTicksPerSecond, kNs);
    const WideInt perFrame = static_cast<WideInt>(tpf) * (kNs / g);  // frame duration × kTicksPerSecond / g, in ns
    constexpr WideInt kScale = kTicksPerSecond / g;
    // frameAt gives the frame that holds an instant, firstFrameFrom the first one that starts at
    // or after it, which is a division rounded up. With frames of 40 ms, 50 ms gives frame 1 and
    // frame 2.
    const auto frameAt = [&](WideInt inNs) { return FloorDiv(inNs * kScale, perFrame); };
    const auto firstFrameFrom = [&](WideInt inNs) { return -FloorDiv(-inNs * kScale, perFrame); };

    const WideInt now = static_cast<WideInt>(inTAISeconds) * kNs + inNanoseconds;
    const WideInt frame = frameAt(now);
    // The jam of the local day that holds the instant's second, in TAI seconds.
    const WideInt offset = static_cast<WideInt>(inClock.mUTCOffsetSeconds) - inClock.mTAIMinusUTC;
    const WideInt local = FloorDiv(now, kNs) + offset;
    // The latest jam at or before the local second, taken back to TAI. With the jam at 02:00 and a
    // local time of 01:00, the floor gives the day before, so yesterday's jam counts.
    WideInt jam = FloorDiv(local - inClock.mJamSecondOfDay, kDay) * kDay + inClock.mJamSecondOfDay - offset;
    WideInt jamFrame = firstFrameFrom(jam * kNs);
    // A jam can fall inside a frame. Until the next frame starts, the running one still belongs to
    // the previous day, so its jam is used and the frame of the day is not negative.
    if (frame < jamFrame) jamFrame = firstFrameFrom((jam - kDay) * kNs);

    constexpr WideInt kMax = INT64_MAX;
    // Tested in 128 bits before the narrowing below, which could otherwise change the value.
    if (frame > kMax || frame < -kMax) {
        result.mError = kTimecodeBitsError_ClockValue;
        return result;
    }
    result.mFrame = static_cast<std::int64_t>(frame);
    result.mFrameOfDay = static_cast<std::int64_t>(frame - jamFrame);
    result.mFields = TimeToHMSF(TickTime(detail::WrapMul(result.mFrameOfDay, tpf)), inFormat);
    // A day by the clock can have more frames than labels: at 29.97 drop-frame about 2589410.6
    // against 2589408. The word then wraps to 00:00:00;00 shortly before the next jam, while
    // mFrameOfDay counts on.
    const TimecodeWordResult word = MakeTimecodeWord(result.mFrameOfDay, inFormat);
    result.mWordError = word.mError;
    if (word) {
        result.mWord = word.mWord;
        // Set after the word is copied, and alone, as no user bits are given here. A later
        // SetUserBitsDate keeps this flag.
        result.mWord.mBinaryGroupFlags = kBinaryGroupFlag1;
    }
    return result;
}

}  // namespace kivmediatypes
