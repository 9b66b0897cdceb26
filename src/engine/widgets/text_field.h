#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <functional>
#include <string>

namespace engine {

class TextLabel;

// `text` as a box `columns` characters wide and `lines` high shows it: broken at the last space
// that keeps a line within its width (in mid-word when there is none), the last `lines` lines.
[[nodiscard]] std::string WrapForBox(std::string_view text, int columns, int lines);

// A box the player types into. A tap inside it gives it the keyboard (it then accepts input); a
// tap elsewhere, Enter on a one-line field or switching it off ends the editing. Typing adds at
// the end, backspace takes off the last character (a whole UTF-8 code point), and the text never
// grows past maxLength characters. Its label shows the text, with a caret while it accepts input.
class TextField final : public Component {
public:
    static constexpr std::string_view kCaret = "|";

    // The box, centred on the object, in its local units.
    Vec2 size{1.0f, 1.0f};
    // Characters; 0: no limit.
    int maxLength = 0;
    // Enter starts a new line instead of ending the editing.
    bool multiLine = false;
    // How the label shows the text: broken into lines of at most wrapColumns characters (at a
    // space when there is one), of which the last visibleLines show; 0: as it is.
    int wrapColumns = 0;
    int visibleLines = 0;
    Handle<TextLabel> label;
    // After each change of the text by the player.
    std::function<void(const std::string&)> onValueChanged;
    // When the field stops accepting input.
    std::function<void(const std::string&)> onEndEdit;

    [[nodiscard]] const std::string& Text() const { return _text; }
    // Sets the text as the program, without the change event.
    void SetText(std::string text);
    [[nodiscard]] bool IsAcceptingInput() const { return _accepting; }
    void ActivateInputField();
    void DeactivateInputField();
    // A field that is not interactable takes no tap (and ends a running edit).
    void SetInteractable(bool interactable);
    [[nodiscard]] bool Interactable() const { return _interactable; }

    void Update() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool Contains(Vec2 world) const;
    void Edit();
    void Show();

    std::string _text;
    bool _accepting = false;
    bool _interactable = true;
};

}  // namespace engine
