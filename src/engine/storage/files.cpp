#include "engine/storage/files.h"

#include "engine/time/wall_clock.h"
#include "engine/util/log.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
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

// "20200101-000000", in UTC.
std::string FileStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock().Now());
    return fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(now));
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

BoundedRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Not blocking on open: a FIFO would wait there for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {.status = BoundedRead::Status::Missing, .reason = "missing"};
        return {.status = BoundedRead::Status::Unreadable, .reason = std::strerror(errno)};
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return {.status = BoundedRead::Status::Unreadable, .reason = std::strerror(errno)};
    }
    if (!S_ISREG(info.st_mode)) {
        return {.status = BoundedRead::Status::NotARegularFile, .reason = "not a regular file"};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return {
            .status = BoundedRead::Status::TooBig,
            .reason = fmt::format("{} bytes, more than the {} allowed", info.st_size, maxBytes)};
    }
    // Room for one byte more than the size, which tells a file that grew after its size was
    // looked at; it may grow up to one byte past the bound.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t got = 0;
    while (true) {
        if (got == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            return {.status = BoundedRead::Status::Unreadable, .reason = std::strerror(errno)};
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        return {.status = BoundedRead::Status::TooBig,
                .reason = fmt::format("more than the {} bytes allowed", maxBytes)};
    }
    bytes.resize(got);
    return {.status = BoundedRead::Status::Ok, .bytes = std::move(bytes)};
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

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view infix, std::error_code& error) {
    const std::string stem = path.string() + std::string(infix) + FileStamp();
    std::filesystem::path aside = stem;
    // One writer holds the data folder, so nothing else takes the name between check and rename.
    for (int counter = 1; std::filesystem::exists(aside, error) || error; ++counter) {
        if (error) return std::nullopt;
        aside = fmt::format("{}-{}", stem, counter);
    }
    std::filesystem::rename(path, aside, error);
    if (error) return std::nullopt;
    return aside;
}

}  // namespace engine
