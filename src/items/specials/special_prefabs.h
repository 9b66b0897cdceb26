#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/match_type.h"
#include "board/kinds/tiled_editor_id.h"
#include "board/panel/image_library_tables.h"
#include "items/item_maker.h"

#include <array>
#include <string_view>

namespace engine {
class Prefab;
}  // namespace engine

namespace items {

inline constexpr std::array<std::string_view, 2> kHorizontalRocketLooks{
    "sprites/specials/rocket_horizontal_1.svg", "sprites/specials/rocket_horizontal_2.svg"};
inline constexpr std::array<std::string_view, 2> kVerticalRocketLooks{
    "sprites/specials/rocket_vertical_1.svg", "sprites/specials/rocket_vertical_2.svg"};
inline constexpr std::string_view kRocketHeadSprite = "sprites/specials/rocket_head.svg";
inline constexpr std::array<std::string_view, 2> kBombLooks{"sprites/specials/bomb_1.svg",
                                                            "sprites/specials/bomb_2.svg"};
// One per cube colour, in colour order; each carries its cube's emblem. The image library's set,
// so the board and its panels show the same balls.
inline constexpr const auto& kDiscoBallLooks = board::kDiscoBallSpritePaths;
static_assert(kDiscoBallLooks.size() == board::kCubeColorCount);
// The spinning look while a ball goes off: the red ball without an emblem, which the ball's hue
// turns to its colour (red's hue leaves it as it is).
inline constexpr std::string_view kDiscoBallSpinLook = "sprites/specials/disco_ball_spin.svg";
// Streaks round the spinning ball, red like it, turned to the ball's hue and brightened.
inline constexpr std::string_view kDiscoBallSpeedLook = "sprites/specials/disco_ball_speed.svg";

// The pooled templates of the special items.
[[nodiscard]] const engine::Prefab& HorizantalRockItemTemplate();
[[nodiscard]] const engine::Prefab& VerticalRockItemTemplate();
[[nodiscard]] const engine::Prefab& BombItemTemplate();
[[nodiscard]] const engine::Prefab& DiscoBallItemTemplate();

// The special items from their pools under `container`: a rocket in the direction of its tile
// (none for any other tile), a bomb, a disco ball of its tile's colour (yellow for any other).
board::Item* MakeRocketItem(const board::ItemDescription& description,
                            engine::GameObject& container);
board::Item* MakeBombItem(const board::ItemDescription& description, engine::GameObject& container);
board::Item* MakeDiscoBallItem(const board::ItemDescription& description,
                               engine::GameObject& container);

}  // namespace items
