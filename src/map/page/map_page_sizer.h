#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace shell {
class CameraSizer;
}

namespace map {

// Fits a page of fixed height between the top panel and the bottom of the screen when the
// scene starts: the container's scale and height, and the width of the page at that scale.
class MapPageSizer final : public engine::Component {
public:
    static constexpr float OffsetTop = 1.0f;
    static constexpr float PageHeight = 14.52f;

    // The page's scale for a screen `width` x `height` (world units) fitted to `desiredWidth`
    // with a top panel `topPanel` high.
    [[nodiscard]] static float PageScale(float width, float height, float desiredWidth,
                                         float topPanel);

    // Only with a camera sizer set.
    void Start() override;

    engine::Handle<engine::GameObject> Container;
    engine::Handle<shell::CameraSizer> CurrentCameraSizer;
    // Hears the page's width after the fit.
    std::function<void(float)> AfterResize;
    float CurrentWidth = 0.0f;
};

}  // namespace map
