#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "persistence/tables/inventory_item_type.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class RenderComponent;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace dialogs {

// How a reward card shows its kind: the title's term, the picture's scale and place (in card
// units, from the card's foot) and the count's scale.
struct CardLook {
    std::string_view titleTerm;
    float spriteScale = 0.8f;
    engine::Vec2 spritePosition{-0.099f, -1.921f};
    float countScale = 0.9f;
};
[[nodiscard]] CardLook CardLookOf(persistence::InventoryItemType type);

// One reward card of a chest: its back shows until it turns over.
class PlimChestItem final : public engine::Component {
public:
    static constexpr int kFrontShift = 50;

    void SetContent(persistence::InventoryItemType type, int count);
    // Lifts every renderer of the card above the others, or lets it back down.
    void BringToFront(bool toFront);
    void Explode();
    void PlayTurnAnimation();
    // Collects the renderers of both faces (the template calls it once it is built).
    void CollectRenderers();

    engine::Handle<engine::SpriteRenderer> RewardSpriteRenderer;
    engine::Handle<engine::TextLabel> CountText;
    engine::Handle<engine::TextLabel> TitleText;
    engine::Handle<engine::GameObject> BackFace;
    engine::Handle<engine::GameObject> FrontFace;
    engine::Handle<engine::GameObject> PlaceParticle;
    int BaseSortingLayer = 0;

    [[nodiscard]] const std::vector<engine::Handle<engine::RenderComponent>>& Renderers() const {
        return allRenderers;
    }

private:
    std::vector<engine::Handle<engine::RenderComponent>> allRenderers;
};

// Builds a card (back face showing) under `parent`.
PlimChestItem& MakeChestCard(engine::GameObject& parent);

}  // namespace dialogs
