// kivcore strings: UTF-16 and UTF-8 text over the small-block allocator, and their conversions.
//
//   kivcore::UTF16String text = kivcore::utility::UTF8to16("29.97");
//   kivcore::UTF8String back = kivcore::utility::UTF16to8(text);            // "29.97"
//   kivcore::utility::ReplaceInString(u"@0 x @1", u"2", u"Stereo");         // u"2 x Stereo"
//   std::string plain = kivcore::utility::UTF16to8Std(text);                // "29.97", std::allocator
#pragma once

#include <kivcore/Allocator.h>
#include <kivcore/Export.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace kivcore {

using UTF16String = std::basic_string<char16_t, std::char_traits<char16_t>, utility::STLAllocator<char16_t>>;
using UTF8String = std::basic_string<char, std::char_traits<char>, utility::STLAllocator<char>>;

namespace utility {

// Lossless conversions. Ill-formed input (an unpaired surrogate, an invalid UTF-8 sequence) is not
// dropped: each maximal ill-formed subpart becomes U+FFFD, so the damage stays visible.
KIVCORE_API UTF8String UTF16to8(const UTF16String& inText);
KIVCORE_API UTF8String UTF16to8(const char16_t* inText, std::size_t inLength);
KIVCORE_API UTF16String UTF8to16(const UTF8String& inText);
KIVCORE_API UTF16String UTF8to16(const char* inText);
KIVCORE_API UTF16String UTF8to16(const char* inText, std::size_t inLength);
// Both error out-pointers of the host interface; they are always set to null.
KIVCORE_API UTF16String UTF8to16(const UTF8String& inText, const char** outError1, const char** outError2);

// The same conversions from any contiguous text: a std::string, a std::u16string, a view, a buffer.
// The zero-terminated pointer forms keep a call with a literal unambiguous (u"..." would otherwise
// convert both to UTF16String and to std::u16string_view); a null pointer is the empty text.
KIVCORE_API UTF8String UTF16to8(std::u16string_view inText);
KIVCORE_API UTF8String UTF16to8(const char16_t* inText);
KIVCORE_API UTF16String UTF8to16(std::string_view inText);

// The same conversions into the standard library's strings (std::allocator), for callers that hold
// std::string and std::u16string: the results are those of UTF16to8 and UTF8to16, unit for unit.
KIVCORE_API std::string UTF16to8Std(std::u16string_view inText);
KIVCORE_API std::u16string UTF8to16Std(std::string_view inText);

// Widens inCount bytes, one code unit each.
KIVCORE_API UTF16String AsciiToUTF16(const char* inBytes, std::size_t inCount);
KIVCORE_API UTF16String AsciiToUTF16(std::string_view inBytes);

// The template with every "@0".."@9" replaced by the matching argument. Replacement text is not
// scanned again, so an argument may itself contain "@1".
KIVCORE_API UTF16String ReplaceInString(const UTF16String& inTemplate,
                                        const UTF16String& in0 = {}, const UTF16String& in1 = {},
                                        const UTF16String& in2 = {}, const UTF16String& in3 = {},
                                        const UTF16String& in4 = {}, const UTF16String& in5 = {},
                                        const UTF16String& in6 = {}, const UTF16String& in7 = {},
                                        const UTF16String& in8 = {}, const UTF16String& in9 = {});

}  // namespace utility
}  // namespace kivcore
