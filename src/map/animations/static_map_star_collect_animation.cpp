/*
 * Plays the flight of newly won stars into the star chest as one timeline. Process takes the
 * waiting count from ChestHelper, picks up to three live LevelStar objects from the controller and
 * inserts one Flight sequence per star into a master sequence. In a flight the star grows to its
 * hover pose, dives to the target and, on landing, tells the StarChestDisplay to count it in.
 * Scene objects used after Process returns are reached through handles that are checked again in
 * each callback. Every path ends in Report(false), either at once or when the master sequence
 * completes.
 */
#include "map/animations/static_map_star_collect_animation.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/displays/map_chest_display.h"
#include "map/level_star.h"
#include "map/map_tutorial.h"
#include "persistence/player/chest_helper.h"
#include "shell/audio/audio_manager.h"

#include <algorithm>
#include <vector>

namespace map {
namespace {

using Hover = StaticMapStarCollectAnimation::Hover;

// Row n-1 holds the n stars of a flight of n.
constexpr std::array<std::array<Hover, 3>, 3> kHovers{{
    {{{{0.0f, -2.474f, 0}, 1.7f, 0.0f, -4.0f}}},
    {{{{1.59f, -3.36f, 0}, 1.68f, -9.63f, -8.0f}, {{-1.2f, -3.4f, 0}, 1.68f, 5.86f, 6.8f}}},
    {{{{2.608f, -2.474f, 0}, 1.7f, 20.0f, 8.5f},
      {{0.13f, -3.42f, 0}, 2.0f, 7.6f, 3.0f},
      {{-2.776f, -3.41f, 0}, 1.72f, 0.0f, -5.73f}}},
}};

// Start positions are stacked upwards: stars 0, 1 and 2 begin 0.5, 1.0 and 1.5 above the start
// point.
constexpr float kRiseStepY = 0.5f;
constexpr float kStartAngle = 22.5f;
constexpr float kCardTurnAt = 0.25f;
constexpr float kRiseSeconds = 0.7f;
constexpr float kFirstTurnSeconds = 0.5f;
constexpr float kFaceShownAt = 0.38f;
constexpr float kDiveBase = 0.5f;
constexpr float kDiveStagger = 0.1f;
// The landing and the last turn are timed from kDiveAfter before the dive, not from the dive
// itself. Changing this value alone therefore shifts both of them relative to the dive.
constexpr float kDiveAfter = 0.5f;
constexpr float kSecondTurnSeconds = 0.15f;
constexpr float kDiveSeconds = 0.6f;
constexpr float kLastTurnAfter = 0.6f;
constexpr float kLastTurnSeconds = 0.45f;
constexpr float kLastAngle = 16.5f;
constexpr float kLandAfter = 1.1f;

// Ordered from the first landing of a full flight of three to the last; Flight indexes it from the
// end for shorter flights.
constexpr std::array<shell::AudioTag, 3> kLandingSounds{shell::AudioTag::StarChestOpen1,
                                                        shell::AudioTag::StarChestOpen2,
                                                        shell::AudioTag::StarChestOpen3};

// The lambda holds its own copy of the curve, so the ease does not depend on the star it was read
// from staying alive.
engine::Ease CurveEase(const engine::FloatCurve& curve) {
    return engine::Ease::Custom([curve](float t) { return curve.Evaluate(t); });
}

// Does nothing once the display is gone, so a flight can run out after its chest has been
// destroyed.
void CountIn(const engine::Handle<StarChestDisplay>& display, bool last) {
    if (StarChestDisplay* shown = display.Get()) shown->IncreaseStarCount(last);
}

// The values shared by a whole flight; Process fills it once and changes i alone between calls to
// Flight.
struct FlightPlan {
    int n;  // stars in the flight
    int i;  // this star
    engine::Vec3 start;
    engine::Vec3 target;
    engine::Ease rise;
    engine::Ease dive;
    engine::Handle<StarChestDisplay> display;
};

// Poses the star immediately, then returns its timeline for the master sequence to place. Times
// inside are relative to this star's own start. The tweens hold the object itself while the
// callbacks hold a handle.
engine::Sequence Flight(LevelStar& star, const FlightPlan& plan) {
    engine::GameObject& object = star.gameObject();
    object.SetActive(true);
    // Scale zero keeps the star invisible from here until its rise begins, which the master delays
    // by 0.7 s plus 0.2 s per star.
    object.transform().SetLocalScale(0.0f);
    object.transform().SetPosition(plan.start +
                                   engine::Vec3{0, kRiseStepY * static_cast<float>(plan.i + 1), 0});
    object.transform().SetLocalRotation(kStartAngle);
    // The star sets off as a blur with its face and shadow hidden; the callback at kFaceShownAt
    // turns those two on while the rise is still running.
    if (engine::GameObject* blur = star.BlurSprite.Get()) blur->SetActive(true);
    if (engine::SpriteRenderer* shadow = star.ShadowSpriteRenderer.Get()) shadow->SetEnabled(false);
    if (engine::GameObject* face = star.StarSprite.Get()) face->SetActive(false);

    const Hover& hover = StaticMapStarCollectAnimation::HoverOf(plan.n, plan.i);
    const engine::Handle<LevelStar> handle(star);
    engine::Sequence flight = engine::MakeSequence();
    flight.InsertCallback(kCardTurnAt, [] {
        shell::AudioManager::Play(shell::AudioTag::ChestCardTurn, shell::PlayMode::Frame);
    });
    flight.Insert(0, engine::ScaleTween(object, hover.scale, kRiseSeconds).SetEase(plan.rise));
    flight.Insert(0, engine::MoveTween(object, hover.position, kRiseSeconds).SetEase(plan.rise));
    flight.Insert(0, engine::RotateTween(object, hover.firstAngle, kFirstTurnSeconds)
                         .SetEase(engine::AutoEaseType::SineOut));
    flight.InsertCallback(kFaceShownAt, [handle] {
        LevelStar* flying = handle.Get();
        if (flying == nullptr) return;
        if (engine::SpriteRenderer* shadow = flying->ShadowSpriteRenderer.Get())
            shadow->SetEnabled(true);
        if (engine::GameObject* face = flying->StarSprite.Get()) face->SetActive(true);
    });
    // Dive time is 0.5 + 0.1 * i + 0.5, so stars 0, 1 and 2 dive at 1.0, 1.1 and 1.2 s of their
    // own flights. The rise ends at 0.7 s, which leaves at least 0.3 s of hover.
    const float dive = kDiveBase + kDiveStagger * static_cast<float>(plan.i) + kDiveAfter;
    flight.InsertCallback(dive, [handle] {
        LevelStar* flying = handle.Get();
        if (engine::ParticleSystem* trail =
                flying != nullptr ? flying->TrailParticle.Get() : nullptr)
            trail->Play();
    });
    flight.Insert(dive, engine::RotateTween(object, hover.secondAngle, kSecondTurnSeconds)
                            .SetEase(engine::AutoEaseType::SineOut));
    flight.Insert(
        dive, engine::ScaleTween(object, 1.0f, kDiveSeconds).SetEase(engine::AutoEaseType::SineIn));
    flight.Insert(dive, engine::MoveTween(object, plan.target, kDiveSeconds).SetEase(plan.dive));
    flight.Insert(dive - kDiveAfter + kLastTurnAfter,
                  engine::RotateTween(object, kLastAngle, kLastTurnSeconds)
                      .SetEase(engine::AutoEaseType::SineIn));
    // The sound index 3 - n + i stays in range because Process limits n to three: a lone star
    // takes index 2, two stars take 1 and 2, three take 0, 1 and 2.
    const bool last = plan.i == plan.n - 1;
    // One star lands to the highest note; more climb up to it.
    const shell::AudioTag sound = kLandingSounds[static_cast<std::size_t>(3 - plan.n + plan.i)];
    // Lands at dive + 0.6, exactly when the move and scale tweens end. With the master's stagger,
    // three stars land at about 2.3, 2.6 and 2.9 s.
    flight.InsertCallback(dive - kDiveAfter + kLandAfter,
                          [handle, display = plan.display, last, sound] {
                              if (LevelStar* landed = handle.Get()) {
                                  if (engine::ParticleSystem* trail = landed->TrailParticle.Get())
                                      trail->Stop();
                                  // Shrinking to zero hides the star while its object stays
                                  // active; the master's OnComplete deactivates it.
                                  landed->transform().SetLocalScale(0.0f);
                              }
                              // Kept outside the handle check: a star destroyed in mid-flight must
                              // still be counted, or the display would keep it held back and a
                              // lost last star would never open the chest.
                              CountIn(display, last);
                              shell::AudioManager::Play(sound, shell::PlayMode::Frame);
                          });
    return flight;
}

}  // namespace

// Both indices are clamped, so out-of-range input gets the nearest filled entry: (5, 4) reads the
// third star of row three, and (1, 2) reads the single star of row one. Limiting i to the row also
// keeps callers off the zero-filled entries of the shorter rows.
const Hover& StaticMapStarCollectAnimation::HoverOf(int n, int i) {
    const int row = std::clamp(n, 1, kMaxFlyingStars) - 1;
    return kHovers[static_cast<std::size_t>(row)][static_cast<std::size_t>(std::clamp(i, 0, row))];
}

// The early return leaves StarCollectCount untouched, so stars that cannot fly now remain waiting.
// Past that check the count is consumed, and exactly n stars are counted in, by landing or at
// once.
void StaticMapStarCollectAnimation::Process(bool /*status*/) {
    persistence::ChestHelper& chests = persistence::ChestHelper::Instance();
    const int n = chests.StarCollectCount;
    NewMapAnimationController* controller = _controller.Get();
    if (!chests.StarChestAvailable() || n <= 0 || controller == nullptr) {
        Report(false);
        return;
    }
    // Asked while the new stars still count as waiting: with others already held the question
    // completes its own key.
    const bool startTutorial = MapTutorial::ShouldDisplayStarGiftBoxStartTutorial();
    // From here StarChestDisplay::UpdateDisplay no longer sees waiting stars, and a refresh during
    // the flight shows a full chest as open.
    chests.StarCollectCount = 0;
    if (startTutorial) MapTutorial::CompleteStarGiftBoxStartTutorial();

    // Dead handles are skipped rather than ending the search, so a gap in LevelStars does not
    // shorten the flight while later stars are alive.
    std::vector<engine::Handle<LevelStar>> stars;
    for (const engine::Handle<LevelStar>& star : controller->LevelStars) {
        if (static_cast<int>(stars.size()) == std::min(n, kMaxFlyingStars)) break;
        if (star.Get() != nullptr) stars.push_back(star);
    }
    const engine::Handle<StarChestDisplay> display = controller->CurrentStarChestDisplay;
    // With n = 5 and three live stars, stars 3 and 4 are counted at once with last false and the
    // third landing passes true. With no live star, the fifth immediate count passes true instead.
    const int flying = static_cast<int>(stars.size());
    // Stars with nothing to carry them count in at once; the flight's last landing still
    // decides whether the chest opens.
    for (int k = flying; k < n; ++k)
        CountIn(display, flying == 0 && k == n - 1);
    if (flying == 0) {
        Report(false);
        return;
    }

    // The vector is non-empty and was filled with live handles, so the front is dereferenced
    // directly. Its curves shape every star of the flight.
    const LevelStar& lead = *stars.front().Get();
    const engine::GameObject* target = controller->LevelStarTarget.Get();
    FlightPlan plan{.n = flying,
                    .i = 0,
                    .start = _startPosition,
                    .target = target != nullptr ? target->transform().Position() : _startPosition,
                    .rise = CurveEase(lead.StartScaleCurve),
                    .dive = CurveEase(lead.EndMoveCurve),
                    .display = display};
    engine::Sequence master = engine::MakeSequence();
    master.BindTo(engine::Handle<engine::GameObject>(controller->gameObject()));
    for (int i = 0; i < flying; ++i) {
        plan.i = i;
        master.Insert(kStarStaggerSeconds * static_cast<float>(i) + kFlightsOffsetSeconds,
                      Flight(*stars[static_cast<std::size_t>(i)].Get(), plan));
    }
    // Appended after the inserts, so the pause follows the last landing: a flight of three
    // completes at about 3.4 s.
    master.AppendInterval(kTailSeconds);
    master.OnComplete([this, stars] {
        for (const engine::Handle<LevelStar>& star : stars) {
            if (LevelStar* landed = star.Get()) landed->gameObject().SetActive(false);
        }
        Report(false);
    });
}

}  // namespace map
