#pragma once
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <functional>
#include <string_view>

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace tutorials {

// A white square, tinted to the dim's colour.
inline constexpr std::string_view kDimSprite = "sprites/tutorial/dim.svg";
inline constexpr unsigned kDimTintHex = 0x0B1226;
inline constexpr std::string_view kCellMarkerSprite = "sprites/tutorial/cell_marker.svg";
inline constexpr std::string_view kHandSprite = "sprites/tutorial/hand.svg";
inline constexpr std::string_view kArrowSprite = "sprites/tutorial/arrow.svg";
inline constexpr std::string_view kArrowShadowSprite = "sprites/tutorial/arrow_shadow.svg";
inline constexpr std::string_view kArrowMiniSprite = "sprites/tutorial/arrow_mini.svg";
inline constexpr std::string_view kPanelSprite = "sprites/tutorial/text_panel.svg";
inline constexpr std::string_view kPanelBottomSprite = "sprites/tutorial/panel_bottom.svg";
inline constexpr std::string_view kGoalFrameSprite = "sprites/tutorial/goal_frame.svg";
inline constexpr std::string_view kMascotSprite = "sprites/tutorial/mascot_badge.svg";
inline constexpr std::string_view kContinueKey = "Tutorial_Continue";

// Our panel's text is drawn at this share of a tutorial's font size.
inline constexpr float kPanelTextScale = 0.72f;
// Half the panel's drawn size at scale 1, in world units.
inline constexpr float kPanelHalfWidth = 3.1f;
inline constexpr float kPanelHalfHeight = 1.1f;
// The text sits higher in the panel while the Continue button shows under it.
inline constexpr float kTextYWithButton = 0.4f;
inline constexpr float kTextYAlone = 0.1f;

// The objects of a tutorial manager, made under its own object on the "Dialogs" layer.
struct TutorialParts {
    engine::Handle<engine::GameObject> dialogPanel;
    engine::Handle<engine::GameObject> buttonPanel;
    engine::Handle<engine::TextLabel> text;
    engine::Handle<engine::SpriteRenderer> bottomFill;
    engine::Handle<engine::SpriteRenderer> backImage;
    engine::Handle<engine::SpriteRenderer> arrow;
    engine::Handle<engine::SpriteRenderer> arrowShadow;
    engine::Handle<engine::GameObject> finger;
    engine::Handle<engine::BoxCollider2D> backgroundCollider;
    engine::Handle<engine::SpriteRenderer> mascot;
};

// The dim, the panel with its text, Continue button and mascot badge, the arrow with its
// shadow, the tapping hand and the full-screen tap area. The panel, arrow and hand start hidden.
[[nodiscard]] TutorialParts BuildTutorialParts(engine::GameObject& root, int layerId,
                                               std::function<void()> onContinue,
                                               std::function<void()> onBackground);
// A glowing frame on one cell.
engine::GameObject& MakeCellMarker(engine::GameObject& parent, int layerId, int order);
// The frame around the top panel's goals.
engine::GameObject& MakeGoalFrame(engine::GameObject& parent, int layerId, int order);
// A small arrow pointing down, at `order` on the layer.
engine::GameObject& MakeMiniArrow(engine::GameObject& parent, int layerId, int order);

}  // namespace tutorials
