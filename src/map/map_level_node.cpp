/*
 * Draws one level's button on the road and reuses the same object for other levels as the road
 * scrolls. SetContent takes a new level and ends in Show, which derives sprite, number colour,
 * clickability and stars from the state. Show then sets the ring and pin, which swing just while
 * the node is current, does not look locked and is in view. Unlocking goes through the animator,
 * whose clip events lead back to a redraw.
 */
#include "map/map_level_node.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "map/level_button.h"
#include "map/map_art.h"
#include "map/map_layout.h"
#include "map/map_manager.h"
#include "shell/buttons/base_button.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace map {
namespace {

constexpr engine::Color kNumberOnButton = engine::Color::White();
constexpr engine::Color kNumberLocked = engine::Color::FromHex(0xE4E8F0, 0.85f);
constexpr float kRingPulseScale = 1.18f;
constexpr float kRingPulseSeconds = 0.8f;
constexpr float kMarkerBob = 0.12f;
constexpr float kMarkerBobSeconds = 0.6f;
// The ring and pin move in this many steps a second, not every frame: a window then draws a
// sixth of the frames while they swing (software GL spends about 2 ms on each, mostly presenting).
constexpr float kExtrasStepsPerSecond = 10.0f;
// The pin stands straight above its own button, its point on the button's top.
constexpr engine::Vec3 kMarkerAt{0.0f, 0.95f, 0};

// Gives the ring 8 steps for its 0.8 seconds and the pin 6 for its 0.6. Rounding rather than
// truncating keeps a float product just under a whole number from losing a step.
engine::Ease ExtrasEase(float cycleSeconds) {
    return engine::Ease::Stepped(
        engine::AutoEaseType::SineInOut,
        static_cast<int>(std::lround(cycleSeconds * kExtrasStepsPerSecond)));
}

}  // namespace

void MapLevelNode::SetContent(const LevelNodeData& data) {
    // Compared before _levelNo is overwritten; afterwards the two would always match.
    const bool sameLevel = data.levelNo == _levelNo;
    _levelNo = data.levelNo;
    Manager = data.manager;
    gameObject().SetName(fmt::format("Level_{}", _levelNo));
    engine::Vec3 at = transform().LocalPosition();
    // Takes just x from the layout; the height is left as it was set from outside.
    at.x = MapLayout::LevelPosition(_levelNo).x;
    transform().SetLocalPosition(at);
    if (engine::TextLabel* number = Number.Get()) {
        number->SetText(shell::IntExtensions::FormatInt(_levelNo));
        number->SetCharacterSize(_levelNo >= kSmallNumbersFrom ? kSmallNumberSize : kNumberSize);
    }
    if (LevelButtonAnimationController* events = Events.Get()) events->Button = data.levelButton;
    // A row taken for another level drops whatever its last level was playing.
    if (!sameLevel) {
        if (engine::Animator* animator = CurrentAnimator.Get()) animator->Play(kIdleState);
        // The clip may have been stopped halfway, so scale and rotation go back to rest by hand.
        if (engine::GameObject* art = Art ? &Art->gameObject() : nullptr) {
            art->transform().SetLocalScale(1.0f);
            art->transform().SetLocalRotation(0.0f);
        }
    }
    // Comes last, so the sprite and extras are set after the old level's animation has been
    // dropped.
    Show(data.state, data.stars, data.lockedLook);
}

// Stops both tweens so they do not keep running on a hidden node.
void MapLevelNode::OnDisable() {
    _ringPulse.Kill();
    _markerBob.Kill();
}

// `lockedLook` changes the look and blocks the button, while _state keeps the true state. A
// freshly unlocked level can so appear locked until its animation reveals it.
void MapLevelNode::Show(LevelNodeState state, int stars, bool lockedLook) {
    _state = state;
    // Stars count just for a won level: won with 5 is cut to kMaxStars, and current with 2 stores
    // 0.
    _stars = state == LevelNodeState::Won ? std::clamp(stars, 0, kMaxStars) : 0;
    const bool looksLocked = state == LevelNodeState::Locked || lockedLook;
    if (engine::SpriteRenderer* art = Art.Get()) {
        const std::string_view sprite = looksLocked                    ? art::kNodeLocked
                                        : state == LevelNodeState::Won ? art::kNodeWon
                                                                       : art::kNodeOpen;
        art->SetSprite(engine::LoadSprite(sprite));
    }
    if (shell::BaseButton* button = Button.Get()) button->CanBeClicked = !looksLocked;
    if (engine::TextLabel* number = Number.Get())
        number->SetColor(looksLocked ? kNumberLocked : kNumberOnButton);
    for (int i = 0; i < kMaxStars; ++i) {
        engine::SpriteRenderer* star = StarSprites[static_cast<std::size_t>(i)].Get();
        if (star == nullptr) continue;
        star->gameObject().SetActive(state == LevelNodeState::Won);
        // With _stars at 2, indices 0 and 1 are lit and the rest stay dark.
        star->SetSprite(engine::LoadSprite(i < _stars ? art::kStarOn : art::kStarOff));
    }
    ShowCurrentExtras(state == LevelNodeState::Current && !lockedLook);
}

void MapLevelNode::ShowCurrentExtras(bool show) {
    _showsExtras = show;
    if (engine::GameObject* ring = Ring.Get()) ring->SetActive(show);
    if (engine::GameObject* marker = Marker.Get()) marker->SetActive(show);
    // Resting first kills any running swing, so calling Show again does not stack tweens on the
    // same object.
    RestExtras();
    if (show && _inView) MoveExtras();
}

void MapLevelNode::RestExtras() {
    // The tweens die before scale and position are reset; a live one would overwrite the rest pose
    // on its next step.
    _ringPulse.Kill();
    _markerBob.Kill();
    if (engine::GameObject* ring = Ring.Get()) ring->transform().SetLocalScale(1.0f);
    if (engine::GameObject* marker = Marker.Get())
        marker->transform().SetLocalPosition(MarkerRest());
}

engine::Vec3 MapLevelNode::MarkerRest() const {
    return kMarkerAt;
}

void MapLevelNode::MoveExtras() {
    // A few swings each time the node comes into sight, then both rest where they began, so an
    // untouched map lets the frame loop sleep.
    constexpr int kSwings = 2 * kExtrasCycles;
    if (engine::GameObject* ring = Ring.Get()) {
        // A yoyo loop is one way, out or back, so an even count of loops ends where it began.
        _ringPulse = engine::ScaleTween(*ring, kRingPulseScale, kRingPulseSeconds)
                         .SetEase(ExtrasEase(kRingPulseSeconds))
                         .SetLoops(kSwings, engine::LoopType::Yoyo);
    }
    if (engine::GameObject* marker = Marker.Get()) {
        _markerBob =
            engine::LocalMoveYTween(*marker, MarkerRest().y + kMarkerBob, kMarkerBobSeconds)
                .SetEase(ExtrasEase(kMarkerBobSeconds))
                .SetLoops(kSwings, engine::LoopType::Yoyo);
    }
}

void MapLevelNode::SetInView(bool inView) {
    // Repeated calls with the same value leave a running swing alone instead of starting it over.
    if (inView == _inView) return;
    _inView = inView;
    RestExtras();
    if (inView && _showsExtras) MoveExtras();
}

void MapLevelNode::PlayUnlock() {
    if (engine::Animator* animator = CurrentAnimator.Get()) {
        animator->Play(kUnlockState);
    } else {
        // Without an animator no clip event will come, so the node is redrawn at once.
        Show(_state, _stars);
    }
}

void MapLevelNode::OnClick() {
    // Tests the true state, not the look; a node that merely looks locked is held back by
    // CanBeClicked in Show.
    if (_state == LevelNodeState::Locked) return;
    if (MapManager* manager = Manager.Get()) manager->OnLevelStopClick(_levelNo);
}

}  // namespace map
