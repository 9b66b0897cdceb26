/*
 * Builds a two-faced reward card and fills it for one inventory item and count. MakeChestCard
 * creates the sparkle and both faces, then collects their renderers so that BringToFront can shift
 * the whole card at once. SetContent writes the front while the back is showing, and
 * PlayTurnAnimation later swaps the faces and sets off the sparkle. The parts are reached through
 * handles that are checked before use, so a missing part is skipped.
 */
#include "dialogs/chest/chest_card.h"

#include "dialogs/shop/shop_parts.h"
#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::InventoryItemType;

constexpr std::string_view kBackSprite = "sprites/ui/chest_card_back.svg";
constexpr std::string_view kFrontSprite = "sprites/ui/chest_card_front.svg";
constexpr std::string_view kFullKey = "Full";
// The table's places are measured from the card's foot; ours from its middle.
constexpr float kFootToMiddle = 1.9f;
// Applied on top of the table's sprite scale for every item type.
constexpr float kSpriteFit = 1.1f;
constexpr engine::Vec3 kTitlePositionOnCard{0.0f, 1.1f};
constexpr engine::Vec3 kCountRight{0.95f, -1.05f};
constexpr engine::Vec3 kCountCentre{0.0f, -1.05f};
constexpr float kCountSize = 0.5f;
// The sparkle sits at 1100, both faces at 1101, the reward picture at 1102 and the texts at 1103.
// BringToFront moves them together, so these gaps have to keep the picture and texts above the
// front face.
constexpr int kCardOrder = 1100;

// Walks the tree parent first and takes at most one renderer from each object.
void Collect(engine::GameObject& object,
             std::vector<engine::Handle<engine::RenderComponent>>& into) {
    if (auto* renderer = object.GetComponent<engine::RenderComponent>())
        into.emplace_back(*renderer);
    for (const auto& child : object.Children())
        Collect(*child, into);
}

}  // namespace

CardLook CardLookOf(InventoryItemType type) {
    switch (type) {
        case InventoryItemType::Life:
            return {"Life", 0.84f, {-0.1f, -1.83f}, 0.9f};
        case InventoryItemType::Coins:
            return {"Coins2", 1.3f, {-0.02f, -1.96f}, 1.0f};
        case InventoryItemType::Hammer:
            return {"Hammer", 0.9f, {-0.099f, -1.921f}, 0.9f};
        case InventoryItemType::Anvil:
            return {"Anvil", 0.9f, {0.05f, -2.01f}, 0.9f};
        case InventoryItemType::BoxingGlove:
            return {"BoxingShort", 1.2f, {-0.023f, -2.02f}, 0.9f};
        case InventoryItemType::Rocket:
            return {"Rocket", 0.8f, {-0.099f, -2.03f}, 0.9f};
        case InventoryItemType::Bomb:
            return {"Bomb", 0.8f, {-0.06f, -2.0f}, 0.9f};
        case InventoryItemType::DiscoBall:
            return {"Disco", 0.9f, {-0.01f, -2.01f}, 0.9f};
        case InventoryItemType::Dice:
            return {"Shuffle", 0.8f, {-0.06f, -2.01f}, 0.9f};
        // Types without a case share this look, titled as the hammer. Their picture does not come
        // from here: SetContent looks it up by type.
        default:
            return {"Hammer", 0.8f, {-0.099f, -1.921f}, 0.9f};
    }
}

// Leaves the card back side up and raised, with its front ready for PlayTurnAnimation. `count` is
// not used for Life, which shows the localized "Full" text centred instead of a right-aligned "+"
// number.
void PlimChestItem::SetContent(InventoryItemType type, int count) {
    if (engine::GameObject* back = BackFace.Get()) back->SetActive(true);
    if (engine::GameObject* front = FrontFace.Get()) front->SetActive(false);
    const CardLook look = CardLookOf(type);
    if (engine::TextLabel* text = CountText.Get()) {
        const bool life = type == InventoryItemType::Life;
        text->SetText(life ? engine::Localization::Text(kFullKey)
                           : fmt::format("+{}", shell::IntExtensions::FormatInt(count)));
        text->SetAlignment(life ? engine::TextAlignment::Center : engine::TextAlignment::Right);
        text->transform().SetLocalPosition(life ? kCountCentre : kCountRight);
        text->transform().SetLocalScale(look.countScale);
    }
    if (engine::TextLabel* title = TitleText.Get())
        title->SetText(engine::Localization::Text(look.titleTerm));
    // When the type has no inventory picture the renderer keeps the sprite it had, but is still
    // scaled and placed for the new type.
    if (engine::SpriteRenderer* sprite = RewardSpriteRenderer.Get()) {
        if (const std::optional<engine::Sprite> picture = shop_parts::InventorySprite(type))
            sprite->SetSprite(*picture);
        sprite->transform().SetLocalScale(look.spriteScale * kSpriteFit);
        // Only y needs the change of origin: Life's -1.83 from the table becomes 0.07, just above
        // the card's middle.
        sprite->transform().SetLocalPosition(
            {look.spritePosition.x, look.spritePosition.y + kFootToMiddle, 0.0f});
    }
    BringToFront(true);
}

// The shift is added to each renderer's present order, so the parts keep their order among
// themselves and repeated calls add up. Raising and then lowering cancels kFrontShift but adds
// BaseSortingLayer twice, so the pair returns to the starting order only when that base is zero.
void PlimChestItem::BringToFront(bool toFront) {
    const int shift = toFront ? BaseSortingLayer + kFrontShift : BaseSortingLayer - kFrontShift;
    for (const auto& handle : allRenderers) {
        if (engine::RenderComponent* renderer = handle.Get())
            renderer->SetSortingOrder(renderer->SortingOrder() + shift);
    }
}

// Grows the sparkle from 0.2 to 2.4 in 0.3 seconds and hides it again. Setting the scale back
// first lets it play again from the start.
void PlimChestItem::Explode() {
    engine::GameObject* sparkle = PlaceParticle.Get();
    if (sparkle == nullptr) return;
    sparkle->SetActive(true);
    sparkle->transform().SetLocalScale(0.2f);
    // The tween ends after this method has returned, so its callback holds a handle in case the
    // card has been destroyed meanwhile.
    const engine::Handle<engine::GameObject> handle(*sparkle);
    engine::ScaleTween(*sparkle, 2.4f, 0.3f)
        .SetEase(engine::AutoEaseType::SineOut)
        .OnComplete([handle] {
            if (engine::GameObject* object = handle.Get()) object->SetActive(false);
        });
}

// The faces swap in a single step with no turning motion; the sparkle is the only part that
// animates.
void PlimChestItem::PlayTurnAnimation() {
    if (engine::GameObject* back = BackFace.Get()) back->SetActive(false);
    if (engine::GameObject* front = FrontFace.Get()) front->SetActive(true);
    Explode();
}

void PlimChestItem::CollectRenderers() {
    // Without this, collecting twice would list each renderer twice and BringToFront would shift
    // it twice.
    allRenderers.clear();
    Collect(gameObject(), allRenderers);
}

PlimChestItem& MakeChestCard(engine::GameObject& parent) {
    engine::GameObject& root = engine::CreateGameObject("RewardCard", &parent);
    auto& card = root.AddComponent<PlimChestItem>();
    engine::GameObject& sparkle = Child(root, "PlaceParticle", {});
    AddSprite(sparkle, kSparkleSprite, kCardOrder);
    sparkle.SetActive(false);
    card.PlaceParticle = sparkle;

    engine::GameObject& back = Child(root, "BackFace", {});
    AddSprite(back, kBackSprite, kCardOrder + 1);
    card.BackFace = back;

    engine::GameObject& front = Child(root, "FrontFace", {});
    card.FrontFace = front;
    AddSprite(front, kFrontSprite, kCardOrder + 1);
    card.TitleText = AddText(front, "Title", kTitlePositionOnCard, 0.36f, engine::kFontBold,
                             engine::Color::White(), kCardOrder + 3);
    engine::GameObject& picture = Child(front, "Reward", {});
    // Added by hand with no sprite, because the picture depends on the item and arrives with
    // SetContent. The layer and order therefore have to be set here too.
    auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerId(UiLayer());
    renderer.SetSortingOrder(kCardOrder + 2);
    card.RewardSpriteRenderer = renderer;
    card.CountText = AddText(front, "Count", kCountRight, kCountSize, engine::kFontBold,
                             kMessageColor, kCardOrder + 3);
    front.SetActive(false);
    // Has to follow the creation of every part. A renderer added to the card later is left behind
    // by BringToFront until CollectRenderers runs again.
    card.CollectRenderers();
    return card;
}

}  // namespace dialogs
