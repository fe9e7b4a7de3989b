// kivcore string streams: UTF-16 streams whose width and fill work, and an 8-bit stream for UTF-8 text.
//
//   kivcore::oUTF16StringStream out;
//   out << std::setw(8) << std::setfill(u'.') << kivcore::UTF16String(u"1.5");
//   out.str();                                            // u".....1.5"
//
// A std::basic_ostream<char16_t> needs a std::ctype<char16_t> facet as soon as it pads (fill() widens
// ' ' through it); the standard library ships none. These streams carry one in their locale, and
// ImbueUTF16 gives it to any other UTF-16 stream. Numbers are not formatted by UTF-16 streams: format
// them narrow and convert (UTF8to16), as the library does.
#pragma once

#include <kivcore/Allocator.h>
#include <kivcore/Export.h>
#include <kivcore/Strings.h>

#include <ios>
#include <locale>
#include <sstream>
#include <string>

namespace kivcore {

namespace utility {
// The global locale plus the UTF-16 ctype facet (ASCII classification, identity widening).
KIVCORE_API const std::locale& UTF16Locale();
// Imbues inStream with UTF16Locale() so that padding works on it.
KIVCORE_API void ImbueUTF16(std::basic_ios<char16_t>& inStream);
}  // namespace utility

namespace detail {
template <typename Base>
class UTF16Stream : public Base {
public:
    UTF16Stream() { this->imbue(utility::UTF16Locale()); }
    explicit UTF16Stream(const UTF16String& inText) : Base(inText) { this->imbue(utility::UTF16Locale()); }
};
using UTF16Traits = std::char_traits<char16_t>;
using UTF16Alloc = utility::STLAllocator<char16_t>;
}  // namespace detail

// Both ways, output only, input only; str() yields a UTF16String.
using UTF16StringStream = detail::UTF16Stream<std::basic_stringstream<char16_t, detail::UTF16Traits, detail::UTF16Alloc>>;
using oUTF16StringStream = detail::UTF16Stream<std::basic_ostringstream<char16_t, detail::UTF16Traits, detail::UTF16Alloc>>;
using iUTF16StringStream = detail::UTF16Stream<std::basic_istringstream<char16_t, detail::UTF16Traits, detail::UTF16Alloc>>;

// The stream of 8-bit units that carries UTF-8 text; str() yields a UTF8String. It is a narrow stream,
// so everything that writes to std::ostream writes to it; overloads taking it take precedence.
class oUTF8StringStream : public std::basic_ostringstream<char, std::char_traits<char>, utility::STLAllocator<char>> {
public:
    using basic_ostringstream::basic_ostringstream;
};

}  // namespace kivcore
