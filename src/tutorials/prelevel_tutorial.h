#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace dialogs {
class PrelevelDialog;
}

namespace tutorials {

// The note over the pre-level dialog the first time it hands out boosters (level 7): it points
// at the booster toggles and pops in with the dialog. A tap on it, or the dialog going, ends it.
class PrelevelTutorial final : public engine::Component {
public:
    static constexpr std::string_view kTextKey = "Tutorial_Prelevel";
    static constexpr float kPopInSeconds = 0.4f;
    static constexpr float kStartScale = 0.5f;
    static constexpr float kShownScale = 0.85f;

    void Init(dialogs::PrelevelDialog& dialog);
    void Close();
    // The dialog went (it is kept for the next level): the note goes with it. The dialog's own
    // show switches it off and on once before the note has popped in.
    void OnDisable() override {
        if (_isInteractable) Close();
    }
    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }

    std::vector<engine::Handle<engine::SpriteRenderer>> FadeImages;
    engine::Handle<engine::GameObject> Content;  // what pops in

private:
    bool _isInteractable = false;
};

// Puts the note over `dialog` when it has just granted its first boosters; none otherwise.
PrelevelTutorial* ShowPrelevelTutorialIfDue(dialogs::PrelevelDialog& dialog);

}  // namespace tutorials
