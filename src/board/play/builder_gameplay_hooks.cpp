/*
 * Routes the board's requests to the audio manager, the score manager and the level builder. Only
 * item creation depends on the builder, so sound and score still go through once it has gone.
 */
#include "board/play/builder_gameplay_hooks.h"

#include "board/builder/level_builder.h"
#include "board/grid/cell.h"
#include "board/score/score_manager.h"
#include "engine/core/game_object.h"
#include "shell/audio/audio_manager.h"

namespace board {

BuilderGameplayHooks::BuilderGameplayHooks(LevelBuilder& builder) : _builder(builder) {}

void BuilderGameplayHooks::PlaySound(shell::AudioTag tag, shell::PlayMode mode) {
    shell::AudioManager::Play(tag, mode);
}

Item* BuilderGameplayHooks::CreateSpecialItem(ItemType type, MatchType color, Cell& cell) {
    LevelBuilder* builder = _builder.Get();
    // Null tells the board that no item could be made, the same answer as the default hook's.
    return builder != nullptr
               ? builder->CreateSpecialItem(type, color, cell.GetFrozenPosition(), cell)
               : nullptr;
}

Item* BuilderGameplayHooks::CreateComboItem(MatchGroup::Pooled group, engine::Vec3 position) {
    LevelBuilder* builder = _builder.Get();
    // The group is handed over to the builder, so it must not be used here after the move.
    return builder != nullptr ? builder->CreateComboItem(std::move(group), position) : nullptr;
}

void BuilderGameplayHooks::RaiseScore(Level* /*level*/, int score, engine::Vec3 position,
                                      MatchType color) {
    ScoreManager::RaiseScore(score, position, color);
}

}  // namespace board
