// Runs the fuzz target once on each file given, or on each file of each folder given: the
// ordinary test build has no libFuzzer, but keeps the target compiling and its seeds passing.
#include "engine/storage/files.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool Replay(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) {
        std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
        return false;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        if (!std::filesystem::is_directory(arg)) {
            if (!Replay(arg)) return 1;
            ++replayed;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(arg)) {
            if (!entry.is_regular_file()) continue;
            if (!Replay(entry.path())) return 1;
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
