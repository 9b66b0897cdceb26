/*
 * Builds and runs the dialog shown after a lost level, with the level's goals marked as reached or
 * missed. ShowLostDialog opens it, fills it from the level and reports the loss to the level flow.
 * Neither button acts at once: retry sets a flag and closes, the corner button just closes.
 * OnDialogClosed then weighs the flag against the lives left and goes to the map, the out-of-lives
 * dialog or the pre-level dialog.
 */
#include "dialogs/lost/lost_dialog.h"

#include "ads/ads_control.h"
#include "ads/mrec.h"
#include "board/builder/level_builder.h"
#include "board/core/level.h"
#include "board/upward/board_upward.h"
#include "dialogs/goal_slots.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/shop/out_of_lives_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/scenes/velmora_scene_manager.h"
#include "shell/util/int_extensions.h"

#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using shell::VelmoraSceneManager;

constexpr std::string_view kLevelKey = "Level";
constexpr std::string_view kMessageKey = "LostDialog_Message";
constexpr std::string_view kRetryKey = "LostDialog_Retry";

constexpr engine::Vec3 kMessagePosition{0.0f, 1.35f};
constexpr float kMessageSize = 0.4f;
// The goal row: slot positions are in its own units, which it scales up to fill the card.
constexpr engine::Vec3 kGoalRowPosition{0.0f, 0.05f};
constexpr float kGoalRowScale = 1.5f;
constexpr engine::Vec3 kRetryPosition{0.0f, -1.95f};
constexpr engine::Vec3 kRectangleLoadingPosition{0.0f, -5.6f};
constexpr std::string_view kRectangleLoadingSprite = "sprites/ui/ad_loading.svg";

// Lays out the template with empty goal slots and no title text; PrepareGoals fills in what
// depends on the level. The buttons reach the dialog through a handle that is checked at the
// click.
void BuildLostDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<LostDialog>();
    AddCard(root, dialog);
    // The medium rectangle under the card, a spinner in its place until it comes.
    engine::GameObject& rectangle = engine::CreateGameObject("MREC", &root);
    engine::GameObject& loading = engine::CreateGameObject("Loading", &rectangle);
    loading.transform().SetLocalPosition(kRectangleLoadingPosition);
    (void)AddSprite(loading, kRectangleLoadingSprite, Order::Picture);
    rectangle.AddComponent<ads::MREC>()._loadingObj = loading;
    const engine::Handle<LostDialog> handle(dialog);
    dialog.TitleLabel = AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold,
                                kTitleColor, Order::Text);
    AddText(root, "Message", kMessagePosition, kMessageSize, engine::kFontBold, kMessageColor,
            Order::Text)
        .SetText(engine::Localization::Text(kMessageKey));

    engine::GameObject& row = engine::CreateGameObject("Goals", &root);
    row.transform().SetLocalPosition(kGoalRowPosition);
    row.transform().SetLocalScale(kGoalRowScale);
    for (int i = 0; i < LostDialog::kMaxGoals; ++i) {
        engine::GameObject& slot = engine::CreateGameObject("Goal" + std::to_string(i), &row);
        // The slot, its icon and its status mark share one index across the three arrays, which
        // PrepareGoals relies on.
        dialog.Goals[static_cast<std::size_t>(i)] = slot;
        // The icon sits on the slot object itself, so the scale ShowGoalIcon sets also applies to
        // the status mark hanging under it.
        dialog.GoalIcons[static_cast<std::size_t>(i)] = slot.AddComponent<engine::SpriteRenderer>();
        dialog.GoalIcons[static_cast<std::size_t>(i)]->SetSortingLayerId(UiLayer());
        dialog.GoalIcons[static_cast<std::size_t>(i)]->SetSortingOrder(
            static_cast<int>(Order::Picture));
        engine::GameObject& status = engine::CreateGameObject("Status", &slot);
        // The cross is only a starting picture; PrepareGoals picks the mark and its place for each
        // goal shown.
        dialog.StatusIcons[static_cast<std::size_t>(i)] =
            AddSprite(status, LostDialog::CrossSprite, Order::Text);
    }

    AddLabelledButton(root, dialog, "RetryButton", kGreenButtonSprite, kRetryPosition,
                      engine::Localization::Text(kRetryKey), [handle] {
                          if (LostDialog* owner = handle.Get()) owner->OnRetryClicked();
                      });
    AddCornerCloseButton(root, dialog, [handle] {
        // Closing this way leaves the retry flag false, which is how OnDialogClosed tells the two
        // buttons apart.
        if (LostDialog* owner = handle.Get()) owner->Close();
    });
}

}  // namespace

void LostDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    // A lost level does not move the player on, so the builder's mark for that is cleared as soon
    // as the dialog exists.
    board::LevelBuilder::SetMovedToNextLevel(false);
}

void LostDialog::PlayDialogInAnimation() {
    // The object may have been switched off before its turn to show, and is switched on before the
    // base class animates it.
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    SimpleDialog::PlayDialogInAnimation();
    shell::AudioManager::PlayStinger(shell::Stingers::StingerLevelFailed, false);
}

void LostDialog::PrepareGoals(board::Level& level, bool /*quit*/) {
    // Only the number is kept, not the level, since OnDialogClosed needs nothing else to offer the
    // same level again.
    _levelNo = level.LevelNo;
    if (TitleLabel) {
        TitleLabel->SetText(engine::Localization::Text(kLevelKey) + " " +
                            shell::IntExtensions::FormatInt(level.LevelNo));
    }
    LayOutGoalSlots(
        Goals, level.Goals, kSlotSpacing, [this](std::size_t slot, const board::Goal& goal) {
            if (engine::SpriteRenderer* icon = GoalIcons[slot].Get()) ShowGoalIcon(*icon, goal);
            if (engine::SpriteRenderer* status = StatusIcons[slot].Get()) {
                // The count is what is still to be collected: 0 gets the check, 3 left gets the
                // cross.
                const bool reached = goal.Count() < 1;
                status->SetSprite(engine::LoadSprite(reached ? CheckSprite : CrossSprite));
                // Check and cross each have their own offset, so the place changes together with
                // the picture.
                status->transform().SetLocalPosition(reached ? checkPos : crossPos);
            }
        });
}

void LostDialog::OnRetryClicked() {
    // Set before Close, because the closing step reads it to choose the road.
    retry = true;
    Close();
}

void LostDialog::OnDialogClosed() {
    // Lives are read at closing time, not when the dialog opened, so a life gained or lost in
    // between counts.
    const bool hasLife = persistence::LifeStatusHelper::Instance().CurrentLifeData().LivesCount > 0;
    switch (RoadAfterLost(retry, hasLife)) {
        case LostRoad::Map:
            VelmoraSceneManager::Load(VelmoraSceneManager::MapRoad());
            break;
        // The level number is copied into the callback, which may run after this dialog is gone.
        case LostRoad::OutOfLives:
            // Bought lives or not, the pre-level dialog follows; it asks for a life again.
            ShowOutOfLives(/*fromGameplay=*/true, [levelNo = _levelNo] {
                (void)ShowPrelevelDialog(levelNo, /*afterActiveIsClosed=*/true);
            });
            break;
        case LostRoad::PreLevel:
            (void)ShowPrelevelDialog(_levelNo);
            break;
    }
    // Comes after the road is chosen and applies to all of them; the highest level won decides
    // whether an ad is due. Without an ads control the step is skipped.
    if (ShowsInterstitialAfterLoss(persistence::LevelHelper::Instance().GetHighestLevelUserWon())) {
        if (ads::AdsControl* ads = ads::AdsControl::Instance()) ads->ShowSkipableAds();
    }
    // The loss is counted when the dialog closes, once per close and whichever road was taken.
    persistence::AchievementUtils::RecordAchieveFinish(
        persistence::AchievementType::Type_Lose_Count, 1);
}

const engine::Prefab& LostDialogTemplate() {
    // One template, made at the first request and reused.
    static const engine::Prefab kTemplate("LostDialog", BuildLostDialog);
    return kTemplate;
}

namespace {
// Initialised for its side effect: it enters the template under the dialog's name, by which
// ShowLostDialog asks for it.
[[maybe_unused]] const bool kRow =
    shell::DialogLibrary::Register(shell::DialogName::LostDialog, {.single = LostDialogTemplate});
}  // namespace

void ShowLostDialog(board::Level& level) {
    // Filled at once: a dialog queued behind another is not handed to a before-play-in step.
    if (auto* dialog = shell::DialogManager::Instance().ShowDialog<LostDialog>(
            shell::DialogName::LostDialog, {.showAfterActiveIsClosed = true}))
        dialog->PrepareGoals(level, false);
    // Outside the check above, so the level flow hears of the loss even when no dialog was
    // returned.
    board::BoardUpward::LevelFlow().LevelEnded(false);
}

}  // namespace dialogs
