#pragma once
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "shell/dialogs/simple_dialog.h"

namespace engine {
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace dialogs {

// Asks before giving up. Inside a level it costs the level (the life spent at its start stays
// spent) and leads to the lost dialog; on the map or the start screen it quits the game.
class QuitDialog final : public shell::SimpleDialog {
public:
    static constexpr engine::Vec3 kInfoPositionWithoutHeart{0.0f, 0.424f, 0.0f};

    void DialogCreated() override;
    void OnDialogClosed() override;
    void YesClicked();

    engine::Handle<engine::SpriteRenderer> BrokenHearth;
    engine::Handle<engine::SpriteRenderer> BrokenHearthShadow;
    engine::Handle<engine::TextLabel> InfoText;

    [[nodiscard]] bool LoadsMap() const { return loadMap; }

private:
    bool loadMap = false;
};

[[nodiscard]] const engine::Prefab& QuitDialogTemplate();

// Leaves the frame loop the way a pause would leave the player's state: the lives backup
// written and the database closed first.
void QuitThroughSavePath();

}  // namespace dialogs
