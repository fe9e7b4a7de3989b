// Pixel formats and aspect ratios: arbitrary property words, FourCCs, qualities and dimensions through
// the conversion cost, the four selections (lists of any length), the geometry, both lookups, the
// custom-format registry, the aspect-ratio operations and the descriptions of what they give,
// checking what each promises of its result.
#include "FuzzInput.h"

#include <kivmediatypes/kivmediatypes.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <sstream>

using namespace kivmediatypes;
using kivmt::fuzz::FuzzInput;

namespace {

const PixelFormat* TableBegin() { return AllPixelFormatsBegin(); }
const PixelFormat* TableEnd() { return AllPixelFormatsEnd(); }

bool InTable(const PixelFormat& inFormat) { return std::find(TableBegin(), TableEnd(), inFormat) != TableEnd(); }

bool Contains(const PixelFormatVector& inList, const PixelFormat& inFormat) {
    return std::find(inList.begin(), inList.end(), inFormat) != inList.end();
}

bool IsConcrete(const PixelFormatProperties& inProperties) {
    return inProperties.mValidity == 1 && inProperties.mFixedFormat != 15;
}

// A format's description: the stream operators write exactly it, and every format of the table has one.
void Describe(const PixelFormat& inFormat) {
    const kivcore::UTF16String text = PixelFormatDescription(inFormat);
    kivcore::oUTF16StringStream wide;
    wide << inFormat;
    KIVMT_FUZZ_CHECK(wide.str() == text);
    if (InTable(inFormat)) KIVMT_FUZZ_CHECK(!text.empty());
}

// A format drawn either from the table (so that the interesting matches happen) or from raw words.
PixelFormat TakeFormat(FuzzInput& in) {
    const auto kind = in.Take<std::uint8_t>();
    const std::size_t tableSize = static_cast<std::size_t>(TableEnd() - TableBegin());
    switch (kind % 4) {
        case 0: return TableBegin()[in.Pick(tableSize)];
        case 1: return kind & 4 ? kPixelFormat_Any : kPixelFormat_Invalid;
        case 2: {
            // A table format with a few bits of its word flipped.
            PixelFormat f = TableBegin()[in.Pick(tableSize)];
            f.mProperties = PixelFormatProperties(f.mProperties.GetWord() ^ (1u << in.Pick(22)));
            return f;
        }
        default: {
            const auto fourCC = in.Take<std::uint32_t>();
            return PixelFormat{fourCC, PixelFormatProperties(in.Take<std::uint32_t>())};
        }
    }
}

// Mostly short lists, sometimes long ones (224 to 255 formats, as far as the input reaches).
PixelFormatVector TakeList(FuzzInput& in) {
    PixelFormatVector list;
    const auto kind = in.Take<std::uint8_t>();
    const std::size_t length = kind < 224 ? kind % 9 : kind;
    for (std::size_t i = 0; i < length && in.Remaining() > 0; ++i) list.push_back(TakeFormat(in));
    return list;
}

void Costs(const PixelFormatProperties& s, const PixelFormatProperties& d, RenderQuality q) {
    const int c = PixelConversionCost(s, d, q);
    KIVMT_FUZZ_CHECK(c >= 0 && c <= 10000);
    if (!IsConcrete(s) || !IsConcrete(d)) KIVMT_FUZZ_CHECK(c == 10000);
    else if (s == d) KIVMT_FUZZ_CHECK(c == 0);
    else KIVMT_FUZZ_CHECK(c > 0);
    if (IsConcrete(s) && IsConcrete(d) && s != d && d.mFixedFormat != 0) KIVMT_FUZZ_CHECK(c == 10000);
    // Every quality below Medium is low quality, every other high.
    KIVMT_FUZZ_CHECK(c == PixelConversionCost(s, d, q >= kRenderQuality_Medium ? kRenderQuality_High : kRenderQuality_Low));
}

void Selection(FuzzInput& in, RenderQuality q) {
    const PixelFormat f = TakeFormat(in);
    const PixelFormat dv = SelectDVDecompressionFormat(f);
    KIVMT_FUZZ_CHECK(dv == f || dv == kPixelFormat_UYVY_422_8u || dv == kPixelFormat_YUYV_422_8u ||
          dv == kPixelFormat_YUYV_422_8u_709);

    // The 4444 stand-in is the format itself, a table format with an alpha position, Any or Invalid.
    const PixelFormat full = Select4444PixelFormat(f, q);
    if (full != f && full != kPixelFormat_Any && full != kPixelFormat_Invalid) {
        KIVMT_FUZZ_CHECK(InTable(full) && full.mProperties.mSampling == 0 && full.mProperties.mAlpha != 0);
    }
    KIVMT_FUZZ_CHECK(full.mFourCC != kPixelFormatFourCC_Invalid || full == kPixelFormat_Invalid);

    const PixelFormatVector sources = TakeList(in);
    const PixelFormatVector targets = TakeList(in);
    const PixelFormat preferred = TakeFormat(in);
    const bool allowPreferred = in.Bool();
    const PixelFormat nearest = SelectNearestPixelFormat(sources, preferred, targets, q, allowPreferred);
    KIVMT_FUZZ_CHECK(nearest == kPixelFormat_Invalid || Contains(sources, nearest) || Contains(targets, nearest) ||
          (allowPreferred && nearest == preferred));
    // A target that the sources also offer is always found.
    const bool shared = std::any_of(targets.begin(), targets.end(), [&](const PixelFormat& t) {
        return (detail::IsCustomPixelFormatFourCC(t.mFourCC) || t.mProperties.mValidity == 1) && Contains(sources, t);
    });
    if (shared && !allowPreferred) KIVMT_FUZZ_CHECK(Contains(sources, nearest) && Contains(targets, nearest));

    const PixelFormatProperties target(in.Take<std::uint32_t>());
    const PixelFormat source = SelectNearestSourcePixelFormat(sources, target, q);
    KIVMT_FUZZ_CHECK(source == kPixelFormat_Invalid || Contains(sources, source));
    if (source != kPixelFormat_Invalid && target.mValidity == 1) {
        const int cost = PixelConversionCost(source.mProperties, target, q);
        for (const PixelFormat& s : sources) KIVMT_FUZZ_CHECK(cost <= PixelConversionCost(s.mProperties, target, q));
    }
    for (const PixelFormat& chosen : {dv, full, nearest, source}) Describe(chosen);
    (void)RenderQualityDescription(q);
}

void Geometry(FuzzInput& in) {
    const PixelFormat f = TakeFormat(in);
    const auto width = in.Take<int>();
    const auto height = in.Take<int>();
    const PixelFormatProperties& p = f.mProperties;

    const std::uint64_t row = UncompressedPixelFormatRowBytes(f, width);
    if (p.mValidity != 1 || width < 0) KIVMT_FUZZ_CHECK(row == 0);
    KIVMT_FUZZ_CHECK(row % 16 == 0);
    // Rows are at most 16 bytes a pixel, plus alignment.
    if (width >= 0) KIVMT_FUZZ_CHECK(row <= 16 * static_cast<std::uint64_t>(width) + 128);

    const std::uint64_t size = PixelFormatSize(f, width, height);
    const bool dv = p.mFixedFormat >= 1 && p.mFixedFormat <= 8;
    if (!dv && (width < 0 || height < 0)) KIVMT_FUZZ_CHECK(size == 0);
    if (!dv && p.mValidity == 1 && p.mFixedFormat == 0 && width >= 0 && height >= 0) {
        const kivmt::fuzz::UInt128 exact = kivmt::fuzz::UInt128(row) * kivmt::fuzz::UInt128(height);
        KIVMT_FUZZ_CHECK(exact > UINT64_MAX ? size == UINT64_MAX : size == static_cast<std::uint64_t>(exact));
    }

    int w = width, h = height;
    FixedSizedFormatDimensions(f, w, h);
    if (!dv) KIVMT_FUZZ_CHECK(w == width && h == height);
    else KIVMT_FUZZ_CHECK(w > 0 && h > 0 && size > 0);

    const PixelAspectRatio ratio(in.Take<unsigned>(), in.Take<unsigned>());
    const bool valid = IsRectValidForFormat(f, width, height, ratio);
    if (!dv) KIVMT_FUZZ_CHECK(valid);
    else if (valid) KIVMT_FUZZ_CHECK(width == w && height == h);
    KIVMT_FUZZ_CHECK(!VideoFrameSizeDescription(kivcore::geom::RectT<int>(0, 0, w, h), ratio).empty());
}

void Lookups(FuzzInput& in) {
    const PixelFormatProperties p(in.Take<std::uint32_t>());
    const std::uint32_t guessed = GuessNameForProperties(p);
    if (guessed != kPixelFormatFourCC_Any && guessed != kPixelFormatFourCC_Invalid) {
        KIVMT_FUZZ_CHECK(LookupPropertiesForName(PixelFormatName(guessed)) == p);
        KIVMT_FUZZ_CHECK(InTable(PixelFormat{guessed, p}));
    }
    if (p.mValidity == 2) KIVMT_FUZZ_CHECK(guessed == kPixelFormatFourCC_Any);

    const auto name = in.Take<std::uint32_t>();
    const PixelFormatProperties looked = LookupPropertiesForName(PixelFormatName(name));
    if (!detail::IsCustomPixelFormatFourCC(name) && name != kPixelFormatFourCC_Any && looked != kPixelFormatProperties_Invalid) {
        KIVMT_FUZZ_CHECK(InTable(PixelFormat{name, looked}) && GuessNameForProperties(looked) == name);
    }

    // Registration. FourCCs are drawn from a bounded space so that the registry of a long run stays
    // small; lookups of other FourCCs must not change.
    const std::uint32_t fourCC = in.Take<std::uint32_t>() & 0x0F0F0FFFu;
    const PixelFormatProperties stored(in.Take<std::uint32_t>());
    const PixelFormatProperties before = LookupPropertiesForName(PixelFormatName(fourCC));
    RegisterCustomPixelFormatProperties(fourCC, stored);
    const PixelFormatProperties after = LookupPropertiesForName(PixelFormatName(fourCC));
    if (detail::IsCustomPixelFormatFourCC(fourCC)) KIVMT_FUZZ_CHECK(after == stored);
    else KIVMT_FUZZ_CHECK(after == before);
    // Registered formats are never guessed.
    const std::uint32_t guess = GuessNameForProperties(stored);
    KIVMT_FUZZ_CHECK(guess == kPixelFormatFourCC_Any || guess == kPixelFormatFourCC_Invalid || !detail::IsCustomPixelFormatFourCC(guess));
}

void AspectRatios(FuzzInput& in) {
    const PixelAspectRatio a(in.Take<unsigned>(), in.Take<unsigned>());
    const PixelAspectRatio b(in.Take<unsigned>(), in.Take<unsigned>());
    KIVMT_FUZZ_CHECK(a == a);
    KIVMT_FUZZ_CHECK((a == b) == (b == a) && (a != b) == !(a == b));
    if (a == b) KIVMT_FUZZ_CHECK(!(a < b) && !(a > b) && a <= b && a >= b);
    KIVMT_FUZZ_CHECK(!(a < b && a > b));
    KIVMT_FUZZ_CHECK((a <= b) == (a == b || a < b) && (a >= b) == (a == b || a > b));
    KIVMT_FUZZ_CHECK(a.ToDouble() >= 0);

    const PixelAspectRatio corrected = CorrectLegacyPixelAspectRatio(a);
    KIVMT_FUZZ_CHECK(IsLegacyPixelAspectRatio(a) == (corrected != a));
    if (IsLegacyPixelAspectRatio(a)) {
        KIVMT_FUZZ_CHECK(corrected.GetNumerator() == kPixelAspectRatio_DVNTSC.GetNumerator() ||
              corrected.GetNumerator() == kPixelAspectRatio_DVNTSCWide.GetNumerator() ||
              corrected.GetNumerator() == kPixelAspectRatio_DVPAL.GetNumerator() ||
              corrected.GetNumerator() == kPixelAspectRatio_DVPALWide.GetNumerator());
        KIVMT_FUZZ_CHECK(!IsLegacyPixelAspectRatio(corrected));
    }

    const kivcore::UTF16String text = a.GetDisplayString();
    KIVMT_FUZZ_CHECK(!text.empty());
    KIVMT_FUZZ_CHECK(!PixelAspectRatioDescription(a).empty());
    std::ostringstream narrow;
    narrow << a;
    KIVMT_FUZZ_CHECK(narrow.str().size() == text.size());
    kivcore::oUTF16StringStream wide;
    wide << a;
    KIVMT_FUZZ_CHECK(wide.str() == text);

    const auto x = in.Take<int>();
    const auto y = in.Take<int>();
    const kivcore::geom::PointT<int> point(x, y);
    const kivcore::geom::RectT<int> rect(in.Take<int>(), in.Take<int>(), x, y);
    const auto square = AdjustPixelAspectDimensionToSquarePixelDimension(point, a);
    const auto back = AdjustSquarePixelDimensionToPixelAspectDimension(point, a);
    KIVMT_FUZZ_CHECK(square.y == y && back.y == y);
    if (a.GetNumerator() == 0 || a.GetDenominator() == 0) KIVMT_FUZZ_CHECK(square.x == x && back.x == x);
    const auto squareRect = AdjustPixelAspectRectToSquarePixelRect(rect, a);
    const auto backRect = AdjustSquarePixelRectToPixelAspectRect(rect, a);
    KIVMT_FUZZ_CHECK(squareRect.width == square.x && backRect.width == back.x);
    KIVMT_FUZZ_CHECK(squareRect.height == y && squareRect.left == rect.left && squareRect.top == rect.top);

    const kivcore::geom::RectT<int> source(0, 0, in.Take<int>(), in.Take<int>());
    const kivcore::geom::RectT<int> destination(0, 0, in.Take<int>(), in.Take<int>());
    const PixelAspectRatio resized = AdjustPixelAspectRatioForNonUniformDownsample(a, source, destination);
    if (source.height == 0 || destination.width == 0) {
        KIVMT_FUZZ_CHECK(resized.GetNumerator() == 1 && resized.GetDenominator() == 1);
    }
    // Non-negative dimensions give a ratio whose terms fit the signed 32-bit range, unless the resize
    // kept the picture's shape and the ratio came back as it was.
    const bool unchanged = resized.GetNumerator() == a.GetNumerator() && resized.GetDenominator() == a.GetDenominator();
    if (source.width >= 0 && source.height > 0 && destination.width > 0 && destination.height >= 0 && !unchanged) {
        KIVMT_FUZZ_CHECK(resized.GetNumerator() <= 2147483647u && resized.GetDenominator() <= 2147483647u);
    }

    // The same call with the terms moved to the edges their low bits pick (no input is drawn): products
    // of magnitude 2^63 and beyond are reached at once. The sanitizers and an escaping exception are
    // the checks; a zero source height or destination width still gives 1/1.
    constexpr int kEdges[] = {INT_MIN, -1, 0, 1, 2, INT_MAX};
    const auto edge = [&](int inValue) {
        const auto pick = static_cast<std::size_t>(static_cast<unsigned>(inValue) & 7u);
        return pick < std::size(kEdges) ? kEdges[pick] : inValue;
    };
    const auto edgeTerm = [](unsigned inValue) {
        constexpr unsigned kTerms[] = {1u, 2u, 2147483648u};
        return (inValue & 3u) < 3u ? kTerms[inValue & 3u] : inValue;
    };
    const PixelAspectRatio edgeRatio(edgeTerm(a.GetNumerator()), edgeTerm(a.GetDenominator()));
    const kivcore::geom::RectT<int> edgeSource(0, 0, edge(source.width), edge(source.height));
    const kivcore::geom::RectT<int> edgeDestination(0, 0, edge(destination.width), edge(destination.height));
    const PixelAspectRatio edged = AdjustPixelAspectRatioForNonUniformDownsample(edgeRatio, edgeSource, edgeDestination);
    if (edgeSource.height == 0 || edgeDestination.width == 0) {
        KIVMT_FUZZ_CHECK(edged.GetNumerator() == 1 && edged.GetDenominator() == 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    const auto quality = static_cast<RenderQuality>(in.Take<std::int32_t>());
    const PixelFormat s = TakeFormat(in);
    const PixelFormat d = TakeFormat(in);
    Costs(s.mProperties, d.mProperties, quality);
    Costs(d.mProperties, s.mProperties, quality);
    Selection(in, quality);
    Geometry(in);
    Lookups(in);
    AspectRatios(in);
    Describe(s);
    Describe(d);
    return 0;
}
