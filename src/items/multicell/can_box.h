#pragma once
#include "board/core/sprite_slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <array>
#include <string_view>

namespace engine {
class Animator;
}

namespace items {

// One can of a can toss: it wobbles when a can of its stack is knocked off and hides when it is
// knocked off itself.
class CanBox final : public engine::Component {
public:
    // Gives the can its place in the stack and an animator for its wobbles on its own object.
    void Setup(int id, board::SpriteSlot& sprite);
    void OnDestroy() override;

    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] bool IsRemoved() const { return _isRemoved; }
    [[nodiscard]] board::SpriteSlot* CurrentSpriteRenderer() const { return _sprite.Get(); }
    // Knocked off: it hides and its wobble stops.
    void Remove();
    // A wobble of the can's row of the stack, one of its kind's at random; nothing once removed.
    void PlayShakeAnimation(int cansLeft);
    // The upper cans wobble on the top states; as the stack thins, lower cans join them.
    [[nodiscard]] static bool UsesUpperShakes(int id, int cansLeft);

    static constexpr std::array<std::string_view, 3> kUpperShakes{
        "Base Layer.CanItemShakeUp1", "Base Layer.CanItemShakeUp2", "Base Layer.CanItemShakeUp3"};
    static constexpr std::array<std::string_view, 5> kLowerShakes{
        "Base Layer.CanItemShakeDown1", "Base Layer.CanItemShakeDown2",
        "Base Layer.CanItemShakeDown3", "Base Layer.CanItemShakeDown4",
        "Base Layer.CanItemShakeDown5"};

private:
    int _id = 0;
    bool _isRemoved = false;
    engine::Handle<board::SpriteSlot> _sprite;
    engine::Handle<engine::Animator> _currentAnimator;
};

}  // namespace items
