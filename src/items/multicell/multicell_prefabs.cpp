/*
 * Builds the three 2x2 items out of game objects and hands them out as board items. Each Make
 * function keeps one prefab in a static, tied to its Build function, and instantiates it under the
 * container it is given. The Build functions start from BuildMultiCell, hang their own sprites or
 * particle systems on the relative container, whose origin is the middle of the square, and end
 * with AfterPoolInit. The soda prefab holds only the crate and its front: PlaceBottles adds the
 * bottles to each instance, because their number depends on the tile.
 */
#include "items/multicell/multicell_prefabs.h"

#include "board/core/defined_sorting.h"
#include "board/core/item_description.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_service.h"
#include "items/item_templates.h"
#include "items/layer_sprites.h"
#include "items/multicell/can_toss_item.h"
#include "items/multicell/giant_pinata_item.h"
#include "items/multicell/multicell_template.h"
#include "items/multicell/soda_item.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace items {
namespace {

using board::MatchType;

// The donkey picture is one cell big; it fills most of the square.
constexpr float kDonkeyScale = 1.45f;
constexpr std::string_view kConfettiSprite = "sprites/particles/shard.svg";
constexpr float kConfettiFanDegrees = 70.0f;
constexpr engine::Color kConfettiColor{1.0f, 0.47f, 0.75f, 1.0f};
// Over every item row, with the board's other effects.
constexpr int kConfettiOrder = 2010;

// Cans of the stack from the middle, in the order they are knocked off: the top two, the three
// under them, the four at the bottom.
constexpr std::array<engine::Vec2, CanTossItem::kCanCount> kCanPlaces{{
    {-0.22f, 0.62f},
    {0.22f, 0.62f},
    {-0.44f, 0.1f},
    {0.0f, 0.1f},
    {0.44f, 0.1f},
    {-0.66f, -0.42f},
    {-0.22f, -0.42f},
    {0.22f, -0.42f},
    {0.66f, -0.42f},
}};
// The can and bottle pictures are drawn small; on the board they stand a little larger.
constexpr float kCanScale = 1.15f;
constexpr float kBottleScale = 1.35f;
constexpr std::string_view kBottleGlintSprite = "sprites/multicell/bottle_glint.svg";
constexpr std::string_view kFizzSprite = "sprites/particles/sparkle.svg";
// Under the bottle's foot, and its neck, in the bottle's own units.
constexpr engine::Vec2 kBottleShadow{0.02f, -0.05f};
// In the bottle's own units, so kBottleScale stretches it: 0.4 * 1.35 puts the fizz 0.54 above the
// bottle's origin.
constexpr float kBottleNeckY = 0.4f;
constexpr engine::Vec3 kBottleShadowScale{0.32f, 0.2f, 1.0f};

// Bottle places in the crate from the middle, for five and for four bottles.
struct BottlePlace {
    MatchType color;
    engine::Vec2 five;
    engine::Vec2 four;
};
// One entry for each soda colour. With four bottles the purple one is still built, at the middle,
// and SodaItem::Init then removes and destroys it, so its second place is a mere filler.
constexpr std::array<BottlePlace, 5> kBottlePlaces{{
    {MatchType::Blue, {0.3f, 0.22f}, {0.57f, 0.24f}},
    {MatchType::Green, {0.01f, 0.14f}, {0.2f, 0.12f}},
    {MatchType::Red, {-0.6f, 0.24f}, {-0.57f, 0.24f}},
    {MatchType::Yellow, {-0.3f, 0.12f}, {-0.19f, 0.14f}},
    {MatchType::Purple, {0.61f, 0.24f}, {0.0f, 0.0f}},
}};

// Paper bits shaken off the donkey, thrown the way it swings.
engine::ParticleSettings Confetti(float towards, int count) {
    engine::ParticleSettings s;
    s.duration = 0.3f;
    // The count varies by up to two bits, so 8 gives 6 to 8; a count under 2 would make the
    // minimum negative.
    s.bursts = {{.time = 0.0f, .minCount = count - 2, .maxCount = count}};
    s.startLifetime = {0.5f, 0.8f};
    s.startSpeed = {1.5f, 3.0f};
    s.startSize = {0.08f, 0.14f};
    s.startRotation = {0.0f, 360.0f};
    s.rotationSpeed = {-400.0f, 400.0f};
    s.gravity = 4.0f;
    s.drag = 1.5f;
    // The fan is centred on `towards`, in degrees with 0 to the right and 90 up: 270 gives an arc
    // from 235 to 305, straight down with 35 to each side.
    s.arcStart = towards - kConfettiFanDegrees * 0.5f;
    s.arcDegrees = kConfettiFanDegrees;
    s.shapeRadius = 0.25f;
    s.startColor = kConfettiColor;
    s.colorOverLifetime = true;
    s.lifetimeEndColor = engine::Color{1.0f, 1.0f, 1.0f, 0.3f};
    // Room for two full bursts, so a second swing can throw its bits while those of the first are
    // still in the air.
    s.maxParticles = count * 2;
    s.sprite = engine::LoadSprite(kConfettiSprite);
    return s;
}

// The donkey bursts: bits every way, more and faster.
engine::ParticleSettings FinalBurst() {
    // Starts from the swing confetti and overrides only what differs, so colour, gravity and
    // sprite follow any change made there. It throws 22 to 24 bits; the direction passed here has
    // no effect, as the full circle replaces the fan.
    engine::ParticleSettings s = Confetti(0.0f, 24);
    s.arcStart = 0.0f;
    s.arcDegrees = 360.0f;
    s.startSpeed = {2.5f, 5.0f};
    s.startSize = {0.1f, 0.2f};
    s.shapeRadius = 0.5f;
    return s;
}

engine::Handle<engine::ParticleSystem> AddConfetti(engine::GameObject& parent, std::string name,
                                                   engine::ParticleSettings settings) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    auto& system = object.AddComponent<engine::ParticleSystem>(std::move(settings));
    system.SetSortingLayerId(board::DefinedSortingsExtensions::MechanicsLayerId());
    system.SetSortingOrder(kConfettiOrder);
    // Left inactive: whoever plays the burst has to switch its object on first.
    object.SetActive(false);
    return system;
}

void BuildGiantPinata(engine::GameObject& object) {
    auto& pinata = BuildMultiCell<GiantPinataItem>(object, kGiantPinataFrameSprite);
    const LayerSprites looks = LibrarySet(board::LibrarySpriteSet::GiantPinata);
    // The library set may be empty, and front() on an empty vector is undefined, so the donkey
    // then gets an empty path and its object still exists for SetDonkey.
    board::SpriteSlot& donkey =
        AddSprite(pinata.RelativeContainer(), "Donkey",
                  looks.empty() ? std::string_view{} : looks.front(), {0.0f, -0.1f});
    donkey.transform().SetLocalScale(kDonkeyScale);
    pinata.SetDonkey(donkey);
    engine::GameObject& root = pinata.RelativeContainer();
    // All five systems hang on the relative container, so they move with the picture when it
    // shakes. The angle of each must agree with the field it fills.
    pinata.SetParticles({.toDown = AddConfetti(root, "ToDownParticle", Confetti(270.0f, 8)),
                         .toLeft = AddConfetti(root, "ToLeftParticle", Confetti(180.0f, 8)),
                         .toRight = AddConfetti(root, "ToRightParticle", Confetti(0.0f, 8)),
                         .toUp = AddConfetti(root, "ToUpParticle", Confetti(90.0f, 8)),
                         .final = AddConfetti(root, "FinalParticle", FinalBurst())});
    pinata.AfterPoolInit();
}

// Adds the cans in table order, which is the order they are knocked off, so reordering kCanPlaces
// changes the play and not only the look. Places count from the middle of the square: the first
// can, at (-0.22, 0.62), stands at (0.28, 1.12) from the master's centre. A table with fewer than
// kCanCount entries would still compile and pile the rest at the middle.
void BuildCanToss(engine::GameObject& object) {
    auto& canToss = BuildMultiCell<CanTossItem>(object, kCanTossStandSprite);
    for (const engine::Vec2 place : kCanPlaces) {
        board::SpriteSlot& can = AddSprite(canToss.RelativeContainer(), "Can", kCanSprite, place);
        can.transform().SetLocalScale(kCanScale);
        canToss.AddCan(can);
    }
    canToss.AfterPoolInit();
}

void BuildSoda(engine::GameObject& object) {
    auto& soda = BuildMultiCell<SodaItem>(object, kSodaCrateSprite);
    soda.SetFront(AddSprite(soda.RelativeContainer(), "Front", kSodaCrateFrontSprite, {}));
    soda.AfterPoolInit();
}

// A few bubbles rising out of a knocked bottle's neck.
engine::ParticleSettings Fizz() {
    engine::ParticleSettings s;
    s.duration = 0.25f;
    s.bursts = {{.time = 0.0f, .minCount = 3, .maxCount = 5}};
    s.startLifetime = {0.35f, 0.55f};
    s.startSpeed = {0.6f, 1.2f};
    s.startSize = {0.05f, 0.1f};
    // With the 40 degree arc this runs from 70 to 110, a narrow fan around straight up.
    s.arcStart = 70.0f;
    s.arcDegrees = 40.0f;
    s.shapeRadius = 0.05f;
    s.startColor = engine::Color{1.0f, 1.0f, 1.0f, 0.85f};
    s.colorOverLifetime = true;
    s.lifetimeEndColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // A bottle can be shaken again before its bubbles are gone, so there is room for two bursts of
    // five.
    s.maxParticles = 10;
    s.sprite = engine::LoadSprite(kFizzSprite);
    return s;
}

// Works on an instance and not in BuildSoda, since one prefab serves both the four and the five
// bottle tile. Objects for all five colours are made either way, and Init decides which stay.
void PlaceBottles(SodaItem& soda, int bottleCount) {
    std::vector<SodaItem::Bottle> bottles;
    for (const BottlePlace& place : kBottlePlaces) {
        // The same test for five as in SodaItem::Init; the two must agree, or the bottles kept
        // would stand at the places of the other layout.
        const engine::Vec2 at = bottleCount >= 5 ? place.five : place.four;
        engine::GameObject& object = engine::CreateGameObject("Bottle", &soda.RelativeContainer());
        object.transform().SetLocalPosition({at.x, at.y, 0.0f});
        object.transform().SetLocalScale(kBottleScale);
        SodaBottle::Parts parts;
        board::SpriteSlot& shadow = AddSprite(object, "Shadow", kItemShadowSprite, kBottleShadow);
        shadow.transform().SetLocalScale(kBottleShadowScale);
        parts.shadowSpriteRenderer = shadow;
        // The order counts: SodaBottle::Sort draws each picture one step above the one before it,
        // so the glint has to follow the glass.
        parts.bottleSpriteRenderers = {
            AddSprite(object, "Glass", SodaBottleSprite(place.color), {}),
            AddSprite(object, "Glint", kBottleGlintSprite, {})};
        engine::GameObject& fizz = engine::CreateGameObject("ShakeParticle", &object);
        fizz.transform().SetLocalPosition({0.0f, kBottleNeckY, 0.0f});
        parts.shakeParticle = fizz.AddComponent<engine::ParticleSystem>(Fizz());
        auto& bottle = object.AddComponent<SodaBottle>();
        // Setup takes the parts over, so everything must be in `parts` by now.
        bottle.Setup(std::move(parts));
        bottles.push_back({place.color, bottle});
    }
    soda.Init(bottleCount, std::move(bottles));
}

}  // namespace

// Any colour without a case of its own gets the purple picture, so a new soda colour needs a case
// here as well as an entry in kBottlePlaces.
std::string_view SodaBottleSprite(board::MatchType color) {
    switch (color) {
        case MatchType::Blue:
            return "sprites/multicell/bottle_blue.svg";
        case MatchType::Green:
            return "sprites/multicell/bottle_green.svg";
        case MatchType::Red:
            return "sprites/multicell/bottle_red.svg";
        case MatchType::Yellow:
            return "sprites/multicell/bottle_yellow.svg";
        default:
            return "sprites/multicell/bottle_purple.svg";
    }
}

int SodaBottlesOf(board::TiledEditorId tile) {
    return tile == board::TiledEditorId::Soda4 ? 4 : 5;
}

board::Item* MakeGiantPinataItem(const board::ItemDescription& /*description*/,
                                 engine::GameObject& container) {
    static const engine::Prefab prefab("GiantPinataItem", BuildGiantPinata);
    return prefab.Instantiate(&container).GetComponent<GiantPinataItem>();
}

board::Item* MakeCanTossItem(const board::ItemDescription& /*description*/,
                             engine::GameObject& container) {
    static const engine::Prefab prefab("CanTossItem", BuildCanToss);
    return prefab.Instantiate(&container).GetComponent<CanTossItem>();
}

board::Item* MakeSodaItem(const board::ItemDescription& description,
                          engine::GameObject& container) {
    static const engine::Prefab prefab("SodaItem", BuildSoda);
    auto* soda = prefab.Instantiate(&container).GetComponent<SodaItem>();
    // The bottles go in before the item is returned, so the board never receives a crate with an
    // empty bottle list.
    if (soda != nullptr) PlaceBottles(*soda, SodaBottlesOf(description.TiledEditorId));
    return soda;
}

}  // namespace items
