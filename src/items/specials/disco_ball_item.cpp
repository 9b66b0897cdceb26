/*
 * Turns an item into a timed effect that picks every matching item on the board, sends a ray to
 * each and then hits all their cells together. ExplodeCells is the main routine: it takes the
 * holds, calls ChooseTargets, launches one ray per target through MoveRay, and ends in
 * DoDiscoExpldoes and DoDie. Each ray gets its own OnRayReached routine, which runs beside the
 * main one until _raysEnded is set. _targets and _rays share one index, so neither may be
 * reordered once rays leave. Since items can vanish during the waits, they are reached again
 * through LiveTarget, and OnBeforeRemove and OnDisable release what an interrupted run still
 * holds.
 */
#include "items/specials/disco_ball_item.h"

#include "board/core/cell.h"
#include "board/core/constants.h"
#include "board/core/defined_sorting.h"
#include "board/core/grid.h"
#include "board/core/sprite_slot.h"
#include "board/upward/board_upward.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/random.h"
#include "items/effects/colored_particle_players.h"
#include "items/effects/disco_ray_particle_player.h"
#include "items/effects/particle_pool.h"
#include "shell/effects/zorel_fx_color_change.h"

#include <algorithm>
#include <utility>

namespace items {
namespace {

constexpr std::string_view kExplodeParameter = "explode";

struct HueRow {
    board::MatchType color;
    HueColor hue;
};
// HueOf indexes this table with the colour's numeric value, so the rows must stay in the order of
// the MatchType values.
constexpr std::array<HueRow, board::kCubeColorCount> kHues{{
    {board::MatchType::Yellow, DiscoBallItem::HueYellow},
    {board::MatchType::Red, DiscoBallItem::HueRed},
    {board::MatchType::Blue, DiscoBallItem::HueBlue},
    {board::MatchType::Green, DiscoBallItem::HueGreen},
    {board::MatchType::Purple, DiscoBallItem::HuePurple},
    {board::MatchType::Orange, DiscoBallItem::HueOrange},
}};

// Any colour that is not a cube's reads as the last one.
std::size_t ColorIndex(board::MatchType color) {
    return board::IsCubeColor(color) ? static_cast<std::size_t>(color) : kHues.size() - 1;
}

}  // namespace

const HueColor& DiscoBallItem::HueOf(board::MatchType color) {
    return kHues[ColorIndex(color)].hue;
}

void DiscoBallItem::SetLooks(std::span<const std::string_view> looks) {
    _looks.assign(looks.begin(), looks.end());
}

void DiscoBallItem::SetTintColor(board::MatchType color) {
    // Set before the early return below, so the colour that ChooseTargets matches changes even
    // when there is no look for it.
    EffectiveItemType = board::IsCubeColor(color) ? color : board::MatchType::Orange;
    const std::size_t index = ColorIndex(color);
    if (index >= _looks.size()) return;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetSpritePath(_looks[index]);
    const HueColor& hue = HueOf(color);
    if (shell::ZorelFxColorChange* look = AnimationSpriteColor.Get()) {
        look->HueShift = static_cast<float>(hue.ChangeHue);
        look->Saturation = hue.ColorSaturation;
        look->ValueBrightness = hue.Brightness;
        look->CallUpdate();
    } else if (board::SpriteSlot* spin = ExplodeSpriteRenderer.Get()) {
        spin->SetSpritePath(_looks[index]);  // nothing to recolour with: the ball's own look
    }
    if (shell::ZorelFxColorChange* speed = SpeedEffectColor.Get()) {
        speed->HueShift = static_cast<float>(hue.ChangeHue);
        speed->Saturation = kSpeedEffectSaturation;
        speed->ValueBrightness = kSpeedEffectBrightness;
        speed->CallUpdate();
    }
}

void DiscoBallItem::SortExplodeLook() {
    const board::SpriteSlot* sprite = CurrentSpriteRenderer();
    // The sprite's order at the moment of the call; ExplodeCells calls this before ChangeSorting,
    // so the offsets build on the order the ball had until then.
    const int order = sprite != nullptr ? sprite->GetSorting().Order : 0;
    if (board::SpriteSlot* spin = ExplodeSpriteRenderer.Get()) {
        spin->SetSortingOrder(order + kExplodeSpriteOrderOffset);
    }
    // The second sparkles over the spinning look, the others under it, each a step lower.
    for (std::size_t i = 0; i < ExplodeParticleRenderers.size(); ++i) {
        engine::ParticleSystem* sparkles = ExplodeParticleRenderers[i].Get();
        if (sparkles == nullptr) continue;
        // With a ball order of 10 the spinning look is at 2010, and the sparkles from the first on
        // are at 2009, 2011, 2007 and 2006.
        const int offset = i == 1 ? kExplodeSpriteOrderOffset + 1
                                  : kExplodeSpriteOrderOffset - 1 - static_cast<int>(i);
        sparkles->SetSortingOrder(order + offset);
    }
}

void DiscoBallItem::StopStartParticles() {
    for (engine::ParticleSystem* system :
         {StartAnimationParticle.Get(), StartExplodeParticle.Get()}) {
        if (system != nullptr && system->IsPlaying()) system->Stop();
    }
}

void DiscoBallItem::DropRaySource() {
    // The handle is cleared afterwards, so repeated calls from the explosion, OnDisable and
    // OnBeforeRemove find nothing left to stop.
    if (engine::AudioSource* source = _raySource.Get()) {
        source->Stop();
        engine::Destroy(*source);
    }
    _raySource = {};
}

void DiscoBallItem::PlayRayParticle(ParticlePlayer& ray) {
    ray.Play();
}

void DiscoBallItem::OnBeforeRemove() {
    SpecialItem::OnBeforeRemove();
    ForgetTargets();
    // The list is swapped out first, which also leaves _rays empty for the next life, where
    // indices must start at zero again. Players that are no longer Acting are left alone.
    for (const engine::Handle<ParticlePlayer>& ray : std::exchange(_rays, {})) {
        if (ParticlePlayer* player = ray.Get(); player != nullptr && player->Acting) {
            player->HardStop();
        }
    }
    _fallHolds.Release();
    StopStartParticles();
    DropRaySource();
    // A raw pointer to the board must not be carried into the ball's next life.
    currentGrid = nullptr;
    if (engine::Animator* animator = ExplodeAnimator.Get()) animator->gameObject().SetActive(false);
    if (engine::GameObject* use = UseParticle.Get()) use->SetActive(false);
}

void DiscoBallItem::AfterPoolInit() {
    SpecialItem::AfterPoolInit();
    // OnRayReached wobbles its item only while this is false; left true from the last life, it
    // would end each wobble at once.
    _raysEnded = false;
    _score = 0;
    // Undoes what ExplodeCells hid: it disables the sprite at its start and deactivates the
    // container just before the hits.
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetEnabled(true);
    RelativeContainer().SetActive(true);
    if (engine::Animator* animator = ExplodeAnimator.Get()) {
        animator->gameObject().SetActive(false);
        animator->SetBool(kExplodeParameter, false);
    }
    if (engine::GameObject* use = UseParticle.Get()) use->SetActive(false);
}

void DiscoBallItem::OnDisable() {
    // Deactivated mid-effect: gravity resumes; the base's holds go with its routine.
    _fallHolds.Release();
    DropRaySource();
    _raysEnded = true;
}

void DiscoBallItem::PlaySpecialItemCreationAnimation() {
    // Unlike the other specials the ball stays visible while the sparkle waits.
    const engine::Handle<DiscoBallItem> self(*this);
    engine::MakeSequence()
        .AppendInterval(kCreationRevealSeconds)
        .AppendCallback([self] {
            // The ball may be destroyed or back in its pool when the interval ends. Its position
            // is read only now, so the sparkle appears where the ball is by then.
            if (DiscoBallItem* ball = self.Get(); ball != nullptr && !ball->ReCycled()) {
                board::BoardUpward::PlayParticle({.name = board::kParticleSpecialItemCreation,
                                                  .position = ball->transform().Position()});
            }
        })
        .BindTo(gameObject());
}

std::vector<engine::Handle<board::Cell>> DiscoBallItem::TargetCells() const {
    std::vector<engine::Handle<board::Cell>> cells;
    // Cells of targets that are gone are included, so the blast hits those cells as well.
    for (const Target& target : _targets)
        cells.push_back(target.cell);
    return cells;
}

board::Item* DiscoBallItem::LiveTarget(std::size_t index) const {
    // The gone flag is needed besides the handle: an item that went through its pool and is in use
    // again still resolves and is not ReCycled, yet it is no longer the one chosen.
    if (index >= _targets.size() || _targets[index].gone) return nullptr;
    board::Item* item = _targets[index].item.Get();
    return item != nullptr && !item->ReCycled() ? item : nullptr;
}

void DiscoBallItem::ForgetTargets() {
    // The cells stay listed (TargetCells); the items are no longer watched.
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        // LiveTarget must be asked before gone is set, since it returns null afterwards and the
        // subscription would stay behind. A second call finds no live targets and changes nothing.
        if (board::Item* item = LiveTarget(i)) {
            item->UnsubscribeCleanUpResources(_targets[i].subscription);
        }
        _targets[i].gone = true;
    }
}

void DiscoBallItem::ChooseTargets() {
    ForgetTargets();
    _targets.clear();
    // The board the explosion started on, while the ball's cell still belongs to it.
    const board::Cell* own = LastCell();
    // If the ball's last cell is missing or belongs to another board, no targets are chosen; the
    // explosion then runs on without rays and scores only the ball itself.
    const board::Grid* grid =
        own != nullptr && own->CurrentGrid() == currentGrid ? currentGrid : nullptr;
    if (grid == nullptr) return;
    for (board::Cell* cell : grid->WalkOnExistings()) {
        if (cell == nullptr || !cell->HasItem()) continue;
        board::Item& item = *cell->CurrentItem();
        if (item.GetMatchType() != EffectiveItemType || !item.CanBeEffectedByDiscoBall()) continue;
        _targets.push_back({.cell = *cell, .item = item});
    }
    // Fisher-Yates on the one random source, so a seed replays the same order.
    for (std::size_t i = _targets.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(engine::Random().Range(0, static_cast<int>(i)));
        std::swap(_targets[i - 1], _targets[j]);
    }
    const engine::Handle<DiscoBallItem> self(*this);
    const std::uint32_t serial = _explosionSerial;
    // Subscribing waits until the shuffle is done because each handler keeps its index i;
    // subscribed earlier, it would mark whichever target was swapped into that slot.
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        // No wait lies between collecting the items and this loop, so the handle is used without a
        // null check.
        board::Item* item = _targets[i].item.Get();
        _targets[i].subscription = item->SubscribeCleanUpResources([self, serial, i] {
            DiscoBallItem* ball = self.Get();
            // A handler may fire after the ball has gone off again, when index i means a different
            // target; the serial it captured then no longer matches.
            if (ball == nullptr || ball->_explosionSerial != serial) return;
            if (i < ball->_targets.size()) ball->_targets[i].gone = true;
        });
    }
}

engine::Routine DiscoBallItem::ExplodeCells() {
    ++_explosionSerial;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetEnabled(false);
    if (engine::Animator* animator = ExplodeAnimator.Get()) animator->gameObject().SetActive(true);
    SortExplodeLook();
    for (const engine::Handle<engine::ParticleSystem>& handle : ExplodeParticleRenderers) {
        if (engine::ParticleSystem* sparkles = handle.Get()) sparkles->Play();
    }
    if (engine::GameObject* use = UseParticle.Get()) {
        use->SetActive(true);
        if (auto* glow = use->GetComponent<engine::ParticleSystem>()) glow->Play();
    }
    if (engine::ParticleSystem* start = StartAnimationParticle.Get()) start->Play();
    // Starts at the ball's own score; DoDiscoExpldoes adds each victim's, and DoDie raises the
    // total.
    _score = GetScore();
    if (engine::Animator* animator = ExplodeAnimator.Get()) {
        animator->SetBool(kExplodeParameter, true);
    }
    const board::Cell* own = CurrentCell();
    currentGrid = own != nullptr ? own->CurrentGrid() : nullptr;
    ChangeSorting(
        board::DefinedSortingsExtensions::GetSorting(board::DefinedSorting::DiscoBallExplode));
    // Kept for the whole volley, so the rays start from the same point however long they take to
    // leave.
    _ballPosition = own != nullptr ? own->GetFrozenPosition() : transform().Position();
    // Held in a member and not in the routine's frame, so that OnDisable and OnBeforeRemove can
    // release the holds if the routine is cut short.
    _fallHolds = board::EffectHolds(CurrentLevel());
    if (ShouldBlockFalls()) _fallHolds.HoldFallBlocker();
    _fallHolds.HoldMechanicAnimation();
    co_await engine::WaitSeconds{kTargetsAfterSeconds};

    ChooseTargets();
    DropRaySource();
    _raySource = gameObject().AddComponent<engine::AudioSource>();
    ParticlePool* pool = ParticlePool::Instance();
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        if (pool != nullptr) {
            ParticlePlayer* ray = pool->PlayParticle(ParticleTemplate::DiscoRayParticle,
                                                     _ballPosition + ParticleStartOffset, false);
            if (auto* disco = dynamic_cast<DiscoRayParticlePlayer*>(ray)) {
                disco->SetColor(EffectiveItemType);
            }
            if (ray != nullptr) {
                PlayRayParticle(*ray);
                _rays.emplace_back(*ray);
            } else {
                // An empty handle keeps _rays in step with _targets when no ray is available; the
                // target still gets its routine and its wobble.
                _rays.emplace_back();
            }
        } else {
            _rays.emplace_back();
        }
        if (engine::AudioSource* source = _raySource.Get()) {
            board::BoardUpward::PlaySoundOn(shell::AudioTag::ItemSpecialDiscoRay,
                                            shell::PlayMode::Multiple, *source);
        }
        // Must follow the push above, because MoveRay reads _rays[index].
        MoveRay(i);
        co_await engine::WaitSeconds{kRayIntervalSeconds};
    }

    // With four targets the last ray leaves 0.15 s after the first and lands at 0.35 s, while the
    // rays end at 0.2 + 0.5 + 0.65 = 1.35 s, so every ray has time to arrive.
    co_await engine::WaitSeconds{kAfterRaysSeconds};
    if (engine::ParticleSystem* buildUp = StartExplodeParticle.Get()) buildUp->Play();
    co_await engine::WaitSeconds{kStartExplodeSeconds};

    if (engine::ParticleSystem* buildUp = StartExplodeParticle.Get()) buildUp->Stop();

    for (const engine::Handle<ParticlePlayer>& ray : std::exchange(_rays, {})) {
        if (ParticlePlayer* player = ray.Get(); player != nullptr && player->Acting) {
            player->HardStop();
        }
    }
    // The OnRayReached routines check this once a frame, so they stop their wobbles when they next
    // resume and not on this line.
    _raysEnded = true;
    if (pool != nullptr) {
        ParticlePlayer* blast = pool->PlayParticle(ParticleTemplate::DiscoExplodeParticle,
                                                   transform().Position(), false);
        if (auto* disco = dynamic_cast<DiscoExplosionParticlePlayer*>(blast)) {
            disco->SetColor(EffectiveItemType);
        }
        if (blast != nullptr) blast->Play();
    }
    co_await engine::NextFrame{};

    DropRaySource();
    board::BoardUpward::PlaySound(shell::AudioTag::ItemSpecialDiscoExplode, shell::PlayMode::Frame);
    RelativeContainer().SetActive(false);
    // The cells are passed by value, so the awaited routine owns its list whatever happens to
    // _targets during the hits.
    co_await DoDiscoExpldoes(TargetCells());
    DoDie();
}

void DiscoBallItem::MoveRay(std::size_t index) {
    board::Item* item = LiveTarget(index);
    const board::Cell* cell = _targets[index].cell.Get();
    // An item that has left its chosen cell gets no flight and no wobble; its ray stays at the
    // ball until the rays end, and the cell is still hit.
    if (item == nullptr || cell == nullptr || cell->CurrentItem() != item) return;
    engine::Tween move;
    if (ParticlePlayer* ray = _rays[index].Get()) {
        // The end point is fixed at launch, so the ray does not follow an item that moves during
        // the flight.
        move = engine::MoveTween(ray->gameObject(),
                                 item->transform().Position() +
                                     board::Constants::LocalCenterOfCube + ParticleEndOffset,
                                 kRayFlightSeconds)
                   .BindTo(ray->gameObject());
    }
    StartRoutine(OnRayReached(index, move));
}

board::Cell* DiscoBallItem::TargetCell(std::size_t index) const {
    return index < _targets.size() ? _targets[index].cell.Get() : nullptr;
}

engine::Routine DiscoBallItem::WaitForRay(engine::Tween rayMove) {
    // A target without a ray passes an inactive tween and waits the same 0.2 s, so its reaction
    // starts when a ray would have landed.
    if (rayMove.IsActive()) {
        while (rayMove.IsPlaying())
            co_await engine::NextFrame{};
    } else {
        co_await engine::WaitSeconds{kRayFlightSeconds};
    }
}

engine::Routine DiscoBallItem::OnRayReached(std::size_t index, engine::Tween rayMove) {
    co_await WaitForRay(rayMove);
    // Looked up again because the item may have been removed during the flight; the ray then has
    // nothing to react to and is stopped.
    board::Item* item = LiveTarget(index);
    if (item == nullptr) {
        // _rays is emptied when the rays end or the ball is removed, so the index may be past its
        // end by now.
        if (index < _rays.size()) {
            if (ParticlePlayer* ray = _rays[index].Get(); ray != nullptr && ray->Acting)
                ray->HardStop();
        }
        co_return;
    }
    engine::Handle<ParticlePlayer> reached;
    if (ParticlePool* pool = ParticlePool::Instance()) {
        const board::Cell* cell = _targets[index].cell.Get();
        const engine::Vec3 at =
            cell != nullptr ? cell->GetFrozenPosition() : item->transform().Position();
        if (ParticlePlayer* effect = pool->PlayParticle(ParticleTemplate::DiscoRayReachedParticle,
                                                        at + ParticleStartOffset)) {
            reached = *effect;
        }
    }
    engine::GameObject& wobbling = item->gameObject();
    engine::Sequence wobble = engine::MakeSequence();
    // One loop takes 0.2 s: 7 degrees out in 0.05 s, 14 degrees across to the other side in 0.1 s,
    // and back to upright in 0.05 s, which keeps the pace even.
    wobble.Append(engine::RotateTween(wobbling, kWobbleDegrees, kWobbleQuarterSeconds))
        .Append(engine::RotateTween(wobbling, -kWobbleDegrees, 2 * kWobbleQuarterSeconds))
        .Append(engine::RotateTween(wobbling, 0.0f, kWobbleQuarterSeconds))
        .SetLoops(engine::kInfiniteLoops)
        .BindTo(wobbling);
    while (!_raysEnded)
        co_await engine::NextFrame{};
    wobble.Kill();
    // Killing the wobble can leave the item mid-swing, so it is set upright. LiveTarget is asked
    // once more so that an item already reused elsewhere is not turned.
    if (board::Item* still = LiveTarget(index)) still->transform().SetLocalRotation(0.0f);
    if (ParticlePlayer* effect = reached.Get(); effect != nullptr && effect->Acting) {
        effect->HardStop();
    }
}

engine::Routine DiscoBallItem::DoDiscoExpldoes(std::vector<engine::Handle<board::Cell>> cells) {
    for (const engine::Handle<board::Cell>& handle : cells) {
        _score += ExplodeForScore(handle.Get());
    }
    // Leaves a frame between the hits and the score that DoDie raises.
    co_await engine::NextFrame{};
}

void DiscoBallItem::DoDie() {
    board::BoardUpward::RaiseScore(CurrentLevel(), _score, transform().Position(),
                                   board::MatchType::None);
    ForgetTargets();
    // Die needs an active object to run its waits on; without one the holds are released and the
    // ball removed right away.
    if (gameObject().ActiveInHierarchy()) {
        StartRoutine(Die());
    } else {
        _fallHolds.Release();
        RemoveSelf();
    }
}

engine::Routine DiscoBallItem::Die() {
    co_await engine::WaitSeconds{kFallsResumeSeconds};
    _fallHolds.Release();
    // The ball is removed 0.4 + 2.6 = 3 s after its score, well after falls have resumed.
    co_await engine::WaitSeconds{kLingerSeconds};
    RemoveSelf();
}

}  // namespace items
