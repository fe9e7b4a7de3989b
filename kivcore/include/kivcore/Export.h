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
