/*
 * Decides from a fixed table whether the level now ahead of the player brings a booster, adds it
 * to the inventory and announces it with a dialog. The grant happens as soon as the step starts
 * and the delay holds back only the dialog, so a map that closes in between still leaves the
 * boosters with the player. A completed once-key keeps a later map entry from granting the same
 * booster again. With nothing granted the step reports false straight away.
 */
#include "map/animations/booster_unlock_animation.h"

#include "map/animations/flow_dialogs.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/map_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/once_data_helper.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_library.h"

#include <algorithm>
#include <array>

namespace map {
namespace {

using persistence::InventoryItemType;
using Unlock = BoosterUnlockAnimation::Unlock;

constexpr std::array<Unlock, 4> kUnlocks{{
    {10, InventoryItemType::Hammer, "HammerUnlocked"},
    {13, InventoryItemType::BoxingGlove, "BoxingGloveUnlocked"},
    {17, InventoryItemType::Anvil, "AnvilUnlocked"},
    {20, InventoryItemType::Dice, "ShuffleUnlocked"},
}};

}  // namespace

std::optional<Unlock> BoosterUnlockAnimation::UnlockAt(int levelNo) {
    const auto* found = std::find_if(kUnlocks.begin(), kUnlocks.end(),
                                     [levelNo](const Unlock& u) { return u.levelNo == levelNo; });
    if (found == kUnlocks.end()) return std::nullopt;
    return *found;
}

std::optional<InventoryItemType> BoosterUnlockAnimation::GrantFor(int highestWon) {
    // The booster belongs to the level about to be played: with 9 as the highest won, level 10 is
    // looked up and the hammer found. The cap keeps the lookup on the last level once all are won.
    const std::optional<Unlock> unlock =
        UnlockAt(std::min(MapManager::TOTAL_LEVEL_COUNT, highestWon + 1));
    if (!unlock) return std::nullopt;
    persistence::OnceDataHelper& once = persistence::OnceDataHelper::Instance();
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    // Owning one is enough to block the grant, and the key then stays uncompleted.
    if (once.IsCompleted(unlock->onceKey) || inventory.GetItemAmount(unlock->booster) >= 1)
        return std::nullopt;
    (void)inventory.AddItemAmount(unlock->booster, kGrantedCount);
    (void)once.CompleteKey(unlock->onceKey);
    return unlock->booster;
}

void BoosterUnlockAnimation::Process(bool /*status*/) {
    const std::optional<InventoryItemType> granted =
        GrantFor(persistence::LevelHelper::Instance().GetHighestLevelUserWon());
    NewMapAnimationController* controller = _controller.Get();
    if (!granted || controller == nullptr) {
        Report(false);
        return;
    }
    const InventoryItemType booster = *granted;
    RunAfter(*controller, _delay, [this, booster] {
        NewMapAnimationController* host = _controller.Get();
        if (host == nullptr) return;
        ShowStepDialog(
            *host, shell::DialogName::BoosterUnlockedDialog, FlowDialogTiming::AfterCurrent,
            [this](bool showed) { Report(showed); },
            [booster](shell::Dialog& dialog) {
                // The dialog is reached through the interface because its class lives above the
                // map; one that does not implement it shows without a booster set.
                if (auto* content = dynamic_cast<BoosterUnlockContent*>(&dialog))
                    content->SetBooster(booster);
            });
    });
}

}  // namespace map
