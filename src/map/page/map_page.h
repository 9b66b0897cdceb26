#pragma once
#include <cstdint>

namespace map {

// The pages of a map that lays the shop, the lives and the road side by side; this game's map
// shows only the road.
enum class MapPage : std::int32_t { Shop = 0, Lives = 1, Map = 2 };

// Slide -2 is the shop, -1 the lives, any other the road.
[[nodiscard]] constexpr MapPage MapPageOfSlide(int slideNo) {
    if (slideNo == -2) return MapPage::Shop;
    if (slideNo == -1) return MapPage::Lives;
    return MapPage::Map;
}

}  // namespace map
