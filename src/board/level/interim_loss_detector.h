#pragma once
#include <cstdint>

#include "engine/core/component.h"

namespace board {

class Level;

// Ends a level whose moves are used up, until the hint manager takes this job over: once no move
// is left and nothing falls, flies or is blocked on two consecutive frames, the level is lost.
// It then switches itself off; the next build switches it on again.
class InterimLossDetector final : public engine::Component {
public:
    void SceneReloadedSetups(Level& level);
    void Update() override;

    [[nodiscard]] bool IsChecking() const { return _enabled; }

private:
    Level* _currentLevel = nullptr;  // owned by the builder; set again at every build
    bool _enabled = false;
    std::int64_t _lastLostCheck = -2;  // no observation yet
};

}  // namespace board
