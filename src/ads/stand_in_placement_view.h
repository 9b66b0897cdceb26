#pragma once
#include "ads/ad_network.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace ads {

// The stand-in banner and medium rectangle drawn: a strip across the bottom of the screen, over
// the screen's own panels but dimmed with it under a dialog, and a rectangle at its bottom centre,
// which comes with a dialog and so stands over the dim (under a full-screen ad). The object is
// kept across scene loads and follows the camera; it takes no touch.
class StandInPlacementView final : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "StandInPlacements";
    // On the UI layer: under the dialogs' dim (900), and over it under the full-screen ads.
    static constexpr int kBannerSortingOrder = 850;
    static constexpr int kRectangleSortingOrder = 2900;
    // Art sizes at scale 1, in world units.
    static constexpr engine::Vec2 kBannerArtSize{10.8f, 1.0f};
    static constexpr engine::Vec2 kRectangleArtSize{6.0f, 5.0f};
    // Of the view: the rectangle's width and the gap under it.
    static constexpr float kRectangleWidthShare = 0.56f;
    static constexpr float kRectangleGapShare = 0.012f;

    // The view of the running engine, made on first use.
    static StandInPlacementView& Ensure();

    void SetShown(AdFormat format, bool shown);
    [[nodiscard]] bool IsShown(AdFormat format) const;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::GameObject> _banner;
    engine::Handle<engine::GameObject> _rectangle;
};

}  // namespace ads
