/*
 * Turns item types, inventory types and library references into sprites: the tables give a path,
 * and Load, where the lookups meet, asks the engine for the sprite or returns none when the path
 * is empty.
 */
#include "board/panel/image_library.h"

#include "board/panel/item_type_name.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/util/log.h"

#include <fmt/core.h>

namespace board {

void ImageLibrary::Awake() {
    if (!ClaimInstance()) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
}

void ImageLibrary::OnDestroy() {
    LeaveInstance();
}

std::optional<engine::Sprite> ImageLibrary::GetGoalSpriteByItemType(ItemType type) {
    if (const std::optional<LibrarySpriteRef> ref = GoalSpriteOf(type)) {
        if (std::optional<engine::Sprite> sprite = Load(*ref)) return sprite;
    }
    const int value = ToInt(type);
    // Values outside the enum share the extra last bit, so -1 and a too large value give one log
    // line between them, and the index stays inside the bitset.
    const std::size_t bit =
        value >= 0 && value < kItemTypeCount ? static_cast<std::size_t>(value) : kItemTypeCount;
    if (!_reportedTypes.test(bit)) {
        _reportedTypes.set(bit);
        engine::LogError(fmt::format(fmt::runtime(kUnknownGoalError), ItemTypeName(type)));
    }
    return std::nullopt;
}

std::optional<engine::Sprite> ImageLibrary::GetSpriteByInventoryType(
    persistence::InventoryItemType type) {
    const std::optional<LibrarySprite> sprite = InventorySpriteOf(type);
    return sprite ? Get(*sprite) : std::nullopt;
}

std::optional<engine::Sprite> ImageLibrary::Get(LibrarySprite sprite) {
    return Load(Named(sprite));
}

std::optional<engine::Sprite> ImageLibrary::Get(LibrarySpriteSet set, int index) {
    return Load(InSet(set, index));
}

std::optional<engine::Sprite> ImageLibrary::Load(LibrarySpriteRef ref) {
    const std::string_view path = PathOf(ref);
    // Art that does not exist yet is an ordinary answer here and logs nothing;
    // GetGoalSpriteByItemType reports it for goal kinds.
    if (path.empty()) return std::nullopt;
    // The render service caches by path: a second ask is a lookup.
    return engine::LoadSprite(path);
}

}  // namespace board
