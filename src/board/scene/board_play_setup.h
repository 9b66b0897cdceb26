#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <memory>

namespace board {

class BoardEffects;
class BoosterTapListener;
class Grid;
class Level;
class LevelBuilder;

// Makes a gameplay scene with a level builder playable: adds gravity and refill, the two tap
// listeners, the hint manager (which decides losses) and the shuffle to its own object, and fills
// the board's scene slots (sounds, the builder's factory for special items and combos, score, and
// the effects it is given). Each time the builder makes a new level (LevelBuilder::LevelBuilt),
// it sets those parts up for it.
class BoardPlaySetup final : public engine::Component {
public:
    // `effects`: none leaves the effects slot empty.
    explicit BoardPlaySetup(LevelBuilder& builder, std::unique_ptr<BoardEffects> effects = {});
    ~BoardPlaySetup() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void SetUpFor(Level& level);

    engine::Handle<LevelBuilder> _builder;
    engine::Handle<BoosterTapListener> _boosters;
    std::unique_ptr<BoardEffects> _effects;  // until Awake installs it
};

}  // namespace board
