#pragma once
#include "engine/storage/data_folder_lock.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// The player's data folder of this run (Paths::DataDir) and whether the run may write it, decided
// once: one process writes a folder at a time, holding its lock for the run, so a second one, like
// a run on a read-only folder, writes no file there. Also the one notice a run gives when the
// player's progress cannot be kept; the shell shows it.
class DataFolder final {
public:
    enum class Access { Writable, HeldByAnotherProcess, ReadOnly };
    // Why progress is not being kept. A failed write comes from a folder this run may write: a full
    // disk, a file-size limit, a failing device.
    enum class Notice { ReadOnly, HeldByAnotherProcess, WriteFailed };

    static constexpr std::string_view kLockFileName = "velmora.lock";

    // The folder of the current Paths::DataDir(), made (and its access decided) on first use or
    // when the data folder changed.
    static DataFolder& Instance();
    // Drops the instance and its lock; the notice listener stays.
    static void Reset();
    // Whether a folder may be written: writability is a property of the platform, so tests can
    // stand in for a read-only mount. Default: access(2) with W_OK.
    static void SetWritableProbe(std::function<bool(const std::filesystem::path&)> probe);
    // Called once a run, when the notice is first due (at once if it already is).
    static void SetNoticeListener(std::function<void(Notice)> listener);

    explicit DataFolder(std::filesystem::path dir);

    [[nodiscard]] const std::filesystem::path& Dir() const { return _dir; }
    [[nodiscard]] Access GetAccess() const { return _access; }
    [[nodiscard]] bool MayWrite() const { return _access == Access::Writable; }
    // A write to this folder failed; `what` names it for the one log line of the run.
    void ReportWriteFailure(std::string_view what);
    // The notice due this run, if any.
    [[nodiscard]] static std::optional<Notice> DueNotice();

private:
    std::filesystem::path _dir;
    Access _access = Access::ReadOnly;
    std::optional<DataFolderLock> _lock;
};

}  // namespace engine
