#include "engine/storage/files.h"

#include "engine/util/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// A rename lives in the folder's entry list: until the folder itself is flushed, a power cut can
// bring back the old file (or none, on a first write) even though the new bytes are on disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        LogWarning("files: cannot flush the folder ", folder.string(), ": ", std::strerror(errno));
    }
    if (fd >= 0) ::close(fd);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogError("files: cannot write ", temporary.string(), ": ", std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            LogError("files: writing ", temporary.string(), " failed: ", std::strerror(errno));
            ::close(fd);
            std::filesystem::remove(temporary, error);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || std::rename(temporary.c_str(), path.c_str()) != 0) {
        LogError("files: cannot replace ", path.string(), ": ", std::strerror(errno));
        std::filesystem::remove(temporary, error);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace engine
