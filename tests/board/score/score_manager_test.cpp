/*
 * Raises points through the static ScoreManager calls and checks both the running total and the
 * pop-ups that show each amount. A manager needs a level from SceneReloadedSetups before points
 * count, and that call also sets its total back to zero. Pop-ups come from a shared pool, rise and
 * fade while the engine steps, and then go back, so the tests compare the pool's counts before and
 * after stepping. What a pop-up shows is read from its enabled sprites, not from the amount it was
 * given.
 */
#include "board/score/score_manager.h"

#include "board/builder/level_builder.h"
#include "board/core/level.h"
#include "board/score/score.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "shell/pools/object_pool_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace board {
namespace {

using Pool = shell::ObjectPoolExtensions;

class ScoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These statics outlive a single test, so they are reset on both sides of it.
        LevelBuilder::ResetStatics();
        manager = &engine::CreateGameObject("ScoreManager").AddComponent<ScoreManager>();
        // Without a level the manager ignores raised points, so every test of this fixture starts
        // with one.
        manager->SceneReloadedSetups(level);
    }
    void TearDown() override { LevelBuilder::ResetStatics(); }

    // The pop-ups now showing, in the order they were raised.
    std::vector<Score*> Shown() { return Pool::GetSpawned<Score>(ScoreManager::ScoreTemplate()); }

    // The digits a pop-up draws, left to right, read from its sprites.
    static std::string DrawnDigits(const Score& popup) {
        std::string digits;
        for (const auto& slot : popup.Digits) {
            const engine::SpriteRenderer* renderer = slot.Get();
            // An empty or disabled slot is a position the amount does not use; skipping it leaves
            // just the digits a player would see.
            if (renderer == nullptr || !renderer->Enabled()) continue;
            for (std::size_t d = 0; d < kScoreDigitSprites.size(); ++d) {
                // Sprites share atlas pages: the cache slot tells them apart.
                if (renderer->GetSprite().source.slot ==
                    engine::LoadSprite(kScoreDigitSprites[d]).source.slot) {
                    // The index in kScoreDigitSprites is the digit's value, so index 7 adds the
                    // character '7'.
                    digits += static_cast<char>('0' + d);
                }
            }
        }
        return digits;
    }

    // Mean world x of the digits a pop-up draws.
    static float DrawnCentreX(const Score& popup) {
        float sum = 0.0f;
        int count = 0;
        for (const auto& slot : popup.Digits) {
            const engine::SpriteRenderer* renderer = slot.Get();
            if (renderer == nullptr || !renderer->Enabled()) continue;
            sum += renderer->transform().Position().x;
            ++count;
        }
        // With no digit drawn the result is NAN, which fails any EXPECT_NEAR, so an empty pop-up
        // cannot pass as centred.
        return count > 0 ? sum / static_cast<float>(count) : NAN;
    }

    engine::Engine engine;
    Level level;
    ScoreManager* manager = nullptr;
};

TEST_F(ScoreManagerTest, PopupDrawsEveryDigitOfItsAmountCentredOnWhereItRose) {
    struct Case {
        int amount;
        float containerX;  // local x of the digit container
    };
    // Up to five digits the container moves 0.15 left per empty position; wider amounts keep all
    // their digits and move it right by the same step.
    const Case cases[] = {
        {1, -0.6f},      {10, -0.45f},    {250, -0.3f},        {99999, 0.0f},
        {123456, 0.15f}, {1000000, 0.3f}, {2147483647, 0.75f},
    };
    // The expected x is 0.15 * (digits - 5): 250 has three digits and gives -0.3, while 2147483647
    // has ten and gives 0.75.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const int before = manager->CurrentScore();
        ScoreManager::RaiseScore(c.amount, {2.0f, -1.0f}, MatchType::Red);
        ASSERT_FALSE(Shown().empty());
        // No frame is stepped in this loop, so earlier pop-ups are still showing and the newest is
        // the last in the list.
        const Score& popup = *Shown().back();
        EXPECT_EQ(DrawnDigits(popup), std::to_string(c.amount));
        EXPECT_NEAR(popup.SpritesContainer->transform().LocalPosition().x, c.containerX, 1e-5f);
        // The container's shift must cancel the unused positions, so the drawn digits average to
        // the x they were raised at, whatever their number.
        EXPECT_NEAR(DrawnCentreX(popup), 2.0f, 1e-4f);
        EXPECT_EQ(manager->CurrentScore() - before, c.amount);
        // Keeps the score from overflowing on the widest amounts.
        manager->SceneReloadedSetups(level);
    }
}

TEST_F(ScoreManagerTest, PopupTakenAgainDrawsOnlyItsNewAmount) {
    // Every pop-up of the pool shows five digits, then comes back.
    for (int i = 0; i < ScoreManager::kScorePoolSize; ++i)
        ScoreManager::RaiseScore(12345, {}, MatchType::None);
    // 1.5 s is longer than a pop-up lasts, so the whole pool is back and the next one taken must
    // be a used one.
    engine.StepFrames(90);
    ASSERT_TRUE(Shown().empty());

    ScoreManager::RaiseScore(7, {}, MatchType::None);
    ASSERT_EQ(Shown().size(), 1u);
    const Score& popup = *Shown().front();
    // Digits left over from 12345 would show up here beside the 7.
    EXPECT_EQ(DrawnDigits(popup), "7");
    int hidden = 0;
    for (const int digit : popup.ShownDigits())
        hidden += digit == kHiddenDigit ? 1 : 0;
    EXPECT_EQ(hidden, kMaxScoreDigits - 1);
    // The total is 617250 + 7: pop-ups going back to the pool take nothing from the score.
    EXPECT_EQ(manager->CurrentScore(), 50 * 12345 + 7);
}

TEST(ScoreManager, RaisingIsIgnoredWithoutALevelOnceCancelledAndForNoPoints) {
    struct Case {
        const char* name;
        bool withLevel;
        bool cancelled;
        int points;
        int expectedScore;
    };
    const Case cases[] = {
        {"points count", true, false, 30, 30},    {"no level", false, false, 30, 0},
        {"cancelled level", true, true, 30, 0},   {"no points", true, false, 0, 0},
        {"negative points", true, false, -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per case, so no manager or pop-up carries over from the one before.
        const engine::Engine engine;
        Level played;
        played.Cancelled = c.cancelled;
        auto& scores = engine::CreateGameObject("ScoreManager").AddComponent<ScoreManager>();
        if (c.withLevel) scores.SceneReloadedSetups(played);
        ScoreManager::RaiseScore(c.points, {}, MatchType::None);
        // The ignored cases read 0 and not -1, because a manager exists even where it has no
        // level.
        EXPECT_EQ(ScoreManager::Score(), c.expectedScore);
        // A pop-up appears exactly when the points counted.
        EXPECT_EQ(Pool::CountSpawned(ScoreManager::ScoreTemplate()), c.expectedScore > 0 ? 1 : 0);
    }
}

TEST_F(ScoreManagerTest, ScoreReadsMinusOneWithoutAManager) {
    ScoreManager::RaiseScore(40, {}, MatchType::None);
    EXPECT_EQ(ScoreManager::Score(), 40);
    ScoreManager::ResetSelf();  // as before a scene load
    EXPECT_EQ(ScoreManager::Score(), -1);
    // ResetSelf only made the manager unreachable through the static calls; Awake registers it
    // again, and its total of 40 is still there.
    manager->Awake();
    EXPECT_EQ(ScoreManager::Score(), 40);
    engine::Destroy(manager->gameObject());
    // The static score is read after a step, once the destroyed manager is gone.
    engine.StepFrames(1);
    EXPECT_EQ(ScoreManager::Score(), -1);
    ScoreManager::RaiseScore(40, {}, MatchType::None);  // nothing to raise it on
    EXPECT_EQ(ScoreManager::Score(), -1);
}

TEST_F(ScoreManagerTest, NewLevelStartsFromZero) {
    ScoreManager::RaiseScore(40, {}, MatchType::None);
    Level next;
    manager->SceneReloadedSetups(next);
    EXPECT_EQ(ScoreManager::Score(), 0);
    // The manager keeps the level's address, not a copy, so a level must stay alive for as long as
    // the manager uses it.
    EXPECT_EQ(manager->CurrentLevel(), &next);
}

TEST_F(ScoreManagerTest, PopupRisesFadesAndGoesBackToThePool) {
    const engine::Prefab& popups = ScoreManager::ScoreTemplate();
    // The pool is already full before the first pop-up is raised.
    EXPECT_EQ(Pool::CountPooled(popups), ScoreManager::kScorePoolSize);
    ScoreManager::RaiseScore(25, {1.0f, 2.0f}, MatchType::None);
    Score& popup = *Shown().front();
    // Short amounts fill the rightmost positions, so the last slot is in use for any amount; here
    // it draws the 5 of 25.
    const engine::SpriteRenderer& digit = *popup.Digits.back().Get();

    engine.StepFrames(24);  // 0.4 s: rising, not yet fading
    // It was raised at y = 2, so it has climbed more than half a unit by now.
    EXPECT_GT(popup.transform().Position().y, 2.5f);
    EXPECT_EQ(digit.GetColor().a, 1.0f);
    engine.StepFrames(30);  // 0.9 s: nearly up, nearly gone
    EXPECT_GT(popup.transform().Position().y, 2.95f);
    EXPECT_GT(digit.GetColor().a, 0.0f);
    EXPECT_LT(digit.GetColor().a, 0.2f);
    // 64 frames in all, about 1.07 s, after which the pop-up has left the screen and the pool is
    // whole again.
    engine.StepFrames(10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Pool::CountPooled(popups), ScoreManager::kScorePoolSize);
}

TEST_F(ScoreManagerTest, PoolOfFiftyServesASteadyStreamWithoutNewCopies) {
    const engine::Prefab& popups = ScoreManager::ScoreTemplate();
    // Five pop-ups every 0.2 s keep about 25 in the air, well inside the pool.
    for (int burst = 0; burst < 40; ++burst) {
        for (int i = 0; i < 5; ++i)
            ScoreManager::RaiseScore(10, {}, MatchType::None);
        engine.StepFrames(12);
    }
    // Pooled and showing pop-ups still add up to the starting size, so none was created along the
    // way.
    EXPECT_EQ(Pool::CountPooled(popups) + Pool::CountSpawned(popups), ScoreManager::kScorePoolSize);
    // Lets the last bursts finish, so that the next count starts with nothing showing.
    engine.StepFrames(60);
    // A burst beyond the pool still shows every pop-up.
    for (int i = 0; i < ScoreManager::kScorePoolSize + 10; ++i)
        ScoreManager::RaiseScore(10, {}, MatchType::None);
    EXPECT_EQ(Pool::CountSpawned(popups), ScoreManager::kScorePoolSize + 10);
    // 40 bursts of 5 make 200 pop-ups and the last burst adds 60, so the score is 10 * 260 = 2600.
    EXPECT_EQ(ScoreManager::Score(), 10 * (200 + ScoreManager::kScorePoolSize + 10));
}

}  // namespace
}  // namespace board
