#pragma once
#include "board/gameplay_hooks.h"
#include "engine/object.h"

namespace board {

class LevelBuilder;

// The gameplay hooks of a scene with a level builder: special items and combos come from its
// item factory, points go to the scene's score manager; everything else keeps the defaults.
class BuilderGameplayHooks : public GameplayHooks {
public:
    explicit BuilderGameplayHooks(LevelBuilder& builder);

    Item* CreateSpecialItem(ItemType type, MatchType color, Cell& cell) override;
    Item* CreateComboItem(MatchGroup::Pooled group, engine::Vec3 position) override;
    void RaiseScore(Level* level, int score, engine::Vec3 position, MatchType color) override;

private:
    engine::Handle<LevelBuilder> _builder;
};

}  // namespace board
