/*
 * Derives a crate's colour and layer count from its tile and picks the matching pictures and
 * particles. SetupOf does the lookup without touching an item, and SetupItem applies the result,
 * handing the layers to the CrateItem base. Until SetupItem has run the crate has no colour, so
 * the maker calls it right after spawning.
 */
#include "items/colored/colored_crate_item.h"

#include "board/core/item_description.h"
#include "engine/core/game_object.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

#include <array>

namespace items {
namespace {

using board::LibrarySpriteSet;
using board::MatchType;
using board::TiledEditorId;

struct ColorBlock {
    TiledEditorId first;
    MatchType color;
    LibrarySpriteSet sprites;
};

constexpr int kBlockLength = 3;
// SetupItem and GetCollectItem index this table by colour value, while SetupOf searches it by
// tile. Each row must therefore stay at the position equal to its colour's value; reordering rows
// would give crates another colour's sprites.
constexpr std::array<ColorBlock, board::kCubeColorCount> kColorBlocks{{
    {TiledEditorId::ColorCrateYellow0, MatchType::Yellow,
     LibrarySpriteSet::YellowCrateLayerSprites},
    {TiledEditorId::ColorCrateRed0, MatchType::Red, LibrarySpriteSet::RedCrateLayerSprites},
    {TiledEditorId::ColorCrateBlue0, MatchType::Blue, LibrarySpriteSet::BlueCrateLayerSprites},
    {TiledEditorId::ColorCrateGreen0, MatchType::Green, LibrarySpriteSet::GreenCrateLayerSprites},
    {TiledEditorId::ColorCratePurple0, MatchType::Purple,
     LibrarySpriteSet::PurpleCrateLayerSprites},
    {TiledEditorId::ColorCrateOrange0, MatchType::Orange,
     LibrarySpriteSet::OrangeCrateLayerSprites},
}};

constexpr ColoredCrateItem::Setup kFallback{MatchType::Blue, 1};

}  // namespace

ColoredCrateItem::Setup ColoredCrateItem::SetupOf(TiledEditorId tile) {
    for (const ColorBlock& block : kColorBlocks) {
        // Tile 114 is 4 past yellow's first id, outside its three, but 1 past red's, giving red
        // with two layers. An id in a gap, such as 120, matches no block and takes the fallback.
        const int place = static_cast<int>(tile) - static_cast<int>(block.first);
        if (place >= 0 && place < kBlockLength) return {block.color, place + 1};
    }
    return kFallback;
}

void ColoredCrateItem::SetupItem(TiledEditorId tile) {
    const Setup setup = SetupOf(tile);
    _matchType = setup.color;
    SetLayers(setup.layerCount,
              LibrarySet(kColorBlocks[static_cast<std::size_t>(setup.color)].sprites));
}

void ColoredCrateItem::StartTranformationToNewLayer() {
    if (LayerCount() <= 2) {
        PlayItemParticle(ParticleTemplate::ColoredCrateLayer2Or3Exploded, transform().Position(),
                         _matchType);
    }
    ShowLayer();
}

board::CollectRequest ColoredCrateItem::GetCollectItem() {
    board::CollectRequest request = CrateItem::GetCollectItem();
    // Keeps a crate that has no colour yet from being used as an index into the table.
    if (board::IsCubeColor(_matchType)) {
        request.sprite =
            board::InSet(kColorBlocks[static_cast<std::size_t>(_matchType)].sprites, 0);
    }
    return request;
}

void ColoredCrateItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::ColoredCrateExploded, transform().Position(), _matchType);
}

board::Item* MakeColoredCrateItem(const board::ItemDescription& description,
                                  engine::GameObject& container) {
    auto* crate = SpawnSpriteItem<ColoredCrateItem>("ColoredCrateItem", {}, container);
    if (crate != nullptr) crate->SetupItem(description.TiledEditorId);
    return crate;
}

}  // namespace items
