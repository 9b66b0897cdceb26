/*
 * Turns a parsed level file into a playable board and rebuilds it in place on a restart. Waking
 * reads and checks the file and keeps the parsed data; the start routine then replaces the
 * containers, recycles pooled pieces, drops the old level and builds a new one from that data. The
 * order matters: pooled pieces must find the new item container, and the old level has to outlive
 * their clean-up. Level, grid and item factory are linked by raw pointers, so they are set up and
 * taken down together. Closing the goals banner starts the music, the tutorial and the placing of
 * pre-level items.
 */
#include "board/builder/level_builder.h"

#include "board/builder/board_mask.h"
#include "board/builder/border_builder.h"
#include "board/collect/collect_manager.h"
#include "board/core/board_prefabs.h"
#include "board/core/board_sprites.h"
#include "board/core/bubble_controller.h"
#include "board/core/cell.h"
#include "board/core/column_stacking.h"
#include "board/core/goal_list.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/shadows.h"
#include "board/kinds/item_kind_table.h"
#include "board/levelfile/level_checks.h"
#include "board/levelfile/move_limit.h"
#include "board/score/score_bar.h"
#include "board/score/score_manager.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/pools/object_pool_extensions.h"
#include "shell/util/list_extensions.h"

#include <algorithm>
#include <array>

namespace board {
namespace {

constexpr std::string_view kCellContainerName = "CellContainer";
constexpr std::string_view kItemContainerName = "ItemContainer";
constexpr std::string_view kParticleSpecialItemCreate = "SpecialItemCreationParticle";

// Every sprite a board shows, decoded while the level loads: a first use in play stalls a frame.
void PreloadBoardSprites() {
    auto* render = engine::Engine::Current().FindService<engine::RenderService>();
    // Preloading is optional: without a render service the level still loads, just with nothing
    // decoded ahead.
    if (render == nullptr) return;
    std::vector<std::string_view> paths{kCellSprite, kCubeGlowSprite, kBubbleSprite};
    for (const CubeLook& look : kCubeLooks)
        paths.push_back(look.sprite);
    paths.insert(paths.end(), kBorderSprites.begin(), kBorderSprites.end());
    render->PreloadSprites(paths);
}

// The inventory stock a pre-level special item is paid from.
std::optional<persistence::InventoryItemType> StockOf(ItemType type) {
    // An empty result means no inventory stock stands behind the type. CreateSelectedSpecialItems
    // still places such an item, but spends nothing for it.
    switch (type) {
        case ItemType::Bomb:
            return persistence::InventoryItemType::Bomb;
        case ItemType::DiscoBall:
            return persistence::InventoryItemType::DiscoBall;
        case ItemType::Rocket:
            return persistence::InventoryItemType::Rocket;
        default:
            return std::nullopt;
    }
}

}  // namespace

void LevelBuilder::ResetStatics() {
    _currentLevelNo = 1;
    _levelStartType.clear();
    _userPlayedALevel = false;
    _movedToNextLevel = false;
    _activeLevel = nullptr;
    _backgroundAssetsLoaded = false;
    _shouldRemoveBackgroundImagesOnDestroy = true;
}

void LevelBuilder::Awake() {
    _userPlayedALevel = true;
    // The level's first extra-moves offer is ready before it is needed.
    if (const engine::Prefab* firstOffer =
            shell::DialogLibrary::RegisteredTemplate(shell::DialogName::EgoDialogs, 0)) {
        shell::ObjectPoolExtensions::CreatePool(*firstOffer, 1);
    }
    // The file is read on waking, so SceneReloadedSetups can already tell from HasLevelData
    // whether there is a board to build.
    SceneCreatedSetups();
}

void LevelBuilder::SceneCreatedNewLevel(int levelNo) {
    _currentLevelNo = levelNo;
    // A failed read stores no data, so the old level's data must go first. Otherwise HasLevelData
    // would stay true and the next build would put the former board under the new number.
    _currentLevelMetaData.reset();
    _mapRoadTaken = false;
    SceneCreatedSetups();
}

void LevelBuilder::Reset() {
    _currentLevelNo = persistence::LevelHelper::Instance().GetHighestLevelUserWon();
}

void LevelBuilder::Start() {
    StartRoutine(SceneStartRoutine());
}

void LevelBuilder::OnDestroy() {
    // The static pointer is cleared only if it still names this builder's level; another builder
    // may have set its own by now.
    if (_activeLevel == _currentLevel.get()) _activeLevel = nullptr;
    BubbleController::Reset();
    shell::AudioManager::StopSong();
}

void LevelBuilder::SceneCreatedSetups() {
    for (const PooledTemplate& pool : ItemFactory::RegisteredPools()) {
        shell::ObjectPoolExtensions::CreatePool(*pool.Template, pool.Size);
    }
    // The static number is copied once, so a later SetCurrentLevelNo does not change which level
    // this builder logs, builds or looks up in the player's progress.
    _levelNo = _currentLevelNo;
    LevelReadResult result = ReadLevelFile(_levelNo);
    // A file can parse well and still leave nothing to play: a separator in row 0 would make
    // BuildGrid produce a board of height 0. Such a result is turned into a failed check here, so
    // the build can count on at least one row.
    if (result.IsOk() && PlayableRows(*result.level) < 1) {
        result = {LevelReadStatus::FailedCheck, std::nullopt,
                  "the separator row leaves no playable row"};
    }
    _readStatus = result.status;
    _readMessage = result.message;
    if (result.IsOk()) {
        // The parsed file is kept for the life of the level, since every restart in place builds
        // from it again without another read.
        _currentLevelMetaData = std::move(result.level);
        PreloadBoardSprites();
    } else {
        engine::LogError("LevelBuilder: level ", _levelNo, " cannot be played (",
                         ToString(result.status), "): ", result.message);
    }
}

engine::Routine LevelBuilder::SceneStartRoutine() {
    // The board is built before the release below, so the sprites it uses are already on its
    // objects when unused ones are looked for.
    SceneReloadedSetups();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The last scene's large art that nothing on this one shows.
    if (auto* render = engine::Engine::Current().FindService<engine::RenderService>()) {
        const int released = render->ReleaseUnusedSprites();
        if (released > 0) engine::LogInfo("LevelBuilder: released ", released, " unused sprites");
    }
    // Set whether or not a board was built or a render service was found, so whoever waits for
    // this flag is not held up by a bad level.
    _backgroundAssetsLoaded = true;
    co_await engine::NextFrame{};
}

void LevelBuilder::SceneReloadedSetups() {
    BoardLevelFlow& flow = BoardUpward::LevelFlow();
    if (!HasLevelData()) {
        // No board, no life spent: the player goes back to choose a level.
        if (!_mapRoadTaken) {
            // Asks for the map once per read: a further call returns quietly until
            // SceneCreatedNewLevel clears the flag.
            _mapRoadTaken = true;
            engine::LogWarning("LevelBuilder: no board for level ", _levelNo, "; back to the map");
            flow.TakeMapRoad(_levelNo);
        }
        return;
    }
    // Cleared on each build, or PlayMusic would take the song of the previous run as already
    // started and do nothing.
    _musicStarted = false;
    // Having no life left is logged but does not stop the build; keeping the player out is up to
    // whoever starts the level.
    if (!persistence::LifeStatusHelper::Instance().UseLife()) {
        engine::LogWarning("LevelBuilder: level ", _levelNo, " starts with no life left");
    }
    // These steps depend on their order. RecyclePools moves pooled copies into the container made
    // by RebuildContainers, and it runs while the old Level still exists, because items are told
    // to clean up there. DropLevel frees that level only afterwards.
    RebuildContainers();
    RecyclePools();
    DropLevel();
    // Has to come before the build, as BuildGrid adds the new level's bubbles.
    BubbleController::Reset();
    CreateAndSetCurrentLevel();
    // Checked before scores, banner and listeners see the level, so they all get the board as it
    // will be played.
    if (!AreThereAvailableMatches(*_currentLevel)) TryCreateAMatch();
    if (ScoreManager* scores = ScoreManager::Instance()) {
        scores->SceneReloadedSetups(*_currentLevel);
        if (ScoreBar* bar = scores->CurrentTopPanel()) bar->InitStars(_currentLevel->Stars);
    }

    // A restart during the intro wait would leave the earlier routine running, and it would start
    // the song too soon for the new run.
    if (_introMusicRoutine != 0) StopRoutine(_introMusicRoutine);
    _introMusicRoutine = StartRoutine(IntroMusicRoutine());
    // The banner may close after the scene has gone. A handle then gives null, where a captured
    // this would dangle.
    const engine::Handle<LevelBuilder> self(*this);
    auto closed = [self] {
        if (LevelBuilder* builder = self.Get()) builder->AfterGoalsBanner();
    };
    flow.ShowGoalsBanner(_currentLevel->Goals, closed);
    // Copied: a listener may change the list.
    const auto listeners = LevelBuilt;
    for (const auto& listener : listeners) {
        // An empty std::function in the list is skipped, since calling one throws.
        if (listener) listener(*this);
    }
}

// The song starts after 0.92 + 2.95 = 3.87 seconds at the latest. If the player closes the goals
// banner sooner, AfterGoalsBanner starts it and the call here does nothing.
engine::Routine LevelBuilder::IntroMusicRoutine() {
    co_await engine::WaitSeconds{kIntroMusicFirstWaitSeconds};
    co_await engine::WaitSeconds{kIntroMusicSecondWaitSeconds};
    PlayMusic();
}

void LevelBuilder::PlayMusic() {
    // Two paths lead here, the intro timer and the closed banner; the first one wins and the
    // second must not restart the song.
    if (_musicStarted) return;
    _musicStarted = true;
    shell::AudioManager::PlaySongWithName(shell::AudioManager::GameMusic);
}

void LevelBuilder::AfterGoalsBanner() {
    PlayMusic();
    std::vector<engine::Handle<Cell>> highlighted;
    if (BoardTutorials* tutorials = BoardUpward::Get<BoardTutorials>();
        tutorials && _currentLevel) {
        // The tutorial runs before the pre-level items are placed, because the cells it highlights
        // must keep their cubes.
        highlighted = tutorials->PlayTutorial(*_currentLevel);
    }
    std::vector<const Cell*> avoid;
    for (const engine::Handle<Cell>& cell : highlighted) {
        // A handle whose cell has gone is dropped, so the list holds live cells only.
        if (const Cell* c = cell.Get()) avoid.push_back(c);
    }
    PopulateSelectedPreLevelItems(avoid);
}

void LevelBuilder::RebuildContainers() {
    // The first build hangs the container under this object at the default position. A rebuild
    // takes over the parent and position of the container it replaces.
    engine::GameObject* parent = &gameObject();
    engine::Vec3 localPosition;
    if (engine::GameObject* old = _cellContainer.Get()) {
        parent = old->Parent();
        localPosition = old->transform().LocalPosition();
        engine::Destroy(*old);
    }
    engine::GameObject& cells = engine::CreateGameObject(std::string(kCellContainerName), parent);
    cells.transform().SetLocalPosition(localPosition);
    // The items sit under the cells' container, so the centring shift in BuildGrid moves cells and
    // items together.
    engine::GameObject& items = engine::CreateGameObject(std::string(kItemContainerName), &cells);
    items.transform().SetLocalPosition({});
    _cellContainer = cells;
    _itemContainer = items;
    _factory.SetItemContainer(items);
    _factory.SetShakePanels(ShakePanels);
}

void LevelBuilder::RecyclePools() {
    // Pieces still flying give their counts back before the fall manager starts afresh.
    if (CollectManager* collects = CollectManager::Instance()) collects->RecycleAll();
    engine::GameObject* items = _itemContainer.Get();
    for (const PooledTemplate& pool : ItemFactory::RegisteredPools()) {
        shell::ObjectPoolExtensions::RecycleAll(*pool.Template);
        for (engine::GameObject* copy : shell::ObjectPoolExtensions::GetPooled(*pool.Template)) {
            // The old container is going: pooled copies move to the new one.
            if (Item* item = copy->GetComponent<Item>()) {
                // An item not yet marked as recycled gets its removal clean-up first; one that is
                // marked has had it and must not go through it twice. Both kinds then get the
                // new-level reset.
                if (!item->ReCycled()) item->OnBeforeRemove();
                copy->SetParent(items, false);
                item->OnBeforeNewLevel();
            } else {
                copy->SetParent(items, false);
            }
        }
    }
}

void LevelBuilder::DropLevel() {
    if (_currentLevel) {
        // Marked before anything is freed, so code reached through the calls below can see that
        // this level is over.
        _currentLevel->Cancelled = true;
        if (_grid) {
            for (Cell* cell : _grid->WalkOnExistings()) {
                if (cell == nullptr) continue;
                if (Item* item = cell->CurrentItem()) item->OnBeforeNewLevel();
            }
        }
    }
    // The comparison needs the old pointer, so it comes before the level is freed. The factory
    // lets go of the level next, then the grid, which points to the level, and the level itself
    // last.
    if (_activeLevel == _currentLevel.get()) _activeLevel = nullptr;
    _factory.SetCurrentLevel(nullptr);
    _grid.reset();
    _currentLevel.reset();
}

const CellMetaData* LevelBuilder::FileCellAt(int x, int y) const {
    const LevelMetaData& file = *_currentLevelMetaData;
    const std::int64_t index = file.CellIndex(x, y);
    // The cell list can be shorter than width times height, and a position may have no index at
    // all. Both give null instead of a read past the end.
    if (index < 0 || index >= static_cast<std::int64_t>(file.CellList.size())) return nullptr;
    return &file.CellList[static_cast<std::size_t>(index)];
}

int LevelBuilder::FileTileAt(int x, int y) const {
    const CellMetaData* cell = FileCellAt(x, y);
    // A position without a cell and a cell without a tile object both read as 0, so callers can
    // compare tile ids without a null check.
    return cell != nullptr && cell->TiledObject ? cell->TiledObject->Id : 0;
}

// Turns a group tile into one of the group's members and leaves other tiles as they are. The pick
// is random on each call, so a caller must resolve a cell once and keep the answer; asking twice
// may give two different items.
int LevelBuilder::ResolveGroupTile(int tile) const {
    const GroupId group = TiledToGroupId::AsGroupId(static_cast<TiledEditorId>(tile));
    if (group == GroupId::None || !_currentLevel) return tile;
    const auto it = _currentLevel->CurrentItemGroups.find(group);
    return it == _currentLevel->CurrentItemGroups.end() ? tile : it->second.GetRandomTiledId();
}

void LevelBuilder::CreateAndSetCurrentLevel() {
    const LevelMetaData& file = *_currentLevelMetaData;
    auto level = std::make_unique<Level>();
    // The order list belongs to the builder and outlives the level, so a rebuild has to start it
    // empty.
    _groupOrder.clear();
    for (const GroupMetaData& data : file.GroupList) {
        const std::optional<GroupId> id = TiledToGroupId::AsGroupId(std::string_view{data.Name});
        // Groups whose name is not known are skipped. A tile that refers to one finds no entry in
        // ResolveGroupTile and stays unresolved.
        if (!id || *id == GroupId::None) continue;
        // A later group of the same name replaces the earlier one in its place.
        if (std::ranges::find(_groupOrder, *id) == _groupOrder.end()) _groupOrder.push_back(*id);
        level->CurrentItemGroups.insert_or_assign(*id, ItemGroup(data));
    }
    level->MaximumMovesAllowed = MaximumMovesAllowedFor(_levelNo, file.MoveCount);
    level->LevelNo = _levelNo;
    level->Stars.assign(file.Stars.begin(), file.Stars.end());
    level->Name = file.Name;
    level->CurrentLevelBuilder = *this;
    level->CurrentItemFactory = &_factory;
    level->HasWonBefore = persistence::LevelHelper::Instance().GetLevelEntity(_levelNo).Score > 0;
    // The level must be in place, with its groups filled, before BuildGrid runs: ResolveGroupTile
    // reads it and would otherwise hand group tiles back unchanged. The factory also gets its
    // level before it makes the first item.
    _currentLevel = std::move(level);
    _activeLevel = _currentLevel.get();
    _factory.SetCurrentLevel(_currentLevel.get());

    const std::vector<Cell*> refillCells = BuildGrid(file.Width, file.Height);
    UpdateShadows(*_grid);
    StackColumns(*_grid);
    // Positions are frozen once BuildGrid has shifted the container to the middle. Later
    // replacements are placed at these frozen positions, so freezing earlier would put them off
    // the board.
    for (Cell* cell : _grid->WalkOnAll()) {
        if (cell != nullptr) cell->FreezePosition();
    }
    _currentLevel->Goals = MakeGoals(file.GoalList);
    UpdateFillLayerGroups(*_currentLevel, refillCells);
}

std::vector<Cell*> LevelBuilder::BuildGrid(int width, int height) {
    Level& level = *_currentLevel;
    int boardHeight = height;
    for (int r = 0; r < height; ++r) {
        // Only column 0 is searched for the separator, and the lowest one found counts. With 12
        // rows and a separator in row 9, the board gets rows 0 to 8, row 9 is dropped, and rows 10
        // and 11 become predefined fills.
        if (FileTileAt(0, r) != static_cast<int>(TiledEditorId::Seperator)) continue;
        boardHeight = r;
        for (int x = 0; x < width; ++x) {
            std::deque<ItemDescription>& queue = level.PreDefinedFills[x];
            // Rows are queued from the separator upwards, so the item drawn nearest the board is
            // at the front of its column's queue. Tiles that give no item leave no gap in the
            // queue.
            for (int y = r + 1; y < height; ++y) {
                const int tile = ResolveGroupTile(FileTileAt(x, y));
                const ItemType type = TiledToItemType::AsItemType(tile);
                if (type == ItemType::None) continue;
                const CellMetaData* cell = FileCellAt(x, y);
                queue.emplace_back(type, static_cast<TiledEditorId>(tile),
                                   ItemProperties::FromEntries(cell->TiledObject->Properties));
            }
        }
        level.IsPredefinedLevel = true;
        break;
    }
    _boardHeight = boardHeight;

    engine::GameObject& container = *_cellContainer.Get();
    std::vector<engine::Handle<Cell>> cells;
    cells.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(boardHeight));
    // Cells are handed to the Grid column by column, bottom to top: on a board 9 high, cell (2, 3)
    // has index 2 * 9 + 3 = 21. Swapping the loops would mix up rows and columns.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < boardHeight; ++y) {
            // A hole in the board still gets a Cell, marked as not existing, so the grid stays a
            // full rectangle and At can be used for each position below.
            const bool exists = FileTileAt(x, y) != static_cast<int>(TiledEditorId::None);
            Cell& cell = CreateCell(container, x, y, exists);
            const CellMetaData* data = FileCellAt(x, y);
            if (data != nullptr && data->BubbleCount > 0) cell.AddBubble(false);
            cells.emplace_back(cell);
        }
    }
    _grid = std::make_unique<Grid>(width, boardHeight, std::move(cells));
    _grid->SetCurrentLevel(&level);
    level.CurrentGrid = _grid.get();

    // Items need a second pass, because the grid and the level's pointer to it exist only once all
    // cells have been made.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < boardHeight; ++y) {
            Cell* cell = _grid->At(x, y);
            cell->SetCurrentGrid(_grid.get());
            // Resolved once and stored, as a second call could draw another member of the group.
            // Existence was decided from the unresolved tile above.
            const int tile = ResolveGroupTile(FileTileAt(x, y));
            if (!cell->Exists() || tile == static_cast<int>(TiledEditorId::Empty)) continue;
            const CellMetaData* data = FileCellAt(x, y);
            Item* item = CreateItemFromMetaData({tile}, data->TiledObject->Properties);
            // A tile the factory makes nothing from leaves its cell empty.
            if (item == nullptr) continue;
            cell->SetCurrentItem(item);
            item->transform().SetPosition(cell->transform().Position());
        }
    }
    BorderBuilder(*_grid, kBorderSprites).Build();
    AddBoardMask(*_itemContainer.Get(), *_grid);
    // Float division: an even side puts the middle between two cells, on the origin.
    container.transform().SetLocalPosition({(1.0f - static_cast<float>(width)) / 2.0f,
                                            (1.0f - static_cast<float>(boardHeight)) / 2.0f, 0.0f});

    // Neighbour links; each column's refill cell is its highest cell with nothing above it.
    std::vector<Cell*> refillCells;
    // Example: a column exists at rows 0, 1, 3 and 4 with a hole at 2. Row 1 is a refill candidate
    // at first, then row 4 replaces it. Row 3 has no cell just below, but its first existing cell
    // further down is row 1, so it is not a floor; row 0 is.
    for (int x = 0; x < width; ++x) {
        Cell* lastExisting = nullptr;
        Cell* refill = nullptr;
        for (int y = 0; y < boardHeight; ++y) {
            Cell* cell = _grid->At(x, y);
            if (!cell->Exists()) continue;
            Cell* below = y > 0 ? _grid->At(x, y - 1) : nullptr;
            Cell* above = y + 1 < boardHeight ? _grid->At(x, y + 1) : nullptr;
            if (above == nullptr || !above->Exists()) refill = cell;
            cell->SetFirstExistingBottomCell(lastExisting);
            cell->SetJustBelowCell(below != nullptr && below->Exists() ? below : nullptr);
            cell->SetJustAboveCell(above != nullptr && above->Exists() ? above : nullptr);
            cell->SetIsFloor(lastExisting == nullptr);
            lastExisting = cell;
        }
        // A column made up of holes has no refill cell, so the list can be shorter than the board
        // is wide.
        if (refill != nullptr) refillCells.push_back(refill);
    }
    return refillCells;
}

void LevelBuilder::UpdateFillLayerGroups(Level& level, std::span<Cell* const> refillCells) {
    if (refillCells.empty() || level.CurrentItemGroups.empty()) return;
    std::vector<GroupId> order = _groupOrder;
    if (order.empty()) {
        for (const auto& [id, group] : level.CurrentItemGroups)
            order.push_back(id);
    }
    for (const GroupId id : order) {
        const auto it = level.CurrentItemGroups.find(id);
        // Groups not meant for drops serve only to pick items for the starting board.
        if (it == level.CurrentItemGroups.end() || !it->second.UseForDrop) continue;
        ItemGroup& group = it->second;
        group.SetCurrentLevel(&level);
        if (group.IsIntervalGroup()) level.HasIntervalGroups = true;
        for (Cell* cell : refillCells) {
            cell->SetIsFilling(true);
            // An empty position list means the group drops in all columns. With positions 2 and 5,
            // only the refill cells of those two columns receive it.
            if (!group.DropPosList.empty() &&
                std::ranges::find(group.DropPosList, cell->X()) == group.DropPosList.end()) {
                continue;
            }
            // Interval groups are registered without a weight; the others bring their ratio, by
            // which the cell can weigh them against each other.
            if (group.IsIntervalGroup()) {
                cell->AddIntervalGroupId(id);
            } else {
                cell->AddFillGroupId(id, group.Ratio);
            }
        }
    }
}

// Changes nothing on the board. A group whose first cell or item is gone counts as no match,
// unless it is already marked as able to explode.
bool LevelBuilder::AreThereAvailableMatches(Level& level) {
    if (level.CurrentGrid == nullptr) return false;
    std::vector<MatchGroup::Pooled> groups;
    level.CurrentGrid->PopulateAllMatchesIntoList(groups);
    return std::ranges::any_of(groups, [](const MatchGroup::Pooled& group) {
        if (!group) return false;
        if (group->CanMatchExplode) return true;
        const Cell* first = group->AllCells.empty() ? nullptr : group->AllCells.front().Get();
        const Item* item = first != nullptr ? first->CurrentItem() : nullptr;
        return item != nullptr && item->IsSpecialItem();
    });
}

// Changes at most one cell and then stops. If no cube has a suitable neighbour, the board stays as
// it is, without a match.
void LevelBuilder::TryCreateAMatch() {
    if (!_grid) return;
    for (Cell* cell : _grid->WalkOnExistings()) {
        Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
        if (item == nullptr || !IsCubeColor(item->GetMatchType())) continue;
        // The group comes from the tile in the file, not from the item, since the item no longer
        // tells which group it was drawn from. Cells with a fixed tile are skipped, so the
        // designer's own pieces stay.
        const GroupId group =
            TiledToGroupId::AsGroupId(static_cast<TiledEditorId>(FileTileAt(cell->X(), cell->Y())));
        if (group == GroupId::None) continue;
        const std::array<std::pair<int, int>, 2> neighbours{
            {{cell->X() + 1, cell->Y()}, {cell->X(), cell->Y() + 1}}};
        for (const auto& [x, y] : neighbours) {
            // The right-hand neighbour of the last column and the upper one of the top row lie
            // outside the grid.
            if (!_grid->IsInside(x, y)) continue;
            Cell* other = _grid->At(x, y);
            const GroupId otherGroup =
                TiledToGroupId::AsGroupId(static_cast<TiledEditorId>(FileTileAt(x, y)));
            if (other == nullptr || otherGroup != group || !other->Exists() || !other->HasItem()) {
                continue;
            }
            Item* old = other->CurrentItem();
            Item* cube = CreateItem({item->GetItemType(), TiledEditorId::None});
            if (cube == nullptr) continue;
            cube->transform().SetPosition(other->GetFrozenPosition());
            // The cell gets its new cube before the old item is told to remove itself, so the cell
            // is not left empty in between.
            other->SetCurrentItem(cube);
            old->RemoveSelf();
            return;
        }
    }
}

int LevelBuilder::CreateSelectedSpecialItems(std::span<const ItemType> types, bool spend,
                                             bool particles, std::span<const Cell* const> avoid) {
    if (!_grid || types.empty()) return 0;
    std::vector<Cell*> cells;
    // Candidates are cells whose item agrees to be replaced and that are not to be avoided;
    // shuffling them makes the choice random without picking a cell twice.
    for (Cell* cell : _grid->WalkOnExistings()) {
        if (cell == nullptr || !cell->HasItem()) continue;
        if (!cell->CurrentItem()->CanBeReplacedByPreLevelBooster()) continue;
        if (std::ranges::find(avoid, cell) != avoid.end()) continue;
        cells.push_back(cell);
    }
    shell::ListExtensions::Shuffle(cells);
    // With 3 types and 2 free cells, the first 2 types are tried and the third is neither placed
    // nor spent. A type the factory cannot make uses up its turn, so the returned number may be
    // lower than this count.
    const std::size_t count = std::min(cells.size(), types.size());
    int placed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Cell& cell = *cells[i];
        Item* old = cell.CurrentItem();
        MatchType color = old->GetMatchType();
        // The special item takes the colour of the cube it replaces. An item without a cube colour
        // gets a random one; the cast relies on the cube colours being numbered from 0.
        if (!IsCubeColor(color)) {
            color = static_cast<MatchType>(engine::Random().Range(0, kCubeColorCount));
        }
        const engine::Vec3 position = cell.GetFrozenPosition();
        Item* special = CreateSpecialItem(types[i], color, position, cell);
        // A kind that cannot be made yet takes nothing from the stock.
        if (special == nullptr) continue;
        if (particles) {
            BoardUpward::PlayParticle({.name = kParticleSpecialItemCreate, .position = position});
        }
        // The item above loses the shadow it cast on the cube; the special item casts its own.
        HideShadowIfPossible(cell);
        cell.SetCurrentItem(special);
        UpdateShadow(*special, cell);
        old->RemoveSelf();
        ++placed;
        if (spend) {
            // Spending comes after the item is on the board, so one that was not placed costs the
            // player nothing.
            if (const auto stock = StockOf(types[i])) {
                persistence::InventoryHelper::Instance().SpendItemIfPossible(*stock, 1);
            }
        }
    }
    return placed;
}

void LevelBuilder::PopulateSelectedPreLevelItems(std::span<const Cell* const> avoid) {
    const std::vector<ItemType> items = BoardUpward::LevelFlow().TakePreLevelSelectedItems();
    if (items.empty() || !_grid) return;
    std::vector<const Cell*> cells(avoid.begin(), avoid.end());
    // The extra cell is added to a copy of the list, as the caller's span cannot grow.
    if (_levelNo == kLevelWithFreeCell && _grid->IsInside(kFreeCellX, kFreeCellY)) {
        cells.push_back(_grid->At(kFreeCellX, kFreeCellY));
    }
    CreateSelectedSpecialItems(items, true, true, cells);
}

void LevelBuilder::PopulateEgoItems() {
    const std::vector<ItemType> items = BoardUpward::LevelFlow().TakeExtraMovesItems();
    if (items.empty()) return;
    // Nothing is taken from the inventory here, and no cell is kept free, since this happens in
    // the middle of play.
    CreateSelectedSpecialItems(items, false, true, {});
}

}  // namespace board
