#pragma once
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "map/episodes.h"
#include "persistence/player/game_levels.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace shell {
class Dialog;
enum class DialogName : std::uint8_t;
}  // namespace shell

namespace map {

class MapAnimationFlow;
class NewMapPage;

// What the map asks of the game around it.
struct MapHooks {
    // The player chose level `levelNo`: its pre-level dialog shows, whose play starts it.
    std::function<void(int levelNo)> StartLevel;
};

// The map scene's controller: the current level and episode, the page's set-up and the hand-over
// to the animation flow once the page is ready, and the header and level buttons' handlers.
class MapManager final : public engine::Component, public engine::LiveInstance<MapManager> {
public:
    static constexpr int TOTAL_LEVEL_COUNT = persistence::TOTAL_LEVEL_COUNT;
    static constexpr const std::array<int, 9>& CL_EXCLUDED_LEVELS = persistence::CL_EXCLUDED_LEVELS;

    // Run-long: the first map flow of the run differs, and the notice past the last level shows
    // once per run.
    static inline bool IsFirstTime = true;
    static inline bool DidShowMoreLevelsPopup = false;

    explicit MapManager(MapHooks hooks) : _hooks(std::move(hooks)) {}

    // Puts the run-long statics back (tests).
    static void ResetStatics();

    [[nodiscard]] static int GetMapIdForLevel(int level) { return map::GetMapIdForLevel(level); }
    [[nodiscard]] static LevelRange GetLevelsForEpisode(int episodeNo) {
        return map::GetLevelsForEpisode(episodeNo);
    }

    // A level could not be played: the next map to open says so once.
    static void TellLevelNotReady(int levelNo);
    [[nodiscard]] static std::optional<int> LevelNotReady() { return _levelNotReady; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    [[nodiscard]] int CurrentLevelNo() const { return _currentLevelNo; }
    [[nodiscard]] int CurrentEpisodeNo() const { return _currentEpisodeNo; }
    [[nodiscard]] bool IsMapReady() const;
    // The touch router's gate for the map's buttons.
    static void EnableTaps(bool enable);
    // Shown, the blocker takes every tap on the header; hidden when the scene starts.
    void ShowTopPanelBlocker(bool show);

    void OnSettingsClick();
    void OnAchievementClick();
    void OnDailyLoginClick();
    void OnTurnTableClick();
    // Ignored while a dialog shows.
    void OnLevelStopClick(int levelNo);

    // Loads the page's art for the current episode; the animation flow follows.
    void LoadMapAsset();
    void OnMapAssetLoaded();
    // Past the last level: the library's new-levels or more-levels notice.
    void ShowPastLastLevelDialog(int levelNo);
    // Shows the not-ready notice if one waits; true when it did.
    bool ShowLevelNotReadyNotice();

    engine::Handle<NewMapPage> NewMapContent;
    engine::Handle<engine::GameObject> TopPanelBlocker;
    engine::Handle<MapAnimationFlow> CurrentNewMapAnimationController;

    // The library's dialog `name` (the dialogs above the map fill its rows); the dialog shown,
    // none (after a log line) when none could be.
    static shell::Dialog* ShowLibraryDialog(shell::DialogName name);

private:
    engine::Routine PlayMapMusic();

    MapHooks _hooks;
    int _currentLevelNo = 1;
    int _currentEpisodeNo = 1;
    static inline std::optional<int> _levelNotReady;
};

}  // namespace map
