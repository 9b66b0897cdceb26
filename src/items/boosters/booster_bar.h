#pragma once

namespace engine {
class GameObject;
}

namespace items {

class BoosterManager;

// Builds the booster bar in the gameplay scene's bottom panel, the booster motions over the
// board and the help panel under `topPanel`, and makes the bar the board's bottom panel where no
// settings panel owns it. None when the scene has no bottom panel or board.
BoosterManager* CreateBoosterBar(engine::GameObject& topPanel);

// The bar's buttons under `bottomPanel`, the motions and the help panel (its card under
// `topPanel`), not yet pointed at a board.
BoosterManager& BuildBoosterBar(engine::GameObject& bottomPanel, engine::GameObject& topPanel);

}  // namespace items
