#pragma once
#include "board/core/tap_gates.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"
#include "tutorials/sorting_lifts.h"
#include "tutorials/tutorial_art.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace board {
class Cell;
class Grid;
class LevelBuilder;
}  // namespace board

namespace tutorials {

class TutorialAnimationEvents;
class TutorialBase;

// Hosts one in-level tutorial under the board's cell container: the dim, the cell markers, the
// hand, the arrows, the text panel with Continue, the goal frame and the booster-button
// highlight. While it lives it gates every board and booster tap (only what the tutorial's
// cells admit gets through), and the touch router answers only dialog buttons.
class TutorialManager final : public board::TapTutorialGate,
                              public engine::LiveInstance<TutorialManager> {
public:
    static constexpr std::string_view kDialogsLayer = "Dialogs";
    // Orders on the "Dialogs" layer: the dim under everything a tutorial lifts (items at their
    // own order + kLiftOrder), the markers just above the dim, the panel and hand on top.
    static constexpr int kDimOrder = -1000;
    static constexpr int kMarkerOrder = -900;
    static constexpr int kLiftOrder = 1020;
    static constexpr int kPanelOrder = 3000;
    static constexpr float kDimAlpha = 160.0f / 255.0f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kPopInSeconds = 0.4f;
    static constexpr float kPanelStartScale = 0.5f;
    static constexpr float kPanelScale = 0.85f;
    static constexpr float kFingerStartScale = 0.1f;

    // --- statics
    [[nodiscard]] static bool TutorialActive() { return _tutorialActive; }
    // False while the hammer tutorial shows the booster bar its own way.
    [[nodiscard]] static bool ShowBoosterPanel();
    static void SetShowBoosterPanel(bool show);
    // A developer switch nothing in the game sets: every level's tutorial shows, once-keys are
    // ignored and boosters unlock by the level played.
    [[nodiscard]] static bool ForceShowTutorials();
    static void SetForceShowTutorials(bool force);
    // The level's tutorial, made fresh; none for a level without one or one not due.
    [[nodiscard]] static std::unique_ptr<TutorialBase> GetTutorialForLevel(int level);
    [[nodiscard]] static bool IsNotCompleted(std::string_view onceKey);
    // Every static back to program start (tests).
    static void ResetStatics();

    TutorialManager();
    ~TutorialManager() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The builder's call, in the frame the manager was made; with no tutorial it goes at once.
    void Init(board::LevelBuilder& builder, std::unique_ptr<TutorialBase> tutorial);

    // --- tap side
    [[nodiscard]] bool CanClick(board::Cell* cell) override;
    void Next(board::Cell* cell, bool forced) override;
    [[nodiscard]] std::optional<engine::Vec3> ContinuePosition() const override;
    void ContinueClicked();
    void BackgroundClicked();

    // --- presentation
    engine::Tween BackgroundFadeIn();
    // From now on a tap beside the board goes on as Continue does.
    void EnableBackgroundCollider();
    void HideBackground();
    void ShowHighlighCells();
    void ClearCellHighlights();
    // The panel at board point (x, y) in cell units.
    void ShowDialog(const std::string& text, float x, float y, bool showButton, float fontSize);
    // The panel at the bottom of the view, `yOffset` above it.
    void ShowDialog(const std::string& text, float yOffset, bool showButton);
    void HideDialog();
    // Moves the panel to a world point, kept whole on screen.
    void PlacePanel(engine::Vec3 world);
    engine::Tween AnimateDialog();
    [[nodiscard]] engine::Vec3 GetGlobalCellPosition(float x, float y) const;
    void ShowFingerAnimation(engine::Vec3 from, engine::Vec3 to);
    void HideFingerAnimation();
    void RotateArrow(float degrees);
    void ShowArrow(bool show);
    // Stops the arrow's bobbing and puts it back under the manager.
    void ResetArrow();
    void ShowGoalHighlights();
    void HideGoalHighlights();
    // False when the booster bar or the button is missing (nothing changed then).
    bool ShowBoosterHighlight(int boosterId);
    void HideBoosterHighlight(int boosterId);
    void BoosterButtonToFront(int boosterId);
    void BoosterButtonToBack(int boosterId);
    void UnlockBoosterButtons();
    // The booster button's object; none without a booster bar.
    [[nodiscard]] engine::GameObject* BoosterButton(int boosterId) const;
    // Ends the tutorial: the gates, the statics and everything lifted go back.
    void RemoveSelf();

    // Lifts an item, a bubble or a renderer tree above the dim until the manager goes (or
    // RestoreLifts).
    [[nodiscard]] SortingLifts& Lifts() { return _lifts; }
    [[nodiscard]] int DialogLayerId() const { return _dialogLayerId; }
    [[nodiscard]] int UiLayerId() const { return _uiLayerId; }
    [[nodiscard]] board::Grid* CurrentGrid() const;
    [[nodiscard]] TutorialBase* CurrentTutorial() const { return _currentTutorial.get(); }
    [[nodiscard]] std::size_t MarkerCount() const { return _cellHighlightList.size(); }
    [[nodiscard]] bool HasGoalHighlight() const { return _goalHighlight.IsAlive(); }
    [[nodiscard]] bool IsDialogShown() const;
    [[nodiscard]] bool IsDimmed() const;
    [[nodiscard]] bool IsFingerShown() const;
    [[nodiscard]] bool IsArrowShown() const;
    [[nodiscard]] std::string DialogText() const;

    // The scene's objects (built in Awake).
    engine::Handle<engine::GameObject> DialogPanel;
    engine::Handle<engine::GameObject> ButtonPanel;
    engine::Handle<engine::TextLabel> TutorialText;
    engine::Handle<engine::SpriteRenderer> BottomFillSpriteRenderer;
    engine::Handle<engine::SpriteRenderer> BackImage;
    engine::Handle<engine::SpriteRenderer> Arrow;
    engine::Handle<engine::SpriteRenderer> ArrowShadow;
    engine::Handle<engine::GameObject> FingerAnimationContainer;
    engine::Handle<TutorialAnimationEvents> FingerAnimator;  // the hand's tap
    engine::Handle<engine::BoxCollider2D> BackgroundCollider;
    engine::Handle<engine::SpriteRenderer> TutorialBearCircle;
    // What is made on each marked cell and over the goal panel (under `parent`, on the layer at
    // the order).
    using PartTemplate = engine::GameObject& (*)(engine::GameObject& parent, int layerId,
                                                 int order);
    PartTemplate TutorialCellDisplayerTemplate = MakeCellMarker;
    PartTemplate TutorialGoalDisplayerTemplate = MakeGoalFrame;

private:
    void BuildParts();
    void SetPanelText(const std::string& text, bool showButton);
    [[nodiscard]] engine::GameObject* ArrowRoot() const;

    static bool _tutorialActive;

    engine::Handle<board::LevelBuilder> _levelBuilder;
    std::unique_ptr<TutorialBase> _currentTutorial;
    engine::Handle<engine::GameObject> _goalHighlight;
    std::vector<engine::Handle<engine::GameObject>> _cellHighlightList;
    // Markers by cell x and y; boards are at most 9 by 9 (the level loader refuses more).
    std::array<std::array<engine::Handle<engine::GameObject>, 9>, 9> _cellMatrix;
    std::vector<engine::Handle<board::Cell>> _tutorialCells;
    SortingLifts _lifts;        // items in marked cells, the special items of the scripts
    SortingLifts _markerLifts;  // the items under the markers
    SortingLifts _goalLifts;
    SortingLifts _boosterLifts;
    std::optional<int> _highlightedBooster;  // the button a click on which goes on
    int _dialogLayerId = 0;
    int _uiLayerId = 0;
    bool _removed = false;
};

}  // namespace tutorials
