// The UTF-16 string streams keep every code unit they are given, U+FFFF included, at every position.
#include <kivcore/kivcore.h>
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <string_view>
#include <type_traits>
#include <utility>

using kivcore::UTF16String;

static_assert(std::is_base_of_v<std::basic_ostream<char16_t>, kivcore::oUTF16StringStream>);
static_assert(std::is_base_of_v<std::basic_iostream<char16_t>, kivcore::UTF16StringStream>);
static_assert(std::is_base_of_v<std::basic_istream<char16_t>, kivcore::iUTF16StringStream>);

namespace {

// Every code unit once, in order.
UTF16String AllUnits() {
    UTF16String all;
    for (char32_t c = 0; c <= 0xFFFF; ++c) all.push_back(static_cast<char16_t>(c));
    return all;
}

// The first position where two texts differ, for a readable failure.
std::size_t FirstDifference(const UTF16String& inA, const UTF16String& inB) {
    std::size_t i = 0;
    while (i < inA.size() && i < inB.size() && inA[i] == inB[i]) ++i;
    return i;
}

// Writes inText after inPrefix units of 'a' the way inHow says, and checks that the stream holds exactly that.
// libc++ keeps a stream's fill as an int_type and reads eof() (0xFFFF) as "no fill set": a fill of
// U+FFFF pads with a space there. Every other way of writing keeps U+FFFF on every standard library.
constexpr bool kFillOfMaxUnitPadsWithSpace =
#if defined(_LIBCPP_VERSION)
    true;
#else
    false;
#endif

template <typename Stream>
void ExpectExact(const char* inHow, const std::function<void(std::basic_ostream<char16_t>&, const UTF16String&)>& inWrite,
                 std::size_t inPrefix, const UTF16String& inText) {
    SCOPED_TRACE(testing::Message() << inHow << " after " << inPrefix << " units");
    Stream stream;
    const UTF16String prefix(inPrefix, u'a');
    stream << prefix;
    inWrite(stream, inText);
    const UTF16String got = stream.str();
    UTF16String want = prefix + inText;
    if (kFillOfMaxUnitPadsWithSpace && std::string_view(inHow) == "fill characters") {
        for (char16_t& c : want) c = c == u'\uFFFF' ? u' ' : c;
    }
    EXPECT_TRUE(stream.good());
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(FirstDifference(got, want), want.size());
}

using Writer = std::function<void(std::basic_ostream<char16_t>&, const UTF16String&)>;

const std::pair<const char*, Writer> kWriters[] = {
    {"one unit at a time", [](std::basic_ostream<char16_t>& out, const UTF16String& text) { for (char16_t c : text) out << c; }},
    {"one-unit strings", [](std::basic_ostream<char16_t>& out, const UTF16String& text) {
         for (char16_t c : text) out << UTF16String(1, c);
     }},
    {"views of 7", [](std::basic_ostream<char16_t>& out, const UTF16String& text) {
         for (std::size_t i = 0; i < text.size(); i += 7) out << std::u16string_view(text).substr(i, 7);
     }},
    {"fill characters", [](std::basic_ostream<char16_t>& out, const UTF16String& text) {
         for (char16_t c : text) out << std::setfill(c) << std::setw(1) << u"";
     }},
    {"one write", [](std::basic_ostream<char16_t>& out, const UTF16String& text) {
         out.write(text.data(), static_cast<std::streamsize>(text.size()));
     }},
};

// Prefixes that put the text's first unit at the start, inside and at the end of the first buffers.
constexpr std::size_t kPrefixes[] = {0, 1, 6, 7, 8, 15, 511, 512, 513};

}  // namespace

TEST(KivcoreStreams, KeepEveryCodeUnitAtEveryPosition) {
    const UTF16String all = AllUnits();
    // U+FFFF, the value of eof(), at every position up to 70000: every buffer growth meets one.
    const UTF16String maxUnits(70000, u'\uFFFF');
    for (const auto& [how, write] : kWriters) {
        for (const std::size_t prefix : kPrefixes) {
            ExpectExact<kivcore::oUTF16StringStream>(how, write, prefix, all);
            ExpectExact<kivcore::UTF16StringStream>(how, write, prefix, all);
        }
        ExpectExact<kivcore::oUTF16StringStream>(how, write, 0, maxUnits);
        ExpectExact<kivcore::UTF16StringStream>(how, write, 3, maxUnits);
    }
}

TEST(KivcoreStreams, ReadBackEveryCodeUnit) {
    const UTF16String all = AllUnits();
    kivcore::iUTF16StringStream in(all);
    UTF16String read(all.size(), u'\0');
    in.read(read.data(), static_cast<std::streamsize>(read.size()));
    EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(all.size()));
    EXPECT_EQ(FirstDifference(read, all), all.size());

    kivcore::UTF16StringStream both;
    both << all;
    UTF16String back(all.size(), u'\0');
    both.read(back.data(), static_cast<std::streamsize>(back.size()));
    EXPECT_EQ(FirstDifference(back, all), all.size());
}

TEST(KivcoreStreams, MovedAndResetStreamsKeepTheirTextAndPadding) {
    kivcore::oUTF16StringStream first;
    first << u"\uFFFF" << std::setfill(u'.') << std::setw(4) << u"x";
    kivcore::oUTF16StringStream moved(std::move(first));
    moved << u"\uFFFF";
    EXPECT_EQ(moved.str(), u"\uFFFF...x\uFFFF");
    kivcore::oUTF16StringStream assigned;
    assigned = std::move(moved);
    assigned << std::setw(2) << u"y";
    EXPECT_EQ(assigned.str(), u"\uFFFF...x\uFFFF.y");

    kivcore::UTF16StringStream reset(u"old");
    reset.str(u"\uFFFF\uFFFF");
    reset << u"n";
    EXPECT_EQ(reset.str(), u"n\uFFFF");  // like std::stringstream: writing starts at the front again
}

// The library's UTF-16 stream operators write what the localizer answered, unit for unit.
TEST(KivcoreStreams, LibraryOperatorsKeepEveryCodeUnit) {
    struct EveryUnit final : kivcore::config::Localizer {
        UTF16String mText;
        UTF16String GetLocalizedString(const char*) const override { return mText; }
    } localizer;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c != u'@') localizer.mText.push_back(static_cast<char16_t>(c));  // '@' would start a placeholder
    }
    kivcore::config::Localizer* previous = &kivcore::config::Localizer::Get();
    kivcore::config::Localizer::Install(&localizer);
    for (const std::size_t prefix : kPrefixes) {
        SCOPED_TRACE(prefix);
        kivcore::oUTF16StringStream out;
        out << UTF16String(prefix, u'a') << kivmediatypes::kPixelFormat_Any << kivmediatypes::kPixelFormat_Any;
        const UTF16String want = UTF16String(prefix, u'a') + localizer.mText + localizer.mText;
        const UTF16String got = out.str();
        ASSERT_EQ(got.size(), want.size());
        EXPECT_EQ(FirstDifference(got, want), want.size());
    }
    kivcore::config::Localizer::Install(previous);
}
