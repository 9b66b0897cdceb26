/*
 * Keeps a balloon's colour, type and picture in step. The maker turns the tile into a type number,
 * SetupItem checks its range, and Paint makes the change, so setup and later repainting share one
 * path. The collect request and the explosion particle read the colour when they are asked for, so
 * a repainted balloon leaves in its new colour.
 */
#include "items/colored/colored_balloon_item.h"

#include "board/core/item_description.h"
#include "board/core/sprite_slot.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "items/item_effects.h"
#include "items/item_templates.h"
#include "items/layer_sprites.h"

namespace items {

void ColoredBalloonItem::SetupItem(int balloonType) {
    // A refused type clears the colour but leaves the sprite as it was.
    if (balloonType < 1 || balloonType > board::kCubeColorCount) {
        engine::LogWarning("coloured balloon: type ", balloonType,
                           " is no colour; left without one");
        _type = ColoredBalloonType::None;
        _currentMatchType = board::MatchType::None;
        return;
    }
    Paint(static_cast<board::MatchType>(balloonType - 1));
}

void ColoredBalloonItem::Paint(board::MatchType color) {
    if (!board::IsCubeColor(color)) return;
    _currentMatchType = color;
    _type = static_cast<ColoredBalloonType>(static_cast<int>(color) + 1);
    // Colour and type are already set here, so without a sprite the balloon still matches by its
    // new colour and just isn't redrawn.
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        sprite->SetSpritePath(LibrarySet(
            board::LibrarySpriteSet::ColoredBalloonSprites)[static_cast<std::size_t>(color)]);
    }
}

board::CollectRequest ColoredBalloonItem::GetCollectItem() {
    board::CollectRequest request = SpriteBasedItem::GetCollectItem();
    request.position = SpritePosition();
    // Without a colour, the sprite from the base request stays.
    if (board::IsCubeColor(_currentMatchType)) {
        request.sprite = board::InSet(board::LibrarySpriteSet::ColoredBalloonSprites,
                                      static_cast<int>(_currentMatchType));
    }
    return request;
}

void ColoredBalloonItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemBalloon);
}

void ColoredBalloonItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::ColoredBalloon, transform().Position(), _currentMatchType);
}

board::Item* MakeColoredBalloonItem(const board::ItemDescription& description,
                                    engine::GameObject& container) {
    auto* balloon =
        SpawnSpriteItem<ColoredBalloonItem>("ColoredBalloonItemTemplate", {}, container);
    if (balloon != nullptr) {
        // Relies on the balloon tiles being consecutive: 106 - 104 + 1 is type 3, which reaches
        // Paint as colour 2.
        balloon->SetupItem(static_cast<int>(description.TiledEditorId) -
                           static_cast<int>(board::TiledEditorId::ColoredBallon1) + 1);
    }
    return balloon;
}

}  // namespace items
