/*
 * Turns the names in the clip tables, and two music names, into paths under the assets directory
 * and looks them up on disk. It also checks that None is the one tag whose first clip is empty.
 */
#include "shell/audio/audio_tag_clips.h"

#include "engine/storage/paths.h"
#include "shell/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shell {
namespace {

std::filesystem::path SoundFile(std::string_view name) {
    return engine::Paths::AssetsDir() / kSoundsFolder /
           (std::string(name) + std::string(kSoundExtension));
}

TEST(AudioTagClips, EveryClipTheTablesNameIsPackaged) {
    engine::Paths::Reset();
    for (const AudioTagClips& row : kAudioTagClips) {
        for (const std::string_view name : row.clips) {
            // A row may hold empty entries. Built into a path, one would name a file made of
            // nothing but the extension.
            if (name.empty()) continue;
            SCOPED_TRACE(name);
            EXPECT_TRUE(std::filesystem::is_regular_file(SoundFile(name)));
        }
    }
    for (const std::string_view name : kStingerClips) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::is_regular_file(SoundFile(name)));
    }
    for (const std::string_view song : {AudioManager::GameMusic, AudioManager::MapLevelMenu}) {
        SCOPED_TRACE(song);
        EXPECT_TRUE(std::filesystem::is_regular_file(
            engine::Paths::AssetsDir() / AudioManager::kMusicFolder /
            (std::string(song) + std::string(AudioManager::kMusicExtension))));
    }
}

TEST(AudioTagClips, OnlyNoneHasNoClip) {
    for (const AudioTagClips& row : kAudioTagClips) {
        SCOPED_TRACE(static_cast<int>(row.tag));
        // Comparing the two flags checks both directions: None has an empty first clip, and a tag
        // other than None has a name there.
        EXPECT_EQ(row.clips.front().empty(), row.tag == AudioTag::None);
    }
}

}  // namespace
}  // namespace shell
