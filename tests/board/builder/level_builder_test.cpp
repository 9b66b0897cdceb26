/*
 * Checks how level data written to disk becomes a playable board: its cells, borders, refill
 * cells, goals, move limit and life cost. Rows of tile ids become LevelMetaData, WriteLevel stores
 * the bytes under a temporary assets directory, and Build sets the static level number, adds a
 * LevelBuilder and steps frames until the result can be read. Level bytes, item kinds, scripted
 * random draws, selected items and the tutorial must be in place before Build, because they take
 * effect while the board is made. Level number, item kinds and random source are shared state, so
 * the fixture resets them. Tables list the top row first, while grid y counts up from the bottom,
 * so the last row is y 0.
 */
#include "board/builder/level_builder.h"

#include "board/builder/border_builder.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/special_item.h"
#include "board/levelfile/level_file_writer.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/upward_slots.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/player_state.h"
#include "shell/pools/object_pool_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace board {
namespace {

// A level file from rows of tile ids, top row first.
LevelMetaData LevelFromRows(const std::vector<std::vector<int>>& rows) {
    // Width comes from the first row alone, so rows must not be empty and its rows need equal
    // lengths; otherwise CellList no longer holds Width times Height cells, which is a failed
    // check for the builder. The result is playable as it stands, so a test for a bad level has to
    // spoil just one thing.
    LevelMetaData level;
    level.Name = "test";
    level.Height = static_cast<int>(rows.size());
    level.Width = static_cast<int>(rows.front().size());
    level.MoveCount = 20;
    // The check on reading needs a goal name it knows, so this entry keeps the small boards below
    // playable. It shows up as a goal for SolidColor2.
    level.GoalList.push_back({.Name = "redcubegoal", .Count = 5, .unknownFields = {}});
    for (const auto& row : rows) {
        for (const int id : row) {
            CellMetaData cell;
            cell.TiledObject =
                TiledObjectMetaData{.Id = id, .Ratio = 0, .Properties = {}, .unknownFields = {}};
            // Cells are stored row by row from the top, so for a 4 by 3 level the first entry is
            // grid cell (0, 2) and the ninth is (0, 0).
            level.CellList.push_back(cell);
        }
    }
    return level;
}

// Makes a group that feeds refill cells in whichever column they stand, as no drop columns are
// set. The name has to follow the "group1" pattern, since "grp" fails the check. Members get equal
// weight, so a scripted draw of 0 picks the first and 1 the second.
GroupMetaData DropGroup(std::string name, std::vector<int> members) {
    GroupMetaData group;
    group.Name = std::move(name);
    group.Ratio = 100;
    // With 0 here the group is left out of the refill cells' lists, though it still belongs to the
    // level.
    group.UseForDrop = 1;
    for (const int id : members)
        group.Items.push_back({.Id = id, .Ratio = 1, .Properties = {}, .unknownFields = {}});
    return group;
}

// Hands out scripted integers in turn, then the lowest value of each range.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> values) : _values(std::move(values)) {}
    // The upper bound is ignored and scripted values are not clamped, so a script must hold values
    // that suit the ranges asked for. The order of calls matters too: one extra draw in the
    // builder shifts the values that follow it.
    int Range(int min, int /*maxExclusive*/) override {
        // Running out is not an error: with a script of one value, the first draw picks the group
        // and a later draw among its members falls on the lowest value.
        if (_values.empty()) return min;
        const int value = _values.front();
        _values.pop_front();
        return value;
    }
    float Range(float min, float /*max*/) override { return min; }

private:
    std::deque<int> _values;
};

// A special item kind standing in for the ones made elsewhere.
class StandInSpecial final : public SpecialItem {
public:
    explicit StandInSpecial(ItemType type) : _type(type) {}
    [[nodiscard]] ItemType GetItemType() const override { return _type; }

private:
    ItemType _type;
};

// The lambda copies the type because the registered kind is called long after this function has
// returned. The item it makes is a component on a new child of the container, so the raw pointer
// is valid only as long as that object lives.
ItemKind StandInKind(ItemType type) {
    return {.Make = [type](const ItemDescription&, engine::GameObject& container) -> Item* {
                return &engine::CreateGameObject("Special", &container)
                            .AddComponent<StandInSpecial>(type);
            },
            .Pools = {}};
}

class LevelBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Statics and registered kinds are cleared here as well as in TearDown, so a test starts
        // clean even if something before it left them set.
        BoardUpward::Clear();
        LevelBuilder::ResetStatics();
        ItemFactory::ResetKinds();
        // A fixed seed keeps unscripted draws repeatable from run to run.
        engine::SeedRandom(7);
        // Lives are compared with DEFAULT_USER_LIFE, so the fresh player data needs its initial
        // values before a builder can spend one.
        persistence::ApplyPendingGrantsAndInitialValues();
        flow = &test::InstallScriptedLevelFlow();
        // Records the levels for which the flow is sent back to the map; the tests of unusable
        // levels read this list.
        flow->takeMapRoad = [this](int levelNo) { mapRoads.push_back(levelNo); };
    }
    void TearDown() override {
        BoardUpward::Clear();
        LevelBuilder::ResetStatics();
        ItemFactory::ResetKinds();
    }

    void WriteLevel(int levelNo, const std::string& bytes) {
        const auto dir = data.AssetsDir() / "Stages";
        std::filesystem::create_directories(dir);
        // The resource path carries a seven-character directory prefix, which is cut off because
        // dir already ends in that directory. The stream is a temporary, so it is closed and its
        // bytes are written out by the end of this statement, before Build can read them.
        std::ofstream(dir / LevelResourcePath(levelNo).substr(7), std::ios::binary) << bytes;
    }
    void WriteLevel(int levelNo, const LevelMetaData& level) {
        WriteLevel(levelNo, WriteLevelBytes(level));
    }

    // The gameplay scene's builder for `levelNo`, after its start routine has run.
    LevelBuilder& Build(int levelNo) {
        // The number is static and must be set before the component is added, since the builder
        // takes its level from there. The returned reference lasts until the builder's game object
        // is destroyed, which tests that build twice do themselves.
        LevelBuilder::SetCurrentLevelNo(levelNo);
        auto& builder = engine::CreateGameObject("LevelBuilder").AddComponent<LevelBuilder>();
        engine.StepFrames(4);
        return builder;
    }

    int Lives() { return persistence::LifeStatusHelper::Instance().CurrentLifeData().LivesCount; }

    engine::Engine engine;
    test::TempPlayerData data;
    std::vector<int> mapRoads;
    test::ScriptedLevelFlow* flow = nullptr;  // owned by its slot
};

TEST_F(LevelBuilderTest, BuildsTheFileCentredWithCubesHolesAndRefillCells) {
    // Column 2 has a hole in the middle, column 3 ends early.
    LevelMetaData file = LevelFromRows({
        {1, 2, 3, 0},
        {2, 9, 0, 4},
        {3, 4, 5, 6},
    });
    file.GroupList.push_back(DropGroup("group1", {1, 2}));
    WriteLevel(3, file);
    LevelBuilder& builder = Build(3);
    ASSERT_NE(builder.CurrentGrid(), nullptr);
    Grid& grid = *builder.CurrentGrid();
    // A dot is a hole, from tile 0, while a dash is a cell that exists but holds no item, here
    // from tile 9. Letters are cube colours, tile 1 giving Y and tile 2 giving R.
    EXPECT_EQ(test::RowsOf(grid), (std::vector<std::string>{"YRB.", "R-.G", "BGPO"}));
    EXPECT_EQ(grid.At(2, 1)->gameObject().Name(), "Cell_X2_Y1");

    // Centred on the origin, by float division for the even width.
    const engine::Vec3 first = grid.At(0, 0)->GetFrozenPosition();
    // The corner is at minus (size - 1) / 2: for width 4 that is -1.5 and for height 3 it is -1.
    // Integer division would give -1 for the width and shift the board by half a cell.
    EXPECT_FLOAT_EQ(first.x, -1.5f);
    EXPECT_FLOAT_EQ(first.y, -1.0f);

    // The top of column 2 sits above a hole; column 3's above its hole is the highest.
    std::vector<std::pair<int, int>> filling;
    for (Cell* cell : grid.WalkOnExistings()) {
        if (cell->IsFilling()) filling.emplace_back(cell->X(), cell->Y());
    }
    EXPECT_EQ(filling, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {3, 1}}));
    // The hole at (2, 1) is skipped, so items from the top of column 2 land in (2, 0), which
    // counts as floor.
    EXPECT_EQ(grid.At(2, 2)->FirstExistingBottomCell(), grid.At(2, 0));
    EXPECT_TRUE(grid.At(2, 0)->IsFloor());
    EXPECT_EQ(grid.At(1, 2)->RefillGroupIds().size(), 1u);

    Level& level = *LevelBuilder::ActiveLevel();
    EXPECT_EQ(&level, builder.CurrentLevel());
    // The level data says 20 moves, yet this level allows 15; the next test has a level number for
    // which the stored value is kept.
    EXPECT_EQ(level.MaximumMovesAllowed, 15);
    EXPECT_EQ(level.ItemCount(ItemType::SolidColor1), 1);
    ASSERT_EQ(level.Goals.size(), 1u);
    EXPECT_EQ(level.Goals[0].Type(), ItemType::SolidColor2);
    EXPECT_TRUE(LevelBuilder::BackgroundAssetsLoaded());
    // A successful build costs one life.
    EXPECT_EQ(Lives(), persistence::InventoryHelper::DEFAULT_USER_LIFE - 1);
}

// Level 249 goes through the same path as level 3 with the same stored count of 20, and only the
// number makes the result differ.
TEST_F(LevelBuilderTest, ExcludedLevelsKeepTheFileMoveCount) {
    WriteLevel(249, LevelFromRows({{1, 2}}));
    EXPECT_EQ(Build(249).CurrentLevel()->MaximumMovesAllowed, 20);
}

TEST_F(LevelBuilderTest, SeparatorRowQueuesTheRowsAboveItPerColumnLowestFirst) {
    // A 9-row table with the separator at row 7: rows 8 upwards are the predefined fills.
    LevelMetaData file = LevelFromRows({
        {21, 4, 0},
        {1, 2, 3},
        {10, 10, 10},
        {1, 1, 1},
        {2, 2, 2},
        {3, 3, 3},
        {4, 4, 4},
        {5, 5, 5},
        {6, 6, 6},
        {1, 2, 3},
    });
    file.Height = 10;
    // The group has a single member, so tile 21 in the top row can only resolve to SolidColor5 and
    // the expected queue doesn't depend on the random source.
    file.GroupList.push_back(DropGroup("group1", {5}));
    WriteLevel(4, file);
    // Height 10 keeps 7 board rows below the separator, at row 7.
    LevelBuilder& builder = Build(4);
    ASSERT_NE(builder.CurrentGrid(), nullptr);
    EXPECT_EQ(builder.CurrentGrid()->Height(), 7);
    Level& level = *builder.CurrentLevel();
    EXPECT_TRUE(level.IsPredefinedLevel);
    // There is one queue per column, even for a column with fewer queued items than its
    // neighbours.
    ASSERT_EQ(level.PreDefinedFills.size(), 3u);
    auto types = [&](int column) {
        std::vector<ItemType> list;
        for (const ItemDescription& d : level.PreDefinedFills[column])
            list.push_back(d.ItemType);
        return list;
    };
    // Row 8 comes before row 9, as the lower item would fall in first: tile 1, then the group
    // tile.
    EXPECT_EQ(types(0), (std::vector<ItemType>{ItemType::SolidColor1, ItemType::SolidColor5}));
    EXPECT_EQ(types(1), (std::vector<ItemType>{ItemType::SolidColor2, ItemType::SolidColor4}));
    // Tile 0 in the top row adds no entry, so this queue is one shorter than the others.
    EXPECT_EQ(types(2), (std::vector<ItemType>{ItemType::SolidColor3}));
}

TEST_F(LevelBuilderTest, BordersFollowAnIrregularShape) {
    // An L with a hole: X marks a cell.
    //   X . .
    //   X X .
    //   X . X
    LevelMetaData file = LevelFromRows({{1, 0, 0}, {2, 3, 0}, {4, 0, 5}});
    WriteLevel(5, file);
    Grid& grid = *Build(5).CurrentGrid();
    struct Case {
        int x, y;
        CellBorders expected;
    };
    // The ten entries are border positions of one cell. A number is the sprite used there and
    // nullopt means no sprite, so 0 is a real sprite and not an empty position.
    const Case cases[] = {
        // (0,0): corner below-left only upper-right, bottom edge upper side, left edge right side.
        {0,
         0,
         {std::nullopt, 0, 1, std::nullopt, 3, 4, std::nullopt, std::nullopt, std::nullopt,
          std::nullopt}},
        // (1,0), a hole: the point and the edge it shares with (0,0).
        {1,
         0,
         {std::nullopt, 2, std::nullopt, std::nullopt, 5, std::nullopt, std::nullopt, std::nullopt,
          std::nullopt, std::nullopt}},
        // (1,1): bottom-left point has upper-left, upper-right and lower-left.
        {1,
         1,
         {std::nullopt, 12, 1, std::nullopt, 4, 4, std::nullopt, std::nullopt, std::nullopt,
          std::nullopt}},
        // (2,2), a hole in the top-right corner: only the point shared with (1,1) is dressed.
        {2,
         2,
         {std::nullopt, 8, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
          std::nullopt, std::nullopt, std::nullopt}},
        // (2,0): last column, bottom row.
        {2, 0, {std::nullopt, 0, 1, 2, 3, 4, 5, std::nullopt, std::nullopt, std::nullopt}},
        // (0,2): top row, first column.
        {0, 2, {std::nullopt, 3, 4, std::nullopt, 3, 4, std::nullopt, 6, 7, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell (" << c.x << ", " << c.y << ")");
        EXPECT_EQ(BordersOfCell(grid, c.x, c.y), c.expected);
    }
    // Only used positions get a sprite object.
    int borderObjects = 0;
    // A hole still has a cell object, which carries the borders it shares with its neighbours.
    // Cell (1, 0) has two values in the table above, 2 and 5, hence two children here.
    for (const auto& child : grid.At(1, 0)->gameObject().Children()) {
        if (child->Name().starts_with("Border")) ++borderObjects;
    }
    EXPECT_EQ(borderObjects, 2);
}

TEST_F(LevelBuilderTest, ABoardWithoutAMoveGetsOneFromItsGroupTiles) {
    // Group tiles draw Y, R, Y in walk order: "Y G R Y" has no pair. The first group cube has no
    // group neighbour, so the next one is tried: its right neighbour becomes red.
    LevelMetaData file = LevelFromRows({{21, 4, 21, 21}});
    file.GroupList.push_back(DropGroup("group1", {1, 2}));
    WriteLevel(6, file);
    // Three draws for the three group tiles: 0 gives Y, 1 gives R and 0 gives Y again. The source
    // has to be in place before Build, because the tiles are resolved while the board is made.
    engine::SetRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{0, 1, 0}));
    LevelBuilder& builder = Build(6);
    engine::SeedRandom(7);
    EXPECT_EQ(test::RowsOf(*builder.CurrentGrid()), std::vector<std::string>{"YGRR"});
    EXPECT_TRUE(LevelBuilder::AreThereAvailableMatches(*builder.CurrentLevel()));
    // Changing the last cube from yellow to red must also move the level's counts: two yellows
    // become one and one red becomes two. A repair that left the counts alone would fail here.
    EXPECT_EQ(builder.CurrentLevel()->ItemCount(ItemType::SolidColor1), 1);
    EXPECT_EQ(builder.CurrentLevel()->ItemCount(ItemType::SolidColor2), 2);
}

TEST_F(LevelBuilderTest, PreLevelItemsReplaceCubesOnlyAndSpendWhatTheyPlace) {
    // SetUp cleared the kinds, so both types need a maker before Build; without one their cells
    // would stay empty.
    ItemFactory::RegisterKind(ItemType::Bomb, StandInKind(ItemType::Bomb));
    ItemFactory::RegisterKind(ItemType::Balloon, StandInKind(ItemType::Balloon));
    // Two cubes and two balloons; three bombs chosen.
    WriteLevel(7, LevelFromRows({{1, 63}, {63, 2}}));
    persistence::InventoryHelper::Instance().SetItemAmount(persistence::InventoryItemType::Bomb, 5,
                                                           false);
    flow->preLevelSelectedItems = {ItemType::Bomb, ItemType::Bomb, ItemType::Bomb};
    LevelBuilder& builder = Build(7);
    Level& level = *builder.CurrentLevel();
    // Only the two cubes can be replaced, so the third bomb finds no place. Two of the five owned
    // are spent, leaving 3, and the selection is emptied even though one bomb was not placed.
    EXPECT_EQ(level.ItemCount(ItemType::Bomb), 2);
    EXPECT_EQ(level.ItemCount(ItemType::Balloon), 2);
    EXPECT_EQ(level.ItemCount(ItemType::SolidColor1) + level.ItemCount(ItemType::SolidColor2), 0);
    EXPECT_EQ(persistence::InventoryHelper::Instance().GetItemAmount(
                  persistence::InventoryItemType::Bomb),
              3);
    EXPECT_TRUE(flow->preLevelSelectedItems.empty());
}

TEST_F(LevelBuilderTest, AnUnregisteredKindLogsOnceAndLeavesItsCellsEmpty) {
    // Must exist before Build, as the message is logged while the board is made.
    engine::LogCapture capture;
    WriteLevel(8, LevelFromRows({{63, 63, 1}}));
    Grid& grid = *Build(8).CurrentGrid();
    // Both cells exist without an item, and the known cube beside them is still made, so an
    // unknown kind does not stop the build.
    EXPECT_EQ(test::RowsOf(grid), std::vector<std::string>{"--Y"});
    const auto lines = std::ranges::count_if(capture.Lines(), [](const engine::LogLine& line) {
        return line.text.find("no maker for item type 19") != std::string::npos;
    });
    // Two tiles ask for the missing kind but only one line is logged.
    EXPECT_EQ(lines, 1);
}

TEST_F(LevelBuilderTest, RestartInPlaceSpendsASecondLifeAndKeepsPooledCubes) {
    WriteLevel(9, LevelFromRows({{1, 2, 3}, {4, 5, 6}}));
    LevelBuilder& builder = Build(9);
    // Taken while the six cubes are on the board. If the restart returns them to the pool and
    // takes six out again, the count is the same afterwards.
    const int pooled =
        shell::ObjectPoolExtensions::CountPooled(ItemFactory::SolidColorItemTemplate());
    // Gives the level a used move, so that the zero checked after the restart shows a real reset.
    builder.CurrentLevel()->IncreaseMoveCount();
    builder.SceneReloadedSetups();
    engine.StepFrames(2);
    EXPECT_EQ(Lives(), persistence::InventoryHelper::DEFAULT_USER_LIFE - 2);
    EXPECT_EQ(builder.CurrentLevel()->MovesUserPerformed, 0);
    EXPECT_EQ(builder.CurrentLevel()->ItemCount(ItemType::SolidColor1), 1);
    EXPECT_EQ(test::RowsOf(*builder.CurrentGrid()), (std::vector<std::string>{"YRB", "GPO"}));
    // The six cubes came back from the pool, not from new copies.
    EXPECT_EQ(shell::ObjectPoolExtensions::CountPooled(ItemFactory::SolidColorItemTemplate()),
              pooled);
    for (Cell* cell : builder.CurrentGrid()->WalkOnExistings()) {
        // Reused cubes have been in the pool between the two boards, so they must be put back
        // under the item container.
        EXPECT_EQ(cell->CurrentItem()->gameObject().Parent(), builder.ItemContainer());
    }
}

// Another level read in the same scene is what the next build plays; the reset points at the
// highest level won; a group's entry is made as the factory makes it.
TEST_F(LevelBuilderTest, ANewLevelReadInPlaceIsBuiltNextAndResetGoesToTheHighestWon) {
    WriteLevel(9, LevelFromRows({{1, 2, 3}, {4, 5, 6}}));
    WriteLevel(10, LevelFromRows({{6, 6}}));
    LevelBuilder& builder = Build(9);
    // This changes the level number at once, but the board of level 9 is only replaced by the
    // SceneReloadedSetups call and the frames after it.
    builder.SceneCreatedNewLevel(10);
    EXPECT_EQ(LevelBuilder::CurrentLevelNo(), 10);
    builder.SceneReloadedSetups();
    engine.StepFrames(2);
    EXPECT_EQ(test::RowsOf(*builder.CurrentGrid()), std::vector<std::string>{"OO"});

    // The player data is fresh, so 7 becomes the highest level won. It is lower than the current
    // 10, which shows that Reset follows the saved progress and not the last level played.
    ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(7, 1000, 2, 3));
    LevelBuilder::Reset();
    EXPECT_EQ(LevelBuilder::CurrentLevelNo(), 7);

    Item* cube = builder.CreateItemFromItemGroupEntry({ItemType::SolidColor2, TiledEditorId::None});
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetItemType(), ItemType::SolidColor2);
}

TEST_F(LevelBuilderTest, AFileThatCannotBeUsedBuildsNothingAndSpendsNoLife) {
    LevelMetaData noGoal = LevelFromRows({{1, 2}});
    noGoal.GoalList = {{.Name = "redcube", .Count = 3, .unknownFields = {}}};
    LevelMetaData shortCells = LevelFromRows({{1, 2}});
    // One row of width 3 needs three cells, and the list has two.
    shortCells.Width = 3;
    LevelMetaData badGroup = LevelFromRows({{1, 2}});
    badGroup.GroupList.push_back(DropGroup("grp", {1}));
    LevelMetaData badCondition = LevelFromRows({{1, 2}});
    badCondition.GroupList.push_back(DropGroup("group1", {1}));
    // The key is a known one, so only the value, which is not a comparison with a number, can fail
    // the check. The next level turns this round, with a valid value under an unknown key.
    badCondition.GroupList[0].Conditions.push_back(
        {.key = "countofduck", .value = "three", .unknownFields = {}});
    LevelMetaData badKey = LevelFromRows({{1, 2}});
    badKey.GroupList.push_back(DropGroup("group1", {1}));
    badKey.GroupList[0].Conditions.push_back(
        {.key = "countofbanana", .value = "<3", .unknownFields = {}});
    LevelMetaData zeroWidth = LevelFromRows({{1, 2}});
    zeroWidth.Width = 0;
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: no file at all
        LevelReadStatus status;
    };
    const Case cases[] = {
        {"missing", std::nullopt, LevelReadStatus::Missing},
        {"empty", std::string{}, LevelReadStatus::Empty},
        {"malformed", std::string("\x00\x00\x00\x09\x0A\x05", 6), LevelReadStatus::Malformed},
        {"no valid goal", WriteLevelBytes(noGoal), LevelReadStatus::FailedCheck},
        {"short cell list", WriteLevelBytes(shortCells), LevelReadStatus::FailedCheck},
        {"bad group name", WriteLevelBytes(badGroup), LevelReadStatus::FailedCheck},
        {"bad condition", WriteLevelBytes(badCondition), LevelReadStatus::FailedCheck},
        {"unknown condition key", WriteLevelBytes(badKey), LevelReadStatus::FailedCheck},
        {"zero width", WriteLevelBytes(zeroWidth), LevelReadStatus::FailedCheck},
    };
    int levelNo = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new number per case keeps the cases apart: the missing one is level 21, for which
        // nothing is written.
        ++levelNo;
        if (c.bytes) WriteLevel(levelNo, *c.bytes);
        mapRoads.clear();
        // Cleared first, so that finding it true later proves the failed build set it itself.
        // Whatever waits on this flag is then not held up by a level that can't be played.
        LevelBuilder::SetBackgroundAssetsLoaded(false);
        engine::LogCapture capture;
        LevelBuilder& builder = Build(levelNo);
        EXPECT_EQ(builder.ReadStatus(), c.status);
        EXPECT_EQ(builder.CurrentGrid(), nullptr);
        EXPECT_EQ(LevelBuilder::ActiveLevel(), nullptr);
        EXPECT_TRUE(LevelBuilder::BackgroundAssetsLoaded());
        // Exactly one trip to the map, for the level that failed.
        EXPECT_EQ(mapRoads, std::vector<int>{levelNo});
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "cannot be played"));
        // Player data is shared by the whole loop, so a life lost in an earlier case would show up
        // here as well.
        EXPECT_EQ(Lives(), persistence::InventoryHelper::DEFAULT_USER_LIFE);
        engine::Destroy(builder.gameObject());
        engine.StepFrames(1);
    }
}

TEST_F(LevelBuilderTest, RefillCellsGiveTheQueueFirstThenTheirGroups) {
    LevelMetaData file = LevelFromRows({{4}, {10}, {1}, {2}});
    file.GroupList.push_back(DropGroup("group1", {5}));
    WriteLevel(10, file);
    LevelBuilder& builder = Build(10);
    // Tile 10 is at row 2 of four, so the board is rows 0 and 1, and the single queued item is the
    // G above the separator.
    Cell& top = *builder.CurrentGrid()->At(0, 1);
    ASSERT_TRUE(top.IsFilling());
    Item* first = top.CreateRefillItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetItemType(), ItemType::SolidColor4);
    Item* second = top.CreateRefillItem();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetItemType(), ItemType::SolidColor5);
    // A refill item is added to the level's count when it is made.
    EXPECT_EQ(builder.CurrentLevel()->ItemCount(ItemType::SolidColor5), 1);
    // A cell that is not a refill cell takes nothing.
    EXPECT_EQ(builder.CurrentGrid()->At(0, 0)->CreateRefillItem(), nullptr);
}

TEST_F(LevelBuilderTest, RefillCellsDrawAGroupByWeightAndTryTheOthersInTurn) {
    // Ratios 30, 50, 20 give the cumulative weights 30, 80, 100. Group 3 waits for ducks that
    // never come; group 2 gives one item a turn.
    LevelMetaData file = LevelFromRows({{1, 2}, {2, 1}});
    file.GroupList = {DropGroup("group1", {1}), DropGroup("group2", {2}), DropGroup("group3", {3})};
    file.GroupList[0].Ratio = 30;
    file.GroupList[1].Ratio = 50;
    file.GroupList[1].GeneratePerTurn = 1;
    file.GroupList[2].Ratio = 20;
    file.GroupList[2].Conditions.push_back(
        {.key = "countofduck", .value = ">5", .unknownFields = {}});
    WriteLevel(11, file);
    LevelBuilder& builder = Build(11);
    Level& level = *builder.CurrentLevel();
    Cell& top = *builder.CurrentGrid()->At(0, 1);
    // Group 3 is listed although its condition isn't met: conditions are tested at each refill,
    // not when the lists are filled.
    ASSERT_EQ(top.RefillGroupIds().size(), 3u);

    struct Case {
        const char* name;
        int draw;
        bool nextTurn;  // the turn changes before this refill
        std::optional<ItemType> made;
    };
    // The cases run on one level and depend on their order. Draws 0 to 29 choose group 1, 30 to 79
    // group 2 and 80 upwards group 3. The third case uses up group 2's one item for the turn,
    // which is why 79 gives yellow in the fourth and red again in the fifth.
    const Case cases[] = {
        {"low end of group 1", 0, false, ItemType::SolidColor1},
        {"high end of group 1", 29, false, ItemType::SolidColor1},
        {"group 2", 30, false, ItemType::SolidColor2},
        {"group 2 spent this turn: on to group 3, which waits, then round to 1", 79, false,
         ItemType::SolidColor1},
        {"group 2 again on a new turn", 79, true, ItemType::SolidColor2},
        {"group 3 waits: round to group 1", 80, true, ItemType::SolidColor1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the refill, as the new turn is what lets group 2 give again.
        if (c.nextTurn) level.IncreaseTurnNo();
        engine::SetRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{c.draw}));
        Item* item = top.CreateRefillItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemType(), *c.made);
    }
    engine::SeedRandom(7);
}

TEST_F(LevelBuilderTest, RefillWithEveryWeightZeroStartsAtTheFirstGroup) {
    LevelMetaData file = LevelFromRows({{1, 2}, {2, 1}});
    file.GroupList = {DropGroup("group1", {3}), DropGroup("group2", {4})};
    file.GroupList[0].Ratio = 0;
    file.GroupList[1].Ratio = 0;
    WriteLevel(12, file);
    LevelBuilder& builder = Build(12);
    Cell& top = *builder.CurrentGrid()->At(1, 1);
    // With no weight to compare against, the draw has no influence, so quite different values must
    // all lead to group 1.
    for (const int draw : {0, 1, 5}) {
        SCOPED_TRACE(draw);
        engine::SetRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{draw}));
        Item* item = top.CreateRefillItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemType(), ItemType::SolidColor3);
    }
    engine::SeedRandom(7);
}

TEST_F(LevelBuilderTest, IntervalGroupsDropOnceMoreThanTheirCountExploded) {
    LevelMetaData file = LevelFromRows({{1, 2}, {2, 1}});
    file.GroupList = {DropGroup("group1", {1}), DropGroup("group2", {4})};
    file.GroupList[1].DropInterval = 3;
    WriteLevel(13, file);
    LevelBuilder& builder = Build(13);
    Level& level = *builder.CurrentLevel();
    EXPECT_TRUE(level.HasIntervalGroups);
    Cell& top = *builder.CurrentGrid()->At(0, 1);
    // The group with an interval is kept out of the cell's list, so it takes no part in the
    // weighted draw; it is chosen by the explosion count instead.
    EXPECT_EQ(top.RefillGroupIds().size(), 1u);
    struct Step {
        int exploded;
        ItemType made;
    };
    // The interval group gives an item once more than 3 items have exploded since its last drop.
    // At 3 it waits and at 4 it drops. The count then starts from 4, so a second refill at 4 and
    // one at 7 (7 - 4 = 3) get yellow, and 8 (8 - 4 = 4) drops again.
    const Step steps[] = {
        {0, ItemType::SolidColor1}, {3, ItemType::SolidColor1}, {4, ItemType::SolidColor4},
        {4, ItemType::SolidColor1}, {7, ItemType::SolidColor1}, {8, ItemType::SolidColor4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.exploded);
        // Set directly in place of real explosions; the refill compares this running total with
        // its value at the last drop.
        level.TotalExplodedItemCount = step.exploded;
        Item* item = top.CreateRefillItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemType(), step.made);
    }
}

TEST_F(LevelBuilderTest, DropColumnsAndTheDropFlagChooseWhichRefillCellsAGroupFeeds) {
    LevelMetaData file = LevelFromRows({{1, 2, 3}, {2, 1, 4}});
    file.GroupList = {DropGroup("group1", {1}), DropGroup("group2", {2}), DropGroup("group3", {3})};
    // These are column numbers, so group 2 is missing from column 1 only. Group 1 has no such list
    // and feeds all three columns.
    file.GroupList[1].DropPosList = {0, 2};
    file.GroupList[2].UseForDrop = 0;
    WriteLevel(14, file);
    Grid& grid = *Build(14).CurrentGrid();
    const std::vector<std::vector<GroupId>> expected = {
        {GroupId::Group1, GroupId::Group2}, {GroupId::Group1}, {GroupId::Group1, GroupId::Group2}};
    for (int x = 0; x < 3; ++x) {
        SCOPED_TRACE(x);
        const Cell& top = *grid.At(x, 1);
        EXPECT_TRUE(top.IsFilling());
        EXPECT_EQ(std::vector<GroupId>(top.RefillGroupIds().begin(), top.RefillGroupIds().end()),
                  expected[static_cast<std::size_t>(x)]);
        // Only the top cell of a column takes refills; the one below is filled by falling items.
        EXPECT_FALSE(grid.At(x, 0)->IsFilling());
    }
}

TEST_F(LevelBuilderTest, TheBoardIsCentredOnItsOwnRows) {
    auto rowsOf = [](int width, int height, int fill) {
        return std::vector<std::vector<int>>(
            static_cast<std::size_t>(height),
            std::vector<int>(static_cast<std::size_t>(width), fill));
    };
    // 3 wide, 9 rows in the file, the separator at row 7: 7 rows on the board.
    auto separated = rowsOf(3, 9, 2);
    // Index 1 from the top of nine rows is y 7, which leaves seven rows for the board. Centring on
    // all nine rows would put the corner at -4 and not at the expected -3.
    separated[1] = {10, 10, 10};
    struct Case {
        const char* name;
        std::vector<std::vector<int>> rows;
        int boardHeight;
        float x, y;  // the bottom-left cell
    };
    const Case cases[] = {
        {"7 by 9", rowsOf(7, 9, 1), 9, -3.0f, -4.0f},
        {"one cell", rowsOf(1, 1, 1), 1, 0.0f, 0.0f},
        {"even sizes", rowsOf(4, 2, 1), 2, -1.5f, -0.5f},
        {"below a separator", separated, 7, -1.0f, -3.0f},
    };
    int levelNo = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLevel(++levelNo, LevelFromRows(c.rows));
        LevelBuilder& builder = Build(levelNo);
        ASSERT_NE(builder.CurrentGrid(), nullptr);
        EXPECT_EQ(builder.BoardHeight(), c.boardHeight);
        const engine::Vec3 corner = builder.CurrentGrid()->At(0, 0)->GetFrozenPosition();
        EXPECT_FLOAT_EQ(corner.x, c.x);
        EXPECT_FLOAT_EQ(corner.y, c.y);
        const Grid& grid = *builder.CurrentGrid();
        const engine::Vec3 opposite =
            grid.At(grid.Width() - 1, grid.Height() - 1)->GetFrozenPosition();
        // The far corner must mirror the near one, which checks the spacing between cells as well
        // as the offset. For the single cell this compares 0 with -0, which the float comparison
        // treats as equal.
        EXPECT_FLOAT_EQ(opposite.x, -c.x);
        EXPECT_FLOAT_EQ(opposite.y, -c.y);
        engine::Destroy(builder.gameObject());
        engine.StepFrames(1);
    }
}

TEST_F(LevelBuilderTest, OnlyASeparatorInTheFirstColumnEndsTheBoard) {
    // 9 rows: the first column's separator is at row 7, so row 8 is the only queued row. A
    // separator tile elsewhere (row 3, column 1) is an empty cell of the board.
    LevelMetaData file = LevelFromRows({
        {4, 5, 6},
        {10, 10, 10},
        {1, 2, 3},
        {1, 2, 3},
        {1, 2, 3},
        {1, 10, 3},
        {1, 2, 3},
        {1, 2, 3},
        {1, 2, 3},
    });
    file.GroupList.push_back(DropGroup("group1", {1}));
    WriteLevel(15, file);
    LevelBuilder& builder = Build(15);
    ASSERT_NE(builder.CurrentGrid(), nullptr);
    Grid& grid = *builder.CurrentGrid();
    EXPECT_EQ(grid.Height(), 7);
    // Index 3 from the top of seven rows is also y 3, so this is the row with the stray separator
    // tile.
    EXPECT_EQ(test::RowsOf(grid)[3], "Y-B");
    EXPECT_TRUE(grid.At(1, 3)->Exists());
    Level& level = *builder.CurrentLevel();
    ASSERT_TRUE(level.IsPredefinedLevel);
    const ItemType expected[] = {ItemType::SolidColor4, ItemType::SolidColor5,
                                 ItemType::SolidColor6};
    for (int x = 0; x < 3; ++x) {
        SCOPED_TRACE(x);
        ASSERT_EQ(level.PreDefinedFills[x].size(), 1u);
        EXPECT_EQ(level.PreDefinedFills[x].front().ItemType, expected[x]);
    }
    // No separator in the first column: every row is board, tile 10 an empty cell.
    engine::Destroy(builder.gameObject());
    engine.StepFrames(1);
    LevelMetaData plain = LevelFromRows({{1, 10}, {2, 1}});
    WriteLevel(16, plain);
    LevelBuilder& second = Build(16);
    EXPECT_EQ(second.CurrentGrid()->Height(), 2);
    EXPECT_FALSE(second.CurrentLevel()->IsPredefinedLevel);
    EXPECT_EQ(test::RowsOf(*second.CurrentGrid()), (std::vector<std::string>{"Y-", "RY"}));
}

TEST_F(LevelBuilderTest, PreLevelItemsStayOffTheTutorialCellsAndLevelTensFreeCell) {
    ItemFactory::RegisterKind(ItemType::Bomb, StandInKind(ItemType::Bomb));
    struct Case {
        const char* name;
        int levelNo;
        std::optional<std::pair<int, int>> highlighted;  // by the tutorial
        std::pair<int, int> keptCube;
    };
    const Case cases[] = {
        {"level 10 keeps (4, 0)", 10, std::nullopt, {4, 0}},
        {"a tutorial keeps its cell", 17, std::pair{1, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five cubes meet five chosen bombs, so a bomb would reach the kept cell if it were not
        // excluded.
        WriteLevel(c.levelNo, LevelFromRows({{1, 2, 1, 2, 1}}));
        // The script runs during Build, when the level's grid must already exist. Capturing the
        // case by reference works because the cases array outlives the loop.
        test::InstallScriptedTutorial([&c](Level& level) {
            std::vector<engine::Handle<Cell>> cells;
            if (c.highlighted) {
                cells.emplace_back(
                    *level.CurrentGrid->At(c.highlighted->first, c.highlighted->second));
            }
            return cells;
        });
        persistence::InventoryHelper::Instance().SetItemAmount(persistence::InventoryItemType::Bomb,
                                                               9, false);
        // The list is refilled for each case, since a build empties it.
        flow->preLevelSelectedItems.assign(5, ItemType::Bomb);
        LevelBuilder& builder = Build(c.levelNo);
        Grid& grid = *builder.CurrentGrid();
        // Four of five cells take a bomb. In the second case that includes (4, 0), so the
        // exception for that cell belongs to level 10 alone.
        EXPECT_EQ(builder.CurrentLevel()->ItemCount(ItemType::Bomb), 4);
        EXPECT_TRUE(grid.At(c.keptCube.first, c.keptCube.second)->CurrentItem()->CanBeMatchable());
        // Only placed bombs are paid for: 9 - 4 = 5.
        EXPECT_EQ(persistence::InventoryHelper::Instance().GetItemAmount(
                      persistence::InventoryItemType::Bomb),
                  5);
        engine::Destroy(builder.gameObject());
        engine.StepFrames(1);
    }
}

}  // namespace
}  // namespace board
