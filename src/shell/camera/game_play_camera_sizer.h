#pragma once
#include "engine/core/object.h"
#include "shell/camera/camera_sizer.h"

namespace shell {

// The gameplay scene's sizer. In landscape the board sits between the panels, which are turned
// to run along the screen's sides; two background sprites stacked bottom to top cover the width.
class GamePlayCameraSizer final : public CameraSizer {
public:
    GamePlayCameraSizer(CameraSizerFields fields,
                        engine::Handle<engine::SpriteRenderer> backgroundSpriteRenderer1 = {},
                        engine::Handle<engine::SpriteRenderer> backgroundSpriteRenderer2 = {})
        : CameraSizer(fields),
          BackgroundSpriteRenderer1(backgroundSpriteRenderer1),
          BackgroundSpriteRenderer2(backgroundSpriteRenderer2) {}

    engine::Handle<engine::SpriteRenderer> BackgroundSpriteRenderer1;  // on the bottom edge
    engine::Handle<engine::SpriteRenderer> BackgroundSpriteRenderer2;  // directly above it

protected:
    void LandscapeSetup() override;
    void ScalebackgroundSprite() override;
};

}  // namespace shell
