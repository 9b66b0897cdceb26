#pragma once
#include "board/core/item_factory.h"
#include "board/core/level.h"
#include "board/levelfile/level_file_reader.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace board {

class Cell;
class Grid;

// The gameplay scene's component that turns the level file of CurrentLevelNo into a board:
// the Level, the grid of cells, the items, goals and refill data; also the board's item factory.
// It reads the file when it wakes and builds when the scene starts, and again on a restart in
// place. A file that cannot be used builds nothing, spends no life and takes the map road.
class LevelBuilder final : public engine::Component {
public:
    static constexpr std::string_view LevelStart_Map = "Map";
    static constexpr std::string_view LevelStart_TryAgain = "TryAgain";
    static constexpr std::string_view LevelStart_Auto = "Automatic";
    static constexpr float kIntroMusicFirstWaitSeconds = 0.92f;
    static constexpr float kIntroMusicSecondWaitSeconds = 2.95f;
    // On level 10 the tutorial needs this cell free of pre-level items.
    static constexpr int kLevelWithFreeCell = 10;
    static constexpr int kFreeCellX = 4;
    static constexpr int kFreeCellY = 0;

    // --- kept across scene loads, never saved
    [[nodiscard]] static int CurrentLevelNo() { return _currentLevelNo; }
    static void SetCurrentLevelNo(int levelNo) { _currentLevelNo = levelNo; }
    [[nodiscard]] static const std::string& LevelStartType() { return _levelStartType; }
    static void SetLevelStartType(std::string_view type) { _levelStartType = type; }
    [[nodiscard]] static bool UserPlayedALevel() { return _userPlayedALevel; }
    [[nodiscard]] static bool MovedToNextLevel() { return _movedToNextLevel; }
    static void SetMovedToNextLevel(bool moved) { _movedToNextLevel = moved; }
    // The level being played; none between levels.
    [[nodiscard]] static Level* ActiveLevel() { return _activeLevel; }
    [[nodiscard]] static bool BackgroundAssetsLoaded() { return _backgroundAssetsLoaded; }
    static void SetBackgroundAssetsLoaded(bool loaded) { _backgroundAssetsLoaded = loaded; }
    [[nodiscard]] static bool ShouldRemoveBackgroundImagesOnDestroy() {
        return _shouldRemoveBackgroundImagesOnDestroy;
    }
    static void SetShouldRemoveBackgroundImagesOnDestroy(bool remove) {
        _shouldRemoveBackgroundImagesOnDestroy = remove;
    }
    // Every static back to program start (tests).
    static void ResetStatics();

    // Told after every build with the new level (fall manager, tap listeners, panels, hints,
    // the booster bar); the scene's parts add themselves when they are made.
    std::vector<std::function<void(LevelBuilder& builder)>> LevelBuilt;
    // The panels the double bomb shakes as it blasts (set on the scene).
    std::vector<engine::Handle<engine::GameObject>> ShakePanels;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds (or rebuilds, on the same parsed file) the whole level; spends a life.
    void SceneReloadedSetups();
    // Reads another level's file into this scene: the next build plays `levelNo`.
    void SceneCreatedNewLevel(int levelNo);
    // The level to build next is the highest the player has won.
    static void Reset();

    // The level whose file this builder read when it woke.
    [[nodiscard]] int LevelNo() const { return _levelNo; }
    [[nodiscard]] bool HasLevelData() const { return _currentLevelMetaData.has_value(); }
    [[nodiscard]] LevelReadStatus ReadStatus() const { return _readStatus; }
    [[nodiscard]] Level* CurrentLevel() const { return _currentLevel.get(); }
    [[nodiscard]] Grid* CurrentGrid() const { return _grid.get(); }
    [[nodiscard]] engine::GameObject* CellContainer() const { return _cellContainer.Get(); }
    [[nodiscard]] engine::GameObject* ItemContainer() const { return _itemContainer.Get(); }
    // The rows of the playing board (below a separator row, if any).
    [[nodiscard]] int BoardHeight() const { return _boardHeight; }

    // --- the item factory
    Item* CreateItem(const ItemDescription& description) {
        return _factory.CreateItem(description);
    }
    // A member of an item group, as its group describes it.
    Item* CreateItemFromItemGroupEntry(const ItemDescription& entry) { return CreateItem(entry); }
    Item* CreateItemFromMetaData(CellData cellData, std::span<const MapFieldEntry> properties) {
        return _factory.CreateItemFromMetaData(cellData, properties);
    }
    Item* CreateSpecialItem(ItemType type, MatchType color, engine::Vec3 position,
                            const Cell& cell) {
        return _factory.CreateSpecialItem(type, color, position, cell);
    }
    Item* CreateComboItem(MatchGroup::Pooled group, engine::Vec3 position) {
        return _factory.CreateComboItem(std::move(group), position);
    }
    Item* CreateHorizantalRocket(engine::Vec3 position) {
        return _factory.CreateHorizantalRocket(position);
    }
    Item* CreateVerticallRocket(engine::Vec3 position) {
        return _factory.CreateVerticallRocket(position);
    }
    Item* CreateRandomRocket(engine::Vec3 position) {
        return _factory.CreateRandomRocket(position);
    }
    [[nodiscard]] ItemFactory& Factory() { return _factory; }

    // --- special items placed on cubes at level start and after an extra-moves purchase
    // Places min(cells, types) items on shuffled cube cells not in `avoid`; spends one of each
    // from the inventory when asked. Returns how many were placed.
    int CreateSelectedSpecialItems(std::span<const ItemType> types, bool spend, bool particles,
                                   std::span<const Cell* const> avoid);
    void PopulateSelectedPreLevelItems(std::span<const Cell* const> avoid);
    // The special items bought with extra moves, taken from the level flow when the level
    // continues.
    void PopulateEgoItems();

    // True when some group of the board's partition can explode or starts with a special item.
    [[nodiscard]] static bool AreThereAvailableMatches(Level& level);
    // A board without a move gets one: a neighbour (right, else above) that came from the same
    // group tile as a cube becomes a cube of that colour. Candidates are tried until one works.
    void TryCreateAMatch();
    void UpdateFillLayerGroups(Level& level, std::span<Cell* const> refillCells);

private:
    void SceneCreatedSetups();
    engine::Routine SceneStartRoutine();
    engine::Routine IntroMusicRoutine();
    void PlayMusic();
    void RebuildContainers();
    void RecyclePools();
    void DropLevel();
    void CreateAndSetCurrentLevel();
    std::vector<Cell*> BuildGrid(int width, int height);
    void AfterGoalsBanner();
    [[nodiscard]] int FileTileAt(int x, int y) const;
    [[nodiscard]] const CellMetaData* FileCellAt(int x, int y) const;
    [[nodiscard]] int ResolveGroupTile(int tile) const;

    static inline int _currentLevelNo = 1;
    static inline std::string _levelStartType;
    static inline bool _userPlayedALevel = false;
    static inline bool _movedToNextLevel = false;
    static inline Level* _activeLevel = nullptr;  // the live builder's level
    static inline bool _backgroundAssetsLoaded = false;
    static inline bool _shouldRemoveBackgroundImagesOnDestroy = true;

    std::optional<LevelMetaData> _currentLevelMetaData;
    std::vector<GroupId> _groupOrder;  // file order of first appearance
    engine::RoutineId _introMusicRoutine = 0;
    LevelReadStatus _readStatus = LevelReadStatus::Missing;
    std::string _readMessage;
    int _levelNo = 0;
    int _boardHeight = 0;
    bool _musicStarted = false;
    bool _mapRoadTaken = false;
    engine::Handle<engine::GameObject> _cellContainer;
    engine::Handle<engine::GameObject> _itemContainer;
    ItemFactory _factory;
    // The grid refers to the level, so it goes first.
    std::unique_ptr<Level> _currentLevel;
    std::unique_ptr<Grid> _grid;
};

}  // namespace board
