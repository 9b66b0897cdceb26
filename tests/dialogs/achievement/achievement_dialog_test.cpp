/*
 * Drives the achievement dialog through the map scene and checks what a claim does to the player's
 * stored coins, earned-coin progress and claimed tiers. Each test first fills the stage-pass track
 * to its target, then opens the map and reaches the dialog through the trophy button. The claim
 * itself shows its result in a message dialog that follows, so the tests step frames before they
 * read that title. Progress and coins live in shared singletons and statics, which is why amounts
 * are compared with a value read just before the claim.
 */
#include "dialogs/achievement/achievement_dialog.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "fixtures/dialogs/map_header_scene.h"
#include "map/scene/map_scene.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/inventory_helper.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dialogs {
namespace {

using persistence::AchievementType;
using persistence::AchievementUtils;

std::int64_t Coins() {
    return persistence::InventoryHelper::Instance().GetItemAmount(
        persistence::InventoryItemType::Coins);
}

// Records just the gap between progress and target, so the track lands on its target: with a
// target of 10 and 4 already recorded, it adds 6.
void MakeReady(AchievementType type) {
    const int missing = AchievementUtils::GetCurrentAchieveTarget(type) -
                        AchievementUtils::GetCurAchieveFinish(type);
    AchievementUtils::RecordAchieveFinish(type, missing);
}

// The map scene, whose trophy button opens the dialog.
class AchievementFromMap : public test::MapHeaderScene {
protected:
    void Open() { OpenMap(); }
    AchievementDialog* OpenDialog() { return TapAndGet<AchievementDialog>("AchievementButton"); }
};

TEST_F(AchievementFromMap, TheTrophyOpensTheSixTracksAndAReadyStagePassPays20Coins) {
    MakeReady(AchievementType::Type_Stage_Pass);
    Open();
    AchievementDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const int row = static_cast<int>(AchievementType::Type_Stage_Pass);
    // Read before the claim, while the target still belongs to the tier being claimed. Progress
    // equals it after MakeReady, so the same number stands on both sides of the slash.
    const std::string target =
        std::to_string(AchievementUtils::GetCurrentAchieveTarget(AchievementType::Type_Stage_Pass));
    EXPECT_EQ(dialog->DescribeText[row]->Text(), "Pass Stage " + target + "/" + target);
    EXPECT_EQ(dialog->CoinsText[row]->Text(), "20");
    // The reward counts as earned coins too, so one claim moves a second track: its progress must
    // rise by the same 20 as the balance.
    const int earnedBefore = AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Earn_Coin);
    const std::int64_t coinsBefore = Coins();

    Tap(dialog->buttonSpriteRenderers[row]->transform().Position(), 90);
    EXPECT_EQ(MessageTitle(), "Congratulations");
    EXPECT_EQ(Coins(), coinsBefore + 20);
    EXPECT_EQ(AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Earn_Coin),
              earnedBefore + 20);
    EXPECT_EQ(AchievementUtils::GetClaimedTiers(AchievementType::Type_Stage_Pass), 1);
}

TEST_F(AchievementFromMap, OneClaimPerOpeningAndATrackNotReadyOnlyEncourages) {
    MakeReady(AchievementType::Type_Stage_Pass);
    Open();
    AchievementDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const std::int64_t coinsBefore = Coins();
    // The first call picks a track that is not ready and uses up the opening's single claim. The
    // second names a ready track but must be ignored, so ClaimType stays on the first and no tier
    // is claimed on either.
    dialog->ClaimClicked(static_cast<int>(AchievementType::Type_Video_Count));
    dialog->ClaimClicked(static_cast<int>(AchievementType::Type_Stage_Pass));
    EXPECT_EQ(dialog->ClaimType(), AchievementType::Type_Video_Count);
    _engine->StepFrames(90, kFrame);
    EXPECT_EQ(MessageTitle(), "Tips");
    EXPECT_EQ(Coins(), coinsBefore);
    EXPECT_EQ(AchievementUtils::GetClaimedTiers(AchievementType::Type_Stage_Pass), 0);
    EXPECT_EQ(AchievementUtils::GetClaimedTiers(AchievementType::Type_Video_Count), 0);
}

TEST_F(AchievementFromMap, ClosingWithoutAClaimGrantsNothing) {
    MakeReady(AchievementType::Type_Stage_Pass);
    Open();
    AchievementDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const std::int64_t coinsBefore = Coins();
    // A track is ready here, so a reward could be paid; leaving without a claim must neither pay
    // it nor bring up a message dialog.
    dialog->Close();
    _engine->StepFrames(90, kFrame);
    EXPECT_EQ(shell::DialogManager::Instance().GetActiveDialog(), nullptr);
    EXPECT_EQ(Coins(), coinsBefore);
}

}  // namespace
}  // namespace dialogs
