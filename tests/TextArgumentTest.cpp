// Text arguments: one parameter per code unit for every text function, built from whatever the caller
// holds, and the one overload that each call form picks.
#include <kivmediatypes/TextArgument.h>

#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

using namespace kivmediatypes;

namespace {

// A traits type of its own: the argument takes the text of any traits that share the code unit.
struct OtherTraits : std::char_traits<char16_t> {};

// The NUL may be followed by a colon but not by a digit from 0 to 7, since an octal escape would
// swallow that digit. The units are five for 01:00, one NUL and six for :00:00. Passed with the
// length 12 the text runs past the NUL; passed as a pointer it ends after five units.
constexpr char16_t kWithNul[] = u"01:00\0:00:00";  // 12 units and the terminator

// A host's string classes that convert to a view or to a zero-terminated pointer.
struct HostView {
    std::string_view text;
    // Implicit, so a HostView can stand directly in a call such as ParseFrameRate with no cast at
    // the call site.
    operator std::string_view() const noexcept { return text; }
};
// The pointer may be null, and the conversion hands it on unchanged, so the empty-text rule has to
// hold behind a host's conversion too.
struct HostPointer {
    const char16_t* text;
    operator const char16_t*() const noexcept { return text; }
};

// Which text types each text function takes, without an ambiguity.
template <typename T>
concept ModeText = requires(T t) {
    // A call that is ambiguous or has no match makes the concept false instead of stopping the
    // build, which is what lets the tests below assert both acceptance and refusal. All the calls
    // must compile for the concept to hold.
    TimecodeToTime(t, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0);
    TimecodeToRatioTime(t, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0);
    ParseTimecode(t, kFrameRate_VideoPAL, kTimeDisplay_25Timecode);
};
// The overloads that take a timecode format instead of a rate and a display mode are a separate
// set, so they are probed separately.
template <typename T>
concept FormatText = requires(T t) {
    TimecodeToTime(t, kTimecodeFormat_25, 0);
    ParseTimecode(t, kTimecodeFormat_25);
};
template <typename T>
concept RateText = requires(T t) {
    ParseFrameRate(t);
    ParseSeconds(t);
};
// Holds only if every probed function takes T, so one missing or ambiguous overload fails the
// assertion for that type.
template <typename T>
concept AnyText = ModeText<T> && FormatText<T> && RateText<T>;

}  // namespace

TEST(TextArgument, IsAViewOfWhatTheCallerHolds) {
    // Trivially copyable and no larger than a string view: the argument can be passed by value and
    // has no destructor work, so the caller's characters must outlive it.
    static_assert(std::is_trivially_copyable_v<Text8Argument> && std::is_trivially_copyable_v<Text16Argument>);
    static_assert(sizeof(Text8Argument) == sizeof(std::string_view));
    static_assert(Text16Argument(u"01:00").size() == 5);
    // Evaluated at compile time, so the null check must come before any read through the pointer;
    // reading a null pointer would not be a constant expression.
    static_assert(Text8Argument(static_cast<const char*>(nullptr)).empty() && Text8Argument().empty());
    static_assert(Text16Argument(kWithNul, 12).GetView() == std::u16string_view(kWithNul, 12));
    static_assert(Text16Argument(kWithNul).size() == 5);  // a pointer ends at its first NUL
    static_assert(Text8Argument(std::string_view("25 fps")).GetView() == "25 fps");
    static_assert(std::is_nothrow_constructible_v<Text16Argument, const kivcore::UTF16String&>);

    // A string with other traits does not convert to std::u16string_view, so it only gets through
    // if the argument accepts the traits type itself.
    const std::basic_string<char16_t, OtherTraits> other(u"29.97");
    const kivcore::UTF16String host(u"29.97");  // an allocator of the host's
    // The arguments point into other and host, which live past the loop. The temporary view in the
    // third one may die early, because the characters belong to other.
    for (const Text16Argument text : {Text16Argument(other), Text16Argument(host),
                                      Text16Argument(std::basic_string_view<char16_t, OtherTraits>(other))}) {
        EXPECT_EQ(std::u16string_view(text), u"29.97");
        EXPECT_EQ(text.end() - text.begin(), 5);
    }
    EXPECT_EQ(ParseFrameRate(HostView{"29.97"}).mRate, kFrameRate_VideoNTSC);
    EXPECT_EQ(ParseFrameRate(HostPointer{u"29.97"}).mRate, kFrameRate_VideoNTSC);
    // Compared with the result for an empty literal, so the test does not depend on which error
    // code that is.
    EXPECT_EQ(ParseFrameRate(HostPointer{nullptr}).mError, ParseFrameRate(u"").mError);
}

TEST(TextArgument, EveryCallFormPicksTheOneOverloadOfItsCodeUnit) {
    static_assert(AnyText<const char*> && AnyText<const char16_t*> && AnyText<char*> && AnyText<char16_t*>);
    // Array references keep the array type; a plain array parameter would decay to a pointer and
    // only repeat the assertions above.
    static_assert(AnyText<const char (&)[6]> && AnyText<const char16_t (&)[6]> && AnyText<char16_t (&)[6]>);
    static_assert(AnyText<std::string> && AnyText<std::u16string> && AnyText<std::string_view> &&
                  AnyText<std::u16string_view>);
    static_assert(AnyText<kivcore::UTF16String> && AnyText<kivcore::UTF8String>);
    static_assert(AnyText<Text8Argument> && AnyText<Text16Argument> && AnyText<HostView> && AnyText<HostPointer>);
    // A bare nullptr names no code unit, as before: the caller says which text is empty.
    static_assert(!ModeText<std::nullptr_t> && !FormatText<std::nullptr_t> && !RateText<std::nullptr_t>);
    // Neither is a number text.
    static_assert(!ModeText<int> && !RateText<char>);
    // The noexcept operator covers the whole expression, so building the argument from the literal
    // must not throw either.
    static_assert(noexcept(ParseTimecode(u"", kFrameRate_VideoPAL, kTimeDisplay_25Timecode)) &&
                  noexcept(ParseTimecode("", kTimecodeFormat_25)) && noexcept(ParseFrameRate(u"")) &&
                  noexcept(ParseSeconds("")));
}

// Each text is read once as a view, and the results for the other forms must equal that one. The
// expected values are therefore never spelled out, only the agreement.
TEST(TextArgument, EveryFormReadsAsItsView) {
    struct Case {
        std::u16string_view text;
        FrameRate rate;
        TimeDisplay mode;
    };
    // Rejected texts are as useful here as good ones, since error, offset and length are compared
    // too. Keep the texts ASCII, because the narrow copy below casts each unit to a char.
    const Case cases[] = {
        {u"01:00:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode},
        {u"00:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode},  // a skipped label
        {u"1+15", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames},
        {u"", kFrameRate_VideoPAL, kTimeDisplay_25Timecode},
        {std::u16string_view(kWithNul, 12), kFrameRate_VideoPAL, kTimeDisplay_25Timecode},  // the NUL is read
    };
    // Labels are compared through string views, so by their characters and not by address.
    const auto same = [](const TimecodeParseResult& a, const TimecodeParseResult& b) {
        return a.mError == b.mError && a.mOffset == b.mOffset && a.mLength == b.mLength && a.mTime == b.mTime &&
               a.mFrame == b.mFrame && std::string_view(a.mLabel) == std::string_view(b.mLabel);
    };
    for (const Case& c : cases) {
        // The trace text is read as a C string, so the case with the embedded NUL shows up as
        // 01:00 in a failure message.
        SCOPED_TRACE(kivcore::utility::UTF16to8(kivcore::UTF16String(c.text.data(), c.text.size())).c_str());
        // Pointer and length are both given, since the pointer alone would cut the last case at
        // its NUL and compare a different text.
        const kivcore::UTF16String host(c.text.data(), c.text.size());
        const std::u16string standard(c.text);
        const std::string narrow(c.text.begin(), c.text.end());  // ASCII
        const TickTime lenient = TimecodeToTime(c.text, c.rate, c.mode, 0);
        const TimecodeParseResult strict = ParseTimecode(c.text, c.rate, c.mode);
        for (const TickTime t : {TimecodeToTime(host, c.rate, c.mode, 0), TimecodeToTime(standard, c.rate, c.mode, 0),
                                 TimecodeToTime(narrow, c.rate, c.mode, 0),
                                 TimecodeToTime(std::string_view(narrow), c.rate, c.mode, 0)}) {
            EXPECT_EQ(t, lenient);
        }
        // The ratio overloads are checked against the tick result converted to a ratio, which ties
        // both families to one reading.
        EXPECT_EQ(TimecodeToRatioTime(host, c.rate, c.mode, 0), TimeToRatioTime(lenient));
        EXPECT_EQ(TimecodeToRatioTime(narrow, c.rate, c.mode, 0), TimeToRatioTime(lenient));
        EXPECT_TRUE(same(ParseTimecode(host, c.rate, c.mode), strict));
        EXPECT_TRUE(same(ParseTimecode(narrow, c.rate, c.mode), strict));
        // The format is fixed and need not suit the case's rate or mode; both sides just have to
        // give the same result, error or not.
        EXPECT_TRUE(same(ParseTimecode(standard, kTimecodeFormat_2997Drop), ParseTimecode(c.text, kTimecodeFormat_2997Drop)));
        EXPECT_EQ(TimecodeToTime(narrow, kTimecodeFormat_25, 0), TimecodeToTime(c.text, kTimecodeFormat_25, 0));
    }
    // The embedded NUL is a character that cannot appear in timecode, where a pointer would end.
    EXPECT_EQ(ParseTimecode(std::u16string_view(kWithNul, 12), kFrameRate_VideoPAL, kTimeDisplay_25Timecode).mError,
              kTimecodeError_Character);
    // Offset 5 is the index of the NUL itself, after the five units of 01:00.
    EXPECT_EQ(ParseTimecode(std::u16string_view(kWithNul, 12), kFrameRate_VideoPAL, kTimeDisplay_25Timecode).mOffset, 5u);
    // The same array without a length goes in as a zero-terminated text, so it must match 01:00 in
    // every field, label included.
    EXPECT_TRUE(same(ParseTimecode(kWithNul, kFrameRate_VideoPAL, kTimeDisplay_25Timecode),
                     ParseTimecode(u"01:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode)));
}

TEST(TextArgument, ANullPointerIsTheEmptyText) {
    // The pointers are typed because a bare nullptr selects no overload.
    const auto* null8 = static_cast<const char*>(nullptr);
    const auto* null16 = static_cast<const char16_t*>(nullptr);
    for (const TimeDisplay mode : {kTimeDisplay_25Timecode, kTimeDisplay_2997DropTimecode, kTimeDisplay_Frames,
                                   kTimeDisplay_35mmFeetFrames, kTimeDisplay_Milliseconds}) {
        EXPECT_EQ(TimecodeToTime(null8, kFrameRate_VideoPAL, mode, 0), kTime_Zero);
        EXPECT_EQ(TimecodeToTime(null16, kFrameRate_VideoPAL, mode, 0), kTime_Zero);
        EXPECT_EQ(TimecodeToRatioTime(null8, kFrameRate_VideoPAL, mode, 0), RatioTime(0));
        EXPECT_EQ(TimecodeToRatioTime(null16, kFrameRate_VideoPAL, mode, 0), RatioTime(0));
        // The white space option is passed for one width only; an empty text must report the same
        // error, offset and length with or without it.
        for (const TimecodeParseResult& r : {ParseTimecode(null8, kFrameRate_VideoPAL, mode, kTimecodeParse_WhiteSpace),
                                             ParseTimecode(null16, kFrameRate_VideoPAL, mode)}) {
            EXPECT_EQ(r.mError, kTimecodeError_Empty);
            EXPECT_EQ(r.mOffset, 0u);
            EXPECT_EQ(r.mLength, 0u);
        }
    }
    EXPECT_EQ(TimecodeToTime(null8, kTimecodeFormat_11988Drop, 0), kTime_Zero);
    EXPECT_EQ(TimecodeToTime(null16, kTimecodeFormat_11988Drop, 0), kTime_Zero);
    EXPECT_EQ(ParseTimecode(null8, kTimecodeFormat_11988Drop).mError, kTimecodeError_Empty);
    EXPECT_EQ(ParseTimecode(null16, kTimecodeFormat_11988Drop).mError, kTimecodeError_Empty);

    // The rate and seconds parsers read it as they read "".
    for (const FrameRateParseResult& r : {ParseFrameRate(null8), ParseFrameRate(null16)}) {
        EXPECT_EQ(r.mError, ParseFrameRate("").mError);
        // Equality with the result for "" would also hold if both had succeeded, so this makes
        // sure the empty text is an error.
        EXPECT_NE(r.mError, kFrameRateParseError_None);
        EXPECT_EQ(r.mOffset, 0u);
        EXPECT_EQ(r.mLength, 0u);
    }
    for (const SecondsParseResult& r : {ParseSeconds(null8), ParseSeconds(null16)}) {
        EXPECT_EQ(r.mError, ParseSeconds("").mError);
        EXPECT_NE(r.mError, kSecondsParseError_None);
        EXPECT_EQ(r.mOffset, 0u);
        EXPECT_EQ(r.mLength, 0u);
    }
}
