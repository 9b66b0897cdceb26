#pragma once
#include <string>
#include <string_view>

#include "engine/util/math.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace shell {

// The pieces every dialog template is built from, so all dialogs draw and answer alike. Sorting
// orders are on the UI layer, above the dim (DialogLibrary::kDimSortingOrder).
inline constexpr int kDialogFontPixels = 64;

[[nodiscard]] int DialogUiLayer();
engine::SpriteRenderer& AddDialogSprite(engine::GameObject& object, std::string_view path,
                                        int sortingOrder);
engine::TextLabel& AddDialogText(engine::GameObject& parent, std::string name,
                                 engine::Vec3 position, float size, std::string_view font,
                                 engine::Color color, int sortingOrder);
// A collider the router answers while a dialog is up; off until the dialog has dropped in.
engine::BoxCollider2D& AddDialogCollider(engine::GameObject& object, engine::Vec2 size);
// The scale that lets a dialog `referenceWidth` wide fit a narrow screen; never above 1.
[[nodiscard]] float DialogFitScale(float referenceWidth);

}  // namespace shell
