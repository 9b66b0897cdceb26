/*
 * Settles once, when a DataFolder is built, whether this run may write the folder: it creates the
 * directory, checks that it is writable, then takes the lock. Problems go through Raise into a
 * state shared by the process, which keeps the first notice and hands it to the listener. Raise
 * and SetNoticeListener may come in either order, since both end in Tell.
 */
#include "engine/storage/data_folder.h"

#include "engine/storage/paths.h"
#include "engine/util/lazy_instance.h"
#include "engine/util/log.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::function<bool(const std::filesystem::path&)>& WritableProbe() {
    static std::function<bool(const std::filesystem::path&)> probe;
    return probe;
}

struct NoticeState {
    std::optional<DataFolder::Notice> due;
    std::function<void(DataFolder::Notice)> listener;
    bool told = false;
};

NoticeState& Notices() {
    static NoticeState state;
    return state;
}

void Tell() {
    NoticeState& state = Notices();
    if (state.told || !state.due || !state.listener) return;
    // Set before the call, so a listener that itself leads back to Tell is not called again.
    state.told = true;
    state.listener(*state.due);
}

// The first reason of a run is the one shown.
void Raise(DataFolder::Notice notice) {
    NoticeState& state = Notices();
    if (!state.due) state.due = notice;
    Tell();
}

bool IsWritable(const std::filesystem::path& dir) {
    // An empty probe tests false, which leaves the choice to access.
    if (const auto& probe = WritableProbe()) return probe(dir);
    return ::access(dir.c_str(), W_OK) == 0;
}

}  // namespace

DataFolder& DataFolder::Instance() {
    const std::filesystem::path dir = Paths::DataDir();
    const auto make = [&dir] { return std::make_unique<DataFolder>(dir); };
    DataFolder& kept = LazyInstance<DataFolder>::Get(make);
    // A changed path, say after Paths::SetDataDir, replaces the instance, so a reference from an
    // earlier call must not be kept across such a change. The notice state is left as it was.
    if (kept.Dir() == dir) return kept;
    LazyInstance<DataFolder>::Reset();  // the old folder's lock goes first
    return LazyInstance<DataFolder>::Get(make);
}

void DataFolder::Reset() {
    LazyInstance<DataFolder>::Reset();
    // With the notice cleared, the next folder can raise one of its own.
    Notices().due.reset();
    Notices().told = false;
}

void DataFolder::SetWritableProbe(std::function<bool(const std::filesystem::path&)> probe) {
    WritableProbe() = std::move(probe);
}

void DataFolder::SetNoticeListener(std::function<void(Notice)> listener) {
    Notices().listener = std::move(listener);
    // A new listener hears a notice that is already due, even if the one before it was told.
    Notices().told = false;
    Tell();
}

std::optional<DataFolder::Notice> DataFolder::DueNotice() {
    return Notices().due;
}

DataFolder::DataFolder(std::filesystem::path dir) : _dir(std::move(dir)) {
    std::error_code error;
    std::filesystem::create_directories(_dir, error);
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    if (error || !IsWritable(_dir)) {
        LogError("data folder: ", _dir.string(), " cannot be written (",
                 error ? error.message() : std::string(std::strerror(errno)),
                 "); the progress is read but nothing is stored this run");
        Raise(Notice::ReadOnly);
        // Leaves _access at its ReadOnly default and _lock empty, so no lock file is attempted.
        return;
    }
    _lock.emplace(_dir / kLockFileName);
    switch (_lock->GetState()) {
        case DataFolderLock::State::Owned:
            _access = Access::Writable;
            return;
        case DataFolderLock::State::HeldByAnotherProcess:
            // Two writers would each take a locked read for "no row" and add rows twice, and the
            // last preferences saved would win.
            LogError("data folder: another game process is using ", _dir.string(),
                     "; nothing will be stored this run");
            _access = Access::HeldByAnotherProcess;
            Raise(Notice::HeldByAnotherProcess);
            return;
        case DataFolderLock::State::Unavailable:
            // A folder that cannot hold a lock cannot take writes from a second process either;
            // go on without it.
            LogWarning("data folder: cannot lock ", (_dir / kLockFileName).string(), ": ",
                       std::strerror(errno));
            _access = Access::Writable;
            return;
    }
}

void DataFolder::ReportWriteFailure(std::string_view what) {
    // Any earlier notice silences this, not just a failed write.
    if (Notices().due) return;  // told already: one line a run
    LogError("data folder: writing ", what, " in ", _dir.string(),
             " failed; the progress of this run is kept in memory and stored when a write works "
             "again");
    Raise(Notice::WriteFailed);
}

}  // namespace engine
