/*
 * Builds the object tree that a tutorial manager draws with, and hands back handles to the parts
 * it drives later. BuildTutorialParts hangs everything under one root, sets each part's layer and
 * order, and moves the two callbacks into the Continue button and the background tap area. Text,
 * placement and showing are left to the manager. The three small makers at the end add single
 * sprites under a parent of the caller's choice.
 */
#include "tutorials/tutorial_art.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/fonts.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_parts.h"
#include "tutorials/tutorial_animation_events.h"

#include <string>
#include <utility>

namespace tutorials {
namespace {

using engine::GameObject;
using engine::Vec3;

// Orders on the tutorial layer, above the lifted board (see TutorialManager).
enum class PartOrder : int {
    // The entries without a number count on from the one before: PanelText is 3001, Button 3002,
    // ButtonText 3003, Mascot 3004 and HandSparkles 3101. The dim lies far below zero so that
    // things lifted onto the same layer with a positive order are drawn over it. A new panel part
    // must stay under 3100, or it covers the hand.
    Dim = -1000,
    Arrow = 2500,
    Panel = 3000,
    PanelText,
    Button,
    ButtonText,
    Mascot,
    Hand = 3100,
    HandSparkles,
};

constexpr engine::Color kTextColor = engine::Color::FromHex(0x2A3557);
constexpr engine::Color kShadowColor{0, 0, 0, 0.3f};
constexpr Vec3 kTextPosition{0.35f, 0.1f};
constexpr Vec3 kButtonPosition{0.35f, -0.62f};
constexpr float kButtonScale = 0.55f;
constexpr Vec3 kBottomPosition{0.35f, -0.82f};
constexpr Vec3 kMascotPosition{-2.75f, 0.72f};
constexpr float kMascotScale = 0.8f;
// The fingertip is at the hand object's origin; the drawing hangs below and right of it.
constexpr Vec3 kHandDrawingOffset{0.19f, -0.56f};
constexpr engine::Vec2 kButtonCollider{3.2f, 1.2f};
// A tap area much larger than any screen; it sorts under the board so cells answer first.
constexpr engine::Vec2 kBackgroundSize{200.0f, 200.0f};
constexpr int kBackgroundOrder = -30000;

engine::SpriteRenderer& AddSprite(GameObject& object, std::string_view path, int layerId,
                                  int order) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(path));
    sprite.SetSortingLayerId(layerId);
    sprite.SetSortingOrder(order);
    return sprite;
}

engine::SpriteRenderer& AddSprite(GameObject& object, std::string_view path, int layerId,
                                  PartOrder order) {
    return AddSprite(object, path, layerId, static_cast<int>(order));
}

engine::TextLabel& AddLabel(GameObject& parent, std::string name, Vec3 position, float size,
                            int layerId, PartOrder order, engine::Color color) {
    GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    object.transform().SetLocalPosition(position);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetFont(engine::kFontBold, shell::dialog_parts::kFontPixels);
    label.SetCharacterSize(size);
    label.SetColor(color);
    label.SetSortingLayerId(layerId);
    label.SetSortingOrder(static_cast<int>(order));
    return label;
}

// One burst of 5 to 7 sparkles at time 0 for each Play. They live 0.45 s at most, so they are gone
// before the 0.5 s duration is over, and they fade to transparent white. The cap of 16 has room
// for two full bursts (14).
engine::ParticleSettings SparkleSettings() {
    engine::ParticleSettings settings;
    settings.duration = 0.5f;
    settings.startLifetime = {0.3f, 0.45f};
    settings.startSpeed = {1.2f, 2.2f};
    settings.startSize = {0.12f, 0.22f};
    settings.startColor = engine::Color::FromHex(0xFFF3B0);
    settings.colorOverLifetime = true;
    settings.lifetimeEndColor = {1, 1, 1, 0};
    settings.bursts = {{.time = 0, .minCount = 5, .maxCount = 7}};
    settings.maxParticles = 16;
    settings.sprite = engine::LoadSprite(shell::dialog_parts::kSparkleSprite);
    return settings;
}

// Three nested objects share the work: the container is placed and scaled by the manager, "Finger"
// is moved up and down by TutorialAnimationEvents, and "Hand" holds the drawing at its fixed
// offset. Keeping them apart lets the pop-in and the tapping run together without writing to the
// same transform.
GameObject& BuildHand(GameObject& root, int layerId) {
    GameObject& container = engine::CreateGameObject("FingerAnimationContainer", &root);
    GameObject& hand = engine::CreateGameObject("Finger", &container);
    GameObject& drawing = engine::CreateGameObject("Hand", &hand);
    drawing.transform().SetLocalPosition(kHandDrawingOffset);
    AddSprite(drawing, kHandSprite, layerId, PartOrder::Hand);
    auto& events = hand.AddComponent<TutorialAnimationEvents>();
    for (int i = 0; i < 2; ++i) {
        // The sparkles hang on the container and not on the finger, so they stay at the touch
        // point while the finger lifts away.
        GameObject& sparkles =
            engine::CreateGameObject(i == 0 ? "FingerParticle1" : "FingerParticle2", &container);
        auto& system = sparkles.AddComponent<engine::ParticleSystem>(SparkleSettings());
        system.SetSortingLayerId(layerId);
        system.SetSortingOrder(static_cast<int>(PartOrder::HandSparkles));
        (i == 0 ? events.FingerParticle1 : events.FingerParticle2) = system;
    }
    container.SetActive(false);
    return container;
}

}  // namespace

// The parts come back with the panel, dim, arrow and hand inactive, but the background tap area is
// active; the manager's Awake switches its collider off until a step asks for it. Both callbacks
// are stored in components under `root`, so whatever they capture must cope with being called for
// as long as those live.
TutorialParts BuildTutorialParts(GameObject& root, int layerId, std::function<void()> onContinue,
                                 std::function<void()> onBackground) {
    TutorialParts parts;

    GameObject& back = engine::CreateGameObject("BackImage", &root);
    auto& dim = AddSprite(back, kDimSprite, layerId, PartOrder::Dim);
    // Starts fully transparent; BackgroundFadeIn raises the alpha from there.
    dim.SetColor(engine::Color::FromHex(kDimTintHex, 0.0f));
    back.SetActive(false);
    parts.backImage = dim;

    GameObject& background = engine::CreateGameObject("BackgroundCollider", &root);
    background.SetTag(std::string(shell::SpriteButtonListener::kDialogSpriteButtonTag));
    // This renderer is given no sprite: it is here for its layer and order, which put the tap area
    // beneath the cells.
    auto& backgroundSorting = background.AddComponent<engine::SpriteRenderer>();
    backgroundSorting.SetSortingLayerId(engine::SortingLayers::kDefaultLayerId);
    backgroundSorting.SetSortingOrder(kBackgroundOrder);
    auto& backgroundArea = background.AddComponent<engine::BoxCollider2D>();
    backgroundArea.SetSize(kBackgroundSize);
    background.AddComponent<shell::EventBasedButton>().m_OnClick = std::move(onBackground);
    parts.backgroundCollider = backgroundArea;

    GameObject& arrow = engine::CreateGameObject("Arrow", &root);
    GameObject& shadow = engine::CreateGameObject("ArrowShadow", &arrow);
    parts.arrowShadow = AddSprite(shadow, kArrowShadowSprite, layerId, PartOrder::Arrow);
    parts.arrowShadow.Get()->SetColor(kShadowColor);
    // One above the shadow (2501 over 2500). The shadow is the arrow's child, so it moves, turns
    // and hides with it.
    parts.arrow = AddSprite(arrow, kArrowSprite, layerId, static_cast<int>(PartOrder::Arrow) + 1);
    arrow.SetActive(false);

    GameObject& panel = engine::CreateGameObject("DialogPanel", &root);
    AddSprite(panel, kPanelSprite, layerId, PartOrder::Panel);
    // About 0.425 (0.72 * 0.59) to begin with. The ShowDialog that takes a font size replaces it;
    // the one that takes only a height leaves the size as it was last set.
    parts.text = AddLabel(panel, "TutorialText", kTextPosition, kPanelTextScale * 0.59f, layerId,
                          PartOrder::PanelText, kTextColor);
    GameObject& bottom = engine::CreateGameObject("BottomFill", &panel);
    bottom.transform().SetLocalPosition(kBottomPosition);
    // Takes the button's place: SetPanelText enables this fill just when the Continue button is
    // hidden.
    parts.bottomFill = AddSprite(bottom, kPanelBottomSprite, layerId, PartOrder::PanelText);
    GameObject& mascot = engine::CreateGameObject("TutorialBearCircle", &panel);
    mascot.transform().SetLocalPosition(kMascotPosition);
    mascot.transform().SetLocalScale(kMascotScale);
    parts.mascot = AddSprite(mascot, kMascotSprite, layerId, PartOrder::Mascot);

    GameObject& button = engine::CreateGameObject("ButtonPanel", &panel);
    button.transform().SetLocalPosition(kButtonPosition);
    // The label below is a child of the button, so this scale shrinks it as well.
    button.transform().SetLocalScale(kButtonScale);
    AddSprite(button, shell::dialog_parts::kGreenButtonSprite, layerId, PartOrder::Button);
    AddLabel(button, "Label", shell::dialog_parts::kButtonLabelPosition,
             shell::dialog_parts::kButtonTextSize, layerId, PartOrder::ButtonText,
             engine::Color::White())
        .SetText(engine::Localization::Text(kContinueKey));
    button.SetTag(std::string(shell::SpriteButtonListener::kDialogSpriteButtonTag));
    button.AddComponent<engine::BoxCollider2D>().SetSize(kButtonCollider);
    button.AddComponent<shell::EventBasedSpriteButton>().m_OnClick = std::move(onContinue);
    // Hides the button, text, fill and mascot along with the panel, since all of them are its
    // children. The button's own active flag stays set, which is why ContinuePosition asks about
    // both.
    panel.SetActive(false);
    parts.dialogPanel = panel;
    parts.buttonPanel = button;

    parts.finger = BuildHand(root, layerId);
    return parts;
}

// Sets no position or scale; the caller places the marker and destroys it when done.
GameObject& MakeCellMarker(GameObject& parent, int layerId, int order) {
    GameObject& marker = engine::CreateGameObject("TutorialCellDisplayer", &parent);
    AddSprite(marker, kCellMarkerSprite, layerId, order);
    return marker;
}

GameObject& MakeGoalFrame(GameObject& parent, int layerId, int order) {
    GameObject& frame = engine::CreateGameObject("TutorialGoalDisplayer", &parent);
    AddSprite(frame, kGoalFrameSprite, layerId, order);
    return frame;
}

GameObject& MakeMiniArrow(GameObject& parent, int layerId, int order) {
    GameObject& arrow = engine::CreateGameObject("ArrowMini", &parent);
    AddSprite(arrow, kArrowMiniSprite, layerId, order);
    return arrow;
}

}  // namespace tutorials
