/*
 * Drives the help card and the three covers shown while a booster is armed. Show fills the card
 * from PanelEntryFor, slides it in and switches the covers on; Hide slides it out and switches
 * card and covers off only when their tweens end. The two share _isVisible and one tween handle
 * each for card and covers, and an old tween is killed before a new one starts, so a quick change
 * of direction leaves no late callback behind. Tween callbacks reach the panel through handles,
 * since it may be gone when they run.
 */
#include "items/boosters/booster_use_panel.h"

#include "board/panel/image_library.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "shell/camera/camera_helper.h"

#include <optional>
#include <string>

namespace items {
namespace {

using persistence::InventoryItemType;

constexpr float kInfoInSeconds = 0.4f;
constexpr float kInfoOutSeconds = 0.2f;
constexpr float kAlphaSeconds = 0.2f;
constexpr engine::Vec3 kImagePosition{-2.3f, 0.0f, 0.0f};
constexpr engine::Vec3 kImageScale{1.0f, 1.0f, 1.0f};
// The covers' share of the screen height: the top panel's and the bottom panel's.
constexpr float kTopCoverUnits = 1.9f;
constexpr float kBottomCoverUnits = 1.7f;

// The covers stay clear: the board under an armed booster must be read, not dimmed.
constexpr engine::Color kCoverColor{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

// Only Show reads this flag, so turning it off does not put away a panel that is already up; Hide
// works either way.
bool BoosterUseBackgroundPanel::ShowBoosterPanel = true;

// The entry starts with the shared placement and empty texts, and each case overwrites just what
// differs. An item without a case keeps the empty texts. The string views point at literals, so an
// entry may be kept for any length of time.
BoosterPanelEntry PanelEntryFor(InventoryItemType item) {
    BoosterPanelEntry entry{.nameKey = {},
                            .descriptionKey = {},
                            .fixedName = {},
                            .fixedDescription = {},
                            .imageScale = kImageScale,
                            .imageRotation = 0.0f,
                            .imagePosition = kImagePosition};
    switch (item) {
        case InventoryItemType::Hammer:
            entry.nameKey = "Hammer";
            entry.descriptionKey = "HammerExp";
            entry.imageScale = {0.9f, 0.9f, 1.0f};
            entry.imageRotation = 22.48f;
            entry.imagePosition = {-2.28f, 0.06f, 0.0f};
            break;
        case InventoryItemType::Anvil:
            entry.nameKey = "Anvil";
            entry.descriptionKey = "AnvilExp";
            entry.imageScale = {0.95f, 0.95f, 1.0f};
            entry.imagePosition = {-2.3f, -0.04f, 0.0f};
            break;
        case InventoryItemType::BoxingGlove:
            entry.nameKey = "BoxingGlove";
            entry.descriptionKey = "BoxingGloveExp";
            break;
        case InventoryItemType::Dice:
            entry.nameKey = "Shuffle";
            entry.descriptionKey = "ShuffleExp";
            // The negative x scale mirrors the picture left to right without changing its size.
            entry.imageScale = {-1.0f, 1.0f, 1.0f};
            break;
        case InventoryItemType::PaintBrush:
            // The keys stay empty here, which is what makes Show take the fixed texts.
            entry.fixedName = "Paint Brush";
            entry.fixedDescription = "Tap any color cubes to change their color!";
            break;
        default:
            break;
    }
    return entry;
}

void BoosterUseBackgroundPanel::Start() {
    if (engine::GameObject* info = InfoPanel.Get()) {
        // The card is parked at kHiddenY as well as switched off, because Show moves it from
        // wherever it stands.
        info->SetActive(false);
        engine::Vec3 local = info->transform().LocalPosition();
        local.y = kHiddenY;
        info->transform().SetLocalPosition(local);
    }
    UpdatePanel();
    UpdateAlpha();
}

// The card's tween is bound to the card's object and not to this component, so it is ended here by
// hand.
void BoosterUseBackgroundPanel::OnDestroy() {
    if (_alphaTween.IsActive()) _alphaTween.Kill();
    if (_infoTween.IsActive()) _infoTween.Kill();
}

void BoosterUseBackgroundPanel::UpdatePanel() {
    const float width = shell::CameraHelper::Width();
    const float height = shell::CameraHelper::Height();
    const engine::Vec3 center = shell::CameraHelper::Center();
    // Scales a cover to w by h world units by dividing by its sprite's own size: a sprite 2 units
    // wide that must fill 6 gets an x scale of 3. A sprite with no size is left alone, which also
    // avoids a division by zero.
    const auto place = [](engine::SpriteRenderer* cover, engine::Vec3 at, float w, float h) {
        if (cover == nullptr) return;
        const engine::Vec2 size = cover->GetSprite().WorldSize();
        if (size.x <= 0.0f || size.y <= 0.0f) return;
        cover->transform().SetPosition(at);
        cover->transform().SetLocalScale({w / size.x, h / size.y, 1.0f});
    };
    const float middle = height - (kTopCoverUnits + kBottomCoverUnits);
    place(CenterPanel.Get(), center, width, middle);
    // Half the screen up and half the cover back down puts the cover's upper edge on the screen's.
    // With a height of 10 its middle is 5 - 0.95 = 4.05 above the centre; the bottom cover mirrors
    // this with its own height.
    place(TopPanel.Get(), {center.x, center.y + height * 0.5f - kTopCoverUnits * 0.5f, center.z},
          width, kTopCoverUnits);
    place(BottomPanel.Get(),
          {center.x, center.y - height * 0.5f + kBottomCoverUnits * 0.5f, center.z}, width,
          kBottomCoverUnits);
}

void BoosterUseBackgroundPanel::UpdateAlpha() {
    for (const auto& cover : {TopPanel, CenterPanel, BottomPanel}) {
        if (engine::SpriteRenderer* renderer = cover.Get()) renderer->SetColor(kCoverColor);
    }
}

void BoosterUseBackgroundPanel::SetCoversActive(bool active) {
    for (const auto& cover : {TopPanel, CenterPanel, BottomPanel}) {
        if (engine::SpriteRenderer* renderer = cover.Get())
            renderer->gameObject().SetActive(active);
    }
}

void BoosterUseBackgroundPanel::Show(InventoryItemType item) {
    // While the panel is up a second Show does nothing, even for another item. To change the
    // booster shown, call Hide first.
    if (_isVisible || !ShowBoosterPanel) return;
    _isVisible = true;
    engine::GameObject* info = InfoPanel.Get();
    if (info != nullptr) info->SetActive(true);

    const BoosterPanelEntry entry = PanelEntryFor(item);
    if (engine::SpriteRenderer* image = BoosterImage.Get()) {
        engine::Transform& place = image->transform();
        place.SetLocalPosition(entry.imagePosition);
        place.SetLocalScale(entry.imageScale);
        place.SetLocalRotation(entry.imageRotation);
        board::ImageLibrary* library = board::ImageLibrary::Instance();
        const std::optional<engine::Sprite> sprite =
            library != nullptr ? library->GetSpriteByInventoryType(item) : std::nullopt;
        // With no library or no picture for the item an empty sprite is set, so the previous
        // booster's picture does not stay on the card.
        image->SetSprite(sprite.value_or(engine::Sprite{}));
    }
    const auto text = [](std::string_view key, std::string_view fixed) {
        // A key wins over the fixed text, which is used only when the key is empty.
        return key.empty() ? std::string(fixed) : engine::Localization::Text(key);
    };
    if (engine::TextLabel* name = BoosterName.Get())
        name->SetText(text(entry.nameKey, entry.fixedName));
    if (engine::TextLabel* description = BoosterDescription.Get())
        description->SetText(text(entry.descriptionKey, entry.fixedDescription));

    // A Hide still sliding out would switch the card off at its end, under the new Show, so it has
    // to go first.
    if (_infoTween.IsActive()) _infoTween.Kill();
    if (info != nullptr) {
        const engine::Handle<BoosterUseBackgroundPanel> self(*this);
        _infoTween = engine::LocalMoveYTween(*info, kShownY, kInfoInSeconds)
                         .SetEase(engine::Ease::Back(engine::EaseMode::Out, 1.0f))
                         .BindTo(*info)
                         .OnComplete([self] {
                             if (auto* panel = self.Get()) panel->_infoTween = {};
                         });
    }
    SetCoversActive(true);
    TweenAlpha(kShownAlpha, false);
}

void BoosterUseBackgroundPanel::Hide() {
    // Without this check a Hide on a closed panel would start both tweens again for nothing.
    if (!_isVisible) return;
    _isVisible = false;
    if (_infoTween.IsActive()) _infoTween.Kill();
    if (engine::GameObject* info = InfoPanel.Get()) {
        const engine::Handle<BoosterUseBackgroundPanel> self(*this);
        // The card and the panel are separate objects and either can go first, so the callback
        // holds and tests a handle to each.
        const engine::Handle<engine::GameObject> infoHandle(*info);
        _infoTween = engine::LocalMoveYTween(*info, kHiddenY, kInfoOutSeconds)
                         .BindTo(*info)
                         .OnComplete([self, infoHandle] {
                             // The card is switched off only after the slide of 0.2 seconds; doing
                             // it in Hide itself would make it vanish at once.
                             if (engine::GameObject* moved = infoHandle.Get())
                                 moved->SetActive(false);
                             if (auto* panel = self.Get()) panel->_infoTween = {};
                         });
    }
    TweenAlpha(0.0f, true);
}

// Moves _alpha to `to` over 0.2 seconds. The start is read through the getter, so a Hide in
// mid-fade goes on from the value reached, say 0.4, rather than from kShownAlpha. With
// hideCoversAtEnd the covers stay active until the tween completes.
void BoosterUseBackgroundPanel::TweenAlpha(float to, bool hideCoversAtEnd) {
    if (_alphaTween.IsActive()) _alphaTween.Kill();
    const engine::Handle<BoosterUseBackgroundPanel> self(*this);
    _alphaTween = engine::FloatTween(
                      [self] {
                          const auto* panel = self.Get();
                          return panel != nullptr ? panel->_alpha : 0.0f;
                      },
                      [self](float value) {
                          if (auto* panel = self.Get()) panel->_alpha = value;
                      },
                      to, kAlphaSeconds)
                      .BindTo(gameObject())
                      .OnUpdate([self] {
                          if (auto* panel = self.Get()) panel->UpdateAlpha();
                      })
                      .OnComplete([self, hideCoversAtEnd] {
                          auto* panel = self.Get();
                          if (panel == nullptr) return;
                          // The finished tween is let go before the covers change, so later
                          // IsActive checks do not look at an old one.
                          panel->_alphaTween = {};
                          if (hideCoversAtEnd) panel->SetCoversActive(false);
                      });
}

}  // namespace items
