/*
 * Builds the common pieces of dialog templates: sprites, labels, particles, cards and buttons,
 * drawn on the UI sorting layer. The small builders add an object or component and return it for
 * further setup; the card and button builders combine them and also record their colliders in the
 * dialog's Colliders. The card builder scales the root to the screen, so its children can be
 * placed in reference units.
 */
#include "shell/dialogs/dialog_parts.h"

#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/simple_dialog.h"

#include <algorithm>

namespace shell::dialog_parts {
namespace {

// Of the screen's width a dialog may take on a narrow screen.
constexpr float kMaxScreenShare = 0.96f;

}  // namespace

int UiLayer() {
    return engine::SortingLayers::Instance().NameToId(engine::SortingLayers::kUi);
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view path,
                                  int sortingOrder) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(path));
    sprite.SetSortingLayerId(UiLayer());
    sprite.SetSortingOrder(sortingOrder);
    return sprite;
}

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vec3 position,
                          float scale) {
    engine::GameObject& child = engine::CreateGameObject(std::move(name), &parent);
    child.transform().SetLocalPosition(position);
    child.transform().SetLocalScale(scale);
    return child;
}

engine::ParticleSystem& AddParticles(engine::GameObject& parent, std::string name,
                                     engine::ParticleSettings settings, int sortingOrder) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    auto& system = object.AddComponent<engine::ParticleSystem>(std::move(settings));
    system.SetSortingLayerId(UiLayer());
    system.SetSortingOrder(sortingOrder);
    return system;
}

engine::TextLabel& AddText(engine::GameObject& parent, std::string name, engine::Vec3 position,
                           float size, std::string_view font, engine::Color color,
                           int sortingOrder) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    object.transform().SetLocalPosition(position);
    auto& label = object.AddComponent<engine::TextLabel>();
    // The font is set at the shared kFontPixels and size changes only the character size, so
    // labels of different sizes use the same pixel setting.
    label.SetFont(font, kFontPixels);
    label.SetCharacterSize(size);
    label.SetColor(color);
    label.SetSortingLayerId(UiLayer());
    label.SetSortingOrder(sortingOrder);
    return label;
}

engine::BoxCollider2D& AddDialogCollider(engine::GameObject& object, engine::Vec2 size) {
    object.SetTag(std::string(SpriteButtonListener::kDialogSpriteButtonTag));
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(size);
    // Starts off, so the object takes no taps through it until it is enabled. The card and button
    // builders put it in dialog.Colliders, where the dialog can reach it.
    collider.SetEnabled(false);
    return collider;
}

float FitScale(float referenceWidth) {
    const float screenWidth = CameraHelper::Width();
    // A missing screen or reference width keeps scale 1 and avoids a division by zero.
    if (screenWidth <= 0.0f || referenceWidth <= 0.0f) return 1.0f;
    // For a reference width of 8, a screen 6 wide gives 6 * 0.96 / 8 = 0.72. A screen 10 wide
    // gives 1.2, which is capped at 1: dialogs shrink but are not enlarged.
    return std::min(1.0f, screenWidth * kMaxScreenShare / referenceWidth);
}

void FitToScreen(engine::GameObject& root, float referenceWidth) {
    // Replaces the root's earlier scale, using the screen width at this moment; a later change of
    // width needs another call.
    root.transform().SetLocalScale(FitScale(referenceWidth));
}

void AddCard(engine::GameObject& root, SimpleDialog& dialog, CardShape shape) {
    dialog.ReferenceWidth = kReferenceWidth;
    dialog.ReferenceHeight = shape.height;
    // The shape chooses sprite and height alone. The width is the same for every card and is all
    // that decides the scale, so height plays no part in the fit.
    FitToScreen(root, kReferenceWidth);
    engine::GameObject& panel = engine::CreateGameObject("Panel", &root);
    AddSprite(panel, shape.sprite, Order::Panel);
    dialog.Colliders.emplace_back(AddDialogCollider(panel, {kPanelWidth, shape.height}));
}

engine::TextLabel& AddTallCardWithTitle(engine::GameObject& root, SimpleDialog& dialog,
                                        std::string_view titleKey) {
    AddCard(root, dialog, kTallCard);
    engine::TextLabel& title = AddText(root, "Title", kTallTitlePosition, kTitleSize,
                                       engine::kFontBold, kTitleColor, Order::Text);
    // Looked up once while building, so the label keeps this text until SetText is called again.
    title.SetText(engine::Localization::Text(titleKey));
    return title;
}

EventBasedSpriteButton& AddLabelledButton(engine::GameObject& root, SimpleDialog& dialog,
                                          std::string name, std::string_view sprite,
                                          engine::Vec3 position, const std::string& label,
                                          std::function<void()> onClick) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &root);
    object.transform().SetLocalPosition(position);
    AddSprite(object, sprite, Order::Button);
    dialog.Colliders.emplace_back(AddDialogCollider(object, kButtonSize));
    // Here label is finished text, not a key as in AddTallCardWithTitle. The text is a child of
    // the button and so moves and scales with it.
    AddText(object, "Label", kButtonLabelPosition, kButtonTextSize, engine::kFontBold,
            engine::Color::White(), Order::ButtonText)
        .SetText(label);
    auto& button = object.AddComponent<EventBasedSpriteButton>();
    button.m_OnClick = std::move(onClick);
    return button;
}

EventBasedSpriteButton& AddCornerCloseButton(engine::GameObject& root, SimpleDialog& dialog,
                                             std::function<void()> onClick, engine::Vec3 position) {
    engine::GameObject& close = engine::CreateGameObject("CloseButton", &root);
    close.transform().SetLocalPosition(position);
    AddSprite(close, kCloseButtonSprite, Order::Button);
    // The collider is kCloseSize whatever the size of the sprite, so a new picture does not change
    // the tap area.
    dialog.Colliders.emplace_back(AddDialogCollider(close, kCloseSize));
    auto& button = close.AddComponent<EventBasedSpriteButton>();
    button.IsCloseButton = true;
    button.m_OnClick = std::move(onClick);
    return button;
}

}  // namespace shell::dialog_parts
