#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <memory>

namespace board {

class BoosterTapListener;
class GameplayHooks;
class Grid;
class Level;
class LevelBuilder;

// Makes a gameplay scene with a level builder playable: adds gravity and refill, the two tap
// listeners, the hint manager (which decides losses) and the shuffle to its own object, installs
// the gameplay hooks (the builder's factory makes special items and combos) and points the level's
// hooks at them. Each time the builder makes a new level (LevelHooks::LevelBuilt), it sets those
// parts up for it.
class BoardPlaySetup final : public engine::Component {
public:
    // `hooks`: none installs the builder's own.
    explicit BoardPlaySetup(LevelBuilder& builder, std::unique_ptr<GameplayHooks> hooks = {});
    ~BoardPlaySetup() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void SetUpFor(Level& level);

    engine::Handle<LevelBuilder> _builder;
    engine::Handle<BoosterTapListener> _boosters;
    std::unique_ptr<GameplayHooks> _hooks;  // until Awake installs them
};

}  // namespace board
