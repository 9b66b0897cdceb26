#pragma once
#include "board/play/builder_gameplay_hooks.h"

namespace items {

// The gameplay scene's hooks with the particle and special-item slots filled: the board's effect
// requests play through the scene's particle pool (skipped when the scene has none), and new or
// merged special items play their own creation and automatic explosion, and collected pieces fly
// to the top panel through the scene's collect manager (without one they count at once). Board
// taps wait while a dialog is up.
class EffectsGameplayHooks : public board::BuilderGameplayHooks {
public:
    using BuilderGameplayHooks::BuilderGameplayHooks;

    void PlayParticle(const board::ParticleRequest& request) override;
    void StartCollect(const board::CollectRequest& request) override;
    void PlaySpecialItemCreation(board::Item& special) override;
    void StartAutoExplode(board::Item& combo, engine::Tween blocker) override;
    [[nodiscard]] bool AreThereActiveDialogs() const override;
};

}  // namespace items
