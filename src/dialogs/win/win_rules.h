#pragma once
#include "shell/scenes/scenes.h"

#include <span>
#include <string>
#include <string_view>

namespace dialogs {

inline constexpr int kContinueCoins = 15;
inline constexpr int kVideoCoins = 75;
// The score's colour inside the win dialog's score line.
inline constexpr std::string_view kScoreColorTag = "#CA2A39";

// The stars a score earns: one per threshold reached (ascending thresholds), and a win always
// earns at least one.
[[nodiscard]] int StarsForScore(int score, std::span<const int> thresholds);

// What storing a win changed.
struct WinRecord {
    int stars = 1;
    bool firstWin = false;
    // The first win moved the player on: the map plays its unlock.
    bool movedToNextLevel = false;
    // Added to the star chest's count (the map flies them in).
    int chestStars = 0;
    // Including this win.
    int highestLevelWon = 0;
};

// Stores the won level's result and its first-win bookkeeping: the moved-on flag, the
// attribution report, the stage-pass achievement, and stars toward the star chest (only when
// they improve the stored stars, the chest is open and it holds fewer than it takes).
WinRecord RecordWin(int levelNo, int score, std::span<const int> thresholds,
                    int movesLeftBeforeWin);

// Only the first win of level 1 goes straight on to level 2; every other win to the map.
[[nodiscard]] bool GoesStraightToLevelTwo(int levelNo, int highestLevelWon);
[[nodiscard]] shell::Scenes SceneAfterWin(int levelNo, int highestLevelWon);

// From the fifth level on, a first win that moved the player on is followed by an interstitial.
[[nodiscard]] bool WantsInterstitialAfterWin(int highestLevelWon, bool movedToNextLevel);

// "Score: <color=#CA2A39>1234</color>" with the localized term in front.
[[nodiscard]] std::string ScoreMarkup(std::string_view scoreTerm, int score);

}  // namespace dialogs
