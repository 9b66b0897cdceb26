#pragma once
#include "persistence/player/game_levels.h"

#include <algorithm>

namespace map {

inline constexpr int kEpisodeCount = 14;

// The first and last level of an episode, both counted in.
struct LevelRange {
    int first = 1;
    int last = 1;
    bool operator==(const LevelRange&) const = default;
};

// Episodes 1 to 10 hold 20 levels each; the later ones are longer.
[[nodiscard]] constexpr int GetMapIdForLevel(int level) {
    if (level <= 200) return std::max(1, (level - 1) / 20 + 1);
    if (level <= 240) return 11;
    if (level <= 320) return 12;
    if (level <= 400) return 13;
    return kEpisodeCount;
}

[[nodiscard]] constexpr LevelRange GetLevelsForEpisode(int episodeNo) {
    const int episode = std::max(1, episodeNo);
    if (episode <= 10) return {(episode - 1) * 20 + 1, episode * 20};
    if (episode == 11) return {201, 240};
    if (episode == 12) return {241, 320};
    if (episode == 13) return {321, 400};
    return {401, persistence::TOTAL_LEVEL_COUNT};
}

static_assert(GetLevelsForEpisode(kEpisodeCount).last == persistence::TOTAL_LEVEL_COUNT);

}  // namespace map
