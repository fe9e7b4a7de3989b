// kivmt smpte and kivmt ltc: timecode as bits. smpte packs a timecode into the 80-bit LTC frame and the
// 32-bit binary word with its user bits, and reads them back; ltc writes the LTC signal of a run of
// frames into a WAV file and reads the words of one.
#include "Commands.h"
#include "Wav.h"

#include <kivmediatypes/TimecodeBits.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kivmt {
namespace {

using namespace kivmediatypes;

// Turns a library error code into the UsageError the tool reports. Since it never returns, callers
// use their result right after the check, without an else branch.
[[noreturn]] void Refuse(TimecodeBitsError inError, const std::string& inWhat) {
    throw UsageError(inWhat + ": " + std::string(TimecodeBitsErrorText(inError)));
}

// The format of --rate and --mode: a timecode format, or a display mode with one (auto at the rate).
struct BitsFormat {
    TimecodeFormat format;
    std::string name;
};
// A mode that names a format brings its own rate, so --rate is not even read then: "--mode
// 5994drop" needs no rate. A display mode is resolved against --rate, or 29.97 by default, and
// must then correspond to a timecode format.
BitsFormat ParseBitsFormat(const Args& inArgs) {
    const TimecodeMode mode = ParseTimecodeMode(inArgs.Option("mode").value_or("auto"));
    if (mode.isFormat) return {mode.format, std::string(GetTimecodeFormatName(mode.format))};
    const FrameRate rate = ParseRate(inArgs.Option("rate").value_or("29.97"));
    const TimeDisplay shown = ResolveTimeDisplay(mode.display, rate);
    BitsFormat result;
    if (!GetTimecodeFormatForTimeDisplay(shown, result.format)) {
        throw UsageError("mode " + ModeText(shown) + " at " + RateText(rate) + " fps is no timecode format");
    }
    result.name = std::string(GetTimecodeFormatName(result.format));
    return result;
}

// Pads to eight digits behind "0x": 255 gives "0x000000FF". UserBitsText cuts the prefix off with
// substr(2), so it has to stay two characters long.
std::string Hex32(std::uint32_t inValue) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(inValue));
    return text;
}

// Separates the pairs with spaces, which ParseHexBytes skips, so the printed frame can be given
// back to smpte unpack as it stands.
std::string HexBytes(const LTCFrameBytes& inBytes) {
    std::string text;
    for (const std::uint8_t b : inBytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", unsigned{b});
        if (!text.empty()) text += ' ';
        text += pair;
    }
    return text;
}

// The digits of inText as bytes: pairs of hexadecimal digits, spaces and a leading 0x ignored.
std::vector<std::uint8_t> ParseHexBytes(std::string_view inText, std::string_view inWhat) {
    std::string digits;
    std::string_view text = inText;
    // The prefix is removed once, at the very start. An "x" further on is no hexadecimal digit and
    // is refused below.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    for (const char c : text) {
        if (c == ' ' || c == ':') continue;
        // The cast is needed because isxdigit is undefined for a negative char, which a non-ASCII
        // byte can be.
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) + " (hexadecimal digits)");
        }
        digits += c;
    }
    // Past this check there is at least one complete pair, so the result is never empty; ParseDate
    // relies on that when it takes element 0. Three digits such as "ABC" are refused, not padded.
    if (digits.empty() || digits.size() % 2 != 0) {
        throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) + " (whole bytes of hexadecimal digits)");
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Takes exactly four bytes, the first one most significant: "DEADBEEF" becomes 0xDEADBEEF. Shorter
// input is refused, so leading zeros have to be written out.
std::uint32_t ParseHex32(std::string_view inText, std::string_view inWhat) {
    const std::vector<std::uint8_t> bytes = ParseHexBytes(inText, inWhat);
    if (bytes.size() != 4) throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) + " (8 hexadecimal digits)");
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// Reads inCount decimal digits from inAt and checks the bounds itself. ioGood is cleared on
// failure but never set, so a caller can read several fields in a row and test it once.
std::uint32_t Digits(std::string_view inText, std::size_t inAt, std::size_t inCount, bool& ioGood) {
    std::uint32_t value = 0;
    for (std::size_t i = inAt; i < inAt + inCount; ++i) {
        if (i >= inText.size() || inText[i] < '0' || inText[i] > '9') {
            ioGood = false;
            return 0;
        }
        value = value * 10 + static_cast<std::uint32_t>(inText[i] - '0');
    }
    return value;
}

// date:YYYY-MM-DD[+HHMM|-HHMM|Z|@XX] or mjd:… (the Modified Julian form): @XX is a zone code in hex.
UserBitsDate ParseDate(std::string_view inText, UserBitsDateForm inForm, const std::string& inWhole) {
    const std::string usage = "'" + inWhole + "' is not a date: YYYY-MM-DD, then +HHMM, -HHMM, Z or @XX (a zone code)";
    // The length is tested first, so the two index reads stay within the text. Only the shape is
    // checked in this function: digits and dashes in their places, not whether the month or day
    // exists.
    bool good = inText.size() >= 10 && inText[4] == '-' && inText[7] == '-';
    UserBitsDate date;
    date.mForm = inForm;
    date.mYear = static_cast<std::int32_t>(Digits(inText, 0, 4, good));
    date.mMonth = Digits(inText, 5, 2, good);
    date.mDay = Digits(inText, 8, 2, good);
    if (!good) throw UsageError(usage);
    // At least ten characters are known to be present here, so substr cannot throw; an empty rest
    // means that no zone was given.
    const std::string_view zone = inText.substr(10);
    // A date without a zone and one with "Z" get the same code, 0.
    if (zone.empty() || zone == "Z") {
        date.mTimeZoneCode = 0;
    } else if (zone[0] == '@' && zone.size() == 3) {
        // ParseHexBytes either returns at least one byte or throws, so the first element exists.
        // Two characters after the "@" make at most one byte.
        date.mTimeZoneCode = ParseHexBytes(zone.substr(1), "a zone code")[0];
    } else if ((zone[0] == '+' || zone[0] == '-') && zone.size() == 5) {
        const std::uint32_t hours = Digits(zone, 1, 2, good), minutes = Digits(zone, 3, 2, good);
        if (!good || minutes > 59) throw UsageError(usage);
        // The offset is a signed count of minutes: "-0330" gives 3 * 60 + 30 = 210, passed on as
        // -210. Minutes above 59 were refused above; whether the hours are acceptable is decided
        // by whether the offset has a code.
        const auto offset = static_cast<std::int32_t>(hours * 60 + minutes);
        if (!TimeZoneOffsetToCode(zone[0] == '-' ? -offset : offset, date.mTimeZoneCode)) {
            Refuse(kTimecodeBitsError_TimeZone, "'" + inWhole + "'");
        }
    } else {
        throw UsageError(usage);
    }
    return date;
}

// --user-bits: date:…, mjd:…, chars:ABCD, hex:DEADBEEF or pageline:DEADBEEF.
void SetUserBits(TimecodeWord& ioWord, const std::string& inText) {
    // Splits at the first colon only, so "chars:A:B" keeps "A:B" as its value. Without a colon,
    // kind is the whole text and value is empty, and the first branch below throws before either
    // is used.
    const std::size_t colon = inText.find(':');
    const std::string kind = inText.substr(0, colon), value = colon == std::string::npos ? "" : inText.substr(colon + 1);
    // Stays at no error for hex: and pageline:, where bad input has already thrown in ParseHex32.
    // The date and character setters report through it, and the last line turns that into an
    // exception.
    TimecodeBitsError error = kTimecodeBitsError_None;
    if (colon == std::string::npos) {
        throw UsageError("'" + inText + "' is no user bits: date:YYYY-MM-DD+HHMM, mjd:YYYY-MM-DD+HHMM, chars:ABCD, "
                         "hex:DEADBEEF or pageline:DEADBEEF");
    } else if (kind == "date" || kind == "mjd") {
        error = SetUserBitsDate(ioWord, ParseDate(value, kind == "date" ? kDateForm_YearMonthDay : kDateForm_ModifiedJulian, inText));
    } else if (kind == "chars") {
        for (const char c : value) {
            // Refuses non-ASCII bytes whether char is signed or not: they are either negative, so
            // below 0x20, or above 0x7E. The length is not checked here but left to
            // SetUserBitsCharacters.
            if (c < 0x20 || c > 0x7E) throw UsageError("'" + inText + "': chars: takes up to four printable ASCII characters");
        }
        error = SetUserBitsCharacters(ioWord, value);
    } else if (kind == "hex") {
        SetUserBitsUnspecified(ioWord, ParseHex32(value, "user bits"));
    } else if (kind == "pageline") {
        SetUserBitsPageLine(ioWord, ParseHex32(value, "user bits"));
    } else {
        throw UsageError("'" + inText + "': user bits are date:, mjd:, chars:, hex: or pageline:");
    }
    if (error != kTimecodeBitsError_None) Refuse(error, "'" + inText + "'");
}

// The user bits in the syntax --user-bits takes ("chars:ABCD", "date:2026-12-25+0100"), or what they are.
std::string UserBitsText(const TimecodeWord& inWord) {
    char text[64];
    switch (GetUserBitsMeaning(inWord)) {
        case kUserBits_Characters: {
            std::array<char, 4> chars{};
            GetUserBitsCharacters(inWord, chars);
            // Only the nulls at the end are cut, so "AB" followed by two nulls prints as chars:AB.
            // A null between characters stays and is escaped below.
            std::size_t end = 4;
            while (end > 0 && chars[end - 1] == '\0') --end;
            std::string out = "chars:";
            for (std::size_t i = 0; i < end; ++i) {
                // As unsigned char, a byte above 0x7F formats as two digits; a negative char would
                // be sign-extended to eight.
                const auto c = static_cast<unsigned char>(chars[i]);
                // The backslash is escaped too, as \x5c, so that one in the output can only be the
                // start of an escape.
                if (c >= 0x20 && c <= 0x7E && c != '\\') {
                    out += static_cast<char>(c);
                } else {
                    std::snprintf(text, sizeof text, "\\x%02x", unsigned{c});
                    out += text;
                }
            }
            return out;
        }
        case kUserBits_DateTimeZone: {
            UserBitsDate date;
            const TimecodeBitsError error = GetUserBitsDate(inWord, date);
            // A date that cannot be read is described in the text rather than thrown, so ltc
            // decode goes on to the words after it.
            if (error != kTimecodeBitsError_None) return "date? (" + std::string(TimecodeBitsErrorText(error)) + ")";
            std::int32_t minutes = 0;
            std::string zone;
            if (TimeZoneCodeToOffset(date.mTimeZoneCode, minutes)) {
                // The sign is taken off before dividing. For -210 the fields are '-', 3 and 30,
                // printed as "-0330"; dividing the negative number would put a sign into the hours
                // and the minutes as well.
                const std::int32_t a = minutes < 0 ? -minutes : minutes;
                std::snprintf(text, sizeof text, "%c%02d%02d", minutes < 0 ? '-' : '+', static_cast<int>(a / 60), static_cast<int>(a % 60));
            } else {
                // A code with no known offset is still shown, in the @XX form that ParseDate
                // accepts.
                std::snprintf(text, sizeof text, "@%02X", unsigned{date.mTimeZoneCode});
            }
            // Copies the zone out because the next snprintf writes the date into the same buffer.
            zone = text;
            std::snprintf(text, sizeof text, "%s:%04d-%02u-%02u", date.mForm == kDateForm_ModifiedJulian ? "mjd" : "date",
                          static_cast<int>(date.mYear), static_cast<unsigned>(date.mMonth), static_cast<unsigned>(date.mDay));
            return text + zone;
        }
        case kUserBits_PageLine: return "pageline:" + Hex32(inWord.mUserBits).substr(2);
        // This kind is for display only: SetUserBits has no "reserved:" and would refuse it as
        // input.
        case kUserBits_Reserved: return "reserved:" + Hex32(inWord.mUserBits).substr(2);
        case kUserBits_Unspecified: break;
    }
    // Reached for unspecified bits, and also for a meaning that has no case above, so the raw bits
    // are shown in either event.
    return "hex:" + Hex32(inWord.mUserBits).substr(2);
}

// The fields of a word as carried, as the drop-frame modes write them when its flag is set (01;00;00;00).
std::string FieldsText(const TimecodeWord& inWord) {
    // Needs no format and converts nothing: the fields are printed as stored. At rates where the
    // word holds frame pairs, this can therefore differ from the timecode made from a frame
    // number.
    char text[24];
    const char s = inWord.mDropFrame ? ';' : ':';
    std::snprintf(text, sizeof text, "%02u%c%02u%c%02u%c%02u", unsigned{inWord.mHours}, s, unsigned{inWord.mMinutes}, s,
                  unsigned{inWord.mSeconds}, s, unsigned{inWord.mFrames});
    return text;
}

// Packs the same word in both forms, so smpte pack and unpack end in the same fields, whichever
// form was read. The assignment must be the one that belongs to the format, since both packers
// place their bits by it.
void AddWord(Record& ioRecord, const TimecodeWord& inWord, TimecodeBitAssignment inAssignment) {
    LTCFrameBytes ltc{};
    std::uint32_t word32 = 0;
    PackLTCFrame(inWord, inAssignment, ltc);
    PackTimecodeWord32(inWord, inAssignment, word32);
    ioRecord.Text("assignment", inAssignment == kTimecodeBits_625 ? "625" : "525")
        .Text("ltc", HexBytes(ltc))
        .Text("word32", Hex32(word32))
        .Text("user-bits", Hex32(inWord.mUserBits))
        .Text("meaning", UserBitsText(inWord))
        .Bool("drop-frame", inWord.mDropFrame)
        .Bool("color-frame", inWord.mColorFrame)
        .Bool("field-mark", inWord.mFieldMark)
        .Bool("clock", IsClockTimecode(inWord));
}

// The strictly parsed frame of a timecode text in a format.
std::int64_t ParseFrame(const std::string& inText, const BitsFormat& inFormat) {
    const TimecodeParseResult parsed = ParseTimecode(std::string_view(inText), inFormat.format, 0);
    if (!parsed) {
        // An error of zero length, such as one at the end of the text, is marked as one character
        // wide so that there is something to point at.
        throw PointedError(TimecodeErrorMessageUTF8(parsed), PointAt(inText, parsed.mOffset, parsed.mLength > 0 ? parsed.mLength : 1));
    }
    return parsed.mFrame;
}

// Builds the word in a fixed order: timecode from the frame, then user bits, then flags.
// RunLtcEncode calls it for each frame, so --user-bits is parsed again each time and comes out the
// same in every word.
TimecodeWord WordOf(const Args& inArgs, std::int64_t inFrame, const BitsFormat& inFormat) {
    const TimecodeWordResult made = MakeTimecodeWord(inFrame, inFormat.format);
    if (!made) Refuse(made.mError, "format " + inFormat.name);
    TimecodeWord word = made.mWord;
    if (const auto bits = inArgs.Option("user-bits")) SetUserBits(word, *bits);
    word.mColorFrame = inArgs.Flag("color-frame");
    // Has to follow SetUserBits, because the test reads the meaning which that call may just have
    // changed. Before it, characters combined with the clock flag would go unnoticed.
    if (inArgs.Flag("clock")) {
        if (GetUserBitsMeaning(word) == kUserBits_Characters) throw UsageError("characters with the clock flag are reserved: drop --clock");
        // The flag is added to those already there, which also carry the kind of user bits; a
        // plain assignment would lose that.
        word.mBinaryGroupFlags = static_cast<std::uint8_t>(word.mBinaryGroupFlags | kBinaryGroupFlag1);
    }
    return word;
}

// The text becomes a frame number, the frame a word, and the word a record. "timecode" is
// formatted anew from the frame, so it shows how the input was understood even where "input" is
// spelled differently.
int RunSmptePack(const Args& inArgs) {
    // The action word counts as the first positional argument, which is why two are expected and
    // the timecode is element 1.
    inArgs.ExpectPositional(2, 2, "one timecode, e.g. kivmt smpte pack --rate 29.97 --mode drop '01:00:00;00'");
    const BitsFormat format = ParseBitsFormat(inArgs);
    const std::string& text = inArgs.Positional()[1];
    const std::int64_t frame = ParseFrame(text, format);
    const TimecodeWord word = WordOf(inArgs, frame, format);
    Record record;
    record.Text("input", text).Text("timecode", FrameToTimecodeUTF8(frame, format.format, 0)).Text("format", format.name)
        .Number("frame", frame);
    AddWord(record, word, GetTimecodeBitAssignment(format.format));
    Emit(inArgs, record);
    return 0;
}

// The number of bytes decides how the input is read: 10 are an LTC frame, 4 or 8 a 32-bit word
// without or with its user bits.
int RunSmpteUnpack(const Args& inArgs) {
    inArgs.ExpectPositional(2, 2, "the bytes of an LTC frame (20 hex digits) or a 32-bit word (8, or 16 with its user bits)");
    // Without either option the default format still picks the bit assignment, but it is not used
    // to name a frame: the timecode is then printed from the raw fields, and "format" and "frame"
    // are left out.
    const bool formatGiven = inArgs.Option("rate") || inArgs.Option("mode");
    const BitsFormat format = ParseBitsFormat(inArgs);
    const TimecodeBitAssignment assignment = GetTimecodeBitAssignment(format.format);
    const std::string& text = inArgs.Positional()[1];
    const std::vector<std::uint8_t> bytes = ParseHexBytes(text, "an LTC frame or a 32-bit word");
    TimecodeWordResult read;
    if (bytes.size() == 10) {
        read = UnpackLTCFrame(bytes, assignment);
    } else if (bytes.size() == 4 || bytes.size() == 8) {
        // Reads four bytes from index i, most significant first. at(4) needs eight bytes, so it is
        // called only when they are there; for a four-byte word the user bits are taken as 0.
        const auto at = [&](std::size_t i) {
            return static_cast<std::uint32_t>(bytes[i]) << 24 | static_cast<std::uint32_t>(bytes[i + 1]) << 16 |
                   static_cast<std::uint32_t>(bytes[i + 2]) << 8 | bytes[i + 3];
        };
        read = UnpackTimecodeWord32(at(0), bytes.size() == 8 ? at(4) : 0, assignment);
    } else {
        throw UsageError("'" + text + "' holds " + std::to_string(bytes.size()) +
                         " bytes: an LTC frame is 10, a 32-bit word 4 (8 with its user bits)");
    }
    if (!read) Refuse(read.mError, "'" + text + "'");
    Record record;
    record.Text("input", text);
    const TimecodeFrameResult frame = TimecodeWordToFrame(read.mWord, format.format);
    // A word that names no frame of the format is an error only when the user asked for that
    // format. Past this line, formatGiven means that frame.mFrame is valid, which the lines below
    // depend on.
    if (formatGiven && !frame) Refuse(frame.mError, "'" + text + "' in format " + format.name);
    record.Text("timecode", frame && formatGiven ? FrameToTimecodeUTF8(frame.mFrame, format.format, 0) : FieldsText(read.mWord));
    if (formatGiven) record.Text("format", format.name).Number("frame", frame.mFrame);
    AddWord(record, read.mWord, assignment);
    // Reported only for an LTC frame, since only UnpackLTCFrame reads the polarity from the input.
    if (bytes.size() == 10) record.Bool("polarity-correct", read.mPolarityCorrect);
    Emit(inArgs, record);
    return 0;
}

// --duration: decimal seconds ("10s") or frames ("250f").
std::int64_t ParseDurationFrames(const std::string& inText, const TimecodeFormat& inFormat) {
    const std::string usage = "'" + inText + "' is not a duration: seconds (10s, 1.5s) or frames (250f), up to 24 hours";
    // One character for the number and one for the unit is the least possible; this also keeps
    // back() and the substr above the unit valid for what follows.
    if (inText.size() < 2) throw UsageError(usage);
    const std::string number = inText.substr(0, inText.size() - 1);
    const double day = 86400.0;
    if (inText.back() == 'f') {
        const std::int64_t frames = ParseInt64(number, "a frame count");
        // The frames in 24 hours, computed from ticks: 2160000 at 25 fps, about 2589410.59 at
        // 29.97. The extra 1 in the next line lets the begun last frame count, so 2589411 is
        // accepted at 29.97.
        const double perDay = day * static_cast<double>(kTicksPerSecond) / static_cast<double>(inFormat.mRate.GetTicksPerFrame());
        if (frames < 1 || static_cast<double>(frames) > perDay + 1) throw UsageError(usage);
        return frames;
    }
    const auto seconds = ReadDouble(number);
    // Written as !(x > 0) so that NaN is refused along with zero and negative numbers.
    if (inText.back() != 's' || !seconds || !(*seconds > 0) || *seconds > day) throw UsageError(usage);
    const double frames = *seconds * static_cast<double>(kTicksPerSecond) / static_cast<double>(inFormat.mRate.GetTicksPerFrame());
    // A begun frame counts as a whole one: 1.5s at 25 fps is 37.5 frames and gives 38. The small
    // subtraction keeps a product that rounding has left just above a whole number from adding a
    // frame.
    return static_cast<std::int64_t>(std::ceil(frames - 1e-9));
}

// Lower-cases the text first, so "S24" works too, and the error message shows the lower-cased
// form.
WavEncoding ParseSampleFormat(const Args& inArgs) {
    const std::string text = Lower(inArgs.Option("sample-format").value_or("s16"));
    if (text == "s16") return WavEncoding::kPCM16;
    if (text == "s24") return WavEncoding::kPCM24;
    if (text == "s32") return WavEncoding::kPCM32;
    if (text == "f32") return WavEncoding::kFloat32;
    throw UsageError("'" + text + "' is no sample format: s16, s24, s32 or f32");
}

void RefuseBatch(const Args& inArgs) {
    if (inArgs.Batch()) throw UsageError("kivmt ltc takes its file on the command line, not from standard input");
}

// The options are read and the encoder and first word checked before the writer is constructed, so
// a mistake in them is reported without touching the path. Keep new option checks above that
// point.
int RunLtcEncode(const Args& inArgs) {
    RefuseBatch(inArgs);
    inArgs.ExpectPositional(2, 2, "the WAV file to write, e.g. kivmt ltc encode --rate 25 --duration 10s ltc.wav");
    const BitsFormat format = ParseBitsFormat(inArgs);
    const std::string start = inArgs.Option("start").value_or("00:00:00:00");
    const std::int64_t first = ParseFrame(start, format);
    const std::int64_t count = ParseDurationFrames(inArgs.Option("duration").value_or("10s"), format.format);
    const std::int64_t sampleRate = ParseInt64(inArgs.Option("sample-rate").value_or("48000"), "a sample rate");
    LTCAudioSettings settings;
    settings.mFormat = format.format;
    // A rate that does not fit 32 bits is passed as 0 instead of being cut down: 4295015296 would
    // otherwise wrap to a plausible 48000. The message below prints the number as it was given.
    settings.mSampleRate = sampleRate >= 0 && sampleRate <= 0xFFFFFFFF ? static_cast<std::uint32_t>(sampleRate) : 0;
    if (const auto level = inArgs.Option("level")) settings.mLevel = ParseDouble(*level, "a level");
    LTCEncoder encoder(settings);
    // The encoder reports bad settings through GetError, not by throwing, so this has to be tested
    // before its buffer size is used.
    if (encoder.GetError() != kTimecodeBitsError_None) {
        Refuse(encoder.GetError(), "format " + format.name + " at " + std::to_string(sampleRate) + " Hz");
    }
    // Every word is checked before the file is created.
    TimecodeWord word = WordOf(inArgs, first, format);
    const WavEncoding encoding = ParseSampleFormat(inArgs);
    const std::string& path = inArgs.Positional()[1];
    WavWriter file(path, settings.mSampleRate, encoding);
    // Sized for the longest word and used again for each one. It is allocated for every encoding
    // because the other two vectors take their size from it, while they stay empty unless their
    // encoding is chosen.
    std::vector<std::int16_t> s16(encoder.GetMaxSamplesPerWord());
    // Serves both 24-bit and 32-bit PCM: the encoder fills the same 32-bit integers, and the
    // writer, which knows the encoding, stores them.
    std::vector<std::int32_t> s24(encoding == WavEncoding::kPCM24 || encoding == WavEncoding::kPCM32 ? s16.size() : 0);
    std::vector<float> f32(encoding == WavEncoding::kFloat32 ? s16.size() : 0);
    std::uint64_t samples = 0;
    TimecodeWord last = word;
    for (std::int64_t n = 0; n < count; ++n) {
        // The first word was already made above, before the file, so it is not built a second
        // time.
        if (n != 0) word = WordOf(inArgs, first + n, format);
        std::size_t written = 0;
        if (encoding == WavEncoding::kPCM16) {
            // Only the samples reported as written may go to the file, not the whole buffer. The
            // count can change from word to word: at 48000 Hz a 29.97 fps frame lasts 1601.6
            // samples.
            written = encoder.EncodeWord(word, s16);
            file.Write(s16.data(), written);
        } else if (encoding == WavEncoding::kFloat32) {
            written = encoder.EncodeWord(word, f32);
            file.Write(f32.data(), written);
        } else {
            written = encoder.EncodeWord(word, s24);
            file.Write(s24.data(), written);
        }
        samples += written;
        last = word;
    }
    // Comes before the record, so the summary is printed only once the file has been finished
    // without an exception.
    file.Finish();
    Record record;
    record.Text("file", path).Text("format", format.name).Number("sample-rate", std::int64_t{settings.mSampleRate})
        .Text("sample-format", WavEncodingText(encoding)).Number("words", count)
        .Number("samples", static_cast<std::int64_t>(samples))
        .Text("first", FrameToTimecodeUTF8(first, format.format, 0))
        .Text("last", FieldsText(last))
        .Text("meaning", UserBitsText(last));
    Emit(inArgs, record);
    return 0;
}

// Writes each word as soon as it is decoded, one record per word, so the words found so far are
// already printed if a later read fails.
void EmitDecoded(const Args& inArgs, const LTCDecodedWord& inWord) {
    Record record;
    // The flags start with "df" or "-", so the later ones can each bring their own comma: "-,cf"
    // or "df,clock,polarity". "polarity" marks a wrong bit; a correct one is not mentioned.
    record.Number("sample", inWord.mStartSample)
        .Text("timecode", FieldsText(inWord.mWord))
        .Text("direction", inWord.mReverse ? "reverse" : "forward")
        .Text("flags", std::string(inWord.mWord.mDropFrame ? "df" : "-") + (inWord.mWord.mColorFrame ? ",cf" : "") +
                           (IsClockTimecode(inWord.mWord) ? ",clock" : "") + (inWord.mPolarityCorrect ? "" : ",polarity"))
        .Text("user-bits", Hex32(inWord.mWord.mUserBits))
        .Text("meaning", UserBitsText(inWord.mWord));
    std::cout << (inArgs.Json() ? record.Format(true) : record.Line());
}

// Reads the file block by block, feeds one channel to the decoder, prints what it finds, and
// finally flushes it. Returns 0 if at least one word was printed and 1 if there was none.
int RunLtcDecode(const Args& inArgs) {
    RefuseBatch(inArgs);
    inArgs.ExpectPositional(2, 2, "the WAV file to read, e.g. kivmt ltc decode ltc.wav");
    const BitsFormat format = ParseBitsFormat(inArgs);
    const std::string& path = inArgs.Positional()[1];
    WavReader file(path);
    const std::int64_t channel = ParseInt64(inArgs.Option("channel").value_or("1"), "a channel number");
    // Channels are counted from 1 for the user and from 0 for the reader. The range check comes
    // before the subtraction and the cast, so the index is always one the file has.
    if (channel < 1 || channel > std::int64_t{file.Channels()}) {
        throw UsageError("--channel " + std::to_string(channel) + ": '" + path + "' has channels 1 to " + std::to_string(file.Channels()));
    }
    const auto index = static_cast<std::uint32_t>(channel - 1);
    LTCAudioSettings settings;
    settings.mFormat = format.format;
    settings.mSampleRate = file.SampleRate();
    LTCDecoder decoder(settings);
    if (decoder.GetError() != kTimecodeBitsError_None) {
        Refuse(decoder.GetError(), "'" + path + "' (" + std::to_string(file.SampleRate()) + " Hz) in format " + format.name);
    }
    // Room for 16 words per call. Decode and Flush write into it from the start each time, so its
    // words must be printed before the next call.
    std::array<LTCDecodedWord, 16> found{};
    std::uint64_t words = 0;
    // Generic because the three sample types come as different spans. The span is taken by value,
    // so moving it forward leaves the caller's buffer alone.
    const auto feed = [&](auto inSamples) {
        while (!inSamples.empty()) {
            const LTCDecodeProgress progress = decoder.Decode(inSamples, found);
            for (std::size_t i = 0; i < progress.mWords; ++i) EmitDecoded(inArgs, found[i]);
            words += progress.mWords;
            // Stops when a call has neither consumed a sample nor delivered a word; without this
            // the loop would repeat the same call forever.
            if (progress.mSamples == 0 && progress.mWords == 0) break;
            // Moves past what was consumed. A call may use only part of the samples, for instance
            // when the word array is full, and the rest is offered again.
            inSamples = inSamples.subspan(progress.mSamples);
        }
    };
    // Counted in frames, not bytes. The decoder lives outside the loop and keeps its state between
    // blocks, so the block size is a matter of memory and not of where words may lie.
    constexpr std::size_t kBlock = 65536;
    std::vector<std::int16_t> s16;
    std::vector<std::int32_t> s24;
    std::vector<float> f32;
    for (;;) {
        std::size_t frames = 0;
        if (file.Encoding() == WavEncoding::kPCM16) {
            frames = file.ReadInt16(index, kBlock, s16);
            feed(std::span<const std::int16_t>(s16.data(), frames));
        } else if (file.Encoding() == WavEncoding::kFloat32) {
            frames = file.ReadFloat(index, kBlock, f32);
            feed(std::span<const float>(f32.data(), frames));
        } else {
            // Takes 32-bit PCM as well as 24-bit: whatever is neither 16-bit nor float is read as
            // integers of this one type.
            frames = file.ReadInt24(index, kBlock, s24);
            feed(std::span<const std::int32_t>(s24.data(), frames));
        }
        // Zero frames mark the end of the data. Testing after the feed does no harm, since an
        // empty span makes feed return at once.
        if (frames == 0) break;
    }
    for (;;) {
        const LTCDecodeProgress progress = decoder.Flush(found);
        for (std::size_t i = 0; i < progress.mWords; ++i) EmitDecoded(inArgs, found[i]);
        words += progress.mWords;
        // A partly filled array means that nothing more is waiting. With exactly 16 words there
        // may be others, so Flush is called again.
        if (progress.mWords < found.size()) break;
    }
    // An ordinary result rather than a usage error: the arguments were fine, so the message goes
    // to standard error and the exit status is 1.
    if (words == 0) {
        std::cout.flush();
        std::cerr << "kivmt ltc: " << PrintableMessage("no LTC words in '" + path + "'") << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

// A missing action becomes an empty string and ends in the same error as an unknown one.
int RunSmpte(const Args& inArgs) {
    const std::string action = inArgs.Positional().empty() ? "" : inArgs.Positional()[0];
    if (action == "pack") return RunSmptePack(inArgs);
    if (action == "unpack") return RunSmpteUnpack(inArgs);
    throw UsageError("kivmt smpte pack <timecode> or kivmt smpte unpack <hex>, not '" + action + "'");
}

// Only picks the action; each one refuses batch input and checks its own number of arguments.
int RunLtc(const Args& inArgs) {
    const std::string action = inArgs.Positional().empty() ? "" : inArgs.Positional()[0];
    if (action == "encode") return RunLtcEncode(inArgs);
    if (action == "decode") return RunLtcDecode(inArgs);
    throw UsageError("kivmt ltc encode <file.wav> or kivmt ltc decode <file.wav>, not '" + action + "'");
}

// The string is static, so the returned pointer stays valid after the call. The defaults quoted in
// it are set in ParseBitsFormat and have to be changed together with it.
const char* SmpteUsage() {
    static const std::string usage =
        "usage: kivmt smpte pack <timecode> [--rate R] [--mode M] [--user-bits U] [--color-frame] [--clock] [--json]\n"
        "       kivmt smpte unpack <hex> [--rate R] [--mode M] [--json]\n"
        "  pack: the SMPTE timecode word of a timecode (read strictly), as the 10 bytes of its LTC frame in\n"
        "  transmission order and as the 32-bit binary word of MXF, SDI and SEI with its user bits. Above 30\n"
        "  labels a second the word holds frame pairs; above 60 it is refused.\n"
        "  unpack: reads 20 hexadecimal digits as an LTC frame, 8 as a 32-bit word, 16 as a 32-bit word\n"
        "  and its user bits (spaces ignored); with --rate or --mode, also the frame the word names.\n"
        "  --rate, --mode   as for kivmt timecode (default 29.97, auto); 25 and 50 fps use the 625-line\n"
        "                   bit assignment, every other rate the 525-line one\n"
        "  --user-bits      date:YYYY-MM-DD[+HHMM|-HHMM|Z|@XX] (BCD date and time zone; @XX a zone code),\n"
        "                   mjd:YYYY-MM-DD[...] (the Modified Julian form), chars:ABCD (up to four ASCII\n"
        "                   characters), hex:DEADBEEF (unspecified) or pageline:DEADBEEF\n"
        "  --color-frame    set the colour-frame flag\n"
        "  --clock          set the clock flag (the timecode follows the time of day)\n"
        "examples:\n"
        "  kivmt smpte pack --rate 29.97 --mode drop '01:00:00;00' --user-bits chars:ABCD\n"
        "  kivmt smpte pack --rate 25 10:11:12:13 --user-bits date:2026-12-25+0100 --clock --json\n"
        "  kivmt smpte pack --mode 5994drop '00:01:00;05'\n"
        "  kivmt smpte unpack '40 44 30 48 20 48 11 40 FC BF'\n"
        "  kivmt smpte unpack 0x40008001 --mode drop\n"
        "  printf '00:00:00:00\\n23:59:59:24\\n' | kivmt smpte pack --rate 25 -\n";
    return usage.c_str();
}

// The defaults named here, 10s, 48000, s16 and channel 1, are literals in RunLtcEncode,
// ParseSampleFormat and RunLtcDecode; the text does not follow them by itself.
const char* LtcUsage() {
    static const std::string usage =
        "usage: kivmt ltc encode <file.wav> [--rate R] [--mode M] [--start T] [--duration D] [--sample-rate N]\n"
        "                        [--sample-format F] [--level L] [--user-bits U] [--color-frame] [--clock] [--json]\n"
        "       kivmt ltc decode <file.wav> [--rate R] [--mode M] [--channel N] [--json]\n"
        "  encode: writes the LTC signal of consecutive frames from --start (default 00:00:00:00) for\n"
        "  --duration (seconds 10s, 1.5s or frames 250f; default 10s) into a mono WAV file, and prints what\n"
        "  it wrote. Formats up to 30 labels a second; sample rates 8000 to 192000 Hz (default 48000).\n"
        "  decode: prints every LTC word of one channel of a WAV file (16-, 24-, 32-bit PCM or 32-bit\n"
        "  float), one line each: the sample at which it starts, the timecode, the direction, the flags\n"
        "  (df drop-frame, cf colour frame, clock, polarity when its polarity bit is wrong), the user bits\n"
        "  and their meaning. Exit status 1 when the file holds no LTC. Only the file named is read.\n"
        "  --rate, --mode     the timecode format, as for kivmt smpte (the decoder follows any speed)\n"
        "  --sample-format    s16 (the default), s24, s32 or f32\n"
        "  --level            the peak level, 0 < L <= 1 (default 0.5)\n"
        "  --user-bits        as for kivmt smpte pack, the same in every word\n"
        "  --channel          the channel to read, 1 (the default) to the file's channels\n"
        "examples:\n"
        "  kivmt ltc encode --rate 25 --start 10:00:00:00 --duration 2f --user-bits chars:TAKE ltc.wav\n"
        "  kivmt ltc decode --rate 25 ltc.wav\n"
        "  kivmt ltc encode --rate 29.97 --mode drop --start '00:00:59;29' --duration 2f --sample-format f32 ltc.wav\n"
        "  kivmt ltc decode ltc.wav --json\n";
    return usage.c_str();
}

}  // namespace kivmt
