/*
 * Small adapters that let board code play sounds, make special items and add points without
 * knowing the classes that do it. Calls are passed on at once, with nothing queued here. Only the
 * item maker holds state, a handle to the level builder, which it looks up anew on each call.
 */
#include "board/scene/scene_slots.h"

#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/score/score_manager.h"
#include "shell/audio/audio_manager.h"

#include <utility>

namespace board {

void AudioManagerSounds::PlaySound(shell::AudioTag tag, shell::PlayMode mode) {
    shell::AudioManager::Play(tag, mode);
}

void AudioManagerSounds::PlaySoundOn(shell::AudioTag tag, shell::PlayMode mode,
                                     engine::AudioSource& source) {
    shell::AudioManager::Play(tag, mode, &source);
}

void AudioManagerSounds::PlayStinger(shell::Stingers stinger, bool shouldPlaySong) {
    shell::AudioManager::PlayStinger(stinger, shouldPlaySong);
}

BuilderMakers::BuilderMakers(LevelBuilder& builder) : _builder(builder) {}

Item* BuilderMakers::CreateSpecialItem(ItemType type, MatchType color, Cell& cell) {
    LevelBuilder* builder = _builder.Get();
    // Null when the builder is gone, so callers must cope with no item. Otherwise the cell's
    // frozen position goes along as the item's position.
    return builder != nullptr
               ? builder->CreateSpecialItem(type, color, cell.GetFrozenPosition(), cell)
               : nullptr;
}

Item* BuilderMakers::CreateComboItem(PooledGroup group, engine::Vec3 position) {
    LevelBuilder* builder = _builder.Get();
    return builder != nullptr ? builder->CreateComboItem(std::move(group), position) : nullptr;
}

void BuilderMakers::PopulateEgoItems() {
    if (LevelBuilder* builder = _builder.Get()) builder->PopulateEgoItems();
}

// The level is ignored because the score manager is reached through a static call.
void ScoreManagerScore::RaiseScore(Level* /*level*/, int score, engine::Vec3 position,
                                   MatchType color) {
    ScoreManager::RaiseScore(score, position, color);
}

}  // namespace board
