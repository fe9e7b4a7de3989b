// Time: every TickTime and FrameRate operation on arbitrary ticks, rates and operands (every integer
// form and frame operation checked for its value against its definition, computed exactly in 128-bit
// arithmetic here, and the floating forms against the truncation of the double result); the display
// modes and HMSF in both directions; rational time and the legacy corrections; pulldown; rates read
// from text (a refusal points inside the text, an accepted rate is positive and reads back, UTF-8 and
// UTF-16 text agree).
// Contract violations (zero divisors) raise the host's error and must leave the value unchanged;
// boost::bad_rational from a zero denominator is the one other exception that may leave.
#include "FuzzInput.h"
#include "TimeValues.h"

#include <kivmediatypes/kivmediatypes.h>

#include <boost/rational.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

using namespace kivmediatypes;
using kivmt::fuzz::FuzzInput;
using kivmt::fuzz::kInt64Min;
using kivmt::fuzz::TakeMode;
using kivmt::fuzz::TakeRate;
using kivmt::fuzz::TakeTime;
using I128 = kivmt::fuzz::Int128;
using kivmt::fuzz::ToDouble;

namespace {

// ---- The integer forms against their definitions ------------------------------------------------

// The 64-bit two's-complement pattern of an exact value: what a wrapping operation gives.
std::int64_t Wrapped(I128 inValue) { return static_cast<std::int64_t>(static_cast<std::uint64_t>(inValue)); }
// a ÷ b rounded toward zero, wrapped (128-bit division truncates; only INT64_MIN ÷ -1 leaves 64 bits).
std::int64_t Quotient(std::int64_t a, I128 b) { return Wrapped(I128(a) / b); }
// a × b, wrapped.
std::int64_t Product(std::int64_t a, I128 b) { return Wrapped(I128(a) * b); }
// A double truncated toward zero, saturating; NaN gives 0.
std::int64_t Truncated(double inValue) {
    if (std::isnan(inValue)) return 0;
    if (inValue >= 0x1p63) return INT64_MAX;
    if (inValue < -0x1p63) return INT64_MIN;
    return static_cast<std::int64_t>(inValue);
}

// ticks × n and ticks ÷ n for an integer n of any type, binary and compound.
template <typename I>
void TimeByInteger(TickTime t, I n) {
    const std::int64_t ticks = t.GetTicks();
    TickTime c = t;
    KIVMT_FUZZ_CHECK((t * n).GetTicks() == Product(ticks, I128(n)) && (c *= n).GetTicks() == Product(ticks, I128(n)));
    if (n == 0) return;
    c = t;
    KIVMT_FUZZ_CHECK((t / n).GetTicks() == Quotient(ticks, I128(n)) && (c /= n).GetTicks() == Quotient(ticks, I128(n)));
}

// A faster rate is duration ÷ n rounded toward zero, a slower one duration × n.
template <typename I>
void RateByInteger(FrameRate r, I n) {
    const std::int64_t ticks = r.GetTicksPerFrame();
    FrameRate c = r;
    KIVMT_FUZZ_CHECK((r / n).GetTicksPerFrame() == Product(ticks, I128(n)) &&
                     (c /= n).GetTicksPerFrame() == Product(ticks, I128(n)));
    if (n == 0) return;
    c = r;
    KIVMT_FUZZ_CHECK((r * n).GetTicksPerFrame() == Quotient(ticks, I128(n)) &&
                     (c *= n).GetTicksPerFrame() == Quotient(ticks, I128(n)));
}

// The frame operations: counts rounded toward zero, alignment by the formulas of each (wrapping),
// frames added with wrapping, the average duration of a span.
void FrameOperationValues(TickTime t, FrameRate rate, std::int64_t inFrames, std::uint64_t inCount) {
    const std::int64_t ticks = t.GetTicks(), f = rate.GetTicksPerFrame();
    TickTime added = t;
    added.AddFrames(inFrames, rate);
    KIVMT_FUZZ_CHECK(added.GetTicks() == Wrapped(I128(ticks) + I128(f) * I128(inFrames)));

    FrameRate average = kFrameRate_Film24;
    t.CalculateFrameRate(inCount, average);
    const std::int64_t q = inCount == 0 ? 0 : Quotient(ticks, I128(static_cast<std::int64_t>(inCount)));
    KIVMT_FUZZ_CHECK(average == (q == 0 ? kFrameRate_Zero : FrameRate(q)));

    if (!rate.IsRate()) {
        KIVMT_FUZZ_CHECK(t.ToFrame64(rate) == 0 && t.ToFrame32(rate) == 0);
        return;
    }
    const std::int64_t frame = Quotient(ticks, I128(f));
    KIVMT_FUZZ_CHECK(t.ToFrame64(rate) == frame);
    KIVMT_FUZZ_CHECK(t.ToFrame32(rate) == static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(frame))));
    TickTime floor = t, ceil = t, nearest = t;
    floor.AlignToFrame(rate);
    ceil.AlignToFrameCeil(rate);
    nearest.AlignToNearestFrame(rate);
    KIVMT_FUZZ_CHECK(floor.GetTicks() == Product(frame, I128(f)));
    KIVMT_FUZZ_CHECK(ceil.GetTicks() == Product(Quotient(Wrapped(I128(ticks) - 1 + I128(f)), I128(f)), I128(f)));
    const std::int64_t half = f / 2;
    const std::int64_t shifted = Wrapped(ticks < 0 ? I128(ticks) - I128(half) : I128(ticks) + I128(half));
    const std::int64_t aligned = Product(Quotient(shifted, I128(f)), I128(f));
    KIVMT_FUZZ_CHECK(nearest.GetTicks() == std::clamp(aligned, kTime_Min.GetTicks(), kTime_Max.GetTicks()));
}

// Applies inOperation to a copy of inValue; a contract error must leave the copy as it was.
template <typename T, typename Operation>
void Guarded(T inValue, Operation inOperation) {
    T copy = inValue;
    try {
        inOperation(copy);
    } catch (const kivcore::config::Error&) {
        KIVMT_FUZZ_CHECK(copy == inValue);
    }
}

void TimeOperations(FuzzInput& in, TickTime t, FrameRate rate) {
    const auto i = in.Take<int>();
    const auto u = in.Take<unsigned>();
    const auto d = in.Take<double>();
    const TickTime other(in.Take<std::int64_t>());
    // The compound operators give what the binary ones give.
    TickTime c = t;
    KIVMT_FUZZ_CHECK((c += other) == t + other && (c -= other) == t);
    KIVMT_FUZZ_CHECK((c *= i) == t * i && (c = t, c *= u) == t * u && (c = t, c *= d) == t * d);
    KIVMT_FUZZ_CHECK(-(-t) == t && (t <=> other) == (t.GetTicks() <=> other.GetTicks()));
    Guarded(t, [&](TickTime& x) { x /= i; });
    Guarded(t, [&](TickTime& x) { x /= u; });
    Guarded(t, [&](TickTime& x) { x /= d; });
    Guarded(t, [&](TickTime& x) { (void)(x / i); });
    Guarded(t, [&](TickTime& x) { (void)(x / u); });
    Guarded(t, [&](TickTime& x) { (void)(x / d); });
    Guarded(t, [&](TickTime& x) { (void)(x / other); });
    // Every integer type, small factors (where rounding shows) included, and the floating forms.
    TimeByInteger(t, i), TimeByInteger(t, u), TimeByInteger(t, static_cast<std::int8_t>(i));
    TimeByInteger(t, static_cast<std::uint16_t>(u)), TimeByInteger(t, other.GetTicks());
    TimeByInteger(t, static_cast<std::uint64_t>(other.GetTicks()));
    KIVMT_FUZZ_CHECK((t * d).GetTicks() == Truncated(static_cast<double>(t.GetTicks()) * d));
    if (d != 0.0) KIVMT_FUZZ_CHECK((t / d).GetTicks() == Truncated(static_cast<double>(t.GetTicks()) / d));
    TickTime a = t;
    a.Abs();
    KIVMT_FUZZ_CHECK(a.GetTicks() >= 0 || t.GetTicks() == INT64_MIN);

    TickTime floor = t, ceil = t, nearest = t;
    floor.AlignToFrame(rate);
    ceil.AlignToFrameCeil(rate);
    nearest.AlignToNearestFrame(rate);
    if (rate.IsRate()) {
        KIVMT_FUZZ_CHECK(nearest >= kTime_Min && nearest <= kTime_Max);
        const std::int64_t f = rate.GetTicksPerFrame();
        // Away from wrap-around, alignment lands on a frame boundary next to the time.
        if (f > 0 && f < (INT64_C(1) << 61) && t.GetTicks() > -(INT64_C(1) << 61) && t.GetTicks() < (INT64_C(1) << 61)) {
            KIVMT_FUZZ_CHECK(floor.GetTicks() % f == 0 && ceil.GetTicks() % f == 0);
            if (t.GetTicks() >= 0) KIVMT_FUZZ_CHECK(floor <= t && t <= ceil);
        }
    } else {
        KIVMT_FUZZ_CHECK(floor == t && ceil == t && nearest == t);
        KIVMT_FUZZ_CHECK(t.ToFrame64(rate) == 0);
    }
    const auto frames = in.Take<std::int64_t>();
    const auto count = in.Take<std::uint64_t>();
    FrameOperationValues(t, rate, frames, count);

    std::ostringstream narrow;
    narrow << t << rate;
    kivcore::oUTF16StringStream wide;
    wide << t << rate;
}

void RateOperations(FuzzInput& in, FrameRate rate) {
    const auto i = in.Take<int>();
    const auto d = in.Take<double>();
    Guarded(rate, [&](FrameRate& r) { r *= i; });
    Guarded(rate, [&](FrameRate& r) { (void)(r * i); });
    FrameRate r = rate;
    KIVMT_FUZZ_CHECK((r *= d) == rate * d && (r = rate, r /= i) == rate / i && (r = rate, r /= d) == rate / d);
    const auto other = in.Take<std::int64_t>();
    (void)GetFrameRateRatio(rate, FrameRate(other));
    RateByInteger(rate, i), RateByInteger(rate, static_cast<unsigned>(i)), RateByInteger(rate, static_cast<std::int8_t>(i));
    RateByInteger(rate, static_cast<short>(i)), RateByInteger(rate, other), RateByInteger(rate, static_cast<std::uint64_t>(other));
    const double ticks = static_cast<double>(rate.GetTicksPerFrame());
    if (d != 0.0) KIVMT_FUZZ_CHECK((rate * d).GetTicksPerFrame() == Truncated(ticks / d));
    KIVMT_FUZZ_CHECK((rate / d).GetTicksPerFrame() == Truncated(ticks * d));
    kivcore::oUTF8StringStream text;
    text << rate;
}

// The display modes: each mode's rate, and the mode of each rate.
void Modes(FuzzInput& in) {
    const TimeDisplay mode = TakeMode(in);
    const FrameRate rate = TakeRate(in);
    const detail::TimeDisplayRow* row = detail::FindTimeDisplayRow(mode);
    const FrameRate modeRate = GetFrameRateForTimeDisplay(mode, rate);
    if (row == nullptr) KIVMT_FUZZ_CHECK(modeRate == kFrameRate_Zero);
    else if (row->mRate == detail::TimeDisplayRate::kFixed) KIVMT_FUZZ_CHECK(modeRate.GetTicksPerFrame() == row->mTicksPerFrame);
    else KIVMT_FUZZ_CHECK(modeRate == rate);
    (void)IsHMSFTimeDisplay(mode, in.Bool());
    (void)IsTimeDisplayFormatAudio(mode);
    KIVMT_FUZZ_CHECK(!IsTimeDisplayDropFrame(mode) || IsDropFrameApplicableForTimeDisplay(mode));

    const bool drop = in.Bool(), milliseconds = in.Bool();
    const TimeDisplay fallback = TakeMode(in);
    const TimeDisplay chosen = GetTimeDisplayForFrameRate(rate, drop, in.Bool(), fallback, milliseconds);
    // A mode chosen for the rate runs at it; the NTSC family follows the drop-frame choice.
    if (chosen != fallback) {
        KIVMT_FUZZ_CHECK(GetFrameRateForTimeDisplay(chosen, rate) == rate);
        KIVMT_FUZZ_CHECK(!IsDropFrameApplicableForTimeDisplay(chosen) || IsTimeDisplayDropFrame(chosen) == drop);
        KIVMT_FUZZ_CHECK(chosen != kTimeDisplay_Milliseconds || milliseconds);
    }
}

// HMSF both ways. Splitting gives fields in range; in a mode with a rate of its own, joining them
// again gives the time moved toward zero onto the mode's frame, for every time within a day of the
// mode's labels; joining any fields gives whole frames of such a mode within that day.
void Hmsf(FuzzInput& in) {
    const TickTime t = TakeTime(in);
    const FrameRate rate = TakeRate(in);
    const TimeDisplay mode = TakeMode(in);
    std::uint32_t hours = 77, minutes = 77, seconds = 77;
    std::uint64_t frames = 77;
    bool negative = in.Bool();
    TimeToHMSF(hours, minutes, seconds, frames, negative, t, rate, mode);
    if (mode == kTimeDisplay_Frames) {
        KIVMT_FUZZ_CHECK(hours == 0 && minutes == 0 && seconds == 0);
        KIVMT_FUZZ_CHECK(frames == static_cast<std::uint64_t>(t.ToFrame64(rate)));
    } else {
        KIVMT_FUZZ_CHECK(hours < 24 && minutes < 60 && seconds < 60);
    }
    (void)HMSFToTime(hours, minutes, seconds, frames, negative, rate, mode);

    const detail::TimeDisplayRow* row = kivmt::fuzz::FixedRow(mode);
    if (row != nullptr) {
        const std::int64_t frame = row->mTicksPerFrame;
        const std::int64_t day = kivmt::fuzz::LabelDay(*row);
        KIVMT_FUZZ_CHECK(frames < row->mNominalFps);
        if (t.GetTicks() > -day && t.GetTicks() < day) {
            KIVMT_FUZZ_CHECK(HMSFToTime(hours, minutes, seconds, frames, negative, rate, mode) ==
                             TickTime(t.GetTicks() / frame * frame));
        }
    }

    const auto h = in.Take<std::uint32_t>(), m = in.Take<std::uint32_t>(), s = in.Take<std::uint32_t>();
    const auto f = in.Take<std::uint64_t>();
    const TickTime joined = HMSFToTime(h, m, s, f, in.Bool(), rate, mode);
    if (row != nullptr) {
        KIVMT_FUZZ_CHECK(joined.GetTicks() % row->mTicksPerFrame == 0);
        const std::int64_t day = kivmt::fuzz::LabelDay(*row);
        KIVMT_FUZZ_CHECK(joined.GetTicks() > -day && joined.GetTicks() < day);
    }
}

// A term for a boost::rational: any value but the most negative, whose normalisation overflows inside
// boost itself (its negation has no value).
template <typename Int>
Int TakeTerm(FuzzInput& in) {
    const Int v = in.Take<Int>();
    return v == std::numeric_limits<Int>::min() ? static_cast<Int>(v + 1) : v;
}

I128 Gcd(I128 a, I128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

// Lowest terms with a positive denominator (zero is 0/1).
template <typename Ratio>
bool IsNormalized(const Ratio& inRatio) {
    return inRatio.denominator() > 0 && Gcd(inRatio.numerator(), inRatio.denominator()) == 1;
}

// |a - b| of two fractions, in double.
double Distance(I128 an, I128 ad, I128 bn, I128 bd) {
    return std::abs(ToDouble(an) / ToDouble(ad) - ToDouble(bn) / ToDouble(bd));
}

void Rationals(FuzzInput& in) {
    // Ticks and seconds: exact both ways while the tick count fits a double.
    const TickTime t = TakeTime(in);
    const RatioTime r = TimeToRatioTime(t);
    KIVMT_FUZZ_CHECK(IsNormalized(r) && kTicksPerSecond % r.denominator() == 0);
    KIVMT_FUZZ_CHECK(static_cast<I128>(r.numerator()) * kTicksPerSecond == static_cast<I128>(t.GetTicks()) * r.denominator());
    if (t.GetTicks() > -(INT64_C(1) << 53) && t.GetTicks() < (INT64_C(1) << 53)) KIVMT_FUZZ_CHECK(RatioTimeToTime(r) == t);

    const FrameRate rate = TakeRate(in);
    try {
        const RatioTime fps = FrameRateToRatio(rate);
        KIVMT_FUZZ_CHECK(IsNormalized(fps));
        KIVMT_FUZZ_CHECK(static_cast<I128>(fps.numerator()) * rate.GetTicksPerFrame() ==
                         static_cast<I128>(kTicksPerSecond) * fps.denominator());
    } catch (const boost::bad_rational&) {
        KIVMT_FUZZ_CHECK(rate.GetTicksPerFrame() == 0);
    }

    // Any fraction (a zero denominator raises boost::bad_rational in its constructor).
    const auto n = TakeTerm<std::int64_t>(in), d = TakeTerm<std::int64_t>(in);
    const auto n32 = TakeTerm<std::int32_t>(in), d32 = TakeTerm<std::int32_t>(in);
    const std::int64_t scale = in.Bool() ? kLegacyTimeScaleBase * in.Take<std::int16_t>() : in.Take<std::int64_t>();
    try {
        const RatioTime q(n, d);
        (void)RatioTimeToTime(q);
        const LegacyRatioTime narrowed = RatioTimeToLegacyRatioTime(q);
        KIVMT_FUZZ_CHECK(IsNormalized(narrowed));
        constexpr std::int64_t kBound = 2147483646;
        if (q.numerator() >= -kBound && q.numerator() <= kBound && q.denominator() <= kBound) {
            KIVMT_FUZZ_CHECK(narrowed.numerator() == q.numerator() && narrowed.denominator() == q.denominator());
        }

        const RatioTime corrected = CorrectLegacyRatioTimeAtTimeScale(q, scale);
        KIVMT_FUZZ_CHECK(IsNormalized(corrected));
        if (!IsLegacyTimeScale(scale)) {
            KIVMT_FUZZ_CHECK(corrected == q);
        } else {
            // q × 999999/1000000 exactly, and the result is that product or, when its terms do not
            // fit, a fraction very close to it.
            const I128 en = static_cast<I128>(q.numerator()) * 999999, ed = static_cast<I128>(q.denominator()) * 1000000;
            const I128 g = Gcd(en, ed);
            const I128 pn = en / g, pd = ed / g;
            if (pn >= -static_cast<I128>(INT64_MAX) && pn <= INT64_MAX && pd <= INT64_MAX) {
                KIVMT_FUZZ_CHECK(corrected.numerator() == pn && corrected.denominator() == pd);
            } else if (ToDouble(pn) / ToDouble(pd) < 0x1p62 && ToDouble(pn) / ToDouble(pd) > -0x1p62) {
                const double value = ToDouble(pn) / ToDouble(pd);
                KIVMT_FUZZ_CHECK(Distance(corrected.numerator(), corrected.denominator(), pn, pd) <= 1e-12 * (1 + std::abs(value)));
            }
        }
    } catch (const boost::bad_rational&) {
        KIVMT_FUZZ_CHECK(d == 0);
    }
    try {
        const LegacyRatioTime l(n32, d32);
        const RatioTime widened = LegacyRatioTimeToRatioTime(l);
        KIVMT_FUZZ_CHECK(widened.numerator() == l.numerator() && widened.denominator() == l.denominator());
        const LegacyRatioTime corrected = CorrectLegacyRatioTimeAtTimeScale(l, scale);
        KIVMT_FUZZ_CHECK(IsNormalized(corrected));
        if (!IsLegacyTimeScale(scale)) {
            KIVMT_FUZZ_CHECK(corrected == l);
        } else {
            const boost::rational<std::int64_t> exact =
                boost::rational<std::int64_t>(l.numerator(), l.denominator()) * boost::rational<std::int64_t>(999999, 1000000);
            if (exact.numerator() >= -INT32_MAX && exact.numerator() <= INT32_MAX && exact.denominator() <= INT32_MAX) {
                KIVMT_FUZZ_CHECK(corrected.numerator() == exact.numerator() && corrected.denominator() == exact.denominator());
            } else if (std::abs(boost::rational_cast<double>(exact)) < INT32_MAX) {
                const double value = boost::rational_cast<double>(exact);
                KIVMT_FUZZ_CHECK(Distance(corrected.numerator(), corrected.denominator(), exact.numerator(), exact.denominator()) <=
                                 (1 + std::abs(value)) * 0x1p-30);
            }
        }
    } catch (const boost::bad_rational&) {
        KIVMT_FUZZ_CHECK(d32 == 0);
    }
}

// Pulldown: every film frame lands on a whole video frame; four film frames later is five video
// frames later; only the two-split cadences report split frames.
void Pulldown(FuzzInput& in) {
    const TickTime filmTime = TakeTime(in);
    const FrameRate rate = in.Bool() ? kFrameRate_VideoNTSC : TakeRate(in);
    const auto cadence = static_cast<PulldownCadence>(in.Bool() ? 1 + static_cast<int>(in.Pick(10)) : in.Take<std::int32_t>());
    const bool reports = !(cadence >= 6 && cadence <= 10);
    bool split = in.Bool();
    const TickTime video = MapPulldownFrameTo2997Frame(filmTime, rate, cadence, split);
    KIVMT_FUZZ_CHECK(reports || !split);
    if (rate != kFrameRate_VideoNTSC) return;

    constexpr std::int64_t kFilmFrame = 10594584000, kVideoFrame = 8475667200;
    const std::int64_t film = filmTime.GetTicks() / kFilmFrame;
    // Film frames from zero on, far enough from the ends of the tick and frame ranges for the sums below.
    if (film < 0 || film >= (INT64_C(1) << 29)) return;
    KIVMT_FUZZ_CHECK(video.GetTicks() % kVideoFrame == 0);
    const TickTime later = MapPulldownFrameTo2997Frame(TickTime((film + 4) * kFilmFrame), rate, cadence, split);
    KIVMT_FUZZ_CHECK(later.GetTicks() == video.GetTicks() + 5 * kVideoFrame);
    const TickTime next = MapPulldownFrameTo2997Frame(TickTime((film + 1) * kFilmFrame), rate, cadence, split);
    KIVMT_FUZZ_CHECK(next > video && next.GetTicks() <= video.GetTicks() + 2 * kVideoFrame);
}

}  // namespace

// Text drawn from the rest of the input: mostly from the characters of the rate grammar, so that
// the forms are reached, sometimes raw code units.
void RatesFromText(FuzzInput& in) {
    constexpr std::string_view kAlphabet = "0123456789012345./-: tickspfhzTNSCPALero";
    const bool raw = in.Take<std::uint8_t>() >= 200;
    const std::u16string units = in.Text(40);
    std::u16string wide;
    std::string narrow;
    for (const char16_t unit : units) {
        const char16_t c = raw ? unit : static_cast<char16_t>(kAlphabet[unit % kAlphabet.size()]);
        wide.push_back(c);
        narrow.push_back(static_cast<char>(c & 0xFF));
    }
    for (const FrameRateParseResult r : {ParseFrameRate(narrow), ParseFrameRate(wide)}) {
        const std::size_t size = narrow.size();  // one byte or one unit a drawn character
        if (r) {
            KIVMT_FUZZ_CHECK(r.mRate.GetTicksPerFrame() > 0 && r.mOffset == 0 && r.mLength == 0);
            const std::string ticks = "ticks:" + std::to_string(r.mRate.GetTicksPerFrame());
            const FrameRateParseResult again = ParseFrameRate(ticks);
            KIVMT_FUZZ_CHECK(again && again.mRate == r.mRate);
            const std::string_view name = FrameRateShortName(r.mRate);
            if (!name.empty()) KIVMT_FUZZ_CHECK(ParseFrameRate(name).mRate == r.mRate);
        } else {
            KIVMT_FUZZ_CHECK(r.mRate == FrameRate() && r.mOffset + r.mLength <= size && r.mOffset <= size);
            KIVMT_FUZZ_CHECK((r.mLength == 0) == (r.mError == kFrameRateParseError_Empty));
            KIVMT_FUZZ_CHECK(!FrameRateParseErrorMessage(r.mError).empty());
        }
    }
    bool ascii = true;
    for (const char16_t c : wide) ascii = ascii && c < 0x80;
    if (ascii) {
        const FrameRateParseResult a = ParseFrameRate(narrow), b = ParseFrameRate(wide);
        KIVMT_FUZZ_CHECK(a.mRate == b.mRate && a.mError == b.mError && a.mOffset == b.mOffset && a.mLength == b.mLength);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    const TickTime t(in.Take<std::int64_t>());
    const FrameRate rate(in.Take<std::int64_t>());
    TimeOperations(in, t, rate);
    RateOperations(in, rate);
    Modes(in);
    Hmsf(in);
    Rationals(in);
    Pulldown(in);
    RatesFromText(in);
    return 0;
}
