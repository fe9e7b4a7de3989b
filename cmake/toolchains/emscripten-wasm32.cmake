# WebAssembly (wasm32: 32-bit size_t and pointers) with emscripten, run under Node.js
# (Debian: emscripten, nodejs). Emscripten's own toolchain file, plus what the library needs:
# POSIX threads (the thread tests run on emscripten's pthreads), a fixed heap of 512 MB (shared
# memory does not grow well on this emscripten), the host's files
# (the tests and fuzz replays read the source tree), and Boost's headers from the build machine.
if(NOT DEFINED KIVMT_EMSCRIPTEN_ROOT)
    set(KIVMT_EMSCRIPTEN_ROOT /usr/share/emscripten)
endif()
include(${KIVMT_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions are caught (emscripten's default ignores them: the library's documented exceptions
# must reach the host).
set(CMAKE_C_FLAGS_INIT "-pthread")
set(CMAKE_CXX_FLAGS_INIT "-pthread -fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-pthread -fexceptions -sPTHREAD_POOL_SIZE=8 -sINITIAL_MEMORY=512MB -sEXIT_RUNTIME=1 -sNODERAWFS=1")

find_program(KIVMT_NODE NAMES node nodejs)
if(KIVMT_NODE)
    # This emscripten's loader fetches the .wasm file when the global fetch exists, which Node.js has
    # had since 18: without it, the loader reads the file as it does on Node.js.
    set(CMAKE_CROSSCOMPILING_EMULATOR "${KIVMT_NODE};--no-experimental-fetch")
endif()

set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
include(${CMAKE_CURRENT_LIST_DIR}/HostBoostHeaders.cmake)
