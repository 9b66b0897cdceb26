/*
 * Takes one goal slot through a level: Init resets it, UpdateGoalCount and PlayGoalCollectHit
 * report progress, and a routine shows the check mark. The remaining count and the pieces in
 * flight change through separate calls, so either of those two methods may be the one that starts
 * the check, and _played limits it to one start per Init. The routine then waits until no piece is
 * in flight. The tweens and the routine id are kept so that Init can cancel what the previous
 * level left running.
 */
#include "board/panel/top_panel_goal_ui.h"

#include "board/core/goal.h"
#include "board/core/hint_manager.h"
#include "board/panel/image_library.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "shell/util/int_extensions.h"

#include <algorithm>
#include <string>

namespace board {
namespace {

void Play(const engine::Handle<engine::ParticleSystem>& particle) {
    if (engine::ParticleSystem* system = particle.Get()) system->Play();
}

}  // namespace

void TopPanelGoalUI::Awake() {
    if (const engine::SpriteRenderer* image = GoalImage.Get())
        _inititalScale = image->transform().LocalScale().x;
    if (const engine::SpriteRenderer* check = CheckImage.Get())
        _initialCheckY = check->transform().LocalPosition().y;
}

void TopPanelGoalUI::OnDestroy() {
    _hitAnimation.Kill();
    _checkAnimation.Kill();
}

void TopPanelGoalUI::Init(const Goal& goal, bool fourGoals) {
    gameObject().SetActive(true);
    _checkScale = fourGoals ? kFourGoalsCheckScale : 1.0f;
    if (engine::SpriteRenderer* check = CheckImage.Get()) {
        engine::Vec3 position = check->transform().LocalPosition();
        // Written in both cases because a slot is used again: after a level with four goals, one
        // with fewer must move the mark back to its first height.
        position.y = fourGoals ? kFourGoalsCheckY : _initialCheckY;
        check->transform().SetLocalPosition(position);
        check->SetEnabled(false);
    }
    _collectActiveAnimationCounter = 0;
    _hitAnimation.Kill();
    _checkAnimation.Kill();
    // A routine still waiting from the last level would see the counter just set to 0, leave its
    // loop and play the check on the new goal. An id of 0 means none is running.
    if (_checkRoutine != 0) StopRoutine(_checkRoutine);
    _checkRoutine = 0;
    _goalType = goal.Type();
    _goalImageScale = ImageLibrary::GoalImageScale(_goalType);
    if (engine::SpriteRenderer* image = GoalImage.Get()) {
        ImageLibrary* library = ImageLibrary::Instance();
        std::optional<engine::Sprite> sprite =
            library != nullptr ? library->GetGoalSpriteByItemType(_goalType) : std::nullopt;
        // Without an icon the slot still shows its count; the library has logged the kind.
        image->SetSprite(sprite.value_or(engine::Sprite{}));
        ResetGoalImageScale();
    }
    _currentCount = goal.Count();
    if (engine::TextLabel* text = CountText.Get()) {
        text->SetEnabled(true);
        text->SetText(shell::IntExtensions::FormatInt(goal.Count()));
    }
    _played = false;
}

void TopPanelGoalUI::UpdateGoalCount(int count) {
    if (engine::TextLabel* text = CountText.Get()) {
        if (count == 0) text->SetEnabled(false);
        text->SetText(shell::IntExtensions::FormatInt(count));
    }
    _currentCount = count;
    if (count == 0 && !_played) StartCheckAnimation();
}

void TopPanelGoalUI::DecreaseActiveCollectAnimationCount() {
    _collectActiveAnimationCounter = std::max(0, _collectActiveAnimationCounter - 1);
}

void TopPanelGoalUI::PlayGoalCollectHit() {
    // Clamped: a goal's type may fill two slots while a piece raised only one of them.
    DecreaseActiveCollectAnimationCount();
    Play(RingParticle);
    // The old shake ends and the scale is restored before a new one starts; otherwise quick hits
    // would each begin from a distorted icon.
    _hitAnimation.Kill();
    ResetGoalImageScale();
    if (engine::SpriteRenderer* image = GoalImage.Get()) {
        // A hit waits for its flight, which only a drawn run has.
        _hitAnimation = engine::ShakeScaleTween(image->gameObject(), kHitSeconds,
                                                {kHitStrength, kHitStrength, 0.0f}, kHitVibrato,
                                                true, engine::ShakeRandom::Looks);
    }
    // With three pieces in flight, the first two hits stop here after the ring and the shake. The
    // third brings the counter to 0 and goes on to the stars and perhaps the check.
    if (_collectActiveAnimationCounter > 0) return;
    Play(StarParticle);
    if (_currentCount == 0 && !_played) StartCheckAnimation();
}

engine::Vec3 TopPanelGoalUI::GoalImagePosition() const {
    const engine::SpriteRenderer* image = GoalImage.Get();
    return image != nullptr ? image->transform().Position() : transform().Position();
}

void TopPanelGoalUI::ResetGoalImageScale() {
    if (engine::SpriteRenderer* image = GoalImage.Get())
        image->transform().SetLocalScale(_goalImageScale * _inititalScale);
}

void TopPanelGoalUI::StartCheckAnimation() {
    // Set before the routine starts, so that further calls made while it waits for pieces do not
    // start a second one.
    _played = true;
    _checkRoutine = StartRoutine(CheckAnimation(*this));
}

// Static and given a handle because the slot may be destroyed during the wait. The handle is
// looked up again after each frame, and no wait follows the loop, so the plain pointer is good for
// the rest.
engine::Routine TopPanelGoalUI::CheckAnimation(engine::Handle<TopPanelGoalUI> slot) {
    while (slot.Get() != nullptr && slot.Get()->_collectActiveAnimationCounter > 0)
        co_await engine::NextFrame{};
    TopPanelGoalUI* self = slot.Get();
    if (self == nullptr) co_return;
    self->_checkRoutine = 0;
    // A finished colour stops being the one the hints favour.
    if (HintManager* hints = HintManager::Instance()) hints->UpdateGoalHints();
    // UpdateGoalCount hides the label itself, but a goal that began at 0 can get here from a hit
    // alone.
    if (engine::TextLabel* text = self->CountText.Get()) text->SetEnabled(false);
    BoardUpward::PlaySound(shell::AudioTag::UiGoalComplete, shell::PlayMode::Frame);
    engine::SpriteRenderer* check = self->CheckImage.Get();
    if (check == nullptr) co_return;
    check->SetEnabled(true);
    engine::GameObject& mark = check->gameObject();
    // The mark lands like a stamp: it shrinks from 3 to 1, or to 0.85 with four goals, in 0.3
    // seconds, dips past its target and settles. The sparkles start at 0.1 seconds, while it is
    // still moving.
    mark.transform().SetLocalScale(kCheckStartScale);
    const engine::Handle<TopPanelGoalUI> owner = slot;
    self->_checkAnimation =
        engine::MakeSequence()
            .Append(engine::ScaleTween(mark, self->_checkScale, kCheckSeconds)
                        .SetEase(engine::Ease::Back(engine::EaseMode::Out, kCheckOvershoot)))
            .InsertCallback(kCheckParticleSeconds,
                            [owner] {
                                if (TopPanelGoalUI* ui = owner.Get()) Play(ui->CheckParticle);
                            })
            .BindTo(mark);
}

}  // namespace board
