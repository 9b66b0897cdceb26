/*
 * Runs a text box the player types into and lays its text out for the label. Update turns the end
 * of a touch into activation or deactivation, then lets Edit apply the frame's keys while the
 * field accepts input. Changes of the text or of the accepting state go through Show, which adds
 * the caret and wraps the result, so _text itself stays free of both.
 */
#include "engine/widgets/text_field.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/text_input.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character; any other byte starts one.
[[nodiscard]] bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

[[nodiscard]] int CodePoints(std::string_view text) {
    int count = 0;
    for (const char byte : text)
        count += IsContinuation(byte) ? 0 : 1;
    return count;
}

// The continuation bytes go first, then the lead byte, so no partial character is left. Empty text
// stays empty.
void EraseLast(std::string& text) {
    while (!text.empty() && IsContinuation(text.back()))
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

std::string WrapForBox(std::string_view text, int columns, int lines) {
    std::vector<std::string> rows(1);
    int width = 0;          // characters in the last row
    std::size_t space = 0;  // just past the last space of the last row, 0 when none
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at + 1;
        while (next < text.size() && IsContinuation(text[next]))
            ++next;
        const std::string_view character = text.substr(at, next - at);
        at = next;
        if (character == "\n") {
            rows.emplace_back();
            width = 0;
            space = 0;
            continue;
        }
        // A space that falls just past a full row is swallowed, or the next row would start with
        // it.
        if (columns > 0 && width == columns && character == " ") {
            rows.emplace_back();  // the break takes the space
            width = 0;
            space = 0;
            continue;
        }
        // The unfinished word moves down. With 4 columns, "ab cd" reaches "ab c" with space = 3;
        // at "d" the row is cut to "ab", "c" is carried over and "d" joins it.
        if (columns > 0 && width == columns) {
            std::string& full = rows.back();
            std::string carried = space > 0 ? full.substr(space) : std::string();
            if (space > 0) full.resize(space - 1);
            rows.push_back(std::move(carried));
            width = CodePoints(rows.back());
            space = 0;
        }
        rows.back() += character;
        ++width;
        if (character == " ") space = rows.back().size();
    }
    // Five rows in a box of three lines start at row 2, so the end of the text, where typing
    // happens, stays in view.
    const std::size_t first =
        lines > 0 && rows.size() > static_cast<std::size_t>(lines) ? rows.size() - lines : 0;
    std::string shown;
    for (std::size_t i = first; i < rows.size(); ++i) {
        if (i > first) shown += '\n';
        shown += rows[i];
    }
    return shown;
}

void TextField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void TextField::ActivateInputField() {
    if (_accepting || !_interactable) return;
    _accepting = true;
    TextInput::SetAccepting(true);
    Show();
}

void TextField::DeactivateInputField() {
    // This check makes onEndEdit run once per edit, however many causes end it.
    if (!_accepting) return;
    _accepting = false;
    TextInput::SetAccepting(false);
    Show();
    if (onEndEdit) onEndEdit(_text);
}

void TextField::SetInteractable(bool interactable) {
    // Set before the edit ends, so an onEndEdit callback cannot activate the field again.
    _interactable = interactable;
    if (!interactable) DeactivateInputField();
}

void TextField::Update() {
    if (_interactable && Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Ended) {
            if (Contains(MainCamera().ScreenToWorld(touch.position))) {
                ActivateInputField();
            } else {
                DeactivateInputField();
            }
        }
    }
    if (_accepting) Edit();
}

void TextField::OnDisable() {
    DeactivateInputField();
}

bool TextField::Contains(Vec2 world) const {
    const Vec3 centre = transform().Position();
    const Vec3 scale = transform().LossyScale();
    // size is the full extent, so half of it counts to either side: a width of 4 at scale 0.5
    // reaches 1 unit from the centre. fabs lets a mirrored object work too.
    return std::fabs(world.x - centre.x) <= size.x * std::fabs(scale.x) / 2.0f &&
           std::fabs(world.y - centre.y) <= size.y * std::fabs(scale.y) / 2.0f;
}

void TextField::Edit() {
    const std::string before = _text;
    // Erasing comes before typing, so a full field has room again for what was typed in the same
    // frame.
    for (int i = 0; i < TextInput::Backspaces(); ++i)
        EraseLast(_text);
    std::string typed = TextInput::Typed();
    if (TextInput::EnterPressed() && multiLine) typed += '\n';
    // Whole characters only, as many as still fit.
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t next = at + 1;
        while (next < typed.size() && IsContinuation(typed[next]))
            ++next;
        if (maxLength > 0 && CodePoints(_text) >= maxLength) break;
        _text.append(typed, at, next - at);
        at = next;
    }
    if (_text != before) {
        Show();
        if (onValueChanged) onValueChanged(_text);
    }
    // Comes after the change event, so onValueChanged sees the last characters before onEndEdit
    // runs.
    if (TextInput::EnterPressed() && !multiLine) DeactivateInputField();
}

void TextField::Show() {
    TextLabel* shown = label.Get();
    if (shown == nullptr) return;
    // The caret is wrapped with the text and takes up a column like any character.
    const std::string text = _accepting ? _text + std::string(kCaret) : _text;
    shown->SetText(wrapColumns > 0 || visibleLines > 0 ? WrapForBox(text, wrapColumns, visibleLines)
                                                       : text);
}

}  // namespace engine
