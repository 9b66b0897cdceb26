#pragma once
#include "ads/stand_in_ad_presenter.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/util/math.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace ads {

// The stand-in ads drawn: a full-screen panel over everything, kept across scene loads. It reads
// the touch itself, so it answers in any scene, and its backdrop swallows every tap beneath it.
class StandInAdScreen final : public StandInAdPresenter {
public:
    void PresentAd(AdFormat format, float seconds,
                   std::function<void(bool watchedToEnd)> ended) override;
    void PresentConsent(std::function<void(bool allowed)> answered) override;
    // Draws the banner while either service shows one, and the medium rectangle likewise.
    void ShowPlacement(std::string_view network, AdFormat format, bool visible) override;

private:
    std::set<std::pair<std::string, AdFormat>> _shown;
};

// One panel on screen: a countdown ad or the consent question. Whatever ends it (a button, the
// countdown, its object going away) answers once.
class StandInAdPanel final : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "StandInAdPanel";
    // Above the dialogs and their dim.
    static constexpr int kSortingOrder = 3000;
    static constexpr std::string_view kOverlayTag = "AdOverlay";

    struct Button {
        engine::Handle<engine::GameObject> object;
        engine::Vec2 size;
        std::function<void()> pressed;
    };

    // The ad: `seconds` to run, then `ended(true)`; the close button ends it with false.
    void PlayAd(AdFormat format, float seconds, std::function<void(bool)> ended);
    void AskConsent(std::function<void(bool)> answered);

    // A tap at the world point, as the touch would give it.
    void Tap(engine::Vec2 world);
    [[nodiscard]] float SecondsLeft() const { return _secondsLeft; }
    [[nodiscard]] const std::vector<Button>& Buttons() const { return _buttons; }

    // A panel is on screen, not yet ending: asked every frame, so it looks through the panels
    // alone rather than every object.
    [[nodiscard]] static bool AnyShowing();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Finish(bool result);
    void ShowCountdown();
    // The loop sleeps while nothing moves: this wakes it each time the shown second changes.
    engine::Routine WakeEachSecond();
    engine::GameObject& AddButton(std::string name, engine::Vec3 position, std::string_view sprite,
                                  engine::Vec2 size, std::function<void()> pressed);

    std::function<void(bool)> _answer;
    bool _counting = false;
    bool _rewarded = false;
    float _secondsLeft = 0.0f;
    double _endsAt = 0.0;  // on the unscaled clock, which moves on while the loop sleeps
    int _shownSeconds = -1;
    engine::Handle<engine::GameObject> _content;
    engine::Handle<engine::SpriteRenderer> _backdrop;
    engine::Handle<engine::TextLabel> _countdown;
    engine::Handle<engine::TextLabel> _caption;
    std::vector<Button> _buttons;
};

}  // namespace ads
