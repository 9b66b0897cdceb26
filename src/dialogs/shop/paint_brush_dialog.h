#pragma once

#include "board/kinds/match_type.h"
#include "shell/dialogs/simple_dialog.h"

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

private:
    board::MatchType selected = board::MatchType::None;
    bool isUsed = false;
    bool closeHappened = false;
};

[[nodiscard]] const engine::Prefab& PaintBrushDialogTemplate();

}  // namespace dialogs
