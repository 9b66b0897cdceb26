/*
 * Plays real levels with their tutorials and checks what is shown and what may be touched at each
 * step. A scene takes a level number and a setup function that gives progress and boosters; the
 * tests then press buttons, tap cells and step frames, and read the outcome from the tutorial
 * manager, the booster manager and the tap listener. What a tutorial points at is lifted over the
 * dim and must afterwards return to its own sorting. The manager removes itself when its tutorial
 * ends, so tests that outlast it hold a handle or ask for the instance again.
 */
#include "tutorials/level_tutorials.h"

#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/match_group.h"
#include "board/core/special_item.h"
#include "board/core/sprite_slot.h"
#include "board/core/tap_listener.h"
#include "board/kinds/item_type.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sorting_layers.h"
#include "engine/util/log.h"
#include "fixtures/tutorials/tutorial_scene.h"
#include "items/boosters/booster_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/once_data_helper.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "tutorials/tutorial_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace tutorials {
namespace {

using persistence::InventoryItemType;
using test::GiveBoosters;
using test::TutorialScene;
using test::WinLevelsUpTo;

// Frames stepped to let a text finish popping in. Until then cell taps are held back and there is
// no continue position.
constexpr int kPopInFrames = 30;

// Slots count from 0 along the bar; the tests use 0 for the hammer and 2 for the boxing glove.
engine::Vec3 BoosterButtonAt(int slot) {
    items::BoosterManager* boosters = items::BoosterManager::Instance();
    EXPECT_NE(boosters, nullptr);
    return boosters->Slots[static_cast<std::size_t>(slot)].Button.Get()->transform().Position();
}

// The tests read the tag of this object: the dialog button tag while a tutorial has lifted the
// button, the plain sprite button tag otherwise.
const engine::GameObject& BoosterCollider(int slot) {
    return items::BoosterManager::Instance()
        ->Slots[static_cast<std::size_t>(slot)]
        .Collider.Get()
        ->gameObject();
}

// The booster bar's glow (the armed button's rings): its layer and order.
std::pair<int, int> GlowSorting() {
    // Only the first of the glow's particle systems is read.
    const engine::ParticleSystem* glow =
        items::BoosterManager::Instance()->GlowParticles.front().Get();
    EXPECT_NE(glow, nullptr);
    return {glow->SortingLayerId(), glow->SortingOrder()};
}

// The running tutorial's step; -1 once its manager has gone.
int Step(const engine::Handle<TutorialManager>& handle) {
    // The handle gives null once the manager is destroyed. A manager without a current tutorial
    // also counts as -1.
    const TutorialManager* manager = handle.Get();
    return manager != nullptr && manager->CurrentTutorial() != nullptr
               ? manager->CurrentTutorial()->CurrentStep
               : -1;
}

// The cells of the board's groups that can blast.
std::set<const board::Cell*> CellsInGroups(board::Grid& grid) {
    // The groups are pooled and released when this function returns, so the result holds the
    // cells, which belong to the grid.
    std::vector<board::MatchGroup::Pooled> groups;
    grid.PopulateAllMatchesIntoList(groups);
    std::set<const board::Cell*> cells;
    for (const auto& group : groups) {
        // The list also contains groups that cannot blast; their cells must not count, or a cube
        // whose tap does nothing would pass as grouped.
        if (!group->CanMatchExplode) continue;
        for (const auto& cell : group->AllCells)
            cells.insert(cell.Get());
    }
    return cells;
}

TEST(Tutorial10, TheHammerClickGoesOnDuringThePopInAndItsCellOnlyAfterTheSecondText) {
    // Progress and inventory are given in the setup function, so that they are in place when the
    // level and its tutorial start.
    TutorialScene scene(10, [] {
        WinLevelsUpTo(9);
        GiveBoosters(InventoryItemType::Hammer, 1);
    });
    // A handle, because the manager is gone before the test ends, and the handle can then report
    // that.
    const engine::Handle<TutorialManager> manager(TutorialManager::Instance());
    ASSERT_TRUE(manager.IsAlive());
    EXPECT_EQ(Step(manager), 1);
    EXPECT_FALSE(manager->CurrentTutorial()->IsInteractable) << "the text is popping in";
    EXPECT_FALSE(TutorialManager::ShowBoosterPanel());
    EXPECT_TRUE(BoosterCollider(0).CompareTag(shell::SpriteButtonListener::kDialogSpriteButtonTag));
    EXPECT_TRUE(manager->IsArrowShown());

    // No frames have been stepped since the check above, so the text is still popping in. The
    // booster step takes the click all the same, unlike the cell step that follows it.
    scene.PressAt(BoosterButtonAt(0));
    EXPECT_EQ(Step(manager), 2) << "the booster click is forced through";
    EXPECT_EQ(items::BoosterManager::Instance()->CurrentState(), items::BoosterState::InHammer);
    // With the hammer armed the booster buttons are locked, which leaves the marked cell as the
    // way forward; the tap that completes the tutorial unlocks them.
    EXPECT_TRUE(items::BoosterManager::Instance()->ButtonsLocked);
    EXPECT_FALSE(manager->IsArrowShown());
    EXPECT_EQ(manager->MarkerCount(), 1U);

    // The pointer is kept so that later checks can tell whether this very crate is still in the
    // cell.
    const board::Item* crate = scene.CellAt(4, 0).CurrentItem();
    ASSERT_NE(crate, nullptr);
    ASSERT_EQ(crate->GetItemType(), board::ItemType::Crate);
    scene.TapCell(4, 0);  // the second text is still popping in
    EXPECT_EQ(Step(manager), 2);
    EXPECT_EQ(scene.CellAt(4, 0).CurrentItem(), crate);
    EXPECT_FALSE(persistence::OnceDataHelper::Instance().IsCompleted("Tutorial10"));

    scene.Step(kPopInFrames);
    scene.TapCell(4, 0);
    // The key is completed by the tap itself, before the hammer has landed. The crate is only
    // checked after the 120 frames stepped further down.
    EXPECT_TRUE(persistence::OnceDataHelper::Instance().IsCompleted("Tutorial10"));
    EXPECT_FALSE(items::BoosterManager::Instance()->ButtonsLocked);
    EXPECT_EQ(Step(manager), -1) << "gone a frame after its last step";
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_TRUE(TutorialManager::ShowBoosterPanel());
    scene.Step(120);
    EXPECT_NE(scene.CellAt(4, 0).CurrentItem(), crate) << "the hammer struck the crate";
}

TEST(Tutorial15, ALoneCubeKeepsItAndATapThatPopsABubbleEndsIt) {
    TutorialScene scene(15, [] { WinLevelsUpTo(14); });
    const engine::Handle<TutorialManager> manager(TutorialManager::Instance());
    ASSERT_TRUE(manager.IsAlive());
    scene.Step(kPopInFrames);
    // Worked out before any tap, while the board is still as the level laid it out.
    const std::set<const board::Cell*> grouped = CellsInGroups(scene.Grid());
    const board::Cell* lone = nullptr;
    board::Cell* bubble = nullptr;
    // Looks through the highlighted cells for the first of two sorts: one without a bubble in no
    // group that can blast, and one under a bubble inside such a group. A tap on the former
    // changes nothing, a tap on the latter pops the bubble.
    for (const auto& handle : *manager->CurrentTutorial()->HighlightCells) {
        board::Cell* cell = handle.Get();
        if (lone == nullptr && !grouped.contains(cell) && !cell->HasBubble()) lone = cell;
        if (bubble == nullptr && grouped.contains(cell) && cell->HasBubble()) bubble = cell;
    }
    ASSERT_NE(lone, nullptr) << "level 15 has a lone cube among its cells";
    ASSERT_NE(bubble, nullptr);
    const board::SpriteSlot* sprite = bubble->BubbleSpriteRenderer();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetSorting().LayerId, manager->DialogLayerId()) << "lifted over the dim";

    // Notes how the other bubbles are sorted while the tutorial runs. The walk covers the whole
    // grid, and the tapped bubble is left out because it pops and has no sorting to return to.
    std::vector<std::pair<const board::SpriteSlot*, board::Sorting>> lifted;
    for (board::Cell* cell : scene.Grid().WalkOnExistings()) {
        const board::SpriteSlot* slot = cell->BubbleSpriteRenderer();
        if (slot != nullptr && cell->HasBubble() && cell != bubble)
            lifted.emplace_back(slot, slot->GetSorting());
    }
    ASSERT_FALSE(lifted.empty());

    const int moves = scene.Level().MovesLeft();
    scene.TapCell(lone->X(), lone->Y());
    EXPECT_EQ(scene.Level().MovesLeft(), moves) << "a lone cube does not blast";
    // The tutorial ends on a tap that does something, not on any tap in a highlighted cell, so the
    // player still has it after a miss.
    EXPECT_EQ(Step(manager), 1);
    EXPECT_NE(TutorialManager::Instance(), nullptr);

    scene.TapCell(bubble->X(), bubble->Y());
    EXPECT_EQ(Step(manager), -1) << "the bubble tap ended it";
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    // The tap listener must let go as well, or it would keep filtering taps for a tutorial that
    // has ended.
    EXPECT_FALSE(board::TapListener::Instance()->HasTutorial());
    const int bubbleLayer =
        board::DefinedSortingsExtensions::GetSorting(board::DefinedSorting::Bubbles).LayerId;
    for (const auto& [slot, over] : lifted) {
        EXPECT_EQ(over.LayerId,
                  engine::SortingLayers::Instance().NameToId(TutorialManager::kDialogsLayer));
        // Lifting changes the layer and adds kLiftOrder to the order, so the way back is a
        // subtraction. If the lift were 1000, an order of 1005 would return to 5 on the bubbles'
        // layer.
        EXPECT_EQ(slot->GetSorting(),
                  board::Sorting(bubbleLayer, over.Order - TutorialManager::kLiftOrder));
    }
}

TEST(BoosterTutorial, EndedByContinueItCompletesItsKeyAndTheBoosterWorksAsBefore) {
    TutorialScene scene(13, [] {
        WinLevelsUpTo(12);
        GiveBoosters(InventoryItemType::BoxingGlove, 1);
    });
    const engine::Handle<TutorialManager> manager(TutorialManager::Instance());
    ASSERT_TRUE(manager.IsAlive());
    EXPECT_TRUE(BoosterCollider(2).CompareTag(shell::SpriteButtonListener::kDialogSpriteButtonTag));
    const int glowOrder = items::BoosterManager::kGlowParticleOrder;
    // The lift is added to the glow's own order, so the glow keeps its place relative to the
    // button.
    EXPECT_EQ(GlowSorting(), std::make_pair(manager->DialogLayerId(), 1000 + glowOrder))
        << "the button's glow stands over the dim with it";
    EXPECT_FALSE(manager->ContinuePosition().has_value()) << "still popping in";
    scene.Step(kPopInFrames);
    ASSERT_TRUE(manager->ContinuePosition().has_value());
    // The position exists only once the text is in, which is why it is checked with ASSERT before
    // being used.
    scene.PressAt(*manager->ContinuePosition());
    EXPECT_TRUE(persistence::OnceDataHelper::Instance().IsCompleted("Tutorial13"));
    // The press completes the key at once; the manager is given two more frames to remove itself.
    scene.Step(2);
    EXPECT_FALSE(manager.IsAlive());
    EXPECT_TRUE(BoosterCollider(2).CompareTag(shell::SpriteButtonListener::kSpriteButtonTag));
    EXPECT_FALSE(items::BoosterManager::Instance()->ButtonsLocked);
    // Back on the UI layer with the glow's own order, without the added 1000.
    EXPECT_EQ(GlowSorting(),
              std::make_pair(engine::SortingLayers::Instance().NameToId(engine::SortingLayers::kUi),
                             glowOrder));

    // Continuing did not spend the glove given at the start, so its button can still arm it.
    scene.PressAt(BoosterButtonAt(2));
    EXPECT_EQ(items::BoosterManager::Instance()->CurrentState(),
              items::BoosterState::InBoxingGlove);
}

TEST(BoosterTutorial, ALockedButtonEndsItCleanlyWithoutItsKey) {
    // Level 13 played with only three levels won: the glove's button is still locked.
    const engine::LogCapture log;
    TutorialScene scene(13, [] { WinLevelsUpTo(3); });
    scene.Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the booster button is missing or locked"));
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_FALSE(TutorialManager::TutorialActive());
    // A tutorial that could not be shown must not count as completed.
    EXPECT_FALSE(persistence::OnceDataHelper::Instance().IsCompleted("Tutorial13"));
    EXPECT_TRUE(BoosterCollider(2).CompareTag(shell::SpriteButtonListener::kSpriteButtonTag));
    EXPECT_FALSE(items::BoosterManager::Instance()->ButtonsLocked);
    // The bar's base order has to be back at 0, or its buttons would go on being drawn as if
    // lifted.
    EXPECT_EQ(items::BoosterManager::Instance()->BaseSortingOrder, 0);
}

// A pair on level 7 stands in for the big group of levels 2 to 4: its tap makes no special item.
std::array<CellPoint, 2> pairCells{};
// The cells are placed in pairCells, outside the function, so a row that only refers to them stays
// valid after the return. Another call overwrites them.
TutorialRow PairRow(CellPoint first, CellPoint second) {
    pairCells = {first, second};
    return {.level = 2,
            .key = "Tutorial_0002_1",
            .secondKey = "Tutorial_0002_2",
            .panel = {4, 7.8f},
            .cells = pairCells,
            .finger = first};
}

TEST(SpecialItemTutorial, AFirstTapThatMakesNoSpecialItemEndsItCleanly) {
    TutorialScene scene(7, [] { WinLevelsUpTo(7); });
    // Level 7, already won in the setup, must start no tutorial of its own, so that the one built
    // by hand below is the only one.
    ASSERT_EQ(TutorialManager::Instance(), nullptr);
    std::vector<board::MatchGroup::Pooled> groups;
    scene.Grid().PopulateAllMatchesIntoList(groups);
    const board::MatchGroup* pair = nullptr;
    // Keeps the last group of exactly two that can blast. pair points into groups, so the list has
    // to live as long as pair is used.
    for (const auto& group : groups) {
        if (group->CanMatchExplode && group->Size == 2) pair = group.get();
    }
    ASSERT_NE(pair, nullptr);
    const board::Cell* a = pair->AllCells[0].Get();
    const board::Cell* b = pair->AllCells[1].Get();
    // Static, so that the row outlasts the tutorial made from it.
    static TutorialRow row;
    row = PairRow({a->X(), a->Y()}, {b->X(), b->Y()});
    board::Item* item = a->CurrentItem();
    // Read before the tutorial exists, so this is the cube's own sorting and not the lifted one.
    const board::Sorting own = item->GetSorting();

    engine::GameObject& object =
        engine::CreateGameObject("TutorialManager", scene.Builder().CellContainer());
    // The reference is good only while the tutorial runs, since the manager removes itself at the
    // end; the closing checks ask for the instance instead.
    auto& manager = object.AddComponent<TutorialManager>();
    // Init takes over ownership of the tutorial.
    manager.Init(scene.Builder(), std::make_unique<Tutorial2>(row));
    scene.Step(kPopInFrames);
    EXPECT_EQ(manager.MarkerCount(), 2U);
    EXPECT_NE(item->GetSorting(), own) << "the marked cube stands over the dim";

    const engine::LogCapture log;
    scene.TapCell(a->X(), a->Y());
    // The board first comes to rest after the blast, then the extra frames give the tutorial time
    // to notice that no special item came of it.
    scene.Settle();
    scene.Step(60);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the first tap made no special item"));
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    // Input is held in several places: the tutorial's own flag, the tap listener and the sprite
    // buttons. One left set would keep the player locked out.
    EXPECT_FALSE(TutorialManager::TutorialActive());
    EXPECT_FALSE(board::TapListener::Instance()->HasTutorial());
    EXPECT_FALSE(shell::SpriteButtonListener::IsTutorialActive());
}

TEST(Tutorial5, TheRocketAndDiscoBallStandOverTheDimUntilEitherIsTapped) {
    TutorialScene scene(5, [] { WinLevelsUpTo(4); });
    const engine::Handle<TutorialManager> manager(TutorialManager::Instance());
    ASSERT_TRUE(manager.IsAlive());
    board::Item* rocket = scene.CellAt(3, 4).CurrentItem();
    board::Item* disco = scene.CellAt(4, 4).CurrentItem();
    ASSERT_NE(rocket, nullptr);
    ASSERT_NE(disco, nullptr);
    // Lifted with their combo glow showing, so each sprite stands just over its glow.
    const board::Sorting lifted(
        manager->DialogLayerId(),
        Tutorial5::kLiftOrder + board::SpecialItem::kSpriteOverHintOrderOffset);
    EXPECT_EQ(rocket->GetSorting(), lifted);
    EXPECT_EQ(disco->GetSorting(), lifted);
    EXPECT_EQ(manager->MarkerCount(), 0U) << "lifted, not marked";
    EXPECT_TRUE(manager->IsFingerShown());

    const int moves = scene.Level().MovesLeft();
    scene.TapCell(1, 1);  // anywhere else: nothing
    EXPECT_EQ(scene.Level().MovesLeft(), moves);
    scene.Step(kPopInFrames);
    // The pair lies side by side, and a tap on the disco ball alone sets off the combo. It costs a
    // single move although two items are used.
    scene.TapCell(4, 4);
    EXPECT_EQ(scene.Level().MovesLeft(), moves - 1) << "the combo went off";
    EXPECT_FALSE(manager.IsAlive());
    EXPECT_FALSE(TutorialManager::TutorialActive());
}

// The banner gone at once: no hint has lit the pair yet, and none will while the tutorial runs.
TEST(Tutorial5, ThePairGlowsOverTheDimThoughNoHintHadLitItYet) {
    // Effects are switched on here because the test looks at the particle systems under each item.
    TutorialScene scene(
        5, [] { WinLevelsUpTo(4); }, /*withEffects=*/true);
    const TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (const CellPoint at : {CellPoint{3, 4}, CellPoint{4, 4}}) {
        SCOPED_TRACE(at.x);
        // The combo hint belongs to special items, so a null result means that the cell holds
        // something else.
        const auto* special =
            dynamic_cast<const board::SpecialItem*>(scene.CellAt(at.x, at.y).CurrentItem());
        ASSERT_NE(special, nullptr);
        EXPECT_TRUE(special->IsComboHintShown());
        const std::vector<int> layers = test::ParticleLayersUnder(special->gameObject());
        // Needed because the loop below would pass without checking anything if there were no
        // particles.
        EXPECT_FALSE(layers.empty());
        for (const int layer : layers)
            EXPECT_EQ(layer, manager->DialogLayerId());
    }
}

TEST(Tutorial9, TheTopRowDucksStandOverTheDimWithTheGoalFrameUntilContinue) {
    TutorialScene scene(9, [] { WinLevelsUpTo(8); });
    const engine::Handle<TutorialManager> manager(TutorialManager::Instance());
    ASSERT_TRUE(manager.IsAlive());
    std::vector<std::pair<board::Item*, board::Sorting>> ducks;
    for (const int x : {1, 4, 7}) {
        board::Item* duck = scene.CellAt(x, 8).CurrentItem();
        ASSERT_NE(duck, nullptr);
        ASSERT_EQ(duck->GetItemType(), board::ItemType::Duck);
        EXPECT_EQ(duck->GetSorting(),
                  board::Sorting(manager->DialogLayerId(), TutorialManager::kLiftOrder));
        // The sorting to return to is worked out from row 8, since the duck is already lifted and
        // no longer shows its own.
        ducks.emplace_back(duck, board::DefinedSortingsExtensions::GetItemSorting(8));
    }
    EXPECT_TRUE(manager->HasGoalHighlight());
    scene.Step(kPopInFrames);
    ASSERT_TRUE(manager->ContinuePosition().has_value());
    scene.PressAt(*manager->ContinuePosition());
    scene.Step(2);
    EXPECT_FALSE(manager.IsAlive());
    for (const auto& [duck, own] : ducks)
        EXPECT_EQ(duck->GetSorting(), own) << "back on its row";
}

// A highlight tutorial given no cells would hold every tap for good: it goes instead.
TEST(HighlightCellsTutorial, WithNoCellsItRemovesItselfInsteadOfGatingForGood) {
    TutorialScene scene(7, [] { WinLevelsUpTo(7); });
    // Only the level and key are given, so the row has no cells. Its level does not match the
    // scene's, which plays level 7.
    static constexpr TutorialRow kNoCells{.level = 21, .key = "Tutorial_0021"};
    // Both sorts of highlight run in the same scene, so the first pass must leave no manager
    // behind for the second to meet.
    for (const bool items : {false, true}) {
        SCOPED_TRACE(items ? "items" : "cells");
        // A new capture for each pass, so that the first warning cannot satisfy the second check.
        const engine::LogCapture log;
        engine::GameObject& object =
            engine::CreateGameObject("TutorialManager", scene.Builder().CellContainer());
        auto& manager = object.AddComponent<TutorialManager>();
        if (items) {
            manager.Init(scene.Builder(), std::make_unique<HighlightItemsTutorial>(kNoCells));
        } else {
            manager.Init(scene.Builder(), std::make_unique<HighlightCellsTutorial>(kNoCells));
        }
        // The manager removes itself while frames run, so it is only looked for after a few of
        // them.
        scene.Step(3);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nothing to highlight"));
        EXPECT_EQ(TutorialManager::Instance(), nullptr);
        EXPECT_FALSE(TutorialManager::TutorialActive());
        EXPECT_FALSE(board::TapListener::Instance()->HasTutorial());
    }
}

}  // namespace
}  // namespace tutorials
