#pragma once
#include "board/upward/board_upward.h"
#include "engine/core/object.h"

#include <utility>
#include <vector>

namespace items {

class ParticlePlayer;

// The board's effects slot, filled by the gameplay scene: the board's effect requests play
// through the scene's particle pool (skipped when the scene has none), new special items play
// their own creation, a special item that would merge into a combo glows under its sprite while
// the combo hint shows, and collected pieces fly to the top panel through the scene's collect
// manager (without one they count at once).
class BoardEffectsPlayer final : public board::BoardEffects {
public:
    void PlayParticle(const board::ParticleRequest& request) override;
    void StartCollect(const board::CollectRequest& request) override;
    engine::GameObject* PlayMovingParticle(std::string_view name, engine::Vec3 position) override;
    bool StopMovingParticle(engine::GameObject& effect) override;
    void PlaySpecialItemCreation(board::Item& special) override;
    void DisplayComboHint(board::Item& special, bool show) override;

private:
    // The glow shown on each special item, by item.
    std::vector<std::pair<engine::Handle<board::Item>, engine::Handle<ParticlePlayer>>> _hints;
};

}  // namespace items
