// Runs a fuzz target once over each file of the folders and files it is given, without fuzzing: the kept
// corpus replayed where libFuzzer is not built. Options (-runs=0 and the like) are ignored.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static void replay(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

int main(int argc, char** argv) {
    int64_t count = 0;
    for (int index = 1; index < argc; ++index) {
        if (argv[index][0] == '-') continue;
        const std::filesystem::path path = argv[index];
        if (!std::filesystem::is_directory(path)) {
            replay(path);
            ++count;
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file()) {
                replay(entry.path());
                ++count;
            }
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(count));
    return count > 0 ? 0 : 1;
}
