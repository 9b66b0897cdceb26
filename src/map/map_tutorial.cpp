/*
 * Builds the map's tutorial overlay, drives it from set-up to removal, and decides from stored
 * keys, stars and chest state which chest tutorial is due. The prefab's builder makes the objects
 * and fills the component's handles. Init then places them and must come before the fade, arrow
 * and dialog calls, because it clears the dim and hides the arrow and panel again. Those calls
 * keep their tweens in one shared list, and Remove ends the overlay once, whether a tap or a flow
 * asks for it.
 */
#include "map/map_tutorial.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/fonts.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "map/map_art.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"

#include <cmath>
#include <utility>

namespace map {
namespace {

constexpr std::string_view kDone = "1";
constexpr float kPanelSeconds = 0.3f;
constexpr float kPanelY = 2.0f;
// Above the arrow's 420; the continue button takes 431 and the text 432, so each draws over the
// panel.
constexpr int kPanelSortingOrder = 430;
constexpr engine::Color kMessageColor = engine::Color::FromHex(0x3A2A1A);

bool PropertyExists(std::string_view key) {
    return persistence::SimpleDbPropertyDao::Instance().FindValueByKey(key).has_value();
}

void StoreDone(std::string_view key) {
    (void)persistence::SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey(key, kDone);
}

std::int64_t OwnedStars() {
    return persistence::InventoryHelper::Instance().GetItemAmount(
        persistence::InventoryItemType::Stars);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* found = object.Get()) found->SetActive(active);
}

// The sprite is looked up on each read and write, so one destroyed midway reads as clear and is
// not written.
engine::Tween FadeSprite(const engine::Handle<engine::SpriteRenderer>& sprite, float alpha) {
    return engine::AlphaTween(
        [sprite] {
            const engine::SpriteRenderer* s = sprite.Get();
            return s != nullptr ? s->GetColor() : engine::Color::Clear();
        },
        [sprite](engine::Color c) {
            if (engine::SpriteRenderer* s = sprite.Get()) s->SetColor(c);
        },
        alpha, MapTutorial::kFadeSeconds);
}

// Content holds the arrow and the message panel but not the dim, so scaling it in Init or Remove
// leaves the dim alone. The sprites pushed into SpriteRenderers are those Remove fades; the dim
// stays out of the list because its own fade ends with the overlay's destruction.
void BuildOverlay(engine::GameObject& root) {
    auto& tutorial = root.AddComponent<MapTutorial>();
    engine::GameObject& background = engine::CreateGameObject("BlackBackground", &root);
    tutorial.BlackBackground =
        AddSprite(background, art::kTutorialDim, "UI", MapTutorial::kDimSortingOrder);
    // The whole dim is the tap area that takes the overlay away.
    background.SetTag(std::string(shell::SpriteButtonListener::kSpriteButtonTag));
    // One unit each way, since Init scales this object to the view's width and height.
    background.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
    background.AddComponent<shell::EventBasedButton>().m_OnClick =
        [self = engine::Handle<MapTutorial>(tutorial)] {
            if (MapTutorial* overlay = self.Get()) overlay->OnClick();
        };

    engine::GameObject& content = engine::CreateGameObject("Content", &root);
    tutorial.Content = content;
    // The container takes the position and the turn, while the arrow inside only moves along its
    // local y axis. Turned by 90 degrees, the same swing runs sideways.
    engine::GameObject& container = engine::CreateGameObject("ArrowContainer", &content);
    tutorial.ArrowContainer = container;
    engine::GameObject& arrow = engine::CreateGameObject("UpArrow", &container);
    tutorial.UpArrow = arrow;
    tutorial.SpriteRenderers.push_back(
        AddSprite(arrow, art::kTutorialArrow, "UI", MapTutorial::kArrowSortingOrder));

    engine::GameObject& panel = engine::CreateGameObject("MessagePanel", &content);
    panel.transform().SetLocalPosition({0, kPanelY, 0});
    tutorial.MessagePanel = panel;
    tutorial.SpriteRenderers.push_back(
        AddSprite(panel, "sprites/ui/dialog_panel.svg", "UI", kPanelSortingOrder));
    engine::GameObject& text = engine::CreateGameObject("MessageText", &panel);
    auto& label = text.AddComponent<engine::TextLabel>();
    label.SetFont(engine::kFontBold, 64);
    label.SetCharacterSize(0.4f);
    label.SetColor(kMessageColor);
    label.SetSortingLayerId(Layer("UI"));
    label.SetSortingOrder(kPanelSortingOrder + 2);
    tutorial.MessageText = label;
    engine::GameObject& continueButton = engine::CreateGameObject("ContinueButton", &panel);
    continueButton.transform().SetLocalPosition({0, -1.4f, 0});
    tutorial.SpriteRenderers.push_back(
        AddSprite(continueButton, "sprites/ui/button_green.svg", "UI", kPanelSortingOrder + 1));
    tutorial.ContinueButton = continueButton;
    engine::GameObject& bottomLine = engine::CreateGameObject("MessagePanelBottomLine", &panel);
    bottomLine.transform().SetLocalPosition({0, -1.4f, 0});
    tutorial.MessagePanelBottomLine = bottomLine;
}

}  // namespace

// Needs no stored key: a gift box level above 0 turns it off by itself.
bool MapTutorial::ShouldDisplayPlimGiftBoxOpenTutorial() {
    persistence::ChestHelper& chests = persistence::ChestHelper::Instance();
    return chests.GetCurrentGiftBoxLevel() == 0 && chests.UserHasPlimChest();
}

bool MapTutorial::ShouldDisplayStarGiftBoxStartTutorial() {
    if (PropertyExists(KeyStarGiftBoxStartTutorial)) return false;
    persistence::ChestHelper& chests = persistence::ChestHelper::Instance();
    // Stars still to fly do not count. With 3 owned and 3 in StarCollectCount none are left, so
    // the chest's availability decides; with 5 owned 2 are left, so the key is stored and later
    // calls stop at the first test.
    if (OwnedStars() - chests.StarCollectCount <= 0) return chests.StarChestAvailable();
    StoreDone(KeyStarGiftBoxStartTutorial);
    return false;
}

bool MapTutorial::ShouldDisplayStarGiftBoxOpenTutorial() {
    persistence::ChestHelper& chests = persistence::ChestHelper::Instance();
    if (PropertyExists(KeyStarGiftBoxOpenTutorial) || !chests.StarChestAvailable()) return false;
    // All owned stars count here, those still to fly included, and reaching the count exactly is
    // enough.
    return OwnedStars() >= persistence::ChestHelper::StarChestCollectCount;
}

void MapTutorial::CompleteStarGiftBoxStartTutorial() {
    StoreDone(KeyStarGiftBoxStartTutorial);
}

void MapTutorial::CompleteStarGiftBoxOpenTutorial() {
    StoreDone(KeyStarGiftBoxOpenTutorial);
}

void MapTutorial::OnDestroy() {
    KillTweens();
}

// Stops only the tweens kept in the list; the ones Remove starts are not in it.
void MapTutorial::KillTweens() {
    for (engine::Tween& tween : _tweens)
        tween.Kill();
    _tweens.clear();
}

void MapTutorial::Init(std::string message, engine::Vec3 worldPosition,
                       std::function<void()> onClose) {
    _onClose = std::move(onClose);
    const engine::Camera2D& camera = engine::MainCamera();
    const float width = 2.0f * camera.HalfWidth();
    const float height = 2.0f * camera.HalfHeight();
    if (engine::GameObject* content = Content.Get()) {
        // The content is laid out for a view 10.24 units wide: there it keeps scale 1, and at 5.12
        // units it is halved.
        content->transform().SetLocalScale(width / kReferenceWidth);
        content->transform().SetPosition(worldPosition);
    }
    if (engine::SpriteRenderer* dim = BlackBackground.Get()) {
        dim->transform().SetPosition({camera.Position().x, camera.Position().y, 0});
        dim->transform().SetLocalScale({width, height, 1.0f});
        // Clear but already as large as the view, so it takes taps even before FadeInBackground.
        dim->SetColor({0, 0, 0, 0});
    }
    if (engine::TextLabel* text = MessageText.Get()) text->SetText(std::move(message));
    SetActive(MessagePanel, false);
    SetActive(UpArrow, false);
}

void MapTutorial::FadeInBackground() {
    if (BlackBackground.Get() == nullptr) return;
    _tweens.push_back(FadeSprite(BlackBackground, kDimAlpha)
                          .BindTo(engine::Handle<engine::GameObject>(gameObject())));
}

void MapTutorial::ShowArrow(engine::Vec3 worldPosition, float rotationDegrees, float swing) {
    engine::GameObject* container = ArrowContainer.Get();
    engine::GameObject* arrow = UpArrow.Get();
    if (container == nullptr || arrow == nullptr) return;
    container->transform().SetLocalRotation(rotationDegrees);
    arrow->SetActive(true);
    container->transform().SetPosition(worldPosition);
    // The swing is relative, so the arrow must start at the container's origin to come to rest on
    // the given point.
    arrow->transform().SetLocalPosition({});
    // Half a second at 10 steps a second makes 5 steps a pass, and 3 cycles make 6 yoyo passes, 3
    // seconds in all. The even number of passes brings the arrow back to its start.
    _tweens.push_back(engine::LocalMoveTween(*arrow, {0, swing, 0}, kSwingSeconds)
                          .SetRelative()
                          .SetEase(engine::Ease::Stepped(
                              engine::AutoEaseType::SineInOut,
                              static_cast<int>(std::lround(kSwingSeconds * kArrowStepsPerSecond))))
                          .SetLoops(2 * kArrowCycles, engine::LoopType::Yoyo));
}

void MapTutorial::ShowDialog(bool showContinue) {
    engine::GameObject* panel = MessagePanel.Get();
    if (panel == nullptr) return;
    panel->SetActive(true);
    // Put to 0 first so the panel grows from nothing; the BackOut ease carries it slightly past
    // full size before it settles.
    panel->transform().SetLocalScale(0.0f);
    _tweens.push_back(
        engine::ScaleTween(*panel, 1.0f, kPanelSeconds).SetEase(engine::AutoEaseType::BackOut));
    ShowContinueButton(showContinue);
}

// The button and the line share one place on the panel, so showing either hides the other.
void MapTutorial::ShowContinueButton(bool show) {
    SetActive(ContinueButton, show);
    SetActive(MessagePanelBottomLine, !show);
}

void MapTutorial::Remove(bool instant) {
    if (_destroyed) return;
    // Set before any other step, so a callback or tap that leads back here returns at once.
    _destroyed = true;
    // Moved into a local because it is called last, when the component holding the member may
    // already be destroyed.
    std::function<void()> onClose = std::exchange(_onClose, {});
    if (instant) {
        KillTweens();
        engine::Destroy(gameObject());
    } else {
        const engine::Handle<engine::GameObject> self(gameObject());
        // The dim stops taking taps as it starts to fade.
        if (engine::SpriteRenderer* dim = BlackBackground.Get()) {
            if (auto* area = dim->gameObject().GetComponent<engine::BoxCollider2D>())
                area->SetEnabled(false);
            (void)FadeSprite(BlackBackground, 0.0f).BindTo(self).OnComplete([self] {
                // The end of the dim's fade takes the whole overlay away, content and sprites
                // included.
                if (engine::GameObject* overlay = self.Get()) engine::Destroy(*overlay);
            });
        } else {
            engine::Destroy(gameObject());
        }
        if (engine::GameObject* content = Content.Get())
            (void)engine::ScaleTween(*content, 0.0f, kFadeSeconds)
                .SetEase(engine::AutoEaseType::BackIn);
        for (const auto& sprite : SpriteRenderers) {
            if (sprite.Get() != nullptr) (void)FadeSprite(sprite, 0.0f).BindTo(self);
        }
    }
    if (onClose) onClose();
}

void MapTutorial::OnClick() {
    if (!_destroyed) Remove(false);
}

const engine::Prefab& MapTutorialTemplate() {
    // Constructed on the first call and shared by later ones, so the returned reference stays
    // valid.
    static const engine::Prefab prefab("MapTutorial", BuildOverlay);
    return prefab;
}

}  // namespace map
