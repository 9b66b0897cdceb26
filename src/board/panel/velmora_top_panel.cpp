#include "board/panel/velmora_top_panel.h"

#include "board/builder/level_builder.h"
#include "board/level/goal.h"
#include "board/level/level.h"
#include "board/level/level_hooks.h"
#include "board/panel/top_panel_goal_ui.h"
#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "shell/util/int_extensions.h"

namespace board {

void VelmoraTopPanel::OnDestroy() {
    LeaveInstance();
}

void VelmoraTopPanel::SceneReloadedSetups() {
    GoalTypes.fill(ItemType::None);
    const LevelBuilder* builder = CurrentlLevelBuilder.Get();
    _currentLevel = builder != nullptr ? builder->CurrentLevel() : nullptr;
    if (_currentLevel == nullptr) return;
    PlaceGoals(_currentLevel->Goals);
    SetMovesText(shell::IntExtensions::FormatInt(_currentLevel->MovesLeft()));
}

void VelmoraTopPanel::PlaceGoals(std::span<const Goal> goals) {
    if (goals.size() > static_cast<std::size_t>(kGoalSlotCount)) {
        engine::LogWarning("VelmoraTopPanel: ", goals.size(), " goals; the panel shows the first ",
                           kGoalSlotCount);
    }
    const GoalSlotLayout layout = PlaceGoalSlots(static_cast<int>(goals.size()));
    for (int i = 0; i < kGoalSlotCount; ++i) {
        TopPanelGoalUI* slot = GoalSlot(i);
        const auto index = static_cast<std::size_t>(i);
        GoalTypes[index] = i < layout.count ? goals[index].Type() : ItemType::None;
        if (slot == nullptr) continue;
        if (i >= layout.count) {
            slot->gameObject().SetActive(false);
            continue;
        }
        slot->Init(goals[index], layout.count == kGoalSlotCount);
        engine::Transform& place = slot->transform();
        const engine::Vec3 local = place.LocalPosition();
        place.SetLocalPosition({layout.x[index], local.y, local.z});
        place.SetLocalScale(layout.scale);
    }
}

void VelmoraTopPanel::SetMovesText(const std::string& text) {
    if (engine::TextLabel* moves = MovesLeftText.Get()) moves->SetText(text);
}

int VelmoraTopPanel::FindGoalIndex(ItemType type) const {
    for (int i = 0; i < kGoalSlotCount; ++i) {
        if (GoalTypes[static_cast<std::size_t>(i)] == type) return i;
    }
    return 0;
}

TopPanelGoalUI* VelmoraTopPanel::GoalSlot(int slot) const {
    if (slot < 0 || slot >= kGoalSlotCount) return nullptr;
    return GoalUIList[static_cast<std::size_t>(slot)].Get();
}

void VelmoraTopPanel::UpdateGoalCount(int slot, int count) {
    if (TopPanelGoalUI* ui = GoalSlot(slot)) ui->UpdateGoalCount(count);
}

int VelmoraTopPanel::GetActiveCollectAnimationsCount(int slot) const {
    const TopPanelGoalUI* ui = GoalSlot(slot);
    return ui != nullptr ? ui->GetActiveCollectAnimationsCount() : 0;
}

void VelmoraTopPanel::IncreaseActiveCollectAnimationtCount(int slot) {
    if (TopPanelGoalUI* ui = GoalSlot(slot)) ui->IncreaseActiveCollectAnimationtCount();
}

void VelmoraTopPanel::PlayGoalCollectHit(int slot) {
    if (TopPanelGoalUI* ui = GoalSlot(slot)) ui->PlayGoalCollectHit();
}

void ConnectTopPanel(VelmoraTopPanel& panel) {
    panel.BecomeInstance();
    LevelHooks& hooks = LevelHooks::Instance();
    const engine::Handle<VelmoraTopPanel> handle(panel);
    hooks.ShowMovesText = [handle](const std::string& text) {
        if (VelmoraTopPanel* live = handle.Get()) live->SetMovesText(text);
    };
    hooks.ShowGoalCount = [handle](int slot, int count) {
        if (VelmoraTopPanel* live = handle.Get()) live->UpdateGoalCount(slot, count);
    };
    hooks.IncreaseGoalInFlight = [handle](int slot) {
        if (VelmoraTopPanel* live = handle.Get()) live->IncreaseActiveCollectAnimationtCount(slot);
    };
    hooks.PlayGoalHit = [handle](int slot) {
        if (VelmoraTopPanel* live = handle.Get()) live->PlayGoalCollectHit(slot);
    };
    hooks.LevelBuilt.push_back([handle](LevelBuilder& builder) {
        VelmoraTopPanel* live = handle.Get();
        if (live == nullptr) return;
        live->CurrentlLevelBuilder = builder;
        live->SceneReloadedSetups();
    });
}

}  // namespace board
