/*
 * Plays out two merged bombs as one coroutine: the look swells and shakes, then the whole square
 * of cells is hit without a wait in between and a single score is raised. ExplodeCells sets the
 * pace and holds the square through _square while the blast settles. ReleaseHolds hands back that
 * hold and the merged cells; both removal and disabling reach it, so a combo cut short mid-effect
 * gives them back too.
 */
#include "items/combos/double_bomb_item.h"

#include "board/core/cell.h"
#include "board/core/shake_animation.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "items/effects/particle_templates.h"

#include <vector>

namespace items {

void DoubleBombItem::OnBeforeRemove() {
    BombItem::OnBeforeRemove();
    ReleaseHolds();
}

void DoubleBombItem::OnDisable() {
    ReleaseHolds();
}

void DoubleBombItem::ReleaseHolds() {
    _square.Release();
    _merge.AcceptFallsInGroup();
}

void DoubleBombItem::OnExplodeSelf() {
    PlayComboCreationParticle(*this);
}

void DoubleBombItem::PlayExplodeParticle() {
    board::BoardUpward::PlayParticle(
        {.name = RowOf(ParticleTemplate::DoubleBombExplodeParticle).name,
         .position = transform().Position()});
}

namespace {

void ShakeLooks(engine::GameObject& object, float seconds, float offset) {
    // Looks only: the game's draws stay where they were.
    board::ShakeAnimation::ShakeOn(object, seconds, offset, offset,
                                   board::ShakeAnimation::Direction::XY,
                                   engine::ShakeRandom::Looks);
}

}  // namespace

engine::Routine DoubleBombItem::ExplodeCells() {
    board::BoardUpward::PlaySound(shell::AudioTag::ComboBombBomb, shell::PlayMode::Frame);
    // The square and the score position are fixed before the first wait. About 2.2 seconds of
    // build-up follow (1.2 + 0.2 + 0.1 + 0.7), so the cells are kept as handles and looked up
    // again when the blast comes.
    const std::vector<engine::Handle<board::Cell>> cells = GetNeigbours(kBlastSize);
    const board::Cell* own = CurrentCell();
    const engine::Vec3 scorePosition =
        own != nullptr ? own->GetFrozenPosition() : transform().Position();
    engine::GameObject& look = RelativeContainer();
    look.transform().SetLocalPosition(kBuildUpOffset);
    look.SetActive(true);
    if (engine::GameObject* shadow = Shadow.Get()) shadow->SetActive(true);
    // Not awaited: it runs alongside the three waits below and lasts as long as they do together,
    // 1.5 seconds, so the growth ends as the shake starts.
    engine::ScaleTween(look, kBuildUpScale, kSparksSeconds + kCloseSeconds + kGlowSeconds)
        .SetEase(engine::AutoEaseType::QuadIn)
        .BindTo(look);
    if (engine::ParticleSystem* sparks = Sparks.Get()) sparks->Play();
    co_await engine::WaitSeconds{kSparksSeconds};
    for (const engine::Handle<engine::ParticleSystem>& close : CloseParticles) {
        if (engine::ParticleSystem* system = close.Get()) system->Stop();
    }
    co_await engine::WaitSeconds{kCloseSeconds};
    if (engine::ParticleSystem* glow = StarGlow.Get()) glow->Play();
    co_await engine::WaitSeconds{kGlowSeconds};
    if (engine::GameObject* shadow = Shadow.Get()) ShakeLooks(*shadow, kShakeSeconds, kShakeOffset);
    co_await engine::ShakePositionTween(look, kShakeSeconds, {kShakeOffset, kShakeOffset, 0.0f})
        .BindTo(look);

    PlayExplodeParticle();
    for (const engine::Handle<engine::GameObject>& handle : _shakePanels) {
        if (engine::GameObject* panel = handle.Get())
            ShakeLooks(*panel, kPanelShakeSeconds, kPanelShakeOffset);
    }
    // Taken only now, so this hold leaves the square open to falls during the build-up.
    _square = board::EffectHolds(CurrentLevel());
    int sum = 0;
    for (const engine::Handle<board::Cell>& handle : cells) {
        board::Cell* cell = handle.Get();
        if (cell == nullptr) continue;
        // Comes before the hit, so that a cell emptied by it is already closed to falling items.
        _square.RejectFallsInside(*cell);
        board::Item* victim = cell->HasItem() ? cell->CurrentItem() : nullptr;
        sum += ExplodeForScore(cell);
        if (victim != nullptr) MarkShouldExplodeAtLeast2(*victim);
    }
    ExplodeMoreIfNeeded();
    // One score for the whole combo: with 1000 from GetScore and 240 gained from the cells, 1240
    // is raised.
    board::BoardUpward::RaiseScore(CurrentLevel(), GetScore() + sum, scorePosition,
                                   board::MatchType::None);
    look.SetActive(false);
    if (engine::GameObject* shadow = Shadow.Get()) shadow->SetActive(false);
    // The panels' jitter is over by now; they ease home over the next frames on their own.
    co_await engine::WaitSeconds{kAfterBlastSeconds};
    _square.Release();
    RemoveSelf();
}

}  // namespace items
