#pragma once
#include "board/kinds/item_type.h"
#include "board/panel/goal_slot_layout.h"
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace board {

class Goal;
class Level;
class LevelBuilder;
class ScoreBar;
class TopPanelGoalUI;

// The gameplay screen's top panel: the moves left, up to four goal slots and the score's star
// bar. The scene sets its parts; it is set up again at every level start. Slot indexes follow
// the level's goal list.
class VelmoraTopPanel final : public engine::Component,
                              public engine::LiveInstance<VelmoraTopPanel> {
public:
    void OnDestroy() override;

    // At level start: goal types, slots and the moves text for the builder's level.
    // At each level start, with the builder's level (none: nothing to show).
    void SceneReloadedSetups(Level* level);
    // Shows the first four goals (a level has at most four; more are logged at load).
    void PlaceGoals(std::span<const Goal> goals);
    void SetMovesText(const std::string& text);

    // The first slot of the type; 0 when no slot has it.
    [[nodiscard]] int FindGoalIndex(ItemType type) const;
    void UpdateGoalCount(int slot, int count);
    [[nodiscard]] int GetActiveCollectAnimationsCount(int slot) const;
    void IncreaseActiveCollectAnimationtCount(int slot);
    void PlayGoalCollectHit(int slot);
    [[nodiscard]] TopPanelGoalUI* GoalSlot(int slot) const;
    void SwitchTimeScalerVisibility() {}
    // While a tutorial shows, the goal labels rise over its dimming (layer "Dialogs", order
    // 1000, texts 1001, the container a unit nearer); afterwards back to "UI" 11, texts 12.
    void ChangeGoalLabelSorting(bool duringTutorial);

    static constexpr std::string_view kTutorialLayer = "Dialogs";
    static constexpr int kTutorialLabelOrder = 1000;
    static constexpr int kLabelOrder = 11;

    // Set on the scene.
    engine::Handle<LevelBuilder> CurrentlLevelBuilder;
    engine::Handle<engine::GameObject> TimeScaler;
    std::array<engine::Handle<TopPanelGoalUI>, kGoalSlotCount> GoalUIList;
    engine::Handle<engine::TextLabel> MovesLeftText;
    engine::Handle<ScoreBar> StarBar;
    engine::Handle<engine::GameObject> GoalPanelReference;
    engine::Handle<engine::GameObject> GoalLabelContainer;

    // The type of each used slot; None for the others.
    std::array<ItemType, kGoalSlotCount> GoalTypes{};

private:
    friend void ConnectTopPanel(VelmoraTopPanel& panel);
    Level* _currentLevel = nullptr;  // owned by the builder; set again at every level start
};

// Makes `panel` the scene's top panel and the board's heads-up display.
void ConnectTopPanel(VelmoraTopPanel& panel);

}  // namespace board
