#pragma once
#include "board/kinds/item_type.h"
#include "items/item_maker.h"

#include <string_view>

namespace engine {
class Prefab;
}  // namespace engine

namespace items {

inline constexpr std::string_view kRocketAndBombSprite = "sprites/combos/rocket_and_bomb.svg";
inline constexpr std::string_view kDoubleRocketSprite = "sprites/combos/double_rocket.svg";
inline constexpr std::string_view kDoubleBombSprite = "sprites/combos/double_bomb.svg";
inline constexpr std::string_view kDoubleDiscoBallSprite = "sprites/combos/double_disco_ball.svg";
inline constexpr std::string_view kDoubleDiscoGlowSprite = "sprites/combos/double_disco_glow.svg";
inline constexpr std::string_view kRocketBadgeSprite = "sprites/combos/badge_rocket.svg";
inline constexpr std::string_view kBombBadgeSprite = "sprites/combos/badge_bomb.svg";

// The template of a combo kind; none for a kind that is not a combo. Combos are not pooled: each
// is a fresh copy, destroyed when it goes.
[[nodiscard]] const engine::Prefab* ComboTemplate(board::ItemType type);

// A combo of the description's type, a fresh copy of its template under `container`; none for a
// type that is not a combo.
board::Item* MakeComboItem(const board::ItemDescription& description,
                           engine::GameObject& container);

}  // namespace items
