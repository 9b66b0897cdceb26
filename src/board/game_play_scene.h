#pragma once
#include <functional>
#include <memory>
#include <string_view>

namespace board {

inline constexpr std::string_view kGamePlayScene = "GamePlayScene";

class GameplayHooks;
class LevelBuilder;

// Makes the gameplay hooks of a scene for its builder; none keeps the builder's own.
using GameplayHooksFactory = std::function<std::unique_ptr<GameplayHooks>(LevelBuilder&)>;

// Builds the gameplay scene for LevelBuilder::CurrentLevelNo: the level builder, which builds the
// board when the scene starts, what makes it playable (gravity, taps, the loss check), and a
// camera that keeps the whole board in view. Starts from empty level hooks.
void BuildGamePlayScene(const GameplayHooksFactory& makeHooks = {});

}  // namespace board
