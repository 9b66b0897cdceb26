#pragma once
#include "shell/dialogs/simple_dialog.h"

#include <array>
#include <functional>
#include <string_view>

namespace engine {
class Prefab;
}

namespace persistence {
class SimpleDbPropertyDao;
}

namespace dialogs {

// Asks the player to rate the game in the store after certain levels. The map's flow asks
// whether it is due for the level just reached and records that it showed it; rating ends the
// asking for good. Both marks are kept in "simple_properties".
class RateUsDialog final : public shell::SimpleDialog {
public:
    static constexpr std::array<int, 7> RateLevels{10, 26, 45, 68, 95, 113, 137};
    static constexpr std::string_view KeyRateUs = "Key_Rate_Us";        // "1" once rated
    static constexpr std::string_view KeyRateLevel = "Key_Rate_Level";  // decimal text

    // False once rated or for a level not listed; true when none was stored; else only when
    // the stored level parses and lies below `level`.
    [[nodiscard]] static bool ShouldDisplayRateUsForLevel(int level);
    // Stores `level` when it is listed.
    static void RateUsDisplayedForLevel(int level);

    // Opens the store page, marks the game rated and closes.
    void OnRateClick();
    void OnDialogClosed() override;

    // Runs once the dialog has closed, when set.
    std::function<void()> OnClose;

private:
    [[nodiscard]] static persistence::SimpleDbPropertyDao& Dao();
};

[[nodiscard]] const engine::Prefab& RateUsDialogTemplate();

}  // namespace dialogs
