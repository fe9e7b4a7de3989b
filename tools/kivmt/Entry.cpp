// kivmt's entry point: the same bytes in and out on every platform. On Windows the arguments arrive as
// UTF-16 (wmain) and go on as UTF-8, and the standard streams are binary (no CR LF, no code page), so
// that `é中`, escape bytes and newlines reach kivmt and its output exactly as on Linux.
#include "Commands.h"

#if defined(_WIN32)

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string ToUTF8(const wchar_t* inText) {
    const int units = static_cast<int>(std::wcslen(inText));
    if (units == 0) return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, inText, units, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, inText, units, text.data(), bytes, nullptr, nullptr);
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console shows the UTF-8 it is given.
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) arguments.push_back(ToUTF8(argv[i]));
    std::vector<char*> pointers;
    for (std::string& a : arguments) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    return kivmt::Main(argc, pointers.data());
}

#else

int main(int argc, char** argv) { return kivmt::Main(argc, argv); }

#endif
