// Reporting of a violated input contract: the host's contract dialog, a debugger break when one is
// attached and the dialog asks for it, then the host's error. Internal to the library.
#pragma once

namespace kivmediatypes::detail {

[[noreturn]] void ReportInputContractViolation(const char* inCondition, const char* inFile,
                                               const char* inFunction, int inLine);

}  // namespace kivmediatypes::detail

#if defined(__FILE_NAME__)
#  define KIVMT_SOURCE_FILE __FILE_NAME__
#else
#  define KIVMT_SOURCE_FILE __FILE__
#endif

// Checks an input contract of the operation named inFunction; the condition's own text is reported.
#define KIVMT_REQUIRE_INPUT(inCondition, inFunction)                                                   \
    do {                                                                                               \
        if (!(inCondition)) [[unlikely]]                                                               \
            ::kivmediatypes::detail::ReportInputContractViolation(#inCondition, KIVMT_SOURCE_FILE,      \
                                                                  inFunction, __LINE__);               \
    } while (false)
