#pragma once

namespace engine {
class GameObject;
}

namespace board {

class VelmoraTopPanel;

// How far the panel's frame reaches below the centre of the "TopPanel" object, in its units: it
// hangs lower than the camera sizer's 1.5-unit panel, so the board must stand clear of it.
inline constexpr float kTopPanelFrameDepth = 1.15f;

// Builds the gameplay top panel inside the scene's "TopPanel" object (which the camera sizer
// places above the board): its frame, the moves, four goal slots and the star bar. Hands the
// star bar to the scene's score manager, makes sure an image library exists and makes the panel
// the board's heads-up display.
VelmoraTopPanel& CreateVelmoraTopPanel(engine::GameObject& topPanel);

}  // namespace board
