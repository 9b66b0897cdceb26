/*
 * Shows a two-line warning strip when the data folder reports that progress is not being kept.
 * Create builds one hidden object that survives scene loads and registers a listener on the data
 * folder; the listener leads to Show, which sets the text, places the strip and starts the routine
 * that hides it. While it is visible, LateUpdate keeps it at the top of the camera's view. The
 * file-level handle is what keeps the notice single, and OnDestroy clears it together with the
 * listener.
 */
#include "app/storage_notice.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/render/fonts.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

#include <string>

namespace app {
namespace {

constexpr std::string_view kStripSprite = "sprites/ui/dim.svg";
// The strip is as wide as the screen, this tall, its top this far below the screen's top edge.
constexpr float kStripHeightUnits = 0.9f;
constexpr float kStripTopMarginUnits = 0.1f;
constexpr float kLineHeightUnits = 0.26f;
constexpr int kFontPixels = 40;
constexpr engine::Color kStripColor{1, 1, 1, 0.92f};
constexpr engine::Color kTextColor{1.0f, 0.86f, 0.35f, 1.0f};

engine::Handle<StorageNotice> instance;

std::string_view ReasonKey(engine::DataFolder::Notice notice) {
    switch (notice) {
        case engine::DataFolder::Notice::ReadOnly:
            return StorageNotice::kReadOnlyKey;
        case engine::DataFolder::Notice::HeldByAnotherProcess:
            return StorageNotice::kHeldKey;
        case engine::DataFolder::Notice::WriteFailed:
            return StorageNotice::kWriteFailedKey;
    }
    // A value outside the three named ones still gets a text, the one for a failed write.
    return StorageNotice::kWriteFailedKey;
}

}  // namespace

void StorageNotice::Create() {
    if (Instance() != nullptr) return;
    const int layer = engine::SortingLayers::Instance().Register(kSortingLayer);
    engine::GameObject& root = engine::CreateGameObject(kObjectName);
    // The strip and the label are children of this root, so they outlive a scene change with it.
    engine::DontDestroyOnLoad(root);
    auto& notice = root.AddComponent<StorageNotice>();
    instance = notice;

    engine::GameObject& strip = engine::CreateGameObject("Strip", &root);
    auto& backing = strip.AddComponent<engine::SpriteRenderer>(engine::LoadSprite(kStripSprite));
    backing.SetColor(kStripColor);
    backing.SetSortingLayerId(layer);
    backing.SetSortingOrder(0);
    engine::GameObject& text = engine::CreateGameObject("Text", &root);
    auto& label = text.AddComponent<engine::TextLabel>(std::string());
    label.SetFont(engine::kFontBold, kFontPixels);
    label.SetCharacterSize(kLineHeightUnits);
    label.SetColor(kTextColor);
    label.SetSortingLayerId(layer);
    label.SetSortingOrder(1);
    notice.Strip = strip;
    notice.Label = label;
    // The root is hidden before the listener is set, because a notice that is already due is shown
    // during that call; hiding afterwards would take it off the screen again.
    root.SetActive(false);

    const engine::Handle<StorageNotice> handle(notice);
    engine::DataFolder::SetNoticeListener([handle](engine::DataFolder::Notice due) {
        if (StorageNotice* shown = handle.Get()) shown->Show(due);
    });
}

StorageNotice* StorageNotice::Instance() {
    return instance.Get();
}

void StorageNotice::OnDestroy() {
    // Another instance being destroyed must not cut the live one off from the data folder, so only
    // the registered one clears the handle and the listener.
    if (instance.Get() == this) {
        instance.Reset();
        engine::DataFolder::SetNoticeListener({});
    }
}

void StorageNotice::Show(engine::DataFolder::Notice notice) {
    if (engine::TextLabel* label = Label.Get()) {
        label->SetText(engine::Localization::Text(kTitleKey) + "\n" +
                       engine::Localization::Text(ReasonKey(notice)));
    }
    gameObject().SetActive(true);
    // Places the strip now, at the current camera, instead of leaving it at its old position until
    // LateUpdate.
    FollowCamera();
    StartRoutine(HideLater());
}

bool StorageNotice::IsShown() const {
    return gameObject().ActiveInHierarchy();
}

std::string StorageNotice::Text() const {
    const engine::TextLabel* label = Label.Get();
    return IsShown() && label != nullptr ? label->Text() : std::string();
}

void StorageNotice::LateUpdate() {
    FollowCamera();  // the map's camera scrolls; the strip stays at the screen's top
}

void StorageNotice::FollowCamera() {
    // The view's y is its bottom edge, and the strip is placed by its centre. A view from y = -5
    // with height 10 has its top at 5, so the centre is at 5 - 0.1 - 0.45 = 4.45. The position is
    // written only when it differs, so a still camera leaves the transform alone.
    const engine::Rect view = engine::MainCamera().WorldBounds();
    const engine::Vec3 center{view.x + view.width / 2,
                              view.y + view.height - kStripTopMarginUnits - kStripHeightUnits / 2,
                              0};
    if (gameObject().transform().Position() != center) gameObject().transform().SetPosition(center);
    engine::GameObject* strip = Strip.Get();
    const auto* backing = strip ? strip->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (backing == nullptr) return;
    const engine::Vec2 size = backing->Size();
    // A sprite without a size would make the scale below divide by zero, so the strip keeps the
    // scale it has.
    if (size.x <= 0 || size.y <= 0) return;
    // The scale is the wanted size over the sprite's own. A view 6 wide and a sprite of 2 by 2
    // give 3 across and 0.45 down.
    const engine::Vec3 scale{view.width / size.x, kStripHeightUnits / size.y, 1};
    if (strip->transform().LocalScale() != scale) strip->transform().SetLocalScale(scale);
}

engine::Routine StorageNotice::HideLater() {
    co_await engine::WaitSecondsRealtime{kShownSeconds};
    gameObject().SetActive(false);
}

}  // namespace app
