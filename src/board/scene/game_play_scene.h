#pragma once
#include <memory>
#include <string_view>

namespace engine {
class GameObject;
}

namespace board {

inline constexpr std::string_view kGamePlayScene = "GamePlayScene";
// The strip under the board (the booster bar), 1.5 units high at its centre.
inline constexpr std::string_view kBottomPanelName = "BottomPanel";
// How far the booster bar, lifted above the settings button's corner, reaches above the bottom
// panel's centre, in the panel's units: the board stands clear of it.
inline constexpr float kBottomPanelContentReach = 1.25f;

class BoardEffects;
class VelmoraTopPanel;

// Builds the gameplay scene for LevelBuilder::CurrentLevelNo: the level builder, which builds the
// board when the scene starts, what makes it playable (gravity, taps, the loss check), and the
// camera sizer, which fits the top panel and the board between it and the bottom edge to the
// screen, again whenever the screen's aspect changes. Starts from empty upward slots and fills the
// scene's own (BoardPlaySetup), with `effects` in the effects slot. Returns the
// top panel: what goes in it (the heads-up display) is 1.5 units high at the panel's centre.
engine::GameObject& BuildGamePlayScene(std::unique_ptr<BoardEffects> effects = {});
// Points the scene's top panel at its level builder: the panel shows each level it builds.
void ShowLevelsOnTopPanel(VelmoraTopPanel& panel);

}  // namespace board
