#pragma once
#include "items/specials/horizontal_rocket_item.h"

namespace items {

// The rocket that clears its column; only it casts a shadow.
class VerticalRocketItem final : public HorizontalRocketItem {
public:
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] bool IsHorizantal() const override { return false; }
};

}  // namespace items
