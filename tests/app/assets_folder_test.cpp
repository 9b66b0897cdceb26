#include "app/assets_folder.h"

#include "fixtures/persistence/temp_player_data.h"

#include <gtest/gtest.h>

#include <fstream>

namespace app {
namespace {

// A fake build tree: build/src/velmora beside build/assets, and folders to point flags at.
class AssetsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = _player.DataDir() / "tree";
        std::filesystem::create_directories(_root / "build" / "src");
        std::filesystem::create_directories(Empty());
        Fill(BuiltAssets());
        Fill(Other());
    }
    static void Fill(const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "fenno_game_db.db") << "x";
    }
    std::filesystem::path Game() const { return _root / "build" / "src" / "velmora"; }
    std::filesystem::path BuiltAssets() const { return _root / "build" / "assets"; }
    std::filesystem::path Other() const { return _root / "other"; }
    std::filesystem::path Empty() const { return _root / "empty"; }
    std::filesystem::path Missing() const { return _root / "missing"; }

    test::TempPlayerData _player;
    std::filesystem::path _root;
};

TEST_F(AssetsFolderTest, TheFlagComesFirstThenTheEnvironmentThenTheBuildBesideTheGame) {
    EXPECT_EQ(FindAssetsFolder(Other(), Empty(), Game()).dir, Other());
    EXPECT_EQ(FindAssetsFolder(std::nullopt, Other(), Game()).dir, Other());
    const AssetsFolder found = FindAssetsFolder(std::nullopt, std::nullopt, Game());
    EXPECT_FALSE(found.error);
    EXPECT_EQ(found.dir, BuiltAssets());
    Fill(Game().parent_path() / "assets");  // an install keeps them beside the game
    EXPECT_EQ(FindAssetsFolder(std::nullopt, std::nullopt, Game()).dir,
              Game().parent_path() / "assets");
}

TEST_F(AssetsFolderTest, AMissingOrEmptyFolderIsAnErrorNamingIt) {
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> flag;
        std::optional<std::filesystem::path> environment;
        std::string error;
    };
    const Case cases[] = {
        {"flag, empty", Empty(), std::nullopt,
         "the assets folder " + Empty().string() + " (--assets-dir) is empty"},
        {"flag, missing", Missing(), Other(),
         "the assets folder " + Missing().string() + " (--assets-dir) does not exist"},
        {"environment, empty", std::nullopt, Empty(),
         "the assets folder " + Empty().string() + " (VELMORA_ASSETS_DIR) is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetsFolder found = FindAssetsFolder(c.flag, c.environment, Game());
        ASSERT_TRUE(found.error);
        EXPECT_EQ(*found.error, c.error);
    }
    std::filesystem::remove_all(BuiltAssets());
    const AssetsFolder none = FindAssetsFolder(std::nullopt, std::nullopt, Game());
    ASSERT_TRUE(none.error);
    EXPECT_NE(none.error->find("no assets found beside the game"), std::string::npos);
}

}  // namespace
}  // namespace app
