#pragma once
#include "board/upward/board_upward.h"
#include "engine/core/object.h"

namespace board {

class LevelBuilder;

// The slots a gameplay scene fills for its own board: sounds go to the shell's audio manager,
// special items and combos come from the builder's item factory, points go to the scene's
// score manager.
class AudioManagerSounds final : public BoardSounds {
public:
    void PlaySound(shell::AudioTag tag, shell::PlayMode mode) override;
    void PlaySoundOn(shell::AudioTag tag, shell::PlayMode mode,
                     engine::AudioSource& source) override;
    void PlayStinger(shell::Stingers stinger, bool shouldPlaySong) override;
};

class BuilderMakers final : public BoardMakers {
public:
    explicit BuilderMakers(LevelBuilder& builder);

    Item* CreateSpecialItem(ItemType type, MatchType color, Cell& cell) override;
    Item* CreateComboItem(PooledGroup group, engine::Vec3 position) override;
    void PopulateEgoItems() override;

private:
    engine::Handle<LevelBuilder> _builder;
};

class ScoreManagerScore final : public BoardScore {
public:
    void RaiseScore(Level* level, int score, engine::Vec3 position, MatchType color) override;
};

}  // namespace board
