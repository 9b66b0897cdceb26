#pragma once
#include "board/kinds/item_type.h"
#include "board/panel/image_library_tables.h"
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "persistence/tables/inventory_item_type.h"

#include <array>
#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

namespace board {

// The icons of goals, items and inventory kinds for the top panel, the collect flights, hints and
// dialogs. The first library lives across scene loads; a later copy destroys itself. Sprites load
// on first use, so the library costs nothing until something asks.
class ImageLibrary final : public engine::Component, public engine::LiveInstance<ImageLibrary> {
public:
    static constexpr std::string_view kUnknownGoalError =
        "GetSpriteByItemType > ItemType:{0} cannot be found!";

    void Awake() override;
    void OnDestroy() override;

    // None for a kind without an icon: logged once per kind, the caller shows an empty icon.
    [[nodiscard]] std::optional<engine::Sprite> GetGoalSpriteByItemType(ItemType type);
    [[nodiscard]] static float GoalImageScale(ItemType type) { return GoalImageScaleOf(type); }
    // None for kinds without a picture (shop, reward and booster displays skip them).
    [[nodiscard]] std::optional<engine::Sprite> GetSpriteByInventoryType(
        persistence::InventoryItemType type);

    // None while the art does not exist.
    [[nodiscard]] std::optional<engine::Sprite> Get(LibrarySprite sprite);
    [[nodiscard]] std::optional<engine::Sprite> Get(LibrarySpriteSet set, int index);
    [[nodiscard]] std::optional<engine::Sprite> Get(LibrarySpriteRef ref) { return Load(ref); }

private:
    [[nodiscard]] std::optional<engine::Sprite> Load(LibrarySpriteRef ref);

    std::bitset<kItemTypeCount + 1> _reportedTypes;  // the last bit: values outside the enum
};

}  // namespace board
