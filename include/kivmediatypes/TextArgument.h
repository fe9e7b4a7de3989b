// TextArgument: the one text parameter of the library's text functions, one type per code unit. It is
// built implicitly from whatever a caller holds (a zero-terminated pointer, a view or a string of any
// traits and allocator) and reads as a view, so each function is declared once for UTF-8 and once for
// UTF-16 text.
//
//   TickTime ReadField(Text16Argument inText);   // one declaration takes all of these:
//   ReadField(u"01:00:00:00");                   //   a literal or a zero-terminated pointer
//   ReadField(static_cast<const char16_t*>(nullptr));   //   a null pointer: the empty text
//   ReadField(std::u16string_view(u"01\0:00", 5)); //   a view: an embedded NUL is a unit like any other
//   ReadField(kivcore::UTF16String(u"01:00"));   //   a std::basic_string of any traits and allocator
//
// The argument refers to the caller's text and owns nothing: it is meant to be taken by value as a
// parameter and read during the call, as a view is. It is trivially copyable and as large as a view.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace kivmediatypes {

namespace detail {
template <typename T, typename CharT>
concept ConvertsToTextPointer = std::is_convertible_v<const T&, const CharT*>;
template <typename T, typename CharT>
concept ConvertsToTextView = std::is_convertible_v<const T&, std::basic_string_view<CharT>>;
template <typename T, typename CharT>
inline constexpr bool kConvertsToTextNothrow = ConvertsToTextPointer<T, CharT>
                                                   ? std::is_nothrow_convertible_v<const T&, const CharT*>
                                                   : std::is_nothrow_convertible_v<const T&, std::basic_string_view<CharT>>;
}  // namespace detail

template <typename CharT>
class BasicTextArgument {
public:
    using value_type = CharT;
    using StringView = std::basic_string_view<CharT>;

    // The empty text.
    constexpr BasicTextArgument() noexcept = default;
    // Zero-terminated text up to its first NUL; a null pointer is the empty text.
    constexpr BasicTextArgument(const CharT* inText) noexcept;
    // inSize code units from inText (null with a size of 0 is the empty text).
    constexpr BasicTextArgument(const CharT* inText, std::size_t inSize) noexcept;
    // A view or a string of the same code unit, whatever its traits and allocator.
    template <typename Traits>
    constexpr BasicTextArgument(std::basic_string_view<CharT, Traits> inText) noexcept;
    template <typename Traits, typename Allocator>
    constexpr BasicTextArgument(const std::basic_string<CharT, Traits, Allocator>& inText) noexcept;
    // Any other type that converts to a pointer or a view of the code unit (a host's own string class),
    // read as that pointer (null is the empty text) or view.
    template <typename T>
        requires(!std::is_same_v<T, BasicTextArgument> && (detail::ConvertsToTextPointer<T, CharT> ||
                                                           detail::ConvertsToTextView<T, CharT>))
    constexpr BasicTextArgument(const T& inText) noexcept(detail::kConvertsToTextNothrow<T, CharT>)
        : mText(ViewOf(inText)) {}

    // The text as a view, and its code units.
    constexpr StringView GetView() const noexcept { return mText; }
    constexpr operator StringView() const noexcept { return mText; }
    constexpr const CharT* data() const noexcept { return mText.data(); }
    constexpr std::size_t size() const noexcept { return mText.size(); }
    constexpr bool empty() const noexcept { return mText.empty(); }
    constexpr const CharT* begin() const noexcept { return mText.data(); }
    constexpr const CharT* end() const noexcept { return mText.data() + mText.size(); }

private:
    template <typename T>
    static constexpr StringView ViewOf(const T& inText) noexcept(detail::kConvertsToTextNothrow<T, CharT>);

    StringView mText;
};

// UTF-8 text (bytes) and UTF-16 text (16-bit units).
using Text8Argument = BasicTextArgument<char>;
using Text16Argument = BasicTextArgument<char16_t>;

// ---------------------------------------------------------------------------------------------------
// Implementation details.

template <typename CharT>
constexpr BasicTextArgument<CharT>::BasicTextArgument(const CharT* inText) noexcept
    : mText(inText != nullptr ? StringView(inText) : StringView()) {}

template <typename CharT>
constexpr BasicTextArgument<CharT>::BasicTextArgument(const CharT* inText, std::size_t inSize) noexcept
    : mText(inText, inSize) {}

template <typename CharT>
template <typename Traits>
constexpr BasicTextArgument<CharT>::BasicTextArgument(std::basic_string_view<CharT, Traits> inText) noexcept
    : mText(inText.data(), inText.size()) {}

template <typename CharT>
template <typename Traits, typename Allocator>
constexpr BasicTextArgument<CharT>::BasicTextArgument(const std::basic_string<CharT, Traits, Allocator>& inText) noexcept
    : mText(inText.data(), inText.size()) {}

template <typename CharT>
template <typename T>
constexpr std::basic_string_view<CharT> BasicTextArgument<CharT>::ViewOf(const T& inText) noexcept(
    detail::kConvertsToTextNothrow<T, CharT>) {
    if constexpr (detail::ConvertsToTextPointer<T, CharT>) {
        const CharT* text = inText;
        return text != nullptr ? StringView(text) : StringView();
    } else {
        return StringView(inText);
    }
}

static_assert(std::is_trivially_copyable_v<Text8Argument> && std::is_trivially_copyable_v<Text16Argument>);
static_assert(sizeof(Text16Argument) == sizeof(std::u16string_view));

}  // namespace kivmediatypes
