/*
 * Takes a non-blocking flock and keeps the descriptor open for the object's life, since closing it
 * gives the lock up.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& file) {
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) return;
    int result = 0;
    do {
        result = ::flock(_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        _state = State::Owned;
        return;
    }
    _state = errno == EWOULDBLOCK ? State::HeldByAnotherProcess : State::Unavailable;
    // close may overwrite errno, which the data folder reads for its log line.
    const int lockError = errno;
    ::close(_fd);
    _fd = -1;
    errno = lockError;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
