/*
 * Plays the bonus that follows a won level: rays turn cubes into rockets, a scan sets off the
 * special items, and moves the rays could not spend run down. Bonus wires a WinAnimation to a
 * fixture board, Start launches it, and the tests step frames until a count or the done flag
 * changes. The makers for rays and rockets are replaceable, so most tests use a bare object as the
 * ray while one uses the particle pool. Timing matters throughout, since several values are read
 * on the very frame a wait ends.
 */
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item_factory.h"
#include "board/core/level.h"
#include "board/panel/velmora_top_panel.h"
#include "board/upward/board_upward.h"
#include "board/win/win_animation.h"
#include "engine/core/game_object.h"
#include "engine/util/random.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/effects/board_effects_player.h"
#include "items/effects/particle_player.h"
#include "items/effects/particle_pool.h"
#include "items/effects/particle_templates.h"
#include "items/kinds/item_kinds.h"
#include "shell/pools/object_pool.h"
#include "special_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace items {
namespace {

using board::ItemType;

// The bonus on a fixture board: the top panel is a bare object, rockets come from the item
// factory.
struct Bonus {
    // Declared before the factory, so it is destroyed after it; the factory is given this board's
    // container and level.
    test::KindBoard board;
    board::ItemFactory factory;
    board::WinAnimation* animation = nullptr;
    bool done = false;

    // Sets the move limit so that exactly movesLeft moves remain, whatever was already performed.
    // The rocket maker captures this, so a Bonus has to stay where it was built and must not be
    // copied or moved.
    Bonus(const std::vector<std::string_view>& rows, int movesLeft)
        : board(rows, {.refill = "", .hints = false}) {
        RegisterAllItemKinds();
        board::Level& level = board->GetLevel();
        level.MaximumMovesAllowed = level.MovesUserPerformed + movesLeft;
        factory.SetItemContainer(*board->Hooks().itemContainer.Get());
        factory.SetCurrentLevel(&level);
        engine::GameObject& panelObject = engine::CreateGameObject("TopPanel");
        auto& panel = panelObject.AddComponent<board::VelmoraTopPanel>();
        animation = &panelObject.AddComponent<board::WinAnimation>();
        animation->MakeRay = nullptr;
        animation->MakeRocket = [this](engine::Vec3 position) {
            return factory.CreateRandomRocket(position);
        };
        animation->Prepare(&panel, level);
        // Prepare keeps a maker that is set; a ray picture is only looks.
        animation->MakeRay = [](engine::GameObject& parent) {
            return &engine::CreateGameObject("Ray", &parent);
        };
    }

    // The callback sets done when the bonus reports its end; the waits poll that flag. It captures
    // this, so the Bonus must outlive the run.
    void Start() {
        animation->StartMovesLeft([this] { done = true; });
    }
    // Adds up every score the board reported; with none the sum is 0, which the case with nothing
    // left relies on.
    int Score() {
        const auto& scores = board->Hooks().scores;
        return std::accumulate(scores.begin(), scores.end(), 0,
                               [](int sum, const auto& s) { return sum + s.score; });
    }
};

// The rays are the smaller of the moves left and the cubes on the board, and leftover is the rest:
// 7 moves on 3 cubes give 3 rays and 4 moves to run down.
struct BonusCase {
    const char* name;
    std::vector<std::string_view> rows;
    int movesLeft;
    int rays;
    // Moves the counter still runs down after the scan, one a frame.
    int leftover;
    // A lower bound on the cells the scan visits itself. The bomb case needs 1 although it sends
    // no ray, because the bomb is already on the board.
    int scannedAtLeast;
    bool scores;
};

// Crates take no ray; the cubes do. 'X' marks no cell.
const BonusCase kBonusCases[] = {
    {"7 moves, 12 candidates", {"Y B G R", "G R Y B", "B Y R G"}, 7, 7, 0, 1, true},
    {"7 moves, 3 candidates", {"C C C C", "C Y C C", "C C B G"}, 7, 3, 4, 1, true},
    {"no moves, a bomb", {"C C C", "C * C", "C C C"}, 0, 0, 0, 1, true},
    {"nothing left", {"C C C", "C C C"}, 0, 0, 0, 0, false},
};

TEST(WinAnimation, RaysRocketsScanAndLeftoverMovesAsOneTable) {
    for (const BonusCase& c : kBonusCases) {
        SCOPED_TRACE(c.name);
        // A fixed seed makes the random rockets of each case the same on every run.
        engine::SeedRandom(3);
        Bonus bonus(c.rows, c.movesLeft);
        board::Level& level = bonus.board->GetLevel();
        bonus.Start();
        EXPECT_EQ(bonus.animation->RayCount(), c.rays);
        // One move counted as each ray leaves, 0.2 s apart.
        std::vector<int> movesAtRayStarts;
        for (int k = 0; k < c.rays; ++k) {
            // Read before the frames are stepped, so entry k is the count just as ray k leaves: 7
            // moves read 6, 5 and so on down to 0.
            movesAtRayStarts.push_back(level.MovesLeft());
            (void)test::SecondsUntil(
                *bonus.board, [] { return false; }, board::WinAnimation::kRayIntervalSeconds);
        }
        for (int k = 0; k < c.rays; ++k)
            EXPECT_EQ(movesAtRayStarts[static_cast<std::size_t>(k)], c.movesLeft - 1 - k) << k;
        (void)test::SecondsUntil(*bonus.board,
                                 [&] { return bonus.animation->CompleteCount() == c.rays; });
        if (c.rays > 0) {
            EXPECT_EQ(level.ItemCount(ItemType::Rocket), c.rays);
        }
        EXPECT_EQ(level.MovesLeft(), c.movesLeft - c.rays);

        // The scan, then the moves the rays could not spend go one a frame.
        (void)test::SecondsUntil(
            *bonus.board, [&] { return level.MovesLeft() < c.movesLeft - c.rays || bonus.done; },
            30.0f);
        // The wait above stops on the frame that takes the first leftover move, so that frame
        // already counts as 1. With 4 left over the loop then adds 3 more; with none left over the
        // result stays 0.
        int frames = level.MovesLeft() < c.movesLeft - c.rays ? 1 : 0;
        // The limit of 100 frames ends the loop if the counter stops falling, and the comparison
        // below then fails instead of the test hanging.
        while (level.MovesLeft() > 0 && frames < 100) {
            bonus.board->Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.leftover);
        (void)test::SecondsUntil(
            *bonus.board, [&] { return bonus.done; }, 10.0f);
        EXPECT_TRUE(bonus.done);
        // A rocket the scan sets off may take others with it before the scan reaches them.
        const int scanned = static_cast<int>(bonus.animation->ScannedCells().size());
        EXPECT_GE(scanned, c.scannedAtLeast);
        // For the bomb case both bounds are 1 and for the empty one both are 0, so there the count
        // is exact; 7 rays allow 1 to 7.
        EXPECT_LE(scanned, std::max(c.rays, c.scannedAtLeast));

        EXPECT_EQ(level.MovesLeft(), 0);
        EXPECT_EQ(bonus.Score() > 0, c.scores) << bonus.Score();
        // The last rockets fly off the board while the celebration starts.
        (void)test::SecondsUntil(
            *bonus.board, [] { return false; }, 1.0f);
        EXPECT_EQ(level.ItemCount(ItemType::Rocket), 0);
        EXPECT_EQ(level.ItemCount(ItemType::Bomb), 0);
        EXPECT_FALSE(board::FallManager::AreThereActiveAnimations());
        EXPECT_TRUE(test::CountersAtRest(level, bonus.board->GetGrid()));
    }
}

// Order matters here: the pool and the effects player are in place before Prepare runs again, and
// the fixture's plain ray maker is cleared first, because Prepare would keep it.
TEST(WinAnimation, EachRayIsThePoolsRayEffectAndGoesBackToItOnceLanded) {
    Bonus bonus({"Y Y Y", "C C C"}, 3);
    ParticlePool::ResetSelf();
    CreateParticlePool();
    board::BoardUpward::Install<board::BoardEffects>(std::make_unique<BoardEffectsPlayer>());
    bonus.animation->MakeRay = nullptr;
    bonus.animation->Prepare(nullptr, bonus.board->GetLevel());
    const engine::Prefab& ray = ParticlePrefab(ParticleTemplate::RemainingMoveRayParticle);
    // Counts only the players still acting. A ray that has been stopped but is fading out is no
    // longer counted here, though the pool still has it as spawned.
    const auto acting = [&ray] {
        const auto players = shell::ObjectPool::Instance().GetSpawned<ParticlePlayer>(ray);
        return std::ranges::count_if(players, [](const ParticlePlayer* p) { return p->Acting; });
    };
    bonus.Start();
    bonus.board->Step();
    EXPECT_EQ(acting(), 1) << "the first ray leaves at once";
    (void)test::SecondsUntil(*bonus.board, [&] { return bonus.animation->CompleteCount() == 3; });
    EXPECT_EQ(bonus.board->GetLevel().ItemCount(ItemType::Rocket), 3);
    // Stopped softly: each fades out, then it is the pool's again.
    const auto handedOut = [&ray] { return shell::ObjectPool::Instance().GetSpawned(ray).size(); };
    (void)test::SecondsUntil(
        *bonus.board, [&] { return handedOut() == 0; }, 2.0f);
    // Zero here means that even the fading rays have gone back, which is stricter than none
    // acting.
    EXPECT_EQ(handedOut(), 0u);
    EXPECT_EQ(acting(), 0);
    // The pool is shared by the whole process, so it is reset before the next test.
    ParticlePool::ResetSelf();
}

TEST(WinAnimation, AReplacedCubeLeavesThroughItsRemovalAndIsCountedOff) {
    Bonus bonus({"Y Y", "C C"}, 2);
    board::Level& level = bonus.board->GetLevel();
    // Pins the starting count, so the 0 at the end shows that both cubes were counted off.
    ASSERT_EQ(level.ItemCount(ItemType::SolidColor1), 2);
    bonus.Start();
    (void)test::SecondsUntil(*bonus.board, [&] { return bonus.animation->CompleteCount() == 2; });
    (void)test::SecondsUntil(
        *bonus.board, [] { return false; }, 0.2f);
    // Putting a rocket into the cell without removing the cube properly would leave this count at
    // 2.
    EXPECT_EQ(level.ItemCount(ItemType::SolidColor1), 0);
    EXPECT_EQ(level.ItemCount(ItemType::Rocket), 2);
}

// hiddenAt is how many specials had gone off when the bottom panel was hidden: the third of five
// bombs, or 2 when there are only two.
struct ScanCase {
    const char* name;
    std::vector<std::string_view> rows;
    std::vector<std::pair<int, int>> order;  // cells, as (x, y), in the order they go off
    // In the second case (4, 3) comes before (0, 0): a higher row wins over a smaller column.
    // Within one row the order is left to right, as (0, 8) before (8, 8) shows.
    int hiddenAt;
    // Hidden while a special item is still going off, not after the scan.
    bool hiddenDuringScan;
};

// Bombs far enough apart that none sets another off; row 0 is the bottom row.
const ScanCase kScanCases[] = {
    {"five bombs",
     {"* C C C C C C C *", "C C C C C C C C C", "C C C C C C C C C", "C C C C C C C C C",
      "C C C C * C C C C", "C C C C C C C C C", "C C C C C C C C C", "C C C C C C C C C",
      "* C C C C C C C *"},
     {{0, 8}, {8, 8}, {4, 4}, {0, 0}, {8, 0}},
     3,
     true},
    {"two bombs", {"C C C C *", "C C C C C", "C C C C C", "* C C C C"}, {{4, 3}, {0, 0}}, 2, false},
};

TEST(WinAnimation, TheScanGoesTopRowFirstAndTheThirdSpecialHidesTheBottomPanel) {
    for (const ScanCase& c : kScanCases) {
        SCOPED_TRACE(c.name);
        // With no moves left there are no rays, so the scan meets only the bombs of the rows.
        Bonus bonus(c.rows, 0);
        bonus.Start();
        std::optional<bool> inActionWhenHidden;
        const board::Level& level = bonus.board->GetLevel();
        (void)test::SecondsUntil(
            *bonus.board,
            [&] {
                // Runs before each step and keeps only the first sighting, so the value belongs to
                // the frame the panel was hidden on. If it never is, the optional stays empty and
                // the comparison below fails.
                if (!inActionWhenHidden && bonus.animation->BottomPanelHiddenAt()) {
                    inActionWhenHidden = level.SpecialItemsInAction() > 0;
                }
                return bonus.done;
            },
            30.0f);
        ASSERT_TRUE(bonus.done);
        std::vector<std::pair<int, int>> order;
        for (const auto& cell : bonus.animation->ScannedCells())
            order.emplace_back(cell->X(), cell->Y());
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(bonus.animation->BottomPanelHiddenAt(), c.hiddenAt);
        // With fewer than three the panel stays until the scan has ended.
        EXPECT_EQ(inActionWhenHidden, c.hiddenDuringScan);
        EXPECT_TRUE(test::CountersAtRest(bonus.board->GetLevel(), bonus.board->GetGrid()));
    }
}

// Five rays 0.2 s apart have all left by 1.5 s, so the level is cancelled with the bonus under
// way.
TEST(WinAnimation, ALevelGoneMidBonusLeavesNothingHeld) {
    Bonus bonus({"Y B G R", "G R Y B"}, 5);
    board::Level& level = bonus.board->GetLevel();
    bonus.Start();
    (void)test::SecondsUntil(
        *bonus.board, [] { return false; }, 1.5f);
    level.Cancelled = true;
    (void)test::SecondsUntil(
        *bonus.board, [] { return false; }, 5.0f);
    // A cancelled level must not report its end, yet the animations and counters it held still
    // have to be given back.
    EXPECT_FALSE(bonus.done);
    EXPECT_FALSE(board::FallManager::AreThereActiveAnimations());
    EXPECT_TRUE(test::CountersAtRest(level, bonus.board->GetGrid()));
}

}  // namespace
}  // namespace items
