#include "items/multicell/multicell_prefabs.h"

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "items/blockers/layer_sprites.h"
#include "items/item_templates.h"
#include "items/multicell/can_toss_item.h"
#include "items/multicell/giant_pinata_item.h"
#include "items/multicell/multicell_template.h"
#include "items/multicell/soda_item.h"

namespace items {
namespace {

using board::ItemType;
using board::MatchType;

constexpr std::array<ItemType, 3> kMultiCellTypes{ItemType::GiantPinata, ItemType::CanToss,
                                                  ItemType::Soda};
// The donkey picture is one cell big; it fills most of the square.
constexpr float kDonkeyScale = 1.45f;

// Cans of the stack from the middle, bottom row first: four, three, two.
constexpr std::array<engine::Vec2, CanTossItem::kCanCount> kCanPlaces{{
    {-0.6f, -0.45f},
    {-0.2f, -0.45f},
    {0.2f, -0.45f},
    {0.6f, -0.45f},
    {-0.4f, 0.05f},
    {0.0f, 0.05f},
    {0.4f, 0.05f},
    {-0.2f, 0.55f},
    {0.2f, 0.55f},
}};

// Bottle places in the crate from the middle, for five and for four bottles.
struct BottlePlace {
    MatchType color;
    engine::Vec2 five;
    engine::Vec2 four;
};
constexpr std::array<BottlePlace, 5> kBottlePlaces{{
    {MatchType::Blue, {0.29f, 0.1f}, {0.57f, 0.12f}},
    {MatchType::Green, {0.01f, 0.02f}, {0.23f, 0.0f}},
    {MatchType::Red, {-0.58f, 0.12f}, {-0.55f, 0.12f}},
    {MatchType::Yellow, {-0.29f, 0.0f}, {-0.21f, 0.02f}},
    {MatchType::Purple, {0.59f, 0.12f}, {0.0f, 0.0f}},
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
        canToss.AddCan(AddSprite(canToss.RelativeContainer(), "Can", kCanSprite, place));
    }
    canToss.AfterPoolInit();
}

void BuildSoda(engine::GameObject& object) {
    auto& soda = BuildMultiCell<SodaItem>(object, kSodaCrateSprite);
    soda.SetFront(AddSprite(soda.RelativeContainer(), "Front", kSodaCrateFrontSprite, {}));
    soda.AfterPoolInit();
}

const engine::Prefab& TemplateOf(ItemType type) {
    static const engine::Prefab pinata("GiantPinataItem", BuildGiantPinata);
    static const engine::Prefab canToss("CanTossItem", BuildCanToss);
    static const engine::Prefab soda("SodaItem", BuildSoda);
    if (type == ItemType::GiantPinata) return pinata;
    if (type == ItemType::CanToss) return canToss;
    return soda;
}

void PlaceBottles(SodaItem& soda, int bottleCount) {
    std::vector<SodaItem::Bottle> bottles;
    for (const BottlePlace& place : kBottlePlaces) {
        const engine::Vec2 at = bottleCount >= 5 ? place.five : place.four;
        bottles.push_back({place.color, AddSprite(soda.RelativeContainer(), "Bottle",
                                                  SodaBottleSprite(place.color), at)});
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

board::Item* MakeMultiCellItem(board::ItemType type, board::TiledEditorId tile,
                               engine::GameObject& container) {
    switch (type) {
        case ItemType::GiantPinata:
        case ItemType::CanToss:
            return TemplateOf(type).Instantiate(&container).GetComponent<MultiCellItem>();
        case ItemType::Soda: {
            auto* soda = TemplateOf(type).Instantiate(&container).GetComponent<SodaItem>();
            if (soda != nullptr) PlaceBottles(*soda, SodaBottlesOf(tile));
            return soda;
        }
        default:
            return nullptr;
    }
}

void RegisterMultiCellItemKinds() {
    RegisterTemplateKinds(kMultiCellTypes, MakeMultiCellItem);
}

}  // namespace items
