// UTF-8 <-> UTF-16 conversion and placeholder replacement.
#include <kivcore/Strings.h>

#include <cstdint>
#include <cstring>

namespace kivcore::utility {
namespace {

// Converts text between UTF-8 and UTF-16 and fills numbered placeholders in templates. The public
// overloads settle null pointers and lengths, then reach one of two decoding loops, which pass
// code points above ASCII to an encoder for the target form. Malformed input does not fail: it
// becomes U+FFFD in the output.
constexpr char16_t kReplacement = 0xFFFD;

// Both conversions write into any string of their unit type: the library's strings over the
// small-block allocator and the standard library's.
template <typename Out>
void AppendUTF8(Out& ioOut, std::uint32_t inCode) {
    // Each step adds a byte once the code no longer fits: U+20AC needs three, 0xE2 from the top
    // four bits, then 0x82 and 0xAC with six bits each. Surrogates are not checked here, so the
    // caller must replace them first.
    if (inCode < 0x80) {
        ioOut.push_back(static_cast<char>(inCode));
    } else if (inCode < 0x800) {
        ioOut.push_back(static_cast<char>(0xC0 | (inCode >> 6)));
        ioOut.push_back(static_cast<char>(0x80 | (inCode & 0x3F)));
    } else if (inCode < 0x10000) {
        ioOut.push_back(static_cast<char>(0xE0 | (inCode >> 12)));
        ioOut.push_back(static_cast<char>(0x80 | ((inCode >> 6) & 0x3F)));
        ioOut.push_back(static_cast<char>(0x80 | (inCode & 0x3F)));
    } else {
        ioOut.push_back(static_cast<char>(0xF0 | (inCode >> 18)));
        ioOut.push_back(static_cast<char>(0x80 | ((inCode >> 12) & 0x3F)));
        ioOut.push_back(static_cast<char>(0x80 | ((inCode >> 6) & 0x3F)));
        ioOut.push_back(static_cast<char>(0x80 | (inCode & 0x3F)));
    }
}

template <typename Out>
void AppendUTF16(Out& ioOut, std::uint32_t inCode) {
    if (inCode < 0x10000) {
        ioOut.push_back(static_cast<char16_t>(inCode));
    } else {
        // Leaves a 20-bit number, split ten and ten over the pair. U+1F600 gives 0xF600, whose
        // high part 0x3D makes 0xD83D and low part 0x200 makes 0xDE00.
        inCode -= 0x10000;
        ioOut.push_back(static_cast<char16_t>(0xD800 + (inCode >> 10)));
        ioOut.push_back(static_cast<char16_t>(0xDC00 + (inCode & 0x3FF)));
    }
}

bool IsContinuation(unsigned char inByte) { return (inByte & 0xC0) == 0x80; }

template <typename Out>
Out Convert16to8(const char16_t* inText, std::size_t inLength) {
    Out out;
    // Exact for ASCII only; other text takes up to three bytes per unit, and the string grows as
    // needed.
    out.reserve(inLength);
    for (std::size_t i = 0; i < inLength; ++i) {
        const std::uint32_t u = inText[i];
        // A high surrogate counts only with a low one right after it, and the bounds test must
        // come before that unit is read. A lone half, or a pair in the wrong order, falls to the
        // next branch.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < inLength && inText[i + 1] >= 0xDC00 && inText[i + 1] < 0xE000) {
            const std::uint32_t low = inText[++i];
            AppendUTF8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        } else if (u >= 0xD800 && u < 0xE000) {
            AppendUTF8(out, kReplacement);  // unpaired surrogate
        } else {
            AppendUTF8(out, u);
        }
    }
    return out;
}

// Decodes well-formed UTF-8 (Unicode Table 3-7); each maximal ill-formed subpart becomes one U+FFFD.
template <typename Out>
Out Convert8to16(const char* inText, std::size_t inLength) {
    Out out;
    // Enough for any input, since no sequence yields more units than it has bytes: four bytes make
    // two units.
    out.reserve(inLength);
    const auto* s = reinterpret_cast<const unsigned char*>(inText);
    std::size_t i = 0;
    while (i < inLength) {
        const unsigned char b0 = s[i];
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        std::size_t need = 0;
        std::uint32_t code = 0;
        // Narrowed below for four lead bytes: after 0xE0 and 0xF0 a low second byte would spell a
        // code that fits a shorter form, after 0xED a high one would give a surrogate, and after
        // 0xF4 one would pass U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1; code = b0 & 0x1Fu;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2; code = b0 & 0x0Fu;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3; code = b0 & 0x07u;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            // Stray continuation bytes and the leads 0xC0, 0xC1 and 0xF5 upward cannot start a
            // sequence, so each is replaced alone.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (std::size_t k = 0; k < need; ++k, ++j) {
            if (j >= inLength) { ok = false; break; }
            const unsigned char b = s[j];
            const bool inRange = k == 0 ? (b >= lo && b <= hi) : IsContinuation(b);
            if (!inRange) { ok = false; break; }
            code = (code << 6) | (b & 0x3Fu);
        }
        if (ok) {
            AppendUTF16(out, code);
        } else {
            out.push_back(kReplacement);
        }
        // On a break j still points at the offending byte, which is then decoded afresh: 0xE2 0x82
        // 0x41 gives U+FFFD and then "A". As j starts at i + 1, the loop moves on even when the
        // second byte fails.
        i = j;  // resume at the byte that broke the sequence
    }
    return out;
}

}  // namespace

UTF8String UTF16to8(const char16_t* inText, std::size_t inLength) { return Convert16to8<UTF8String>(inText, inLength); }

UTF8String UTF16to8(const UTF16String& inText) { return UTF16to8(inText.data(), inText.size()); }

UTF16String UTF8to16(const char* inText, std::size_t inLength) { return Convert8to16<UTF16String>(inText, inLength); }

UTF16String UTF8to16(const UTF8String& inText) { return UTF8to16(inText.data(), inText.size()); }

UTF16String UTF8to16(const char* inText) {
    return inText == nullptr ? UTF16String() : UTF8to16(inText, std::strlen(inText));
}

UTF16String UTF8to16(const UTF8String& inText, const char** outError1, const char** outError2) {
    // Both outputs are optional and end up null even for malformed text, which shows only as
    // U+FFFD in the result.
    if (outError1 != nullptr) *outError1 = nullptr;
    if (outError2 != nullptr) *outError2 = nullptr;
    return UTF8to16(inText);
}

UTF8String UTF16to8(std::u16string_view inText) { return UTF16to8(inText.data(), inText.size()); }

UTF8String UTF16to8(const char16_t* inText) {
    return inText == nullptr ? UTF8String() : UTF16to8(std::u16string_view(inText));
}

UTF16String UTF8to16(std::string_view inText) { return UTF8to16(inText.data(), inText.size()); }

std::string UTF16to8Std(std::u16string_view inText) { return Convert16to8<std::string>(inText.data(), inText.size()); }

std::u16string UTF8to16Std(std::string_view inText) {
    return Convert8to16<std::u16string>(inText.data(), inText.size());
}

UTF16String AsciiToUTF16(std::string_view inBytes) { return AsciiToUTF16(inBytes.data(), inBytes.size()); }

UTF16String AsciiToUTF16(const char* inBytes, std::size_t inCount) {
    UTF16String out;
    if (inBytes == nullptr) return out;
    out.resize(inCount);
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed: 0xE9
    // becomes U+00E9, not U+FFE9.
    for (std::size_t i = 0; i < inCount; ++i) out[i] = static_cast<unsigned char>(inBytes[i]);
    return out;
}

UTF16String ReplaceInString(const UTF16String& inTemplate, const UTF16String& in0, const UTF16String& in1,
                            const UTF16String& in2, const UTF16String& in3, const UTF16String& in4,
                            const UTF16String& in5, const UTF16String& in6, const UTF16String& in7,
                            const UTF16String& in8, const UTF16String& in9) {
    const UTF16String* values[10] = {&in0, &in1, &in2, &in3, &in4, &in5, &in6, &in7, &in8, &in9};
    // The first pass only measures, so the second can fill the string after one reservation. Both
    // must use the same placeholder test.
    std::size_t length = 0;
    const std::size_t n = inTemplate.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (inTemplate[i] == u'@' && i + 1 < n && inTemplate[i + 1] >= u'0' && inTemplate[i + 1] <= u'9') {
            length += values[inTemplate[i + 1] - u'0']->size();
            ++i;
        } else {
            ++length;
        }
    }
    UTF16String out;
    out.reserve(length);
    for (std::size_t i = 0; i < n; ++i) {
        // One digit is read, so "@10" is value 1 followed by "0". An '@' at the end or before
        // anything but a digit is copied as it stands. Inserted values are not scanned again, so
        // an '@' inside them stays literal.
        if (inTemplate[i] == u'@' && i + 1 < n && inTemplate[i + 1] >= u'0' && inTemplate[i + 1] <= u'9') {
            out += *values[inTemplate[i + 1] - u'0'];
            ++i;
        } else {
            out.push_back(inTemplate[i]);
        }
    }
    return out;
}

}  // namespace kivcore::utility
