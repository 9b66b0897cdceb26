/*
 * Gathers the map's sprite paths, the name and sky colour of each episode, and the helpers that
 * turn them into renderers and particles. Code that draws the map takes its paths from here, so a
 * renamed art file is changed in one place. The tables are compile-time constants and can be read
 * at any point, even during static initialization.
 */
#pragma once
#include "engine/particles/particle_system.h"
#include "engine/util/math.h"
#include "map/episodes.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
// Declarations are enough here because these types appear just as references; code that touches
// their members includes the engine headers itself.
class GameObject;
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace map {

// The sorting layer of that name ("Default", "UI").
[[nodiscard]] int Layer(std::string_view name);
// A sprite renderer on `object`, drawn on `layer` at `order`.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, const engine::Sprite& sprite,
                                  std::string_view layer, int order);
// Same as above, but loads the sprite from `path` first. The path constants below fit here
// directly.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view path,
                                  std::string_view layer, int order);

// Gold sparks bursting from a point and fading as they slow: `count` to `count + 4` of them,
// flying off at `speed`.
[[nodiscard]] engine::ParticleSettings GoldSparks(int count, engine::FloatRange speed);

// The map's sprites (drawn at 100 pixels per unit) and the looks that go with each episode.
namespace art {

// The compiler does not check that these files exist; a wrong path shows up when the sprite is
// loaded.
inline constexpr std::string_view kRoad = "sprites/map/road.svg";
// A level node switches between these three pictures on one renderer, so they should share size
// and centre, or the button would jump when its state changes.
inline constexpr std::string_view kNodeLocked = "sprites/map/node_locked.svg";
inline constexpr std::string_view kNodeOpen = "sprites/map/node_open.svg";
inline constexpr std::string_view kNodeWon = "sprites/map/node_won.svg";
inline constexpr std::string_view kNodeRing = "sprites/map/node_ring.svg";
inline constexpr std::string_view kMarker = "sprites/map/marker.svg";
// The lit and unlit stars also swap on one renderer, so the same holds for this pair.
inline constexpr std::string_view kStarOn = "sprites/map/star_on.svg";
inline constexpr std::string_view kStarOff = "sprites/map/star_off.svg";
// Serves both the gold spark bursts and the sparkles of the level unlock, so redrawing it changes
// both.
inline constexpr std::string_view kSparkle = "sprites/map/sparkle.svg";
inline constexpr std::string_view kEpisodeEdge = "sprites/map/episode_edge.svg";
inline constexpr std::string_view kSign = "sprites/map/sign.svg";
inline constexpr std::string_view kStartFlag = "sprites/map/start_flag.svg";
inline constexpr std::string_view kHeaderBar = "sprites/map/header_bar.svg";
inline constexpr std::string_view kCounter = "sprites/map/counter.svg";
inline constexpr std::string_view kHeart = "sprites/map/heart.svg";
inline constexpr std::string_view kCoin = "sprites/map/coin.svg";
inline constexpr std::string_view kRoundButton = "sprites/map/round_button.svg";
inline constexpr std::string_view kIconSettings = "sprites/map/icon_settings.svg";
inline constexpr std::string_view kIconTrophy = "sprites/map/icon_trophy.svg";
inline constexpr std::string_view kIconCalendar = "sprites/map/icon_calendar.svg";
inline constexpr std::string_view kIconWheel = "sprites/map/icon_wheel.svg";
inline constexpr std::string_view kPlayButton = "sprites/map/button_play.svg";
inline constexpr std::string_view kPlusButton = "sprites/map/plus_button.svg";
inline constexpr std::string_view kHeartUnlimited = "sprites/map/heart_unlimited.svg";
inline constexpr std::string_view kChest = "sprites/map/chest.svg";
inline constexpr std::string_view kChestOpen = "sprites/map/chest_open.svg";
inline constexpr std::string_view kStarChest = "sprites/map/star_chest.svg";
inline constexpr std::string_view kChestGlow = "sprites/map/chest_glow.svg";
// Drawn twice in a flight, as the crisp star and as its tinted ghost.
inline constexpr std::string_view kFlyingStar = "sprites/map/flying_star.svg";
inline constexpr std::string_view kFlyingStarBlur = "sprites/map/flying_star_blur.svg";
inline constexpr std::string_view kFlyingStarShadow = "sprites/map/flying_star_shadow.svg";
inline constexpr std::string_view kStarTrail = "sprites/map/star_trail.svg";
inline constexpr std::string_view kTutorialDim = "sprites/map/tutorial_dim.svg";
inline constexpr std::string_view kTutorialArrow = "sprites/map/tutorial_arrow.svg";

// The name is a view that owns no text. The string literals in the table live as long as the
// program; a temporary string here would dangle.
struct EpisodeLook {
    std::string_view name;
    engine::Color sky;  // the clear colour behind the art
};

// The position in the list is the episode number less one, so "Sunny Meadow" is episode 1 and
// "Golden Castle" episode 14. Reordering the rows gives episodes another name and sky but leaves
// their background files alone, as those are numbered separately. One row too many fails to
// compile; one too few compiles and leaves the last episode with an empty name.
inline constexpr std::array<EpisodeLook, kEpisodeCount> kEpisodes{{
    {"Sunny Meadow", engine::Color::FromHex(0x7CC653)},
    {"Seashell Beach", engine::Color::FromHex(0xF1D58E)},
    {"Whispering Woods", engine::Color::FromHex(0x3F8A4C)},
    {"Dune Oasis", engine::Color::FromHex(0xE9A857)},
    {"Frosty Peaks", engine::Color::FromHex(0xDDEEF8)},
    {"Candy Hills", engine::Color::FromHex(0xF6B7D2)},
    {"Amber Orchard", engine::Color::FromHex(0xD9823B)},
    {"Turquoise Lagoon", engine::Color::FromHex(0x3FC1C0)},
    {"Ember Mountain", engine::Color::FromHex(0x7E3B32)},
    {"Lavender Fields", engine::Color::FromHex(0xA98BD4)},
    {"Starry Night", engine::Color::FromHex(0x283A6B)},
    {"Coral Reef", engine::Color::FromHex(0x2E86B8)},
    {"Mushroom Hollow", engine::Color::FromHex(0x6C5B7B)},
    {"Golden Castle", engine::Color::FromHex(0xE8C35A)},
}};

// "sprites/map/episode_07.svg" for episode 7.
[[nodiscard]] std::string EpisodeBackground(int episodeNo);
// Out-of-range numbers give the first or last episode. The reference points into the constant
// table, so it stays valid and may be kept.
[[nodiscard]] const EpisodeLook& Episode(int episodeNo);

}  // namespace art
}  // namespace map
