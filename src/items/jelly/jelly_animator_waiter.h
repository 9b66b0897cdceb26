#pragma once
#include "board/core/sprite_slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string_view>

namespace engine {
class Animator;
class Prefab;
}  // namespace engine

namespace items {

class JellyItem;

// The growth of a spreading jelly, a copy of the level builder's pool: a blob reaching from the
// jelly towards the cell it grows into. Its animation shows the blob in front of the rows at its
// start and tells the jelly when it has ended.
class JellyAnimatorWaiter final : public engine::Component {
public:
    // "DIRECTION": 1 left, 2 up, 3 right, 4 down; 5 ends it.
    static constexpr int kLeft = 1;
    static constexpr int kUp = 2;
    static constexpr int kRight = 3;
    static constexpr int kDown = 4;
    static constexpr int kEnded = 5;

    void Setup(board::SpriteSlot& spreadingSprite, engine::Animator& spreadAnimator);
    void OnDisable() override;

    [[nodiscard]] JellyItem* MasterJelly() const { return _masterJelly.Get(); }
    void SetMasterJelly(JellyItem* master);
    // Plays the growth towards the code's side; kEnded (or any other code) stops it.
    void SetDirection(int code);
    [[nodiscard]] int Direction() const { return _direction; }
    [[nodiscard]] board::SpriteSlot* SpreadingSprite() const { return _spreadingSprite.Get(); }

    // The animation's events.
    void DisplayAtFront();
    void InformAnimationEnded();
    void HideIt();

    int DisplaySortNo = 0;
    static constexpr int kHiddenOrder = -10;

private:
    engine::Handle<JellyItem> _masterJelly;
    engine::Handle<board::SpriteSlot> _spreadingSprite;
    engine::Handle<engine::Animator> _spreadAnimator;
    int _direction = kEnded;
};

// The growth's template; the jelly's kind has the builder pool it.
[[nodiscard]] const engine::Prefab& JellyAnimatorTemplate();

}  // namespace items
