/*
 * Builds small folder trees on disk and asks FindAssetsFolder which one the game would use. The
 * result holds either a folder or an error text, and the tests check both the order in which
 * places are tried and the wording of each refusal. A folder counts as the game's assets by its
 * manifest, which names the build version and lists the files that must be there.
 */
#include "app/assets_folder.h"

#include "app/build_version.h"
#include "fixtures/persistence/temp_player_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace app {
namespace {

// A fake build tree: build/src/velmora beside build/assets, and folders to point flags at.
class AssetsFolderTest : public ::testing::Test {
protected:
    // Missing() is never created, and neither is the game's own file: only the path of Game() is
    // used, to look around it.
    void SetUp() override {
        _root = _player.DataDir() / "tree";
        std::filesystem::create_directories(_root / "build" / "src");
        std::filesystem::create_directories(Empty());
        Fill(BuiltAssets());
        Fill(Other());
    }
    // A folder as the build leaves it: one file and the manifest that lists it.
    static void Fill(const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "fenno_game_db.db") << "x";
        // The first line carries the name and version, and each line after it is a file path
        // relative to the folder.
        std::ofstream(dir / kManifestName)
            << "velmora-assets " << kBuildVersion << "\nfenno_game_db.db\n";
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
    // The environment's folder is empty here, which would be an error by itself, so this also
    // shows that it is not looked at once the flag is given.
    EXPECT_EQ(FindAssetsFolder(Other(), Empty(), Game()).dir, Other());
    EXPECT_EQ(FindAssetsFolder(std::nullopt, Other(), Game()).dir, Other());
    // With neither given, build/src/velmora leads to build/assets, one level above the game's
    // folder.
    const AssetsFolder found = FindAssetsFolder(std::nullopt, std::nullopt, Game());
    EXPECT_FALSE(found.error);
    EXPECT_EQ(found.dir, BuiltAssets());
    // From here both build/src/assets and build/assets exist, and the nearer one wins.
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
    // In the second case the environment names a good folder, yet the flag's missing one is still
    // an error: a wrong flag does not fall back to the next place.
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
    // Without this folder, and with none in build/src, no place is left to find.
    std::filesystem::remove_all(BuiltAssets());
    const AssetsFolder none = FindAssetsFolder(std::nullopt, std::nullopt, Game());
    ASSERT_TRUE(none.error);
    EXPECT_NE(none.error->find("no assets found beside the game"), std::string::npos);
}

TEST_F(AssetsFolderTest, AFolderThatIsNotTheBuildsAssetsIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"a stray file and a stage, no manifest",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_directories(dir / "Stages");
             std::ofstream(dir / "notes.txt") << "x";
             std::ofstream(dir / "Stages" / "0001_stage") << "\x01\x02\x03";
         },
         "has no velmora-assets.txt, so it is not the game's assets"},
        {"another version's manifest",
         [](const std::filesystem::path& dir) {
             Fill(dir);
             // Opening without append replaces the manifest Fill wrote; the listed file stays, so
             // the version is the only thing wrong.
             std::ofstream(dir / kManifestName) << "velmora-assets 0.0-old\nfenno_game_db.db\n";
         },
         "was made for version 0.0-old"},
        {"a listed file missing",
         [](const std::filesystem::path& dir) {
             Fill(dir);
             // Appending keeps Fill's entry, so the manifest now lists two files of which one
             // exists, hence "1 of the 2".
             std::ofstream(dir / kManifestName, std::ios::app) << "Stages/0001_stage\n";
         },
         "lacks 1 of the 2 files its velmora-assets.txt lists (Stages/0001_stage first)"},
        {"a manifest that is not one",
         [](const std::filesystem::path& dir) {
             Fill(dir);
             std::ofstream(dir / kManifestName) << "\x7f\x45\x4c\x46";
         },
         "is not a manifest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path dir = _root / "tries" / c.name;
        c.make(dir);
        const AssetsFolder found = FindAssetsFolder(dir, std::nullopt, Game());
        ASSERT_TRUE(found.error);
        // Searching backwards from position 0 can match only at the very start, so 0 means the
        // message begins with this text.
        EXPECT_EQ(found.error->rfind("the assets folder " + dir.string() + " (--assets-dir) ", 0),
                  0u)
            << *found.error;
        EXPECT_NE(found.error->find(c.reason), std::string::npos) << *found.error;
    }
    // A designer's copy of the build's folder, with a level changed, is taken.
    const std::filesystem::path copy = _root / "tries" / "copy";
    // The copy makes its own folder but not the parents, so it relies on the loop above having
    // made "tries".
    std::filesystem::copy(BuiltAssets(), copy, std::filesystem::copy_options::recursive);
    // The listed file now differs in content and size from the built one, and the folder is still
    // accepted: the file's presence counts, not what is in it.
    std::ofstream(copy / "fenno_game_db.db") << "changed";
    EXPECT_FALSE(FindAssetsFolder(copy, std::nullopt, Game()).error);
}

}  // namespace
}  // namespace app
