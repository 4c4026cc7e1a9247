// The test build's stand-in for libFuzzer's driver: every file in the folders (or the files) named
// on the command line goes once through the harness's LLVMFuzzerTestOneInput, in name order. A
// fault the sanitizers see, or a harness's own abort, ends the program with a failure.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

std::vector<std::filesystem::path> inputs(int argc, char **argv)
{
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto &entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
        } else if (std::filesystem::is_regular_file(path)) {
            files.push_back(path);
        } else {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            std::exit(2);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A heap block of exactly the input's size, as libFuzzer passes it, so that AddressSanitizer sees
// a read past the end.
void run(const std::vector<char> &bytes)
{
    const std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() + (bytes.empty() ? 1 : 0)]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    LLVMFuzzerTestOneInput(copy.get(), bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::filesystem::path> files = inputs(argc, argv);
    if (files.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    // The empty input first, as libFuzzer starts with it.
    run({});
    for (const auto &file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("input %s (%zu bytes)\n", file.filename().c_str(), bytes.size());
        std::fflush(stdout);
        run(bytes);
    }
    std::printf("replayed %zu inputs\n", files.size() + 1);
    return 0;
}
