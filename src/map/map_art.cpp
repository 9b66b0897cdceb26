/*
 * Holds the shared helpers that put map art on screen: a spark burst preset, sprite renderers with
 * layer and order set in one call, and the lookups by episode. Episode numbers are clamped before
 * use, so an out-of-range number gives the nearest episode's art.
 */
#include "map/map_art.h"

#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace map {

engine::ParticleSettings GoldSparks(int count, engine::FloatRange speed) {
    engine::ParticleSettings s;
    s.duration = 0.4f;
    s.startLifetime = {0.3f, 0.55f};
    s.startSpeed = speed;
    s.startSize = {0.12f, 0.26f};
    s.sizeOverLifetime = {1.0f, 0.2f};
    s.startColor = engine::Color::FromHex(0xFFD84A);
    s.colorOverLifetime = true;
    s.lifetimeEndColor = {1.0f, 0.8f, 0.3f, 0.0f};
    s.drag = 2.5f;
    s.bursts = {{.time = 0.0f, .minCount = count, .maxCount = count + 4}};
    // Equals the largest burst, so the cap never cuts one short: a count of 8 throws 8 to 12
    // sparks.
    s.maxParticles = count + 4;
    s.sprite = engine::LoadSprite(art::kSparkle);
    return s;
}

int Layer(std::string_view name) {
    return engine::SortingLayers::Instance().NameToId(name);
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const engine::Sprite& sprite,
                                  std::string_view layer, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingLayerId(Layer(layer));
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view path,
                                  std::string_view layer, int order) {
    // Loads the sprite, then takes the other overload, so layer and order are set in one place.
    return AddSprite(object, engine::LoadSprite(path), layer, order);
}

}  // namespace map

namespace map::art {

std::string EpisodeBackground(int episodeNo) {
    return fmt::format("sprites/map/episode_{:02}.svg", std::clamp(episodeNo, 1, kEpisodeCount));
}

const EpisodeLook& Episode(int episodeNo) {
    // Episodes count from 1 and the array from 0: episode 7 reads index 6, 0 reads index 0, and 99
    // reads index 13.
    return kEpisodes[static_cast<std::size_t>(std::clamp(episodeNo, 1, kEpisodeCount) - 1)];
}

}  // namespace map::art
