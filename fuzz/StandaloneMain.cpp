// Replays fuzzer inputs without libFuzzer: each argument is a file or a folder of files, every file
// one input. Used by the test suite so that every corpus file stays a regression test.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize);

namespace {

int RunFile(const std::filesystem::path& inPath) {
    std::ifstream file(inPath, std::ios::binary);
    if (!file) {
        // UTF-8 on every platform (a Windows path is wide text).
        const std::u8string name = inPath.u8string();
        std::fprintf(stderr, "cannot read %.*s\n", static_cast<int>(name.size()), reinterpret_cast<const char*>(name.data()));
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int failures = 0;
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) { failures += RunFile(entry.path()); ++count; }
            }
        } else {
            failures += RunFile(path);
            ++count;
        }
    }
    std::printf("replayed %zu inputs\n", count);
    return failures == 0 ? 0 : 1;
}
