#pragma once
#include <filesystem>

namespace engine {

// An exclusive lock on one file, held for the object's life, so that only one game process at a
// time writes the player's data. The kernel drops it when the process ends, however it ends.
class DataFolderLock final {
public:
    enum class State { Owned, HeldByAnotherProcess, Unavailable };

    // Creates the file when missing; never waits for another holder.
    explicit DataFolderLock(const std::filesystem::path& file);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Unavailable when the file cannot be opened or locked for another reason (errno tells why).
    [[nodiscard]] State GetState() const { return _state; }

private:
    int _fd = -1;
    State _state = State::Unavailable;
};

}  // namespace engine
