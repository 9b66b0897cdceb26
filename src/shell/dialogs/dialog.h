#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace shell {

// Base of every popup: a component on the root of a dialog template's copy. The DialogManager
// creates it (DialogCreated), plays it in and out and destroys it; a dialog never destroys
// itself, it asks to be closed.
class Dialog : public engine::Component {
public:
    // Resting heights of the dialog's centre, in world units, on tablets and on phones.
    float IPadOffsetY = 0.0f;
    float IPadReferenceWidth = 10.0f;
    float OffsetY = 0.0f;
    // The dialog's size in world units at scale 1.
    float ReferenceHeight = 11.0f;
    float ReferenceWidth = 8.0f;
    // A child the concrete dialogs scale for their own effects.
    engine::Handle<engine::GameObject> ScalableAnimationTransform;

    // The frame number in which the dialog was created; -1 before DialogCreated.
    [[nodiscard]] std::int64_t FrameCreated() const { return _frameCreated; }
    void SetFrameCreated(std::int64_t frame) { _frameCreated = frame; }

    // After the out-animation, just before the object is destroyed.
    virtual void OnDialogClosed() {}
    virtual void PlayDialogInAnimation() = 0;
    // The out-animation; the manager hears of its end through the sequence's OnComplete, so
    // a dialog must not set that itself.
    [[nodiscard]] virtual engine::Sequence PlayDialogOutAnimation() = 0;
    // Right after the object is made.
    virtual void DialogCreated() = 0;
    virtual void HideSelf();
    // Leaves at once, without animation.
    virtual void PlayDialogOutFast() = 0;

    // Asks the manager to close this dialog; only the current dialog closes.
    void Close();

private:
    std::int64_t _frameCreated = -1;
};

}  // namespace shell
