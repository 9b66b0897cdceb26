#include "items/multicell/multicell_prefabs.h"

#include "board/core/item_description.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "items/item_templates.h"
#include "items/layer_sprites.h"
#include "items/multicell/can_toss_item.h"
#include "items/multicell/giant_pinata_item.h"
#include "items/multicell/multicell_template.h"
#include "items/multicell/soda_item.h"

#include <array>
#include <vector>

namespace items {
namespace {

using board::MatchType;

// The donkey picture is one cell big; it fills most of the square.
constexpr float kDonkeyScale = 1.45f;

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

// Bottle places in the crate from the middle, for five and for four bottles.
struct BottlePlace {
    MatchType color;
    engine::Vec2 five;
    engine::Vec2 four;
};
constexpr std::array<BottlePlace, 5> kBottlePlaces{{
    {MatchType::Blue, {0.3f, 0.22f}, {0.57f, 0.24f}},
    {MatchType::Green, {0.01f, 0.14f}, {0.2f, 0.12f}},
    {MatchType::Red, {-0.6f, 0.24f}, {-0.57f, 0.24f}},
    {MatchType::Yellow, {-0.3f, 0.12f}, {-0.19f, 0.14f}},
    {MatchType::Purple, {0.61f, 0.24f}, {0.0f, 0.0f}},
}};

void BuildGiantPinata(engine::GameObject& object) {
    auto& pinata = BuildMultiCell<GiantPinataItem>(object, kGiantPinataFrameSprite);
    const LayerSprites looks = LibrarySet(board::LibrarySpriteSet::GiantPinata);
    board::SpriteSlot& donkey =
        AddSprite(pinata.RelativeContainer(), "Donkey",
                  looks.empty() ? std::string_view{} : looks.front(), {0.0f, -0.1f});
    donkey.transform().SetLocalScale(kDonkeyScale);
    pinata.SetDonkey(donkey);
    pinata.AfterPoolInit();
}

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

void PlaceBottles(SodaItem& soda, int bottleCount) {
    std::vector<SodaItem::Bottle> bottles;
    for (const BottlePlace& place : kBottlePlaces) {
        const engine::Vec2 at = bottleCount >= 5 ? place.five : place.four;
        board::SpriteSlot& bottle =
            AddSprite(soda.RelativeContainer(), "Bottle", SodaBottleSprite(place.color), at);
        bottle.transform().SetLocalScale(kBottleScale);
        bottles.push_back({place.color, bottle});
    }
    soda.Init(bottleCount, std::move(bottles));
}

}  // namespace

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
    if (soda != nullptr) PlaceBottles(*soda, SodaBottlesOf(description.TiledEditorId));
    return soda;
}

}  // namespace items
