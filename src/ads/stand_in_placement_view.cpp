/*
 * Keeps one object in the engine that holds the banner and the medium rectangle, both built hidden
 * and switched on or off by format. Ensure finds or makes that object, Awake builds the art and
 * its texts, and SetShown changes what is visible. LateUpdate then sizes and places both against
 * the camera's current view, so they keep their place on screen when the camera moves or its view
 * changes.
 */
#include "ads/stand_in_placement_view.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/render/fonts.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "shell/dialogs/dialog_parts.h"

#include <algorithm>
#include <string>

namespace ads {
namespace {

namespace parts = shell::dialog_parts;
using engine::Vec3;

constexpr std::string_view kBannerSprite = "sprites/ui/ad_banner.svg";
constexpr std::string_view kRectangleSprite = "sprites/ui/ad_mrec.svg";
constexpr engine::Color kTagInk = engine::Color::FromHex(0x3B1E7A);

// Each placement's text one above its art.
void Label(engine::GameObject& parent, int artOrder, std::string name, Vec3 position, float size,
           std::string_view key, engine::Color color = engine::Color::White()) {
    parts::AddText(parent, std::move(name), position, size, engine::kFontBold, color, artOrder + 1)
        .SetText(engine::Localization::Text(key));
}

}  // namespace

// Looks for a live view before making one. A view already marked for destruction is passed over,
// since whatever was shown on it would soon vanish.
StandInPlacementView& StandInPlacementView::Ensure() {
    engine::Engine& engine = engine::Engine::Current();
    if (StandInPlacementView* view = engine.FindObjectOfType<StandInPlacementView>();
        view != nullptr && !view->IsDestroyRequested())
        return *view;
    engine::GameObject& object = engine::CreateGameObject(std::string(kObjectName));
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<StandInPlacementView>();
}

void StandInPlacementView::Awake() {
    engine::GameObject& banner = parts::Child(gameObject(), "Banner", {});
    constexpr int kBanner = kBannerSortingOrder;
    (void)parts::AddSprite(banner, kBannerSprite, kBanner);
    Label(banner, kBanner, "Tag", {-4.88f, 0.0f}, 0.26f, "StandInAd_Tag", kTagInk);
    Label(banner, kBanner, "Title", {-1.2f, 0.14f}, 0.36f, "StandInAd_Title");
    Label(banner, kBanner, "Tagline", {-1.2f, -0.24f}, 0.2f, "StandInAd_Tagline");
    Label(banner, kBanner, "Action", {3.9f, 0.0f}, 0.3f, "StandInAd_Action");
    // Built but inactive: nothing appears until SetShown asks for it.
    banner.SetActive(false);
    _banner = banner;

    engine::GameObject& rectangle = parts::Child(gameObject(), "MediumRectangle", {});
    constexpr int kRectangle = kRectangleSortingOrder;
    (void)parts::AddSprite(rectangle, kRectangleSprite, kRectangle);
    Label(rectangle, kRectangle, "Tag", {-2.5f, 2.12f}, 0.24f, "StandInAd_Tag", kTagInk);
    Label(rectangle, kRectangle, "Title", {0.0f, 1.45f}, 0.56f, "StandInAd_Title");
    Label(rectangle, kRectangle, "Tagline", {0.0f, 0.95f}, 0.24f, "StandInAd_Tagline");
    Label(rectangle, kRectangle, "Action", {0.0f, -1.78f}, 0.36f, "StandInAd_Action");
    rectangle.SetActive(false);
    _rectangle = rectangle;
}

void StandInPlacementView::SetShown(AdFormat format, bool shown) {
    // Formats other than the banner and the medium rectangle have no object here, so the call ends
    // without effect for them.
    engine::GameObject* object = format == AdFormat::Banner ? _banner.Get()
                                 : format == AdFormat::MRec ? _rectangle.Get()
                                                            : nullptr;
    if (object == nullptr) return;
    object->SetActive(shown);
    // Places the art at once, so it does not wait for the next LateUpdate to match the camera.
    LateUpdate();
}

bool StandInPlacementView::IsShown(AdFormat format) const {
    const engine::GameObject* object = format == AdFormat::Banner ? _banner.Get()
                                       : format == AdFormat::MRec ? _rectangle.Get()
                                                                  : nullptr;
    return object != nullptr && object->ActiveSelf();
}

void StandInPlacementView::LateUpdate() {
    // The platform draws these over the whole screen, whatever the camera of the scene shows.
    const engine::Rect view = engine::MainCamera().WorldBounds();
    const float bottom = view.y;
    const float middle = view.x + view.width / 2.0f;
    if (engine::GameObject* banner = _banner.Get()) {
        // The banner spans the full view width and its height follows in proportion. A view 5.4
        // wide gives a scale of 0.5, a strip 0.5 high and a centre 0.25 above the bottom edge.
        const float scale = view.width / kBannerArtSize.x;
        banner->transform().SetLocalScale(scale);
        banner->transform().SetPosition({middle, bottom + kBannerArtSize.y * scale / 2.0f, 0.0f});
    }
    if (engine::GameObject* rectangle = _rectangle.Get()) {
        // The rectangle takes a share of the width and stands on a gap that is a share of the
        // height. In a view 10.8 wide and 20 high the scale is 10.8 * 0.56 / 6 = 1.008, the height
        // 5.04 and the gap 0.24, so the centre lies 0.24 + 2.52 = 2.76 above the bottom.
        const float scale = view.width * kRectangleWidthShare / kRectangleArtSize.x;
        rectangle->transform().SetLocalScale(scale);
        rectangle->transform().SetPosition(
            {middle, bottom + view.height * kRectangleGapShare + kRectangleArtSize.y * scale / 2.0f,
             0.0f});
    }
}

}  // namespace ads
