/*
 * Runs a bulb that takes two hits by swapping sprites instead of items. The layer count decides
 * whether a hit lights or breaks it, while the lit look is kept only in which of three sprite
 * objects are active. The template adds the two lit sprites and hands them to the bulb before the
 * first reset, which hides them.
 */
#include "items/obstacles/light_bulb_item.h"

#include "board/core/sprite_slot.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "items/effects/particle_templates.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {

void LightBulbItem::AfterPoolInit() {
    SpriteBasedItem::AfterPoolInit();
    _layerCount = kLayerCount;
    ShowLit(false);
}

bool LightBulbItem::TryExplode() {
    if (!Item::TryExplode()) return false;
    // The count goes from 2 to 1 on the first hit, which returns false so that the bulb stays; the
    // second finds 1 and returns true. `RemoveAllLayers` sets 1 as well, so the next hit then
    // breaks even an unlit bulb.
    if (_layerCount <= 1) return true;
    --_layerCount;
    PlayItemSound(shell::AudioTag::ItemLightbulb1);
    ShowLit(true);
    PlayStateChange();
    return false;
}

void LightBulbItem::PlayStateChange() {
    // It rides on the bulb (and goes with it), sorted just over the bulb's sprite.
    board::BoardUpward::PlayParticle({.name = RowOf(ParticleTemplate::LightBulbStateChange).name,
                                      .position = RelativeContainer().transform().Position(),
                                      .parent = this,
                                      .sortFrom = GetSorting().Order + 1});
}

bool LightBulbItem::IsLit() const {
    const board::SpriteSlot* lit = _lightOnBulb.Get();
    return lit != nullptr && lit->Visible();
}

void LightBulbItem::ShowLit(bool lit) {
    // The unlit sprite and the two lit ones swap as a set; a missing one is skipped.
    if (board::SpriteSlot* main = CurrentSpriteRenderer()) main->gameObject().SetActive(!lit);
    if (board::SpriteSlot* on = _lightOnBulb.Get()) on->gameObject().SetActive(lit);
    if (board::SpriteSlot* base = _lightOnBase.Get()) base->gameObject().SetActive(lit);
}

void LightBulbItem::ChangeSorting(board::Sorting sorting) {
    SpriteBasedItem::ChangeSorting(sorting);
    if (board::SpriteSlot* on = _lightOnBulb.Get()) {
        // With a row order of 40 the glass gets 141 and the socket 40, so only the glass rises
        // over other rows.
        on->SetSorting({sorting.LayerId, sorting.Order + kLightOnBulbOrderOffset});
    }
    if (board::SpriteSlot* base = _lightOnBase.Get()) base->SetSorting(sorting);
}

void LightBulbItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemLightbulb2);
}

void LightBulbItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::LightBulbExplosion, transform().Position());
}

namespace {

void BuildLightBulb(engine::GameObject& object) {
    auto& bulb = BuildSpriteItem<LightBulbItem>(object, kLightBulbSprite);
    engine::GameObject& lit = engine::CreateGameObject("LightOnBulb", &bulb.RelativeContainer());
    auto& slot = lit.AddComponent<board::SpriteSlot>();
    slot.SetSpritePath(kLightOnBulbSprite);
    bulb.SetLightOnBulb(slot);
    engine::GameObject& socket = engine::CreateGameObject("LightOnBase", &bulb.RelativeContainer());
    auto& base = socket.AddComponent<board::SpriteSlot>();
    base.SetSpritePath(kLightOnBaseSprite);
    bulb.SetLightOnBase(base);
    // Comes after both setters: the reset hides the lit sprites through these handles, and would
    // skip them if they were still unset.
    bulb.AfterPoolInit();
}

}  // namespace

board::Item* MakeLightBulbItem(const board::ItemDescription& /*description*/,
                               engine::GameObject& container) {
    static const engine::Prefab prefab("LightBulbItem", BuildLightBulb);
    return prefab.Instantiate(&container).GetComponent<LightBulbItem>();
}

}  // namespace items
