#include "items/obstacles/light_bulb_item.h"

#include "board/core/sprite_slot.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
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
    if (_layerCount <= 1) return true;
    --_layerCount;
    PlayItemSound(shell::AudioTag::ItemLightbulb1);
    ShowLit(true);
    PlayItemParticle(ParticleTemplate::LightBulbStateChange,
                     RelativeContainer().transform().Position());
    return false;
}

bool LightBulbItem::IsLit() const {
    const board::SpriteSlot* lit = _lightOnBulb.Get();
    return lit != nullptr && lit->Visible();
}

void LightBulbItem::ShowLit(bool lit) {
    if (board::SpriteSlot* main = CurrentSpriteRenderer()) main->gameObject().SetActive(!lit);
    if (board::SpriteSlot* on = _lightOnBulb.Get()) on->gameObject().SetActive(lit);
}

void LightBulbItem::ChangeSorting(board::Sorting sorting) {
    SpriteBasedItem::ChangeSorting(sorting);
    if (board::SpriteSlot* on = _lightOnBulb.Get()) {
        on->SetSorting({sorting.LayerId, sorting.Order + kLightOnBulbOrderOffset});
    }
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
    bulb.AfterPoolInit();
}

}  // namespace

board::Item* MakeLightBulbItem(const board::ItemDescription& /*description*/,
                               engine::GameObject& container) {
    static const engine::Prefab prefab("LightBulbItem", BuildLightBulb);
    return prefab.Instantiate(&container).GetComponent<LightBulbItem>();
}

}  // namespace items
