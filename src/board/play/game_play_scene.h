#pragma once
#include <functional>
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

class GameplayHooks;
class LevelBuilder;

// Makes the gameplay hooks of a scene for its builder; none keeps the builder's own.
using GameplayHooksFactory = std::function<std::unique_ptr<GameplayHooks>(LevelBuilder&)>;

// Builds the gameplay scene for LevelBuilder::CurrentLevelNo: the level builder, which builds the
// board when the scene starts, what makes it playable (gravity, taps, the loss check), and the
// camera sizer, which fits the top panel and the board between it and the bottom edge to the
// screen, again whenever the screen's aspect changes. Starts from empty level hooks. Returns the
// top panel: what goes in it (the heads-up display) is 1.5 units high at the panel's centre.
engine::GameObject& BuildGamePlayScene(const GameplayHooksFactory& makeHooks = {});

}  // namespace board
