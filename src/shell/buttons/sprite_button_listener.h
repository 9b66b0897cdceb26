#pragma once
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace shell {

class BaseButton;

// Routes the first touch to the buttons, once a frame after everything else has run, and
// handles the back key. While a dialog or a tutorial is up only colliders tagged
// "DialogSpriteButton" answer, otherwise only "SpriteButton" ones. One lives in each scene; the
// newest is the Instance.
class SpriteButtonListener final : public engine::Component,
                                   public engine::LiveInstance<SpriteButtonListener> {
public:
    static constexpr std::string_view kSpriteButtonTag = "SpriteButton";
    static constexpr std::string_view kDialogSpriteButtonTag = "DialogSpriteButton";

    // What the router asks of the dialogs above it: whether one is up, and what the back key
    // does when nothing else has it. The dialog manager installs it when it is made; until then
    // no dialog is up and the back key does nothing.
    struct DialogLayer {
        std::function<bool()> areThereActiveDialogs;
        std::function<void()> onBackKey;
    };
    static void SetDialogLayer(DialogLayer layer);
    // Whether a tutorial is running; empty: none is.
    static void SetTutorialActiveQuery(std::function<bool()> query);
    [[nodiscard]] static bool IsTutorialActive();
    // Whether something drawn over the whole game (a full-screen ad) owns the screen and the back
    // key; the game does not hear the key then. Empty: nothing does (and no one waits any more).
    static void SetScreenOwnedQuery(std::function<bool()> query);
    [[nodiscard]] static bool IsScreenOwned();
    // Runs `then` once nothing owns the screen: at once when nothing does, else when the owner
    // lets go (ScreenFreed).
    static void WhenScreenFree(std::function<void()> then);
    // The screen's owner has let go: the waiters run while nothing else owns it.
    static void ScreenFreed();
    // While held (a won level on its way to its dialog), the back key starts nothing. Every
    // hold needs its release.
    static void HoldBackKey();
    static void ReleaseBackKey();
    [[nodiscard]] static bool IsBackKeyHeld();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // A scroll took the touch: the press in progress will not click.
    void InvalidateTouch();

    // False: touches and the back key are ignored.
    bool EnableClicks = true;

private:
    void OnBackKey();
    void Press(engine::Vec2 world);
    void Move(engine::Vec2 world);
    void Release(engine::Vec2 world);
    // The touch was lost: the press ends as an invalid release.
    void Cancel();
    [[nodiscard]] BaseButton* ClickedButton() const;
    [[nodiscard]] const engine::GameObject* ObjectUnder(engine::Vec2 world) const;

    engine::Handle<engine::GameObject> _clickedObject;
    bool _touchInvalidated = false;
};

}  // namespace shell
