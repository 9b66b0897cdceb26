#pragma once
#include "board/core/sprite_slot.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"

#include <string>
#include <string_view>

namespace items {

// The square's middle from the master's centre; the big picture hangs there.
inline constexpr engine::Vec3 kMultiCellMiddle{0.5f, 0.5f, 0.0f};

// A sprite on its own object under `parent`, at a local place.
inline board::SpriteSlot& AddSprite(engine::GameObject& parent, std::string_view name,
                                    std::string_view path, engine::Vec2 at) {
    engine::GameObject& object = engine::CreateGameObject(std::string(name), &parent);
    object.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& slot = object.AddComponent<board::SpriteSlot>();
    slot.SetSpritePath(path);
    return slot;
}

// The frame every 2x2 kind shares: a visual root at the square's middle (it shakes and squashes
// about the middle), the big picture on it, and the three parts.
template <class Kind>
Kind& BuildMultiCell(engine::GameObject& object, std::string_view picture) {
    auto& item = object.AddComponent<Kind>();
    engine::GameObject& relative = engine::CreateGameObject("RelativeContainer", &object);
    relative.transform().SetLocalPosition(kMultiCellMiddle);
    item.SetRelativeContainer(relative);
    item.SetCurrentSpriteRenderer(AddSprite(relative, "Sprite", picture, {}));
    item.MakeParts();
    return item;
}

}  // namespace items
