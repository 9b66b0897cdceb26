#pragma once
#include "board/kinds/item_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace dialogs {

// One booster toggle of the pre-level dialog. A chosen one hides its count and shows the check.
class PrelevelDialogBooster final : public engine::Component {
public:
    static constexpr std::string_view ButtonDefault = "sprites/ui/booster_toggle.svg";
    static constexpr std::string_view ButtonSelected = "sprites/ui/booster_toggle_on.svg";

    void Init(persistence::InventoryItemType boosterType, bool isLocked);
    // A tap: toggles an owned booster, or opens the booster purchase for one the player has
    // none of.
    void SwitchBoosterStatus();
    [[nodiscard]] bool IsSelected() const;
    [[nodiscard]] persistence::InventoryItemType Type() const { return type; }
    [[nodiscard]] int Count() const { return count; }
    [[nodiscard]] bool Locked() const { return locked; }

    engine::Handle<engine::BoxCollider2D> Collider;
    engine::Handle<engine::SpriteRenderer> ButtonBack;
    engine::Handle<engine::GameObject> CheckBox;
    engine::Handle<engine::TextLabel> CountText;
    engine::Handle<engine::SpriteRenderer> Icon;
    engine::Handle<engine::SpriteRenderer> Lock;

private:
    void Select(bool selected);
    void ShowCount();
    void AfterPurchase();

    persistence::InventoryItemType type = persistence::InventoryItemType::Rocket;
    int count = 0;
    bool locked = true;
};

// Before a level: its title and goals, the three pre-level boosters to take along, and two ways
// to play (with the chosen boosters, or with one random booster for a video). Playing needs a
// life; without one the out-of-lives road shows over the dialog. Closing without play leads to
// the map.
class PrelevelDialog final : public shell::SimpleDialog {
public:
    static constexpr std::string_view kTutorialPrelevelKey = "TutorialPrelevel";
    static constexpr int kMaxGoals = 4;
    static constexpr float kGoalSpacing = 1.3f;
    static constexpr std::array<persistence::InventoryItemType, 3> boosterTypes{
        persistence::InventoryItemType::Rocket, persistence::InventoryItemType::Bomb,
        persistence::InventoryItemType::DiscoBall};

    enum class PlayRequest { None, Selected, FreeBooster };

    // The level of the open dialog (filled, not yet closed); -1 when none is open.
    [[nodiscard]] static int ChosenLevel();
    // The items the next level start places on its board (the level builder takes and clears
    // them).
    [[nodiscard]] static std::vector<board::ItemType>& LatestSelectedItems();
    static void ResetStatics();

    void DialogCreated() override;
    void PlayDialogInAnimation() override;
    void PlayedIn() override;
    void OnDialogClosed() override;

    // Fills the dialog for `levelNo`; `onComplete` runs once it has closed.
    void SetContent(int levelNo, bool retry, std::function<void()> onComplete);
    void OnPlayClick();
    void OnFreeBoostPlayClick();

    engine::Handle<engine::TextLabel> TitleLabel;
    std::array<engine::Handle<PrelevelDialogBooster>, 3> Boosters;
    std::array<engine::Handle<engine::GameObject>, kMaxGoals> Goals;
    std::array<engine::Handle<engine::SpriteRenderer>, kMaxGoals> GoalIcons;
    std::array<engine::Handle<engine::TextLabel>, kMaxGoals> GoalCounts;
    // The first-boosters gift comes with a pre-level tutorial; a template without one never
    // grants it.
    bool HasTutorialTemplate = true;

    [[nodiscard]] int LevelNo() const { return levelNo; }
    [[nodiscard]] bool ShouldDisplayTutorial() const { return shouldDisplayTutorial; }
    [[nodiscard]] PlayRequest Requested() const { return playRequested; }

private:
    void ShowGoals();
    void GrantFirstBoostersIfDue();
    [[nodiscard]] bool HasLife() const;
    [[nodiscard]] std::vector<board::ItemType> ChosenItems() const;

    int levelNo = 0;
    std::function<void()> onComplete;
    bool shouldDisplayTutorial = false;
    PlayRequest playRequested = PlayRequest::None;
    // The level builder takes them through the board's level flow (app/).
    static inline std::vector<board::ItemType> _latestSelectedItems;
};

[[nodiscard]] const engine::Prefab& PrelevelDialogTemplate();

// Shows the pre-level dialog for `levelNo`, filled: at once, or after the open dialog has closed.
// None when no dialog could be shown.
PrelevelDialog* ShowPrelevelDialog(int levelNo, bool afterActiveIsClosed = false,
                                   std::function<void()> onComplete = {});

}  // namespace dialogs
