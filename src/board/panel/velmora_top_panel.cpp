/*
 * Fills the panel from a level and forwards the board's later updates to it. ConnectTopPanel
 * registers the panel and installs a BoardHud whose calls end in the panel's own methods, while
 * SceneReloadedSetups loads the goals and the moves text. The slot index ties it together: goal i
 * of the level, GoalTypes[i] and GoalUIList[i] belong to one another. Updates for a part that is
 * not set are dropped.
 */
#include "board/panel/velmora_top_panel.h"

#include "board/core/goal.h"
#include "board/core/level.h"
#include "board/panel/top_panel_goal_ui.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_component.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "shell/util/int_extensions.h"

namespace board {

void VelmoraTopPanel::OnDestroy() {
    LeaveInstance();
}

void VelmoraTopPanel::SceneReloadedSetups(Level* level) {
    // Cleared before the null check, so no type of the previous level stays behind when there is
    // no new one.
    GoalTypes.fill(ItemType::None);
    _currentLevel = level;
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
    // Runs over every slot, not just the used ones, because a panel set up again must also turn
    // off slots the last level needed. With a layout count of 2, slots 0 and 1 take goals[0] and
    // goals[1], while the rest get ItemType::None and are deactivated. The layout's count must not
    // exceed goals.size(), as it alone guards goals[index].
    for (int i = 0; i < kGoalSlotCount; ++i) {
        TopPanelGoalUI* slot = GoalSlot(i);
        const auto index = static_cast<std::size_t>(i);
        // Recorded before the slot check, so FindGoalIndex knows the type even if the slot's UI is
        // not set.
        GoalTypes[index] = i < layout.count ? goals[index].Type() : ItemType::None;
        if (slot == nullptr) continue;
        if (i >= layout.count) {
            slot->gameObject().SetActive(false);
            continue;
        }
        slot->Init(goals[index], layout.count == kGoalSlotCount);
        engine::Transform& place = slot->transform();
        // The layout decides only x and the scale; y and z stay as the scene placed them.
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

// Null means either an index out of range or a slot that is not set; the callers here treat both
// as nothing to do.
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

namespace {

// Walks the whole subtree with the same order at every depth. Text is tested first so that a label
// that is also a RenderComponent still lands one above the graphics: order 11 puts sprites at 11
// and texts at 12.
void SortRenderers(engine::GameObject& object, int layer, int order) {
    for (const auto& component : object.Components()) {
        if (auto* text = dynamic_cast<engine::TextLabel*>(component.get())) {
            text->SetSortingLayerId(layer);
            text->SetSortingOrder(order + 1);
        } else if (auto* renderer = dynamic_cast<engine::RenderComponent*>(component.get())) {
            renderer->SetSortingLayerId(layer);
            renderer->SetSortingOrder(order);
        }
    }
    for (const auto& child : object.Children())
        SortRenderers(*child, layer, order);
}

}  // namespace

void VelmoraTopPanel::ChangeGoalLabelSorting(bool duringTutorial) {
    engine::GameObject* container = GoalLabelContainer.Get();
    if (container == nullptr) return;
    engine::SortingLayers& layers = engine::SortingLayers::Instance();
    const int layer = duringTutorial ? layers.Register(kTutorialLayer)
                                     : layers.NameToId(engine::SortingLayers::kUi);
    SortRenderers(*container, layer, duringTutorial ? kTutorialLabelOrder : kLabelOrder);
    engine::Vec3 local = container->transform().LocalPosition();
    // Absolute values rather than an offset, so repeated calls with the same flag don't push the
    // container further.
    local.z = duringTutorial ? -1.0f : 0.0f;
    container->transform().SetLocalPosition(local);
}

void VelmoraTopPanel::PlayGoalCollectHit(int slot) {
    if (TopPanelGoalUI* ui = GoalSlot(slot)) ui->PlayGoalCollectHit();
}

namespace {

// The top panel as the board's heads-up display; quiet once the panel has gone.
class TopPanelHud final : public BoardHud {
public:
    explicit TopPanelHud(VelmoraTopPanel& panel) : _panel(panel) {}

    void ShowMovesText(const std::string& text) override {
        if (VelmoraTopPanel* live = _panel.Get()) live->SetMovesText(text);
    }
    void ShowGoalCount(int slot, int count) override {
        if (VelmoraTopPanel* live = _panel.Get()) live->UpdateGoalCount(slot, count);
    }
    void IncreaseGoalInFlight(int slot) override {
        if (VelmoraTopPanel* live = _panel.Get()) live->IncreaseActiveCollectAnimationtCount(slot);
    }
    void PlayGoalHit(int slot) override {
        if (VelmoraTopPanel* live = _panel.Get()) live->PlayGoalCollectHit(slot);
    }

private:
    // A handle, because BoardUpward holds this object and OnDestroy does not uninstall it; each
    // call therefore looks the panel up again.
    engine::Handle<VelmoraTopPanel> _panel;
};

}  // namespace

void ConnectTopPanel(VelmoraTopPanel& panel) {
    panel.BecomeInstance();
    BoardUpward::Install<BoardHud>(std::make_unique<TopPanelHud>(panel));
}

}  // namespace board
