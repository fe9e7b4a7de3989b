// kivcore string streams: UTF-16 streams whose width and fill work and that keep every code unit, and
// an 8-bit stream for UTF-8 text.
//
//   kivcore::oUTF16StringStream out;
//   out << std::setw(8) << std::setfill(u'.') << kivcore::UTF16String(u"1.5");
//   out.str();                                            // u".....1.5"
//
// A std::basic_ostream<char16_t> needs a std::ctype<char16_t> facet as soon as it pads (fill() widens
// ' ' through it); no standard library ships one (libstdc++ declares its members without defining
// them, libc++ declares the class without defining it). This header defines the whole class, for every
// standard library alike, with its one locale id exported from kivcore (so that a host executable and
// every DLL find the same facet): ASCII classification through the classic "C" table, identity
// widening, narrowing of ASCII only. Include it before any other use of a UTF-16 stream. These streams
// carry the facet in their locale, and ImbueUTF16 gives it to any other UTF-16 stream. Numbers are not
// formatted by UTF-16 streams: format them narrow and convert (UTF8to16), as the library does.
//
// A fill of U+FFFF: libstdc++ pads with it; libc++ keeps the fill as an int_type, reads
// char_traits<char16_t>::eof() (0xFFFF) as "no fill set yet" and pads with a space instead.
//
// Why a stream buffer of our own: std::char_traits<char16_t>::eof() is 0xFFFF, a valid code unit, so
// the standard buffers, which hand a unit that does not fit their buffer to overflow() as an int_type,
// turn U+FFFF into U+FFFD there. UTF16StringBuf writes text insertions (strings, views, write())
// straight into its string instead, and the output streams keep room in it before every output
// operation (through their tie(), a keeper of their own: the one thing every operation calls first),
// so that single units (put(), << of a char16_t, fill characters) never reach overflow() either. Every
// code unit comes out exactly as it went in, all 65536 values at every position. Tying such a stream
// to another stream, or copyfmt() from one, gives up the keeper: put() and fills are then exact only
// while the buffer has room.
#pragma once

#include <kivcore/Allocator.h>
#include <kivcore/Export.h>
#include <kivcore/Strings.h>

#include <algorithm>
#include <climits>
#include <ios>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

// The UTF-16 ctype facet. (A full specialization: the standard library's generic template is not
// usable for char16_t on every implementation.)
namespace std {
template <>
class KIVCORE_API ctype<char16_t> : public locale::facet, public ctype_base {
public:
    using char_type = char16_t;
    static locale::id id;

    explicit ctype(size_t inRefs = 0) : locale::facet(inRefs) {}

    bool is(mask inMask, char16_t inC) const { return do_is(inMask, inC); }
    const char16_t* is(const char16_t* inLo, const char16_t* inHi, mask* outVec) const { return do_is(inLo, inHi, outVec); }
    const char16_t* scan_is(mask inMask, const char16_t* inLo, const char16_t* inHi) const { return do_scan_is(inMask, inLo, inHi); }
    const char16_t* scan_not(mask inMask, const char16_t* inLo, const char16_t* inHi) const { return do_scan_not(inMask, inLo, inHi); }
    char16_t toupper(char16_t inC) const { return do_toupper(inC); }
    const char16_t* toupper(char16_t* inLo, const char16_t* inHi) const { return do_toupper(inLo, inHi); }
    char16_t tolower(char16_t inC) const { return do_tolower(inC); }
    const char16_t* tolower(char16_t* inLo, const char16_t* inHi) const { return do_tolower(inLo, inHi); }
    char16_t widen(char inC) const { return do_widen(inC); }
    const char* widen(const char* inLo, const char* inHi, char16_t* outDest) const { return do_widen(inLo, inHi, outDest); }
    char narrow(char16_t inC, char inDefault) const { return do_narrow(inC, inDefault); }
    const char16_t* narrow(const char16_t* inLo, const char16_t* inHi, char inDefault, char* outDest) const {
        return do_narrow(inLo, inHi, inDefault, outDest);
    }

protected:
    ~ctype() override;
    virtual bool do_is(mask inMask, char16_t inC) const;
    virtual const char16_t* do_is(const char16_t* inLo, const char16_t* inHi, mask* outVec) const;
    virtual const char16_t* do_scan_is(mask inMask, const char16_t* inLo, const char16_t* inHi) const;
    virtual const char16_t* do_scan_not(mask inMask, const char16_t* inLo, const char16_t* inHi) const;
    virtual char16_t do_toupper(char16_t inC) const;
    virtual const char16_t* do_toupper(char16_t* inLo, const char16_t* inHi) const;
    virtual char16_t do_tolower(char16_t inC) const;
    virtual const char16_t* do_tolower(char16_t* inLo, const char16_t* inHi) const;
    virtual char16_t do_widen(char inC) const;
    virtual const char* do_widen(const char* inLo, const char* inHi, char16_t* outDest) const;
    virtual char do_narrow(char16_t inC, char inDefault) const;
    virtual const char16_t* do_narrow(const char16_t* inLo, const char16_t* inHi, char inDefault, char* outDest) const;
};
}  // namespace std

namespace kivcore {

namespace utility {
// The global locale plus the UTF-16 ctype facet (ASCII classification, identity widening).
KIVCORE_API const std::locale& UTF16Locale();
// Imbues inStream with UTF16Locale() so that padding works on it.
KIVCORE_API void ImbueUTF16(std::basic_ios<char16_t>& inStream);
}  // namespace utility

// The string buffer of the UTF-16 streams: a std::basic_stringbuf over UTF16String whose text
// insertion never passes a code unit through overflow(). Under a host's own
// std::basic_ostream<char16_t> it keeps inserted text exact; single units are exact only while
// Reserve() has made room for them (the kivcore streams call it before every operation).
class UTF16StringBuf : public std::basic_stringbuf<char16_t, std::char_traits<char16_t>, utility::STLAllocator<char16_t>> {
public:
    explicit UTF16StringBuf(std::ios_base::openmode inMode = std::ios_base::in | std::ios_base::out)
        : basic_stringbuf(inMode), mWrites((inMode & std::ios_base::out) != 0) {}
    explicit UTF16StringBuf(const UTF16String& inText,
                            std::ios_base::openmode inMode = std::ios_base::in | std::ios_base::out)
        : basic_stringbuf(inText, inMode), mWrites((inMode & std::ios_base::out) != 0) {}

    // Makes room for at least inUnits more units at the put position (without moving it or changing
    // the text), growing the string geometrically. Does nothing on a buffer opened without ios_base::out.
    void Reserve(std::streamsize inUnits);

protected:
    std::streamsize xsputn(const char16_t* inText, std::streamsize inCount) override;

private:
    bool mWrites;
};

namespace detail {
// A UTF-16 string stream over UTF16StringBuf: Stream is std::basic_ostream, std::basic_istream or
// std::basic_iostream of char16_t, kDefaultMode the mode of its std::basic_*stringstream namesake.
// The buffer lives in a base constructed before the stream, so the stream is built on a live buffer.
// The tie of an output stream over a UTF16StringBuf: each output operation flushes it first, and its
// sync() makes room in the buffer for the stream's width (what padding writes one unit at a time).
class UTF16RoomKeeper final : public std::basic_streambuf<char16_t> {
public:
    UTF16StringBuf* mBuffer = nullptr;
    const std::ios_base* mStream = nullptr;

protected:
    int sync() override {
        if (mBuffer != nullptr && mStream != nullptr) mBuffer->Reserve(std::max<std::streamsize>(1, mStream->width()));
        return 0;
    }
};

struct UTF16StringBufHolder {
    template <typename... Args>
    explicit UTF16StringBufHolder(Args&&... inArgs) : mBuffer(std::forward<Args>(inArgs)...) {}
    UTF16StringBuf mBuffer;
    UTF16RoomKeeper mKeeper;
    std::basic_ostream<char16_t> mKeeperStream{&mKeeper};
};

template <typename Stream, std::ios_base::openmode kDefaultMode>
class UTF16StringStream : private UTF16StringBufHolder, public Stream {
public:
    using string_type = UTF16String;
    using allocator_type = utility::STLAllocator<char16_t>;

    UTF16StringStream() : UTF16StringStream(kDefaultMode) {}
    explicit UTF16StringStream(std::ios_base::openmode inMode);
    explicit UTF16StringStream(const UTF16String& inText, std::ios_base::openmode inMode = kDefaultMode);
    UTF16StringStream(UTF16StringStream&& ioOther);
    UTF16StringStream& operator=(UTF16StringStream&& ioOther);
    void swap(UTF16StringStream& ioOther);

    UTF16StringBuf* rdbuf() const { return const_cast<UTF16StringBuf*>(&mBuffer); }
    UTF16String str() const { return mBuffer.str(); }
    void str(const UTF16String& inText) { mBuffer.str(inText); }

private:
    void Attach();
};
}  // namespace detail

// Both ways, output only, input only; str() yields a UTF16String.
using UTF16StringStream = detail::UTF16StringStream<std::basic_iostream<char16_t>, std::ios_base::in | std::ios_base::out>;
using oUTF16StringStream = detail::UTF16StringStream<std::basic_ostream<char16_t>, std::ios_base::out>;
using iUTF16StringStream = detail::UTF16StringStream<std::basic_istream<char16_t>, std::ios_base::in>;

// The stream of 8-bit units that carries UTF-8 text; str() yields a UTF8String. It is a narrow stream,
// so everything that writes to std::ostream writes to it; overloads taking it take precedence.
class oUTF8StringStream : public std::basic_ostringstream<char, std::char_traits<char>, utility::STLAllocator<char>> {
public:
    using basic_ostringstream::basic_ostringstream;
};

// ---- Implementation details ------------------------------------------------------------------------

inline void UTF16StringBuf::Reserve(std::streamsize inUnits) {
    if (!mWrites || (pbase() != nullptr && epptr() - pptr() >= inUnits)) return;
    const std::streamsize put = pptr() - pbase();
    const std::streamsize get = gptr() - eback();
    const bool hasGet = eback() != nullptr && eback() == pbase();
    UTF16String text = std::move(*this).str();
    const std::size_t capacity = text.capacity();
    text.reserve(std::max({capacity * 2, static_cast<std::size_t>(put + inUnits), std::size_t(512)}));
    str(std::move(text));
    // str() put the positions back at the start: restore them.
    for (std::streamsize left = put - (pptr() - pbase()); left > 0;) {
        const int step = static_cast<int>(std::min<std::streamsize>(left, INT_MAX));
        pbump(step);
        left -= step;
    }
    if (hasGet) setg(eback(), eback() + get, egptr());
}

inline std::streamsize UTF16StringBuf::xsputn(const char16_t* inText, std::streamsize inCount) {
    std::streamsize written = 0;
    while (written < inCount) {
        const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), INT_MAX);
        if (room > 0) {
            const std::streamsize count = std::min(room, inCount - written);
            traits_type::copy(pptr(), inText + written, static_cast<std::size_t>(count));
            pbump(static_cast<int>(count));
            written += count;
            continue;
        }
        // The buffer is full: let it grow with a placeholder unit that survives the trip through
        // int_type, then put the real unit in its place.
        if (traits_type::eq_int_type(overflow(traits_type::to_int_type(u'\0')), traits_type::eof())) break;
        pptr()[-1] = inText[written];
        ++written;
    }
    return written;
}

namespace detail {

template <typename Stream, std::ios_base::openmode kDefaultMode>
UTF16StringStream<Stream, kDefaultMode>::UTF16StringStream(std::ios_base::openmode inMode)
    : UTF16StringBufHolder(inMode), Stream(&mBuffer) {
    Attach();
}

template <typename Stream, std::ios_base::openmode kDefaultMode>
UTF16StringStream<Stream, kDefaultMode>::UTF16StringStream(const UTF16String& inText, std::ios_base::openmode inMode)
    : UTF16StringBufHolder(inText, inMode), Stream(&mBuffer) {
    Attach();
}

template <typename Stream, std::ios_base::openmode kDefaultMode>
UTF16StringStream<Stream, kDefaultMode>::UTF16StringStream(UTF16StringStream&& ioOther)
    : UTF16StringBufHolder(std::move(ioOther.mBuffer)), Stream(std::move(ioOther)) {
    Stream::set_rdbuf(&mBuffer);
    mKeeper.mBuffer = &mBuffer;
    mKeeper.mStream = this;
    this->tie(&mKeeperStream);
}

template <typename Stream, std::ios_base::openmode kDefaultMode>
auto UTF16StringStream<Stream, kDefaultMode>::operator=(UTF16StringStream&& ioOther) -> UTF16StringStream& {
    Stream::operator=(std::move(ioOther));
    mBuffer = std::move(ioOther.mBuffer);
    this->tie(&mKeeperStream);
    ioOther.tie(&ioOther.mKeeperStream);
    return *this;
}

template <typename Stream, std::ios_base::openmode kDefaultMode>
void UTF16StringStream<Stream, kDefaultMode>::swap(UTF16StringStream& ioOther) {
    Stream::swap(ioOther);
    mBuffer.swap(ioOther.mBuffer);
    this->tie(&mKeeperStream);
    ioOther.tie(&ioOther.mKeeperStream);
}

template <typename Stream, std::ios_base::openmode kDefaultMode>
void UTF16StringStream<Stream, kDefaultMode>::Attach() {
    this->imbue(utility::UTF16Locale());
    mKeeper.mBuffer = &mBuffer;
    mKeeper.mStream = this;
    this->tie(&mKeeperStream);
}

}  // namespace detail

}  // namespace kivcore
