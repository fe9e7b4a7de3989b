# What differs between the standard libraries and targets the library builds for, found by trying
# rather than by naming compilers. Each helper has a portable path; KIVMT_PORTABLE_PATHS takes it on
# every target, so that a normal test run proves it too.
include(CheckCXXSourceCompiles)

option(KIVMT_PORTABLE_PATHS "Take the portable path of every platform helper (128-bit arithmetic, floating-point text)" OFF)

set(_kivmt_saved_flags "${CMAKE_REQUIRED_FLAGS}")
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(CMAKE_REQUIRED_FLAGS "${CMAKE_REQUIRED_FLAGS} -std=c++20")
endif()
check_cxx_source_compiles([[
#include <charconv>
int main() {
    char buffer[64];
    return std::to_chars(buffer, buffer + sizeof buffer, 1.5, std::chars_format::fixed, 3).ec == std::errc() ? 0 : 1;
}]] KIVMT_STDLIB_FLOAT_TO_CHARS)
check_cxx_source_compiles([[
#include <charconv>
int main() {
    const char text[] = "1.5";
    double value = 0;
    return std::from_chars(text, text + 3, value).ec == std::errc() ? 0 : 1;
}]] KIVMT_STDLIB_FLOAT_FROM_CHARS)
set(CMAKE_REQUIRED_FLAGS "${_kivmt_saved_flags}")

# Definitions for the targets: floating-point text where the standard library has it (and the portable
# path is not asked for), the portable 128-bit class when asked for (public: inline code sees it too).
set(KIVMT_PLATFORM_DEFINITIONS "")
set(KIVMT_PLATFORM_PUBLIC_DEFINITIONS "")
if(KIVMT_STDLIB_FLOAT_TO_CHARS AND NOT KIVMT_PORTABLE_PATHS)
    list(APPEND KIVMT_PLATFORM_DEFINITIONS KIVCORE_HAVE_FLOAT_TO_CHARS KIVMT_HAVE_FLOAT_TO_CHARS)
endif()
if(KIVMT_STDLIB_FLOAT_FROM_CHARS AND NOT KIVMT_PORTABLE_PATHS)
    list(APPEND KIVMT_PLATFORM_DEFINITIONS KIVMT_HAVE_FLOAT_FROM_CHARS)
endif()
if(KIVMT_PORTABLE_PATHS)
    list(APPEND KIVMT_PLATFORM_PUBLIC_DEFINITIONS KIVCORE_PORTABLE_INT128)
endif()
