/*
 * Builds the ordered list of steps for a map entry and drives it to its end. StartAnimationFlow
 * launches a routine that holds back the star count, waits, then builds and plays the list; a
 * step's report reaches ProcessNext, which starts the following step or ends the flow. A step that
 * reports at once starts its successor from inside its own Process call, so quiet steps nest.
 * Replaced steps are retired rather than destroyed, since their callbacks may still be pending.
 */
#include "map/animations/new_map_animation_controller.h"

#include "board/builder/level_builder.h"
#include "engine/core/game_object.h"
#include "map/animations/booster_unlock_animation.h"
#include "map/animations/chest_animations.h"
#include "map/animations/dialog_animations.h"
#include "map/animations/level_unlocked_animation.h"
#include "map/animations/static_map_star_collect_animation.h"
#include "map/displays/map_chest_display.h"
#include "map/level_button.h"
#include "map/level_star.h"
#include "map/map_manager.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"

#include <algorithm>

namespace map {

void NewMapAnimationController::Awake() {
    for (const engine::Handle<LevelStar>& star : LevelStars) {
        if (LevelStar* found = star.Get(); found != nullptr && found->gameObject().ActiveSelf())
            found->gameObject().SetActive(false);
    }
}

void NewMapAnimationController::OnDestroy() {
    // Lets go of whatever the listener captured, and a late EndFlow finds nothing to call.
    OnAnimationCompleted = {};
}

int NewMapAnimationController::StarsHeldBack(int n, int storedStars) {
    constexpr int kTarget = persistence::ChestHelper::StarChestCollectCount;
    // With n = 3 and 22 stored the result is 3 + 20 - 22 = 1, as the 19 held before were one short
    // of the target. With 18 stored, all 3 are kept back.
    return storedStars > kTarget ? n + kTarget - storedStars : n;
}

MapAnimation::Completion NewMapAnimationController::Completion() {
    return [self = engine::Handle<NewMapAnimationController>(*this)](bool showed) {
        if (NewMapAnimationController* controller = self.Get()) controller->ProcessNext(showed);
    };
}

void NewMapAnimationController::StartAnimationFlow() {
    // Set here as well as in PlayAnimations, so the flow already counts as running during the wait
    // before the list is built.
    _inProgress = true;
    MapManager::EnableTaps(false);
    StartRoutine(Flow());
}

engine::Routine NewMapAnimationController::Flow() {
    // Read once before the wait, so the amount held back and the list built afterwards work from
    // the same number.
    const int n = persistence::ChestHelper::Instance().StarCollectCount;
    const auto stored = static_cast<int>(persistence::InventoryHelper::Instance().GetItemAmount(
        persistence::InventoryItemType::Stars));
    if (StarChestDisplay* display = CurrentStarChestDisplay.Get())
        display->DecreaseStarCount(StarsHeldBack(n, stored));
    co_await engine::WaitSeconds{kStartSeconds};
    PlayAnimations(BuildAnimationList(n));
}

NewMapAnimationController::AnimationList NewMapAnimationController::BuildAnimationList(int n) {
    const engine::Handle<NewMapAnimationController> self(*this);
    const int won = persistence::LevelHelper::Instance().GetHighestLevelUserWon();
    AnimationList list;
    // A first map reached after playing a level takes this branch too, which leaves IsFirstTime as
    // it is.
    if (!MapManager::IsFirstTime || board::LevelBuilder::UserPlayedALevel()) {
        const float delay = n > 0 ? kStarDelaySeconds : 0.0f;
        const engine::GameObject* start = StarCollectStartPosition.Get();
        list.push_back(std::make_unique<StaticMapStarCollectAnimation>(
            self, start != nullptr ? start->transform().Position() : engine::Vec3{}, Completion()));
        list.push_back(std::make_unique<BoosterUnlockAnimation>(self, delay, Completion()));
        // Placed right after the booster step because it acts on that step's report: a booster
        // dialog that showed keeps the rate-us prompt away.
        list.push_back(std::make_unique<RateUsDialogAnimation>(
            self, delay, std::min(MapManager::TOTAL_LEVEL_COUNT, won + 1), Completion()));
        list.push_back(
            std::make_unique<LevelUnlockedAnimation>(self, CurrentLevelButton, Completion()));
        list.push_back(std::make_unique<PlimChestAnimation>(self, CurrentPlimChestDisplay,
                                                            MapTutorialReference, Completion()));
        list.push_back(std::make_unique<MoreLevelsDialogAnimation>(self, won, Completion()));
        return list;
    }
    MapManager::IsFirstTime = false;
    board::LevelBuilder::SetLevelStartType(board::LevelBuilder::LevelStart_Auto);
    list.push_back(std::make_unique<BoosterUnlockAnimation>(self, 0.0f, Completion()));
    list.push_back(std::make_unique<StarChestInitialOpenAnimation>(
        CurrentStarChestDisplay, MapTutorialReference, Completion()));
    list.push_back(std::make_unique<PlimChestAnimation>(self, CurrentPlimChestDisplay,
                                                        MapTutorialReference, Completion()));
    // Follows the chest step, so a chest tutorial that showed passes true and holds these dialogs
    // back.
    list.push_back(std::make_unique<InitialDialogsAnimation>(self, Completion()));
    return list;
}

void NewMapAnimationController::PlayAnimations(AnimationList animations) {
    _inProgress = true;
    MapManager::EnableTaps(false);
    // An earlier list's steps may still run routines or tweens: they stay alive, cut off.
    for (std::unique_ptr<MapAnimation>& old : currentAnimations) {
        // Cut off before the new list goes in; otherwise a late report from an old step would
        // advance the new list.
        old->ClearOnComplete();
        _retiredAnimations.push_back(std::move(old));
    }
    // The old list holds only emptied pointers by now, so this assignment destroys no step.
    currentAnimations = std::move(animations);
    animationIndex = 0;
    if (currentAnimations.empty()) {
        EndFlow();
        return;
    }
    currentAnimations.front()->Process(true);
}

void NewMapAnimationController::ProcessNext(bool status) {
    if (!_inProgress) return;
    ++animationIndex;
    // In a list of six steps, the sixth report brings the index to 6 and ends the flow.
    if (animationIndex >= currentAnimations.size()) {
        EndFlow();
        return;
    }
    // The finished step may still be on the call stack, reporting from its own Process, so it is
    // cut off but not destroyed.
    currentAnimations[animationIndex - 1]->ClearOnComplete();
    currentAnimations[animationIndex]->Process(status);
}

const MapAnimation* NewMapAnimationController::CurrentMapAnimation() const {
    // A flow counts as running before its first list is in, so the index is checked as well as the
    // flag.
    if (!_inProgress || animationIndex >= currentAnimations.size()) return nullptr;
    return currentAnimations[animationIndex].get();
}

void NewMapAnimationController::EndFlow() {
    // Cleared before the listener runs, so a listener that asks whether a flow is in progress
    // hears false.
    _inProgress = false;
    // Left until the steps are done because LevelUnlockedAnimation reads this flag; cleared
    // earlier, the unlock would not play.
    board::LevelBuilder::SetMovedToNextLevel(false);
    MapManager::EnableTaps(true);
    if (OnAnimationCompleted) OnAnimationCompleted();
    if (MapManager* manager = CurrentMapManager.Get()) manager->ShowLevelNotReadyNotice();
}

}  // namespace map
