#include "engine/storage/files.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
// Folders this program flushed, in order. Filled by the fsync below.
std::vector<std::filesystem::path>& SyncedFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}
}  // namespace

// Stands in for the C library's fsync in this test program (the engine is linked in statically),
// noting every folder flushed before handing the call on.
extern "C" int fsync(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        std::error_code error;
        const auto folder =
            std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
        if (!error) SyncedFolders().push_back(folder);
    }
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real ? real(fd) : 0;
}

namespace engine {
namespace {

TEST(WriteFileAtomically, FlushesTheFolderAfterTheRename) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmora-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = std::filesystem::canonical(pattern);
    SyncedFolders().clear();

    ASSERT_TRUE(WriteFileAtomically(folder / "a.json", "{}"));
    EXPECT_EQ(ReadFile(folder / "a.json"), "{}");
    EXPECT_EQ(SyncedFolders(), std::vector<std::filesystem::path>{folder});

    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

}  // namespace
}  // namespace engine
