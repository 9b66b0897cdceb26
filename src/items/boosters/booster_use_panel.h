#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"
#include "persistence/tables/inventory_item_type.h"

#include <string_view>

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace items {

// How the help panel presents one booster: its texts (localization keys, or fixed English when
// no key) and where its picture sits in the panel's round frame.
struct BoosterPanelEntry {
    std::string_view nameKey;
    std::string_view descriptionKey;
    std::string_view fixedName;
    std::string_view fixedDescription;
    engine::Vec3 imageScale;
    float imageRotation;  // degrees about z
    engine::Vec3 imagePosition;
};

[[nodiscard]] BoosterPanelEntry PanelEntryFor(persistence::InventoryItemType item);

// The help panel while a booster is armed: an info card with the booster's picture, name and
// one line of help slides down over the top of the screen, and three covers go on behind it.
class BoosterUseBackgroundPanel final : public engine::Component {
public:
    static constexpr float kHiddenY = 4.0f;
    static constexpr float kShownY = -0.011f;
    static constexpr float kShownAlpha = 0.8f;

    // Off while a tutorial shows the boosters its own way.
    static bool ShowBoosterPanel;

    void Start() override;
    void OnDestroy() override;

    void Show(persistence::InventoryItemType item);
    void Hide();
    void UpdatePanel();
    void UpdateAlpha();

    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] float Alpha() const { return _alpha; }

    // Set on the scene.
    engine::Handle<engine::SpriteRenderer> TopPanel;
    engine::Handle<engine::SpriteRenderer> CenterPanel;
    engine::Handle<engine::SpriteRenderer> BottomPanel;
    engine::Handle<engine::GameObject> InfoPanel;
    engine::Handle<engine::SpriteRenderer> BoosterImage;
    engine::Handle<engine::TextLabel> BoosterName;
    engine::Handle<engine::TextLabel> BoosterDescription;

private:
    void SetCoversActive(bool active);
    void TweenAlpha(float to, bool hideCoversAtEnd);

    bool _isVisible = false;
    float _alpha = 0.0f;
    engine::Tween _alphaTween;
    engine::Tween _infoTween;
};

}  // namespace items
