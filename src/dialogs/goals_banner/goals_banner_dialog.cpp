/*
 * Builds the strip that drives the level's goals across the screen, runs it and closes it by
 * itself. ShowGoalsBanner has the dialog manager show an instance, fills its slots and hands over
 * the closing callback. The run is one tween sequence held in bannerAnimation, whose completion
 * goes through Finish to Close. A tap or an early close kills it and puts a shorter leaving
 * sequence in its place. When the dialog is told to play out, an active bannerAnimation means that
 * the strip still has to leave the screen.
 */
#include "dialogs/goals_banner/goals_banner_dialog.h"

#include "dialogs/goal_slots.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "persistence/player/level_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/masking/sprite_mask.h"
#include "shell/text_effects/play_random_skeleton_animations.h"
#include "shell/util/int_extensions.h"

#include <algorithm>
#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using engine::AutoEaseType;
using engine::Vec3;
using shell::CameraHelper;

constexpr std::string_view kStripSprite = "sprites/ui/goals_banner.svg";
constexpr std::string_view kMascotSprite = "sprites/ui/banner_mascot.svg";

// The strip as drawn, and how far past the screen's sides it reaches.
constexpr float kStripWidth = 6.0f;
constexpr float kStripHeight = 1.6f;
constexpr float kStripOverhang = 0.6f;
// The strip's middle sits this far right of the background's origin, so that the origin's resting
// place centres it on the screen.
constexpr float kStripCentre = -GoalsBannerDialog::kStripRestX;
constexpr float kMascotY = 1.05f;
constexpr float kGoalsY = 0.08f;
constexpr Vec3 kCountOffset{0.28f, -0.3f};
constexpr float kCountSize = 0.3f;
// The wipe starts at the goal row's left and grows over it.
constexpr float kMaskLeft = -4.6f;
// Drawing order on the UI layer: the wipe's stencil goes down after the strip, before the goals.
constexpr int kStripOrder = static_cast<int>(Order::Panel);
constexpr int kMaskOrder = kStripOrder + 1;
constexpr int kIconOrder = kStripOrder + 2;
constexpr int kCountOrder = kStripOrder + 3;
constexpr int kMascotOrder = kStripOrder + 4;
// Taps anywhere skip the banner.
constexpr engine::Vec2 kTapAreaSize{60.0f, 60.0f};

constexpr std::string_view kMascotIdle = "Idle";
constexpr std::string_view kMascotBounce = "Bounce";
constexpr std::string_view kMascotTilt = "Tilt";

// Bounce and tilt start and end at the rest value, scale 1 or rotation 0, so clips can follow one
// another in any order without a jump.
std::vector<engine::SkeletonAnimation::Animation> MascotAnimations() {
    engine::AnimationClip idle;
    idle.length = 0.4f;
    engine::AnimationClip bounce;
    bounce.length = 0.5f;
    bounce.scale = {{0.0f, 1.0f}, {0.15f, 1.08f}, {0.3f, 0.96f}, {0.5f, 1.0f}};
    engine::AnimationClip tilt;
    tilt.length = 0.6f;
    tilt.rotation = {{0.0f, 0.0f}, {0.2f, 6.0f}, {0.4f, -4.0f}, {0.6f, 0.0f}};
    return {{std::string(kMascotIdle), idle},
            {std::string(kMascotBounce), bounce},
            {std::string(kMascotTilt), tilt}};
}

// Where the background's origin waits so that the strip and the mascot start wholly off screen.
float StartX() {
    // The further left of two places wins. On a screen 6 wide centred on 0, Left is -3: a full
    // width further is -9, while putting the strip's right end on the screen's edge takes -3 -
    // 4.53 - 3.3 = -10.83, which is used. From a width of about 9.7 the first place is the further
    // one.
    const float halfStrip = (CameraHelper::Width() + kStripOverhang) / 2.0f;
    return std::min(CameraHelper::Left().x - CameraHelper::Width(),
                    CameraHelper::Left().x - kStripCentre - halfStrip);
}

// A full screen width past the right edge: 9 for a screen 6 wide centred on 0. The normal run and
// the early leave both end here.
float OffRightX() {
    return CameraHelper::Right().x + CameraHelper::Width();
}

// The mascot hangs beside the background, not under it, because the two move and leave at
// different times. Starting places and the strip's stretch depend on the camera, so DialogCreated
// sets them on the instance.
void BuildGoalsBanner(engine::GameObject& root) {
    auto& banner = root.AddComponent<GoalsBannerDialog>();
    banner.ReferenceWidth = kStripWidth;
    banner.ReferenceHeight = kStripHeight;

    engine::GameObject& tapArea = Child(root, "TapArea", {});
    banner.Colliders.emplace_back(AddDialogCollider(tapArea, kTapAreaSize));
    auto& tap = tapArea.AddComponent<shell::EventBasedSpriteButton>();
    // The tap looks the banner up through a handle, so a banner already destroyed is passed over.
    tap.m_OnClick = [handle = engine::Handle<GoalsBannerDialog>(banner)] {
        if (GoalsBannerDialog* owner = handle.Get()) owner->SkipAnimation();
    };

    engine::GameObject& background = Child(root, "Background", {});
    banner.Background = background;
    engine::GameObject& strip = Child(background, "Strip", {kStripCentre, 0.0f});
    (void)AddSprite(strip, kStripSprite, kStripOrder);
    banner.Strip = strip;

    engine::GameObject& maskObject = Child(background, "Mask", {kStripCentre + kMaskLeft, 0.0f});
    auto& mask = maskObject.AddComponent<shell::SpriteMask>();
    mask.SetType(shell::SpriteMask::Type::Rectangle);
    // Pivoted at its left edge, the rectangle grows to the right only: with the strip at rest it
    // opens from -4.6 to 4.65 at its full width of 9.25.
    mask.SetPivot({0.0f, 0.5f});
    mask.SetSize({0.0f, kStripHeight});
    // Inverted, the rectangle hides what it covers: at width 0 the goals show whole, and widening
    // it wipes them away.
    mask.SetInverted(true);
    auto& maskRenderer = maskObject.GetComponentOrAdd<engine::MeshRenderer>();
    maskRenderer.SetSortingLayerId(UiLayer());
    maskRenderer.SetSortingOrder(kMaskOrder);
    banner.Mask = mask;

    // The offset cancels the mask's own, so the row's middle falls on the strip's middle although
    // the row hangs under the mask.
    engine::GameObject& row = Child(maskObject, "Goals", {-kMaskLeft, kGoalsY});
    for (std::size_t i = 0; i < GoalsBannerDialog::kMaxGoals; ++i) {
        engine::GameObject& slot = Child(row, "Goal" + std::to_string(i), {});
        // The icon has an object of its own because ShowGoalIcon sets the scale of the icon's
        // transform; on the slot itself it would resize the count as well.
        engine::GameObject& icon = Child(slot, "Icon", {});
        auto& sprite = icon.AddComponent<engine::SpriteRenderer>();
        sprite.SetSortingLayerId(UiLayer());
        sprite.SetSortingOrder(kIconOrder);
        banner.GoalIcons[i] = sprite;
        banner.TextGoals[i] = AddText(slot, "Count", kCountOffset, kCountSize, engine::kFontBold,
                                      engine::Color::White(), kCountOrder);
        banner.Goals[i] = slot;
    }

    engine::GameObject& mascot = Child(root, "Velmora", {0.0f, kMascotY});
    // The body bobs and tilts on its own while the banner drives the mascot across.
    engine::GameObject& body = Child(mascot, "Body", {});
    (void)AddSprite(body, kMascotSprite, kMascotOrder);
    auto& skeleton = body.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetAnimations(MascotAnimations());
    skeleton.StartingAnimation = std::string(kMascotIdle);
    auto& idler = body.AddComponent<shell::PlayRandomSkeletonAnimations>();
    idler.AnimationNames = {std::string(kMascotIdle), std::string(kMascotBounce),
                            std::string(kMascotTilt)};
    // Weights pair with the names above by position: of six shares idle has one, bounce three and
    // tilt two.
    idler.AnimationWeights = {1, 3, 2};
    banner.Velmora = mascot;
}

}  // namespace

void GoalsBannerDialog::Awake() {
    BecomeInstance();
}

// Undoes the registration made in Awake and stops a run that is still going.
void GoalsBannerDialog::OnDestroy() {
    LeaveInstance();
    if (bannerAnimation.IsActive()) bannerAnimation.Kill();
}

// Puts everything at its starting place for the current camera. Taps stay off until the run turns
// them on.
void GoalsBannerDialog::DialogCreated() {
    SetFrameCreated(engine::Time::FrameCount());
    DisableColliders();
    transform().SetPosition({0.0f, CameraHelper::Center().y, kZ});
    const float startX = StartX();
    if (engine::GameObject* background = Background.Get()) {
        Vec3 at = background->transform().LocalPosition();
        at.x = startX;
        background->transform().SetLocalPosition(at);
    }
    if (engine::GameObject* strip = Strip.Get()) {
        // Only the art is stretched, not the background, so the goals keep their shape: a screen 6
        // wide gives 6.6 / 6 = 1.1.
        strip->transform().SetLocalScale(
            {(CameraHelper::Width() + kStripOverhang) / kStripWidth, 1.0f, 1.0f});
    }
    if (engine::GameObject* mascot = Velmora.Get()) {
        Vec3 at = mascot->transform().LocalPosition();
        // The mascot starts 5 units ahead of the background's origin, a lead that LeaveSequence
        // also gives it at the far side.
        at.x = startX + kMascotLead;
        mascot->transform().SetLocalPosition(at);
    }
}

void GoalsBannerDialog::PrepareGoals(std::span<const board::Goal> goals) {
    // Kept for SkipAnimation, which lets only a player with a won level cut the run short.
    latestLevel = persistence::LevelHelper::Instance().GetHighestLevelUserWon();
    LayOutGoalSlots(Goals, goals, kSlotSpacing, [this](std::size_t slot, const board::Goal& goal) {
        // The slot number is below the size of Goals, and the three arrays are equally long, so it
        // is in range for the labels and icons too.
        if (engine::TextLabel* text = TextGoals[slot].Get())
            text->SetText(shell::IntExtensions::FormatInt(goal.Count()));
        if (engine::SpriteRenderer* icon = GoalIcons[slot].Get())
            ShowGoalIcon(*icon, goal, kIconScale);
    });
}

// Getter for the wipe's tween, with SetMaskWidth as its setter. A missing mask reads as 0 and
// ignores writes, so the run goes on without the wipe.
float GoalsBannerDialog::MaskWidth() const {
    const shell::SpriteMask* mask = Mask.Get();
    return mask != nullptr ? mask->size().x : 0.0f;
}

void GoalsBannerDialog::SetMaskWidth(float width) {
    if (shell::SpriteMask* mask = Mask.Get()) mask->SetSize({width, mask->size().y});
}

void GoalsBannerDialog::PlayDialogInAnimation() {
    // Under a full-screen ad or the consent question nobody would see the goals go by.
    if (shell::SpriteButtonListener::IsScreenOwned()) {
        const engine::Handle<GoalsBannerDialog> me(this);
        // Nothing has started yet, so the method can simply be run again from the top, where it
        // checks the screen once more. The banner may be gone by then, hence the handle.
        shell::SpriteButtonListener::WhenScreenFree([me] {
            if (GoalsBannerDialog* banner = me.Get()) banner->PlayDialogInAnimation();
        });
        return;
    }
    engine::GameObject* background = Background.Get();
    engine::GameObject* mascot = Velmora.Get();
    if (background == nullptr || mascot == nullptr) {
        // With nothing to move there would be no completion to close the banner, and whoever waits
        // on AfterExit would wait on.
        Close();
        return;
    }
    const engine::Handle<GoalsBannerDialog> me(this);
    const auto mask = [me](float width) {
        if (GoalsBannerDialog* banner = me.Get()) banner->SetMaskWidth(width);
    };
    const auto maskWidth = [me] {
        const GoalsBannerDialog* banner = me.Get();
        return banner != nullptr ? banner->MaskWidth() : 0.0f;
    };
    bannerAnimation = engine::MakeSequence();
    bannerAnimation.AppendInterval(kFirstWaitSeconds)
        .AppendCallback([] {
            shell::AudioManager::Play(shell::AudioTag::GoalBannerIn, shell::PlayMode::Frame);
        })
        .Append(engine::LocalMoveXTween(*background, kStripRestX, kInSeconds)
                    .SetEase(AutoEaseType::SineOut))
        .Join(engine::LocalMoveXTween(*mascot, kMascotRestX, kInSeconds)
                  .SetEase(AutoEaseType::SineOut))
        .AppendInterval(kShowSeconds)
        .AppendCallback([] {
            shell::AudioManager::Play(shell::AudioTag::GoalBannerOut, shell::PlayMode::Frame);
        })
        .Append(engine::LocalMoveXTween(*mascot, kMascotOutX, kMascotOutSeconds)
                    .SetEase(AutoEaseType::SineIn))
        .Join(engine::FloatTween(maskWidth, mask, kMaskOpenWidth, kMaskSeconds)
                  .SetEase(AutoEaseType::SineIn)
                  .BindTo(gameObject()))
        .AppendInterval(kEmptyWaitSeconds)
        .Append(engine::LocalMoveXTween(*background, OffRightX(), kStripOutSeconds)
                    .SetEase(AutoEaseType::SineIn))
        .InsertCallback(kCollidersOnSeconds,
                        [me] {
                            // Inserted at 0.8 seconds from the start, not appended, so taps count
                            // shortly before the strip moves. A skip asked for earlier leaves a
                            // new player's run going, and must not have its taps turned on again
                            // here.
                            if (GoalsBannerDialog* banner = me.Get();
                                banner && !banner->skipRequested)
                                banner->EnableColliders();
                        })
        .BindTo(gameObject())
        .OnComplete([me] {
            if (GoalsBannerDialog* banner = me.Get()) banner->Finish();
        });
}

// Works once per banner. The flag and the colliders are dealt with before the level check, so a
// new player's first tap also ends the listening, though the run plays on.
void GoalsBannerDialog::SkipAnimation() {
    if (skipRequested) return;
    skipRequested = true;
    DisableColliders();
    // A new player sees the goals to the end.
    if (latestLevel == 0) return;
    Leave();
}

void GoalsBannerDialog::Leave() {
    // The old run moves the same two objects, so it has to stop before the leaving sequence
    // starts.
    if (bannerAnimation.IsActive()) bannerAnimation.Kill();
    const engine::Handle<GoalsBannerDialog> me(this);
    bannerAnimation = LeaveSequence();
    // Finish is attached here and not in LeaveSequence, because PlayDialogOutAnimation returns the
    // same motion when the banner is already closing.
    bannerAnimation.OnComplete([me] {
        if (GoalsBannerDialog* banner = me.Get()) banner->Finish();
    });
}

void GoalsBannerDialog::Finish() {
    // Cleared before Close, so that PlayDialogOutAnimation finds no active run and does not drive
    // the banner off a second time.
    bannerAnimation = {};
    Close();
}

// Drives both pieces off to the right together from wherever they stand, in half a second. The
// caller decides what follows.
engine::Sequence GoalsBannerDialog::LeaveSequence() {
    engine::Sequence leave = engine::MakeSequence();
    engine::GameObject* background = Background.Get();
    engine::GameObject* mascot = Velmora.Get();
    // A zero wait still gives the caller a sequence that can complete.
    if (background == nullptr || mascot == nullptr) return leave.AppendInterval(0.0f);
    leave
        .Append(engine::LocalMoveXTween(*background, OffRightX(), kSkipSeconds)
                    .SetEase(AutoEaseType::SineOut))
        .Join(engine::LocalMoveXTween(*mascot, OffRightX() + kMascotLead, kSkipSeconds)
                  .SetEase(AutoEaseType::SineOut))
        .BindTo(gameObject());
    return leave;
}

engine::Sequence GoalsBannerDialog::PlayDialogOutAnimation() {
    DisableColliders();
    // Closed before its run was over (the back key): it drives off as a skip does.
    if (bannerAnimation.IsActive()) {
        // The leaving motion belongs to the caller from here on and is not kept in
        // bannerAnimation.
        bannerAnimation.Kill();
        return LeaveSequence();
    }
    // Already off screen.
    engine::Sequence out = engine::MakeSequence();
    // Zero length, so the close is not held up.
    out.AppendInterval(0.0f).BindTo(gameObject());
    return out;
}

// Closes without any motion: the run stops where it is and no leaving sequence replaces it.
void GoalsBannerDialog::PlayDialogOutFast() {
    if (bannerAnimation.IsActive()) bannerAnimation.Kill();
    DisableColliders();
}

void GoalsBannerDialog::OnDialogClosed() {
    // The action is taken out of the member before it is run, so a second close finds it empty and
    // cannot run it twice.
    shell::RunCloseAction(*this, std::exchange(actionToExecute, {}));
}

const engine::Prefab& GoalsBannerTemplate() {
    // Made on the first call and shared by later ones.
    static const engine::Prefab kTemplate("GoalsBannerDialog", BuildGoalsBanner);
    return kTemplate;
}

namespace {
// The value is not read; initialising it enters the template in the dialog library.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::GoalsBannerDialog, {.single = GoalsBannerTemplate});
}  // namespace

void ShowGoalsBanner(const std::vector<board::Goal>& goals, std::function<void()> closed) {
    (void)shell::DialogLibrary::Ensure();
    auto* banner = shell::DialogManager::Instance().ShowDialog<GoalsBannerDialog>(
        shell::DialogName::GoalsBannerDialog, {.showLighterBackground = true});
    if (banner == nullptr) {
        engine::LogError("goals banner: none could be shown; the level goes on without it");
        // The callback carries the level on, so it has to run even when no banner came up.
        if (closed) closed();
        return;
    }
    // Done straight after showing, within the first second's wait, so the slots are filled before
    // the strip comes into view.
    banner->PrepareGoals(goals);
    banner->AfterExit(std::move(closed));
}

}  // namespace dialogs
