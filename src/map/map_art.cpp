#include "map/map_art.h"

#include <fmt/format.h>

#include <algorithm>

namespace map::art {

std::string EpisodeBackground(int episodeNo) {
    return fmt::format("sprites/map/episode_{:02}.svg", std::clamp(episodeNo, 1, kEpisodeCount));
}

const EpisodeLook& Episode(int episodeNo) {
    return kEpisodes[static_cast<std::size_t>(std::clamp(episodeNo, 1, kEpisodeCount) - 1)];
}

}  // namespace map::art
