// The host-core layer: conversions, streams, localizer, number text, rational approximation, allocator.
#include <kivcore/kivcore.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iomanip>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <type_traits>
#include <thread>
#include <vector>

using namespace kivcore;
using utility::RationalApproximation;

TEST(KivcoreStrings, RoundTripsEveryScalarValue) {
    UTF16String all;
    // Below 0x800 the step is 1, which covers the one- and two-byte UTF-8 forms apart from U+0000.
    // Above that, a step of 97 samples the three- and four-byte forms and keeps the string short.
    for (char32_t c = 1; c <= 0x10FFFF; c += (c < 0x800 ? 1 : 97)) {
        // Surrogate values are not scalar values. A lone one would come back as U+FFFD and break
        // the round trip.
        if (c >= 0xD800 && c < 0xE000) continue;
        if (c < 0x10000) {
            all.push_back(static_cast<char16_t>(c));
        } else {
            // Splits the value into a surrogate pair. For U+1F3AC the offset is 0xF3AC, its top
            // bits 0x3C give 0xD83C and its low ten bits 0x3AC give 0xDFAC.
            all.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            all.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    EXPECT_EQ(utility::UTF8to16(utility::UTF16to8(all)), all);
}

TEST(KivcoreStrings, IllFormedInputBecomesReplacementCharacters) {
    struct Case { std::string bytes; std::u16string expected; };
    // A sequence cut short gives one U+FFFD for the bytes that were valid so far, while bytes that
    // cannot belong together give one each. In ED A0 80, A0 may not follow ED, so ED, A0 and 80
    // are replaced separately.
    const Case cases[] = {
        {"a\xC3\xA9z", u"a\u00E9z"},
        {"\xF0\x9F\x8E\xAC", u"\U0001F3AC"},
        {"\xFF", u"\uFFFD"},
        {"\xC3", u"\uFFFD"},                    // truncated at the end
        {"\xE2\x82z", u"\uFFFDz"},              // truncated sequence is one U+FFFD, the next byte survives
        {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The pointer form finds the length from the terminator, so a case added here must not
        // contain a zero byte.
        const UTF16String out = utility::UTF8to16(c.bytes.c_str());
        EXPECT_EQ(std::u16string(out.begin(), out.end()), c.expected);
    }
    // The array has no terminator, so the length has to be passed. It covers a high surrogate
    // followed by an ordinary unit and a low surrogate with nothing before it.
    const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00};
    EXPECT_EQ(utility::UTF16to8(lone, 4), UTF8String("x\xEF\xBF\xBDy\xEF\xBF\xBD"));
}

// Every form a caller may hold converts, the old forms resolve as before (a literal is not ambiguous
// between the library's string and a view), and the standard-string forms give the same units.
TEST(KivcoreStrings, ConversionsTakeEveryFormOfText) {
    using utility::UTF16to8;
    using utility::UTF16to8Std;
    using utility::UTF8to16;
    using utility::UTF8to16Std;
    const std::string narrow = "caf\xC3\xA9 \xF0\x9F\x8E\xAC";
    const std::u16string wide = u"caf\u00E9 \U0001F3AC";
    const UTF8String narrowCore(narrow.begin(), narrow.end());
    const UTF16String wideCore(wide.begin(), wide.end());
    const char* narrowPointer = narrow.c_str();
    const char16_t* widePointer = wide.c_str();

    // Checks overload resolution at compile time: an ambiguous literal would stop the build
    // instead of failing a test.
    static_assert(std::is_same_v<decltype(UTF8to16("x")), UTF16String>);
    static_assert(std::is_same_v<decltype(UTF16to8(u"x")), UTF8String>);
    // The braced list compiles only if all its elements have one type, so the loop also checks
    // that these forms return the same string type.
    for (const UTF16String& out : {UTF8to16(narrowCore), UTF8to16(narrowPointer), UTF8to16(narrow),
                                   UTF8to16(std::string_view(narrow)), UTF8to16(narrow.data(), narrow.size()),
                                   UTF8to16(narrowCore, nullptr, nullptr)}) {
        EXPECT_EQ(out, wideCore);
    }
    for (const UTF8String& out : {UTF16to8(wideCore), UTF16to8(widePointer), UTF16to8(wide),
                                  UTF16to8(std::u16string_view(wide)), UTF16to8(wide.data(), wide.size())}) {
        EXPECT_EQ(out, narrowCore);
    }
    EXPECT_EQ(UTF8to16("x\xC3\xA9"), u"x\u00E9");
    EXPECT_EQ(UTF16to8(u"x\u00E9"), UTF8String("x\xC3\xA9"));
    // The cast selects the pointer form, where null counts as empty text.
    EXPECT_EQ(UTF16to8(static_cast<const char16_t*>(nullptr)), UTF8String());
    EXPECT_EQ(UTF8to16(static_cast<const char*>(nullptr)), UTF16String());

    EXPECT_EQ(UTF8to16Std(narrow), wide);
    EXPECT_EQ(UTF16to8Std(wide), narrow);
    // Ill-formed input gives the same replacement characters in both kinds of string.
    const std::string bad = "\xE2\x82z\xFF";
    const UTF16String badCore = UTF8to16(bad);
    EXPECT_EQ(UTF8to16Std(bad), std::u16string(badCore.begin(), badCore.end()));
    const std::u16string lone = {u'x', char16_t(0xD800), u'y'};
    const UTF8String loneCore = UTF16to8(lone);
    EXPECT_EQ(UTF16to8Std(lone), std::string(loneCore.begin(), loneCore.end()));
    EXPECT_EQ(utility::AsciiToUTF16(std::string_view("L,R")), u"L,R");
}

TEST(KivcoreStrings, ReplaceInStringFillsEveryPlaceholderOnce) {
    EXPECT_EQ(utility::ReplaceInString(u"@0 x @1", u"2", u"Stereo"), u"2 x Stereo");
    // Inserted text is not scanned again: @1 becomes b, @0 becomes a literal @1 that stays, @9 has
    // no argument and vanishes, and the final @ without a digit is kept.
    EXPECT_EQ(utility::ReplaceInString(u"@1@0@9@", u"@1", u"b"), u"b@1@");
    EXPECT_EQ(utility::AsciiToUTF16("L,R", 3), u"L,R");
}

TEST(KivcoreStreams, WidthAndFillWorkOnUTF16Streams) {
    oUTF16StringStream out;
    // A width applies to the next insertion and then resets, so the bar is not padded. The fill
    // stays set, which is why ab is padded with dots too.
    out << std::setw(6) << std::setfill(u'.') << UTF16String(u"1.5") << u"|" << std::left << std::setw(4)
        << u"ab";
    EXPECT_EQ(out.str(), u"...1.5|ab..");
    UTF16StringStream both;
    both << std::setw(3) << u"x";
    EXPECT_EQ(both.str(), u"  x");
}

TEST(KivcoreLocalizer, BuiltInAnswersTheEnglishTextAndInstallReplacesIt) {
    // The text starts after the first equals sign and later ones belong to it. A key without one
    // is returned whole.
    EXPECT_EQ(config::Localizer::Get().GetLocalizedString("$$$/a/b=Hello=World"), u"Hello=World");
    EXPECT_EQ(config::Localizer::Get().GetLocalizedString("no equals"), u"no equals");

    struct Upper final : config::Localizer {
        UTF16String GetLocalizedString(const char* inKey) const override {
            return u"<" + config::DefaultTextOfKey(inKey) + u">";
        }
    } upper;
    config::Localizer::Install(&upper);
    // The localizer sees just the key, so the arguments go into its answer afterwards: <@0 and @1>
    // becomes <x and y>.
    EXPECT_EQ(ZString("$$$/a/b=@0 and @1", u"x", u"y"), u"<x and y>");
    // Null brings back the built-in localizer. This has to happen before the local object goes out
    // of scope, since it was installed by address.
    config::Localizer::Install(nullptr);
    EXPECT_EQ(ZString("$$$/a/b=@0 and @1", u"x", u"y"), u"x and y");
}

TEST(KivcoreNumber, NumberToStringDecimalsAndTrimming) {
    struct Case { double value; int decimals; unsigned short flags; const char16_t* expected; };
    // The rows with flags 4 drop trailing zeros, and the point with them, so 25.00 becomes 25. The
    // exact ties 2.5 and -1.25 round to the even digit, and a negative value that rounds to zero
    // loses its sign.
    const Case cases[] = {
        {30000.0 / 1001.0, 2, 4, u"29.97"}, {24000.0 / 1001.0, 3, 4, u"23.976"}, {60000.0 / 1001.0, 2, 4, u"59.94"},
        {25.0, 2, 4, u"25"},                {0.0, 2, 4, u"0"},                   {1.0, 1, 0, u"1.0"},
        {0.9090909, 4, 0, u"0.9091"},       {2.5, 0, 0, u"2"},                   {-0.001, 2, 0, u"0.00"},
        {-1.25, 1, 0, u"-1.2"},             {12.5, 2, 4, u"12.5"},
        {std::numeric_limits<double>::infinity(), 2, 4, u"inf"},
        {std::numeric_limits<double>::quiet_NaN(), 2, 4, u"nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(utility::NumberToString(c.value, 1, c.decimals, c.flags, 31), c.expected);
    }
    // The second argument is the least number of integer digits, filled with leading zeros.
    EXPECT_EQ(utility::NumberToString(5.0, 3, 1, 0, 31), u"005.0");
    // 1e300 has 301 integer digits, and trimming removes the point and both decimals, so nothing
    // else adds to the length.
    EXPECT_EQ(utility::NumberToString(1e300, 1, 2, 4, 31).size(), 301u);
}

TEST(KivcoreNumber, RationalApproximationIsTheBestWith32BitTerms) {
    using R = boost::rational<int>;
    EXPECT_EQ(RationalApproximation(0.5), R(1, 2));
    EXPECT_EQ(RationalApproximation(-0.75), R(-3, 4));
    // The double is not exactly 10/11, but any other fraction with a 32-bit denominator is at
    // least about 4e-11 away, far more than the rounding error.
    EXPECT_EQ(RationalApproximation(10.0 / 11.0), R(10, 11));
    EXPECT_EQ(RationalApproximation(30000.0 / 1001.0), R(30000, 1001));
    // pi: past the convergent 1068966896/340262731 the next one overflows, and the semiconvergent
    // 1881244168/598818617 is the closest fraction that fits.
    EXPECT_EQ(RationalApproximation(std::numbers::pi), R(1881244168, 598818617));
    // The smallest positive result is 1/INT_MAX, about 4.66e-10. 1e-12 lies below half of that and
    // goes to 0, while 3e-10 lies above half and goes to 1/INT_MAX.
    EXPECT_EQ(RationalApproximation(1e-12), R(0));
    EXPECT_EQ(RationalApproximation(3e-10), R(1, INT_MAX));
    EXPECT_EQ(RationalApproximation(1e20), R(INT_MAX));
    // Values out of range saturate symmetrically, at -INT_MAX and not at INT_MIN.
    EXPECT_EQ(RationalApproximation(-1e20), R(-INT_MAX));
    EXPECT_EQ(RationalApproximation(std::numeric_limits<double>::infinity()), R(INT_MAX));
    EXPECT_EQ(RationalApproximation(-std::numeric_limits<double>::infinity()), R(-INT_MAX));
    EXPECT_EQ(RationalApproximation(std::numeric_limits<double>::quiet_NaN()), R(0));
    EXPECT_EQ(RationalApproximation(123456789.0), R(123456789));
    // Larger than any 32-bit ratio can be exact: the answer is within 1/den^2 of the value.
    const double x = 254016000000.0 / 188232082384791343.0;
    const R r = RationalApproximation(x);
    const double err = std::fabs(x - static_cast<double>(r.numerator()) / r.denominator());
    // The denominator is squared as a double because the product could overflow an int.
    EXPECT_LT(err, 1.0 / (static_cast<double>(r.denominator()) * r.denominator()));
}

TEST(KivcoreAllocator, BlocksComeBackAcrossThreadsAndSizes) {
    std::vector<std::thread> threads;
    // Sized before the threads start, so no reallocation happens while thread 0 fills the
    // elements. The other threads don't touch it, so no lock is needed.
    std::vector<UTF16String> handedOver(64);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&handedOver, t] {
            for (int i = 0; i < 2000; ++i) {
                // Lengths run from 0 to 299 and include the empty vector. It is destroyed at the
                // end of each pass, so its blocks are freed on the thread that made them.
                utility::SmallBlockAllocator::vector<int> v(static_cast<std::size_t>(i % 300), i);
                UTF16String s(static_cast<std::size_t>(i % 100), u'a');
                ASSERT_EQ(v.size(), static_cast<std::size_t>(i % 300));
                if (t == 0 && i < 64) handedOver[static_cast<std::size_t>(i)] = UTF16String(40, u'z');
            }
        });
    }
    // Joining first ensures that thread 0 has finished writing before the strings are destroyed
    // here.
    for (auto& th : threads) th.join();
    handedOver.clear();  // blocks made on another thread, freed here
}

TEST(KivcoreAllocator, FailureCountdownFailsTheNthAllocationOfThisThreadOnly) {
    using utility::SmallBlockAllocator;
    // With a count of 2 the first vector succeeds, the second throws and the third succeeds, so
    // the order of the next three allocations matters.
    SmallBlockAllocator::SetFailureCountdown(2);
    utility::SmallBlockAllocator::vector<int> first(4);
    EXPECT_THROW(utility::SmallBlockAllocator::vector<int>(4), std::bad_alloc);
    utility::SmallBlockAllocator::vector<int> after(4);  // the countdown is off again
    EXPECT_EQ(after.size(), 4u);
}

TEST(KivcoreDebugAndError, HandlerReceivesTheContractAndThrowErrorRaises) {
    EXPECT_FALSE(debug::BreakAfterContractDialog("c", "f", "fn", 1));
    std::string seen;
    // The handler captures a local string by reference, so the previous handler must be put back
    // before this test returns.
    auto previous = debug::SetContractDialogHandler([&seen](const char* c, const char* f, const char* fn, int line) {
        seen = std::string(c) + "|" + f + "|" + fn + "|" + std::to_string(line);
        return false;
    });
    EXPECT_FALSE(debug::BreakAfterContractDialog("x != 0", "a.cpp", "ns::f", 7));
    EXPECT_EQ(seen, "x != 0|a.cpp|ns::f|7");
    debug::SetContractDialogHandler(previous);
    EXPECT_FALSE(debug::IsDebuggerAttached());

    try {
        config::ThrowError(0, "$$$/k=v", 105u, 25, true, {}, {}, {}, {});
        // Reached only if ThrowError returns, which would otherwise let the test pass without
        // checking the exception.
        FAIL();
    } catch (const config::Error& e) {
        EXPECT_STREQ(e.GetKey(), "$$$/k=v");
        EXPECT_EQ(e.GetCode(), 105u);
        EXPECT_EQ(e.GetSubCode(), 25);
    }
}
