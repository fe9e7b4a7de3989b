// What every description does with its texts: ask the localizer for a key at the time of the call,
// and write the numbers that fill its placeholders. Internal to the library.
#pragma once

#include <kivcore/Localizer.h>
#include <kivcore/Strings.h>

#include <kivcore/Export.h>
KIVCORE_BEGIN_VISIBLE_HEADERS
#include <boost/lexical_cast.hpp>
KIVCORE_END_VISIBLE_HEADERS

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kivmediatypes::detail {

// The process localizer's text for a key, asked anew on every call.
inline kivcore::UTF16String Localize(const char* inKey) {
    return kivcore::config::Localizer::Get().GetLocalizedString(inKey);
}

// A value's text by its narrow output operator, through lexical_cast (so an integer follows the
// digit grouping of the global locale, if the host installed one), in UTF-16. A stream failure
// throws boost::bad_lexical_cast.
template <typename T>
kivcore::UTF16String NumberText(const T& inValue) {
    const std::string text = boost::lexical_cast<std::string>(inValue);
    return kivcore::utility::UTF8to16(text.data(), text.size());
}

// A description's UTF-8 form: its UTF-16 text converted unit for unit.
inline std::string ToUTF8(const kivcore::UTF16String& inText) { return kivcore::utility::UTF16to8Std(inText); }

// A count in plain decimal digits, never grouped.
inline kivcore::UTF16String CountText(std::uint64_t inCount) {
    char digits[20];
    const char* end = std::to_chars(digits, digits + sizeof digits, inCount).ptr;
    return kivcore::utility::AsciiToUTF16(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace kivmediatypes::detail
