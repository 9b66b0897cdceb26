#pragma once

#include "board/kinds/match_type.h"
#include "shell/dialogs/simple_dialog.h"

#include <functional>
#include <optional>

namespace engine {
class Prefab;
}

namespace dialogs {

// The paint brush's colour picker. Whoever opened it waits for IsCloseHappened and uses the
// colour only when IsUsed.
class PaintBrushDialog final : public shell::SimpleDialog {
public:
    void OnDialogClosed() override;

    // `color` is a MatchType number.
    void SelectColor(int color);
    [[nodiscard]] bool IsCloseHappened() const { return closeHappened; }
    [[nodiscard]] bool IsUsed() const { return isUsed; }
    [[nodiscard]] board::MatchType GetSelectedMatchType() const { return selected; }
    // Hears the colour chosen (none without one) once, as the dialog closes.
    std::function<void(std::optional<board::MatchType>)> Closed;

private:
    board::MatchType selected = board::MatchType::None;
    bool isUsed = false;
    bool closeHappened = false;
};

[[nodiscard]] const engine::Prefab& PaintBrushDialogTemplate();

// Shows the picker at once; false (and `closed` not called) when it could not be shown.
bool ShowPaintBrush(std::function<void(std::optional<board::MatchType>)> closed);

}  // namespace dialogs
