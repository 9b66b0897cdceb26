#pragma once
#include "engine/core/object.h"
#include "shell/dialogs/simple_dialog.h"

#include <functional>

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace shell {

class EventBasedSpriteButton;

// A message with a title, a text and an optional picture, closed by its button. Whoever shows
// it may set an action for after it closed.
class GenericMessageDialog : public SimpleDialog {
public:
    void OnDialogClosed() override;

    engine::Handle<engine::TextLabel> Title;
    engine::Handle<engine::TextLabel> Message;
    engine::Handle<engine::SpriteRenderer> MSpriteRenderer;
    std::function<void()> ActionToPerformOnClose;
    // The template's main button and its label; by default the button just closes.
    engine::Handle<EventBasedSpriteButton> OkButton;
    engine::Handle<engine::TextLabel> OkLabel;
};

}  // namespace shell
