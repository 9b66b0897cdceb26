/*
 * Builds the object trees of the six combos and hands them out by item type. ComboTemplate finds
 * the type in a table of functions, each holding one prefab in a local static, and MakeComboItem
 * instantiates it. The builders share an order of work: BuildSpecialBase makes the item, child
 * objects are added and stored in the item's handles, and AfterPoolInit runs once they are in
 * place. The sortings set here share the mechanics layer, so parts stack by their order numbers
 * alone.
 */
#include "items/combos/combo_prefabs.h"

#include "board/core/defined_sorting.h"
#include "board/core/item_description.h"
#include "board/core/special_item.h"
#include "board/core/sprite_slot.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_service.h"
#include "items/combos/disco_ball_and_bomb_item.h"
#include "items/combos/disco_ball_and_rocket_item.h"
#include "items/combos/double_bomb_item.h"
#include "items/combos/double_disco_ball_item.h"
#include "items/combos/double_rocket_item.h"
#include "items/combos/rocket_and_bomb_item.h"
#include "items/item_templates.h"
#include "items/specials/special_prefab_parts.h"
#include "items/specials/special_prefabs.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace items {
namespace {

// Distance of each rocket head from the centre of the double rocket: the upper head sits at y 0.2,
// the left one at x -0.2.
constexpr float kHeadOffset = 0.2f;
// Combo looks draw over the rows of items, under the effects.
constexpr int kComboOrder = 1650;
// Lies 330 above kComboOrder, so the large glows cover the other parts, which reach kComboOrder +
// 3 at most.
constexpr int kGlowOrder = 1980;
// Right of the centre and below it, as +y is up here.
constexpr engine::Vec3 kBadgePosition{0.26f, -0.26f, 0.0f};
constexpr float kBadgeScale = 0.55f;
constexpr std::string_view kGlowSprite = "sprites/particles/glow.svg";
constexpr engine::Vec3 kDoubleBombShadowOffset{0.04f, -0.1f, 0.0f};

board::Sorting ComboSorting(int order) {
    return {board::DefinedSortingsExtensions::MechanicsLayerId(), order};
}

// The badge hangs from the given parent, so it moves, scales and hides with it. Its order is one
// above kComboOrder, which puts it at 1651.
void AddBadge(engine::GameObject& parent, std::string_view sprite) {
    engine::GameObject& badge = engine::CreateGameObject("Badge", &parent);
    badge.transform().SetLocalPosition(kBadgePosition);
    badge.transform().SetLocalScale(kBadgeScale);
    auto& slot = badge.AddComponent<board::SpriteSlot>();
    slot.SetSpritePath(sprite);
    slot.SetSorting(ComboSorting(kComboOrder + 1));
}

// The two disco combos wear the disco ball's own parts and differ in the badge. Kind has to derive
// from DiscoBallItem, as both combo classes do.
template <class Kind>
void BuildDiscoCombo(engine::GameObject& object, std::string_view badge) {
    // The first look serves as the starting sprite; front() needs kDiscoBallLooks to be non-empty.
    Kind& combo = BuildSpecialBase<Kind>(object, kDiscoBallLooks.front(), false);
    BuildDiscoBallParts(combo, object);
    AddBadge(combo.RelativeContainer(), badge);
    // Combos are not pooled, so the builder makes this call itself, and last, when the ball parts
    // and the badge exist.
    combo.AfterPoolInit();
}

// Heads are grouped in pairs under one object per axis, so a pair can be switched on or moved as a
// whole. Both pairs start inactive, and the item finds them again through its handles.
void BuildDoubleRocket(engine::GameObject& object) {
    auto& combo = BuildSpecialBase<DoubleRocketItem>(object, kDoubleRocketSprite, false);
    engine::GameObject& horizontal = engine::CreateGameObject("HorizontalAnimation", &object);
    engine::GameObject& vertical = engine::CreateGameObject("VerticalAnimation", &object);
    // Builds one head and fills the combo's handles through the slot and trail references. A head
    // without a particle system leaves its trail handle empty, so users of the trail must test it.
    const auto head = [](engine::GameObject& look, std::string_view name, engine::Vec3 position,
                         float rotation, engine::Handle<engine::GameObject>& slot,
                         engine::Handle<engine::ParticleSystem>& trail) {
        engine::GameObject& built = BuildHead(look, name, position, rotation);
        slot = built;
        if (auto* system = built.GetComponent<engine::ParticleSystem>()) trail = *system;
    };
    // The head points right at 0 degrees and angles grow counterclockwise: up is 90, left 180 and
    // down 270. Position and angle must be changed together, or a head would fly sideways.
    head(vertical, "HeadUp", {0.0f, kHeadOffset, 0.0f}, 90.0f, combo.HeadUp, combo.TrailParticleUp);
    head(vertical, "HeadDown", {0.0f, -kHeadOffset, 0.0f}, 270.0f, combo.HeadDown,
         combo.TrailParticleDown);
    head(horizontal, "HeadLeft", {-kHeadOffset, 0.0f, 0.0f}, 180.0f, combo.HeadLeft,
         combo.TrailParticleLeft);
    head(horizontal, "HeadRight", {kHeadOffset, 0.0f, 0.0f}, 0.0f, combo.HeadRight,
         combo.TrailParticleRight);
    horizontal.SetActive(false);
    vertical.SetActive(false);
    combo.HorizontalAnimation = horizontal;
    combo.VerticalAnimation = vertical;
    combo.AfterPoolInit();
}

// Sparks shared by the double bomb and the rocket and bomb combo. They are a steady stream: 28 a
// second living at most 0.45 s gives about 13 alive, so the cap of 24 leaves room. A higher rate
// or longer life needs a higher cap.
engine::ParticleSettings BuildUpSparks() {
    engine::ParticleSettings s;
    s.looping = true;
    s.rateOverTime = 28.0f;
    s.startLifetime = {0.25f, 0.45f};
    s.startSpeed = {1.2f, 2.2f};
    s.startSize = {0.06f, 0.12f};
    s.drag = 2.0f;
    s.shapeRadius = 0.1f;
    s.startColor = {1.0f, 0.86f, 0.35f, 1.0f};
    s.colorOverLifetime = true;
    // Zero alpha at the end lets a spark fade out instead of vanishing at full strength.
    s.lifetimeEndColor = {1.0f, 0.5f, 0.1f, 0.0f};
    s.maxParticles = 24;
    s.sprite = engine::LoadSprite(kGlowSprite);
    return s;
}

// Drawn in from a ring towards the fuse while the blast builds up.
engine::ParticleSettings ClosingGlows() {
    engine::ParticleSettings s;
    s.looping = true;
    s.rateOverTime = 16.0f;
    s.startLifetime = {0.4f, 0.4f};
    // Negative speed pulls the glows inwards. One born on the 0.7 radius travels 1.6 * 0.4 = 0.64
    // and so ends just short of the centre; a longer life or higher speed would carry it out the
    // other side.
    s.startSpeed = {-1.6f, -1.6f};
    s.startSize = {0.12f, 0.2f};
    s.sizeOverLifetime = {1.0f, 0.3f};
    s.shapeRadius = 0.7f;
    s.startColor = {1.0f, 0.95f, 0.7f, 0.9f};
    // 16 a second for 0.4 s is about 6 alive, half of this cap.
    s.maxParticles = 12;
    s.sprite = engine::LoadSprite(kGlowSprite);
    return s;
}

engine::ParticleSettings StarFlash() {
    engine::ParticleSettings s;
    s.duration = 0.8f;
    s.bursts = {{.time = 0.0f, .minCount = 1, .maxCount = 1}};
    s.startLifetime = {0.8f, 0.8f};
    s.startSpeed = {0.0f, 0.0f};
    s.startSize = {1.3f, 1.3f};
    s.sizeOverLifetime = {0.6f, 1.4f};
    s.colorOverLifetime = true;
    s.lifetimeStartColor = {1.0f, 1.0f, 0.9f, 0.9f};
    s.lifetimeEndColor = {1.0f, 0.9f, 0.5f, 0.0f};
    s.maxParticles = 1;
    s.sprite = engine::LoadSprite(kGlowSprite);
    return s;
}

// Gives each system a child object of its own, so that it can be placed and switched separately.
// The component belongs to that child, which is why callers keep the returned reference as a
// handle.
engine::ParticleSystem& AddComboParticles(engine::GameObject& parent, std::string_view name,
                                          engine::ParticleSettings settings, int order) {
    engine::GameObject& object = engine::CreateGameObject(std::string(name), &parent);
    auto& system = object.AddComponent<engine::ParticleSystem>(std::move(settings));
    system.SetSortingLayerId(board::DefinedSortingsExtensions::MechanicsLayerId());
    system.SetSortingOrder(order);
    return system;
}

// From back to front the parts stack as shadow 1649, bomb 1650, sparks 1652, closing glows 1653
// and star glow 1980.
void BuildDoubleBomb(engine::GameObject& object) {
    auto& combo = BuildSpecialBase<DoubleBombItem>(object, kDoubleBombSprite, false);
    if (board::SpriteSlot* sprite = combo.CurrentSpriteRenderer()) {
        sprite->SetSorting(ComboSorting(kComboOrder));
    }
    engine::GameObject& shadow = engine::CreateGameObject("Shadow", &object);
    shadow.transform().SetLocalPosition(kDoubleBombShadowOffset);
    auto& shadowSprite = shadow.AddComponent<board::SpriteSlot>();
    shadowSprite.SetSpritePath(kItemShadowSprite);
    shadowSprite.SetSorting(ComboSorting(kComboOrder - 1));
    // The shadow is made under the object itself, not under RelativeContainer(), so it is switched
    // off separately from the container hidden at the end.
    shadow.SetActive(false);
    combo.Shadow = shadow;
    engine::ParticleSystem& sparks =
        AddComboParticles(object, "Sparks", BuildUpSparks(), kComboOrder + 2);
    combo.Sparks = sparks;
    // A child of the sparks object, so it moves and is deactivated along with the sparks.
    // CloseParticles is a list and gets this one entry.
    combo.CloseParticles = {engine::Handle<engine::ParticleSystem>(
        AddComboParticles(sparks.gameObject(), "CloseParticles", ClosingGlows(), kComboOrder + 3))};
    combo.StarGlow = AddComboParticles(object, "StarGlow", StarFlash(), kGlowOrder);
    combo.AfterPoolInit();
    // Shown when the blast builds up; until then the merging bombs are the picture.
    combo.RelativeContainer().SetActive(false);
}

void BuildDoubleDiscoBall(engine::GameObject& object) {
    auto& combo = BuildSpecialBase<DoubleDiscoBallItem>(object, kDoubleDiscoBallSprite, false);
    engine::GameObject& container = engine::CreateGameObject("ExplodeContainer", &object);
    engine::GameObject& glow = engine::CreateGameObject("Background", &container);
    auto& slot = glow.AddComponent<board::SpriteSlot>();
    slot.SetSpritePath(kDoubleDiscoGlowSprite);
    slot.SetSorting(ComboSorting(kGlowOrder));
    // Glow and container are both off, so showing the glow takes two steps: activating the
    // container alone leaves Background hidden.
    glow.SetActive(false);
    container.SetActive(false);
    combo.ExplodeContainer = container;
    combo.BackgroundSprite = slot;
    combo.AfterPoolInit();
}

// Holds a function instead of a prefab, so the table can be constexpr and a prefab is made when
// its type is first asked for.
struct ComboRow {
    board::ItemType type;
    const engine::Prefab& (*prefab)();
};

// The spin: a full turn every half second at the animator's full speed.
engine::AnimatorController RocketAndBombSpin() {
    engine::AnimationClip spin;
    spin.length = 0.5f;
    spin.loop = true;
    // -360 is the same pose as 0, and the scale likewise returns to 1.0, so the loop restarts
    // without a jump. The swell peaks at 1.12 after 0.25 s, half way through the turn.
    spin.rotation = {{0.0f, 0.0f}, {0.5f, -360.0f}};
    spin.scale = {{0.0f, 1.0f}, {0.25f, 1.12f}, {0.5f, 1.0f}};
    engine::AnimatorController controller;
    controller.states = {{"Spin", spin}};
    return controller;
}

// InUseObjects is the one switch for the whole moving look. Both particle systems are siblings of
// the spinning object, not its children, so its turning and swelling do not carry over to them.
void BuildRocketAndBomb(engine::GameObject& object) {
    auto& combo = BuildSpecialBase<RocketAndBombItem>(object, kRocketAndBombSprite, false);
    engine::GameObject& inUse =
        engine::CreateGameObject("InUseObjects", &combo.RelativeContainer());
    engine::GameObject& spinning = engine::CreateGameObject("InUseAnimation", &inUse);
    auto& look = spinning.AddComponent<board::SpriteSlot>();
    look.SetSpritePath(kRocketAndBombSprite);
    look.SetSorting(ComboSorting(kComboOrder));
    auto& animator = spinning.AddComponent<engine::Animator>();
    animator.SetController(RocketAndBombSpin());
    combo.InUseObjects = inUse;
    combo.InUseAnimation = spinning;
    combo.TheAnimator = animator;
    combo.RocketAndBombParticle1 =
        AddComboParticles(inUse, "RocketAndBombParticle1", BuildUpSparks(), kComboOrder + 2);
    combo.RocketAndBombParticle2 =
        AddComboParticles(inUse, "RocketAndBombParticle2", ClosingGlows(), kComboOrder + 3);
    inUse.SetActive(false);
    combo.AfterPoolInit();
}

// The local static is built on the first call and lives until the program ends, so the pointers
// ComboTemplate hands out stay valid. The other template functions work the same way.
const engine::Prefab& RocketAndBombTemplate() {
    static const engine::Prefab prefab("RocketAndBombItem", BuildRocketAndBomb);
    return prefab;
}

const engine::Prefab& DiscoBallAndBombTemplate() {
    // The builder is given just the object, so the lambda supplies the combo class and its badge.
    static const engine::Prefab prefab("DiscoBallAndBombItem", [](engine::GameObject& object) {
        BuildDiscoCombo<DiscoBallAndBombItem>(object, kBombBadgeSprite);
    });
    return prefab;
}

const engine::Prefab& DiscoBallAndRocketTemplate() {
    static const engine::Prefab prefab("DiscoBallAndRocketItem", [](engine::GameObject& object) {
        BuildDiscoCombo<DiscoBallAndRocketItem>(object, kRocketBadgeSprite);
    });
    return prefab;
}

const engine::Prefab& DoubleDiscoBallTemplate() {
    static const engine::Prefab prefab("DoubleDiscoBallItem", BuildDoubleDiscoBall);
    return prefab;
}

const engine::Prefab& DoubleBombTemplate() {
    static const engine::Prefab prefab("DoubleBombItem", BuildDoubleBomb);
    return prefab;
}

const engine::Prefab& DoubleRocketTemplate() {
    static const engine::Prefab prefab("DoubleRocketItem", BuildDoubleRocket);
    return prefab;
}

// In item type order.
constexpr std::array<ComboRow, 6> kCombos{{
    {board::ItemType::RocketAndBomb, RocketAndBombTemplate},
    {board::ItemType::DiscoBallAndBomb, DiscoBallAndBombTemplate},
    {board::ItemType::DiscoBallAndRocket, DiscoBallAndRocketTemplate},
    {board::ItemType::DoubleDiscoBall, DoubleDiscoBallTemplate},
    {board::ItemType::DoubleBomb, DoubleBombTemplate},
    {board::ItemType::DoubleRocket, DoubleRocketTemplate},
}};

}  // namespace

// Calls the function of the matching row alone, so a lookup builds at most one prefab. A new combo
// kind needs a row in kCombos, or it ends at the null below.
const engine::Prefab* ComboTemplate(board::ItemType type) {
    for (const ComboRow& row : kCombos) {
        if (row.type == type) return &row.prefab();
    }
    return nullptr;
}

board::Item* MakeComboItem(const board::ItemDescription& description,
                           engine::GameObject& container) {
    const engine::Prefab* prefab = ComboTemplate(description.ItemType);
    if (prefab == nullptr) return nullptr;
    // Looked up by the SpecialItem base, so one line serves each combo class.
    return prefab->Instantiate(&container).GetComponent<board::SpecialItem>();
}

}  // namespace items
