// kivmediatypes export macro: the one switch between building the library and using it.
#pragma once

#if defined(_WIN32)
#  if defined(KIVMT_BUILDING)
#    define KIVMT_API __declspec(dllexport)
#  else
#    define KIVMT_API __declspec(dllimport)
#  endif
#else
#  define KIVMT_API __attribute__((visibility("default")))
#endif
