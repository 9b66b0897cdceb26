/*
 * Builds the booster bar in code and connects it to the board. CreateBoosterBar finds the bottom
 * panel and the level builder, lets BuildBoosterBar make the objects, then hands the builder to
 * the manager and the three motion boosters. The slots hang under the bottom panel, the info card
 * under the top panel, and the hammer, anvil, glove, brush and covers under a separate root.
 * Callbacks given to longer-lived objects hold a handle to the manager and do nothing once it is
 * gone.
 */
#include "items/boosters/booster_bar.h"

#include "board/builder/level_builder.h"
#include "board/core/booster_tap_listener.h"
#include "board/scene/game_play_scene.h"
#include "board/settings/settings_panel.h"
#include "board/upward/board_upward.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/fonts.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "items/boosters/anvil_booster.h"
#include "items/boosters/booster_manager.h"
#include "items/boosters/booster_use_panel.h"
#include "items/boosters/boxing_glove_booster.h"
#include "items/boosters/hammer_booster_2d.h"
#include "items/boosters/time_scale_slider.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_parts.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace items {
namespace {

// The booster bar as the board's bottom panel, where no settings panel owns it.
class BarBottomPanel final : public board::BoardBottomPanel {
public:
    explicit BarBottomPanel(std::function<void(bool enabled, bool changeColor)> switchButtons)
        : _switchButtons(std::move(switchButtons)) {}
    // Passes false for changeColor, so switching off through this route asks the bar for no colour
    // change.
    void SetBottomPanelEnabled(bool enabled) override { _switchButtons(enabled, false); }

private:
    std::function<void(bool enabled, bool changeColor)> _switchButtons;
};

constexpr std::string_view kSlotSprite = "sprites/boosters/slot.svg";
constexpr std::string_view kLockedSlotSprite = "sprites/boosters/slot_locked.svg";
constexpr std::string_view kLockSprite = "sprites/boosters/lock.svg";
constexpr std::string_view kBadgeSprite = "sprites/boosters/count_badge.svg";
constexpr std::string_view kInfoPanelSprite = "sprites/boosters/info_panel.svg";
constexpr std::string_view kRingSprite = "sprites/boosters/armed_ring.svg";
constexpr std::string_view kCoverSprite = shell::dialog_parts::kDimSprite;
constexpr std::string_view kHammerSprite = "sprites/boosters/hammer.svg";
constexpr std::string_view kAnvilSprite = "sprites/boosters/anvil.svg";
constexpr std::string_view kGloveSprite = "sprites/boosters/glove.svg";
constexpr std::string_view kPaintBrushSprite = "sprites/boosters/paint_brush.svg";
constexpr std::string_view kSparkleSprite = "sprites/particles/sparkle.svg";
constexpr std::string_view kGlowSprite = "sprites/particles/glow.svg";
constexpr std::string_view kShardSprite = "sprites/particles/shard.svg";
// Indexed by slot, so the order has to match the click handlers given out in BuildBoosterBar:
// hammer, anvil, glove, shuffle.
constexpr std::array<std::string_view, kBoosterSlotCount> kBoosterSprites{
    kHammerSprite, kAnvilSprite, kGloveSprite, "sprites/boosters/dice.svg"};

// The bar's buttons in panel units (the panel is 7 by 1.5), centred under the board and lifted
// clear of the settings button and its slide-out row in the bottom left corner.
constexpr float kSlotSpacing = 1.45f;
constexpr float kBarLift = 0.5f;
// As wide as the slot spacing, so neighbouring touch areas meet without a gap or an overlap.
constexpr engine::Vec2 kSlotTouchSize{1.45f, 1.45f};
// The touch area reaches 0.5 + 1.45 / 2 = 1.225 above the panel's origin, and raising the lift or
// the size past the content reach stops the build.
static_assert(kBarLift + kSlotTouchSize.y / 2 <= board::kBottomPanelContentReach);
constexpr float kBoosterImageScale = 0.95f;
constexpr engine::Vec3 kBadgePosition{0.5f, -0.44f};
constexpr float kBadgeScale = 0.95f;
constexpr float kCountSize = 0.3f;
// "UI" sorting orders.
constexpr int kLockOrder = 22;
// One above the lock and one below the count, so the number stays readable on its badge.
constexpr int kBadgeOrder = 23;
constexpr int kCountOrder = 24;
// The covers lie over the slots and their badges but under the info card and the booster motions,
// which have to stay visible while the board is dimmed.
constexpr int kCoverOrder = 200;
constexpr int kInfoOrder = 250;
constexpr int kMotionOrder = 500;
// The info card, under the top panel.
constexpr engine::Vec3 kNamePosition{-1.15f, 0.36f};
constexpr engine::Vec3 kDescriptionPosition{-1.15f, -0.28f};
constexpr float kNameSize = 0.5f;
constexpr float kDescriptionSize = 0.3f;
constexpr engine::Color kNameColor = engine::Color::FromHex(0x7A3E0C);
constexpr engine::Color kDescriptionColor = engine::Color::FromHex(0x4A3420);
// The hammer's art, turned so the handle points down-right from the head.
constexpr engine::Vec3 kSwingPivot{0.45f, -0.6f};
// Tied to kSwingPivot and the rotation: the pivot is 0.75 from the hammer's origin, and the art's
// centre lies 0.47 from the pivot on the same line, which leaves the origin 0.28 beyond that
// centre, toward the head. Change one of the three and the others need working out again.
constexpr engine::Vec3 kHammerArtPosition{-0.282f, 0.376f};
constexpr float kHammerArtRotation = 36.9f;
constexpr float kHammerWindUpSeconds = 0.55f;
constexpr float kHammerWindUpDegrees = -38.0f;
constexpr float kHammerSlamDegrees = 14.0f;
// The last 0.2 seconds bring the hammer back to rest after the strike.
constexpr float kHammerHitSeconds = HammerBooster2D::kStrikeSeconds + 0.2f;
constexpr float kGloveWindUpScale = 1.12f;
constexpr float kGloveOutClipSeconds = 0.3f;

using shell::dialog_parts::AddParticles;
using shell::dialog_parts::UiLayer;

// Makes a child object for the sprite, unlike the dialog_parts version it calls, which draws on
// the object it is given.
engine::SpriteRenderer& AddSprite(engine::GameObject& parent, std::string name,
                                  std::string_view path, engine::Vec3 position, int order) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    object.transform().SetLocalPosition(position);
    return shell::dialog_parts::AddSprite(object, path, order);
}

engine::TextLabel& AddText(engine::GameObject& parent, std::string name, engine::Vec3 position,
                           float size, std::string_view font, engine::Color color, int order,
                           engine::TextAlignment alignment) {
    engine::TextLabel& label =
        shell::dialog_parts::AddText(parent, std::move(name), position, size, font, color, order);
    label.SetAlignment(alignment);
    return label;
}

// A slow pulse of rings around the armed button.
engine::ParticleSettings ArmedRings() {
    engine::ParticleSettings s;
    s.duration = 0.6f;
    s.looping = true;
    // At 1.7 rings a second, living 0.9 seconds, about one or two overlap, well within the limit
    // of 4.
    s.rateOverTime = 1.7f;
    // One ring at time zero, so the pulse shows at once instead of waiting for the rate to produce
    // the first.
    s.bursts = {{.time = 0.0f, .minCount = 1, .maxCount = 1}};
    s.startLifetime = {0.9f, 0.9f};
    s.startSpeed = {0.0f, 0.0f};
    s.startSize = {1.5f, 1.5f};
    // A ring grows from 1.5 to 1.5 * 1.45 = 2.175 units while its alpha falls to 0, so it fades
    // out instead of popping away.
    s.sizeOverLifetime = {1.0f, 1.45f};
    s.colorOverLifetime = true;
    s.lifetimeEndColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    s.maxParticles = 4;
    s.sprite = engine::LoadSprite(kRingSprite);
    return s;
}

// One short burst of count - 3 to count sparks, so count has to be at least 3. The hammer's 14
// gives 11 to 14 sparks, thrown at half to full speed.
engine::ParticleSettings Sparks(int count, float speed, std::string_view sprite,
                                engine::Color color) {
    engine::ParticleSettings s;
    s.duration = 0.3f;
    s.bursts = {{.time = 0.0f, .minCount = count - 3, .maxCount = count}};
    s.startLifetime = {0.3f, 0.55f};
    s.startSpeed = {speed * 0.5f, speed};
    s.startSize = {0.18f, 0.36f};
    s.startRotation = {0.0f, 360.0f};
    s.rotationSpeed = {-240.0f, 240.0f};
    s.drag = 2.0f;
    s.shapeRadius = 0.2f;
    s.startColor = color;
    s.colorOverLifetime = true;
    s.lifetimeEndColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // In world space, sparks already thrown stay where they are when the booster moves on.
    s.space = engine::ParticleSpace::World;
    // Room for two full bursts, so a second one started while the first still lives is not cut
    // short.
    s.maxParticles = count * 2;
    s.sprite = engine::LoadSprite(sprite);
    return s;
}

// Dust puffing up behind the falling anvil.
engine::ParticleSettings TrailSmoke() {
    engine::ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    // 28 puffs a second, living at most 0.5 seconds, keep about 14 alive, well below the limit of
    // 32.
    s.rateOverTime = 28.0f;
    s.startLifetime = {0.3f, 0.5f};
    s.startSpeed = {0.2f, 0.6f};
    s.startSize = {0.35f, 0.6f};
    s.sizeOverLifetime = {1.0f, 1.8f};
    s.startColor = engine::Color{0.86f, 0.86f, 0.92f, 0.7f};
    s.colorOverLifetime = true;
    s.lifetimeEndColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // The arc runs from 60 to 120 degrees, 30 to either side of 90.
    s.arcStart = 60.0f;
    s.arcDegrees = 60.0f;
    // World space is what makes this a trail: puffs stay where they were released while the anvil
    // falls away from them.
    s.space = engine::ParticleSpace::World;
    s.maxParticles = 32;
    s.sprite = engine::LoadSprite(kGlowSprite);
    return s;
}

// Builds one slot and fills the manager's entry for it. index picks the entry, the sprite and the
// place, so it has to lie in [0, kBoosterSlotCount); handler is the BoosterManager member to call
// on a click.
template <class Handler>
void BuildSlot(BoosterManager& manager, engine::GameObject& bar, int index, Handler handler) {
    const auto i = static_cast<std::size_t>(index);
    // Centres four slots on the bar: indices 0 to 3 give x = -2.175, -0.725, 0.725 and 2.175.
    const float x = (static_cast<float>(index) - 1.5f) * kSlotSpacing;
    engine::GameObject& object =
        engine::CreateGameObject("BoosterButton" + std::to_string(index), &bar);
    object.transform().SetLocalPosition({x, 0.0f});
    BoosterManager::Slot& slot = manager.Slots[i];
    auto& plate = shell::dialog_parts::AddSprite(object, kSlotSprite, 20);
    slot.ButtonImage = plate;
    auto& image = AddSprite(object, "Booster", kBoosterSprites[i], {}, 21);
    image.transform().SetLocalScale(kBoosterImageScale);
    slot.Image = image;
    auto& lock = AddSprite(object, "Lock", kLockSprite, {}, kLockOrder);
    // A child of the lock, so hiding the lock's object hides this plate too. Its order, 21, puts
    // it over the normal plate and under the lock.
    AddSprite(lock.gameObject(), "LockedPlate", kLockedSlotSprite, {}, kLockOrder - 1);
    slot.LockImage = lock;
    auto& badge = AddSprite(object, "AmountBadge", kBadgeSprite, kBadgePosition, kBadgeOrder);
    badge.transform().SetLocalScale(kBadgeScale);
    // The handle is to the badge's object, and the amount text is its child, so switching the
    // badge off takes the number along.
    slot.AmountBadge = badge.gameObject();
    slot.Amount = AddText(badge.gameObject(), "Amount", {0.0f, 0.0f}, kCountSize, engine::kFontBold,
                          engine::Color::White(), kCountOrder, engine::TextAlignment::Center);
    object.SetTag(std::string(shell::SpriteButtonListener::kSpriteButtonTag));
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(kSlotTouchSize);
    slot.Collider = collider;
    auto& button = object.AddComponent<shell::EventBasedSpriteButton>();
    button.CurrentSpriteRenderer = plate;
    // The click callback keeps a handle instead of the reference, so a press after the manager is
    // destroyed finds null and is dropped.
    const engine::Handle<BoosterManager> self(manager);
    button.m_OnClick = [self, handler] {
        if (BoosterManager* pressed = self.Get()) (pressed->*handler)();
    };
    slot.Button = button;
}

// The hammer's swing: "Hit" winds it up and slams it down as the head lands, "Idle" rests it.
engine::AnimatorController HammerSwing() {
    engine::AnimationClip idle;
    // A single key at 0 degrees, so entering Idle puts the swing back upright.
    idle.rotation = {{0.0f, 0.0f}};
    engine::AnimationClip hit;
    hit.length = kHammerHitSeconds;
    // Turns to -38 degrees by 0.55 seconds, slams through to 14 at kStrikeSeconds and returns to
    // 0. The slam key shares its constant with HammerBooster2D so that picture and strike stay
    // together; the wind-up has to end before it, as the keys run in time order.
    hit.rotation = {{0.0f, 0.0f},
                    {kHammerWindUpSeconds, kHammerWindUpDegrees},
                    {HammerBooster2D::kStrikeSeconds, kHammerSlamDegrees},
                    {kHammerHitSeconds, 0.0f}};
    engine::AnimatorController controller;
    controller.states = {{"Idle", idle}, {"Hit", hit}};
    controller.parameters = {
        {std::string(HammerBooster2D::kHitTrigger), engine::AnimatorParameterKind::Trigger},
        {std::string(HammerBooster2D::kIdleTrigger), engine::AnimatorParameterKind::Trigger}};
    // Neither transition names a state to start from; the trigger alone selects the target.
    controller.transitions = {
        {.to = "Hit", .conditions = {{std::string(HammerBooster2D::kHitTrigger)}}},
        {.to = "Idle", .conditions = {{std::string(HammerBooster2D::kIdleTrigger)}}}};
    return controller;
}

// The glove's wind-up over one second (played at the sweep's pace) and its pull-back.
engine::AnimatorController GlovePunch() {
    engine::AnimationClip idle;
    idle.scale = {{0.0f, 1.0f}};
    engine::AnimationClip in;
    // A length of exactly one second makes the playing speed easy to derive: a sweep of 0.5
    // seconds needs speed 2.
    in.length = 1.0f;
    in.scale = {{0.0f, 1.0f}, {1.0f, kGloveWindUpScale}};
    engine::AnimationClip out;
    out.length = kGloveOutClipSeconds;
    // Starts at the scale where the wind-up ends, so going from one clip to the other shows no
    // jump.
    out.scale = {{0.0f, kGloveWindUpScale}, {kGloveOutClipSeconds, 1.0f}};
    // This controller has no parameters or transitions, so its states have to be played by name,
    // with the names BoxingGloveBooster declares.
    engine::AnimatorController controller;
    controller.states = {{"Idle", idle},
                         {std::string(BoxingGloveBooster::kInState), in},
                         {std::string(BoxingGloveBooster::kOutState), out}};
    return controller;
}

// Builds three levels: the root is the hammer's place, Swing is the point it turns about, and the
// art hangs off that. The animator sits on Swing, so its rotation leaves the root's position
// alone.
void BuildHammer(BoosterManager& manager, engine::GameObject& motions) {
    engine::GameObject& object = engine::CreateGameObject("Hammer2D", &motions);
    auto& hammer = object.AddComponent<HammerBooster2D>();
    engine::GameObject& swing = engine::CreateGameObject("Swing", &object);
    swing.transform().SetLocalPosition(kSwingPivot);
    auto& art = AddSprite(swing, "Art", kHammerSprite, kHammerArtPosition, kMotionOrder);
    // Turned about the handle's end, the head's centre stays the hammer's position.
    art.transform().SetLocalRotation(kHammerArtRotation);
    auto& animator = swing.AddComponent<engine::Animator>();
    animator.SetController(HammerSwing());
    hammer.HitAnimator = animator;
    // Attached to the root and not to Swing, so the burst does not turn with the hammer.
    hammer.ExplodeParticle = AddParticles(
        object, "ExplodeParticle",
        Sparks(14, 4.0f, kSparkleSprite, engine::Color::FromHex(0xFFE27A)), kMotionOrder + 1);
    // Inactive from the start, so the hammer stays out of view until a use switches it on.
    object.SetActive(false);
    manager.Hammer2D = hammer;
}

void BuildAnvil(BoosterManager& manager, engine::GameObject& motions) {
    engine::GameObject& object = engine::CreateGameObject("Anvil", &motions);
    auto& anvil = object.AddComponent<AnvilBooster>();
    anvil.AnvilSpriteRenderer = AddSprite(object, "Art", kAnvilSprite, {}, kMotionOrder);
    engine::GameObject& trail = engine::CreateGameObject("TrailSmoke", &object);
    trail.transform().SetLocalPosition({0.0f, 0.45f});
    auto& smoke = trail.AddComponent<engine::ParticleSystem>(TrailSmoke());
    // The smoke shares the art's sorting layer and sits one order lower, which draws it behind the
    // anvil.
    smoke.SetSortingLayerId(UiLayer());
    smoke.SetSortingOrder(kMotionOrder - 1);
    anvil.TrailSmokeParticle = smoke;
    // Also keeps the looping smoke from showing before the anvil is activated.
    object.SetActive(false);
    manager.Anvil = anvil;
}

void BuildGlove(BoosterManager& manager, engine::GameObject& motions) {
    engine::GameObject& object = engine::CreateGameObject("BoxingGlove", &motions);
    auto& glove = object.AddComponent<BoxingGloveBooster>();
    auto& art = AddSprite(object, "Art", kGloveSprite, {}, kMotionOrder);
    // On the art and not on the root, so the wind-up scales the picture without moving the fist's
    // particles.
    auto& animator = art.gameObject().AddComponent<engine::Animator>();
    animator.SetController(GlovePunch());
    glove.BoxingGloveAnimator = animator;
    glove.BoxingGloveSprite = art;
    glove.Position = object;
    engine::GameObject& fist = engine::CreateGameObject("Fist", &object);
    // Both bursts come from this point, 0.55 units along the glove's own x axis. The glow is drawn
    // under the glove and the shards over it.
    fist.transform().SetLocalPosition({0.55f, 0.0f});
    glove.ExplodeParticle = AddParticles(
        fist, "ExplodeParticle",
        Sparks(8, 2.0f, kGlowSprite, engine::Color{1.0f, 1.0f, 1.0f, 0.6f}), kMotionOrder - 1);
    glove.HitParticle = AddParticles(
        fist, "HitParticle", Sparks(16, 5.0f, kShardSprite, engine::Color::FromHex(0xFFD34D)),
        kMotionOrder + 1);
    object.SetActive(false);
    manager.BoxingGlove = glove;
}

// Puts the panel component and its three covers on root, while the info card goes under topPanel
// so that its slide is measured in that panel's units.
BoosterUseBackgroundPanel& BuildUsePanel(engine::GameObject& topPanel, engine::GameObject& root) {
    auto& panel = root.AddComponent<BoosterUseBackgroundPanel>();
    // The covers start inactive and without a position or size of their own; the panel gets a
    // handle to each.
    const auto cover = [&root](std::string name) {
        auto& sprite = AddSprite(root, std::move(name), kCoverSprite, {}, kCoverOrder);
        sprite.gameObject().SetActive(false);
        return engine::Handle<engine::SpriteRenderer>(sprite);
    };
    panel.TopPanel = cover("TopCover");
    panel.CenterPanel = cover("CenterCover");
    panel.BottomPanel = cover("BottomCover");
    engine::GameObject& info = engine::CreateGameObject("InfoPanel", &topPanel);
    // Starts at the panel's hidden height, so the card is out of place until it is slid in.
    info.transform().SetLocalPosition({0.0f, BoosterUseBackgroundPanel::kHiddenY});
    AddSprite(info, "Card", kInfoPanelSprite, {}, kInfoOrder);
    panel.BoosterImage = AddSprite(info, "BoosterImage", kHammerSprite, {}, kInfoOrder + 2);
    panel.BoosterName = AddText(info, "BoosterName", kNamePosition, kNameSize, engine::kFontBold,
                                kNameColor, kInfoOrder + 3, engine::TextAlignment::Left);
    panel.BoosterDescription = AddText(info, "BoosterDescription", kDescriptionPosition,
                                       kDescriptionSize, engine::kFontRegular, kDescriptionColor,
                                       kInfoOrder + 3, engine::TextAlignment::Left);
    panel.InfoPanel = info;
    return panel;
}

}  // namespace

// Makes the whole bar but leaves the level builder handles empty; CreateBoosterBar fills them in
// afterwards. A caller using this directly has to do the same before a booster needs the board.
BoosterManager& BuildBoosterBar(engine::GameObject& bottomPanel, engine::GameObject& topPanel) {
    engine::GameObject& bar = engine::CreateGameObject("BoosterManager", &bottomPanel);
    bar.transform().SetLocalPosition({0.0f, kBarLift});
    auto& manager = bar.AddComponent<BoosterManager>();
    // The listener is optional here: without one the bar is still built and the handle stays
    // empty.
    if (board::BoosterTapListener* listener = board::BoosterTapListener::Instance())
        manager.CurrentBoosterTapListener = *listener;
    BuildSlot(manager, bar, 0, &BoosterManager::HammerClicked);
    BuildSlot(manager, bar, 1, &BoosterManager::AnvilClicked);
    BuildSlot(manager, bar, 2, &BoosterManager::BoxingGloveClicked);
    BuildSlot(manager, bar, 3, &BoosterManager::ShuffleClicked);
    engine::GameObject& marker = engine::CreateGameObject("BoosterUseParticle", &bar);
    auto& rings = marker.AddComponent<engine::ParticleSystem>(ArmedRings());
    rings.SetSortingLayerId(UiLayer());
    rings.SetSortingOrder(BoosterManager::kGlowParticleOrder);
    marker.SetActive(false);
    manager.BoosterUseParticle = rings;
    // The same ring system as BoosterUseParticle, listed a second time as a glow.
    manager.GlowParticles = {engine::Handle<engine::ParticleSystem>(rings)};

    // Made without a parent, so the motions do not inherit the bar's lift or follow the bottom
    // panel.
    engine::GameObject& motions = engine::CreateGameObject("BoosterMotions");
    BuildHammer(manager, motions);
    BuildAnvil(manager, motions);
    BuildGlove(manager, motions);
    // It sets out from where the hammer waits (no start of its own is set).
    engine::GameObject& brush = engine::CreateGameObject("PaintBrush", &motions);
    AddSprite(brush, "Art", kPaintBrushSprite, {}, kMotionOrder);
    brush.SetActive(false);
    manager.PaintBrush = brush;
    // Uses the motions object as its root, so that object has to stay active for the panel
    // component while the single motions are switched on and off below it.
    manager.BoosterBackground = BuildUsePanel(topPanel, motions);
    manager.TimeScaleScroller = BuildTimeScaleSlider(topPanel);
    return manager;
}

// Needs the bottom panel and the level builder to be in the scene already, so call it after they
// are made.
BoosterManager* CreateBoosterBar(engine::GameObject& topPanel) {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* bottomPanel = engine.Find(board::kBottomPanelName);
    auto* builder = engine.FindObjectOfType<board::LevelBuilder>();
    // Checked before anything is created, so a null result leaves no half-built bar behind.
    if (bottomPanel == nullptr || builder == nullptr) return nullptr;
    BoosterManager& manager = BuildBoosterBar(*bottomPanel, topPanel);
    manager.CurrentLevelBuilder = *builder;
    // Each booster keeps its own handle to the builder; the anvil, for one, passes it to its board
    // shake.
    if (HammerBooster2D* hammer = manager.Hammer2D.Get()) hammer->CurrentLevelBuilder = *builder;
    if (AnvilBooster* anvil = manager.Anvil.Get()) anvil->CurrentLevelBuilder = *builder;
    if (BoxingGloveBooster* glove = manager.BoxingGlove.Get())
        glove->CurrentLevelBuilder = *builder;

    const engine::Handle<BoosterManager> self(manager);
    // One switch for both routes below, so the buttons behave alike whoever owns the panel.
    // changeColor matters only when switching off.
    const auto switchButtons = [self](bool enabled, bool changeColor) {
        BoosterManager* bar = self.Get();
        if (bar == nullptr) return;
        if (enabled) {
            bar->EnableButtons();
        } else {
            bar->DisableButtons(changeColor);
        }
    };
    // The settings panel owns the bottom panel's switch where the scene has one.
    if (board::SettingsPanel* settings = board::SettingsPanel::Instance()) {
        settings->SetBoosterButtons = switchButtons;
        settings->BoosterBar = manager.gameObject();
    } else {
        // Installed only without a settings panel, so the bar's buttons are not switched through
        // two owners.
        board::BoardUpward::Install<board::BoardBottomPanel>(
            std::make_unique<BarBottomPanel>(switchButtons));
    }
    // Appended to the builder's list, so other listeners keep their place. The bar sets itself up
    // again after each level build, and the handle makes this a no-op once the bar is gone.
    builder->LevelBuilt.push_back([self](board::LevelBuilder&) {
        if (BoosterManager* bar = self.Get()) bar->SceneReloadedSetups();
    });
    return &manager;
}

}  // namespace items
