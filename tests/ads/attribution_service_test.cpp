#include "ads/attribution_service.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/util/log.h"
#include "fixtures/persistence/temp_player_data.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace {

using engine::DataFolder;

// The file of the player's data folder is written only by the run that may write the folder.
TEST(FileAttributionService, WritesOnlyWhileTheRunMayWriteTheDataFolder) {
    enum class Folder { Writable, ReadOnly, HeldByAnotherProcess };
    const struct {
        const char* name;
        Folder folder;
        bool written;
    } cases[] = {
        {"writable", Folder::Writable, true},
        {"read-only", Folder::ReadOnly, false},
        {"held by another game process", Folder::HeldByAnotherProcess, false},
    };
    constexpr std::array<std::string_view, 1> kOptIn = {"referrer"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempPlayerData data;
        DataFolder::Reset();  // the folder is decided afresh on first use below
        // The other process's lock: flock locks of two opens conflict within one process too.
        std::optional<engine::DataFolderLock> other;
        if (c.folder == Folder::HeldByAnotherProcess) {
            std::filesystem::create_directories(data.DataDir());
            other.emplace(data.DataDir() / DataFolder::kLockFileName);
            ASSERT_EQ(other->GetState(), engine::DataFolderLock::State::Owned);
        }
        if (c.folder == Folder::ReadOnly)
            DataFolder::SetWritableProbe([](const std::filesystem::path&) { return false; });
        const engine::LogCapture log;

        const std::unique_ptr<ads::FileAttributionService> service =
            ads::FileAttributionService::InDataFolder();
        service->Connect("KEY", kOptIn);
        service->SendEvent("kStageLV120");

        const auto file = data.DataDir() / ads::FileAttributionService::kFileName;
        EXPECT_EQ(std::filesystem::exists(file), c.written);
        if (c.written) {
            EXPECT_EQ(ads::FileAttributionService::ReadLines(file).size(), 2u);
        }
        DataFolder::SetWritableProbe({});
        DataFolder::Reset();
    }
}

}  // namespace
