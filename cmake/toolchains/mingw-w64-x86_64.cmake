# Windows x64 with mingw-w64 (POSIX threads), cross-built on Linux and run under Wine
# (Debian: g++-mingw-w64-x86-64-posix, wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages: the target root and the prefixes a consumer names (CMAKE_PREFIX_PATH, an installed copy).
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

find_program(KIVMT_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KIVMT_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${KIVMT_WINE}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/HostBoostHeaders.cmake)
