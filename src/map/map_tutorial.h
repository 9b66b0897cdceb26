#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace map {

// The map's tutorial overlay: a dim over the map, an arrow that swings at what it points to,
// and an optional message panel. A tap anywhere on it removes it; it removes itself once.
// The static predicates decide the map's chest tutorials.
class MapTutorial final : public engine::Component {
public:
    static constexpr std::string_view KeyStarGiftBoxStartTutorial = "TutorialStarGiftBoxStart";
    static constexpr std::string_view KeyStarGiftBoxOpenTutorial = "TutorialStarGiftBoxOpen";
    static constexpr float kDimAlpha = 0.8f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kSwingSeconds = 0.5f;
    // The arrow swings this many times out and back, then rests where it points, so a map left
    // waiting for the tap lets the frame loop sleep.
    static constexpr int kArrowCycles = 3;
    // It moves in this many steps a second while it swings, not every frame.
    static constexpr float kArrowStepsPerSecond = 10.0f;
    static constexpr float kReferenceWidth = 10.24f;
    // Over the map's header, under a display lifted in front of it and under the dialogs.
    static constexpr int kDimSortingOrder = 400;
    static constexpr int kArrowSortingOrder = 420;

    // The first level chest is due and none was ever claimed.
    [[nodiscard]] static bool ShouldDisplayPlimGiftBoxOpenTutorial();
    // Stores its own key as soon as stars other than those still to fly are held.
    [[nodiscard]] static bool ShouldDisplayStarGiftBoxStartTutorial();
    [[nodiscard]] static bool ShouldDisplayStarGiftBoxOpenTutorial();
    static void CompleteStarGiftBoxStartTutorial();
    static void CompleteStarGiftBoxOpenTutorial();

    void OnDestroy() override;

    // `onClose` runs once, as the overlay starts to leave.
    void Init(std::string message, engine::Vec3 worldPosition, std::function<void()> onClose);
    void FadeInBackground();
    void ShowArrow(engine::Vec3 worldPosition, float rotationDegrees, float swing);
    void ShowDialog(bool showContinue);
    void ShowContinueButton(bool show);
    // Instant: gone at once. Otherwise it fades and shrinks away. Either way the on-close runs
    // now, so a flow waiting on it goes on.
    void Remove(bool instant);
    void OnClick();
    [[nodiscard]] bool IsRemoved() const { return _destroyed; }

    std::vector<engine::Handle<engine::SpriteRenderer>> SpriteRenderers;
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::TextLabel> MessageText;
    engine::Handle<engine::SpriteRenderer> BlackBackground;
    engine::Handle<engine::GameObject> UpArrow;
    engine::Handle<engine::GameObject> ArrowContainer;
    engine::Handle<engine::GameObject> MessagePanel;
    engine::Handle<engine::GameObject> ContinueButton;
    engine::Handle<engine::GameObject> MessagePanelBottomLine;

private:
    void KillTweens();

    std::function<void()> _onClose;
    bool _destroyed = false;
    std::vector<engine::Tween> _tweens;
};

// The overlay's template: made hidden-dim and arrowless, waiting for Init.
[[nodiscard]] const engine::Prefab& MapTutorialTemplate();

}  // namespace map
