#pragma once
#include "shell/scrolls/vertical_scroll_controller.h"

namespace shell {

// A vertical scroller that shows each added object only while it lies inside the window
// (strictly between _min and _max, measured with the content's offset), so a long list draws
// only what can be seen.
class OptimisedVerticalScrollController final : public VerticalScrollController {
public:
    // The window, in the content parent's local y.
    void SetWindow(float min, float max) {
        _min = min;
        _max = max;
    }

    bool ShouldOptimise = true;

protected:
    void AfterUpdate() override;

private:
    float _max = 10.0f;
    float _min = -10.0f;
};

}  // namespace shell
