// The UTF-16 ctype facet's members and the locale that carries it. The class is declared in the
// header; its locale id is defined here once, so that every module of a process shares it.
#include <kivcore/Streams.h>

#include <locale>

namespace {

using CT = std::ctype<char16_t>;

const std::ctype<char>& Classic() {
    static const std::ctype<char>& sFacet = std::use_facet<std::ctype<char>>(std::locale::classic());
    return sFacet;
}

bool IsAscii(char16_t inC) { return inC < 0x80; }

}  // namespace

namespace std {

locale::id ctype<char16_t>::id;

ctype<char16_t>::~ctype() {}

bool ctype<char16_t>::do_is(mask inMask, char16_t inC) const {
    return IsAscii(inC) && Classic().is(inMask, static_cast<char>(inC));
}

const char16_t* ctype<char16_t>::do_is(const char16_t* inLo, const char16_t* inHi, mask* outVec) const {
    for (; inLo < inHi; ++inLo, ++outVec) {
        *outVec = IsAscii(*inLo) ? Classic().table()[static_cast<unsigned char>(*inLo)] : mask();
    }
    return inHi;
}

const char16_t* ctype<char16_t>::do_scan_is(mask inMask, const char16_t* inLo, const char16_t* inHi) const {
    while (inLo < inHi && !do_is(inMask, *inLo)) ++inLo;
    return inLo;
}

const char16_t* ctype<char16_t>::do_scan_not(mask inMask, const char16_t* inLo, const char16_t* inHi) const {
    while (inLo < inHi && do_is(inMask, *inLo)) ++inLo;
    return inLo;
}

char16_t ctype<char16_t>::do_toupper(char16_t inC) const {
    return (inC >= u'a' && inC <= u'z') ? static_cast<char16_t>(inC - u'a' + u'A') : inC;
}

const char16_t* ctype<char16_t>::do_toupper(char16_t* inLo, const char16_t* inHi) const {
    for (; inLo < inHi; ++inLo) *inLo = do_toupper(*inLo);
    return inHi;
}

char16_t ctype<char16_t>::do_tolower(char16_t inC) const {
    return (inC >= u'A' && inC <= u'Z') ? static_cast<char16_t>(inC - u'A' + u'a') : inC;
}

const char16_t* ctype<char16_t>::do_tolower(char16_t* inLo, const char16_t* inHi) const {
    for (; inLo < inHi; ++inLo) *inLo = do_tolower(*inLo);
    return inHi;
}

char16_t ctype<char16_t>::do_widen(char inC) const {
    return static_cast<char16_t>(static_cast<unsigned char>(inC));
}

const char* ctype<char16_t>::do_widen(const char* inLo, const char* inHi, char16_t* outDest) const {
    for (; inLo < inHi; ++inLo, ++outDest) *outDest = do_widen(*inLo);
    return inHi;
}

char ctype<char16_t>::do_narrow(char16_t inC, char inDefault) const {
    return IsAscii(inC) ? static_cast<char>(inC) : inDefault;
}

const char16_t* ctype<char16_t>::do_narrow(const char16_t* inLo, const char16_t* inHi, char inDefault,
                                           char* outDest) const {
    for (; inLo < inHi; ++inLo, ++outDest) *outDest = do_narrow(*inLo, inDefault);
    return inHi;
}

}  // namespace std

namespace kivcore::utility {

const std::locale& UTF16Locale() {
    // Built on first use from the global locale of that moment; the facet is owned by the locale.
    static const std::locale sLocale(std::locale(), new CT());
    return sLocale;
}

void ImbueUTF16(std::basic_ios<char16_t>& inStream) { inStream.imbue(UTF16Locale()); }

}  // namespace kivcore::utility
