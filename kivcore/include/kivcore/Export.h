// kivcore export macro: the one switch between building the host-core library and using it.
#pragma once

#if defined(_WIN32)
#  if defined(KIVCORE_BUILDING)
#    define KIVCORE_API __declspec(dllexport)
#  else
#    define KIVCORE_API __declspec(dllimport)
#  endif
#else
#  define KIVCORE_API __attribute__((visibility("default")))
#endif

// Third-party headers whose exceptions leave the libraries (boost::bad_rational,
// boost::bad_lexical_cast) are included between these two, so that the exception's type_info is
// visible and one object in the whole process: libc++ (macOS, Android) compares type_info by address,
// and a host could not catch an exception whose type_info stayed hidden in the library.
#if (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32)
#  define KIVCORE_BEGIN_VISIBLE_HEADERS _Pragma("GCC visibility push(default)")
#  define KIVCORE_END_VISIBLE_HEADERS _Pragma("GCC visibility pop")
#else
#  define KIVCORE_BEGIN_VISIBLE_HEADERS
#  define KIVCORE_END_VISIBLE_HEADERS
#endif
