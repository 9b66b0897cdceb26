#pragma once
#include "board/play/gameplay_hooks.h"
#include "engine/core/object.h"

namespace board {

class LevelBuilder;

// The gameplay hooks of a scene with a level builder: sounds go to the audio manager, points to
// the scene's score manager, special items and combos come from the builder's item factory;
// everything else keeps the defaults.
class BuilderGameplayHooks : public GameplayHooks {
public:
    explicit BuilderGameplayHooks(LevelBuilder& builder);

    void PlaySound(shell::AudioTag tag, shell::PlayMode mode) override;
    Item* CreateSpecialItem(ItemType type, MatchType color, Cell& cell) override;
    Item* CreateComboItem(MatchGroup::Pooled group, engine::Vec3 position) override;
    void RaiseScore(Level* level, int score, engine::Vec3 position, MatchType color) override;

private:
    engine::Handle<LevelBuilder> _builder;
};

}  // namespace board
