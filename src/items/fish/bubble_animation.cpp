/*
 * Throws a reserved bubble along a curve to its target cell. ThrowBubble spawns a pooled flight,
 * parents it and calls Prepare, which works out the path and lays out the whole flight as one
 * timed sequence. When the sequence completes, Land turns the reservation into a bubble and
 * recycles the flight. If the flight cannot start, ThrowBubble applies the reservation and runs
 * the callback itself. Disabling or destroying a flight stops its tweens and drops its callback
 * uncalled.
 */
#include "items/fish/bubble_animation.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/sprite_slot.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "items/item_effects.h"
#include "shell/pools/object_pool_extensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace items {
namespace {

// Must stay above kMidScaleSeconds, or the last growth tween would get no time, and no lower than
// kUntiltSeconds, or the untilt would outlast the movement and delay the landing.
constexpr float kMinSeconds = 0.3f;
constexpr float kMaxSeconds = 0.8f;
// Counted per unit of half the straight distance. A half distance of 2 takes 0.5 s; below 1.2 the
// minimum applies, above 3.2 the maximum.
constexpr float kSecondsPerUnit = 0.25f;
constexpr float kBendShare = 0.5f;
// Below this length a direction cannot be normalised without dividing by nearly zero.
constexpr float kTinyLength = 0.00001f;
constexpr float kWobbleScale = 1.2f;
constexpr float kWobbleSeconds = 0.1f;
constexpr float kUntiltSeconds = 0.3f;
constexpr float kMidScale = 0.4f;
constexpr float kMidScaleSeconds = 0.1f;
constexpr std::string_view kBubbleSprite = "sprites/bubble.svg";

// The tilt about the screen's horizontal axis, drawn flat: the bubble's height shrinks by its
// cosine.
float TiltedHeight(float degrees) {
    // For the flight's tilt of -66.7 degrees this gives about 0.40; the sign makes no difference
    // to a cosine.
    return std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
}

// Nests three objects so that their scales multiply without overwriting each other: the root
// carries position and overall size, Tilt the flattened height, and Bubble the sprite and its
// wobble.
void BuildFlight(engine::GameObject& object) {
    auto& flight = object.AddComponent<BubbleAnimation>();
    engine::GameObject& tilt = engine::CreateGameObject("Tilt", &object);
    engine::GameObject& bubble = engine::CreateGameObject("Bubble", &tilt);
    auto& slot = bubble.AddComponent<board::SpriteSlot>();
    slot.SetSpritePath(kBubbleSprite);
    const board::Sorting sorting =
        board::DefinedSortingsExtensions::GetSorting(board::DefinedSorting::Bubbles);
    // Above the bubbles already on the board, which it lands among.
    slot.SetSorting({sorting.LayerId, sorting.Order + 1000});
    flight.SetParts(tilt, bubble);
    // Hidden from the start, as the flight waits at its start position before the bubble appears.
    tilt.SetActive(false);
}

}  // namespace

const engine::Prefab& BubbleAnimationItem() {
    // Built on the first call and shared by later ones, so each spawn refers to the same prefab.
    static const engine::Prefab prefab("BubbleAnimationItem", BuildFlight);
    return prefab;
}

// Evaluates the quadratic Bezier curve: t = 0 gives start, t = 1 gives end, and control only pulls
// the curve towards itself. Depth is forced to 0.
engine::Vec3 BubblePath::At(float t) const {
    const float u = 1.0f - t;
    const engine::Vec3 p = start * (u * u) + control * (2.0f * u * t) + end * (t * t);
    return {p.x, p.y, 0.0f};
}

// Places the control point beside the middle of the straight line, at a quarter of the full
// distance. With direction 1, from (0.6, 0) to (0, 4), start is (0, 0), half is (0, 2), d is 2 and
// control is (-1, 2), so the curve passes (-0.5, 2) halfway.
BubblePath MakeBubblePath(engine::Vec3 from, engine::Vec3 to, int direction) {
    BubblePath path;
    path.start = from + engine::Vec3{direction == 1 ? -BubbleAnimation::kStartOffset
                                                    : BubbleAnimation::kStartOffset,
                                     0, 0};
    path.end = to;
    const engine::Vec3 half = (path.end - path.start) / 2.0f;
    const float d = std::sqrt(half.x * half.x + half.y * half.y);
    path.seconds = std::min(kMaxSeconds, std::max(kMinSeconds, kSecondsPerUnit * d));
    engine::Vec3 perp{-half.y, half.x, 0.0f};
    const float perpLength = std::sqrt(perp.x * perp.x + perp.y * perp.y);
    // When start and end coincide there is no perpendicular; a zero vector leaves the control
    // point on the start.
    perp = perpLength > kTinyLength ? perp / perpLength : engine::Vec3{};
    float side = 0.0f;
    if (direction == 1) {
        // The perpendicular's x has the opposite sign to half.y, so flipping by that sign makes
        // direction 1 bend towards negative x whether the target is above or below. The other
        // branch mirrors this.
        side = half.y > 0.0f ? 1.0f : -1.0f;
    } else {
        side = half.y > 0.0f ? -1.0f : 1.0f;
    }
    const engine::Vec3 control = path.start + half + perp * (kBendShare * d * side);
    path.control = {control.x, control.y, 0.0f};
    return path;
}

void BubbleAnimation::SetParts(engine::GameObject& tilt, engine::GameObject& bubble) {
    _tilt = tilt;
    _bubble = bubble;
}

// Resets a pooled flight and schedules everything on one sequence. With a path of 0.5 s the step
// is 0.05 s: the throw comes at 0.15, the bubble shows at 0.20, the moves run from 0.25 to 0.75,
// and landing follows.
bool BubbleAnimation::Prepare(board::Cell& from, board::Cell& to, int direction,
                              std::function<void()> onThrowAnimationComplete,
                              engine::Handle<engine::ParticleSystem> throwParticle) {
    engine::GameObject* tilt = _tilt.Get();
    // Checked before any state changes, so the caller can still fall back and recycle the flight.
    if (tilt == nullptr || _bubble.Get() == nullptr) return false;
    // A pooled flight comes back showing its last bubble: hidden until this one shows.
    tilt->SetActive(false);
    _to = to;
    _direction = direction;
    _onThrowAnimationComplete = std::move(onThrowAnimationComplete);
    const BubblePath path =
        MakeBubblePath(from.GetFrozenPosition(), to.GetFrozenPosition(), direction);
    const float step = path.seconds / static_cast<float>(kSteps);
    engine::GameObject& root = gameObject();
    root.transform().SetPosition(path.start);
    root.transform().SetLocalScale({kStartScale, kStartScale, 1.0f});
    tilt->transform().SetLocalScale({1.0f, TiltedHeight(kTiltDegrees), 1.0f});
    if (_sequence.IsActive()) _sequence.Kill();
    PlayItemSound(shell::AudioTag::ItemFish);

    // The callbacks hold a handle instead of this, because the flight may be gone by the time they
    // run.
    const engine::Handle<BubbleAnimation> self(*this);
    _sequence = engine::MakeSequence();
    _sequence.InsertCallback(kThrowAt, [self, throwParticle] {
        BubbleAnimation* flight = self.Get();
        if (flight == nullptr) return;
        if (engine::ParticleSystem* particle = throwParticle.Get()) particle->Play();
        // The member is emptied before the call, so the callback runs at most once and survives a
        // Stop that it may itself trigger.
        if (auto done = std::exchange(flight->_onThrowAnimationComplete, {})) done();
    });
    _sequence.InsertCallback(kShowAt, [self] {
        BubbleAnimation* flight = self.Get();
        engine::GameObject* tiltPart = flight != nullptr ? flight->_tilt.Get() : nullptr;
        engine::GameObject* bubblePart = flight != nullptr ? flight->_bubble.Get() : nullptr;
        if (tiltPart == nullptr || bubblePart == nullptr) return;
        tiltPart->SetActive(true);
        bubblePart->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        flight->_wobbleX = engine::ScaleXTween(*bubblePart, kWobbleScale, kWobbleSeconds)
                               .SetEase(engine::AutoEaseType::Linear)
                               .SetLoops(-1, engine::LoopType::Yoyo)
                               .BindTo(*bubblePart);
        // Starts one half-swing after the width, so the bubble is tallest when it is narrowest.
        // Both wobbles run outside the sequence, which is why Stop must end them separately.
        flight->_wobbleY = engine::ScaleYTween(*bubblePart, kWobbleScale, kWobbleSeconds)
                               .SetEase(engine::AutoEaseType::Linear)
                               .SetDelay(kWobbleSeconds)
                               .SetLoops(-1, engine::LoopType::Yoyo)
                               .BindTo(*bubblePart);
    });
    // Approximates the curve with ten straight moves of equal duration. Move i starts i steps
    // after the bubble shows, so the last one ends one step later than path.seconds alone would
    // suggest.
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSteps);
        _sequence.Insert(
            kShowAt + static_cast<float>(i) * step,
            engine::MoveTween(root, path.At(t), step).SetEase(engine::AutoEaseType::Linear));
    }
    // Growth and untilting begin with the first move. The two root scalings together last
    // path.seconds, so full size is reached just as the last move ends.
    const float settleAt = kShowAt + step;
    _sequence.Insert(settleAt, engine::ScaleYTween(*tilt, 1.0f, kUntiltSeconds))
        .Insert(settleAt, engine::ScaleTween(root, kMidScale, kMidScaleSeconds))
        .Insert(settleAt + kMidScaleSeconds,
                engine::ScaleTween(root, 1.0f, path.seconds - kMidScaleSeconds))
        .BindTo(root)
        .OnComplete([self] {
            if (BubbleAnimation* flight = self.Get()) flight->Land();
        });
    return true;
}

void BubbleAnimation::Land() {
    // Cleared first, so that a Stop caused by the recycling below does not kill the sequence whose
    // completion is still running.
    _sequence = {};
    // If the target cell is gone there is nothing to fill, but the flight still returns to its
    // pool.
    if (board::Cell* cell = _to.Get()) {
        PlayItemParticle(ParticleTemplate::BubbleSnapParticle, cell->GetFrozenPosition());
        cell->ApplyReservedBubble();
    }
    _to = {};
    shell::ObjectPoolExtensions::Recycle(&gameObject());
}

void BubbleAnimation::OnDisable() {
    // Back in its pool early (a new board) or gone with the board: the bubble it carried
    // belongs to the board that went.
    Stop();
}

void BubbleAnimation::OnDestroy() {
    Stop();
}

// May be called repeatedly: only active tweens are killed and the handles are then emptied.
void BubbleAnimation::Stop() {
    if (_sequence.IsActive()) _sequence.Kill();
    for (engine::Tween* wobble : {&_wobbleX, &_wobbleY}) {
        if (wobble->IsActive()) wobble->Kill();
        *wobble = {};
    }
    _sequence = {};
    _onThrowAnimationComplete = {};
}

bool ThrowBubble(board::Cell& from, board::Cell& to, int direction, engine::GameObject* container,
                 std::function<void()> onThrowAnimationComplete,
                 engine::Handle<engine::ParticleSystem> throwParticle) {
    const char* problem = nullptr;
    if (container == nullptr || container->IsDestroyRequested()) {
        problem = "no container for the flight";
    } else if (auto* flight =
                   shell::ObjectPoolExtensions::Spawn<BubbleAnimation>(BubbleAnimationItem())) {
        if (flight->gameObject().Parent() != container) {
            flight->gameObject().SetParent(container, false);
        }
        // The callback is passed as a copy, because the fallback below still needs it if Prepare
        // refuses.
        if (flight->Prepare(from, to, direction, onThrowAnimationComplete, throwParticle))
            return true;
        problem = "the flight has no bubble to show";
        shell::ObjectPoolExtensions::Recycle(&flight->gameObject());
    } else {
        problem = "the flight template made no flight";
    }
    engine::LogError("ERROR PLAYING BUBBLE ANIMATION: ", problem, ":", to.ToString());
    // The reservation is already counted: without the bubble the goal could never be met.
    to.ApplyReservedBubble();
    if (onThrowAnimationComplete) onThrowAnimationComplete();
    return false;
}

}  // namespace items
