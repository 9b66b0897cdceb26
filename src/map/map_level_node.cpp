#include "map/map_level_node.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "map/map_art.h"
#include "map/map_manager.h"
#include "shell/buttons/base_button.h"

#include <algorithm>
#include <string>

namespace map {
namespace {

constexpr engine::Color kNumberOnButton = engine::Color::White();
constexpr engine::Color kNumberLocked = engine::Color::FromHex(0xE4E8F0, 0.85f);
constexpr float kRingPulseScale = 1.18f;
constexpr float kRingPulseSeconds = 0.8f;
constexpr float kMarkerBob = 0.12f;
constexpr float kMarkerBobSeconds = 0.6f;
// The pin stands straight above its own button, its point on the button's top.
constexpr engine::Vec3 kMarkerAt{0.0f, 0.95f, 0};

}  // namespace

void MapLevelNode::Show(LevelNodeState state, int stars, bool lockedLook) {
    _state = state;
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
        star->SetSprite(engine::LoadSprite(i < _stars ? art::kStarOn : art::kStarOff));
    }
    ShowCurrentExtras(state == LevelNodeState::Current && !lockedLook);
}

void MapLevelNode::ShowCurrentExtras(bool show) {
    _ringPulse.Kill();
    _markerBob.Kill();
    if (engine::GameObject* ring = Ring.Get()) {
        ring->SetActive(show);
        ring->transform().SetLocalScale(1.0f);
        if (show) {
            _ringPulse = engine::ScaleTween(*ring, kRingPulseScale, kRingPulseSeconds)
                             .SetEase(engine::AutoEaseType::SineInOut)
                             .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
        }
    }
    if (engine::GameObject* marker = Marker.Get()) {
        marker->SetActive(show);
        const engine::Vec3 at = kMarkerAt;
        marker->transform().SetLocalPosition(at);
        if (show) {
            _markerBob = engine::LocalMoveYTween(*marker, at.y + kMarkerBob, kMarkerBobSeconds)
                             .SetEase(engine::AutoEaseType::SineInOut)
                             .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
        }
    }
    SetInView(_inView);
}

void MapLevelNode::SetInView(bool inView) {
    _inView = inView;
    for (engine::Tween* loop : {&_ringPulse, &_markerBob}) {
        if (!loop->IsActive()) continue;
        if (inView) {
            loop->Play();
        } else {
            loop->Pause();
        }
    }
}

void MapLevelNode::PlayUnlock() {
    if (engine::Animator* animator = CurrentAnimator.Get()) {
        animator->Play(kUnlockState);
    } else {
        Show(_state, _stars);
    }
}

void MapLevelNode::OnClick() {
    if (_state == LevelNodeState::Locked) return;
    if (MapManager* manager = Manager.Get()) manager->OnLevelStopClick(_levelNo);
}

}  // namespace map
