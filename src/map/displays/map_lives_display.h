#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace persistence {
class LifeStatusHelper;
}

namespace shell {
enum class DialogName : std::uint8_t;
}

namespace map {

class MapCoinsDisplay;

enum class LivesDisplayMode : std::uint8_t { None, Full, TimeLeft, Unlimited };

// What the lives counter shows at this moment.
struct LivesView final {
    LivesDisplayMode mode = LivesDisplayMode::None;
    std::string timer;
    int lives = 0;
    bool operator==(const LivesView&) const = default;
};

// Asking brings the lives up to date (a life due is counted now). "Full" is the localized term.
[[nodiscard]] LivesView ReadLivesView(persistence::LifeStatusHelper& lives);

// The header's lives counter with its countdown to the next life and its "+" button. It asks
// once a second (a timed wait, so an idle map sleeps between) and at once on resume.
class MapLivesDisplay final : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr float kTimerSize = 0.3f;
    static constexpr float kUnlimitedTimerSize = 0.24f;
    static constexpr std::string_view kFullKey = "Map_LivesFull";

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void UpdateLives();
    // The "+" buttons: the out-of-lives dialog (not with full lives) and the coin shop. One of
    // the two at a time: a second tap while the first is open does nothing.
    void AddLifes();
    void AddCoins();

    [[nodiscard]] LivesDisplayMode Mode() const { return displayMode; }
    [[nodiscard]] bool HasActiveDialog() const { return anActiveDialog.Get() != nullptr; }

    engine::Handle<engine::TextLabel> LivesTimer;
    engine::Handle<engine::TextLabel> LivesCount;
    engine::Handle<engine::GameObject> UnlimitedLifeImage;
    engine::Handle<engine::GameObject> AddLivesButton;
    engine::Handle<MapCoinsDisplay> CurrentMapCoinsDisplay;

private:
    engine::Routine RefreshEverySecond();
    void SetMode(LivesDisplayMode mode);
    void Open(shell::DialogName name);

    LivesDisplayMode displayMode = LivesDisplayMode::None;
    // The dialog it opened, while that lives: every way it closes ends the wait.
    engine::Handle<engine::GameObject> anActiveDialog;
};

}  // namespace map
