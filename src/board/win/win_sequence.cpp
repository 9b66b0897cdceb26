/*
 * Plays what follows a won level in two separate stages, each started by a free function that
 * takes a callback. The first pops up a logo and then starts the moves-left bonus; the second
 * fades in a dark background with firework sounds and particles. Each stage's component keeps the
 * callback in a member while its timed routine waits, and gives it up just before calling it. The
 * free functions find the components through the two handles below and go straight on when one is
 * empty. CreateWinAnimations builds both object trees hidden, so nothing shows until a stage
 * starts.
 */
#include "board/win/win_sequence.h"

#include "board/builder/level_builder.h"
#include "board/core/level.h"
#include "board/panel/velmora_top_panel.h"
#include "board/upward/board_upward.h"
#include "board/win/win_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/particles/particle_system.h"
#include "engine/render/fonts.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/text_effects/text_curver.h"

#include <string>
#include <string_view>
#include <utility>

namespace board {
namespace {

// Each handle names the latest component of its kind to wake.
engine::Handle<WinLogoAnimation> logoInstance;
engine::Handle<WinCharsAnimation> charsInstance;

constexpr std::string_view kLogoSprite = "sprites/win/level_complete.svg";
constexpr std::string_view kSparkSprite = "sprites/win/firework_spark.svg";
// Over the board and the top panel, under the dialogs' dark background.
constexpr int kLogoOrder = 800;
constexpr std::string_view kLogoTextKey = "WinLogo_LevelComplete";
constexpr engine::Vec3 kLogoTextPosition{0.0f, -0.05f, 0.0f};
constexpr float kLogoTextSize = 0.46f;
constexpr float kLogoTextArch = 0.14f;  // the middle letter's lift over the outer ones
// Over the dark background, under the win dialog.
constexpr int kFireworksOrder = 950;
constexpr float kLogoPopSeconds = 0.35f;

// Firework sounds after the celebration starts: each waits its gap after the one before.
struct FireworkStep {
    // The gaps add up, so the five sounds come at 0.7, 1.03, 1.4, 1.73 and 2.06 seconds.
    float gapSeconds;
    shell::AudioTag tag;
};
constexpr FireworkStep kFireworks[] = {
    {0.7f, shell::AudioTag::FireworkUp1},       {0.33f, shell::AudioTag::FireworkUp2},
    {0.37f, shell::AudioTag::FireworkExplode1}, {0.33f, shell::AudioTag::FireworkExplode1},
    {0.33f, shell::AudioTag::FireworkExplode1},
};

// One burst of 26 to 34 sparks at `delay`, which has to fall inside the 1.6 second duration; the
// cap of 40 leaves room for the largest burst. The end colour keeps the red, green and blue and
// drops only alpha, so sparks fade out without changing hue.
engine::ParticleSettings FireworkBurst(float delay, engine::Color color) {
    engine::ParticleSettings s;
    s.duration = 1.6f;
    s.bursts = {{.time = delay, .minCount = 26, .maxCount = 34}};
    s.startLifetime = {0.7f, 1.1f};
    s.startSpeed = {2.5f, 4.2f};
    s.startSize = {0.18f, 0.32f};
    s.startRotation = {0.0f, 360.0f};
    s.rotationSpeed = {-240.0f, 240.0f};
    s.drag = 1.6f;
    s.gravity = 1.2f;
    s.shapeRadius = 0.15f;
    s.startColor = color;
    s.colorOverLifetime = true;
    s.lifetimeEndColor = engine::Color{color.r, color.g, color.b, 0.0f};
    s.maxParticles = 40;
    s.sprite = engine::LoadSprite(kSparkSprite);
    return s;
}

// Takes a handle because the logo's wait lies between the win and this call. If the level has gone
// or been cancelled by then, no bonus starts and `done` is not called.
void StartBonus(const engine::Handle<Level>& level, std::function<void()> done) {
    Level* current = level.Get();
    if (current == nullptr || current->Cancelled) return;
    // A scene without the panel (the bot's) throws the rays from the board.
    VelmoraTopPanel* panel = VelmoraTopPanel::Instance();
    LevelBuilder* builder = current->CurrentLevelBuilder.Get();
    engine::GameObject* host = panel != nullptr     ? &panel->gameObject()
                               : builder != nullptr ? &builder->gameObject()
                                                    : nullptr;
    // With neither a panel nor a builder there is nothing to carry the component, so the bonus is
    // skipped and the flow moves on at once.
    if (host == nullptr) {
        done();
        return;
    }
    // A host that already carries the component has it prepared again instead of getting a second
    // one.
    auto* animation = host->GetComponent<WinAnimation>();
    if (animation == nullptr) animation = &host->AddComponent<WinAnimation>();
    // Prepare comes first because it hands over the level and the rocket maker that the rays use.
    // `panel` may be null here, when the builder's object is the host.
    animation->Prepare(panel, *current);
    animation->StartMovesLeft(std::move(done));
}

}  // namespace

void WinLogoAnimation::Awake() {
    logoInstance = engine::Handle<WinLogoAnimation>(this);
    // LogoObj may still be empty at this point: CreateWinAnimations sets it after AddComponent and
    // hides the logo itself.
    if (engine::GameObject* logo = LogoObj.Get()) logo->SetActive(false);
}

void WinLogoAnimation::OnDestroy() {
    // Only the registered component clears the handle, so an older one going away leaves a newer
    // one registered.
    if (logoInstance.Get() == this) logoInstance.Reset();
}

WinLogoAnimation* WinLogoAnimation::Instance() {
    return logoInstance.Get();
}

// The routine starts even when the logo object is gone, so `complete` still runs after the usual
// wait. Starting again before then replaces the stored callback.
void WinLogoAnimation::StartWinLogo(std::function<void()> complete) {
    _complete = std::move(complete);
    if (engine::GameObject* logo = LogoObj.Get()) {
        logo->SetActive(true);
        logo->transform().SetPosition({});
        // The pop grows from nothing, and the Back ease carries it a little past full size before
        // it settles. It takes 0.35 of the 1.5 seconds the logo stays up, which leaves about 1.15
        // seconds at rest.
        logo->transform().SetLocalScale(0.0f);
        (void)engine::ScaleTween(*logo, 1.0f, kLogoPopSeconds)
            .SetEase(engine::Ease::Back(engine::EaseMode::Out, 1.7f));
    }
    BoardUpward::PlayStinger(shell::Stingers::StingerLogo, false);
    StartRoutine(ShowLogo());
}

engine::Routine WinLogoAnimation::ShowLogo() {
    co_await engine::WaitSeconds{kShowSeconds};
    if (engine::GameObject* logo = LogoObj.Get()) logo->SetActive(false);
    // The member is emptied before the call, so the callback runs once and may itself start the
    // logo with a new callback.
    if (auto complete = std::exchange(_complete, {})) complete();
}

void WinCharsAnimation::Awake() {
    charsInstance = engine::Handle<WinCharsAnimation>(this);
    if (engine::GameObject* particles = Particles.Get()) particles->SetActive(false);
}

void WinCharsAnimation::OnDestroy() {
    if (charsInstance.Get() == this) charsInstance.Reset();
}

WinCharsAnimation* WinCharsAnimation::Instance() {
    return charsInstance.Get();
}

// The two routines run side by side, and only ShowPictures calls `complete`. That happens after
// about 1.3 seconds, so the last three firework sounds play after the caller has moved on.
void WinCharsAnimation::StartWinChars(std::function<void()> complete) {
    _complete = std::move(complete);
    BoardUpward::PlayStinger(shell::Stingers::StingerCelebration, false);
    StartRoutine(PlaySounds());
    StartRoutine(ShowPictures());
}

engine::Routine WinCharsAnimation::PlaySounds() {
    for (const FireworkStep& step : kFireworks) {
        co_await engine::WaitSeconds{step.gapSeconds};
        BoardUpward::PlaySound(step.tag, shell::PlayMode::Frame);
    }
}

engine::Routine WinCharsAnimation::ShowPictures() {
    // Shown at once, not through a dialog: the win dialog finds it up and keeps it.
    shell::DialogLibrary::Ensure().ShowDialogBackground(false, kBackgroundFadeSeconds, 0.0f);
    co_await engine::WaitSeconds{kParticlesAfterSeconds};
    // Without particles only the picture is lost; the waits and the callback below go ahead.
    if (engine::GameObject* particles = Particles.Get()) {
        particles->SetActive(true);
        if (auto* bursts = particles->GetComponent<engine::ParticleSystem>()) bursts->Play();
    }
    co_await engine::WaitSeconds{kCompleteAfterSeconds};
    co_await engine::NextFrame{};
    if (auto complete = std::exchange(_complete, {})) complete();
}

void PlayWinSequence(Level& level, std::function<void()> done) {
    const engine::Handle<Level> handle(level);
    WinLogoAnimation* logo = WinLogoAnimation::Instance();
    if (logo == nullptr) {
        StartBonus(handle, std::move(done));
        return;
    }
    // The closure outlives this call, so it holds the handle and not the `level` reference. It is
    // mutable so that `done` can be moved out of it instead of copied.
    logo->StartWinLogo(
        [handle, done = std::move(done)]() mutable { StartBonus(handle, std::move(done)); });
}

void PlayWinCelebration(std::function<void()> done) {
    WinCharsAnimation* chars = WinCharsAnimation::Instance();
    if (chars == nullptr) {
        done();
        return;
    }
    chars->StartWinChars(std::move(done));
}

void CreateWinAnimations() {
    const int layer = shell::dialog_parts::UiLayer();

    engine::GameObject& logoRoot = engine::CreateGameObject("WinLogoAnimation");
    engine::GameObject& logo = engine::CreateGameObject("LevelCompleteLogo", &logoRoot);
    auto& logoSprite = logo.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(kLogoSprite));
    logoSprite.SetSortingLayerId(layer);
    logoSprite.SetSortingOrder(kLogoOrder);
    // Its own object over the band, so a curve along the band can take it over.
    engine::TextLabel& text =
        shell::dialog_parts::AddText(logo, "LogoText", kLogoTextPosition, kLogoTextSize,
                                     engine::kFontBold, engine::Color::White(), kLogoOrder + 1);
    text.SetText(engine::Localization::Text(kLogoTextKey));
    // The letters follow the band's arch.
    auto& curver = text.gameObject().AddComponent<shell::TextCurver>();
    curver.VertexCurve = engine::FloatCurve({{0.0f, 0.0f}, {0.5f, kLogoTextArch}, {1.0f, 0.0f}});
    auto& logoAnimation = logoRoot.AddComponent<WinLogoAnimation>();
    logoAnimation.LogoObj = engine::Handle<engine::GameObject>(logo);
    logo.SetActive(false);

    engine::GameObject& charsRoot = engine::CreateGameObject("WinCharsAnimation");
    engine::GameObject& particles = engine::CreateGameObject("Fireworks", &charsRoot);
    // Silent itself: playing it plays the bursts under it.
    engine::ParticleSettings silent;
    silent.maxParticles = 0;
    particles.AddComponent<engine::ParticleSystem>(std::move(silent));
    // `delay` counts from the moment ShowPictures plays the parent system, 0.3 seconds into the
    // celebration. The last burst, at 1.3, therefore goes off at about 1.6 seconds.
    struct Burst {
        engine::Vec3 position;
        float delay;
        engine::Color color;
    };
    const Burst bursts[] = {
        {{-1.6f, 2.4f, 0.0f}, 0.0f, {1.0f, 0.82f, 0.25f, 1.0f}},
        {{1.7f, 3.1f, 0.0f}, 0.33f, {1.0f, 0.38f, 0.55f, 1.0f}},
        {{0.1f, 1.2f, 0.0f}, 0.7f, {0.45f, 0.85f, 1.0f, 1.0f}},
        {{-1.9f, -0.6f, 0.0f}, 1.0f, {0.6f, 1.0f, 0.5f, 1.0f}},
        {{1.8f, -0.2f, 0.0f}, 1.3f, {0.85f, 0.55f, 1.0f, 1.0f}},
    };
    int index = 0;
    for (const Burst& burst : bursts) {
        engine::ParticleSystem& system = shell::dialog_parts::AddParticles(
            particles, "Firework" + std::to_string(index++),
            FireworkBurst(burst.delay, burst.color), kFireworksOrder);
        system.gameObject().transform().SetLocalPosition(burst.position);
    }
    auto& chars = charsRoot.AddComponent<WinCharsAnimation>();
    chars.Particles = engine::Handle<engine::GameObject>(particles);
    // ShowPictures makes this object active again before playing it.
    particles.SetActive(false);
}

}  // namespace board
