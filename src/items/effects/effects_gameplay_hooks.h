#pragma once
#include <utility>
#include <vector>

#include "board/play/builder_gameplay_hooks.h"
#include "engine/core/object.h"

namespace items {

class ParticlePlayer;

// The gameplay scene's hooks with the particle and special-item slots filled: the board's effect
// requests play through the scene's particle pool (skipped when the scene has none), new special
// items play their own creation, and a special item that would merge into a combo glows under
// its sprite while the combo hint shows.
class EffectsGameplayHooks : public board::BuilderGameplayHooks {
public:
    using BuilderGameplayHooks::BuilderGameplayHooks;

    void PlayParticle(const board::ParticleRequest& request) override;
    void PlaySpecialItemCreation(board::Item& special) override;
    void DisplayComboHint(board::Item& special, bool show) override;

private:
    // The glow shown on each special item, by item.
    std::vector<std::pair<engine::Handle<board::Item>, engine::Handle<ParticlePlayer>>> _hints;
};

}  // namespace items
