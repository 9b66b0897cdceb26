#pragma once
#include "board/core/item.h"
#include "board/kinds/match_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"

#include <optional>

namespace items {

// Plays one pooled effect object: starts its main particle system, watches it, and gives the
// object back to the object pool (or destroys it, when the pool did not make it) once nothing
// plays any more. Subclasses tint, sort or scale the effect before Play.
class ParticlePlayer : public engine::Component {
public:
    // Started and not yet recycled.
    bool Acting = false;
    engine::Handle<engine::ParticleSystem> MainParticle;
    // Made by the particle pool: recycled into it rather than destroyed.
    bool CreatedFromPool = false;

    virtual void Play();
    // The colour of the item the effect belongs to; effects of no colour ignore it.
    virtual void SetMatchColor(board::MatchType /*color*/) {}
    // The finished-check, skipped on the throttled frames.
    void Update() override;
    virtual void DoRecycleControl();
    virtual void DoRecycle();
    virtual void DoStop();

    // Emitting ends; the player recycles itself once the last particles are gone.
    void SoftStop();
    // Stops and recycles at once.
    void HardStop();
    // Leaves the main system's object where it is when the effect object moves, then plays.
    void PlayWithoutParent();

    // The item whose removal hard-stops this effect; forgotten when the effect is recycled, so a
    // former owner's removal never touches the effect after it was handed out again.
    void SetOwner(board::Item& owner, board::Item::CleanUpId subscription);
    [[nodiscard]] board::Item* Owner() const { return _owner.Get(); }

private:
    void ForgetOwner();

    engine::Handle<board::Item> _owner;
    std::optional<board::Item::CleanUpId> _ownerSubscription;
    // The main system's own parent, when PlayWithoutParent took it off; put back on recycle.
    engine::Handle<engine::GameObject> _mainParticleHome;
};

}  // namespace items
