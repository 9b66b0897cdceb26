/*
 * Links item types to the functions that make them and to the object pools they need, in one table
 * that is handed row by row to the item factory. A compile-time check holds that table against the
 * board's kind table, so a made kind with no maker, or with two, stops the build. Cubes have no
 * row, since the factory makes them itself.
 */
#include "items/kinds/item_kinds.h"

#include "board/core/item_factory.h"
#include "board/kinds/item_kind_table.h"
#include "board/kinds/match_type.h"
#include "engine/core/prefab.h"
#include "items/colored/colored_balloon_item.h"
#include "items/colored/colored_crate_item.h"
#include "items/colored/easter_egg_item.h"
#include "items/combos/combo_prefabs.h"
#include "items/ducks/duck_prefabs.h"
#include "items/fish/bubble_animation.h"
#include "items/fish/fish_item.h"
#include "items/item_maker.h"
#include "items/jelly/jelly_animator_waiter.h"
#include "items/jelly/jelly_item.h"
#include "items/multicell/multicell_prefabs.h"
#include "items/obstacles/balloon_item.h"
#include "items/obstacles/crate_item.h"
#include "items/obstacles/diamond_item.h"
#include "items/obstacles/frame_item.h"
#include "items/obstacles/honey_item.h"
#include "items/obstacles/light_bulb_item.h"
#include "items/obstacles/magic_hat_item.h"
#include "items/obstacles/metal_crate_item.h"
#include "items/obstacles/oyster_item.h"
#include "items/obstacles/pinata_item.h"
#include "items/obstacles/watermelon_item.h"
#include "items/specials/special_prefabs.h"

#include <array>
#include <vector>

namespace items {
namespace {

using board::ItemType;

// A pool the builder makes with the scene for a kind's copies.
struct PoolRow {
    // A function and not the prefab itself, so the table can be constexpr and the template is
    // first asked for at registration. Null marks an unused slot.
    const engine::Prefab& (*prefab)() = nullptr;
    int size = 0;
};

struct KindMakerRow {
    ItemType type;
    // One maker may serve several rows, as MakeComboItem does for the six combo kinds.
    ItemMaker make;
    // Two slots, because the rocket needs a horizontal and a vertical pool. A row that names fewer
    // leaves the rest null, and a kind with three pools would need a larger array.
    std::array<PoolRow, 2> pools{};
};

// The maker of every kind the factory makes but the cubes (built into it), in item type order.
constexpr auto kKindMakers = std::to_array<KindMakerRow>({
    {ItemType::ColoredBalloon, MakeColoredBalloonItem},
    {ItemType::RocketAndBomb, MakeComboItem},
    {ItemType::DiscoBallAndBomb, MakeComboItem},
    {ItemType::DiscoBallAndRocket, MakeComboItem},
    {ItemType::DoubleDiscoBall, MakeComboItem},
    {ItemType::DoubleBomb, MakeComboItem},
    {ItemType::DoubleRocket, MakeComboItem},
    {ItemType::Bomb, MakeBombItem, {{{BombItemTemplate, board::kBombPoolSize}}}},
    {ItemType::Rocket,
     MakeRocketItem,
     {{{HorizantalRockItemTemplate, board::kHorizontalRocketPoolSize},
       {VerticalRockItemTemplate, board::kVerticalRocketPoolSize}}}},
    {ItemType::DiscoBall,
     MakeDiscoBallItem,
     {{{DiscoBallItemTemplate, board::kDiscoBallPoolSize}}}},
    {ItemType::Duck, MakeDuckItem},
    {ItemType::Balloon, MakeBalloonItem},
    {ItemType::Pinata, MakePinataItem},
    {ItemType::LightBulb, MakeLightBulbItem},
    {ItemType::Crate, MakeCrateItem},
    {ItemType::ColoredCrate, MakeColoredCrateItem},
    {ItemType::GiantDuck, MakeGiantDuckItem},
    {ItemType::EasterEgg, MakeEasterEggItem},
    {ItemType::MagicHat, MakeMagicHatItem},
    {ItemType::Jelly, MakeJellyItem, {{{JellyAnimatorTemplate, board::kJellyAnimatorPoolSize}}}},
    {ItemType::CanToss, MakeCanTossItem},
    {ItemType::Frame, MakeFrameItem},
    {ItemType::GiantPinata, MakeGiantPinataItem},
    {ItemType::Oyster, MakeOysterItem},
    {ItemType::Soda, MakeSodaItem},
    {ItemType::WaterMelon, MakeWatermelonItem},
    {ItemType::MetalCrate, MakeMetalCrateItem},
    {ItemType::Fish, MakeFishItem, {{{BubbleAnimationItem, board::kBubbleAnimationPoolSize}}}},
    {ItemType::Honey, MakeHoneyItem},
    {ItemType::Diamond, MakeDiamondItem},
});

// Every kind the kind table marks as made has exactly one maker here, and no other kind has one.
constexpr bool OneMakerPerMadeKind() {
    for (const board::ItemKindRow& kind : board::kItemKinds) {
        int makers = 0;
        for (const KindMakerRow& row : kKindMakers)
            makers += row.type == kind.type ? 1 : 0;
        // A made kind that is not a cube wants one row, any other kind none. A second Duck row
        // would count 2 against 1, and a row for a cube 1 against 0; both fail the check.
        const int wanted = kind.made && !board::IsCubeItemType(kind.type) ? 1 : 0;
        if (makers != wanted) return false;
    }
    return true;
}
static_assert(OneMakerPerMadeKind(), "a made kind needs one maker row; a never-made one none");

}  // namespace

void RegisterAllItemKinds() {
    for (const KindMakerRow& row : kKindMakers) {
        // Built afresh for each row, because the list is moved into the factory below.
        std::vector<board::PooledTemplate> pools;
        for (const PoolRow& pool : row.pools) {
            // The factory is given the template's address, so the function must return a reference
            // to a lasting object and not to a temporary one.
            if (pool.prefab != nullptr) pools.push_back({&pool.prefab(), pool.size});
        }
        board::ItemFactory::RegisterKind(row.type, {row.make, std::move(pools)});
    }
}

}  // namespace items
