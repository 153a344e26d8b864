// The fuzz targets without libFuzzer: `fuzz_replay TARGET folder-or-file...` runs the entry of
// the target TARGET (fuzz_<name>) once on an empty input and once on every file of the folders
// (or files) named, in name order, as libFuzzer replays a corpus. The normal build links every
// target into this one program and CTest runs it over each target's seeds and regression inputs,
// so that a target that no longer builds, or an input that once failed and fails again (a
// crash, an abort of the target's own checks), fails the tests. A folder that is missing or
// holds no file fails too: a renamed folder would otherwise replay nothing; so does a target
// name the program does not know.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

// Each target's entry, compiled under its own name (fuzz/CMakeLists.txt).
#define PLENOVA_FUZZ_TARGET(name) \
    extern "C" int name##_TestOneInput(const uint8_t* data, std::size_t size);
#include "replay_targets.inc"
#undef PLENOVA_FUZZ_TARGET

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    int (*entry)(const uint8_t* data, std::size_t size);
};

constexpr Target kTargets[] = {
#define PLENOVA_FUZZ_TARGET(name) {#name, name##_TestOneInput},
#include "replay_targets.inc"
#undef PLENOVA_FUZZ_TARGET
};

std::vector<fs::path> InputsOf(const fs::path& named) {
    std::error_code ec;
    if (fs::is_regular_file(named, ec)) return {named};
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(named, ec))
        if (e.is_regular_file(ec)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s fuzz_<name> folder-or-file...\n", argv[0]);
        return 2;
    }
    const Target* target = nullptr;
    for (const Target& t : kTargets)
        if (std::strcmp(t.name, argv[1]) == 0) target = &t;
    if (!target) {
        std::fprintf(stderr, "%s: no fuzz target %s\n", argv[0], argv[1]);
        return 2;
    }
    static const uint8_t kNothing[1] = {0};
    target->entry(kNothing, 0);
    std::size_t replayed = 0;
    for (int i = 2; i < argc; ++i) {
        const std::vector<fs::path> files = InputsOf(argv[i]);
        if (files.empty()) {
            std::fprintf(stderr, "%s: no input in %s\n", argv[0], argv[i]);
            return 1;
        }
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
            if (!in.eof() && in.fail()) {
                std::fprintf(stderr, "%s: cannot read %s\n", argv[0], file.c_str());
                return 1;
            }
            std::printf("%s\n", file.c_str());
            std::fflush(stdout);  // the input a crash stopped at is the last one printed
            target->entry(bytes.empty() ? kNothing : bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::printf("%zu inputs replayed\n", replayed);
    return 0;
}
