#pragma once
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"
#include "shell/dialogs/dialog.h"

#include <vector>

namespace engine {
class BoxCollider2D;
}

namespace shell {

// The dialogs' elastic landing: settles on 1 after a short overshoot, exactly 0 and 1 at the
// ends.
[[nodiscard]] float DialogElasticEase(float t);

// The standard dialog motion: parked above the top edge, it drops in past its resting height and
// springs back onto it, and leaves downwards. Its button colliders answer only while it is
// shown: on halfway through the drop, off as soon as it starts to leave.
class SimpleDialog : public Dialog {
public:
    static constexpr float kZ = -2.0f;
    static constexpr float kParkMarginUnits = 2.0f;
    static constexpr float kOvershootUnits = 1.5f;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kSettleSeconds = 0.7f;
    static constexpr float kInTimeScale = 1.2f;
    static constexpr float kOutSeconds = 0.4f;

    void DialogCreated() override;
    void PlayDialogInAnimation() override;
    [[nodiscard]] engine::Sequence PlayDialogOutAnimation() override;
    void PlayDialogOutFast() override;
    // At the end of the in-animation.
    virtual void PlayedIn() {}

    void EnableColliders();
    void DisableColliders();
    // Parks the dialog above the top edge.
    void PutAbove();

    // The box colliders of its buttons and panels.
    std::vector<engine::Handle<engine::BoxCollider2D>> Colliders;

protected:
    // Kills a playing in-animation and forgets it.
    void KillInAnimation();
    // Lets the sequence built in _inAnimation run as the in-animation: linear, bound to the
    // dialog, forgotten once it completes.
    void StartInAnimation();

    engine::Sequence _inAnimation;  // none unless the in-animation runs
    float _top = 0.0f;

private:
    void SetCollidersEnabled(bool enabled);
};

}  // namespace shell
