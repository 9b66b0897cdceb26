/*
 * Moves a dialog between its parking place above the screen, its resting height and the point
 * below where it leaves. DialogCreated has to run first, because it works out the height that
 * PutAbove parks at. The way in is kept in _inAnimation, and both ways out kill it and switch the
 * colliders off before they move the dialog.
 */
#include "shell/dialogs/simple_dialog.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "shell/camera/camera_helper.h"

#include <cmath>
#include <numbers>

namespace shell {
namespace {

constexpr float kEaseEndTolerance = 0.000001f;
// Two thirds of pi: one swing of the landing's overshoot.
constexpr float kElasticAngle = 2.0f * std::numbers::pi_v<float> / 3.0f;

}  // namespace

float DialogElasticEase(float t) {
    if (std::fabs(t) < kEaseEndTolerance) return 0.0f;
    // At t = 1 the formula gives about 1.0005, so without this the dialog would stop slightly off
    // its target.
    if (std::fabs(t - 1.0f) < kEaseEndTolerance) return 1.0f;
    // The sine swings around 1 while the power of two damps it: t = 0.15 gives about 1.35, the
    // first overshoot.
    return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticAngle) + 1.0f;
}

void SimpleDialog::DialogCreated() {
    SetFrameCreated(engine::Time::FrameCount());
    // Half the scaled height plus the margin keeps the whole dialog out of view. With the top edge
    // at 5, a height of 6.4 and scale 1, it parks at 5 + 3.2 + 2 = 10.2. The scale is read here,
    // so it must be set before.
    _top = CameraHelper::Top().y + ReferenceHeight * transform().LocalScale().x * 0.5f +
           kParkMarginUnits;
    PutAbove();
}

void SimpleDialog::PlayDialogInAnimation() {
    KillInAnimation();
    const float restY = CameraHelper::IsIpad() ? IPadOffsetY : OffsetY;
    engine::GameObject& self = gameObject();
    const engine::Handle<SimpleDialog> me(this);
    // The linear drop ends 1.5 units above rest and the elastic move covers the remainder,
    // swinging about 0.53 units below rest before it settles. At time scale 1.2 the colliders come
    // on after 0.25 seconds and the whole sequence takes about 0.83.
    _inAnimation = engine::MakeSequence();
    _inAnimation
        .Append(engine::MoveYTween(self, restY + kOvershootUnits, kDropSeconds)
                    .SetEase(engine::AutoEaseType::Linear))
        .AppendCallback([me] {
            if (SimpleDialog* dialog = me.Get()) dialog->EnableColliders();
        })
        .Append(engine::MoveYTween(self, restY, kSettleSeconds)
                    .SetEase(engine::Ease::Custom(DialogElasticEase)))
        .AppendCallback([me] {
            if (SimpleDialog* dialog = me.Get()) dialog->PlayedIn();
        })
        .SetTimeScale(kInTimeScale);
    StartInAnimation();
}

void SimpleDialog::StartInAnimation() {
    _inAnimation.SetEase(engine::AutoEaseType::Linear)
        .BindTo(gameObject())
        .OnComplete([me = engine::Handle<SimpleDialog>(this)] {
            if (SimpleDialog* dialog = me.Get()) dialog->_inAnimation = {};
        });
}

engine::Sequence SimpleDialog::PlayDialogOutAnimation() {
    KillInAnimation();
    DisableColliders();
    engine::GameObject& self = gameObject();
    const engine::Handle<SimpleDialog> me(this);
    // The move keeps the default tween ease; the sequence's in-sine shapes it again.
    engine::Sequence out = engine::MakeSequence();
    out.Append(engine::MoveTween(self, {0.0f, CameraHelper::DialogDownY(), kZ}, kOutSeconds))
        .AppendCallback([me] {
            // Parking it again lets the next in-animation start from above the screen.
            if (SimpleDialog* dialog = me.Get()) dialog->PutAbove();
        })
        .SetEase(engine::AutoEaseType::SineIn)
        .BindTo(self);
    return out;
}

void SimpleDialog::PlayDialogOutFast() {
    KillInAnimation();
    DisableColliders();
    PutAbove();
}

void SimpleDialog::EnableColliders() {
    SetCollidersEnabled(true);
}

void SimpleDialog::DisableColliders() {
    SetCollidersEnabled(false);
}

void SimpleDialog::PutAbove() {
    transform().SetPosition({0.0f, _top, kZ});
}

void SimpleDialog::KillInAnimation() {
    if (_inAnimation.IsActive()) _inAnimation.Kill();
    _inAnimation = {};
}

void SimpleDialog::SetCollidersEnabled(bool enabled) {
    for (const auto& handle : Colliders) {
        // A collider that no longer exists is skipped, so Colliders need not be pruned.
        if (engine::BoxCollider2D* collider = handle.Get()) collider->SetEnabled(enabled);
    }
}

}  // namespace shell
